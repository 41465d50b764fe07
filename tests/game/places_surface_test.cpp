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
        {195, 195}, {200, 195}, {201, 201}, {745, 201}, {849, 201}, {899, 201}, {203, 203}, {749, 203},
        {850, 203}, {919, 203}, {1130, 203}, {746, 541}, {747, 535}, {748, 536}, {750, 533}, {751, 532},
        {894, 532}, {752, 531}, {754, 535},
    };
    EXPECT_EQ(exits(202, nullptr, false), want);
    EXPECT_EQ(exits(202, nullptr, true), want);
}

TEST_F(Surface, StreambedRows) {
    auto phase = [](int p) { return [p] { value[VAR_PHASE] = p; }; };
    auto heading = [](int state) {
        return [state] {
            carry(OBJ_HEADING);
            value[OBJ_HEADING] = state;
        };
    };
    check_place(202, {
        // The look block answers first, and returns when it has no row.
        {nullptr, line({WORD_LOOK, 919}), 202, {{STOP, 3424, 0}}},
        {nullptr, line({WORD_LOOK, 899}), 202, {{STOP_ARG, 2165, 899}}},
        {nullptr, line({WORD_LOOK, 749}), 202, {}, 0},
        // The boulders the stream slips between.
        {nullptr, line({WORD_LOOK, 1002}), 202, {{STOP, 2717, 0}}},
        // Into the water, or down the stream: the refusal.
        {nullptr, line({757, 899}), 202, {{STOP, 2710, 0}}},
        {nullptr, line({WORD_GO, 120}), 202, {{STOP, 2710, 0}}},
        // The way on down the streambed is shut.
        {nullptr, line({755}), 202, {{STOP, 1392, 0}}},
        {nullptr, line({757, 202}), 202, {{STOP, 1392, 0}}},
        // "Stream" is north only in phase 3; otherwise it is shut too.
        {phase(4), line({899}), 202, {{STOP, 1392, 0}}},
        // In phase 8 the names of places lead elsewhere.
        {phase(8), line({195}), 518, {{0, 2162, 0}}},
        {phase(8), line({201}), 203, {{0, 2162, 0}}},
        // A heading stone far from the way lets it pass (the refusal near
        // its heading is the heading check's own).
        {heading(1), line({919}), 203, {}},
        // Not a move: the feature mark, and the word procedure goes on.
        {nullptr, line({WORD_TAKE, 919}), 202, {}, 0},
    });
    // The heading check saw the direction of the named place.
    fresh_world(202);
    carry(OBJ_HEADING);
    at_place(line({850}));
    EXPECT_EQ(value[VAR_DIRECTION_WORD], 749);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    fresh_world(202);
    at_place(line({WORD_TAKE, 919}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// A draw of irand(100) from this seed is 36 (the low side of an even
// chance); from the harness's own seed it is 60.
const std::function<void()> low_draw = [] { rseed = 3; };

// --- The lane (195) ---------------------------------------------------------

const std::map<int, int> LANE_EXITS = {
    {757, 200}, {747, 200}, {200, 200}, {195, 196}, {480, 196}, {751, 196}, {754, 196}, {196, 196},
    {850, 201}, {899, 201}, {749, 201}, {755, 201}, {201, 201}, {203, 203}, {6, 203}, {202, 202},
    {197, 197}, {891, 199}, {745, 521}, {746, 539}, {748, 541}, {750, 531}, {752, 538}, {538, 538},
};

TEST_F(Surface, LaneExits) {
    EXPECT_EQ(exits(PLACE_START, nullptr, false), LANE_EXITS);
    // "Go door" and "go doorway" lead into the cottage too.
    std::map<int, int> with_go = LANE_EXITS;
    with_go[8] = with_go[966] = PLACE_DEPOSIT;
    EXPECT_EQ(exits(PLACE_START, nullptr, true), with_go);
}

TEST_F(Surface, LaneRows) {
    check_place(PLACE_START, {
        {nullptr, line({WORD_CLOSE}), 195, {{STOP, 3312, 0}}},
        // The valley the stream runs down is in sight.
        {nullptr, line({WORD_LOOK, 201}), 195, {{STOP, 2683, 0}}},
        {nullptr, line({WORD_OPEN, 8}), 195, {{STOP, 3312, 0}}},
        // Drinking is the drink word's business.
        {nullptr, line({WORD_CONSUME_LIQUID}), 195, {}, 0},
        // The door: going in by it is entering the cottage.
        {nullptr, line({8}), 195, {{STOP_ARG, 1932, WORD_IN}}},
        {nullptr, line({WORD_IN, 8}), 200, {}},
        {nullptr, line({WORD_GO, 966}), 200, {}},
        {nullptr, line({WORD_LOOK, 988}), 195, {{STOP, 2721, 0}}},
        {nullptr, line({WORD_LOOK, 1061}), 195, {{STOP, 1511, 0}}},
        {nullptr, line({WORD_LOOK, 538}), 195, {{STOP, 2024, 0}}},
        {nullptr, line({WORD_LOOK, 480}), 195, {{STOP, 2590, 0}}},
        {nullptr, line({WORD_LOOK, 196}), 195, {{STOP, 2591, 0}}},
        {nullptr, line({WORD_LOOK, 927}), 195, {{STOP, 2480, 0}}},
        {nullptr, line({WORD_LOOK, 899}), 195, {{STOP_ARG, 2711, 749}}},
        {nullptr, line({WORD_LOOK, 745}), 195, {}, 0},
        {nullptr, line({WORD_TAKE, 974}), 195, {{TYPED, 2431, 131}}},
        // The bank alone is looked at; with another word it is nothing.
        {nullptr, line({927}), 195, {{STOP, 2480, 0}}},
        {nullptr, line({WORD_TAKE, 927}), 195, {{STOP, 2007, 0}}},
        {nullptr, line({763, 195}), 195, {{STOP, 2704, 0}}},
        {[] { procs[763] = word_ran<763>; }, line({763}), 195, {ran(763)}, 0},
        {nullptr, line({849}), 195, {{STOP_ARG, 1510, 1}}},
        // The turned world.
        {phase(8), line({201}), 521, {{0, 2162, 0}}},
        {phase(8), line({6}), 544, {{0, 2162, 0}}},
        {phase(8), line({196}), 200, {{0, 2162, 0}}},
        {phase(8), line({891}), 544, {{0, 2162, 0}}},
        // The lodestone pointing west turns the walk to the lookout onto the
        // footbridge.
        {heading(6), line({891}), 197, {{ARG, 2294, 751}}},
        {heading(4), line({891}), 199, {}},
        {nullptr, line({WORD_TAKE, 1061}), 195, {}, 0},
    });
    // The first command of the game proper raises the phase, whatever it
    // is.
    fresh_world(PLACE_START);
    value[VAR_PHASE] = 2;
    EXPECT_EQ(at_place(line({WORD_TAKE, 919})).loop, 0);
    EXPECT_EQ(value[VAR_PHASE], 3);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Surface, LaneHeadingWords) {
    const std::pair<int, int> cases[] = {{891, 752}, {754, 751}, {200, 747}, {899, 749}, {203, 749}, {538, 752}};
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
        {200, 195}, {755, 195}, {747, 195}, {745, 538}, {538, 538}, {746, 521}, {894, 531}, {748, 201},
        {201, 201}, {749, 531}, {750, 544}, {752, 520}, {751, 480}, {985, 544}, {951, 481},
    };
    EXPECT_EQ(without(exits(196, nullptr, false), {480, 195}), alone);
    std::map<int, int> with_go = alone;
    with_go[894] = 521;  // "go woods" keeps "woods", and the woods are north-east
    EXPECT_EQ(without(exits(196, nullptr, true), {480, 195}), with_go);
}

TEST_F(Surface, WoodsideRows) {
    check_place(196, {
        {nullptr, line({WORD_LOOK, 951}), 196, {{STOP_ARG, 2593, 951}}},
        {nullptr, line({WORD_LOOK, 958}), 196, {{STOP, 2675, 0}}},
        {nullptr, line({WORD_LOOK, 985}), 196, {{STOP, 2707, 0}}},
        {nullptr, line({WORD_LOOK, 986}), 196, {{STOP, 2708, 0}}},
        // The track and the meadow named with another verb: its own reply;
        // followed or entered, the way there.
        {nullptr, line({WORD_TAKE, WORD_TRACK}), PLACE_WOODSIDE, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_CROSS, WORD_FIELD}), PLACE_MIRE, {}},
        {nullptr, line({WORD_IN, WORD_FIELD}), PLACE_MIRE, {}},
        {nullptr, line({WORD_CROSS, WORD_TRACK}), PLACE_THICKET_GAP, {}},
        {[] { set_ref(VAR_THERE, PLACE_START); }, line({WORD_CROSS, PLACE_ROAD}), PLACE_ROAD, {}},
        // The hedge is seen, so taking it is refused, not denied.
        {nullptr, line({WORD_TAKE, 986}), 196, {{STOP, 2760, 0}}},
        {nullptr, line({WORD_GO, WORD_HEDGE}), PLACE_WOODSIDE, {{TYPED, 2037, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_WOODSIDE, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        // The road and the lane are named as typed: the lane is no road.
        {nullptr, line({WORD_LOOK, 480}), 196, {{STOP_ARG, 3250, 1}}},
        {nullptr, line({WORD_LOOK, 195}), 196, {{STOP, 2590, 0}}},
        {nullptr, line({WORD_LOOK, 196}), 196, {{STOP, 2591, 0}}},
        {nullptr, line({WORD_LOOK, 200}), 196, {{TYPED, 2593, 200}}},
        {nullptr, line({WORD_LOOK, 745}), 196, {}, 0},
        {low_draw, line({894}), 521, {}, 1, 1},
        {nullptr, line({894}), 531, {}, 1, 1},
        // The track: into the thicket, or with the funnel to the south
        // thicket; the lodestone pointing south-west turns it back to the
        // road.
        {[] { carry(148); }, line({951}), 486, {}},
        {heading(5), line({WORD_GO, 951}), 480, {{ARG, 2294, 750}}},
        {phase(8), line({200}), 480, {{0, 2162, 0}}},
        {phase(8), line({201}), 520, {{0, 2162, 0}}},
        {phase(8), line({951}), 539, {{0, 2162, 0}}},
    });
}

// --- The cottage (200) ------------------------------------------------------

TEST_F(Surface, CottageExits) {
    // No movement guard: the ways out need no "go".
    const std::map<int, int> ways = {{195, 195}, {751, 195}, {758, 195}, {706, 206}, {710, 222}};
    EXPECT_EQ(exits(PLACE_DEPOSIT, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_DEPOSIT, nullptr, true), ways);
    // After the hourglass the magic words do nothing here.
    EXPECT_EQ(exits(PLACE_DEPOSIT, phase(5), false), without(ways, {706, 710}));
}

TEST_F(Surface, CottageRows) {
    auto carry_tusk = [] { carry(83); };
    check_place(PLACE_DEPOSIT, {
        {nullptr, line({8}), 200, {{STOP_ARG, 1932, WORD_OUT}}},
        // The doorway looked at is the door named without "go".
        {nullptr, line({WORD_LOOK, 966}), 200, {{STOP_ARG, 1932, WORD_OUT}}},
        {nullptr, line({918}), 200, {{STOP, 2078, 0}}},
        {[] { procs[WORD_CONSUME_LIQUID] = word_ran<WORD_CONSUME_LIQUID>; }, line({WORD_CONSUME_LIQUID, 918}),
         200, {ran(WORD_CONSUME_LIQUID), {STOP, 2078, 0}}},
        {nullptr, line({917}), 200, {{STOP, 2077, 0}}},
        {nullptr, line({WORD_CLOSE}), 200, {{STOP, 3312, 0}}},
        // "Read" alone reads the notice.
        {[] { procs[WORD_LOOK] = word_ran<WORD_LOOK>; }, line({798}), 200, {ran(WORD_LOOK), {STOP, 2430, 0}}},
        {nullptr, line({WORD_TAKE, 167}), 200, {{STOP, 2430, 0}}},
        {nullptr, line({WORD_LOOK, 475}), 200, {{STOP, 2054, 0}}},
        // The walls seen from inside; the ceiling with a verb that has no
        // sense for it; no grass indoors.
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_DEPOSIT, {{STOP_ARG, 3249, 7}}},
        {nullptr, line({WORD_TAKE, 970}), 200, {{STOP, 2021, 0}}},
        {nullptr, line({WORD_TAKE, PLACE_CEILING}), PLACE_DEPOSIT, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_EAT, WORD_GRASS}), PLACE_DEPOSIT, {{STOP_ARG, 3249, 8}}},
        // The lane named with another verb is not the way out.
        {nullptr, line({WORD_TAKE, PLACE_START}), PLACE_DEPOSIT, {}, 0},
        {nullptr, line({WORD_IN, PLACE_START}), PLACE_START, {}},
        {nullptr, line({WORD_LOOK, 967}), 200, {{STOP_ARG, 3384, 1}}},
        {nullptr, line({WORD_LOOK, 899}), 200, {{STOP, 2606, 0}}},
        {nullptr, line({WORD_LOOK, 200}), 200, {{STOP, 2137, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), 200, {{STOP, 2777, 0}}},
        {nullptr, line({WORD_LOOK, 745}), 200, {}, 0},
        // The tusk counts once it is left here by one who carried it.
        {carry_tusk, line({WORD_DROP, 83}), 200, {{TYPED, 1742, VAR_ARG2}}},
        {[] { set_location(83, 499); }, line({WORD_DROP, 83}), 200, {}, 0},
        {[] { carry(63); }, line({WORD_DROP}), 200, {{TYPED, 2215, VAR_ARG2}}},
        {phase(8), line({WORD_OUT}), 200, {{STOP, 2705, 0}}},
        {nullptr, line({WORD_GO, 200}), 200, {{TYPED, 2620, 200}}},
        {nullptr, line({WORD_IN}), 200, {{TYPED, 2620, 200}}},
        {[] { set_ref(VAR_PASSAGE_TEXT, 1587); }, line({WORD_MAGIC_TRAVEL_1}), 206, {{0, 1587, 0}}},
        {nullptr, line({850}), 200, {{STOP_ARG, 1510, 0}}},
        {nullptr, line({WORD_TAKE, 967}), 200, {}, 0},
    });
    // The tusk left here is a treasure from now on; one lying elsewhere is
    // left where it lies.
    fresh_world(PLACE_DEPOSIT);
    carry_tusk();
    at_place(line({WORD_DROP, 83}));
    EXPECT_EQ(location[83], PLACE_DEPOSIT);
    EXPECT_TRUE(bitest(83, OFLAG_SCORING));
    EXPECT_EQ(value[83], 1);
    fresh_world(PLACE_DEPOSIT);
    set_location(83, 499);
    at_place(line({WORD_DROP, 83}));
    EXPECT_EQ(location[83], 499);
    EXPECT_FALSE(bitest(83, OFLAG_SCORING));
    // The magic way down marks the entry for the next turn's remark.
    fresh_world(PLACE_DEPOSIT);
    at_place(line({WORD_MAGIC_TRAVEL_2}));
    EXPECT_EQ(value[VAR_ENTRY_REMARK], 1);
    // "Roof" is shown as the ceiling it is.
    fresh_world(PLACE_DEPOSIT);
    at_place(line({WORD_TAKE, 475}));
    EXPECT_STREQ(arg2_word, "ceiling");
}

// --- The valley (201) -------------------------------------------------------

TEST_F(Surface, ValleyExits) {
    // North-east and up are draws; the stream goes by the passage rule.
    const std::map<int, int> ways = {
        {849, 195}, {745, 195}, {195, 195}, {200, 195}, {203, 203}, {752, 196}, {747, 541}, {748, 535},
        {750, 532}, {751, 531}, {749, 202}, {755, 202}, {850, 202}, {746, 541}, {754, 541}, {894, 541},
    };
    EXPECT_EQ(without(exits(201, nullptr, false), {899}), ways);
    EXPECT_EQ(without(exits(201, nullptr, true), {899}), ways);
}

TEST_F(Surface, ValleyRows) {
    check_place(201, {
        {nullptr, line({WORD_LOOK, 899}), 201, {{STOP_ARG, 2165, 899}}},
        {[] { procs[WORD_CONSUME_LIQUID] = word_ran<WORD_CONSUME_LIQUID>; }, line({WORD_CONSUME_LIQUID}), 201,
         {ran(WORD_CONSUME_LIQUID)}, 0},
        {nullptr, line({WORD_IN, 899}), 201, {{STOP, 2710, 0}}},
        {nullptr, line({WORD_GO, OBJ_LIQUID_1}), 201, {{STOP, 2710, 0}}},
        {low_draw, line({746}), 195, {}, 1, 1},
        {nullptr, line({746}), 541, {}, 1, 1},
        {low_draw, line({754}), 531, {}, 1, 1},
        {phase(8), line({195}), 202, {{0, 2162, 0}}},
        {phase(8), line({202}), 195, {{0, 2162, 0}}},
        {phase(8), line({203}), 521, {{0, 2162, 0}}},
        {nullptr, line({WORD_TAKE, 919}), 201, {}, 0},
    });
    const std::pair<std::string, int> cases[] = {
        {line({849}), 745}, {line({203}), 749}, {line({WORD_GO, 894}), 751}, {line({754}), 747}};
    for (auto &[typed, dir] : cases) {
        fresh_world(201);
        heading(3)();
        at_place(typed);
        EXPECT_EQ(value[VAR_DIRECTION_WORD], dir) << typed;
    }
}

// --- The dell (203) ---------------------------------------------------------

const std::map<int, int> DELL_EXITS = {
    {746, 535}, {747, 536}, {748, 537}, {749, 518}, {750, 534}, {751, 533}, {894, 533}, {752, 532},
    {745, 202}, {849, 202}, {202, 202}, {201, 201}, {195, 195}, {200, 195}, {754, 533},
    // The gully climbs north to the streambed.
    {WORD_GULLY, PLACE_STREAMBED},
};

TEST_F(Surface, DellExits) {
    auto hatch_open = state_of(OBJ_LOCKED_GATE, 1);
    EXPECT_EQ(exits(203, nullptr, false), DELL_EXITS);
    EXPECT_EQ(exits(203, nullptr, true), DELL_EXITS);
    std::map<int, int> open = DELL_EXITS;
    open[WORD_IN] = open[WORD_DOWN] = 204;
    EXPECT_EQ(exits(203, hatch_open, false), open);
    open[OBJ_LOCKED_GATE] = 204;  // "go hatch"
    EXPECT_EQ(exits(203, hatch_open, true), open);
}

TEST_F(Surface, DellRows) {
    check_place(203, {
        {nullptr, line({WORD_LOOK, 919}), 203, {{STOP, 3425, 0}}},
        {nullptr, line({WORD_LOOK, 1137}), 203, {{STOP, 2721, 0}}},
        {nullptr, line({WORD_LOOK, 203}), 203, {{STOP, 2722, 0}}},
        // The trees that ring the dell are part of it.
        {nullptr, line({WORD_LOOK, 894}), 203, {{STOP, 2722, 0}}},
        {nullptr, line({WORD_LOOK, 987}), 203, {{STOP, 2719, 0}}},
        {nullptr, line({WORD_LOOK, 1130}), 203, {{STOP, 2709, 0}}},
        {nullptr, line({WORD_LOOK, WORD_IN}), 203, {{STOP_ARG, 1712, WORD_DOWN}}},
        {nullptr, line({WORD_LOOK, 745}), 203, {}, 0},
        {nullptr, line({800, 987}), 203, {{STOP, 2720, 0}}, 1, 1},
        {nullptr, line({WORD_TAKE, 987}), 203, {}, 0},
        // The gully named with a verb that has no sense for it: the verb's
        // own reply; climbed, followed or entered, the way up it.
        {nullptr, line({WORD_TAKE, WORD_GULLY}), PLACE_DELL, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_CLIMB, WORD_GULLY}), PLACE_STREAMBED, {}},
        {nullptr, line({WORD_IN, WORD_GULLY}), PLACE_STREAMBED, {}},
        {nullptr, line({834, 1130}), 203, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_DELL, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({899}), 203, {{STOP_ARG, 1319, 899}}, 1, 1},
        {nullptr, line({WORD_DOWN}), 203, {{STOP, 1390, 0}}},
        {nullptr, line({WORD_GO, OBJ_LOCKED_GATE}), 203, {{STOP, 1390, 0}}},
        {state_of(OBJ_LOCKED_GATE, 1), line({WORD_IN, OBJ_LOCKED_GATE}), 204, {}},
        {phase(8), line({202}), 518, {{0, 2162, 0}}},
    });
    // Through the hatch the next turn remarks on the way into the caves.
    fresh_world(203);
    value[OBJ_LOCKED_GATE] = 1;
    at_place(line({WORD_DOWN}));
    EXPECT_EQ(value[VAR_ENTRY_REMARK], 1);
    // The feature mark.
    fresh_world(203);
    at_place(line({WORD_TAKE, 987}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// --- The footbridge (197, 198) ----------------------------------------------

TEST_F(Surface, FootbridgeExits) {
    const std::map<int, int> south_end = {{195, 195}, {200, 195}, {891, 199}, {751, 198}, {748, 538}};
    const std::map<int, int> north_end = {{891, 199}, {752, 199}, {200, 195}, {195, 195}, {747, 197}};
    for (bool go : {false, true}) {
        EXPECT_EQ(without(exits(197, nullptr, go), {538, 197}), south_end);
        EXPECT_EQ(without(exits(198, nullptr, go), {538, 197}), north_end);
    }
}

TEST_F(Surface, FootbridgeRows) {
    for (int end : {197, 198}) {
        check_place(end, {
            {nullptr, line({WORD_LOOK, 1137}), end, {{STOP_ARG, 2677, 1}}},
            {nullptr, line({WORD_LOOK, 991}), end, {{STOP, 2727, 0}}},
            {nullptr, line({WORD_LOOK, 197}), end, {{STOP_ARG, 2728, 1}}},
            {nullptr, line({WORD_LOOK, 996}), end, {{STOP, 2737, 0}}},
            {nullptr, line({WORD_LOOK, 754}), end, {{STOP, 2738, 0}}},
            {nullptr, line({991}), end, {{STOP, 2727, 0}}},
            {phase(8), line({195}), 199, {{0, 2162, 0}}},
            {phase(8), line({891}), 195, {{0, 2162, 0}}},
            {nullptr, line({WORD_TAKE, 991}), end, {}, 0},
        });
    }
    // The lodestone turns a walk back onto the other end of the bridge.
    check_place(197, {{heading(1), line({891}), 198, {{ARG, 2294, 752}}}});
    check_place(198, {{heading(5), line({200}), 197, {{ARG, 2294, 748}}}});
}

// --- The river bluff (199) --------------------------------------------------

TEST_F(Surface, BluffExits) {
    const std::map<int, int> ways = {{197, 198}, {538, 198}, {758, 198}, {748, 198}, {200, 195}, {195, 195},
                                     {762, PLACE_GONE}};
    EXPECT_EQ(exits(199, nullptr, false), ways);
    EXPECT_EQ(exits(199, nullptr, true), ways);
    // With the creeper grown its tendrils are a way down to the bluff path.
    std::map<int, int> grown = ways;
    grown[140] = grown[751] = grown[13] = grown[139] = 446;
    EXPECT_EQ(exits(199, state_of(139, 2), false), grown);
}

TEST_F(Surface, BluffRows) {
    auto giant = [] { set_location(194, 199); };
    auto creeper = [](int s) { return state_of(139, s); };
    auto spire_seen = [] { bitmod('s', 157, OFLAG_SEEN); };
    check_place(199, {
        // The giant and his drink.
        {giant, line({WORD_LOOK, 141}), 199, {{STOP, 2657, 0}}},
        {giant, line({WORD_TAKE, 908}), 199, {{STOP, 2279, 0}}},
        {both(giant, [] { set_location(OBJ_VESSEL_MEDIUM, 198); }), line({WORD_TAKE, OBJ_VESSEL_MEDIUM}), 199,
         {{STOP, 2279, 0}}},
        {both(giant, [] { set_location(OBJ_VESSEL_MEDIUM, 199); }), line({WORD_TAKE, OBJ_VESSEL_MEDIUM}), 199, {}, 0},
        {both(giant, [] { carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 5; }), line({WORD_TAKE, OBJ_LIQUID_3}),
         199, {}, 0},
        {both(giant, [] { carry(95); value[95] = 2; }), line({772, 95}), 199, {{STOP, 2841, 0}}},
        {heading(7), line({793, OBJ_HEADING}), 199, {{STOP, 2300, 0}}},
        // The canopy and the ivy; "tree" is the canopy here.
        {nullptr, line({848, 974}), 199, {{STOP_ARG, 2669, 1}}},
        {nullptr, line({WORD_TAKE, 997}), 199, {{STOP_ARG, 2431, 974}}},
        {nullptr, line({WORD_TAKE, 131}), 199, {{STOP_ARG, 2431, 974}}},
        // The thorn tree.
        {state_of(199, 1), line({WORD_LOOK, 915}), 199, {{STOP, 3346, 0}}},
        {nullptr, line({WORD_LOOK, 915}), 199, {{STOP, 2038, 0}}},
        {nullptr, line({WORD_LOOK, 916}), 199, {{STOP, 2139, 0}}},
        // Handled, the thorns and the branches are named as the player
        // named them.
        {nullptr, line({WORD_TAKE, 915}), 199, {{TYPED, 2037, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, 964}), 199, {{TYPED, 2037, VAR_ARG2}}},
        {nullptr, line({964}), 199, {{TYPED, 2037, VAR_ARG1}}},
        {nullptr, line({WORD_TAKE, 916}), 199, {}, 0},
        {nullptr, line({WORD_LOOK, 197}), 199, {{STOP_ARG, 2728, 0}}},
        {nullptr, line({WORD_IN, 197}), 198, {}},
        // The cliff, the creeper and the spire.
        {creeper(1), line({WORD_LOOK, 921}), 199, {{TYPED, 2741, 139}}},
        {heading(7), line({WORD_LOOK, WORD_DOWN}), 199, {{STOP_ARG, 3377, 1}}},
        {nullptr, line({848, 996}), 199, {{STOP, 2745, 0}}},
        {nullptr, line({848, 921}), 199, {{STOP, 2742, 0}}},
        {creeper(2), line({848, 921}), 444, {{0, 2843, 0}}},
        {nullptr, line({848, 140}), 199, {{TYPED, 1319, VAR_ARG2}}, 1, 1},
        {creeper(1), line({848, 13}), 199, {{STOP, 3351, 0}}},
        {nullptr, line({921}), 199, {}, 0},
        {spire_seen, line({WORD_LOOK, 157}), 199, {{TYPED, 2593, 157}}},
        {spire_seen, line({WORD_TAKE, 157}), 199, {{STOP, 2381, 0}}},
        {both(spire_seen, heading(7)), line({WORD_TAKE, 157}), 199, {{STOP_ARG, 3377, 0}}},
        {nullptr, line({WORD_LOOK, 157}), 199, {}, 0},
        // The look rows.
        {nullptr, line({WORD_LOOK, 140}), 199, {{TYPED, 1319, VAR_ARG2}}, 1, 1},
        {creeper(1), line({WORD_LOOK, 140}), 199, {{TYPED, 2952, 139}}},
        {creeper(2), line({WORD_LOOK, 140}), 199, {}, 0},
        {nullptr, line({WORD_LOOK, 958}), 199, {{STOP_ARG, 2593, 958}}},
        {nullptr, line({WORD_LOOK, 439}), 199, {{STOP_ARG, 2743, 0}}},
        {nullptr, line({WORD_LOOK, 1073}), 199, {{STOP, 2744, 0}}},
        {nullptr, line({WORD_LOOK, 853}), 199, {{STOP_ARG, 2689, 1}}},
        {nullptr, line({WORD_LOOK, 998}), 199, {{STOP, 2746, 0}}},
        {nullptr, line({WORD_LOOK, 996}), 199, {{STOP, 2745, 0}}},
        {nullptr, line({WORD_LOOK, 1000}), 199, {{STOP, 2753, 0}}},
        // The rest.
        {nullptr, line({WORD_TAKE, WORD_BLUFF}), PLACE_RIVER_BLUFF, {{TYPED, 2037, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, OBJ_VINE}), PLACE_RIVER_BLUFF, {{STOP, 2747, 0}}},
        {nullptr, line({WORD_TAKE, 984}), 199, {{STOP_ARG, 1849, 984}}},
        {nullptr, line({891}), 199, {{TYPED, 2993, VAR_ARG1}}},
        {nullptr, line({547}), 199, {{STOP, 2588, 0}}},
        {nullptr, line({973}), 199, {{STOP, 2007, 0}}},
        {nullptr, line({WORD_TAKE, 973}), 199, {}, 0},
        {nullptr, line({WORD_TAKE, 439}), 199, {}, 0},
        {creeper(2), line({WORD_IN, 140}), 446, {{0, 2239, 0}}},
        {phase(8), line({195}), 199, {{STOP, 2560, 0}}},
        {phase(8), line({197}), 199, {{STOP, 2706, 0}}},
        {heading(2), line({195}), 198, {{ARG, 2294, 747}}},
        // The jump: a death, unless the lodestone holds the player back;
        // not a jump without a movement command.
        {nullptr, line({762}), PLACE_GONE, death_with_count, 1, 1},
        {heading(7), line({762}), 199, {{STOP, 2298, 0}}},
        {nullptr, line({762, 998}), 199, {}, 0},
    });
    // The thorns handled are called thorns, not the branch they stand for.
    fresh_world(199);
    const std::string thorns = wording(at_place(line({WORD_TAKE, 964})).texts.at(0));
    EXPECT_NE(thorns.find("the thorns:"), std::string::npos) << thorns;
}

TEST_F(Surface, BluffPrelude) {
    // "Read" alone is reading the sign, and nothing else of the place runs,
    // not even the giant's refusal.
    fresh_world(199);
    set_location(194, 199);
    outcome o = at_place(line({798}));
    EXPECT_EQ(o.texts, std::vector<said>{});
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 2);
    EXPECT_EQ(value[VAR_ARG2], 129);
    // Every other command: the display's variants, the path's, the
    // landing of what is thrown from the bluff, and the marks.
    struct mark_case {
        int word;
        int marks;  // flags 1 and 2 of VAR_QUESTION, as bits 1 and 2
    };
    for (mark_case c : {mark_case{891, 4}, {538, 4}, {996, 2}}) {
        fresh_world(199);
        at_place(line({WORD_TAKE, c.word}));
        EXPECT_EQ(*bitword(VAR_QUESTION) & 6, c.marks) << c.word;
        EXPECT_EQ(value[3196], 0);
        EXPECT_EQ(value[2024], 1);
        EXPECT_EQ(value[VAR_LANDING_PLACE], 443);
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1670);
        EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
    }
    fresh_world(199);
    at_place(line({197, 538}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 2);
    // Looking down the cliff shows the spire.
    fresh_world(199);
    at_place(line({WORD_LOOK, 921}));
    EXPECT_TRUE(bitest(157, OFLAG_SEEN));
}

// --- The open sky (586) -----------------------------------------------------

TEST_F(Surface, OpenSkyCountdown) {
    // Three commands in the air: the place is entered anew after each of
    // the first two, and described in full while the ring walk is new.
    fresh_world(586);
    value[586] = 3;
    for (int left : {2, 1, 0}) {
        bitmod('s', 586, PFLAG_VISITED);
        bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED);
        outcome o = at_place(line({WORD_LOOK, 194}));
        EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 3028, 586}})) << left;
        EXPECT_EQ(value[586], left);
        EXPECT_EQ(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED), left > 0) << left;
        EXPECT_EQ(bitest(586, PFLAG_VISITED), left == 0) << left;
    }
    // Once the ring walk is known, the place keeps its visited flag.
    fresh_world(586);
    value[586] = 3;
    bitmod('s', 547, PFLAG_VISITED);
    bitmod('s', 586, PFLAG_VISITED);
    at_place(line({WORD_LOOK, 194}));
    EXPECT_TRUE(bitest(586, PFLAG_VISITED));
}

TEST_F(Surface, OpenSkyRows) {
    auto flying = state_of(586, 3);
    auto landing = state_of(586, 1);
    check_place(586, {
        {flying, line({954}), 586, {}, 0},
        {landing, line({954}), 586, {{STOP, 2424, 0}}},
        {landing, line({139}), 586, {}, 0},
        {flying, line({139}), 586, {{STOP, 2424, 0}}},
        {flying, line({WORD_LOOK}), 586, {}},
        {both(flying, [] { bitmod('s', 547, PFLAG_VISITED); }), line({WORD_LOOK}), 586, {}, 0},
        {flying, line({WORD_LOOK, 547}), 586, {{STOP, 2793, 0}}},
        {flying, line({WORD_LOOK, 63}), 586, {{STOP, 3029, 0}}},
        {flying, line({WORD_LOOK, 958}), 586, {{TYPED, 2794, 586}}},
        {flying, line({WORD_LOOK, 439}), 586, {{TYPED, 2795, 586}}},
        {landing, line({WORD_LOOK, 922}), 586, {{STOP, 3204, 0}}},
        {flying, line({WORD_LOOK, 921}), 586, {{TYPED, 2797, 586}}},
        {flying, line({WORD_LOOK, 853}), 586, {{STOP_ARG, 2689, 1}}},
        {flying, line({WORD_TAKE}), 586, {{STOP, 2840, 0}}},
        {flying, line({WORD_TAKE, 63}), 586, {{STOP, 2840, 0}}},
        {flying, line({806}), 586, {{STOP, 3382, 0}}},
        {flying, line({806, 745}), 586, {{STOP, 3383, 0}}},
        {flying, line({727}), 586, {{STOP, 1381, 0}}},
        {flying, line({WORD_GO, 547}), 586, {{STOP, 3203, 0}}},
        {flying, line({WORD_BACK}), 586, {{STOP_ARG, 1387, 1}}},
        {flying, line({WORD_TAKE, OBJ_LIGHT_SOURCE}), 586, {{STOP, 2424, 0}}},
        // The game's own words and the magic words pass.
        {flying, line({WORD_SCORE}), 586, {}, 0},
        {flying, line({705}), 586, {}, 0},
    });
    // A word of the place's features passed on is marked as its own.
    fresh_world(586);
    value[586] = 3;
    at_place(line({WORD_INVENTORY, 921}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 4);
}

// The ways that go through the passage rule: to whichever end the player
// did not come from; from neither end, nowhere.
TEST_F(Surface, WaysThroughThePassageRule) {
    const std::vector<said> neither = {{STOP, 1297, 0}};
    check_place(196, {
        {came_from(480), line({195}), 195, {}},
        {came_from(195), line({480}), 480, {}},
        {came_from(201), line({480}), 196, neither},
    });
    check_place(197, {
        {came_from(538), line({538}), 198, {}},
        {came_from(198), line({197}), 538, {}},
        // From the lane, the footbridge's own name leads on across it.
        {came_from(195), line({197}), 198, {}},
        {came_from(195), line({538}), 197, neither},
    });
    check_place(198, {
        {came_from(197), line({538}), 199, {}},
        {came_from(199), line({197}), 197, {}},
    });
}

// From either end of the footbridge the river is in sight far below: the
// water is the river, and it is too far down to swim in.
TEST_F(Surface, FootbridgeRiverBelow) {
    for (int end : {197, 198})
        check_place(end, {
            {nullptr, line({837}), end, {{STOP, 2753, 0}}},
            {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), end, {{STOP_ARG, 2677, 1}}},
            {nullptr, line({WORD_LOOK, WORD_WATERS}), end, {{STOP_ARG, 2677, 1}}},
        });
    check_place(201, {
        {came_from(195), line({899}), 202, {}},
        {came_from(202), line({WORD_GO, 899}), 195, {}},
    });
}

// --- The road (480) ---------------------------------------------------------

TEST_F(Surface, RoadExits) {
    // South and south-east are a draw: from the harness's seed the walker
    // comes out where the word pointed.
    const std::map<int, int> ways = {
        {200, 195}, {747, 196}, {754, 196}, {196, 196}, {745, 520}, {746, 520}, {752, 544},
        {751, 544}, {750, 481}, {951, 481}, {98, 481}, {748, 531}, {749, 533},
    };
    for (bool go : {false, true}) EXPECT_EQ(without(exits(480, nullptr, go), {480, 195}), ways) << go;
}

TEST_F(Surface, RoadRows) {
    check_place(480, {
        {nullptr, line({WORD_LOOK, 196}), 480, {{STOP, 2591, 0}}},
        {nullptr, line({WORD_LOOK, 951}), 480, {{STOP_ARG, 2593, 951}}},
        {nullptr, line({WORD_LOOK, 745}), 480, {}, 0},
        {nullptr, line({975}), 480, {{STOP_ARG, 2676, 975}}, 1, 1},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_ROAD, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        // Off the road southward: half the time to the willows, whichever
        // the word; the text after the move.
        {low_draw, line({748}), 532, {{STOP, 2465, 0}}, 1, 1},
        {low_draw, line({749}), 532, {{STOP, 2465, 0}}, 1, 1},
        {nullptr, line({WORD_GO, 748}), 531, {{STOP, 2465, 0}}, 1, 1},
        {phase(8), line({200}), 544, {{0, 2162, 0}}},
        {phase(8), line({196}), 544, {{0, 2162, 0}}},
        {phase(8), line({98}), 520, {{0, 2162, 0}}},
        {heading(3), line({196}), 480, {{STOP_ARG, 2294, 747}}},
        {heading(6), line({951}), 480, {{STOP_ARG, 2294, 750}}},
        // The road's own name, and the lane's, take it on to the other end.
        {came_from(196), line({480}), 481, {}},
        {came_from(481), line({195}), 196, {}},
        {nullptr, line({480}), 480, {{STOP, 1297, 0}}},
    });
    fresh_world(480);
    at_place(line({WORD_TAKE, 951}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 4);
}

// --- The valley grid (518..543) ---------------------------------------------

// Every way out of each grid place, alone and after GO, from the harness's
// seed (where a way is a draw, the second of its two places); the ways the
// passage rule answers are left out.
TEST_F(Surface, GridExits) {
    const std::pair<int, std::map<int, int>> grid[] = {
        {518, {{745, 203}, {203, 203}, {200, 195}, {195, 195}, {202, 202}, {201, 201}, {746, 536}, {747, 537},
               {751, 534}, {894, 534}, {752, 533}}},
        {519, {{745, 544}, {746, 544}, {751, 544}, {752, 544}, {747, 522}, {748, 521}, {749, 538}, {750, 538},
               {538, 538}, {197, 538}}},
        {520, {{746, 538}, {747, 538}, {538, 538}, {197, 538}, {748, 196}, {749, 480}, {480, 480}, {750, 544},
               {751, 544}, {752, 544}}},
        {521, {{745, 522}, {746, 523}, {747, 539}, {748, 195}, {749, 195}, {750, 195}, {200, 195}, {195, 195},
               {751, 538}, {752, 519}}},
        {522, {{745, 544}, {746, 544}, {747, 523}, {748, 539}, {749, 521}, {750, 538}, {751, 519}, {752, 544}}},
        {523, {{745, 544}, {746, 544}, {747, 524}, {748, 525}, {749, 539}, {750, 521}, {751, 522}, {752, 544}}},
        {524, {{745, 544}, {746, 544}, {747, 544}, {748, 526}, {749, 525}, {750, 539}, {751, 523}, {752, 544}}},
        {525, {{745, 524}, {746, 544}, {747, 526}, {748, 527}, {749, 540}, {750, 540}, {751, 539}, {752, 523}}},
        {526, {{745, 544}, {746, 544}, {747, 544}, {748, 544}, {749, 527}, {750, 540}, {751, 525}, {752, 524}}},
        {527, {{745, 526}, {746, 544}, {747, 544}, {748, 544}, {749, 529}, {750, 528}, {751, 540}, {752, 525}}},
        {528, {{745, 540}, {746, 527}, {747, 529}, {748, 544}, {749, 530}, {750, 535}, {751, 541}, {752, 541}}},
        {529, {{745, 527}, {746, 544}, {747, 544}, {748, 544}, {749, 544}, {750, 530}, {751, 528}, {752, 540}}},
        {530, {{745, 528}, {746, 529}, {747, 544}, {748, 544}, {749, 544}, {750, 536}, {751, 535}, {752, 541}}},
        {531, {{745, 195}, {746, 195}, {747, 201}, {748, 202}, {749, 532}, {750, 544}, {751, 544}, {752, 544},
               {755, 201}, {201, 201}}},
        {532, {{745, 531}, {746, 201}, {747, 202}, {748, 203}, {749, 533}, {750, 544}, {751, 544}, {752, 544},
               {755, 202}, {201, 202}}},
        {533, {{745, 532}, {746, 202}, {747, 203}, {748, 518}, {749, 534}, {750, 544}, {751, 544}, {752, 544},
               {755, 203}, {201, 203}}},
        {534, {{745, 533}, {746, 203}, {747, 518}, {748, 537}, {749, 544}, {750, 544}, {751, 544}, {752, 544},
               {755, 518}, {201, 518}}},
        {535, {{745, 541}, {746, 528}, {747, 530}, {748, 544}, {749, 536}, {750, 203}, {751, 202}, {752, 201},
               {755, 202}, {201, 202}}},
        {536, {{745, 535}, {746, 530}, {747, 544}, {748, 544}, {749, 537}, {750, 518}, {751, 203}, {752, 202},
               {755, 203}, {201, 203}}},
        {537, {{745, 536}, {746, 544}, {747, 544}, {748, 544}, {749, 544}, {750, 534}, {751, 518}, {752, 203},
               {755, 518}, {201, 518}}},
        {538, {{745, 519}, {894, 519}, {746, 522}, {747, 521}, {748, 195}, {195, 195}, {200, 195}, {749, 196},
               {750, 520}, {751, 520}, {752, 197}, {197, 197}, {891, 199}}},
        {539, {{745, 523}, {746, 524}, {747, 525}, {748, 540}, {749, 195}, {750, 195}, {195, 195}, {751, 521},
               {752, 522}}},
        {540, {{745, 525}, {746, 526}, {747, 527}, {748, 529}, {749, 528}, {750, 541}, {751, 541}, {752, 539},
               {195, 195}}},
        {541, {{745, 195}, {746, 540}, {747, 528}, {748, 530}, {749, 535}, {750, 202}, {751, 201}, {755, 201},
               {201, 201}, {752, 195}, {195, 195}}},
        {542, {{745, 544}, {746, 544}, {747, 544}, {748, 543}, {749, 544}, {750, 544}, {751, 544}, {752, 529}}},
        {543, {{745, 544}, {746, 544}, {747, 544}, {748, 545}, {749, 544}, {750, 544}, {751, 544}, {752, 542}}},
    };
    for (const auto &[here, ways] : grid)
        for (bool go : {false, true}) EXPECT_EQ(without(exits(here, nullptr, go), {538}), without(ways, {538})) << here;
}

// The ways that are a draw, the other side of each (the harness's seed gives
// the second); the turned world.
TEST_F(Surface, GridDrawsAndTurnedWorld) {
    const struct {
        int here, word, low, high;
    } draws[] = {
        {525, 750, 539, 540}, {528, 752, 540, 541}, {539, 749, 540, 195}, {540, 751, 539, 541}, {541, 745, 540, 195},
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
        {518, 200, 518}, {518, 202, 518}, {518, 201, 518}, {521, 200, 522}, {538, 195, 199}, {538, 200, 199},
        {538, 891, 195}, {539, 195, 544}, {540, 195, 527}, {541, 195, 530},
    };
    for (auto t : turned) check_place(t.here, {{phase(8), line({t.word}), t.to, {{0, 2162, 0}}}});
    // In the turned world the lane keeps its way from the foot of the dell.
    check_place(518, {{phase(8), line({195}), 195, {}}});
}

// The lodestone: the direction a place's own words stand for, refused near
// its heading.
TEST_F(Surface, GridHeadingWords) {
    const struct {
        int here, word, dir, to;
    } cases[] = {
        {518, 203, 745, 203}, {518, 200, 745, 195}, {519, 538, 750, 538}, {519, 197, 750, 538},
        {520, 480, 749, 480}, {520, 538, 747, 538}, {521, 195, 749, 195}, {531, 755, 747, 201},
        {534, 201, 747, 518},  {535, 755, 751, 202}, {537, 201, 751, 518}, {538, 891, 752, 199},
        {538, 197, 752, 197}, {538, 894, 745, 519}, {538, 200, 748, 195}, {539, 195, 750, 195},
        {540, 195, 751, 195}, {541, 201, 751, 201}, {541, 195, 752, 195},
        // The path is no way from the oak copse, but is checked as west.
        {521, 538, 751, 521},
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
    check_place(538, {{heading(6), line({891}), 197, {{ARG, 2294, 751}}}});
}

TEST_F(Surface, GridRows) {
    check_place(518, {
        {nullptr, line({848}), 518, {{STOP, 1695, 0}}},
        {nullptr, line({848, 223}), 518, {{STOP, 1695, 0}}},
        {nullptr, line({WORD_LOOK, 990}), 518, {{TYPED, 2723, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, 989}), 518, {{TYPED, 2723, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, 223}), 518, {{STOP, 2724, 0}}},
        {nullptr, line({788, 990}), 518, {{STOP, 2725, 0}}},
        {nullptr, line({788, 989}), 518, {{STOP, 2726, 0}}},
        {nullptr, line({WORD_TAKE, 989}), 518, {}, 0},
        {nullptr, line({WORD_LOOK, 745}), 518, {}, 0},
    });
    check_place(519, {{nullptr, line({WORD_LOOK, 197}), 519, {{TYPED, 2593, VAR_ARG2}}}});
    check_place(520, {{nullptr, line({WORD_LOOK, 538}), 520, {{TYPED, 2593, VAR_ARG2}}}});
    check_place(521, {
        {nullptr, line({WORD_LOOK, 195}), 521, {{TYPED, 2593, 195}}},
        {nullptr, line({WORD_LOOK, 745}), 521, {}, 0},
    });
    check_place(538, {
        {nullptr, line({WORD_LOOK, 538}), 538, {{STOP_ARG, 2677, 0}}},
        {nullptr, line({WORD_LOOK, 197}), 538, {{STOP_ARG, 2728, 0}}},
        {came_from(195), line({538}), 197, {}},
        {came_from(197), line({WORD_GO, 538}), 195, {}},
        {nullptr, line({538}), 538, {{STOP, 1297, 0}}},
    });
    // The far field: the way into the sunken way, once found.
    auto grate_seen = [] { bitmod('s', 545, PFLAG_VISITED); };
    check_place(529, {
        {grate_seen, line({748}), 542, {}},
        {state_of(529, 1), line({748}), 542, {}},
        {state_of(529, 1), line({538}), 542, {}},
        {grate_seen, line({538}), 529, {{TYPED, 1319, 538}}, 1, 1},
        {nullptr, line({538}), 529, {{TYPED, 1319, 538}}, 1, 1},
    });
    // The sunken way: the path goes on to the end not come from.
    check_place(542, {
        {came_from(529), line({538}), 543, {}},
        {came_from(543), line({538}), 529, {}},
        {nullptr, line({538}), 542, {{STOP, 1297, 0}}},
    });
    check_place(543, {
        {came_from(542), line({538}), 545, {}},
        {came_from(545), line({538}), 542, {}},
    });
    // The words of places 539..541 that the shared replies take first.
    check_place(540, {{nullptr, line({200}), 540, {{TYPED, 3339, VAR_ARG1}}}});
}

// The bait at the cairn field: taken, whatever became of the last.
TEST_F(Surface, CairnFieldBait) {
    auto has_bait = [] { carry(138); };
    check_place(540, {
        {nullptr, line({WORD_TAKE}), 540, {{STOP, 2357, 0}}},
        {nullptr, line({WORD_TAKE, 138}), 540, {{STOP, 2357, 0}}},
        {[] { set_location(138, PLACE_GONE); }, line({WORD_TAKE, 138}), 540, {{STOP, 2357, 0}}},
        {has_bait, line({WORD_TAKE, 138}), 540, {{STOP, 2360, 0}}},
        {nullptr, line({WORD_LOOK, 138}), 540, {{SAY_DETAIL, 138, 0}}},
        // The field is the place the player stands in.
        {nullptr, line({WORD_LOOK, 985}), 540, {{STOP, 1453, 0}}, 1, 1},
        {nullptr, line({138}), 540, {{TYPED, 1507, VAR_ARG1}}, 1, 1},
        {nullptr, line({788, 138}), 540, {}, 0},
        {phase(8), line({WORD_TAKE, 138}), 540, {{STOP, 3347, 0}}},
        {phase(8), line({WORD_TAKE}), 540, {}, 0},
        {nullptr, line({WORD_LOOK, 994}), 540, {{STOP, 3485, 0}}},
    });
    fresh_world(540);
    at_place(line({WORD_TAKE}));
    EXPECT_EQ(location[138], PLACE_CARRIED);
    // "Take all" (which the turn cycle answers before the place in play).
    fresh_world(540);
    EXPECT_EQ(call(p252, line({WORD_TAKE, OBJ_ALL})).texts, (std::vector<said>{{STOP, 2357, 0}}));
    // Every command here shows the bait; a word of it, not carried, is a
    // feature named.
    fresh_world(540);
    at_place(line({788, 138}));
    EXPECT_TRUE(bitest(138, OFLAG_SEEN));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    fresh_world(540);
    at_place(line({138}));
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
    check_place(544, {
        // The player stays (the place entered anew) while the chance holds.
        {mire(200), line({745}), 544, {}, 1, 2},
        // The draw that refuses a way refuses the move that drew it (the
        // seed 4 draws 15 first).
        {mire(200, -1, 4), line({746}), 544, refused, 1, 1},
        // A refused way stays refused; another way is tried as usual.
        {mire(200, 747), line({747}), 544, refused, 1, 1},
        {mire(200, 747), line({WORD_GO, 745}), 544, {}, 1, 2},
        // Northeast is a way like any other.
        {mire(200), line({746}), 544, {}, 1, 2},
        // Out at last: the stay chance drawn anew, then the place (draws of
        // 41 and 19, from the seed: 15 and 3).
        {mire(50), line({749}), 522, {}, 1, 4},
        // Not a compass move: nothing.
        {mire(200), line({WORD_LOOK, 745}), 544, {}, 0},
        {mire(200), line({WORD_TAKE, 745}), 544, {}, 0},
    });
    const struct {
        std::function<void()> setup;
        std::string command;
        int stay_chance, refused;
    } after[] = {
        {mire(200), line({745}), 190, -1},
        {mire(5, -1, 24), line({745}), 1, -1},
        {mire(50), line({749}), 135, -1},
        {mire(200, -1, 4), line({746}), 200, 746},
        {mire(200, 747), line({WORD_GO, 745}), 190, -1},
    };
    for (const auto &a : after) {
        fresh_world(544);
        a.setup();
        at_place(a.command);
        EXPECT_EQ(value[VAR_STAY_CHANCE], a.stay_chance) << a.command;
        EXPECT_EQ(value[VAR_REFUSED_DIRECTION], a.refused) << a.command;
    }
    // The second word of two is the way tried, compass word or not (the
    // reader ends a command at a compass word, so only GO can follow one).
    fresh_world(544);
    mire(200, -1, 4)();
    value[VAR_ARG1] = 745;
    value[VAR_ARG2] = WORD_GO;
    value[VAR_COMMAND_STATUS] = 2;
    EXPECT_EQ(call(p175).texts, refused);
    EXPECT_EQ(value[VAR_REFUSED_DIRECTION], WORD_GO);
    fresh_world(544);
    mire(50)();
    at_place(line({749}));
    EXPECT_EQ(value[VAR_WORK_PLACE], 522);
    EXPECT_EQ(*bitword(VAR_WORK_PLACE), ref_mark);
}

// A lost player meets the refused way again and again: its reply comes in
// turns, a different wording each time for a while.
TEST_F(Surface, MireRefusalVaries) {
    fresh_world(544);
    mire(200, 747)();
    std::set<std::string> wordings;
    for (int i = 0; i < 4; i++) {
        zap_text();
        EXPECT_EQ(at_place(line({747})).texts, (std::vector<said>{{STOP, 2043, 0}}));
        wordings.insert(support::Session::pending());
    }
    EXPECT_EQ(wordings.size(), 4u);
}

// The mire answers its own sky, the water underfoot and the woods round its
// edges; the sunken way beside it keeps its banks.
TEST_F(Surface, MireAnswersItsOwnSkyGroundAndWoods) {
    expect_replies({
        {544, "examine sky", {STOP_ARG, 2673, 2}},
        {544, "look down", {STOP_ARG, 2673, 3}},
        {544, "examine woods", {STOP_ARG, 2673, 4}},
        {544, "examine trees", {STOP_ARG, 2673, 4}},
        {542, "examine sky", {STOP_ARG, 2673, 0}},
        {542, "examine floor", {STOP_ARG, 2673, 1}},
    });
}

// What is left in the mire sinks on the next move there, and turns up at the
// foot of the dell when the player gets out; a refused move sinks nothing.
TEST_F(Surface, MireKeepsWhatItTakes) {
    auto dropped = [] {
        set_location(118, 544);
        bitmod('s', 118, OFLAG_PORTABLE);
        set_location(137, 544);
    };
    fresh_world(544);
    dropped();
    mire(200, 745)();
    at_place(line({745}));
    EXPECT_EQ(location[118], 544);
    fresh_world(544);
    dropped();
    mire(200)();
    at_place(line({745}));
    EXPECT_EQ(location[118], PLACE_HOLDING);
    EXPECT_EQ(location[137], 544);
    mire(0)();
    at_place(line({749}));
    EXPECT_EQ(location[118], 518);
    EXPECT_NE(here(), 544);
}

// --- The grate and the shrine (545, 546) ------------------------------------

TEST_F(Surface, GrateExits) {
    std::map<int, int> ways = {{745, 544}, {746, 544}, {747, 544}, {748, 544}, {749, 544}, {751, 544},
                               {750, 546}, {757, 546}, {546, 546}, {752, 543}, {538, 543}, {848, 489},
                               {755, 489}, {917, 489}};
    EXPECT_EQ(exits(545, nullptr, false), ways);
    EXPECT_EQ(exits(545, nullptr, true), ways);
    const std::map<int, int> out = {{746, 545}, {758, 545}, {545, 545}};
    EXPECT_EQ(exits(546, nullptr, false), out);
    EXPECT_EQ(exits(546, nullptr, true), out);
}

TEST_F(Surface, GrateRows) {
    check_place(545, {
        {nullptr, line({WORD_LOOK, 975}), 545, {{STOP_ARG, 2676, 975}}, 1, 1},
        {nullptr, line({WORD_LOOK, 545}), 545, {{STOP_ARG, 2696, 0}}},
        {nullptr, line({WORD_LOOK, 1137}), 545, {{STOP_ARG, 2696, 1}}},
        {nullptr, line({WORD_LOOK, 1133}), 545, {{STOP_ARG, 2696, 1}}},
        // The votives are seen, and stand fast.
        {nullptr, line({WORD_TAKE, 983}), 545, {{STOP, 2760, 0}}},
        {nullptr, line({WORD_LOOK, 894}), 545, {{STOP_ARG, 2695, 0}}},
        {nullptr, line({WORD_LOOK, 131}), 545, {{STOP_ARG, 2695, 1}}},
        {nullptr, line({WORD_LOOK, 917}), 545, {{STOP_ARG, 2392, 0}}},
        {phase(4), line({WORD_LOOK, 917}), 545, {{STOP_ARG, 2393, 0}}},
        {nullptr, line({WORD_LOOK, 755}), 545, {{STOP_ARG, 2392, 1}}},
        {nullptr, line({WORD_LOOK, 546}), 545, {{STOP, 2389, 0}}},
        {nullptr, line({WORD_LOOK, 538}), 545, {{STOP_ARG, 2674, 0}}},
        {nullptr, line({WORD_LOOK, 480}), 545, {{STOP_ARG, 2674, 1}}},
        {nullptr, line({WORD_LOOK, 983}), 545, {{STOP, 2697, 0}}},
        {nullptr, line({WORD_LOOK, 982}), 545, {{STOP_ARG, 2698, 1}}},
        {nullptr, line({WORD_LOOK, 8}), 545, {{STOP_ARG, 2729, 4}}},
        {nullptr, line({WORD_LOOK, 920}), 545, {{STOP_ARG, 2734, 0}}},
        {nullptr, line({WORD_LOOK, 475}), 545, {{STOP, 2391, 0}}},
        {nullptr, line({WORD_LOOK, 936}), 545, {{STOP_ARG, 2729, 0}}},
        {nullptr, line({WORD_LOOK, 993}), 545, {{STOP, 2390, 0}}},
        {nullptr, line({WORD_LOOK, 745}), 545, {}, 0},
        // The cover, by its other name; the shrine's window.
        {nullptr, line({WORD_OPEN, 8}), 545, {{STOP_ARG, 2733, 0}}},
        {nullptr, line({WORD_CLOSE, 8}), 545, {{TYPED, 2506, 8}}},
        {nullptr, line({792, 920}), 545, {{STOP_ARG, 2735, 0}}},
        {nullptr, line({WORD_CLOSE, 920}), 545, {{STOP_ARG, 2736, WORD_OPEN}}},
        {nullptr, line({WORD_TAKE, 920}), 545, {}, 0},
        // Down through the grating, by jumping or climbing; in the turned
        // world it leads to the last ledge.
        {nullptr, line({762, WORD_IN}), 489, {{0, 3497, 0}}},
        {nullptr, line({848, 755}), 489, {}},
        {phase(8), line({917}), 672, {{0, 2881, 0}}},
        {nullptr, line({WORD_IN, 546}), 546, {{ARG, 2732, 0}}},
        {nullptr, line({762}), 545, {}, 0},
    });
    // "Door" is the cover to the words that come after.
    fresh_world(545);
    at_place(line({WORD_TAKE, 8}));
    EXPECT_EQ(value[VAR_ARG2], 169);
    // Anything sent off here falls through the grating.
    EXPECT_EQ(value[VAR_LANDING_PLACE], 489);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 2394);
    EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
    // Leaving toward the hollow way opens the far field's way for good.
    fresh_world(545);
    at_place(line({752}));
    EXPECT_EQ(value[529], 1);
    // The jump in the turned world ends the game.
    fresh_world(545);
    value[VAR_PHASE] = 8;
    outcome o = at_place(line({762, 917}));
    EXPECT_EQ(o.place, 545);
    EXPECT_EQ(value[VAR_PHASE], 9);
    EXPECT_EQ(value[VAR_QUESTION], 39);
    EXPECT_EQ(o.texts.back(), (said{STOP, 1863, 0}));
}

TEST_F(Surface, ShrineRows) {
    check_place(546, {
        {nullptr, line({WORD_LOOK, 992}), 546, {{STOP, 2730, 0}}},
        {nullptr, line({775, 992}), 546, {{STOP, 2464, 0}}, 1, 1},
        {nullptr, line({992, 920}), 546, {{STOP_ARG, 2735, 1}}},
        {nullptr, line({WORD_TAKE, WORD_DIRT}), PLACE_SHRINE, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_OPEN, 8}), 546, {{STOP_ARG, 2733, 1}}},
        {nullptr, line({WORD_LOOK, 8}), 546, {{STOP_ARG, 2729, 3}}},
        {nullptr, line({WORD_LOOK, 546}), 546, {{STOP, 2389, 0}}},
        {nullptr, line({WORD_GO, 546}), 546, {{TYPED, 2620, 546}}},
        {nullptr, line({WORD_IN}), 546, {{TYPED, 2620, 546}}},
        {nullptr, line({WORD_LOOK, 936}), 546, {{STOP_ARG, 2729, 0}}},
        {nullptr, line({WORD_LOOK, 1137}), 546, {{STOP_ARG, 2729, 1}}},
        {nullptr, line({WORD_LOOK, 376}), 546, {{STOP_ARG, 2729, 2}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), 546, {{STOP_ARG, 2734, 1}}},
        {nullptr, line({WORD_LOOK, 993}), 546, {{STOP, 2390, 0}}},
        {nullptr, line({815, 920}), 546, {{STOP, 2735, 0}}},
        {nullptr, line({WORD_OPEN, 920}), 546, {{STOP_ARG, 2736, WORD_OPEN}}},
        {nullptr, line({WORD_OUT}), 545, {{ARG, 2732, 1}}},
        {nullptr, line({WORD_TAKE, 545}), 546, {}, 0},
    });
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Surface, FeaturesTheDescriptionsName) {
    constexpr int IN = 1453;
    expect_looks({
        {546, 966, 3250},
        {201, 927, 3250}, {542, 951, IN}, {543, 1003, IN},
        {199, 899, 2753},
    });
}

// A verb with no sense for a thing the look names gets the verb's own
// reply, said by the place where the shared replies of the lane and its
// neighbours would only refuse it: the woods and, at the lane, the cottage.
// Looking and going keep their own replies.
TEST_F(Surface, WoodsAndCottageTakeTheVerbsOwnReply) {
    for (int here : {PLACE_START, PLACE_COPSE_EDGE, PLACE_CAIRN_FIELD, PLACE_BEECH_WOOD}) {
        check_place(here, {
            {nullptr, line({WORD_TAKE, WORD_FOREST}), here, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_CLIMB, WORD_FOREST}), here, {{TYPED, 1703, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_IN, WORD_FOREST}), here, {{STOP, 2023, 0}}},
        });
        // Listening has no such reply ("listen the woods"): it goes on as
        // it did.
        fresh_world(here);
        for (const said &t : at_place(line({WORD_LISTEN, WORD_FOREST})).texts) EXPECT_NE(t.text, 1997) << here;
    }
    check_place(PLACE_START, {
        {nullptr, line({WORD_TAKE, PLACE_DEPOSIT}), PLACE_START, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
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
        {nullptr, line({WORD_CLIMB, PLACE_WELL_HEAD}), PLACE_BEECH_WOOD, {{TYPED, 2037, VAR_ARG2}}},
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
    // The fields of the country line are named in the grid, whatever the
    // verb.
    for (int here : {PLACE_WESTERN_WOOD, PLACE_ALDER_WOOD, PLACE_ORCHARD, PLACE_FAR_FIELD, PLACE_SUNKEN_WAY}) {
        fresh_world(here);
        at_place(line({WORD_TAKE, WORD_FIELD}));
        EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED)) << here;
    }
}

// The black water of the mire, seen from the heath or floundered in, is
// there for any verb but none that does anything with it; nothing in the
// mire can be climbed; its refusals speak only of what its look shows.
TEST_F(Surface, TheMiresWater) {
    for (int here : {PLACE_NORTHERN_HEATH, PLACE_MIRE}) {
        check_place(here, {{nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), here, {{TYPED, 3065, VAR_ARG2}}, 1, 1}});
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
                {{heading(3), line({WORD_CROSS, OBJ_BRIDGE}), PLACE_FAR_END_OF_FOOTBRIDGE, {{STOP_ARG, 2294, WORD_EAST}}}});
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
        {nullptr, line({WORD_TAKE, PLACE_WELL_HEAD}), PLACE_SHRINE, {{TYPED, 3065, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_SHRINE, {{STOP_ARG, 2729, 2}}},
    });
}

}  // namespace
