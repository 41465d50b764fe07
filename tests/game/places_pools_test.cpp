// The pools and the fumes: the narrow entry and the pool stair, the plunge
// pool and its edge above the fall, the vents and the fume passages, the
// stream gallery and the upstream pool, the crawlway, the whirling cave and
// the quiet pocket, the dead-end cell. Their exits, the ways drawn at
// random, the pools' landing, the counted strokes upstream and what the
// water and the wind carry off, through the real command reader and
// dispatch up to the place procedure.
#include "look_cases.h"
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Pools : public PlacesTest {};


exit_map with(exit_map m, std::initializer_list<std::pair<const int, int>> more) {
    for (const auto &[w, p] : more) m[w] = p;
    return m;
}

std::function<void()> eel_flag(int flag) {
    return [flag] { bitmod('s', OBJ_EEL, flag); };
}
std::function<void()> state_of(int entity, int v) {
    return [entity, v] { value[entity] = v; };
}

// A death in the early phases: a new line, and the question whether to go on.
const std::vector<said> death_question = {{0, LINE_BREAK, 0}, {STOP, 1379, 0}};

// The ways out of the places whose exits are fixed.
TEST_F(Pools, ExitTables) {
    const exit_map entry = {{WORD_SOUTH, PLACE_FIVE_WAYS}, {WORD_NORTH, PLACE_SIDE_GROTTO}, {WORD_WEST,
        PLACE_POOL_STAIR}, {WORD_CRACK, PLACE_POOL_STAIR}, {WORD_HOLE, PLACE_POOL_STAIR}, {PLACE_STREAMBED,
            PLACE_POOL_STAIR}, {WORD_OPENING, PLACE_POOL_STAIR}};
    const exit_map side = {{WORD_SOUTH, PLACE_NARROW_ENTRY}, {WORD_PASSAGE, PLACE_NARROW_ENTRY}, {PLACE_CORRIDOR,
        PLACE_NARROW_ENTRY}, {WORD_TUNNEL, PLACE_NARROW_ENTRY}};
    const exit_map stair = {{WORD_WEST, PLACE_UPPER_GROTTO}, {WORD_UPSTREAM, PLACE_UPPER_GROTTO}, {WORD_DOWN,
        PLACE_PLUNGE_POOL}, {WORD_UP, PLACE_NARROW_ENTRY}, {WORD_EAST, PLACE_NARROW_ENTRY},
                            {WORD_CRACK, PLACE_NARROW_ENTRY}, {WORD_HOLE, PLACE_NARROW_ENTRY}, {PLACE_STREAMBED,
                                PLACE_NARROW_ENTRY}, {WORD_OUT, PLACE_NARROW_ENTRY}};
    const exit_map upper = {{WORD_EAST, PLACE_POOL_STAIR}, {WORD_DOWN, PLACE_POOL_STAIR}, {WORD_OUT,
        PLACE_POOL_STAIR}, {WORD_PASSAGE, PLACE_POOL_STAIR}, {WORD_TUNNEL, PLACE_POOL_STAIR}, {PLACE_CORRIDOR,
            PLACE_POOL_STAIR}};
    const exit_map plunge = {{WORD_DOWN, PLACE_BOTTOM_OF_FALL}, {WORD_JUMP, PLACE_BOTTOM_OF_FALL}, {WORD_STAIRWELL,
        PLACE_BOTTOM_OF_FALL}, {WORD_UP, PLACE_POOL_STAIR}, {WORD_OUT, PLACE_POOL_STAIR},
                             {WORD_BACK, PLACE_POOL_STAIR}, {WORD_WAIT, PLACE_POOL_EDGE}, {WORD_CLIMB,
                                 PLACE_POOL_STAIR}};
    const exit_map edge = {{WORD_JUMP, PLACE_VENTS}, {WORD_DOWN, PLACE_VENTS}, {WORD_STAIRWELL, PLACE_VENTS},
        {WORD_UP, PLACE_POOL_STAIR}, {WORD_OUT, PLACE_POOL_STAIR}, {WORD_CLIMB, PLACE_POOL_STAIR}};
    const exit_map fall = {{WORD_SOUTH, PLACE_VENTS}, {WORD_OUT, PLACE_VENTS}, {PLACE_VENTS, PLACE_VENTS},
        {WORD_TUNNEL, PLACE_VENTS}, {WORD_PASSAGE, PLACE_VENTS}, {PLACE_CORRIDOR, PLACE_VENTS}};
    const exit_map vents = {{WORD_NORTH, PLACE_BOTTOM_OF_FALL}, {WORD_SOUTH, PLACE_FUME_CROSSING}};
    const exit_map crossing = {{WORD_NORTH, PLACE_VENTS}, {PLACE_VENTS, PLACE_VENTS}, {WORD_SOUTHWEST,
        PLACE_FUME_SHAFT}, {WORD_WEST, PLACE_FUME_DEAD_END}, {WORD_NORTHWEST, PLACE_FUME_DEAD_END},
                               {WORD_EAST, PLACE_FUME_PASSAGE}, {WORD_SOUTH, PLACE_FUME_PASSAGE}, {WORD_SOUTHEAST,
                                   PLACE_FUME_PASSAGE}};
    const exit_map passage = {{WORD_NORTH, PLACE_FUME_CROSSING}, {WORD_SOUTHEAST, PLACE_LOWER_FUME_PASSAGE},
        {WORD_SOUTHWEST, PLACE_LOWER_FUME_PASSAGE}};
    const exit_map lower = {{WORD_NORTH, PLACE_FUME_PASSAGE}, {WORD_SOUTH, PLACE_FUME_POCKET}, {WORD_SOUTHEAST,
        PLACE_FUME_POCKET}};
    const exit_map pocket = {{WORD_NORTH, PLACE_LOWER_FUME_PASSAGE}, {WORD_OUT, PLACE_LOWER_FUME_PASSAGE}, {WORD_PIPE,
        PLACE_LOWER_FUME_PASSAGE}, {PLACE_WINDOW_JUNCTION, PLACE_LOWER_FUME_PASSAGE}};
    const exit_map shaft = {{WORD_NORTHEAST, PLACE_FUME_CROSSING}, {WORD_PIPE, PLACE_FUME_CROSSING}, {PLACE_VENTS,
        PLACE_FUME_CROSSING}, {WORD_UP, PLACE_STREAM_GALLERY}, {WORD_IN, PLACE_STREAM_GALLERY},
                            {WORD_OUT, PLACE_STREAM_GALLERY}, {WORD_CRAWL, PLACE_STREAM_GALLERY}, {WORD_CHIMNEY,
                                PLACE_STREAM_GALLERY}};
    const exit_map dead_end = {{WORD_EAST, PLACE_FUME_CROSSING}, {WORD_OUT, PLACE_FUME_CROSSING}, {PLACE_VENTS,
        PLACE_FUME_CROSSING}};
    const exit_map gallery = {{WORD_DOWN, PLACE_FUME_SHAFT}, {WORD_DOWNSTREAM, PLACE_FUME_SHAFT}, {WORD_NORTH,
        PLACE_UPSTREAM_POOL}, {WORD_NORTHEAST, PLACE_UPSTREAM_POOL}, {WORD_EAST, PLACE_UPSTREAM_POOL},
            {WORD_SOUTHEAST, PLACE_UPSTREAM_POOL},
                              {WORD_SOUTH, PLACE_UPSTREAM_POOL}, {WORD_SOUTHWEST, PLACE_UPSTREAM_POOL}, {WORD_WEST,
                                  PLACE_UPSTREAM_POOL}, {WORD_NORTHWEST, PLACE_UPSTREAM_POOL}, {WORD_UP,
                                      PLACE_UPSTREAM_POOL}, {WORD_UPSTREAM, PLACE_UPSTREAM_POOL}};
    const exit_map crawl_start = {{WORD_WEST, PLACE_GLINT_GROTTO}, {WORD_OPENING, PLACE_GLINT_GROTTO}, {WORD_HOLE,
        PLACE_GLINT_GROTTO}, {OBJ_TRAPDOOR, PLACE_GLINT_GROTTO}, {WORD_NORTH, PLACE_CRAWLWAY}, {WORD_PASSAGE,
            PLACE_CRAWLWAY}};
    const exit_map crawlway = {{WORD_SOUTH, PLACE_START_OF_CRAWLWAY}, {PLACE_BURROW, PLACE_START_OF_CRAWLWAY},
        {WORD_NORTH, PLACE_END_OF_CRAWLWAY}};
    const exit_map crawl_end = {{WORD_SOUTHWEST, PLACE_CRAWLWAY}, {WORD_PASSAGE, PLACE_CRAWLWAY}, {WORD_NORTH,
        PLACE_WHIRLING_CAVE}, {WORD_ECHO, PLACE_WHIRLING_CAVE}, {WORD_OPENING, PLACE_WHIRLING_CAVE}, {WORD_HOLE,
            PLACE_WHIRLING_CAVE}};
    const exit_map cell = {{WORD_NORTH, PLACE_LITTLE_LABYRINTH_457}, {WORD_BACK, PLACE_LITTLE_LABYRINTH_457},
        {WORD_OUT, PLACE_LITTLE_LABYRINTH_457}};
    const exit_map quiet = {{WORD_NORTH, PLACE_WHIRLING_CAVE}, {WORD_NORTHEAST, PLACE_WHIRLING_CAVE}, {WORD_EAST,
        PLACE_WHIRLING_CAVE}, {WORD_SOUTHEAST, PLACE_WHIRLING_CAVE}, {WORD_SOUTH, PLACE_WHIRLING_CAVE},
                            {WORD_SOUTHWEST, PLACE_WHIRLING_CAVE}, {WORD_WEST, PLACE_WHIRLING_CAVE}, {WORD_NORTHWEST,
                                PLACE_WHIRLING_CAVE}, {WORD_BACK, PLACE_WHIRLING_CAVE}};
    auto onward = [](exit_map m, int to, std::initializer_list<int> words) {
        for (int w : words) m[w] = to;
        return m;
    };

    check_sweeps({
        {PLACE_NARROW_ENTRY, nullptr, entry, entry},
        {PLACE_NARROW_ENTRY, came_from(PLACE_FIVE_WAYS), onward(entry, PLACE_SIDE_GROTTO, {WORD_PASSAGE,
            PLACE_CORRIDOR, WORD_TUNNEL}), onward(entry, PLACE_SIDE_GROTTO, {WORD_PASSAGE, PLACE_CORRIDOR,
                WORD_TUNNEL})},
        {PLACE_NARROW_ENTRY, came_from(PLACE_SIDE_GROTTO), onward(entry, PLACE_FIVE_WAYS, {WORD_PASSAGE,
            PLACE_CORRIDOR, WORD_TUNNEL}), onward(entry, PLACE_FIVE_WAYS, {WORD_PASSAGE, PLACE_CORRIDOR, WORD_TUNNEL})},
        {PLACE_SIDE_GROTTO, nullptr, side, side},
        {PLACE_POOL_STAIR, nullptr, stair, stair},
        {PLACE_POOL_STAIR, eel_flag(13), with(stair, {{WORD_DOWN, PLACE_POOL_EDGE}}), with(stair, {{WORD_DOWN,
            PLACE_POOL_EDGE}})},
        {PLACE_UPPER_GROTTO, nullptr, upper, upper},
        {PLACE_PLUNGE_POOL, nullptr, plunge, plunge},
        {PLACE_POOL_EDGE, nullptr, edge, edge},
        {PLACE_BOTTOM_OF_FALL, nullptr, fall, fall},
        {PLACE_VENTS, came_from(PLACE_BOTTOM_OF_FALL), with(vents, {{PLACE_VENTS, PLACE_FUME_CROSSING}}), with(vents,
            {{PLACE_VENTS, PLACE_FUME_CROSSING}})},
        {PLACE_VENTS, came_from(PLACE_FUME_CROSSING), with(vents, {{PLACE_VENTS, PLACE_BOTTOM_OF_FALL}}), with(vents,
            {{PLACE_VENTS, PLACE_BOTTOM_OF_FALL}})},
        {PLACE_FUME_CROSSING, nullptr, crossing, crossing},
        {PLACE_FUME_PASSAGE, nullptr, passage, passage},
        {PLACE_LOWER_FUME_PASSAGE, nullptr, lower, lower},
        {PLACE_FUME_POCKET, nullptr, pocket, pocket},
        {PLACE_FUME_SHAFT, nullptr, shaft, shaft},
        {PLACE_FUME_DEAD_END, nullptr, dead_end, dead_end},
        {PLACE_STREAM_GALLERY, nullptr, gallery, gallery},
        {PLACE_START_OF_CRAWLWAY, nullptr, crawl_start, crawl_start},
        {PLACE_CRAWLWAY, nullptr, crawlway, crawlway},
        {PLACE_CRAWLWAY, came_from(PLACE_START_OF_CRAWLWAY), onward(crawlway, PLACE_END_OF_CRAWLWAY, {WORD_TUNNEL,
            WORD_PASSAGE, PLACE_CORRIDOR}), onward(crawlway, PLACE_END_OF_CRAWLWAY, {WORD_TUNNEL, WORD_PASSAGE,
                PLACE_CORRIDOR})},
        {PLACE_CRAWLWAY, came_from(PLACE_END_OF_CRAWLWAY), onward(crawlway, PLACE_START_OF_CRAWLWAY, {WORD_TUNNEL,
            WORD_PASSAGE, PLACE_CORRIDOR}), onward(crawlway, PLACE_START_OF_CRAWLWAY, {WORD_TUNNEL, WORD_PASSAGE,
                PLACE_CORRIDOR})},
        {PLACE_END_OF_CRAWLWAY, nullptr, crawl_end, crawl_end},
        {PLACE_DEAD_END_CELL, nullptr, cell, cell},
        {PLACE_QUIET_POCKET, nullptr, quiet, quiet},
    });
}

// The narrow entry and the side grotto: the look rows, the chimney that a
// bulky load will not pass, and the passage rule between the two ways.
TEST_F(Pools, NarrowEntryAndSideGrotto) {
    auto bulky = [] {
        carry(OBJ_VESSEL_LARGE);
        bitmod('s', OBJ_VESSEL_LARGE, OFLAG_BLOCKS_PASSAGE);
    };
    check_place(PLACE_NARROW_ENTRY, {
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_NARROW_ENTRY, {{STOP, 3109, 0}}},
        {nullptr, line({WORD_LOOK, WORD_INCLINE}), PLACE_NARROW_ENTRY, {{STOP, 3110, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_NARROW_ENTRY, {{STOP_ARG, 3107, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_NARROW_ENTRY, {{STOP_ARG, 3104, WORD_CHIMNEY}}},
        // The chimney refuses a bulky load, either way.
        {bulky, line({WORD_WEST}), PLACE_NARROW_ENTRY, {{STOP_ARG, 2634, WORD_CHIMNEY}}},
        {bulky, line({WORD_IN, WORD_CRACK}), PLACE_NARROW_ENTRY, {{STOP_ARG, 2634, WORD_CHIMNEY}}},
        {nullptr, line({WORD_IN, WORD_CRACK}), PLACE_POOL_STAIR, {}},
        // A passage without a way in: which way?
        {nullptr, line({WORD_PASSAGE}), PLACE_NARROW_ENTRY, {{STOP, REPLY_WHICH_WAY, 0}}},
        {nullptr, line({WORD_TAKE, WORD_FLOWSTONE}), PLACE_NARROW_ENTRY, {}, 0},
    });
    check_place(PLACE_POOL_STAIR, {{bulky, line({WORD_UP}), PLACE_POOL_STAIR, {{STOP_ARG, 2634, PLACE_STREAMBED}}}});
    check_place(PLACE_SIDE_GROTTO, {
        {nullptr, line({WORD_LOOK, WORD_FLOWSTONE}), PLACE_SIDE_GROTTO, {{STOP, 3108, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SEARCH}), PLACE_SIDE_GROTTO, {{STOP_ARG, 3107, 1}}},
        {nullptr, line({WORD_LOOK, WORD_DROP}), PLACE_SIDE_GROTTO, {{STOP, 3050, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_SIDE_GROTTO,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    // Looking along the passage shows the place, as a look alone would.
    fresh_world(PLACE_NARROW_ENTRY);
    outcome o = at_place(line({WORD_LOOK, WORD_TUNNEL}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    fresh_world(PLACE_NARROW_ENTRY);
    at_place(line({WORD_TAKE, WORD_BALCONY}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// The pool stair: the water, the look rows that do not end the procedure,
// the way down by the eel's flag, and what goes over the fall from here.
TEST_F(Pools, PoolStair) {
    check_place(PLACE_POOL_STAIR, {
        // Water in any command but drinking and pouring.
        {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_POOL_STAIR, {{STOP, 3103, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_POOL_STAIR, {{STOP, 3103, 0}}},
        {nullptr, line({WORD_CONSUME_LIQUID, OBJ_LIQUID_1}), PLACE_POOL_STAIR, {}, 0},
        {nullptr, line({WORD_POUR}), PLACE_POOL_STAIR, {}, 0},
        {nullptr, line({WORD_FILL_VESSEL, OBJ_VESSEL_MEDIUM}), PLACE_POOL_STAIR, {{STOP, 3103, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_POOL_STAIR, {{STOP, 3101, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_POOL_STAIR, {{STOP, 3102, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STAIRWELL}), PLACE_POOL_STAIR, {{STOP, 3489, 0}}},
        {state_of(PLACE_STREAMBED, 1), line({WORD_LOOK, WORD_HOLE}), PLACE_POOL_STAIR, {{TYPED, 3104,
            PLACE_STREAMBED}}},
        // A look with no row of its own goes on to the stair's rows.
        {nullptr, line({WORD_LOOK, WORD_WEST}), PLACE_POOL_STAIR, {}, 0},
        // Climbing down, going out by the crack.
        {nullptr, line({WORD_CLIMB, WORD_DOWN}), PLACE_PLUNGE_POOL, {}},
        {eel_flag(13), line({WORD_CLIMB, WORD_DOWN}), PLACE_POOL_EDGE, {}},
        {nullptr, line({WORD_OUT, WORD_CRACK}), PLACE_NARROW_ENTRY, {}},
    });
    // Things put down or thrown here land at the foot of the fall, named.
    for (int here : {PLACE_POOL_STAIR, PLACE_PLUNGE_POOL, PLACE_POOL_EDGE}) {
        fresh_world(here);
        at_place(line({WORD_TAKE, WORD_WALL}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_BOTTOM_OF_FALL) << here;
        EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_BOTTOM_OF_FALL) << here;
        EXPECT_EQ(value[VAR_LANDING_TEXT], here == PLACE_POOL_STAIR ? 2098 : 1776) << here;
        EXPECT_EQ(value[VAR_DROP_TEXT], here == PLACE_POOL_STAIR ? 2098 : 1776) << here;
        EXPECT_EQ(value[VAR_DROP_TEXT_MODE], 1) << here;
        for (int v : {VAR_LANDING_PLACE, VAR_DROP_PLACE, VAR_LANDING_TEXT, VAR_DROP_TEXT})
            EXPECT_EQ(*bitword(v), ref_mark) << here << " " << v;
    }
}

// A lamp dropped or thrown on the stair, in the plunge pool or at its edge
// goes over the fall and lies at its foot; the text names it first, lit or
// not (thrown, a lit lamp once went over with no name).
TEST_F(Pools, DroppedOverTheFall) {
    struct road {
        int here, verb, lamp_state;
        const char *tail;
    };
    for (const road &r : std::vector<road>{
             {PLACE_POOL_STAIR, WORD_DROP, 0, "slides down the steps"},
             {PLACE_POOL_STAIR, WORD_THROW, 1, "slides down the steps"},
             {PLACE_PLUNGE_POOL, WORD_DROP, 1, "is swept over the fall"},
             {PLACE_PLUNGE_POOL, WORD_THROW, 0, "is swept over the fall"},
             {PLACE_POOL_EDGE, WORD_THROW, 1, "is swept over the fall"},
         }) {
        fresh_world(r.here);
        carry(OBJ_LIGHT_SOURCE);
        value[OBJ_LIGHT_SOURCE] = r.lamp_state;
        outcome o = turn(line({r.verb, OBJ_LIGHT_SOURCE}));
        EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOTTOM_OF_FALL) << r.here << " " << r.verb;
        std::string all;
        for (const said &s : o.texts) all += wording(s);
        EXPECT_EQ(all.find("The lamp"), 0u) << all;
        EXPECT_NE(all.find(r.tail), std::string::npos) << all;
    }
}

TEST_F(Pools, UpperGrotto) {
    auto creeper_hall_seen = [] { bitmod('s', PLACE_CREEPER_HALL, PFLAG_VISITED); };
    check_place(PLACE_UPPER_GROTTO, {
        {nullptr, line({WORD_CONSUME_LIQUID}), PLACE_UPPER_GROTTO, {}, 0},
        {nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_UPPER_GROTTO, {{STOP, 3172, 0}}},
        // The font answers before the look row that names it.
        {nullptr, line({WORD_LOOK, OBJ_FONT}), PLACE_UPPER_GROTTO, {{STOP, 1730, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SHADOWS}), PLACE_UPPER_GROTTO, {{STOP, 3100, 0}}},
        {nullptr, line({WORD_TAKE, WORD_PUDDLE}), PLACE_UPPER_GROTTO, {{STOP_ARG, 2541, 0}}},
        {creeper_hall_seen, line({WORD_TAKE, WORD_PUDDLE}), PLACE_UPPER_GROTTO, {{STOP_ARG, 2541, 1}}},
        {nullptr, line({WORD_LOOK, WORD_PUDDLE}), PLACE_UPPER_GROTTO, {{STOP, 2542, 0}}},
        {nullptr, line({WORD_KICK, WORD_PUDDLE}), PLACE_UPPER_GROTTO, {}, 0},
        {nullptr, line({WORD_CAVERN}), PLACE_UPPER_GROTTO, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    fresh_world(PLACE_UPPER_GROTTO);
    at_place(line({WORD_KICK, WORD_PUDDLE}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// The plunge pool: down with the water is a death at the foot of the fall;
// climbing out sets the eel's flag, calms it and draws the fumes anew.
TEST_F(Pools, PlungePool) {
    for (const std::string &command : {line({WORD_DOWN}), line({WORD_GO, WORD_STAIRWELL}), line({WORD_JUMP,
        WORD_DOWN}), line({WORD_CLIMB, WORD_STAIRWELL})}) {
        fresh_world(PLACE_PLUNGE_POOL);
        outcome o = at_place(command);
        EXPECT_EQ(o.place, PLACE_BOTTOM_OF_FALL) << command;
        std::vector<said> want = {{0, 1717, 0}, {0, 1716, 0}};
        want.insert(want.end(), death_question.begin(), death_question.end());
        EXPECT_EQ(o.texts, want) << command;
        EXPECT_EQ(value[VAR_DEATHS], 1) << command;
    }
    const int32_t three = seed_where({4}, [](const std::vector<int> &d) { return d[0] == 3; });
    auto eel_busy = [three] {
        value[OBJ_EEL] = 4;
        value[VAR_HAZARD_LEVEL] = 6;
        rseed = three;
    };
    check_place(PLACE_PLUNGE_POOL, {
        {eel_busy, line({WORD_OUT}), PLACE_POOL_STAIR, {}, 1, 1},
        {eel_busy, line({WORD_WAIT}), PLACE_POOL_EDGE, {{0, 1450, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_PLUNGE_POOL, {{STOP, 3092, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SPRAY}), PLACE_PLUNGE_POOL, {{STOP, 3093, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_NEST}), PLACE_PLUNGE_POOL, {{STOP, 3094, 0}}},
        // Looking down the shaft is only a look.
        {nullptr, line({WORD_LOOK, WORD_STAIRWELL}), PLACE_PLUNGE_POOL, {}, 0},
    });
    fresh_world(PLACE_PLUNGE_POOL);
    eel_busy();
    at_place(line({WORD_UP}));
    EXPECT_TRUE(bitest(OBJ_EEL, OFLAG_EEL_BY_THE_EDGE));
    EXPECT_EQ(value[OBJ_EEL], 0);
    EXPECT_EQ(value[VAR_HAZARD_LEVEL], 3);
}

// The pool edge: over the side to the vents, the eel's flags turned about.
TEST_F(Pools, PoolEdge) {
    check_place(PLACE_POOL_EDGE, {
        {nullptr, line({WORD_JUMP}), PLACE_VENTS, {{0, 1717, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STONEWORK}), PLACE_POOL_EDGE, {{STOP, 3095, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_POOL_EDGE, {{STOP, 3092, 0}}},
    });
    fresh_world(PLACE_POOL_EDGE);
    bitmod('s', OBJ_EEL, OFLAG_EEL_BY_THE_EDGE);
    at_place(line({WORD_DOWN}));
    EXPECT_FALSE(bitest(OBJ_EEL, OFLAG_EEL_BY_THE_EDGE));
    EXPECT_TRUE(bitest(OBJ_EEL, OFLAG_EEL_STIRRED));
}

// The foot of the fall: the lettering, the heap, the pool, the reliquary
// looked for, and the line width left to its own word.
TEST_F(Pools, BottomOfTheFall) {
    auto winder_read = [] {
        set_location(OBJ_WINDER, PLACE_BOTTOM_OF_FALL);
        bitmod('s', OBJ_WINDER, OFLAG_WINDER_READ);
    };
    check_place(PLACE_BOTTOM_OF_FALL, {
        {nullptr, line({WORD_READ}), PLACE_BOTTOM_OF_FALL, {{STOP_ARG, 1870, 74}}},
        {nullptr, line({WORD_LOOK, OBJ_LETTERING}), PLACE_BOTTOM_OF_FALL, {{STOP_ARG, 1870, 74}}},
        {winder_read, line({WORD_LOOK, OBJ_LETTERING}), PLACE_BOTTOM_OF_FALL, {{STOP, 3068, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_HEAP}), PLACE_BOTTOM_OF_FALL, {{STOP, 1777, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_HEAP}), PLACE_BOTTOM_OF_FALL, {{STOP, 1777, 0}}},
        {nullptr, line({WORD_WATERS}), PLACE_BOTTOM_OF_FALL, {{STOP, 1777, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_BOTTOM_OF_FALL, {{STOP, 3067, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_NEST}), PLACE_BOTTOM_OF_FALL, {{STOP, 3094, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_VENTS}), PLACE_BOTTOM_OF_FALL, {{STOP, 3069, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WATERS}), PLACE_BOTTOM_OF_FALL, {{STOP_ARG, 3545, 8}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_BOTTOM_OF_FALL, {{STOP, 3071, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_RELIQUARY}), PLACE_BOTTOM_OF_FALL, {{STOP, 3072, 0}}},
        {[] { set_location(OBJ_RELIQUARY, PLACE_BOTTOM_OF_FALL); }, line({WORD_LOOK, OBJ_RELIQUARY}),
            PLACE_BOTTOM_OF_FALL, {}, 0},
        {nullptr, line({WORD_LINE_WIDTH}), PLACE_BOTTOM_OF_FALL, {}, 0},
    });
    // The width word is answered by its own procedure here.
    fresh_world(PLACE_BOTTOM_OF_FALL);
    outcome o = turn(line({WORD_LINE_WIDTH}));
    ASSERT_FALSE(o.texts.empty());
    EXPECT_EQ(o.texts[0].text, 3236);
}

// The vents and the crossing: the stonework answers before the walls, the
// eel answers a command that names it, and the pipe.
TEST_F(Pools, VentsAndCrossing) {
    for (int here : {PLACE_BOTTOM_OF_FALL, PLACE_VENTS, PLACE_FUME_CROSSING}) check_place(here, {{nullptr,
        line({WORD_LOOK, WORD_WALL}), here, {{STOP, 3067, 0}}}});
    check_place(PLACE_VENTS, {{nullptr, line({PLACE_VENTS}), PLACE_VENTS, {{STOP, REPLY_WHICH_WAY, 0}}}});
    check_place(PLACE_FUME_CROSSING, {
        {nullptr, line({WORD_LOOK, WORD_PIPE}), PLACE_FUME_CROSSING, {{STOP_ARG, 1512, 1}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_FUME_CROSSING, {{STOP, 3071, 0}}},
        {nullptr, line({WORD_PIPE}), PLACE_FUME_CROSSING, {{STOP, REPLY_WHICH_WAY, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_EEL}), PLACE_FUME_CROSSING, {{SAY_DETAIL, OBJ_EEL, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_EEL}), PLACE_FUME_CROSSING, {{TYPED, 3533, OBJ_EEL}}},
        {state_of(OBJ_EEL, 2), line({WORD_FEED, OBJ_EEL}), PLACE_FUME_CROSSING, {{STOP, 1995, 0}}},
    });
}

// The fume passages and the shaft: the pipe as it looks at each, the
// junctions, and the climb out of the fumes.
TEST_F(Pools, FumePassagesAndShaft) {
    for (auto [here, view] : {std::pair{PLACE_FUME_PASSAGE, 1}, {PLACE_LOWER_FUME_PASSAGE, 1}, {PLACE_FUME_POCKET, 0},
        {PLACE_FUME_SHAFT, 2}})
        check_place(here, {{nullptr, line({WORD_LOOK, WORD_PIPE}), here, {{STOP_ARG, 1512, view}}}});
    check_place(PLACE_FUME_DEAD_END, {{nullptr, line({WORD_LOOK, WORD_PIPE}), PLACE_FUME_DEAD_END, {{STOP, 1512, 0}}}});
    for (int here : {PLACE_FUME_PASSAGE, PLACE_LOWER_FUME_PASSAGE, PLACE_FUME_SHAFT}) check_place(here, {{nullptr,
        line({PLACE_WINDOW_JUNCTION}), here, {{STOP, REPLY_THERE_ALREADY, 0}}}});
    for (int here : {PLACE_FUME_PASSAGE, PLACE_LOWER_FUME_PASSAGE}) check_place(here, {{nullptr, line({WORD_GO,
        WORD_PIPE}), here, {{STOP, REPLY_WHICH_WAY, 0}}}});
    for (int here : {PLACE_FUME_PASSAGE, PLACE_LOWER_FUME_PASSAGE, PLACE_FUME_POCKET, PLACE_FUME_SHAFT,
        PLACE_FUME_DEAD_END})
        check_place(here, {{nullptr, line({WORD_LOOK, WORD_WALL}), here, {{STOP, 3094, 0}}}});
    check_place(PLACE_FUME_SHAFT, {
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_FUME_SHAFT, {{STOP_ARG, 2165, WORD_STREAM}}},
        {nullptr, line({WORD_LOOK, WORD_CHIMNEY}), PLACE_FUME_SHAFT, {{STOP, 3066, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_CHIMNEY}), PLACE_FUME_SHAFT, {}, 0},
        {nullptr, line({WORD_UP}), PLACE_STREAM_GALLERY, {{0, 3061, 0}}},
    });
    // A rag left in the fumes goes down to the foot of the fall; one
    // elsewhere stays where it is.
    for (auto [rag_at, after] : {std::pair{PLACE_LOWER_FUME_PASSAGE, 502}, {PLACE_FUME_DEAD_END, 502},
        {PLACE_STREAM_GALLERY, 510}, {PLACE_CARRIED, PLACE_CARRIED}}) {
        fresh_world(PLACE_FUME_SHAFT);
        set_location(OBJ_RAG, rag_at);
        at_place(line({WORD_CRAWL}));
        EXPECT_EQ(location[OBJ_RAG], after) << rag_at;
        EXPECT_EQ(value[VAR_TURNS_AT_ONE_PLACE], 1);
    }
}

// The fumes looked at are a fine spray that glows faintly gold, and every
// place in them describes them so.
TEST_F(Pools, FumesLookAsTheyAreDescribed) {
    EXPECT_NE(wording({STOP, 3060, 0}).find("gold"), std::string::npos);
    for (int here = PLACE_VENTS; here <= PLACE_FUME_DEAD_END; here++) {
        fresh_world(here);
        bitmod('s', here, PFLAG_HAZARD);
        EXPECT_EQ(turn(line({WORD_LOOK, WORD_SPRAY})).texts, (std::vector<said>{{STOP, 3060, 0}})) << here;
        const std::string described = wording({SAY_DETAIL, here, 0});
        EXPECT_NE(described.find("gold"), std::string::npos) << here << ": " << described;
    }
}

// The stream gallery and the upstream pool: the stream's replies (it is
// the way on, never crossed), the way down stirs the pool, the way up
// starts the count afresh.
TEST_F(Pools, StreamGallery) {
    for (int here : {PLACE_STREAM_GALLERY, PLACE_UPSTREAM_POOL})
        check_place(here, {
            {nullptr, line({WORD_LOOK, WORD_STREAM}), here, {{STOP_ARG, 2165, WORD_STREAM}}},
            {nullptr, line({WORD_CROSS, WORD_STREAM}), here, {{STOP, 3566, 0}}},
            {nullptr, line({WORD_SWIM}), here, {}, 0},
            {nullptr, line({WORD_TAKE, WORD_STREAM}), here, {{STOP, 1412, 0}}},
            {nullptr, line({WORD_LOOK, WORD_PASSAGE}), here, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_TUNNEL}), here, {{STOP, REPLY_WHICH_WAY, 0}}},
        });
    fresh_world(PLACE_STREAM_GALLERY);
    at_place(line({WORD_DOWNSTREAM}));
    EXPECT_TRUE(bitest(OBJ_EEL, OFLAG_EEL_STIRRED));
    fresh_world(PLACE_STREAM_GALLERY);
    value[PLACE_UPSTREAM_POOL] = 3;
    EXPECT_EQ(at_place(line({WORD_SOUTH})).place, PLACE_UPSTREAM_POOL);
    EXPECT_EQ(value[PLACE_UPSTREAM_POOL], 0);
}

// The upstream pool: four strokes upstream fail and each sweeps off what
// lies here; the fifth reaches the slant, and what was swept away washes
// up at the foot of the fall. Stirred up, the pool lets no one through.
TEST_F(Pools, UpstreamPool) {
    fresh_world(PLACE_UPSTREAM_POOL);
    set_location(OBJ_VESSEL_MEDIUM, PLACE_UPSTREAM_POOL);  // the jug
    bitmod('s', OBJ_VESSEL_MEDIUM, OFLAG_PORTABLE);
    for (int stroke = 1; stroke <= 4; stroke++) {
        outcome o = at_place(line({WORD_UPSTREAM}));
        EXPECT_EQ(o.place, PLACE_UPSTREAM_POOL) << stroke;
        EXPECT_EQ(value[PLACE_UPSTREAM_POOL], stroke);
        EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_HOLDING);
    }
    outcome o = at_place(line({WORD_UP}));
    EXPECT_EQ(o.place, PLACE_SLANT);
    EXPECT_EQ(value[PLACE_UPSTREAM_POOL], 0);
    EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_BOTTOM_OF_FALL);

    // Stirred: the stroke only sweeps things off, and counts nothing.
    fresh_world(PLACE_UPSTREAM_POOL);
    bitmod('s', OBJ_EEL, OFLAG_EEL_STIRRED);
    value[PLACE_UPSTREAM_POOL] = 4;
    set_location(OBJ_VESSEL_MEDIUM, PLACE_UPSTREAM_POOL);
    bitmod('s', OBJ_VESSEL_MEDIUM, OFLAG_PORTABLE);
    EXPECT_EQ(at_place(line({WORD_GO, WORD_UP})).place, PLACE_UPSTREAM_POOL);
    EXPECT_EQ(value[PLACE_UPSTREAM_POOL], 4);
    EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_HOLDING);

    // The stream itself is answered before any stroke.
    check_place(PLACE_UPSTREAM_POOL, {{nullptr, line({WORD_STREAM}), PLACE_UPSTREAM_POOL, {{STOP, 1412, 0}}}});

    // Downstream: once in seven or so the current lets go (one draw);
    // otherwise the player stays, and so does the count.
    auto draw = [](bool low) {
        return draws_where({100}, [low](const std::vector<int> &d) { return (d[0] <= 14) == low; });
    };
    check_place(PLACE_UPSTREAM_POOL, {
        {draw(true), line({WORD_DOWNSTREAM}), PLACE_STREAM_GALLERY, {}, 1, 1},
        {draw(false), line({WORD_DOWN}), PLACE_UPSTREAM_POOL, {}, 1, 1},
        {nullptr, line({WORD_NORTH}), PLACE_UPSTREAM_POOL, {}, 1, 0},
    });
}

// The crawlway: its look rows, the burrow, the mist at its end.
TEST_F(Pools, Crawlway) {
    check_place(PLACE_START_OF_CRAWLWAY, {
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_START_OF_CRAWLWAY, {{STOP_ARG, 3097, WORD_OPENING}}},
        {nullptr, line({WORD_LOOK, OBJ_TRAPDOOR}), PLACE_START_OF_CRAWLWAY, {{STOP, 3096, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_START_OF_CRAWLWAY,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({PLACE_BURROW}), PLACE_START_OF_CRAWLWAY, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    check_place(PLACE_CRAWLWAY, {
        {nullptr, line({WORD_LOOK, PLACE_BURROW}), PLACE_CRAWLWAY, {{TYPED, 2952, PLACE_BURROW}}},
        {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_CRAWLWAY, {{STOP, 3090, 0}}},
        {nullptr, line({WORD_PASSAGE}), PLACE_CRAWLWAY, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_END_OF_CRAWLWAY, {
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_END_OF_CRAWLWAY, {{TYPED, 2690, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_ECHO}), PLACE_END_OF_CRAWLWAY, {{STOP, 3098, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_END_OF_CRAWLWAY, {{STOP, 3098, 0}}},
        {nullptr, line({WORD_GO, PLACE_BURROW}), PLACE_END_OF_CRAWLWAY, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // The mist is named by the word typed.
    fresh_world(PLACE_END_OF_CRAWLWAY);
    outcome o = at_place(line({WORD_LOOK, PLACE_WELL_HEAD}));
    EXPECT_EQ(wording(o.texts[0]), "Mist hangs everywhere; you can make nothing of the roof through it.\n");
}

// The whirling cave: a compass word sweeps away what lies here first; then
// east and west go to the quiet pocket one time in five, else round again;
// the other ways leave the cave one time in three, bringing out what was
// swept away in the quiet pocket.
TEST_F(Pools, WhirlingCave) {
    auto seeded = [](std::initializer_list<int> moduli, std::function<bool(const std::vector<int> &)> ok) {
        const int32_t s = seed_where(moduli, ok);
        return [s] {
            rseed = s;
            set_location(OBJ_VESSEL_MEDIUM, PLACE_WHIRLING_CAVE);
            bitmod('s', OBJ_VESSEL_MEDIUM, OFLAG_PORTABLE);
        };
    };
    auto pocket = seeded({100}, [](const std::vector<int> &d) { return d[0] <= 19; });
    auto again = seeded({100}, [](const std::vector<int> &d) { return d[0] > 19; });
    auto out = seeded({100}, [](const std::vector<int> &d) { return d[0] <= 32; });
    auto not_out_pocket = seeded({100, 100}, [](const std::vector<int> &d) { return d[0] > 32 && d[1] <= 19; });
    auto not_out_round = seeded({100, 100}, [](const std::vector<int> &d) { return d[0] > 32 && d[1] > 19; });
    check_place(PLACE_WHIRLING_CAVE, {
        {pocket, line({WORD_EAST}), PLACE_QUIET_POCKET, {}, 1, 1},
        {again, line({WORD_GO, WORD_WEST}), PLACE_WHIRLING_CAVE, {}, 1, 1},
        {out, line({WORD_SOUTH}), PLACE_END_OF_CRAWLWAY, {}, 1, 1},
        {out, line({WORD_NORTHWEST}), PLACE_WEST_RIM_OF_ABYSS, {}, 1, 1},
        {not_out_pocket, line({WORD_SOUTHEAST}), PLACE_QUIET_POCKET, {}, 1, 2},
        {not_out_round, line({WORD_NORTHEAST}), PLACE_WHIRLING_CAVE, {}, 1, 2},
        // No compass word, no draw and no sweep.
        {nullptr, line({WORD_LOOK, WORD_ECHO}), PLACE_WHIRLING_CAVE, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_ECHO}), PLACE_WHIRLING_CAVE, {}, 0},
    });
    // What lay here is swept away before any draw...
    fresh_world(PLACE_WHIRLING_CAVE);
    again();
    at_place(line({WORD_EAST}));
    EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_HOLDING);
    // ... and comes out in the quiet pocket when the wind lets the player go.
    fresh_world(PLACE_WHIRLING_CAVE);
    out();
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_QUIET_POCKET);
    // The look leaves even the echo unmarked.
    fresh_world(PLACE_WHIRLING_CAVE);
    at_place(line({WORD_LOOK, WORD_ECHO}));
    EXPECT_FALSE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    fresh_world(PLACE_WHIRLING_CAVE);
    at_place(line({WORD_TAKE, WORD_ECHO}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Pools, QuietPocketAndDeadEndCell) {
    check_place(PLACE_QUIET_POCKET, {
        {nullptr, line({WORD_CLIMB, WORD_ROCK}), PLACE_QUIET_POCKET, {{TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_READ}), PLACE_QUIET_POCKET, {{STOP, 1813, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCKFALL}), PLACE_QUIET_POCKET, {{STOP, 1813, 0}}},
        {nullptr, line({WORD_READ, OBJ_MARKS}), PLACE_QUIET_POCKET, {{STOP, 1813, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_SWORD}), PLACE_QUIET_POCKET, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_STONE}), PLACE_QUIET_POCKET, {}, 0},
    });
    fresh_world(PLACE_QUIET_POCKET);
    at_place(line({WORD_READ}));
    EXPECT_EQ(value[PLACE_QUIET_POCKET], 1);
    check_place(PLACE_DEAD_END_CELL, {
        {nullptr, line({WORD_LOOK, WORD_BONES}), PLACE_DEAD_END_CELL, {{STOP, 3074, 0}}},
        {nullptr, line({WORD_FIND, WORD_BONES}), PLACE_DEAD_END_CELL, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
        {nullptr, line({WORD_CAVERN}), PLACE_DEAD_END_CELL, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
}

// Every text these places say is written, and every place is described.
TEST_F(Pools, TextsAreWritten) {
    for (int t : {REPLY_WHICH_WAY, 1359, 1412, REPLY_THERE_ALREADY, 1450, 1512, 1716, 1717, 1730, 1776, 1777, 1813,
                  1870, 1967, 2098, 2165, REPLY_CANNOT_DO_THAT, 2541, 2542, 2634, 2690, 2710, REPLY_WAY_LEADS_ON,
                  REPLY_NOTHING_IN_VIEW, 2952, 3050, 3061, 3066, 3067, 3068, 3069, 3071, 3072, 3074, 3090, 3092, 3093,
                  3094, 3095, 3096, 3097, 3098, 3100, 3101, 3102, 3103, 3104, 3107, 3108, 3109, 3110, 3172, 3489})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int place = PLACE_NARROW_ENTRY; place <= PLACE_QUIET_POCKET; place++) {
        EXPECT_FALSE(wording({SAY_DETAIL, place, 0}).empty()) << place;
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_ALL);  // brief descriptions
        EXPECT_FALSE(wording({0, place, 0}).empty()) << place;
        bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_ALL);
    }
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Pools, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_NARROW_ENTRY, WORD_ENTRY, REPLY_STANDING_IN}, {PLACE_PLUNGE_POOL, WORD_POOL, REPLY_STANDING_IN},
        {PLACE_PLUNGE_POOL, WORD_HOLE,
            3094}, {PLACE_POOL_EDGE, WORD_BRINK, REPLY_STANDING_ON}, {PLACE_POOL_EDGE, WORD_POOL,
            3092}, {PLACE_POOL_EDGE, WORD_MIST,
                3095},
        {PLACE_FUME_SHAFT, WORD_STAIRWELL, REPLY_STANDING_IN}, {PLACE_STREAM_GALLERY, WORD_CHIMNEY, REPLY_NOTHING_ODD},
        {PLACE_UPSTREAM_POOL,
            WORD_POOL, REPLY_STANDING_IN}, {PLACE_WHIRLING_CAVE, WORD_HOLLOW, REPLY_STANDING_IN},
        {PLACE_FUME_CROSSING, WORD_POOL, REPLY_NOTHING_ODD}, {PLACE_DEAD_END_CELL, WORD_HOLLOW, REPLY_STANDING_IN},
        // The current, the fall's pool and the mist as the looks tell them.
        {PLACE_PLUNGE_POOL, WORD_CURRENT, 3545}, {PLACE_BOTTOM_OF_FALL, WORD_POOL, 3545},
        {PLACE_UPSTREAM_POOL, WORD_CURRENT, 3545}, {PLACE_END_OF_CRAWLWAY, WORD_MIST, 3098},
    });
}

// What the looks of the pools name, looked at: walls, floors, light and
// wind as the looks tell them; the quiet pocket's wall is read as the
// lettering cut into it.
TEST_F(Pools, WallsFloorsAndAirAsTheLooksTell) {
    expect_replies({
        {PLACE_SIDE_GROTTO, "examine wall", {STOP, 3108, 0}},
        {PLACE_SIDE_GROTTO, "examine floor", {STOP, 3050, 0}},
        {PLACE_POOL_STAIR, "examine wall", {STOP, 3103, 0}},
        {PLACE_UPPER_GROTTO, "examine wall", {STOP_ARG, 3545, 18}},
        {PLACE_UPPER_GROTTO, "examine floor", {STOP, 2542, 0}},
        {PLACE_BOTTOM_OF_FALL, "examine light", {STOP_ARG, 3545, 8}},
        {PLACE_WHIRLING_CAVE, "examine wind", {STOP_ARG, 3545, 20}},
    });
    fresh_world(PLACE_QUIET_POCKET);
    EXPECT_EQ(at_place("examine wall").texts, (std::vector<said>{{STOP, 1813, 0}}));
    EXPECT_EQ(value[PLACE_QUIET_POCKET], 1);
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the places' own guards, or are refused (the narrow
// entry's passage asks which way, as its word does); the lettering by the
// fall reads.
class PoolsLooks : public LookTest {};

TEST_F(PoolsLooks, WaysAndWritingsOfTheLooks) {
    const std::vector<look_case> cases = {
        // The places the looks name are gone to the way they lie.
        {PLACE_VENTS, nullptr, "go to fall", PLACE_VENTS, 0},
        {PLACE_NARROW_ENTRY, nullptr, "follow incline", PLACE_NARROW_ENTRY, 0},
        {PLACE_NARROW_ENTRY, nullptr, "enter chimney", PLACE_NARROW_ENTRY, 0},
        {PLACE_NARROW_ENTRY, nullptr, "follow passage", PLACE_NARROW_ENTRY, TEXT_WHICH_WAY},
        {PLACE_SIDE_GROTTO, nullptr, "follow passage", PLACE_NARROW_ENTRY, 0},
        {PLACE_POOL_STAIR, nullptr, "follow stair", PLACE_POOL_STAIR, 0},
        {PLACE_POOL_STAIR, nullptr, "climb down", PLACE_PLUNGE_POOL, 0},
        {PLACE_POOL_STAIR, nullptr, "climb up", PLACE_NARROW_ENTRY, 0},
        {PLACE_POOL_STAIR, nullptr, "enter crack", PLACE_NARROW_ENTRY, 0},
        {PLACE_POOL_STAIR, nullptr, "follow way", PLACE_POOL_STAIR, 0},
        {PLACE_UPPER_GROTTO, nullptr, "follow stair", PLACE_UPPER_GROTTO, 0},
        {PLACE_PLUNGE_POOL, nullptr, "climb stair", PLACE_PLUNGE_POOL, 0},
        {PLACE_PLUNGE_POOL, nullptr, "follow current", PLACE_PLUNGE_POOL, 0},
        {PLACE_POOL_EDGE, nullptr, "climb down", PLACE_VENTS, 1717},
        {PLACE_POOL_EDGE, nullptr, "follow stair", PLACE_POOL_EDGE, 0},
        {PLACE_BOTTOM_OF_FALL, nullptr, "follow passage", PLACE_VENTS, 0},
        {PLACE_BOTTOM_OF_FALL, nullptr, "read lettering", PLACE_BOTTOM_OF_FALL, 1870},
        {PLACE_VENTS, nullptr, "follow passage", PLACE_VENTS, 0},
        {PLACE_FUME_CROSSING, nullptr, "follow passages", PLACE_FUME_CROSSING, 3285},
        {PLACE_FUME_CROSSING, nullptr, "enter shaft", PLACE_FUME_CROSSING, 0},
        {PLACE_FUME_PASSAGE, nullptr, "follow passage", PLACE_FUME_PASSAGE, 3285},
        {PLACE_FUME_POCKET, nullptr, "go to junction", PLACE_LOWER_FUME_PASSAGE, 0},
        {PLACE_FUME_SHAFT, nullptr, "climb chimney", PLACE_STREAM_GALLERY, 3061},
        {PLACE_FUME_SHAFT, nullptr, "climb up", PLACE_STREAM_GALLERY, 3061},
        {PLACE_STREAM_GALLERY, nullptr, "follow gallery", PLACE_STREAM_GALLERY, 0},
        {PLACE_STREAM_GALLERY, nullptr, "enter chimney", PLACE_STREAM_GALLERY, 0},
        {PLACE_STREAM_GALLERY, nullptr, "climb down", PLACE_FUME_SHAFT, 0},
        {PLACE_START_OF_CRAWLWAY, nullptr, "follow crawlway", PLACE_START_OF_CRAWLWAY, 0},
        {PLACE_START_OF_CRAWLWAY, nullptr, "enter opening", PLACE_GLINT_GROTTO, 0},
        {PLACE_CRAWLWAY, nullptr, "follow crawlway", PLACE_CRAWLWAY, 0},
        {PLACE_END_OF_CRAWLWAY, nullptr, "follow crawlway", PLACE_END_OF_CRAWLWAY, 0},
        {PLACE_END_OF_CRAWLWAY, nullptr, "enter opening", PLACE_WHIRLING_CAVE, 0},
        {PLACE_QUIET_POCKET, nullptr, "enter cave", PLACE_QUIET_POCKET, 0},
    };
    expect_turns(cases);
}

}  // namespace

namespace {

// What the looks place elsewhere is another place, seen from here (the
// narrow entry up the crack, the grotto along the low way, the haze at the
// vents, the fall back north, the crossing's vents and shaft, the
// pocket's junction, the gallery's pool upstream, the glint grotto through the opening, the burrow at the
// crawlway's start); what is high, far below or outside is out of reach;
// the low roofs are in reach; the pool edge is underfoot; the slime is the
// stonework's; the crossing's pool lies still. Every verb of going is told
// the way there, or goes as the word alone goes.
TEST_F(Pools, WhereTheLooksPutThings) {
    const std::vector<std::tuple<int, int, thing_where>> where = {
        {PLACE_POOL_STAIR, WORD_ENTRY, WHERE_ELSEWHERE},
        {PLACE_POOL_STAIR, PLACE_GLINT_GROTTO, WHERE_ELSEWHERE},
        {PLACE_BOTTOM_OF_FALL, WORD_MIST, WHERE_ELSEWHERE},
        {PLACE_VENTS, PLACE_BOTTOM_OF_FALL, WHERE_ELSEWHERE},
        {PLACE_FUME_CROSSING, PLACE_VENTS, WHERE_ELSEWHERE},
        {PLACE_FUME_CROSSING, WORD_STAIRWELL, WHERE_ELSEWHERE},
        {PLACE_FUME_POCKET, PLACE_WINDOW_JUNCTION, WHERE_ELSEWHERE},
        {PLACE_FUME_SHAFT, PLACE_CRAWL_CROSSING, WHERE_ELSEWHERE},
        {PLACE_STREAM_GALLERY, WORD_POOL, WHERE_ELSEWHERE},
        {PLACE_START_OF_CRAWLWAY, PLACE_GLINT_GROTTO, WHERE_ELSEWHERE},
        {PLACE_CRAWLWAY, PLACE_BURROW, WHERE_ELSEWHERE},
        {PLACE_POOL_EDGE, PLACE_VENTS, WHERE_FAR},
        {PLACE_POOL_EDGE, WORD_STONEWORK, WHERE_FAR},
        {PLACE_QUIET_POCKET, WORD_WIND, WHERE_FAR},
        {PLACE_SIDE_GROTTO, PLACE_CEILING, WHERE_AT_HAND},
        {PLACE_START_OF_CRAWLWAY, PLACE_WELL_HEAD, WHERE_AT_HAND},
        {PLACE_CRAWLWAY, PLACE_CEILING, WHERE_AT_HAND},
        {PLACE_POOL_EDGE, WORD_SHELF, WHERE_UNDERFOOT},
    };
    for (const auto &[place, word, at] : where) {
        fresh_world(place);
        EXPECT_EQ(thing_of(word).where, at) << place << " " << spelling(word);
    }
    fresh_world(PLACE_BOTTOM_OF_FALL);
    EXPECT_EQ(thing_of(WORD_SLIME).kind, KIND_GROWTH);
    fresh_world(PLACE_FUME_CROSSING);
    EXPECT_EQ(thing_of(WORD_POOL).water, WATER_STILL);
    expect_ways({
        {PLACE_POOL_STAIR, nullptr, "enter grotto", PLACE_POOL_STAIR, 3273},
        {PLACE_POOL_STAIR, nullptr, "climb entry", PLACE_POOL_STAIR, 3271},
        {PLACE_POOL_EDGE, nullptr, "climb stair", PLACE_POOL_EDGE, 3271},
        {PLACE_VENTS, nullptr, "enter fall", PLACE_VENTS, 3273},
        {PLACE_FUME_POCKET, nullptr, "climb junction", PLACE_LOWER_FUME_PASSAGE, 0},
        {PLACE_FUME_SHAFT, nullptr, "enter crossing", PLACE_FUME_SHAFT, 3273},
        {PLACE_STREAM_GALLERY, nullptr, "enter pool", PLACE_STREAM_GALLERY, 3273},
        {PLACE_UPSTREAM_POOL, nullptr, "follow stream", PLACE_UPSTREAM_POOL, TEXT_WAY_LEADS_TWO_WAYS},
        {PLACE_START_OF_CRAWLWAY, nullptr, "enter grotto", PLACE_START_OF_CRAWLWAY, 3273},
        {PLACE_CRAWLWAY, nullptr, "climb burrow", PLACE_START_OF_CRAWLWAY, 0},
    });
}

// Looked at, the things the looks name say what the looks say of them: the
// crack is the chimney's mouth, the stair its worn steps, the fall heard
// down the shaft or pouring over the lip, the spray at the foot of the fall
// the fall's own (gold only in the fumes), the haze at the vents, the
// openings the fumes breathe from, the holes of the walls, the crawlway low
// and close; the pocket's wind stays outside.
TEST_F(Pools, WhatTheLooksSayOfThem) {
    expect_replies({
        {PLACE_NARROW_ENTRY, "examine crack", {STOP_ARG, 3104, WORD_CHIMNEY}},
        {PLACE_POOL_STAIR, "examine stair", {STOP, 3101, 0}},
        {PLACE_POOL_STAIR, "examine fall", {STOP, 3489, 0}},
        {PLACE_UPPER_GROTTO, "examine stair", {STOP, 3101, 0}},
        {PLACE_PLUNGE_POOL, "examine stair", {STOP, 3101, 0}},
        {PLACE_PLUNGE_POOL, "examine fall", {STOP, 3092, 0}},
        {PLACE_POOL_EDGE, "examine stair", {STOP, 3101, 0}},
        {PLACE_POOL_EDGE, "examine holes", {STOP, 3094, 0}},
        {PLACE_BOTTOM_OF_FALL, "examine spray", {STOP_ARG, 3545, 8}},
        {PLACE_BOTTOM_OF_FALL, "examine haze", {STOP, 3069, 0}},
        {PLACE_BOTTOM_OF_FALL, "examine slime", {STOP, 3067, 0}},
        {PLACE_VENTS, "examine openings", {STOP_ARG, 3545, 21}},
        {PLACE_VENTS, "examine haze", {STOP, 3060, 0}},
        {PLACE_VENTS, "examine fall", {TYPED, 3509, VAR_ARG2}},
        {PLACE_FUME_PASSAGE, "examine holes", {STOP, 3094, 0}},
        {PLACE_FUME_SHAFT, "examine water", {STOP_ARG, 2165, WORD_STREAM}},
        {PLACE_START_OF_CRAWLWAY, "examine crawlway", {STOP, 3090, 0}},
        {PLACE_END_OF_CRAWLWAY, "examine crawlway", {STOP, 3090, 0}},
        {PLACE_CRAWLWAY, "examine roof", {STOP, 3090, 0}},
        {PLACE_QUIET_POCKET, "examine wind", {STOP_ARG, 3545, 7}},
    });
    // The texts name nothing the game does not know: no booming, trickle,
    // clouds of spray, joints or stub.
    for (const said s : {said{0, 3098, 0}, said{0, 3103, 0}, said{0, 3093, 0}, said{ARG, 1512, 1}, said{ARG, 1512, 2}})
        for (const char *word : {"booming", "trickle", "clouds", "joint", "stub"})
            EXPECT_EQ(wording(s).find(word), std::string::npos) << s.text << ": " << word;
}

}  // namespace
