// The dunes: the rim, the trail to the summit with the lodestone steering
// it, the dune cells and their caves, and the edge from the abyss to the
// lookout point: exits, look rows, refusals, draws and marks, through the
// real command reader and dispatch up to the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Dunes : public PlacesTest {};

// The lodestone carried, its needle at this state (1 north .. 8 north-west).
std::function<void()> heading(int state) {
    return [state] {
        carry(OBJ_HEADING);
        value[OBJ_HEADING] = state;
    };
}
std::function<void()> state_of(int entity, int v) {
    return [entity, v] { value[entity] = v; };
}
exit_map without(exit_map m, std::initializer_list<int> words) {
    for (int w : words) m.erase(w);
    return m;
}

// The first irand(100) from the harness's seed is 60; from these seeds it is
// below 50.
const std::function<void()> low_draw = draws_where({100}, [](const std::vector<int> &d) { return d[0] < 50; });
const std::function<void()> no_heading = nullptr;

std::vector<said> refused_on_trail(int way, int text, int toward) {
    return {{ARG, 2565, way}, {STOP_ARG, text, toward}};
}

bool marked() { return bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED); }

// --- The rim ------------------------------------------------------------------

TEST_F(Dunes, RimExits) {
    const exit_map south_rim = {{WORD_EAST, PLACE_DUNES_610}, {WORD_SOUTHEAST, PLACE_DUNES_611}, {WORD_SOUTH,
        PLACE_DUNES_615}, {WORD_WEST, PLACE_DUNES_617}, {WORD_NORTHEAST, PLACE_EAST_RIM}, {WORD_NORTHWEST,
            PLACE_WEST_RIM},
                                {WORD_UP, PLACE_LOWER_SLOPE}, {WORD_CLIMB, PLACE_LOWER_SLOPE}, {WORD_TRAIL,
                                    PLACE_LOWER_SLOPE}, {WORD_SOUTHWEST, PLACE_DUNES_617}};
    exit_map south_rim_low = south_rim;
    south_rim_low[WORD_SOUTHWEST] = PLACE_DUNES_615;
    const exit_map north = {{WORD_NORTH, PLACE_DUNES_614}, {WORD_NORTHEAST, PLACE_DUNES_609}, {WORD_EAST,
        PLACE_DUNES_610}, {WORD_WEST, PLACE_DUNES_617}, {WORD_NORTHWEST, PLACE_DUNES_616}, {WORD_SOUTHEAST,
            PLACE_EAST_RIM}, {WORD_SOUTHWEST, PLACE_WEST_RIM}};
    const exit_map east = {{WORD_NORTH, PLACE_DUNES_614}, {WORD_SOUTH, PLACE_DUNES_615}, {WORD_SOUTHEAST,
        PLACE_DUNES_611}, {WORD_EAST, PLACE_DUNES_610}, {WORD_NORTHEAST, PLACE_DUNES_609}, {WORD_NORTHWEST,
            PLACE_NORTH_RIM}, {WORD_SOUTHWEST, PLACE_SOUTH_RIM}};
    const exit_map west = {{WORD_NORTH, PLACE_DUNES_614}, {WORD_NORTHWEST, PLACE_DUNES_616}, {WORD_WEST,
        PLACE_DUNES_617}, {WORD_SOUTH, PLACE_DUNES_615}, {WORD_NORTHEAST, PLACE_NORTH_RIM}, {WORD_SOUTHEAST,
            PLACE_SOUTH_RIM}};
    check_sweeps({
        {PLACE_NORTH_RIM, no_heading, north, north},
        {PLACE_EAST_RIM, no_heading, east, east},
        {PLACE_SOUTH_RIM, no_heading, south_rim, south_rim},
        {PLACE_SOUTH_RIM, low_draw, south_rim_low, south_rim_low},
        {PLACE_WEST_RIM, no_heading, west, west},
    });
}

TEST_F(Dunes, RimRows) {
    for (auto [here, hill] : {std::pair{PLACE_NORTH_RIM, WORD_SOUTH}, {PLACE_EAST_RIM, WORD_WEST}, {PLACE_SOUTH_RIM,
        WORD_NORTH}, {PLACE_WEST_RIM, WORD_EAST}}) {
        check_place(here, {
            // Into the hill: refused, naming the way.
            {nullptr, line({hill}), here, {{STOP_ARG, 2564, hill}}, 1, 1},
            // A look never moves.
            {nullptr, line({WORD_LOOK, WORD_NORTH}), here, {}, 0},
        });
    }
    check_place(PLACE_NORTH_RIM, {{nullptr, line({WORD_LOOK, WORD_TRAIL}), PLACE_NORTH_RIM, {{STOP, 2977, 0}}}});
    check_place(PLACE_EAST_RIM, {
        {nullptr, line({WORD_LOOK, WORD_VIEW}), PLACE_EAST_RIM, {{STOP, 3158, 0}}},
        {state_of(PLACE_SUMMIT, 5), line({WORD_LOOK, OBJ_MIRROR}), PLACE_EAST_RIM, {{TYPED, 3155, PLACE_SUMMIT}}},
    });
    check_place(PLACE_WEST_RIM, {
        {nullptr, line({WORD_LOOK, WORD_TRAIL}), PLACE_WEST_RIM, {{STOP, 2976, 0}}},
        {nullptr, line({WORD_TRAIL}), PLACE_WEST_RIM, {{STOP, 2638, 0}}},
    });
    check_place(PLACE_SOUTH_RIM, {
        {nullptr, line({WORD_LOOK, WORD_TRAIL}), PLACE_SOUTH_RIM, {{0, 3274, 0}, {STOP, LINE_BREAK, 0}}},
        // "Climb summit" is a way up the trail.
        {nullptr, line({WORD_CLIMB, PLACE_SUMMIT}), PLACE_LOWER_SLOPE, {}},
        // Up the trail, as the lodestone allows: its needle pointing west
        // blocks the way the trail runs; north and north-east block the
        // bends above.
        {heading(7), line({WORD_UP}), PLACE_SOUTH_RIM, refused_on_trail(WORD_UP, 2295, WORD_WEST)},
        {heading(1), line({WORD_TRAIL}), PLACE_SOUTH_RIM, refused_on_trail(WORD_UP, 2307, WORD_NORTHWEST)},
        {heading(2), line({WORD_CLIMB}), PLACE_SOUTH_RIM, refused_on_trail(WORD_UP, 2307, WORD_NORTH)},
        {heading(3), line({WORD_UP}), PLACE_LOWER_SLOPE, {}},
        {state_of(OBJ_HEADING, 7), line({WORD_UP}), PLACE_LOWER_SLOPE, {}},
        // The way south-west is drawn whenever the row is reached, moving
        // or not; a command that is no movement never reaches it.
        {nullptr, line({WORD_WAIT}), PLACE_SOUTH_RIM, {}, 0, 1},
        {nullptr, line({WORD_TAKE, OBJ_CAIRN}), PLACE_SOUTH_RIM, {}, 0, 0},
    });
}

// --- The trail ----------------------------------------------------------------

TEST_F(Dunes, TrailExits) {
    const exit_map lower = {{WORD_DOWN, PLACE_SOUTH_RIM}, {WORD_SOUTH, PLACE_SOUTH_RIM}, {WORD_SAND, PLACE_SOUTH_RIM},
        {WORD_BRINK, PLACE_SOUTH_RIM}, {WORD_UP, PLACE_UPPER_SLOPE}, {WORD_NORTHEAST, PLACE_UPPER_SLOPE},
                            {WORD_CLIMB, PLACE_UPPER_SLOPE}, {WORD_UPSLOPE, PLACE_UPPER_SLOPE}, {WORD_JUMP,
                                PLACE_WEST_RIM}, {WORD_EXITS, PLACE_WEST_RIM}};
    exit_map lower_from_592 = lower;
    lower_from_592[WORD_TRAIL] = PLACE_SOUTH_RIM;
    exit_map lower_from_589 = lower;
    lower_from_589[WORD_TRAIL] = PLACE_UPPER_SLOPE;
    const exit_map upper = {{WORD_DOWN, PLACE_LOWER_SLOPE}, {WORD_WEST, PLACE_LOWER_SLOPE}, {WORD_UP, PLACE_SUMMIT},
        {WORD_SOUTHEAST, PLACE_SUMMIT}, {WORD_UPSLOPE, PLACE_SUMMIT}, {WORD_CLIMB, PLACE_SUMMIT}, {WORD_JUMP,
            PLACE_NORTH_RIM}};
    exit_map upper_from_593 = upper;
    upper_from_593[WORD_TRAIL] = PLACE_LOWER_SLOPE;
    upper_from_593[WORD_BACK] = PLACE_SUMMIT;
    exit_map upper_from_591 = upper;
    upper_from_591[WORD_TRAIL] = PLACE_SUMMIT;
    const exit_map summit = {{WORD_DOWN, PLACE_UPPER_SLOPE}, {WORD_TRAIL, PLACE_UPPER_SLOPE}, {WORD_BACK,
        PLACE_UPPER_SLOPE}};
    exit_map summit_alone = summit;
    summit_alone[WORD_JUMP] = PLACE_GONE;
    // "Go jump" is no leap: a leap is the word alone or with a way down.
    const auto no_leap = [](exit_map m) { return without(m, {WORD_JUMP, WORD_EXITS}); };
    check_sweeps({
        {PLACE_LOWER_SLOPE, no_heading, lower, no_leap(lower)},
        {PLACE_LOWER_SLOPE, came_from(PLACE_UPPER_SLOPE), lower_from_592, no_leap(lower_from_592)},
        {PLACE_LOWER_SLOPE, came_from(PLACE_SOUTH_RIM), lower_from_589, no_leap(lower_from_589)},
        {PLACE_UPPER_SLOPE, no_heading, upper, no_leap(upper)},
        {PLACE_UPPER_SLOPE, came_from(PLACE_SUMMIT), upper_from_593, no_leap(upper_from_593)},
        {PLACE_UPPER_SLOPE, came_from(PLACE_LOWER_SLOPE), upper_from_591, no_leap(upper_from_591)},
        {PLACE_SUMMIT, no_heading, summit_alone, summit},
    });
}

TEST_F(Dunes, LowerSlopeRows) {
    check_place(PLACE_LOWER_SLOPE, {
        {nullptr, line({WORD_LOOK, WORD_NAVE}), PLACE_LOWER_SLOPE, {{STOP, 3022, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PINNACLE}), PLACE_LOWER_SLOPE, {{STOP, 3016, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_LOWER_SLOPE, {{STOP, 3017, 0}}},
        {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_LOWER_SLOPE, {{STOP_ARG, 3007, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_LOWER_SLOPE, {{STOP, 3020, 0}}},
        // Down, by the lodestone's leave.
        {heading(5), line({WORD_DOWN}), PLACE_LOWER_SLOPE, refused_on_trail(WORD_DOWN, 2295, WORD_SOUTH)},
        {heading(3), line({WORD_GO, WORD_BRINK}), PLACE_LOWER_SLOPE, refused_on_trail(WORD_DOWN, 2307, WORD_SOUTHEAST)},
        {heading(2), line({WORD_DOWN}), PLACE_SOUTH_RIM, {{0, 2577, 0}}},
        {heading(1), line({WORD_DOWN}), PLACE_SOUTH_RIM, {}},
        // Up.
        {heading(2), line({WORD_UP}), PLACE_LOWER_SLOPE, refused_on_trail(WORD_UP, 2295, WORD_NORTHEAST)},
        {heading(4), line({WORD_UPSLOPE}), PLACE_LOWER_SLOPE, refused_on_trail(WORD_UP, 2307, WORD_EAST)},
        {heading(8), line({WORD_UP}), PLACE_UPPER_SLOPE, {}},
        // A leap: refused while the needle points west, else down to the
        // west rim with the needle spun.
        {heading(6), line({WORD_JUMP}), PLACE_LOWER_SLOPE, {{STOP_ARG, 2299, WORD_WEST}}},
        {heading(5), line({WORD_JUMP, WORD_DOWN}), PLACE_WEST_RIM, {{ARG, 2304, 0}}, 1, 1},
        {heading(5), line({WORD_EXITS}), PLACE_WEST_RIM, {{ARG, 2304, 0}}, 1, 1},
        {nullptr, line({WORD_JUMP, OBJ_CAIRN}), PLACE_LOWER_SLOPE, {}, 0},
        // A drop asks first; a bare drop asks nothing.
        {[] { carry(OBJ_VASE); }, line({WORD_DROP, OBJ_VASE}), PLACE_LOWER_SLOPE, {{SAY_STOP | SAY_REFVAR,
            VAR_PROMPT_TEXT, 0}}},
        {nullptr, line({WORD_DROP}), PLACE_LOWER_SLOPE, {}, 0},
    });
    EXPECT_EQ(value[VAR_QUESTION], 0);
    fresh_world(PLACE_LOWER_SLOPE);
    carry(OBJ_VASE);
    at_place(line({WORD_DROP, OBJ_VASE}));
    EXPECT_EQ(value[VAR_QUESTION], Q_PLACES_591_592);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2310);
    // The leap spins the needle whether or not the lodestone is carried.
    fresh_world(PLACE_LOWER_SLOPE);
    rseed = seed_where({8}, [](const std::vector<int> &d) { return d[0] == 4; });
    at_place(line({WORD_JUMP}));
    EXPECT_EQ(value[OBJ_HEADING], 5);
}

TEST_F(Dunes, UpperSlopeRows) {
    check_place(PLACE_UPPER_SLOPE, {
        {nullptr, line({WORD_LOOK, WORD_NAVE}), PLACE_UPPER_SLOPE, {{STOP_ARG, 3022, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TRAIL}), PLACE_UPPER_SLOPE, {{STOP, 3015, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UPSLOPE}), PLACE_UPPER_SLOPE, {{STOP, 3019, 0}}},
        {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_UPPER_SLOPE, {{STOP_ARG, 3007, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BRINK}), PLACE_UPPER_SLOPE, {{STOP, 3018, 0}}},
        {heading(7), line({WORD_DOWN}), PLACE_UPPER_SLOPE, refused_on_trail(WORD_DOWN, 2295, WORD_WEST)},
        {heading(5), line({WORD_WEST}), PLACE_UPPER_SLOPE, refused_on_trail(WORD_DOWN, 2307, WORD_SOUTHWEST)},
        {heading(4), line({WORD_DOWN}), PLACE_LOWER_SLOPE, {}},
        {heading(4), line({WORD_UP}), PLACE_UPPER_SLOPE, refused_on_trail(WORD_UP, 2295, WORD_SOUTHEAST)},
        {heading(6), line({WORD_CLIMB}), PLACE_UPPER_SLOPE, refused_on_trail(WORD_UP, 2307, WORD_SOUTH)},
        {heading(7), line({WORD_UP}), PLACE_SUMMIT, {}},
        {heading(8), line({WORD_JUMP}), PLACE_UPPER_SLOPE, {{STOP_ARG, 2299, WORD_NORTH}}},
        {heading(3), line({WORD_JUMP}), PLACE_NORTH_RIM, {{ARG, 2304, 1}}, 1, 1},
        {nullptr, line({WORD_CLIFF}), PLACE_UPPER_SLOPE, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_GO, WORD_SAND}), PLACE_UPPER_SLOPE, {{STOP, 3023, 0}}},
    });
    // The needle, spun by a leap from here, never settles east.
    fresh_world(PLACE_UPPER_SLOPE);
    rseed = seed_where({7}, [](const std::vector<int> &d) { return d[0] == 2; });
    at_place(line({WORD_JUMP}));
    EXPECT_EQ(value[OBJ_HEADING], 8);
    EXPECT_TRUE(bitest(OBJ_HEADING, OFLAG_HEADING_LEAPT));
    // The first climb to the summit forgets that the summit was seen.
    fresh_world(PLACE_UPPER_SLOPE);
    bitmod('s', PLACE_SUMMIT, PFLAG_SUMMIT_UNCLIMBED);
    bitmod('s', PLACE_SUMMIT, PFLAG_VISITED);
    at_place(line({WORD_UP}));
    EXPECT_FALSE(bitest(PLACE_SUMMIT, PFLAG_SUMMIT_UNCLIMBED));
    EXPECT_FALSE(bitest(PLACE_SUMMIT, PFLAG_VISITED));
    fresh_world(PLACE_UPPER_SLOPE);
    bitmod('s', PLACE_SUMMIT, PFLAG_VISITED);
    at_place(line({WORD_UP}));
    EXPECT_TRUE(bitest(PLACE_SUMMIT, PFLAG_VISITED));
    // Something sent off from the trail is lost among the dunes.
    fresh_world(PLACE_UPPER_SLOPE);
    at_place(line({WORD_TAKE, OBJ_CAIRN}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1686);
    EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
}

TEST_F(Dunes, SummitRows) {
    const auto bauble = [](int state) {
        return [state] {
            carry(OBJ_BAUBLE);
            value[OBJ_BAUBLE] = state;
        };
    };
    check_place(PLACE_SUMMIT, {
        {nullptr, line({WORD_LOOK, PLACE_PRECIPICE}), PLACE_SUMMIT, {{STOP, 3012, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TRAIL}), PLACE_SUMMIT, {{STOP, 3014, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_SUMMIT, {{STOP, 3021, 0}}},
        {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_SUMMIT, {{STOP_ARG, 3007, 1}}},
        // The marks are the cairn's.
        {nullptr, line({WORD_CLIMB, OBJ_MARKS}), PLACE_SUMMIT, {{TYPED, 1703, VAR_ARG2}}, 1, 1},
        // Down, by the lodestone's leave.
        {heading(3), line({WORD_DOWN}), PLACE_SUMMIT, {{STOP, 2308, 0}}},
        {heading(8), line({WORD_TRAIL}), PLACE_SUMMIT, refused_on_trail(WORD_DOWN, 2295, WORD_NORTH)},
        {heading(7), line({WORD_BACK}), PLACE_SUMMIT, refused_on_trail(WORD_DOWN, 2307, WORD_NORTHWEST)},
        {heading(5), line({WORD_DOWN}), PLACE_UPPER_SLOPE, {}},
        // A compass word goes nowhere, named as typed.
        {nullptr, line({WORD_GO, WORD_EAST}), PLACE_SUMMIT, {{SAY_ARG | SAY_ARGVAR, 2296, VAR_WORK_WORD}}},
        {heading(3), line({WORD_EAST}), PLACE_SUMMIT, {{STOP_ARG, 2294, WORD_EAST}}},
        {nullptr, line({WORD_CLIFF}), PLACE_SUMMIT, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_SAND}), PLACE_SUMMIT, {{STOP, 3023, 0}}},
        {nullptr, line({WORD_UPSLOPE}), PLACE_SUMMIT, {{STOP, REPLY_THERE_ALREADY, 0}}},
        // The bauble laid on the cairn, by name or as the only thing held.
        {bauble(1), line({WORD_DROP, OBJ_BAUBLE}), PLACE_SUMMIT, {{STOP, 2628, 0}}},
        {bauble(1), line({WORD_DROP}), PLACE_SUMMIT, {{STOP, 2628, 0}}},
        {bauble(2), line({WORD_DROP, OBJ_BAUBLE}), PLACE_SUMMIT, {}, 0},
    });
    // A leap from the summit is the end.
    fresh_world(PLACE_SUMMIT);
    EXPECT_EQ(at_place(line({WORD_JUMP})).place, PLACE_GONE);
    EXPECT_EQ(first(said_log, 2), (std::vector<said>{{ARG, 2304, 2}, {SAY_ARG | SAY_ARGVAR, 1502, VAR_DEATHS}}));

    fresh_world(PLACE_SUMMIT);
    at_place(line({WORD_SOUTHEAST}));
    EXPECT_EQ(value[VAR_WORK_WORD], WORD_SOUTHEAST);
    EXPECT_EQ(value[VAR_DIRECTION_WORD], WORD_SOUTHEAST);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    EXPECT_NE(wording(said_log.back()).find("south-east"), std::string::npos);

    fresh_world(PLACE_SUMMIT);
    bauble(1)();
    at_place(line({WORD_DROP}));
    EXPECT_EQ(value[OBJ_BAUBLE], 2);
    EXPECT_EQ(value[OBJ_CAIRN], 1);
    EXPECT_EQ(location[OBJ_BAUBLE], PLACE_CARRIED);

    // Taking the lodestone the first time settles its needle north-east.
    for (auto [state, after] : {std::pair{0, 2}, {5, 5}}) {
        fresh_world(PLACE_SUMMIT);
        value[OBJ_HEADING] = state;
        set_location(OBJ_HEADING, PLACE_SUMMIT);
        EXPECT_EQ(at_place(line({WORD_TAKE, OBJ_HEADING})).loop, 0);
        EXPECT_EQ(value[OBJ_HEADING], after);
    }
    // Naming the marks brings them here.
    fresh_world(PLACE_SUMMIT);
    at_place(line({WORD_LOOK, OBJ_MARKS}));
    EXPECT_EQ(location[OBJ_MARKS], PLACE_SUMMIT);
    // Down without the lodestone: the hint offer moves down the trail too.
    fresh_world(PLACE_SUMMIT);
    bitmod('s', PLACE_SUMMIT, PFLAG_HINT_AVAILABLE);
    at_place(line({WORD_DOWN}));
    EXPECT_FALSE(bitest(PLACE_SUMMIT, PFLAG_HINT_AVAILABLE));
    EXPECT_TRUE(bitest(PLACE_UPPER_SLOPE, PFLAG_HINT_AVAILABLE));
}

// --- The dune cells and the caves ----------------------------------------------

// Each cell's compass exits, north to north-west (0: none).
struct cell_ways {
    int place;
    std::array<int, 8> to;
};
const cell_ways CELLS[] = {
    {PLACE_DUNES_594, {0, 0, PLACE_DUNE_EDGE_623, PLACE_UPPER_TERRACE, PLACE_DUNES_595, PLACE_DUNES_600, 0, 0}},
                {PLACE_DUNES_595, {PLACE_DUNES_594, PLACE_DUNE_EDGE_623, PLACE_UPPER_TERRACE, PLACE_MIDDLE_TERRACE,
                    PLACE_DUNES_596, PLACE_DUNES_601, PLACE_DUNES_600, 0}},
    {PLACE_DUNES_596, {PLACE_DUNES_595, PLACE_UPPER_TERRACE, PLACE_MIDDLE_TERRACE, PLACE_LOWEST_TERRACE,
        PLACE_DUNES_597, PLACE_DUNES_602, PLACE_DUNES_601, PLACE_DUNES_600}}, {PLACE_DUNES_597, {PLACE_DUNES_596,
            PLACE_MIDDLE_TERRACE, PLACE_LOWEST_TERRACE, PLACE_DUNE_EDGE_624, PLACE_DUNES_598, PLACE_DUNES_603,
                PLACE_DUNES_602, PLACE_DUNES_601}},
    {PLACE_DUNES_598, {PLACE_DUNES_597, PLACE_LOWEST_TERRACE, PLACE_DUNE_EDGE_624, PLACE_DUNE_EDGE_625,
        PLACE_DUNES_599, 0, PLACE_DUNES_603, PLACE_DUNES_602}},   {PLACE_DUNES_599, {PLACE_DUNES_598,
            PLACE_DUNE_EDGE_624, PLACE_DUNE_EDGE_625, PLACE_EDGE_OF_SANDS, PLACE_ABYSS_EDGE, 0, 0, PLACE_DUNES_603}},
    {PLACE_DUNES_600, {0, PLACE_DUNES_594, PLACE_DUNES_595, PLACE_DUNES_596, PLACE_DUNES_601, PLACE_DUNES_607,
        PLACE_DUNES_606, PLACE_DUNES_604}},   {PLACE_DUNES_601, {PLACE_DUNES_600, PLACE_DUNES_595, PLACE_DUNES_596,
            PLACE_DUNES_597, PLACE_DUNES_602, PLACE_DUNES_608, PLACE_DUNES_607, PLACE_DUNES_606}},
    {PLACE_DUNES_602, {PLACE_DUNES_601, PLACE_DUNES_596, PLACE_DUNES_597, PLACE_DUNES_598, PLACE_DUNES_603, 0,
        PLACE_DUNES_608, PLACE_DUNES_607}},   {PLACE_DUNES_603, {PLACE_DUNES_602, PLACE_DUNES_597, PLACE_DUNES_598,
            PLACE_DUNES_599, 0, 0, 0, PLACE_DUNES_608}},
    {PLACE_DUNES_604, {0, 0, 0, PLACE_DUNES_600, PLACE_DUNES_606, PLACE_DUNES_609, 0, PLACE_SAND_CAVE}},
                {PLACE_DUNES_606, {PLACE_DUNES_604, 0, PLACE_DUNES_600, PLACE_DUNES_601, PLACE_DUNES_607,
                    PLACE_DUNES_610, PLACE_DUNES_609, 0}},
    {PLACE_DUNES_607, {PLACE_DUNES_606, PLACE_DUNES_600, PLACE_DUNES_601, PLACE_DUNES_602, PLACE_DUNES_608,
        PLACE_DUNES_611, PLACE_DUNES_610, PLACE_DUNES_609}}, {PLACE_DUNES_608, {PLACE_DUNES_607, PLACE_DUNES_601,
            PLACE_DUNES_602, PLACE_DUNES_603, 0, PLACE_DUNES_612, PLACE_DUNES_611, PLACE_DUNES_610}},
    {PLACE_DUNES_609, {0, PLACE_DUNES_604, PLACE_DUNES_606, PLACE_DUNES_607, PLACE_DUNES_610, PLACE_EAST_RIM,
        PLACE_DUNES_614, PLACE_DUNES_613}},   {PLACE_DUNES_610, {PLACE_DUNES_609, PLACE_DUNES_606, PLACE_DUNES_607,
            PLACE_DUNES_608, PLACE_DUNES_611, PLACE_DUNES_615, PLACE_EAST_RIM, PLACE_DUNES_614}},
    {PLACE_DUNES_611, {PLACE_DUNES_610, PLACE_DUNES_607, PLACE_DUNES_608, 0, PLACE_DUNES_612, 0, PLACE_DUNES_615,
        PLACE_EAST_RIM}},     {PLACE_DUNES_612, {PLACE_DUNES_611, PLACE_DUNES_608, 0, 0, 0,
            PLACE_SOUTH_WEST_DUNE_CAVE, 0, PLACE_DUNES_615}},
    {PLACE_DUNES_613, {0, 0, 0, PLACE_DUNES_609, PLACE_DUNES_614, PLACE_DUNES_616, 0, PLACE_NORTH_WEST_DUNE_CAVE}},
                {PLACE_DUNES_614, {PLACE_DUNES_613, 0, PLACE_DUNES_609, PLACE_DUNES_610, PLACE_NORTH_RIM,
                    PLACE_DUNES_617, PLACE_DUNES_616, 0}},
    {PLACE_DUNES_615, {PLACE_SOUTH_RIM, PLACE_DUNES_610, PLACE_DUNES_611, PLACE_DUNES_612, 0, 0, 0, PLACE_DUNES_617}},
              {PLACE_DUNES_616, {0, PLACE_DUNES_613, PLACE_DUNES_614, PLACE_WEST_RIM, PLACE_DUNES_617, 0, 0, 0}},
    {PLACE_DUNES_617, {PLACE_DUNES_616, PLACE_DUNES_614, PLACE_WEST_RIM, PLACE_DUNES_615, 0, 0, 0, 0}},
};

TEST_F(Dunes, CellExits) {
    std::vector<sweep> sweeps;
    for (const cell_ways &c : CELLS) {
        exit_map m;
        for (int i = 0; i < 8; i++)
            if (c.to[size_t(i)]) m[WORD_NORTH + i] = c.to[size_t(i)];
        if (c.place == PLACE_DUNES_599) m[WORD_DOWN] = PLACE_ABYSS_EDGE;
        // Into a cave by its mouth: "in", the hollow, the opening.
        const std::map<int, int> caves = {{PLACE_DUNES_604, PLACE_SAND_CAVE},
                                          {PLACE_DUNES_612, PLACE_SOUTH_WEST_DUNE_CAVE},
                                          {PLACE_DUNES_613, PLACE_NORTH_WEST_DUNE_CAVE}};
        if (caves.count(c.place)) m[WORD_IN] = m[WORD_HOLLOW] = m[WORD_OPENING] = caves.at(c.place);
        sweeps.push_back({c.place, nullptr, m, m});
    }
    // Out of a cave, back the way in.
    for (auto [cave, back, to] : {std::tuple{PLACE_SAND_CAVE, WORD_SOUTHEAST, PLACE_DUNES_604},
                                  {PLACE_NORTH_WEST_DUNE_CAVE, WORD_SOUTHEAST, PLACE_DUNES_613},
                                  {PLACE_SOUTH_WEST_DUNE_CAVE, WORD_NORTHEAST, PLACE_DUNES_612}}) {
        const exit_map out = {{back, to}, {WORD_OUT, to}, {WORD_HOLLOW, to}, {WORD_EXITS, to}};
        sweeps.push_back({cave, nullptr, out, out});
    }
    check_sweeps(sweeps);
}

TEST_F(Dunes, CellAndCaveRows) {
    for (int here : {PLACE_DUNES_594, PLACE_DUNES_604, PLACE_DUNES_612, PLACE_DUNES_613, PLACE_DUNES_617}) {
        check_place(here, {
            {nullptr, line({WORD_GO, WORD_EXITS}), here, {{STOP, REPLY_WHICH_WAY, 0}}},
            {nullptr, line({WORD_LOOK, WORD_SOUTH}), here, {}, 0},
        });
    }
    check_place(PLACE_DUNES_604, {{nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_DUNES_604, {{STOP_ARG, 3024, 0}}}});
    check_place(PLACE_DUNES_612, {{nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_DUNES_612, {{STOP_ARG, 3024, 1}}}});
    check_place(PLACE_DUNES_613, {{nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_DUNES_613, {{STOP_ARG, 3024, 0}}}});
    check_place(PLACE_DUNES_600, {{nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_DUNES_600, {}, 0}});
    check_place(PLACE_SAND_CAVE, {
        {nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_SAND_CAVE, {{STOP, 3025, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCKFALL}), PLACE_SAND_CAVE, {{STOP, 3026, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WATERS}), PLACE_SAND_CAVE, {{STOP, 3027, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NAVE}), PLACE_SAND_CAVE, {{STOP, 3022, 0}}},
    });
    for (int here : {PLACE_NORTH_WEST_DUNE_CAVE, PLACE_SOUTH_WEST_DUNE_CAVE}) {
        check_place(here, {
            {nullptr, line({WORD_LOOK, WORD_HOLLOW}), here, {{STOP, 2368, 0}}},
            {nullptr, line({WORD_LOOK, WORD_EXITS}), here, {{STOP, 3027, 0}}},
        });
    }
    // The marks: the sky everywhere, the hollow only beside one, the cliff
    // only below it.
    const std::tuple<int, int, bool> marks[] = {
        {PLACE_DUNES_594, WORD_SKY, true},           {PLACE_DUNES_594, WORD_HOLLOW, false},
        {PLACE_DUNES_612, WORD_HOLLOW, true},        {PLACE_DUNES_613, WORD_VIEW, true},
        {PLACE_DUNES_604, WORD_CLIFF, true},         {PLACE_DUNES_600, WORD_CLIFF, false},
        {PLACE_SAND_CAVE, WORD_STONE, true},         {PLACE_NORTH_WEST_DUNE_CAVE, WORD_HOLLOW, true},
        {PLACE_SOUTH_WEST_DUNE_CAVE, WORD_ROCKFALL, false},
    };
    for (auto [here, word, mark] : marks) {
        fresh_world(here);
        at_place(line({WORD_TAKE, word}));
        EXPECT_EQ(marked(), mark) << here << " " << word;
    }
}

// --- The edge -----------------------------------------------------------------

TEST_F(Dunes, EdgeExits) {
    const exit_map edge_of_sands = {{WORD_NORTH, PLACE_DUNE_EDGE_625}, {WORD_NORTHWEST, PLACE_DUNES_599}, {WORD_WEST,
        PLACE_ABYSS_EDGE}, {WORD_SOUTH, PLACE_EDGE_GATE}, {WORD_UP, PLACE_DUNE_EDGE_625}};
    exit_map edge_of_sands_low = edge_of_sands;
    edge_of_sands_low[WORD_UP] = PLACE_EDGE_GATE;
    const exit_map abyss = {{WORD_NORTH, PLACE_DUNES_599}, {WORD_CLIMB, PLACE_DUNES_599}, {WORD_UP, PLACE_DUNES_599},
        {WORD_SOUTHEAST, PLACE_EDGE_GATE}, {WORD_EAST, PLACE_EDGE_OF_SANDS}, {WORD_NORTHEAST, PLACE_DUNE_EDGE_625}};
    // Through the gate: east, in, or into the gate, its doorway or the
    // tunnel (and the opening, hole or cave that is the tunnel's mouth).
    const exit_map gate = {{WORD_NORTH, PLACE_EDGE_OF_SANDS}, {WORD_DOWN, PLACE_EDGE_OF_SANDS}, {WORD_NORTHWEST,
        PLACE_ABYSS_EDGE}, {WORD_EAST, PLACE_GATE_PASSAGE}, {WORD_IN, PLACE_GATE_PASSAGE}, {WORD_HOLE,
            PLACE_GATE_PASSAGE}, {WORD_OPENING, PLACE_GATE_PASSAGE}, {WORD_CAVERN, PLACE_GATE_PASSAGE},
                           {OBJ_GATE, PLACE_GATE_PASSAGE}, {WORD_DOORWAY, PLACE_GATE_PASSAGE},
                           {WORD_TUNNEL, PLACE_GATE_PASSAGE}};
    // Down (the ramp of rock) is west; the ramp's word alone goes nowhere.
    const exit_map lookout = {{WORD_WEST, PLACE_MIDDLE_TERRACE}, {WORD_DOWN, PLACE_MIDDLE_TERRACE},
        {PLACE_UPPER_TERRACE, PLACE_MIDDLE_TERRACE}, {WORD_NORTHWEST, PLACE_UPPER_TERRACE},
        {WORD_SOUTHWEST, PLACE_LOWEST_TERRACE}};
    auto terrace = [](std::initializer_list<std::pair<const int, int>> ways, int d) {
        exit_map m(ways);
        m[d] = m[WORD_UP] = m[WORD_CLIMB] = m[PLACE_UPPER_TERRACE] = PLACE_LOOKOUT_POINT;
        return m;
    };
    const exit_map upper = terrace({{WORD_NORTH, PLACE_DUNE_EDGE_623}, {WORD_NORTHWEST, PLACE_DUNES_594}, {WORD_WEST,
        PLACE_DUNES_595}, {WORD_SOUTHWEST, PLACE_DUNES_596}, {WORD_SOUTH, PLACE_MIDDLE_TERRACE}}, WORD_SOUTHEAST);
    const exit_map middle = terrace({{WORD_NORTH, PLACE_UPPER_TERRACE}, {WORD_SOUTH, PLACE_LOWEST_TERRACE},
        {WORD_SOUTHWEST, PLACE_DUNES_597}, {WORD_WEST, PLACE_DUNES_596}, {WORD_NORTHWEST, PLACE_DUNES_595}}, WORD_EAST);
    const exit_map lowest = terrace({{WORD_NORTH, PLACE_MIDDLE_TERRACE}, {WORD_NORTHWEST, PLACE_DUNES_596},
        {WORD_WEST, PLACE_DUNES_597}, {WORD_SOUTHWEST, PLACE_DUNES_598},
        {WORD_SOUTH, PLACE_DUNE_EDGE_624}}, WORD_NORTHEAST);
    const exit_map edge623 = {{WORD_WEST, PLACE_DUNES_594}, {WORD_SOUTHWEST, PLACE_DUNES_595}, {WORD_SOUTH,
        PLACE_UPPER_TERRACE}};
    const exit_map edge624 = {{WORD_NORTH, PLACE_LOWEST_TERRACE}, {WORD_NORTHWEST, PLACE_DUNES_597}, {WORD_WEST,
        PLACE_DUNES_598}, {WORD_SOUTHWEST, PLACE_DUNES_599}, {WORD_SOUTH, PLACE_DUNE_EDGE_625}};
    const exit_map edge625 = {{WORD_NORTH, PLACE_DUNE_EDGE_624}, {WORD_NORTHWEST, PLACE_DUNES_598}, {WORD_WEST,
        PLACE_DUNES_599}, {WORD_SOUTHWEST, PLACE_ABYSS_EDGE}, {WORD_DOWN, PLACE_EDGE_OF_SANDS}, {WORD_SOUTH,
            PLACE_EDGE_OF_SANDS}};
    check_sweeps({
        {PLACE_EDGE_OF_SANDS, no_heading, edge_of_sands, edge_of_sands},
        {PLACE_EDGE_OF_SANDS, low_draw, edge_of_sands_low, edge_of_sands_low},
        {PLACE_ABYSS_EDGE, no_heading, abyss, abyss},
        {PLACE_UPPER_TERRACE, no_heading, upper, upper},
        {PLACE_MIDDLE_TERRACE, no_heading, middle, middle},
        {PLACE_LOWEST_TERRACE, no_heading, lowest, lowest},
        {PLACE_DUNE_EDGE_623, no_heading, edge623, edge623},
        {PLACE_DUNE_EDGE_624, no_heading, edge624, edge624},
        {PLACE_DUNE_EDGE_625, no_heading, edge625, edge625},
        {PLACE_EDGE_GATE, no_heading, gate, gate},
        {PLACE_LOOKOUT_POINT, no_heading, lookout, lookout},
    });
}

TEST_F(Dunes, EdgeRows) {
    check_place(PLACE_EDGE_OF_SANDS, {
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_EDGE_OF_SANDS, {{STOP, 3059, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_FALLS_NOOK}), PLACE_EDGE_OF_SANDS, {{STOP, 3057, 0}}},
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_EDGE_OF_SANDS, {{STOP_ARG, 3427, 1}}},
        // The opening across the gully: out of reach, after the lodestone's
        // say on the way east.
        {nullptr, line({WORD_IN}), PLACE_EDGE_OF_SANDS, {{STOP_ARG, 2317, 0}}},
        {heading(6), line({WORD_GO, WORD_HOLE}), PLACE_EDGE_OF_SANDS, {{STOP_ARG, 2317, 1}}},
        {heading(3), line({WORD_CAVERN}), PLACE_EDGE_OF_SANDS, {{STOP_ARG, 2294, WORD_EAST}}},
        {nullptr, line({WORD_GULLY}), PLACE_EDGE_OF_SANDS, {{STOP, REPLY_THERE_ALREADY, 0}}},
        // "Climb" alone: nothing to climb.
        {nullptr, line({WORD_CLIMB}), PLACE_EDGE_OF_SANDS, {{STOP, 3492, 0}}},
        {nullptr, line({WORD_TAKE, WORD_UP}), PLACE_EDGE_OF_SANDS, {}, 0},
    });
    check_place(PLACE_ABYSS_EDGE, {
        {nullptr, line({WORD_LOOK, WORD_ROCKFALL}), PLACE_ABYSS_EDGE, {{STOP, 3058, 0}}},
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_ABYSS_EDGE, {{STOP_ARG, 3427, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_DUNES_599, {}},
        {nullptr, line({WORD_GO, WORD_GULLY}), PLACE_ABYSS_EDGE, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // The terraces: up to the lookout by their own way, checked against the
    // lodestone whatever word is used.
    for (auto [here, d] : {std::pair{PLACE_UPPER_TERRACE, WORD_SOUTHEAST}, {PLACE_MIDDLE_TERRACE, WORD_EAST},
               {PLACE_LOWEST_TERRACE,
        WORD_NORTHEAST}}) {
        check_place(here, {
            {nullptr, line({WORD_LOOK, WORD_RAMP}), here, {{STOP, 2978, 0}}},
            {nullptr, line({WORD_CLIMB, WORD_RAMP}), PLACE_LOOKOUT_POINT, {}},
            {heading(d - 744), line({WORD_UP}), here, {{STOP_ARG, 2294, d}}},
            {heading(d - 744), line({WORD_CLIMB, PLACE_UPPER_TERRACE}), here, {{STOP_ARG, 2294, d}}},
            {heading(7), line({WORD_CLIMB}), PLACE_LOOKOUT_POINT, {}},
        });
    }
    check_place(PLACE_DUNE_EDGE_625, {
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_DUNE_EDGE_625, {{STOP_ARG, 3427, 2}}},
        {nullptr, line({WORD_LOOK, PLACE_FALLS_NOOK}), PLACE_DUNE_EDGE_625, {{STOP, 3057, 0}}},
        // The look goes on at the dune edge: the word procedures answer.
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_DUNE_EDGE_625, {}, 0},
        {nullptr, line({WORD_CLIMB, WORD_DOWN}), PLACE_EDGE_OF_SANDS, {}},
    });
    check_place(PLACE_DUNE_EDGE_623, {{nullptr, line({WORD_CLIMB}), PLACE_DUNE_EDGE_623, {{STOP, 3492, 0}}}});
    check_place(PLACE_EDGE_GATE, {
        {nullptr, line({WORD_LOOK, WORD_CAVERN}), PLACE_EDGE_GATE, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_GULLY}), PLACE_EDGE_GATE, {{STOP_ARG, 3427, 3}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_EDGE_GATE, {}, 0},
        {nullptr, line({WORD_GO, WORD_OPENING}), PLACE_GATE_PASSAGE, {{0, 2361, 0}}},
        {heading(4), line({WORD_HOLE}), PLACE_EDGE_GATE, {{STOP_ARG, 2294, WORD_EAST}}},
        {nullptr, line({WORD_SOUTHWEST}), PLACE_EDGE_GATE, {{STOP, 2412, 0}}},
    });
    check_place(PLACE_LOOKOUT_POINT, {
        {nullptr, line({WORD_LOOK, WORD_SAND}), PLACE_LOOKOUT_POINT, {{STOP_ARG, 3289, 16}}},
        {nullptr, line({WORD_LOOK, WORD_TERRACES}), PLACE_LOOKOUT_POINT, {{STOP, 2978, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_LOOKOUT_POINT, {{STOP, 3199, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_TAPESTRY_ROOM}), PLACE_LOOKOUT_POINT, {{STOP, 3200, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OVERHANG}), PLACE_LOOKOUT_POINT, {{STOP, 2709, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SKYLINE}), PLACE_LOOKOUT_POINT, {{STOP, 1971, 0}}},
        {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_LOOKOUT_POINT, {{STOP_ARG, 3007, 2}}},
        // No gallery and no waters here, named as typed, alone or not.
        {nullptr, line({WORD_GO, PLACE_WEST_END_OF_GALLERY}), PLACE_LOOKOUT_POINT,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_WATERS}), PLACE_LOOKOUT_POINT, {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG1}}, 1, 1},
        // "Down" is west while the lodestone is carried.
        {heading(7), line({WORD_DOWN}), PLACE_LOOKOUT_POINT, {{STOP_ARG, 2294, WORD_WEST}}},
        {heading(3), line({WORD_CLIMB, PLACE_UPPER_TERRACE}), PLACE_MIDDLE_TERRACE, {}},
    });
    fresh_world(PLACE_LOOKOUT_POINT);
    at_place(line({WORD_TAKE, WORD_ROCK}));
    EXPECT_TRUE(bitest(PLACE_SUMMIT, PFLAG_VISITED));
    EXPECT_TRUE(marked());
}

}  // namespace

namespace {

using namespace game_test;

class DunesTexts : public GameTest {};

// Every text the dunes say, and every place's descriptions, are written.
TEST_F(DunesTexts, Written) {
    fresh_world(PLACE_SUMMIT);
    for (int t : {2564, 2977, 2976, 3274, 3158, 2565, 2295, 2307, 2299, 2577, 3022, 3016, 3015, 3017, 3020,
                  3019, 3018, 3023, 3012, 3014, 3021, 2308, 2628, 1686, 3025, 3026, 3027, 2368, 3059, 3057,
                  3058, 2978, 2412, 2361, 3199, 3200})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int k = 0; k < 4; k++) EXPECT_FALSE(wording({SAY_ARG, 3427, k}).empty()) << k;
    for (int k = 0; k < 3; k++) EXPECT_FALSE(wording({SAY_ARG, 2304, k}).empty()) << k;
    for (int k = 0; k < 3; k++) EXPECT_FALSE(wording({SAY_ARG, 3007, k}).empty()) << k;
    for (int k = 0; k < 2; k++) EXPECT_FALSE(wording({SAY_ARG, 3024, k}).empty()) << k;
    for (int k = 0; k < 17; k++) EXPECT_FALSE(wording({SAY_ARG, 3289, k}).empty()) << k;
    for (int k = 0; k < 18; k++) EXPECT_FALSE(wording({SAY_ARG, 3290, k}).empty()) << k;
    for (int k = 0; k < 2; k++) EXPECT_FALSE(wording({SAY_ARG, 2317, k}).empty()) << k;
    value[VAR_WORK_WORD] = WORD_SOUTH;
    EXPECT_NE(wording({SAY_ARG | SAY_ARGVAR, 2296, VAR_WORK_WORD}).find("south"), std::string::npos);
    for (int p = PLACE_NORTH_RIM; p <= PLACE_LOOKOUT_POINT; p++) {
        EXPECT_FALSE(wording({SAY_DETAIL, p, 0}).empty()) << p;
        EXPECT_FALSE(wording({0, p, 0}).empty()) << p;
    }
    for (int p : {PLACE_NORTH_WEST_DUNE_CAVE, PLACE_SOUTH_WEST_DUNE_CAVE}) EXPECT_FALSE(wording({SAY_DETAIL, p,
        0}).empty()) << p;
}

// The sand of the slopes, the summit and the side caves, the edges and the shelf
// of the abyss, the steps of the terraces and the roofs of the caves are
// answered by a closer look.
TEST_F(Dunes, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_LOWER_SLOPE, "examine sand", {STOP_ARG, 3289, 7}},
        {PLACE_UPPER_SLOPE, "examine sand", {STOP_ARG, 3289, 8}},
        {PLACE_SUMMIT, "examine sand", {STOP_ARG, 3289, 8}},
        {PLACE_NORTH_WEST_DUNE_CAVE, "examine sand", {STOP_ARG, 3289, 10}},
        {PLACE_EDGE_OF_SANDS, "examine edge", {STOP_ARG, 3427, 1}},
        {PLACE_ABYSS_EDGE, "examine edge", {STOP_ARG, 3427, 0}},
        {PLACE_ABYSS_EDGE, "examine shelf", {STOP, 3058, 0}},
        {PLACE_UPPER_TERRACE, "examine steps", {STOP, 2978, 0}},
        // A cave's roof is sand, not the open sky.
        {PLACE_SAND_CAVE, "examine roof", {STOP, 3025, 0}},
        {PLACE_NORTH_WEST_DUNE_CAVE, "examine roof", {STOP_ARG, 3290, 17}},
        // Looking down over the edges.
        {PLACE_ABYSS_EDGE, "look down", {STOP_ARG, 3427, 0}},
        {PLACE_EDGE_GATE, "look down", {STOP_ARG, 3427, 3}},
        {PLACE_MIDDLE_TERRACE, "examine terraces", {STOP, 2978, 0}},
    };
    expect_replies(cases);
}

// What the looks of the dunes name answers a look where it is named: the
// dunes, their ridges, drifts and crests in every cell, the features of the
// cells' changing looks, the hill and the rim from the rim and the trail,
// and the edges and the gate.
TEST_F(Dunes, TheLooksNamesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_DUNES_594, "examine dunes", {STOP_ARG, 3289, 0}},
        {PLACE_DUNES_603, "examine ridges", {STOP_ARG, 3289, 0}},
        {PLACE_DUNES_604, "examine dune", {STOP_ARG, 3289, 0}},
        {PLACE_DUNES_607, "examine crest", {STOP_ARG, 3289, 1}},
        {PLACE_DUNES_611, "examine dune", {STOP_ARG, 3289, 2}},
        {PLACE_DUNES_612, "examine drift", {STOP_ARG, 3289, 3}},
        {PLACE_DUNES_612, "examine mouth", {STOP_ARG, 3024, 1}},
        {PLACE_DUNES_616, "examine ridge", {STOP_ARG, 3289, 5}},
        {PLACE_DUNES_616, "examine haze", {STOP_ARG, 3290, 6}},
        {PLACE_DUNES_617, "examine rain", {STOP_ARG, 3290, 10}},
        {PLACE_SAND_CAVE, "examine dunes", {STOP_ARG, 3289, 9}},
        {PLACE_NORTH_RIM, "examine hill", {STOP_ARG, 3290, 0}},
        {PLACE_SOUTH_RIM, "examine hill", {STOP_ARG, 3290, 1}},
        {PLACE_WEST_RIM, "examine rim", {STOP_ARG, 3290, 4}},
        {PLACE_EAST_RIM, "examine dunes", {STOP_ARG, 3289, 6}},
        {PLACE_LOWER_SLOPE, "examine slope", {STOP_ARG, 3290, 5}},
        {PLACE_SUMMIT, "examine ridge", {STOP_ARG, 3290, 3}},
        {PLACE_EDGE_OF_SANDS, "examine sands", {STOP_ARG, 3289, 11}},
        {PLACE_EDGE_GATE, "examine gate", {STOP_ARG, 3290, 12}},
        {PLACE_DUNE_EDGE_623, "examine edge", {STOP_ARG, 3290, 14}},
        {PLACE_DUNE_EDGE_624, "examine terrace", {STOP_ARG, 3290, 16}},
        {PLACE_LOWEST_TERRACE, "examine edge", {STOP_ARG, 3290, 15}},
    };
    expect_replies(cases);
    // The bowl of the dip answers only while the bowl itself is not here to
    // be looked at.
    check_place(PLACE_DUNES_610, {
        {nullptr, line({WORD_LOOK, OBJ_BOWL}), PLACE_DUNES_610, {{STOP_ARG, 3290, 8}}},
        {[] { location[OBJ_BOWL] = PLACE_DUNES_610; }, line({WORD_LOOK, OBJ_BOWL}), PLACE_DUNES_610, {}, 0},
    });
}

// The ways in that the looks promise: a cave's mouth "big enough to walk
// into" is entered by "enter" with the cave or its mouth, and the edge gate
// by "enter" with the gate, its doorway or the tunnel beyond it; "enter" with
// anything else goes nowhere.
TEST_F(Dunes, EnteringWhatTheLooksOpen) {
    for (auto [cell, cave] : {std::pair{PLACE_DUNES_604, PLACE_SAND_CAVE}, {PLACE_DUNES_612,
        PLACE_SOUTH_WEST_DUNE_CAVE},
                              {PLACE_DUNES_613, PLACE_NORTH_WEST_DUNE_CAVE}}) {
        check_place(cell, {
            {nullptr, line({WORD_IN, WORD_HOLLOW}), cave, {}},
            {nullptr, line({WORD_IN, WORD_OPENING}), cave, {}},
            {nullptr, line({WORD_IN, WORD_SAND}), cell, {}, 0},
        });
    }
    for (int way : {OBJ_GATE, WORD_DOORWAY, WORD_TUNNEL}) {
        check_place(PLACE_EDGE_GATE, {{nullptr, line({WORD_IN, way}), PLACE_GATE_PASSAGE, {{0, 2361, 0}}}});
    }
    check_place(PLACE_EDGE_GATE, {
        {nullptr, line({WORD_IN, WORD_SAND}), PLACE_EDGE_GATE, {}, 0},
        // The lodestone turned from the east keeps the player out.
        {heading(4), line({WORD_IN, OBJ_GATE}), PLACE_EDGE_GATE, {{STOP_ARG, 2294, WORD_EAST}}},
    });
}

// What the cells' changing looks show is answered where they show it, in
// the words they use: the bare ground, the sheltered hollow, the stones,
// the tracks, the pocked sand, the scoured hollow's hard ground; the
// bleached branch, buried too deep to pull free (a random text); the
// summit above the slopes; a cave's opening. Each is marked for the verbs
// that have no sense for it.
TEST_F(Dunes, TheCellsChangingLooksAnswer) {
    expect_replies({
        {PLACE_DUNES_614, "examine ground", {STOP_ARG, 3290, 7}},
        {PLACE_DUNES_610, "examine hollow", {STOP_ARG, 3290, 8}},
        {PLACE_DUNES_608, "examine stones", {STOP_ARG, 3290, 18}},
        {PLACE_DUNES_615, "examine tracks", {STOP_ARG, 3290, 9}},
        {PLACE_DUNES_617, "examine pits", {STOP_ARG, 3290, 10}},
        {PLACE_DUNES_613, "examine ground", {STOP_ARG, 3024, 0}},
        {PLACE_DUNES_604, "examine ground", {STOP_ARG, 3024, 0}},
        {PLACE_DUNES_606, "examine branch", {STOP, 3268, 0}},
        {PLACE_DUNES_606, "take branch", {STOP, 3268, 0}},
        {PLACE_DUNES_606, "pull branch", {STOP, 3268, 0}},
        {PLACE_LOWER_SLOPE, "examine summit", {STOP, 3020, 0}},
        {PLACE_UPPER_SLOPE, "examine summit", {STOP, 3019, 0}},
        {PLACE_SAND_CAVE, "examine opening", {TYPED, 3265, VAR_ARG2}},
        {PLACE_SOUTH_WEST_DUNE_CAVE, "examine opening", {TYPED, 3265, VAR_ARG2}},
    });
    check_place(PLACE_DUNES_606, {{nullptr, line({WORD_TAKE, WORD_BRANCH}), PLACE_DUNES_606, {{STOP, 3268, 0}}, 1, 1}});
    // Elsewhere the branch is not there.
    check_place(PLACE_DUNES_607, {{nullptr, line({WORD_TAKE, WORD_BRANCH}), PLACE_DUNES_607, {}, 0}});
    const std::tuple<int, int, bool> marks[] = {
        {PLACE_DUNES_606, WORD_BRANCH, true}, {PLACE_DUNES_607, WORD_BRANCH, false},
        {PLACE_DUNES_608, WORD_STONES, true}, {PLACE_DUNES_614, WORD_FLOOR, true},
        {PLACE_DUNES_613, WORD_FLOOR, true},  {PLACE_DUNES_604, WORD_FLOOR, true},
        {PLACE_DUNES_600, WORD_FLOOR, false},
    };
    for (auto [here, word, mark] : marks) {
        fresh_world(here);
        at_place(line({WORD_RUB, word}));
        EXPECT_EQ(marked(), mark) << here << " " << spelling(word);
    }
    // A cave's roof is low, within reach: touched, the verb's reply to it,
    // naming it as typed.
    for (int cave : {PLACE_SAND_CAVE, PLACE_NORTH_WEST_DUNE_CAVE}) {
        fresh_world(cave);
        EXPECT_FALSE(thing_of(PLACE_WELL_HEAD).far) << cave;
        const outcome o = turn(line({WORD_RUB, PLACE_WELL_HEAD}));
        ASSERT_EQ(o.texts.size(), 1u) << cave;
        EXPECT_EQ(o.texts.front().quals, TYPED) << cave;
        EXPECT_EQ(o.texts.front().arg, VAR_ARG2) << cave;
        EXPECT_EQ(o.place, cave);
    }
}

// Whole turns on what the looks name: the rim, the trail, a cave's hollow
// and a gate's doorway followed as their words alone go (the places they
// name, the terraces' steps and the lookout's ramp go nowhere alone); a
// crevice, which the sands read as the summit, is nowhere; what is named
// after "climb up" at the edge is there.
TEST_F(Dunes, WhatTheLooksNameAnswersAsItIs) {
    expect_things({
        // The places the looks name are gone to the way they lie.
        {PLACE_LOWER_SLOPE, "go to summit", {}, -1, PLACE_LOWER_SLOPE},
        {PLACE_UPPER_TERRACE, "go to point", {}, -1, PLACE_UPPER_TERRACE},
        {PLACE_DUNE_EDGE_623, "go to terrace", {}, -1, PLACE_DUNE_EDGE_623},
        {PLACE_DUNE_EDGE_624, "go to terrace", {}, -1, PLACE_DUNE_EDGE_624},
        {PLACE_EDGE_GATE, "go down slope", {}, -1, PLACE_EDGE_OF_SANDS},
        {PLACE_SOUTH_RIM, "follow trail", {}, -1, PLACE_LOWER_SLOPE},
        {PLACE_SOUTH_RIM, "climb up", {}, -1, PLACE_LOWER_SLOPE},
        {PLACE_NORTH_RIM, "follow rim", {}, -1, PLACE_NORTH_RIM},
        {PLACE_SUMMIT, "climb down", {}, -1, PLACE_UPPER_SLOPE},
        {PLACE_DUNES_612, "enter cave", {}, -1, PLACE_SOUTH_WEST_DUNE_CAVE},
        {PLACE_SAND_CAVE, "enter opening", {}, -1, PLACE_SAND_CAVE},
        {PLACE_MIDDLE_TERRACE, "climb steps", {}, -1, PLACE_MIDDLE_TERRACE},
        {PLACE_LOOKOUT_POINT, "follow ramp", {}, -1, PLACE_LOOKOUT_POINT},
        {PLACE_LOOKOUT_POINT, "climb ramp", {}, -1, PLACE_LOOKOUT_POINT},
        {PLACE_EDGE_GATE, "enter doorway", {}, -1, PLACE_GATE_PASSAGE},
        {PLACE_SUMMIT, "examine crevice", {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, -1, PLACE_SUMMIT},
        {PLACE_NORTH_RIM, "examine crevice", {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, -1, PLACE_NORTH_RIM},
        {PLACE_SUMMIT, "examine summit", {STOP, 3012, 0}, -1, PLACE_SUMMIT},
        // At the edge there is nothing to climb up, but a thing named after
        // "climb up" is there: it answers as what it is to climb, and the
        // edge of the sands' way up is not taken.
        {PLACE_DUNE_EDGE_623, "climb up", {STOP, 3492, 0}, -1, PLACE_DUNE_EDGE_623},
        {PLACE_DUNE_EDGE_623, "climb up brink", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}, -1, PLACE_DUNE_EDGE_623},
        {PLACE_EDGE_OF_SANDS, "climb up brink", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}, -1, PLACE_EDGE_OF_SANDS},
        {PLACE_LOOKOUT_POINT, "climb up sky", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}, -1, PLACE_LOOKOUT_POINT},
    });
}

// The lines the description adds to the dunes' looks (the sand and its
// ways, each cell's feature, the view from the hill) name things that are
// there, at those places only.
TEST_F(Dunes, TheDescriptionsLinesNameThings) {
    const std::tuple<int, int, bool> named[] = {
        {PLACE_DUNES_606, WORD_BRANCH, true},  {PLACE_DUNES_607, WORD_BRANCH, false},
        {PLACE_DUNES_608, WORD_STONES, true},  {PLACE_DUNES_609, WORD_THORNS, true},
        {PLACE_DUNES_614, WORD_FLOOR, true},   {PLACE_DUNES_615, WORD_TRACK, true},
        {PLACE_DUNES_612, WORD_HOLLOW, true},  {PLACE_DUNES_613, WORD_HOLLOW, true},
        {PLACE_DUNES_604, WORD_HOLLOW, true},  {PLACE_DUNES_600, WORD_HOLLOW, false},
        {PLACE_DUNES_594, WORD_SAND, true},    {PLACE_DUNES_617, WORD_EXITS, true},
        {PLACE_SAND_CAVE, WORD_EXITS, false},  {PLACE_SUMMIT, WORD_DUNE, true},
        {PLACE_LOWER_SLOPE, WORD_DUNE, false},
    };
    for (auto [here, word, is_named] : named) {
        fresh_world(here);
        EXPECT_EQ(table_names(word) != 0, is_named) << here << " " << spelling(word);
    }
}

}  // namespace

// What the looks put beyond the place is so to every verb: from the rim the
// hill and the dunes rise beside the bare rock, never underfoot; the dunes
// the edge places look back to are elsewhere; the dips between the ridges
// are ways, but where a hollow is a cave's mouth.
TEST_F(Dunes, WhereTheLooksPutThings) {
    for (int rim = PLACE_NORTH_RIM; rim <= PLACE_WEST_RIM; rim++)
        for (int word : {WORD_DUNE, WORD_TERRACES}) {
            fresh_world(rim);
            EXPECT_EQ(thing_of(word).kind, KIND_LAND) << rim << " " << spelling(word);
            EXPECT_TRUE(thing_of(word).rising) << rim << " " << spelling(word);
            EXPECT_NE(thing_of(word).where, WHERE_UNDERFOOT) << rim << " " << spelling(word);
        }
    const std::tuple<int, int, thing_where, thing_kind> where[] = {
        {PLACE_EDGE_OF_SANDS, WORD_DUNE, WHERE_ELSEWHERE, KIND_LAND},
        {PLACE_ABYSS_EDGE, WORD_DUNE, WHERE_ELSEWHERE, KIND_LAND},
        {PLACE_DUNES_594, WORD_HOLLOW, WHERE_BY_KIND, KIND_WAY},
        {PLACE_DUNES_611, WORD_HOLLOW, WHERE_BY_KIND, KIND_WAY},
        {PLACE_DUNES_617, WORD_HOLLOW, WHERE_BY_KIND, KIND_WAY},
        {PLACE_DUNES_612, WORD_HOLLOW, WHERE_BY_KIND, KIND_OPENING},
        {PLACE_DUNES_613, WORD_HOLLOW, WHERE_BY_KIND, KIND_OPENING},
    };
    for (const auto &[place, word, at, kind] : where) {
        fresh_world(place);
        if (at != WHERE_BY_KIND) {
            EXPECT_EQ(thing_of(word).where, at) << place << " " << spelling(word);
        }
        EXPECT_EQ(thing_of(word).kind, kind) << place << " " << spelling(word);
    }
    expect_replies({
        {PLACE_ABYSS_EDGE, "examine dunes", {STOP_ARG, 3289, 12}},
    });
}

// The dunes' texts name nothing the game does not know or would answer as
// something else: no shimmer, gust, streak, tongue, heaps, thread, darkness,
// bottom, crown or sheet.
TEST_F(DunesTexts, NoWordTheGameAnswersAsSomethingElse) {
    std::vector<said> texts = {{0, 3158, 0}, {0, 3199, 0}, {0, 3026, 0}, {0, 3020, 0}, {0, 3012, 0},
                               {SAY_ARG, 3427, 0}, {0, PLACE_SUMMIT, 0}};
    for (int k = 0; k < 17; k++) texts.push_back({SAY_ARG, 3289, k});
    for (int k = 0; k < 18; k++) texts.push_back({SAY_ARG, 3290, k});
    for (const said &s : texts)
        for (const char *word : {"shimmer ", " gust", "streak", "tongue", "heaps of", "thread", "darkness", "bottom",
                                 "crown", "sheet"})
            EXPECT_EQ(wording(s).find(word), std::string::npos) << s.text << ": " << wording(s);
}
