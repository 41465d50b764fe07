// Death and coming back: a death from a word procedure and from a place
// procedure ends in the death question; the answer brings the player back
// to the cottage with the lamp at the lane and what was carried where he
// lay, or ends the game; the fourth death and the late phases end it.
#include "harness.h"

namespace {

using namespace game_test;

// A word procedure and a place procedure that kill, as their callers do.
int word_that_kills() {
    say(0, 1596, 0);
    p154();
    return 0;
}
constexpr rows::row FALL[] = {rows::death({WORD_JUMP}, 1596)};
int place_that_kills() { return rows::run<FALL>(); }

class Death : public GameTest {};

TEST_F(Death, FromAWordThenRevival) {
    fresh_world(PLACE_WHISPER_CHAMBER);
    procs[WORD_TAKE] = word_that_kills;
    carry(OBJ_INGOT);
    carry(OBJ_LIGHT_SOURCE);
    value[OBJ_LIGHT_SOURCE] = 1;
    value[VAR_LIGHT_POWER] = 100;
    outcome o = turn(line({WORD_TAKE, OBJ_INGOT}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1596, 0}, {0, LINE_BREAK, 0}, {STOP, 1379, 0}}));
    EXPECT_EQ(o.place, PLACE_WHISPER_CHAMBER) << "a death elsewhere leaves the player where he fell";
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
    EXPECT_EQ(value[VAR_DEATHS], 1);
    EXPECT_TRUE(within(value[VAR_RESERVE], 600, 700));

    o = read("yes");
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1380, 0}, {0, LINE_BREAK, 0}}));
    EXPECT_EQ(o.place, PLACE_DEPOSIT);
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(value[VAR_QUESTION], 0);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_WHISPER_CHAMBER) << "what was carried lies where he fell";
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_START);
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0);
    EXPECT_EQ(value[VAR_CARRIED_COUNT], 0);
    EXPECT_EQ(value[VAR_THERE], 0);
}

TEST_F(Death, FromAPlaceThenRevival) {
    fresh_world(PLACE_WHISPER_CHAMBER);
    procs[PLACE_WHISPER_CHAMBER] = place_that_kills;
    carry(OBJ_LOCKET);
    outcome o = turn(line({WORD_JUMP}));
    EXPECT_EQ(o.place, PLACE_GONE);
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
    o = read("");
    EXPECT_EQ(o.place, PLACE_DEPOSIT);
    EXPECT_EQ(location[OBJ_LOCKET], PLACE_GONE) << "a fall into the void takes what was carried";
}

TEST_F(Death, AnswersToTheDeathQuestion) {
    // Other answers ask again; a decline ends the game with the report.
    value[VAR_QUESTION] = Q_DEATH;
    outcome o = read("look");
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1268, 0}, {STOP, 1271, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
    o = read("no");
    EXPECT_EQ(o.texts.front(), (said{SAY_ARGVAR | SAY_ARG, 1520, VAR_SCORE}));
    EXPECT_EQ(quitting, 1);

    // The fourth death ends the game before anything is moved.
    fresh_world(PLACE_WHISPER_CHAMBER);
    value[VAR_DEATHS] = 4;
    value[VAR_QUESTION] = Q_DEATH;
    carry(OBJ_INGOT);
    read("yes");
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_CARRIED);
}

TEST_F(Death, ResetsAndLatePhases) {
    struct row {
        int phase, here;
        bool asks;
        int deaths_after;
        bool says_1422;
        int place_after;
    };
    const row cases[] = {
        {3, PLACE_WHISPER_CHAMBER, true, 1, false, PLACE_WHISPER_CHAMBER},
        {3, PLACE_WHIRLING_CAVE, true, 1, false, PLACE_GONE}, {3, PLACE_HALL_OF_GLIMMERS, true, 1, false, PLACE_GONE},
        {5, PLACE_WHISPER_CHAMBER, false, 1, true, PLACE_WHISPER_CHAMBER},
        {6, PLACE_WHISPER_CHAMBER, false, 0, false, PLACE_WHISPER_CHAMBER},
    };
    for (const row &c : cases) {
        fresh_world(c.here);
        value[VAR_PHASE] = c.phase;
        value[OBJ_WRAITH] = 9;
        set_location(OBJ_WRAITH, c.here);
        set_location(OBJ_FOLLOWER, PLACE_GONE);
        value[OBJ_WATCHER] = 3;
        value[OBJ_FUSE] = 4;
        value[OBJ_VAULT_DOOR] = 1;
        value[VAR_SPELL_WORD] = WORD_PAZHAN;
        value[OBJ_SUNSTONE] = 2;
        outcome o = call(p154);
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.here);
        EXPECT_EQ(value[VAR_QUESTION] == Q_DEATH, c.asks);
        EXPECT_EQ(quitting, c.asks ? 0 : 1);
        EXPECT_EQ(value[VAR_DEATHS], c.deaths_after);
        EXPECT_EQ(std::find(o.texts.begin(), o.texts.end(), said{0, 1422, 0}) != o.texts.end(), c.says_1422);
        EXPECT_EQ(o.place, c.place_after);
        EXPECT_EQ(location[OBJ_WRAITH], PLACE_OFFSTAGE);
        EXPECT_EQ(value[OBJ_WRAITH], 0);
        EXPECT_EQ(location[OBJ_FOLLOWER], PLACE_GONE);
        EXPECT_EQ(value[OBJ_WATCHER], 2);
        EXPECT_EQ(value[OBJ_FUSE], 1);
        EXPECT_EQ(value[OBJ_VAULT_DOOR], 0);
        EXPECT_EQ(value[VAR_SPELL_WORD], 0);
        EXPECT_EQ(value[OBJ_SUNSTONE], 3);
        EXPECT_EQ(o.loop, 1);
    }
}

TEST_F(Death, DeathsWithWordsOfTheirOwn) {
    // The count is named before the death is added.
    outcome o = call(p803);
    EXPECT_EQ(o.texts.front(), (said{SAY_ARGVAR | SAY_ARG, 1502, VAR_DEATHS}));
    EXPECT_EQ(value[VAR_DEATHS], 1);

    // The wraith: brought to the player at 16, kills at 18.
    fresh_world(PLACE_WHISPER_CHAMBER);
    value[OBJ_WRAITH] = 15;
    o = call(p848);
    EXPECT_EQ(location[OBJ_WRAITH], PLACE_WHISPER_CHAMBER);
    EXPECT_EQ(value[VAR_QUESTION], 0);
    value[OBJ_WRAITH] = 17;
    o = call(p848);
    EXPECT_EQ(o.texts.front(), (said{0, 2012, 0}));
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);

    // The ring's fatal ways: the one-word test comes first.
    fresh_world(PLACE_FAR_BANK);
    parse(line({WORD_IN}));
    o = call([] { return p724(num(1)); });
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP_ARG, 2839, 1}}));
    fresh_world(PLACE_FAR_BANK);
    carry(OBJ_VASE);
    parse(line({WORD_GO, WORD_IN}));
    o = call([] { return p724(num(1)); });
    EXPECT_EQ(o.texts.front(), (said{0, 2838, 0}));
    EXPECT_EQ(o.place, PLACE_GONE);
    EXPECT_EQ(location[OBJ_VASE], PLACE_ABYSS_EDGE);
    EXPECT_EQ(value[OBJ_VASE], 2);

    // The fall that drains a lit lamp.
    fresh_world(PLACE_PIT_FORK);
    carry(OBJ_LIGHT_SOURCE);
    value[OBJ_LIGHT_SOURCE] = 1;
    value[VAR_LIGHT_POWER] = 50;
    o = call(p685);
    EXPECT_EQ(o.texts.front(), (said{0, 1636, 0}));
    EXPECT_EQ(value[VAR_LIGHT_POWER], 0);
}

}  // namespace
