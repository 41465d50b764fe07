// The rims of the abyss, the winding stair, the hoard door, the hoard and
// its gallery and ledge, the well head, the timed stair, the gatehouse and
// the yard: their exits, the question before a leap, the doors, the trap
// and the gate, the deaths, and where things let go of land, through the
// real command reader and dispatch up to the place procedure.
#include <regex>

#include "draws.h"
#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

using exit_map = std::map<int, int>;

class Stair : public LookTest {
protected:
    void expect_exits(int here, const std::function<void()> &setup, const exit_map &alone, const exit_map &with_go) {
        EXPECT_EQ(exits(here, setup, false), alone) << "at " << here << ", one word";
        EXPECT_EQ(exits(here, setup, true), with_go) << "at " << here << ", after GO";
    }
    // The landing a command leaves for the word procedures.
    void expect_landing(int here, const std::string &typed, int place, int text) {
        fresh_world(here);
        at_place(typed);
        EXPECT_EQ(value[VAR_LANDING_PLACE], place) << here << " " << typed;
        EXPECT_EQ(value[VAR_LANDING_TEXT], text) << here << " " << typed;
    }
};

const std::function<void()> doors_open = state_of(OBJ_HOARD_DOORS, 1);
const std::function<void()> trap_open = state_of(OBJ_TRAP, 1);
const std::function<void()> gate_open = state_of(OBJ_GATE, 1);
const std::function<void()> sand_running = state_of(OBJ_HOURGLASS, 5);

// A death of these places: its text, then the death procedure's.
std::vector<said> death_by(int text) {
    std::vector<said> v = {{0, text, 0}};
    v.insert(v.end(), plain_death.begin(), plain_death.end());
    return v;
}

// --- Exits -------------------------------------------------------------------

TEST_F(Stair, ExitTables) {
    const exit_map west_rim = {{WORD_EAST, PLACE_RIM}, {WORD_CROSS, PLACE_RIM}, {PLACE_RIM, PLACE_RIM},
                               {WORD_WEST, PLACE_WHIRLING_CAVE},
                               {WORD_NORTH, PLACE_WHIRLING_CAVE}, {WORD_SOUTH, PLACE_WHIRLING_CAVE},
                               {WORD_NORTHWEST, PLACE_WHIRLING_CAVE}, {WORD_SOUTHWEST, PLACE_WHIRLING_CAVE}};
    exit_map west_rim_alone = west_rim;
    west_rim_alone[WORD_JUMP] = PLACE_GONE;  // a leap alone is a death
    expect_exits(PLACE_WEST_RIM_OF_ABYSS, nullptr, west_rim_alone, west_rim);
    const exit_map rim = {{WORD_WEST, PLACE_WEST_RIM_OF_ABYSS}, {WORD_CROSS, PLACE_WEST_RIM_OF_ABYSS},
                          {PLACE_RIM, PLACE_WEST_RIM_OF_ABYSS}, {WORD_SOUTH, PLACE_FAR_SHORE},
                          {WORD_SOUTHEAST, PLACE_FAR_SHORE}, {WORD_EAST, PLACE_FAR_SHORE},
                          {PLACE_FAR_SHORE, PLACE_FAR_SHORE}};
    exit_map rim_alone = rim;
    rim_alone[WORD_JUMP] = PLACE_GONE;
    expect_exits(PLACE_RIM, nullptr, rim_alone, rim);

    // (The turn cycle reads "staircase" as the steps.)
    const exit_map bottom = {{WORD_NORTH, PLACE_TIMEKEEPERS_ROOM}, {WORD_OUT, PLACE_TIMEKEEPERS_ROOM},
                             {WORD_DOORWAY, PLACE_TIMEKEEPERS_ROOM}, {WORD_ARCH, PLACE_TIMEKEEPERS_ROOM},
                             {WORD_UP, PLACE_WINDING_STAIR_468},
                             {WORD_CLIMB, PLACE_WINDING_STAIR_468}, {OBJ_STEPS, PLACE_WINDING_STAIR_468},
                             {OBJ_STAIRCASE, PLACE_WINDING_STAIR_468}, {WORD_LANDING, PLACE_WINDING_STAIR_468},
                             {WORD_STAIRS, PLACE_WINDING_STAIR_468}};
    expect_exits(PLACE_STAIR_BOTTOM, nullptr, bottom, bottom);
    exit_map bottom_heading = bottom;
    for (int w : {WORD_UP, WORD_CLIMB, OBJ_STEPS, OBJ_STAIRCASE, WORD_LANDING, WORD_STAIRS}) bottom_heading.erase(w);
    EXPECT_EQ(exits(PLACE_STAIR_BOTTOM, [] { carry(OBJ_HEADING); }, false), bottom_heading);

    // The winding stair: down, up, and the steps on from where the player
    // came.
    const std::map<int, std::pair<int, int>> cells = {{PLACE_WINDING_STAIR_468,
                                                       {PLACE_STAIR_BOTTOM, PLACE_WINDING_STAIR_469}},
                                                       {PLACE_WINDING_STAIR_469,
                                                        {PLACE_WINDING_STAIR_468, PLACE_STAIRWAY}},
                                                        {PLACE_STAIRWAY,
                                                         {PLACE_WINDING_STAIR_469, PLACE_WINDING_STAIR_471}},
                                                     {PLACE_WINDING_STAIR_471, {PLACE_STAIRWAY, PLACE_HOARD_DOOR}}};
    for (const auto &[cell, ends] : cells) {
        const auto [below, above] = ends;
        const exit_map ways = {{WORD_DOWN, below}, {WORD_UP, above}, {WORD_CLIMB, above}};
        expect_exits(cell, nullptr, ways, ways);
        exit_map on_up = ways, on_down = ways;
        on_up[OBJ_STEPS] = on_up[OBJ_STAIRCASE] = above;
        on_down[7] = on_down[171] = below;
        EXPECT_EQ(exits(cell, came_from(below), false), on_up) << cell;
        EXPECT_EQ(exits(cell, came_from(above), false), on_down) << cell;
    }

    const exit_map door = {{WORD_UP, PLACE_TIMED_STAIR}, {WORD_CLIMB, PLACE_TIMED_STAIR},
                           {WORD_DOWN, PLACE_WINDING_STAIR_471}};
    expect_exits(PLACE_HOARD_DOOR, nullptr, door, door);
    exit_map door_open = door;
    door_open[WORD_IN] = door_open[WORD_EAST] = PLACE_HOARD;
    expect_exits(PLACE_HOARD_DOOR, doors_open, door_open, door_open);

    // Up the hoard's stair alone, not after GO (the ledge is reached by the
    // outcrop, never by its own word); out through the doors only while they
    // are open, "go doors" too.
    const exit_map hoard_go = {};
    const exit_map hoard = {{WORD_UP, PLACE_HOARD_GALLERY}, {WORD_CLIMB, PLACE_HOARD_GALLERY}};
    expect_exits(PLACE_HOARD, nullptr, hoard, hoard_go);
    exit_map hoard_open = hoard, hoard_open_go = hoard_go;
    for (int w : {WORD_OUT, WORD_WEST, PLACE_STAIRWAY}) hoard_open[w] = hoard_open_go[w] = 472;
    hoard_open_go[161] = hoard_open_go[8] = 472;
    expect_exits(PLACE_HOARD, doors_open, hoard_open, hoard_open_go);

    const exit_map gallery = {{WORD_CLIMB, PLACE_HOARD}, {WORD_DOWN, PLACE_HOARD}, {WORD_WEST, PLACE_HOARD_LEDGE}};
    expect_exits(PLACE_HOARD_GALLERY, nullptr, gallery, gallery);
    exit_map gallery_open = gallery, gallery_open_go = gallery;
    gallery_open[WORD_UP] = gallery_open[WORD_OUT] = PLACE_WELL_HEAD;
    gallery_open_go[WORD_UP] = gallery_open_go[WORD_OUT] = PLACE_WELL_HEAD;
    gallery_open_go[OBJ_TRAP] = gallery_open_go[OBJ_DOOR] = PLACE_WELL_HEAD;
    expect_exits(PLACE_HOARD_GALLERY, trap_open, gallery_open, gallery_open_go);

    // The well head: down the roots to the thicket, or through the open
    // trap; a leap or a climb alone goes down too.
    expect_exits(PLACE_WELL_HEAD, nullptr,
                 {{WORD_CLIMB, PLACE_SOUTH_THICKET}, {WORD_DOWN, PLACE_SOUTH_THICKET},
                  {WORD_JUMP, PLACE_SOUTH_THICKET}}, {{WORD_DOWN, PLACE_SOUTH_THICKET}});
    const exit_map well_open = {{WORD_CLIMB, PLACE_SOUTH_THICKET}, {WORD_DOWN, PLACE_HOARD_GALLERY},
                                {WORD_IN, PLACE_HOARD_GALLERY}, {OBJ_TRAP, PLACE_HOARD_GALLERY},
                                {OBJ_DOOR, PLACE_HOARD_GALLERY}, {WORD_JUMP, PLACE_SOUTH_THICKET}};
    expect_exits(PLACE_WELL_HEAD, trap_open, well_open,
                 {{WORD_DOWN, PLACE_HOARD_GALLERY}, {WORD_IN, PLACE_HOARD_GALLERY}, {OBJ_TRAP, PLACE_HOARD_GALLERY},
                  {OBJ_DOOR, PLACE_HOARD_GALLERY}});
    EXPECT_EQ(exits(PLACE_WELL_HEAD, both(trap_open, doors_open), false), well_open);

    const exit_map ledge = {{WORD_CLIMB, PLACE_HOARD}, {WORD_DOWN, PLACE_HOARD}, {WORD_EAST, PLACE_HOARD_GALLERY}};
    expect_exits(PLACE_HOARD_LEDGE, nullptr, ledge, ledge);

    // The timed stair: the way on only while the sand runs.
    const exit_map timed = {{WORD_DOWN, PLACE_HOARD_DOOR}, {OBJ_STEPS, PLACE_HOARD_DOOR},
                            {OBJ_STAIRCASE, PLACE_HOARD_DOOR}};
    expect_exits(PLACE_TIMED_STAIR, nullptr, timed, timed);
    const exit_map timed_running = {{WORD_DOWN, PLACE_HOARD_DOOR}, {WORD_UP, PLACE_GATEHOUSE},
                                    {WORD_CLIMB, PLACE_GATEHOUSE}, {OBJ_STEPS, PLACE_GATEHOUSE},
                                    {OBJ_STAIRCASE, PLACE_GATEHOUSE}};
    expect_exits(PLACE_TIMED_STAIR, both(sand_running, came_from(PLACE_HOARD_DOOR)), timed_running, timed_running);

    const exit_map gatehouse = {{WORD_DOWN, PLACE_TIMED_STAIR}, {OBJ_STEPS, PLACE_TIMED_STAIR},
                                {OBJ_STAIRCASE, PLACE_TIMED_STAIR}};
    expect_exits(PLACE_GATEHOUSE, nullptr, gatehouse, gatehouse);
    exit_map gatehouse_open = gatehouse;
    gatehouse_open[WORD_EAST] = gatehouse_open[WORD_IN] = PLACE_YARD;
    expect_exits(PLACE_GATEHOUSE, gate_open, gatehouse_open, gatehouse_open);
    expect_exits(PLACE_YARD, nullptr, {}, {});
    const exit_map yard_open = {{WORD_OUT, PLACE_GATEHOUSE}, {WORD_WEST, PLACE_GATEHOUSE},
                                {PLACE_STAIRWAY, PLACE_GATEHOUSE}};
    expect_exits(PLACE_YARD, gate_open, yard_open, yard_open);
}

// --- The rims -------------------------------------------------------------------

TEST_F(Stair, RimRows) {
    for (int rim : {PLACE_WEST_RIM_OF_ABYSS, PLACE_RIM}) {
        check_place(rim, {
            {nullptr, line({WORD_LOOK, WORD_BRINK}), rim, {{STOP, 2041, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_RIM}), rim, {{STOP, 2950, 0}}},
            {nullptr, line({WORD_LOOK, WORD_STREAM}), rim, {{STOP, 2953, 0}}},
            {nullptr, line({WORD_LOOK, WORD_ECHO}), rim, {{STOP, 1359, 0}}},
            {nullptr, line({WORD_JUMP}), PLACE_GONE, death_by(1718), 1, 1},
            {nullptr, line({WORD_JUMP, WORD_DOWN}), PLACE_GONE, death_by(1718), 1, 1},
            // Over the edge: asked first.
            {nullptr, line({WORD_GO, WORD_DOWN}), rim, {{STOP, 3225, 0}}},
            {nullptr, line({WORD_GULLY}), rim, {{STOP, 3225, 0}}},
            {nullptr, line({PLACE_STREAMBED}), rim, {{STOP, 3225, 0}}},
            {nullptr, line({WORD_TAKE, PLACE_STREAMBED}), rim, {}, 0},
        });
        fresh_world(rim);
        at_place(line({WORD_BRINK}));
        EXPECT_EQ(value[VAR_QUESTION], Q_PLACES_465_466);
        // The edge is the place's own; the echo a feature.
        fresh_world(rim);
        at_place(line({WORD_TAKE, WORD_BRINK}));
        EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED_2));
        EXPECT_FALSE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
        fresh_world(rim);
        at_place(line({WORD_TAKE, WORD_ECHO}));
        EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
    }
}

// --- The stair bottom and the winding stair ---------------------------------------

TEST_F(Stair, StairBottomAndWindingStairRows) {
    check_place(PLACE_STAIR_BOTTOM, {
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_STAIR_BOTTOM, {{STOP, 3307, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STAIR_BOTTOM, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_STAIR_BOTTOM, {{STOP, 3091, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LANDING}), PLACE_STAIR_BOTTOM, {{STOP, 3134, 0}}},
        {[] { carry(OBJ_HEADING); }, line({WORD_UP}), PLACE_STAIR_BOTTOM, {{STOP, 2648, 0}}},
        {nullptr, line({OBJ_STEPS, WORD_UP}), PLACE_WINDING_STAIR_468, {}},
        {nullptr, line({WORD_CLIMB, OBJ_STEPS}), PLACE_WINDING_STAIR_468, {}},
    });
    check_place(PLACE_WINDING_STAIR_468, {
        // At the foot of the stair, "steps" with any word is a move.
        {came_from(PLACE_STAIR_BOTTOM), line({OBJ_STEPS, WORD_NORTH}), PLACE_WINDING_STAIR_469, {}},
        {came_from(PLACE_STAIR_BOTTOM), line({WORD_CROSS, OBJ_STEPS}), PLACE_WINDING_STAIR_469, {}},
        {came_from(PLACE_STAIR_BOTTOM), line({WORD_TAKE, OBJ_STEPS}), PLACE_WINDING_STAIR_469, {}},
        {came_from(PLACE_STAIR_BOTTOM), line({WORD_READ, OBJ_STEPS}), PLACE_WINDING_STAIR_469, {}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_WINDING_STAIR_468, {{STOP, 2748, 0}}, 1, 1},
    });
    check_place(PLACE_WINDING_STAIR_469, {
        {came_from(PLACE_WINDING_STAIR_468), line({OBJ_STEPS, WORD_NORTH}), PLACE_WINDING_STAIR_469, {}, 0},
        // The view from the lower loopholes; "look out" is no way out.
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_WINDING_STAIR_469, {{STOP_ARG, 3142, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_FAR_SHORE}), PLACE_WINDING_STAIR_469, {{STOP_ARG, 3142, 0}}},
        {nullptr, line({WORD_GO, WORD_EMBRASURE}), PLACE_WINDING_STAIR_469, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_WINDING_STAIR_469, {{STOP, 3307, 0}}},
    });
    check_place(PLACE_STAIRWAY, {
        {nullptr, line({WORD_LOOK, PLACE_STAIRWAY}), PLACE_STAIRWAY, {}, 0},
        {nullptr, line({PLACE_STAIRWAY}), PLACE_STAIRWAY, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    check_place(PLACE_WINDING_STAIR_471, {
        {nullptr, line({WORD_LOOK, PLACE_FOOTBRIDGE}), PLACE_WINDING_STAIR_471, {{STOP_ARG, 3142, 1}}},
        {nullptr, line({WORD_GO, WORD_STREAM}), PLACE_WINDING_STAIR_471, {{STOP, 2638, 0}}},
    });
    fresh_world(PLACE_STAIRWAY);
    at_place(line({WORD_LOOK, PLACE_STAIRWAY}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    // The marks: the steps are a feature, the views the place's own.
    for (auto [cell, word, flag] : {std::tuple{PLACE_WINDING_STAIR_469, WORD_LOOPHOLE, VFLAG_QUESTION_REPLIED_2},
                                    {PLACE_WINDING_STAIR_469, OBJ_STEPS, VFLAG_QUESTION_REPLIED},
                                    {PLACE_WINDING_STAIR_471, WORD_LOOKOUT, VFLAG_QUESTION_REPLIED_2},
                                    {PLACE_STAIRWAY, PLACE_STAIRWAY, VFLAG_QUESTION_REPLIED}}) {
        fresh_world(cell);
        at_place(line({WORD_TAKE, word}));
        EXPECT_TRUE(bitest(evar(VAR_QUESTION), flag)) << cell << " " << word;
    }
    // What is thrown bounces down the stair.
    for (auto [cell, place] : {std::pair{PLACE_WINDING_STAIR_468, PLACE_STAIR_BOTTOM},
                               {PLACE_WINDING_STAIR_469, PLACE_STAIR_BOTTOM}, {PLACE_STAIRWAY, PLACE_STAIR_BOTTOM},
                               {PLACE_WINDING_STAIR_471, PLACE_STAIRWAY}})
        expect_landing(cell, line({WORD_TAKE, WORD_WALL}), place, 1669);
}

// --- The hoard door, the hoard, the gallery and the ledge ----------------------------

TEST_F(Stair, HoardDoorRows) {
    auto knock_runs = [] { procs[WORD_KNOCK] = word_ran<WORD_KNOCK>; };
    check_place(PLACE_HOARD_DOOR, {
        {nullptr, line({WORD_READ}), PLACE_HOARD_DOOR, {{STOP_ARG, 2103, 129}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_HOARD_DOOR, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_OPEN, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {{TYPED, 1895, VAR_ARG2}}},
        {nullptr, line({WORD_CLOSE, OBJ_DOOR}), PLACE_HOARD_DOOR, {{TYPED, 2506, VAR_ARG2}}},
        {doors_open, line({WORD_CLOSE, OBJ_DOOR}), PLACE_HOARD_DOOR, {}, 0},
        {nullptr, line({WORD_UNLOCK, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {{STOP_ARG, 3561, 6}}},
        {nullptr, line({WORD_TAKE, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {knock_runs, line({WORD_KNOCK, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {}, 0},
        {nullptr, line({WORD_PUSH, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {}, 0},
        {nullptr, line({WORD_IN}), PLACE_HOARD_DOOR, {{STOP_ARG, 2503, WORD_EAST}}, 1, 1},
        {doors_open, line({WORD_IN, OBJ_HOARD_DOORS}), PLACE_HOARD, {}},
        {state_of(OBJ_HOARD_DOORS, 2), line({WORD_EAST}), PLACE_HOARD, {{0, 2645, 0}}},
        {nullptr, line({PLACE_STAIRWAY}), PLACE_HOARD_DOOR, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // Passing the doors opens them for good.
    fresh_world(PLACE_HOARD_DOOR);
    value[OBJ_HOARD_DOORS] = 2;
    at_place(line({WORD_EAST}));
    EXPECT_EQ(value[OBJ_HOARD_DOORS], 1);
    EXPECT_EQ(value[PLACE_HOARD_DOOR], 1);
    expect_landing(PLACE_HOARD_DOOR, line({WORD_TAKE, WORD_WALL}), PLACE_STAIRWAY, 1669);
}

TEST_F(Stair, HoardGalleryAndLedgeRows) {
    check_place(PLACE_HOARD, {
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_HOARD, {{STOP, 3062, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_DOOR}), PLACE_HOARD, {{STOP, 3063, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_HOARD, {{STOP_ARG, REPLY_CEILING, 15}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_HOARD, {{STOP, 3064, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_OUTCROP}), PLACE_HOARD_LEDGE, {{0, 2459, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_HANDLE}), PLACE_HOARD_GALLERY, {}},
        {nullptr, line({WORD_TAKE, WORD_OUTCROP}), PLACE_HOARD, {}, 0},
        {nullptr, line({WORD_OUT}), PLACE_HOARD, {{STOP_ARG, 2503, WORD_WEST}}, 1, 1},
        {doors_open, line({WORD_GO, OBJ_HOARD_DOORS}), PLACE_HOARD_DOOR, {}},
    });
    fresh_world(PLACE_HOARD);
    doors_open();
    value[PLACE_HOARD_DOOR] = 0;
    at_place(line({WORD_WEST}));
    EXPECT_EQ(value[PLACE_HOARD_DOOR], 1);

    check_place(PLACE_HOARD_GALLERY, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_HOARD_GALLERY, {{STOP_ARG, REPLY_CEILING, 16}}},
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_HOARD_GALLERY, {{STOP, 3073, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_HOARD_GALLERY, {{STOP, 3307, 0}}},
        {nullptr, line({WORD_OUT}), PLACE_HOARD_GALLERY, {{STOP, 1882, 0}}},
        {trap_open, line({WORD_UP}), PLACE_WELL_HEAD, {{0, 2453, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_OUTCROP}), PLACE_HOARD, {}},
    });
    // "Door" is the trap here, and shown as the trap.
    fresh_world(PLACE_HOARD_GALLERY);
    at_place(line({WORD_TAKE, OBJ_DOOR}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_TRAP);

    check_place(PLACE_HOARD_LEDGE, {
        {nullptr, line({WORD_TAKE, OBJ_DOOR}), PLACE_HOARD_LEDGE, {{STOP, 2209, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_HOARD_LEDGE, {{STOP, 3073, 0}}},
        {nullptr, line({WORD_TAKE, WORD_OUTCROP}), PLACE_HOARD_LEDGE, {}, 0},
    });
    // From up there the hoard lies below, not the ground underfoot.
    for (int place : {PLACE_HOARD_GALLERY, PLACE_HOARD_LEDGE})
        check_place(place, {{nullptr, line({WORD_LOOK, WORD_DOWN}), place, {{STOP, 3244, 0}}}});
    // Let go of up there, things fall into the hoard, unless the balcony
    // itself was named.
    for (int place : {PLACE_HOARD_GALLERY, PLACE_HOARD_LEDGE}) {
        fresh_world(place);
        at_place(line({WORD_DROP, OBJ_WATERSKIN}));
        EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_HOARD) << place;
        EXPECT_EQ(value[VAR_DROP_TEXT], 2540) << place;
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_HOARD) << place;
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1674) << place;
    }
    // The thing let go is named once, and its fall follows it.
    fresh_world(PLACE_HOARD_GALLERY);
    carry(OBJ_ORB);
    (void)support::Session::pending();
    turn("drop orb");
    // (The hard space that joins the two texts reads as a space.)
    const std::string fall = std::regex_replace(support::Session::pending(), std::regex("[\\s\\x15]+"), " ");
    EXPECT_NE(fall.find("The orb drops over the edge and lands among the clutter"), std::string::npos) << fall;
    EXPECT_EQ(location[OBJ_ORB], PLACE_HOARD);
    fresh_world(PLACE_HOARD_LEDGE);
    bitmod('s', PLACE_HEART_OF_THICKET, PFLAG_HINT_AVAILABLE);
    at_place(line({WORD_DROP, WORD_BALCONY}));
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_HOARD_LEDGE);
    EXPECT_FALSE(bitest(PLACE_HEART_OF_THICKET, PFLAG_HINT_AVAILABLE));
}

// --- The well head --------------------------------------------------------------------

TEST_F(Stair, WellHeadRows) {
    check_place(PLACE_WELL_HEAD, {
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_WELL_HEAD, {{STOP, 2532, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_WELL_HEAD, {{STOP_ARG, 2647, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_EAST_THICKET}), PLACE_WELL_HEAD, {{STOP_ARG, 2647, 1}}},
        {nullptr, line({WORD_LOOK, WORD_LEAVES}), PLACE_WELL_HEAD, {{TYPED, 2431, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_SKYLINE}), PLACE_WELL_HEAD, {{TYPED, 2993, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, OBJ_GRILLE}), PLACE_WELL_HEAD, {{TYPED, 2952, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_WINDLASS}), PLACE_WELL_HEAD, {{STOP, 3181, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_ROAD}), PLACE_WELL_HEAD, {{STOP, 3183, 0}}},
        // Down the roots into the thicket, unless the trap is open.
        {nullptr, line({WORD_CLIMB}), PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_TRACK}), PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {nullptr, line({WORD_DOWN}), PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {came_from(PLACE_SOUTH_THICKET), line({WORD_BACK}), PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {trap_open, line({WORD_DOWN}), PLACE_HOARD_GALLERY, {{0, 2450, 0}}},
        {trap_open, line({WORD_GO, OBJ_DOOR}), PLACE_HOARD_GALLERY, {{0, 2450, 0}}},
        {nullptr, line({WORD_IN}), PLACE_WELL_HEAD, {{STOP, 1882, 0}}},
        {nullptr, line({WORD_GO, WORD_FOREST}), PLACE_WELL_HEAD, {{STOP, 2638, 0}}},
        {nullptr, line({WORD_GO, PLACE_WELL_HEAD}), PLACE_WELL_HEAD, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_WAIT}), PLACE_WELL_HEAD, {{TYPED, 3392, VAR_ARG1}}},
        {sand_running, line({WORD_WAIT}), PLACE_WELL_HEAD, {}, 0, 3},
        // Too much to carry down the roots.
        {[] {
             carry(OBJ_INGOT);
             bitmod('s', OBJ_INGOT, OFLAG_BLOCKS_PASSAGE);
         },
         line({WORD_CLIMB}), PLACE_WELL_HEAD, {{SAY_STOP | SAY_REFVAR, VAR_PROMPT_TEXT, 0}}},
    });
}

TEST_F(Stair, WellHeadDeaths) {
    // Climbing about with the trap open and the doors not shut: both shut,
    // and the player falls into the thicket; the sceptre goes home.
    fresh_world(PLACE_WELL_HEAD);
    trap_open();
    doors_open();
    carry(OBJ_SCEPTRE);
    outcome o = at_place(line({WORD_CLIMB}));
    EXPECT_EQ(o.place, PLACE_SOUTH_THICKET);
    EXPECT_EQ(o.texts, death_by(3389));
    EXPECT_EQ(value[OBJ_HOARD_DOORS], 0);
    EXPECT_EQ(value[OBJ_TRAP], 0);
    EXPECT_EQ(location[OBJ_SCEPTRE], PLACE_START);
    EXPECT_EQ(value[VAR_DEATHS], 1);
    // A leap: the funnel is crushed in the fall.
    fresh_world(PLACE_WELL_HEAD);
    carry(OBJ_FUNNEL);
    o = at_place(line({WORD_JUMP}));
    EXPECT_EQ(o.place, PLACE_SOUTH_THICKET);
    EXPECT_EQ(o.texts, death_by(3348));
    EXPECT_EQ(value[OBJ_FUNNEL], 2);
    fresh_world(PLACE_WELL_HEAD);
    o = at_place(line({WORD_JUMP, WORD_DOWN}));
    EXPECT_EQ(o.texts, death_by(3348));
}

TEST_F(Stair, WellHeadLanding) {
    // Thrown from the well head, a thing lands somewhere in the thicket.
    struct draw_case {
        std::function<bool(const std::vector<int> &)> ok;
        int place;
        long draws;
    };
    const draw_case cases[] = {
        {[](const std::vector<int> &d) { return d[0] < 33 && d[1] >= 5; }, PLACE_THICKET_SPRING, 2},
        {[](const std::vector<int> &d) { return d[0] < 33 && d[1] < 5; }, PLACE_EAST_THICKET, 2},
        {[](const std::vector<int> &d) { return d[0] >= 33 && d[1] < 50 && d[2] >= 5; }, PLACE_SOUTH_WEST_THICKET, 3},
        {[](const std::vector<int> &d) { return d[0] >= 33 && d[1] >= 50 && d[2] >= 5; }, PLACE_SOUTH_THICKET, 3},
        {[](const std::vector<int> &d) { return d[0] >= 33 && d[1] >= 50 && d[2] < 5; }, PLACE_WEST_THICKET, 3},
        {[](const std::vector<int> &d) { return d[0] >= 33 && d[1] < 50 && d[2] < 5; }, PLACE_HEART_OF_THICKET, 3},
    };
    for (const draw_case &c : cases) {
        fresh_world(PLACE_WELL_HEAD);
        rseed = seed_where({100, 100, 100}, c.ok);
        outcome o = at_place(line({WORD_TAKE, WORD_FOREST}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], c.place);
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1668);
        EXPECT_EQ(o.draws, c.draws) << c.place;
        EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED_2));
    }
}

// --- The timed stair, the gatehouse and the yard ----------------------------------------

TEST_F(Stair, TimedStairRows) {
    check_place(PLACE_TIMED_STAIR, {
        {nullptr, line({WORD_LOOK, WORD_CLIFF}), PLACE_TIMED_STAIR, {{STOP_ARG, 3142, 2}}},
        {nullptr, line({WORD_GO, WORD_WATERS}), PLACE_TIMED_STAIR, {{STOP, 2638, 0}}},
        {both(sand_running, came_from(PLACE_GATEHOUSE)), line({OBJ_STEPS}), PLACE_HOARD_DOOR, {}},
        {both(sand_running, came_from(PLACE_HOARD_DOOR)), line({WORD_GO, OBJ_STEPS}), PLACE_GATEHOUSE, {}},
        // Run out: twice thrown back, the player is asked first.
        {state_of(1720, 2), line({WORD_UP}), PLACE_TIMED_STAIR, {{STOP, 1721, 0}}},
    });
    fresh_world(PLACE_TIMED_STAIR);
    value[1720] = 2;
    at_place(line({WORD_UP}));
    EXPECT_EQ(value[VAR_QUESTION], Q_PLACE_477);
    fresh_world(PLACE_TIMED_STAIR);
    carry(OBJ_GOBLET);
    bitmod('s', OBJ_GOBLET, OFLAG_SCORING);
    outcome o = at_place(line({WORD_CLIMB}));
    EXPECT_EQ(o.place, PLACE_TIMED_STAIR);
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 1720, 0}}));
    EXPECT_EQ(location[OBJ_GOBLET], PLACE_HOARD);
    EXPECT_EQ(value[VAR_DEATHS], 1);
    // The ticking overhead follows the sand and the doors (the variant as
    // the text's own count allows it).
    auto capped = [](int k) {
        value[2627] = 0;
        set_variant(2627, k);
        return value[2627];
    };
    for (auto [set_up, variant] : {std::pair{sand_running, 2}, {state_of(1720, 0), 0}, {state_of(1720, 1), 1}}) {
        fresh_world(PLACE_TIMED_STAIR);
        set_up();
        value[2627] = 3;
        at_place(line({WORD_TAKE, WORD_WALL}));
        const int got = value[2627];
        EXPECT_EQ(got, capped(variant)) << variant;
    }
    // The description met on arrival, from below or from above, tells the
    // ticking of now, not that of the last command given on the stair.
    for (auto [from, set_up, variant] : {std::tuple{PLACE_HOARD_DOOR, sand_running, 2},
                                         {PLACE_GATEHOUSE, sand_running, 2},
                                         {PLACE_HOARD_DOOR, state_of(1720, 1), 1},
                                         {PLACE_GATEHOUSE, state_of(1720, 0), 0}}) {
        fresh_world(from);
        set_up();
        value[2627] = 3 - variant;
        outcome arrived = at_place(line({from == PLACE_HOARD_DOOR ? WORD_UP : WORD_DOWN}));
        EXPECT_EQ(arrived.place, PLACE_TIMED_STAIR) << from;
        const int got = value[2627];
        EXPECT_EQ(got, capped(variant)) << from << " " << variant;
    }
    expect_landing(PLACE_TIMED_STAIR, line({WORD_TAKE, WORD_WALL}), PLACE_HOARD_DOOR, 1669);
}

TEST_F(Stair, GatehouseAndYardRows) {
    check_place(PLACE_GATEHOUSE, {
        {nullptr, line({WORD_READ}), PLACE_GATEHOUSE, {{STOP, 2103, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BATTLEMENTS}), PLACE_GATEHOUSE, {{STOP, 2616, 0}}},
        {nullptr, line({WORD_LIFT, WORD_BATTLEMENTS}), PLACE_GATEHOUSE, {{STOP, 2616, 0}}},
        {nullptr, line({WORD_KICK, WORD_BATTLEMENTS}), PLACE_GATEHOUSE, {}, 0},
        {nullptr, line({WORD_LOOK, OBJ_IDOL}), PLACE_GATEHOUSE, {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
        {gate_open, line({WORD_LOOK, WORD_ARROWSLITS}), PLACE_GATEHOUSE, {{STOP, 3124, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_DOOR}), PLACE_GATEHOUSE, {}, 0},
        {nullptr, line({WORD_IN}), PLACE_GATEHOUSE, {{STOP_ARG, 2503, WORD_EAST}}, 1, 1},
        {gate_open, line({WORD_IN, OBJ_GATE}), PLACE_YARD, {}},
        {nullptr, line({PLACE_STAIRWAY}), PLACE_GATEHOUSE, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    for (int p : {3, 5}) {
        fresh_world(PLACE_GATEHOUSE);
        value[VAR_PHASE] = p;
        value[3301] = 1 - p % 2;
        at_place(line({WORD_LOOK, OBJ_GATE}));
        EXPECT_EQ(value[3301], p == OBJ_IMP ? 1 : 0);
    }
    // The idol through the open gate is the place's own; otherwise the
    // steps are a feature.
    fresh_world(PLACE_GATEHOUSE);
    gate_open();
    at_place(line({WORD_TAKE, OBJ_IDOL}));
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED_2));
    fresh_world(PLACE_GATEHOUSE);
    at_place(line({WORD_TAKE, OBJ_IDOL}));
    EXPECT_FALSE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED_2));
    expect_landing(PLACE_GATEHOUSE, line({WORD_TAKE, WORD_WALL}), PLACE_HOARD_DOOR, 1669);

    auto jewel_here = [] { set_location(OBJ_JEWEL, PLACE_YARD); };
    check_place(PLACE_YARD, {
        {nullptr, line({WORD_LOOK, WORD_ARROWSLITS}), PLACE_YARD, {{STOP, 2610, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_JEWEL}), PLACE_YARD, {{STOP, 2635, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BATTLEMENTS}), PLACE_YARD, {{STOP, 2618, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_IDOL}), PLACE_YARD, {{STOP, 2617, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WINDOW}), PLACE_YARD, {{STOP, 2615, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_STAIRWAY}), PLACE_YARD, {{STOP_ARG, 3099, 0}}},
        {gate_open, line({WORD_LOOK, PLACE_STAIRWAY}), PLACE_YARD, {{STOP_ARG, 3099, 1}}},
        {nullptr, line({WORD_TAKE, OBJ_KNOCKER}), PLACE_YARD, {{STOP, 3305, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_JEWEL}), PLACE_YARD, {{STOP, 3306, 0}}},
        {jewel_here, line({WORD_TAKE, OBJ_JEWEL}), PLACE_YARD, {}, 0},
        {nullptr, line({WORD_PUSH, OBJ_KNOCKER}), PLACE_YARD, {{STOP, 2803, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_IDOL}), PLACE_YARD, {{TYPED, REPLY_NOT_FROM_THE_ROCK, VAR_ARG2}}},
        {nullptr, line({WORD_PUSH, WORD_BATTLEMENTS}), PLACE_YARD,
         {{STOP_ARG, REPLY_NOT_FROM_THE_ROCK, WORD_BATTLEMENTS}}},
        {nullptr, line({WORD_OUT}), PLACE_YARD, {{STOP_ARG, 2503, WORD_WEST}}, 1, 1},
        {gate_open, line({WORD_OUT, OBJ_DOOR}), PLACE_GATEHOUSE, {}},
    });
    // "Use the jewel" is knocking with it; an absent jewel is only marked.
    fresh_world(PLACE_YARD);
    jewel_here();
    outcome o = at_place(line({WORD_USE, OBJ_JEWEL}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_ARG1], WORD_KNOCK);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    fresh_world(PLACE_YARD);
    o = at_place(line({WORD_WAVE, OBJ_JEWEL}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
    fresh_world(PLACE_YARD);
    at_place(line({WORD_LOOK, OBJ_GATE}));
    EXPECT_EQ(value[3301], 1);
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Stair, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_HOARD_LEDGE, WORD_LEDGE, REPLY_STANDING_ON}, {PLACE_HOARD, WORD_BONES, 3513},
        {PLACE_HOARD_GALLERY, WORD_RUNGS, 3513},
        {PLACE_WELL_HEAD, WORD_ROOTS, 2647}, {PLACE_YARD, WORD_SKY, 2029}, {PLACE_RIM, WORD_LEDGE, REPLY_STANDING_ON},
        {PLACE_WELL_HEAD, WORD_STAIRWELL, REPLY_NOTHING_ODD}, {PLACE_WINDING_STAIR_471, WORD_ARROWSLITS, 3142},
        {PLACE_TIMED_STAIR, WORD_ARROWSLITS, 3142},
    });
}

// What the descriptions name farther off, or by another word, answers a
// look typed in full: the cave and the lake seen from the rims, the doors
// above and below the stairs, the gatehouse and the yard, the hoard, its
// gallery and its ledge seen from one another.
TEST_F(Stair, NamedThingsAnswerExamine) {
    expect_replies({
        {PLACE_WEST_RIM_OF_ABYSS, "examine cave", {STOP_ARG, 3513, 0}},
        {PLACE_RIM, "examine lake", {STOP_ARG, 3513, 1}},
        {PLACE_RIM, "examine shore", {STOP_ARG, 3513, 1}},
        {PLACE_WINDING_STAIR_471, "examine doors", {STOP_ARG, 3513, 2}},
        {PLACE_WINDING_STAIR_471, "examine slit", {STOP_ARG, 3142, 1}},
        {PLACE_TIMED_STAIR, "examine door", {STOP_ARG, 3513, 3}},
        {PLACE_TIMED_STAIR, "examine slit", {STOP_ARG, 3142, 2}},
        {PLACE_GATEHOUSE, "examine gatehouse", {STOP_ARG, 3513, 4}},
        {PLACE_YARD, "examine gatehouse", {STOP_ARG, 3513, 5}},
        {PLACE_YARD, "examine yard", {STOP_ARG, 3513, 6}},
        {PLACE_HOARD, "examine vault", {STOP_ARG, 3513, 7}},
        {PLACE_HOARD, "examine gallery", {STOP_ARG, 3513, 8}},
        {PLACE_HOARD, "examine ledge", {STOP_ARG, 3513, 9}},
        {PLACE_HOARD_GALLERY, "examine gallery", {STOP_ARG, 3513, 10}},
        {PLACE_HOARD_GALLERY, "examine hoard", {STOP_ARG, 3513, 11}},
        {PLACE_HOARD_LEDGE, "examine hoard", {STOP_ARG, 3513, 11}},
        {PLACE_HOARD_GALLERY, "examine ledge", {STOP_ARG, 3513, 12}},
        {PLACE_HOARD_LEDGE, "examine gallery", {STOP_ARG, 3513, 13}},
        {PLACE_HOARD_LEDGE, "examine smoke", {STOP_ARG, 3513, 14}},
        {PLACE_WELL_HEAD, "examine head", {STOP, 2532, 0}},
    });
}

// The roof of the well head is where the player stands, and the stair's
// stone is its close-fitted walls.
TEST_F(Stair, VerbsOnWhatTheLooksName) {
    expect_replies({
        {PLACE_WELL_HEAD, "take roof", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_WINDING_STAIR_468, "examine stone", {STOP, 3307, 0}},
    });
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the doors and the hourglass, or are refused; climbing down
// at the hoard door goes down the stair, not up it.
TEST_F(Stair, WaysOfTheLooks) {
    const std::vector<look_case> cases = {
        {PLACE_WEST_RIM_OF_ABYSS, nullptr, "follow rim", PLACE_RIM, 0},
        {PLACE_WEST_RIM_OF_ABYSS, nullptr, "enter cave", PLACE_WEST_RIM_OF_ABYSS, 0},
        {PLACE_WEST_RIM_OF_ABYSS, nullptr, "follow ways", PLACE_WEST_RIM_OF_ABYSS, 0},
        {PLACE_RIM, nullptr, "follow way", PLACE_RIM, 0},
        {PLACE_RIM, nullptr, "follow rim", PLACE_WEST_RIM_OF_ABYSS, 0},
        // Over the edge the player is asked first.
        {PLACE_RIM, nullptr, "climb down", PLACE_RIM, 3225},
        {PLACE_STAIR_BOTTOM, nullptr, "follow stair", PLACE_WINDING_STAIR_468, 0},
        {PLACE_STAIR_BOTTOM, nullptr, "enter doorway", PLACE_TIMEKEEPERS_ROOM, 0},
        {PLACE_STAIR_BOTTOM, [] { carry(OBJ_HEADING); }, "follow stair", PLACE_STAIR_BOTTOM, 2648},
        {PLACE_WINDING_STAIR_469, nullptr, "follow stair", PLACE_WINDING_STAIR_469, 0},
        {PLACE_STAIRWAY, nullptr, "climb stair", PLACE_WINDING_STAIR_471, 0},
        {PLACE_HOARD_DOOR, nullptr, "climb down", PLACE_WINDING_STAIR_471, 0},
        {PLACE_HOARD_DOOR, nullptr, "climb up", PLACE_TIMED_STAIR, 0},
        {PLACE_HOARD_DOOR, nullptr, "follow stair", PLACE_HOARD_DOOR, 0},
        {PLACE_HOARD_DOOR, doors_open, "enter doors", PLACE_HOARD, 0},
        {PLACE_HOARD_DOOR, nullptr, "enter doors", PLACE_HOARD_DOOR, 2503},
        {PLACE_HOARD, nullptr, "follow stair", PLACE_HOARD, 0},
        {PLACE_HOARD, nullptr, "climb ledge", PLACE_HOARD, 0},
        {PLACE_HOARD_GALLERY, nullptr, "follow stairs", PLACE_HOARD_GALLERY, 0},
        {PLACE_HOARD_GALLERY, nullptr, "follow gallery", PLACE_HOARD_GALLERY, 0},
        {PLACE_HOARD_GALLERY, trap_open, "climb rungs", PLACE_WELL_HEAD, 2453},
        {PLACE_HOARD_GALLERY, trap_open, "climb up", PLACE_WELL_HEAD, 2453},
        {PLACE_HOARD_GALLERY, nullptr, "follow rungs", PLACE_HOARD_GALLERY, 0},
        {PLACE_HOARD_LEDGE, nullptr, "follow gallery", PLACE_HOARD_LEDGE, 0},
        {PLACE_HOARD_LEDGE, nullptr, "follow scramble", PLACE_HOARD, 0},
        {PLACE_HOARD_LEDGE, nullptr, "climb down", PLACE_HOARD, 0},
        {PLACE_WELL_HEAD, nullptr, "follow ladder", PLACE_WELL_HEAD, 0},
        {PLACE_TIMED_STAIR, sand_running, "follow steps", PLACE_HOARD_DOOR, 0},
        {PLACE_TIMED_STAIR, sand_running, "climb steps", PLACE_GATEHOUSE, 0},
        {PLACE_TIMED_STAIR, nullptr, "climb down", PLACE_HOARD_DOOR, 0},
        {PLACE_HOARD_LEDGE, nullptr, "climb up", PLACE_HOARD_LEDGE, 0},
        {PLACE_GATEHOUSE, nullptr, "climb steps", PLACE_TIMED_STAIR, 0},
        {PLACE_GATEHOUSE, nullptr, "follow steps", PLACE_TIMED_STAIR, 0},
        // The places the looks name are gone to the way they lie.
        {PLACE_HOARD, nullptr, "follow ledge", PLACE_HOARD, 0},
        {PLACE_HOARD_GALLERY, nullptr, "go to hoard", PLACE_HOARD_GALLERY, 0},
        {PLACE_HOARD_LEDGE, nullptr, "go through hoard", PLACE_HOARD_LEDGE, 0},
        {PLACE_WELL_HEAD, nullptr, "go to thicket", PLACE_WELL_HEAD, 0},
        {PLACE_YARD, gate_open, "enter gatehouse", PLACE_YARD, 0},
        {PLACE_YARD, nullptr, "enter gatehouse", PLACE_YARD, 0},
    };
    expect_turns(cases);
}


// What the looks put elsewhere, below or far off is so to every verb: the
// cave beyond the west rim, the shore and the lake's water east of the rim,
// the shore seen through the loophole, the hoard doors just above the high
// stair and the hoard beyond them, the gallery and the ledge high over the
// hoard, the woods and hills beyond the yard's windows; what is not there
// at all: the smoke whose stain is all that is left.
TEST_F(Stair, WhereTheLooksPutThings) {
    const std::vector<where_case> cases = {
        {PLACE_WEST_RIM_OF_ABYSS, nullptr, WORD_HOLLOW, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_RIM, nullptr, WORD_SHORE, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_RIM, nullptr, OBJ_LIQUID_1, WHERE_FAR, 0},
        {PLACE_WINDING_STAIR_469, nullptr, WORD_SHORE, WHERE_FAR, 0},
        {PLACE_WINDING_STAIR_471, nullptr, OBJ_HOARD_DOORS, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_HOARD_DOOR, nullptr, PLACE_HOARD, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_TIMED_STAIR, nullptr, PLACE_HOARD, WHERE_ELSEWHERE, WORD_DOWN},
        {PLACE_HOARD, nullptr, PLACE_WEST_END_OF_GALLERY, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_HOARD, nullptr, WORD_LEDGE, WHERE_ELSEWHERE, 0},
        {PLACE_HOARD_GALLERY, nullptr, WORD_LEDGE, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_HOARD_GALLERY, nullptr, WORD_STAIRS, WHERE_AT_HAND, WORD_DOWN},
        {PLACE_HOARD_LEDGE, nullptr, WORD_SMOKE, WHERE_ABSENT, 0},
        {PLACE_WELL_HEAD, nullptr, WORD_TRACK, WHERE_FAR, 0},
        {PLACE_GATEHOUSE, nullptr, PLACE_GATEHOUSE, WHERE_AROUND, 0},
        {PLACE_YARD, nullptr, WORD_FOREST, WHERE_FAR, 0},
        {PLACE_YARD, nullptr, PLACE_GATEHOUSE, WHERE_AT_HAND, WORD_WEST},
    };
    expect_where(cases);
}

}  // namespace
