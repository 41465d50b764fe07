// The rooms under the grate: the drain passage, the underside of the
// grate, the chest room and its imp, the timekeeper's room and the
// hourglass, the closet, the bend, the recess and the crossways. Their
// exits and rows, through the real command reader and dispatch up to the
// place procedure.
#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

using exit_map = std::map<int, int>;

class Chests : public LookTest {
protected:
    void expect_exits(int here, const std::function<void()> &setup, const exit_map &alone, const exit_map &with_go) {
        EXPECT_EQ(exits(here, setup, false), alone) << "at " << here << ", one word";
        EXPECT_EQ(exits(here, setup, true), with_go) << "at " << here << ", after GO";
    }
};

TEST_F(Chests, ExitTables) {
    const exit_map drain = {{WORD_DOWN, PLACE_UNDERSIDE_OF_GRATE}, {WORD_SOUTH, PLACE_UNDERSIDE_OF_GRATE},
                            {WORD_PASSAGE, PLACE_UNDERSIDE_OF_GRATE}, {WORD_UP, PLACE_SLUICE}, {WORD_OUT, PLACE_SLUICE},
                            {WORD_HOLE, PLACE_SLUICE}, {PLACE_SLUICE, PLACE_SLUICE}};
    expect_exits(PLACE_DRAIN_PASSAGE, nullptr, drain, drain);
    const exit_map grate = {{WORD_NORTH, PLACE_DRAIN_PASSAGE}, {WORD_PASSAGE, PLACE_DRAIN_PASSAGE},
                            {WORD_TUNNEL, PLACE_DRAIN_PASSAGE}, {PLACE_CORRIDOR, PLACE_DRAIN_PASSAGE},
                            {WORD_OUT, PLACE_GRATE}, {WORD_UP, PLACE_GRATE}, {WORD_CLIMB, PLACE_GRATE},
                            {PLACE_GRATE, PLACE_GRATE}};
    expect_exits(PLACE_UNDERSIDE_OF_GRATE, nullptr, grate, grate);
    // (The turn cycle reads "staircase" as the steps.)
    const exit_map chest_room = {{WORD_UP, PLACE_LADDER_HALL}, {WORD_OUT, PLACE_LADDER_HALL},
                                 {OBJ_STAIRCASE, PLACE_LADDER_HALL}, {OBJ_STEPS, PLACE_LADDER_HALL},
                                 {WORD_CREVICE, PLACE_LADDER_HALL}};
    expect_exits(PLACE_CHEST_ROOM, nullptr, chest_room, chest_room);
    const exit_map timekeeper = {{WORD_DOWN, PLACE_LADDER_HALL}, {OBJ_STAIRCASE, PLACE_LADDER_HALL},
                                 {OBJ_STEPS, PLACE_LADDER_HALL},   {WORD_NORTH, PLACE_CLOSET},
                                 {WORD_SOUTH, PLACE_STAIR_BOTTOM},
                                 {WORD_DOORWAY, PLACE_STAIR_BOTTOM}, {WORD_ARCH, PLACE_STAIR_BOTTOM},
                                 {WORD_IN, PLACE_STAIR_BOTTOM}, {WORD_WEST, PLACE_CROSSWAYS},
                                 {PLACE_CROSSWAYS, PLACE_CROSSWAYS}};
    expect_exits(PLACE_TIMEKEEPERS_ROOM, nullptr, timekeeper, timekeeper);
    const exit_map closet = {{WORD_SOUTH, PLACE_TIMEKEEPERS_ROOM}, {WORD_NORTH, PLACE_SMALL_BEND},
                             {PLACE_CLOSET, PLACE_SMALL_BEND}, {WORD_SOUTHWEST, PLACE_CROSSWAYS},
                             {PLACE_CROSSWAYS, PLACE_CROSSWAYS}};
    expect_exits(PLACE_CLOSET, nullptr, closet, closet);
    const exit_map bend = {{WORD_SOUTH, PLACE_CLOSET}, {WORD_OUT, PLACE_CLOSET}, {PLACE_CLOSET, PLACE_CLOSET},
                           {WORD_NORTH, PLACE_RECESS}, {WORD_IN, PLACE_RECESS}, {WORD_PASSAGE, PLACE_RECESS},
                           {PLACE_RECESS, PLACE_RECESS}};
    expect_exits(PLACE_SMALL_BEND, nullptr, bend, bend);
    const exit_map recess = {{WORD_SOUTH, PLACE_SMALL_BEND}, {WORD_OUT, PLACE_CLOSET}, {PLACE_CLOSET, PLACE_CLOSET}};
    expect_exits(PLACE_RECESS, nullptr, recess, recess);
    const exit_map crossways = {{WORD_EAST, PLACE_TIMEKEEPERS_ROOM}, {WORD_NORTHEAST, PLACE_CLOSET},
                                {WORD_NORTH, PLACE_STAIR_LANDING}, {WORD_DOWN, PLACE_STAIR_LANDING},
                                {OBJ_STEPS, PLACE_STAIR_LANDING}, {OBJ_STAIRCASE, PLACE_STAIR_LANDING},
                                {WORD_WEST, PLACE_ANTECHAMBER}};
    expect_exits(PLACE_CROSSWAYS, nullptr, crossways, crossways);
}

TEST_F(Chests, DrainPassageAndGrateRows) {
    check_place(PLACE_DRAIN_PASSAGE, {
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_DRAIN_PASSAGE, {{STOP, 2479, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_DRAIN_PASSAGE, {}, 0},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_SLUICE, {{0, 2070, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_HOLE}), PLACE_SLUICE, {{0, 2070, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_NORTH}), PLACE_DRAIN_PASSAGE, {}, 0},
    });
    fresh_world(PLACE_DRAIN_PASSAGE);
    at_place(line({WORD_LOOK, PLACE_CORRIDOR}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    check_place(PLACE_UNDERSIDE_OF_GRATE, {
        {nullptr, line({WORD_LOOK, WORD_AIR}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, 3132, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, 3133, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_UNDERSIDE_OF_GRATE,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        // The grating is far overhead: climbing is the way up to it; going
        // to it or naming it alone, the player is under it already; anything
        // else comes to a look.
        {nullptr, line({WORD_OPEN, WORD_GRATING}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, 3132, 0}}},
        {nullptr, line({WORD_TAKE, WORD_GRATING}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, 3132, 0}}},
        {nullptr, line({WORD_GO, WORD_GRATING}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_GRATING}), PLACE_UNDERSIDE_OF_GRATE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_GRATING}), PLACE_GRATE, {{0, 1707, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_WALL}), PLACE_GRATE, {{0, 1707, 0}}},
    });
}

// --- The chest room ---------------------------------------------------------------

const std::function<void()> chest_open = state_of(OBJ_CHEST, 1);
std::function<void()> imp(int state) {
    return [state] {
        set_location(OBJ_IMP, PLACE_CHEST_ROOM);
        value[OBJ_IMP] = state;
    };
}
const std::function<void()> figurine = [] { carry(OBJ_FIGURINE); };

TEST_F(Chests, ChestRoomRows) {
    auto open_runs = [] { procs[WORD_OPEN] = word_ran<WORD_OPEN>; };
    check_place(PLACE_CHEST_ROOM, {
        {chest_open, line({WORD_TAKE, WORD_COBWEBS}), PLACE_CHEST_ROOM, {{STOP, 2331, 0}}},
        {nullptr, line({WORD_TAKE, WORD_COBWEBS}), PLACE_CHEST_ROOM, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_IN}), PLACE_CHEST_ROOM, {{TYPED, 1714, OBJ_CHEST}}},
        {nullptr, line({WORD_LOOK, WORD_PINION}), PLACE_CHEST_ROOM, {{TYPED, 1714, OBJ_CHEST}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_CHEST_ROOM, {{STOP_ARG, REPLY_CEILING, 17}}},
        {nullptr, line({WORD_LOOK, WORD_LID}), PLACE_CHEST_ROOM, {{STOP, 2332, 0}}},
        {open_runs, line({WORD_LIFT, WORD_LID}), PLACE_CHEST_ROOM, {ran(WORD_OPEN)}, 0},
        {nullptr, line({WORD_TAKE, WORD_SHELF}), PLACE_CHEST_ROOM, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_DIRT}), PLACE_CHEST_ROOM, {{STOP, 2929, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_CHEST_ROOM, {{STOP_ARG, 2933, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_WEB}), PLACE_CHEST_ROOM, {{TYPED, 2380, OBJ_WEB}}},
    });
    // Looking into the open chest is looking at it; so is "pinion".
    for (int word : {WORD_IN, WORD_PINION}) {
        fresh_world(PLACE_CHEST_ROOM);
        chest_open();
        outcome o = at_place(line({WORD_LOOK, word}));
        EXPECT_EQ(o.loop, 0) << word;
        EXPECT_EQ(value[VAR_ARG2], OBJ_CHEST) << word;
    }
    // The lid is the chest for the word procedures.
    fresh_world(PLACE_CHEST_ROOM);
    at_place(line({WORD_TAKE, WORD_LID}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_CHEST);
}

TEST_F(Chests, TheImpAndTheFigurine) {
    check_place(PLACE_CHEST_ROOM, {
        {both(imp(0), figurine), line({WORD_WAVE, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {{STOP, 2349, 0}}},
        {both(imp(2), figurine), line({WORD_WAVE, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {{STOP, 2350, 0}}},
        {both(imp(0), figurine), line({WORD_LOOK, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {}, 0},
        {both(imp(0), figurine), line({WORD_DROP, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {{0, 3423, 0}}},
        {both(imp(0), figurine), line({WORD_GIVE, OBJ_FIGURINE}), PLACE_CHEST_ROOM,
         {{0, LINE_BREAK, 0}, {STOP, 2663, 0}}},
        // The figurine lying here is not put down again.
        {imp(0), line({WORD_DROP, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {}, 0},
        // Without light the imp does not see it.
        {both(imp(0), both(figurine, [] { light(false); })), line({WORD_WAVE, OBJ_FIGURINE}), PLACE_CHEST_ROOM, {}, 0},
    });
    fresh_world(PLACE_CHEST_ROOM);
    imp(0)();
    figurine();
    value[VAR_CARRIED_COUNT] = 3;
    at_place(line({WORD_DROP, OBJ_FIGURINE}));
    EXPECT_EQ(location[OBJ_FIGURINE], PLACE_CHEST_ROOM);
    EXPECT_EQ(value[VAR_CARRIED_COUNT], 2);
    fresh_world(PLACE_CHEST_ROOM);
    imp(0)();
    set_location(OBJ_FIGURINE, PLACE_CHEST_ROOM);
    value[VAR_CARRIED_COUNT] = 3;
    at_place(line({WORD_DROP, OBJ_FIGURINE}));
    EXPECT_EQ(value[VAR_CARRIED_COUNT], 3);
    // Once waved, the figurine is a thing the imp has seen: named again it
    // is only marked, but offered it is left to the give word.
    fresh_world(PLACE_CHEST_ROOM);
    imp(0)();
    figurine();
    at_place(line({WORD_WAVE, OBJ_FIGURINE}));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_IMP_WAVED_AT));
    for (auto [word, marked] : {std::pair{WORD_THROW, true}, {WORD_GIVE, false}}) {
        fresh_world(PLACE_CHEST_ROOM);
        imp(0)();
        figurine();
        bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_IMP_WAVED_AT);
        outcome o = at_place(line({word, OBJ_FIGURINE}));
        EXPECT_EQ(o.loop, 0) << word;
        EXPECT_EQ(bool(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED)), marked) << word;
    }
    // Going, the merry imp hands over the torch, once.
    fresh_world(PLACE_CHEST_ROOM);
    imp(1)();
    outcome o = at_place(line({WORD_UP}));
    EXPECT_EQ(o.place, PLACE_CHEST_ROOM);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP_ARG, 2347, 1}}));
    EXPECT_EQ(location[OBJ_TORCH], PLACE_CHEST_ROOM);
    o = at_place(line({WORD_UP}));
    EXPECT_EQ(o.place, PLACE_LADDER_HALL);
}

// --- The timekeeper's room ---------------------------------------------------------

const std::function<void()> hourglass_here = [] {
    set_location(OBJ_HOURGLASS, PLACE_TIMEKEEPERS_ROOM);
    bitmod('s', OBJ_HOURGLASS, OFLAG_SEEN);
    value[OBJ_HOURGLASS] = 1;
};

TEST_F(Chests, TheHourglass) {
    const std::vector<said> detail = {{SAY_DETAIL, OBJ_HOURGLASS, 0}};
    check_place(PLACE_TIMEKEEPERS_ROOM, {
        // Named for the first time, it comes out of the empty frame.
        {nullptr, line({WORD_TAKE, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM, {{0, 3367, 0}, {STOP, 2053, 0}}},
        {nullptr, line({WORD_TAKE, WORD_BRANCH}), PLACE_TIMEKEEPERS_ROOM, {{0, 3367, 0}, {STOP, 2053, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM,
         {{0, 3367, 0}, {SAY_DETAIL, OBJ_HOURGLASS, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_TIMEKEEPERS_ROOM, detail},
        {nullptr, line({WORD_LOOK, WORD_ENTRY}), PLACE_TIMEKEEPERS_ROOM, detail},
        {hourglass_here, line({WORD_LOOK, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM, detail},
        {hourglass_here, line({WORD_READ, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM, {{STOP_ARG, 3356, WORD_READ}}},
        {hourglass_here, line({WORD_ATTACK, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM, {{STOP, 3366, 0}}},
        {both(hourglass_here, [] { carry(OBJ_SWORD); }), line({WORD_STRIKE, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM,
         {{STOP_ARG, 3354, OBJ_SWORD}}},
        {both(hourglass_here, [] {
             carry(OBJ_SWORD);
             carry(OBJ_DAGGER);
         }),
         line({WORD_ATTACK, OBJ_HOURGLASS}), PLACE_TIMEKEEPERS_ROOM, {{STOP_ARG, 3354, OBJ_DAGGER}}},
        {hourglass_here, line({WORD_LOOK, WORD_DOORWAY}), PLACE_TIMEKEEPERS_ROOM, {{STOP, 3091, 0}}},
        {hourglass_here, line({WORD_LOOK, WORD_ARCH}), PLACE_TIMEKEEPERS_ROOM, {{STOP, 3091, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ARCH}), PLACE_TIMEKEEPERS_ROOM, {}, 0},
        {both(hourglass_here, [] { carry(OBJ_DAGGER); }), line({WORD_WAVE, OBJ_DAGGER}), PLACE_TIMEKEEPERS_ROOM,
         {{TYPED, 2626, VAR_ARG2}}},
        // Slime and the pinion while the sand runs; once it has run out,
        // they are what the player makes of the hourglass.
        {state_of(OBJ_HOURGLASS, 5), line({WORD_SLIME}), PLACE_TIMEKEEPERS_ROOM,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_WORK_WORD}}, 1, 1},
        {state_of(OBJ_HOURGLASS, 5), line({WORD_PINION}), PLACE_TIMEKEEPERS_ROOM, {}, 0},
        {nullptr, line({WORD_SLIME}), PLACE_TIMEKEEPERS_ROOM, detail},
        {nullptr, line({WORD_LOOK, OBJ_STAIRCASE}), PLACE_TIMEKEEPERS_ROOM, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_TIMEKEEPERS_ROOM,
         {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        // The running sand is only heard, and does not bring the hourglass
        // out; once the hourglass stands here, the sand is its own.
        {nullptr, line({WORD_LOOK, WORD_SAND}), PLACE_TIMEKEEPERS_ROOM, {{STOP_ARG, 3529, 2}}},
        {hourglass_here, line({WORD_LOOK, WORD_SAND}), PLACE_TIMEKEEPERS_ROOM, detail},
    });
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    at_place(line({WORD_LOOK, WORD_SAND}));
    EXPECT_NE(location[OBJ_HOURGLASS], PLACE_TIMEKEEPERS_ROOM);
    // The reveal: here, seen, at rest, and the room told so.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    at_place(line({WORD_LOOK, OBJ_HOURGLASS}));
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_TIMEKEEPERS_ROOM);
    EXPECT_TRUE(bitest(OBJ_HOURGLASS, OFLAG_SEEN));
    EXPECT_EQ(value[OBJ_HOURGLASS], 1);
    EXPECT_EQ(value[PLACE_TIMEKEEPERS_ROOM], 1);
    // The word slime, as typed alone, is what the reply names.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    value[OBJ_HOURGLASS] = 5;
    at_place(line({WORD_SLIME}));
    EXPECT_EQ(value[VAR_WORK_WORD], WORD_SLIME);
    EXPECT_EQ(*bitword(VAR_WORK_WORD), ref_mark);
    // The fruit, when it is about, is the word procedures' to answer; away,
    // it is the hourglass.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    set_location(OBJ_FRUIT, PLACE_TIMEKEEPERS_ROOM);
    outcome o = at_place(line({WORD_TAKE, OBJ_FRUIT}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_ARG2], OBJ_FRUIT);
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    o = at_place(line({WORD_TAKE, OBJ_FRUIT}));
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 3367, 0}, {STOP, 2053, 0}}));
    // What is thrown from here goes down to the ladder hall.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    at_place(line({WORD_TAKE, WORD_WALL}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_LADDER_HALL);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1669);
}

// --- The closet, the bend, the recess and the crossways -------------------------------

TEST_F(Chests, SmallRoomsRows) {
    for (int room : {PLACE_CLOSET, PLACE_SMALL_BEND}) {
        fresh_world(room);
        outcome o = at_place(line({WORD_LOOK, PLACE_CLOSET}));
        EXPECT_EQ(o.loop, 0);
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    }
    check_place(PLACE_SMALL_BEND,
                {{nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_SMALL_BEND,
                  {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1}});
    check_place(PLACE_RECESS, {
        {nullptr, line({WORD_READ}), PLACE_RECESS, {{STOP, 2285, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LETTERS}), PLACE_RECESS, {{STOP, 2285, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_RECESS, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_GLYPHS}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_RECESS, {{STOP_ARG, 2969, WORD_OUTCROP}}},
        {nullptr, line({PLACE_RECESS}), PLACE_RECESS, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // The pinion is the feather while it lies as it was found.
    for (int state : {0, 1}) {
        fresh_world(PLACE_RECESS);
        value[OBJ_FEATHER] = state;
        at_place(line({WORD_TAKE, WORD_PINION}));
        EXPECT_EQ(value[VAR_ARG2], state == 0 ? OBJ_FEATHER : WORD_PINION) << state;
    }
}

TEST_F(Chests, CrosswaysRows) {
    auto carrying_in = [](int obj, int state) {
        return [obj, state] {
            carry(obj);
            value[obj] = state;
        };
    };
    auto outlet_found = [] { value[1735] = 1; };
    check_place(PLACE_CROSSWAYS, {
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_CROSSWAYS, {{STOP, 3436, 0}}},
        {nullptr, line({WORD_IN, WORD_HOLE}), PLACE_CROSSWAYS, {{STOP, 3436, 0}}},
        {nullptr, line({WORD_TAKE, WORD_HOLE}), PLACE_CROSSWAYS, {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_HOLE}), PLACE_CROSSWAYS, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_CROSSWAYS, {{STOP, 2605, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_CROSSWAYS, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_ARCH}), PLACE_CROSSWAYS, {{STOP, 3119, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_CROSSWAYS, {{STOP, 3118, 0}}},
        {nullptr, line({WORD_GO, OBJ_OUTLET}), PLACE_CROSSWAYS, {}, 0},
        {outlet_found, line({WORD_GO, OBJ_OUTLET}), PLACE_CROSSWAYS, {{STOP, 3436, 0}}},
        // Too shallow to fill the waterskin or the cask.
        {carrying_in(OBJ_WATERSKIN, 2), line({WORD_FILL_VESSEL, OBJ_WATERSKIN}), PLACE_CROSSWAYS,
         {{TYPED, 1743, VAR_ARG2}}},
        {carrying_in(OBJ_WATERSKIN, 1), line({WORD_FILL_VESSEL, OBJ_WATERSKIN}), PLACE_CROSSWAYS, {}, 0},
        {carrying_in(OBJ_VESSEL_LARGE, 2), line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_CROSSWAYS,
         {{TYPED, 1743, OBJ_VESSEL_LARGE}}},
        {carrying_in(OBJ_WATERSKIN, 0), line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_CROSSWAYS,
         {{TYPED, 1743, OBJ_WATERSKIN}}},
        {both(carrying_in(OBJ_WATERSKIN, 0), carrying_in(OBJ_VESSEL_MEDIUM, 2)), line({WORD_TAKE, OBJ_LIQUID_1}),
         PLACE_CROSSWAYS, {}, 0},
    });
    // Looking into the hole finds the outlet.
    fresh_world(PLACE_CROSSWAYS);
    at_place(line({WORD_LOOK, WORD_HOLE}));
    EXPECT_EQ(value[1735], 1);
}

// The stairwell under the grate is answered by a closer look.
TEST_F(Chests, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_UNDERSIDE_OF_GRATE, "examine stairwell", {STOP, 3132, 0}},
    };
    expect_replies(cases);
}

// What the looks of the small rooms describe answers as they describe it:
// the drain's roof and its water gone to a smell, the recess's lettered
// walls, the polished floor of the timekeeper's room, the bend's worn walls
// and the worked stone beyond it, the crevice in the chest room's roof, and
// the hall and the passages that lie elsewhere.
TEST_F(Chests, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_DRAIN_PASSAGE, "examine roof", {STOP_ARG, 3529, 5}},
        {PLACE_DRAIN_PASSAGE, "examine water", {STOP_ARG, 3529, 6}},
        {PLACE_DRAIN_PASSAGE, "touch water", {TYPED, 3548, VAR_ARG2}},  // gone: never wets
        {PLACE_RECESS, "examine walls", {STOP, 2285, 0}},
        {PLACE_TIMEKEEPERS_ROOM, "examine stone", {STOP_ARG, 3529, 3}},
        {PLACE_SMALL_BEND, "examine stone", {STOP_ARG, 3529, 0}},
        {PLACE_SMALL_BEND, "examine walls", {STOP_ARG, 3529, 4}},
        {PLACE_CHEST_ROOM, "examine roof", {STOP_ARG, 2933, 1}},
        {PLACE_CHEST_ROOM, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_CLOSET, "examine passages", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
    });
    for (int k = 3; k <= 6; k++) EXPECT_FALSE(wording({SAY_ARG, 3529, k}).empty()) << k;
}

// The ways the looks name go where their own words alone go, by any verb
// of going, or are refused; climbing down under the grate goes nowhere, not
// up through the grating; the recess's letters read, named by what bears
// them.
TEST_F(Chests, WaysAndWritingsOfTheLooks) {
    const std::vector<look_case> cases = {
        // The places the looks name are gone to the way they lie.
        {PLACE_CHEST_ROOM, nullptr, "follow hall", PLACE_CHEST_ROOM, 0},
        {PLACE_DRAIN_PASSAGE, nullptr, "follow passage", PLACE_UNDERSIDE_OF_GRATE, 0},
        {PLACE_DRAIN_PASSAGE, nullptr, "climb down", PLACE_UNDERSIDE_OF_GRATE, 0},
        {PLACE_DRAIN_PASSAGE, nullptr, "enter hole", PLACE_SLUICE, 2070},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, "climb down", PLACE_UNDERSIDE_OF_GRATE, 1294},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, "climb up", PLACE_GRATE, 1707},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, "follow climb", PLACE_GRATE, 1707},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, "follow passage", PLACE_DRAIN_PASSAGE, 0},
        {PLACE_CHEST_ROOM, nullptr, "climb staircase", PLACE_LADDER_HALL, 0},
        {PLACE_CHEST_ROOM, nullptr, "climb steps", PLACE_LADDER_HALL, 0},
        {PLACE_CHEST_ROOM, nullptr, "enter crevice", PLACE_LADDER_HALL, 0},
        {PLACE_TIMEKEEPERS_ROOM, nullptr, "climb staircase", PLACE_LADDER_HALL, 0},
        {PLACE_TIMEKEEPERS_ROOM, nullptr, "go through doorway", PLACE_STAIR_BOTTOM, 0},
        {PLACE_TIMEKEEPERS_ROOM, nullptr, "follow ways", PLACE_TIMEKEEPERS_ROOM, 0},
        // Three passages meet: which way is for the player to say.
        {PLACE_CLOSET, nullptr, "follow passages", PLACE_CLOSET, 3285},
        {PLACE_SMALL_BEND, nullptr, "follow passage", PLACE_RECESS, 0},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, "follow stair", PLACE_UNDERSIDE_OF_GRATE, 0},
        {PLACE_SMALL_BEND, nullptr, "go to closet", PLACE_CLOSET, 0},
        {PLACE_RECESS, nullptr, "follow passage", PLACE_RECESS, 0},
        {PLACE_RECESS, nullptr, "follow way", PLACE_RECESS, 0},
        {PLACE_RECESS, nullptr, "read letters", PLACE_RECESS, 2285},
        {PLACE_RECESS, nullptr, "read recess", PLACE_RECESS, 2285},
        {PLACE_CROSSWAYS, nullptr, "follow steps", PLACE_STAIR_LANDING, 0},
        {PLACE_CROSSWAYS, nullptr, "climb steps", PLACE_STAIR_LANDING, 0},
    };
    expect_turns(cases);
}


// What the looks put elsewhere or overhead is so to every verb: the sluice
// up the drain's hole, the daylight and the grating high over the old
// stairwell, the hall and its ladder up the chest room's staircase, the
// running sand heard but not seen in the timekeeper's room, the closet and
// the recess either side of the small bend, the closet and the bend back
// from the recess; the water that wore the bend is long gone.
TEST_F(Chests, WhereTheLooksPutThings) {
    const std::vector<where_case> cases = {
        {PLACE_DRAIN_PASSAGE, nullptr, PLACE_SLUICE, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, WORD_SURFACE, WHERE_FAR, 0},
        {PLACE_UNDERSIDE_OF_GRATE, nullptr, OBJ_GRILLE, WHERE_FAR, 0},
        {PLACE_CHEST_ROOM, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_TIMEKEEPERS_ROOM, nullptr, WORD_SAND, WHERE_FAR, 0},
        {PLACE_SMALL_BEND, nullptr, PLACE_CLOSET, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_SMALL_BEND, nullptr, PLACE_RECESS, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_RECESS, nullptr, PLACE_CLOSET, WHERE_ELSEWHERE, WORD_OUT},
        {PLACE_RECESS, nullptr, WORD_BEND, WHERE_ELSEWHERE, WORD_SOUTH},
    };
    expect_where(cases);
    fresh_world(PLACE_SMALL_BEND);
    EXPECT_EQ(thing_of(OBJ_LIQUID_1).water, WATER_GONE);
}

}  // namespace
