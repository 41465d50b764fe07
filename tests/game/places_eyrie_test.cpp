// The eyrie and the posts of the last trial, the drift, the sunken grotto
// and the last ledge: every place's ways out, the way on that opens once the
// far post has been reached, the drift's two draws, the grotto's count, the
// end of the game, and the look rows and refusals, through the real command
// reader and dispatch up to the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Eyrie : public PlacesTest {};

void far_post_reached() { bitmod('s', PLACE_FAR_POST, PFLAG_VISITED); }
void phase_6() { value[VAR_PHASE] = PHASE_END_GAME; }

TEST_F(Eyrie, WaysOut) {
    // The mist is walked into by the compass and up; its own word, or its
    // bank's, goes nowhere.
    const exit_map far_post = {{WORD_SOUTHWEST, PLACE_INNER_POST}, {WORD_NORTHEAST, PLACE_DRIFT},
                               {WORD_UP, PLACE_DRIFT}, {WORD_SOUTH, PLACE_DRIFT}, {WORD_WEST, PLACE_DRIFT},
                               {WORD_NORTH, PLACE_DRIFT}};
    const exit_map inner_post = {{WORD_SOUTHWEST, PLACE_WATCHPOST}, {WORD_NORTHEAST, PLACE_FAR_POST},
                                 {WORD_HOLE, PLACE_FAR_POST}, {WORD_OPENING, PLACE_FAR_POST}};
    const exit_map back_to_eyrie = {{WORD_NORTHEAST, PLACE_EYRIE}};
    const exit_map on_to_inner_post = {{WORD_NORTHEAST, PLACE_INNER_POST}};
    const exit_map grotto = {{WORD_MAGIC_TRAVEL_1, PLACE_DEPOSIT}, {WORD_MAGIC_TRAVEL_2, PLACE_DEPOSIT}};
    const exit_map ledge = {{WORD_UP, PLACE_GRATE}, {WORD_BACK, PLACE_GRATE}, {WORD_OUT, PLACE_GRATE},
                            {WORD_STAIRS, PLACE_GRATE}};
    check_sweeps({
        {PLACE_EYRIE, phase_6, {{WORD_SOUTHWEST, PLACE_WATCHPOST}}, {{WORD_SOUTHWEST, PLACE_WATCHPOST}}},
        // On from the watchpost only once the far post has been reached;
        // before that the path turns back to the eyrie. There is no way up.
        {PLACE_WATCHPOST, phase_6, back_to_eyrie, back_to_eyrie},
        {PLACE_WATCHPOST, far_post_reached, on_to_inner_post, on_to_inner_post},
        {PLACE_INNER_POST, phase_6, inner_post, inner_post},
        {PLACE_FAR_POST, phase_6, far_post, far_post},
        {PLACE_SUNKEN_GROTTO_671, nullptr, grotto, grotto},
        {PLACE_LAST_LEDGE, nullptr, ledge, ledge},
    });
}

// A movement word at the drift: back to the far post on the first draw;
// else the second draw keeps the player here (a move all the same) or
// leaves him to the wind at the edge.
TEST_F(Eyrie, TheDrift) {
    const auto first_draw = draws_where({100}, [](const std::vector<int> &d) { return d[0] < 25; });
    const auto stays = draws_where({100, 100}, [](const std::vector<int> &d) { return d[0] >= 25 && d[1] < 40; });
    const auto wind = draws_where({100, 100}, [](const std::vector<int> &d) { return d[0] >= 25 && d[1] >= 40; });
    check_place(PLACE_DRIFT, {
        {first_draw, line({WORD_EAST}), PLACE_FAR_POST, {}, 1, 1},
        {stays, line({WORD_DOWN}), PLACE_DRIFT, {}, 1, 2},
        {wind, line({WORD_GO, WORD_NORTHWEST}), PLACE_DRIFT, {{STOP, 2074, 0}}, 1, 2},
        // Anything else is left to the word procedures, without a draw.
        {wind, line({WORD_LOOK}), PLACE_DRIFT, {}, 0, 0},
        {wind, line({WORD_BACK}), PLACE_DRIFT, {}, 0, 0},
    });
    fresh_world(PLACE_DRIFT);
    set_ref(VAR_THERE, PLACE_FAR_POST);
    stays();
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(value[VAR_THERE], PLACE_DRIFT);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
}

TEST_F(Eyrie, EyrieAndPosts) {
    const std::vector<said> stirred = {{0, 1845, 0}, {0, LINE_BREAK, 0}};
    check_place(PLACE_EYRIE, {
        {phase_6, line({WORD_READ}), PLACE_EYRIE, {{STOP_ARG, 1933, WORD_INSCRIPTION}}},
        {phase_6, line({WORD_LOOK, OBJ_CROWN}), PLACE_EYRIE, {{STOP, 3434, 0}}},
        {phase_6, line({WORD_TAKE, OBJ_CROWN}), PLACE_EYRIE, {{STOP, 3434, 0}}},
        {phase_6, line({WORD_ATTACK, OBJ_ATTACKER}), PLACE_EYRIE, {{STOP, 3487, 0}}},
        {phase_6, line({WORD_LOOK, WORD_CUBBY}), PLACE_EYRIE, {{STOP, 2890, 0}}},
        {phase_6, line({WORD_LOOK, WORD_UP}), PLACE_EYRIE, {{STOP_ARG, REPLY_CEILING, 12}}},
        {phase_6, line({WORD_TAKE, WORD_CUBBY}), PLACE_EYRIE, {{STOP, 2891, 0}}},
        {phase_6, line({WORD_TAKE, OBJ_PLANT}), PLACE_EYRIE, {{TYPED, 1408, VAR_ARG2}}},
        {phase_6, line({PLACE_EYRIE}), PLACE_EYRIE, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    fresh_world(PLACE_EYRIE);
    phase_6();
    outcome o = at_place(line({WORD_STIR, OBJ_ATTACKER}));
    EXPECT_EQ(first(o.texts, 2), stirred);
    EXPECT_EQ(o.loop, 1);

    check_place(PLACE_WATCHPOST, {
        {phase_6, line({WORD_LOOK, PLACE_PIT}), PLACE_WATCHPOST, {{STOP, 3188, 0}}},
        {phase_6, line({WORD_CLIMB, PLACE_PIT}), PLACE_WATCHPOST, {{STOP, 3189, 0}}},
        {phase_6, line({WORD_TAKE, WORD_CUBBY}), PLACE_WATCHPOST, {{STOP, 2891, 0}}},
        // The eyrie is not here: no way goes to it by its name, and looked
        // for it is out of sight.
        {phase_6, line({PLACE_EYRIE}), PLACE_WATCHPOST, {{TYPED, 3567, VAR_ARG1}}},
        {phase_6, line({WORD_LOOK, PLACE_EYRIE}), PLACE_WATCHPOST, {{STOP_ARG, 3515, 8}}},
    });
    check_place(PLACE_INNER_POST, {
        {phase_6, line({WORD_LOOK, WORD_WATCHFIRE}), PLACE_INNER_POST, {{STOP, 3175, 0}}},
        {phase_6, line({WORD_LOOK, WORD_WALL}), PLACE_INNER_POST, {{STOP, 3176, 0}}},
        {phase_6, line({WORD_LOOK, WORD_HOLE}), PLACE_INNER_POST, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {phase_6, line({WORD_LOOK, PLACE_EYRIE}), PLACE_INNER_POST, {{STOP_ARG, 3515, 8}}},
    });
    check_place(PLACE_FAR_POST, {
        {phase_6, line({WORD_EAST}), PLACE_FAR_POST, {{STOP, 2074, 0}}},
        {phase_6, line({WORD_LOOK, WORD_EAST}), PLACE_FAR_POST, {}, 0},
    });
    // At the eyrie, a look naming it leaves the description to the look
    // word.
    fresh_world(PLACE_EYRIE);
    phase_6();
    outcome looked = at_place(line({WORD_LOOK, PLACE_EYRIE}));
    EXPECT_EQ(looked.loop, 0);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    // Looked at at the watchpost, the rod is not yet told from a staff.
    for (bool told : {false, true}) {
        fresh_world(PLACE_WATCHPOST);
        phase_6();
        bitmod(told ? 's' : 'c', OBJ_ROD, OFLAG_CAME_TO_CALL);
        at_place(line({WORD_LOOK, OBJ_ROD}));
        EXPECT_EQ(value[VAR_ARG2], told ? OBJ_ROD : WORD_STAFF);
    }
}

TEST_F(Eyrie, SunkenGrotto) {
    check_place(PLACE_SUNKEN_GROTTO_671, {
        {nullptr, line({WORD_MAGIC_TRAVEL_1}), PLACE_DEPOSIT, {{0, 2886, 0}}},
        {nullptr, line({WORD_SAY, WORD_MAGIC_TRAVEL_2}), PLACE_DEPOSIT, {{0, 2886, 0}}},
        {nullptr, line({WORD_NORTH}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2884, 0}}},
        {nullptr, line({WORD_GO, WORD_WALL}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2884, 0}}},
        {nullptr, line({WORD_BACK}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2887, 0}}},
        {nullptr, line({WORD_IN, PLACE_STREAMBED}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2887, 0}}},
        {nullptr, line({WORD_SWIM}), PLACE_SUNKEN_GROTTO_671, {{STOP_ARG, 1713, 0}}},
        {nullptr, line({WORD_DOWNSTREAM}), PLACE_SUNKEN_GROTTO_671, {{STOP, 3388, 0}}},
        {nullptr, line({WORD_TAKE, WORD_CUBBY}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2891, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CUBBY}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2889, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2885, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_SUNKEN_GROTTO_671, {{STOP, 2888, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SUNKEN_GROTTO_671, {{STOP_ARG, 2033, WORD_WALL}}},
        // Overhead is the rock roof, the sky only through the hole.
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_SUNKEN_GROTTO_671, {{STOP_ARG, 2887, 1}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_SUNKEN_GROTTO_671, {{STOP_ARG, 2887, 1}}},
        {nullptr, line({WORD_LOOK, WORD_SKY}), PLACE_SUNKEN_GROTTO_671, {{STOP_ARG, 2887, 1}}},
    });
    // The slide down from the streambed, once the end game has opened it,
    // says the arrival and ends the command there: the word does not run
    // on at the grotto, and the grotto's own look waits for the next
    // command.
    for (const char *typed : {"down", "in"}) {
        fresh_world(PLACE_STREAMBED);
        value[PLACE_STREAMBED] = 1;
        const outcome o = turn(typed);
        EXPECT_EQ(o.place, PLACE_SUNKEN_GROTTO_671) << typed;
        EXPECT_EQ(o.texts, (std::vector<said>{{0, 1862, 0}})) << typed;
        EXPECT_EQ(o.loop, 1) << typed;
        EXPECT_EQ(o.draws, 0) << typed;
    }
    // The grotto counts the commands given there up to 3, and marks its
    // twin place as visited every time.
    fresh_world(PLACE_SUNKEN_GROTTO_671);
    for (int n : {1, 2, 3, 3}) {
        bitmod('c', PLACE_SUNKEN_GROTTO_674, PFLAG_VISITED);
        at_place(line({WORD_LOOK}));
        EXPECT_EQ(value[PLACE_SUNKEN_GROTTO_671], n);
        EXPECT_TRUE(bitest(PLACE_SUNKEN_GROTTO_674, PFLAG_VISITED));
    }
}

// A jump or a drop from the last ledge, as a movement, ends the game.
TEST_F(Eyrie, LastLedge) {
    check_place(PLACE_LAST_LEDGE, {
        {nullptr, line({WORD_UP}), PLACE_GRATE, {{0, 2880, 0}}},
        {nullptr, line({WORD_WAVE}), PLACE_LAST_LEDGE, {{STOP, 2893, 0}}},
        {nullptr, line({WORD_LOOK, WORD_GRATING}), PLACE_LAST_LEDGE, {{STOP_ARG, 2393, 1}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_LAST_LEDGE, {{STOP, 2882, 0}}},
        {nullptr, line({WORD_DROP, OBJ_LIGHT_SOURCE}), PLACE_LAST_LEDGE, {}, 0},
    });
    for (const std::string &typed : {line({WORD_JUMP}), line({WORD_DROP}), line({WORD_GO, WORD_JUMP}),
                                     line({WORD_JUMP, WORD_DOWN}),
                                     line({WORD_DROP, WORD_OFF})}) {
        fresh_world(PLACE_LAST_LEDGE);
        value[VAR_PHASE] = PHASE_TURNED_ABOUT;
        outcome o = at_place(typed);
        EXPECT_EQ(o.loop, 1) << typed;
        EXPECT_EQ(value[VAR_PHASE], 9) << typed;
        EXPECT_EQ(value[VAR_QUESTION], Q_FINALE_1) << typed;
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.texts.back(), (said{STOP, 1863, 0})) << typed;
    }
}

// Whole turns on what the looks name: the hole and the stair followed as
// their words alone go, the paths and the mist not (theirs go nowhere), no
// climb up from the watchpost; the worn inscription by the rock that bears
// it, the carvings round the watchfire by the floor.
TEST_F(Eyrie, WhatTheLooksNameAnswersAsItIs) {
    const struct {
        int here;
        void (*setup)();
        const char *typed;
        int then;
        said first;
    } cases[] = {
        {PLACE_EYRIE, phase_6, "follow path", PLACE_EYRIE, {}},
        {PLACE_EYRIE, phase_6, "read rock", PLACE_EYRIE, {STOP_ARG, 1933, WORD_INSCRIPTION}},
        {PLACE_WATCHPOST, far_post_reached, "climb up", PLACE_WATCHPOST, {}},
        {PLACE_INNER_POST, phase_6, "enter hole", PLACE_FAR_POST, {}},
        {PLACE_INNER_POST, phase_6, "read floor", PLACE_INNER_POST, {STOP, 3175, 0}},
        {PLACE_INNER_POST, phase_6, "read carvings", PLACE_INNER_POST, {STOP_ARG, 3175, 0}},
        {PLACE_FAR_POST, phase_6, "enter mist", PLACE_FAR_POST, {}},
        {PLACE_LAST_LEDGE, nullptr, "follow stair", PLACE_GRATE, {}},
    };
    for (const auto &c : cases) {
        fresh_world(c.here);
        if (c.setup) c.setup();
        const outcome o = turn(c.typed);
        EXPECT_EQ(o.place, c.then) << c.here << " \"" << c.typed << "\"";
        if (c.first.text == 0) continue;
        ASSERT_FALSE(o.texts.empty()) << c.here << " \"" << c.typed << "\"";
        EXPECT_EQ(o.texts.front(), c.first) << c.here << " \"" << c.typed << "\"";
    }
    fresh_world(PLACE_SUNKEN_GROTTO_671);
    EXPECT_TRUE(thing_of(WORD_HOLE).far);
}

}  // namespace
