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
    const exit_map south_rim = {{747, 610}, {748, 611}, {749, 615}, {751, 617}, {746, 588}, {752, 590},
                                {754, 591}, {848, 591}, {940, 591}, {750, 617}};
    exit_map south_rim_low = south_rim;
    south_rim_low[750] = 615;
    const exit_map north = {{745, 614}, {746, 609}, {747, 610}, {751, 617}, {752, 616}, {748, 588}, {750, 590}};
    const exit_map east = {{745, 614}, {749, 615}, {748, 611}, {747, 610}, {746, 609}, {752, 587}, {750, 589}};
    const exit_map west = {{745, 614}, {752, 616}, {751, 617}, {749, 615}, {746, 587}, {748, 589}};
    check_sweeps({
        {587, no_heading, north, north},
        {588, no_heading, east, east},
        {589, no_heading, south_rim, south_rim},
        {589, low_draw, south_rim_low, south_rim_low},
        {590, no_heading, west, west},
    });
}

TEST_F(Dunes, RimRows) {
    for (auto [here, hill] : {std::pair{587, 749}, {588, 751}, {589, 745}, {590, 747}}) {
        check_place(here, {
            // Into the hill: refused, naming the way.
            {nullptr, line({hill}), here, {{STOP_ARG, 2564, hill}}, 1, 1},
            // A look never moves.
            {nullptr, line({WORD_LOOK, 745}), here, {}, 0},
        });
    }
    check_place(587, {{nullptr, line({WORD_LOOK, 940}), 587, {{STOP, 2977, 0}}}});
    check_place(588, {
        {nullptr, line({WORD_LOOK, 977}), 588, {{STOP, 3158, 0}}},
        {state_of(593, 5), line({WORD_LOOK, 17}), 588, {{TYPED, 3155, 593}}},
    });
    check_place(590, {
        {nullptr, line({WORD_LOOK, 940}), 590, {{STOP, 2976, 0}}},
        {nullptr, line({940}), 590, {{STOP, 2638, 0}}},
    });
    check_place(589, {
        {nullptr, line({WORD_LOOK, 940}), 589, {{0, 3274, 0}, {STOP, 1266, 0}}},
        // "Climb summit" is a way up the trail.
        {nullptr, line({848, 593}), 591, {}},
        // Up the trail, as the lodestone allows: its needle pointing west
        // blocks the way the trail runs; north and north-east block the
        // bends above.
        {heading(7), line({754}), 589, refused_on_trail(754, 2295, 751)},
        {heading(1), line({940}), 589, refused_on_trail(754, 2307, 752)},
        {heading(2), line({848}), 589, refused_on_trail(754, 2307, 745)},
        {heading(3), line({754}), 591, {}},
        {state_of(OBJ_HEADING, 7), line({754}), 591, {}},
        // The way south-west is drawn whenever the row is reached, moving
        // or not; a command that is no movement never reaches it.
        {nullptr, line({727}), 589, {}, 0, 1},
        {nullptr, line({WORD_TAKE, 101}), 589, {}, 0, 0},
    });
}

// --- The trail ----------------------------------------------------------------

TEST_F(Dunes, TrailExits) {
    const exit_map lower = {{755, 589}, {749, 589}, {954, 589}, {980, 589}, {754, 592}, {746, 592},
                            {848, 592}, {1071, 592}, {762, 590}, {1072, 590}};
    exit_map lower_from_592 = lower;
    lower_from_592[940] = 589;
    exit_map lower_from_589 = lower;
    lower_from_589[940] = 592;
    const exit_map upper = {{755, 591}, {751, 591}, {754, 593}, {748, 593}, {1071, 593}, {848, 593}, {762, 587}};
    exit_map upper_from_593 = upper;
    upper_from_593[940] = 591;
    upper_from_593[WORD_BACK] = 593;
    exit_map upper_from_591 = upper;
    upper_from_591[940] = 593;
    const exit_map summit = {{755, 592}, {940, 592}, {WORD_BACK, 592}};
    exit_map summit_alone = summit;
    summit_alone[762] = PLACE_GONE;
    // "Go jump" is no leap: a leap is the word alone or with a way down.
    const auto no_leap = [](exit_map m) { return without(m, {762, 1072}); };
    check_sweeps({
        {591, no_heading, lower, no_leap(lower)},
        {591, came_from(592), lower_from_592, no_leap(lower_from_592)},
        {591, came_from(589), lower_from_589, no_leap(lower_from_589)},
        {592, no_heading, upper, no_leap(upper)},
        {592, came_from(593), upper_from_593, no_leap(upper_from_593)},
        {592, came_from(591), upper_from_591, no_leap(upper_from_591)},
        {593, no_heading, summit_alone, summit},
    });
}

TEST_F(Dunes, LowerSlopeRows) {
    check_place(591, {
        {nullptr, line({WORD_LOOK, 1000}), 591, {{STOP, 3022, 0}}},
        {nullptr, line({WORD_LOOK, 445}), 591, {{STOP, 3016, 0}}},
        {nullptr, line({WORD_LOOK, 755}), 591, {{STOP, 3017, 0}}},
        {nullptr, line({WORD_LOOK, 1072}), 591, {{STOP_ARG, 3007, 0}}},
        {nullptr, line({WORD_LOOK, 754}), 591, {{STOP, 3020, 0}}},
        // Down, by the lodestone's leave.
        {heading(5), line({755}), 591, refused_on_trail(755, 2295, 749)},
        {heading(3), line({WORD_GO, 980}), 591, refused_on_trail(755, 2307, 748)},
        {heading(2), line({755}), 589, {{0, 2577, 0}}},
        {heading(1), line({755}), 589, {}},
        // Up.
        {heading(2), line({754}), 591, refused_on_trail(754, 2295, 746)},
        {heading(4), line({1071}), 591, refused_on_trail(754, 2307, 747)},
        {heading(8), line({754}), 592, {}},
        // A leap: refused while the needle points west, else down to the
        // west rim with the needle spun.
        {heading(6), line({762}), 591, {{STOP_ARG, 2299, 751}}},
        {heading(5), line({762, 755}), 590, {{ARG, 2304, 0}}, 1, 1},
        {heading(5), line({1072}), 590, {{ARG, 2304, 0}}, 1, 1},
        {nullptr, line({762, 101}), 591, {}, 0},
        // A drop asks first; a bare drop asks nothing.
        {[] { carry(144); }, line({WORD_DROP, 144}), 591, {{SAY_STOP | SAY_REFVAR, VAR_PROMPT_TEXT, 0}}},
        {nullptr, line({WORD_DROP}), 591, {}, 0},
    });
    EXPECT_EQ(value[VAR_QUESTION], 0);
    fresh_world(591);
    carry(144);
    at_place(line({WORD_DROP, 144}));
    EXPECT_EQ(value[VAR_QUESTION], Q_PLACES_591_592);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2310);
    // The leap spins the needle whether or not the lodestone is carried.
    fresh_world(591);
    rseed = seed_where({8}, [](const std::vector<int> &d) { return d[0] == 4; });
    at_place(line({762}));
    EXPECT_EQ(value[OBJ_HEADING], 5);
}

TEST_F(Dunes, UpperSlopeRows) {
    check_place(592, {
        {nullptr, line({WORD_LOOK, 1000}), 592, {{STOP_ARG, 3022, 0}}},
        {nullptr, line({WORD_LOOK, 940}), 592, {{STOP, 3015, 0}}},
        {nullptr, line({WORD_LOOK, 1071}), 592, {{STOP, 3019, 0}}},
        {nullptr, line({WORD_LOOK, 1072}), 592, {{STOP_ARG, 3007, 0}}},
        {nullptr, line({WORD_LOOK, 980}), 592, {{STOP, 3018, 0}}},
        {heading(7), line({755}), 592, refused_on_trail(755, 2295, 751)},
        {heading(5), line({751}), 592, refused_on_trail(755, 2307, 750)},
        {heading(4), line({755}), 591, {}},
        {heading(4), line({754}), 592, refused_on_trail(754, 2295, 748)},
        {heading(6), line({848}), 592, refused_on_trail(754, 2307, 749)},
        {heading(7), line({754}), 593, {}},
        {heading(8), line({762}), 592, {{STOP_ARG, 2299, 745}}},
        {heading(3), line({762}), 587, {{ARG, 2304, 1}}, 1, 1},
        {nullptr, line({921}), 592, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_GO, 954}), 592, {{STOP, 3023, 0}}},
    });
    // The needle, spun by a leap from here, never settles east.
    fresh_world(592);
    rseed = seed_where({7}, [](const std::vector<int> &d) { return d[0] == 2; });
    at_place(line({762}));
    EXPECT_EQ(value[OBJ_HEADING], 8);
    EXPECT_TRUE(bitest(OBJ_HEADING, 14));
    // The first climb to the summit forgets that the summit was seen.
    fresh_world(592);
    bitmod('s', 593, 16);
    bitmod('s', 593, PFLAG_VISITED);
    at_place(line({754}));
    EXPECT_FALSE(bitest(593, 16));
    EXPECT_FALSE(bitest(593, PFLAG_VISITED));
    fresh_world(592);
    bitmod('s', 593, PFLAG_VISITED);
    at_place(line({754}));
    EXPECT_TRUE(bitest(593, PFLAG_VISITED));
    // Something sent off from the trail is lost among the dunes.
    fresh_world(592);
    at_place(line({WORD_TAKE, 101}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1686);
    EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
}

TEST_F(Dunes, SummitRows) {
    const auto bauble = [](int state) {
        return [state] {
            carry(143);
            value[143] = state;
        };
    };
    check_place(593, {
        {nullptr, line({WORD_LOOK, 451}), 593, {{STOP, 3012, 0}}},
        {nullptr, line({WORD_LOOK, 940}), 593, {{STOP, 3014, 0}}},
        {nullptr, line({WORD_LOOK, 755}), 593, {{STOP, 3021, 0}}},
        {nullptr, line({WORD_LOOK, 1072}), 593, {{STOP_ARG, 3007, 1}}},
        // The marks are the cairn's.
        {nullptr, line({WORD_CLIMB, OBJ_MARKS}), PLACE_SUMMIT, {{TYPED, 1703, VAR_ARG2}}, 1, 1},
        // Down, by the lodestone's leave.
        {heading(3), line({755}), 593, {{STOP, 2308, 0}}},
        {heading(8), line({940}), 593, refused_on_trail(755, 2295, 745)},
        {heading(7), line({WORD_BACK}), 593, refused_on_trail(755, 2307, 752)},
        {heading(5), line({755}), 592, {}},
        // A compass word goes nowhere, named as typed.
        {nullptr, line({WORD_GO, 747}), 593, {{SAY_ARG | SAY_ARGVAR, 2296, 1157}}},
        {heading(3), line({747}), 593, {{STOP_ARG, 2294, 747}}},
        {nullptr, line({921}), 593, {{STOP, 2638, 0}}},
        {nullptr, line({954}), 593, {{STOP, 3023, 0}}},
        {nullptr, line({1071}), 593, {{STOP, 1425, 0}}},
        // The bauble laid on the cairn, by name or as the only thing held.
        {bauble(1), line({WORD_DROP, 143}), 593, {{STOP, 2628, 0}}},
        {bauble(1), line({WORD_DROP}), 593, {{STOP, 2628, 0}}},
        {bauble(2), line({WORD_DROP, 143}), 593, {}, 0},
    });
    // A leap from the summit is the end.
    fresh_world(593);
    EXPECT_EQ(at_place(line({762})).place, PLACE_GONE);
    EXPECT_EQ(first(said_log, 2), (std::vector<said>{{ARG, 2304, 2}, {SAY_ARG | SAY_ARGVAR, 1502, VAR_DEATHS}}));

    fresh_world(593);
    at_place(line({748}));
    EXPECT_EQ(value[1157], 748);
    EXPECT_EQ(value[VAR_DIRECTION_WORD], 748);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    EXPECT_NE(wording(said_log.back()).find("south-east"), std::string::npos);

    fresh_world(593);
    bauble(1)();
    at_place(line({WORD_DROP}));
    EXPECT_EQ(value[143], 2);
    EXPECT_EQ(value[101], 1);
    EXPECT_EQ(location[143], PLACE_CARRIED);

    // Taking the lodestone the first time settles its needle north-east.
    for (auto [state, after] : {std::pair{0, 2}, {5, 5}}) {
        fresh_world(593);
        value[OBJ_HEADING] = state;
        set_location(OBJ_HEADING, 593);
        EXPECT_EQ(at_place(line({WORD_TAKE, OBJ_HEADING})).loop, 0);
        EXPECT_EQ(value[OBJ_HEADING], after);
    }
    // Naming the marks brings them here.
    fresh_world(593);
    at_place(line({WORD_LOOK, 173}));
    EXPECT_EQ(location[173], 593);
    // Down without the lodestone: the hint offer moves down the trail too.
    fresh_world(593);
    bitmod('s', 593, PFLAG_HINT_AVAILABLE);
    at_place(line({755}));
    EXPECT_FALSE(bitest(593, PFLAG_HINT_AVAILABLE));
    EXPECT_TRUE(bitest(592, PFLAG_HINT_AVAILABLE));
}

// --- The dune cells and the caves ----------------------------------------------

// Each cell's compass exits, north to north-west (0: none).
struct cell_ways {
    int place;
    std::array<int, 8> to;
};
const cell_ways CELLS[] = {
    {594, {0, 0, 623, 620, 595, 600, 0, 0}},         {595, {594, 623, 620, 621, 596, 601, 600, 0}},
    {596, {595, 620, 621, 622, 597, 602, 601, 600}}, {597, {596, 621, 622, 624, 598, 603, 602, 601}},
    {598, {597, 622, 624, 625, 599, 0, 603, 602}},   {599, {598, 624, 625, 618, 619, 0, 0, 603}},
    {600, {0, 594, 595, 596, 601, 607, 606, 604}},   {601, {600, 595, 596, 597, 602, 608, 607, 606}},
    {602, {601, 596, 597, 598, 603, 0, 608, 607}},   {603, {602, 597, 598, 599, 0, 0, 0, 608}},
    {604, {0, 0, 0, 600, 606, 609, 0, 605}},         {606, {604, 0, 600, 601, 607, 610, 609, 0}},
    {607, {606, 600, 601, 602, 608, 611, 610, 609}}, {608, {607, 601, 602, 603, 0, 612, 611, 610}},
    {609, {0, 604, 606, 607, 610, 588, 614, 613}},   {610, {609, 606, 607, 608, 611, 615, 588, 614}},
    {611, {610, 607, 608, 0, 612, 0, 615, 588}},     {612, {611, 608, 0, 0, 0, 676, 0, 615}},
    {613, {0, 0, 0, 609, 614, 616, 0, 675}},         {614, {613, 0, 609, 610, 587, 617, 616, 0}},
    {615, {589, 610, 611, 612, 0, 0, 0, 617}},       {616, {0, 613, 614, 590, 617, 0, 0, 0}},
    {617, {616, 614, 590, 615, 0, 0, 0, 0}},
};

TEST_F(Dunes, CellExits) {
    std::vector<sweep> sweeps;
    for (const cell_ways &c : CELLS) {
        exit_map m;
        for (int i = 0; i < 8; i++)
            if (c.to[size_t(i)]) m[745 + i] = c.to[size_t(i)];
        if (c.place == 599) m[755] = 619;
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
    for (int here : {594, 604, 612, 613, 617}) {
        check_place(here, {
            {nullptr, line({WORD_GO, 1072}), here, {{STOP, 1297, 0}}},
            {nullptr, line({WORD_LOOK, 749}), here, {}, 0},
        });
    }
    check_place(604, {{nullptr, line({WORD_LOOK, 1003}), 604, {{STOP_ARG, 3024, 0}}}});
    check_place(612, {{nullptr, line({WORD_LOOK, 1003}), 612, {{STOP_ARG, 3024, 1}}}});
    check_place(613, {{nullptr, line({WORD_LOOK, 1003}), 613, {{STOP_ARG, 3024, 0}}}});
    check_place(600, {{nullptr, line({WORD_LOOK, 1003}), 600, {}, 0}});
    check_place(605, {
        {nullptr, line({WORD_LOOK, 1003}), 605, {{STOP, 3025, 0}}},
        {nullptr, line({WORD_LOOK, 1132}), 605, {{STOP, 3026, 0}}},
        {nullptr, line({WORD_LOOK, 950}), 605, {{STOP, 3027, 0}}},
        {nullptr, line({WORD_LOOK, 1000}), 605, {{STOP, 3022, 0}}},
    });
    for (int here : {675, 676}) {
        check_place(here, {
            {nullptr, line({WORD_LOOK, 1003}), here, {{STOP, 2368, 0}}},
            {nullptr, line({WORD_LOOK, 1072}), here, {{STOP, 3027, 0}}},
        });
    }
    // The marks: the sky everywhere, the hollow only beside one, the cliff
    // only below it.
    const std::tuple<int, int, bool> marks[] = {
        {594, 1136, true}, {594, 1003, false}, {612, 1003, true}, {613, 977, true}, {604, 921, true},
        {600, 921, false}, {605, 1131, true},  {675, 1003, true}, {676, 1132, false},
    };
    for (auto [here, word, mark] : marks) {
        fresh_world(here);
        at_place(line({WORD_TAKE, word}));
        EXPECT_EQ(marked(), mark) << here << " " << word;
    }
}

// --- The edge -----------------------------------------------------------------

TEST_F(Dunes, EdgeExits) {
    const exit_map edge_of_sands = {{745, 625}, {752, 599}, {751, 619}, {749, 626}, {754, 625}};
    exit_map edge_of_sands_low = edge_of_sands;
    edge_of_sands_low[754] = 626;
    const exit_map abyss = {{745, 599}, {848, 599}, {754, 599}, {748, 626}, {747, 618}, {746, 625}};
    // Through the gate: east, in, or into the gate, its doorway or the
    // tunnel (and the opening, hole or cave that is the tunnel's mouth).
    const exit_map gate = {{745, 618}, {755, 618}, {752, 619}, {747, 628}, {757, 628}, {893, 628}, {902, 628}, {889, 628},
                           {OBJ_GATE, PLACE_GATE_PASSAGE}, {WORD_DOORWAY, PLACE_GATE_PASSAGE},
                           {WORD_TUNNEL, PLACE_GATE_PASSAGE}};
    const exit_map lookout = {{751, 621}, {755, 621}, {620, 621}, {752, 620}, {750, 622}};
    auto terrace = [](std::initializer_list<std::pair<const int, int>> ways, int d) {
        exit_map m(ways);
        m[d] = m[754] = m[848] = m[620] = 627;
        return m;
    };
    const exit_map upper = terrace({{745, 623}, {752, 594}, {751, 595}, {750, 596}, {749, 621}}, 748);
    const exit_map middle = terrace({{745, 620}, {749, 622}, {750, 597}, {751, 596}, {752, 595}}, 747);
    const exit_map lowest = terrace({{745, 621}, {752, 596}, {751, 597}, {750, 598}, {749, 624}}, 746);
    const exit_map edge623 = {{751, 594}, {750, 595}, {749, 620}};
    const exit_map edge624 = {{745, 622}, {752, 597}, {751, 598}, {750, 599}, {749, 625}};
    const exit_map edge625 = {{745, 624}, {752, 598}, {751, 599}, {750, 619}, {755, 618}, {749, 618}};
    check_sweeps({
        {618, no_heading, edge_of_sands, edge_of_sands},
        {618, low_draw, edge_of_sands_low, edge_of_sands_low},
        {619, no_heading, abyss, abyss},
        {620, no_heading, upper, upper},
        {621, no_heading, middle, middle},
        {622, no_heading, lowest, lowest},
        {623, no_heading, edge623, edge623},
        {624, no_heading, edge624, edge624},
        {625, no_heading, edge625, edge625},
        {626, no_heading, gate, gate},
        {627, no_heading, lookout, lookout},
    });
}

TEST_F(Dunes, EdgeRows) {
    check_place(618, {
        {nullptr, line({WORD_LOOK, 902}), 618, {{STOP, 3059, 0}}},
        {nullptr, line({WORD_LOOK, 635}), 618, {{STOP, 3057, 0}}},
        {nullptr, line({WORD_LOOK, 919}), 618, {{STOP_ARG, 3427, 1}}},
        // The opening across the gully: out of reach, after the lodestone's
        // say on the way east.
        {nullptr, line({757}), 618, {{STOP_ARG, 2317, 0}}},
        {heading(6), line({WORD_GO, 893}), 618, {{STOP_ARG, 2317, 1}}},
        {heading(3), line({889}), 618, {{STOP_ARG, 2294, 747}}},
        {nullptr, line({919}), 618, {{STOP, 1425, 0}}},
        // "Climb" alone: nothing to climb.
        {nullptr, line({848}), 618, {{STOP, 3492, 0}}},
        {nullptr, line({WORD_TAKE, 754}), 618, {}, 0},
    });
    check_place(619, {
        {nullptr, line({WORD_LOOK, 1132}), 619, {{STOP, 3058, 0}}},
        {nullptr, line({WORD_LOOK, 919}), 619, {{STOP_ARG, 3427, 0}}},
        {nullptr, line({848, 754}), 599, {}},
        {nullptr, line({WORD_GO, 919}), 619, {{STOP, 1425, 0}}},
    });
    // The terraces: up to the lookout by their own way, checked against the
    // lodestone whatever word is used.
    for (auto [here, d] : {std::pair{620, 748}, {621, 747}, {622, 746}}) {
        check_place(here, {
            {nullptr, line({WORD_LOOK, 1001}), here, {{STOP, 2978, 0}}},
            {nullptr, line({848, 1001}), 627, {}},
            {heading(d - 744), line({754}), here, {{STOP_ARG, 2294, d}}},
            {heading(d - 744), line({848, 620}), here, {{STOP_ARG, 2294, d}}},
            {heading(7), line({848}), 627, {}},
        });
    }
    check_place(625, {
        {nullptr, line({WORD_LOOK, 919}), 625, {{STOP_ARG, 3427, 2}}},
        {nullptr, line({WORD_LOOK, 635}), 625, {{STOP, 3057, 0}}},
        // The look goes on at the dune edge: the word procedures answer.
        {nullptr, line({WORD_LOOK, 745}), 625, {}, 0},
        {nullptr, line({848, 755}), 618, {}},
    });
    check_place(623, {{nullptr, line({848}), 623, {{STOP, 3492, 0}}}});
    check_place(626, {
        {nullptr, line({WORD_LOOK, 889}), 626, {{STOP_ARG, 2903, 898}}, 1, 1},
        {nullptr, line({WORD_LOOK, 919}), 626, {{STOP_ARG, 3427, 3}}},
        {nullptr, line({WORD_LOOK, 745}), 626, {}, 0},
        {nullptr, line({WORD_GO, 902}), 628, {{0, 2361, 0}}},
        {heading(4), line({893}), 626, {{STOP_ARG, 2294, 747}}},
        {nullptr, line({750}), 626, {{STOP, 2412, 0}}},
    });
    check_place(627, {
        {nullptr, line({WORD_LOOK, 954}), 627, {{STOP_ARG, 3289, 16}}},
        {nullptr, line({WORD_LOOK, 958}), 627, {{STOP, 2978, 0}}},
        {nullptr, line({WORD_LOOK, 913}), 627, {{STOP, 3199, 0}}},
        {nullptr, line({WORD_LOOK, 319}), 627, {{STOP, 3200, 0}}},
        {nullptr, line({WORD_LOOK, 1022}), 627, {{STOP, 2709, 0}}},
        {nullptr, line({WORD_LOOK, 1073}), 627, {{STOP, 1971, 0}}},
        {nullptr, line({WORD_LOOK, 1072}), 627, {{STOP_ARG, 3007, 2}}},
        // No gallery and no waters here, named as typed, alone or not.
        {nullptr, line({WORD_GO, 439}), 627, {{TYPED, 1319, VAR_ARG2}}, 1, 1},
        {nullptr, line({950}), 627, {{TYPED, 1319, VAR_ARG1}}, 1, 1},
        // "Down" is west while the lodestone is carried.
        {heading(7), line({755}), 627, {{STOP_ARG, 2294, 751}}},
        {heading(3), line({848, 620}), 621, {}},
    });
    fresh_world(627);
    at_place(line({WORD_TAKE, 1130}));
    EXPECT_TRUE(bitest(593, PFLAG_VISITED));
    EXPECT_TRUE(marked());
}

}  // namespace

namespace {

using namespace game_test;

class DunesTexts : public GameTest {};

// Every text the dunes say, and every place's descriptions, are written.
TEST_F(DunesTexts, Written) {
    fresh_world(593);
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
    value[1157] = 749;
    EXPECT_NE(wording({SAY_ARG | SAY_ARGVAR, 2296, 1157}).find("south"), std::string::npos);
    for (int p = 587; p <= 627; p++) {
        EXPECT_FALSE(wording({SAY_DETAIL, p, 0}).empty()) << p;
        EXPECT_FALSE(wording({0, p, 0}).empty()) << p;
    }
    for (int p : {675, 676}) EXPECT_FALSE(wording({SAY_DETAIL, p, 0}).empty()) << p;
}

// The sand of the slopes, the summit and the side caves, the edges and the shelf
// of the abyss, the steps of the terraces and the roofs of the caves are
// answered by a closer look.
TEST_F(Dunes, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {591, "examine sand", {STOP_ARG, 3289, 7}},
        {592, "examine sand", {STOP_ARG, 3289, 8}},
        {593, "examine sand", {STOP_ARG, 3289, 8}},
        {675, "examine sand", {STOP_ARG, 3289, 10}},
        {618, "examine edge", {STOP_ARG, 3427, 1}},
        {619, "examine edge", {STOP_ARG, 3427, 0}},
        {619, "examine shelf", {STOP, 3058, 0}},
        {620, "examine steps", {STOP, 2978, 0}},
        // A cave's roof is sand, not the open sky.
        {605, "examine roof", {STOP, 3025, 0}},
        {675, "examine roof", {STOP_ARG, 3290, 17}},
        // Looking down over the edges.
        {619, "look down", {STOP_ARG, 3427, 0}},
        {626, "look down", {STOP_ARG, 3427, 3}},
        {621, "examine terraces", {STOP, 2978, 0}},
    };
    expect_replies(cases);
}

// What the looks of the dunes name answers a look where it is named: the
// dunes, their ridges, drifts and crests in every cell, the features of the
// cells' changing looks, the hill and the rim from the rim and the trail,
// and the edges and the gate.
TEST_F(Dunes, TheLooksNamesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {594, "examine dunes", {STOP_ARG, 3289, 0}},
        {603, "examine ridges", {STOP_ARG, 3289, 0}},
        {604, "examine dune", {STOP_ARG, 3289, 0}},
        {607, "examine crest", {STOP_ARG, 3289, 1}},
        {611, "examine dune", {STOP_ARG, 3289, 2}},
        {612, "examine drift", {STOP_ARG, 3289, 3}},
        {612, "examine mouth", {STOP_ARG, 3024, 1}},
        {616, "examine ridge", {STOP_ARG, 3289, 5}},
        {616, "examine haze", {STOP_ARG, 3290, 6}},
        {617, "examine rain", {STOP_ARG, 3290, 10}},
        {605, "examine dunes", {STOP_ARG, 3289, 9}},
        {587, "examine hill", {STOP_ARG, 3290, 0}},
        {589, "examine hill", {STOP_ARG, 3290, 1}},
        {590, "examine rim", {STOP_ARG, 3290, 4}},
        {588, "examine dunes", {STOP_ARG, 3289, 6}},
        {591, "examine slope", {STOP_ARG, 3290, 5}},
        {593, "examine ridge", {STOP_ARG, 3290, 3}},
        {618, "examine sands", {STOP_ARG, 3289, 11}},
        {626, "examine gate", {STOP_ARG, 3290, 12}},
        {623, "examine edge", {STOP_ARG, 3290, 14}},
        {624, "examine terrace", {STOP_ARG, 3290, 16}},
        {622, "examine edge", {STOP_ARG, 3290, 15}},
    };
    expect_replies(cases);
    // The bowl of the dip answers only while the bowl itself is not here to
    // be looked at.
    check_place(610, {
        {nullptr, line({WORD_LOOK, OBJ_BOWL}), 610, {{STOP_ARG, 3290, 8}}},
        {[] { location[OBJ_BOWL] = 610; }, line({WORD_LOOK, OBJ_BOWL}), 610, {}, 0},
    });
}

// The ways in that the looks promise: a cave's mouth "big enough to walk
// into" is entered by "enter" with the cave or its mouth, and the edge gate
// by "enter" with the gate, its doorway or the tunnel beyond it; "enter" with
// anything else goes nowhere.
TEST_F(Dunes, EnteringWhatTheLooksOpen) {
    for (auto [cell, cave] : {std::pair{PLACE_DUNES_604, PLACE_SAND_CAVE}, {PLACE_DUNES_612, PLACE_SOUTH_WEST_DUNE_CAVE},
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
    // A cave's roof touched: the verb's own reply, said by the place.
    for (int cave : {PLACE_SAND_CAVE, PLACE_NORTH_WEST_DUNE_CAVE}) {
        fresh_world(cave);
        const outcome o = at_place(line({WORD_RUB, PLACE_WELL_HEAD}));
        EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 1879, VAR_ARG2}})) << cave;
        EXPECT_EQ(o.draws, 1) << cave;
    }
}

}  // namespace
