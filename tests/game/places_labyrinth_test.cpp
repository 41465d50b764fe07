// The labyrinth: every cell's ways, the onward words through the cells with
// two ways (by where the player came from), at the forks and out of the dead
// ends; the gateway's ramp, the undercroft, the shelf of the opal and the
// heart with its word back to the gateway.
#include "places.h"

namespace {

using namespace game_test;

class Labyrinth : public GameTest {};

using exit_map = std::map<int, int>;

constexpr int ONWARD[] = {WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR};

// The dead ends' one way also takes the onward words and "out".
exit_map dead_end(int word, int to) {
    return {{word, to}, {WORD_OUT, to}, {WORD_PASSAGE, to}, {WORD_TUNNEL, to}, {PLACE_CORRIDOR, to}};
}

// Each cell's compass ways.
const std::map<int, exit_map> CELLS = {
    {PLACE_LABYRINTH_391, {{WORD_WEST, PLACE_LABYRINTH_393}, {WORD_NORTH, PLACE_LABYRINTH_392}}},
    {PLACE_LABYRINTH_392, dead_end(WORD_SOUTH, PLACE_LABYRINTH_391)},
    {PLACE_LABYRINTH_393,
     {{WORD_EAST, PLACE_LABYRINTH_391}, {WORD_WEST, PLACE_LABYRINTH_395}, {WORD_NORTH, PLACE_LABYRINTH_394}}},
    {PLACE_LABYRINTH_394, {{WORD_NORTH, PLACE_UNDERCROFT}, {WORD_SOUTH, PLACE_LABYRINTH_393}}},
    {PLACE_LABYRINTH_395, {{WORD_EAST, PLACE_LABYRINTH_393}, {WORD_NORTH, PLACE_LABYRINTH_396}}},
    {PLACE_LABYRINTH_396, dead_end(WORD_SOUTH, PLACE_LABYRINTH_395)},
    {PLACE_LABYRINTH_397, {{WORD_EAST, PLACE_UNDERCROFT}, {WORD_WEST, PLACE_LABYRINTH_398}}},
    {PLACE_LABYRINTH_398, {{WORD_NORTHEAST, PLACE_LABYRINTH_397}, {WORD_SOUTH, PLACE_LABYRINTH_399}}},
    {PLACE_LABYRINTH_399,
     {{WORD_NORTH, PLACE_LABYRINTH_398}, {WORD_SOUTH, PLACE_LABYRINTH_400}, {WORD_WEST, PLACE_LABYRINTH_402}}},
    {PLACE_LABYRINTH_400, dead_end(WORD_NORTH, PLACE_LABYRINTH_399)},
    {PLACE_LABYRINTH_401, dead_end(WORD_NORTH, PLACE_LABYRINTH_402)},
    {PLACE_LABYRINTH_402,
     {{WORD_EAST, PLACE_LABYRINTH_399}, {WORD_SOUTH, PLACE_LABYRINTH_401}, {WORD_NORTH, PLACE_LABYRINTH_403}}},
    {PLACE_LABYRINTH_403, {{WORD_SOUTH, PLACE_LABYRINTH_402}, {WORD_NORTHWEST, PLACE_LABYRINTH_404}}},
    {PLACE_LABYRINTH_404, {{WORD_EAST, PLACE_LABYRINTH_403}, {WORD_WEST, PLACE_LABYRINTH_405}}},
    {PLACE_LABYRINTH_405,
     {{WORD_NORTHEAST, PLACE_LABYRINTH_404}, {WORD_SOUTH, PLACE_LABYRINTH_406}, {WORD_WEST, PLACE_LABYRINTH_409}}},
    {PLACE_LABYRINTH_406, {{WORD_NORTH, PLACE_LABYRINTH_405}, {WORD_SOUTH, PLACE_LABYRINTH_407}}},
    {PLACE_LABYRINTH_407, dead_end(WORD_NORTH, PLACE_LABYRINTH_406)},
    {PLACE_LABYRINTH_408, dead_end(WORD_NORTH, PLACE_LABYRINTH_410)},
    {PLACE_LABYRINTH_409,
     {{WORD_EAST, PLACE_LABYRINTH_405}, {WORD_SOUTH, PLACE_LABYRINTH_410}, {WORD_NORTHWEST, PLACE_LABYRINTH_411}}},
    {PLACE_LABYRINTH_410, {{WORD_SOUTH, PLACE_LABYRINTH_408}, {WORD_NORTH, PLACE_LABYRINTH_409}}},
    {PLACE_LABYRINTH_411, {{WORD_EAST, PLACE_LABYRINTH_409}, {WORD_WEST, PLACE_LABYRINTH_412}}},
    {PLACE_LABYRINTH_412, {{WORD_NORTHEAST, PLACE_LABYRINTH_411}, {WORD_SOUTH, PLACE_LABYRINTH_413}}},
    {PLACE_LABYRINTH_413,
     {{WORD_NORTH, PLACE_LABYRINTH_412}, {WORD_SOUTH, PLACE_LABYRINTH_414}, {WORD_WEST, PLACE_LABYRINTH_416},
      {WORD_NORTHWEST, PLACE_LABYRINTH_417}}},
    {PLACE_LABYRINTH_414, {{WORD_NORTH, PLACE_LABYRINTH_413}, {WORD_WEST, PLACE_LABYRINTH_415}}},
    {PLACE_LABYRINTH_415, {{WORD_EAST, PLACE_LABYRINTH_414}, {WORD_NORTH, PLACE_LABYRINTH_416}}},
    {PLACE_LABYRINTH_416, {{WORD_EAST, PLACE_LABYRINTH_413}, {WORD_SOUTH, PLACE_LABYRINTH_415}}},
    {PLACE_LABYRINTH_417, {{WORD_SOUTHEAST, PLACE_LABYRINTH_413}, {WORD_NORTHWEST, PLACE_LABYRINTH_418}}},
    {PLACE_LABYRINTH_418, {{WORD_EAST, PLACE_LABYRINTH_417}, {WORD_WEST, PLACE_LABYRINTH_419}}},
    {PLACE_LABYRINTH_419,
     {{WORD_NORTHEAST, PLACE_LABYRINTH_418}, {WORD_SOUTH, PLACE_LABYRINTH_420}, {WORD_WEST, PLACE_LABYRINTH_425}}},
    {PLACE_LABYRINTH_420,
     {{WORD_NORTH, PLACE_LABYRINTH_419}, {WORD_SOUTH, PLACE_LABYRINTH_421}, {WORD_WEST, PLACE_LABYRINTH_423},
      {WORD_NORTHWEST, PLACE_LABYRINTH_424}}},
    {PLACE_LABYRINTH_421, {{WORD_NORTH, PLACE_LABYRINTH_420}, {WORD_NORTHWEST, PLACE_LABYRINTH_422}}},
    {PLACE_LABYRINTH_422, {{WORD_SOUTHEAST, PLACE_LABYRINTH_421}, {WORD_NORTH, PLACE_LABYRINTH_423}}},
    {PLACE_LABYRINTH_423, {{WORD_EAST, PLACE_LABYRINTH_420}, {WORD_SOUTH, PLACE_LABYRINTH_422}}},
    {PLACE_LABYRINTH_424, {{WORD_SOUTHEAST, PLACE_LABYRINTH_420}, {WORD_NORTH, PLACE_LABYRINTH_425}}},
    {PLACE_LABYRINTH_425,
     {{WORD_EAST, PLACE_LABYRINTH_419}, {WORD_SOUTH, PLACE_LABYRINTH_424}, {WORD_NORTHWEST, PLACE_HEART_OF_LABYRINTH}}},
};

// As one-word commands, and after GO (two sweeps, so that they run side by
// side).
TEST_F(Labyrinth, EveryCellsWays) {
    for (const auto &[cell, want] : CELLS) EXPECT_EQ(exits(cell, nullptr, false), want) << cell;
}
TEST_F(Labyrinth, EveryCellsWaysAfterGo) {
    for (const auto &[cell, want] : CELLS) EXPECT_EQ(exits(cell, nullptr, true), want) << cell;
}

TEST_F(Labyrinth, EndsWays) {
    const exit_map gateway = {{WORD_NORTHWEST, PLACE_LABYRINTH_APPROACH}, {WORD_DOWN, PLACE_UNDERCROFT},
                              {WORD_EAST, PLACE_UNDERCROFT}, {PLACE_UNDERCROFT, PLACE_UNDERCROFT},
                              {PLACE_LABYRINTH_673, PLACE_UNDERCROFT}, {WORD_RAMP, PLACE_UNDERCROFT}};
    EXPECT_EQ(exits(PLACE_GATEWAY, nullptr, false), gateway);
    EXPECT_EQ(exits(PLACE_GATEWAY, nullptr, true), gateway);
    const exit_map undercroft = {{WORD_SOUTH, PLACE_LABYRINTH_394}, {WORD_NORTHWEST, PLACE_LABYRINTH_397}};
    EXPECT_EQ(exits(PLACE_UNDERCROFT, nullptr, false), undercroft);
    EXPECT_EQ(exits(PLACE_UNDERCROFT, nullptr, true), undercroft);
    exit_map heart = dead_end(WORD_EAST, PLACE_LABYRINTH_425);
    heart[WORD_MAGIC_TRAVEL_3] = PLACE_GATEWAY;
    EXPECT_EQ(exits(PLACE_HEART_OF_LABYRINTH, nullptr, false), heart);
    EXPECT_EQ(exits(PLACE_HEART_OF_LABYRINTH, nullptr, true), heart);
}

// Through a cell with two ways the onward words lead on to the end not come
// from; from anywhere else (here, as after a restore) they ask which way.
TEST_F(Labyrinth, OnThroughTheCellsWithTwoWays) {
    struct pair {
        int cell, a, c;
    };
    const pair pairs[] = {
        {PLACE_LABYRINTH_391, PLACE_LABYRINTH_392, PLACE_LABYRINTH_393},
        {PLACE_LABYRINTH_394, PLACE_UNDERCROFT, PLACE_LABYRINTH_393},
        {PLACE_LABYRINTH_395, PLACE_LABYRINTH_393, PLACE_LABYRINTH_396},
        {PLACE_LABYRINTH_397, PLACE_UNDERCROFT, PLACE_LABYRINTH_398},
        {PLACE_LABYRINTH_398, PLACE_LABYRINTH_397, PLACE_LABYRINTH_399},
        {PLACE_LABYRINTH_403, PLACE_LABYRINTH_402, PLACE_LABYRINTH_404},
        {PLACE_LABYRINTH_404, PLACE_LABYRINTH_403, PLACE_LABYRINTH_405},
        {PLACE_LABYRINTH_406, PLACE_LABYRINTH_405, PLACE_LABYRINTH_407},
        {PLACE_LABYRINTH_410, PLACE_LABYRINTH_408, PLACE_LABYRINTH_409},
        {PLACE_LABYRINTH_411, PLACE_LABYRINTH_409, PLACE_LABYRINTH_412},
        {PLACE_LABYRINTH_412, PLACE_LABYRINTH_411, PLACE_LABYRINTH_413},
        {PLACE_LABYRINTH_414, PLACE_LABYRINTH_413, PLACE_LABYRINTH_415},
        {PLACE_LABYRINTH_415, PLACE_LABYRINTH_414, PLACE_LABYRINTH_416},
        {PLACE_LABYRINTH_416, PLACE_LABYRINTH_413, PLACE_LABYRINTH_415},
        {PLACE_LABYRINTH_417, PLACE_LABYRINTH_413, PLACE_LABYRINTH_418},
        {PLACE_LABYRINTH_418, PLACE_LABYRINTH_417, PLACE_LABYRINTH_419},
        {PLACE_LABYRINTH_421, PLACE_LABYRINTH_420, PLACE_LABYRINTH_422},
        {PLACE_LABYRINTH_422, PLACE_LABYRINTH_421, PLACE_LABYRINTH_423},
        {PLACE_LABYRINTH_423, PLACE_LABYRINTH_420, PLACE_LABYRINTH_422},
        {PLACE_LABYRINTH_424, PLACE_LABYRINTH_420, PLACE_LABYRINTH_425},
        {PLACE_UNDERCROFT, PLACE_LABYRINTH_394, PLACE_LABYRINTH_397},
    };
    for (const pair &p : pairs) {
        for (int word : ONWARD) {
            check_place(p.cell, {
                {came_from(p.a), line({word}), p.c, {}},
                {came_from(p.c), line({WORD_GO, word}), p.a, {}},
                {nullptr, line({word}), p.cell, {{STOP, REPLY_WHICH_WAY, 0}}},
            });
        }
    }
}

// Where the ways fork the onward words name no way; any other word is left
// to the word procedures.
TEST_F(Labyrinth, Forks) {
    for (int cell : {PLACE_LABYRINTH_393, PLACE_LABYRINTH_399, PLACE_LABYRINTH_402, PLACE_LABYRINTH_405,
                     PLACE_LABYRINTH_409, PLACE_LABYRINTH_413, PLACE_LABYRINTH_419, PLACE_LABYRINTH_420,
                     PLACE_LABYRINTH_425}) {
        check_place(cell, {
            {came_from(CELLS.at(cell).begin()->second), line({WORD_PASSAGE}), cell, {{STOP, REPLY_WHICH_WAY, 0}}},
            {nullptr, line({WORD_GO, PLACE_CORRIDOR}), cell, {{STOP, REPLY_WHICH_WAY, 0}}},
            {nullptr, line({WORD_SOUTHWEST}), cell, {}, 0},
            {nullptr, line({WORD_TAKE, WORD_WALL}), cell, {}, 0},
        });
    }
}

// The opal's shelf answers a look by whether the opal has been taken yet,
// before the labyrinth's own replies.
TEST_F(Labyrinth, OpalShelf) {
    check_place(PLACE_LABYRINTH_408, {
        {nullptr, line({WORD_LOOK, OBJ_ALTAR}), PLACE_LABYRINTH_408, {{STOP_ARG, 3488, 0}}},
        {state_of(OBJ_OPAL, 7), line({WORD_LOOK, OBJ_ALTAR}), PLACE_LABYRINTH_408, {{STOP_ARG, 3488, 1}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_LABYRINTH_408, {{STOP, 3078, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_ALTAR}), PLACE_LABYRINTH_408, {}, 0},
        {nullptr, line({WORD_GO, WORD_PASSAGE}), PLACE_LABYRINTH_410, {}},
    });
    fresh_world(PLACE_LABYRINTH_408);
    at_place(line({WORD_TAKE, OBJ_ALTAR}));
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
}

TEST_F(Labyrinth, GatewayAndUndercroft) {
    for (int place : {PLACE_GATEWAY, PLACE_UNDERCROFT}) {
        check_place(place, {
            {nullptr, line({WORD_LOOK, WORD_RAMP}), place, {{STOP, 3080, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_UNDERCROFT}), place, {{STOP, 3080, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_GATEWAY}), place, {{STOP, 3077, 0}}},
        });
    }
    check_place(PLACE_GATEWAY, {
        {nullptr, line({WORD_DOWN}), PLACE_UNDERCROFT, {{0, 1589, 0}}},
        {nullptr, line({WORD_GO, WORD_EAST}), PLACE_UNDERCROFT, {{0, 1589, 0}}},
        {nullptr, line({WORD_NORTHWEST}), PLACE_LABYRINTH_APPROACH, {}},
    });
    // The ramp cannot be climbed back; "climb up", or climbing the ramp,
    // counts as a move.
    check_place(PLACE_UNDERCROFT, {
        {nullptr, line({WORD_GO, WORD_NORTH}), PLACE_UNDERCROFT, {{STOP, 1590, 0}}},
        {nullptr, line({WORD_OUT}), PLACE_UNDERCROFT, {{STOP, 1590, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_UNDERCROFT, {{STOP, 1590, 0}}},
        {nullptr, line({WORD_CLIMB, PLACE_UNDERCROFT}), PLACE_UNDERCROFT, {{STOP, 1590, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_RAMP}), PLACE_UNDERCROFT, {{STOP, 1590, 0}}},
    });
    // A thing thrown from the gateway slides down to the undercroft.
    fresh_world(PLACE_GATEWAY);
    carry(OBJ_OPENER);
    turn(line({WORD_THROW, OBJ_OPENER}));
    EXPECT_EQ(location[OBJ_OPENER], PLACE_UNDERCROFT);
    const std::string shown = support::Session::pending();
    EXPECT_NE(shown.find("The key skids away down the ramp and out of sight."), std::string::npos) << shown;
}

TEST_F(Labyrinth, Heart) {
    const std::vector<said> writing = {{TYPED, 2143, VAR_ARG2}};
    check_place(PLACE_HEART_OF_LABYRINTH, {
        // "Read" alone reads the writing, as does any name of it.
        {nullptr, line({WORD_READ}), PLACE_HEART_OF_LABYRINTH, writing},
        {nullptr, line({WORD_LOOK, OBJ_GLYPHS}), PLACE_HEART_OF_LABYRINTH, writing},
        {nullptr, line({WORD_READ, OBJ_SIGN}), PLACE_HEART_OF_LABYRINTH, writing},
        {nullptr, line({WORD_TAKE, WORD_LABEL}), PLACE_HEART_OF_LABYRINTH, {{STOP, 2052, 0}}},
        {nullptr, line({WORD_KICK, OBJ_CARVING}), PLACE_HEART_OF_LABYRINTH, {{STOP, 2052, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_LAKESIDE_CHAMBER}), PLACE_HEART_OF_LABYRINTH, {}, 0},
        // The word back to the gateway, with the passage text, or silently.
        {[] { set_ref(VAR_PASSAGE_TEXT, 1588); }, line({WORD_MAGIC_TRAVEL_3}), PLACE_GATEWAY, {{0, 1588, 0}}},
        {nullptr, line({WORD_MAGIC_TRAVEL_3}), PLACE_GATEWAY, {}},
    });
    // Looking at the chamber is a bare look.
    fresh_world(PLACE_HEART_OF_LABYRINTH);
    at_place(line({WORD_LOOK, PLACE_LAKESIDE_CHAMBER}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
}

// The gateway's arch, the labyrinth and its passages, and the stone of its
// walls are answered by a closer look; at the heart the walls are no longer
// said to be featureless, since one bears the writing.
TEST_F(Labyrinth, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_GATEWAY, "examine arch", {STOP, 3077, 0}},
        {PLACE_GATEWAY, "examine stone", {STOP, 3077, 0}},
        {PLACE_LABYRINTH_391, "examine labyrinth", {STOP_ARG, 3288, 0}},
        {PLACE_LABYRINTH_408, "examine labyrinth", {STOP_ARG, 3288, 0}},
        {PLACE_LABYRINTH_425, "examine passages", {STOP_ARG, 3288, 1}},
        {PLACE_LABYRINTH_403, "examine tunnel", {STOP_ARG, 3288, 1}},
        {PLACE_LABYRINTH_399, "examine stone", {STOP, 3078, 0}},
        {PLACE_UNDERCROFT, "examine labyrinth", {STOP_ARG, 3288, 2}},
        {PLACE_UNDERCROFT, "examine passages", {STOP_ARG, 3288, 2}},
        {PLACE_HEART_OF_LABYRINTH, "examine labyrinth", {STOP_ARG, 3288, 3}},
        {PLACE_HEART_OF_LABYRINTH, "examine wall", {STOP_ARG, 3288, 4}},
    };
    expect_replies(cases);
    for (int k = 0; k < 5; k++) EXPECT_FALSE(wording({SAY_ARG, 3288, k}).empty()) << k;
}

// The gateway is no thing to carry off, from above or from below.
TEST_F(Labyrinth, TheGatewayIsNotTaken) {
    expect_replies({
        {PLACE_GATEWAY, "take gateway", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_UNDERCROFT, "take gateway", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
    });
}

// The labyrinth's passages and turnings are followed as the onward words
// go: on through a cell with two ways, a question at a fork; from the
// undercroft the passages, and the labyrinth they lead into, go nowhere
// alone; the gateway's ramp slides down and cannot be climbed back; the
// heart's writing reads by the wall, the chamber and the heart, under a
// ceiling low enough to touch.
TEST_F(Labyrinth, WaysAndWritingTheLooksName) {
    const std::vector<way_case> cases = {
        {PLACE_LABYRINTH_391, came_from(PLACE_LABYRINTH_393), "follow passage", PLACE_LABYRINTH_392, 0},
        {PLACE_LABYRINTH_391, came_from(PLACE_LABYRINTH_392), "follow turnings", PLACE_LABYRINTH_393, 0},
        {PLACE_LABYRINTH_393, nullptr, "follow passage", PLACE_LABYRINTH_393, REPLY_WHICH_WAY},
        {PLACE_LABYRINTH_392, nullptr, "enter turning", PLACE_LABYRINTH_391, 0},
        {PLACE_UNDERCROFT, nullptr, "follow passages", PLACE_UNDERCROFT, 0},
        {PLACE_UNDERCROFT, nullptr, "enter labyrinth", PLACE_UNDERCROFT, 0},
        {PLACE_GATEWAY, nullptr, "follow ramp", PLACE_UNDERCROFT, 1589},
        {PLACE_HEART_OF_LABYRINTH, nullptr, "read heart", PLACE_HEART_OF_LABYRINTH, 2143},
        {PLACE_HEART_OF_LABYRINTH, nullptr, "read writing", PLACE_HEART_OF_LABYRINTH, 2143},
        {PLACE_HEART_OF_LABYRINTH, nullptr, "follow way", PLACE_HEART_OF_LABYRINTH, 0},
    };
    expect_ways(cases);
    fresh_world(PLACE_HEART_OF_LABYRINTH);
    EXPECT_FALSE(thing_of(PLACE_CEILING).far);
    fresh_world(PLACE_UNDERCROFT);
    EXPECT_TRUE(thing_of(PLACE_GATEWAY).far);
}

// From the gateway the undercroft and the labyrinth whose floor it is lie
// down the ramp, reached by sliding down it; below, the low ceiling of the
// undercroft and of every cell is within reach, as at the heart.
TEST_F(Labyrinth, ThingsWhereTheLooksPlaceThem) {
    for (int word : {PLACE_UNDERCROFT, PLACE_LABYRINTH_673}) {
        fresh_world(PLACE_GATEWAY);
        EXPECT_EQ(thing_of(word).where, WHERE_ELSEWHERE) << spelling(word);
        EXPECT_EQ(thing_of(word).lead[0], WORD_DOWN) << spelling(word);
    }
    for (int place : {PLACE_UNDERCROFT, PLACE_LABYRINTH_391, PLACE_LABYRINTH_408, PLACE_LABYRINTH_425,
                      PLACE_HEART_OF_LABYRINTH}) {
        for (int word : {PLACE_CEILING, PLACE_WELL_HEAD}) {
            fresh_world(place);
            EXPECT_FALSE(thing_of(word).far) << place << " " << spelling(word);
        }
    }
    expect_ways({
        {PLACE_GATEWAY, nullptr, "enter undercroft", PLACE_UNDERCROFT, 1589},
        {PLACE_GATEWAY, nullptr, "follow labyrinth", PLACE_UNDERCROFT, 1589},
    });
    // The altar the opal lies on is shown by the dead end's own look.
    fresh_world(PLACE_LABYRINTH_408);
    EXPECT_TRUE(look_names(OBJ_ALTAR));
    fresh_world(PLACE_LABYRINTH_407);
    EXPECT_FALSE(look_names(OBJ_ALTAR));
}

}  // namespace
