// The surface places: their exits, look rows, puzzles, refusals and marks,
// through the real command reader and dispatch up to the place procedure.
#include "places.h"

namespace {

using namespace game_test;

class Surface : public GameTest {};

// Every way out of the streambed, alone and after GO, in phase 3 with no
// heading stone: the exit table, "stream" as north in this phase, "rock" as
// south, and "up" drawn to one side of the water.
TEST_F(Surface, StreambedExits) {
    const std::map<int, int> want = {
        {PLACE_START, PLACE_START}, {PLACE_DEPOSIT, PLACE_START}, {PLACE_VALLEY, PLACE_VALLEY}, {WORD_NORTH,
            PLACE_VALLEY}, {WORD_UPSTREAM, PLACE_VALLEY}, {WORD_STREAM, PLACE_VALLEY}, {PLACE_DELL, PLACE_DELL},
                {WORD_SOUTH, PLACE_DELL},
        {WORD_DOWNSTREAM, PLACE_DELL}, {WORD_GULLY, PLACE_DELL}, {WORD_ROCK, PLACE_DELL}, {WORD_NORTHEAST,
            PLACE_BEECH_WOOD}, {WORD_EAST, PLACE_STREAM_MEADOW}, {WORD_SOUTHEAST, PLACE_HAZEL_WOOD}, {WORD_SOUTHWEST,
                PLACE_BRACKEN_SLOPE}, {WORD_WEST, PLACE_WILLOW_BANK},
        {WORD_FOREST, PLACE_WILLOW_BANK}, {WORD_NORTHWEST, PLACE_ALDER_WOOD}, {WORD_UP, PLACE_STREAM_MEADOW},
    };
    EXPECT_EQ(exits(PLACE_STREAMBED, nullptr, false), want);
    EXPECT_EQ(exits(PLACE_STREAMBED, nullptr, true), want);
}

TEST_F(Surface, StreambedRows) {
    auto phase = [](int p) { return [p] { value[VAR_PHASE] = p; }; };
    auto heading = [](int state) {
        return [state] {
            carry(OBJ_HEADING);
            value[OBJ_HEADING] = state;
        };
    };
    check_place(PLACE_STREAMBED, {
        // The look block answers first, and returns when it has no row.
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_STREAMBED, {{STOP, 3424, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_STREAMBED, {{STOP_ARG, 2165, WORD_STREAM}}},
        {nullptr, line({WORD_LOOK, WORD_SOUTH}), PLACE_STREAMBED, {}, 0},
        // The boulders the stream slips between.
        {nullptr, line({WORD_LOOK, WORD_SHORE}), PLACE_STREAMBED, {{STOP, 2717, 0}}},
        // Into the water, or down the stream: the refusal.
        {nullptr, line({WORD_IN, WORD_STREAM}), PLACE_STREAMBED, {{STOP, 2710, 0}}},
        {nullptr, line({WORD_GO, OBJ_LIQUID_1}), PLACE_STREAMBED, {{STOP, 2710, 0}}},
        // The way on down the streambed is shut.
        {nullptr, line({WORD_DOWN}), PLACE_STREAMBED, {{STOP, 1392, 0}}},
        {nullptr, line({WORD_IN, PLACE_STREAMBED}), PLACE_STREAMBED, {{STOP, 1392, 0}}},
        // "Stream" is north only in phase 3; otherwise it is shut too.
        {phase(4), line({WORD_STREAM}), PLACE_STREAMBED, {{STOP, 1392, 0}}},
        // In phase 8 the names of places lead elsewhere.
        {phase(8), line({PLACE_START}), PLACE_FOOT_OF_DELL, {{0, 2162, 0}}},
        {phase(8), line({PLACE_VALLEY}), PLACE_DELL, {{0, 2162, 0}}},
        // A heading stone far from the way lets it pass (the refusal near
        // its heading is the heading check's own).
        {heading(1), line({WORD_GULLY}), PLACE_DELL, {}},
        // Not a move: the feature mark, and the word procedure goes on.
        {nullptr, line({WORD_TAKE, WORD_GULLY}), PLACE_STREAMBED, {}, 0},
    });
    // The heading check saw the direction of the named place.
    fresh_world(PLACE_STREAMBED);
    carry(OBJ_HEADING);
    at_place(line({WORD_DOWNSTREAM}));
    EXPECT_EQ(value[VAR_DIRECTION_WORD], WORD_SOUTH);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    fresh_world(PLACE_STREAMBED);
    at_place(line({WORD_TAKE, WORD_GULLY}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// A draw of irand(100) from this seed is 36 (the low side of an even
// chance); from the harness's own seed it is 60.
const std::function<void()> low_draw = [] { rseed = 3; };

// --- The lane (195) ---------------------------------------------------------

const std::map<int, int> LANE_EXITS = {
    {WORD_IN, PLACE_DEPOSIT}, {WORD_EAST, PLACE_DEPOSIT}, {PLACE_DEPOSIT, PLACE_DEPOSIT}, {PLACE_START,
        PLACE_WOODSIDE}, {PLACE_ROAD, PLACE_WOODSIDE}, {WORD_WEST, PLACE_WOODSIDE}, {WORD_UP, PLACE_WOODSIDE},
            {PLACE_WOODSIDE, PLACE_WOODSIDE},
    {WORD_DOWNSTREAM, PLACE_VALLEY}, {WORD_STREAM, PLACE_VALLEY}, {WORD_SOUTH, PLACE_VALLEY}, {WORD_DOWN,
        PLACE_VALLEY}, {PLACE_VALLEY, PLACE_VALLEY}, {PLACE_DELL, PLACE_DELL}, {OBJ_LOCKED_GATE, PLACE_DELL},
            {PLACE_STREAMBED, PLACE_STREAMBED},
    {PLACE_FOOTBRIDGE, PLACE_FOOTBRIDGE}, {WORD_LOOKOUT, PLACE_RIVER_BLUFF}, {WORD_NORTH, PLACE_OAK_COPSE},
        {WORD_NORTHEAST, PLACE_COPSE_EDGE}, {WORD_SOUTHEAST, PLACE_BEECH_WOOD}, {WORD_SOUTHWEST, PLACE_ALDER_WOOD},
            {WORD_NORTHWEST, PLACE_PATH}, {PLACE_PATH, PLACE_PATH},
};

TEST_F(Surface, LaneExits) {
    EXPECT_EQ(exits(PLACE_START, nullptr, false), LANE_EXITS);
    // "Go door" and "go doorway" lead into the cottage too.
    std::map<int, int> with_go = LANE_EXITS;
    with_go[OBJ_DOOR] = with_go[WORD_DOORWAY] = PLACE_DEPOSIT;
    EXPECT_EQ(exits(PLACE_START, nullptr, true), with_go);
}

TEST_F(Surface, LaneRows) {
    check_place(PLACE_START, {
        {nullptr, line({WORD_CLOSE}), PLACE_START, {{STOP, 3312, 0}}},
        // The valley the stream runs down is in sight.
        {nullptr, line({WORD_LOOK, PLACE_VALLEY}), PLACE_START, {{STOP, 2683, 0}}},
        {nullptr, line({WORD_OPEN, OBJ_DOOR}), PLACE_START, {{STOP, 3312, 0}}},
        // Drinking is the drink word's business.
        {nullptr, line({WORD_CONSUME_LIQUID}), PLACE_START, {}, 0},
        // The door: going in by it is entering the cottage.
        {nullptr, line({OBJ_DOOR}), PLACE_START, {{STOP_ARG, 1932, WORD_IN}}},
        {nullptr, line({WORD_IN, OBJ_DOOR}), PLACE_DEPOSIT, {}},
        {nullptr, line({WORD_GO, WORD_DOORWAY}), PLACE_DEPOSIT, {}},
        {nullptr, line({WORD_LOOK, WORD_GRASS}), PLACE_START, {{STOP, 2721, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PIPE}), PLACE_START, {{STOP, 1511, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_START, {{STOP, 2024, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_ROAD}), PLACE_START, {{STOP, 2590, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WOODSIDE}), PLACE_START, {{STOP, 2591, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BANK}), PLACE_START, {{STOP, 2480, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_START, {{STOP_ARG, 2711, WORD_SOUTH}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_START, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_CANOPY}), PLACE_START, {{TYPED, 2431, OBJ_TREE}}},
        // The bank alone is looked at; with another word it is nothing.
        {nullptr, line({WORD_BANK}), PLACE_START, {{STOP, 2480, 0}}},
        {nullptr, line({WORD_TAKE, WORD_BANK}), PLACE_START, {{STOP, 2007, 0}}},
        {nullptr, line({WORD_CROSS, PLACE_START}), PLACE_START, {{STOP, 2704, 0}}},
        {[] { procs[WORD_CROSS] = word_ran<WORD_CROSS>; }, line({WORD_CROSS}), PLACE_START, {ran(WORD_CROSS)}, 0},
        {nullptr, line({WORD_UPSTREAM}), PLACE_START, {{STOP_ARG, 1510, 1}}},
        // The turned world.
        {phase(8), line({PLACE_VALLEY}), PLACE_OAK_COPSE, {{0, 2162, 0}}},
        {phase(8), line({OBJ_LOCKED_GATE}), PLACE_MIRE, {{0, 2162, 0}}},
        {phase(8), line({PLACE_WOODSIDE}), PLACE_DEPOSIT, {{0, 2162, 0}}},
        {phase(8), line({WORD_LOOKOUT}), PLACE_MIRE, {{0, 2162, 0}}},
        // The lodestone pointing west turns the walk to the lookout onto the
        // footbridge.
        {heading(6), line({WORD_LOOKOUT}), PLACE_FOOTBRIDGE, {{ARG, 2294, WORD_WEST}}},
        {heading(4), line({WORD_LOOKOUT}), PLACE_RIVER_BLUFF, {}},
        {nullptr, line({WORD_TAKE, WORD_PIPE}), PLACE_START, {}, 0},
    });
    // The first command of the game proper raises the phase, whatever it
    // is.
    fresh_world(PLACE_START);
    value[VAR_PHASE] = PHASE_INTRODUCTION;
    EXPECT_EQ(at_place(line({WORD_TAKE, WORD_GULLY})).loop, 0);
    EXPECT_EQ(value[VAR_PHASE], 3);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Surface, LaneHeadingWords) {
    const std::pair<int, int> cases[] = {{WORD_LOOKOUT, WORD_NORTHWEST}, {WORD_UP, WORD_WEST},
                                         {PLACE_DEPOSIT, WORD_EAST}, {WORD_STREAM, WORD_SOUTH},
                                         {PLACE_DELL, WORD_SOUTH}, {PLACE_PATH, WORD_NORTHWEST}};
    for (auto [word, dir] : cases) {
        fresh_world(PLACE_START);
        heading(3)();
        at_place(line({word}));
        EXPECT_EQ(value[VAR_DIRECTION_WORD], dir) << word;
        EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark) << word;
    }
}

// --- The woodside (196) -----------------------------------------------------

TEST_F(Surface, WoodsideExits) {
    // "Woods" alone is a draw: north-east or south.
    const std::map<int, int> alone = {
        {PLACE_DEPOSIT, PLACE_START}, {WORD_DOWN, PLACE_START}, {WORD_EAST, PLACE_START}, {WORD_NORTH, PLACE_PATH},
            {PLACE_PATH, PLACE_PATH}, {WORD_NORTHEAST, PLACE_OAK_COPSE}, {WORD_FOREST, PLACE_ALDER_WOOD},
                {WORD_SOUTHEAST, PLACE_VALLEY},
        {PLACE_VALLEY, PLACE_VALLEY}, {WORD_SOUTH, PLACE_ALDER_WOOD}, {WORD_SOUTHWEST, PLACE_MIRE}, {WORD_NORTHWEST,
            PLACE_WESTERN_WOOD}, {WORD_WEST, PLACE_ROAD}, {WORD_FIELD, PLACE_MIRE}, {WORD_TRACK, PLACE_THICKET_GAP},
    };
    EXPECT_EQ(without(exits(PLACE_WOODSIDE, nullptr, false), {PLACE_ROAD, PLACE_START}), alone);
    std::map<int, int> with_go = alone;
    with_go[WORD_FOREST] = PLACE_OAK_COPSE;  // "go woods" keeps "woods", and the woods are north-east
    EXPECT_EQ(without(exits(PLACE_WOODSIDE, nullptr, true), {PLACE_ROAD, PLACE_START}), with_go);
}

TEST_F(Surface, WoodsideRows) {
    check_place(PLACE_WOODSIDE, {
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_WOODSIDE, {{STOP_ARG, REPLY_SEEN_FROM_AFAR, WORD_TRACK}}},
        {nullptr, line({WORD_LOOK, WORD_TERRACES}), PLACE_WOODSIDE, {{STOP, 2675, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FIELD}), PLACE_WOODSIDE, {{STOP, 2707, 0}}},
        {nullptr, line({WORD_LOOK, WORD_HEDGE}), PLACE_WOODSIDE, {{STOP, 2708, 0}}},
        // The track and the meadow named with another verb: its own reply;
        // followed or entered, the way there.
        {nullptr, line({WORD_TAKE, WORD_TRACK}), PLACE_WOODSIDE, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_CROSS, WORD_FIELD}), PLACE_MIRE, {}},
        {nullptr, line({WORD_IN, WORD_FIELD}), PLACE_MIRE, {}},
        {nullptr, line({WORD_CROSS, WORD_TRACK}), PLACE_THICKET_GAP, {}},
        // Following the road or the lane is left to where each way leads.
        {[] { set_ref(VAR_THERE, PLACE_START); }, line({WORD_CROSS, PLACE_ROAD}), PLACE_WOODSIDE, {}, 0},
        // The hedge is seen, so taking it is refused, not denied.
        {nullptr, line({WORD_TAKE, WORD_HEDGE}), PLACE_WOODSIDE, {{TYPED, 3553, VAR_ARG2}}},
        {nullptr, line({WORD_GO, WORD_HEDGE}), PLACE_WOODSIDE, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_WOODSIDE, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
        // The road and the lane are named as typed: the lane is no road.
        {nullptr, line({WORD_LOOK, PLACE_ROAD}), PLACE_WOODSIDE, {{STOP_ARG, 3250, 1}}},
        {nullptr, line({WORD_LOOK, PLACE_START}), PLACE_WOODSIDE, {{STOP, 2590, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WOODSIDE}), PLACE_WOODSIDE, {{STOP, 2591, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_DEPOSIT}), PLACE_WOODSIDE, {{TYPED, REPLY_SEEN_FROM_AFAR, PLACE_DEPOSIT}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_WOODSIDE, {}, 0},
        {low_draw, line({WORD_FOREST}), PLACE_OAK_COPSE, {}, 1, 1},
        {nullptr, line({WORD_FOREST}), PLACE_ALDER_WOOD, {}, 1, 1},
        // The track: into the thicket, or with the funnel to the south
        // thicket; the lodestone pointing south-west turns it back to the
        // road.
        {[] { carry(OBJ_FUNNEL); }, line({WORD_TRACK}), PLACE_SOUTH_THICKET, {}},
        {heading(5), line({WORD_GO, WORD_TRACK}), PLACE_ROAD, {{ARG, 2294, WORD_SOUTHWEST}}},
        {phase(8), line({PLACE_DEPOSIT}), PLACE_ROAD, {{0, 2162, 0}}},
        {phase(8), line({PLACE_VALLEY}), PLACE_WESTERN_WOOD, {{0, 2162, 0}}},
        {phase(8), line({WORD_TRACK}), PLACE_COPSE_EDGE, {{0, 2162, 0}}},
    });
}

// --- The cottage (200) ------------------------------------------------------

TEST_F(Surface, CottageExits) {
    // No movement guard: the ways out need no "go".
    const std::map<int, int> ways = {{PLACE_START, PLACE_START}, {WORD_WEST, PLACE_START}, {WORD_OUT, PLACE_START},
        {WORD_MAGIC_TRAVEL_1, PLACE_CARVINGS}, {WORD_MAGIC_TRAVEL_2, PLACE_DRUM_CHAMBER}};
    EXPECT_EQ(exits(PLACE_DEPOSIT, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_DEPOSIT, nullptr, true), ways);
    // After the hourglass the magic words do nothing here.
    EXPECT_EQ(exits(PLACE_DEPOSIT, phase(5), false), without(ways, {WORD_MAGIC_TRAVEL_1, WORD_MAGIC_TRAVEL_2}));
}

TEST_F(Surface, CottageRows) {
    auto carry_tusk = [] { carry(OBJ_TUSK); };
    check_place(PLACE_DEPOSIT, {
        {nullptr, line({OBJ_DOOR}), PLACE_DEPOSIT, {{STOP_ARG, 1932, WORD_OUT}}},
        // The doorway looked at is the door named without "go".
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_DEPOSIT, {{STOP_ARG, 1932, WORD_OUT}}},
        {nullptr, line({WORD_TAP}), PLACE_DEPOSIT, {{STOP, 2078, 0}}},
        {[] { procs[WORD_CONSUME_LIQUID] = word_ran<WORD_CONSUME_LIQUID>; }, line({WORD_CONSUME_LIQUID, WORD_TAP}),
         PLACE_DEPOSIT, {ran(WORD_CONSUME_LIQUID), {STOP, 2078, 0}}},
        {nullptr, line({WORD_GRATING}), PLACE_DEPOSIT, {{STOP, 2077, 0}}},
        {nullptr, line({WORD_CLOSE}), PLACE_DEPOSIT, {{STOP, 3312, 0}}},
        // "Read" alone reads the notice.
        {[] { procs[WORD_LOOK] = word_ran<WORD_LOOK>; }, line({WORD_READ}), PLACE_DEPOSIT, {ran(WORD_LOOK), {STOP,
            2430, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_NOTICE}), PLACE_DEPOSIT, {{STOP, 2430, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_DEPOSIT, {{STOP, 2054, 0}}},
        // The walls seen from inside; the ceiling with a verb that has no
        // sense for it; no grass indoors.
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_DEPOSIT, {{STOP_ARG, 3249, 7}}},
        {nullptr, line({WORD_TAKE, WORD_STONEWORK}), PLACE_DEPOSIT, {{STOP, 2021, 0}}},
        {nullptr, line({WORD_TAKE, PLACE_CEILING}), PLACE_DEPOSIT, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_EAT, WORD_GRASS}), PLACE_DEPOSIT, {{STOP_ARG, 3249, 8}}},
        // Any command naming the lane, out or west goes out to the lane:
        // "take lane", "get out", "climb out", "follow lane", "enter lane".
        {nullptr, line({WORD_TAKE, PLACE_START}), PLACE_START, {}},
        {nullptr, line({WORD_TAKE, WORD_OUT}), PLACE_START, {}},
        {nullptr, line({WORD_CLIMB, WORD_OUT}), PLACE_START, {}},
        {nullptr, line({WORD_CROSS, PLACE_START}), PLACE_START, {}},
        {nullptr, line({WORD_IN, PLACE_START}), PLACE_START, {}},
        {nullptr, line({WORD_LOOK, WORD_SOURCE}), PLACE_DEPOSIT, {{STOP_ARG, 3384, 1}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_DEPOSIT, {{STOP, 2606, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_DEPOSIT}), PLACE_DEPOSIT, {{STOP, 2137, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_DEPOSIT, {{STOP, 2777, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_DEPOSIT, {}, 0},
        // The tusk counts once it is left here by one who carried it.
        {carry_tusk, line({WORD_DROP, OBJ_TUSK}), PLACE_DEPOSIT, {{TYPED, 1742, VAR_ARG2}}},
        {[] { set_location(OBJ_TUSK, PLACE_UPPER_GROTTO); }, line({WORD_DROP, OBJ_TUSK}), PLACE_DEPOSIT, {}, 0},
        {[] { carry(OBJ_CLOTH); }, line({WORD_DROP}), PLACE_DEPOSIT, {{TYPED, 2215, VAR_ARG2}}},
        {phase(8), line({WORD_OUT}), PLACE_DEPOSIT, {{STOP, 2705, 0}}},
        {nullptr, line({WORD_GO, PLACE_DEPOSIT}), PLACE_DEPOSIT, {{TYPED, 2620, PLACE_DEPOSIT}}},
        {nullptr, line({WORD_IN}), PLACE_DEPOSIT, {{TYPED, 2620, PLACE_DEPOSIT}}},
        {[] { set_ref(VAR_PASSAGE_TEXT, 1587); }, line({WORD_MAGIC_TRAVEL_1}), PLACE_CARVINGS, {{0, 1587, 0}}},
        {nullptr, line({WORD_DOWNSTREAM}), PLACE_DEPOSIT, {{STOP_ARG, 1510, 0}}},
        {nullptr, line({WORD_TAKE, WORD_SOURCE}), PLACE_DEPOSIT, {}, 0},
    });
    // The tusk left here is a treasure from now on; one lying elsewhere is
    // left where it lies.
    fresh_world(PLACE_DEPOSIT);
    carry_tusk();
    at_place(line({WORD_DROP, OBJ_TUSK}));
    EXPECT_EQ(location[OBJ_TUSK], PLACE_DEPOSIT);
    EXPECT_TRUE(bitest(OBJ_TUSK, OFLAG_SCORING));
    EXPECT_EQ(value[OBJ_TUSK], 1);
    fresh_world(PLACE_DEPOSIT);
    set_location(OBJ_TUSK, PLACE_UPPER_GROTTO);
    at_place(line({WORD_DROP, OBJ_TUSK}));
    EXPECT_EQ(location[OBJ_TUSK], PLACE_UPPER_GROTTO);
    EXPECT_FALSE(bitest(OBJ_TUSK, OFLAG_SCORING));
    // The magic way down marks the entry for the next turn's remark.
    fresh_world(PLACE_DEPOSIT);
    at_place(line({WORD_MAGIC_TRAVEL_2}));
    EXPECT_EQ(value[VAR_ENTRY_REMARK], 1);
    // "Roof" is shown as the ceiling it is.
    fresh_world(PLACE_DEPOSIT);
    at_place(line({WORD_TAKE, PLACE_WELL_HEAD}));
    EXPECT_STREQ(arg2_word, "ceiling");
}

// --- The valley (201) -------------------------------------------------------

TEST_F(Surface, ValleyExits) {
    // North-east and up are draws; the stream goes by the passage rule.
    const std::map<int, int> ways = {
        {WORD_UPSTREAM, PLACE_START}, {WORD_NORTH, PLACE_START}, {PLACE_START, PLACE_START}, {PLACE_DEPOSIT,
            PLACE_START}, {PLACE_DELL, PLACE_DELL}, {WORD_NORTHWEST, PLACE_WOODSIDE}, {WORD_EAST, PLACE_BEECH_WOOD},
                {WORD_SOUTHEAST, PLACE_STREAM_MEADOW},
        {WORD_SOUTHWEST, PLACE_WILLOW_BANK}, {WORD_WEST, PLACE_ALDER_WOOD}, {WORD_SOUTH, PLACE_STREAMBED}, {WORD_DOWN,
            PLACE_STREAMBED}, {WORD_DOWNSTREAM, PLACE_STREAMBED}, {WORD_NORTHEAST, PLACE_BEECH_WOOD}, {WORD_UP,
                PLACE_BEECH_WOOD}, {WORD_FOREST, PLACE_BEECH_WOOD},
    };
    EXPECT_EQ(without(exits(PLACE_VALLEY, nullptr, false), {WORD_STREAM}), ways);
    EXPECT_EQ(without(exits(PLACE_VALLEY, nullptr, true), {WORD_STREAM}), ways);
}

TEST_F(Surface, ValleyRows) {
    check_place(PLACE_VALLEY, {
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_VALLEY, {{STOP_ARG, 2165, WORD_STREAM}}},
        {[] { procs[WORD_CONSUME_LIQUID] = word_ran<WORD_CONSUME_LIQUID>; }, line({WORD_CONSUME_LIQUID}), PLACE_VALLEY,
         {ran(WORD_CONSUME_LIQUID)}, 0},
        {nullptr, line({WORD_IN, WORD_STREAM}), PLACE_VALLEY, {{STOP, 2710, 0}}},
        {nullptr, line({WORD_GO, OBJ_LIQUID_1}), PLACE_VALLEY, {{STOP, 2710, 0}}},
        {low_draw, line({WORD_NORTHEAST}), PLACE_START, {}, 1, 1},
        {nullptr, line({WORD_NORTHEAST}), PLACE_BEECH_WOOD, {}, 1, 1},
        {low_draw, line({WORD_UP}), PLACE_ALDER_WOOD, {}, 1, 1},
        {phase(8), line({PLACE_START}), PLACE_STREAMBED, {{0, 2162, 0}}},
        {phase(8), line({PLACE_STREAMBED}), PLACE_START, {{0, 2162, 0}}},
        {phase(8), line({PLACE_DELL}), PLACE_OAK_COPSE, {{0, 2162, 0}}},
        {nullptr, line({WORD_TAKE, WORD_GULLY}), PLACE_VALLEY, {}, 0},
    });
    const std::pair<std::string, int> cases[] = {
        {line({WORD_UPSTREAM}), WORD_NORTH}, {line({PLACE_DELL}), WORD_SOUTH},
        {line({WORD_GO, WORD_FOREST}), WORD_WEST},
            {line({WORD_UP}), WORD_EAST}};
    for (auto &[typed, dir] : cases) {
        fresh_world(PLACE_VALLEY);
        heading(3)();
        at_place(typed);
        EXPECT_EQ(value[VAR_DIRECTION_WORD], dir) << typed;
    }
}

// --- The dell (203) ---------------------------------------------------------

const std::map<int, int> DELL_EXITS = {
    {WORD_NORTHEAST, PLACE_STREAM_MEADOW}, {WORD_EAST, PLACE_HAZEL_WOOD}, {WORD_SOUTHEAST, PLACE_SOUTHERN_HEATH},
        {WORD_SOUTH, PLACE_FOOT_OF_DELL}, {WORD_SOUTHWEST, PLACE_SOUTHERN_WOOD}, {WORD_WEST, PLACE_BRACKEN_SLOPE},
            {WORD_FOREST, PLACE_BRACKEN_SLOPE}, {WORD_NORTHWEST, PLACE_WILLOW_BANK},
    {WORD_NORTH, PLACE_STREAMBED}, {WORD_UPSTREAM, PLACE_STREAMBED}, {PLACE_STREAMBED, PLACE_STREAMBED},
        {PLACE_VALLEY, PLACE_VALLEY}, {PLACE_START, PLACE_START}, {PLACE_DEPOSIT, PLACE_START}, {WORD_UP,
            PLACE_BRACKEN_SLOPE},
    // The gully climbs north to the streambed.
    {WORD_GULLY, PLACE_STREAMBED},
};

TEST_F(Surface, DellExits) {
    auto hatch_open = state_of(OBJ_LOCKED_GATE, 1);
    EXPECT_EQ(exits(PLACE_DELL, nullptr, false), DELL_EXITS);
    EXPECT_EQ(exits(PLACE_DELL, nullptr, true), DELL_EXITS);
    std::map<int, int> open = DELL_EXITS;
    open[WORD_IN] = open[WORD_DOWN] = PLACE_FOOT_OF_HATCH;
    EXPECT_EQ(exits(PLACE_DELL, hatch_open, false), open);
    open[OBJ_LOCKED_GATE] = PLACE_FOOT_OF_HATCH;  // "go hatch"
    EXPECT_EQ(exits(PLACE_DELL, hatch_open, true), open);
}

TEST_F(Surface, DellRows) {
    check_place(PLACE_DELL, {
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_DELL, {{STOP, 3425, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_DELL, {{STOP, 2721, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_DELL}), PLACE_DELL, {{STOP, 2722, 0}}},
        // The trees that ring the dell are part of it.
        {nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_DELL, {{STOP, 2722, 0}}},
        {nullptr, line({WORD_LOOK, WORD_KEYHOLE}), PLACE_DELL, {{STOP, 2719, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_DELL, {{STOP, 2709, 0}}},
        {nullptr, line({WORD_LOOK, WORD_IN}), PLACE_DELL, {{STOP_ARG, 1712, WORD_DOWN}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_DELL, {}, 0},
        {nullptr, line({WORD_BREAK, WORD_KEYHOLE}), PLACE_DELL, {{STOP, 2720, 0}}, 1, 1},
        {nullptr, line({WORD_TAKE, WORD_KEYHOLE}), PLACE_DELL, {}, 0},
        // The gully named with a verb that has no sense for it: the verb's
        // own reply; climbed, followed or entered, the way up it.
        {nullptr, line({WORD_TAKE, WORD_GULLY}), PLACE_DELL, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_CLIMB, WORD_GULLY}), PLACE_STREAMBED, {}},
        {nullptr, line({WORD_IN, WORD_GULLY}), PLACE_STREAMBED, {}},
        {nullptr, line({WORD_SEARCH, WORD_ROCK}), PLACE_DELL, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_DELL, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_STREAM}), PLACE_DELL, {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_STREAM}}, 1, 1},
        {nullptr, line({WORD_DOWN}), PLACE_DELL, {{STOP, 1390, 0}}},
        {nullptr, line({WORD_GO, OBJ_LOCKED_GATE}), PLACE_DELL, {{STOP, 1390, 0}}},
        {state_of(OBJ_LOCKED_GATE, 1), line({WORD_IN, OBJ_LOCKED_GATE}), PLACE_FOOT_OF_HATCH, {}},
        {phase(8), line({PLACE_STREAMBED}), PLACE_FOOT_OF_DELL, {{0, 2162, 0}}},
    });
    // Through the hatch the next turn remarks on the way into the caves.
    fresh_world(PLACE_DELL);
    value[OBJ_LOCKED_GATE] = 1;
    at_place(line({WORD_DOWN}));
    EXPECT_EQ(value[VAR_ENTRY_REMARK], 1);
    // The feature mark.
    fresh_world(PLACE_DELL);
    at_place(line({WORD_TAKE, WORD_KEYHOLE}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// --- The footbridge (197, 198) ----------------------------------------------

TEST_F(Surface, FootbridgeExits) {
    const std::map<int, int> south_end = {{PLACE_START, PLACE_START}, {PLACE_DEPOSIT, PLACE_START}, {WORD_LOOKOUT,
        PLACE_RIVER_BLUFF}, {WORD_WEST, PLACE_FAR_END_OF_FOOTBRIDGE}, {WORD_SOUTHEAST, PLACE_PATH}};
    // The far end's path runs north-west to the bluff; there is no way up.
    const std::map<int, int> north_end = {{WORD_LOOKOUT, PLACE_RIVER_BLUFF}, {WORD_NORTHWEST, PLACE_RIVER_BLUFF},
        {PLACE_DEPOSIT, PLACE_START}, {PLACE_START, PLACE_START}, {WORD_EAST, PLACE_FOOTBRIDGE}};
    for (bool go : {false, true}) {
        EXPECT_EQ(without(exits(PLACE_FOOTBRIDGE, nullptr, go), {PLACE_PATH, PLACE_FOOTBRIDGE}), south_end);
        EXPECT_EQ(without(exits(PLACE_FAR_END_OF_FOOTBRIDGE, nullptr, go), {PLACE_PATH, PLACE_FOOTBRIDGE}), north_end);
    }
}

TEST_F(Surface, FootbridgeRows) {
    for (int end : {197, 198}) {
        check_place(end, {
            {nullptr, line({WORD_LOOK, WORD_FLOOR}), end, {{STOP_ARG, 2677, 1}}},
            {nullptr, line({WORD_LOOK, WORD_PLANKS}), end, {{STOP, 2727, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_FOOTBRIDGE}), end, {{STOP_ARG, 2728, 1}}},
            {nullptr, line({WORD_LOOK, WORD_RUSHES}), end, {{STOP, 2737, 0}}},
            {nullptr, line({WORD_LOOK, WORD_UP}), end, {{STOP, 2738, 0}}},
            {nullptr, line({WORD_PLANKS}), end, {{STOP, 2727, 0}}},
            {phase(8), line({PLACE_START}), PLACE_RIVER_BLUFF, {{0, 2162, 0}}},
            {phase(8), line({WORD_LOOKOUT}), PLACE_START, {{0, 2162, 0}}},
            {nullptr, line({WORD_TAKE, WORD_PLANKS}), end, {}, 0},
        });
    }
    // The lodestone turns a walk back onto the other end of the bridge.
    check_place(PLACE_FOOTBRIDGE, {{heading(1), line({WORD_LOOKOUT}), PLACE_FAR_END_OF_FOOTBRIDGE, {{ARG, 2294,
        WORD_NORTHWEST}}}});
    check_place(PLACE_FAR_END_OF_FOOTBRIDGE, {{heading(5), line({PLACE_DEPOSIT}), PLACE_FOOTBRIDGE, {{ARG, 2294,
        WORD_SOUTHEAST}}}});
}

// --- The river bluff (199) --------------------------------------------------

TEST_F(Surface, BluffExits) {
    const std::map<int, int> ways = {{PLACE_FOOTBRIDGE, PLACE_FAR_END_OF_FOOTBRIDGE}, {PLACE_PATH,
        PLACE_FAR_END_OF_FOOTBRIDGE}, {WORD_OUT, PLACE_FAR_END_OF_FOOTBRIDGE}, {WORD_SOUTHEAST,
            PLACE_FAR_END_OF_FOOTBRIDGE}, {PLACE_DEPOSIT, PLACE_START}, {PLACE_START, PLACE_START},
                                     {WORD_JUMP, PLACE_GONE}};
    EXPECT_EQ(exits(PLACE_RIVER_BLUFF, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_RIVER_BLUFF, nullptr, true), ways);
    // With the creeper grown its tendrils are a way down to the bluff path.
    std::map<int, int> grown = ways;
    grown[OBJ_TENDRILS] = grown[WORD_WEST] = grown[OBJ_PLANT] = grown[OBJ_CREEPER] = PLACE_BLUFF_PATH;
    EXPECT_EQ(exits(PLACE_RIVER_BLUFF, state_of(OBJ_CREEPER, 2), false), grown);
}

TEST_F(Surface, BluffRows) {
    auto giant = [] { set_location(OBJ_GIANT, PLACE_RIVER_BLUFF); };
    auto creeper = [](int s) { return state_of(OBJ_CREEPER, s); };
    auto spire_seen = [] { bitmod('s', OBJ_SPIRE, OFLAG_SEEN); };
    check_place(PLACE_RIVER_BLUFF, {
        // The giant and his drink.
        {giant, line({WORD_LOOK, OBJ_FRUIT}), PLACE_RIVER_BLUFF, {{STOP, 2657, 0}}},
        {giant, line({WORD_TAKE, WORD_BEER}), PLACE_RIVER_BLUFF, {{STOP, 2279, 0}}},
        {both(giant, [] { set_location(OBJ_VESSEL_MEDIUM, PLACE_FAR_END_OF_FOOTBRIDGE); }), line({WORD_TAKE,
            OBJ_VESSEL_MEDIUM}), PLACE_RIVER_BLUFF,
         {{STOP, 2279, 0}}},
        {both(giant, [] { set_location(OBJ_VESSEL_MEDIUM, PLACE_RIVER_BLUFF); }), line({WORD_TAKE,
            OBJ_VESSEL_MEDIUM}), PLACE_RIVER_BLUFF, {}, 0},
        {both(giant, [] { carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 5; }), line({WORD_TAKE, OBJ_LIQUID_3}),
         PLACE_RIVER_BLUFF, {}, 0},
        {both(giant, [] { carry(OBJ_INCENSE); value[OBJ_INCENSE] = 2; }), line({WORD_SNUFF, OBJ_INCENSE}),
            PLACE_RIVER_BLUFF, {{STOP, 2841, 0}}},
        {heading(7), line({WORD_THROW, OBJ_HEADING}), PLACE_RIVER_BLUFF, {{STOP, 2300, 0}}},
        // The canopy and the ivy; "tree" is the canopy here, said as typed
        // (no canopy of woods stands on the bluff).
        {nullptr, line({WORD_CLIMB, WORD_CANOPY}), PLACE_RIVER_BLUFF, {{STOP_ARG, 2669, 1}}},
        {nullptr, line({WORD_TAKE, WORD_IVY}), PLACE_RIVER_BLUFF, {{TYPED, 2431, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, OBJ_TREE}), PLACE_RIVER_BLUFF, {{TYPED, 2431, VAR_ARG2}}},
        // The thorn tree.
        {state_of(PLACE_RIVER_BLUFF, 1), line({WORD_LOOK, WORD_BRANCH}), PLACE_RIVER_BLUFF, {{STOP, 3346, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BRANCH}), PLACE_RIVER_BLUFF, {{STOP, 2038, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TWIG}), PLACE_RIVER_BLUFF, {{STOP, 2139, 0}}},
        // Handled, the thorns and the branches are named as the player
        // named them.
        {nullptr, line({WORD_TAKE, WORD_BRANCH}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, WORD_THORNS}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_THORNS}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG1}}},
        {nullptr, line({WORD_TAKE, WORD_TWIG}), PLACE_RIVER_BLUFF, {}, 0},
        {nullptr, line({WORD_LOOK, PLACE_FOOTBRIDGE}), PLACE_RIVER_BLUFF, {{STOP_ARG, 2728, 0}}},
        {nullptr, line({WORD_IN, PLACE_FOOTBRIDGE}), PLACE_FAR_END_OF_FOOTBRIDGE, {}},
        // The cliff, the creeper and the spire.
        {creeper(1), line({WORD_LOOK, WORD_CLIFF}), PLACE_RIVER_BLUFF, {{TYPED, 2741, OBJ_CREEPER}}},
        {heading(7), line({WORD_LOOK, WORD_DOWN}), PLACE_RIVER_BLUFF, {{STOP_ARG, 3377, 1}}},
        {nullptr, line({WORD_CLIMB, WORD_RUSHES}), PLACE_RIVER_BLUFF, {{STOP, 2745, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_CLIFF}), PLACE_RIVER_BLUFF, {{STOP, 2742, 0}}},
        {creeper(2), line({WORD_CLIMB, WORD_CLIFF}), PLACE_HIGH_LEDGE, {{0, 2843, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_TENDRILS}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
        {creeper(1), line({WORD_CLIMB, OBJ_PLANT}), PLACE_RIVER_BLUFF, {{STOP, 3351, 0}}},
        {nullptr, line({WORD_CLIFF}), PLACE_RIVER_BLUFF, {}, 0},
        {spire_seen, line({WORD_LOOK, OBJ_SPIRE}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_SEEN_FROM_AFAR, OBJ_SPIRE}}},
        {spire_seen, line({WORD_TAKE, OBJ_SPIRE}), PLACE_RIVER_BLUFF, {{STOP, 2381, 0}}},
        {both(spire_seen, heading(7)), line({WORD_TAKE, OBJ_SPIRE}), PLACE_RIVER_BLUFF, {{STOP_ARG, 3377, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_SPIRE}), PLACE_RIVER_BLUFF, {}, 0},
        // The look rows.
        {nullptr, line({WORD_LOOK, OBJ_TENDRILS}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
        {creeper(1), line({WORD_LOOK, OBJ_TENDRILS}), PLACE_RIVER_BLUFF, {{TYPED, 2952, OBJ_CREEPER}}},
        {creeper(2), line({WORD_LOOK, OBJ_TENDRILS}), PLACE_RIVER_BLUFF, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_TERRACES}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_SEEN_FROM_AFAR, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, PLACE_WEST_END_OF_GALLERY}), PLACE_RIVER_BLUFF, {{STOP_ARG, 2743, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SKYLINE}), PLACE_RIVER_BLUFF, {{STOP, 2744, 0}}},
        {nullptr, line({WORD_LOOK, WORD_REFLECT}), PLACE_RIVER_BLUFF, {{STOP_ARG, 2689, 1}}},
        {nullptr, line({WORD_LOOK, WORD_BLUFF}), PLACE_RIVER_BLUFF, {{STOP, 2746, 0}}},
        {nullptr, line({WORD_LOOK, WORD_RUSHES}), PLACE_RIVER_BLUFF, {{STOP, 2745, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NAVE}), PLACE_RIVER_BLUFF, {{STOP, 2753, 0}}},
        // The rest.
        {nullptr, line({WORD_TAKE, WORD_BLUFF}), PLACE_RIVER_BLUFF, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, OBJ_VINE}), PLACE_RIVER_BLUFF, {{STOP, 2747, 0}}},
        {nullptr, line({WORD_TAKE, WORD_RAILING}), PLACE_RIVER_BLUFF, {{STOP_ARG, REPLY_NOTHING_ODD, WORD_RAILING}}},
        {nullptr, line({WORD_LOOKOUT}), PLACE_RIVER_BLUFF, {{TYPED, 2993, VAR_ARG1}}},
        {nullptr, line({PLACE_RING_WALK_547}), PLACE_RIVER_BLUFF, {{STOP, 2588, 0}}},
        {nullptr, line({WORD_LEAVES}), PLACE_RIVER_BLUFF, {{STOP, 2007, 0}}},
        {nullptr, line({WORD_TAKE, WORD_LEAVES}), PLACE_RIVER_BLUFF, {}, 0},
        {nullptr, line({WORD_TAKE, PLACE_WEST_END_OF_GALLERY}), PLACE_RIVER_BLUFF, {}, 0},
        {creeper(2), line({WORD_IN, OBJ_TENDRILS}), PLACE_BLUFF_PATH, {{0, 2239, 0}}},
        {phase(8), line({PLACE_START}), PLACE_RIVER_BLUFF, {{STOP, 2560, 0}}},
        {phase(8), line({PLACE_FOOTBRIDGE}), PLACE_RIVER_BLUFF, {{STOP, 2706, 0}}},
        {heading(2), line({PLACE_START}), PLACE_FAR_END_OF_FOOTBRIDGE, {{ARG, 2294, WORD_EAST}}},
        // The jump: a death, unless the lodestone holds the player back;
        // not a jump without a movement command.
        {nullptr, line({WORD_JUMP}), PLACE_GONE, death_with_count, 1, 1},
        {heading(7), line({WORD_JUMP}), PLACE_RIVER_BLUFF, {{STOP, 2298, 0}}},
        {nullptr, line({WORD_JUMP, WORD_BLUFF}), PLACE_RIVER_BLUFF, {}, 0},
    });
    // The thorns handled are called thorns, not the branch they stand for.
    fresh_world(PLACE_RIVER_BLUFF);
    const std::string thorns = wording(at_place(line({WORD_TAKE, WORD_THORNS})).texts.at(0));
    EXPECT_NE(thorns.find("the thorns:"), std::string::npos) << thorns;
}

TEST_F(Surface, BluffPrelude) {
    // "Read" alone is reading the sign, and nothing else of the place runs,
    // not even the giant's refusal.
    fresh_world(PLACE_RIVER_BLUFF);
    set_location(OBJ_GIANT, PLACE_RIVER_BLUFF);
    outcome o = at_place(line({WORD_READ}));
    EXPECT_EQ(o.texts, std::vector<said>{});
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 2);
    EXPECT_EQ(value[VAR_ARG2], OBJ_SIGN);
    // Every other command: the display's variants, the path's, the
    // landing of what is thrown from the bluff, and the marks.
    struct mark_case {
        int word;
        int marks;  // flags 1 and 2 of VAR_QUESTION, as bits 1 and 2
    };
    for (mark_case c : {mark_case{WORD_LOOKOUT, 4}, {PLACE_PATH, 4}, {WORD_RUSHES, 2}}) {
        fresh_world(PLACE_RIVER_BLUFF);
        at_place(line({WORD_TAKE, c.word}));
        EXPECT_EQ(*bitword(VAR_QUESTION) & 6, c.marks) << c.word;
        EXPECT_EQ(value[3196], 0);
        EXPECT_EQ(value[2024], 1);
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_CREEPER_HALL);
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1670);
        EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
    }
    fresh_world(PLACE_RIVER_BLUFF);
    at_place(line({PLACE_FOOTBRIDGE, PLACE_PATH}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 2);
    // Looking down the cliff shows the spire.
    fresh_world(PLACE_RIVER_BLUFF);
    at_place(line({WORD_LOOK, WORD_CLIFF}));
    EXPECT_TRUE(bitest(OBJ_SPIRE, OFLAG_SEEN));
}

// --- The open sky (586) -----------------------------------------------------

TEST_F(Surface, OpenSkyCountdown) {
    // Three commands in the air: the place is entered anew after each of
    // the first two, and described in full while the ring walk is new.
    fresh_world(PLACE_OPEN_SKY);
    value[PLACE_OPEN_SKY] = 3;
    for (int left : {2, 1, 0}) {
        bitmod('s', PLACE_OPEN_SKY, PFLAG_VISITED);
        bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED);
        outcome o = at_place(line({WORD_LOOK, OBJ_GIANT}));
        EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 3028, PLACE_OPEN_SKY}})) << left;
        EXPECT_EQ(value[PLACE_OPEN_SKY], left);
        EXPECT_EQ(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED), left > 0) << left;
        EXPECT_EQ(bitest(PLACE_OPEN_SKY, PFLAG_VISITED), left == 0) << left;
    }
    // Once the ring walk is known, the place keeps its visited flag.
    fresh_world(PLACE_OPEN_SKY);
    value[PLACE_OPEN_SKY] = 3;
    bitmod('s', PLACE_RING_WALK_547, PFLAG_VISITED);
    bitmod('s', PLACE_OPEN_SKY, PFLAG_VISITED);
    at_place(line({WORD_LOOK, OBJ_GIANT}));
    EXPECT_TRUE(bitest(PLACE_OPEN_SKY, PFLAG_VISITED));
}

TEST_F(Surface, OpenSkyRows) {
    auto flying = state_of(PLACE_OPEN_SKY, 3);
    auto landing = state_of(PLACE_OPEN_SKY, 1);
    check_place(PLACE_OPEN_SKY, {
        {flying, line({WORD_SAND}), PLACE_OPEN_SKY, {}, 0},
        {landing, line({WORD_SAND}), PLACE_OPEN_SKY, {{STOP, 2424, 0}}},
        {landing, line({OBJ_CREEPER}), PLACE_OPEN_SKY, {}, 0},
        {flying, line({OBJ_CREEPER}), PLACE_OPEN_SKY, {{STOP, 2424, 0}}},
        {flying, line({WORD_LOOK}), PLACE_OPEN_SKY, {}},
        {both(flying, [] { bitmod('s', PLACE_RING_WALK_547, PFLAG_VISITED); }), line({WORD_LOOK}), PLACE_OPEN_SKY, {},
            0},
        {flying, line({WORD_LOOK, PLACE_RING_WALK_547}), PLACE_OPEN_SKY, {{STOP, 2793, 0}}},
        {flying, line({WORD_LOOK, OBJ_CLOTH}), PLACE_OPEN_SKY, {{STOP, 3029, 0}}},
        {flying, line({WORD_LOOK, WORD_TERRACES}), PLACE_OPEN_SKY, {{TYPED, 2794, PLACE_OPEN_SKY}}},
        {flying, line({WORD_LOOK, PLACE_WEST_END_OF_GALLERY}), PLACE_OPEN_SKY, {{TYPED, 2795, PLACE_OPEN_SKY}}},
        {landing, line({WORD_LOOK, WORD_MIST}), PLACE_OPEN_SKY, {{STOP, 3204, 0}}},
        {flying, line({WORD_LOOK, WORD_CLIFF}), PLACE_OPEN_SKY, {{TYPED, 2797, PLACE_OPEN_SKY}}},
        {flying, line({WORD_LOOK, WORD_REFLECT}), PLACE_OPEN_SKY, {{STOP_ARG, 2689, 1}}},
        {flying, line({WORD_TAKE}), PLACE_OPEN_SKY, {{STOP, 2840, 0}}},
        {flying, line({WORD_TAKE, OBJ_CLOTH}), PLACE_OPEN_SKY, {{STOP, 2840, 0}}},
        {flying, line({WORD_FLY}), PLACE_OPEN_SKY, {{STOP, 3382, 0}}},
        {flying, line({WORD_FLY, WORD_NORTH}), PLACE_OPEN_SKY, {{STOP, 3383, 0}}},
        {flying, line({WORD_WAIT}), PLACE_OPEN_SKY, {{STOP, 1381, 0}}},
        {flying, line({WORD_GO, PLACE_RING_WALK_547}), PLACE_OPEN_SKY, {{STOP, 3203, 0}}},
        {flying, line({WORD_BACK}), PLACE_OPEN_SKY, {{STOP_ARG, 1387, 1}}},
        {flying, line({WORD_TAKE, OBJ_LIGHT_SOURCE}), PLACE_OPEN_SKY, {{STOP, 2424, 0}}},
        // The game's own words and the magic words pass.
        {flying, line({WORD_SCORE}), PLACE_OPEN_SKY, {}, 0},
        {flying, line({WORD_LITANY_FIRST}), PLACE_OPEN_SKY, {}, 0},
    });
    // A word of the place's features passed on is marked as its own.
    fresh_world(PLACE_OPEN_SKY);
    value[PLACE_OPEN_SKY] = 3;
    at_place(line({WORD_INVENTORY, WORD_CLIFF}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 4);
}

// The ways that go through the passage rule: to whichever end the player
// did not come from; from neither end, nowhere.
TEST_F(Surface, WaysThroughThePassageRule) {
    const std::vector<said> neither = {{STOP, REPLY_WHICH_WAY, 0}};
    check_place(PLACE_WOODSIDE, {
        {came_from(PLACE_ROAD), line({PLACE_START}), PLACE_START, {}},
        {came_from(PLACE_START), line({PLACE_ROAD}), PLACE_ROAD, {}},
        {came_from(PLACE_VALLEY), line({PLACE_ROAD}), PLACE_WOODSIDE, neither},
    });
    check_place(PLACE_FOOTBRIDGE, {
        {came_from(PLACE_PATH), line({PLACE_PATH}), PLACE_FAR_END_OF_FOOTBRIDGE, {}},
        {came_from(PLACE_FAR_END_OF_FOOTBRIDGE), line({PLACE_FOOTBRIDGE}), PLACE_PATH, {}},
        // From the lane, the footbridge's own name leads on across it.
        {came_from(PLACE_START), line({PLACE_FOOTBRIDGE}), PLACE_FAR_END_OF_FOOTBRIDGE, {}},
        {came_from(PLACE_START), line({PLACE_PATH}), PLACE_FOOTBRIDGE, neither},
    });
    check_place(PLACE_FAR_END_OF_FOOTBRIDGE, {
        {came_from(PLACE_FOOTBRIDGE), line({PLACE_PATH}), PLACE_RIVER_BLUFF, {}},
        {came_from(PLACE_RIVER_BLUFF), line({PLACE_FOOTBRIDGE}), PLACE_FOOTBRIDGE, {}},
    });
}

// From either end of the footbridge the river is in sight far below: the
// water is the river, and it is too far down to swim in.
TEST_F(Surface, FootbridgeRiverBelow) {
    for (int end : {197, 198})
        check_place(end, {
            {nullptr, line({WORD_SWIM}), end, {{STOP, 2753, 0}}},
            {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), end, {{STOP_ARG, 2677, 1}}},
            {nullptr, line({WORD_LOOK, WORD_WATERS}), end, {{STOP_ARG, 2677, 1}}},
        });
    check_place(PLACE_VALLEY, {
        {came_from(PLACE_START), line({WORD_STREAM}), PLACE_STREAMBED, {}},
        {came_from(PLACE_STREAMBED), line({WORD_GO, WORD_STREAM}), PLACE_START, {}},
    });
}

// --- The road (480) ---------------------------------------------------------

TEST_F(Surface, RoadExits) {
    // South and south-east are a draw: from the harness's seed the walker
    // comes out where the word pointed.
    const std::map<int, int> ways = {
        {PLACE_DEPOSIT, PLACE_START}, {WORD_EAST, PLACE_WOODSIDE}, {WORD_UP, PLACE_WOODSIDE}, {PLACE_WOODSIDE,
            PLACE_WOODSIDE}, {WORD_NORTH, PLACE_WESTERN_WOOD}, {WORD_NORTHEAST, PLACE_WESTERN_WOOD}, {WORD_NORTHWEST,
                PLACE_MIRE},
        {WORD_WEST, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_THICKET_GAP}, {WORD_TRACK, PLACE_THICKET_GAP}, {OBJ_GRILLE,
            PLACE_THICKET_GAP}, {WORD_SOUTHEAST, PLACE_ALDER_WOOD}, {WORD_SOUTH, PLACE_BRACKEN_SLOPE},
    };
    for (bool go : {false, true}) EXPECT_EQ(without(exits(PLACE_ROAD, nullptr, go), {PLACE_ROAD, PLACE_START}),
        ways) << go;
}

TEST_F(Surface, RoadRows) {
    check_place(PLACE_ROAD, {
        {nullptr, line({WORD_LOOK, PLACE_WOODSIDE}), PLACE_ROAD, {{STOP, 2591, 0}}},
        // The track leaves the road here: it is no far thing.
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_ROAD, {{STOP_ARG, 3250, 5}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_ROAD, {}, 0},
        {nullptr, line({WORD_AIR}), PLACE_ROAD, {{STOP_ARG, 2676, WORD_AIR}}, 1, 1},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_ROAD, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
        // Off the road southward: half the time to the willows, whichever
        // the word; the text after the move.
        {low_draw, line({WORD_SOUTHEAST}), PLACE_WILLOW_BANK, {{STOP, 2465, 0}}, 1, 1},
        {low_draw, line({WORD_SOUTH}), PLACE_WILLOW_BANK, {{STOP, 2465, 0}}, 1, 1},
        {nullptr, line({WORD_GO, WORD_SOUTHEAST}), PLACE_ALDER_WOOD, {{STOP, 2465, 0}}, 1, 1},
        {phase(8), line({PLACE_DEPOSIT}), PLACE_MIRE, {{0, 2162, 0}}},
        {phase(8), line({PLACE_WOODSIDE}), PLACE_MIRE, {{0, 2162, 0}}},
        {phase(8), line({OBJ_GRILLE}), PLACE_WESTERN_WOOD, {{0, 2162, 0}}},
        {heading(3), line({PLACE_WOODSIDE}), PLACE_ROAD, {{STOP_ARG, 2294, WORD_EAST}}},
        {heading(6), line({WORD_TRACK}), PLACE_ROAD, {{STOP_ARG, 2294, WORD_SOUTHWEST}}},
        // The road's own name, and the lane's, take it on to the other end.
        {came_from(PLACE_WOODSIDE), line({PLACE_ROAD}), PLACE_THICKET_GAP, {}},
        {came_from(PLACE_THICKET_GAP), line({PLACE_START}), PLACE_WOODSIDE, {}},
        {nullptr, line({PLACE_ROAD}), PLACE_ROAD, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    fresh_world(PLACE_ROAD);
    at_place(line({WORD_TAKE, WORD_TRACK}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 4);
}

// --- The valley grid (518..543) ---------------------------------------------

// Every way out of each grid place, alone and after GO, from the harness's
// seed (where a way is a draw, the second of its two places); the ways the
// passage rule answers are left out.
TEST_F(Surface, GridExits) {
    const std::pair<int, std::map<int, int>> grid[] = {
        {PLACE_FOOT_OF_DELL, {{WORD_NORTH, PLACE_DELL}, {PLACE_DELL, PLACE_DELL}, {PLACE_DEPOSIT, PLACE_START},
            {PLACE_START, PLACE_START}, {PLACE_STREAMBED, PLACE_STREAMBED}, {PLACE_VALLEY, PLACE_VALLEY},
                {WORD_NORTHEAST, PLACE_HAZEL_WOOD}, {WORD_EAST, PLACE_SOUTHERN_HEATH},
               {WORD_WEST, PLACE_SOUTHERN_WOOD}, {WORD_FOREST, PLACE_SOUTHERN_WOOD}, {WORD_NORTHWEST,
                   PLACE_BRACKEN_SLOPE}}},
        {PLACE_NORTHERN_HEATH, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_WEST, PLACE_MIRE},
            {WORD_NORTHWEST, PLACE_MIRE}, {WORD_EAST, PLACE_HIGH_PASTURE}, {WORD_SOUTHEAST, PLACE_OAK_COPSE},
                {WORD_SOUTH, PLACE_PATH}, {WORD_SOUTHWEST, PLACE_PATH},
               {PLACE_PATH, PLACE_PATH}, {PLACE_FOOTBRIDGE, PLACE_PATH}}},
        {PLACE_WESTERN_WOOD, {{WORD_NORTHEAST, PLACE_PATH}, {WORD_EAST, PLACE_PATH}, {PLACE_PATH, PLACE_PATH},
            {PLACE_FOOTBRIDGE, PLACE_PATH}, {WORD_SOUTHEAST, PLACE_WOODSIDE}, {WORD_SOUTH, PLACE_ROAD}, {PLACE_ROAD,
                PLACE_ROAD}, {WORD_SOUTHWEST, PLACE_MIRE},
               {WORD_WEST, PLACE_MIRE}, {WORD_NORTHWEST, PLACE_MIRE}}},
        {PLACE_OAK_COPSE, {{WORD_NORTH, PLACE_HIGH_PASTURE}, {WORD_NORTHEAST, PLACE_UPPER_MEADOW}, {WORD_EAST,
            PLACE_COPSE_EDGE}, {WORD_SOUTHEAST, PLACE_START}, {WORD_SOUTH, PLACE_START}, {WORD_SOUTHWEST,
                PLACE_START}, {PLACE_DEPOSIT, PLACE_START}, {PLACE_START, PLACE_START},
               {WORD_WEST, PLACE_PATH}, {WORD_NORTHWEST, PLACE_NORTHERN_HEATH}}},
        {PLACE_HIGH_PASTURE, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_UPPER_MEADOW},
            {WORD_SOUTHEAST, PLACE_COPSE_EDGE}, {WORD_SOUTH, PLACE_OAK_COPSE}, {WORD_SOUTHWEST, PLACE_PATH},
                {WORD_WEST, PLACE_NORTHERN_HEATH}, {WORD_NORTHWEST, PLACE_MIRE}}},
        {PLACE_UPPER_MEADOW, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_HILLTOP_WOOD},
            {WORD_SOUTHEAST, PLACE_ORCHARD}, {WORD_SOUTH, PLACE_COPSE_EDGE}, {WORD_SOUTHWEST, PLACE_OAK_COPSE},
                {WORD_WEST, PLACE_HIGH_PASTURE}, {WORD_NORTHWEST, PLACE_MIRE}}},
        {PLACE_HILLTOP_WOOD, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_EASTERN_HEIGHTS}, {WORD_SOUTH, PLACE_ORCHARD}, {WORD_SOUTHWEST, PLACE_COPSE_EDGE},
                {WORD_WEST, PLACE_UPPER_MEADOW}, {WORD_NORTHWEST, PLACE_MIRE}}},
        {PLACE_ORCHARD, {{WORD_NORTH, PLACE_HILLTOP_WOOD}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST,
            PLACE_EASTERN_HEIGHTS}, {WORD_SOUTHEAST, PLACE_SHEEP_FOLD}, {WORD_SOUTH, PLACE_CAIRN_FIELD},
                {WORD_SOUTHWEST, PLACE_CAIRN_FIELD}, {WORD_WEST, PLACE_COPSE_EDGE}, {WORD_NORTHWEST,
                    PLACE_UPPER_MEADOW}}},
        {PLACE_EASTERN_HEIGHTS, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_SHEEP_FOLD}, {WORD_SOUTHWEST, PLACE_CAIRN_FIELD},
                {WORD_WEST, PLACE_ORCHARD}, {WORD_NORTHWEST, PLACE_HILLTOP_WOOD}}},
        {PLACE_SHEEP_FOLD, {{WORD_NORTH, PLACE_EASTERN_HEIGHTS}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST,
            PLACE_MIRE}, {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_FAR_FIELD}, {WORD_SOUTHWEST,
                PLACE_LONG_MEADOW}, {WORD_WEST, PLACE_CAIRN_FIELD}, {WORD_NORTHWEST, PLACE_ORCHARD}}},
        {PLACE_LONG_MEADOW, {{WORD_NORTH, PLACE_CAIRN_FIELD}, {WORD_NORTHEAST, PLACE_SHEEP_FOLD}, {WORD_EAST,
            PLACE_FAR_FIELD}, {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_LOWER_WOOD}, {WORD_SOUTHWEST,
                PLACE_STREAM_MEADOW}, {WORD_WEST, PLACE_BEECH_WOOD}, {WORD_NORTHWEST, PLACE_BEECH_WOOD}}},
        {PLACE_FAR_FIELD, {{WORD_NORTH, PLACE_SHEEP_FOLD}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_LOWER_WOOD}, {WORD_WEST,
                PLACE_LONG_MEADOW}, {WORD_NORTHWEST, PLACE_CAIRN_FIELD}}},
        {PLACE_LOWER_WOOD, {{WORD_NORTH, PLACE_LONG_MEADOW}, {WORD_NORTHEAST, PLACE_FAR_FIELD}, {WORD_EAST,
            PLACE_MIRE}, {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_HAZEL_WOOD},
                {WORD_WEST, PLACE_STREAM_MEADOW}, {WORD_NORTHWEST, PLACE_BEECH_WOOD}}},
        {PLACE_ALDER_WOOD, {{WORD_NORTH, PLACE_START}, {WORD_NORTHEAST, PLACE_START}, {WORD_EAST, PLACE_VALLEY},
            {WORD_SOUTHEAST, PLACE_STREAMBED}, {WORD_SOUTH, PLACE_WILLOW_BANK}, {WORD_SOUTHWEST, PLACE_MIRE},
                {WORD_WEST, PLACE_MIRE}, {WORD_NORTHWEST, PLACE_MIRE},
               {WORD_DOWN, PLACE_VALLEY}, {PLACE_VALLEY, PLACE_VALLEY}}},
        {PLACE_WILLOW_BANK, {{WORD_NORTH, PLACE_ALDER_WOOD}, {WORD_NORTHEAST, PLACE_VALLEY}, {WORD_EAST,
            PLACE_STREAMBED}, {WORD_SOUTHEAST, PLACE_DELL}, {WORD_SOUTH, PLACE_BRACKEN_SLOPE}, {WORD_SOUTHWEST,
                PLACE_MIRE}, {WORD_WEST, PLACE_MIRE}, {WORD_NORTHWEST, PLACE_MIRE},
               {WORD_DOWN, PLACE_STREAMBED}, {PLACE_VALLEY, PLACE_STREAMBED}}},
        {PLACE_BRACKEN_SLOPE, {{WORD_NORTH, PLACE_WILLOW_BANK}, {WORD_NORTHEAST, PLACE_STREAMBED}, {WORD_EAST,
            PLACE_DELL}, {WORD_SOUTHEAST, PLACE_FOOT_OF_DELL}, {WORD_SOUTH, PLACE_SOUTHERN_WOOD}, {WORD_SOUTHWEST,
                PLACE_MIRE}, {WORD_WEST, PLACE_MIRE}, {WORD_NORTHWEST, PLACE_MIRE},
               {WORD_DOWN, PLACE_DELL}, {PLACE_VALLEY, PLACE_DELL}}},
        {PLACE_SOUTHERN_WOOD, {{WORD_NORTH, PLACE_BRACKEN_SLOPE}, {WORD_NORTHEAST, PLACE_DELL}, {WORD_EAST,
            PLACE_FOOT_OF_DELL}, {WORD_SOUTHEAST, PLACE_SOUTHERN_HEATH}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST,
                PLACE_MIRE}, {WORD_WEST, PLACE_MIRE}, {WORD_NORTHWEST, PLACE_MIRE},
               {WORD_DOWN, PLACE_FOOT_OF_DELL}, {PLACE_VALLEY, PLACE_FOOT_OF_DELL}}},
        {PLACE_STREAM_MEADOW, {{WORD_NORTH, PLACE_BEECH_WOOD}, {WORD_NORTHEAST, PLACE_LONG_MEADOW}, {WORD_EAST,
            PLACE_LOWER_WOOD}, {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_HAZEL_WOOD}, {WORD_SOUTHWEST,
                PLACE_DELL}, {WORD_WEST, PLACE_STREAMBED}, {WORD_NORTHWEST, PLACE_VALLEY},
               {WORD_DOWN, PLACE_STREAMBED}, {PLACE_VALLEY, PLACE_STREAMBED}}},
        {PLACE_HAZEL_WOOD, {{WORD_NORTH, PLACE_STREAM_MEADOW}, {WORD_NORTHEAST, PLACE_LOWER_WOOD}, {WORD_EAST,
            PLACE_MIRE}, {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_SOUTHERN_HEATH}, {WORD_SOUTHWEST,
                PLACE_FOOT_OF_DELL}, {WORD_WEST, PLACE_DELL}, {WORD_NORTHWEST, PLACE_STREAMBED},
               {WORD_DOWN, PLACE_DELL}, {PLACE_VALLEY, PLACE_DELL}}},
        {PLACE_SOUTHERN_HEATH, {{WORD_NORTH, PLACE_HAZEL_WOOD}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_SOUTHERN_WOOD}, {WORD_WEST,
                PLACE_FOOT_OF_DELL}, {WORD_NORTHWEST, PLACE_DELL},
               {WORD_DOWN, PLACE_FOOT_OF_DELL}, {PLACE_VALLEY, PLACE_FOOT_OF_DELL}}},
        {PLACE_PATH, {{WORD_NORTH, PLACE_NORTHERN_HEATH}, {WORD_FOREST, PLACE_NORTHERN_HEATH}, {WORD_NORTHEAST,
            PLACE_HIGH_PASTURE}, {WORD_EAST, PLACE_OAK_COPSE}, {WORD_SOUTHEAST, PLACE_START}, {PLACE_START,
                PLACE_START}, {PLACE_DEPOSIT, PLACE_START}, {WORD_SOUTH, PLACE_WOODSIDE},
               {WORD_SOUTHWEST, PLACE_WESTERN_WOOD}, {WORD_WEST, PLACE_WESTERN_WOOD}, {WORD_NORTHWEST,
                   PLACE_FOOTBRIDGE}, {PLACE_FOOTBRIDGE, PLACE_FOOTBRIDGE}, {WORD_LOOKOUT, PLACE_RIVER_BLUFF}}},
        {PLACE_COPSE_EDGE, {{WORD_NORTH, PLACE_UPPER_MEADOW}, {WORD_NORTHEAST, PLACE_HILLTOP_WOOD}, {WORD_EAST,
            PLACE_ORCHARD}, {WORD_SOUTHEAST, PLACE_CAIRN_FIELD}, {WORD_SOUTH, PLACE_START}, {WORD_SOUTHWEST,
                PLACE_START}, {PLACE_START, PLACE_START}, {WORD_WEST, PLACE_OAK_COPSE},
               {WORD_NORTHWEST, PLACE_HIGH_PASTURE}}},
        {PLACE_CAIRN_FIELD, {{WORD_NORTH, PLACE_ORCHARD}, {WORD_NORTHEAST, PLACE_EASTERN_HEIGHTS}, {WORD_EAST,
            PLACE_SHEEP_FOLD}, {WORD_SOUTHEAST, PLACE_FAR_FIELD}, {WORD_SOUTH, PLACE_LONG_MEADOW}, {WORD_SOUTHWEST,
                PLACE_BEECH_WOOD}, {WORD_WEST, PLACE_BEECH_WOOD}, {WORD_NORTHWEST, PLACE_COPSE_EDGE},
               {PLACE_START, PLACE_START}}},
        {PLACE_BEECH_WOOD, {{WORD_NORTH, PLACE_START}, {WORD_NORTHEAST, PLACE_CAIRN_FIELD}, {WORD_EAST,
            PLACE_LONG_MEADOW}, {WORD_SOUTHEAST, PLACE_LOWER_WOOD}, {WORD_SOUTH, PLACE_STREAM_MEADOW},
                {WORD_SOUTHWEST, PLACE_STREAMBED}, {WORD_WEST, PLACE_VALLEY}, {WORD_DOWN, PLACE_VALLEY},
               {PLACE_VALLEY, PLACE_VALLEY}, {WORD_NORTHWEST, PLACE_START}, {PLACE_START, PLACE_START}}},
        {PLACE_SUNKEN_WAY, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_HOLLOW_WAY}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_MIRE}, {WORD_WEST,
                PLACE_MIRE}, {WORD_NORTHWEST, PLACE_FAR_FIELD}}},
        {PLACE_HOLLOW_WAY, {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
            {WORD_SOUTHEAST, PLACE_GRATE}, {WORD_SOUTH, PLACE_MIRE}, {WORD_SOUTHWEST, PLACE_MIRE}, {WORD_WEST,
                PLACE_MIRE}, {WORD_NORTHWEST, PLACE_SUNKEN_WAY}}},
    };
    for (const auto &[here, ways] : grid)
        for (bool go : {false, true}) EXPECT_EQ(without(exits(here, nullptr, go), {PLACE_PATH}), without(ways,
            {PLACE_PATH})) << here;
}

// The ways that are a draw, the other side of each (the harness's seed gives
// the second); the turned world.
TEST_F(Surface, GridDrawsAndTurnedWorld) {
    const struct {
        int here, word, low, high;
    } draws[] = {
        {PLACE_ORCHARD, WORD_SOUTHWEST, PLACE_COPSE_EDGE, PLACE_CAIRN_FIELD},
        {PLACE_LONG_MEADOW, WORD_NORTHWEST, PLACE_CAIRN_FIELD, PLACE_BEECH_WOOD},
        {PLACE_COPSE_EDGE, WORD_SOUTH, PLACE_CAIRN_FIELD, PLACE_START},
        {PLACE_CAIRN_FIELD, WORD_WEST, PLACE_COPSE_EDGE, PLACE_BEECH_WOOD},
        {PLACE_BEECH_WOOD, WORD_NORTH, PLACE_CAIRN_FIELD, PLACE_START},
    };
    for (auto d : draws) {
        check_place(d.here, {
            {low_draw, line({d.word}), d.low, {}, 1, 1},
            {nullptr, line({WORD_GO, d.word}), d.high, {}, 1, 1},
            // No draw for another way.
            {nullptr, line({WORD_LOOK, d.word}), d.here, {}, 0},
        });
    }
    const struct {
        int here, word, to;
    } turned[] = {
        {PLACE_FOOT_OF_DELL, PLACE_DEPOSIT, PLACE_FOOT_OF_DELL}, {PLACE_FOOT_OF_DELL, PLACE_STREAMBED,
            PLACE_FOOT_OF_DELL}, {PLACE_FOOT_OF_DELL, PLACE_VALLEY, PLACE_FOOT_OF_DELL}, {PLACE_OAK_COPSE,
                PLACE_DEPOSIT, PLACE_HIGH_PASTURE}, {PLACE_PATH, PLACE_START, PLACE_RIVER_BLUFF}, {PLACE_PATH,
                    PLACE_DEPOSIT, PLACE_RIVER_BLUFF},
        {PLACE_PATH, WORD_LOOKOUT, PLACE_START}, {PLACE_COPSE_EDGE, PLACE_START, PLACE_MIRE}, {PLACE_CAIRN_FIELD,
            PLACE_START, PLACE_SHEEP_FOLD}, {PLACE_BEECH_WOOD, PLACE_START, PLACE_LOWER_WOOD},
    };
    for (auto t : turned) check_place(t.here, {{phase(8), line({t.word}), t.to, {{0, 2162, 0}}}});
    // In the turned world the lane keeps its way from the foot of the dell.
    check_place(PLACE_FOOT_OF_DELL, {{phase(8), line({PLACE_START}), PLACE_START, {}}});
}

// The lodestone: the direction a place's own words stand for, refused near
// its heading.
TEST_F(Surface, GridHeadingWords) {
    const struct {
        int here, word, dir, to;
    } cases[] = {
        {PLACE_FOOT_OF_DELL, PLACE_DELL, WORD_NORTH, PLACE_DELL}, {PLACE_FOOT_OF_DELL, PLACE_DEPOSIT, WORD_NORTH,
            PLACE_START}, {PLACE_NORTHERN_HEATH, PLACE_PATH, WORD_SOUTHWEST, PLACE_PATH}, {PLACE_NORTHERN_HEATH,
                PLACE_FOOTBRIDGE, WORD_SOUTHWEST, PLACE_PATH},
        {PLACE_WESTERN_WOOD, PLACE_ROAD, WORD_SOUTH, PLACE_ROAD}, {PLACE_WESTERN_WOOD, PLACE_PATH, WORD_EAST,
            PLACE_PATH}, {PLACE_OAK_COPSE, PLACE_START, WORD_SOUTH, PLACE_START}, {PLACE_ALDER_WOOD, WORD_DOWN,
                WORD_EAST, PLACE_VALLEY},
        {PLACE_SOUTHERN_WOOD, PLACE_VALLEY, WORD_EAST, PLACE_FOOT_OF_DELL},  {PLACE_STREAM_MEADOW, WORD_DOWN,
            WORD_WEST, PLACE_STREAMBED}, {PLACE_SOUTHERN_HEATH, PLACE_VALLEY, WORD_WEST, PLACE_FOOT_OF_DELL},
                {PLACE_PATH, WORD_LOOKOUT, WORD_NORTHWEST, PLACE_RIVER_BLUFF},
        {PLACE_PATH, PLACE_FOOTBRIDGE, WORD_NORTHWEST, PLACE_FOOTBRIDGE}, {PLACE_PATH, WORD_FOREST, WORD_NORTH,
            PLACE_NORTHERN_HEATH}, {PLACE_PATH, PLACE_DEPOSIT, WORD_SOUTHEAST, PLACE_START}, {PLACE_COPSE_EDGE,
                PLACE_START, WORD_SOUTHWEST, PLACE_START},
        {PLACE_CAIRN_FIELD, PLACE_START, WORD_WEST, PLACE_START}, {PLACE_BEECH_WOOD, PLACE_VALLEY, WORD_WEST,
            PLACE_VALLEY}, {PLACE_BEECH_WOOD, PLACE_START, WORD_NORTHWEST, PLACE_START},
        // The path is no way from the oak copse, but is checked as west.
        {PLACE_OAK_COPSE, PLACE_PATH, WORD_WEST, PLACE_OAK_COPSE},
    };
    for (auto c : cases) {
        // Pointing that way, the lodestone refuses the move.
        check_place(c.here, {{heading(c.dir - 744), line({c.word}), c.here, {{STOP_ARG, 2294, c.dir}}}});
        // Pointing elsewhere, it lets it pass, and the direction is kept.
        fresh_world(c.here);
        heading((c.dir - 744 + 3) % 8 + 1)();
        EXPECT_EQ(at_place(line({c.word})).place, c.to) << c.here << " " << c.word;
        EXPECT_EQ(value[VAR_DIRECTION_WORD], c.dir) << c.here << " " << c.word;
    }
    // At the path, the lodestone pointing west turns the walk to the lookout
    // onto the footbridge.
    check_place(PLACE_PATH, {{heading(6), line({WORD_LOOKOUT}), PLACE_FOOTBRIDGE, {{ARG, 2294, WORD_WEST}}}});
}

TEST_F(Surface, GridRows) {
    check_place(PLACE_FOOT_OF_DELL, {
        {nullptr, line({WORD_CLIMB}), PLACE_FOOT_OF_DELL, {{STOP, 1695, 0}}},
        {nullptr, line({WORD_CLIMB, PLACE_SLANT}), PLACE_FOOT_OF_DELL, {{STOP, 1695, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FENCE}), PLACE_FOOT_OF_DELL, {{TYPED, 2723, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_STILE}), PLACE_FOOT_OF_DELL, {{TYPED, 2723, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, PLACE_SLANT}), PLACE_FOOT_OF_DELL, {{STOP, 2724, 0}}},
        {nullptr, line({WORD_EAT, WORD_FENCE}), PLACE_FOOT_OF_DELL, {{STOP, 2725, 0}}},
        {nullptr, line({WORD_EAT, WORD_STILE}), PLACE_FOOT_OF_DELL, {{STOP, 2726, 0}}},
        {nullptr, line({WORD_TAKE, WORD_STILE}), PLACE_FOOT_OF_DELL, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_FOOT_OF_DELL, {}, 0},
    });
    check_place(PLACE_NORTHERN_HEATH, {{nullptr, line({WORD_LOOK, PLACE_FOOTBRIDGE}), PLACE_NORTHERN_HEATH, {{TYPED,
        REPLY_SEEN_FROM_AFAR, VAR_ARG2}}}});
    check_place(PLACE_WESTERN_WOOD,
                {{nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_WESTERN_WOOD, {{TYPED, REPLY_SEEN_FROM_AFAR,
        VAR_ARG2}}}});
    check_place(PLACE_OAK_COPSE, {
        {nullptr, line({WORD_LOOK, PLACE_START}), PLACE_OAK_COPSE, {{TYPED, REPLY_SEEN_FROM_AFAR, PLACE_START}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_OAK_COPSE, {}, 0},
    });
    check_place(PLACE_PATH, {
        {nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_PATH, {{STOP_ARG, 2677, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_FOOTBRIDGE}), PLACE_PATH, {{STOP_ARG, 2728, 0}}},
        {came_from(PLACE_START), line({PLACE_PATH}), PLACE_FOOTBRIDGE, {}},
        {came_from(PLACE_FOOTBRIDGE), line({WORD_GO, PLACE_PATH}), PLACE_START, {}},
        {nullptr, line({PLACE_PATH}), PLACE_PATH, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    // The far field: the way into the sunken way, once found.
    auto grate_seen = [] { bitmod('s', PLACE_GRATE, PFLAG_VISITED); };
    check_place(PLACE_FAR_FIELD, {
        {grate_seen, line({WORD_SOUTHEAST}), PLACE_SUNKEN_WAY, {}},
        {state_of(PLACE_FAR_FIELD, 1), line({WORD_SOUTHEAST}), PLACE_SUNKEN_WAY, {}},
        {state_of(PLACE_FAR_FIELD, 1), line({PLACE_PATH}), PLACE_SUNKEN_WAY, {}},
        {grate_seen, line({PLACE_PATH}), PLACE_FAR_FIELD, {{TYPED, REPLY_NOT_SEEN_HERE, PLACE_PATH}}, 1, 1},
        {nullptr, line({PLACE_PATH}), PLACE_FAR_FIELD, {{TYPED, REPLY_NOT_SEEN_HERE, PLACE_PATH}}, 1, 1},
    });
    // The sunken way: the path goes on to the end not come from.
    check_place(PLACE_SUNKEN_WAY, {
        {came_from(PLACE_FAR_FIELD), line({PLACE_PATH}), PLACE_HOLLOW_WAY, {}},
        {came_from(PLACE_HOLLOW_WAY), line({PLACE_PATH}), PLACE_FAR_FIELD, {}},
        {nullptr, line({PLACE_PATH}), PLACE_SUNKEN_WAY, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_HOLLOW_WAY, {
        {came_from(PLACE_SUNKEN_WAY), line({PLACE_PATH}), PLACE_GRATE, {}},
        {came_from(PLACE_GRATE), line({PLACE_PATH}), PLACE_SUNKEN_WAY, {}},
    });
    // The words of places 539..541 that the shared replies take first.
    check_place(PLACE_CAIRN_FIELD, {{nullptr, line({PLACE_DEPOSIT}), PLACE_CAIRN_FIELD, {{TYPED, 3339, VAR_ARG1}}}});
}

// The bait at the cairn field: taken, whatever became of the last.
TEST_F(Surface, CairnFieldBait) {
    auto has_bait = [] { carry(OBJ_BAIT); };
    check_place(PLACE_CAIRN_FIELD, {
        {nullptr, line({WORD_TAKE}), PLACE_CAIRN_FIELD, {{STOP, 2357, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_BAIT}), PLACE_CAIRN_FIELD, {{STOP, 2357, 0}}},
        {[] { set_location(OBJ_BAIT, PLACE_GONE); }, line({WORD_TAKE, OBJ_BAIT}), PLACE_CAIRN_FIELD, {{STOP, 2357, 0}}},
        {has_bait, line({WORD_TAKE, OBJ_BAIT}), PLACE_CAIRN_FIELD, {{STOP, 2360, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_BAIT}), PLACE_CAIRN_FIELD, {{SAY_DETAIL, OBJ_BAIT, 0}}},
        // The field is the place the player stands in.
        {nullptr, line({WORD_LOOK, WORD_FIELD}), PLACE_CAIRN_FIELD, {{STOP, REPLY_STANDING_IN, 0}}, 1, 1},
        {nullptr, line({OBJ_BAIT}), PLACE_CAIRN_FIELD, {{TYPED, 1507, VAR_ARG1}}, 1, 1},
        {nullptr, line({WORD_EAT, OBJ_BAIT}), PLACE_CAIRN_FIELD, {}, 0},
        {phase(8), line({WORD_TAKE, OBJ_BAIT}), PLACE_CAIRN_FIELD, {{STOP, 3347, 0}}},
        {phase(8), line({WORD_TAKE}), PLACE_CAIRN_FIELD, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_MARKER}), PLACE_CAIRN_FIELD, {{STOP, 3485, 0}}},
    });
    fresh_world(PLACE_CAIRN_FIELD);
    at_place(line({WORD_TAKE}));
    EXPECT_EQ(location[OBJ_BAIT], PLACE_CARRIED);
    // "Take all" (which the turn cycle answers before the place in play).
    fresh_world(PLACE_CAIRN_FIELD);
    EXPECT_EQ(call(p252, line({WORD_TAKE, OBJ_ALL})).texts, (std::vector<said>{{STOP, 2357, 0}}));
    // Every command here shows the bait; a word of it, not carried, is a
    // feature named.
    fresh_world(PLACE_CAIRN_FIELD);
    at_place(line({WORD_EAT, OBJ_BAIT}));
    EXPECT_TRUE(bitest(OBJ_BAIT, OFLAG_SEEN));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    fresh_world(PLACE_CAIRN_FIELD);
    at_place(line({OBJ_BAIT}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
}

// --- The mire (544) ---------------------------------------------------------

// The mire as the game sets it up: no way refused, the first moves sure to
// stay.
std::function<void()> mire(int stay_chance, int refused = -1, int seed = 1234) {
    return [=] {
        value[VAR_STAY_CHANCE] = stay_chance;
        value[VAR_REFUSED_DIRECTION] = refused;
        rseed = seed;
    };
}

TEST_F(Surface, MireMoves) {
    const std::vector<said> refused = {{STOP, 2043, 0}};
    check_place(PLACE_MIRE, {
        // The player stays (the place entered anew) while the chance holds.
        {mire(200), line({WORD_NORTH}), PLACE_MIRE, {}, 1, 2},
        // The draw that refuses a way refuses the move that drew it (the
        // seed 4 draws 15 first).
        {mire(200, -1, 4), line({WORD_NORTHEAST}), PLACE_MIRE, refused, 1, 1},
        // A refused way stays refused; another way is tried as usual.
        {mire(200, WORD_EAST), line({WORD_EAST}), PLACE_MIRE, refused, 1, 1},
        {mire(200, WORD_EAST), line({WORD_GO, WORD_NORTH}), PLACE_MIRE, {}, 1, 2},
        // Northeast is a way like any other.
        {mire(200), line({WORD_NORTHEAST}), PLACE_MIRE, {}, 1, 2},
        // Out at last: the stay chance drawn anew, then the place (draws of
        // 41 and 19, from the seed: 15 and 3).
        {mire(50), line({WORD_SOUTH}), PLACE_HIGH_PASTURE, {}, 1, 4},
        // Not a compass move: nothing.
        {mire(200), line({WORD_LOOK, WORD_NORTH}), PLACE_MIRE, {}, 0},
        {mire(200), line({WORD_TAKE, WORD_NORTH}), PLACE_MIRE, {}, 0},
    });
    const struct {
        std::function<void()> setup;
        std::string command;
        int stay_chance, refused;
    } after[] = {
        {mire(200), line({WORD_NORTH}), 190, -1},
        {mire(5, -1, 24), line({WORD_NORTH}), 1, -1},
        {mire(50), line({WORD_SOUTH}), 135, -1},
        {mire(200, -1, 4), line({WORD_NORTHEAST}), 200, WORD_NORTHEAST},
        {mire(200, WORD_EAST), line({WORD_GO, WORD_NORTH}), 190, -1},
    };
    for (const auto &a : after) {
        fresh_world(PLACE_MIRE);
        a.setup();
        at_place(a.command);
        EXPECT_EQ(value[VAR_STAY_CHANCE], a.stay_chance) << a.command;
        EXPECT_EQ(value[VAR_REFUSED_DIRECTION], a.refused) << a.command;
    }
    // The second word of two is the way tried, compass word or not (the
    // reader ends a command at a compass word, so only GO can follow one).
    fresh_world(PLACE_MIRE);
    mire(200, -1, 4)();
    value[VAR_ARG1] = WORD_NORTH;
    value[VAR_ARG2] = WORD_GO;
    value[VAR_COMMAND_STATUS] = 2;
    EXPECT_EQ(call(p175).texts, refused);
    EXPECT_EQ(value[VAR_REFUSED_DIRECTION], WORD_GO);
    fresh_world(PLACE_MIRE);
    mire(50)();
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(value[VAR_WORK_PLACE], PLACE_HIGH_PASTURE);
    EXPECT_EQ(*bitword(VAR_WORK_PLACE), ref_mark);
}

// A lost player meets the refused way again and again: its reply comes in
// turns, a different wording each time for a while.
TEST_F(Surface, MireRefusalVaries) {
    fresh_world(PLACE_MIRE);
    mire(200, WORD_EAST)();
    std::set<std::string> wordings;
    for (int i = 0; i < 4; i++) {
        zap_text();
        EXPECT_EQ(at_place(line({WORD_EAST})).texts, (std::vector<said>{{STOP, 2043, 0}}));
        wordings.insert(support::Session::pending());
    }
    EXPECT_EQ(wordings.size(), 4u);
}

// The mire answers its own sky, the water underfoot and the woods round its
// edges; the sunken way beside it keeps its banks.
TEST_F(Surface, MireAnswersItsOwnSkyGroundAndWoods) {
    expect_replies({
        {PLACE_MIRE, "examine sky", {STOP_ARG, 2673, 2}},
        {PLACE_MIRE, "look down", {STOP_ARG, 2673, 3}},
        {PLACE_MIRE, "examine woods", {STOP_ARG, 2673, 4}},
        {PLACE_MIRE, "examine trees", {STOP_ARG, 2673, 4}},
        {PLACE_SUNKEN_WAY, "examine sky", {STOP_ARG, 2673, 0}},
        {PLACE_SUNKEN_WAY, "examine floor", {STOP_ARG, 2673, 1}},
    });
}

// What is left in the mire sinks on the next move there, and turns up at the
// foot of the dell when the player gets out; a refused move sinks nothing.
TEST_F(Surface, MireKeepsWhatItTakes) {
    auto dropped = [] {
        set_location(OBJ_BREAD, PLACE_MIRE);
        bitmod('s', OBJ_BREAD, OFLAG_PORTABLE);
        set_location(OBJ_IDOL, PLACE_MIRE);
    };
    fresh_world(PLACE_MIRE);
    dropped();
    mire(200, WORD_NORTH)();
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(location[OBJ_BREAD], PLACE_MIRE);
    fresh_world(PLACE_MIRE);
    dropped();
    mire(200)();
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(location[OBJ_BREAD], PLACE_HOLDING);
    EXPECT_EQ(location[OBJ_IDOL], PLACE_MIRE);
    mire(0)();
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(location[OBJ_BREAD], PLACE_FOOT_OF_DELL);
    EXPECT_NE(here(), PLACE_MIRE);
}

// --- The grate and the shrine (545, 546) ------------------------------------

TEST_F(Surface, GrateExits) {
    std::map<int, int> ways = {{WORD_NORTH, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE}, {WORD_EAST, PLACE_MIRE},
        {WORD_SOUTHEAST, PLACE_MIRE}, {WORD_SOUTH, PLACE_MIRE}, {WORD_WEST, PLACE_MIRE},
                               {WORD_SOUTHWEST, PLACE_SHRINE}, {WORD_IN, PLACE_SHRINE}, {PLACE_SHRINE, PLACE_SHRINE},
                                   {WORD_NORTHWEST, PLACE_HOLLOW_WAY}, {PLACE_PATH, PLACE_HOLLOW_WAY}, {WORD_CLIMB,
                                       PLACE_UNDERSIDE_OF_GRATE},
                               {WORD_DOWN, PLACE_UNDERSIDE_OF_GRATE}, {WORD_GRATING, PLACE_UNDERSIDE_OF_GRATE}};
    EXPECT_EQ(exits(PLACE_GRATE, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_GRATE, nullptr, true), ways);
    const std::map<int, int> out = {{WORD_NORTHEAST, PLACE_GRATE}, {WORD_OUT, PLACE_GRATE}, {PLACE_GRATE, PLACE_GRATE}};
    EXPECT_EQ(exits(PLACE_SHRINE, nullptr, false), out);
    EXPECT_EQ(exits(PLACE_SHRINE, nullptr, true), out);
}

TEST_F(Surface, GrateRows) {
    check_place(PLACE_GRATE, {
        {nullptr, line({WORD_LOOK, WORD_AIR}), PLACE_GRATE, {{STOP_ARG, 2676, WORD_AIR}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_GRATE}), PLACE_GRATE, {{STOP_ARG, 2696, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_GRATE, {{STOP_ARG, 2696, 1}}},
        {nullptr, line({WORD_LOOK, WORD_FLAGSTONE}), PLACE_GRATE, {{STOP_ARG, 2696, 1}}},
        // The votives are seen, and stand fast.
        {nullptr, line({WORD_TAKE, WORD_VOTIVES}), PLACE_GRATE, {{TYPED, 3553, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_GRATE, {{STOP_ARG, 2695, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_TREE}), PLACE_GRATE, {{STOP_ARG, 2695, 1}}},
        {nullptr, line({WORD_LOOK, WORD_GRATING}), PLACE_GRATE, {{STOP_ARG, 2392, 0}}},
        {phase(4), line({WORD_LOOK, WORD_GRATING}), PLACE_GRATE, {{STOP_ARG, 2393, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_GRATE, {{STOP_ARG, 2392, 1}}},
        {nullptr, line({WORD_LOOK, PLACE_SHRINE}), PLACE_GRATE, {{STOP, 2389, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_GRATE, {{STOP_ARG, 2674, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_ROAD}), PLACE_GRATE, {{STOP_ARG, 2674, 1}}},
        {nullptr, line({WORD_LOOK, WORD_VOTIVES}), PLACE_GRATE, {{STOP, 2697, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OFFERINGS}), PLACE_GRATE, {{STOP_ARG, 2698, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_DOOR}), PLACE_GRATE, {{STOP_ARG, 2729, 4}}},
        {nullptr, line({WORD_LOOK, WORD_WINDOW}), PLACE_GRATE, {{STOP_ARG, 2734, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_GRATE, {{STOP, 2391, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_GRATE, {{STOP_ARG, 2729, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_GRATE, {{STOP, 2390, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_GRATE, {}, 0},
        // The cover, by its other name; the shrine's window.
        {nullptr, line({WORD_OPEN, OBJ_DOOR}), PLACE_GRATE, {{STOP_ARG, 2733, 0}}},
        {nullptr, line({WORD_CLOSE, OBJ_DOOR}), PLACE_GRATE, {{TYPED, 2506, OBJ_DOOR}}},
        {nullptr, line({WORD_POLISH, WORD_WINDOW}), PLACE_GRATE, {{STOP_ARG, 2735, 0}}},
        {nullptr, line({WORD_CLOSE, WORD_WINDOW}), PLACE_GRATE, {{STOP_ARG, 2736, WORD_OPEN}}},
        {nullptr, line({WORD_TAKE, WORD_WINDOW}), PLACE_GRATE, {}, 0},
        // Down through the grating, by jumping or climbing; in the turned
        // world it leads to the last ledge.
        {nullptr, line({WORD_JUMP, WORD_IN}), PLACE_UNDERSIDE_OF_GRATE, {{0, 3497, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_DOWN}), PLACE_UNDERSIDE_OF_GRATE, {}},
        {phase(8), line({WORD_GRATING}), PLACE_LAST_LEDGE, {{0, 2881, 0}}},
        {nullptr, line({WORD_IN, PLACE_SHRINE}), PLACE_SHRINE, {{ARG, 2732, 0}}},
        {nullptr, line({WORD_JUMP}), PLACE_GRATE, {}, 0},
    });
    // "Door" is the cover to the words that come after.
    fresh_world(PLACE_GRATE);
    at_place(line({WORD_TAKE, OBJ_DOOR}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_COVER);
    // Anything sent off here falls through the grating.
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_UNDERSIDE_OF_GRATE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 2394);
    EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
    // Leaving toward the hollow way opens the far field's way for good.
    fresh_world(PLACE_GRATE);
    at_place(line({WORD_NORTHWEST}));
    EXPECT_EQ(value[PLACE_FAR_FIELD], 1);
    // The jump in the turned world ends the game.
    fresh_world(PLACE_GRATE);
    value[VAR_PHASE] = PHASE_TURNED_ABOUT;
    outcome o = at_place(line({WORD_JUMP, WORD_GRATING}));
    EXPECT_EQ(o.place, PLACE_GRATE);
    EXPECT_EQ(value[VAR_PHASE], 9);
    EXPECT_EQ(value[VAR_QUESTION], 39);
    EXPECT_EQ(o.texts.back(), (said{STOP, 1863, 0}));
}

TEST_F(Surface, ShrineRows) {
    check_place(PLACE_SHRINE, {
        {nullptr, line({WORD_LOOK, WORD_DIRT}), PLACE_SHRINE, {{STOP, 2730, 0}}},
        {nullptr, line({WORD_STIR, WORD_DIRT}), PLACE_SHRINE, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
        {nullptr, line({WORD_DIRT, WORD_WINDOW}), PLACE_SHRINE, {{STOP_ARG, 2735, 1}}},
        {nullptr, line({WORD_TAKE, WORD_DIRT}), PLACE_SHRINE, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_OPEN, OBJ_DOOR}), PLACE_SHRINE, {{STOP_ARG, 2733, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_DOOR}), PLACE_SHRINE, {{STOP_ARG, 2729, 3}}},
        {nullptr, line({WORD_LOOK, PLACE_SHRINE}), PLACE_SHRINE, {{STOP, 2389, 0}}},
        {nullptr, line({WORD_GO, PLACE_SHRINE}), PLACE_SHRINE, {{TYPED, 2620, PLACE_SHRINE}}},
        {nullptr, line({WORD_IN}), PLACE_SHRINE, {{TYPED, 2620, PLACE_SHRINE}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SHRINE, {{STOP_ARG, 2729, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_SHRINE, {{STOP_ARG, 2729, 1}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_SHRINE, {{STOP_ARG, 2729, 2}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_SHRINE, {{STOP_ARG, 2734, 1}}},
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_SHRINE, {{STOP, 2390, 0}}},
        {nullptr, line({WORD_RUB, WORD_WINDOW}), PLACE_SHRINE, {{STOP, 2735, 0}}},
        {nullptr, line({WORD_OPEN, WORD_WINDOW}), PLACE_SHRINE, {{STOP_ARG, 2736, WORD_OPEN}}},
        {nullptr, line({WORD_OUT}), PLACE_GRATE, {{ARG, 2732, 1}}},
        {nullptr, line({WORD_TAKE, PLACE_GRATE}), PLACE_SHRINE, {}, 0},
    });
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Surface, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_SHRINE, WORD_DOORWAY, 3250},
        {PLACE_VALLEY, WORD_BANK, 3250}, {PLACE_SUNKEN_WAY, WORD_TRACK, REPLY_STANDING_IN},
        {PLACE_HOLLOW_WAY, WORD_HOLLOW, REPLY_STANDING_IN},
        {PLACE_RIVER_BLUFF, WORD_STREAM, 2753},
    });
}

// A verb with no sense for a thing the look names gets the verb's own
// reply, said by the place where the shared replies of the lane and its
// neighbours would only refuse it: the woods and, at the lane, the cottage.
// Looking and going keep their own replies.
TEST_F(Surface, WoodsAndCottageTakeTheVerbsOwnReply) {
    for (int here : {PLACE_START, PLACE_COPSE_EDGE, PLACE_CAIRN_FIELD, PLACE_BEECH_WOOD}) {
        check_place(here, {
            {nullptr, line({WORD_TAKE, WORD_FOREST}), here, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_CLIMB, WORD_FOREST}), here, {{TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_IN, WORD_FOREST}), here, {{STOP, 2023, 0}}},
        });
        // Listening has no such reply ("listen the woods"): it goes on as
        // it did.
        fresh_world(here);
        for (const said &t : at_place(line({WORD_LISTEN, WORD_FOREST})).texts) EXPECT_NE(t.text, 1997) << here;
    }
    check_place(PLACE_START, {
        {nullptr, line({WORD_TAKE, PLACE_DEPOSIT}), PLACE_START, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_DEPOSIT}), PLACE_START, {{STOP, 2137, 0}}},
        {nullptr, line({WORD_IN, PLACE_DEPOSIT}), PLACE_DEPOSIT, {}},
        {nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_START, {{STOP, 2671, 0}}},
    });
    // Away from the lane the woods looked at are the country round about,
    // not the woods beyond the lane; the beech wood's roof is its leaves.
    check_place(PLACE_COPSE_EDGE, {{nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_COPSE_EDGE, {{STOP, 3247, 21}}}});
    check_place(PLACE_CAIRN_FIELD, {{nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_CAIRN_FIELD, {{STOP, 3247, 22}}}});
    check_place(PLACE_BEECH_WOOD, {
        {nullptr, line({WORD_LOOK, WORD_FOREST}), PLACE_BEECH_WOOD, {{STOP, 3247, 23}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_BEECH_WOOD, {{STOP_ARG, 3250, 4}}},
        {nullptr, line({WORD_CLIMB, PLACE_WELL_HEAD}), PLACE_BEECH_WOOD, {{TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}}},
    });
}

// Things a place's look describes are answered as it describes them: the
// woods along the valley and below the foot of the dell, a little way off;
// the slant of rock that closes the dell's foot.
TEST_F(Surface, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_VALLEY, "examine woods", {TYPED, 3265, VAR_ARG2}},
        {PLACE_FOOT_OF_DELL, "examine wood", {TYPED, 3265, VAR_ARG2}},
        {PLACE_FOOT_OF_DELL, "examine rock", {STOP, 2724, 0}},
    });
    // The fields are named in the grid where its looks or its closing words
    // show them, whatever the verb; the woods whose closing words hide the
    // country show none.
    for (int here : {PLACE_NORTHERN_HEATH, PLACE_ORCHARD, PLACE_FAR_FIELD, PLACE_SUNKEN_WAY, PLACE_LOWER_WOOD}) {
        fresh_world(here);
        EXPECT_TRUE(named_here(WORD_FIELD)) << here;
    }
    for (int here : {PLACE_WESTERN_WOOD, PLACE_ALDER_WOOD}) {
        fresh_world(here);
        EXPECT_FALSE(named_here(WORD_FIELD)) << here;
    }
}

// The black water of the mire, seen from the heath or floundered in, is
// there for any verb but none that does anything with it; nothing in the
// mire can be climbed; its refusals speak only of what its look shows.
TEST_F(Surface, TheMiresWater) {
    for (int here : {PLACE_NORTHERN_HEATH, PLACE_MIRE}) {
        check_place(here,
                    {{nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), here, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1}});
    }
    check_place(PLACE_MIRE, {
        {nullptr, line({WORD_CLIMB}), PLACE_MIRE, {{STOP_ARG, 3249, 9}}},
        {nullptr, line({WORD_CLIMB, WORD_SKY}), PLACE_MIRE, {{STOP_ARG, 3249, 9}}},
    });
    for (const char *gone : {"tussock", "reeds", "skin"}) {
        for (int variant = 0; variant < 5; variant++)
            EXPECT_EQ(wording({STOP_ARG, 2043, variant}).find(gone), std::string::npos) << gone << " " << variant;
        EXPECT_EQ(wording({SAY_DETAIL, PLACE_NORTHERN_HEATH, 0}).find(gone), std::string::npos) << gone;
        for (int variant : {1, 26}) EXPECT_EQ(wording({STOP_ARG, 3247, variant}).find(gone), std::string::npos) << gone;
    }
}

// The footbridge is crossed by name, as "bridge" or by the river it spans,
// from either end, as the lodestone allows; its ropes and rail are the ones
// its look describes.
TEST_F(Surface, CrossingTheFootbridge) {
    for (int word : {PLACE_FOOTBRIDGE, OBJ_BRIDGE, WORD_STREAM}) {
        check_place(PLACE_FOOTBRIDGE, {{nullptr, line({WORD_CROSS, word}), PLACE_FAR_END_OF_FOOTBRIDGE, {}}});
        check_place(PLACE_FAR_END_OF_FOOTBRIDGE, {{nullptr, line({WORD_CROSS, word}), PLACE_FOOTBRIDGE, {}}});
    }
    // The needle turned against the way holds the player back.
    check_place(PLACE_FOOTBRIDGE, {
        {heading(7), line({WORD_CROSS, OBJ_BRIDGE}), PLACE_FOOTBRIDGE, {{STOP_ARG, 2294, WORD_WEST}}},
        {heading(3), line({WORD_CROSS, OBJ_BRIDGE}), PLACE_FAR_END_OF_FOOTBRIDGE, {}},
    });
    check_place(PLACE_FAR_END_OF_FOOTBRIDGE,
                {{heading(3), line({WORD_CROSS, OBJ_BRIDGE}), PLACE_FAR_END_OF_FOOTBRIDGE, {{STOP_ARG, 2294,
                    WORD_EAST}}}});
    for (int end : {PLACE_FOOTBRIDGE, PLACE_FAR_END_OF_FOOTBRIDGE}) {
        check_place(end, {
            {nullptr, line({WORD_LOOK, WORD_ROPE}), end, {{STOP, 3267, 0}}, 1, 1},
            {nullptr, line({WORD_LOOK, WORD_RAILING}), end, {{STOP, 3267, 0}}, 1, 1},
        });
        fresh_world(end);
        at_place(line({WORD_CLIMB, WORD_ROPE}));
        EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED)) << end;
    }
}

// The roofs of the shrine and the cottage with a verb that has no sense for
// them: the verb's own reply, said by the place.
TEST_F(Surface, RoofsTakeTheVerbsOwnReply) {
    check_place(PLACE_SHRINE, {
        {nullptr, line({WORD_TAKE, PLACE_WELL_HEAD}), PLACE_SHRINE, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_SHRINE, {{STOP_ARG, 2729, 2}}},
    });
}


// The ways the looks name, with the verbs of going: each goes where its own
// word alone goes, through the place's own rows, or is refused where that
// goes nowhere ("take" is only taking).
TEST_F(Surface, WaysTheLooksNameLeadWhereTheySay) {
    const std::vector<way_case> cases = {
        // The woodside's lane runs back east, its road on west.
        {PLACE_WOODSIDE, nullptr, "follow lane", PLACE_WOODSIDE},
        {PLACE_WOODSIDE, nullptr, "enter road", PLACE_WOODSIDE},
        {PLACE_WOODSIDE, nullptr, "follow road", PLACE_WOODSIDE},
        {PLACE_WOODSIDE, nullptr, "follow path", PLACE_PATH},
        {PLACE_START, nullptr, "climb path", PLACE_PATH},
        {PLACE_ROAD, nullptr, "enter gap", PLACE_ROAD},
        {PLACE_ROAD, nullptr, "follow track", PLACE_THICKET_GAP},
        {PLACE_FOOTBRIDGE, nullptr, "follow path", PLACE_FOOTBRIDGE},
        {PLACE_FAR_END_OF_FOOTBRIDGE, nullptr, "climb path", PLACE_FAR_END_OF_FOOTBRIDGE},
        {PLACE_RIVER_BLUFF, nullptr, "follow path", PLACE_FAR_END_OF_FOOTBRIDGE},
        {PLACE_VALLEY, nullptr, "follow lane", PLACE_START},
        {PLACE_STREAMBED, nullptr, "climb gully", PLACE_DELL},
        {PLACE_DELL, nullptr, "climb gully", PLACE_STREAMBED},
        {PLACE_OAK_COPSE, nullptr, "follow lane", PLACE_START},
        {PLACE_HIGH_PASTURE, nullptr, "follow path", PLACE_HIGH_PASTURE},
        {PLACE_COPSE_EDGE, nullptr, "follow lane", PLACE_START},
        {PLACE_BEECH_WOOD, nullptr, "enter lane", PLACE_START},
        {PLACE_GRATE, nullptr, "enter doorway", PLACE_GRATE},
        {PLACE_SHRINE, nullptr, "enter doorway", PLACE_SHRINE},
        // Taking the track or the gully is no way along it (the walkthrough
        // takes them).
        {PLACE_WOODSIDE, nullptr, "take track", PLACE_WOODSIDE},
        {PLACE_DELL, nullptr, "take gully", PLACE_DELL},
    };
    expect_ways(cases);
}

// What the looks of the country call to mind: the sheep long gone from the
// fold and the pasture, the apples long gone from the orchard, the grass of
// the mire, the warden long gone, the ruts of the road.
TEST_F(Surface, WhatTheLooksCallToMind) {
    check_place(PLACE_SHEEP_FOLD, {
        {nullptr, "examine sheep", PLACE_SHEEP_FOLD, {{STOP_ARG, 2533, 0}}},
        {nullptr, "take sheep", PLACE_SHEEP_FOLD, {{STOP_ARG, 2533, 0}}},
    });
    check_place(PLACE_HIGH_PASTURE, {{nullptr, "count sheep", PLACE_HIGH_PASTURE, {{STOP_ARG, 2533, 1}}}});
    check_place(PLACE_ORCHARD, {
        {nullptr, "eat apple", PLACE_ORCHARD, {{STOP, 2550, 0}}},
        {nullptr, "take apples", PLACE_ORCHARD, {{STOP, 2550, 0}}},
    });
    check_place(PLACE_MIRE, {{nullptr, "take grass", PLACE_MIRE, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1}});
    // The warden of the lane's and the cottage's looks is long gone, whatever
    // the verb; elsewhere there is no warden.
    check_place(PLACE_START, {
        {nullptr, "examine warden", PLACE_START, {{STOP, 2474, 0}}},
        {nullptr, "follow warden", PLACE_START, {{STOP, 2474, 0}}},
    });
    check_place(PLACE_DEPOSIT, {{nullptr, "take warden", PLACE_DEPOSIT, {{STOP, 2474, 0}}}});
    fresh_world(PLACE_ROAD);
    EXPECT_NE(turn("examine warden").texts, turn("examine me").texts);
    // The ruts are the road's.
    fresh_world(PLACE_ROAD);
    const auto ruts = turn("examine ruts").texts;
    fresh_world(PLACE_ROAD);
    EXPECT_EQ(ruts, turn("examine road").texts);
}

}  // namespace

namespace {

using namespace game_test;

// The places of the surface, the thicket, the tangle, the river, the
// crossing and the hatch region.
std::vector<int> group_a_places() {
    std::vector<int> v;
    for (auto [a, b] : {std::pair{PLACE_START, PLACE_NICHE}, {PLACE_NEAR_BRIDGEHEAD, PLACE_RAVINE_EDGE},
                        {PLACE_SIDE_CHAMBER, PLACE_FAR_END_OF_TANGLE}, {PLACE_ROAD, PLACE_THICKET_SPRING},
                        {PLACE_FOOT_OF_DELL, PLACE_SHRINE}, {PLACE_GATE_PASSAGE, PLACE_STREAM_HEAD}})
        for (int p = a; p <= b; p++) v.push_back(p);
    return v;
}

// The lines a description adds at these places name nothing that the
// things' table (or the look itself) does not: the closing words of a
// place of the valley grid while its state is 0, the pit's steps while the
// stepwell's way up is open, the darkened ground of a spill. What a line
// prints that is no thing stands aside: the verbs' words ("roll away"),
// the little words, the pronoun, "here", "all", and the grid's "on every
// side", an object's word that says something else ("the hazels stand").
TEST_F(Surface, TheLinesADescriptionAddsNameTheTablesThings) {
    for (int p : group_a_places()) {
        for (int spilled : {0, 1}) {
            for (int state : {0, 1}) {
                fresh_world(p);
                if (spilled) bitmod('s', p, PFLAG_EXTRA_REMARK);
                value[p] = state;
                value[PLACE_STEPWELL] = state;
                const bool grid = within(p, PLACE_NORTHERN_HEATH, PLACE_HOLLOW_WAY) && p != PLACE_PATH;
                for (int w = FIRST_OBJECT; w <= LAST_WORD; w++) {
                    if (is_verb(w) || w == WORD_EXITS || w == WORD_HERE || w == OBJ_PRONOUN || w == OBJ_ALL) continue;
                    if (default_kind(w) == KIND_THING && w > LAST_OBJECT) continue;
                    if (w <= LAST_OBJECT && w != OBJ_TREE && w != OBJ_STEPS) continue;  // "the hazels stand"
                    if (grid && w == WORD_WALL) continue;
                    const bool added = (grid && state == 0 && text_names(1355, p - PLACE_NORTHERN_HEATH, w)) ||
                                       (p == PLACE_PIT && state == 0 && text_names(1696, -1, w)) ||
                                       (spilled && text_names(1375, -1, w));
                    if (added) {
                        EXPECT_TRUE(table_names(w) || look_names(w)) << p << " " << spelling(w);
                    } else {
                        // And only while the line is said.
                        EXPECT_FALSE(table_names(w)) << p << " " << spelling(w);
                    }
                }
            }
        }
    }
}

class SurfaceThings : public GameTest {};

constexpr said KIND_TAKE = {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}, KIND_TOUCH = {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2},
               KIND_BREAK = {TYPED, 3294, VAR_ARG2};
constexpr int TAKE_GROWTH = 7, TAKE_LIGHT = 10, TAKE_FAR = 16, CLIMB_FAR = 12, TOUCH_LAND = 5, TOUCH_GROWTH = 7, TOUCH_BUILT = 8,
              TOUCH_FAR = 14, BREAK_BUILT = 1;

TEST_F(SurfaceThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // Out of reach: the river below the footbridge and the bluff, the
        // hollow below the cliff (looked at, it is the cliff's view), the
        // beech wood's roof of leaves.
        {PLACE_FOOTBRIDGE, "touch river", KIND_TOUCH, TOUCH_FAR},
        {PLACE_RIVER_BLUFF, "touch hollow", KIND_TOUCH, TOUCH_FAR},
        {PLACE_RIVER_BLUFF, "examine hollow", {TYPED, 2741, OBJ_CREEPER}},
        {PLACE_BEECH_WOOD, "take roof", KIND_TAKE, TAKE_FAR},
        // Within reach and of their own kind: the cottage's ceiling, the
        // fold's walls, the woodside's edge of the trees, the daylight under
        // the yews, the shrine's window.
        {PLACE_DEPOSIT, "touch ceiling", KIND_TOUCH, TOUCH_BUILT},
        {PLACE_SHEEP_FOLD, "touch walls", KIND_TOUCH, TOUCH_BUILT},
        {PLACE_WOODSIDE, "take edge", KIND_TAKE, TAKE_GROWTH},
        {PLACE_SOUTHERN_WOOD, "take daylight", KIND_TAKE, TAKE_LIGHT},
        {PLACE_SHRINE, "break window", KIND_BREAK, BREAK_BUILT},
        // The lane lies east of the road, whichever way the player came.
        {PLACE_ROAD, "follow lane", {}, -1, PLACE_THICKET_GAP, came_from(PLACE_WOODSIDE)},
        {PLACE_ROAD, "follow lane", {}, -1, PLACE_WOODSIDE, came_from(PLACE_THICKET_GAP)},
        // The streambed's gully is dry.
        {PLACE_STREAMBED, "examine gully", {STOP, 3424, 0}},
        // The stile at the foot of the dell is climbed, to nowhere; the
        // cairn field's marker stone is too tall to climb.
        {PLACE_FOOT_OF_DELL, "climb stile", {STOP, 2763, 0}},
        {PLACE_CAIRN_FIELD, "climb marker", {STOP, 2834, 0}},
        // The sunken way's hawthorn is its banks', no wood's canopy.
        {PLACE_SUNKEN_WAY, "examine hawthorn", {STOP, 2859, 0}},
    });
}

// What the open country's looks never name is not there, whatever the
// shared replies would make of it: no passage or crack one stands in at the
// lane, no mist, dust or rock on the heath. What a place does name stays:
// the stone pipe of the lane, the streambed's rocks, the cairn field's
// marker; the waterskin's little crack, wherever it lies.
TEST_F(SurfaceThings, WhatNoLookNamesIsNotThere) {
    constexpr said NOT_HERE = {TYPED, 1319, VAR_ARG2};
    expect_things({
        {PLACE_START, "examine passage", NOT_HERE},
        {PLACE_START, "examine crack", NOT_HERE},
        {PLACE_START, "take tunnel", NOT_HERE},
        {PLACE_WOODSIDE, "enter crawl", NOT_HERE},
        {PLACE_ROAD, "examine dust", NOT_HERE},
        {PLACE_SOUTHERN_HEATH, "examine rock", NOT_HERE},
        {PLACE_SHEEP_FOLD, "examine marker", NOT_HERE},
        {PLACE_MIRE, "examine graffiti", NOT_HERE},
        {PLACE_SHRINE, "examine woods", NOT_HERE},
        {PLACE_GRATE, "examine hall", NOT_HERE},
        {PLACE_OPEN_SKY, "examine passage", NOT_HERE, -1, 0, [] { value[PLACE_OPEN_SKY] = 3; }},
        {PLACE_START, "examine stone", {STOP_ARG | SAY_ARGVAR, 2896, VAR_ARG2}},
        {PLACE_STREAMBED, "examine rock", {STOP, 2717, 0}},
        {PLACE_CAIRN_FIELD, "examine marker", {STOP, 3485, 0}},
        {PLACE_START, "examine crack", {STOP, 3479, 0}, -1, 0,
         [] { location[OBJ_WATERSKIN] = PLACE_START; }},
        // A word of the country round about that the place's look and view
        // never print is no part of its view.
        {PLACE_WOODSIDE, "examine doorway", {SAY_ARG | SAY_ARGVAR, 1319, VAR_ARG2}},
        {PLACE_WOODSIDE, "examine meadow", {STOP, 2707, 0}},
    });
}

// The trees of the lane, the woodside and the grid keep their boughs,
// branches and leaves overhead, far too high to reach, whichever verb
// reaches for them; the trunks of a wood's own trees are at hand.
TEST_F(SurfaceThings, BoughsOverheadToEveryVerb) {
    expect_things({
        {PLACE_HAZEL_WOOD, "climb boughs", {STOP, 2028, 0}},
        {PLACE_HAZEL_WOOD, "touch boughs", KIND_TOUCH, TOUCH_FAR},
        {PLACE_OAK_COPSE, "take branch", KIND_TAKE, TAKE_FAR},
        {PLACE_START, "touch leaves", KIND_TOUCH, TOUCH_FAR},
        {PLACE_HAZEL_WOOD, "touch trunk", KIND_TOUCH, TOUCH_GROWTH},
    });
}

// The places the looks of the surface name round about are other places,
// seen from here: out of reach of the hands, and reached the way the look
// says (where a place's word alone goes there, the way goes). The word
// typed tells which, where one word names several ("meadow", "pasture" and
// "heath" at the oak copse); the place's own name is the place itself.
TEST_F(SurfaceThings, PlacesRoundAboutAreSeenFromHere) {
    expect_things({
        {PLACE_OAK_COPSE, "touch meadow", KIND_TOUCH, TOUCH_FAR},
        {PLACE_OAK_COPSE, "follow meadow", {STOP_ARG, 3285, WORD_NORTHEAST}},
        {PLACE_OAK_COPSE, "enter heath", {STOP_ARG, 3273, WORD_NORTHWEST}},
        {PLACE_OAK_COPSE, "climb up pasture", {TYPED, 3271, VAR_ARG2}, CLIMB_FAR},
        {PLACE_HIGH_PASTURE, "touch pasture", KIND_TOUCH, TOUCH_LAND},
        {PLACE_HIGH_PASTURE, "touch meadow", KIND_TOUCH, TOUCH_FAR},
        {PLACE_STREAMBED, "touch hazels", KIND_TOUCH, TOUCH_FAR},
        {PLACE_VALLEY, "touch woodside", KIND_TOUCH, TOUCH_FAR},
        {PLACE_WOODSIDE, "touch valley", KIND_TOUCH, TOUCH_FAR},
        {PLACE_WOODSIDE, "follow valley", {}, -1, PLACE_VALLEY},
        {PLACE_DELL, "enter streambed", {}, -1, PLACE_STREAMBED},
        {PLACE_ROAD, "touch mire", KIND_TOUCH, TOUCH_FAR},
        {PLACE_HAZEL_WOOD, "follow heath", {STOP_ARG, 3285, WORD_SOUTH}},
    });
}

}  // namespace
