// The places below the hatch: their exits, look rows, deaths, the bridge
// over the rift and the landing of what is thrown, through the real command
// reader and dispatch up to the place procedure.
#include "places.h"

namespace {

using namespace game_test;

class Hatch : public GameTest {};

const std::function<void()> hatch_open = state_of(OBJ_LOCKED_GATE, 1);
const std::function<void()> rift_bridged = state_of(OBJ_RIFT, 1);
const std::function<void()> passage_text = [] { set_ref(VAR_PASSAGE_TEXT, 1587); };
const std::function<void()> ingot = [] { carry(OBJ_INGOT); };

// --- The way down: the foot of the hatch to the pit ---------------------------

TEST_F(Hatch, FootOfTheHatchExits) {
    const std::map<int, int> shut = {{PLACE_BOLTHOLE, PLACE_BOLTHOLE}, {PLACE_CARVINGS, PLACE_CARVINGS}, {PLACE_PIT,
        PLACE_PIT}, {WORD_WEST, PLACE_BOLTHOLE}, {WORD_IN, PLACE_BOLTHOLE}, {WORD_CRAWL, PLACE_BOLTHOLE}};
    std::map<int, int> open = shut;
    open[WORD_UP] = open[WORD_OUT] = open[WORD_SURFACE] = PLACE_DELL;
    EXPECT_EQ(exits(PLACE_FOOT_OF_HATCH, nullptr, false), shut);
    EXPECT_EQ(exits(PLACE_FOOT_OF_HATCH, nullptr, true), shut);
    EXPECT_EQ(exits(PLACE_FOOT_OF_HATCH, hatch_open, false), open);
    open[OBJ_LOCKED_GATE] = PLACE_DELL;  // "go hatch" is "out"
    EXPECT_EQ(exits(PLACE_FOOT_OF_HATCH, hatch_open, true), open);
}

TEST_F(Hatch, BoltholeCarvingsCleftAndUpperChamberExits) {
    const std::map<int, int> bolthole = {{PLACE_CARVINGS, PLACE_CARVINGS}, {PLACE_PIT, PLACE_PIT}, {PLACE_DARK_NOOK,
        PLACE_CARVINGS}, {WORD_EAST, PLACE_FOOT_OF_HATCH}, {WORD_WEST, PLACE_CARVINGS},
                                         {WORD_IN, PLACE_CARVINGS}, {WORD_OUT, PLACE_FOOT_OF_HATCH}, {WORD_SURFACE,
                                             PLACE_FOOT_OF_HATCH}, {WORD_ENTRANCE, PLACE_FOOT_OF_HATCH}};
    EXPECT_EQ(without(exits(PLACE_BOLTHOLE, nullptr, false), {WORD_PASSAGE, WORD_CRAWL}), bolthole);
    std::map<int, int> towards_the_light = bolthole;
    towards_the_light[WORD_LIGHT] = PLACE_FOOT_OF_HATCH;
    EXPECT_EQ(without(exits(PLACE_BOLTHOLE, nullptr, true), {WORD_PASSAGE, WORD_CRAWL}), towards_the_light);

    // The dell's name leads up through the open hatch, or back to its foot.
    const std::map<int, int> carvings = {{PLACE_DELL, PLACE_FOOT_OF_HATCH}, {PLACE_BOLTHOLE, PLACE_BOLTHOLE},
        {PLACE_CLEFT, PLACE_CLEFT}, {PLACE_PIT, PLACE_PIT}, {PLACE_CRAWL_CROSSING, PLACE_BOLTHOLE},
                                         {WORD_EAST, PLACE_BOLTHOLE}, {WORD_WEST, PLACE_CLEFT}, {WORD_UP,
                                             PLACE_CLEFT}, {WORD_IN, PLACE_CLEFT}, {WORD_OUT, PLACE_BOLTHOLE},
                                         {WORD_ENTRANCE, PLACE_FOOT_OF_HATCH}, {WORD_PASSAGE, PLACE_BOLTHOLE},
                                             {WORD_MAGIC_TRAVEL_1, PLACE_DEPOSIT}};
    EXPECT_EQ(exits(PLACE_CARVINGS, passage_text, false), carvings);
    std::map<int, int> open = carvings;
    open[PLACE_DELL] = PLACE_DELL;
    EXPECT_EQ(exits(PLACE_CARVINGS, both(passage_text, hatch_open), true), open);
    EXPECT_EQ(exits(PLACE_CARVINGS, both(passage_text, phase(5)), false), without(carvings, {WORD_MAGIC_TRAVEL_1}));

    const std::map<int, int> cleft = {{PLACE_DELL, PLACE_FOOT_OF_HATCH}, {PLACE_CARVINGS, PLACE_CARVINGS}, {PLACE_PIT,
        PLACE_PIT}, {WORD_EAST, PLACE_CARVINGS}, {WORD_WEST, PLACE_UPPER_CHAMBER},
                                      {WORD_UP, PLACE_UPPER_CHAMBER}, {WORD_DOWN, PLACE_CARVINGS}, {WORD_IN,
                                          PLACE_UPPER_CHAMBER}, {WORD_OUT, PLACE_CARVINGS}, {WORD_ENTRANCE,
                                              PLACE_FOOT_OF_HATCH}};
    EXPECT_EQ(without(exits(PLACE_CLEFT, nullptr, false), {PLACE_CLEFT}), cleft);
    const std::map<int, int> upper = {{PLACE_DELL, PLACE_FOOT_OF_HATCH}, {PLACE_CARVINGS, PLACE_CARVINGS},
        {PLACE_CLEFT, PLACE_CLEFT}, {PLACE_PIT, PLACE_PIT}, {WORD_EAST, PLACE_CLEFT},
                                      {WORD_WEST, PLACE_PIT}, {WORD_IN, PLACE_PIT}, {WORD_OUT, PLACE_CLEFT},
                                          {WORD_ENTRANCE, PLACE_FOOT_OF_HATCH}, {WORD_PASSAGE, PLACE_PIT}};
    EXPECT_EQ(exits(PLACE_UPPER_CHAMBER, nullptr, true), upper);
}

TEST_F(Hatch, WayDownRows) {
    check_place(PLACE_FOOT_OF_HATCH, {
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_FOOT_OF_HATCH, {{STOP, 2897, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_BOLTHOLE}), PLACE_FOOT_OF_HATCH, {{TYPED, 2896, PLACE_BOLTHOLE}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_FOOT_OF_HATCH, {}, 0},
        {nullptr, line({WORD_UP}), PLACE_FOOT_OF_HATCH, {{STOP, 1390, 0}}},
        {nullptr, line({WORD_GO, OBJ_LOCKED_GATE}), PLACE_FOOT_OF_HATCH, {{STOP, 1390, 0}}},
        {hatch_open, line({WORD_OUT, OBJ_LOCKED_GATE}), PLACE_DELL, {}},
        {nullptr, line({WORD_IN, WORD_CRAWL}), PLACE_BOLTHOLE, {}},
        {nullptr, line({WORD_TAKE, WORD_CRAWL}), PLACE_FOOT_OF_HATCH, {}, 0},
        // Overhead is the hatch, shut or open, whatever the sky does.
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_FOOT_OF_HATCH, {{SAY_DETAIL, OBJ_LOCKED_GATE, 0}}},
        {hatch_open, line({WORD_LOOK, PLACE_CEILING}), PLACE_FOOT_OF_HATCH, {{SAY_DETAIL, OBJ_LOCKED_GATE, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_FOOT_OF_HATCH, {{SAY_DETAIL, OBJ_LOCKED_GATE, 0}}},
    });
    check_place(PLACE_BOLTHOLE, {
        {nullptr, line({WORD_LOOK, PLACE_BOLTHOLE}), PLACE_BOLTHOLE, {{TYPED, 2896, PLACE_BOLTHOLE}}},
        {nullptr, line({WORD_LOOK, WORD_LIGHT}), PLACE_BOLTHOLE, {{STOP, 2898, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_BOLTHOLE, {{STOP_ARG, 2899, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_BOLTHOLE, {}, 0},
    });
    check_place(PLACE_CARVINGS, {
        // "Read" alone reads the glyphs.
        {nullptr, line({WORD_READ}), PLACE_CARVINGS, {{STOP, 2112, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_GLYPHS}), PLACE_CARVINGS, {{STOP, 2112, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_CARVINGS, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_GLYPHS}}},
        // The walls are the carvings' own.
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_CARVINGS, {{STOP, 2112, 0}}},
        // The carvings named by the chamber's own word are read as its glyphs.
        {nullptr, line({WORD_LOOK, PLACE_CARVINGS}), PLACE_CARVINGS, {{STOP, 2112, 0}}},
        {nullptr, line({WORD_TAKE, PLACE_CARVINGS}), PLACE_CARVINGS, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_GLYPHS}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_CARVINGS, {{STOP_ARG, 2899, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CLEFT}), PLACE_CARVINGS, {{STOP_ARG, 2900, 0}}},
        {passage_text, line({WORD_SAY, WORD_MAGIC_TRAVEL_1}), PLACE_DEPOSIT, {{0, 1587, 0}}},
        {both(passage_text, phase(5)), line({WORD_MAGIC_TRAVEL_1}), PLACE_CARVINGS, {{STOP, 1421, 0}}},
        {[] { bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_ROUSED); }, line({WORD_MAGIC_TRAVEL_1}), PLACE_CARVINGS, {{STOP, 1421, 0}}},
        {nullptr, line({PLACE_DELL}), PLACE_FOOT_OF_HATCH, {{0, 1390, 0}}},
        {nullptr, line({WORD_PUSH, OBJ_GLYPHS}), PLACE_CARVINGS, {}, 0},
    });
    // The refused word is remembered.
    fresh_world(PLACE_CARVINGS);
    value[VAR_PHASE] = PHASE_HOURGLASS;
    at_place(line({WORD_MAGIC_TRAVEL_1}));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED));

    check_place(PLACE_CLEFT, {
        {nullptr, line({WORD_LOOK, PLACE_CLEFT}), PLACE_CLEFT, {}, 0},
        {nullptr, line({WORD_TAKE, PLACE_CLEFT}), PLACE_CLEFT, {}, 0},
    });
    // Looking at the cleft is looking about.
    fresh_world(PLACE_CLEFT);
    at_place(line({WORD_LOOK, PLACE_CLEFT}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);

    check_place(PLACE_UPPER_CHAMBER, {
        {nullptr, line({WORD_LOOK, PLACE_CLEFT}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 2900, 1}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 2899, 1}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_UPPER_CHAMBER, {{STOP, 2901, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FORMATIONS}), PLACE_UPPER_CHAMBER, {{STOP, 3457, 0}}},
        // No water here: the place leaves it to the look word, which finds
        // none; the formations hang fast. The mouth of the warren's chute is
        // high in the roof among them, and out of reach.
        {nullptr, line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_UPPER_CHAMBER, {}, 0},
        {nullptr, line({WORD_LOOK, OBJ_CHUTE}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 3253, 7}}},
        {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 3253, 7}}},
        {nullptr, line({WORD_CLIMB, OBJ_CHUTE}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 3253, 8}}},
        {nullptr, line({WORD_IN, OBJ_CHUTE}), PLACE_UPPER_CHAMBER, {{STOP_ARG, 3253, 8}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_UPPER_CHAMBER, {{STOP, 3457, 0}}},
        {nullptr, line({WORD_TAKE, WORD_FORMATIONS}), PLACE_UPPER_CHAMBER, {{TYPED, 3270, VAR_ARG2}}},
    });
    // A firefly here: the place offers a hint.
    for (bool firefly : {false, true}) {
        fresh_world(PLACE_UPPER_CHAMBER);
        if (firefly) set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER);
        at_place(line({WORD_TAKE, WORD_WALL}));
        EXPECT_EQ(bitest(PLACE_UPPER_CHAMBER, PFLAG_HINT_AVAILABLE), firefly);
    }
}

// --- The pit (209) and the stepwell (210) -----------------------------------

TEST_F(Hatch, PitExits) {
    // Down the steps, or to a death at the stepwell when they are gone.
    const std::map<int, int> ways = {{OBJ_STEPS, PLACE_STEPWELL},   {OBJ_STAIRCASE, PLACE_STEPWELL}, {PLACE_DELL,
        PLACE_FOOT_OF_HATCH}, {PLACE_CARVINGS, PLACE_CARVINGS}, {PLACE_PIT, PLACE_STEPWELL},
                                     {WORD_EAST, PLACE_UPPER_CHAMBER}, {WORD_DOWN, PLACE_STEPWELL}, {WORD_JUMP,
                                         PLACE_STEPWELL}, {WORD_ENTRANCE, PLACE_FOOT_OF_HATCH}, {WORD_PASSAGE,
                                             PLACE_UPPER_CHAMBER}};
    EXPECT_EQ(exits(PLACE_PIT, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_PIT, nullptr, true), ways);
    EXPECT_EQ(exits(PLACE_PIT, ingot, false), ways);
}

TEST_F(Hatch, PitRows) {
    std::vector<said> fall = {{0, 1498, 0}};
    fall.insert(fall.end(), plain_death.begin(), plain_death.end());
    check_place(PLACE_PIT, {
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_PIT, {{STOP, 1509, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_PIT, {{STOP_ARG, 1583, WORD_WEST}}},
        {nullptr, line({WORD_LOOK, PLACE_PIT}), PLACE_PIT, {{STOP_ARG, REPLY_LOOK_DOWN, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_PIT, {{STOP, 3215, 0}}},
        {ingot, line({WORD_LOOK, OBJ_STEPS}), PLACE_PIT, {}, 0},
        {nullptr, line({WORD_GO, WORD_ON}), PLACE_PIT, {{STOP, 1508, 0}}},
        {nullptr, line({WORD_WEST}), PLACE_PIT, {{STOP, 1508, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_DOWN}), PLACE_STEPWELL, {}},
        // The steps bear no one carrying the ingot.
        {ingot, line({WORD_DOWN}), PLACE_STEPWELL, fall, 1, 1},
        {nullptr, line({WORD_JUMP}), PLACE_STEPWELL, death_with_count, 1, 1},
        {nullptr, line({WORD_TAKE, WORD_CRACK}), PLACE_PIT, {}, 0},
    });
    // The steps are here while the ingot is not carried; what is thrown
    // lands at the stepwell.
    for (bool carrying : {false, true}) {
        fresh_world(PLACE_PIT);
        if (carrying) ingot();
        at_place(line({WORD_TAKE, WORD_CRACK}));
        EXPECT_EQ(location[OBJ_STEPS], carrying ? PLACE_OFFSTAGE : PLACE_PIT);
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_STEPWELL);
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1671);
    }
}

TEST_F(Hatch, StepwellExits) {
    const std::map<int, int> ways = {{OBJ_STEPS, PLACE_PIT},   {OBJ_STAIRCASE, PLACE_HALL_OF_WAYS}, {PLACE_PIT,
        PLACE_PIT}, {PLACE_DRUM_CHAMBER, PLACE_SLANT}, {WORD_NORTH, PLACE_HALL_OF_WAYS}, {WORD_EAST,
            PLACE_TABLET_STEPS},
                                     {WORD_SOUTH, PLACE_NICHE}, {WORD_WEST, PLACE_EAST_LIP_OF_RIFT}, {WORD_UP,
                                         PLACE_PIT}, {WORD_DOWN, PLACE_HALL_OF_WAYS}, {WORD_ACROSS,
                                             PLACE_EAST_LIP_OF_RIFT}, {WORD_CLIMB, PLACE_PIT},
                                     {WORD_CRACK, PLACE_TABLET_STEPS}, {WORD_STAIRS, PLACE_PIT}, {WORD_PASSAGE,
                                         PLACE_NICHE}, {WORD_HALL, PLACE_EAST_LIP_OF_RIFT}};
    EXPECT_EQ(exits(PLACE_STEPWELL, nullptr, false), ways);
    EXPECT_EQ(exits(PLACE_STEPWELL, nullptr, true), ways);
    // The way up closed: only the refusal.
    EXPECT_EQ(exits(PLACE_STEPWELL, state_of(PLACE_STEPWELL, 1), false), without(ways, {OBJ_STEPS, PLACE_PIT, WORD_UP,
        WORD_CLIMB, WORD_STAIRS}));
}

TEST_F(Hatch, StepwellRows) {
    auto way_up_closed = state_of(PLACE_STEPWELL, 1);
    auto steps_crumbled = [] {
        value[PLACE_STEPWELL] = 1;
        value[PLACE_NICHE] = 1;
    };
    check_place(PLACE_STEPWELL, {
        {nullptr, line({WORD_LOOK, WORD_STAIRS}), PLACE_STEPWELL, {{0, 3241, 0}, {STOP, LINE_BREAK, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STEPWELL, {{STOP, 3215, 0}}},
        // The steps too frail for the ingot carried, or crumbled away under
        // it: as the look tells them.
        {way_up_closed, line({WORD_LOOK, OBJ_STEPS}), PLACE_STEPWELL, {{STOP_ARG, 3564, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_STEPWELL, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, OBJ_STAIRCASE}), PLACE_STEPWELL, {{STOP, 2912, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_STEPWELL, {{STOP_ARG, 1583, WORD_EAST}}},
        {nullptr, line({WORD_LOOK, WORD_HALL}), PLACE_STEPWELL, {}, 0},
        {way_up_closed, line({WORD_UP}), PLACE_STEPWELL, {{STOP_ARG, 1499, 0}}},
        {steps_crumbled, line({WORD_UP}), PLACE_STEPWELL, {{STOP_ARG, 1499, 1}}},
        {steps_crumbled, line({WORD_CLIMB, OBJ_STEPS}), PLACE_STEPWELL, {{STOP_ARG, 1499, 1}}},
        {steps_crumbled, line({WORD_LOOK, OBJ_STEPS}), PLACE_STEPWELL, {{STOP_ARG, 3564, 1}}},
        {steps_crumbled, line({WORD_LOOK, WORD_STAIRS}), PLACE_STEPWELL, {{STOP_ARG, 3564, 1}}},
        {nullptr, line({WORD_CLIMB, WORD_STAIRS}), PLACE_PIT, {}},
    });
    // The steps are taken away here, whatever happens next.
    fresh_world(PLACE_STEPWELL);
    set_location(OBJ_STEPS, PLACE_PIT);
    at_place(line({WORD_LOOK, OBJ_STAIRCASE}));
    EXPECT_EQ(location[OBJ_STEPS], PLACE_OFFSTAGE);
    // A command the place does not end leaves the landing for the throw
    // word: up the steps, with the object named first; one it ends leaves
    // what the turn cycle set.
    fresh_world(PLACE_STEPWELL);
    at_place(line({WORD_TAKE, WORD_PASSAGE}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_PIT);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 2169);
    EXPECT_EQ(value[VAR_DROP_TEXT_MODE], 1);
    EXPECT_EQ(*bitword(VAR_LANDING_PLACE), ref_mark);
    fresh_world(PLACE_STEPWELL);
    at_place(line({WORD_LOOK, OBJ_STAIRCASE}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_STEPWELL);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 0);
}

// --- The lips of the rift (211, 212) and the niche (213) --------------------

TEST_F(Hatch, RiftExits) {
    EXPECT_EQ(exits(PLACE_EAST_LIP_OF_RIFT, nullptr, false), (std::map<int, int>{{WORD_EAST, PLACE_STEPWELL},
        {WORD_JUMP, PLACE_BURROW}, {WORD_HALL, PLACE_STEPWELL}}));
    EXPECT_EQ(exits(PLACE_EAST_LIP_OF_RIFT, nullptr, true), (std::map<int, int>{{WORD_EAST, PLACE_STEPWELL},
        {WORD_HALL, PLACE_STEPWELL}}));
    EXPECT_EQ(exits(PLACE_EAST_LIP_OF_RIFT, rift_bridged, false),
              (std::map<int, int>{{WORD_EAST, PLACE_STEPWELL}, {WORD_HALL, PLACE_STEPWELL}, {WORD_ACROSS,
                  PLACE_WEST_LIP_OF_RIFT}, {WORD_CROSS, PLACE_WEST_LIP_OF_RIFT}, {OBJ_BRIDGE, PLACE_WEST_LIP_OF_RIFT},
                      {WORD_ARCH, PLACE_WEST_LIP_OF_RIFT}, {WORD_WEST, PLACE_WEST_LIP_OF_RIFT}}));
    EXPECT_EQ(exits(PLACE_WEST_LIP_OF_RIFT, nullptr, false), (std::map<int, int>{{WORD_NORTH, PLACE_MOUTH_OF_WARREN},
        {WORD_WEST, PLACE_MOUTH_OF_WARREN}, {WORD_JUMP, PLACE_BURROW}}));
    EXPECT_EQ(exits(PLACE_WEST_LIP_OF_RIFT, both(rift_bridged, came_from(PLACE_EAST_LIP_OF_RIFT)), true),
              (std::map<int, int>{{WORD_NORTH, PLACE_MOUTH_OF_WARREN}, {WORD_WEST, PLACE_MOUTH_OF_WARREN}, {WORD_HALL,
                  PLACE_EAST_LIP_OF_RIFT}, {WORD_CROSS, PLACE_EAST_LIP_OF_RIFT}, {OBJ_BRIDGE, PLACE_EAST_LIP_OF_RIFT},
                      {WORD_ARCH, PLACE_EAST_LIP_OF_RIFT}, {WORD_EAST, PLACE_EAST_LIP_OF_RIFT}}));
    EXPECT_EQ(exits(PLACE_NICHE, nullptr, false), (std::map<int, int>{{WORD_NORTH, PLACE_STEPWELL}, {WORD_OUT,
        PLACE_STEPWELL}, {WORD_HALL, PLACE_STEPWELL}}));
}

TEST_F(Hatch, RiftRows) {
    for (int lip : {PLACE_EAST_LIP_OF_RIFT, PLACE_WEST_LIP_OF_RIFT}) {
        const int across = lip == 211 ? 212 : 211;
        check_place(lip, {
            // The bridge is there only while the wand has made it.
            {nullptr, line({OBJ_BRIDGE}), lip, {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_BRIDGE}}, 1, 1},
            {nullptr, line({WORD_LOOK, WORD_DOWN}), lip, {{STOP_ARG, REPLY_LOOK_DOWN, 1}}},
            {nullptr, line({WORD_LOOK, WORD_RUSHES}), lip, {{STOP_ARG, REPLY_LOOK_DOWN, 1}}},
            {nullptr, line({WORD_JUMP}), PLACE_BURROW, death_with_count, 1, 1},
            {nullptr, line({WORD_JUMP, WORD_CROSS}), PLACE_BURROW, death_with_count, 1, 1},
            {rift_bridged, line({WORD_JUMP}), lip, {{STOP, 1393, 0}}},
            {nullptr, line({WORD_JUMP, WORD_NORTH}), lip, {}, 0},
            {nullptr, line({WORD_CROSS}), lip, {{STOP, 1394, 0}}},
            {rift_bridged, line({WORD_CROSS, OBJ_RIFT}), across, {{0, 1986, 0}}},
            {nullptr, line({WORD_RUSHES}), lip, {{STOP, REPLY_THERE_ALREADY, 0}}},
        });
    }
    check_place(PLACE_WEST_LIP_OF_RIFT, {
        {nullptr, line({WORD_LOOK, WORD_ECHO}), PLACE_WEST_LIP_OF_RIFT, {{STOP, 1359, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_WEST_LIP_OF_RIFT,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_NORTH}), PLACE_MOUTH_OF_WARREN, {{0, 1501, 0}}},
        // "Hall" leads back across only to one who came that way.
        {rift_bridged, line({WORD_HALL}), PLACE_WEST_LIP_OF_RIFT, {}, 0},
        {both(rift_bridged, came_from(PLACE_EAST_LIP_OF_RIFT)), line({WORD_HALL}), PLACE_EAST_LIP_OF_RIFT, {{0, 1986,
            0}}},
    });
    // The bridge named comes to the lip where the player stands; a thrown
    // thing falls into the rift, down to the burrow.
    fresh_world(PLACE_EAST_LIP_OF_RIFT);
    value[OBJ_RIFT] = 1;
    at_place(line({WORD_LOOK, OBJ_BRIDGE}));
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_EAST_LIP_OF_RIFT);
    fresh_world(PLACE_WEST_LIP_OF_RIFT);
    at_place(line({WORD_TAKE, OBJ_RIFT}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_BURROW);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1672);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Hatch, NicheRows) {
    check_place(PLACE_NICHE, {
        {nullptr, line({WORD_READ}), PLACE_NICHE, {{TYPED, 2113, PLACE_NICHE}}},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_NICHE, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_NICHE, {}, 0},
    });
}

// The ways that go through the passage rule.
TEST_F(Hatch, WaysThroughThePassageRule) {
    check_place(PLACE_BOLTHOLE, {
        {came_from(PLACE_FOOT_OF_HATCH), line({WORD_CRAWL}), PLACE_CARVINGS, {}},
        {came_from(PLACE_CARVINGS), line({WORD_PASSAGE}), PLACE_FOOT_OF_HATCH, {}},
    });
    check_place(PLACE_CLEFT, {
        {came_from(PLACE_CARVINGS), line({PLACE_CLEFT}), PLACE_UPPER_CHAMBER, {}},
        {came_from(PLACE_UPPER_CHAMBER), line({PLACE_CLEFT}), PLACE_CARVINGS, {}},
    });
}

// A place's word typed first is answered by dispatch ("not from here"); the
// procedure of that place does not run, whatever it would do.
TEST_F(Hatch, PlaceWordTypedFirstRunsNoOtherPlace) {
    fresh_world(PLACE_FOOT_OF_HATCH);
    value[VAR_PHASE] = PHASE_INTRODUCTION;
    outcome o = turn(line({PLACE_START}));
    EXPECT_EQ(o.place, PLACE_FOOT_OF_HATCH);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1424, 0}}));
    EXPECT_EQ(value[VAR_PHASE], 2);
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Hatch, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_PIT, WORD_BRINK, REPLY_STANDING_ON}, {PLACE_STEPWELL, WORD_STAIRWELL, REPLY_STANDING_IN},
        {PLACE_NICHE, WORD_NICHES, REPLY_STANDING_IN},
    });
}

// What a look names of the places beyond it, or of the place by another
// name, is answered where it is named; the water below the east lip only
// while no water is near.
TEST_F(Hatch, ThingsTheLooksNameAnswer) {
    const std::vector<feature_reply> cases = {
        {PLACE_BOLTHOLE, "examine carvings", {STOP_ARG, 3253, 0}},
        {PLACE_CLEFT, "examine carvings", {STOP_ARG, 2900, 1}},
        {PLACE_UPPER_CHAMBER, "examine pit", {STOP_ARG, 2899, 1}},
        {PLACE_STEPWELL, "examine pit", {STOP_ARG, 3253, 1}},
        {PLACE_EAST_LIP_OF_RIFT, "examine water", {STOP_ARG, 3253, 2}},
        {PLACE_EAST_LIP_OF_RIFT, "examine stepwell", {STOP_ARG, 3253, 3}},
        {PLACE_WEST_LIP_OF_RIFT, "examine stepwell", {STOP_ARG, 3253, 3}},
        {PLACE_WEST_LIP_OF_RIFT, "examine gap", {STOP_ARG, 3253, 4}},
        {PLACE_WEST_LIP_OF_RIFT, "examine passage", {STOP_ARG, 3253, 6}},
        {PLACE_NICHE, "examine stepwell", {STOP_ARG, 3253, 5}},
    };
    expect_replies(cases);
    // The lips are the ground the player stands on: a look about.
    for (int lip : {PLACE_EAST_LIP_OF_RIFT, PLACE_WEST_LIP_OF_RIFT}) {
        fresh_world(lip);
        const outcome o = at_place("examine lip");
        EXPECT_EQ(o.texts, std::vector<said>{}) << lip;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << lip;
    }
    fresh_world(PLACE_EAST_LIP_OF_RIFT);
    set_location(OBJ_LIQUID_1, PLACE_EAST_LIP_OF_RIFT);
    EXPECT_TRUE(at_place("examine water").texts.empty());
}

// The upper chamber shows no water, but the mouth of the chute that drops
// into it; the west lip's two ways read plainly.
TEST_F(Hatch, UpperChamberAndWestLipRead) {
    fresh_world(PLACE_UPPER_CHAMBER);
    for (const said &s : {said{SAY_DETAIL, PLACE_UPPER_CHAMBER, 0}, said{0, 2901, 0}, said{0, 3457, 0}}) {
        const std::string w = wording(s);
        for (const char *word : {"stream", "trickl", "drip", "glisten"})
            EXPECT_EQ(w.find(word), std::string::npos) << s.text << ": " << word;
    }
    EXPECT_NE(wording({SAY_DETAIL, PLACE_UPPER_CHAMBER, 0}).find("chute"), std::string::npos);
    EXPECT_EQ(wording({SAY_DETAIL, PLACE_WEST_LIP_OF_RIFT, 0}).find("the same way"), std::string::npos);
}

// Other verbs on what the looks name: the roof over the foot of the hatch is
// the hatch; the carvings seen from beside them are gone to when entered and
// too far off to read; walls covered with writing read as it; the chute's
// mouth is out of reach; anything else gets the verb's own reply.
TEST_F(Hatch, VerbsOnWhatTheLooksName) {
    expect_replies({
        {PLACE_BOLTHOLE, "read carvings", {STOP_ARG, 3253, 9}},
        {PLACE_BOLTHOLE, "take carvings", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_BOLTHOLE, "examine roof", {STOP, 2898, 0}},
        {PLACE_BOLTHOLE, "look up", {STOP, 2898, 0}},
        {PLACE_CLEFT, "read carvings", {STOP_ARG, 3253, 9}},
        {PLACE_CARVINGS, "read walls", {STOP, 2112, 0}},
        {PLACE_UPPER_CHAMBER, "take chute", {STOP_ARG, 3253, 8}},
        {PLACE_NICHE, "examine walls", {TYPED, 2113, PLACE_NICHE}},
        {PLACE_NICHE, "read walls", {TYPED, 2113, PLACE_NICHE}},
        {PLACE_EAST_LIP_OF_RIFT, "take water", {STOP_ARG, 3253, 2}},
    });
    check_place(PLACE_BOLTHOLE, {{nullptr, "enter carvings", PLACE_CARVINGS, {}}});
    check_place(PLACE_CLEFT, {{nullptr, "enter carvings", PLACE_CARVINGS, {}}});
    for (const char *verb : {"open", "take", "touch"}) {
        fresh_world(PLACE_FOOT_OF_HATCH);
        const outcome roof = turn(std::string(verb) + " roof");
        fresh_world(PLACE_FOOT_OF_HATCH);
        EXPECT_EQ(roof.texts, turn(std::string(verb) + " hatch").texts) << verb;
    }
}


// The ways the looks name, with the verbs of going: each goes where its own
// word alone goes, through the place's own rows, or is refused where that
// goes nowhere ("take" is only taking).
TEST_F(Hatch, WaysTheLooksNameLeadWhereTheySay) {
    const std::vector<way_case> cases = {
        {PLACE_FOOT_OF_HATCH, nullptr, "follow crawl", PLACE_BOLTHOLE},
        {PLACE_CARVINGS, nullptr, "enter cleft", PLACE_CLEFT},
        {PLACE_UPPER_CHAMBER, nullptr, "follow passage", PLACE_PIT},
        {PLACE_STEPWELL, nullptr, "enter crack", PLACE_TABLET_STEPS},
        {PLACE_STEPWELL, nullptr, "follow staircase", PLACE_HALL_OF_WAYS},
        {PLACE_WEST_LIP_OF_RIFT, nullptr, "enter passage", PLACE_WEST_LIP_OF_RIFT},
    };
    expect_ways(cases);
}

class HatchThings : public Hatch {};

constexpr said KIND_TAKE = {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}, KIND_TOUCH = {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2};
constexpr int TAKE_FAR = 16, TOUCH_WALL = 3, TOUCH_GROUND = 4, TOUCH_FAR = 14;

TEST_F(HatchThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // The hatch's foot: the earth and grass are only a smell on the air.
        {PLACE_FOOT_OF_HATCH, "examine grass", {STOP, 2631, 0}},
        // The bolthole's low roof is in reach, the carvings a chamber off;
        // its crack lets the daylight down.
        {PLACE_BOLTHOLE, "touch roof", KIND_TOUCH, TOUCH_WALL},
        {PLACE_BOLTHOLE, "take carvings", KIND_TAKE, TAKE_FAR},
        {PLACE_BOLTHOLE, "examine crack", {STOP, 2898, 0}},
        {PLACE_BOLTHOLE, "follow crawl", {ARG | SAY_ARGVAR, TEXT_WAY_LEADS_TWO_WAYS, VAR_ARG2}},
        // The carvings: the walls read, the daylight far off east along the
        // crawl.
        {PLACE_CARVINGS, "read walls", {STOP, 2112, 0}},
        {PLACE_CARVINGS, "touch daylight", KIND_TOUCH, TOUCH_FAR},
        {PLACE_CARVINGS, "examine crawl", {STOP, 2632, 0}},
        // The formations high in the roof; the brink underfoot; the pit high
        // above the stepwell, whose hall leads west.
        {PLACE_UPPER_CHAMBER, "touch formations", KIND_TOUCH, TOUCH_FAR},
        {PLACE_PIT, "touch brink", KIND_TOUCH, TOUCH_GROUND},
        {PLACE_STEPWELL, "touch pit", KIND_TOUCH, TOUCH_FAR},
        {PLACE_STEPWELL, "follow hall", {}, -1, PLACE_EAST_LIP_OF_RIFT},
        // The niche read is its band of glyphs.
        {PLACE_NICHE, "read niche", {TYPED, 2113, PLACE_NICHE}},
    });
}

// What is elsewhere is seen from here, never the place one stands in: the
// stepwell from the east lip and the niche, the earth and grass of the dell
// above the hatch's foot (only their smell comes down). The passage west of
// the west lip and the gap north are told their ways. What no look below
// the hatch names is not there: the woods, a lookout, the hall at the
// niche.
TEST_F(HatchThings, ElsewhereAndNotThere) {
    constexpr said NOT_HERE = {TYPED, 1319, VAR_ARG2};
    expect_things({
        {PLACE_EAST_LIP_OF_RIFT, "touch stepwell", KIND_TOUCH, TOUCH_FAR},
        {PLACE_EAST_LIP_OF_RIFT, "enter stepwell", {STOP_ARG, 3273, WORD_EAST}},
        {PLACE_NICHE, "touch stepwell", KIND_TOUCH, TOUCH_FAR},
        {PLACE_NICHE, "follow passage", {STOP_ARG, 3285, WORD_NORTH}},
        {PLACE_WEST_LIP_OF_RIFT, "follow passage", {STOP_ARG, 3285, WORD_WEST}},
        {PLACE_WEST_LIP_OF_RIFT, "enter gap", {STOP_ARG, 3273, WORD_NORTH}},
        {PLACE_FOOT_OF_HATCH, "touch grass", KIND_TOUCH, TOUCH_FAR},
        {PLACE_FOOT_OF_HATCH, "smell earth", {STOP, 2631, 0}},
        {PLACE_CLEFT, "examine woods", NOT_HERE},
        {PLACE_PIT, "examine lookout", NOT_HERE},
        {PLACE_NICHE, "examine hall", NOT_HERE},
        {PLACE_FOOT_OF_HATCH, "examine passage", NOT_HERE},
    });
}

}  // namespace
