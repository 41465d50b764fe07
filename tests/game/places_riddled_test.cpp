// The riddled cavern and its region: the junctions round the cavern, the
// sentinel approach and the arch junction, the top of the plant, the iron
// door and the burrow, the squeeze, the narrows, the five ways and the
// clinging chamber, the lake and the exchange grotto. Their exits, the ways
// drawn at random, the door, the question at the burrow, the squeeze, the
// ferry and the trader, through the real command reader and dispatch up to
// the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Riddled : public PlacesTest {};

exit_map with(exit_map m, std::initializer_list<std::pair<const int, int>> more) {
    for (const auto &[w, p] : more) m[w] = p;
    return m;
}

// The ways out of the places whose exits are fixed.
TEST_F(Riddled, ExitTables) {
    const exit_map hole_junction = {{WORD_EAST, PLACE_PIT_TOP}, {WORD_CRAWL, PLACE_PIT_TOP}, {WORD_UP,
        PLACE_NORTH_FORK}, {WORD_HOLE, PLACE_NORTH_FORK}, {WORD_WEST, PLACE_HOLE_PASSAGE}, {WORD_PASSAGE,
            PLACE_HOLE_PASSAGE}, {PLACE_RIDDLED_CAVERN, PLACE_RIDDLED_CAVERN}};
    const exit_map pit_top = {{WORD_WEST, PLACE_HOLE_JUNCTION}, {WORD_CRAWL, PLACE_HOLE_JUNCTION}, {WORD_DOWN,
        PLACE_STREAM_SINK}, {WORD_CLIMB, PLACE_STREAM_SINK}, {PLACE_PIT, PLACE_STREAM_SINK}};
    const exit_map sink = {{WORD_UP, PLACE_PIT_TOP}, {WORD_OUT, PLACE_PIT_TOP}, {WORD_CLIMB, PLACE_PIT_TOP}};
    const exit_map hole_passage = {{WORD_EAST, PLACE_HOLE_JUNCTION}, {WORD_PASSAGE, PLACE_HOLE_JUNCTION}, {WORD_DOWN,
        PLACE_UNDERCUT}, {WORD_HOLE, PLACE_UNDERCUT}, {PLACE_RIDDLED_CAVERN, PLACE_RIDDLED_CAVERN}};
    const exit_map undercut = {{WORD_UP, PLACE_HOLE_PASSAGE}, {WORD_CLIMB, PLACE_HOLE_PASSAGE}, {WORD_WEST,
        PLACE_RIDDLED_CAVERN}, {PLACE_RIDDLED_CAVERN, PLACE_RIDDLED_CAVERN}, {WORD_NORTH, PLACE_NARROWS},
            {PLACE_NARROWS, PLACE_NARROWS}, {WORD_EAST, PLACE_FIVE_WAYS}, {WORD_CRAWL, PLACE_FIVE_WAYS}};
    const exit_map crossway = {{WORD_SOUTH, PLACE_PLANT_RIM}, {WORD_UP, PLACE_UPPER_JUNCTION}, {WORD_CLIMB,
        PLACE_UPPER_JUNCTION}, {WORD_NORTH, PLACE_RIDDLED_CAVERN}, {PLACE_RIDDLED_CAVERN, PLACE_RIDDLED_CAVERN}};
    const exit_map upper = {{WORD_DOWN, PLACE_CROSSWAY}, {PLACE_CROSSWAY, PLACE_CROSSWAY}, {WORD_NORTH,
        PLACE_SHAFT_BOTTOM}, {OBJ_PANE, PLACE_SHAFT_BOTTOM}, {PLACE_FAR_SHORE, PLACE_FAR_SHORE}, {WORD_SOUTH,
            PLACE_WEST_END_OF_SENTINEL_WAY}};
    const exit_map slide_junction = {{WORD_NORTH, PLACE_WINDOW_JUNCTION}, {WORD_DOWN, PLACE_RIDDLED_CAVERN},
        {WORD_PASSAGE, PLACE_RIDDLED_CAVERN}, {WORD_SOUTH, PLACE_SLIDE_TOP}};
    const exit_map window = {{WORD_SOUTHEAST, PLACE_RIDDLED_CAVERN}, {WORD_SOUTH, PLACE_SLIDE_JUNCTION}, {WORD_NORTH,
        PLACE_WEST_MIRROR_LEDGE}};
    const exit_map crawl = {{PLACE_RIDDLED_CAVERN, PLACE_RIDDLED_CAVERN}, {WORD_SOUTHWEST, PLACE_BRIDGE_APPROACH},
        {WORD_NORTH, PLACE_END_OF_CROSSING}, {WORD_SOUTHEAST, PLACE_SLIMY_JUNCTION}, {PLACE_SLIMY_JUNCTION,
            PLACE_SLIMY_JUNCTION}};
    const exit_map crossing_end = {{WORD_SOUTH, PLACE_CRAWL_CROSSING}, {WORD_OUT, PLACE_CRAWL_CROSSING}, {WORD_CRAWL,
        PLACE_CRAWL_CROSSING}};
    const exit_map narrow = {{WORD_SOUTH, PLACE_BLIND_POCKET}, {WORD_NORTH, PLACE_ARCH_JUNCTION}};
    const exit_map pocket = {{WORD_OUT, PLACE_NARROW_PASSAGE}, {WORD_NORTH, PLACE_NARROW_PASSAGE}, {PLACE_CLEFT,
        PLACE_NARROW_PASSAGE}};
    const exit_map arch = {{WORD_EAST, PLACE_NARROW_PASSAGE}, {WORD_WEST, PLACE_SCRAWLED_CORNER}, {WORD_NORTH,
        PLACE_TILTED_JUNCTION}, {WORD_CRAWL, PLACE_TILTED_JUNCTION}, {WORD_SOUTH, PLACE_EXCHANGE_GROTTO}, {WORD_IN,
            PLACE_EXCHANGE_GROTTO}, {WORD_ARCH, PLACE_EXCHANGE_GROTTO}};
    const exit_map corner = {{WORD_SOUTH, PLACE_ARCH_JUNCTION}, {WORD_OUT, PLACE_ARCH_JUNCTION}};
    const exit_map plant_top = {{WORD_EAST, PLACE_PLANT_HOLLOW}, {OBJ_PLANT, PLACE_PLANT_HOLLOW},
                                {OBJ_FRONDS, PLACE_PLANT_HOLLOW}, {WORD_DOWN, PLACE_PLANT_HOLLOW},
                                {WORD_CLIMB, PLACE_PLANT_HOLLOW}, {WORD_HOLE, PLACE_PLANT_HOLLOW},
                                {WORD_WEST, PLACE_WRITING_JUNCTION}, {PLACE_CORRIDOR, PLACE_WRITING_JUNCTION},
                                {WORD_JUMP, PLACE_PLANT_HOLLOW}};  // the leap, to a death at the foot
    const exit_map slide = {{WORD_NORTH, PLACE_BURROW}, {PLACE_BURROW, PLACE_BURROW}, {WORD_PASSAGE, PLACE_BURROW},
        {WORD_DOWN, PLACE_CRAWL_CROSSING}, {WORD_CLIMB, PLACE_CRAWL_CROSSING}, {PLACE_SLIDE, PLACE_CRAWL_CROSSING}};
    const exit_map writing = {{WORD_SOUTH, PLACE_TOP_OF_PLANT}, {PLACE_CORRIDOR, PLACE_TOP_OF_PLANT}, {WORD_EAST,
        PLACE_INCLINE}, {WORD_NORTH, PLACE_IRON_DOOR}};
    const exit_map burrow = {{WORD_SOUTH, PLACE_IRON_DOOR}, {WORD_OUT, PLACE_IRON_DOOR}, {WORD_WEST, PLACE_SLIDE},
        {PLACE_SLIDE, PLACE_SLIDE}};
    const exit_map grotto = {{WORD_EAST, PLACE_START_OF_CRAWLWAY}, {WORD_SOUTHEAST, PLACE_STAIR_LANDING}, {WORD_WEST,
        PLACE_TILTED_JUNCTION}, {WORD_OUT, PLACE_TILTED_JUNCTION}, {PLACE_TILTED_JUNCTION, PLACE_TILTED_JUNCTION}};
    const exit_map slimy = {{WORD_SOUTHEAST, PLACE_TILTED_JUNCTION}, {WORD_WEST, PLACE_CRAWL_CROSSING}, {WORD_CRAWL,
        PLACE_CRAWL_CROSSING}, {WORD_NORTH, PLACE_RIFT_LEDGE}, {WORD_PASSAGE, PLACE_RIFT_LEDGE}, {WORD_UP,
            PLACE_RIFT_LEDGE}, {PLACE_BURROW, PLACE_RIFT_LEDGE}};
    const exit_map nook = {{WORD_SOUTH, PLACE_FAR_END_OF_SQUEEZE}, {WORD_OUT, PLACE_FAR_END_OF_SQUEEZE},
        {PLACE_CORRIDOR, PLACE_FAR_END_OF_SQUEEZE}, {PLACE_FAR_END_OF_SQUEEZE, PLACE_FAR_END_OF_SQUEEZE}};
    const exit_map ledge = {{WORD_SOUTH, PLACE_SLIMY_JUNCTION}, {PLACE_SLIMY_JUNCTION, PLACE_SLIMY_JUNCTION},
        {WORD_WEST, PLACE_SQUEEZE}, {WORD_JUMP, PLACE_BURROW}};
    const exit_map walkway = {{WORD_DOWN, PLACE_NARROWS}, {WORD_SOUTHEAST, PLACE_NARROWS}, {PLACE_NARROWS,
        PLACE_NARROWS}, {WORD_EAST, PLACE_GULF_EDGE}, {WORD_UP, PLACE_GULF_EDGE}};
    const exit_map narrows = {{WORD_UP, PLACE_WALKWAY}, {WORD_WEST, PLACE_WALKWAY}, {WORD_HALL, PLACE_WALKWAY},
        {WORD_DOWN, PLACE_STEEP_PASSAGE}, {PLACE_CORRIDOR, PLACE_STEEP_PASSAGE}, {WORD_SOUTH, PLACE_UNDERCUT},
            {PLACE_UNDERCUT, PLACE_UNDERCUT}};
    const exit_map steep = {{WORD_UP, PLACE_NARROWS}, {PLACE_NARROWS, PLACE_NARROWS}, {WORD_DOWN, PLACE_SUMP},
        {WORD_HOLLOW, PLACE_SUMP}};
    const exit_map sump = {{WORD_UP, PLACE_STEEP_PASSAGE}, {WORD_OUT, PLACE_STEEP_PASSAGE}, {PLACE_CORRIDOR,
        PLACE_STEEP_PASSAGE}, {PLACE_NARROWS, PLACE_NARROWS}};
    const exit_map five_ways = {{WORD_NORTHEAST, PLACE_NARROW_ENTRY}, {WORD_SOUTH, PLACE_LADDER_HALL}, {WORD_UP,
        PLACE_UNDERCUT}, {WORD_WEST, PLACE_RIDDLED_CAVERN}, {WORD_EAST, PLACE_CLINGING_CHAMBER}};
    const exit_map shaft = {{WORD_SOUTH, PLACE_UPPER_JUNCTION}, {WORD_NORTH, PLACE_FAR_SHORE}, {WORD_ECHO,
        PLACE_FAR_SHORE}, {PLACE_FAR_SHORE, PLACE_FAR_SHORE}};
    const exit_map far_shore = {{WORD_SOUTH, PLACE_SHAFT_BOTTOM}, {OBJ_PANE, PLACE_SHAFT_BOTTOM}, {WORD_PASSAGE,
        PLACE_SHAFT_BOTTOM}, {WORD_WEST, PLACE_RIM}, {PLACE_RIM, PLACE_RIM}};
    const exit_map near_shore = {{WORD_NORTH, PLACE_LAKESIDE_CHAMBER}, {WORD_PASSAGE, PLACE_LAKESIDE_CHAMBER},
        {PLACE_TABLET_ALCOVE, PLACE_TABLET_ALCOVE}};
    const exit_map lakeside = {{WORD_SOUTH, PLACE_NEAR_SHORE}, {PLACE_FAR_SHORE, PLACE_NEAR_SHORE}, {WORD_NORTHEAST,
        PLACE_TABLET_ALCOVE}, {PLACE_TABLET_ALCOVE, PLACE_TABLET_ALCOVE}};
    const exit_map alcove = {{WORD_WEST, PLACE_LAKESIDE_CHAMBER}, {WORD_OUT, PLACE_LAKESIDE_CHAMBER}, {WORD_TUNNEL,
        PLACE_LAKESIDE_CHAMBER}, {WORD_PASSAGE, PLACE_LAKESIDE_CHAMBER}, {PLACE_FAR_SHORE, PLACE_NEAR_SHORE}};
    const exit_map exchange = {{WORD_NORTH, PLACE_ARCH_JUNCTION}, {WORD_OUT, PLACE_ARCH_JUNCTION}};
    auto onward = [](exit_map m, int to, std::initializer_list<int> words) {
        for (int w : words) m[w] = to;
        return m;
    };

    check_sweeps({
        {PLACE_HOLE_JUNCTION, nullptr, hole_junction, hole_junction},
        {PLACE_PIT_TOP, nullptr, pit_top, pit_top},
        {PLACE_STREAM_SINK, nullptr, sink, sink},
        {PLACE_HOLE_PASSAGE, nullptr, hole_passage, hole_passage},
        {PLACE_UNDERCUT, came_from(PLACE_RIDDLED_CAVERN), onward(undercut, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL,
            PLACE_CORRIDOR}), onward(undercut, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR})},
        {PLACE_CROSSWAY, came_from(PLACE_RIDDLED_CAVERN), onward(crossway, PLACE_PLANT_RIM, {WORD_PASSAGE,
            WORD_TUNNEL, PLACE_CORRIDOR}), onward(crossway, PLACE_PLANT_RIM, {WORD_PASSAGE, WORD_TUNNEL,
                PLACE_CORRIDOR})},
        {PLACE_UPPER_JUNCTION, came_from(PLACE_SHAFT_BOTTOM), onward(upper, PLACE_WEST_END_OF_SENTINEL_WAY,
            {PLACE_CLEFT}), onward(upper, PLACE_WEST_END_OF_SENTINEL_WAY, {PLACE_CLEFT})},
        {PLACE_SLIDE_JUNCTION, came_from(PLACE_SLIDE_TOP), onward(slide_junction, PLACE_WINDOW_JUNCTION,
            {PLACE_CLEFT}), onward(slide_junction, PLACE_WINDOW_JUNCTION, {PLACE_CLEFT})},
        {PLACE_WINDOW_JUNCTION, nullptr, window, window},
        {PLACE_CRAWL_CROSSING, nullptr, crawl, crawl},
        {PLACE_END_OF_CROSSING, nullptr, crossing_end, crossing_end},
        {PLACE_NARROW_PASSAGE, came_from(PLACE_ARCH_JUNCTION), onward(narrow, PLACE_BLIND_POCKET, {PLACE_CLEFT}),
            onward(narrow, PLACE_BLIND_POCKET, {PLACE_CLEFT})},
        {PLACE_BLIND_POCKET, nullptr, pocket, pocket},
        {PLACE_ARCH_JUNCTION, came_from(PLACE_NARROW_PASSAGE), onward(arch, PLACE_SCRAWLED_CORNER, {PLACE_CLEFT}),
            onward(with(arch, {{WORD_LIGHT, PLACE_EXCHANGE_GROTTO}}), PLACE_SCRAWLED_CORNER, {PLACE_CLEFT})},
        {PLACE_SCRAWLED_CORNER, nullptr, corner, corner},
        {PLACE_TOP_OF_PLANT, nullptr, plant_top, plant_top},
        {PLACE_SLIDE, nullptr, slide, slide},
        {PLACE_WRITING_JUNCTION, nullptr, writing, writing},
        {PLACE_BURROW, came_from(PLACE_SLIDE), onward(burrow, PLACE_IRON_DOOR, {WORD_PASSAGE, WORD_TUNNEL,
            PLACE_CORRIDOR}), onward(burrow, PLACE_IRON_DOOR, {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR})},
        {PLACE_GLINT_GROTTO, nullptr, grotto, grotto},
        {PLACE_SLIMY_JUNCTION, nullptr, slimy, slimy},
        {PLACE_DARK_NOOK, nullptr, nook, with(nook, {{WORD_LIGHT, PLACE_FAR_END_OF_SQUEEZE}})},
        {PLACE_RIFT_LEDGE, came_from(PLACE_SQUEEZE), onward(ledge, PLACE_SLIMY_JUNCTION, {PLACE_PATH}), onward(ledge,
            PLACE_SLIMY_JUNCTION, {PLACE_PATH})},
        {PLACE_WALKWAY, came_from(PLACE_GULF_EDGE), onward(walkway, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL,
            PLACE_CORRIDOR}), onward(walkway, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR})},
        {PLACE_NARROWS, nullptr, narrows, narrows},
        {PLACE_STEEP_PASSAGE, came_from(PLACE_SUMP), onward(steep, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL,
            PLACE_CORRIDOR}), onward(steep, PLACE_NARROWS, {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR})},
        {PLACE_SUMP, nullptr, sump, sump},
        {PLACE_FIVE_WAYS, nullptr, five_ways, five_ways},
        {PLACE_SHAFT_BOTTOM, came_from(PLACE_UPPER_JUNCTION), onward(shaft, PLACE_FAR_SHORE, {PLACE_CLEFT}),
            onward(shaft, PLACE_FAR_SHORE, {PLACE_CLEFT})},
        {PLACE_FAR_SHORE, nullptr, far_shore, far_shore},
        {PLACE_NEAR_SHORE, nullptr, near_shore, near_shore},
        {PLACE_LAKESIDE_CHAMBER, came_from(PLACE_NEAR_SHORE), onward(lakeside, PLACE_TABLET_ALCOVE, {WORD_PASSAGE,
            WORD_TUNNEL, PLACE_CORRIDOR}), onward(lakeside, PLACE_TABLET_ALCOVE, {WORD_PASSAGE, WORD_TUNNEL,
                PLACE_CORRIDOR})},
        {PLACE_TABLET_ALCOVE, nullptr, with(alcove, {{WORD_JUMP, PLACE_GONE}}), alcove},
        {PLACE_EXCHANGE_GROTTO, nullptr, exchange, exchange},
    });
}

// Ways that open and close with the state of the world.
TEST_F(Riddled, ExitsThatChange) {
    const exit_map approach = {{WORD_EAST, PLACE_HALL_OF_WAYS}, {WORD_DOWN, PLACE_NARROW_PASSAGE}};
    auto sentinel = [](int state) {
        return [state] {
            value[OBJ_SENTINEL] = state;
            set_ref(VAR_THERE, PLACE_HALL_OF_WAYS);
        };
    };
    check_sweeps({
        {PLACE_SENTINEL_APPROACH, sentinel(0), with(approach, {{WORD_WEST, PLACE_EAST_END_OF_SENTINEL_WAY},
            {PLACE_CLEFT, PLACE_EAST_END_OF_SENTINEL_WAY}}), with(approach, {{WORD_WEST,
                PLACE_EAST_END_OF_SENTINEL_WAY}, {PLACE_CLEFT, PLACE_EAST_END_OF_SENTINEL_WAY}})},
        {PLACE_SENTINEL_APPROACH, sentinel(2), with(approach, {{WORD_WEST, PLACE_WEST_END_OF_SENTINEL_WAY},
            {PLACE_CLEFT, PLACE_WEST_END_OF_SENTINEL_WAY}}), with(approach, {{WORD_WEST,
                PLACE_WEST_END_OF_SENTINEL_WAY}, {PLACE_CLEFT, PLACE_WEST_END_OF_SENTINEL_WAY}})},
    });
    const exit_map door = {{WORD_SOUTH, PLACE_WRITING_JUNCTION}, {WORD_PASSAGE, PLACE_WRITING_JUNCTION}};
    const exit_map door_open = with(door, {{WORD_NORTH, PLACE_BURROW}, {WORD_IN, PLACE_BURROW}, {PLACE_BURROW,
        PLACE_BURROW}, {OBJ_DOOR, PLACE_BURROW}});
    check_sweeps({
        {PLACE_IRON_DOOR, nullptr, door, door},
        {PLACE_IRON_DOOR, [] { value[OBJ_DOOR] = 1; }, door_open, door_open},
    });
    // Past the narrows to the undercut only without the coffer.
    exit_map narrows = exits(PLACE_NARROWS, nullptr, true);
    narrows.erase(WORD_SOUTH);
    narrows.erase(261);
    EXPECT_EQ(exits(PLACE_NARROWS, [] { carry(OBJ_COFFER); }, true), narrows);
    // Across the lake only with the ferry there.
    const exit_map near_shore = {{WORD_NORTH, PLACE_LAKESIDE_CHAMBER}, {WORD_PASSAGE, PLACE_LAKESIDE_CHAMBER},
        {PLACE_TABLET_ALCOVE, PLACE_TABLET_ALCOVE}};
    check_sweeps({
        {PLACE_NEAR_SHORE, [] { set_location(OBJ_FERRY, PLACE_NEAR_SHORE); },
         with(near_shore, {{OBJ_LIQUID_1, PLACE_FAR_SHORE}, {PLACE_FAR_SHORE, PLACE_FAR_SHORE}, {WORD_SOUTH,
             PLACE_FAR_SHORE}, {WORD_CROSS, PLACE_FAR_SHORE}}),
         with(near_shore, {{OBJ_LIQUID_1, PLACE_FAR_SHORE}, {PLACE_FAR_SHORE, PLACE_FAR_SHORE}, {WORD_SOUTH,
             PLACE_FAR_SHORE}, {WORD_CROSS, PLACE_FAR_SHORE}})},
    });
}

// The riddled cavern: west, east and the crossway always; north-west half
// the time; the four holes turn the player back two times in three, then
// lead down to the five ways, or to one of two places for the others.
TEST_F(Riddled, RiddledCavernDraws) {
    check_place(PLACE_RIDDLED_CAVERN, {
        {nullptr, line({WORD_EAST}), PLACE_UNDERCUT, {}},
        {nullptr, line({PLACE_CROSSWAY}), PLACE_CROSSWAY, {}},
        {nullptr, line({PLACE_RIDDLED_CAVERN}), PLACE_RIDDLED_CAVERN, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {draws_where({100}, [](auto d) { return d[0] < 50; }), line({WORD_NORTHWEST}), PLACE_RIDDLED_CAVERN, {{STOP,
            1345, 0}}, 1, 1},
        {draws_where({100}, [](auto d) { return d[0] >= 50; }), line({WORD_NORTHWEST}), PLACE_SLIMY_JUNCTION, {}, 1, 1},
        {draws_where({100}, [](auto d) { return d[0] < 65; }), line({WORD_NORTH}), PLACE_RIDDLED_CAVERN, {{STOP, 1417,
            0}}, 1, 1},
        {draws_where({100}, [](auto d) { return d[0] >= 65; }), line({WORD_DOWN}), PLACE_FIVE_WAYS, {}, 1, 1},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] < 75; }), line({WORD_NORTH}),
            PLACE_CRAWL_CROSSING, {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] < 75; }), line({WORD_UP}), PLACE_HOLE_PASSAGE,
            {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] < 75; }), line({WORD_GO, WORD_SOUTH}),
            PLACE_CROSSWAY, {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] >= 75; }), line({WORD_NORTH}),
            PLACE_WINDOW_JUNCTION, {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] >= 75; }), line({WORD_UP}),
            PLACE_SLIDE_JUNCTION, {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] >= 65 && d[1] >= 75; }), line({WORD_SOUTH}),
            PLACE_ARCH_JUNCTION, {}, 1, 2},
        // "Hole" is one of the four ways, drawn, and then that way.
        {draws_where({4, 100}, [](auto d) { return d[0] == 3 && d[1] >= 65; }), line({WORD_HOLE}), PLACE_FIVE_WAYS,
            {}, 1, 2},
        {draws_where({4, 100, 100}, [](auto d) { return d[0] == 1 && d[1] >= 65 && d[2] >= 75; }), line({WORD_HOLE}),
            PLACE_ARCH_JUNCTION, {}, 1, 3},
        {draws_where({4, 100}, [](auto d) { return d[0] == 0 && d[1] < 65; }), line({WORD_GO, WORD_HOLE}),
            PLACE_RIDDLED_CAVERN, {{STOP, 1417, 0}}, 1, 2},
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_RIDDLED_CAVERN, {{STOP_ARG, 2934, 0}}},
    });
}

TEST_F(Riddled, TiltedJunctionDraws) {
    check_place(PLACE_TILTED_JUNCTION, {
        {nullptr, line({WORD_NORTHEAST}), PLACE_RIDDLED_CAVERN, {}},
        {nullptr, line({PLACE_CLEFT}), PLACE_ARCH_JUNCTION, {}},
        {nullptr, line({PLACE_GLINT_GROTTO}), PLACE_GLINT_GROTTO, {}},
        {nullptr, line({WORD_NORTHWEST}), PLACE_SLIMY_JUNCTION, {}},
        {nullptr, line({WORD_OUT}), PLACE_TILTED_JUNCTION, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        {draws_where({100}, [](auto d) { return d[0] < 33; }), line({WORD_SOUTH}), PLACE_ARCH_JUNCTION, {}, 1, 1},
        {draws_where({100}, [](auto d) { return d[0] >= 33; }), line({WORD_SOUTH}), PLACE_TILTED_JUNCTION, {{STOP,
            1345, 0}}, 1, 1},
        {draws_where({5}, [](auto d) { return d[0] == 0; }), line({WORD_HOLE}), PLACE_ARCH_JUNCTION, {}, 1, 1},
        {draws_where({5, 100}, [](auto d) { return d[0] == 1 && d[1] < 33; }), line({WORD_HOLE}), PLACE_ARCH_JUNCTION,
            {}, 1, 2},
        {draws_where({5, 100}, [](auto d) { return d[0] == 1 && d[1] >= 33; }), line({WORD_HOLE}),
            PLACE_TILTED_JUNCTION, {{STOP, 1345, 0}}, 1, 2},
        {draws_where({5}, [](auto d) { return d[0] >= 2; }), line({WORD_CLIMB, WORD_HOLE}), PLACE_TILTED_JUNCTION,
            {{STOP, 1345, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_TILTED_JUNCTION, {{STOP_ARG, 2934, 1}}},
    });
}

// The clinging chamber holds on with a chance that starts at 65 and falls by
// 5 with every hold; west always keeps the player, without a draw.
TEST_F(Riddled, ClingingChamber) {
    auto chance = [](int c, bool held) {
        return [c, held] {
            value[VAR_HOLD_CHANCE] = c;
            rseed = seed_where({100}, [c, held](auto d) { return (d[0] < (c <= 0 ? 65 : c)) == held; });
        };
    };
    check_place(PLACE_CLINGING_CHAMBER, {
        {chance(0, true), line({WORD_NORTH}), PLACE_CLINGING_CHAMBER, {}, 1, 1},
        {chance(0, false), line({WORD_NORTH}), PLACE_FIVE_WAYS, {}, 1, 1},
        {chance(20, true), line({WORD_GO, WORD_UP}), PLACE_CLINGING_CHAMBER, {}, 1, 1},
        {chance(20, false), line({WORD_SOUTH}), PLACE_FIVE_WAYS, {}, 1, 1},
        {chance(20, true), line({WORD_WEST}), PLACE_CLINGING_CHAMBER, {}},
        {nullptr, line({WORD_PASSAGE}), PLACE_CLINGING_CHAMBER, {{STOP_ARG, 2904, WORD_PASSAGE}}},
    });
    struct hold {
        int before;
        std::string command;
        bool held;
        int after;
    };
    for (const hold &h : {hold{0, line({WORD_NORTH}), true, 60}, hold{65, line({WORD_EAST}), true, 60},
                          hold{5, line({WORD_SOUTHEAST}), true, 0}, hold{40, line({WORD_SOUTHWEST}), false, 40},
                          hold{40, line({WORD_WEST}), true, 40}, hold{-5, line({WORD_TAKE, WORD_WALL}), false, 65}}) {
        fresh_world(PLACE_CLINGING_CHAMBER);
        chance(h.before, h.held)();
        at_place(h.command);
        EXPECT_EQ(value[VAR_HOLD_CHANCE], h.after) << h.before << " " << h.command;
    }
    // A hold counts as an arrival.
    fresh_world(PLACE_CLINGING_CHAMBER);
    chance(30, true)();
    at_place(line({WORD_NORTH}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    EXPECT_EQ(value[VAR_THERE], PLACE_CLINGING_CHAMBER);
}

// Down the chute from the slide top: one of three cells of the warren.
TEST_F(Riddled, SlideTop) {
    check_place(PLACE_SLIDE_TOP, {
        {nullptr, line({WORD_NORTH}), PLACE_SLIDE_JUNCTION, {}},
        {draws_where({100, 100}, [](auto d) { return d[0] < 67 && d[1] < 50; }), line({WORD_DOWN}), PLACE_WARREN_235,
            {}, 1, 2},
        {draws_where({100, 100}, [](auto d) { return d[0] < 67 && d[1] >= 50; }), line({WORD_GO, OBJ_CHUTE}),
            PLACE_WARREN_230, {}, 1, 2},
        {draws_where({100}, [](auto d) { return d[0] >= 67; }), line({OBJ_CHUTE}), PLACE_WARREN_232, {}, 1, 1},
        // Jumping or climbing into it: straight to the one cell.
        {nullptr, line({WORD_JUMP}), PLACE_WARREN_232, {}},
        {nullptr, line({WORD_CLIMB, OBJ_CHUTE}), PLACE_WARREN_232, {}},
        {nullptr, line({WORD_LOOK, OBJ_CHUTE}), PLACE_SLIDE_TOP, {{STOP, 3126, 0}}},
    });
}

// The look word with the cleft at the upper and the slide junctions takes
// the player through the cleft; elsewhere it is a bare look.
TEST_F(Riddled, LookingAlongTheCleft) {
    check_place(PLACE_UPPER_JUNCTION, {
        {came_from(PLACE_SHAFT_BOTTOM), line({WORD_LOOK, PLACE_CLEFT}), PLACE_WEST_END_OF_SENTINEL_WAY, {}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_UPPER_JUNCTION, {{STOP_ARG, REPLY_LOOK_DOWN, 0}}},
        {nullptr, line({WORD_LOOK}), PLACE_UPPER_JUNCTION, {}, 0},
    });
    check_place(PLACE_SLIDE_JUNCTION, {{came_from(PLACE_WINDOW_JUNCTION), line({WORD_LOOK, PLACE_CLEFT}),
        PLACE_SLIDE_TOP, {}}});
    for (int place : {PLACE_SENTINEL_APPROACH, PLACE_NARROW_PASSAGE, PLACE_BLIND_POCKET, PLACE_ARCH_JUNCTION}) {
        fresh_world(place);
        outcome o = at_place(line({WORD_LOOK, PLACE_CLEFT}));
        EXPECT_EQ(o.place, place);
        EXPECT_EQ(o.loop, 0);
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << place;
    }
    check_place(PLACE_WINDOW_JUNCTION, {
        {nullptr, line({WORD_LOOK, PLACE_CLEFT}), PLACE_WINDOW_JUNCTION,
         {{TYPED, REPLY_WAY_LEADS_ON, PLACE_CLEFT}}, 1, 1},
        {nullptr, line({PLACE_CLEFT}), PLACE_WINDOW_JUNCTION, {{TYPED, 2904, PLACE_CLEFT}}},
    });
    // Every command at the window junction lets creatures onto the ledge.
    fresh_world(PLACE_WINDOW_JUNCTION);
    bitmod('s', PLACE_WEST_MIRROR_LEDGE, PFLAG_CREATURE_FREE);
    at_place(line({WORD_SOUTHEAST}));
    EXPECT_FALSE(bitest(PLACE_WEST_MIRROR_LEDGE, PFLAG_CREATURE_FREE));
}

// The iron door: oil frees it, water rusts it shut again.
TEST_F(Riddled, IronDoor) {
    auto vessel = [](int obj, int content, int where) {
        return [obj, content, where] {
            value[obj] = content;
            set_location(obj, where);
        };
    };
    check_place(PLACE_IRON_DOOR, {
        {nullptr, line({WORD_NORTH}), PLACE_IRON_DOOR, {{STOP, 1404, 0}}},
        {nullptr, line({WORD_GO, OBJ_DOOR}), PLACE_IRON_DOOR, {{STOP, 1404, 0}}},
        {[] { value[OBJ_DOOR] = 1; }, line({WORD_IN}), PLACE_BURROW, {}},
    });
    struct pour {
        std::function<void()> setup;
        std::string command;
        int door_before, door_after;
    };
    const pour pours[] = {
        {vessel(OBJ_VESSEL_MEDIUM, 4, PLACE_CARRIED), line({WORD_POUR}), 0, 1},
        {vessel(OBJ_VESSEL_SMALL, 4, PLACE_IRON_DOOR), line({WORD_POUR, OBJ_LIQUID_2}), 0, 1},
        {vessel(OBJ_VESSEL_MEDIUM, 4, PLACE_CARRIED), line({OBJ_DOOR, OBJ_LIQUID_2}), 0, 1},
        {vessel(OBJ_VESSEL_MEDIUM, 4, PLACE_CARRIED), line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}), 0, 1},
        {vessel(OBJ_VESSEL_MEDIUM, 3, PLACE_CARRIED), line({WORD_POUR}), 1, 0},
        {vessel(OBJ_VESSEL_LARGE, 3, PLACE_CARRIED), line({WORD_EMPTY, OBJ_VESSEL_LARGE}), 1, 0},
        // A vessel that is not here is not emptied onto the door.
        {vessel(OBJ_VESSEL_MEDIUM, 4, PLACE_DEPOSIT), line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}), 0, 0},
    };
    for (const pour &p : pours) {
        fresh_world(PLACE_IRON_DOOR);
        p.setup();
        value[OBJ_DOOR] = p.door_before;
        at_place(p.command);
        EXPECT_EQ(value[OBJ_DOOR], p.door_after) << p.command;
    }
    fresh_world(PLACE_IRON_DOOR);
    vessel(OBJ_VESSEL_MEDIUM, 4, PLACE_DEPOSIT)();
    outcome o = at_place(line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 4);
    // Pouring with nothing to pour says nothing here.
    check_place(PLACE_IRON_DOOR, {{nullptr, line({WORD_POUR}), PLACE_IRON_DOOR, {}, 0}});
}

// The burrow: into the pool asks first, until the near shore has been
// reached; then the jump is made at once, with the loss.
TEST_F(Riddled, BurrowQuestion) {
    for (const std::string &command : {line({WORD_JUMP}), line({WORD_DOWN}), line({WORD_GO, WORD_POOL}),
        line({WORD_JUMP, WORD_DOWN})}) {
        fresh_world(PLACE_BURROW);
        outcome o = at_place(command);
        EXPECT_EQ(o.place, PLACE_BURROW) << command;
        EXPECT_EQ(o.texts, (std::vector<said>{{SAY_STOP | SAY_REFVAR, VAR_PROMPT_TEXT, 0}})) << command;
        EXPECT_EQ(value[VAR_QUESTION], Q_PLACE_283) << command;
        EXPECT_EQ(value[VAR_PROMPT_TEXT], 1644) << command;
    }
    fresh_world(PLACE_BURROW);
    bitmod('s', PLACE_NEAR_SHORE, PFLAG_VISITED);
    carry(OBJ_DAGGER);
    carry(OBJ_LIGHT_SOURCE);
    outcome o = at_place(line({WORD_JUMP}));
    EXPECT_EQ(o.place, PLACE_NEAR_SHORE);
    EXPECT_EQ(location[OBJ_DAGGER], PLACE_GONE);
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_CARRIED);
    EXPECT_EQ(value[VAR_QUESTION], 0);
    check_place(PLACE_BURROW, {
        {nullptr, line({WORD_LOOK, WORD_POOL}), PLACE_BURROW, {{STOP_ARG, 2641, 2}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_BURROW, {{STOP_ARG, 2641, 0}}},
        // The look block goes on: a bare look ends in the movement block.
        {nullptr, line({WORD_LOOK}), PLACE_BURROW, {}, 0},
    });
    fresh_world(PLACE_BURROW);
    at_place(line({WORD_TAKE, WORD_WALL}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1676);
}

// The squeeze: empty hands, or only the ring, the journal and things too
// slight to count.
TEST_F(Riddled, Squeeze) {
    auto holding = [](std::vector<int> objs) {
        return [objs] {
            for (int o : objs) {
                carry(o);
                if (!bitest(o, OFLAG_NOT_COUNTED)) value[VAR_CARRIED_COUNT]++;
            }
        };
    };
    auto holding_light = [] {
        carry(OBJ_LIGHT_SOURCE);
        value[VAR_CARRIED_COUNT] = 1;
    };
    auto slight = [] {
        carry(OBJ_CANDLE);
        bitmod('s', OBJ_CANDLE, OFLAG_NOT_COUNTED);
    };
    check_place(PLACE_SQUEEZE, {
        {nullptr, line({WORD_EAST}), PLACE_FAR_END_OF_SQUEEZE, {}},
        {holding({OBJ_RING, OBJ_JOURNAL}), line({WORD_EAST}), PLACE_FAR_END_OF_SQUEEZE, {}},
        {slight, line({WORD_GO, WORD_PASSAGE}), PLACE_FAR_END_OF_SQUEEZE, {}},
        {holding_light, line({WORD_EAST}), PLACE_SQUEEZE, {{STOP, 1410, 0}}},
        {holding({OBJ_RING, OBJ_LIGHT_SOURCE}), line({PLACE_FAR_END_OF_SQUEEZE}), PLACE_SQUEEZE, {{STOP, 1410, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LIGHT}), PLACE_SQUEEZE, {{STOP_ARG, 2921, WORD_TUNNEL}}},
    });
    check_place(PLACE_FAR_END_OF_SQUEEZE, {
        {nullptr, line({WORD_WEST}), PLACE_SQUEEZE, {}},
        {holding_light, line({WORD_OUT}), PLACE_FAR_END_OF_SQUEEZE, {{STOP, 1410, 0}}},
        // The squeeze word: off to the drum chamber, the ring left here.
        {nullptr, line({PLACE_FAR_END_OF_SQUEEZE}), PLACE_DRUM_CHAMBER, {}},
        {holding({OBJ_RING}), line({PLACE_FAR_END_OF_SQUEEZE}), PLACE_DRUM_CHAMBER, {{0, 2073, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LIGHT}), PLACE_FAR_END_OF_SQUEEZE, {{STOP, 2920, 0}}},
    });
    fresh_world(PLACE_FAR_END_OF_SQUEEZE);
    carry(OBJ_RING);
    at_place(line({PLACE_FAR_END_OF_SQUEEZE}));
    EXPECT_EQ(location[OBJ_RING], PLACE_FAR_END_OF_SQUEEZE);
}

// The feature words of the writing: answered here, or left to the verb.
TEST_F(Riddled, WritingAndScratches) {
    check_place(PLACE_SCRAWLED_CORNER, {
        {nullptr, line({WORD_LOOK, WORD_LABEL}), PLACE_SCRAWLED_CORNER, {{STOP, 3122, 0}}},
        {nullptr, line({WORD_READ}), PLACE_SCRAWLED_CORNER, {{STOP, 3122, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_SCRAWLED_CORNER, {}, 0},
        {nullptr, line({WORD_CLIMB}), PLACE_SCRAWLED_CORNER, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
    });
    check_place(PLACE_WRITING_JUNCTION, {
        {nullptr, line({WORD_READ}), PLACE_WRITING_JUNCTION, {{STOP, 2916, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_GLYPHS}), PLACE_WRITING_JUNCTION, {{STOP, 2916, 0}}},
        {nullptr, line({WORD_GO, WORD_PASSAGE}), PLACE_WRITING_JUNCTION, {{STOP_ARG, 2904, WORD_PASSAGE}}},
    });
    check_place(PLACE_DARK_NOOK, {
        {nullptr, line({WORD_TAKE, OBJ_SCRATCHES}), PLACE_DARK_NOOK, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_SCRATCHES}}},
        {nullptr, line({WORD_READ}), PLACE_DARK_NOOK, {{STOP, 1494, 0}}},
        {nullptr, line({WORD_PUSH, OBJ_SCRATCHES}), PLACE_DARK_NOOK, {{TYPED, REPLY_PART_OF_THE_PLACE, OBJ_SCRATCHES}}},
    });
    check_place(PLACE_TABLET_ALCOVE, {
        {nullptr, line({WORD_LOOK, OBJ_TABLET}), PLACE_TABLET_ALCOVE, {{STOP, 2523, 0}}},
        {nullptr, line({WORD_READ}), PLACE_TABLET_ALCOVE, {{STOP, 2523, 0}}},
        {nullptr, line({WORD_TAKE, WORD_LABEL}), PLACE_TABLET_ALCOVE, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_TABLET}}},
        {nullptr, line({OBJ_TABLET}), PLACE_TABLET_ALCOVE, {{TYPED, 1507, OBJ_TABLET}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_POOL}), PLACE_TABLET_ALCOVE, {{TYPED, REPLY_SEEN_FROM_AFAR, VAR_ARG2}}},
        {nullptr, line({WORD_CONSUME_LIQUID, WORD_STREAM}), PLACE_TABLET_ALCOVE, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CUBBY}), PLACE_TABLET_ALCOVE, {{STOP, 3161, 0}}},
    });
    fresh_world(PLACE_TABLET_ALCOVE);
    at_place(line({OBJ_TABLET}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    check_place(PLACE_FIVE_WAYS, {
        {nullptr, line({WORD_READ}), PLACE_FIVE_WAYS, {{STOP_ARG, 1870, WORD_INSCRIPTION}}},
        {nullptr, line({WORD_TAKE, WORD_INSCRIPTION}), PLACE_FIVE_WAYS, {{TYPED, REPLY_NOT_FROM_THE_ROCK, VAR_ARG2}}},
        {nullptr, line({PLACE_FIVE_WAYS}), PLACE_FIVE_WAYS, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
}

// The places where a word is death: the top of the plant, the rift ledge
// and the tablet alcove.
TEST_F(Riddled, Deaths) {
    struct death {
        int place;
        std::string command;
        int at;
    };
    for (const death &d : {death{PLACE_TOP_OF_PLANT, line({WORD_JUMP}), PLACE_PLANT_HOLLOW}, death{PLACE_RIFT_LEDGE,
        line({WORD_JUMP}), PLACE_BURROW},
                           death{PLACE_RIFT_LEDGE, line({WORD_GO, WORD_JUMP}), PLACE_BURROW},
                               death{PLACE_TABLET_ALCOVE, line({WORD_JUMP}), PLACE_GONE},
                           death{PLACE_TABLET_ALCOVE, line({WORD_JUMP, WORD_IN}), PLACE_GONE}}) {
        fresh_world(d.place);
        outcome o = at_place(d.command);
        EXPECT_EQ(o.place, d.at) << d.place << " " << d.command;
        EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{SAY_ARG | SAY_ARGVAR, 1502, VAR_DEATHS}})) << d.place;
        EXPECT_EQ(value[VAR_DEATHS], 1);
    }
    check_place(PLACE_TABLET_ALCOVE, {{nullptr, line({WORD_JUMP, WORD_WALL}), PLACE_TABLET_ALCOVE, {}, 0}});
}

TEST_F(Riddled, SmallRows) {
    check_place(PLACE_GLINT_GROTTO, {
        // "Cloth" with no cloth near is the vein.
        {nullptr, line({WORD_LOOK, OBJ_CLOTH}), PLACE_GLINT_GROTTO, {{STOP, 2093, 0}}},
        {nullptr, line({WORD_SOUTH}), PLACE_GLINT_GROTTO, {{STOP, 1719, 0}}},
    });
    fresh_world(PLACE_GLINT_GROTTO);
    at_place(line({WORD_TAKE, OBJ_CLOTH}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_VEIN);
    fresh_world(PLACE_GLINT_GROTTO);
    carry(OBJ_CLOTH);
    at_place(line({WORD_TAKE, OBJ_CLOTH}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_CLOTH);
    check_place(PLACE_NARROWS, {
        {[] { carry(OBJ_COFFER); }, line({WORD_SOUTH}), PLACE_NARROWS, {{TYPED, 1411, OBJ_COFFER}}},
        {[] { carry(OBJ_CASKET); }, line({WORD_GO, PLACE_UNDERCUT}), PLACE_NARROWS, {{TYPED, 1411, OBJ_CASKET}}},
        {[] { carry(OBJ_COFFER); }, line({WORD_DOWN}), PLACE_STEEP_PASSAGE, {}},
    });
    check_place(PLACE_SHAFT_BOTTOM, {
        {nullptr, line({WORD_TAKE, OBJ_PANE}), PLACE_SHAFT_BOTTOM, {{TYPED, 1437, OBJ_PANE}}},
        {nullptr, line({WORD_LOOK, OBJ_PANE}), PLACE_SHAFT_BOTTOM, {{STOP, 2940, 0}}},
    });
    check_place(PLACE_SLIMY_JUNCTION, {{nullptr, line({WORD_RUB, WORD_SLIME}), PLACE_SLIMY_JUNCTION, {{STOP, 1282,
        0}}}});
    check_place(PLACE_RIFT_LEDGE, {
        {nullptr, line({OBJ_RIFT}), PLACE_RIFT_LEDGE, {{STOP, 2972, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_RIFT_LEDGE, {{STOP_ARG, REPLY_LOOK_DOWN, 1}}},
    });
    check_place(PLACE_ARCH_JUNCTION, {{nullptr, line({WORD_LOOK, WORD_ARCH}), PLACE_ARCH_JUNCTION, {{STOP, 1383, 0}}}});
    check_place(PLACE_STREAM_SINK, {
        {nullptr, line({WORD_SINKHOLE}), PLACE_STREAM_SINK, {{STOP, 2601, 0}}},
        {nullptr, line({WORD_CROSS}), PLACE_STREAM_SINK, {{STOP, 1968, 0}}},
        {nullptr, line({WORD_CONSUME_LIQUID, WORD_STREAM}), PLACE_STREAM_SINK, {}, 0},
    });
    check_place(PLACE_CROSSWAY, {{nullptr, line({WORD_WEST}), PLACE_CROSSWAY, {{STOP, 2974, 0}}}});
    check_place(PLACE_WALKWAY,
                {{nullptr, line({WORD_GO, PLACE_WALKWAY}), PLACE_WALKWAY, {{STOP, REPLY_THERE_ALREADY, 0}}}});
}

// The lake: the ferry takes the player across once and does not come back.
TEST_F(Riddled, Lake) {
    auto ferry = [] { set_location(OBJ_FERRY, PLACE_NEAR_SHORE); };
    check_place(PLACE_NEAR_SHORE, {
        {ferry, line({WORD_SOUTH}), PLACE_FAR_SHORE, {{0, 1641, 0}}},
        {nullptr, line({WORD_SOUTH}), PLACE_NEAR_SHORE, {{STOP, 1640, 0}}},
        {nullptr, line({WORD_SWIM}), PLACE_NEAR_SHORE, {{STOP, 1640, 0}}},
        {ferry, line({WORD_IN, OBJ_LIQUID_1}), PLACE_FAR_SHORE, {{0, 1641, 0}}},
        {[] { set_location(OBJ_GONG, PLACE_NEAR_SHORE); }, line({WORD_TAKE, OBJ_GONG}), PLACE_NEAR_SHORE, {{TYPED,
            2600, OBJ_GONG}}},
        {ferry, line({WORD_READ, OBJ_FERRY}), PLACE_NEAR_SHORE, {{STOP, 3474, 0}}},
    });
    fresh_world(PLACE_NEAR_SHORE);
    ferry();
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(location[OBJ_FERRY], PLACE_OFFSTAGE);
    check_place(PLACE_FAR_SHORE, {
        {nullptr, line({WORD_NORTH}), PLACE_FAR_SHORE, {{STOP, 1640, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_RIM}), PLACE_FAR_SHORE, {{TYPED, 2951, PLACE_RIM}}},
    });
}

// The exchange grotto: what is put down is the trader's, but for the cloth
// and the firefly; and the one exchange of the fruit for the cloth's worth.
TEST_F(Riddled, ExchangeGrotto) {
    auto put_down = [](int obj, int state) {
        return [obj, state] {
            carry(obj);
            value[obj] = state;
        };
    };
    const std::vector<said> taken = {{0, 2064, 0}, {STOP, 2051, 0}};
    auto then_taken = [&taken](said first_reply) {
        std::vector<said> v = {first_reply};
        v.insert(v.end(), taken.begin(), taken.end());
        return v;
    };
    check_place(PLACE_EXCHANGE_GROTTO, {
        {nullptr, line({WORD_DROP, OBJ_STATUETTE}), PLACE_EXCHANGE_GROTTO, {{TYPED, 1513, VAR_ARG2}}, 1, 0},
        {put_down(OBJ_STATUETTE, 0), line({WORD_DROP, OBJ_STATUETTE}), PLACE_EXCHANGE_GROTTO,
            then_taken({ARG | SAY_ARGVAR, 2056, VAR_ARG2})},
        {put_down(OBJ_TUSK, 0), line({WORD_DROP, OBJ_TUSK}), PLACE_EXCHANGE_GROTTO, then_taken({0, 2057, 0})},
        {put_down(OBJ_SUNSTONE, 1), line({WORD_DROP, OBJ_SUNSTONE}), PLACE_EXCHANGE_GROTTO, then_taken({0, 2061, 0})},
        {put_down(OBJ_SUNSTONE, 3), line({WORD_DROP, OBJ_SUNSTONE}), PLACE_EXCHANGE_GROTTO, then_taken({0, 2062, 0})},
        {put_down(OBJ_URN, 0), line({WORD_DROP, OBJ_URN}), PLACE_EXCHANGE_GROTTO, then_taken({0, 2060, 0})},
        {put_down(OBJ_FIREFLY, 1), line({WORD_DROP, OBJ_FIREFLY}), PLACE_EXCHANGE_GROTTO, {{STOP, 2059, 0}}},
        {put_down(OBJ_CLOTH, 0), line({WORD_DROP, OBJ_CLOTH}), PLACE_EXCHANGE_GROTTO, {{STOP, 2069, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_ALTAR}), PLACE_EXCHANGE_GROTTO, {{STOP, 2068, 0}}},
        {nullptr, line({WORD_READ}), PLACE_EXCHANGE_GROTTO, {{STOP, 2114, 0}}},
        {nullptr, line({WORD_TAKE, WORD_INSCRIPTION}), PLACE_EXCHANGE_GROTTO,
         {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_GLYPHS}}},
        {nullptr, line({WORD_IN}), PLACE_EXCHANGE_GROTTO, {{STOP, 2067, 0}}},
    });
    // Where the things put down end, and what the trader says of them.
    struct offering {
        int obj, state;
        std::function<void()> more;
        int remark, where_after, state_after;
    };
    const offering offerings[] = {
        {OBJ_STATUETTE, 0, nullptr, 4, PLACE_GONE, 0},
        {OBJ_RELIQUARY, 0, nullptr, 1, PLACE_GONE, 0},
        {OBJ_SHARDS, 0, nullptr, 0, PLACE_GONE, 0},
        {OBJ_PLAQUE, 0, nullptr, 2, PLACE_GONE, 0},
        {OBJ_COFFER, 0, nullptr, 5, PLACE_GONE, 0},
        {OBJ_BREAD, 0, nullptr, 3, PLACE_GONE, 0},
        {OBJ_TUSK, 0, nullptr, 1, PLACE_GONE, 0},  // the tusk becomes a treasure as it goes
        {OBJ_VESSEL_MEDIUM, 3, nullptr, 3, PLACE_GONE, 2},
        {OBJ_JAR, 0, [] { carry(OBJ_FIREFLY); }, 3, PLACE_GONE, 0},
        {OBJ_FIREFLY, 1, nullptr, 3, PLACE_EXCHANGE_GROTTO, 0},
        {OBJ_CLOTH, 0, nullptr, 3, PLACE_CARRIED, 0},
    };
    for (const offering &o : offerings) {
        fresh_world(PLACE_EXCHANGE_GROTTO);
        put_down(o.obj, o.state)();
        bitmod('s', OBJ_RELIQUARY, OFLAG_SCORING);
        bitmod('s', OBJ_STATUETTE, OFLAG_SCORING);
        if (o.more) o.more();
        value[2051] = 3;
        at_place(line({WORD_DROP, o.obj}));
        EXPECT_EQ(value[2051], o.remark) << o.obj;
        EXPECT_EQ(location[o.obj], o.where_after) << o.obj;
        EXPECT_EQ(value[o.obj], o.state_after) << o.obj;
    }
    // The jar goes; the firefly in it flies home.
    fresh_world(PLACE_EXCHANGE_GROTTO);
    carry(OBJ_JAR);
    carry(OBJ_FIREFLY);
    value[OBJ_FIREFLY] = 1;
    at_place(line({WORD_DROP, OBJ_JAR}));
    EXPECT_EQ(location[OBJ_FIREFLY], PLACE_UPPER_CHAMBER);
    EXPECT_EQ(value[OBJ_FIREFLY], 0);
    EXPECT_EQ(value[2063], 1);

    // The exchange.
    auto trader_and = [](std::vector<int> near_objs, bool seen) {
        return [near_objs, seen] {
            set_location(OBJ_TRADER, PLACE_EXCHANGE_GROTTO);
            for (int o : near_objs) carry(o);
            if (seen) bitmod('s', OBJ_MARK_142, OFLAG_SEEN);
        };
    };
    check_place(PLACE_EXCHANGE_GROTTO, {
        {nullptr, line({WORD_PULL, OBJ_TRADER}), PLACE_EXCHANGE_GROTTO, {{0, 2804, 0}, {STOP_ARG, 2216, 1}}},
        {trader_and({}, false), line({OBJ_JEWEL}), PLACE_EXCHANGE_GROTTO, {{STOP_ARG, 2216, 1}}},
        {trader_and({OBJ_CLOTH}, false), line({WORD_PULL}), PLACE_EXCHANGE_GROTTO, {{ARG, 2217, 0}, {STOP, 2220, 0}}},
        {trader_and({OBJ_CLOTH}, true), line({WORD_PULL, OBJ_TRADER}), PLACE_EXCHANGE_GROTTO, {{ARG, 2217, 1}, {STOP,
            2220, 0}}},
        {trader_and({OBJ_CLOTH, OBJ_FRUIT}, true), line({OBJ_JEWEL}), PLACE_EXCHANGE_GROTTO, {{ARG, 2217, 1},
            {STOP_ARG, 2218, 0}}},
        {[] { set_location(OBJ_TRADER, PLACE_DEPOSIT); }, line({WORD_PULL}), PLACE_EXCHANGE_GROTTO,
         {{TYPED, REPLY_NOT_SEEN_HERE,
            OBJ_TRADER}}, 1, 1},
    });
    fresh_world(PLACE_EXCHANGE_GROTTO);
    trader_and({OBJ_CLOTH, OBJ_FRUIT}, false)();
    at_place(line({OBJ_JEWEL}));
    EXPECT_EQ(location[OBJ_FRUIT], PLACE_GONE);
    EXPECT_TRUE(bitest(OBJ_CLOTH, OFLAG_SCORING));
    EXPECT_TRUE(bitest(OBJ_MARK_142, OFLAG_SEEN));
    EXPECT_EQ(value[3224], 1);  // the bargain and the blessing are kept
    EXPECT_EQ(value[3231], 1);
    check_place(PLACE_EXCHANGE_GROTTO, {{[&trader_and] {
                            trader_and({OBJ_CLOTH}, true)();
                            bitmod('s', OBJ_CLOTH, OFLAG_SCORING);
                        },
                        line({WORD_PULL}), PLACE_EXCHANGE_GROTTO, {{STOP, 2219, 0}}}});
    // Naming the trader calls it up, even in a look.
    fresh_world(PLACE_EXCHANGE_GROTTO);
    value[2069] = 2;
    at_place(line({WORD_LOOK, OBJ_TRADER}));
    EXPECT_EQ(location[OBJ_TRADER], PLACE_EXCHANGE_GROTTO);
    EXPECT_EQ(value[2069], 3);
}

// Every text these places say is written.
TEST_F(Riddled, TextsAreWritten) {
    for (int t : {1282, REPLY_NOT_SEEN_HERE, 1345, 1359, 1383, 1404, 1410, 1411, 1417, REPLY_THERE_ALREADY, 1437,
                  1494, 1507, 1513, 1589, 1640, 1641, 1644, 1671, 1673, 1674, 1675, 1676, 1677, 1685, 1719, 1870,
                  REPLY_NOT_FROM_THE_ROCK, 1968, REPLY_CEILING, REPLY_PART_OF_THE_PLACE, 2051, 2056, 2057, 2058, 2059,
                  2060, 2061, 2062, 2064, 2067, 2068, 2069, 2073, 2093, 2114, 2138, 2165, 2216, 2217, 2218, 2219,
                  2220, 2380, REPLY_CANNOT_DO_THAT, REPLY_LOOK_DOWN, 2479, 2523, 2584, 2592, REPLY_SEEN_FROM_AFAR,
                  2600, 2601, 2638, 2641, 2750, 2760, 2804, 2847, REPLY_WAY_LEADS_ON, REPLY_NOTHING_IN_VIEW, 2904,
                  2911, 2914, 2915, 2916, 2917, 2918, 2920, 2921, 2922, 2929, 2930, 2932, 2934, 2939, 2940, 2944,
                  2945, 2946, 2947, 2948, 2949, 2951, 2952, 2961, 2972, 2973, 2974, 2975, 3001, 3002, 3122, 3123,
                  3126, 3127, 3159, 3160, 3161, 3474})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
}

// The nook, the ledge, the shaft, the shores and the grotto's glint that the
// descriptions name are answered by a closer look.
TEST_F(Riddled, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_DARK_NOOK, "examine nook", {STOP_ARG, 2033, WORD_NOOK}},
        {PLACE_RIFT_LEDGE, "examine ledge", {STOP, 2973, 0}},
        {PLACE_SHAFT_BOTTOM, "examine shaft", {STOP, 2592, 0}},
        {PLACE_FAR_SHORE, "examine shore", {STOP, 2949, 0}},
        {PLACE_NEAR_SHORE, "examine shore", {STOP, 2949, 0}},
        {PLACE_GLINT_GROTTO, "examine glint", {STOP, 2093, 0}},
        // Looking down from above a drop, a hole or a pool.
        {PLACE_WALKWAY, "look down", {STOP_ARG, REPLY_LOOK_DOWN, 1}},
        {PLACE_TOP_OF_PLANT, "look down", {TYPED, 2917, OBJ_PLANT}},
        {PLACE_BURROW, "look down", {STOP_ARG, 2641, 2}},
    };
    expect_replies(cases);
}

// What the looks name, for every verb: the grown plant's fronds at the top
// of the plant are looked at and climbed down; the writing junction's walls
// are covered with writing and read as its one clear line; the word at the
// far end of the squeeze reads from its wall; walls, floors, roofs and rock
// are told as the looks tell them, and the ways named are a look about.
TEST_F(Riddled, VerbsOnWhatTheLooksName) {
    const auto grown = [] { value[OBJ_PLANT] = 2; };
    check_place(PLACE_TOP_OF_PLANT, {
        {grown, "examine fronds", PLACE_TOP_OF_PLANT, {{TYPED, 2917, OBJ_PLANT}}},
        {grown, "climb fronds", PLACE_PLANT_HOLLOW, {}},
        {grown, "climb plant", PLACE_PLANT_HOLLOW, {}},
        // A seedling far below is no way down.
        {nullptr, "climb plant", PLACE_TOP_OF_PLANT, {}, 0},
    });
    expect_replies({
        {PLACE_WRITING_JUNCTION, "examine walls", {STOP_ARG, 3511, 16}},
        {PLACE_WRITING_JUNCTION, "read walls", {STOP, 2916, 0}},
        {PLACE_FAR_END_OF_SQUEEZE, "examine wall", {STOP_ARG, 3511, 17}},
        {PLACE_FAR_END_OF_SQUEEZE, "read wall", {STOP_ARG, 3511, 17}},
        {PLACE_FAR_END_OF_SQUEEZE, "examine rock", {STOP, 2920, 0}},
        {PLACE_RIDDLED_CAVERN, "examine walls", {STOP_ARG, 2934, 0}},
        {PLACE_RIDDLED_CAVERN, "examine roof", {STOP_ARG, 2934, 0}},
        {PLACE_SCRAWLED_CORNER, "read walls", {STOP, 3122, 0}},
        {PLACE_SCRAWLED_CORNER, "examine roof", {STOP, 3123, 0}},
        {PLACE_SCRAWLED_CORNER, "climb rubble", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}},
        {PLACE_GLINT_GROTTO, "examine vein", {STOP, 2093, 0}},
        {PLACE_GLINT_GROTTO, "examine rock", {STOP, 2093, 0}},
        {PLACE_FIVE_WAYS, "examine wall", {STOP, 2961, 0}},
        {PLACE_FIVE_WAYS, "examine rock", {STOP_ARG, 3511, 20}},
        {PLACE_PIT_TOP, "examine sound", {STOP, 2918, 0}},
        {PLACE_STREAM_SINK, "examine wall", {STOP_ARG, 3511, 22}},
        {PLACE_BURROW, "examine wall", {STOP_ARG, 2641, 0}},
        {PLACE_TABLET_ALCOVE, "examine stone", {STOP, 3160, 0}},
        {PLACE_EXCHANGE_GROTTO, "examine floor", {STOP, 3001, 0}},
        // Water heard out of sight is out of reach, whatever is done to it.
        {PLACE_PIT_TOP, "touch water", {TYPED, 3509, VAR_ARG2}},
        {PLACE_SHAFT_BOTTOM, "take water", {TYPED, 3509, VAR_ARG2}},
    });
    for (int place : {PLACE_TILTED_JUNCTION, PLACE_CROSSWAY, PLACE_FIVE_WAYS, PLACE_GLINT_GROTTO}) {
        fresh_world(place);
        EXPECT_TRUE(at_place("examine ways").texts.empty()) << place;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << place;
    }
    // The top of the plant's look shows the fronds while the plant stands
    // grown up through the hole, its sentence tied to the plant.
    fresh_world(PLACE_TOP_OF_PLANT);
    tie(3276, OBJ_PLANT);
    EXPECT_EQ(wording({SAY_DETAIL, PLACE_TOP_OF_PLANT, 0}).find("fronds"), std::string::npos);
    value[OBJ_PLANT] = 2;
    EXPECT_NE(wording({SAY_DETAIL, PLACE_TOP_OF_PLANT, 0}).find("fronds"), std::string::npos);
}

// A spill at the iron door darkens the ground, which the place names: a
// verb on it gets the verb's reply.
TEST_F(Riddled, SpilledOnGround) {
    fresh_world(PLACE_IRON_DOOR);
    bitmod('s', PLACE_IRON_DOOR, PFLAG_EXTRA_REMARK);
    EXPECT_EQ(turn("take ground").texts, (std::vector<said>{{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}));
}

// The ways the looks name are followed, by any verb of going, where their
// own word alone goes, through the place's own moves; a way whose word alone
// asks which way asks it too. A way, a room or a place whose word alone goes
// nowhere from here is refused, as is a climb the rows do not give.
TEST_F(Riddled, WaysTheLooksNameLeadWhereTheySay) {
    const auto door_open = [] { value[OBJ_DOOR] = 1; };
    const std::vector<way_case> cases = {
        {PLACE_HOLE_JUNCTION, nullptr, "follow crawl", PLACE_PIT_TOP, 0},
        {PLACE_HOLE_JUNCTION, nullptr, "enter hole", PLACE_NORTH_FORK, 0},
        {PLACE_HOLE_PASSAGE, nullptr, "climb down", PLACE_UNDERCUT, 0},
        {PLACE_RIDDLED_CAVERN, nullptr, "follow passages", PLACE_RIDDLED_CAVERN, 3483},
        {PLACE_CROSSWAY, nullptr, "climb climb", PLACE_UPPER_JUNCTION, 0},
        {PLACE_ARCH_JUNCTION, nullptr, "enter arch", PLACE_EXCHANGE_GROTTO, 0},
        {PLACE_BLIND_POCKET, nullptr, "follow cleft", PLACE_NARROW_PASSAGE, 0},
        {PLACE_SLIDE, nullptr, "follow slide", PLACE_CRAWL_CROSSING, 1589},
        {PLACE_STEEP_PASSAGE, nullptr, "follow passage", PLACE_STEEP_PASSAGE, 3483},
        {PLACE_LAKESIDE_CHAMBER, nullptr, "enter alcove", PLACE_TABLET_ALCOVE, 0},
        // The stream sink's only way out is up: climbing down finds the
        // sinkhole too narrow, and does not climb out.
        {PLACE_STREAM_SINK, nullptr, "climb down", PLACE_STREAM_SINK, 2601},
        {PLACE_STREAM_SINK, nullptr, "climb up", PLACE_PIT_TOP, 0},
        // No way down from the rift ledge; a thing named after "climb down"
        // answers as what it is to climb, the climb alone as the word does.
        {PLACE_RIFT_LEDGE, nullptr, "climb down rift", PLACE_RIFT_LEDGE, REPLY_CLIMB_BY_KIND},
        {PLACE_RIFT_LEDGE, nullptr, "climb down", PLACE_RIFT_LEDGE, 1506},
        // Refused, as their words alone are: the places the looks name, the
        // rooms they open onto, the iron door's doorway (shut or open), the
        // pit's sides.
        {PLACE_ARCH_JUNCTION, nullptr, "go through grotto", PLACE_ARCH_JUNCTION, 0},
        {PLACE_ARCH_JUNCTION, nullptr, "enter grotto", PLACE_ARCH_JUNCTION, 0},
        {PLACE_TILTED_JUNCTION, nullptr, "enter grotto", PLACE_TILTED_JUNCTION, 0},
        {PLACE_WRITING_JUNCTION, nullptr, "go to door", PLACE_WRITING_JUNCTION, 0},
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "go to nook", PLACE_FAR_END_OF_SQUEEZE, 0},
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "enter nook", PLACE_FAR_END_OF_SQUEEZE, 0},
        {PLACE_LAKESIDE_CHAMBER, nullptr, "go to shore", PLACE_LAKESIDE_CHAMBER, 0},
        {PLACE_TABLET_ALCOVE, nullptr, "go to lakeside", PLACE_TABLET_ALCOVE, 0},
        {PLACE_PIT_TOP, nullptr, "climb rock", PLACE_PIT_TOP, 0},
        {PLACE_PIT_TOP, nullptr, "climb sides", PLACE_PIT_TOP, 0},
        {PLACE_UNDERCUT, nullptr, "follow way", PLACE_UNDERCUT, 0},
        {PLACE_RIDDLED_CAVERN, nullptr, "follow way", PLACE_RIDDLED_CAVERN, 0},
        {PLACE_UPPER_JUNCTION, nullptr, "climb climb", PLACE_UPPER_JUNCTION, 0},
        {PLACE_FIVE_WAYS, nullptr, "climb climb", PLACE_FIVE_WAYS, 0},
        {PLACE_IRON_DOOR, door_open, "enter doorway", PLACE_IRON_DOOR, 0},
        {PLACE_IRON_DOOR, nullptr, "enter doorway", PLACE_IRON_DOOR, 0},
        {PLACE_SUMP, nullptr, "follow passage", PLACE_SUMP, 0},
        {PLACE_EXCHANGE_GROTTO, nullptr, "enter arch", PLACE_EXCHANGE_GROTTO, 0},
        {PLACE_HOLE_JUNCTION, nullptr, "enter cavern", PLACE_HOLE_JUNCTION, 0},
        {PLACE_CROSSWAY, nullptr, "go cavern", PLACE_CROSSWAY, 0},
        {PLACE_SENTINEL_APPROACH, nullptr, "enter hall", PLACE_SENTINEL_APPROACH, 0},
    };
    expect_ways(cases);
}

// The writing the looks show reads by any name of it or of what bears it:
// the word at the far end of the squeeze, the one clear line of the writing
// junction, the scrawls of the scrawled corner, the letters of the altar.
TEST_F(Riddled, WritingReadsByWhatBearsIt) {
    const std::vector<std::tuple<int, const char *, int>> cases = {
        {PLACE_FAR_END_OF_SQUEEZE, "read word", 3511},   {PLACE_FAR_END_OF_SQUEEZE, "read writing", 3511},
        {PLACE_FAR_END_OF_SQUEEZE, "read", 3511},        {PLACE_FAR_END_OF_SQUEEZE, "read chamber", 3511},
        {PLACE_WRITING_JUNCTION, "read junction", 2916}, {PLACE_WRITING_JUNCTION, "read line", 2916},
        {PLACE_SCRAWLED_CORNER, "read corner", 3122},    {PLACE_SCRAWLED_CORNER, "read names", 3122},
        {PLACE_EXCHANGE_GROTTO, "read altar", 2114},     {PLACE_DARK_NOOK, "read scratches", 1494},
    };
    for (const auto &[place, typed, text] : cases) {
        fresh_world(place);
        const outcome o = turn(typed);
        ASSERT_FALSE(o.texts.empty()) << place << " \"" << typed << "\"";
        EXPECT_EQ(o.texts.back().text, text) << place << " \"" << typed << "\"";
    }
    // The far end of the squeeze names its word, the one its wall reads.
    fresh_world(PLACE_FAR_END_OF_SQUEEZE);
    EXPECT_TRUE(look_names(WORD_LABEL));
    EXPECT_NE(wording({SAY_ARG, 3511, 17}).find("one word"), std::string::npos);
}

// What the looks put out of sight or out of reach, and what is low enough
// to touch.
TEST_F(Riddled, WhatIsInReach) {
    const std::vector<std::tuple<int, int, bool>> cases = {
        {PLACE_PIT_TOP, OBJ_LIQUID_1, true},       {PLACE_SHAFT_BOTTOM, WORD_WINDOW, true},
        {PLACE_RIFT_LEDGE, WORD_FLOOR, true},      {PLACE_WALKWAY, WORD_SAND, true},
        {PLACE_FAR_SHORE, WORD_GULLY, true},       {PLACE_TOP_OF_PLANT, WORD_HOLLOW, true},
        {PLACE_CRAWL_CROSSING, OBJ_BRIDGE, true},  {PLACE_UPPER_JUNCTION, PLACE_FAR_SHORE, true},
        {PLACE_SUMP, PLACE_WELL_HEAD, false},      {PLACE_END_OF_CROSSING, PLACE_CEILING, false},
        {PLACE_HOLE_JUNCTION, PLACE_WELL_HEAD, true},  {PLACE_CRAWL_CROSSING, PLACE_CEILING, false},
        {PLACE_BURROW, WORD_POOL, true},           {PLACE_BURROW, OBJ_LIQUID_1, false},
        {PLACE_UPPER_JUNCTION, OBJ_SENTINEL, true},
    };
    for (const auto &[place, word, far] : cases) {
        fresh_world(place);
        EXPECT_EQ(thing_of(word).far, far) << place << " " << spelling(word);
    }
}

// A place the look points to (the nook beyond the opening, the grotto
// through the arch, the rim along the way, the lakeside chamber the way
// out leads to) is another place, not the one
// the player stands in: every verb of going is told the way there, and a
// look at it says what the look says of it. The cavern close by is out of
// sight; in the cavern itself, looking at it is looking about.
TEST_F(Riddled, PlacesSeenFromHereAreElsewhere) {
    const std::vector<std::tuple<int, int>> elsewhere = {
        {PLACE_FAR_END_OF_SQUEEZE, WORD_NOOK},       {PLACE_ARCH_JUNCTION, PLACE_GLINT_GROTTO},
        {PLACE_FAR_SHORE, PLACE_RIM},                {PLACE_TABLET_ALCOVE, WORD_SHORE},
    };
    for (const auto &[place, word] : elsewhere) {
        fresh_world(place);
        EXPECT_EQ(thing_of(word).where, WHERE_ELSEWHERE) << place << " " << spelling(word);
    }
    expect_ways({
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "climb nook", PLACE_FAR_END_OF_SQUEEZE, 3271},
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "touch nook", PLACE_FAR_END_OF_SQUEEZE, 0},
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "enter opening", PLACE_FAR_END_OF_SQUEEZE, 3273},
        {PLACE_ARCH_JUNCTION, nullptr, "climb grotto", PLACE_ARCH_JUNCTION, 3271},
        {PLACE_TABLET_ALCOVE, nullptr, "enter lakeside", PLACE_TABLET_ALCOVE, 3273},
        {PLACE_LAKESIDE_CHAMBER, nullptr, "enter mouth", PLACE_LAKESIDE_CHAMBER, 3273},
        {PLACE_EXCHANGE_GROTTO, nullptr, "enter arch", PLACE_EXCHANGE_GROTTO, 3273},
        // The rim's word alone goes west, and so does the way to it.
        {PLACE_FAR_SHORE, nullptr, "climb rim", PLACE_RIM, 0},
    });
    // Nothing seen from here is touched as if it were in reach.
    fresh_world(PLACE_FAR_END_OF_SQUEEZE);
    EXPECT_TRUE(thing_of(WORD_NOOK).far);
    expect_replies({
        {PLACE_FAR_END_OF_SQUEEZE, "examine opening", {STOP_ARG, 3511, 9}},
        {PLACE_LAKESIDE_CHAMBER, "examine mouth", {STOP_ARG, 3511, 7}},
        {PLACE_TABLET_ALCOVE, "examine lakeside", {TYPED, 3509, VAR_ARG2}},
        {PLACE_SENTINEL_APPROACH, "examine hall", {TYPED, 3509, VAR_ARG2}},
        {PLACE_HOLE_JUNCTION, "examine cavern", {TYPED, 3509, VAR_ARG2}},
        {PLACE_CRAWL_CROSSING, "examine cavern", {TYPED, 3509, VAR_ARG2}},
        // The burrow's water at hand is the stream down the wall, which one
        // drinks; the black pool lies below, out of reach.
        {PLACE_BURROW, "examine water", {STOP_ARG, 2641, 0}},
        {PLACE_BURROW, "examine pool", {STOP_ARG, 2641, 2}},
    });
    fresh_world(PLACE_RIDDLED_CAVERN);
    EXPECT_TRUE(at_place("examine cavern").texts.empty());
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
}

// The undercut is the place one stands in, bent under rock low enough to
// touch; the alcove's cubby is a hollow in the wall, not a room; the
// holes of the riddled cavern and the tilted junction are gone into as
// their word goes.
TEST_F(Riddled, WhatTheLooksMakeOfThings) {
    const std::vector<std::tuple<int, int, thing_kind, bool>> cases = {
        {PLACE_UNDERCUT, PLACE_UNDERCUT, KIND_ROOM, false},
        {PLACE_UNDERCUT, PLACE_CEILING, KIND_OVERHEAD, false},
        {PLACE_TABLET_ALCOVE, WORD_CUBBY, KIND_OPENING, false},
        {PLACE_LAKESIDE_CHAMBER, WORD_SHORE, KIND_GROUND, true},
    };
    for (const auto &[place, word, kind, far] : cases) {
        fresh_world(place);
        const thing_here t = thing_of(word);
        EXPECT_EQ(t.kind, kind) << place << " " << spelling(word);
        EXPECT_EQ(t.far, far) << place << " " << spelling(word);
    }
    for (int place : {PLACE_RIDDLED_CAVERN, PLACE_TILTED_JUNCTION}) {
        fresh_world(place);
        EXPECT_EQ(thing_of(WORD_HOLE).lead[0], WORD_HOLE) << place;
    }
}

}  // namespace
