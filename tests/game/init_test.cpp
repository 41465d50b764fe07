// INIT's starting world: flags counted by class, placements, states and
// variables spot-checked, the order of the random draws, and the same world
// from the same seed.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game.h"
#include "replies.h"
#include "support.h"

namespace {

// Every test builds its world afresh through run_init, so no test depends on the world another
// left behind; the session is opened under this test's name before each test and closed after it.
class Init : public ::testing::Test {
protected:
    support::Session session;

    void SetUp() override {
        session.open("init_test");
    }
    void TearDown() override { session.close(); }

    // The state the main loop hands to INIT: a zeroed image, HERE and
    // THERE at the start place.
    static void run_init(int32_t seed) {
        // Zeroing the whole image first means any flag, place or value INIT does not set reads 0.
        // The counts below then measure only INIT's work, and two runs from one seed start from
        // identical bytes, as SameSeedSameImage needs.
        memset(&IMAGE, 0, sizeof IMAGE);
        value[VAR_HERE] = value[VAR_THERE] = PLACE_START;
        // The seed is set just before p1, so INIT's draws can be replayed by RandomDrawsInOrder.
        rseed = seed;
        p1();
    }
    // Adds bitest's result for each object in the inclusive range FIRST_OBJECT..LAST_OBJECT, so
    // the expected totals assume a result of 0 or 1; count_places does the same over the places.
    static int count_objects(int flag) {
        int n = 0;
        for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) n += bitest(obj, flag);
        return n;
    }
    static int count_places(int flag) {
        int n = 0;
        for (int place = FIRST_PLACE; place <= LAST_PLACE; place++) n += bitest(place, flag);
        return n;
    }
};

TEST_F(Init, FlagsByClass) {
    run_init(1234);
    const int lit_319 = value[PLACE_TAPESTRY_ROOM] > 0;
    struct {
        int flag, objects;
    } objects[] = {
        {OFLAG_PORTABLE, 80}, {OFLAG_SEEN, 12}, {OFLAG_SCORING, 39}, {OFLAG_TWO_PLACES, 23},
        {OFLAG_TAKEN_REACTS, 31}, {OFLAG_ADDRESSABLE, 21}, {OFLAG_OPENABLE, 18}, {OFLAG_FIXTURE, 49},
        {OFLAG_SECOND_WORDING, 12}, {OFLAG_NOT_COUNTED, 18}, {OFLAG_BLOCKS_PASSAGE, 29}, {OFLAG_LIGHTABLE, 9},
        {OFLAG_NO_TRANSPORT, 19}, {13, 0}, {14, 0}, {OFLAG_THEFT_CANDIDATE, 0},
    };
    // Every row is checked even after a mismatch, and the message names the flag number that
    // failed.
    for (auto &c : objects) EXPECT_EQ(count_objects(c.flag), c.objects) << "object flag " << c.flag;
    struct {
        int flag, places;
    } places[] = {
        {PFLAG_LIT, 197 + lit_319}, {PFLAG_VISITED, 2},   {PFLAG_CREATURE_FREE, 336}, {PFLAG_NO_BACK, 126},
        {PFLAG_OPEN_AIR, 146},      {PFLAG_HINT_AVAILABLE, 168}, {PFLAG_HINT_DECLINED, 0}, {PFLAG_MAZE, 121},
        {PFLAG_DEAD_END, 40},       {PFLAG_HAZARD, 7},   {PFLAG_EXTRA_REMARK, 1},    {PFLAG_CRAMPED, 26},
        {PFLAG_SHIFTING_EXITS, 27}, {PFLAG_SUMMIT_UNCLIMBED, 1}, {PFLAG_LIQUID_SOURCE, 26}, {PFLAG_ROOFED, 16},
    };
    for (auto &c : places) EXPECT_EQ(count_places(c.flag), c.places) << "place flag " << c.flag;

    // The places the tables single out.
    EXPECT_TRUE(bitest(OBJ_CLOTH, OFLAG_PORTABLE) && !bitest(OBJ_CLOTH, OFLAG_SCORING));
    EXPECT_TRUE(bitest(OBJ_TUSK, OFLAG_PORTABLE) && !bitest(OBJ_TUSK, OFLAG_SCORING));
    EXPECT_TRUE(bitest(PLACE_BOLTHOLE, PFLAG_LIT) && bitest(PLACE_BOLTHOLE,
                                                            PFLAG_CREATURE_FREE) && !bitest(PLACE_BOLTHOLE,
                                                            PFLAG_OPEN_AIR));
    // The three hoard places start dark.
    for (int dark : {PLACE_HOARD, PLACE_HOARD_GALLERY, PLACE_HOARD_LEDGE})
        EXPECT_FALSE(bitest(dark, PFLAG_LIT)) << dark;
    EXPECT_FALSE(bitest(PLACE_SAND_CAVE, PFLAG_SHIFTING_EXITS));
    EXPECT_TRUE(bitest(PLACE_DUNES_604, PFLAG_SHIFTING_EXITS) && bitest(PLACE_DUNES_606, PFLAG_SHIFTING_EXITS));
    EXPECT_FALSE(bitest(PLACE_THRESHOLD, PFLAG_LIT));
    // Maze places lack the way back except at their dead ends, and the
    // first place of two mazes has it always.
    for (int p : {PLACE_WARREN_227, PLACE_WARREN_231, PLACE_WARREN_241, PLACE_WARREN_250, PLACE_TANGLE_362,
                  PLACE_LABYRINTH_392, PLACE_HEART_OF_LABYRINTH})
        EXPECT_FALSE(bitest(p, PFLAG_NO_BACK)) << p;
    // These places, mazes among them, do start with PFLAG_NO_BACK set.
    for (int p : {PLACE_WARREN_228, PLACE_WARREN_240, PLACE_WARREN_251, PLACE_TANGLE_363, PLACE_FAR_END_OF_TANGLE,
                  PLACE_LABYRINTH_391, PLACE_LABYRINTH_425, PLACE_LITTLE_LABYRINTH_454, PLACE_DUNES_594,
                  PLACE_DUNES_617})
        EXPECT_TRUE(bitest(p, PFLAG_NO_BACK)) << p;

    // Flags of variables sit on their own flag words.
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_VISITED));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT));
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
}

TEST_F(Init, PlacementsStatesAndVariables) {
    run_init(77);
    // Every object not placed by INIT is either offstage or gone.
    int offstage = 0, gone = 0;
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) {
        offstage += location[obj] == PLACE_OFFSTAGE;
        gone += location[obj] == PLACE_GONE;
    }
    // 117 objects are placed; 165 is the only one that may start gone.
    EXPECT_EQ(offstage + gone, 192 - 117);
    EXPECT_LE(gone, 1);
    // The taper's placement is drawn (gone165 in RandomDrawsInOrder), so either outcome is valid
    // for a fixed seed.
    EXPECT_TRUE(location[OBJ_TAPER] == PLACE_GONE || location[OBJ_TAPER] == PLACE_OFFSTAGE);

    struct {
        int obj, place;
    } where[] = {
        {OBJ_LIGHT_SOURCE, PLACE_DEPOSIT}, {OBJ_OPENER, PLACE_DEPOSIT}, {OBJ_VESSEL_MEDIUM, PLACE_RIVER_BLUFF},
        {OBJ_HEADING, PLACE_SUMMIT},
        {OBJ_LEDGER, PLACE_LEDGER_CELL},      {OBJ_ATTACKER, PLACE_OFFSTAGE}, {OBJ_BREAD, PLACE_OFFSTAGE},
        {OBJ_FOLLOWER, PLACE_OFFSTAGE},
        {OBJ_GIANT, PLACE_ANTECHAMBER},      {OBJ_SENTINEL, PLACE_WEST_END_OF_SENTINEL_WAY},
        {OBJ_CHASM, PLACE_NEAR_BRIDGEHEAD}, {OBJ_BOOTH, PLACE_NEAR_BRIDGEHEAD}, {OBJ_KEEPER, PLACE_OFFSTAGE},
        {OBJ_VESSEL_SMALL, PLACE_VIAL_NICHE},
        {OBJ_WANDERER, PLACE_SIDE_CELL}, {OBJ_FIGURINE, PLACE_SIDE_CELL}, {OBJ_PARCHMENT, PLACE_INNER_HALL},
        {OBJ_ALL, PLACE_OFFSTAGE},
    };
    for (auto &w : where) EXPECT_EQ(location[w.obj], w.place) << "object " << w.obj;

    // INIT moves HERE offstage and marks its flag word as a reference, while THERE keeps the start
    // place run_init gave it.
    EXPECT_EQ(value[VAR_HERE], PLACE_OFFSTAGE);
    EXPECT_EQ(*bitword(VAR_HERE), ref_mark);
    EXPECT_EQ(value[VAR_THERE], PLACE_START);
    EXPECT_EQ(value[VAR_PHASE], 1);
    EXPECT_EQ(value[OBJ_VESSEL_SMALL], 1);
    EXPECT_EQ(value[OBJ_VESSEL_LARGE], 2);
    EXPECT_EQ(value[PLACE_SUNKEN_WAY], 1);
    EXPECT_EQ(value[PLACE_HOLLOW_WAY], 2);
    // Each of these places holds its own number minus a base: 547 for the ring walk and 362 for
    // the tangle.
    for (int p = PLACE_RING_WALK_547; p <= PLACE_RING_WALK_554; p++) EXPECT_EQ(value[p], p - 547) << p;
    for (int p = PLACE_TANGLE_362; p <= PLACE_FAR_END_OF_TANGLE; p++) EXPECT_EQ(value[p], p - 362) << p;
    EXPECT_EQ(value[PLACE_MIDDLE_TERRACE], 1);
    EXPECT_EQ(value[PLACE_LOWEST_TERRACE], 2);
    EXPECT_EQ(value[PLACE_FALLS_NOOK], 1);
    EXPECT_EQ(value[PLACE_SOUTH_WEST_DUNE_CAVE], 1);
    // The tapestry room copies the changing room's drawn value, 0 to 3 from irand(4), and is lit
    // exactly when that value is positive.
    EXPECT_EQ(value[PLACE_TAPESTRY_ROOM], value[PLACE_CHANGING_ROOM]);
    EXPECT_EQ(bitest(PLACE_TAPESTRY_ROOM, PFLAG_LIT), value[PLACE_TAPESTRY_ROOM] > 0);

    struct {
        int var, val;
        bool marked;
    } vars[] = {
        {VAR_WANDERER_FALLBACK, PLACE_LADDER_HALL, true},
        {VAR_GIANT_TRADE_INCENSE, -1, false},
        {VAR_CARRIED_COUNT, 0, false},
        {VAR_SPELL_ACK, game_test::REPLY_VERY_WELL, true},
        {VAR_CARRY_LIMIT, 8, false},
        {VAR_ATTACK_CHANCE, 35, false},
        {VAR_ATTACK_ESCAPE_CHANCE, 25, false},
        {VAR_WORLD_BUILT, 1, false},
        {VAR_REFUSED_DIRECTION, -1, false},
        {VAR_LOOP_OBJECT, 195, true},
        {VAR_WORK_PLACE, 374, true},
    };
    // Checks the value and also whether the variable's flag word holds ref_mark. Marked rows are
    // the ones whose value refers to a place, object or reply.
    for (auto &v : vars) {
        EXPECT_EQ(value[v.var], v.val) << "variable " << v.var;
        EXPECT_EQ(*bitword(v.var) == ref_mark, v.marked) << "variable " << v.var;
    }
}

// The draws come in a fixed order; replaying the generator from the same
// seed in that order gives INIT's values.
TEST_F(Init, RandomDrawsInOrder) {
    for (int32_t seed : {1, 4242, 32767}) {
        rseed = seed;
        // The declarators are initialised left to right, so these draws happen in the written
        // order. Every draw advances rseed, so swapping two would shift every value drawn after
        // them.
        const int hint = 150 + irand(151), theft_countdown = 15 + irand(16), reserve = 700 + irand(201),
                  stay = 120 + irand(41), s318 = irand(4), timer = 15 + irand(11), power = 440 + irand(21),
                  scale = 4 + irand(5);
        // Each flag is a percentage roll. For example, the taper starts gone when irand(100) falls
        // below 90.
        const bool gone165 = irand(100) < 90, flag1 = irand(100) < 75, flag4 = irand(100) < 50,
                   flag7 = irand(100) < 10;
        const int32_t after = rseed;
        // run_init resets rseed to the same seed, so INIT starts from the state the replay started
        // from.
        run_init(seed);
        EXPECT_EQ(value[VAR_HINT_TIMER], hint);
        EXPECT_EQ(value[VAR_THEFT_TIMER], theft_countdown);
        EXPECT_EQ(value[VAR_RESERVE], reserve);
        EXPECT_EQ(value[VAR_STAY_CHANCE], stay);
        EXPECT_EQ(value[PLACE_CHANGING_ROOM], s318);
        EXPECT_EQ(value[VAR_PHASE_TIMER], timer);
        EXPECT_EQ(value[VAR_LIGHT_POWER], power);
        EXPECT_EQ(value[VAR_THEFT_SCALE], scale);
        EXPECT_EQ(location[OBJ_TAPER], gone165 ? PLACE_GONE : PLACE_OFFSTAGE);
        EXPECT_EQ(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_ONE_TIME_EVENT_USED), flag1);
        EXPECT_EQ(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_SHOWER_SEEN), flag4);
        EXPECT_EQ(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_RING_WALK_REMARK_DUE), flag7);
        EXPECT_EQ(rseed, after) << "INIT draws nothing else";
    }
}

// The same seed gives the same world; only the text variants drawn from
// the clock may differ.
TEST_F(Init, SameSeedSameImage) {
    auto snapshot = [] {
        // Text values are zeroed before the copy, so clock-drawn wording does not make two runs
        // from one seed differ.
        for (int t = FIRST_TEXT; t <= LAST_TEXT; t++) value[t] = 0;
        // The snapshot copies IMAGE_SIZE raw bytes of the image, which takes in flags, locations
        // and values alike.
        const unsigned char *p = image_bytes(IMAGE);
        return std::vector<unsigned char>(p, p + IMAGE_SIZE);
    };
    run_init(999);
    const auto first = snapshot();
    run_init(999);
    EXPECT_EQ(first, snapshot());
    // A different seed must change at least one byte of the image.
    run_init(1000);
    EXPECT_NE(first, snapshot());
}

TEST_F(Init, SaysTheOpeningAndLeavesTheTurnOpen) {
    run_init(5);
    // INIT's pending output is captured before the reference text is made, because zap_text and
    // say then change what is pending.
    const std::string got = support::Session::pending();
    zap_text();
    say(0, 1274, 0);
    // Equality means INIT's pending output matches what say(0, 1274, 0) leaves after zap_text.
    EXPECT_EQ(got, support::Session::pending());
    EXPECT_FALSE(got.empty());
    // loop 0 is what the test name calls leaving the turn open.
    EXPECT_EQ(loop, 0);
}

}  // namespace
