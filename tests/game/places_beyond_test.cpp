// The places beyond the ravine: the span ledge, the three-way chamber, the
// ring round the hall of glimmers, the changing room, the watcher's passage,
// the steps, the whisper chamber and the precipice, the inscribed arch, the
// turning gallery and its ends, the halls and the fork chamber. Their exits,
// look rows, counters, deaths and the gallery's memory, through the real
// command reader and dispatch up to the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Beyond : public PlacesTest {};

inline const std::vector<said> death_texts = {{0, LINE_BREAK, 0}, {STOP, 1379, 0}};
std::vector<said> then(std::vector<said> a, const std::vector<said> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::function<void()> state_of(int entity, int v) {
    return [entity, v] { value[entity] = v; };
}
std::function<void()> also(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
        a();
        b();
    };
}
exit_map with(exit_map m, std::initializer_list<std::pair<const int, int>> more) {
    for (const auto &[w, p] : more) m[w] = p;
    return m;
}
bool marked(int flag) { return bitest(evar(VAR_QUESTION), flag); }

// --- Exits ----------------------------------------------------------------

// Every way out of every place, by its table.
TEST_F(Beyond, ExitTables) {
    const exit_map ledge_on = {{WORD_NORTH, PLACE_THREE_WAY_CHAMBER}, {WORD_CATWALK, PLACE_THREE_WAY_CHAMBER},
                               {PLACE_VALLEY, PLACE_THREE_WAY_CHAMBER}, {OBJ_MIRROR, PLACE_THREE_WAY_CHAMBER}};
    auto across = [&](int to) {
        exit_map m = ledge_on;
        for (int w : {WORD_CROSS, OBJ_BRIDGE, WORD_ARCH, OBJ_GORGE, WORD_SOUTH}) m[w] = to;
        return m;
    };
    const exit_map approach = {{WORD_SOUTH, PLACE_THREE_WAY_CHAMBER}, {WORD_OUT, PLACE_THREE_WAY_CHAMBER},
                               {WORD_PASSAGE, PLACE_THREE_WAY_CHAMBER}, {WORD_NORTH, PLACE_HALL_OF_GLIMMERS},
                               {WORD_NORTHEAST, PLACE_HALL_OF_GLIMMERS}, {WORD_NORTHWEST, PLACE_HALL_OF_GLIMMERS},
                               {WORD_IN, PLACE_HALL_OF_GLIMMERS}};
    exit_map landing = {{WORD_DOWN, PLACE_SHAFT_FOOT}, {WORD_PASSAGE, PLACE_SHAFT_FOOT},
                        {WORD_OPENING, PLACE_SHAFT_FOOT}, {WORD_IN, PLACE_SHAFT_FOOT}};
    for (int w = WORD_NORTH; w <= WORD_NORTHWEST; w++) landing[w] = PLACE_HALL_OF_GLIMMERS;
    const exit_map shaft = {{WORD_NORTH, PLACE_BASIN}, {WORD_CRAWL, PLACE_BASIN}, {PLACE_BASIN, PLACE_BASIN},
                            {WORD_UP, PLACE_LOWER_LANDING}, {WORD_PASSAGE, PLACE_LOWER_LANDING},
                            {WORD_SOUTH, PLACE_LOWER_LANDING}};
    const exit_map basin = {{WORD_WEST, PLACE_SHAFT_FOOT}, {WORD_OUT, PLACE_SHAFT_FOOT}, {WORD_NORTH, PLACE_FISSURE},
                            {WORD_CRACK, PLACE_FISSURE}, {PLACE_FISSURE, PLACE_FISSURE}};
    const exit_map fissure = {{WORD_UP, PLACE_TAPESTRY_ROOM}, {WORD_CLIMB, PLACE_TAPESTRY_ROOM},
                              {PLACE_FISSURE, PLACE_TAPESTRY_ROOM}, {PLACE_TAPESTRY_ROOM, PLACE_TAPESTRY_ROOM},
                              {WORD_SOUTH, PLACE_BASIN}, {WORD_CRACK, PLACE_BASIN}, {PLACE_BASIN, PLACE_BASIN}};
    const exit_map tapestry = {{WORD_DOWN, PLACE_FISSURE}, {WORD_CLIMB, PLACE_FISSURE}, {PLACE_FISSURE, PLACE_FISSURE},
                               {WORD_SOUTH, PLACE_CHUTE_MOUTH}, {PLACE_UNDERCROFT, PLACE_CHUTE_MOUTH},
                               {PLACE_TAPESTRY_ROOM, PLACE_CHUTE_MOUTH}, {WORD_NORTHWEST, PLACE_CHANGING_ROOM}};
    const exit_map chute = {{WORD_SOUTH, PLACE_GLIMMER_APPROACH}, {WORD_DOWN, PLACE_GLIMMER_APPROACH},
                            {PLACE_UNDERCROFT, PLACE_GLIMMER_APPROACH}, {WORD_NORTH, PLACE_TAPESTRY_ROOM},
                            {PLACE_FISSURE, PLACE_TAPESTRY_ROOM}, {PLACE_TAPESTRY_ROOM, PLACE_TAPESTRY_ROOM}};
    const exit_map changing = {{WORD_EAST, PLACE_TAPESTRY_ROOM}, {WORD_OPENING, PLACE_TAPESTRY_ROOM},
                               {WORD_HOLE, PLACE_TAPESTRY_ROOM}, {PLACE_TAPESTRY_ROOM, PLACE_TAPESTRY_ROOM},
                               {WORD_IN, PLACE_TAPESTRY_ROOM}, {WORD_JUMP, PLACE_GONE}};
    const exit_map narrow = {{WORD_SOUTH, PLACE_THREE_WAY_CHAMBER}, {WORD_NORTH, PLACE_WATCHERS_PASSAGE},
                             {WORD_PASSAGE, PLACE_WATCHERS_PASSAGE}, {WORD_TUNNEL, PLACE_WATCHERS_PASSAGE},
                             {PLACE_CORRIDOR, PLACE_WATCHERS_PASSAGE}};
    const exit_map watcher = {{WORD_NORTH, PLACE_HEAD_OF_STEPS}, {WORD_SOUTH, PLACE_NARROW_WAY},
                              {WORD_PASSAGE, PLACE_NARROW_WAY}, {WORD_TUNNEL, PLACE_NARROW_WAY},
                              {PLACE_CORRIDOR, PLACE_NARROW_WAY}};
    const exit_map head = {{WORD_NORTH, PLACE_EAST_VAULT_LANDING}, {WORD_SOUTH, PLACE_WATCHERS_PASSAGE},
                           {WORD_DOWN, PLACE_UPPER_STEPS}, {OBJ_STEPS, PLACE_UPPER_STEPS},
                           {OBJ_STAIRCASE, PLACE_UPPER_STEPS}};
    const exit_map upper = {{WORD_UP, PLACE_HEAD_OF_STEPS}, {WORD_DOWN, PLACE_MIDDLE_STEPS},
                            {WORD_PAGE_LENGTH, PLACE_MIDDLE_STEPS}, {OBJ_STEPS, PLACE_MIDDLE_STEPS},
                            {OBJ_STAIRCASE, PLACE_MIDDLE_STEPS}};
    const exit_map middle = {{WORD_UP, PLACE_UPPER_STEPS}, {WORD_DOWN, PLACE_FOOT_OF_STEPS},
                             {OBJ_STEPS, PLACE_FOOT_OF_STEPS}, {OBJ_STAIRCASE, PLACE_FOOT_OF_STEPS},
                             {WORD_NORTH, PLACE_WHISPER_CHAMBER}, {WORD_OUT, PLACE_WHISPER_CHAMBER},
                             {WORD_PASSAGE, PLACE_WHISPER_CHAMBER}, {PLACE_CORRIDOR, PLACE_WHISPER_CHAMBER},
                             {WORD_TUNNEL, PLACE_WHISPER_CHAMBER}};
    const exit_map foot = {{WORD_UP, PLACE_MIDDLE_STEPS}, {OBJ_STEPS, PLACE_MIDDLE_STEPS},
                           {OBJ_STAIRCASE, PLACE_MIDDLE_STEPS}};
    // The arch, the opening and the niche are the ways in they name.
    const exit_map whisper = {{WORD_SOUTH, PLACE_MIDDLE_STEPS}, {WORD_WEST, PLACE_INSCRIBED_ARCH},
                              {WORD_EAST, PLACE_SIDE_NICHE}, {WORD_WALL, PLACE_SIDE_NICHE},
                              {WORD_ARCH, PLACE_INSCRIBED_ARCH}, {WORD_OPENING, PLACE_SIDE_NICHE},
                              {WORD_NICHES, PLACE_SIDE_NICHE}};
    const exit_map arch = {{WORD_EAST, PLACE_WHISPER_CHAMBER}, {WORD_OUT, PLACE_WHISPER_CHAMBER},
                           {WORD_SOUTH, PLACE_TURNING_GALLERY_335}, {WORD_ARCH, PLACE_TURNING_GALLERY_335},
                           {WORD_IN, PLACE_TURNING_GALLERY_335}};
    const exit_map pool = {{WORD_OUT, PLACE_TURNING_GALLERY_335}, {WORD_PASSAGE, PLACE_TURNING_GALLERY_335},
                           {WORD_TUNNEL, PLACE_TURNING_GALLERY_335}, {WORD_EAST, PLACE_TURNING_GALLERY_335}};
    const exit_map crossing = {{WORD_WEST, PLACE_SCRIBES_NOOK}, {WORD_ENTRANCE, PLACE_SCRIBES_NOOK},
                               {WORD_IN, PLACE_OUTER_HALL}, {WORD_EAST, PLACE_OUTER_HALL},
                               {WORD_DOORWAY, PLACE_OUTER_HALL}, {WORD_CRANNY, PLACE_OUTER_HALL},
                               {WORD_TUNNEL, PLACE_TURNING_GALLERY_347}, {WORD_PASSAGE, PLACE_TURNING_GALLERY_347},
                               {PLACE_CORRIDOR, PLACE_TURNING_GALLERY_347}, {WORD_NORTH, PLACE_TURNING_GALLERY_347}};
    const exit_map side = {{WORD_NORTHWEST, PLACE_THREE_WAY_CHAMBER}, {WORD_NORTH, PLACE_FORK_CHAMBER}};
    const exit_map precipice_death = {{WORD_NORTH, PLACE_GONE}, {WORD_NORTHEAST, PLACE_GONE}, {WORD_EAST, PLACE_GONE},
                                      {WORD_SOUTHEAST, PLACE_GONE}, {WORD_SOUTH, PLACE_GONE},
                                      {WORD_SOUTHWEST, PLACE_GONE},
                                      {WORD_WEST, PLACE_GONE}, {WORD_NORTHWEST, PLACE_GONE}, {WORD_DOWN, PLACE_GONE},
                                      {WORD_JUMP, PLACE_GONE}, {WORD_CLIMB, PLACE_GONE}};
    const exit_map precipice = with(precipice_death,
                                    {{WORD_MAGIC_TRAVEL_2, PLACE_WHISPER_CHAMBER},
                                     {PLACE_FAR_END_OF_SQUEEZE, PLACE_WHISPER_CHAMBER}});
    auto onward = [](exit_map m, int to) {
        for (int w : {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR}) m[w] = to;
        return m;
    };
    auto seen_650 = [] { bitmod('s', PLACE_LONG_CORRIDOR_650, PFLAG_VISITED); };

    check_sweeps({
        {PLACE_SPAN_LEDGE, also(state_of(OBJ_RAVINE, 2), [] { carry(OBJ_JEWEL); }), across(PLACE_RAVINE_EDGE),
         across(PLACE_RAVINE_EDGE)},
        {PLACE_SPAN_LEDGE, state_of(OBJ_RAVINE, 2), across(PLACE_GONE), across(PLACE_GONE)},
        {PLACE_SPAN_LEDGE, state_of(OBJ_RAVINE, 0), ledge_on, ledge_on},
        {PLACE_GLIMMER_APPROACH, nullptr, approach, with(approach, {{WORD_ON, PLACE_HALL_OF_GLIMMERS}})},
        {PLACE_HALL_OF_GLIMMERS, state_of(OBJ_GLIMMER, 3), {{WORD_EAST, PLACE_LOWER_LANDING}},
         {{WORD_EAST, PLACE_LOWER_LANDING}}},
        {PLACE_HALL_OF_GLIMMERS, state_of(OBJ_GLIMMER, 0), {}, {}},  // in light no word leads on
        {PLACE_LOWER_LANDING, nullptr, landing, landing},
        {PLACE_SHAFT_FOOT, nullptr, shaft, shaft},
        {PLACE_BASIN, nullptr, basin, basin},
        {PLACE_FISSURE, nullptr, fissure, fissure},
        {PLACE_TAPESTRY_ROOM, state_of(PLACE_TAPESTRY_ROOM, 1), tapestry, tapestry},
        {PLACE_TAPESTRY_ROOM, state_of(PLACE_TAPESTRY_ROOM, 2), tapestry,
         with(tapestry, {{WORD_LIGHT, PLACE_CHANGING_ROOM}})},
        {PLACE_CHUTE_MOUTH, nullptr, chute, chute},
        {PLACE_CHANGING_ROOM, nullptr, changing, changing},
        {PLACE_NARROW_WAY, nullptr, narrow, narrow},
        {PLACE_NARROW_WAY, came_from(PLACE_WATCHERS_PASSAGE), onward(narrow, PLACE_THREE_WAY_CHAMBER),
         onward(narrow, PLACE_THREE_WAY_CHAMBER)},
        {PLACE_WATCHERS_PASSAGE, state_of(OBJ_WATCHER, 2), watcher, watcher},
        {PLACE_WATCHERS_PASSAGE, also(state_of(OBJ_WATCHER, 2), came_from(PLACE_NARROW_WAY)),
         with(watcher, {{WORD_BACK, PLACE_NARROW_WAY}}),
         with(watcher, {{WORD_BACK, PLACE_NARROW_WAY}})},
        {PLACE_WATCHERS_PASSAGE, also(state_of(OBJ_WATCHER, 2), came_from(PLACE_HEAD_OF_STEPS)),
         onward(watcher, PLACE_HEAD_OF_STEPS), onward(watcher, PLACE_HEAD_OF_STEPS)},
        {PLACE_HEAD_OF_STEPS, came_from(PLACE_WATCHERS_PASSAGE), onward(head, PLACE_EAST_VAULT_LANDING),
         onward(head, PLACE_EAST_VAULT_LANDING)},
        {PLACE_HEAD_OF_STEPS, came_from(PLACE_EAST_VAULT_LANDING), onward(head, PLACE_WATCHERS_PASSAGE),
         onward(head, PLACE_WATCHERS_PASSAGE)},
        {PLACE_HEAD_OF_STEPS, nullptr, head, head},
        {PLACE_EAST_VAULT_LANDING, nullptr,
         {{WORD_SOUTH, PLACE_HEAD_OF_STEPS}, {WORD_OUT, PLACE_HEAD_OF_STEPS}, {PLACE_CROSSROADS, PLACE_HEAD_OF_STEPS}},
         {{WORD_SOUTH, PLACE_HEAD_OF_STEPS}, {WORD_OUT, PLACE_HEAD_OF_STEPS}, {PLACE_CROSSROADS, PLACE_HEAD_OF_STEPS}}},
        {PLACE_EAST_VAULT_LANDING, state_of(OBJ_VAULT_DOOR, 1), {{WORD_IN, PLACE_VAULT}}, {{WORD_IN, PLACE_VAULT}}},
        {PLACE_UPPER_STEPS, nullptr, upper, upper},
        {PLACE_MIDDLE_STEPS, nullptr, middle, middle},
        {PLACE_FOOT_OF_STEPS, nullptr, foot, foot},
        {PLACE_WHISPER_CHAMBER, came_from(PLACE_MIDDLE_STEPS),
         with(onward(whisper, PLACE_INSCRIBED_ARCH),
              {{WORD_MAGIC_TRAVEL_2, PLACE_PRECIPICE}, {PLACE_FAR_END_OF_SQUEEZE, PLACE_PRECIPICE}}),
         onward(whisper, PLACE_INSCRIBED_ARCH)},
        {PLACE_WHISPER_CHAMBER, came_from(PLACE_INSCRIBED_ARCH),
         with(onward(whisper, PLACE_MIDDLE_STEPS),
              {{WORD_MAGIC_TRAVEL_2, PLACE_PRECIPICE}, {PLACE_FAR_END_OF_SQUEEZE, PLACE_PRECIPICE}}),
         onward(whisper, PLACE_MIDDLE_STEPS)},
        {PLACE_SIDE_NICHE, nullptr, {{WORD_WEST, PLACE_WHISPER_CHAMBER}, {WORD_DOWN, PLACE_WHISPER_CHAMBER}},
         {{WORD_WEST, PLACE_WHISPER_CHAMBER}, {WORD_DOWN, PLACE_WHISPER_CHAMBER}}},
        {PLACE_INSCRIBED_ARCH, nullptr, arch, arch},
        // "go maze" is answered by dispatch before the still pool and the
        // crossing.
        {PLACE_STILL_POOL, state_of(VAR_GALLERY_BACK_WAY, WORD_EAST),
         with(pool, {{WORD_MAZE, PLACE_TURNING_GALLERY_335}}),
         pool},
        {PLACE_MAZE_CROSSING, nullptr, with(crossing, {{WORD_MAZE, PLACE_TURNING_GALLERY_347}}), crossing},
        {PLACE_SCRIBES_NOOK, nullptr,
         {{WORD_EAST, PLACE_MAZE_CROSSING}, {WORD_OUT, PLACE_MAZE_CROSSING}, {WORD_DOORWAY, PLACE_MAZE_CROSSING}},
         {{WORD_EAST, PLACE_MAZE_CROSSING}, {WORD_OUT, PLACE_MAZE_CROSSING}, {WORD_DOORWAY, PLACE_MAZE_CROSSING}}},
        {PLACE_OUTER_HALL, nullptr,
         {{WORD_EAST, PLACE_INNER_HALL}, {WORD_WEST, PLACE_MAZE_CROSSING}, {WORD_OUT, PLACE_MAZE_CROSSING},
          {WORD_DOORWAY, PLACE_MAZE_CROSSING}},
          {{WORD_EAST, PLACE_INNER_HALL}, {WORD_WEST, PLACE_MAZE_CROSSING}, {WORD_OUT, PLACE_MAZE_CROSSING},
           {WORD_DOORWAY, PLACE_MAZE_CROSSING}}},
        {PLACE_INNER_HALL, nullptr, {{WORD_WEST, PLACE_OUTER_HALL}}, {{WORD_WEST, PLACE_OUTER_HALL}}},
        {PLACE_SIDE_PASSAGE, came_from(PLACE_THREE_WAY_CHAMBER), onward(side, PLACE_FORK_CHAMBER),
         with(onward(side, PLACE_FORK_CHAMBER), {{WORD_ON, PLACE_FORK_CHAMBER}})},
        {PLACE_SIDE_PASSAGE, came_from(PLACE_FORK_CHAMBER), onward(side, PLACE_THREE_WAY_CHAMBER),
         with(onward(side, PLACE_THREE_WAY_CHAMBER), {{WORD_ON, PLACE_THREE_WAY_CHAMBER}})},
        {PLACE_FORK_CHAMBER, nullptr,
         {{WORD_NORTHEAST, PLACE_VIAL_NICHE}, {WORD_NORTHWEST, PLACE_QUIET_PASSAGE}, {WORD_SOUTH, PLACE_SIDE_PASSAGE},
          {WORD_NICHES, PLACE_VIAL_NICHE}},
         {{WORD_NORTHEAST, PLACE_VIAL_NICHE}, {WORD_NORTHWEST, PLACE_QUIET_PASSAGE}, {WORD_SOUTH, PLACE_SIDE_PASSAGE},
          {WORD_NICHES, PLACE_VIAL_NICHE}}},
        {PLACE_VIAL_NICHE, nullptr, {{WORD_SOUTH, PLACE_FORK_CHAMBER}, {WORD_OUT, PLACE_FORK_CHAMBER}},
         {{WORD_SOUTH, PLACE_FORK_CHAMBER}, {WORD_OUT, PLACE_FORK_CHAMBER}}},
        {PLACE_QUIET_PASSAGE, nullptr,
         {{WORD_OUT, PLACE_FORK_CHAMBER}, {WORD_EAST, PLACE_FORK_CHAMBER}, {WORD_PASSAGE, PLACE_FORK_CHAMBER},
          {WORD_BACK, PLACE_FORK_CHAMBER}},
          {{WORD_OUT, PLACE_FORK_CHAMBER}, {WORD_EAST, PLACE_FORK_CHAMBER}, {WORD_PASSAGE, PLACE_FORK_CHAMBER},
           {WORD_BACK, PLACE_FORK_CHAMBER}}},
        {PLACE_PRECIPICE, nullptr, precipice, precipice},
        {PLACE_PRECIPICE, seen_650, with(precipice, {{WORD_WEST, PLACE_LONG_CORRIDOR_650}}),
         with(precipice, {{WORD_WEST, PLACE_LONG_CORRIDOR_650}})},
    });
}

// --- The span ledge -------------------------------------------------------

TEST_F(Beyond, SpanLedge) {
    auto bridge = state_of(OBJ_RAVINE, 2);
    auto jewel = also(bridge, [] { carry(OBJ_JEWEL); });
    check_place(PLACE_SPAN_LEDGE, {
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SPAN_LEDGE, {{STOP_ARG, 3125, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_GORGE}), PLACE_SPAN_LEDGE, {{STOP, 2046, 0}}},
        // The catwalk or the mirror: the word as typed.
        {nullptr, line({WORD_LOOK, WORD_CATWALK}), PLACE_SPAN_LEDGE, {{TYPED, 2952, VAR_ARG2}}},
        {nullptr, line({WORD_LISTEN, OBJ_RAVINE}), PLACE_SPAN_LEDGE, {{STOP, 1446, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_RAVINE}), PLACE_SPAN_LEDGE, {}, 0},
        {state_of(OBJ_RAVINE, 0), line({WORD_CROSS}), PLACE_SPAN_LEDGE, {{STOP, 1597, 0}}},
        {bridge, line({WORD_SOUTH}), PLACE_GONE, then({{0, 1599, 0}}, death_texts), 1, 1},
        {jewel, line({WORD_GO, WORD_SOUTH}), PLACE_RAVINE_EDGE, {}},
        {also(jewel, [] { carry(OBJ_PARCHMENT); }), line({WORD_CROSS, OBJ_BRIDGE}), PLACE_GONE,
         then({{0, 1603, 0}}, death_texts), 1, 1},
    });
    // The parchment takes the bridge with it.
    fresh_world(PLACE_SPAN_LEDGE);
    jewel();
    carry(OBJ_PARCHMENT);
    at_place(line({WORD_CROSS}));
    EXPECT_EQ(value[OBJ_RAVINE], 0);

    // Naming the bridge brings it here while it stands; the landing is the
    // depths.
    fresh_world(PLACE_SPAN_LEDGE);
    bridge();
    at_place(line({WORD_TAKE, OBJ_BRIDGE}));
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_SPAN_LEDGE);
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1679);
    fresh_world(PLACE_SPAN_LEDGE);
    at_place(line({WORD_TAKE, OBJ_BRIDGE}));
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_OFFSTAGE);
    // The ravine alone is marked as the place's own name.
    fresh_world(PLACE_SPAN_LEDGE);
    at_place(line({WORD_TAKE, OBJ_RAVINE}));
    EXPECT_TRUE(marked(2));
}

// The three-way chamber: south always; north-west, north and north-east
// only while the portcullis is up.
TEST_F(Beyond, ThreeWayChamberExits) {
    const std::map<int, int> up = {{WORD_SOUTH, PLACE_SPAN_LEDGE}, {WORD_NORTHWEST, PLACE_GLIMMER_APPROACH},
                                   {WORD_NORTH, PLACE_NARROW_WAY}, {WORD_NORTHEAST, PLACE_SIDE_PASSAGE}};
    const std::map<int, int> down = {{WORD_SOUTH, PLACE_SPAN_LEDGE}};
    auto portcullis = [](int state) { return [state] { value[OBJ_PORTCULLIS] = state; }; };
    EXPECT_EQ(exits(PLACE_THREE_WAY_CHAMBER, portcullis(1), false), up);
    EXPECT_EQ(exits(PLACE_THREE_WAY_CHAMBER, portcullis(1), true), up);
    EXPECT_EQ(exits(PLACE_THREE_WAY_CHAMBER, portcullis(0), false), down);
    EXPECT_EQ(exits(PLACE_THREE_WAY_CHAMBER, portcullis(2), true), down);
}

TEST_F(Beyond, ThreeWayChamberRows) {
    check_place(PLACE_THREE_WAY_CHAMBER, {
        {nullptr, line({WORD_LOOK, WORD_KEYSTONE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3174, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3173, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_WALL}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3173, 0}}},
        // Looking at the way out is a bare look, left to the look word.
        {nullptr, line({WORD_LOOK, PLACE_VALLEY}), PLACE_THREE_WAY_CHAMBER, {}, 0},
        {nullptr, line({PLACE_VALLEY}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_TAKE, WORD_WALL}), PLACE_THREE_WAY_CHAMBER, {}, 0},
    });
    // The bare look the look block made of it.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    at_place(line({WORD_LOOK, PLACE_VALLEY}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
}

// --- The ring round the hall of glimmers ----------------------------------

// The glimmer's way leads on as the first word of any command, as the
// second only in a command of two; every other way, and a bare look, is a
// failed try: the hall again, then the glimmer when one is seen.
TEST_F(Beyond, HallOfGlimmers) {
    auto east = state_of(OBJ_GLIMMER, 3);
    const std::vector<said> again = {{SAY_REFVAR, VAR_HERE, 0}, {0, 16, 0}};
    check_place(PLACE_HALL_OF_GLIMMERS, {
        {east, line({WORD_EAST}), PLACE_LOWER_LANDING, {}, 1, 1},
        {east, line({WORD_GO, WORD_EAST}), PLACE_LOWER_LANDING, {}, 1, 1},
        {east, line({WORD_EAST, WORD_GO}), PLACE_LOWER_LANDING, {}, 1, 1},
        // In the dark the hall is drawn anew and so is the glimmer.
        {east, line({WORD_NORTH}), PLACE_HALL_OF_GLIMMERS, again, 1, 2},
        {east, line({WORD_LOOK}), PLACE_HALL_OF_GLIMMERS, again, 1, 2},
        // With light no glimmer is seen and no way leads on.
        {[] {
             carry(OBJ_LIGHT_SOURCE);
             value[OBJ_LIGHT_SOURCE] = 1;
         },
         line({WORD_NORTH}), PLACE_HALL_OF_GLIMMERS, {{SAY_REFVAR, VAR_HERE, 0}}, 1, 1},
        {east, line({WORD_LOOK, OBJ_GLIMMER}), PLACE_HALL_OF_GLIMMERS, {}, 0},
    });

    // On the way out the changing room takes a new guise, which the
    // tapestry room shares and shows by its light; whatever was parked comes
    // along to the landing.
    for (int guise = 0; guise < 4; guise++) {
        fresh_world(PLACE_HALL_OF_GLIMMERS);
        value[OBJ_GLIMMER] = 3;
        location[OBJ_VESSEL_SMALL] = PLACE_HALL_OF_GLIMMERS;
        bitmod('s', OBJ_VESSEL_SMALL, OFLAG_PORTABLE);
        location[OBJ_CANDLESTICK] = PLACE_HOLDING;
        rseed = seed_where({4}, [guise](const std::vector<int> &d) { return d[0] == guise; });
        at_place(line({WORD_EAST}));
        EXPECT_EQ(value[PLACE_CHANGING_ROOM], guise);
        EXPECT_EQ(value[PLACE_TAPESTRY_ROOM], guise);
        EXPECT_EQ(bitest(PLACE_TAPESTRY_ROOM, PFLAG_LIT) != 0, guise > 0) << guise;
        EXPECT_EQ(location[OBJ_VESSEL_SMALL], PLACE_LOWER_LANDING);
        EXPECT_EQ(location[OBJ_CANDLESTICK], PLACE_LOWER_LANDING);
    }
    // A failed try parks what lies here; what is carried stays carried.
    fresh_world(PLACE_HALL_OF_GLIMMERS);
    value[OBJ_GLIMMER] = 3;
    location[OBJ_VESSEL_SMALL] = PLACE_HALL_OF_GLIMMERS;
    bitmod('s', OBJ_VESSEL_SMALL, OFLAG_PORTABLE);
    carry(OBJ_CANDLESTICK);
    bitmod('s', OBJ_CANDLESTICK, OFLAG_PORTABLE);
    at_place(line({WORD_WEST}));
    EXPECT_EQ(location[OBJ_VESSEL_SMALL], PLACE_HOLDING);
    EXPECT_EQ(location[OBJ_CANDLESTICK], PLACE_CARRIED);
}

TEST_F(Beyond, RingRows) {
    check_place(PLACE_GLIMMER_APPROACH, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_GLIMMER_APPROACH, {{STOP_ARG, 3537, 29}}, 1, 0},
        // Into the hall, drawn for it.
        {nullptr, line({WORD_NORTHWEST}), PLACE_HALL_OF_GLIMMERS, {}, 1, 1},
        {nullptr, line({WORD_GO, WORD_ON}), PLACE_HALL_OF_GLIMMERS, {}, 1, 0},
    });
    // Every command at the landing draws for the hall (the landing is lit,
    // so no glimmer is drawn there); back in the hall both are drawn.
    check_place(PLACE_LOWER_LANDING, {
        {nullptr, line({WORD_LOOK, WORD_STRATA}), PLACE_LOWER_LANDING, {{STOP, 2924, 0}}, 1, 1},
        {nullptr, line({WORD_TAKE, WORD_ROCK}), PLACE_LOWER_LANDING, {{STOP_ARG, 2925, 1}}, 1, 1},
        {nullptr, line({WORD_PUSH, WORD_ROCK}), PLACE_LOWER_LANDING, {{STOP_ARG, 2925, 0}}, 1, 1},
        {nullptr, line({WORD_SOUTH}), PLACE_HALL_OF_GLIMMERS, {}, 1, 3},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_LOWER_LANDING,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 2},
    });
    check_place(PLACE_SHAFT_FOOT, {
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_SHAFT_FOOT, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    auto vial = [](int state) {
        return [state] {
            carry(OBJ_VESSEL_SMALL);
            value[OBJ_VESSEL_SMALL] = state;
        };
    };
    check_place(PLACE_BASIN, {
        {nullptr, line({WORD_LOOK, PLACE_BASIN}), PLACE_BASIN, {{STOP, 2002, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_BASIN, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_IN}), PLACE_BASIN, {{STOP, 2923, 0}}},
        {nullptr, line({WORD_IN, PLACE_BASIN}), PLACE_BASIN, {{STOP, 2923, 0}}},
        {nullptr, line({PLACE_BASIN}), PLACE_BASIN, {{STOP, 2923, 0}}},
        {vial(1), line({WORD_DROP, OBJ_VESSEL_SMALL}), PLACE_BASIN, {{STOP, 1666, 0}}},
        {vial(2), line({WORD_DROP, OBJ_VESSEL_SMALL}), PLACE_BASIN, {}, 0},
        // Opening and closing are left to their words, unmarked.
        {nullptr, line({WORD_OPEN, PLACE_BASIN}), PLACE_BASIN, {}, 0},
    });
    fresh_world(PLACE_BASIN);
    vial(1)();
    at_place(line({WORD_DROP, OBJ_VESSEL_SMALL}));
    EXPECT_EQ(location[OBJ_VESSEL_SMALL], PLACE_BASIN);
    EXPECT_EQ(value[OBJ_VESSEL_SMALL], 0);
    fresh_world(PLACE_BASIN);
    at_place(line({WORD_OPEN, PLACE_BASIN}));
    EXPECT_FALSE(marked(1));

    check_place(PLACE_FISSURE, {
        {nullptr, line({WORD_LOOK, PLACE_FISSURE}), PLACE_FISSURE, {{STOP_ARG, 2938, 0}}},
        {nullptr, line({WORD_BRINK}), PLACE_FISSURE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_CLIMB, PLACE_FISSURE}), PLACE_TAPESTRY_ROOM, {}},
    });
    check_place(PLACE_TAPESTRY_ROOM, {
        {nullptr, line({WORD_LOOK, PLACE_FISSURE}), PLACE_TAPESTRY_ROOM, {{STOP_ARG, 2938, 1}}},
        {nullptr, line({WORD_LOOK, WORD_OVERHANG}), PLACE_TAPESTRY_ROOM, {{STOP, 2943, 0}}},
        {nullptr, line({WORD_DOWN, PLACE_FISSURE}), PLACE_FISSURE, {}},
    });
    check_place(PLACE_CHUTE_MOUTH, {
        {nullptr, line({WORD_LOOK, PLACE_UNDERCROFT}), PLACE_CHUTE_MOUTH, {{STOP, 2942, 0}}},
        {nullptr, line({WORD_DOWN, PLACE_UNDERCROFT}), PLACE_GLIMMER_APPROACH, {{0, 1589, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_TAPESTRY_ROOM}), PLACE_CHUTE_MOUTH, {{STOP, 2941, 0}}},
    });
    // What is thrown falls down the fissure, or down the chute.
    for (auto [place, to, text] : {std::tuple{PLACE_TAPESTRY_ROOM, PLACE_FISSURE, 1680},
                                   {PLACE_CHUTE_MOUTH, PLACE_GLIMMER_APPROACH, 1681}}) {
        fresh_world(place);
        at_place(line({WORD_THROW, OBJ_STEPS}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], to);
        EXPECT_EQ(value[VAR_LANDING_TEXT], text);
    }
}

// --- The changing room ----------------------------------------------------

// Each guise leaves some of the room's words to the word procedures,
// before any look reply; the summit is in view in two of them.
TEST_F(Beyond, ChangingRoomGuises) {
    const int ignored[4][4] = {{PLACE_SUMMIT, WORD_ECHO, WORD_CORNICE, WORD_WAVE},
                               {WORD_WAINSCOT, WORD_WAVE, WORD_REFLECT, WORD_DRAPES},
                               {WORD_ECHO, WORD_CORNICE, WORD_WAINSCOT, WORD_DRAPES},
                               {WORD_ECHO, WORD_CORNICE, WORD_WAINSCOT, PLACE_SUMMIT}};
    const std::map<int, said> reply = {
        {PLACE_SUMMIT, {TYPED, REPLY_SEEN_FROM_AFAR, PLACE_SUMMIT}},
        {WORD_ECHO, {STOP, 2687, 0}},
        {WORD_CORNICE, {STOP_ARG, 2686, 1}},
        {WORD_WAVE, {STOP, 2688, 0}},
        {WORD_WAINSCOT, {STOP, 2694, 0}},
        {WORD_REFLECT, {TYPED, 2689, PLACE_CHANGING_ROOM}},
        {WORD_DRAPES, {TYPED, 2692, PLACE_CHANGING_ROOM}},
    };
    for (int g = 0; g < 4; g++) {
        for (const auto &[w, text] : reply) {
            fresh_world(PLACE_CHANGING_ROOM);
            value[PLACE_CHANGING_ROOM] = g;
            outcome o = at_place(line({WORD_LOOK, w}));
            const bool left = std::find(std::begin(ignored[g]), std::end(ignored[g]), w) != std::end(ignored[g]);
            if (g == 3 && w == PLACE_SUMMIT)
                EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2691, 0}}));
            else if (left)
                EXPECT_EQ(o.texts, std::vector<said>{}) << g << " " << w;
            else
                EXPECT_EQ(o.texts, std::vector<said>{text}) << g << " " << w;
        }
        fresh_world(PLACE_CHANGING_ROOM);
        value[PLACE_CHANGING_ROOM] = g;
        at_place(line({WORD_LOOK}));
        EXPECT_EQ(is_visited(PLACE_SUMMIT) != 0, g == 1 || g == 2) << g;
    }
}

TEST_F(Beyond, ChangingRoomRows) {
    auto guise = [](int g) { return state_of(PLACE_CHANGING_ROOM, g); };
    check_place(PLACE_CHANGING_ROOM, {
        {nullptr, line({WORD_LOOK, WORD_LOOKOUT}), PLACE_CHANGING_ROOM, {{STOP, 2693, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_CHANGING_ROOM, {{STOP_ARG, 2622, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OVERHANG}), PLACE_CHANGING_ROOM, {{STOP_ARG, 2622, 1}}},
        {nullptr, line({WORD_CROSS}), PLACE_CHANGING_ROOM, {{STOP_ARG, 2622, 2}}},
        {nullptr, line({WORD_LOOK, WORD_WATERS}), PLACE_CHANGING_ROOM, {{TYPED, 2621, PLACE_CHANGING_ROOM}}},
        {nullptr, line({WORD_CLIMB}), PLACE_CHANGING_ROOM, {{STOP, 3492, 0}}},
        {nullptr, line({PLACE_WEST_END_OF_GALLERY}), PLACE_CHANGING_ROOM, {{STOP, 1424, 0}}, 1, 1},
        {guise(1), line({PLACE_SUMMIT}), PLACE_CHANGING_ROOM, {{STOP, 2638, 0}}},
        {guise(3), line({PLACE_SUMMIT}), PLACE_CHANGING_ROOM, {}, 0},
        // West the floor stops over nothing: the way is refused with the drop,
        // in every guise.
        {nullptr, line({WORD_WEST}), PLACE_CHANGING_ROOM, {{STOP_ARG, 3537, 28}}},
        {guise(2), line({WORD_GO, WORD_WEST}), PLACE_CHANGING_ROOM, {{STOP_ARG, 3537, 28}}},
        // The jump: a step into nothing, unless the lodestone holds it back.
        {nullptr, line({WORD_JUMP}), PLACE_GONE, then({{SAY_ARG | SAY_ARGVAR, 1502, VAR_DEATHS}}, death_texts), 1, 1},
        {[] { carry(OBJ_HEADING), value[OBJ_HEADING] = 7; }, line({WORD_JUMP}), PLACE_CHANGING_ROOM, {{STOP, 2298, 0}}},
        {[] { carry(OBJ_HEADING), value[OBJ_HEADING] = 7; }, line({WORD_THROW, OBJ_HEADING}), PLACE_CHANGING_ROOM,
         {{STOP, 2300, 0}}},
        // The way to the tapestry room, refused while the lodestone points
        // within a point of it.
        {[] { carry(OBJ_HEADING), value[OBJ_HEADING] = 4; }, line({WORD_GO, PLACE_TAPESTRY_ROOM}), PLACE_CHANGING_ROOM,
         {{STOP_ARG, 2294, WORD_EAST}}},
        {[] { carry(OBJ_HEADING), value[OBJ_HEADING] = 6; }, line({WORD_GO, PLACE_TAPESTRY_ROOM}), PLACE_TAPESTRY_ROOM,
         {}},
    });
    // A thing thrown here is lost.
    fresh_world(PLACE_CHANGING_ROOM);
    carry(OBJ_CANDLESTICK);
    at_place(line({WORD_THROW, OBJ_CANDLESTICK}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1684);
}

// --- The watcher ----------------------------------------------------------

// The watcher's counter over its passage: up from 0 and 2 on the way in
// (north from the narrow way, or any command at the head of the steps),
// down from 1 and 3 on the way out.
TEST_F(Beyond, WatcherCounter) {
    struct step {
        int place;
        std::string command;
        int before, after, to;
    };
    const std::vector<step> steps = {
        {PLACE_NARROW_WAY, line({WORD_NORTH}), 0, 1, PLACE_WATCHERS_PASSAGE},
        {PLACE_NARROW_WAY, line({WORD_NORTH}), 2, 3, PLACE_WATCHERS_PASSAGE},
        {PLACE_NARROW_WAY, line({WORD_NORTH}), 1, 1, PLACE_WATCHERS_PASSAGE},
        {PLACE_NARROW_WAY, line({WORD_SOUTH}), 0, 0, PLACE_THREE_WAY_CHAMBER},
        {PLACE_HEAD_OF_STEPS, line({WORD_LOOK, OBJ_STEPS}), 0, 0, PLACE_HEAD_OF_STEPS},
        {PLACE_HEAD_OF_STEPS, line({WORD_TAKE, OBJ_STEPS}), 0, 1, PLACE_HEAD_OF_STEPS},
        {PLACE_HEAD_OF_STEPS, line({WORD_SOUTH}), 2, 3, PLACE_WATCHERS_PASSAGE},
        {PLACE_WATCHERS_PASSAGE, line({WORD_SOUTH}), 3, 2, PLACE_NARROW_WAY},
    };
    for (const step &s : steps) {
        fresh_world(s.place);
        value[OBJ_WATCHER] = s.before;
        outcome o = at_place(s.command);
        EXPECT_EQ(value[OBJ_WATCHER], s.after) << s.place << " " << s.command << " " << s.before;
        EXPECT_EQ(o.place, s.to) << s.place << " " << s.command;
    }
    // Only the first step in is told.
    check_place(PLACE_NARROW_WAY, {
        {state_of(OBJ_WATCHER, 0), line({WORD_NORTH}), PLACE_WATCHERS_PASSAGE, {{0, 1620, 0}}},
        {state_of(OBJ_WATCHER, 2), line({WORD_NORTH}), PLACE_WATCHERS_PASSAGE, {}},
    });
}

TEST_F(Beyond, WatchersPassage) {
    auto medallion = [](int state) {
        return [state] {
            carry(OBJ_MEDALLION);
            value[OBJ_MEDALLION] = state;
        };
    };
    check_place(PLACE_WATCHERS_PASSAGE, {
        // Roused and then back at rest: the medallion gets the player by.
        {also(state_of(OBJ_WATCHER, 1), medallion(2)), line({WORD_SOUTH}), PLACE_NARROW_WAY, {{0, 1621, 0}}},
        {also(state_of(OBJ_WATCHER, 0), medallion(0)), line({WORD_SOUTH}), PLACE_WATCHERS_PASSAGE,
         then({{0, 1622, 0}}, death_texts), 1, 1},
        {also(state_of(OBJ_WATCHER, 0), [] { light(false); }), line({WORD_SOUTH}), PLACE_WATCHERS_PASSAGE,
         then({{0, 2091, 0}}, death_texts), 1, 1},
        // "Back" is south only straight after coming from the narrow way.
        {also(state_of(OBJ_WATCHER, 3), came_from(PLACE_NARROW_WAY)), line({WORD_BACK}), PLACE_NARROW_WAY, {}},
        {state_of(OBJ_WATCHER, 3), line({WORD_BACK}), PLACE_WATCHERS_PASSAGE, {}, 0},
        {nullptr, line({WORD_LOOK, PLACE_RECESS}), PLACE_WATCHERS_PASSAGE, {{STOP, 2927, 0}}},
        {state_of(OBJ_WATCHER, 2), line({WORD_LOOK, WORD_BANNERS}), PLACE_WATCHERS_PASSAGE,
         {{STOP_ARG, 3165, WORD_BANNERS}}},
        {state_of(OBJ_WATCHER, 0), line({WORD_LOOK, WORD_BANNERS}), PLACE_WATCHERS_PASSAGE, {}, 0},
    });
    // Lulled once, the watcher stays lulled, and the hint here is spent.
    fresh_world(PLACE_WATCHERS_PASSAGE);
    value[OBJ_WATCHER] = 1;
    medallion(2)();
    bitmod('s', PLACE_WATCHERS_PASSAGE, PFLAG_HINT_AVAILABLE);
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(value[OBJ_WATCHER], 2);
    EXPECT_FALSE(bitest(PLACE_WATCHERS_PASSAGE, PFLAG_HINT_AVAILABLE));
}

// --- The steps, the vault landing, the whisper chamber --------------------

TEST_F(Beyond, StepsAndVaultLanding) {
    check_place(PLACE_UPPER_STEPS, {
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_UPPER_STEPS, {{STOP_ARG, 2846, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_UPPER_STEPS, {{STOP, 2748, 0}}, 1, 1},
    });
    check_place(PLACE_MIDDLE_STEPS, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_MIDDLE_STEPS, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({PLACE_STAIRWAY}), PLACE_MIDDLE_STEPS, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_STAIRWAY}), PLACE_MIDDLE_STEPS, {}, 0},
    });
    check_place(PLACE_HEAD_OF_STEPS,
                {{nullptr, line({WORD_PASSAGE}), PLACE_HEAD_OF_STEPS, {{STOP, REPLY_WHICH_WAY, 0}}}});
    // The landing: each step lands a thrown thing on the step below.
    for (auto [place, to] : {std::pair{PLACE_HEAD_OF_STEPS, PLACE_UPPER_STEPS}, {PLACE_UPPER_STEPS, PLACE_MIDDLE_STEPS},
                             {PLACE_MIDDLE_STEPS, PLACE_FOOT_OF_STEPS}}) {
        fresh_world(place);
        at_place(line({WORD_THROW, OBJ_STEPS}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], to) << place;
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1682) << place;
    }
    fresh_world(PLACE_FOOT_OF_STEPS);
    at_place(line({WORD_THROW, OBJ_STEPS}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_FOOT_OF_STEPS);

    check_place(PLACE_EAST_VAULT_LANDING, {
        {nullptr, line({WORD_IN}), PLACE_EAST_VAULT_LANDING, {{STOP, 1638, 0}}},
        {state_of(OBJ_VAULT_DOOR, 1), line({WORD_SOUTH}), PLACE_EAST_VAULT_LANDING, {{STOP, 1613, 0}}},
        {state_of(OBJ_VAULT_DOOR, 1), line({WORD_IN, OBJ_DOOR}), PLACE_VAULT, {}},
    });
    fresh_world(PLACE_EAST_VAULT_LANDING);
    value[OBJ_VAULT_DOOR] = 1;
    at_place(line({WORD_IN, OBJ_VAULT_DOOR}));
    EXPECT_EQ(value[VAR_RETURN_PLACE], PLACE_EAST_VAULT_LANDING);
    EXPECT_EQ(*bitword(VAR_RETURN_PLACE), ref_mark);
}

TEST_F(Beyond, WhisperChamberAndPrecipice) {
    auto passage_text = [] { set_ref(VAR_PASSAGE_TEXT, 1587); };
    check_place(PLACE_WHISPER_CHAMBER, {
        {passage_text, line({WORD_MAGIC_TRAVEL_2}), PLACE_PRECIPICE, {{0, 1587, 0}}},
        {passage_text, line({WORD_SAY, WORD_MAGIC_TRAVEL_2}), PLACE_PRECIPICE, {{0, 1587, 0}}},
        {passage_text, line({WORD_GO, WORD_MAGIC_TRAVEL_2}), PLACE_WHISPER_CHAMBER, {}, 0},
        {[] { bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_ROUSED); }, line({PLACE_FAR_END_OF_SQUEEZE}), PLACE_WHISPER_CHAMBER,
         {{STOP, REPLY_NOTHING_COMES, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_DRUM_CHAMBER}), PLACE_WHISPER_CHAMBER, {{STOP, 2928, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_SLANT}), PLACE_WHISPER_CHAMBER, {{STOP, 2907, 0}}},
    });
    fresh_world(PLACE_WHISPER_CHAMBER);
    value[2510] = 2;
    at_place(line({WORD_MAGIC_TRAVEL_2}));
    EXPECT_EQ(value[2510], 0);

    check_place(PLACE_SIDE_NICHE, {
        {nullptr, line({WORD_NORTH}), PLACE_SIDE_NICHE, {{STOP, 2906, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_SIDE_NICHE, {{STOP, 2905, 0}}},
    });

    auto seen_650 = [] { bitmod('s', PLACE_LONG_CORRIDOR_650, PFLAG_VISITED); };
    check_place(PLACE_PRECIPICE, {
        {passage_text, line({WORD_GO, WORD_MAGIC_TRAVEL_2}), PLACE_WHISPER_CHAMBER, {{0, 1587, 0}}},
        {passage_text, line({WORD_SAY, WORD_MAGIC_TRAVEL_2}), PLACE_WHISPER_CHAMBER, {{0, 1587, 0}}},
        {seen_650, line({WORD_WEST}), PLACE_LONG_CORRIDOR_650, {{0, 2446, 0}}},
        {also(seen_650, [] { carry(OBJ_HEADING); }), line({WORD_WEST}), PLACE_PRECIPICE, {{STOP, 2309, 0}}},
        {nullptr, line({WORD_CLIMB}), PLACE_GONE, then({{0, 1614, 0}}, death_texts), 1, 1},
        {nullptr, line({PLACE_PRECIPICE}), PLACE_PRECIPICE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_LISTEN, OBJ_RAVINE}), PLACE_PRECIPICE, {{STOP, 1446, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_FALLS_NOOK}), PLACE_PRECIPICE, {{STOP, 2048, 0}}},
    });
}

// --- The inscribed arch and the turning gallery ---------------------------

TEST_F(Beyond, InscribedArch) {
    check_place(PLACE_INSCRIBED_ARCH, {
        {nullptr, line({WORD_READ}), PLACE_INSCRIBED_ARCH, {{STOP_ARG, 2283, 0}}},
        {nullptr, line({WORD_LOOK, WORD_INSCRIPTION}), PLACE_INSCRIBED_ARCH, {{STOP_ARG, 2283, 0}}},
        {nullptr, line({OBJ_GLYPHS}), PLACE_INSCRIBED_ARCH, {{TYPED, 1507, OBJ_TABLET}}, 1, 1},
        {nullptr, line({WORD_TAKE, OBJ_SIGN}), PLACE_INSCRIBED_ARCH, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_TABLET}}},
        {nullptr, line({WORD_LOOK, WORD_LABEL}), PLACE_INSCRIBED_ARCH, {{STOP, 3135, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ARCH}), PLACE_INSCRIBED_ARCH, {{STOP, 3136, 0}}},
        // Reading the arch reads the tablet above it.
        {nullptr, line({WORD_READ, WORD_ARCH}), PLACE_INSCRIBED_ARCH, {{STOP_ARG, 2283, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_INSCRIBED_ARCH,
         {{STOP_ARG, REPLY_NOTHING_IN_VIEW, WORD_PASSAGE}}, 1, 1},
        {nullptr, line({WORD_ARCH}), PLACE_TURNING_GALLERY_335, {}},
        {state_of(VAR_GALLERY_TURNS, 3), line({WORD_SOUTH}), PLACE_TURNING_GALLERY_335, {{0, 3214, 0}}},
    });
    fresh_world(PLACE_INSCRIBED_ARCH);
    at_place(line({OBJ_GLYPHS}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    // Every cell of the gallery is new again.
    fresh_world(PLACE_INSCRIBED_ARCH);
    for (int p = PLACE_MAZE_CROSSING; p <= PLACE_SCRIBES_NOOK; p++) bitmod('s', p, PFLAG_VISITED);
    at_place(line({WORD_IN}));
    for (int p = PLACE_TURNING_GALLERY_335; p <= PLACE_TURNING_GALLERY_350; p++) EXPECT_FALSE(is_visited(p)) << p;
    EXPECT_TRUE(is_visited(PLACE_MAZE_CROSSING));
    EXPECT_TRUE(is_visited(PLACE_SCRIBES_NOOK));
    EXPECT_EQ(value[VAR_WORK_PLACE], PLACE_SCRIBES_NOOK);
}

// The cells share their rows; every compass word goes by the gallery's
// memory of the cell.
TEST_F(Beyond, GalleryCells) {
    for (int p = PLACE_TURNING_GALLERY_335; p <= PLACE_TURNING_GALLERY_350; p++) {
        check_place(p, {
            {nullptr, line({WORD_LOOK, WORD_PASSAGE}), p, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
            {nullptr, line({WORD_TUNNEL}), p, {{STOP_ARG, 2904, WORD_TUNNEL}}},
            {nullptr, line({WORD_MAZE}), p, {{STOP, REPLY_THERE_ALREADY, 0}}},
            {nullptr, line({WORD_LOOK, WORD_MAZE}), p, {}, 0},
        });
    }
    // A walk: the first word at a cell is its way on, and learned; another
    // word leads one cell back; at the first cell the opposite word leads
    // to the still pool and back out by the learned word again.
    auto walk = [this](int from, int word) {
        set_ref(VAR_HERE, from);
        return at_place(line({word})).place;
    };
    fresh_world(PLACE_TURNING_GALLERY_335);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_335, WORD_EAST), PLACE_TURNING_GALLERY_336);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_336, WORD_NORTH), PLACE_TURNING_GALLERY_337);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_337, WORD_SOUTH), PLACE_TURNING_GALLERY_338);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_337, WORD_NORTH), PLACE_TURNING_GALLERY_336);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_336, WORD_NORTH), PLACE_TURNING_GALLERY_337);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_335, WORD_WEST), PLACE_STILL_POOL);
    EXPECT_EQ(value[VAR_GALLERY_BACK_WAY], WORD_EAST);
    EXPECT_EQ(value[PLACE_STILL_POOL], 2);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_335, WORD_NORTH), PLACE_TURNING_GALLERY_335);
    EXPECT_EQ(walk(PLACE_STILL_POOL, WORD_EAST), PLACE_TURNING_GALLERY_335);
    // Out at the far end the gallery turns one point: the learned ways
    // are turned with it.
    fresh_world(PLACE_TURNING_GALLERY_350);
    value[PLACE_TURNING_GALLERY_350 + 890] = WORD_SOUTH;
    value[PLACE_TURNING_GALLERY_336 + 890] = WORD_NORTH;
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_350, WORD_SOUTH), PLACE_WHISPER_CHAMBER);
    EXPECT_EQ(value[VAR_GALLERY_TURNS], 1);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_336, WORD_NORTH), PLACE_TURNING_GALLERY_335);
    EXPECT_EQ(walk(PLACE_TURNING_GALLERY_336, WORD_NORTHEAST), PLACE_TURNING_GALLERY_337);
}

TEST_F(Beyond, StillPoolAndCrossing) {
    auto back_east = state_of(VAR_GALLERY_BACK_WAY, WORD_EAST);
    check_place(PLACE_STILL_POOL, {
        {back_east, line({WORD_EAST, WORD_GO}), PLACE_TURNING_GALLERY_335, {}},
        {back_east, line({WORD_GO, WORD_EAST}), PLACE_TURNING_GALLERY_335, {}},
        {back_east, line({WORD_NORTH}), PLACE_STILL_POOL, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_SPRING}), PLACE_STILL_POOL, {{STOP, 2284, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PIPE}), PLACE_STILL_POOL, {{STOP, 3491, 0}}},
        {nullptr, line({WORD_LOOK, WORD_MAZE}), PLACE_STILL_POOL, {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_MAZE}}, 1, 1},
        {nullptr, line({WORD_WAIT}), PLACE_STILL_POOL, {{STOP_ARG, 2049, 0}}},
        // Drinking is left to the drink word, unmarked.
        {nullptr, line({WORD_CONSUME_LIQUID, WORD_SPRING}), PLACE_STILL_POOL, {}, 0},
    });
    check_place(PLACE_MAZE_CROSSING, {
        {nullptr, line({WORD_IN, WORD_ENTRANCE}), PLACE_SCRIBES_NOOK, {}},
        {nullptr, line({WORD_IN, WORD_CRANNY}), PLACE_OUTER_HALL, {}},
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_MAZE_CROSSING, {{STOP, 3137, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_MAZE_CROSSING,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

TEST_F(Beyond, ScribesNook) {
    auto moved = state_of(OBJ_CANDLESTICK, 1);
    check_place(PLACE_SCRIBES_NOOK, {
        // A bare "read" reads the letters.
        {nullptr, line({WORD_READ}), PLACE_SCRIBES_NOOK, {{STOP, 2971, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LETTERS}), PLACE_SCRIBES_NOOK, {{STOP, 2971, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_LETTERING}), PLACE_SCRIBES_NOOK,
         {{STOP_ARG, REPLY_NOT_FROM_THE_ROCK, WORD_LETTERS}}},
        {nullptr, line({WORD_LETTERS}), PLACE_SCRIBES_NOOK, {{TYPED, 1507, VAR_ARG1}}, 1, 1},
        {nullptr, line({WORD_DROP, WORD_LETTERS}), PLACE_SCRIBES_NOOK, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_SCRIBES_NOOK, {{STOP, 50, 0}}},
        {moved, line({WORD_LOOK, WORD_OUTCROP}), PLACE_SCRIBES_NOOK, {{STOP_ARG, 2969, WORD_OUTCROP}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SCRIBES_NOOK, {{STOP, 95, 0}}},
        {state_of(OBJ_INCENSE, 1), line({WORD_LOOK, WORD_WALL}), PLACE_SCRIBES_NOOK, {}, 0},
        {nullptr, line({WORD_OUTCROP}), PLACE_SCRIBES_NOOK, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG1}}},
        // The recess is the nook itself: looking at it is looking about.
        {nullptr, line({WORD_LOOK, PLACE_RECESS}), PLACE_SCRIBES_NOOK, {}, 0},
        {nullptr, line({PLACE_RECESS}), PLACE_SCRIBES_NOOK, {}, 0},
    });
    // "Scroll" is the candlestick while it has not been moved.
    for (auto [state, word] : {std::pair{0, OBJ_CANDLESTICK}, {1, WORD_SCROLL}}) {
        fresh_world(PLACE_SCRIBES_NOOK);
        value[OBJ_CANDLESTICK] = state;
        at_place(line({WORD_TAKE, WORD_SCROLL}));
        EXPECT_EQ(value[VAR_ARG2], word) << state;
    }
}

// --- The halls, the fork chamber and its ends -----------------------------

TEST_F(Beyond, Halls) {
    for (int p : {PLACE_OUTER_HALL, PLACE_INNER_HALL}) {
        check_place(p, {
            {nullptr, line({WORD_LOOK, WORD_TABLE}), p, {{STOP, 3167, 0}}},
            {nullptr, line({WORD_LOOK, WORD_BENCH}), p, {{STOP, 3166, 0}}},
            {nullptr, line({WORD_LOOK, WORD_BANNERS}), p, {{STOP, 3164, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_CEILING}), p, {{STOP_ARG, REPLY_CEILING, 6}}},
            {nullptr, line({WORD_LOOK, WORD_LIGHT}), p, {{STOP, 3163, 0}}},
            {nullptr, line({WORD_HALL}), p, {{STOP, REPLY_THERE_ALREADY, 0}}},
        });
    }
    check_place(PLACE_OUTER_HALL,
                {{nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_OUTER_HALL,
                  {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1}});
    check_place(PLACE_INNER_HALL, {
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_INNER_HALL, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_THRONE}), PLACE_INNER_HALL, {{STOP, 3169, 0}}},
        {nullptr, line({WORD_THRONE}), PLACE_INNER_HALL, {{STOP, 3168, 0}}},
        // The staff and the amulet of the enamel, while the real ones are
        // not at hand.
        {nullptr, line({WORD_LOOK, OBJ_WAND}), PLACE_INNER_HALL, {{STOP, 3171, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_AMULET}), PLACE_INNER_HALL, {{STOP, 3171, 0}}},
        {[] { carry(OBJ_WAND); }, line({WORD_LOOK, OBJ_WAND}), PLACE_INNER_HALL, {}, 0},
        {[] { set_location(OBJ_SHEET, PLACE_INNER_HALL); }, line({WORD_LOOK, WORD_ROPE}), PLACE_INNER_HALL,
         {{STOP, 3170, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_SHEET}), PLACE_INNER_HALL, {{STOP, 1730, 0}}},
    });
}

TEST_F(Beyond, ForkChamberAndItsEnds) {
    check_place(PLACE_FORK_CHAMBER, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_FORK_CHAMBER, {{STOP_ARG, REPLY_CEILING, 7}}},
        {nullptr, line({WORD_LOOK, WORD_SILVER}), PLACE_FORK_CHAMBER, {{STOP, 2997, 0}}},
        {nullptr, line({WORD_TAKE, WORD_SILVER}), PLACE_FORK_CHAMBER, {{STOP, 3428, 0}}},
    });
    check_place(PLACE_VIAL_NICHE, {{nullptr, line({WORD_LOOK, OBJ_MARKS}), PLACE_VIAL_NICHE, {{STOP, 3177, 0}}}});
    check_place(PLACE_QUIET_PASSAGE, {
        {nullptr, line({WORD_LOOK, OBJ_GLIMMER}), PLACE_QUIET_PASSAGE, {{STOP, 2954, 0}}},
        {nullptr, line({WORD_LOOK, WORD_GRAFFITI}), PLACE_QUIET_PASSAGE, {{STOP, 2955, 0}}},
        {nullptr, line({WORD_TASTE, WORD_WALL}), PLACE_QUIET_PASSAGE, {{STOP, 2956, 0}}},
    });
    // The hound joins the player here from out of play, and only from
    // there.
    for (auto [at, after, state] : {std::tuple{PLACE_OFFSTAGE, PLACE_QUIET_PASSAGE, 0}, {PLACE_GONE, PLACE_GONE, 3}}) {
        fresh_world(PLACE_QUIET_PASSAGE);
        location[OBJ_FOLLOWER] = at;
        value[OBJ_FOLLOWER] = 3;
        EXPECT_EQ(at_place(line({WORD_BACK})).place, PLACE_FORK_CHAMBER);
        EXPECT_EQ(location[OBJ_FOLLOWER], after);
        EXPECT_EQ(value[OBJ_FOLLOWER], state);
    }
}

// A player's road through the region, command by command through the whole
// dispatch, the word procedures included: over the portcullis, through the
// hall of glimmers by the glimmer, round the ring and down the chute, past
// the watcher and back, down the steps, to the precipice and back by the
// travel words, and once through the turning gallery, which has turned when
// the player comes in again.
TEST_F(Beyond, WalkedThrough) {
    fresh_world(PLACE_SPAN_LEDGE);
    carry(OBJ_LIGHT_SOURCE);
    value[OBJ_LIGHT_SOURCE] = 1;
    carry(OBJ_MEDALLION);
    value[OBJ_MEDALLION] = 2;
    set_location(OBJ_PORTCULLIS, PLACE_THREE_WAY_CHAMBER);
    auto go = [this](std::initializer_list<int> words) { return turn(line(words)).place; };

    EXPECT_EQ(go({WORD_NORTH}), PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(go({WORD_NORTHWEST}), PLACE_THREE_WAY_CHAMBER);  // the portcullis is down
    go({WORD_ISMARU});
    EXPECT_EQ(value[OBJ_PORTCULLIS], 1);
    EXPECT_EQ(go({WORD_NORTHWEST}), PLACE_GLIMMER_APPROACH);
    EXPECT_EQ(go({WORD_NORTH}), PLACE_HALL_OF_GLIMMERS);
    EXPECT_EQ(value[OBJ_GLIMMER], 0);  // no glimmer shows by lamplight
    go({WORD_EXTINGUISH, OBJ_LIGHT_SOURCE});
    ASSERT_GE(value[OBJ_GLIMMER], 1);
    ASSERT_LE(value[OBJ_GLIMMER], 8);
    EXPECT_EQ(go({744 + value[OBJ_GLIMMER]}), PLACE_LOWER_LANDING);
    value[OBJ_LIGHT_SOURCE] = 1;  // lit again
    light(true);
    // Round the ring and down the chute, then north past the watcher and
    // back with the medallion shown.
    for (auto [word, to] : std::vector<std::pair<int, int>>{{WORD_DOWN, PLACE_SHAFT_FOOT}, {WORD_NORTH, PLACE_BASIN},
                                                            {WORD_NORTH, PLACE_FISSURE}, {WORD_UP, PLACE_TAPESTRY_ROOM},
                                                            {WORD_NORTHWEST, PLACE_CHANGING_ROOM},
                                                            {WORD_EAST, PLACE_TAPESTRY_ROOM},
                                                            {WORD_SOUTH, PLACE_CHUTE_MOUTH},
                                                            {WORD_SOUTH, PLACE_GLIMMER_APPROACH},
                                                            {WORD_SOUTH, PLACE_THREE_WAY_CHAMBER},
                                                            {WORD_NORTH, PLACE_NARROW_WAY},
                                                            {WORD_NORTH, PLACE_WATCHERS_PASSAGE},
                                                            {WORD_NORTH, PLACE_HEAD_OF_STEPS},
                                                            {WORD_SOUTH, PLACE_WATCHERS_PASSAGE},
                                                            {WORD_SOUTH, PLACE_NARROW_WAY}})
        EXPECT_EQ(go({word}), to) << spelling(word);
    EXPECT_EQ(value[OBJ_WATCHER], 2);  // the watcher, shown the medallion, dozes for good
    // Down the steps, to the precipice by fennoch and back by the squeeze
    // word, and in under the arch.
    for (auto [word, to] : std::vector<std::pair<int, int>>{
             {WORD_NORTH, PLACE_WATCHERS_PASSAGE}, {WORD_NORTH, PLACE_HEAD_OF_STEPS}, {WORD_DOWN, PLACE_UPPER_STEPS},
             {WORD_DOWN, PLACE_MIDDLE_STEPS}, {WORD_NORTH, PLACE_WHISPER_CHAMBER},
             {WORD_MAGIC_TRAVEL_2, PLACE_PRECIPICE}, {PLACE_FAR_END_OF_SQUEEZE, PLACE_WHISPER_CHAMBER},
             {WORD_WEST, PLACE_INSCRIBED_ARCH}, {WORD_SOUTH, PLACE_TURNING_GALLERY_335}})
        EXPECT_EQ(go({word}), to) << spelling(word);
    // Through the gallery, always north, and out at its far end.
    for (int cell = PLACE_TURNING_GALLERY_336; cell <= PLACE_TURNING_GALLERY_350; cell++)
        EXPECT_EQ(go({WORD_NORTH}), cell);
    EXPECT_EQ(go({WORD_NORTH}), PLACE_WHISPER_CHAMBER);
    EXPECT_EQ(value[VAR_GALLERY_TURNS], 1);
    EXPECT_EQ(go({WORD_WEST}), PLACE_INSCRIBED_ARCH);
    EXPECT_EQ(go({WORD_SOUTH}), PLACE_TURNING_GALLERY_335);
    EXPECT_EQ(go({WORD_NORTH}), PLACE_TURNING_GALLERY_335);  // north no longer leads on: the gallery has turned
    EXPECT_EQ(go({WORD_NORTHEAST}), PLACE_TURNING_GALLERY_336);
    EXPECT_EQ(go({WORD_SOUTHWEST}), PLACE_TURNING_GALLERY_335);  // one cell back
    EXPECT_EQ(go({WORD_SOUTHWEST}), PLACE_STILL_POOL);  // opposite the way on: the still pool
    EXPECT_EQ(go({WORD_NORTHEAST}), PLACE_TURNING_GALLERY_335);
}

// Every text these places say is written, in every variant they use.
TEST_F(Beyond, TextsAreWritten) {
    for (int t : {1446, 1597, 1599, 1603, 1613, 1614, 1620, 1621, 1622, 1638, 1666, 1730, 2002, 2046, 2047, 2048,
                  2283, 2284, 2309, 2446, 2687, 2688, 2691, 2693, 2694, 2748, 2923, 2924, 2927, 2941, 2942, 2943,
                  2954, 2955, 2956, 2971, 2997, 3135, 3136, 3137, 3163, 3164, 3166, 3167, 3168, 3169, 3170, 3171,
                  3177, 3214, 3428, 3491})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int k = 0; k < 4; k++)
        for (int t : {2621, 2692}) EXPECT_FALSE(wording({SAY_ARG, t, k}).empty()) << t << " " << k;
    for (int k = 0; k < 3; k++) EXPECT_FALSE(wording({SAY_ARG, 2622, k}).empty()) << k;
    for (int t : {1679, 1680, 1681, 1682, 1684, 3165, 2969})
        EXPECT_NE(wording({SAY_ARG, t, WORD_BANNERS}).find("banners"), std::string::npos) << t;
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Beyond, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_SPAN_LEDGE, WORD_LEDGE, REPLY_STANDING_ON}, {PLACE_SPAN_LEDGE, WORD_SHELF, REPLY_STANDING_ON},
        {PLACE_LOWER_LANDING, WORD_LANDING, REPLY_STANDING_ON},
        {PLACE_EAST_VAULT_LANDING, WORD_LANDING, REPLY_STANDING_ON}, {PLACE_PRECIPICE, WORD_LEDGE, REPLY_STANDING_ON},
        {PLACE_CHUTE_MOUTH, OBJ_CHUTE, 2942},
        {PLACE_SHAFT_FOOT, WORD_STAIRWELL, REPLY_STANDING_IN}, {PLACE_SIDE_NICHE, WORD_NICHES, REPLY_STANDING_IN},
        {PLACE_SCRIBES_NOOK, WORD_NOOK, REPLY_STANDING_IN}, {PLACE_VIAL_NICHE, WORD_NICHES, REPLY_STANDING_IN},
        {PLACE_STILL_POOL, WORD_POOL, 2284},
        {PLACE_TAPESTRY_ROOM, WORD_DOORWAY, REPLY_NOTHING_IN_VIEW}, {PLACE_PRECIPICE, WORD_SAND, REPLY_NOTHING_ODD},
        {PLACE_SPAN_LEDGE, WORD_DOWN, REPLY_LOOK_DOWN}, {PLACE_PRECIPICE, WORD_DOWN, REPLY_LOOK_DOWN},
        {PLACE_CHUTE_MOUTH, WORD_DOWN, 2942},
    });
    // The changing room's glass, mirror or panel, its window and its doorway,
    // guise by guise.
    check_place(PLACE_CHANGING_ROOM, {
        {state_of(PLACE_CHANGING_ROOM, 0), line({WORD_LOOK, OBJ_PANE}), PLACE_CHANGING_ROOM,
         {{TYPED, 2689, PLACE_CHANGING_ROOM}}},
        {state_of(PLACE_CHANGING_ROOM, 3), line({WORD_LOOK, OBJ_MIRROR}), PLACE_CHANGING_ROOM,
         {{TYPED, 2689, PLACE_CHANGING_ROOM}}},
        {state_of(PLACE_CHANGING_ROOM, 2), line({WORD_LOOK, WORD_WINDOW}), PLACE_CHANGING_ROOM,
         {{TYPED, 2686, PLACE_CHANGING_ROOM}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_CHANGING_ROOM, {{TYPED, 2686, PLACE_CHANGING_ROOM}}},
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_CHANGING_ROOM,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

// What the looks beyond the ravine describe answers as they describe it:
// the black rock of the ledge, the chamber and the ways beyond, the scarred
// walls of the watcher's passage, the dressed stone of the arch and of the
// foot of the steps, the black throne and the stone benches of the halls,
// the water heard below the precipice; the hall and the openings seen from
// elsewhere. Climbing a thing the changing room shows does nothing; with
// nothing named there is nothing to climb.
TEST_F(Beyond, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_SPAN_LEDGE, "examine rock", {STOP_ARG, 3125, 0}},
        {PLACE_THREE_WAY_CHAMBER, "examine rock", {STOP, 3173, 0}},
        {PLACE_NARROW_WAY, "examine rock", {STOP_ARG, 3537, 31}},
        {PLACE_SIDE_PASSAGE, "examine rock", {STOP_ARG, 3537, 32}},
        {PLACE_WATCHERS_PASSAGE, "examine walls", {STOP_ARG, 3537, 33}},
        {PLACE_INSCRIBED_ARCH, "examine stone", {STOP, 3136, 0}},
        {PLACE_INSCRIBED_ARCH, "examine passage", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_FOOT_OF_STEPS, "examine stone", {STOP_ARG, 3537, 15}},
        {PLACE_INNER_HALL, "examine stone", {STOP, 3169, 0}},
        {PLACE_OUTER_HALL, "examine stone", {STOP, 3166, 0}},
        {PLACE_PRECIPICE, "examine water", {STOP, 2047, 0}},
        {PLACE_PRECIPICE, "touch water", {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2}},
        {PLACE_GLIMMER_APPROACH, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_WHISPER_CHAMBER, "examine opening", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_FORK_CHAMBER, "examine passage", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
        {PLACE_CHANGING_ROOM, "climb walls", {TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}},
        {PLACE_CHANGING_ROOM, "cross floor", {TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}},
        {PLACE_CHANGING_ROOM, "climb", {STOP, 3492, 0}},
    });
    // The hall of glimmers' roof, whatever the hall looks like.
    for (const char *typed : {"examine roof", "look up", "examine ceiling"})
        expect_replies({{PLACE_HALL_OF_GLIMMERS, typed, {STOP_ARG, 3537, 30}}});
    for (int k = 30; k <= 33; k++) EXPECT_FALSE(wording({SAY_ARG, 3537, k}).empty()) << k;
}

// A wall that bears writing, read, reads the writing: each place's own, the
// first variant with a word of the stone before it; the graffiti read is
// the graffiti; the inscribed arch's writing is the tablet's, not the lamp's.
TEST_F(Beyond, ReadingTheWritingOnTheWalls) {
    expect_replies({
        {PLACE_RECESS, "read walls", {STOP_ARG, 3300, 0}},
        {PLACE_STAIR_FOOT, "read walls", {STOP_ARG, 3300, 1}},
        {PLACE_STAIR_SHAFT, "read wall", {STOP_ARG, 3300, 2}},
        {PLACE_STAIR_SHAFT, "read graffiti", {STOP, 3178, 0}},
        {PLACE_QUIET_PASSAGE, "read wall", {STOP_ARG, 3300, 3}},
        {PLACE_QUIET_PASSAGE, "read graffiti", {STOP, 2955, 0}},
        {PLACE_SCRIBES_NOOK, "read wall", {STOP_ARG, 3300, 4}},
        {PLACE_HEART_OF_LABYRINTH, "read wall", {STOP_ARG, 3300, 5}},
    });
    check_place(PLACE_INSCRIBED_ARCH, {
        {[] { carry(OBJ_LIGHT_SOURCE); }, "read writing", PLACE_INSCRIBED_ARCH, {{STOP_ARG, 2283, 0}}},
    });
    // Each place's writing, said through the one random text.
    const std::vector<std::string> writing = {wording({SAY_ARG, 2285, 0}), wording({SAY_ARG, 3178, 0}),
                                              wording({SAY_ARG, 2955, 0}), wording({SAY_ARG, 2971, 0}),
                                              wording({SAY_ARG, 2143, 0})};
    const int place_of[] = {0, 2, 3, 4, 5};
    for (size_t i = 0; i < writing.size(); i++)
        EXPECT_NE(wording({SAY_ARG, 3302, place_of[i]}).find(writing[i].substr(0, 20)), std::string::npos) << i;
}

// The ways the looks name are followed, by any verb of going, where their
// own word alone goes, through the place's own moves and guards. A way whose
// word alone goes nowhere from here is refused: the rooms the looks open
// onto, the places they name, the vault door, the ways the rows take only
// by a compass word.
TEST_F(Beyond, WaysTheLooksNameLeadWhereTheySay) {
    const auto vault_open = [] { value[OBJ_VAULT_DOOR] = 1; };
    const std::vector<way_case> cases = {
        {PLACE_EAST_VAULT_LANDING, nullptr, "read door", PLACE_EAST_VAULT_LANDING, 2999},
        {PLACE_SPAN_LEDGE, nullptr, "follow catwalk", PLACE_THREE_WAY_CHAMBER, 0},
        {PLACE_GLIMMER_APPROACH, nullptr, "follow passage", PLACE_THREE_WAY_CHAMBER, 0},
        {PLACE_LOWER_LANDING, nullptr, "enter opening", PLACE_SHAFT_FOOT, 0},
        {PLACE_TAPESTRY_ROOM, nullptr, "enter fissure", PLACE_FISSURE, 0},
        {PLACE_NARROW_WAY, came_from(PLACE_THREE_WAY_CHAMBER), "follow passage", PLACE_WATCHERS_PASSAGE, 0},
        {PLACE_HEAD_OF_STEPS, nullptr, "follow steps", PLACE_UPPER_STEPS, 0},
        {PLACE_UPPER_STEPS, nullptr, "follow steps", PLACE_MIDDLE_STEPS, 0},
        {PLACE_MIDDLE_STEPS, nullptr, "follow tunnel", PLACE_WHISPER_CHAMBER, 0},
        {PLACE_WHISPER_CHAMBER, nullptr, "enter opening", PLACE_SIDE_NICHE, 0},
        {PLACE_INSCRIBED_ARCH, nullptr, "enter arch", PLACE_TURNING_GALLERY_335, 0},
        {PLACE_SIDE_PASSAGE, nullptr, "follow passage", PLACE_SIDE_PASSAGE, 3483},
        {PLACE_QUIET_PASSAGE, nullptr, "follow passage", PLACE_FORK_CHAMBER, 0},
        // The changing room's opening east is followed or climbed through;
        // a thing it only shows is not.
        {PLACE_CHANGING_ROOM, nullptr, "follow opening", PLACE_TAPESTRY_ROOM, 0},
        {PLACE_CHANGING_ROOM, nullptr, "climb opening", PLACE_TAPESTRY_ROOM, 0},
        {PLACE_CHANGING_ROOM, [] { value[PLACE_CHANGING_ROOM] = 2; }, "climb window", PLACE_CHANGING_ROOM,
         REPLY_PART_OF_THE_PLACE},
        // Refused, as their words alone are.
        {PLACE_GLIMMER_APPROACH, nullptr, "go through hall", PLACE_GLIMMER_APPROACH, 0},
        {PLACE_GLIMMER_APPROACH, nullptr, "enter hall", PLACE_GLIMMER_APPROACH, 0},
        {PLACE_MAZE_CROSSING, nullptr, "go to hall", PLACE_MAZE_CROSSING, 0},
        {PLACE_MAZE_CROSSING, nullptr, "go to nook", PLACE_MAZE_CROSSING, 0},
        {PLACE_MAZE_CROSSING, nullptr, "enter hall", PLACE_MAZE_CROSSING, 0},
        {PLACE_MAZE_CROSSING, nullptr, "enter nook", PLACE_MAZE_CROSSING, 0},
        {PLACE_SIDE_NICHE, nullptr, "go to whisper", PLACE_SIDE_NICHE, 0},
        {PLACE_VIAL_NICHE, nullptr, "go to fork", PLACE_VIAL_NICHE, 0},
        {PLACE_QUIET_PASSAGE, nullptr, "follow fork", PLACE_QUIET_PASSAGE, 0},
        {PLACE_EAST_VAULT_LANDING, vault_open, "go through door", PLACE_EAST_VAULT_LANDING, 0},
        {PLACE_EAST_VAULT_LANDING, nullptr, "follow way", PLACE_EAST_VAULT_LANDING, 0},
        {PLACE_EAST_VAULT_LANDING, vault_open, "follow way", PLACE_EAST_VAULT_LANDING, 0},
        {PLACE_THREE_WAY_CHAMBER, nullptr, "follow ledge", PLACE_THREE_WAY_CHAMBER, 0},
        {PLACE_CHUTE_MOUTH, nullptr, "enter chute", PLACE_CHUTE_MOUTH, 0},
        {PLACE_CHUTE_MOUTH, nullptr, "enter room", PLACE_CHUTE_MOUTH, 0},
        {PLACE_FISSURE, nullptr, "climb holds", PLACE_FISSURE, 0},
        {PLACE_BASIN, nullptr, "follow crawl", PLACE_BASIN, 0},
        // "Turning", the labyrinth's word for a passage, is the gallery here,
        // and goes nowhere alone.
        {PLACE_INSCRIBED_ARCH, nullptr, "enter turning", PLACE_INSCRIBED_ARCH, 0},
        {PLACE_MAZE_CROSSING, nullptr, "follow turning", PLACE_MAZE_CROSSING, 0},
    };
    expect_ways(cases);
}

// The whisper chamber's rock answers a knock with the drum's boom; the hall
// of glimmers names its glimmers with a word the player can type; what is
// far off is out of reach and a low overhang is not.
TEST_F(Beyond, WhatTheLooksNameAnswers) {
    for (const char *typed : {"tap rock", "knock on rock", "knock drum"}) {
        fresh_world(PLACE_WHISPER_CHAMBER);
        EXPECT_EQ(turn(typed).texts, (std::vector<said>{{STOP, 3520, 0}})) << typed;
    }
    fresh_world(PLACE_HALL_OF_GLIMMERS);
    parse("examine glimmers");
    EXPECT_EQ(value[VAR_ARG2], OBJ_GLIMMER);
    const std::vector<std::tuple<int, int, bool>> reach = {
        {PLACE_THREE_WAY_CHAMBER, WORD_KEYSTONE, true}, {PLACE_TAPESTRY_ROOM, WORD_OVERHANG, false},
        {PLACE_UPPER_STEPS, WORD_DEPTHS, true},
        {PLACE_PRECIPICE, WORD_SAND, true},             {PLACE_HEAD_OF_STEPS, OBJ_DOOR, true},
        {PLACE_LOWER_LANDING, WORD_PASSAGE, true},
    };
    for (const auto &[place, word, far] : reach) {
        fresh_world(place);
        EXPECT_EQ(thing_of(word).far, far) << place << " " << spelling(word);
    }
    // The room named at the chute mouth is the tapestry room to the north.
    expect_ways({
        {PLACE_CHUTE_MOUTH, nullptr, "enter room", PLACE_CHUTE_MOUTH, 0},
    });
    fresh_world(PLACE_CHUTE_MOUTH);
    parse("take room");
    EXPECT_EQ(thing_of(WORD_HERE).where, WHERE_ELSEWHERE);
    // The writing on the walls reads by what bears it.
    const std::vector<std::tuple<int, const char *, int>> writing = {
        {PLACE_QUIET_PASSAGE, "read graffiti", 2955}, {PLACE_QUIET_PASSAGE, "read", 2955},
        {PLACE_SCRIBES_NOOK, "read rows", 2971},
        {PLACE_INSCRIBED_ARCH, "read rock", 2283},    {PLACE_INSCRIBED_ARCH, "read writing", 2283},
    };
    for (const auto &[place, typed, text] : writing) {
        fresh_world(place);
        const outcome o = turn(typed);
        ASSERT_FALSE(o.texts.empty()) << place << " " << typed;
        EXPECT_EQ(o.texts.back().text, text) << place << " " << typed;
    }
    // A wall read is looked over before it is read: never a promise of
    // writing that the text then takes back.
    for (int last = 0; last < 2; last++)  // both of its phrasings: never the last one again
        for (int k = 0; k < 6; k++) {
            value[3300] = last;
            EXPECT_EQ(wording({SAY_ARG, 3300, k}).find("to read"), std::string::npos) << k;
        }
}

// What a look puts elsewhere, out of reach or not there at all is so to
// every verb: the hall ahead of the approach, the niche beyond the whisper
// chamber's opening, the steps beyond the watcher's passage, the gallery
// through the inscribed arch; the glimmer, flickering away along the one
// way on in the dark and not there in the light; what the changing room's
// guise shows, carved, through the window or not at all.
TEST_F(Beyond, WhereTheLooksPutThings) {
    const auto guise = [](int g) { return [g] { value[PLACE_CHANGING_ROOM] = g; }; };
    const auto glimmer = [](int state) { return [state] { value[OBJ_GLIMMER] = state; }; };
    const std::vector<where_case> cases = {
        {PLACE_THREE_WAY_CHAMBER, nullptr, WORD_LEDGE, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_THREE_WAY_CHAMBER, nullptr, OBJ_RAVINE, WHERE_FAR, 0},
        {PLACE_GLIMMER_APPROACH, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_GLIMMER_APPROACH, nullptr, OBJ_GLIMMER, WHERE_ABSENT, 0},
        {PLACE_HALL_OF_GLIMMERS, glimmer(0), OBJ_GLIMMER, WHERE_ABSENT, 0},
        {PLACE_HALL_OF_GLIMMERS, glimmer(6), OBJ_GLIMMER, WHERE_FAR, WORD_SOUTHWEST},
        {PLACE_HALL_OF_GLIMMERS, glimmer(1), OBJ_GLIMMER, WHERE_FAR, WORD_NORTH},
        {PLACE_LOWER_LANDING, nullptr, WORD_HALL, WHERE_FAR, WORD_NORTH},
        {PLACE_LOWER_LANDING, nullptr, WORD_SHELF, WHERE_AT_HAND, 0},
        {PLACE_TAPESTRY_ROOM, nullptr, WORD_DOORWAY, WHERE_AT_HAND, WORD_NORTHWEST},
        {PLACE_TAPESTRY_ROOM, nullptr, PLACE_TAPESTRY_ROOM, WHERE_AT_HAND, WORD_SOUTH},
        {PLACE_CHUTE_MOUTH, nullptr, PLACE_UNDERCROFT, WHERE_ELSEWHERE, WORD_DOWN},
        {PLACE_FISSURE, nullptr, PLACE_BASIN, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_BASIN, nullptr, WORD_STAIRWELL, WHERE_FAR, WORD_WEST},
        {PLACE_CHANGING_ROOM, nullptr, PLACE_TAPESTRY_ROOM, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_WATCHERS_PASSAGE, nullptr, OBJ_STEPS, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_HEAD_OF_STEPS, nullptr, WORD_LANDING, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_MIDDLE_STEPS, nullptr, WORD_FLOOR, WHERE_ELSEWHERE, WORD_DOWN},
        {PLACE_WHISPER_CHAMBER, nullptr, WORD_NICHES, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_WHISPER_CHAMBER, nullptr, OBJ_STEPS, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_WHISPER_CHAMBER, nullptr, WORD_ARCH, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_SIDE_NICHE, nullptr, PLACE_WHISPER_CHAMBER, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_INSCRIBED_ARCH, nullptr, PLACE_WEST_END_OF_GALLERY, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_INSCRIBED_ARCH, nullptr, WORD_TUNNEL, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_INSCRIBED_ARCH, nullptr, WORD_KEYSTONE, WHERE_FAR, 0},
        {PLACE_STILL_POOL, nullptr, PLACE_WEST_END_OF_GALLERY, WHERE_ELSEWHERE, WORD_OUT},
        {PLACE_STILL_POOL, nullptr, WORD_TUNNEL, WHERE_AT_HAND, WORD_OUT},
        {PLACE_MAZE_CROSSING, nullptr, WORD_NOOK, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_MAZE_CROSSING, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_OUTER_HALL, nullptr, WORD_MAZE, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_FORK_CHAMBER, nullptr, WORD_NICHES, WHERE_ELSEWHERE, WORD_NORTHEAST},
        {PLACE_VIAL_NICHE, nullptr, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_QUIET_PASSAGE, nullptr, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_EAST},
        // The changing room: the cornice only in its stone guise; the sand,
        // the dunes and the summit carved there or through the window, not
        // in the others; the wainscot and the drapes only where they hang.
        {PLACE_CHANGING_ROOM, guise(1), WORD_CORNICE, WHERE_FAR, 0},
        {PLACE_CHANGING_ROOM, guise(2), WORD_CORNICE, WHERE_ABSENT, 0},
        {PLACE_CHANGING_ROOM, guise(2), WORD_DUNE, WHERE_FAR, 0},
        {PLACE_CHANGING_ROOM, guise(1), PLACE_SUMMIT, WHERE_FAR, 0},
        {PLACE_CHANGING_ROOM, guise(3), PLACE_SUMMIT, WHERE_ABSENT, 0},
        {PLACE_CHANGING_ROOM, guise(0), WORD_SAND, WHERE_ABSENT, 0},
        {PLACE_CHANGING_ROOM, guise(0), WORD_WAINSCOT, WHERE_AT_HAND, 0},
        {PLACE_CHANGING_ROOM, guise(3), WORD_WAINSCOT, WHERE_ABSENT, 0},
        {PLACE_CHANGING_ROOM, guise(2), WORD_DRAPES, WHERE_ABSENT, 0},
        {PLACE_CHANGING_ROOM, guise(3), WORD_DRAPES, WHERE_AT_HAND, 0},
    };
    expect_where(cases);
    // The shelf of the span ledge and of the lower landing is the ledge one
    // stands on, not a shelf made by hands.
    for (int place : {PLACE_SPAN_LEDGE, PLACE_LOWER_LANDING}) {
        fresh_world(place);
        EXPECT_EQ(thing_of(WORD_SHELF).kind, KIND_WAY) << place;
    }
}

// Played through: the glimmer in the dark is told the way it flickers
// along; the changing room's mirror is its glass, not daylight on water;
// the quiet passage's names are its graffiti, not the lamp's label.
TEST_F(Beyond, WhatTheLooksPutIsAnsweredSo) {
    const std::vector<thing_case> cases = {
        {PLACE_HALL_OF_GLIMMERS, "follow glimmer", {}, -1, 0, [] { value[OBJ_GLIMMER] = 7; light(false); }},
        {PLACE_QUIET_PASSAGE, "read names", {STOP, 2955, 0}, -1, 0, [] { carry(OBJ_LIGHT_SOURCE); }},
    };
    expect_things(cases);
    fresh_world(PLACE_HALL_OF_GLIMMERS);
    value[OBJ_GLIMMER] = 7;
    light(false);
    const outcome told = turn("follow glimmer");
    EXPECT_EQ(told.place, PLACE_HALL_OF_GLIMMERS);
    ASSERT_FALSE(told.texts.empty());
    EXPECT_NE(wording(told.texts.back()).find("west"), std::string::npos) << told.texts;
    fresh_world(PLACE_CHANGING_ROOM);
    value[PLACE_CHANGING_ROOM] = 0;
    const outcome mirror = turn("touch mirror");
    ASSERT_FALSE(mirror.texts.empty());
    EXPECT_NE(mirror.texts.back().text, 3156) << mirror.texts;
}

}  // namespace
