// Per-turn events and hints: whether a moment suits an event; the whisper in
// the dark (its chance drawn every turn, a hint given once, hint 5's longer
// odds); the prowler's theft (no stale candidate, the cancelled exchange);
// the hourglass's warning and expiry; the reversed directions; calling
// things in the end game, the rod and the casket; and the texts all these
// say, written.
#include <functional>
#include <string>
#include <vector>

#include "draws.h"
#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

class Events : public GameTest {};

TEST_F(Events, SuitableMoment) {
    struct {
        const char *what;
        std::function<void()> setup;
        int result;
    } cases[] = {
        {"a quiet spot", [] {}, 0},
        {"in the dark", [] { light(false); }, 1},
        {"an event told this turn", [] { bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT); }, 1},
        {"phase 4", [] { value[VAR_PHASE] = PHASE_DELIVERED; }, 1},
        {"a creature-free place", [] { bitmod('s', PLACE_LAKESIDE_CHAMBER, PFLAG_CREATURE_FREE); }, 1},
        {"the brute near", [] { set_location(OBJ_BRUTE, PLACE_LAKESIDE_CHAMBER); }, 1},
        {"a spell half said", [] { value[VAR_MAGIC_STEP] = 2; }, 1},
    };
    for (const auto &c : cases) {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        c.setup();
        call(p26);
        EXPECT_EQ(value[VAR_RESULT], c.result) << c.what;
    }
}

// The whisper's chance is drawn every turn, also while its timer runs.
TEST_F(Events, WhisperDrawsEveryTurn) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    value[VAR_HINT_TIMER] = 5;
    const outcome o = call(p609);
    EXPECT_EQ(o.draws, 1);
    EXPECT_TRUE(o.texts.empty());
    EXPECT_EQ(value[VAR_HINT_TIMER], 4);
}

// In the dark (with a lamp), every hint tried draws; a hint given before is
// never given again, and with none left the timer is still reset. The last
// candidate, hint 5, is skipped at 84 and below.
TEST_F(Events, WhisperChoosesOnce) {
    const auto world = [this](bool all_given) {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        bitmod('c', PLACE_LAKESIDE_CHAMBER, PFLAG_LIT);
        value[VAR_HINT_TIMER] = 0;
        for (int h = 0; h <= 17; h++)
            if (all_given || h != 5) bitmod('s', VAR_HINT_NUMBER, h);
    };
    // Seventeen candidates are tried (the eighteenth, hint 17, only after
    // the inscribed arch), each with its draw; then the new timer's.
    for (int32_t seed = 1; seed < 400; seed++) {
        replica r{seed};
        if (r.next(100) > 24) continue;
        int last = 0;
        for (int k = 0; k < 17; k++) last = r.next(100);
        const int timer = 20 + r.next(81);
        for (bool all_given : {true, false}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (all_given ? ", all given" : ""));
            world(all_given);
            rseed = seed;
            const outcome o = call(p609);
            const bool given = !all_given && last > 84;
            EXPECT_EQ(o.draws, 19);
            EXPECT_EQ(o.texts, (given ? texts{{0, 1757, 0}} : texts{}));
            EXPECT_EQ(value[VAR_HINT_NUMBER], given ? 5 : -1);
            EXPECT_EQ(value[VAR_HINT_TIMER], timer + (given ? 100 : 0));
            if (given) {
                EXPECT_EQ(value[1757], 5);
                EXPECT_TRUE(bitest(VAR_HINT_NUMBER, 5));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The theft.

TEST_F(Events, TheftTakesTheCandidateOnly) {
    // Switched off.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    set_location(OBJ_INGOT, PLACE_WARREN_250);
    bitmod('s', OBJ_INGOT, OFLAG_PORTABLE);
    bitmod('s', OBJ_INGOT, OFLAG_SEEN);
    EXPECT_EQ(call(p380).draws, 0);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_WARREN_250);

    // A stale mark on something that is no candidate is not chosen: with
    // the prowler never having followed, the one candidate goes to the hoard.
    value[VAR_THEFT_SCALE] = 5;
    bitmod('s', OBJ_RIFT, OFLAG_THEFT_CANDIDATE);
    call(p380);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_HOARD);
    EXPECT_EQ(location[OBJ_RIFT], PLACE_OFFSTAGE);
    EXPECT_FALSE(bitest(OBJ_RIFT, OFLAG_THEFT_CANDIDATE));
}

TEST_F(Events, TheftExchange) {
    const auto world = [this] {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        value[VAR_THEFT_SCALE] = 1;
        value[OBJ_ATTACKER] = 9;  // the exchange is certain
        bitmod('s', OBJ_INGOT, OFLAG_PORTABLE);
        bitmod('s', OBJ_INGOT, OFLAG_SEEN);
        bitmod('s', OBJ_INGOT, OFLAG_SCORING);
        set_location(OBJ_INGOT, PLACE_WARREN_250);
        set_location(OBJ_TOKEN, PLACE_HOARD);  // the hoard's only thing
    };
    world();
    call(p380);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_HOARD);
    EXPECT_EQ(location[OBJ_TOKEN], PLACE_WARREN_250);

    // The hoard's thing is the one the prowler keeps back: no theft at all.
    world();
    set_ref(VAR_HOARD_PICK, OBJ_TOKEN);
    call(p380);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_WARREN_250);
    EXPECT_EQ(location[OBJ_TOKEN], PLACE_HOARD);
}

// ---------------------------------------------------------------------------
// The hourglass.

TEST_F(Events, HourglassWarnsOnce) {
    struct {
        int state, place;
        bool flag_before;
        texts said;
        long draws;
    } cases[] = {
        {10, 470, false, {}, 0},                                  // above 8: no warning, no draw
        {5, 470, false, {{0, 2472, 0}, {0, 2473, 0}}, 1},         // at 4: always, the draw made all the same
        {2, 300, false, {{0, 2472, 0}}, 1},                       // at 1 unwarned: a warning, no expiry
        {5, 470, true, {}, 0},                                    // warned already
        {5, 475, false, {{0, 2472, 0}}, 1},                       // the well head, trap set
    };
    for (const auto &c : cases) {
        fresh_world(c.place);
        value[OBJ_HOURGLASS] = c.state;
        if (c.flag_before) bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED);
        const outcome o = call(p24);
        EXPECT_EQ(o.texts, c.said) << c.state << " at " << c.place;
        EXPECT_EQ(o.draws, c.draws) << c.state << " at " << c.place;
        EXPECT_EQ(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED), c.flag_before || !c.said.empty());
        EXPECT_EQ(o.place, c.place);
    }
}

TEST_F(Events, HourglassExpiry) {
    // At the foot of the stair: thrown out with the pack taken, treasures to
    // the hoard, the rest to the timekeeper's room, the sceptre home.
    fresh_world(PLACE_STAIR_BOTTOM);
    value[OBJ_HOURGLASS] = 2;
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED);
    value[PLACE_TIMED_STAIR] = 1;
    value[OBJ_HOARD_DOORS] = 1;
    bitmod('s', OBJ_INGOT, OFLAG_SCORING);
    bitmod('s', OBJ_SCEPTRE, OFLAG_SCORING);
    for (int obj : {OBJ_INGOT, OBJ_OPENER, OBJ_SCEPTRE}) carry(obj);
    const outcome o = call(p24);
    EXPECT_EQ(o.texts, (texts{{0, LINE_BREAK, 0}, {SAY_ARG, 2452, 3}}));
    EXPECT_EQ(o.place, PLACE_TIMEKEEPERS_ROOM);
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_HOARD);
    EXPECT_EQ(location[OBJ_OPENER], PLACE_TIMEKEEPERS_ROOM);
    EXPECT_EQ(location[OBJ_SCEPTRE], PLACE_START);
    EXPECT_EQ(value[OBJ_HOARD_DOORS], 0);
    EXPECT_EQ(value[PLACE_TIMED_STAIR], 0);

    // Deeper in, the doors close on the player, who dies.
    struct {
        int place;
        said closing;
    } deaths[] = {
        {PLACE_YARD, {SAY_ARG, 2475, 0}}, {PLACE_WELL_HEAD, {0, 1888, 0}}, {PLACE_HOARD, {SAY_ARG, 1889, 1}},
        {PLACE_HOARD_GALLERY, {SAY_ARG, 2475, 2}}, {PLACE_STAIRWAY, {0, 2507, 0}},
    };
    for (const auto &d : deaths) {
        fresh_world(d.place);
        value[OBJ_HOURGLASS] = 2;
        value[OBJ_TRAP] = 1;  // the trap sprung
        bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED);
        EXPECT_EQ(first(call(p24).texts, 3), (texts{{0, LINE_BREAK, 0}, d.closing, {0, LINE_BREAK, 0}})) << d.place;
    }
    // At the well head with the trap set, only the doors close.
    fresh_world(PLACE_WELL_HEAD);
    value[OBJ_HOURGLASS] = 2;
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED);
    EXPECT_EQ(call(p24).texts, (texts{{0, 1887, 0}}));
}

// ---------------------------------------------------------------------------
// The end game's commands.

TEST_F(Events, ReversedDirections) {
    struct {
        const char *command;
        int slot, becomes;
    } cases[] = {
        {"north", VAR_ARG1, WORD_SOUTH}, {"south", VAR_ARG1, WORD_NORTH}, {"northwest", VAR_ARG1, WORD_SOUTHEAST},
        {"go east", VAR_ARG2, WORD_WEST}, {"up", VAR_ARG1, WORD_UP},
    };
    for (const auto &c : cases) {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        parse(c.command);
        call(p820);
        EXPECT_EQ(value[c.slot], c.becomes) << c.command;
    }
}

// Calling a thing to the eyrie: it comes once; a word the parser did not
// know is no object, and leaves the called thing where it came.
TEST_F(Events, CallingThingsInTheEndGame) {
    fresh_world(PLACE_EYRIE);
    value[VAR_PHASE] = PHASE_END_GAME;
    value[VAR_CARRY_LIMIT] = 8;
    bitmod('s', OBJ_JAR, OFLAG_PORTABLE);
    bitmod('s', OBJ_JAR, OFLAG_COMES_TO_EYRIE);  // a thing that can come to the eyrie
    call(p805, "take jar");
    EXPECT_EQ(location[OBJ_JAR], PLACE_EYRIE);
    EXPECT_EQ(value[VAR_CALLED_OBJECT], OBJ_JAR);
    EXPECT_TRUE(bitest(OBJ_JAR, OFLAG_CAME_TO_CALL));

    // The next turn's command names nothing the parser knows: the jar stays.
    parse("take xyzzyq");
    ASSERT_EQ(arg2(), PARSE_UNKNOWN);
    call(p809);
    EXPECT_EQ(location[OBJ_JAR], PLACE_EYRIE);
    call(p805, "take xyzzyq");
    EXPECT_EQ(value[VAR_CALLED_OBJECT], 0);

    // Called again after it was taken away: it comes no more.
    set_location(OBJ_JAR, PLACE_HOARD);
    EXPECT_EQ(call(p805, "take jar").texts, (texts{{TYPED, 1850, VAR_ARG2}}));

    // A thing that cannot come here.
    bitmod('s', OBJ_PACKET, OFLAG_PORTABLE);
    EXPECT_EQ(call(p805, "take packet").texts, (texts{{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}));
}

// The rod, the wand's double: taken for the first time, and waved before
// the griffin, once in warning and then for good.
TEST_F(Events, RodAtTheWatchpost) {
    fresh_world(PLACE_WATCHPOST);
    value[VAR_PHASE] = PHASE_END_GAME;
    value[VAR_CARRY_LIMIT] = 8;
    const outcome o = call(p729, "take rod");
    EXPECT_EQ(o.texts, (texts{{SAY_ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {TYPED, 1988, 110}}));
    EXPECT_EQ(location[OBJ_ROD], PLACE_CARRIED);
    EXPECT_TRUE(bitest(OBJ_ROD, OFLAG_CAME_TO_CALL));
    EXPECT_EQ(call(p729, "take rod").texts, (texts{{TYPED, 1314, VAR_ARG2}}));

    EXPECT_EQ(call(p729, "wave rod").texts, (texts{{0, 3475, 0}}));
    EXPECT_EQ(value[3475], 1);
    EXPECT_EQ(first(call(p729, "wave rod").texts, 1), (texts{{0, 3475, 0}}));
    EXPECT_EQ(value[3475], 0);  // its second variant said: the end
}

TEST_F(Events, ReadingTheCasket) {
    struct {
        int phase;
        bool carried, paid;
        texts said;
    } cases[] = {
        {5, true, false, {{TYPED, 1560, 115}}},
        {6, false, false, {{STOP, 1561, 0}}},
        {6, true, true, {{TYPED, 1870, 74}}},
        {6, true, false, {{SAY_ARG, 1859, 10}, {STOP, 1860, 0}}},
    };
    for (const auto &c : cases) {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        value[VAR_PHASE] = c.phase;
        if (c.carried) carry(OBJ_CASKET);
        if (c.paid) bitmod('s', OBJ_CASKET, OFLAG_BLOCKS_PASSAGE);
        EXPECT_EQ(call(p660).texts, c.said) << c.phase << c.carried << c.paid;
    }
    EXPECT_EQ(value[VAR_QUESTION], Q_WORD_798);
}

// Every text these procedures say is written (the shared ones excepted:
// 1319, 1314, 1329, 1403, 1860, 1871, 1268, 1513, 1987 and the take, drop
// and send texts 1388, 1988 and 2036).
TEST_F(Events, TextsAreWritten) {
    const int written[] = {
        1284, 1635, 2598, 1816, 2785, 2786, 1312, 1485, 3010, 2544, 2545, 2306, 2305, 1293, 2574, 2414, 2415,
        2416, 2879, 1993, 2116, 2133, 1564, 1802, 1903, 2328, 1281, 2338, 1735, 1648, 1418, 1419, 1486, 1285,
        1667, 1420, 1526, 1423, 1489, 1488, 1487, 1483, 1484, 2666, 1473, 1474, 1477, 1914, 1878, 1505, 3387,
        1757, 2472, 2473, 1887, 1886, 2452, 2475, 1888, 1889, 2507, 1850, 3475, 2780, 2779, 1869, 1560, 1561,
        1859, 1330, 1778, 2011, 1780, 1779, 1782, 2791, 2790, 1938, 1781, 1877, 3468, 1699, 1700, 2788, 1286,
        1287, 1288, 1289, 1290, 1291, 1292, 1708, 1820, 1821, 1822, 1736, 1792, 1793, 1791, 1786, 1788, 1789,
        1790, 1795, 1787, 3344, 1758, 3227, 3228, 1835, 3308, 2264, 2268, 2266, 3230, 2265, 2267, 2270, 2275,
        2276, 2274, 3355, 1313, REPLY_NOTHING_ODD, 1870,
    };
    for (int t : written) EXPECT_FALSE(wording({0, t, 0}).empty()) << "text " << t;
}

}  // namespace
