// The words answered by place: listening, row by row of its first-match
// list (with the rows that fall through and the ones that change state),
// swimming, the echo, the woods, the footpath, the crawlway and home.
#include "harness.h"

namespace {

using namespace game_test;

class PlaceWords : public GameTest {
protected:
    // Each case from a fresh world at the case's place, through the word's
    // procedure on the typed command.
    void check(game_proc p, const std::vector<std::pair<int, game_case>> &cases) {
        for (const auto &[here, c] : cases) {
            fresh_world(here);
            bitmod('c', here, PFLAG_LIT);
            if (c.setup) c.setup();
            parse(c.command);
            expect(c, call(p), (std::string("at ") + std::to_string(here)).c_str());
        }
    }
};

void flag(int place, int f) { bitmod('s', place, f); }

TEST_F(PlaceWords, ListeningRowByRow) {
    const std::string listen = line({WORD_LISTEN});
    auto c = [&](std::function<void()> setup, int here, std::vector<said> texts) {
        return std::pair<int, game_case>{here, game_case{std::move(setup), listen, here, std::move(texts)}};
    };
    const std::vector<std::pair<int, game_case>> cases = {
        // The plant: at the hollow in states 0 and 1, at the rim only in 1;
        // in state 0 the rim falls through to the rows below.
        c(nullptr, PLACE_PLANT_HOLLOW, {{TYPED, 1447, OBJ_PLANT}}),
        c([] { value[OBJ_PLANT] = 1; }, PLACE_PLANT_RIM, {{TYPED, 1447, OBJ_PLANT}}),
        c(nullptr, PLACE_PLANT_RIM, {{STOP, 1969, 0}}),
        c([] { value[OBJ_PLANT] = 2; }, PLACE_PLANT_HOLLOW, {{STOP, 1969, 0}}),
        c([] { value[OBJ_PLANT] = 1; }, PLACE_SEEP_RIM, {{STOP_ARG, 1447, 2}}),
        // The creeper.
        c([] { value[OBJ_CREEPER] = 1; }, PLACE_BEND_OF_GALLERY, {{STOP_ARG, 1448, 2}}),
        c([] { value[OBJ_CREEPER] = 1; }, PLACE_CREEPER_HALL, {{TYPED, 1448, OBJ_CREEPER}}),
        c(nullptr, PLACE_TIMED_STAIR, {{STOP, 2627, 0}}),
        c(nullptr, PLACE_EYRIE, {{STOP, 3193, 0}}),
        c(nullptr, PLACE_LONG_CORRIDOR_650, {{STOP, 1972, 0}}),
        // Creatures near, and humming things.
        c([] { set_location(OBJ_ATTACKER, PLACE_WHISPER_CHAMBER); }, PLACE_WHISPER_CHAMBER, {{STOP, 1977, 0}}),
        c([] { carry(OBJ_FOLLOWER); }, PLACE_WHISPER_CHAMBER, {{STOP, 1977, 0}}),
        c([] { value[OBJ_WRAITH] = 2; }, PLACE_WHISPER_CHAMBER, {{STOP, 1977, 0}}),
        c([] { set_location(OBJ_FIREFLY, PLACE_WHISPER_CHAMBER); }, PLACE_WHISPER_CHAMBER,
          {{TYPED, 1970, OBJ_FIREFLY}}),
        c([] { carry(OBJ_FIREFLY); }, PLACE_WHISPER_CHAMBER, {{STOP, 1969, 0}}),
        c([] { carry(OBJ_SWORD); }, PLACE_WHISPER_CHAMBER, {{TYPED, 1970, OBJ_SWORD}}),
        // Near the ravine, before and after it has been seen.
        c(nullptr, PLACE_CROSSROADS, {{STOP, 1971, 0}}),
        c([] { flag(PLACE_RAVINE_EDGE, PFLAG_VISITED); }, PLACE_RAVINE_FORK, {{STOP_ARG, 2926, 0}}),
        c([] { flag(PLACE_RAVINE_EDGE, PFLAG_VISITED); }, PLACE_STAIR_SHAFT, {{STOP_ARG, 2926, 1}}),
        c(nullptr, PLACE_FLUE, {{STOP, 1971, 0}}),
        c(nullptr, PLACE_FAR_SHORE, {{STOP_ARG, 2136, 0}}),
        c(nullptr, PLACE_RUNE_DOOR, {{STOP_ARG, 2136, 1}}),
        c(nullptr, PLACE_DESCENT, {{STOP_ARG, 2136, 2}}),
        // The phantom, felt only in the dark and under the hills.
        c([] { flag(20, OFLAG_PHANTOM_LURKING); }, PLACE_WHISPER_CHAMBER, {{STOP, 1418, 0}}),
        c([] { flag(20, OFLAG_PHANTOM_LURKING); flag(PLACE_WHISPER_CHAMBER, PFLAG_LIT); }, PLACE_WHISPER_CHAMBER,
          {{STOP, 1969, 0}}),
        c([] { flag(20, OFLAG_PHANTOM_LURKING); flag(PLACE_WHISPER_CHAMBER, PFLAG_OPEN_AIR); }, PLACE_WHISPER_CHAMBER,
          {{STOP, 1978, 0}}),
        // The sands.
        c(nullptr, PLACE_EDGE_OF_SANDS, {{STOP, 1973, 0}}),
        c(nullptr, PLACE_ABYSS_EDGE, {{STOP, 1974, 0}}),
        c([] { flag(PLACE_DUNES_600, PFLAG_SHIFTING_EXITS); }, PLACE_DUNES_600, {{STOP, 1975, 0}}),
        c(nullptr, PLACE_SUMMIT, {{STOP, 1976, 0}}),
        // Waters.
        c(nullptr, PLACE_RING_WALK_554, {{STOP, 1981, 0}}),
        c(nullptr, PLACE_STREAM_RUN, {{STOP_ARG, 2552, 1}}),
        c(nullptr, PLACE_FAR_BANK, {{STOP_ARG, 2552, 0}}),
        c(nullptr, PLACE_BANK_STAIR, {{STOP_ARG, 2553, 0}}),
        c(nullptr, PLACE_UPPER_CELL, {{STOP_ARG, 2553, 1}}),
        c(nullptr, PLACE_BEACON_WAY, {{STOP, 2551, 0}}),
        c(nullptr, PLACE_OPEN_SKY, {{STOP, 2549, 0}}),
        c(nullptr, PLACE_STREAM_HEAD, {{STOP_ARG, 2548, 0}}),
        c(nullptr, PLACE_UPPER_STREAM_RUN, {{STOP_ARG, 2548, 1}}),
        // Beyond the ravine.
        c(nullptr, PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2926, 0}}),
        c(nullptr, PLACE_NARROW_WAY, {{STOP_ARG, 2926, 2}}),
        c([] { value[OBJ_WATCHER] = 2; }, PLACE_NARROW_WAY, {{STOP_ARG, 2926, 1}}),
        c(nullptr, PLACE_SIDE_PASSAGE, {{STOP_ARG, 2926, 1}}),
        c([] { value[PLACE_CHANGING_ROOM] = 3; }, PLACE_CHANGING_ROOM, {{TYPED, 3202, PLACE_CHANGING_ROOM}}),
        c(nullptr, PLACE_MAZE_CROSSING, {{STOP, 3138, 0}}),
        c(nullptr, PLACE_SUNKEN_GROTTO_671, {{STOP, 2892, 0}}),
        c(nullptr, PLACE_SLUICE, {{0, 3252, 0}, {STOP, LINE_BREAK, 0}}),
        // The open air, indoors under the sky, and everywhere else.
        c([] { flag(PLACE_START, PFLAG_OPEN_AIR); }, PLACE_START, {{STOP, 1978, 0}}),
        c([] { flag(PLACE_DEPOSIT, PFLAG_OPEN_AIR); flag(PLACE_DEPOSIT, PFLAG_ROOFED); }, PLACE_DEPOSIT,
          {{STOP, 1969, 0}}),
        c(nullptr, PLACE_WHISPER_CHAMBER, {{STOP, 1969, 0}}),
    };
    check(p535, cases);
}

TEST_F(PlaceWords, ListeningToTheRingOnceAndToTheFuse) {
    // The ring's water is remarked on the first time only.
    fresh_world(PLACE_RING_WALK_548);
    outcome o = call(p535, line({WORD_LISTEN}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1979, 0}, {STOP, 1980, 0}}));
    o = call(p535, line({WORD_LISTEN}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1979, 0}, {STOP, LINE_BREAK, 0}}));
    set_ref(VAR_HERE, PLACE_MIDDLE_OF_GALLERY);
    o = call(p535, line({WORD_LISTEN}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1979, 0}, {STOP, LINE_BREAK, 0}}));

    // A burning fuse in the pack burns on with each listen, until its
    // sound changes above state 8; a steady one stays.
    fresh_world(PLACE_WHISPER_CHAMBER);
    carry(OBJ_FUSE);
    value[OBJ_FUSE] = 3;
    for (int state = 4; state <= 9; state++) {
        o = call(p535, line({WORD_LISTEN}));
        EXPECT_EQ(value[OBJ_FUSE], state);
        EXPECT_EQ(o.texts, (std::vector<said>{{STOP, state <= 8 ? 2110 : 2111, 0}})) << state;
    }
    bitmod('s', OBJ_FUSE, OFLAG_FUSE_BURNED_ON);
    call(p535, line({WORD_LISTEN}));
    EXPECT_EQ(value[OBJ_FUSE], 9);
}

TEST_F(PlaceWords, ListeningToTheIntroductionIsTheIntroduction) {
    outcome o = call(p535, line({WORD_LISTEN, WORD_INTRO}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1942, 0}, {STOP, 1431, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_WORDS_INTRO);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    o = call(p535, line({WORD_LISTEN, WORD_ABOUT}));
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1943, 0}}));
    o = call(p535, line({WORD_LISTEN, WORD_WORDS}));
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 1944, 0}}));
    EXPECT_EQ(o.loop, 1);
}

TEST_F(PlaceWords, TheOtherWordsByPlace) {
    const auto c = [](int word, std::function<void()> setup, int here, std::vector<said> texts) {
        return std::pair<int, game_case>{here, game_case{std::move(setup), line({word}), here, std::move(texts)}};
    };
    check(p822, {
        c(WORD_SWIM, nullptr, PLACE_RING_WALK_550, {{STOP_ARG, 1713, 0}}),
        c(WORD_SWIM, nullptr, PLACE_MIDDLE_OF_GALLERY, {{STOP_ARG, 1713, 0}}),
        c(WORD_SWIM, nullptr, PLACE_NEAR_SHORE, {{STOP_ARG, 1713, 0}}),
        c(WORD_SWIM, [] { flag(PLACE_START, PFLAG_LIQUID_SOURCE); }, PLACE_START, {{STOP_ARG, 1713, 1}}),
        c(WORD_SWIM, nullptr, PLACE_WHISPER_CHAMBER, {{STOP_ARG, 1713, 2}}),
    });
    check(p603, {
        c(WORD_ECHO, nullptr, PLACE_INTRO, {{STOP, 2092, 0}}),
        c(WORD_ECHO, nullptr, PLACE_STEPWELL, {{STOP, 1359, 0}}),
        c(WORD_ECHO, nullptr, PLACE_QUIET_POCKET, {{STOP, 1359, 0}}),
    });
    check(p332, {
        c(WORD_FOREST, nullptr, PLACE_LOWER_WOOD, {{STOP_ARG, REPLY_THERE_ALREADY, 1}}),  // the woods all about
        c(WORD_FOREST, [] { flag(PLACE_START, PFLAG_OPEN_AIR); }, PLACE_START, {{TYPED, 2166, VAR_ARG1}}),
        c(WORD_FOREST, [] { flag(PLACE_DUNES_600, PFLAG_OPEN_AIR); }, PLACE_DUNES_600, {{TYPED, 2167, VAR_ARG1}}),
        c(WORD_FOREST, nullptr, PLACE_WHISPER_CHAMBER, {{TYPED, 2167, VAR_ARG1}}),
    });
    check(p58, {
        c(WORD_FOOTPATH, nullptr, PLACE_LOWER_WOOD, {{STOP, 2374, 0}}),
    });
    check(p160, {
        c(WORD_CRAWL, nullptr, PLACE_NEAR_BANK, {{STOP, 2387, 0}}),
        c(WORD_CRAWL, nullptr, PLACE_WHISPER_CHAMBER, {{STOP, 2384, 0}}),
    });
    check(p292, {
        c(WORD_HOME, nullptr, PLACE_INTRO, {{STOP, 2017, 0}}),
        c(WORD_HOME, nullptr, PLACE_WHISPER_CHAMBER, {{STOP, 2016, 0}}),
    });
    // The echo elsewhere and the footpath off the valley leave the reply
    // to the last replies.
    fresh_world(PLACE_WHISPER_CHAMBER);
    outcome o = call(p603, line({WORD_ECHO}));
    EXPECT_EQ(o.loop, 0);
    o = call(p58, line({WORD_FOOTPATH}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_NE(o.texts, (std::vector<said>{{STOP, 2374, 0}}));
}

TEST_F(PlaceWords, EveryTextIsWritten) {
    for (int t : {1447, 1448, 2627, 3193, 1972, 2110, 2111, 1977, 1970, 2926, 1971, 2136, 1973, 1974, 1975, 1976, 1979,
                  1980, 1981, 2552, 2553, 2551, 2549, 2548, 3202, 3138, 2892, 3252, 1978, 1969, 1713, 2092, 2166, 2167,
                  2387, 2384, 2017, 2016})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
}

}  // namespace
