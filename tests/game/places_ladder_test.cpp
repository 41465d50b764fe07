// The ladder hall and its side places, the antechamber, the sluice, the
// little labyrinth and the web, the stair foot, the brink of the drop and
// the lower ledge: their exits, look rows, the lever, the web, the deaths
// and the landing of what is let go, through the real command reader and
// dispatch up to the place procedure.
#include "draws.h"
#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

using exit_map = std::map<int, int>;

class Ladder : public LookTest {
protected:
    // Where each word leads from `here`, alone and after GO.
    void expect_exits(int here, const std::function<void()> &setup, const exit_map &alone, const exit_map &with_go) {
        EXPECT_EQ(exits(here, setup, false), alone) << "at " << here << ", one word";
        EXPECT_EQ(exits(here, setup, true), with_go) << "at " << here << ", after GO";
    }
};

const std::function<void()> sluice_open = state_of(PLACE_SLUICE, 1);
std::function<void()> web(int state) { return state_of(OBJ_WEB, state); }

// --- Exits -------------------------------------------------------------------

TEST_F(Ladder, ExitTables) {
    const exit_map hall = {{WORD_CLIMB, PLACE_LADDER_TOP}, {WORD_NORTH, PLACE_FIVE_WAYS}, {WORD_WEST, PLACE_SIDE_CELL},
                           {WORD_UP, PLACE_TIMEKEEPERS_ROOM}, {WORD_DOWN, PLACE_CHEST_ROOM},
                           {WORD_HOLE, PLACE_CHEST_ROOM}, {WORD_CREVICE, PLACE_TIMEKEEPERS_ROOM}};
    exit_map hall_go = hall;
    hall_go[OBJ_LADDER] = PLACE_LADDER_TOP;  // "go ladder" is climbing it
    expect_exits(PLACE_LADDER_HALL, nullptr, hall, hall_go);
    // The staircase leads on from where the player came.
    exit_map from_above = hall, from_below = hall;
    from_above[OBJ_STAIRCASE] = from_above[OBJ_STEPS] = PLACE_CHEST_ROOM;
    from_below[171] = from_below[7] = 491;
    EXPECT_EQ(exits(PLACE_LADDER_HALL, came_from(PLACE_TIMEKEEPERS_ROOM), false), from_above);
    EXPECT_EQ(exits(PLACE_LADDER_HALL, came_from(PLACE_CHEST_ROOM), false), from_below);

    const exit_map top = {{WORD_OUT, PLACE_LADDER_HALL}, {WORD_CLIMB, PLACE_LADDER_HALL},
                          {WORD_DOWN, PLACE_LADDER_HALL}};
    expect_exits(PLACE_LADDER_TOP, nullptr, top, top);
    const exit_map side = {{WORD_EAST, PLACE_LADDER_HALL}, {WORD_OUT, PLACE_LADDER_HALL}};
    expect_exits(PLACE_SIDE_CELL, nullptr, side, side);

    const exit_map ante = {{WORD_NORTH, PLACE_SLUICE}, {PLACE_SLUICE, PLACE_SLUICE},
                           {WORD_SOUTH, PLACE_LITTLE_LABYRINTH_454}, {PLACE_LABYRINTH_673, PLACE_LITTLE_LABYRINTH_454},
                           {WORD_EAST, PLACE_CROSSWAYS}, {PLACE_CROSSWAYS, PLACE_CROSSWAYS},
                           {WORD_OPENING, PLACE_SLUICE}};
    expect_exits(PLACE_ANTECHAMBER, nullptr, ante, ante);

    const exit_map sluice = {{WORD_OUT, PLACE_ANTECHAMBER}, {WORD_SOUTH, PLACE_ANTECHAMBER},
                             {WORD_PASSAGE, PLACE_ANTECHAMBER}};
    expect_exits(PLACE_SLUICE, nullptr, sluice, sluice);
    expect_exits(PLACE_SLUICE, state_of(PLACE_SLUICE, 2), sluice, sluice);
    exit_map sluice_down = sluice;
    for (int w : {WORD_DOWN, WORD_IN, WORD_HOLE, WORD_OPENING}) sluice_down[w] = PLACE_DRAIN_PASSAGE;
    expect_exits(PLACE_SLUICE, sluice_open, sluice_down, sluice_down);

    const std::map<int, exit_map> labyrinth = {
        {PLACE_LITTLE_LABYRINTH_454,
         {{PLACE_CROSSWAYS, PLACE_CROSSWAYS}, {WORD_EAST, PLACE_LITTLE_LABYRINTH_455},
          {WORD_WEST, PLACE_LITTLE_LABYRINTH_458}, {WORD_UP, PLACE_LITTLE_LABYRINTH_459},
          {WORD_DOWN, PLACE_LITTLE_LABYRINTH_456}, {WORD_NORTH, PLACE_ANTECHAMBER}}},
        {PLACE_LITTLE_LABYRINTH_455,
         {{WORD_NORTH, PLACE_LITTLE_LABYRINTH_454}, {WORD_WEST, PLACE_LITTLE_LABYRINTH_458},
          {WORD_SOUTH, PLACE_LITTLE_LABYRINTH_456}, {WORD_UP, PLACE_LITTLE_LABYRINTH_457}}},
        {PLACE_LITTLE_LABYRINTH_456,
         {{WORD_NORTH, PLACE_LITTLE_LABYRINTH_455}, {WORD_WEST, PLACE_LITTLE_LABYRINTH_454},
          {WORD_SOUTH, PLACE_LITTLE_LABYRINTH_457}, {WORD_UP, PLACE_LITTLE_LABYRINTH_458}}},
        {PLACE_LITTLE_LABYRINTH_458,
         {{WORD_NORTH, PLACE_LITTLE_LABYRINTH_459}, {WORD_EAST, PLACE_LITTLE_LABYRINTH_454},
          {WORD_SOUTH, PLACE_LITTLE_LABYRINTH_457}, {WORD_DOWN, PLACE_LITTLE_LABYRINTH_456}}},
        {PLACE_LITTLE_LABYRINTH_459,
         {{WORD_WEST, PLACE_LITTLE_LABYRINTH_458}, {WORD_NORTH, PLACE_LITTLE_LABYRINTH_458},
          {WORD_EAST, PLACE_LITTLE_LABYRINTH_454}, {WORD_SOUTH, PLACE_LITTLE_LABYRINTH_457},
          {WORD_UP, PLACE_LITTLE_LABYRINTH_458}, {WORD_DOWN, PLACE_LITTLE_LABYRINTH_455}}},
    };
    for (const auto &[cell, ways] : labyrinth) expect_exits(cell, nullptr, ways, ways);
    const exit_map web_cell = {{WORD_NORTH, PLACE_LITTLE_LABYRINTH_455}, {WORD_WEST, PLACE_LITTLE_LABYRINTH_459},
                               {WORD_EAST, PLACE_LITTLE_LABYRINTH_456}, {WORD_UP, PLACE_LITTLE_LABYRINTH_458}};
    expect_exits(PLACE_LITTLE_LABYRINTH_457, web(0), web_cell, web_cell);
    expect_exits(PLACE_LITTLE_LABYRINTH_457, web(1), web_cell, web_cell);
    exit_map web_gone = web_cell;
    for (int w : {WORD_SOUTH, WORD_IN, WORD_HOLE, WORD_OPENING}) web_gone[w] = PLACE_DEAD_END_CELL;
    expect_exits(PLACE_LITTLE_LABYRINTH_457, web(2), web_gone, web_gone);

    // (The turn cycle reads "staircase" as the steps.)
    const exit_map foot = {{WORD_UP, PLACE_STAIR_LANDING}, {OBJ_STEPS, PLACE_STAIR_LANDING},
                           {OBJ_STAIRCASE, PLACE_STAIR_LANDING}, {WORD_IN, PLACE_BRINK_OF_DROP},
                           {WORD_SOUTH, PLACE_BRINK_OF_DROP}, {WORD_OPENING, PLACE_BRINK_OF_DROP},
                           {WORD_HOLE, PLACE_BRINK_OF_DROP}};
    expect_exits(PLACE_STAIR_FOOT, nullptr, foot, foot);
    const exit_map landing = {{WORD_DOWN, PLACE_STAIR_FOOT}, {WORD_UP, PLACE_CROSSWAYS},
                              {WORD_NORTHWEST, PLACE_GLINT_GROTTO}, {WORD_IN, PLACE_GLINT_GROTTO},
                              {PLACE_GLINT_GROTTO, PLACE_GLINT_GROTTO}, {WORD_ENTRANCE, PLACE_GLINT_GROTTO},
                              {OBJ_TRAPDOOR, PLACE_GLINT_GROTTO}};
    expect_exits(PLACE_STAIR_LANDING, nullptr, landing, landing);
    expect_exits(PLACE_BRINK_OF_DROP, nullptr, {}, {});
    // Climbing alone leads up; after GO it is a word of its own.
    const exit_map ledge_go = {{WORD_UP, PLACE_STAIR_SHAFT}, {OBJ_STEPS, PLACE_STAIR_SHAFT},
                               {OBJ_STAIRCASE, PLACE_STAIR_SHAFT}};
    exit_map ledge = ledge_go;
    ledge[WORD_CLIMB] = PLACE_STAIR_SHAFT;
    expect_exits(PLACE_LOWER_LEDGE, nullptr, ledge, ledge_go);
    const exit_map shaft = {{WORD_UP, PLACE_STAIRHEAD}, {WORD_DOWN, PLACE_LOWER_LEDGE}};
    expect_exits(PLACE_STAIR_SHAFT, nullptr, shaft, shaft);
    exit_map shaft_from_above = shaft, shaft_from_below = shaft;
    shaft_from_above[OBJ_STEPS] = shaft_from_above[OBJ_STAIRCASE] = PLACE_LOWER_LEDGE;
    shaft_from_below[7] = shaft_from_below[171] = 220;
    EXPECT_EQ(exits(PLACE_STAIR_SHAFT, came_from(PLACE_STAIRHEAD), false), shaft_from_above);
    EXPECT_EQ(exits(PLACE_STAIR_SHAFT, came_from(PLACE_LOWER_LEDGE), false), shaft_from_below);
}

// --- The ladder hall, the ladder top and the side cell ------------------------

TEST_F(Ladder, LadderHallRows) {
    check_place(PLACE_LADDER_HALL, {
        // The hall is tall: its roof is the rough rock the staircase climbs to.
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_LADDER_HALL, {{STOP_ARG, REPLY_CEILING, 14}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_LADDER_HALL, {{STOP_ARG, REPLY_CEILING, 14}}},
        // Steps are the staircase here, in the look and in the passage.
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_LADDER_HALL, {{STOP_ARG, 2933, 0}}},
        {nullptr, line({WORD_LOOK, WORD_HANDHOLDS}), PLACE_LADDER_HALL, {{STOP_ARG, 2933, 0}}},
        {came_from(PLACE_CHEST_ROOM), line({OBJ_STEPS}), PLACE_TIMEKEEPERS_ROOM, {}},
        {nullptr, line({OBJ_STEPS}), PLACE_LADDER_HALL, {{STOP, REPLY_WHICH_WAY, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_LADDER}), PLACE_LADDER_HALL, {{STOP_ARG, 2397, 0}}},
        {nullptr, line({WORD_PUSH, OBJ_LADDER}), PLACE_LADDER_HALL, {{STOP_ARG, 2397, 1}}},
        // Every way of naming the ladder with up or GO climbs it.
        {nullptr, line({OBJ_LADDER, WORD_UP}), PLACE_LADDER_TOP, {}},
        {nullptr, line({OBJ_LADDER, WORD_GO}), PLACE_LADDER_TOP, {}},
        {nullptr, line({WORD_GO, OBJ_LADDER}), PLACE_LADDER_TOP, {}},
        {nullptr, line({WORD_CLIMB, OBJ_LADDER}), PLACE_LADDER_TOP, {}},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_LADDER_TOP, {}},
        {nullptr, line({WORD_TAKE, WORD_CREVICE}), PLACE_LADDER_HALL, {}, 0},
    });
    // Past the look rows and the ladder's replies, the ladder top is told
    // it was come to from below.
    for (const std::string &typed : {line({WORD_TAKE, WORD_CREVICE}), line({WORD_NORTH})}) {
        fresh_world(PLACE_LADDER_HALL);
        value[PLACE_LADDER_TOP] = 1;
        at_place(typed);
        EXPECT_EQ(value[PLACE_LADDER_TOP], 0) << typed;
    }
    fresh_world(PLACE_LADDER_HALL);
    value[PLACE_LADDER_TOP] = 1;
    at_place(line({WORD_TAKE, OBJ_LADDER}));
    EXPECT_EQ(value[PLACE_LADDER_TOP], 1);
    fresh_world(PLACE_LADDER_HALL);
    at_place(line({WORD_TAKE, WORD_CREVICE}));
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
}

TEST_F(Ladder, LadderTopAndSideCellRows) {
    check_place(PLACE_LADDER_TOP, {
        // Looking at the ladder says its closer look and ends the turn.
        {nullptr, line({WORD_LOOK, OBJ_LADDER}), PLACE_LADDER_TOP, {{SAY_DETAIL | SAY_ARG, 78, 1}}},
        {nullptr, line({WORD_TAKE, OBJ_LADDER}), PLACE_LADDER_TOP, {{STOP_ARG, 2397, 2}}},
        {nullptr, line({WORD_DROP, OBJ_LADDER}), PLACE_LADDER_TOP, {{STOP_ARG, 2397, 2}}},
        {nullptr, line({WORD_PULL, OBJ_LADDER}), PLACE_LADDER_TOP, {{STOP_ARG, 2397, 3}}},
        {nullptr, line({WORD_WAVE, OBJ_LADDER}), PLACE_LADDER_TOP, {{STOP_ARG, 2397, 1}}},
        {nullptr, line({WORD_LOOK, WORD_BALCONY}), PLACE_LADDER_TOP, {{STOP, 3446, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_LADDER_TOP, {{STOP_ARG, REPLY_CEILING, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_LADDER_TOP, {{STOP, 3243, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PEG}), PLACE_LADDER_TOP, {}, 0},
        // The peg: going to it is being there; anything else does nothing.
        {nullptr, line({WORD_PULL, WORD_PEG}), PLACE_LADDER_TOP, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_GO, WORD_PEG}), PLACE_LADDER_TOP, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_PEG}), PLACE_LADDER_TOP, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // Looking at the peg is looking about; every command here tells the
    // description it is no longer the arrival.
    fresh_world(PLACE_LADDER_TOP);
    at_place(line({WORD_LOOK, WORD_PEG}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    EXPECT_EQ(value[PLACE_LADDER_TOP], 1);
    // What is let go of up here falls to the hall.
    fresh_world(PLACE_LADDER_TOP);
    at_place(line({WORD_DROP, OBJ_WATERSKIN}));
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_LADDER_HALL);
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_LADDER_HALL);
    EXPECT_EQ(value[VAR_DROP_TEXT], 1566);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1566);
    EXPECT_EQ(value[VAR_DROP_TEXT_MODE], 1);
    EXPECT_EQ(*bitword(VAR_DROP_TEXT), ref_mark);

    check_place(PLACE_SIDE_CELL, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_SIDE_CELL, {{STOP_ARG, REPLY_CEILING, 1}}},
    });
}

// --- The antechamber and the sluice --------------------------------------------

TEST_F(Ladder, AntechamberRows) {
    check_place(PLACE_ANTECHAMBER, {
        {nullptr, line({WORD_LOOK, WORD_PILLAR}), PLACE_ANTECHAMBER, {{STOP, 3115, 0}}},
        {nullptr, line({WORD_PUSH, WORD_PILLAR}), PLACE_ANTECHAMBER, {{STOP, 3116, 0}}},
        {nullptr, line({WORD_TAKE, WORD_PILLAR}), PLACE_ANTECHAMBER, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {state_of(OBJ_GIANT, 2), line({WORD_LOOK, OBJ_STATUETTE}), PLACE_ANTECHAMBER, {{STOP, 3440, 0}}},
        {state_of(OBJ_GIANT, 2), line({WORD_TAKE, OBJ_STATUETTE}), PLACE_ANTECHAMBER, {{STOP, 3440, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STATUETTE}), PLACE_ANTECHAMBER, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_ANTECHAMBER, {{TYPED, 3114, PLACE_CROSSWAYS}}},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_ANTECHAMBER, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
    });
    // In phase 4 a move first wakes the hills, then goes on; a look does
    // not wake them.
    fresh_world(PLACE_ANTECHAMBER);
    value[VAR_PHASE] = PHASE_DELIVERED;
    outcome o = at_place(line({WORD_NORTH}));
    EXPECT_EQ(o.place, PLACE_SLUICE);
    EXPECT_EQ(value[VAR_PHASE], 5);
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 1420, 0}}));
    fresh_world(PLACE_ANTECHAMBER);
    value[VAR_PHASE] = PHASE_DELIVERED;
    at_place(line({WORD_LOOK, WORD_PILLAR}));
    EXPECT_EQ(value[VAR_PHASE], 4);
}

TEST_F(Ladder, SluiceRows) {
    check_place(PLACE_SLUICE, {
        {nullptr, line({WORD_LOOK, OBJ_LEVER}), PLACE_SLUICE, {{TYPED, 2115, PLACE_SLUICE}}},
        {sluice_open, line({WORD_LOOK, WORD_FLOOR}), PLACE_SLUICE, {{TYPED, 2115, PLACE_SLUICE}}},
        // While shut, the hole and its lid are seen as the lid.
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_SLUICE, {{TYPED, 2115, PLACE_SLUICE}}},
        {nullptr, line({WORD_LOOK, WORD_LID}), PLACE_SLUICE, {{TYPED, 2115, PLACE_SLUICE}}},
        {sluice_open, line({WORD_LOOK, WORD_HOLE}), PLACE_SLUICE, {{STOP_ARG, 3114, WORD_HOLE}}},
        // The floodgate is described, one of two phrasings by a draw.
        {nullptr, line({WORD_LOOK, WORD_FLOODGATE}), PLACE_SLUICE, {{STOP, 3219, 0}}, 1, 1},
        // The outlet low in the wall, which the paid hint names (one of two
        // phrasings, by the draw the denial it stands for made).
        {nullptr, line({WORD_LOOK, OBJ_OUTLET}), PLACE_SLUICE, {{STOP, 3507, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_SLUICE, {{STOP, 3162, 0}}},
        {nullptr, line({OBJ_LIQUID_1}), PLACE_SLUICE, {{STOP, 3172, 0}}},
        // Drinking and pouring are left to the word procedures.
        {nullptr, line({WORD_CONSUME_LIQUID, OBJ_LIQUID_1}), PLACE_SLUICE, {}, 0},
        {nullptr, line({WORD_POUR}), PLACE_SLUICE, {}, 0},
        {nullptr, line({WORD_GO, PLACE_SLUICE}), PLACE_SLUICE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        // "Climb down the hole" and "climb in" count as moves.
        {sluice_open, line({WORD_CLIMB, WORD_HOLE}), PLACE_DRAIN_PASSAGE, {}},
        {sluice_open, line({WORD_CLIMB, WORD_IN}), PLACE_DRAIN_PASSAGE, {}},
    });
    // In the dark (where the turn cycle leaves a look to the place),
    // "stone" is the lever too, shown as the lever.
    for (const std::string &typed : {line({WORD_LOOK, OBJ_LEVER}), line({WORD_LOOK, WORD_STONE})}) {
        fresh_world(PLACE_SLUICE);
        light(false);
        outcome o = call(p241, typed);
        EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2388, 0}})) << typed;
        EXPECT_EQ(value[VAR_ARG2], OBJ_LEVER) << typed;
    }
    // The lever opens the way down and stops the countdown, unless the
    // hills have woken; it says so either way.
    for (int before : {0, 1, 2}) {
        fresh_world(PLACE_SLUICE);
        value[PLACE_SLUICE] = before;
        value[VAR_OUTLET_COUNTDOWN] = 3;
        outcome o = at_place(line({WORD_PULL, WORD_STONE}));
        EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 1706, PLACE_SLUICE}})) << before;
        EXPECT_EQ(o.loop, 1);
        EXPECT_EQ(value[PLACE_SLUICE], before == 2 ? 2 : 1) << before;
        EXPECT_EQ(value[VAR_OUTLET_COUNTDOWN], before == 2 ? 3 : -1) << before;
    }
    // The lever named otherwise is a feature for the last replies.
    fresh_world(PLACE_SLUICE);
    outcome o = at_place(line({WORD_TAKE, OBJ_LEVER}));
    EXPECT_EQ(o.loop, 0);
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
    EXPECT_EQ(value[PLACE_SLUICE], 0);
    // The hole is a feature only while the way down is open.
    for (int state : {0, 1}) {
        fresh_world(PLACE_SLUICE);
        value[PLACE_SLUICE] = state;
        at_place(line({WORD_TAKE, WORD_HOLE}));
        EXPECT_EQ(bool(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED)), state == 1);
    }
}

// --- The little labyrinth and the web ------------------------------------------

TEST_F(Ladder, LabyrinthRows) {
    for (int cell : {PLACE_LITTLE_LABYRINTH_454, PLACE_LITTLE_LABYRINTH_455, PLACE_LITTLE_LABYRINTH_456,
                     PLACE_LITTLE_LABYRINTH_458, PLACE_LITTLE_LABYRINTH_459}) {
        fresh_world(cell);
        outcome o = at_place(line({WORD_LOOK, WORD_TUNNEL}));
        EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}})) << cell;
        // The maze's own name: looked at, a look about; as a way, only the
        // cell by the antechamber answers it.
        fresh_world(cell);
        at_place(line({WORD_LOOK, PLACE_LABYRINTH_673}));
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << cell;
        fresh_world(cell);
        o = at_place(line({PLACE_LABYRINTH_673}));
        EXPECT_EQ(o.texts,
                  cell == PLACE_LITTLE_LABYRINTH_454 ? (std::vector<said>{{STOP, REPLY_THERE_ALREADY,
                  0}}) : std::vector<said>{}) << cell;
    }
    // 455 east and down, and 458 west and up, lead back to the same cell.
    for (auto [cell, word] : {std::pair{PLACE_LITTLE_LABYRINTH_455, WORD_EAST}, {PLACE_LITTLE_LABYRINTH_455, WORD_DOWN},
                              {PLACE_LITTLE_LABYRINTH_458, WORD_WEST}, {PLACE_LITTLE_LABYRINTH_458, WORD_UP}}) {
        fresh_world(cell);
        outcome o = at_place(line({word}));
        EXPECT_EQ(o.place, cell);
        EXPECT_EQ(o.loop, 1);
        EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    }
}

TEST_F(Ladder, WebRows) {
    auto axe_stuck = [] {
        value[OBJ_AXE] = 2;
        set_location(OBJ_AXE, PLACE_LITTLE_LABYRINTH_457);
        bitmod('s', OBJ_AXE, OFLAG_PORTABLE);
    };
    auto spider = [] { set_location(OBJ_SPIDER, PLACE_LITTLE_LABYRINTH_457); };
    check_place(PLACE_LITTLE_LABYRINTH_457, {
        {nullptr, line({WORD_LOOK, WORD_STRANDS}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 3437, 0}}},
        // The opening behind the web, named as typed, is not there yet.
        {web(1), line({WORD_LOOK, WORD_HOLE}), PLACE_LITTLE_LABYRINTH_457,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
        {web(0), line({WORD_HOLE, WORD_LOOK}), PLACE_LITTLE_LABYRINTH_457,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG1}}, 1, 1},
        {web(2), line({WORD_LOOK, WORD_OPENING}), PLACE_LITTLE_LABYRINTH_457, {{TYPED, 2754, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_LITTLE_LABYRINTH_457,
         {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        // The way on: the spider's web bars it, torn or whole.
        {web(0), line({WORD_SOUTH}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 1785, 0}}},
        {web(1), line({WORD_GO, WORD_OPENING}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 1811, 0}}},
        {web(2), line({WORD_IN, WORD_HOLE}), PLACE_DEAD_END_CELL, {}},
        {both(spider, [] { carry(OBJ_AXE); }), line({WORD_THROW, OBJ_AXE}), PLACE_LITTLE_LABYRINTH_457,
         {{STOP, 1804, 0}}},
        {nullptr, line({WORD_THROW, OBJ_AXE}), PLACE_LITTLE_LABYRINTH_457, {}, 0},
        {axe_stuck, line({WORD_TAKE, OBJ_AXE}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 1785, 0}}},
        // "Take" alone: the axe is the one thing here to take.
        {axe_stuck, line({WORD_TAKE}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 1785, 0}}},
        {web(1), line({WORD_TAKE, OBJ_SPRITE}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 1812, 0}}},
        {web(1), line({WORD_ATTACK, OBJ_SPRITE}), PLACE_LITTLE_LABYRINTH_457, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {web(0), line({WORD_TAKE, OBJ_SPRITE}), PLACE_LITTLE_LABYRINTH_457, {}, 0},
        {nullptr, line({WORD_PULL, OBJ_WEB}), PLACE_LITTLE_LABYRINTH_457, {{STOP, 3439, 0}}},
        {nullptr, line({WORD_BREAK, WORD_STRANDS}), PLACE_LITTLE_LABYRINTH_457, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
    });
    // The axe thrown at the spider stays here, stuck.
    fresh_world(PLACE_LITTLE_LABYRINTH_457);
    spider();
    carry(OBJ_AXE);
    at_place(line({WORD_THROW, OBJ_AXE}));
    EXPECT_EQ(location[OBJ_AXE], PLACE_LITTLE_LABYRINTH_457);
    EXPECT_EQ(value[OBJ_AXE], 2);
    // In the dark the way on kills, whatever the web.
    fresh_world(PLACE_LITTLE_LABYRINTH_457);
    web(2)();
    light(false);
    outcome o = at_place(line({WORD_SOUTH}));
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 2091, 0}}));
    EXPECT_EQ(value[VAR_DEATHS], 1);
}

// --- The stair foot, the landing, the brink, the ledge and the shaft -----------

TEST_F(Ladder, StairFootAndLandingRows) {
    check_place(PLACE_STAIR_FOOT, {
        // A bare "read" reads the glyphs.
        {nullptr, line({WORD_READ}), PLACE_STAIR_FOOT, {{STOP_ARG, 1933, OBJ_GLYPHS}}},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_STAIR_FOOT, {{TYPED, REPLY_NOT_FROM_THE_ROCK, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_CISTERN}), PLACE_STAIR_FOOT, {{STOP, 3187, 0}}},
        {nullptr, line({WORD_BREAK, WORD_CISTERN}), PLACE_STAIR_FOOT, {{STOP, 3186, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CROSSWAY}), PLACE_STAIR_FOOT, {{STOP, 3184, 0}}},
        {nullptr, line({WORD_CLOSE, PLACE_CROSSWAY}), PLACE_STAIR_FOOT, {{TYPED, 3185, VAR_ARG1}}},
        {nullptr, line({WORD_BREAK, PLACE_CROSSWAY}), PLACE_STAIR_FOOT,
         {{TYPED, REPLY_NOT_FROM_THE_ROCK, PLACE_CROSSWAY}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STAIR_FOOT, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_STAIR_FOOT, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_STAIR_FOOT, {{STOP_ARG, REPLY_CEILING, 14}}},
        {nullptr, line({WORD_OPENING}), PLACE_BRINK_OF_DROP, {{0, 1704, 0}}},
    });
    // The cistern and the crossway named otherwise are features.
    for (int feature : {WORD_CISTERN, PLACE_CROSSWAY}) {
        fresh_world(PLACE_STAIR_FOOT);
        outcome o = at_place(line({WORD_TAKE, feature}));
        EXPECT_EQ(o.loop, 0);
        EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
    }
    check_place(PLACE_STAIR_LANDING, {
        {nullptr, line({WORD_LOOK, WORD_ENTRANCE}), PLACE_STAIR_LANDING, {{STOP_ARG, 3097, WORD_ENTRANCE}}},
        {nullptr, line({WORD_LOOK, OBJ_TRAPDOOR}), PLACE_STAIR_LANDING, {{STOP, 3096, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STAIR_LANDING, {{STOP, 2748, 0}}, 1, 1},
    });
}

TEST_F(Ladder, BrinkRows) {
    check_place(PLACE_BRINK_OF_DROP, {
        // The winch refused as the verb works it.
        {nullptr, line({WORD_TAKE, OBJ_WINCH}), PLACE_BRINK_OF_DROP, {{STOP_ARG, 1697, 1}}},
        {nullptr, line({WORD_TOGGLE_LIGHT, OBJ_WINCH}), PLACE_BRINK_OF_DROP, {{STOP_ARG, 1697, 0}}},
        {nullptr, line({WORD_RUB, OBJ_WINCH}), PLACE_BRINK_OF_DROP, {{STOP_ARG, 1697, 2}}},
        {nullptr, line({WORD_PUSH, OBJ_WINCH}), PLACE_BRINK_OF_DROP, {{STOP_ARG, 1697, 3}}},
        {nullptr, line({WORD_LOOK, PLACE_DRUM_CHAMBER}), PLACE_BRINK_OF_DROP, {{STOP, 3525, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_WINCH}), PLACE_BRINK_OF_DROP, {}, 0},
        {nullptr, line({WORD_LOOK, OBJ_STAIRCASE}), PLACE_BRINK_OF_DROP, {{STOP, 3082, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_BRINK_OF_DROP, {{STOP, 3084, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_BRINK_OF_DROP, {{STOP, 3085, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STONEWORK}), PLACE_BRINK_OF_DROP, {{STOP, 3086, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CROSSWAY}), PLACE_BRINK_OF_DROP, {{STOP, 3087, 0}}},
        {nullptr, line({WORD_PUSH, PLACE_CROSSWAY}), PLACE_BRINK_OF_DROP, {{TYPED, 2493, PLACE_CROSSWAY}}},
        {nullptr, line({WORD_PULL, PLACE_CROSSWAY}), PLACE_BRINK_OF_DROP, {{TYPED, 2492, PLACE_CROSSWAY}}},
        // No way off on foot.
        {nullptr, line({OBJ_STEPS}), PLACE_BRINK_OF_DROP, {{STOP, 2913, 0}}},
        {nullptr, line({WORD_GO, WORD_OUT}), PLACE_BRINK_OF_DROP, {{STOP, 2913, 0}}},
        {nullptr, line({WORD_DOWN}), PLACE_BRINK_OF_DROP, {{STOP, 1838, 0}}},
        {nullptr, line({WORD_DOWN, OBJ_BEAM}), PLACE_BRINK_OF_DROP, {{STOP, 1838, 0}}},
    });
    // What is let go of falls down the drop, except what would not go.
    for (int thing : {OBJ_WATERSKIN, OBJ_INGOT}) {
        fresh_world(PLACE_BRINK_OF_DROP);
        carry(thing);
        if (thing == OBJ_INGOT) bitmod('s', thing, OFLAG_BLOCKS_PASSAGE);
        at_place(line({WORD_DROP, thing}));
        const bool falls = thing == OBJ_WATERSKIN;
        EXPECT_EQ(value[VAR_LANDING_PLACE], falls ? PLACE_BOTTOM_OF_FALL : PLACE_BRINK_OF_DROP) << thing;
        EXPECT_EQ(value[VAR_DROP_PLACE], falls ? PLACE_BOTTOM_OF_FALL : PLACE_BRINK_OF_DROP) << thing;
        EXPECT_EQ(value[VAR_DROP_TEXT], falls ? 2099 : 0) << thing;
        EXPECT_EQ(value[VAR_DROP_TEXT_MODE], falls ? 1 : 0) << thing;
    }
    // A bare "drop" names no thing: the drop still takes what falls.
    fresh_world(PLACE_BRINK_OF_DROP);
    at_place(line({WORD_DROP}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_BOTTOM_OF_FALL);
}

TEST_F(Ladder, LowerLedgeAndShaftRows) {
    auto orb_on_the_brink = [] { set_location(OBJ_ORB, PLACE_BRINK_OF_DROP); };
    check_place(PLACE_LOWER_LEDGE, {
        {nullptr, line({WORD_CLIMB}), PLACE_STAIR_SHAFT, {}},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_STAIR_SHAFT, {}},
        {nullptr, line({WORD_CLIMB, OBJ_STEPS}), PLACE_STAIR_SHAFT, {}},
        {nullptr, line({WORD_GO, WORD_CLIMB}), PLACE_LOWER_LEDGE, {{STOP, 2161, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_BEAM}), PLACE_LOWER_LEDGE, {{STOP, 2161, 0}}},
        {orb_on_the_brink, line({WORD_LOOK, OBJ_ORB}), PLACE_LOWER_LEDGE, {{STOP, 3198, 0}}},
        {orb_on_the_brink, line({WORD_TAKE, OBJ_ORB}), PLACE_LOWER_LEDGE, {{STOP, 1698, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_ORB}), PLACE_LOWER_LEDGE, {}, 0},
        {nullptr, line({WORD_TAKE, OBJ_WINCH}), PLACE_LOWER_LEDGE, {{STOP_ARG, 1697, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_LOWER_LEDGE, {{0, 3242, 0}, {STOP, LINE_BREAK, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_BEAM}), PLACE_LOWER_LEDGE, {{TYPED, 2952, OBJ_BEAM}}},
        {nullptr, line({WORD_LOOK, PLACE_CROSSWAY}), PLACE_LOWER_LEDGE, {{TYPED, 2951, PLACE_CROSSWAY}}},
        {nullptr, line({WORD_PULL, OBJ_BEAM}), PLACE_LOWER_LEDGE, {{STOP, 2159, 0}}},
        {nullptr, line({WORD_GO, WORD_IN}), PLACE_LOWER_LEDGE, {{STOP, 2913, 0}}},
    });
    // A thing carried and thrown falls into the drop, and now and then
    // knocks the orb off the brink.
    fresh_world(PLACE_LOWER_LEDGE);
    carry(OBJ_WATERSKIN);
    outcome o = at_place(line({WORD_THROW, OBJ_WATERSKIN}));
    EXPECT_EQ(location[OBJ_WATERSKIN], PLACE_BOTTOM_OF_FALL);
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(o.draws, 1);
    fresh_world(PLACE_LOWER_LEDGE);
    orb_on_the_brink();
    carry(OBJ_WATERSKIN);
    rseed = seed_where({100}, [](const std::vector<int> &d) { return d[0] < 10; });
    o = at_place(line({WORD_THROW, OBJ_WATERSKIN}));
    EXPECT_EQ(location[OBJ_ORB], PLACE_BOTTOM_OF_FALL);
    EXPECT_EQ(o.texts.back(), (said{0, 2788, 0}));
    // Not with the prowler by, nor a thing not carried.
    fresh_world(PLACE_LOWER_LEDGE);
    carry(OBJ_WATERSKIN);
    carry(OBJ_ATTACKER);
    at_place(line({WORD_THROW, OBJ_WATERSKIN}));
    EXPECT_EQ(location[OBJ_WATERSKIN], PLACE_CARRIED);
    fresh_world(PLACE_LOWER_LEDGE);
    set_location(OBJ_WATERSKIN, PLACE_LOWER_LEDGE);
    at_place(line({WORD_THROW, OBJ_WATERSKIN}));
    EXPECT_EQ(location[OBJ_WATERSKIN], PLACE_LOWER_LEDGE);

    check_place(PLACE_STAIR_SHAFT, {
        {nullptr, line({WORD_LOOK, OBJ_STAIRCASE}), PLACE_STAIR_SHAFT, {{0, 3242, 0}, {STOP, LINE_BREAK, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SILVER}), PLACE_STAIR_SHAFT, {{STOP, 3179, 0}}},
        {nullptr, line({WORD_TAKE, WORD_SILVER}), PLACE_STAIR_SHAFT, {{STOP, 3179, 0}}},
        {nullptr, line({WORD_LOOK, WORD_GRAFFITI}), PLACE_STAIR_SHAFT, {{STOP, 3178, 0}}},
        {nullptr, line({WORD_GO, WORD_STAIRWELL}), PLACE_STAIR_SHAFT, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // Every move here, even one that leads nowhere, sees the orb; a throw
    // sends things down to the ledge.
    for (const std::string &typed : {line({WORD_GO, WORD_WEST}), line({WORD_STAIRWELL})}) {
        fresh_world(PLACE_STAIR_SHAFT);
        at_place(typed);
        EXPECT_TRUE(bitest(OBJ_ORB, OFLAG_SEEN)) << typed;
    }
    fresh_world(PLACE_STAIR_SHAFT);
    at_place(line({WORD_TAKE, WORD_STAIRWELL}));
    EXPECT_FALSE(bitest(OBJ_ORB, OFLAG_SEEN));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_LOWER_LEDGE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1669);
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Ladder, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_LADDER_HALL, WORD_BALCONY, 2919}, {PLACE_LADDER_HALL, WORD_SPIRAL, 2933}, {PLACE_SLUICE, WORD_LID, 2115},
        {PLACE_STAIR_LANDING, WORD_LANDING, REPLY_STANDING_ON}, {PLACE_BRINK_OF_DROP, WORD_BRINK, 3085},
        {PLACE_BRINK_OF_DROP, OBJ_CHUTE, 3083}, {PLACE_BRINK_OF_DROP, WORD_STAIRWELL, 3087},
        {PLACE_LOWER_LEDGE, WORD_LEDGE, REPLY_STANDING_ON}, {PLACE_LOWER_LEDGE, WORD_STAIRWELL, REPLY_NOTHING_ODD},
        {PLACE_BRINK_OF_DROP, WORD_DOWN, REPLY_LOOK_DOWN}, {PLACE_LOWER_LEDGE, WORD_DOWN, REPLY_LOOK_DOWN},
    });
}

// What the descriptions name farther off, or by another word, answers a
// look typed in full; the water roaring below the brink is answered only
// while the player has no water of their own at hand.
TEST_F(Ladder, NamedThingsAnswerExamine) {
    expect_replies({
        {PLACE_ANTECHAMBER, "examine antechamber", {STOP_ARG, 3514, 0}},
        {PLACE_ANTECHAMBER, "examine sluice", {STOP_ARG, 3514, 1}},
        {PLACE_ANTECHAMBER, "examine labyrinth", {STOP_ARG, 3514, 2}},
        {PLACE_SLUICE, "examine basin", {STOP_ARG, 3514, 3}},
        {PLACE_STAIR_LANDING, "examine crossways", {STOP_ARG, 3514, 4}},
        {PLACE_STAIR_LANDING, "examine grotto", {STOP_ARG, 3514, 5}},
        {PLACE_BRINK_OF_DROP, "examine water", {STOP_ARG, 3514, 6}},
        {PLACE_BRINK_OF_DROP, "examine drop", {STOP_ARG, REPLY_LOOK_DOWN, 1}},
        {PLACE_LOWER_LEDGE, "examine drop", {STOP_ARG, REPLY_LOOK_DOWN, 1}},
        {PLACE_LOWER_LEDGE, "examine brink", {STOP, 3081, 0}},
        {PLACE_STAIR_SHAFT, "examine stairhead", {STOP_ARG, 3514, 7}},
        {PLACE_STAIR_SHAFT, "examine ledge", {STOP_ARG, 3514, 8}},
        {PLACE_STAIR_SHAFT, "examine drop", {STOP_ARG, 3514, 8}},
    });
    fresh_world(PLACE_BRINK_OF_DROP);
    carry(OBJ_LIQUID_1);
    // The player's own water is left to be described as carried.
    for (const said &t : at_place("examine water").texts) EXPECT_NE(t.text, 3514);
}

// What the looks of the ladder region describe answers as they describe
// it: the sluice's slimy walls are its basin's, the side cell's worn walls,
// the glyphs round the stair foot, the crack in the antechamber's roof; the
// passages and the hall seen from elsewhere; and the water far below the
// brink is out of reach.
TEST_F(Ladder, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_SLUICE, "examine walls", {STOP_ARG, 3514, 3}},
        {PLACE_SLUICE, "touch basin", {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2}},
        {PLACE_SIDE_CELL, "examine walls", {STOP_ARG, 3514, 9}},
        {PLACE_STAIR_FOOT, "examine walls", {STOP_ARG, 3514, 10}},
        {PLACE_ANTECHAMBER, "examine roof", {STOP, 3117, 0}},
        {PLACE_ANTECHAMBER, "examine passage", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
        {PLACE_LADDER_HALL, "examine passages", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
        {PLACE_LADDER_TOP, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_BRINK_OF_DROP, "take water", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_BRINK_OF_DROP, "examine rock", {STOP, 3085, 0}},
    });
    for (int k = 9; k <= 10; k++) EXPECT_FALSE(wording({SAY_ARG, 3514, k}).empty()) << k;
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the places' own guards, or are refused; the sluice's
// outlet and floodgate answer as the paid hint and the look name them.
TEST_F(Ladder, WaysOfTheLooks) {
    const std::vector<look_case> cases = {
        // The places the looks name are gone to the way they lie.
        {PLACE_LADDER_TOP, nullptr, "go to hall", PLACE_LADDER_TOP, 0},
        {PLACE_LADDER_HALL, nullptr, "follow staircase", PLACE_LADDER_HALL, TEXT_WHICH_WAY},
        {PLACE_LADDER_HALL, nullptr, "go through staircase", PLACE_LADDER_HALL, TEXT_WHICH_WAY},
        {PLACE_LADDER_HALL, nullptr, "enter crevice", PLACE_TIMEKEEPERS_ROOM, 0},
        {PLACE_LADDER_HALL, nullptr, "go through hole", PLACE_CHEST_ROOM, 0},
        {PLACE_LADDER_HALL, nullptr, "climb handholds", PLACE_TIMEKEEPERS_ROOM, 0},
        {PLACE_LADDER_HALL, nullptr, "follow ladder", PLACE_LADDER_HALL, 0},
        {PLACE_LADDER_HALL, nullptr, "follow passages", PLACE_LADDER_HALL, 0},
        {PLACE_LADDER_HALL, nullptr, "climb down", PLACE_CHEST_ROOM, 0},
        // "Climb up" alone is the ladder; up the crevice, the staircase or
        // the handholds, it is the way up they lead.
        {PLACE_LADDER_HALL, nullptr, "climb up", PLACE_LADDER_TOP, 0},
        {PLACE_LADDER_HALL, nullptr, "climb up ladder", PLACE_LADDER_TOP, 0},
        {PLACE_LADDER_HALL, nullptr, "climb up crevice", PLACE_TIMEKEEPERS_ROOM, 0},
        {PLACE_LADDER_HALL, nullptr, "climb up staircase", PLACE_TIMEKEEPERS_ROOM, 0},
        {PLACE_LADDER_HALL, nullptr, "climb down hole", PLACE_CHEST_ROOM, 0},
        {PLACE_LADDER_TOP, nullptr, "climb ladder", PLACE_LADDER_HALL, 0},
        {PLACE_LADDER_TOP, nullptr, "climb down", PLACE_LADDER_HALL, 0},
        {PLACE_SIDE_CELL, nullptr, "enter hall", PLACE_SIDE_CELL, 0},
        {PLACE_ANTECHAMBER, nullptr, "go through opening", PLACE_SLUICE, 0},
        {PLACE_ANTECHAMBER, nullptr, "follow passage", PLACE_ANTECHAMBER, 0},
        {PLACE_ANTECHAMBER, nullptr, "follow way", PLACE_ANTECHAMBER, 0},
        {PLACE_SLUICE, nullptr, "follow passage", PLACE_ANTECHAMBER, 0},
        {PLACE_SLUICE, sluice_open, "climb down", PLACE_DRAIN_PASSAGE, 0},
        {PLACE_SLUICE, sluice_open, "go through hole", PLACE_DRAIN_PASSAGE, 0},
        {PLACE_SLUICE, nullptr, "climb down", PLACE_SLUICE, 3506},
        {PLACE_SLUICE, nullptr, "examine outlet", PLACE_SLUICE, 3507},
        {PLACE_SLUICE, nullptr, "examine floodgate", PLACE_SLUICE, 3219},
        {PLACE_LITTLE_LABYRINTH_457, web(0), "follow passage", PLACE_LITTLE_LABYRINTH_457, 0},
        {PLACE_STAIR_FOOT, nullptr, "follow steps", PLACE_STAIR_LANDING, 0},
        {PLACE_STAIR_FOOT, nullptr, "enter opening", PLACE_BRINK_OF_DROP, 1704},
        {PLACE_STAIR_LANDING, nullptr, "follow steps", PLACE_STAIR_LANDING, 0},
        {PLACE_STAIR_LANDING, nullptr, "climb steps", PLACE_CROSSWAYS, 0},
        {PLACE_STAIR_LANDING, nullptr, "enter entrance", PLACE_GLINT_GROTTO, 0},
        {PLACE_LOWER_LEDGE, nullptr, "follow steps", PLACE_STAIR_SHAFT, 0},
        {PLACE_STAIR_SHAFT, nullptr, "follow stair", PLACE_STAIR_SHAFT, 0},
        {PLACE_STAIR_SHAFT, nullptr, "climb stair", PLACE_STAIRHEAD, 0},
        {PLACE_STAIR_SHAFT, nullptr, "read shaft", PLACE_STAIR_SHAFT, 3178},
        {PLACE_STAIR_SHAFT, nullptr, "follow ledge", PLACE_STAIR_SHAFT, 0},
        {PLACE_STAIR_SHAFT, nullptr, "climb up", PLACE_STAIRHEAD, 0},
    };
    expect_turns(cases);
}


// What the looks put elsewhere, below, overhead or across is so to every
// verb: the hall below the balcony and east of the side cell, the sluice
// and the crossways seen from the antechamber, the crossway and the dry
// cistern high over the brink, the brink across the shaft from the lower
// ledge; the water that wore the side cell's walls is long gone, and the
// water heard below the stair foot's cistern is far below it.
TEST_F(Ladder, WhereTheLooksPutThings) {
    const std::vector<where_case> cases = {
        {PLACE_LADDER_TOP, nullptr, WORD_HALL, WHERE_FAR, WORD_DOWN},
        {PLACE_LADDER_TOP, nullptr, WORD_LEDGE, WHERE_AROUND, 0},
        {PLACE_SIDE_CELL, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_ANTECHAMBER, nullptr, PLACE_SLUICE, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_ANTECHAMBER, nullptr, PLACE_LABYRINTH_673, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_ANTECHAMBER, nullptr, PLACE_CROSSWAYS, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_SLUICE, nullptr, PLACE_ANTECHAMBER, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_LITTLE_LABYRINTH_457, nullptr, WORD_PASSAGE, WHERE_AT_HAND, WORD_SOUTH},
        {PLACE_STAIR_FOOT, nullptr, OBJ_LIQUID_1, WHERE_FAR, 0},
        {PLACE_STAIR_LANDING, nullptr, PLACE_CROSSWAYS, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_STAIR_LANDING, nullptr, PLACE_GLINT_GROTTO, WHERE_ELSEWHERE, WORD_NORTHWEST},
        {PLACE_BRINK_OF_DROP, nullptr, PLACE_CROSSWAY, WHERE_FAR, 0},
        {PLACE_BRINK_OF_DROP, nullptr, WORD_CISTERN, WHERE_FAR, 0},
        {PLACE_LOWER_LEDGE, nullptr, WORD_SHELF, WHERE_FAR, 0},
        {PLACE_LOWER_LEDGE, nullptr, WORD_STAIRS, WHERE_AT_HAND, WORD_UP},
        {PLACE_STAIR_SHAFT, nullptr, PLACE_STAIRHEAD, WHERE_ELSEWHERE, WORD_UP},
    };
    expect_where(cases);
    // What each thing is there: the dry cistern an opening, the winch's drum
    // no chamber, the side cell's water gone.
    fresh_world(PLACE_STAIR_FOOT);
    EXPECT_EQ(thing_of(WORD_CISTERN).kind, KIND_OPENING);
    fresh_world(PLACE_LOWER_LEDGE);
    EXPECT_EQ(thing_of(PLACE_DRUM_CHAMBER).kind, KIND_BUILT);
    fresh_world(PLACE_SIDE_CELL);
    EXPECT_EQ(thing_of(OBJ_LIQUID_1).water, WATER_GONE);
}

}  // namespace
