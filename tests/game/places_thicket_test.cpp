// The thicket: the gap with its grille, the way in for one who carries the
// funnel, and the knot of places inside, through the real command reader
// and dispatch up to the place procedure.
#include "places.h"

namespace {

using namespace game_test;

class Thicket : public GameTest {};

const std::function<void()> funnel = [] { carry(OBJ_FUNNEL); };
// Something too bulky for the narrow ways.
const std::function<void()> bulky_load = [] {
    carry(OBJ_INGOT);
    bitmod('s', OBJ_INGOT, OFLAG_BLOCKS_PASSAGE);
};
const std::vector<said> too_bulky = {{STOP | SAY_REFVAR, VAR_PROMPT_TEXT, 0}};

// --- The thicket gap (481) --------------------------------------------------

TEST_F(Thicket, GapExits) {
    const std::map<int, int> outside = {{PLACE_WOODSIDE, PLACE_WOODSIDE}, {PLACE_START, PLACE_ROAD},
                                        {WORD_NORTH, PLACE_ROAD}, {PLACE_ROAD, PLACE_ROAD},
                                        {PLACE_DEPOSIT, PLACE_START},
                                        {WORD_EAST, PLACE_MIRE}, {WORD_WEST, PLACE_MIRE}, {WORD_NORTHEAST, PLACE_MIRE},
                                        {WORD_NORTHWEST, PLACE_MIRE}};
    EXPECT_EQ(exits(PLACE_THICKET_GAP, nullptr, false), outside);
    EXPECT_EQ(exits(PLACE_THICKET_GAP, nullptr, true), outside);
    // With the funnel the thicket lets the player in; "climb" alone is the
    // way over the grille, "go climb" is not.
    std::map<int, int> in = outside;
    for (int w : {WORD_SOUTH, WORD_IN, WORD_TRACK, PLACE_PATH, PLACE_EAST_THICKET}) in[w] = PLACE_HEART_OF_THICKET;
    EXPECT_EQ(exits(PLACE_THICKET_GAP, funnel, true), in);
    in[WORD_CLIMB] = PLACE_HEART_OF_THICKET;
    EXPECT_EQ(exits(PLACE_THICKET_GAP, funnel, false), in);
}

// The sundial by the grille is answered as a thing that is there, by every
// verb and not only by a look: none of them says it is missing.
TEST_F(Thicket, GapSundialIsThere) {
    for (int verb : {WORD_TAKE, WORD_PUSH, WORD_OPEN, WORD_READ}) {
        fresh_world(PLACE_THICKET_GAP);
        const outcome o = turn(line({verb, WORD_SUNDIAL}));
        ASSERT_FALSE(o.texts.empty()) << verb;
        for (const said &t : o.texts) EXPECT_NE(t.text, REPLY_NOT_SEEN_HERE) << "verb " << verb;
    }
}

TEST_F(Thicket, GapRows) {
    auto squeezed = [](int n) { return state_of(2633, n); };
    check_place(PLACE_THICKET_GAP, {
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_THICKET_GAP, {{STOP, 3318, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_THICKET_GAP, {{STOP, 3319, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SUNDIAL}), PLACE_THICKET_GAP, {{STOP, 3251, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ENTRY}), PLACE_THICKET_GAP, {{STOP, 2672, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_EAST_THICKET}), PLACE_THICKET_GAP, {{STOP, 1725, 0}}},
        {nullptr, line({WORD_LOOK, WORD_IN}), PLACE_THICKET_GAP, {{STOP, 1725, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_THICKET_GAP, {{STOP, 2530, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_THICKET_GAP, {}, 0},
        {nullptr, line({WORD_PET, WORD_ENTRY}), PLACE_THICKET_GAP, {{TYPED, 3317, VAR_ARG1}}},
        {nullptr, line({WORD_TAKE, WORD_ENTRY}), PLACE_THICKET_GAP, {}, 0},
        {nullptr, line({WORD_AIR}), PLACE_THICKET_GAP, {{STOP_ARG, 2676, WORD_AIR}}, 1, 1},
        // The signpost: read alone, or named and looked at or read, as
        // typed.
        {nullptr, line({WORD_READ}), PLACE_THICKET_GAP, {{STOP_ARG, 1933, OBJ_SIGN}}},
        {nullptr, line({WORD_LOOK, OBJ_SIGN}), PLACE_THICKET_GAP, {{TYPED, 1933, VAR_ARG2}}},
        {nullptr, line({WORD_READ, OBJ_SIGN}), PLACE_THICKET_GAP, {{TYPED, 1933, VAR_ARG2}}},
        // The grille will not open, and is never open to close.
        {nullptr, line({WORD_OPEN}), PLACE_THICKET_GAP, {{STOP, 1727, 0}}},
        {nullptr, line({WORD_OPEN, OBJ_GRILLE}), PLACE_THICKET_GAP, {{STOP, 1727, 0}}},
        {state_of(OBJ_GRILLE, 1), line({WORD_CLOSE}), PLACE_THICKET_GAP, {{TYPED, 1607, OBJ_GRILLE}}},
        // The way in: refused without the funnel, whatever the word.
        {nullptr, line({WORD_SOUTH}), PLACE_THICKET_GAP, {{STOP, 2518, 0}}},
        {nullptr, line({WORD_GO, PLACE_EAST_THICKET}), PLACE_THICKET_GAP, {{STOP, 2518, 0}}},
        {funnel, line({WORD_CLIMB, OBJ_GRILLE}), PLACE_HEART_OF_THICKET, {{0, 1741, 0}}},
        {both(funnel, came_from(PLACE_HEART_OF_THICKET)), line({WORD_BACK}), PLACE_HEART_OF_THICKET, {{0, 1741, 0}}},
        {came_from(PLACE_HEART_OF_THICKET), line({WORD_BACK}), PLACE_THICKET_GAP, {{STOP, 2518, 0}}},
        // Climbing without it: the question the first time, then the
        // squeeze that fails, and the load checked before it but not once
        // the thicket has made its mind up.
        {nullptr, line({WORD_CLIMB}), PLACE_THICKET_GAP, {{STOP, 1737, 0}}},
        {squeezed(1), line({WORD_CLIMB, OBJ_GRILLE}), PLACE_THICKET_GAP, {{STOP, 2633, 0}}},
        {both(squeezed(1), bulky_load), line({WORD_CLIMB}), PLACE_THICKET_GAP, too_bulky},
        {both(squeezed(2), bulky_load), line({WORD_CLIMB}), PLACE_THICKET_GAP, {{STOP, 2633, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_WALL}), PLACE_THICKET_GAP, {{STOP, 2530, 0}}},
        // The lodestone, and the turned world that leaves this place be.
        {heading(2), line({PLACE_ROAD}), PLACE_THICKET_GAP, {{STOP_ARG, 2294, WORD_NORTHEAST}}},
        {phase(8), line({PLACE_DEPOSIT}), PLACE_START, {}},
        {phase(8), line({PLACE_WOODSIDE}), PLACE_WOODSIDE, {}},
    });
    // The question is the place's own.
    fresh_world(PLACE_THICKET_GAP);
    at_place(line({WORD_CLIMB}));
    EXPECT_EQ(value[VAR_QUESTION], Q_PLACE_481);
    // On the way in the grille is passed inwards; the grille is this side.
    fresh_world(PLACE_THICKET_GAP);
    funnel();
    value[OBJ_GRILLE] = 1;
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(value[1740], 1);
    EXPECT_EQ(value[OBJ_GRILLE], 0);
    // Naming the grille brings it here; the names of the thicket are its
    // name marks.
    fresh_world(PLACE_THICKET_GAP);
    set_location(OBJ_GRILLE, PLACE_HEART_OF_THICKET);
    at_place(line({WORD_TAKE, OBJ_GRILLE}));
    EXPECT_EQ(location[OBJ_GRILLE], PLACE_THICKET_GAP);
    fresh_world(PLACE_THICKET_GAP);
    at_place(line({WORD_TAKE, WORD_VINES}));
    EXPECT_EQ(*bitword(VAR_QUESTION) & 6, 4);
}

// --- The heart of the thicket (482) -----------------------------------------

TEST_F(Thicket, HeartExits) {
    // "Climb" alone is over the grille and out, for one without the funnel.
    const std::map<int, int> ways = {{WORD_SOUTH, PLACE_SOUTH_THICKET}, {WORD_TRACK, PLACE_SOUTH_THICKET},
                                     {WORD_SOUTHEAST, PLACE_THICKET_SPRING}, {WORD_SOUTHWEST, PLACE_SOUTH_WEST_THICKET},
                                     {WORD_CLIMB, PLACE_THICKET_GAP}};
    EXPECT_EQ(exits(PLACE_HEART_OF_THICKET, nullptr, false), ways);
    std::map<int, int> with_funnel = without(ways, {WORD_CLIMB});
    with_funnel[WORD_NORTH] = with_funnel[WORD_OUT] = PLACE_THICKET_GAP;
    EXPECT_EQ(exits(PLACE_HEART_OF_THICKET, funnel, false), with_funnel);
    EXPECT_EQ(exits(PLACE_HEART_OF_THICKET, funnel, true), with_funnel);
}

TEST_F(Thicket, HeartRows) {
    check_place(PLACE_HEART_OF_THICKET, {
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_HEART_OF_THICKET, {{STOP_ARG, 2642, 1}}},
        {nullptr, line({WORD_TAKE, WORD_TRACK}), PLACE_HEART_OF_THICKET, {}, 0},
        {heading(5), line({WORD_TRACK}), PLACE_HEART_OF_THICKET, {{STOP_ARG, 2294, WORD_SOUTH}}},
        {funnel, line({WORD_OPEN, OBJ_GRILLE}), PLACE_HEART_OF_THICKET, {{STOP_ARG, 1739, WORD_OPEN}}},
        {nullptr, line({WORD_LOOK, WORD_ENTRY}), PLACE_HEART_OF_THICKET, {{STOP, 2672, 0}}},
        {nullptr, line({WORD_STRIKE, WORD_ENTRY}), PLACE_HEART_OF_THICKET, {{TYPED, 3317, VAR_ARG1}}},
        // Climbing the grille: not while the funnel holds the way open.
        {funnel, line({WORD_CLIMB}), PLACE_HEART_OF_THICKET, {{STOP_ARG, 1739, WORD_CLIMB}}},
        {nullptr, line({WORD_CLIMB, OBJ_GRILLE}), PLACE_THICKET_GAP, {{0, 2636, 0}}},
        {bulky_load, line({WORD_CLIMB}), PLACE_HEART_OF_THICKET, too_bulky},
        {nullptr, line({PLACE_PATH}), PLACE_HEART_OF_THICKET, {{STOP, REPLY_WHICH_WAY, 0}}},
        {nullptr, line({WORD_NORTH}), PLACE_HEART_OF_THICKET, {{STOP, 2518, 0}}},
        {funnel, line({WORD_OUT}), PLACE_THICKET_GAP, {{0, 1741, 0}}},
        // The shared replies of the knot answer first.
        {nullptr, line({PLACE_EAST_THICKET}), PLACE_HEART_OF_THICKET, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // Going out past the grille: its side, and its mark of having been
    // used; opening it with the funnel marks it too.
    fresh_world(PLACE_HEART_OF_THICKET);
    funnel();
    value[1740] = 1;
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(value[1740], 0);
    EXPECT_TRUE(bitest(OBJ_GRILLE, OFLAG_GRILLE_PASSED));
    EXPECT_EQ(value[OBJ_GRILLE], 1);
    fresh_world(PLACE_HEART_OF_THICKET);
    funnel();
    at_place(line({WORD_OPEN, OBJ_GRILLE}));
    EXPECT_TRUE(bitest(OBJ_GRILLE, OFLAG_GRILLE_PASSED));
    // Named without the funnel, the grille is brought here and the command
    // goes on to the words.
    fresh_world(PLACE_HEART_OF_THICKET);
    set_location(OBJ_GRILLE, PLACE_THICKET_GAP);
    EXPECT_EQ(at_place(line({WORD_OPEN, OBJ_GRILLE})).loop, 0);
    EXPECT_EQ(location[OBJ_GRILLE], PLACE_HEART_OF_THICKET);
    EXPECT_FALSE(bitest(OBJ_GRILLE, OFLAG_GRILLE_PASSED));
}

// --- The west, east, south-west thickets and the spring (483..485, 487) -----

TEST_F(Thicket, KnotExits) {
    const std::pair<int, std::map<int, int>> places[] = {
        {PLACE_WEST_THICKET, {{WORD_SOUTH, PLACE_SOUTH_WEST_THICKET}, {PLACE_PATH, PLACE_SOUTH_WEST_THICKET}}},
        {PLACE_EAST_THICKET, {{WORD_SOUTH, PLACE_THICKET_SPRING}}},
        {PLACE_SOUTH_WEST_THICKET, {{WORD_NORTH, PLACE_WEST_THICKET}, {WORD_NORTHEAST, PLACE_HEART_OF_THICKET}}},
        {PLACE_THICKET_SPRING, {{WORD_NORTHWEST, PLACE_HEART_OF_THICKET}, {WORD_NORTH, PLACE_EAST_THICKET}}},
    };
    for (const auto &[here, ways] : places) {
        EXPECT_EQ(without(exits(here, nullptr, false), {PLACE_PATH}), without(ways, {PLACE_PATH})) << here;
        EXPECT_EQ(without(exits(here, nullptr, true), {PLACE_PATH}), without(ways, {PLACE_PATH})) << here;
    }
    check_place(PLACE_WEST_THICKET, {{nullptr, line({PLACE_PATH}), PLACE_SOUTH_WEST_THICKET, {}}});
    // The path at the south-west thicket and the spring: the passage rule.
    check_place(PLACE_SOUTH_WEST_THICKET, {
        {came_from(PLACE_WEST_THICKET), line({PLACE_PATH}), PLACE_HEART_OF_THICKET, {}},
        {came_from(PLACE_HEART_OF_THICKET), line({PLACE_PATH}), PLACE_WEST_THICKET, {}},
        {nullptr, line({PLACE_PATH}), PLACE_SOUTH_WEST_THICKET, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_THICKET_SPRING, {
        {came_from(PLACE_HEART_OF_THICKET), line({PLACE_PATH}), PLACE_EAST_THICKET, {}},
        {came_from(PLACE_EAST_THICKET), line({PLACE_PATH}), PLACE_HEART_OF_THICKET, {}},
    });
}

TEST_F(Thicket, KnotRows) {
    check_place(PLACE_WEST_THICKET, {
        {nullptr, line({WORD_LOOK, OBJ_CAIRN}), PLACE_WEST_THICKET, {{STOP_ARG, 2642, 0}}},
        {nullptr, line({WORD_PULL, OBJ_CAIRN}), PLACE_WEST_THICKET, {{STOP, 3309, 0}}},
        {nullptr, line({WORD_KICK, OBJ_CAIRN}), PLACE_WEST_THICKET, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_VINES}), PLACE_WEST_THICKET, {{STOP, 3145, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LEAVES}), PLACE_WEST_THICKET, {{STOP, 3145, 0}}},
        // No vines here to be handled.
        {nullptr, line({WORD_TAKE, WORD_VINES}), PLACE_WEST_THICKET,
         {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_VINES}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_WEST_THICKET, {{STOP, 3153, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SOURCE}), PLACE_WEST_THICKET, {{STOP_ARG, 3384, 1}}},
    });
    check_place(PLACE_EAST_THICKET, {
        {nullptr, line({WORD_LOOK, WORD_TOPIARY}), PLACE_EAST_THICKET, {{STOP, 3157, 0}}},
        {nullptr, line({WORD_CUT, WORD_TOPIARY}), PLACE_EAST_THICKET, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_EAST_THICKET, {{STOP, 3153, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SOURCE}), PLACE_EAST_THICKET, {{STOP_ARG, 3384, 1}}},
        {nullptr, line({WORD_LOOK, OBJ_VINE}), PLACE_EAST_THICKET, {{STOP, 3146, 0}}},
    });
    check_place(PLACE_SOUTH_WEST_THICKET, {
        {nullptr, line({WORD_LAUGH}), PLACE_SOUTH_WEST_THICKET, {{STOP, 2644, 0}}},
        {nullptr, line({WORD_USE, WORD_THORNS}), PLACE_SOUTH_WEST_THICKET, {{STOP, 2644, 0}}},
        {nullptr, line({WORD_LOOK, WORD_THORNS}), PLACE_SOUTH_WEST_THICKET, {{STOP_ARG, 2642, 2}}},
        {nullptr, line({WORD_TAKE, WORD_THORNS}), PLACE_SOUTH_WEST_THICKET, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_TRACK}), PLACE_SOUTH_WEST_THICKET, {{STOP_ARG, 3152, 1}}},
        {nullptr, line({WORD_CLIMB, WORD_TRACK}), PLACE_SOUTH_WEST_THICKET, {{STOP, 3151, 0}}},
        {nullptr, line({WORD_LOOK, WORD_SOURCE}), PLACE_SOUTH_WEST_THICKET, {{STOP_ARG, 3384, 0}}},
    });
    check_place(PLACE_THICKET_SPRING, {
        // Drinking from the spring is the drink word's business.
        {nullptr, line({WORD_CONSUME_LIQUID, WORD_SPRING}), PLACE_THICKET_SPRING, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_SPRING}), PLACE_THICKET_SPRING, {{STOP_ARG, 2642, 3}}},
        {nullptr, line({WORD_LOOK, WORD_BRAMBLE}), PLACE_THICKET_SPRING, {{STOP_ARG, 2642, 4}}},
        {nullptr, line({WORD_LOOK, WORD_GLINT}), PLACE_THICKET_SPRING, {{STOP_ARG, 3155, WORD_TRACK}}},
        {nullptr, line({WORD_LOOK, OBJ_MIRROR}), PLACE_THICKET_SPRING, {{STOP_ARG, 3155, WORD_TRACK}}},
        {nullptr, line({WORD_LOOK, WORD_SOURCE}), PLACE_THICKET_SPRING, {{STOP_ARG, 3384, 0}}},
        {nullptr, line({WORD_TAKE, WORD_SPRING}), PLACE_THICKET_SPRING, {}, 0},
    });
}

// --- The south thicket (486) --------------------------------------------------

TEST_F(Thicket, SouthThicketExits) {
    // Up the roots to the well head: "up" or "climb" alone, or the roots.
    const std::map<int, int> alone = {{WORD_NORTH, PLACE_HEART_OF_THICKET}, {PLACE_PATH, PLACE_HEART_OF_THICKET},
                                      {WORD_UP, PLACE_WELL_HEAD}, {WORD_CLIMB, PLACE_WELL_HEAD},
                                      {WORD_ROOTS, PLACE_WELL_HEAD}};
    EXPECT_EQ(exits(PLACE_SOUTH_THICKET, nullptr, false), alone);
    EXPECT_EQ(exits(PLACE_SOUTH_THICKET, nullptr, true), without(alone, {WORD_UP, WORD_CLIMB}));
}

TEST_F(Thicket, SouthThicketRows) {
    const std::vector<said> up = {{0, 2462, 0}};
    check_place(PLACE_SOUTH_THICKET, {
        // "Look up" is looking up the track.
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_SOUTH_THICKET, {{STOP_ARG, 3152, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SOUTH_THICKET, {{STOP_ARG, 3152, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROOTS}), PLACE_SOUTH_THICKET, {{STOP_ARG, 2529, 1}}},
        {nullptr, line({WORD_CLIMB, WORD_WALL}), PLACE_SOUTH_THICKET, {{STOP_ARG, 2529, 1}}},
        {nullptr, line({WORD_WALL}), PLACE_SOUTH_THICKET, {}, 0},
        {nullptr, line({WORD_TRACK}), PLACE_SOUTH_THICKET, {}, 0},
        // The stone with its words, whatever it is called.
        {nullptr, line({WORD_READ}), PLACE_SOUTH_THICKET, {{STOP, 2454, 0}}},
        {nullptr, line({WORD_READ, OBJ_CARVING}), PLACE_SOUTH_THICKET, {{STOP, 2454, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_TABLET}), PLACE_SOUTH_THICKET, {{STOP, 2454, 0}}},
        {nullptr, line({OBJ_TABLET}), PLACE_SOUTH_THICKET, {{TYPED, 1507, OBJ_TABLET}}, 1, 1},
        {nullptr, line({WORD_TAKE, OBJ_TABLET}), PLACE_SOUTH_THICKET, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_TABLET}}},
        // The climb, and the load it refuses.
        {nullptr, line({WORD_CLIMB, WORD_TRACK}), PLACE_WELL_HEAD, up},
        {nullptr, line({WORD_CLIMB, WORD_ROOTS}), PLACE_WELL_HEAD, up},
        {came_from(PLACE_WELL_HEAD), line({WORD_BACK}), PLACE_WELL_HEAD, up},
        {nullptr, line({WORD_CLIMB, OBJ_TABLET}), PLACE_SOUTH_THICKET, {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_TABLET}}},
        {bulky_load, line({WORD_UP}), PLACE_SOUTH_THICKET, too_bulky},
    });
    fresh_world(PLACE_SOUTH_THICKET);
    at_place(line({OBJ_TABLET}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    fresh_world(PLACE_SOUTH_THICKET);
    at_place(line({WORD_UP}));
    EXPECT_TRUE(bitest(PLACE_SOUTH_THICKET, PFLAG_CROSSED));
}

// The gap in the thicket and the pool and roots of the spring and the tablet's
// lettering are answered by a closer look.
TEST_F(Thicket, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_THICKET_GAP, "examine gap", {STOP, 3318, 0}},
        {PLACE_THICKET_SPRING, "examine pool", {STOP_ARG, 2642, 3}},
        {PLACE_THICKET_SPRING, "examine roots", {STOP_ARG, 2642, 3}},
        {PLACE_SOUTH_THICKET, "examine lettering", {STOP, 2454, 0}},
        // Inside the thicket the leaves hide the sky.
        {PLACE_HEART_OF_THICKET, "look up", {STOP, 3145, 0}},
        {PLACE_EAST_THICKET, "look up", {STOP, 3145, 0}},
        {PLACE_THICKET_SPRING, "look up", {STOP, 3145, 0}},
    };
    expect_replies(cases);
}

// The roots climb to the well head only for a command that goes; with any
// other verb they are a thing of the place, marked for the verb's own
// reply. The road and the track from the gap are followed as ways; the
// grass there is not to be taken.
TEST_F(Thicket, VerbsThatGoAndVerbsThatDoNot) {
    check_place(PLACE_SOUTH_THICKET, {
        {nullptr, line({WORD_TAKE, WORD_ROOTS}), PLACE_SOUTH_THICKET, {}, 0},
        {nullptr, line({WORD_CROSS, WORD_ROOTS}), PLACE_WELL_HEAD, {{0, 2462, 0}}},
    });
    fresh_world(PLACE_SOUTH_THICKET);
    at_place(line({WORD_RUB, WORD_ROOTS}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    check_place(PLACE_THICKET_GAP, {
        {nullptr, line({WORD_CROSS, PLACE_ROAD}), PLACE_ROAD, {}},
        {nullptr, line({WORD_CROSS, WORD_TRACK}), PLACE_THICKET_GAP, {{STOP, 2518, 0}}},
        {nullptr, line({WORD_TAKE, WORD_GRASS}), PLACE_THICKET_GAP, {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
    });
}


// The ways the looks name, with the verbs of going: each goes where its own
// word alone goes, through the place's own rows, or is refused where that
// goes nowhere ("take" is only taking).
TEST_F(Thicket, WaysTheLooksNameLeadWhereTheySay) {
    const std::vector<way_case> cases = {
        {PLACE_THICKET_GAP, nullptr, "follow road", PLACE_ROAD},
        {PLACE_HEART_OF_THICKET, nullptr, "follow track", PLACE_SOUTH_THICKET},
    };
    expect_ways(cases);
}

class ThicketThings : public Thicket {};

TEST_F(ThicketThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // The signpost's board weathered blank; the tablet among the roots
        // read by what bears it.
        {PLACE_THICKET_GAP, "read board", {TYPED, TEXT_WORN_PAST_READING, VAR_ARG2}},
        {PLACE_SOUTH_THICKET, "read stems", {STOP_ARG, 2454, 0}},
        // The heart's narrower ways part two ways.
        {PLACE_HEART_OF_THICKET, "follow ways", {}},
    });
}

// The gap the track goes through leads in south from outside and out north
// from the heart, past the grille (the ways are told: the grille's guard is
// the moves' own); the heart's narrower ways part south-east and
// south-west; the south thicket's way back is north, and the well head is
// far above the roots.
TEST_F(ThicketThings, WaysAndReachAsTheLooksGiveThem) {
    const std::vector<std::tuple<int, int, thing_where, int>> facts = {
        {PLACE_THICKET_GAP, WORD_DOORWAY, WHERE_AT_HAND, WORD_SOUTH},
        {PLACE_THICKET_GAP, WORD_ENTRY, WHERE_AT_HAND, WORD_SOUTH},
        {PLACE_HEART_OF_THICKET, WORD_DOORWAY, WHERE_AT_HAND, WORD_NORTH},
        {PLACE_HEART_OF_THICKET, WORD_EXITS, WHERE_AT_HAND, WORD_SOUTHEAST},
        {PLACE_SOUTH_THICKET, WORD_EXITS, WHERE_AT_HAND, WORD_NORTH},
        {PLACE_SOUTH_THICKET, WORD_STAIRWELL, WHERE_FAR, WORD_UP},
        {PLACE_SOUTH_THICKET, WORD_SURFACE, WHERE_FAR, WORD_UP},
    };
    for (const auto &[place, word, where, lead] : facts) {
        fresh_world(place);
        const thing_here t = thing_of(word);
        EXPECT_EQ(t.where, where) << place << " " << spelling(word);
        EXPECT_EQ(t.lead[0], lead) << place << " " << spelling(word);
    }
    expect_ways({
        {PLACE_THICKET_GAP, funnel, "enter gap", PLACE_THICKET_GAP, 3273},
        {PLACE_HEART_OF_THICKET, nullptr, "follow gap", PLACE_HEART_OF_THICKET, 3285},
    });
    // The signpost's board looked at is said as the board.
    check_place(PLACE_THICKET_GAP, {
        {nullptr, line({WORD_LOOK, WORD_BOARD}), PLACE_THICKET_GAP, {{STOP_ARG, 1933, WORD_BOARD}}},
    });
}

}  // namespace
