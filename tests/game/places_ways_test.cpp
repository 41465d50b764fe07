// The hall of ways and the places beyond it: the rims and pits, the north
// fork, the stairhead, the west passage, the drum chamber, the slant and the
// mirror ledges. Their exits, the lizard's guard on the hall, the plant and
// the liquids of the hollow, the magic words of the drum chamber and the
// deaths of the ledges, through the real command reader and dispatch up to
// the place procedure.
#include "look_cases.h"
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Ways : public PlacesTest {};

// A seed whose first draw of 100 is below (or not below) p.
int32_t first_draw(bool below, int p) {
    return seed_where({100}, [below, p](const std::vector<int> &d) { return (d[0] < p) == below; });
}

// Every way out of every place but the hall, with nothing special about.
TEST_F(Ways, ExitTables) {
    auto plant = [](int state) { return [state] { value[OBJ_PLANT] = state; }; };
    auto passage_text = [] { set_ref(VAR_PASSAGE_TEXT, 1587); };
    const exit_map rim = {{WORD_EAST, PLACE_SEEP_RIM}, {WORD_CROSS, PLACE_SEEP_RIM}, {WORD_WEST, PLACE_CROSSWAY},
                          {PLACE_CROSSWAY, PLACE_CROSSWAY}, {WORD_DOWN, PLACE_PLANT_HOLLOW},
                          {PLACE_PIT, PLACE_PLANT_HOLLOW}, {WORD_HOLLOW, PLACE_PLANT_HOLLOW}};
    exit_map rim_grown = rim, rim_grown_go = rim;
    rim_grown[WORD_CLIMB] = PLACE_TOP_OF_PLANT;     // climbing the grown plant
    rim_grown_go[WORD_HOLE] = PLACE_TOP_OF_PLANT;  // into the hole, up the grown plant
    const exit_map hollow = {{WORD_UP, PLACE_PLANT_RIM}, {WORD_OUT, PLACE_PLANT_RIM}};
    exit_map hollow_grown = hollow, hollow_grown_go = hollow;
    hollow_grown[WORD_CLIMB] = PLACE_TOP_OF_PLANT;
    hollow_grown_go[WORD_HOLE] = PLACE_TOP_OF_PLANT;
    const exit_map seep = {{WORD_CLIMB, PLACE_SEEP_RIM}, {WORD_UP, PLACE_SEEP_RIM}, {WORD_OUT, PLACE_SEEP_RIM}};
    const exit_map fork = {{WORD_SOUTH, PLACE_HALL_OF_WAYS}, {WORD_OUT, PLACE_HALL_OF_WAYS},
                           {WORD_HALL, PLACE_HALL_OF_WAYS}, {WORD_NORTH, PLACE_DRUM_CHAMBER},
                           {PLACE_DRUM_CHAMBER, PLACE_DRUM_CHAMBER}, {WORD_DOWN, PLACE_HOLE_JUNCTION},
                           {WORD_HOLE, PLACE_HOLE_JUNCTION}};
    exit_map fork_onward = fork;
    for (int w : {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR}) fork_onward[w] = PLACE_HALL_OF_WAYS;
    const exit_map stairhead = {{WORD_NORTH, PLACE_HALL_OF_WAYS}, {WORD_OUT, PLACE_HALL_OF_WAYS},
                                {WORD_HALL, PLACE_HALL_OF_WAYS}, {WORD_DOWN, PLACE_STAIR_SHAFT},
                                {OBJ_STEPS, PLACE_STAIR_SHAFT}, {OBJ_STAIRCASE, PLACE_STAIR_SHAFT},
                                {WORD_STAIRWELL, PLACE_STAIR_SHAFT}};
    const exit_map west = {{WORD_EAST, PLACE_HALL_OF_WAYS}, {WORD_OUT, PLACE_HALL_OF_WAYS},
                           {WORD_HALL, PLACE_HALL_OF_WAYS}, {WORD_WEST, PLACE_FOUR_WAYS}, {WORD_UP, PLACE_FOUR_WAYS},
                           {WORD_PASSAGE, PLACE_FOUR_WAYS}};
    const exit_map drum = {{WORD_SOUTH, PLACE_NORTH_FORK}, {WORD_EAST, PLACE_SLANT}, {WORD_WALL, PLACE_SLANT},
                           {PLACE_SLANT, PLACE_SLANT}, {WORD_WEST, PLACE_EAST_MIRROR_LEDGE}};
    exit_map drum_words = drum;
    drum_words[PLACE_FAR_END_OF_SQUEEZE] = PLACE_FAR_END_OF_SQUEEZE;
    drum_words[WORD_MAGIC_TRAVEL_2] = PLACE_DEPOSIT;
    exit_map drum_onward = drum;
    for (int w : {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR}) drum_onward[w] = PLACE_NORTH_FORK;
    exit_map drum_onward_alone = drum_onward;
    drum_onward_alone[PLACE_FAR_END_OF_SQUEEZE] = PLACE_FAR_END_OF_SQUEEZE;  // the magic words, said alone
    drum_onward_alone[WORD_MAGIC_TRAVEL_2] = PLACE_DEPOSIT;
    const exit_map slant = {{WORD_DOWN, PLACE_DRUM_CHAMBER}, {PLACE_DRUM_CHAMBER, PLACE_DRUM_CHAMBER},
                            {WORD_UP, PLACE_STEPWELL}};
    const exit_map east_ledge = {{WORD_EAST, PLACE_DRUM_CHAMBER}, {WORD_PASSAGE, PLACE_DRUM_CHAMBER},
                                 {WORD_TUNNEL, PLACE_DRUM_CHAMBER}, {PLACE_CORRIDOR, PLACE_DRUM_CHAMBER},
                                 {PLACE_DRUM_CHAMBER, PLACE_DRUM_CHAMBER}};
    exit_map east_ledge_go = east_ledge;
    east_ledge_go[PLACE_PIT] = PLACE_SHAFT_BOTTOM;  // over the edge, to a death at the foot of the shaft
    const exit_map west_ledge = {{WORD_WEST, PLACE_WINDOW_JUNCTION}, {WORD_PASSAGE, PLACE_WINDOW_JUNCTION},
                                 {WORD_TUNNEL, PLACE_WINDOW_JUNCTION}, {PLACE_CORRIDOR, PLACE_WINDOW_JUNCTION}};
    exit_map west_ledge_go = west_ledge;
    west_ledge_go[PLACE_PIT] = PLACE_SHAFT_BOTTOM;
    const exit_map seep_rim = {{WORD_EAST, PLACE_TILTED_JUNCTION}, {WORD_WEST, PLACE_PLANT_RIM},
                               {WORD_CROSS, PLACE_PLANT_RIM}, {PLACE_PATH, PLACE_PLANT_RIM},
                               {WORD_DOWN, PLACE_OIL_SEEP}, {PLACE_PIT, PLACE_OIL_SEEP}};
    exit_map seep_rim_onward = seep_rim;
    for (int w : {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR}) seep_rim_onward[w] = PLACE_TILTED_JUNCTION;

    check_sweeps({
                     {PLACE_PLANT_RIM, plant(0), rim, rim},
                     {PLACE_PLANT_RIM, plant(1), rim, rim},
                     {PLACE_PLANT_RIM, plant(2), rim_grown, rim_grown_go},
                     {PLACE_PLANT_HOLLOW, plant(1), hollow, hollow},
                     {PLACE_PLANT_HOLLOW, plant(2), hollow_grown, hollow_grown_go},
                     {PLACE_OIL_SEEP, nullptr, seep, seep},
                     {PLACE_NORTH_FORK, nullptr, fork, fork},
                     {PLACE_NORTH_FORK, came_from(PLACE_DRUM_CHAMBER), fork_onward, fork_onward},
                     {PLACE_STAIRHEAD, nullptr, stairhead, stairhead},
                     {PLACE_WEST_PASSAGE, nullptr, west, west},
                     {PLACE_DRUM_CHAMBER, passage_text, drum_words, drum},
                     {PLACE_DRUM_CHAMBER, came_from(PLACE_EAST_MIRROR_LEDGE), drum_onward_alone, drum_onward},
                     {PLACE_SLANT, nullptr, slant, slant},
                     {PLACE_EAST_MIRROR_LEDGE, nullptr, east_ledge, east_ledge_go},
                     {PLACE_WEST_MIRROR_LEDGE, nullptr, west_ledge, west_ledge_go},
                     {PLACE_SEEP_RIM, nullptr, seep_rim, seep_rim},
                     {PLACE_SEEP_RIM, came_from(PLACE_PLANT_RIM), seep_rim_onward, seep_rim_onward},
                 });
}

// The hall's ways with the lizard elsewhere, south-west drawn to lead on.
TEST_F(Ways, HallOfWaysExits) {
    const int32_t onward = first_draw(true, 66);
    // (The turn cycle reads "staircase" as the steps here.)
    const exit_map want = {{WORD_NORTH, PLACE_NORTH_FORK}, {WORD_SOUTHWEST, PLACE_SENTINEL_APPROACH},
                           {WORD_ARCHWAY, PLACE_SENTINEL_APPROACH}, {WORD_SOUTH, PLACE_STAIRHEAD},
                           {WORD_WEST, PLACE_WEST_PASSAGE}, {WORD_DOWN, PLACE_CEILING},
                           {WORD_SOUTHEAST, PLACE_SCREE_POCKET},
                           {WORD_NORTHWEST, PLACE_THREE_WAYS}, {WORD_NORTHEAST, PLACE_NORTH_PASSAGE},
                           {OBJ_STEPS, PLACE_STEPWELL},   {OBJ_STAIRCASE, PLACE_STEPWELL}, {WORD_UP, PLACE_STEPWELL},
                           {WORD_EAST, PLACE_STEPWELL}};
    auto away = [onward] { rseed = onward; };
    EXPECT_EQ(exits(PLACE_HALL_OF_WAYS, away, false), want);
    EXPECT_EQ(exits(PLACE_HALL_OF_WAYS, away, true), want);
}

TEST_F(Ways, HallOfWaysAndTheLizard) {
    const int32_t pass = first_draw(true, 66), pinched = first_draw(false, 66);
    auto lizard = [](int state, int origin, int32_t seed) {
        return [state, origin, seed] {
            set_location(OBJ_LIZARD, PLACE_HALL_OF_WAYS);
            value[OBJ_LIZARD] = state;
            set_ref(VAR_HUB_ORIGIN, origin);
            rseed = seed;
        };
    };
    auto no_lizard = [](int32_t seed) { return [seed] { rseed = seed; }; };
    check_place(PLACE_HALL_OF_WAYS, {
        // South-west two times in three; else the passage pinches shut...
        {no_lizard(pass), line({WORD_SOUTHWEST}), PLACE_SENTINEL_APPROACH, {}, 1, 1},
        {no_lizard(pinched), line({WORD_SOUTHWEST}), PLACE_HALL_OF_WAYS, {{STOP, 1345, 0}}, 1, 1},
        // ... or the lizard bars it, or sends the player back the way in.
        {lizard(0, PLACE_NORTH_FORK, pinched), line({WORD_SOUTHWEST}), PLACE_HALL_OF_WAYS,
         {{STOP_ARG, 1503, WORD_SOUTHWEST}}, 1, 1},
        {lizard(1, PLACE_NORTH_FORK, pinched), line({WORD_SOUTHWEST}), PLACE_HALL_OF_WAYS, {{STOP_ARG, 1500, 0}}, 1, 1},
        {lizard(1, PLACE_SENTINEL_APPROACH, pinched), line({WORD_SOUTHWEST}), PLACE_SENTINEL_APPROACH, {}, 1, 1},
        // At rest, the lizard bars four ways, naming the way as typed, and
        // lets the player by the others once.
        {lizard(0, PLACE_NORTH_FORK, 1), line({WORD_NORTHWEST}), PLACE_HALL_OF_WAYS, {{TYPED, 1503, VAR_ARG1}}},
        {lizard(0, PLACE_NORTH_FORK, 1), line({WORD_GO, WORD_SOUTH}), PLACE_HALL_OF_WAYS, {{TYPED, 1503, VAR_ARG2}}},
        {lizard(0, PLACE_NORTH_FORK, 1), line({WORD_WEST}), PLACE_WEST_PASSAGE, {{ARG | SAY_ARGVAR, 1901, OBJ_LIZARD}}},
        {lizard(0, PLACE_NORTH_FORK, 1), line({OBJ_STEPS}), PLACE_STEPWELL, {{ARG | SAY_ARGVAR, 1901, OBJ_LIZARD}}},
        // Once by, only the way back is open.
        {lizard(1, PLACE_NORTH_FORK, 1), line({WORD_WEST}), PLACE_HALL_OF_WAYS, {{STOP_ARG, 1500, 0}}},
        // Come up from the vault landing, the refusal says that way leads
        // nowhere else.
        {lizard(1, PLACE_CEILING, 1), line({WORD_WEST}), PLACE_HALL_OF_WAYS, {{STOP_ARG, 1500, 1}}},
        {lizard(1, PLACE_NORTH_FORK, 1), line({WORD_NORTH}), PLACE_NORTH_FORK, {}},
        {lizard(0, PLACE_STAIRHEAD, 1), line({WORD_SOUTH}), PLACE_STAIRHEAD, {}},
        // The onward words are not ways here; the look answers them.
        {nullptr, line({WORD_PASSAGE}), PLACE_HALL_OF_WAYS, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_HALL_OF_WAYS, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        // A word that names no way leaves the turn to the word procedure.
        {nullptr, line({WORD_GO, WORD_WALL}), PLACE_HALL_OF_WAYS, {}, 0},
    });
    fresh_world(PLACE_HALL_OF_WAYS);
    lizard(0, PLACE_NORTH_FORK, 1)();
    at_place(line({WORD_WEST}));
    EXPECT_EQ(value[OBJ_LIZARD], 1);
    // In the dark the lizard kills whoever tries to pass it.
    fresh_world(PLACE_HALL_OF_WAYS);
    lizard(0, PLACE_NORTH_FORK, 1)();
    light(false);
    outcome o = at_place(line({WORD_WEST}));
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 2091, 0}}));
    EXPECT_EQ(value[VAR_DEATHS], 1);
    // Without the lizard the passage that pinched shut counts as a move.
    fresh_world(PLACE_HALL_OF_WAYS);
    rseed = pinched;
    at_place(line({WORD_SOUTHWEST}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    // The way chosen is no refno left over from an earlier command.
    fresh_world(PLACE_HALL_OF_WAYS);
    set_ref(VAR_WORK_PLACE, PLACE_WALKWAY);
    at_place(line({WORD_TAKE, WORD_WALL}));
    EXPECT_EQ(value[VAR_WORK_PLACE], 0);
    EXPECT_NE(*bitword(VAR_WORK_PLACE), ref_mark);
}

TEST_F(Ways, PlantRimAndHollow) {
    auto plant = [](int state) { return [state] { value[OBJ_PLANT] = state; }; };
    check_place(PLACE_PLANT_RIM, {
        {plant(1), line({WORD_LOOK, WORD_DOWN}), PLACE_PLANT_RIM, {{TYPED, 2846, OBJ_PLANT}}},
        // The seedling far down, as its line says.
        {plant(0), line({WORD_LOOK, WORD_DOWN}), PLACE_PLANT_RIM, {{STOP_ARG, 2846, 3}}},
        {plant(1), line({WORD_LOOK, WORD_HOLE}), PLACE_PLANT_RIM, {{STOP, 2847, 0}}},
        {plant(2), line({WORD_LOOK, OBJ_PLANT}), PLACE_PLANT_RIM, {{TYPED, 2081, OBJ_PLANT}}},
        {plant(1), line({WORD_LOOK, OBJ_PLANT}), PLACE_PLANT_RIM, {}, 0},
        // Climbing: only the grown plant reaches the hole.
        {plant(1), line({WORD_CLIMB}), PLACE_PLANT_RIM, {{STOP_ARG, 1437, WORD_HOLE}}},
        {plant(1), line({WORD_GO, WORD_HOLE}), PLACE_PLANT_RIM, {{STOP_ARG, 1437, WORD_HOLE}}},
        {plant(2), line({WORD_CLIMB, WORD_HOLE}), PLACE_TOP_OF_PLANT, {{0, 1516, 0}}},
        // The seedling far below is nothing to climb (one of two phrasings,
        // by the draw the refusal it stands for made).
        {plant(0), line({WORD_CLIMB, OBJ_PLANT}), PLACE_PLANT_RIM, {{STOP, 3223, 0}}, 1, 1},
        {plant(1), line({WORD_CLIMB, OBJ_PLANT}), PLACE_PLANT_HOLLOW, {{0, 2845, 0}}},
        {plant(2), line({WORD_CLIMB, OBJ_PLANT}), PLACE_TOP_OF_PLANT, {{0, 1516, 0}}},
        {plant(2), line({WORD_CLIMB, WORD_WALL}), PLACE_PLANT_RIM, {{STOP_ARG, 1437, WORD_HOLE}}},
        // "Down the pit" counts as a move.
        {nullptr, line({WORD_DOWN, PLACE_PIT}), PLACE_PLANT_HOLLOW, {}},
        {nullptr, line({WORD_TAKE, WORD_HOLE}), PLACE_PLANT_RIM, {}, 0},
    });
    check_place(PLACE_PLANT_HOLLOW, {
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_PLANT_HOLLOW, {{STOP, 2847, 0}}},
        // Looking up is looking at the hole in the roof.
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_PLANT_HOLLOW, {{STOP, 2847, 0}}},
        {plant(0), line({WORD_CLIMB}), PLACE_PLANT_HOLLOW, {{STOP_ARG, 1437, WORD_HOLE}}},
        {plant(0), line({WORD_CLIMB, OBJ_PLANT}), PLACE_PLANT_HOLLOW, {{STOP, 1514, 0}}},
        {plant(1), line({WORD_CLIMB, OBJ_PLANT}), PLACE_PLANT_RIM, {{0, 1515, 0}}},
        {plant(1), line({WORD_CLIMB, WORD_WALL}), PLACE_PLANT_RIM, {}},
        {plant(1), line({WORD_CLIMB, OBJ_BUNDLE}), PLACE_PLANT_HOLLOW, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {nullptr, line({WORD_TAKE, OBJ_PLANT}), PLACE_PLANT_HOLLOW, {{TYPED, 1408, OBJ_PLANT}}},
        {nullptr, line({WORD_FEED, OBJ_PLANT}), PLACE_PLANT_HOLLOW, {{STOP, 2089, 0}}},
    });
    // The rim's landing: what is thrown from it lands in the hollow.
    fresh_world(PLACE_PLANT_RIM);
    at_place(line({WORD_TAKE, WORD_WALL}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_PLANT_HOLLOW);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1671);
    // Going up through the hole, and what the hole looks like after.
    fresh_world(PLACE_PLANT_RIM);
    value[OBJ_PLANT] = 2;
    value[2510] = 3;
    at_place(line({WORD_CLIMB}));
    EXPECT_EQ(value[2510], 0);
}

// Water poured in the hollow goes onto the plant; a vessel named must be
// there to be emptied.
TEST_F(Ways, WateringThePlant) {
    auto jug = [](int content, int where) {
        return [content, where] {
            value[OBJ_VESSEL_MEDIUM] = content;
            set_location(OBJ_VESSEL_MEDIUM, where);
        };
    };
    for (const std::string &command : {line({WORD_POUR}), line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}),
                                       line({WORD_POUR, OBJ_LIQUID_1}),
                                       line({WORD_DROP, OBJ_LIQUID_1})}) {
        fresh_world(PLACE_PLANT_HOLLOW);
        jug(3, PLACE_CARRIED)();
        outcome o = at_place(command);
        EXPECT_EQ(value[OBJ_PLANT], 1) << command;
        EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2) << command;
        EXPECT_EQ(o.loop, 1) << command;
    }
    check_place(PLACE_PLANT_HOLLOW, {
        // A jug of water elsewhere is not emptied here.
        {jug(3, PLACE_DEPOSIT), line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}), PLACE_PLANT_HOLLOW, {}, 0},
        // An empty jug has nothing to pour.
        {jug(2, PLACE_CARRIED), line({WORD_POUR}), PLACE_PLANT_HOLLOW, {}, 0},
    });
    fresh_world(PLACE_PLANT_HOLLOW);
    jug(3, PLACE_DEPOSIT)();
    at_place(line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}));
    EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 3);
}

TEST_F(Ways, DrumChamberWords) {
    auto phase = [](int p) {
        return [p] {
            value[VAR_PHASE] = p;
            set_ref(VAR_PASSAGE_TEXT, 1587);
        };
    };
    auto hills_deaf = [] {
        set_ref(VAR_PASSAGE_TEXT, 1587);
        bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_ROUSED);
    };
    check_place(PLACE_DRUM_CHAMBER, {
        {phase(4), line({WORD_MAGIC_TRAVEL_2}), PLACE_DEPOSIT, {{0, 1587, 0}}},
        {phase(4), line({WORD_SAY, WORD_MAGIC_TRAVEL_2}), PLACE_DEPOSIT, {{0, 1587, 0}}},
        {phase(5), line({WORD_MAGIC_TRAVEL_2}), PLACE_DRUM_CHAMBER, {{STOP, 1421, 0}}},
        {hills_deaf, line({WORD_MAGIC_TRAVEL_2}), PLACE_DRUM_CHAMBER, {{STOP, 1421, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_DRUM_CHAMBER, {{STOP, 2907, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_DRUM_CHAMBER}), PLACE_DRUM_CHAMBER, {{STOP, 2928, 0}}},
    });
    fresh_world(PLACE_DRUM_CHAMBER);
    phase(5)();
    at_place(line({WORD_MAGIC_TRAVEL_2}));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED));
    // Every command here lets creatures back onto the east ledge; the squeeze
    // word takes the hints of the squeeze away.
    fresh_world(PLACE_DRUM_CHAMBER);
    for (int p : {PLACE_EAST_MIRROR_LEDGE, PLACE_SQUEEZE, PLACE_FAR_END_OF_SQUEEZE, PLACE_DARK_NOOK})
        bitmod('s', p, p == PLACE_EAST_MIRROR_LEDGE ? PFLAG_CREATURE_FREE : PFLAG_HINT_AVAILABLE);
    at_place(line({PLACE_FAR_END_OF_SQUEEZE}));
    for (int p : {PLACE_SQUEEZE, PLACE_FAR_END_OF_SQUEEZE, PLACE_DARK_NOOK})
        EXPECT_FALSE(bitest(p, PFLAG_HINT_AVAILABLE)) << p;
    EXPECT_FALSE(bitest(PLACE_EAST_MIRROR_LEDGE, PFLAG_CREATURE_FREE));
}

TEST_F(Ways, SlantStairheadAndOilSeep) {
    check_place(PLACE_SLANT, {
        {nullptr, line({WORD_NORTH}), PLACE_SLANT, {{STOP, 2906, 0}}},
        {nullptr, line({WORD_GO, WORD_SOUTHWEST}), PLACE_SLANT, {{STOP, 2906, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_SLANT, {{STOP, 2905, 0}}},
    });
    check_place(PLACE_STAIRHEAD, {
        {nullptr, line({WORD_LOOK, WORD_STAIRWELL}), PLACE_STAIRHEAD, {{STOP_ARG, 2754, WORD_STAIRWELL}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STAIRHEAD, {{0, 3242, 0}, {STOP, LINE_BREAK, 0}}},
        {nullptr, line({OBJ_STEPS, OBJ_STAIRCASE}), PLACE_STAIR_SHAFT, {}},
    });
    check_place(PLACE_OIL_SEEP, {
        {[] { set_location(OBJ_LIQUID_2, PLACE_OIL_SEEP); }, line({WORD_LOOK, OBJ_LIQUID_2}), PLACE_OIL_SEEP,
         {{STOP, 1925, 0}}},
        {nullptr, line({PLACE_PIT}), PLACE_OIL_SEEP, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_WALL}), PLACE_SEEP_RIM, {}},
    });
    check_place(PLACE_SEEP_RIM, {
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_SEEP_RIM, {{STOP_ARG, 2846, 0}}},
        {nullptr, line({WORD_GO, WORD_HOLE}), PLACE_SEEP_RIM, {{STOP, 2638, 0}}},
    });
}

// The north fork and the east ledge start the hourglass when the hills have
// stirred; the ledges kill whoever goes over the edge.
TEST_F(Ways, PhaseFiveAndTheLedges) {
    for (int place : {PLACE_NORTH_FORK, PLACE_EAST_MIRROR_LEDGE}) {
        fresh_world(place);
        value[VAR_PHASE] = PHASE_DELIVERED;
        at_place(line({WORD_TAKE, WORD_WALL}));
        EXPECT_EQ(value[VAR_PHASE], 5) << place;
    }
    fresh_world(PLACE_WEST_MIRROR_LEDGE);
    value[VAR_PHASE] = PHASE_DELIVERED;
    at_place(line({WORD_TAKE, WORD_WALL}));
    EXPECT_EQ(value[VAR_PHASE], 4);

    for (int place : {PLACE_EAST_MIRROR_LEDGE, PLACE_WEST_MIRROR_LEDGE}) {
        fresh_world(place);
        outcome o = at_place(line({WORD_JUMP, PLACE_PIT}));
        EXPECT_EQ(o.place, PLACE_SHAFT_BOTTOM) << place;
        EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 1498, 0}})) << place;
        EXPECT_EQ(value[VAR_DEATHS], 1) << place;
        check_place(place, {
            {nullptr, line({WORD_CLIMB, WORD_DOWN}), place, {{STOP, 2042, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_PIT}), place, {{STOP, 1769, 0}}},
            {nullptr, line({WORD_LOOK, WORD_AROUND}), place, {{STOP, 3316, 0}}},
        });
        fresh_world(place);
        at_place(line({WORD_TAKE, WORD_WALL}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_SHAFT_BOTTOM) << place;
    }
}

// Every text these places say is written.
TEST_F(Ways, TextsAreWritten) {
    for (int t : {REPLY_NOT_SEEN_HERE, 1345, 1359, REPLY_NO_SENSE, 1408, 1421, REPLY_THERE_ALREADY, 1437, 1498, 1500,
                  1503, 1514, 1515, 1516, 1671, 1673, 1769, 1901, 1925, 2042, 2081, 2089, REPLY_LOOK_DOWN, 2638, 2754,
                  2845, 2846, 2847, REPLY_WAY_LEADS_ON, REPLY_NOTHING_IN_VIEW, 2904, 2905, 2906, 2907, 2928, 3075,
                  3076, 3111, 3112, 3113, 3242, 3316})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Ways, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_SEEP_RIM, WORD_LEDGE, REPLY_STANDING_ON}, {PLACE_PLANT_HOLLOW, WORD_HOLLOW, REPLY_STANDING_IN},
        {PLACE_DRUM_CHAMBER, WORD_HOLLOW, REPLY_STANDING_IN},
        {PLACE_STAIRHEAD, WORD_SPIRAL, 3242}, {PLACE_EAST_MIRROR_LEDGE, WORD_LEDGE, REPLY_STANDING_ON},
        {PLACE_WEST_MIRROR_LEDGE, WORD_LEDGE, REPLY_STANDING_ON},
        {PLACE_HALL_OF_WAYS, OBJ_STAIRCASE, REPLY_NOTHING_ODD},
        // Looking down over a drop, or down a stairwell.
        {PLACE_EAST_MIRROR_LEDGE, WORD_DOWN, REPLY_LOOK_DOWN}, {PLACE_STAIRHEAD, WORD_DOWN, 2754},
    });
}

}  // namespace

namespace {

using namespace game_test;

class WaysAnswers : public LookTest {};

// What a look names of the places round it, or of the place by another
// name, is answered where it is named: a line of what can be made out
// from here, or a look about for the place the player stands in.
TEST_F(WaysAnswers, ThingsTheLooksNameAnswer) {
    expect_replies({
        {PLACE_HALL_OF_WAYS, "examine stepwell", {STOP_ARG, 3261, 0}},
        {PLACE_HALL_OF_WAYS, "examine openings", {STOP_ARG, 3261, 1}},
        {PLACE_PLANT_RIM, "examine plant", {STOP_ARG, 3261, 2}},
        {PLACE_PLANT_RIM, "examine hollow", {STOP_ARG, 2846, 3}},
        {PLACE_OIL_SEEP, "examine rim", {STOP_ARG, 3261, 3}},
        {PLACE_PLANT_HOLLOW, "examine rim", {STOP_ARG, 3261, 4}},
        {PLACE_DRUM_CHAMBER, "examine fork", {STOP_ARG, 3261, 5}},
        {PLACE_DRUM_CHAMBER, "examine ledge", {STOP_ARG, 3261, 6}},
        {PLACE_SLANT, "examine stepwell", {STOP_ARG, 3261, 7}},
        {PLACE_SEEP_RIM, "examine rim", {STOP, 3113, 0}},
    });
    const struct {
        int place;
        const char *typed;
    } look_about[] = {{PLACE_PLANT_RIM, "examine rim"}, {PLACE_PLANT_HOLLOW, "examine pit"},
                      {PLACE_NORTH_FORK, "examine fork"}, {PLACE_SLANT, "examine slope"}};
    for (const auto &c : look_about) {
        fresh_world(c.place);
        EXPECT_TRUE(at_place(c.typed).texts.empty()) << c.place << " " << c.typed;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << c.place << " " << c.typed;
    }
}

// The lizard's refusal after its one pass tells the rule that traps a
// player, only to one who came up from the vault landing, and gives no
// advice that loses the firefly.
TEST_F(WaysAnswers, LizardRefusalTellsTheTrap) {
    const std::string w = wording({SAY_ARG, 1500, 1});
    EXPECT_NE(w.find("vault landing"), std::string::npos) << w;
    EXPECT_EQ(w.find("give"), std::string::npos) << w;
    EXPECT_EQ(wording({SAY_ARG, 1500, 0}).find("vault landing"), std::string::npos);
}

// A verb on a thing the looks name gets a reply that fits it: the oil
// seep's pit, oil, walls, air and crack, the roof with its hole over the
// pits, the passages and the hall seen from elsewhere, the hall's archway.
// Climbing the pit or the rim gets out of the pit; the staircase named with
// any word, read or followed, is the way down.
TEST_F(WaysAnswers, VerbsOnWhatTheLooksName) {
    expect_replies({
        {PLACE_OIL_SEEP, "take pit", {TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}},
        {PLACE_OIL_SEEP, "enter pit", {STOP, REPLY_THERE_ALREADY, 0}},
        {PLACE_OIL_SEEP, "examine walls", {STOP_ARG, 3261, 8}},
        {PLACE_OIL_SEEP, "examine air", {STOP_ARG, 3261, 9}},
        {PLACE_OIL_SEEP, "examine crack", {STOP, 3299, 0}},
        {PLACE_PLANT_HOLLOW, "examine roof", {STOP, 2847, 0}},
        {PLACE_PLANT_HOLLOW, "climb roof", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}},
        {PLACE_PLANT_RIM, "look up", {STOP, 2847, 0}},
        {PLACE_PLANT_RIM, "examine passage", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
        {PLACE_NORTH_FORK, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_HALL_OF_WAYS, "examine archway", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_DRUM_CHAMBER, "examine opening", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
    });
    check_place(PLACE_OIL_SEEP, {
        {[] { set_location(OBJ_LIQUID_2, PLACE_OIL_SEEP); }, "touch oil", PLACE_OIL_SEEP, {{TYPED, 1879, VAR_ARG2}}, 1,
         1},
        {nullptr, "climb pit", PLACE_SEEP_RIM, {}},
    });
    check_place(PLACE_PLANT_HOLLOW, {{nullptr, "climb rim", PLACE_PLANT_RIM, {}}});
    check_place(PLACE_STAIRHEAD, {
        {nullptr, "read staircase", PLACE_STAIR_SHAFT, {}},
        {nullptr, "follow staircase", PLACE_STAIR_SHAFT, {}},
    });
}

// "Enter" with the way in that a place names goes in by it, in every
// region of these places (by the place's rows or by the things' table).
TEST_F(WaysAnswers, EnteringByTheWayInNamed) {
    const struct {
        int place;
        const char *typed;
        int to;
    } cases[] = {
        {PLACE_HALL_OF_WAYS, "enter archway", PLACE_SENTINEL_APPROACH},
        {PLACE_NORTH_FORK, "enter hole", PLACE_HOLE_JUNCTION},
        {PLACE_PLANT_RIM, "enter hollow", PLACE_PLANT_HOLLOW},
        {PLACE_SEEP_RIM, "enter pit", PLACE_OIL_SEEP},
        {PLACE_TABLET_STEPS, "enter opening", PLACE_STEPWELL},
        {PLACE_STEP_PASSAGE, "enter doorway", PLACE_TABLET_STEPS},
        {PLACE_LADDER_HALL, "enter hole", PLACE_CHEST_ROOM},
        {PLACE_LADDER_HALL, "enter crevice", PLACE_TIMEKEEPERS_ROOM},
        {PLACE_STAIR_LANDING, "enter entrance", PLACE_GLINT_GROTTO},
        {PLACE_STAIR_FOOT, "enter opening", PLACE_BRINK_OF_DROP},
        {PLACE_ANTECHAMBER, "enter opening", PLACE_SLUICE},
        {PLACE_CHEST_ROOM, "enter crevice", PLACE_LADDER_HALL},
        {PLACE_TIMEKEEPERS_ROOM, "enter doorway", PLACE_STAIR_BOTTOM},
        {PLACE_STAIR_BOTTOM, "enter doorway", PLACE_TIMEKEEPERS_ROOM},
        {PLACE_SMALL_BEND, "enter recess", PLACE_RECESS},
        {PLACE_RECESS, "enter closet", PLACE_CLOSET},
        {PLACE_WHISPER_CHAMBER, "enter arch", PLACE_INSCRIBED_ARCH},
        {PLACE_WHISPER_CHAMBER, "enter niche", PLACE_SIDE_NICHE},
        {PLACE_MIDDLE_STEPS, "enter tunnel", PLACE_WHISPER_CHAMBER},
        {PLACE_FORK_CHAMBER, "enter niche", PLACE_VIAL_NICHE},
        {PLACE_GATEWAY, "enter ramp", PLACE_UNDERCROFT},
    };
    for (const auto &c : cases) {
        fresh_world(c.place);
        EXPECT_EQ(turn(c.typed).place, c.to) << c.place << " " << c.typed;
    }
}

// Climbing the steps, the stair, the ladder, the rungs or the ramp that a
// place names goes by them, the way they lead from there (by the place's
// rows or by the things' table).
TEST_F(WaysAnswers, ClimbingTheWayNamed) {
    const struct {
        int place;
        const char *typed;
        int to;
    } cases[] = {
        {PLACE_TABLET_STEPS, "climb steps", PLACE_STEP_PASSAGE},
        {PLACE_STEP_PASSAGE, "climb steps", PLACE_TABLET_STEPS},
        {PLACE_LADDER_HALL, "climb staircase", PLACE_TIMEKEEPERS_ROOM},
        {PLACE_LADDER_HALL, "climb", PLACE_LADDER_TOP},
        {PLACE_LADDER_TOP, "climb ladder", PLACE_LADDER_HALL},
        {PLACE_STAIR_LANDING, "climb steps", PLACE_CROSSWAYS},
        {PLACE_STAIR_FOOT, "climb steps", PLACE_STAIR_LANDING},
        {PLACE_STAIR_SHAFT, "climb stair", PLACE_STAIRHEAD},
        {PLACE_TIMEKEEPERS_ROOM, "climb staircase", PLACE_LADDER_HALL},
        {PLACE_CROSSWAYS, "climb steps", PLACE_STAIR_LANDING},
        {PLACE_STAIR_BOTTOM, "climb stair", PLACE_WINDING_STAIR_468},
        {PLACE_WINDING_STAIR_469, "climb stair", PLACE_STAIRWAY},
        {PLACE_HOARD, "climb stair", PLACE_HOARD_GALLERY},
        {PLACE_HOARD_GALLERY, "climb stairs", PLACE_HOARD},
        {PLACE_GATEHOUSE, "climb steps", PLACE_TIMED_STAIR},
        {PLACE_BASIN, "climb fissure", PLACE_FISSURE},
        {PLACE_HEAD_OF_STEPS, "climb steps", PLACE_UPPER_STEPS},
        {PLACE_FOOT_OF_STEPS, "climb steps", PLACE_MIDDLE_STEPS},
        {PLACE_RING_WALK_548, "climb ramp", PLACE_BASTION},
        {PLACE_RING_WALK_553, "climb terraces", PLACE_LOW_LANDING},
        {PLACE_ANNEXE_HALL, "climb steps", PLACE_COUNTING_ROOM},
        {PLACE_OVERLOOK, "climb ramp", PLACE_ANNEXE_HALL},
        {PLACE_BASTION, "climb ramp", PLACE_RING_WALK_548},
        {PLACE_CLIFF_TOP, "climb crack", PLACE_HEAD_OF_FALLS},
        {PLACE_GATEWAY, "climb ramp", PLACE_UNDERCROFT},
        {PLACE_LAST_LEDGE, "climb stair", PLACE_GRATE},
    };
    for (const auto &c : cases) {
        fresh_world(c.place);
        EXPECT_EQ(turn(c.typed).place, c.to) << c.place << " " << c.typed;
    }
    // Up the rungs of the hoard gallery is up through the trap, while it is open.
    fresh_world(PLACE_HOARD_GALLERY);
    value[OBJ_TRAP] = 1;
    EXPECT_EQ(at_place("climb rungs").place, PLACE_WELL_HEAD);
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the places' own guards, or are refused; a climb the look
// invites goes that way;
// the seedling far below is nothing to climb; the drum chamber's hollow
// rock answers a knock.
TEST_F(WaysAnswers, WaysOfTheLooks) {
    const auto plant = [](int state) -> std::function<void()> { return [state] { value[OBJ_PLANT] = state; }; };
    const std::function<void()> lizard_passed = [] {
        set_location(OBJ_LIZARD, PLACE_HALL_OF_WAYS);
        value[OBJ_LIZARD] = 1;
        set_ref(VAR_HUB_ORIGIN, PLACE_STEPWELL);
    };
    const std::vector<look_case> cases = {
        {PLACE_HALL_OF_WAYS, nullptr, "follow way", PLACE_HALL_OF_WAYS, 0},
        // The lizard guards the way as it guards the word "down".
        {PLACE_HALL_OF_WAYS, lizard_passed, "follow way", PLACE_HALL_OF_WAYS, 0},
        {PLACE_HALL_OF_WAYS, nullptr, "climb staircase", PLACE_STEPWELL, 0},
        {PLACE_HALL_OF_WAYS, nullptr, "follow passages", PLACE_HALL_OF_WAYS, 0},
        {PLACE_HALL_OF_WAYS, nullptr, "go through openings", PLACE_HALL_OF_WAYS, 0},
        {PLACE_PLANT_RIM, nullptr, "follow passage", PLACE_PLANT_RIM, 0},
        {PLACE_PLANT_RIM, nullptr, "follow rim", PLACE_PLANT_RIM, 0},
        {PLACE_PLANT_RIM, nullptr, "take way", PLACE_PLANT_RIM, 0},
        {PLACE_PLANT_RIM, plant(0), "climb plant", PLACE_PLANT_RIM, 3223},
        {PLACE_SEEP_RIM, nullptr, "follow path", PLACE_PLANT_RIM, 0},
        {PLACE_SEEP_RIM, nullptr, "follow passage", PLACE_SEEP_RIM, TEXT_WHICH_WAY},
        {PLACE_SEEP_RIM, nullptr, "go through opening", PLACE_SEEP_RIM, 2638},
        {PLACE_OIL_SEEP, nullptr, "follow rim", PLACE_OIL_SEEP, 0},
        {PLACE_PLANT_HOLLOW, nullptr, "climb up", PLACE_PLANT_RIM, 0},
        {PLACE_NORTH_FORK, nullptr, "follow branch", PLACE_NORTH_FORK, 0},
        {PLACE_NORTH_FORK, nullptr, "follow passage", PLACE_NORTH_FORK, TEXT_WHICH_WAY},
        {PLACE_STAIRHEAD, nullptr, "go through stairwell", PLACE_STAIR_SHAFT, 0},
        {PLACE_STAIRHEAD, nullptr, "follow passage", PLACE_STAIRHEAD, 0},
        {PLACE_WEST_PASSAGE, nullptr, "climb up", PLACE_FOUR_WAYS, 0},
        {PLACE_WEST_PASSAGE, nullptr, "follow passage", PLACE_FOUR_WAYS, 0},
        {PLACE_DRUM_CHAMBER, nullptr, "enter opening", PLACE_DRUM_CHAMBER, 0},
        {PLACE_DRUM_CHAMBER, nullptr, "follow ledge", PLACE_DRUM_CHAMBER, 0},
        {PLACE_DRUM_CHAMBER, nullptr, "follow passage", PLACE_DRUM_CHAMBER, TEXT_WHICH_WAY},
        {PLACE_DRUM_CHAMBER, nullptr, "tap rock", PLACE_DRUM_CHAMBER, 3013},
        {PLACE_DRUM_CHAMBER, nullptr, "knock on walls", PLACE_DRUM_CHAMBER, 3013},
        {PLACE_SLANT, nullptr, "climb slant", PLACE_SLANT, 0},
        {PLACE_SLANT, nullptr, "climb down", PLACE_DRUM_CHAMBER, 0},
        {PLACE_SLANT, nullptr, "climb up", PLACE_STEPWELL, 0},
        // The places the looks name are gone to the way they lie.
        {PLACE_HALL_OF_WAYS, nullptr, "go through stepwell", PLACE_HALL_OF_WAYS, 0},
        {PLACE_DRUM_CHAMBER, nullptr, "go to fork", PLACE_DRUM_CHAMBER, 0},
        {PLACE_SLANT, nullptr, "follow stepwell", PLACE_SLANT, 0},
        {PLACE_PLANT_HOLLOW, nullptr, "climb down", PLACE_PLANT_HOLLOW, 0},
        {PLACE_EAST_MIRROR_LEDGE, nullptr, "follow passage", PLACE_DRUM_CHAMBER, 0},
        {PLACE_WEST_MIRROR_LEDGE, nullptr, "follow passage", PLACE_WINDOW_JUNCTION, 0},
    };
    expect_turns(cases);
}

// A place the look names elsewhere is out of reach of the hands and reached
// the way the look says (its word alone going there, where it does): the
// hall from the north fork and the stairhead, the stepwell from the hall and
// the slant, the drum chamber from the slant and the east ledge, the fork
// from the drum chamber. The ledges one stands on are the ground underfoot.
// What no look here names is not there.
TEST_F(WaysAnswers, ElsewhereAndNotThere) {
    const std::vector<look_case> cases = {
        {PLACE_NORTH_FORK, nullptr, "touch hall", PLACE_NORTH_FORK, REPLY_TOUCH_BY_KIND},
        {PLACE_NORTH_FORK, nullptr, "enter hall", PLACE_HALL_OF_WAYS, 0},
        {PLACE_STAIRHEAD, nullptr, "touch hall", PLACE_STAIRHEAD, REPLY_TOUCH_BY_KIND},
        {PLACE_STAIRHEAD, nullptr, "follow hall", PLACE_HALL_OF_WAYS, 0},
        {PLACE_SLANT, nullptr, "enter drum", PLACE_DRUM_CHAMBER, 0},
        {PLACE_EAST_MIRROR_LEDGE, nullptr, "enter drum", PLACE_DRUM_CHAMBER, 0},
        {PLACE_SEEP_RIM, nullptr, "enter ledge", PLACE_SEEP_RIM, 3273},
        {PLACE_PLANT_HOLLOW, nullptr, "examine woods", PLACE_PLANT_HOLLOW, 1319},
        {PLACE_DRUM_CHAMBER, nullptr, "examine lookout", PLACE_DRUM_CHAMBER, 1319},
    };
    expect_turns(cases);
    constexpr said KIND_TOUCH = {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2}, KIND_ENTER = {TYPED, 3273, VAR_ARG2};
    constexpr int TOUCH_FAR = 14, ENTER_GROUND = 4;
    for (auto [place, typed, first, pair] : {std::tuple{PLACE_HALL_OF_WAYS, "touch stepwell", KIND_TOUCH, TOUCH_FAR},
                                             std::tuple{PLACE_SLANT, "touch stepwell", KIND_TOUCH, TOUCH_FAR},
                                             std::tuple{PLACE_DRUM_CHAMBER, "touch fork", KIND_TOUCH, TOUCH_FAR},
                                             std::tuple{PLACE_EAST_MIRROR_LEDGE, "enter ledge", KIND_ENTER, ENTER_GROUND}}) {
        fresh_world(place);
        const outcome o = turn(typed);
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.texts.front(), first) << typed << " at " << place;
        EXPECT_EQ(value[first.text] / 2, pair) << typed << " at " << place;
    }
}

}  // namespace
