// The river crossing: the passage from the edge gate, the two banks and the
// bridge of light that counts the treasures carried over it, the stair and
// the upper cell, the falls nook and the stream run up to the otter:
// exits, look rows, the crossing and its death, the water's hazards and
// what is thrown in, through the real command reader and dispatch up to the
// place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class River : public PlacesTest {};

// A treasure in hand.
void treasure(int obj) {
    carry(obj);
    bitmod('s', obj, OFLAG_SCORING);
}
const std::function<void()> vase_carried = [] { carry(OBJ_VASE); };

bool marked() { return bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED); }

TEST_F(River, Exits) {
    const exit_map gate_passage = {{WORD_WEST, PLACE_EDGE_GATE}, {PLACE_WEST_END_OF_GALLERY, PLACE_EDGE_GATE},
        {WORD_WATERS, PLACE_EDGE_GATE}, {WORD_EAST, PLACE_RIVER_PASSAGE}, {PLACE_CORRIDOR, PLACE_RIVER_PASSAGE},
            {WORD_PASSAGE, PLACE_RIVER_PASSAGE}, {WORD_TUNNEL, PLACE_RIVER_PASSAGE}};
    const exit_map river_passage = {{WORD_WEST, PLACE_GATE_PASSAGE}, {WORD_EAST, PLACE_PASSAGE_BEND}};
    exit_map river_passage_on = river_passage;
    river_passage_on[PLACE_CORRIDOR] = river_passage_on[WORD_PASSAGE] = river_passage_on[WORD_TUNNEL] = PLACE_PASSAGE_BEND;
    const exit_map bend = {{WORD_WEST, PLACE_RIVER_PASSAGE}, {WORD_NORTHEAST, PLACE_NEAR_BANK}};
    exit_map bend_on = bend;
    bend_on[PLACE_CORRIDOR] = bend_on[WORD_PASSAGE] = bend_on[WORD_TUNNEL] = PLACE_NEAR_BANK;
    // The path along the water is the way to the falls; the stair is the
    // way up from the far bank.
    const exit_map near_bank = {{WORD_SOUTHWEST, PLACE_PASSAGE_BEND}, {PLACE_CORRIDOR, PLACE_PASSAGE_BEND},
        {WORD_PASSAGE, PLACE_PASSAGE_BEND}, {WORD_TUNNEL, PLACE_PASSAGE_BEND}, {WORD_EAST, PLACE_FALLS_NOOK},
            {PLACE_FALLS_NOOK, PLACE_FALLS_NOOK},
                                {WORD_STREAM, PLACE_FALLS_NOOK}, {WORD_OUTCROP, PLACE_FALLS_NOOK}, {WORD_UPSTREAM,
                                    PLACE_FALLS_NOOK}, {WORD_NORTH, PLACE_FAR_BANK}, {WORD_CROSS, PLACE_FAR_BANK},
                                        {OBJ_BRIDGE, PLACE_FAR_BANK},
                                {PLACE_PATH, PLACE_FALLS_NOOK}};
    exit_map near_bank_back = near_bank;
    near_bank_back[WORD_BACK] = PLACE_FAR_BANK;
    const exit_map far_bank = {{WORD_SOUTH, PLACE_NEAR_BANK}, {WORD_CROSS, PLACE_NEAR_BANK}, {OBJ_BRIDGE,
        PLACE_NEAR_BANK},  {WORD_UP, PLACE_BANK_STAIR}, {WORD_NORTH, PLACE_BANK_STAIR}, {PLACE_CORRIDOR,
            PLACE_BANK_STAIR}, {WORD_TUNNEL, PLACE_BANK_STAIR},
                               {WORD_PASSAGE, PLACE_BANK_STAIR}, {WORD_EAST, PLACE_STREAM_RUN}, {PLACE_FALLS_NOOK,
                                   PLACE_STREAM_RUN}, {WORD_STREAM, PLACE_STREAM_RUN}, {WORD_OUTCROP,
                                       PLACE_STREAM_RUN}, {WORD_UPSTREAM, PLACE_STREAM_RUN},
                               {WORD_STAIRS, PLACE_BANK_STAIR}};
    exit_map far_bank_back = far_bank;
    far_bank_back[WORD_BACK] = PLACE_NEAR_BANK;
    const exit_map stair = {{WORD_SOUTH, PLACE_FAR_BANK}, {WORD_DOWN, PLACE_FAR_BANK}, {WORD_NORTH, PLACE_UPPER_CELL},
        {WORD_UP, PLACE_UPPER_CELL}};
    exit_map stair_up = stair;
    stair_up[WORD_RAMP] = stair_up[PLACE_CORRIDOR] = stair_up[WORD_PASSAGE] = stair_up[WORD_TUNNEL] = PLACE_UPPER_CELL;
    const exit_map cell = {{WORD_OUT, PLACE_BANK_STAIR}, {PLACE_CORRIDOR, PLACE_BANK_STAIR}, {WORD_PASSAGE,
        PLACE_BANK_STAIR}, {WORD_TUNNEL, PLACE_BANK_STAIR}, {WORD_SOUTH, PLACE_BANK_STAIR}};
    const exit_map nook = {{WORD_WEST, PLACE_NEAR_BANK}, {PLACE_FALLS_NOOK, PLACE_NEAR_BANK}, {WORD_STREAM,
        PLACE_NEAR_BANK}, {WORD_OUTCROP, PLACE_NEAR_BANK}, {WORD_DOWNSTREAM, PLACE_NEAR_BANK}};
    const exit_map run = {{WORD_EAST, PLACE_UPPER_STREAM_RUN}, {WORD_UPSTREAM, PLACE_UPPER_STREAM_RUN},
        {PLACE_FALLS_NOOK, PLACE_FAR_BANK}, {WORD_STREAM, PLACE_FAR_BANK}, {WORD_OUTCROP, PLACE_FAR_BANK}, {WORD_WEST,
            PLACE_FAR_BANK}, {WORD_DOWNSTREAM, PLACE_FAR_BANK}};
    exit_map run_on = run;
    run_on[PLACE_FALLS_NOOK] = run_on[WORD_STREAM] = run_on[WORD_OUTCROP] = PLACE_UPPER_STREAM_RUN;
    const exit_map upper_run = {{WORD_EAST, PLACE_STREAM_HEAD}, {WORD_UPSTREAM, PLACE_STREAM_HEAD}, {WORD_WEST,
        PLACE_STREAM_RUN}, {WORD_DOWNSTREAM, PLACE_STREAM_RUN}};
    exit_map upper_run_on = upper_run;
    upper_run_on[PLACE_FALLS_NOOK] = upper_run_on[WORD_STREAM] = upper_run_on[WORD_OUTCROP] = PLACE_STREAM_HEAD;
    const exit_map head = {{PLACE_FALLS_NOOK, PLACE_UPPER_STREAM_RUN}, {WORD_STREAM, PLACE_UPPER_STREAM_RUN},
        {WORD_OUTCROP, PLACE_UPPER_STREAM_RUN}, {WORD_DOWNSTREAM, PLACE_UPPER_STREAM_RUN}, {WORD_WEST,
            PLACE_UPPER_STREAM_RUN}, {WORD_BACK, PLACE_UPPER_STREAM_RUN}};
    check_sweeps({
        {PLACE_GATE_PASSAGE, nullptr, gate_passage, gate_passage},
        // The passage words lead on, away from where the player came, and
        // only after "go" in the river passage.
        {PLACE_RIVER_PASSAGE, came_from(PLACE_GATE_PASSAGE), river_passage, river_passage_on},
        {PLACE_PASSAGE_BEND, came_from(PLACE_RIVER_PASSAGE), bend_on, bend_on},
        {PLACE_FAR_BANK, nullptr, far_bank, far_bank},
        {PLACE_FAR_BANK, came_from(PLACE_NEAR_BANK), far_bank_back, far_bank_back},
        {PLACE_NEAR_BANK, nullptr, near_bank, near_bank},
        {PLACE_NEAR_BANK, came_from(PLACE_FAR_BANK), near_bank_back, near_bank_back},
        {PLACE_BANK_STAIR, nullptr, stair, stair},
        {PLACE_BANK_STAIR, came_from(PLACE_FAR_BANK), stair_up, stair_up},
        {PLACE_UPPER_CELL, nullptr, cell, cell},
        {PLACE_FALLS_NOOK, nullptr, nook, nook},
        {PLACE_STREAM_RUN, nullptr, run, run},
        {PLACE_STREAM_RUN, came_from(PLACE_FAR_BANK), run_on, run_on},
        {PLACE_UPPER_STREAM_RUN, nullptr, upper_run, upper_run},
        {PLACE_UPPER_STREAM_RUN, came_from(PLACE_STREAM_RUN), upper_run_on, upper_run_on},
        {PLACE_STREAM_HEAD, nullptr, head, head},
    });
}

TEST_F(River, PassageRows) {
    for (int here = PLACE_GATE_PASSAGE; here <= PLACE_STREAM_HEAD; here++)
        check_place(here, {{nullptr, line({WORD_LOOK, WORD_WALL}), here, {{TYPED, 3030, VAR_ARG2}}}});
    check_place(PLACE_GATE_PASSAGE, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_GATE_PASSAGE, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_WATERS}), PLACE_GATE_PASSAGE, {{STOP, 3032, 0}}},
        {nullptr, line({PLACE_WEST_END_OF_GALLERY}), PLACE_EDGE_GATE, {{0, 2362, 0}}},
    });
    check_place(PLACE_RIVER_PASSAGE, {
        {nullptr, line({WORD_LOOK, WORD_LIGHT}), PLACE_RIVER_PASSAGE, {{STOP, 3031, 0}}},
        // The passage looked at is the place described; alone it goes
        // nowhere.
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_RIVER_PASSAGE, {}, 0},
        {came_from(PLACE_GATE_PASSAGE), line({WORD_PASSAGE}), PLACE_RIVER_PASSAGE, {}, 0},
        // Gone along from neither end, it names the two ways it leads and
        // asks which.
        {nullptr, line({WORD_GO, WORD_PASSAGE}), PLACE_RIVER_PASSAGE,
         {{SAY_ARG | SAY_ARGVAR, 3483, VAR_ARG2}, {SAY_NAME, WORD_WEST, 0}, {0, 3483, 0}, {SAY_NAME, WORD_EAST, 0},
          {STOP, TEXT_WHICH_WAY, 0}}},
    });
    check_place(PLACE_PASSAGE_BEND, {
        {nullptr, line({WORD_BEND}), PLACE_PASSAGE_BEND, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BEND}), PLACE_PASSAGE_BEND, {}, 0},
    });
    fresh_world(PLACE_RIVER_PASSAGE);
    at_place(line({WORD_LOOK, WORD_PASSAGE}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    EXPECT_FALSE(marked());
    // The cask past the bend: carried and in state 3 or above 6.
    for (auto [carried_cask, state, noted] :
         {std::tuple{true, 3, true}, {true, 7, true}, {true, 5, false}, {false, 3, false}}) {
        fresh_world(PLACE_PASSAGE_BEND);
        if (carried_cask) carry(OBJ_VESSEL_LARGE);
        value[OBJ_VESSEL_LARGE] = state;
        at_place(line({WORD_TAKE, WORD_PASSAGE}));
        EXPECT_EQ(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_TERRACE_REMARK_MADE), noted) << state;
        EXPECT_TRUE(marked());
    }
}

TEST_F(River, Crossing) {
    check_place(PLACE_NEAR_BANK, {
        {nullptr, line({WORD_LOOK, WORD_FORD}), PLACE_NEAR_BANK, {{STOP, 3056, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_NEAR_BANK, {{STOP_ARG, REPLY_SEEN_FROM_AFAR, WORD_OPENING}}},
        // A look north does not cross; "north" alone or with another word
        // does.
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_NEAR_BANK, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_NORTH}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CAVERN}), PLACE_NEAR_BANK, {{STOP, REPLY_THERE_ALREADY, 0}}},
        // "Back" crosses only after coming over.
        {nullptr, line({WORD_BACK}), PLACE_NEAR_BANK, {}, 0},
        // The water: a warning alone, death leaping in; the vase is washed
        // up at the abyss edge.
        {nullptr, line({WORD_JUMP}), PLACE_NEAR_BANK, {{STOP_ARG, 2839, 1}}},
        {nullptr, line({WORD_JUMP, WORD_CROSS}), PLACE_NEAR_BANK, {{STOP_ARG, 2839, 1}}},
    });
    check_place(PLACE_FAR_BANK, {
        {nullptr, line({WORD_LOOK, WORD_FORD}), PLACE_FAR_BANK, {{STOP, 3056, 0}}},
        {nullptr, line({WORD_CROSS}), PLACE_NEAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_EAST}), PLACE_STREAM_RUN, {}},
    });
    // Over with two treasures: they are counted.
    fresh_world(PLACE_NEAR_BANK);
    treasure(OBJ_RING);
    treasure(OBJ_OPAL);
    EXPECT_EQ(at_place(line({WORD_CROSS})).place, PLACE_FAR_BANK);
    EXPECT_EQ(value[VAR_SCORING_CARRIED], 2);
    // The bridge named is brought to the bank.
    EXPECT_EQ(at_place(line({OBJ_BRIDGE})).place, PLACE_NEAR_BANK);
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_FAR_BANK);
    // Back with the same two: safe. With a third: the bridge fails.
    fresh_world(PLACE_FAR_BANK);
    value[VAR_SCORING_CARRIED] = 2;
    treasure(OBJ_RING);
    treasure(OBJ_OPAL);
    EXPECT_EQ(at_place(line({WORD_SOUTH})).place, PLACE_NEAR_BANK);
    fresh_world(PLACE_FAR_BANK);
    value[VAR_SCORING_CARRIED] = 2;
    treasure(OBJ_RING);
    treasure(OBJ_OPAL);
    treasure(OBJ_VASE);
    outcome o = at_place(line({WORD_SOUTH}));
    EXPECT_EQ(o.place, PLACE_GONE);
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 2364, 0}}));
    EXPECT_EQ(location[OBJ_VASE], PLACE_ABYSS_EDGE);
    // "Back" after coming over from the near bank is south, as typed.
    fresh_world(PLACE_FAR_BANK);
    set_ref(VAR_THERE, PLACE_NEAR_BANK);
    EXPECT_EQ(at_place(line({WORD_BACK})).place, PLACE_NEAR_BANK);
    // Leaping in with the vase.
    fresh_world(PLACE_NEAR_BANK);
    carry(OBJ_VASE);
    o = at_place(line({WORD_JUMP, WORD_IN}));
    EXPECT_EQ(o.place, PLACE_GONE);
    EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{0, 2838, 0}}));
    EXPECT_EQ(location[OBJ_VASE], PLACE_ABYSS_EDGE);
    EXPECT_EQ(value[OBJ_VASE], 2);
    // Something thrown in from a bank is carried off; the vase to the abyss
    // edge, marked as having gone.
    for (auto [here, obj, lands] : {std::tuple{PLACE_NEAR_BANK, OBJ_VASE, 619}, {PLACE_FAR_BANK, OBJ_RING,
        PLACE_GONE}, {PLACE_FALLS_NOOK, OBJ_VASE, 619}}) {
        fresh_world(here);
        carry(obj);
        o = at_place(line({WORD_THROW, obj}));
        EXPECT_EQ(o.place, here);
        EXPECT_EQ(o.loop, 0);
        EXPECT_EQ(value[VAR_LANDING_PLACE], lands) << here;
        EXPECT_EQ(value[VAR_LANDING_TEXT], 2366) << here;
    }
    EXPECT_EQ(value[OBJ_VASE], 2);
    EXPECT_TRUE(bitest(OBJ_VASE, OFLAG_TAKEN_REACTS));
}

TEST_F(River, FarSideRows) {
    check_place(PLACE_UPPER_CELL, {
        {nullptr, line({WORD_LOOK, OBJ_ALTAR}), PLACE_UPPER_CELL, {{STOP, 144, 0}}},
        {[] { value[OBJ_VASE] = 1; }, line({WORD_LOOK, OBJ_ALTAR}), PLACE_UPPER_CELL, {{STOP, 3336, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_UPPER_CELL,
         {{STOP_ARG, REPLY_NOTHING_IN_VIEW, WORD_PASSAGE}}, 1, 1},
        {nullptr, line({WORD_CAVERN}), PLACE_UPPER_CELL, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    check_place(PLACE_BANK_STAIR,
                {{nullptr, line({WORD_GO, WORD_RAMP}), PLACE_BANK_STAIR, {{STOP, REPLY_WHICH_WAY, 0}}}});
    for (int here : {PLACE_FALLS_NOOK, PLACE_STREAM_RUN, PLACE_UPPER_STREAM_RUN, PLACE_STREAM_HEAD}) {
        check_place(here, {
            {nullptr, line({WORD_JUMP}), here, {{STOP_ARG, 2839, 0}}},
            {vase_carried, line({WORD_JUMP, PLACE_FALLS_NOOK}), PLACE_GONE,
             {{0, 2838, 0}, {0, LINE_BREAK, 0}, {STOP, 1379,
                0}}, 1, 1},
        });
    }
    check_place(PLACE_STREAM_HEAD, {
        {nullptr, line({WORD_LOOK, OBJ_LETTERING}), PLACE_STREAM_HEAD, {{STOP_ARG, 2624, WORD_READ}}},
        {nullptr, line({WORD_LOOK, OBJ_MEDALLION}), PLACE_STREAM_HEAD, {{0, 3283, 0}, {STOP, LINE_BREAK, 0}}},
        // Reading: the lettering is what there is to read.
        {nullptr, line({WORD_READ}), PLACE_STREAM_HEAD, {{TYPED, 2624, VAR_ARG1}}},
        {nullptr, line({WORD_TALK, OBJ_LETTERING}), PLACE_STREAM_HEAD, {{TYPED, 2624, VAR_ARG1}}},
        {nullptr, line({WORD_DANCE}), PLACE_STREAM_HEAD, {{STOP, 2547, 0}}},
        {nullptr, line({WORD_DANCE, OBJ_OTTER}), PLACE_STREAM_HEAD, {{STOP, 2547, 0}}},
        {nullptr, line({WORD_DANCE, OBJ_LETTERING}), PLACE_STREAM_HEAD, {}, 0},
        {nullptr, line({WORD_TAKE, OBJ_OTTER}), PLACE_STREAM_HEAD, {}, 0},
        {nullptr, line({WORD_BACK}), PLACE_UPPER_STREAM_RUN, {{0, 2546, 0}}},
    });
    // The otter looked at changes how the lettering reads, once.
    fresh_world(PLACE_STREAM_HEAD);
    at_place(line({WORD_LOOK, OBJ_OTTER}));
    EXPECT_EQ(value[2624], 1);
    // Into the water from the far bank and on up the stream: each arrival
    // is told once.
    fresh_world(PLACE_FAR_BANK);
    at_place(line({WORD_STREAM}));
    EXPECT_TRUE(bitest(PLACE_STREAM_RUN, PFLAG_STREAM_RUN_REMARK_DUE));
    fresh_world(PLACE_STREAM_RUN);
    set_ref(VAR_THERE, PLACE_FAR_BANK);
    EXPECT_EQ(at_place(line({WORD_OUTCROP})).place, PLACE_UPPER_STREAM_RUN);
    EXPECT_TRUE(bitest(PLACE_UPPER_STREAM_RUN, PFLAG_STREAM_RUN_REMARK_DUE));
    fresh_world(PLACE_STREAM_RUN);
    EXPECT_EQ(at_place(line({WORD_OUTCROP})).place, PLACE_FAR_BANK);
    EXPECT_FALSE(bitest(PLACE_UPPER_STREAM_RUN, PFLAG_STREAM_RUN_REMARK_DUE));
}

// Every text the river says, and every place's descriptions, are written.
TEST_F(River, Written) {
    fresh_world(PLACE_STREAM_HEAD);
    for (int t : {3030, 2362, 3032, 3031, 3056, 3336, 3283, 2547, 2546})
        EXPECT_FALSE(wording({SAY_ARG, t, 0}).empty()) << t;
    for (int k = 0; k < 2; k++) {
        value[2624] = k;
        EXPECT_FALSE(wording({SAY_ARG, 2624, WORD_READ}).empty()) << k;
    }
    for (int p = PLACE_GATE_PASSAGE; p <= PLACE_STREAM_HEAD; p++) {
        EXPECT_FALSE(wording({SAY_DETAIL, p, 0}).empty()) << p;
        EXPECT_FALSE(wording({0, p, 0}).empty()) << p;
    }
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(River, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_FAR_BANK, WORD_BANK, REPLY_STANDING_ON}, {PLACE_NEAR_BANK, WORD_BANK, REPLY_STANDING_ON},
        {PLACE_FALLS_NOOK, WORD_NOOK, REPLY_STANDING_IN},
            {PLACE_FALLS_NOOK, WORD_POOL, 2625}, {PLACE_STREAM_RUN, WORD_LEDGE, REPLY_STANDING_ON},
            {PLACE_STREAM_HEAD, WORD_POOL,
                3262},
        {PLACE_GATE_PASSAGE, WORD_UP, REPLY_CEILING}, {PLACE_BANK_STAIR, WORD_DOWN, 2753},
    });
}

// The stream or the river looked at is the running water, wherever along it:
// the falls are not in sight at the banks or the stream head; dark and swift
// at the banks, clear between the rocks of the upper run, and at its head
// the clear pool it wells up into.
TEST_F(River, TheStreamLooksLikeTheStream) {
    const struct {
        int here, text, variant;
    } cases[] = {{PLACE_FAR_BANK, 2625, 0}, {PLACE_STREAM_RUN, 2625, 0}, {PLACE_UPPER_STREAM_RUN, 2625, 2},
                 {PLACE_STREAM_HEAD, 3262, 8}};
    for (const auto &c : cases) {
        fresh_world(c.here);
        const outcome o = turn(line({WORD_LOOK, WORD_STREAM}));
        ASSERT_FALSE(o.texts.empty()) << c.here;
        EXPECT_EQ(o.texts[0].text, c.text) << c.here;
        EXPECT_EQ(o.texts[0].arg, c.variant) << c.here;
        EXPECT_EQ(wording(o.texts[0]).find("falls"), std::string::npos) << c.here << ": " << wording(o.texts[0]);
    }
    // The water at the banks is the river's, dark; at the head, clear.
    for (int here : {PLACE_FAR_BANK, PLACE_NEAR_BANK}) {
        fresh_world(here);
        const outcome o = turn(line({WORD_LOOK, OBJ_LIQUID_1}));
        ASSERT_FALSE(o.texts.empty()) << here;
        EXPECT_NE(wording(o.texts[0]).find("dark"), std::string::npos) << here << ": " << wording(o.texts[0]);
    }
}

}  // namespace

namespace {

using namespace game_test;

class RiverAnswers : public GameTest {};

// What a look names along the river is answered where it is named: the
// river heard before it is seen, the banks and the gate seen from afar.
TEST_F(RiverAnswers, ThingsTheLooksNameAnswer) {
    expect_replies({
        {PLACE_GATE_PASSAGE, "examine gate", {STOP, 3032, 0}},
        {PLACE_RIVER_PASSAGE, "examine gate", {STOP, 3031, 0}},
        {PLACE_RIVER_PASSAGE, "examine river", {STOP_ARG, 3262, 0}},
        {PLACE_PASSAGE_BEND, "examine river", {STOP_ARG, 3262, 0}},
        {PLACE_PASSAGE_BEND, "examine gate", {STOP_ARG, 3262, 1}},
        {PLACE_NEAR_BANK, "examine path", {STOP_ARG, 3262, 2}},
        {PLACE_BANK_STAIR, "examine bank", {STOP_ARG, 3262, 3}},
        {PLACE_BANK_STAIR, "examine river", {STOP_ARG, 3262, 4}},
        {PLACE_UPPER_CELL, "examine river", {STOP_ARG, 3262, 4}},
        {PLACE_FALLS_NOOK, "examine bank", {STOP_ARG, 3262, 5}},
        {PLACE_STREAM_RUN, "examine bank", {STOP_ARG, 3262, 6}},
        // The spray of the falls, the pool at the stream head and the crack
        // it wells from; the stair and the daylight a little way off.
        {PLACE_FALLS_NOOK, "examine spray", {STOP_ARG, 3262, 7}},
        {PLACE_STREAM_HEAD, "examine pool", {STOP_ARG, 3262, 8}},
        {PLACE_STREAM_HEAD, "examine crack", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_FAR_BANK, "examine stair", {TYPED, 3265, VAR_ARG2}},
        {PLACE_UPPER_CELL, "examine stair", {TYPED, 3265, VAR_ARG2}},
        {PLACE_GATE_PASSAGE, "examine daylight", {TYPED, 3265, VAR_ARG2}},
    });
    // The stair and the stream head are looked about.
    for (const auto &[place, typed] : {std::pair{PLACE_BANK_STAIR, "examine stairway"}, std::pair{PLACE_STREAM_HEAD,
        "examine head"}}) {
        fresh_world(place);
        EXPECT_TRUE(at_place(typed).texts.empty()) << place << " " << typed;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << place << " " << typed;
    }
}

// The upper stream run names its stream once, in its name.
TEST_F(RiverAnswers, UpperStreamRunNamesTheStreamOnce) {
    fresh_world(PLACE_UPPER_STREAM_RUN);
    const std::string w = wording({SAY_DETAIL, PLACE_UPPER_STREAM_RUN, 0});
    size_t n = 0;
    for (size_t at = w.find("stream"); at != std::string::npos; at = w.find("stream", at + 1))
        if ((at == 0 || !isalpha(static_cast<unsigned char>(w[at - 1]))) && !isalpha(static_cast<unsigned char>(w[at + 6]))) n++;
    EXPECT_EQ(n, 1u) << w;
}

}  // namespace

namespace {

using namespace game_test;

class RiverWays : public PlacesTest {};

// "Cross" and "follow" are one word: on a bank, any command with it crosses
// the river ("cross bank", "cross ford", "follow back", "cross rock"), but
// for a way out of the bank, which it follows.
TEST_F(RiverWays, TheCrossingWordCrossesButAlongAWayOut) {
    check_place(PLACE_NEAR_BANK, {
        {nullptr, line({WORD_CROSS, WORD_STREAM}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, OBJ_BRIDGE}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_GO, WORD_CROSS}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_BANK}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_FORD}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_BACK}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_ROCK}), PLACE_FAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_PASSAGE}), PLACE_PASSAGE_BEND, {}},
        {nullptr, line({WORD_CROSS, PLACE_PATH}), PLACE_FALLS_NOOK, {}},
    });
    check_place(PLACE_FAR_BANK, {
        {nullptr, line({WORD_CROSS, WORD_STREAM}), PLACE_NEAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_BANK}), PLACE_NEAR_BANK, {{0, 2363, 0}}},
        {nullptr, line({WORD_CROSS, WORD_STAIRS}), PLACE_BANK_STAIR, {}},
    });
}

class RiverThings : public River {};

constexpr said KIND_TOUCH = {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2};
constexpr int TOUCH_GROUND = 4, TOUCH_FAR = 14;

TEST_F(RiverThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // The river heard ahead of the passages, far below the stair.
        {PLACE_PASSAGE_BEND, "touch river", KIND_TOUCH, TOUCH_FAR},
        {PLACE_BANK_STAIR, "touch river", KIND_TOUCH, TOUCH_FAR},
        // The gate back west; the bank underfoot.
        {PLACE_RIVER_PASSAGE, "follow gate", {}, -1, PLACE_RIVER_PASSAGE},
        {PLACE_NEAR_BANK, "touch bank", KIND_TOUCH, TOUCH_GROUND},
        // The way on from the far bank and the stream run is through the
        // stream's water.
        {PLACE_FAR_BANK, "enter stream", {}, -1, PLACE_STREAM_RUN},
        {PLACE_STREAM_RUN, "enter water", {}, -1, PLACE_STREAM_RUN},
        // The lettering cut in the rock at the stream head.
        {PLACE_STREAM_HEAD, "read rock", {STOP_ARG, 2624, 0}},
        // The source up the stream, the opening the river pours from across
        // the water: elsewhere or out of reach.
        {PLACE_UPPER_STREAM_RUN, "enter source", {STOP_ARG, 3273, WORD_EAST}},
        {PLACE_NEAR_BANK, "touch opening", KIND_TOUCH, TOUCH_FAR},
    });
}

// Looked at, the things the looks name say what the looks say: the gate's
// daylight for the sky from its tunnel, the falls along the path from the
// near bank, the river's dark water at the banks, the stair's worn steps, the
// waterfall in its nook, the source out of sight
// up the stream and its pool at the head; no beast, no damp.
TEST_F(RiverThings, WhatTheLooksSayOfThem) {
    expect_replies({
        {PLACE_GATE_PASSAGE, "examine sky", {STOP, 3032, 0}},
        {PLACE_NEAR_BANK, "examine falls", {STOP_ARG, 3262, 2}},
        {PLACE_NEAR_BANK, "examine water", {STOP_ARG, 2625, 0}},
        {PLACE_FAR_BANK, "examine water", {STOP_ARG, 2625, 0}},
        {PLACE_BANK_STAIR, "examine stair", {STOP, 3101, 0}},
        {PLACE_BANK_STAIR, "examine steps", {STOP, 3101, 0}},
        {PLACE_FALLS_NOOK, "examine falls", {STOP_ARG, 3262, 9}},
        {PLACE_UPPER_STREAM_RUN, "examine source", {TYPED, 3509, VAR_ARG2}},
        {PLACE_STREAM_HEAD, "examine source", {STOP_ARG, 3262, 8}},
    });
    EXPECT_EQ(wording({ARG, 2624, 0}).find("beast"), std::string::npos);
    EXPECT_EQ(wording({SAY_DETAIL, PLACE_RIVER_PASSAGE, 0}).find("damp"), std::string::npos);
}

}  // namespace
