// The warren: every burrow's ways (the one-way and self-returning ones
// included), the places at its edges with their feature words and the
// two-word commands that count as moves, and where things thrown down the
// chute land.
#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

class Warren : public LookTest {};

using exit_map = std::map<int, int>;

// Each burrow's ways to other places (a way back into the same burrow is
// checked apart).
const std::map<int, exit_map> BURROWS = {
    {PLACE_WARREN_227, {{WORD_UP, PLACE_MOUTH_OF_WARREN}, {WORD_EAST, PLACE_WARREN_228}, {WORD_SOUTH,
        PLACE_WARREN_230}, {WORD_WEST, PLACE_WARREN_237}}},
    {PLACE_WARREN_228, {{WORD_WEST, PLACE_WARREN_227}, {WORD_SOUTH, PLACE_WARREN_229}, {WORD_EAST, PLACE_WARREN_230}}},
    {PLACE_WARREN_229, {{WORD_EAST, PLACE_WARREN_228}, {WORD_DOWN, PLACE_WARREN_248}, {WORD_SOUTH, PLACE_WARREN_232},
        {WORD_NORTH, PLACE_WARREN_250}}},
    {PLACE_WARREN_230, {{WORD_WEST, PLACE_WARREN_227}, {WORD_NORTH, PLACE_WARREN_228}, {WORD_EAST, PLACE_WARREN_241},
        {WORD_SOUTH, PLACE_WARREN_244}, {WORD_UP, PLACE_WARREN_240}, {WORD_DOWN, PLACE_WARREN_240}}},
    {PLACE_WARREN_231, {{WORD_EAST, PLACE_WARREN_232}, {WORD_WEST, PLACE_WARREN_233}}},
    {PLACE_WARREN_232, {{WORD_EAST, PLACE_WARREN_229}, {WORD_WEST, PLACE_WARREN_231}, {WORD_DOWN, PLACE_WARREN_233},
        {WORD_SOUTH, PLACE_WARREN_234}}},
    {PLACE_WARREN_233, {{WORD_WEST, PLACE_WARREN_231}, {WORD_UP, PLACE_WARREN_232}, {WORD_EAST, PLACE_WARREN_234},
        {WORD_SOUTH, PLACE_WARREN_235}}},
    {PLACE_WARREN_234, {{WORD_WEST, PLACE_WARREN_232}, {WORD_EAST, PLACE_WARREN_233}, {WORD_UP, PLACE_WARREN_235},
        {WORD_NORTH, PLACE_WARREN_236}, {WORD_DOWN, PLACE_WARREN_247}}},
    {PLACE_WARREN_235, {{WORD_WEST, PLACE_WARREN_233}, {WORD_NORTH, PLACE_WARREN_234}, {WORD_SOUTH, PLACE_WARREN_242}}},
    {PLACE_WARREN_236, {{WORD_WEST, PLACE_WARREN_234}, {WORD_DOWN, PLACE_WARREN_249}, {WORD_EAST, PLACE_WARREN_CHUTE}}},
    {PLACE_WARREN_237, {{WORD_NORTH, PLACE_WARREN_227}, {WORD_EAST, PLACE_WARREN_243}}},
    {PLACE_WARREN_238, {{WORD_SOUTH, PLACE_WARREN_CHUTE}, {WORD_EAST, PLACE_WARREN_239}, {WORD_WEST,
        PLACE_WARREN_246}}},
    {PLACE_WARREN_239, {{WORD_NORTH, PLACE_WARREN_CHUTE}, {WORD_WEST, PLACE_WARREN_238}, {WORD_NORTHWEST,
        PLACE_WARREN_251}}},
    {PLACE_WARREN_240, {{WORD_UP, PLACE_WARREN_230}, {WORD_DOWN, PLACE_WARREN_230}}},
    {PLACE_WARREN_241, {{WORD_OUT, PLACE_WARREN_230}, {WORD_WEST, PLACE_WARREN_230}}},
    {PLACE_WARREN_242, {{WORD_OUT, PLACE_WARREN_235}, {WORD_WEST, PLACE_WARREN_235}}},
    {PLACE_WARREN_243, {{WORD_WEST, PLACE_WARREN_237}, {WORD_OUT, PLACE_WARREN_237}}},
    {PLACE_WARREN_244, {{WORD_OUT, PLACE_WARREN_230}, {WORD_EAST, PLACE_WARREN_230}}},
    {PLACE_WARREN_245, {{WORD_OUT, PLACE_WARREN_CHUTE}, {WORD_EAST, PLACE_WARREN_CHUTE}}},
    {PLACE_WARREN_246, {{WORD_OUT, PLACE_WARREN_238}, {WORD_EAST, PLACE_WARREN_238}}},
    {PLACE_WARREN_247, {{WORD_OUT, PLACE_WARREN_234}, {WORD_UP, PLACE_WARREN_234}}},
    {PLACE_WARREN_248, {{WORD_OUT, PLACE_WARREN_229}, {WORD_UP, PLACE_WARREN_229}}},
    {PLACE_WARREN_249, {{WORD_OUT, PLACE_WARREN_236}, {WORD_UP, PLACE_WARREN_236}}},
    {PLACE_WARREN_250, {{WORD_OUT, PLACE_WARREN_229}, {WORD_SOUTH, PLACE_WARREN_229}}},
    {PLACE_WARREN_251, {{WORD_SOUTHEAST, PLACE_WARREN_239}, {WORD_OUT, PLACE_WARREN_239}}},
};

// As one-word commands, and after GO (two sweeps, so that they run side by
// side).
TEST_F(Warren, EveryBurrowsWays) {
    for (const auto &[burrow, want] : BURROWS) EXPECT_EQ(exits(burrow, nullptr, false), want) << burrow;
}
TEST_F(Warren, EveryBurrowsWaysAfterGo) {
    for (const auto &[burrow, want] : BURROWS) EXPECT_EQ(exits(burrow, nullptr, true), want) << burrow;
}

// Some ways lead back into the burrow they leave: a fresh arrival there.
TEST_F(Warren, WaysBackIntoTheSameBurrow) {
    for (auto [burrow, word] : {std::pair{PLACE_WARREN_227, WORD_NORTH}, {PLACE_WARREN_234, WORD_SOUTH},
        {PLACE_WARREN_236, WORD_NORTH}, {PLACE_WARREN_237, WORD_WEST}, {PLACE_WARREN_237, WORD_SOUTH}}) {
        fresh_world(burrow);
        set_ref(VAR_THERE, PLACE_MOUTH_OF_WARREN);
        outcome o = at_place(line({WORD_GO, word}));
        EXPECT_EQ(o.place, burrow) << burrow << " " << word;
        EXPECT_EQ(o.loop, 1) << burrow << " " << word;
        EXPECT_EQ(value[VAR_THERE], burrow) << burrow << " " << word;
        EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED)) << burrow << " " << word;
    }
}

// A two-word command without GO is left to the word procedures.
TEST_F(Warren, BurrowsLeaveOtherCommandsAlone) {
    for (int burrow : {PLACE_WARREN_227, PLACE_WARREN_234, PLACE_WARREN_251}) {
        check_place(burrow, {
            {nullptr, line({WORD_LOOK, WORD_NORTH}), burrow, {}, 0},
            {nullptr, line({WORD_TAKE, WORD_WALL}), burrow, {}, 0},
        });
    }
}

TEST_F(Warren, EdgePlacesWays) {
    const std::map<int, exit_map> edges = {
        {PLACE_MOUTH_OF_WARREN, {{WORD_SOUTH, PLACE_WARREN_227}, {WORD_UP, PLACE_WARREN_227}, {WORD_PASSAGE,
            PLACE_WARREN_227}, {WORD_CLIMB, PLACE_WARREN_227}, {WORD_EAST, PLACE_WEST_LIP_OF_RIFT}, {WORD_WEST,
                PLACE_SIDE_OF_WARREN}, {WORD_CRAWL, PLACE_SIDE_OF_WARREN}, {WORD_HALL, PLACE_SIDE_OF_WARREN},
               {WORD_NORTH, PLACE_WEST_LIP_OF_RIFT}}},
        {PLACE_WARREN_CHUTE, {{WORD_DOWN, PLACE_UPPER_CHAMBER}, {WORD_CLIMB, PLACE_UPPER_CHAMBER}, {WORD_WEST,
            PLACE_WARREN_236}, {WORD_SOUTH, PLACE_WARREN_245}, {WORD_NORTH, PLACE_WARREN_238}, {WORD_EAST,
                PLACE_WARREN_239}}},
        {PLACE_SIDE_OF_WARREN, {{WORD_EAST, PLACE_MOUTH_OF_WARREN}, {WORD_UP, PLACE_MOUTH_OF_WARREN}, {WORD_CRAWL,
            PLACE_MOUTH_OF_WARREN}, {WORD_WEST, PLACE_TANGLE_FORK}, {WORD_HALL, PLACE_TANGLE_FORK}, {WORD_NORTH,
                PLACE_FOUR_WAYS}, {WORD_DOWN, PLACE_FOUR_WAYS}, {WORD_HOLE, PLACE_FOUR_WAYS}}},
        {PLACE_TANGLE_FORK, {{WORD_EAST, PLACE_SIDE_OF_WARREN}, {WORD_HALL, PLACE_SIDE_OF_WARREN}, {WORD_NORTH,
            PLACE_FOUR_WAYS}, {WORD_SOUTH, PLACE_TANGLE_362}}},
        {PLACE_FOUR_WAYS, {{WORD_WEST, PLACE_SIDE_OF_WARREN}, {WORD_NORTH, PLACE_BLIND_CRAWL}, {WORD_EAST,
            PLACE_WEST_PASSAGE}, {WORD_SOUTH, PLACE_TANGLE_FORK}}},
        {PLACE_BLIND_CRAWL, {{WORD_OUT, PLACE_FOUR_WAYS}, {WORD_CRAWL, PLACE_FOUR_WAYS}, {WORD_SOUTH,
            PLACE_FOUR_WAYS}}},
    };
    for (const auto &[place, want] : edges) {
        EXPECT_EQ(exits(place, nullptr, false), want) << place;
        EXPECT_EQ(exits(place, nullptr, true), want) << place;
    }
}

TEST_F(Warren, MouthAndSideHall) {
    // The random replies draw once.
    check_place(PLACE_MOUTH_OF_WARREN, {
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_MOUTH_OF_WARREN,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_MOUTH_OF_WARREN,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_HALL}), PLACE_MOUTH_OF_WARREN, {}, 0},
        // Climbing up into the burrows needs no GO; north squeezes through
        // the gap to the rift, east goes there plainly.
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_WARREN_227, {}},
        {nullptr, line({WORD_NORTH}), PLACE_WEST_LIP_OF_RIFT, {{0, 1501, 0}}},
        {nullptr, line({WORD_GO, WORD_EAST}), PLACE_WEST_LIP_OF_RIFT, {}},
        {nullptr, line({WORD_CLIMB, WORD_NORTH}), PLACE_MOUTH_OF_WARREN, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_CRAWL}), PLACE_MOUTH_OF_WARREN, {}, 0},
    });
    check_place(PLACE_SIDE_OF_WARREN, {
        {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_SIDE_OF_WARREN, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_HALL}), PLACE_SIDE_OF_WARREN, {}, 0},
        {nullptr, line({WORD_CRAWL, WORD_UP}), PLACE_MOUTH_OF_WARREN, {}},
        {nullptr, line({WORD_CRAWL, WORD_DOWN}), PLACE_SIDE_OF_WARREN, {}, 0},
    });
    // A look at the hall is a bare look, left to the look word.
    for (int place : {PLACE_MOUTH_OF_WARREN, PLACE_SIDE_OF_WARREN, PLACE_TANGLE_FORK}) {
        fresh_world(place);
        at_place(line({WORD_LOOK, WORD_HALL}));
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << place;
    }
    // The feature words are marked for the last replies.
    fresh_world(PLACE_MOUTH_OF_WARREN);
    at_place(line({WORD_TAKE, WORD_CRAWL}));
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
}

TEST_F(Warren, TheChute) {
    check_place(PLACE_WARREN_CHUTE, {
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_WARREN_CHUTE, {{STOP_ARG, REPLY_LOOK_DOWN, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CREVICE}), PLACE_WARREN_CHUTE, {{STOP, 3128, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_CHUTE}), PLACE_WARREN_CHUTE, {{STOP, 3128, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_WARREN_CHUTE, {{STOP, 3128, 0}}},
        // Into the crevice or the chute, down or climbing, is a move.
        {nullptr, line({WORD_DOWN, WORD_CREVICE}), PLACE_UPPER_CHAMBER, {}},
        {nullptr, line({WORD_CLIMB, OBJ_CHUTE}), PLACE_UPPER_CHAMBER, {}},
        {nullptr, line({WORD_SEARCH, WORD_CREVICE}), PLACE_WARREN_CHUTE, {{TYPED, 3279, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_IN, WORD_CREVICE}), PLACE_UPPER_CHAMBER, {}},
        {nullptr, line({WORD_TAKE, OBJ_CHUTE}), PLACE_WARREN_CHUTE, {}, 0},
    });
    // Things thrown here go down the chute to the upper chamber.
    fresh_world(PLACE_WARREN_CHUTE);
    carry(OBJ_OPENER);
    turn(line({WORD_THROW, OBJ_OPENER}));
    EXPECT_EQ(location[OBJ_OPENER], PLACE_UPPER_CHAMBER);
    const std::string shown = support::Session::pending();
    EXPECT_NE(shown.find("The key drops away into the darkness below."), std::string::npos) << shown;
}

TEST_F(Warren, ForkFourWaysAndBlindCrawl) {
    check_place(PLACE_TANGLE_FORK, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_TANGLE_FORK, {{STOP, 2908, 0}}},
        {nullptr, line({WORD_PASSAGE}), PLACE_TANGLE_FORK, {{STOP, REPLY_WHICH_WAY, 0}}},
        {nullptr, line({WORD_GO, PLACE_CORRIDOR}), PLACE_TANGLE_FORK, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_FOUR_WAYS, {
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_FOUR_WAYS, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_TUNNEL}), PLACE_FOUR_WAYS, {{STOP_ARG, 2904, WORD_PASSAGE}}},
    });
    check_place(PLACE_BLIND_CRAWL, {
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_BLIND_CRAWL, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

// A lost player is turned back from burrow after burrow: the refusal comes
// in turns, so that two refused ways in a row read differently.
TEST_F(Warren, RefusedWaysTakeTurnsInTheirWording) {
    fresh_world(PLACE_WARREN_228);
    std::vector<std::string> shown;
    for (int word : {WORD_NORTHWEST, WORD_SOUTHWEST, WORD_NORTHEAST}) {
        zap_text();
        const outcome o = turn(line({word}));
        shown.push_back(support::Session::pending());
        EXPECT_NE(std::find(o.texts.begin(), o.texts.end(), said{STOP, 1345, 0}), o.texts.end()) << word;
        EXPECT_EQ(value[VAR_HERE], PLACE_WARREN_228) << word;
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);
}

// What the looks of the warren name: the burrows' crumbling roof and their
// ways, the side hall's low roof, the knobbly wall at the tangle fork and
// the rounded roof of the four ways.
TEST_F(Warren, RoofsWallsAndWaysAsTheLooksTell) {
    expect_replies({
        {PLACE_WARREN_233, "examine roof", {STOP_ARG, 3508, 8}},
        {PLACE_SIDE_OF_WARREN, "examine roof", {STOP_ARG, REPLY_CEILING, 0}},
        {PLACE_TANGLE_FORK, "examine wall", {STOP_ARG, 3508, 9}},
        {PLACE_FOUR_WAYS, "examine roof", {STOP_ARG, 3508, 10}},
    });
    fresh_world(PLACE_WARREN_240);
    EXPECT_TRUE(at_place("examine ways").texts.empty());
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
}

// The ways the looks name go where their own words alone go, by any verb of
// going, or are refused; a climb up or down in the burrows goes where up or
// down goes.
TEST_F(Warren, WaysOfTheLooks) {
    const std::vector<look_case> cases = {
        {PLACE_MOUTH_OF_WARREN, nullptr, "follow passage", PLACE_WARREN_227, 0},
        {PLACE_MOUTH_OF_WARREN, nullptr, "follow crawl", PLACE_SIDE_OF_WARREN, 0},
        {PLACE_MOUTH_OF_WARREN, nullptr, "enter burrows", PLACE_MOUTH_OF_WARREN, 0},
        {PLACE_MOUTH_OF_WARREN, nullptr, "enter mouth", PLACE_MOUTH_OF_WARREN, 0},
        {PLACE_WARREN_227, nullptr, "climb up", PLACE_MOUTH_OF_WARREN, 0},
        {PLACE_WARREN_229, nullptr, "climb down", PLACE_WARREN_248, 0},
        {PLACE_WARREN_CHUTE, nullptr, "follow chute", PLACE_WARREN_CHUTE, 0},
        {PLACE_WARREN_CHUTE, nullptr, "go through crevice", PLACE_WARREN_CHUTE, 0},
        {PLACE_SIDE_OF_WARREN, nullptr, "climb crawl", PLACE_MOUTH_OF_WARREN, 0},
        {PLACE_SIDE_OF_WARREN, nullptr, "enter hole", PLACE_FOUR_WAYS, 0},
        {PLACE_SIDE_OF_WARREN, nullptr, "follow hall", PLACE_TANGLE_FORK, 0},
        {PLACE_TANGLE_FORK, nullptr, "follow passage", PLACE_TANGLE_FORK, 0},
        {PLACE_TANGLE_FORK, nullptr, "enter tangle", PLACE_TANGLE_FORK, 0},
        {PLACE_TANGLE_FORK, nullptr, "follow way", PLACE_TANGLE_FORK, 0},
        {PLACE_TANGLE_FORK, nullptr, "follow hall", PLACE_SIDE_OF_WARREN, 0},
        {PLACE_FOUR_WAYS, nullptr, "follow passages", PLACE_FOUR_WAYS, 0},
        {PLACE_BLIND_CRAWL, nullptr, "follow crawl", PLACE_FOUR_WAYS, 0},
        // The places the looks name are gone to the way they lie.
        {PLACE_MOUTH_OF_WARREN, nullptr, "go through rift", PLACE_MOUTH_OF_WARREN, 0},
        {PLACE_SIDE_OF_WARREN, nullptr, "go to warren", PLACE_SIDE_OF_WARREN, 0},
    };
    expect_turns(cases);
}

// The mouth of the warren stands at the east end of the low hall (the hall
// is the place itself there), and its ragged mouth is the way south; from
// the side hall the warren's mouth is up the crawl to the east, out of
// sight; the tangle twists off south of the fork; the burrows' ways are
// ways.
TEST_F(Warren, WhatTheLooksPointTo) {
    fresh_world(PLACE_MOUTH_OF_WARREN);
    EXPECT_EQ(thing_of(WORD_HALL).kind, KIND_ROOM);
    EXPECT_FALSE(thing_of(WORD_HALL).far);
    // The rift lies out of sight along the passage east.
    EXPECT_TRUE(thing_of(OBJ_RIFT).far);
    fresh_world(PLACE_SIDE_OF_WARREN);
    EXPECT_TRUE(thing_of(WORD_OPENING).far);
    fresh_world(PLACE_WARREN_240);
    EXPECT_EQ(thing_of(WORD_EXITS).kind, KIND_WAY);
    expect_replies({
        {PLACE_MOUTH_OF_WARREN, "examine mouth", {STOP_ARG, 3508, 1}},
        {PLACE_SIDE_OF_WARREN, "examine mouth", {STOP_ARG, 3508, 4}},
    });
    expect_ways({
        {PLACE_SIDE_OF_WARREN, nullptr, "enter mouth", PLACE_SIDE_OF_WARREN, 3273},
        {PLACE_TANGLE_FORK, nullptr, "climb tangle", PLACE_TANGLE_FORK, 3271},
        {PLACE_MOUTH_OF_WARREN, nullptr, "enter mouth", PLACE_MOUTH_OF_WARREN, 3273},
    });
}

}  // namespace
