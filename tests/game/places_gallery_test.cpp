// The gulf, the gallery and the creeper hall: their exits, look rows, the
// crossing of the gulf, the creeper and its growth, the guarded way to the
// pinnacle, and where what is dropped or thrown up high comes down, through
// the real command reader and dispatch up to the place procedure.
#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

class Gallery : public LookTest {};

std::vector<said> after(std::vector<said> first_said, const std::vector<said> &rest) {
    first_said.insert(first_said.end(), rest.begin(), rest.end());
    return first_said;
}

const std::function<void()> span = state_of(OBJ_SPAN, 1);
const std::vector<said> gulf_death = after({{0, 1572, 0}}, plain_death);
std::function<void()> creeper(int state) {
    return [state] {
        set_location(OBJ_CREEPER, PLACE_CREEPER_HALL);
        value[OBJ_CREEPER] = state;
    };
}
const std::function<void()> stick_seen = [] { bitmod('s', OBJ_STICK, OFLAG_SEEN); };

// --- The gulf (432..437) ----------------------------------------------------

TEST_F(Gallery, GulfExits) {
    // The passage words lead back the way the player did not come; without
    // the span, across is a fall.
    const std::map<int, int> near_edge = {{WORD_WEST, PLACE_WALKWAY}, {WORD_PASSAGE, PLACE_WALKWAY}, {WORD_LEDGE,
        PLACE_WALKWAY}, {WORD_EAST, PLACE_GONE}, {WORD_CROSS, PLACE_GONE}};
    EXPECT_EQ(exits(PLACE_GULF_EDGE, nullptr, false), near_edge);
    EXPECT_EQ(exits(PLACE_GULF_EDGE, nullptr, true), near_edge);
    EXPECT_EQ(exits(PLACE_GULF_EDGE, both(span, came_from(PLACE_WALKWAY)), false),
              (std::map<int, int>{{WORD_WEST, PLACE_WALKWAY}, {WORD_PASSAGE, PLACE_FAR_GULF_EDGE}, {WORD_LEDGE,
                  PLACE_FAR_GULF_EDGE}, {WORD_EAST, PLACE_FAR_GULF_EDGE}, {WORD_CROSS, PLACE_FAR_GULF_EDGE}}));
    EXPECT_EQ(exits(PLACE_FAR_GULF_EDGE, nullptr, false),
              (std::map<int, int>{{WORD_NORTH, PLACE_GULF_FORK}, {WORD_PASSAGE, PLACE_GULF_FORK}, {WORD_LEDGE,
                  PLACE_GULF_FORK}, {WORD_WEST, PLACE_GONE}, {WORD_CROSS, PLACE_GONE}}));
    EXPECT_EQ(exits(PLACE_FAR_GULF_EDGE, both(span, came_from(PLACE_GULF_FORK)), true),
              (std::map<int, int>{{WORD_NORTH, PLACE_GULF_FORK}, {WORD_PASSAGE, PLACE_GULF_EDGE}, {WORD_LEDGE,
                  PLACE_GULF_EDGE}, {WORD_WEST, PLACE_GULF_EDGE}, {WORD_CROSS, PLACE_GULF_EDGE}}));
    EXPECT_EQ(exits(PLACE_GULF_FORK, nullptr, false),
              (std::map<int, int>{{WORD_SOUTH, PLACE_FAR_GULF_EDGE}, {WORD_NORTH, PLACE_COLONNADE}, {PLACE_COLONNADE,
                  PLACE_COLONNADE}, {WORD_EAST, PLACE_COVE}, {PLACE_COVE, PLACE_COVE}}));
    EXPECT_EQ(exits(PLACE_COVE, nullptr, true), (std::map<int, int>{{WORD_SOUTH, PLACE_BACK_OF_COVE}, {WORD_IN,
        PLACE_BACK_OF_COVE}, {PLACE_COVE, PLACE_BACK_OF_COVE}, {WORD_HALL, PLACE_BACK_OF_COVE},
                                                            {WORD_WEST, PLACE_GULF_FORK}, {WORD_OUT, PLACE_GULF_FORK},
                                                                {WORD_PASSAGE, PLACE_GULF_FORK}, {WORD_LEDGE,
                                                                    PLACE_GULF_FORK},
                                                            {PLACE_CROSSROADS, PLACE_GULF_FORK}}));
    EXPECT_EQ(exits(PLACE_BACK_OF_COVE, nullptr, false), (std::map<int, int>{{WORD_NORTH, PLACE_COVE}, {WORD_OUT,
        PLACE_COVE}}));
    std::map<int, int> colonnade = {{WORD_NORTHWEST, PLACE_GULF_FORK}, {WORD_SOUTHWEST, PLACE_GALLERY_STEPS}};
    EXPECT_EQ(exits(PLACE_COLONNADE, nullptr, false), colonnade);
    colonnade[WORD_PASSAGE] = colonnade[WORD_LEDGE] = PLACE_GALLERY_STEPS;
    EXPECT_EQ(exits(PLACE_COLONNADE, came_from(PLACE_GULF_FORK), false), colonnade);
}

TEST_F(Gallery, GulfRows) {
    check_place(PLACE_GULF_EDGE, {
        {nullptr, line({WORD_SEARCH}), PLACE_GULF_EDGE, {{STOP, 1356, 0}}},
        {nullptr, line({WORD_LOOK, WORD_LEDGE}), PLACE_GULF_EDGE, {{STOP, 2750, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_SPAN}), PLACE_GULF_EDGE, {{STOP, 2935, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CARVINGS}), PLACE_GULF_EDGE, {{STOP, 2936, 0}}},
        {nullptr, line({PLACE_CROSSROADS}), PLACE_GULF_EDGE, {{STOP, 2936, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WALKWAY}), PLACE_GULF_EDGE, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_SAND}), PLACE_GULF_EDGE, {{STOP_ARG, 3070, 0}}},
        {nullptr, line({WORD_TAKE, PLACE_CARVINGS}), PLACE_GULF_EDGE, {{TYPED, REPLY_NOTHING_ODD, PLACE_CARVINGS}}},
        // The span bears no one with the coffer or the casket, nor anyone
        // after the hourglass.
        {both(span, [] { carry(OBJ_COFFER); }), line({WORD_CROSS}), PLACE_GONE, gulf_death, 1, 1},
        {both(span, [] { carry(OBJ_CASKET); }), line({WORD_EAST}), PLACE_GONE, gulf_death, 1, 1},
        // The hills stirring: the hourglass starts here.
        {phase(4), line({WORD_LOOK, WORD_LEDGE}), PLACE_GULF_EDGE, {{0, 1420, 0}, {STOP, 2750, 0}}},
    });
    // After the hourglass the span bears no one, and this late a death
    // ends the game.
    fresh_world(PLACE_GULF_EDGE);
    span();
    value[VAR_PHASE] = PHASE_HOURGLASS;
    EXPECT_EQ(first(at_place(line({WORD_EAST})).texts, 1), (std::vector<said>{{0, 1572, 0}}));
    EXPECT_TRUE(quitting);
    // A crossing, or a fall, takes the span away.
    for (bool coffer : {false, true}) {
        fresh_world(PLACE_GULF_EDGE);
        span();
        if (coffer) carry(OBJ_COFFER);
        at_place(line({WORD_EAST}));
        EXPECT_EQ(value[OBJ_SPAN], 0) << coffer;
        EXPECT_EQ(value[VAR_HERE], coffer ? PLACE_GONE : PLACE_FAR_GULF_EDGE) << coffer;
    }
    check_place(PLACE_FAR_GULF_EDGE, {
        {nullptr, line({WORD_LOOK, WORD_SAND}), PLACE_FAR_GULF_EDGE, {{STOP, 2935, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BEND}), PLACE_FAR_GULF_EDGE, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_LEDGE}), PLACE_FAR_GULF_EDGE, {{TYPED, 3270, VAR_ARG2}}},
    });
    check_place(PLACE_GULF_FORK, {
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_GULF_FORK, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LEDGE}), PLACE_GULF_FORK, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        {nullptr, line({WORD_GO, PLACE_CROSSROADS}), PLACE_GULF_FORK, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_TAKE, WORD_LEDGE}), PLACE_GULF_FORK, {{TYPED, 3270, VAR_ARG2}}},
    });
    // "Jar", with no jar about, is the cove itself; with the jar here the
    // place leaves it alone.
    check_place(PLACE_COVE, {
        {nullptr, line({WORD_LOOK, OBJ_JAR}), PLACE_COVE, {{STOP, 2937, 0}}},
        {[] { set_location(OBJ_JAR, PLACE_COVE); }, line({WORD_LOOK, OBJ_JAR}), PLACE_COVE, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_COVE, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_COVE}), PLACE_COVE, {}, 0},
    });
    fresh_world(PLACE_COVE);
    at_place(line({WORD_TAKE, OBJ_JAR}));
    EXPECT_EQ(value[VAR_ARG2], WORD_WALL);
    check_place(PLACE_BACK_OF_COVE, {
        {nullptr, line({WORD_LOOK, OBJ_BALL}), PLACE_BACK_OF_COVE, {{STOP, 3140, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FORMATIONS}), PLACE_BACK_OF_COVE, {{STOP, 3140, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_BALL}), PLACE_BACK_OF_COVE, {{STOP, 1940, 0}}},
        {[] { set_location(OBJ_BALL, PLACE_BACK_OF_COVE); }, line({WORD_TAKE, OBJ_BALL}), PLACE_BACK_OF_COVE, {}, 0},
    });
    // The chute is known of from the back of the cove, whatever is typed.
    fresh_world(PLACE_BACK_OF_COVE);
    at_place(line({WORD_LOOK, WORD_NORTH}));
    EXPECT_TRUE(bitest(OBJ_CHUTE, OFLAG_SEEN));
    check_place(PLACE_COLONNADE, {
        {nullptr, line({WORD_LOOK, WORD_LEDGE}), PLACE_COLONNADE, {{STOP, 2750, 0}}},
        {nullptr, line({PLACE_COLONNADE}), PLACE_COLONNADE, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_TAKE, WORD_LEDGE}), PLACE_COLONNADE, {{TYPED, 3270, VAR_ARG2}}},
    });
}

// --- The gallery steps and the gallery (438..442) ---------------------------

TEST_F(Gallery, GalleryExits) {
    // The staircase is the steps, to dispatch.
    EXPECT_EQ(exits(PLACE_GALLERY_STEPS, nullptr, false), (std::map<int, int>{{WORD_EAST, PLACE_COLONNADE}, {WORD_IN,
        PLACE_COLONNADE}, {WORD_PASSAGE, PLACE_COLONNADE}, {WORD_LEDGE, PLACE_COLONNADE},
                                                             {WORD_DOWN, PLACE_WEST_END_OF_GALLERY}, {WORD_WEST,
                                                                 PLACE_WEST_END_OF_GALLERY}, {OBJ_STEPS,
                                                                     PLACE_WEST_END_OF_GALLERY}, {OBJ_STAIRCASE,
                                                                         PLACE_WEST_END_OF_GALLERY},
                                                             {PLACE_WEST_END_OF_GALLERY, PLACE_WEST_END_OF_GALLERY}}));
    // The steps named only mark: up them is "up" or "east".
    EXPECT_EQ(exits(PLACE_WEST_END_OF_GALLERY, nullptr, false),
              (std::map<int, int>{{WORD_NORTH, PLACE_MIDDLE_OF_GALLERY}, {PLACE_WEST_END_OF_GALLERY,
                  PLACE_MIDDLE_OF_GALLERY}, {WORD_UP, PLACE_GALLERY_STEPS}, {WORD_CLIMB, PLACE_GALLERY_STEPS},
                      {WORD_EAST, PLACE_GALLERY_STEPS}}));
    std::map<int, int> middle = {{WORD_NORTH, PLACE_BEND_OF_GALLERY}, {WORD_SOUTH, PLACE_WEST_END_OF_GALLERY},
        {WORD_NORTHEAST, PLACE_CREEPER_HALL}};
    EXPECT_EQ(exits(PLACE_MIDDLE_OF_GALLERY, nullptr, false), middle);
    middle[PLACE_WEST_END_OF_GALLERY] = PLACE_BEND_OF_GALLERY;
    EXPECT_EQ(exits(PLACE_MIDDLE_OF_GALLERY, came_from(PLACE_WEST_END_OF_GALLERY), true), middle);
    EXPECT_EQ(exits(PLACE_BEND_OF_GALLERY, nullptr, false), (std::map<int, int>{{WORD_NORTH,
        PLACE_EAST_END_OF_GALLERY}, {WORD_SOUTH, PLACE_MIDDLE_OF_GALLERY}, {WORD_EAST, PLACE_CREEPER_HALL}}));
    EXPECT_EQ(exits(PLACE_EAST_END_OF_GALLERY, nullptr, true), (std::map<int, int>{{WORD_SOUTH,
        PLACE_BEND_OF_GALLERY}, {WORD_SOUTHEAST, PLACE_CREEPER_HALL}, {PLACE_WEST_END_OF_GALLERY,
            PLACE_BEND_OF_GALLERY}}));
}

TEST_F(Gallery, GalleryStepsRows) {
    check_place(PLACE_GALLERY_STEPS, {
        {nullptr, line({WORD_RAILING}), PLACE_GALLERY_STEPS, {{STOP_ARG, REPLY_NOTHING_ODD, WORD_RAILING}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_GALLERY_STEPS, {{STOP, 2752, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_GALLERY_STEPS, {{STOP_ARG, 2754, WORD_PASSAGE}}},
        {nullptr, line({WORD_LOOK, PLACE_WEST_END_OF_GALLERY}), PLACE_GALLERY_STEPS, {{STOP, 2755, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NAVE}), PLACE_GALLERY_STEPS, {{STOP, 2753, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_GALLERY_STEPS, {{STOP, 2761, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_GALLERY_STEPS, {{STOP_ARG, 2757, 0}}},
        {nullptr, line({WORD_CLIMB}), PLACE_GALLERY_STEPS, {{STOP, 2844, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_STEPS}), PLACE_WEST_END_OF_GALLERY, {}},
        {nullptr, line({WORD_TAKE, WORD_LEDGE}), PLACE_GALLERY_STEPS, {{TYPED, 3270, VAR_ARG2}}},
        // The lodestone pointing west refuses the way down.
        {heading(7), line({WORD_DOWN}), PLACE_GALLERY_STEPS, {{STOP_ARG, 2294, WORD_WEST}}},
    });
    fresh_world(PLACE_GALLERY_STEPS);
    at_place(line({WORD_TAKE, WORD_NAVE}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_WEST_END_OF_GALLERY);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1684);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));
}

TEST_F(Gallery, GalleryRows) {
    check_place(PLACE_WEST_END_OF_GALLERY, {
        {nullptr, line({WORD_BALCONY}), PLACE_WEST_END_OF_GALLERY, {{STOP, 2659, 0}}},
        {nullptr, line({WORD_TAKE, PLACE_CARVINGS}), PLACE_WEST_END_OF_GALLERY,
         {{TYPED, REPLY_NOTHING_ODD, PLACE_CARVINGS}}},
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_WEST_END_OF_GALLERY, {{STOP, 2761, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_WEST_END_OF_GALLERY, {{STOP, 2752, 0}}},
        {nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_WEST_END_OF_GALLERY, {{STOP, 2765, 0}}},
        // The shoots only mark; any other look word goes on.
        {nullptr, line({WORD_LOOK, WORD_SHOOTS}), PLACE_WEST_END_OF_GALLERY, {}, 0},
        {nullptr, line({WORD_CLIMB, WORD_CLIFF}), PLACE_WEST_END_OF_GALLERY, {{STOP_ARG, 3481, 1}}},
        {nullptr, line({WORD_GO, OBJ_STEPS}), PLACE_WEST_END_OF_GALLERY, {}, 0},
        {heading(3), line({WORD_UP}), PLACE_WEST_END_OF_GALLERY, {{STOP_ARG, 2294, WORD_EAST}}},
    });
    // The bowl is found here whatever is typed.
    fresh_world(PLACE_WEST_END_OF_GALLERY);
    at_place(line({WORD_LOOK, WORD_SHOOTS}));
    EXPECT_EQ(value[OBJ_BOWL], 1);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));

    check_place(PLACE_MIDDLE_OF_GALLERY, {
        {nullptr, line({WORD_CLIMB}), PLACE_MIDDLE_OF_GALLERY, {{STOP, 2844, 0}}},
        // The railing is the cliff here, for the shared replies.
        {nullptr, line({WORD_RAILING}), PLACE_MIDDLE_OF_GALLERY, {{STOP_ARG, 1772, WORD_CLIFF}}},
        // The carvings named alone are answered by their own name.
        {nullptr, line({PLACE_CARVINGS}), PLACE_MIDDLE_OF_GALLERY, {{TYPED, REPLY_NOTHING_ODD, VAR_ARG1}}},
        {nullptr, line({WORD_LOOK, PLACE_CARVINGS}), PLACE_MIDDLE_OF_GALLERY, {{TYPED, REPLY_NOTHING_ODD, VAR_ARG2}}},
    });
    check_place(PLACE_BEND_OF_GALLERY, {
        {nullptr, line({WORD_CLIMB}), PLACE_BEND_OF_GALLERY, {{STOP_ARG, 3481, 0}}},
        {nullptr, line({WORD_RAILING}), PLACE_BEND_OF_GALLERY, {{STOP_ARG, 1772, WORD_CLIFF}}},
    });
    check_place(PLACE_EAST_END_OF_GALLERY, {
        {nullptr, line({PLACE_SLANT}), PLACE_EAST_END_OF_GALLERY, {{STOP, 2758, 0}}},
        {nullptr, line({WORD_CLIMB}), PLACE_EAST_END_OF_GALLERY, {{STOP, 2844, 0}}},
    });
    // The climb reads how far the creeper has grown.
    fresh_world(PLACE_MIDDLE_OF_GALLERY);
    value[OBJ_CREEPER] = 2;
    p850();
    EXPECT_EQ(wording({0, 2844, 0}), wording({ARG, 2844, 2}));
}

// From anywhere along the gallery the creeper, down in the hall, answers a
// look as it stands: withered, halfway up, or grown past the gallery.
TEST_F(Gallery, TheCreeperSeenFromTheGallery) {
    for (int place : {PLACE_WEST_END_OF_GALLERY, PLACE_MIDDLE_OF_GALLERY, PLACE_BEND_OF_GALLERY,
        PLACE_EAST_END_OF_GALLERY}) {
        for (int state : {0, 1, 2}) {
            SCOPED_TRACE(place * 10 + state);
            check_place(place, {{creeper(state), line({WORD_LOOK, OBJ_CREEPER}), place, {{TYPED, 3547, OBJ_CREEPER}}}});
        }
    }
    EXPECT_NE(wording({ARG, 3547, 0}), wording({ARG, 3547, 1}));
    EXPECT_NE(wording({ARG, 3547, 1}), wording({ARG, 3547, 2}));
}

// --- The creeper hall (443) -------------------------------------------------

TEST_F(Gallery, CreeperHallExits) {
    const std::map<int, int> ways = {{WORD_NORTH, PLACE_EAST_END_OF_GALLERY}, {WORD_NORTHWEST,
        PLACE_EAST_END_OF_GALLERY}, {WORD_WEST, PLACE_BEND_OF_GALLERY}, {WORD_SOUTHWEST, PLACE_MIDDLE_OF_GALLERY},
            {PLACE_WEST_END_OF_GALLERY, PLACE_MIDDLE_OF_GALLERY}};
    EXPECT_EQ(exits(PLACE_CREEPER_HALL, creeper(0), false), ways);
    EXPECT_EQ(exits(PLACE_CREEPER_HALL, creeper(1), true), ways);
    std::map<int, int> grown = ways;
    grown[WORD_UP] = grown[WORD_CLIMB] = PLACE_HIGH_LEDGE;
    EXPECT_EQ(exits(PLACE_CREEPER_HALL, creeper(2), false), grown);
}

TEST_F(Gallery, CreeperHallRows) {
    const std::function<void()> jug_of_water = [] {
        carry(OBJ_VESSEL_MEDIUM);
        value[OBJ_VESSEL_MEDIUM] = 3;
    };
    check_place(PLACE_CREEPER_HALL, {
        {creeper(0), line({WORD_CLIMB}), PLACE_CREEPER_HALL, {{TYPED, 2090, OBJ_CREEPER}}},
        {creeper(1), line({WORD_UP}), PLACE_CREEPER_HALL, {{STOP, 2208, 0}}},
        {creeper(2), line({WORD_CLIMB, OBJ_CREEPER}), PLACE_HIGH_LEDGE, {{0, 2207, 0}}},
        {creeper(0), line({WORD_SOUTH}), PLACE_CREEPER_HALL, {{STOP, 2206, 0}}},
        {creeper(0), line({WORD_CLIFF}), PLACE_CREEPER_HALL, {{STOP, 3373, 0}}},
        {creeper(0), line({WORD_CLIMB, WORD_CLIFF}), PLACE_CREEPER_HALL, {{STOP, 2844, 0}}},
        {creeper(0), line({WORD_LOOK, WORD_CLIFF}), PLACE_CREEPER_HALL, {{STOP, 2376, 0}}},
        // The air is answered before the look block.
        {creeper(1), line({WORD_LOOK, WORD_AIR}), PLACE_CREEPER_HALL, {{TYPED, 3322, OBJ_CREEPER}}},
        {creeper(0), line({WORD_LOOK, OBJ_LIQUID_1}), PLACE_CREEPER_HALL, {{STOP, 2849, 0}}},
        {creeper(2), line({WORD_LOOK, WORD_UP}), PLACE_CREEPER_HALL, {{TYPED, 2757, OBJ_CREEPER}}},
        {creeper(0), line({WORD_LOOK, WORD_MIST}), PLACE_CREEPER_HALL, {{STOP, 3221, 0}}, 1, 1},
        {creeper(0), line({WORD_LOOK, WORD_SHOOTS}), PLACE_CREEPER_HALL, {}, 0},
        {creeper(1), line({WORD_LOOK, WORD_SHOOTS}), PLACE_CREEPER_HALL, {{STOP, 2766, 0}}},
        {creeper(1), line({WORD_BURN, WORD_SHOOTS}), PLACE_CREEPER_HALL, {{STOP, 1360, 0}}},
        {creeper(0), line({WORD_TAKE, OBJ_PLANT}), PLACE_CREEPER_HALL, {{TYPED, 1408, OBJ_CREEPER}}},
        {creeper(0), line({WORD_LOOK, WORD_RAILING}), PLACE_CREEPER_HALL,
         {{STOP_ARG, REPLY_NOTHING_ODD, WORD_RAILING}}},
        // Feeding the creeper is the shared machine's business.
        {creeper(0), line({WORD_FEED, OBJ_CREEPER}), PLACE_CREEPER_HALL, {{STOP, 1755, 0}}},
        {creeper(0), line({WORD_FEED}), PLACE_CREEPER_HALL, {{STOP, 1755, 0}}},
        // Water is poured, whether the word or the jug is named.
        {both(creeper(0), jug_of_water), line({WORD_POUR, OBJ_LIQUID_1}), PLACE_CREEPER_HALL, {{STOP, 2088, 0}}},
        {both(creeper(0), jug_of_water), line({WORD_POUR}), PLACE_CREEPER_HALL, {{STOP, 2088, 0}}},
        {both(creeper(0), jug_of_water), line({WORD_EMPTY, OBJ_VESSEL_MEDIUM}), PLACE_CREEPER_HALL, {{STOP, 2088, 0}}},
        {creeper(0), line({WORD_POUR}), PLACE_CREEPER_HALL, {}, 0},
    });
    // Climbing up, the creeper leaves its mark on the ledge's description.
    fresh_world(PLACE_CREEPER_HALL);
    creeper(2)();
    at_place(line({WORD_UP}));
    EXPECT_EQ(value[PLACE_HIGH_LEDGE], 1);
    // Help is offered until the creeper is grown.
    for (int grown : {1, 2}) {
        fresh_world(PLACE_CREEPER_HALL);
        creeper(grown)();
        at_place(line({WORD_HELP, OBJ_CREEPER}), false);
        EXPECT_EQ(bitest(PLACE_CREEPER_HALL, PFLAG_HINT_AVAILABLE), grown == 1) << grown;
    }
}

// --- The high ledge, the pinnacle and the bluff path (444..446) -------------

TEST_F(Gallery, HighPlacesExits) {
    EXPECT_EQ(exits(PLACE_HIGH_LEDGE, nullptr, false), (std::map<int, int>{{WORD_UP, PLACE_BLUFF_PATH}, {WORD_CLIMB,
        PLACE_BLUFF_PATH}, {WORD_DOWN, PLACE_CREEPER_HALL}}));
    EXPECT_EQ(exits(PLACE_HIGH_LEDGE, both(heading(6), stick_seen), true),
              (std::map<int, int>{{WORD_UP, PLACE_BLUFF_PATH}, {WORD_CLIMB, PLACE_BLUFF_PATH}, {WORD_DOWN,
                  PLACE_CREEPER_HALL}, {WORD_NORTH, PLACE_PINNACLE}, {PLACE_PINNACLE, PLACE_PINNACLE}, {WORD_CROSS,
                      PLACE_PINNACLE}}));
    // The creeper named only marks: back is by the edge.
    // Back is south, to dispatch.
    EXPECT_EQ(exits(PLACE_PINNACLE, nullptr, false), (std::map<int, int>{{WORD_SOUTH, PLACE_HIGH_LEDGE},
        {PLACE_PINNACLE, PLACE_HIGH_LEDGE}, {WORD_BACK, PLACE_HIGH_LEDGE}}));
    EXPECT_EQ(exits(PLACE_BLUFF_PATH, nullptr, false), (std::map<int, int>{{WORD_CLIMB, PLACE_HIGH_LEDGE}, {WORD_DOWN,
        PLACE_HIGH_LEDGE}, {WORD_EAST, PLACE_RIVER_BLUFF}}));
    EXPECT_EQ(exits(PLACE_BLUFF_PATH, state_of(OBJ_GIANT, 5), true), (std::map<int, int>{{WORD_CLIMB,
        PLACE_HIGH_LEDGE}, {WORD_DOWN, PLACE_HIGH_LEDGE}}));
}

TEST_F(Gallery, HighLedgeRows) {
    const std::vector<said> asked = {{STOP, 2212, 0}};
    check_place(PLACE_HIGH_LEDGE, {
        {nullptr, line({WORD_LOOK, OBJ_SPIRE}), PLACE_HIGH_LEDGE, {{STOP, 1770, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_SPIRE}), PLACE_HIGH_LEDGE, {{STOP, 2209, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PINNACLE}), PLACE_HIGH_LEDGE, {{STOP_ARG, 2759, WORD_NORTH}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_HIGH_LEDGE, {{STOP_ARG, 2757, 1}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_HIGH_LEDGE, {{STOP, 2764, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_HIGH_LEDGE, {{STOP, 2772, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CLIFF}), PLACE_HIGH_LEDGE, {{STOP, 2375, 0}}},
        {nullptr, line({WORD_TAKE, WORD_ROCK}), PLACE_HIGH_LEDGE, {{STOP_ARG, 3311, 0}}},
        {heading(7), line({WORD_TAKE, WORD_CLIFF}), PLACE_HIGH_LEDGE, {{STOP_ARG, 3311, 1}}},
        {nullptr, line({WORD_SHOOTS}), PLACE_HIGH_LEDGE, {}, 0},
        // The guarded way along the edge.
        {nullptr, line({WORD_NORTH}), PLACE_HIGH_LEDGE, asked},
        {heading(7), line({WORD_CROSS}), PLACE_HIGH_LEDGE, asked},
        {both(heading(7), stick_seen), line({PLACE_PINNACLE}), PLACE_PINNACLE, {}},
        {both(heading(8), stick_seen), line({WORD_NORTH}), PLACE_HIGH_LEDGE, {{STOP_ARG, 2294, WORD_NORTH}}},
        {both(heading(5), stick_seen), line({WORD_NORTH}), PLACE_HIGH_LEDGE, asked},
    });
    for (auto [setup, question] : {std::pair{std::function<void()>(nullptr), Q_PLACE_444_DOWN},
                                   std::pair{heading(6), Q_PLACE_444_ONWARD}}) {
        fresh_world(PLACE_HIGH_LEDGE);
        if (setup) setup();
        at_place(line({WORD_NORTH}));
        EXPECT_EQ(value[VAR_QUESTION], question);
    }
    // The question asked on the way is answered by the next command: a
    // yes without the lodestone is a fall to the creeper hall.
    fresh_world(PLACE_HIGH_LEDGE);
    at_place(line({WORD_NORTH}));
    outcome fell = read(line({WORD_ACCEPT}));
    EXPECT_EQ(fell.place, PLACE_CREEPER_HALL);
    EXPECT_EQ(first(fell.texts, 1), (std::vector<said>{{0, 2213, 0}}));
    fresh_world(PLACE_HIGH_LEDGE);
    heading(7)();
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(read(line({WORD_ACCEPT})).place, PLACE_PINNACLE);
    // Each command here forgets how the player arrived; what falls from
    // here lands in the creeper hall.
    fresh_world(PLACE_HIGH_LEDGE);
    value[PLACE_HIGH_LEDGE] = 1;
    at_place(line({WORD_TAKE, WORD_NAVE}));
    EXPECT_EQ(value[PLACE_HIGH_LEDGE], 0);
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_CREEPER_HALL);
    EXPECT_EQ(value[VAR_DROP_TEXT], 2247);
    EXPECT_EQ(value[VAR_DROP_TEXT_MODE], 1);
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_CREEPER_HALL);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 2247);
    EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));
}

TEST_F(Gallery, PinnacleAndBluffPathRows) {
    const std::function<void()> lodestone = heading(7);
    check_place(PLACE_PINNACLE, {
        {nullptr, line({WORD_LOOK, PLACE_PINNACLE}), PLACE_PINNACLE, {{STOP_ARG, 2759, WORD_SOUTH}}},
        {nullptr, line({WORD_LOOK, OBJ_CREEPER}), PLACE_PINNACLE, {{STOP, 2769, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_PINNACLE, {{STOP, 2770, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_RING_WALK_547}), PLACE_PINNACLE, {{STOP, 2588, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TERRACES}), PLACE_PINNACLE, {{STOP_ARG, REPLY_SEEN_FROM_AFAR, WORD_TERRACES}}},
        {nullptr, line({WORD_TAKE, WORD_MIST}), PLACE_PINNACLE, {{STOP, 2768, 0}}},
        {nullptr, line({WORD_TAKE, WORD_STONE}), PLACE_PINNACLE, {{STOP_ARG, 3311, 1}}},
        {nullptr, line({OBJ_CREEPER}), PLACE_PINNACLE, {}, 0},
        {nullptr, line({WORD_SOUTH}), PLACE_HIGH_LEDGE, {{0, 2214, 0}}},
        {nullptr, line({WORD_NORTH}), PLACE_PINNACLE, {{STOP, 2238, 0}}},
        {nullptr, line({WORD_JUMP}), PLACE_PINNACLE, {{STOP, 2211, 0}}},
        {nullptr, line({WORD_GO, WORD_NORTHWEST}), PLACE_PINNACLE, {{STOP, 2211, 0}}},
        // Letting the lodestone go up here is the end.
        {lodestone, line({WORD_DROP, OBJ_HEADING}), PLACE_CREEPER_HALL, after({{0, 2562, 0}}, death_with_count), 1, 1},
        {lodestone, line({WORD_THROW, OBJ_HEADING}), PLACE_CREEPER_HALL, after({{0, 2562, 0}}, death_with_count), 1, 1},
        // The spire: cut at in vain, with or without a blade; burnt only
        // with the torch alight.
        {nullptr, line({WORD_CUT, OBJ_SPIRE}), PLACE_PINNACLE, {{0, 1809, 0}, {ARG, 1807, 1}}, 1, 1},
        {[] { carry(OBJ_AXE); }, line({WORD_CUT, OBJ_SPIRE}), PLACE_PINNACLE, {{0, 1809, 0}}, 1, 1},
        {[] {
             carry(OBJ_TORCH);
             value[OBJ_TORCH] = 2;
         },
         line({WORD_BURN, OBJ_SPIRE}), PLACE_PINNACLE, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
        {nullptr, line({WORD_BURN, OBJ_SPIRE}), PLACE_PINNACLE, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
    });
    fresh_world(PLACE_PINNACLE);
    at_place(line({WORD_TAKE, WORD_WATERS}));
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_CREEPER_HALL);
    EXPECT_EQ(value[VAR_DROP_TEXT], 2248);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));

    const std::function<void()> giant_up_there = state_of(OBJ_GIANT, 5);
    const std::function<void()> incense_lit = [] {
        carry(OBJ_INCENSE);
        value[OBJ_INCENSE] = 2;
    };
    check_place(PLACE_BLUFF_PATH, {
        {nullptr, line({WORD_LOOK, OBJ_GIANT}), PLACE_BLUFF_PATH, {{STOP, 2629, 0}}},
        {nullptr, line({OBJ_GIANT}), PLACE_BLUFF_PATH, {{TYPED, 1772, OBJ_GIANT}}},
        {nullptr, line({WORD_TAKE, OBJ_GIANT}), PLACE_BLUFF_PATH, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
        {nullptr, line({WORD_RAILING}), PLACE_BLUFF_PATH, {{STOP_ARG, REPLY_NOTHING_ODD, WORD_RAILING}}},
        {nullptr, line({WORD_LOOK, WORD_RUSHES}), PLACE_BLUFF_PATH, {{STOP, 2745, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CLIFF}), PLACE_BLUFF_PATH, {{STOP, 2764, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_BLUFF_PATH, {{STOP, 2853, 0}}},
        {nullptr, line({WORD_AIR}), PLACE_BLUFF_PATH, {}, 0},
        {nullptr, line({WORD_UP}), PLACE_BLUFF_PATH, {{STOP, 2240, 0}}},
        {giant_up_there, line({WORD_EAST}), PLACE_BLUFF_PATH, {{STOP, 2241, 0}}},
        {both(giant_up_there, incense_lit), line({WORD_EAST}), PLACE_RIVER_BLUFF, {}},
        {nullptr, line({WORD_CLIMB}), PLACE_HIGH_LEDGE, {}},
    });
    fresh_world(PLACE_BLUFF_PATH);
    at_place(line({WORD_DOWN}));
    EXPECT_EQ(value[PLACE_HIGH_LEDGE], 2);
    fresh_world(PLACE_BLUFF_PATH);
    at_place(line({WORD_TAKE, WORD_WATERS}));
    EXPECT_EQ(value[VAR_DROP_TEXT], 2247);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));
}

TEST_F(Gallery, TextsAreWritten) {
    for (int t : {1356, 1572, 1684, 1770, 1809, 1940, 2090, 2206, 2207, 2208, 2211, 2212, 2214, 2238, 2240,
                  2241, 2562, 2629, 2659, 2750, 2752, 2754, 2755, 2758, 2759, 2761, 2764, 2765, 2766, 2768,
                  2769, 2770, 2772, 2848, 2853, 2935, 2936, 2937, 3140, 3141, 3221, 3373})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int t : {1807, 2247, 2248, 2757, 2844, 3311, 3322, 3481})
        for (int k : {0, 1}) EXPECT_FALSE(wording({ARG, t, k}).empty()) << t << " " << k;
    for (int place = PLACE_GULF_EDGE; place <= PLACE_BLUFF_PATH; place++) {
        EXPECT_FALSE(wording({SAY_DETAIL, place, 0}).empty()) << place;
        EXPECT_FALSE(wording({0, place, 0}).empty()) << place;
    }
}

// The air out of the gulf is named as a plain mass noun, in the far edge's
// description and in the look at the gulf.
TEST_F(Gallery, ColdAirBreathesUpOutOfTheGulf) {
    for (const said &s : {said{SAY_DETAIL, PLACE_FAR_GULF_EDGE, 0}, said{0, 2935, 0}}) {
        const std::string w = wording(s);
        EXPECT_NE(w.find("cold air breathes up"), std::string::npos) << s.text;
        EXPECT_EQ(w.find("a cold air"), std::string::npos) << s.text;
    }
}

// The gulf's edges, the flowstone and the shadow of the cove, the pillars and
// the high ledge and its edge are answered by a closer look.
TEST_F(Gallery, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_GULF_EDGE, "examine edge", {STOP, 2935, 0}},
        {PLACE_FAR_GULF_EDGE, "examine gap", {STOP, 2935, 0}},
        {PLACE_BACK_OF_COVE, "examine flowstone", {STOP, 3140, 0}},
        {PLACE_BACK_OF_COVE, "examine shadow", {STOP, 3141, 0}},
        {PLACE_COLONNADE, "examine pillars", {STOP_ARG, 3546, 14}},
        {PLACE_HIGH_LEDGE, "examine edge", {STOP_ARG, 2759, WORD_NORTH}},
        {PLACE_HIGH_LEDGE, "examine ledge", {STOP, 2750, 0}},
        // Looking down from the gallery or over the gulf.
        {PLACE_MIDDLE_OF_GALLERY, "look down", {STOP, 2764, 0}},
        {PLACE_WEST_END_OF_GALLERY, "look down", {STOP, 2764, 0}},
        {PLACE_GULF_EDGE, "look down", {STOP, 2935, 0}},
    };
    // At the bend of the gallery the bend is the place itself: a look about,
    // which the turn goes on to give.
    fresh_world(PLACE_BEND_OF_GALLERY);
    const outcome bend = at_place("examine bend");
    EXPECT_EQ(bend.texts, std::vector<said>{});
    EXPECT_EQ(bend.loop, 0);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    expect_replies(cases);
}

// What the looks of the gallery name, for every verb: the span of light is
// the light over the gulf; floors, roofs, light and wind as the looks tell
// them; the steps named with any word are the way down them.
TEST_F(Gallery, VerbsOnWhatTheLooksName) {
    const auto span_here = [] { set_location(OBJ_SPAN, PLACE_GULF_EDGE); };
    check_place(PLACE_GULF_EDGE, {
        {span_here, "examine light", PLACE_GULF_EDGE, {{SAY_DETAIL, OBJ_SPAN, 0}}},
    });
    expect_replies({
        {PLACE_COVE, "examine floor", {STOP, 2937, 0}},
        {PLACE_BACK_OF_COVE, "examine floor", {STOP, 3140, 0}},
        {PLACE_COLONNADE, "examine roof", {STOP_ARG, 3546, 14}},
        {PLACE_GALLERY_STEPS, "examine light", {STOP_ARG, 3546, 15}},
        {PLACE_PINNACLE, "examine wind", {STOP_ARG, 3546, 16}},
    });
    check_place(PLACE_GALLERY_STEPS, {
        {nullptr, "take steps", PLACE_WEST_END_OF_GALLERY, {}},
        {nullptr, "climb steps", PLACE_WEST_END_OF_GALLERY, {}},
        {nullptr, "down", PLACE_WEST_END_OF_GALLERY, {}},
    });
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the places' own guards (the span's crossing, the heading,
// the giant on the bluff path), or are refused; climbing up on the bluff
// path is no way down, climbing its path is (the one climb there).
TEST_F(Gallery, WaysAndWritingsOfTheLooks) {
    const std::function<void()> span_laid = [] {
        set_location(OBJ_SPAN, PLACE_GULF_EDGE);
        value[OBJ_SPAN] = 1;
    };
    const std::vector<look_case> cases = {
        // The places the looks name are gone to the way they lie.
        {PLACE_GULF_FORK, nullptr, "go to gulf", PLACE_GULF_FORK, 0},
        {PLACE_BACK_OF_COVE, nullptr, "go through cove", PLACE_BACK_OF_COVE, 0},
        {PLACE_GULF_EDGE, nullptr, "follow walkway", PLACE_GULF_EDGE, 0},
        {PLACE_GULF_EDGE, span_laid, "follow span", PLACE_GULF_EDGE, 0},
        {PLACE_GULF_EDGE, nullptr, "read carvings", PLACE_GULF_EDGE, 2936},
        // Come back from the fork, the passage's word alone steps over the
        // gulf; followed, it is told north, the way the look gives it.
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "follow passage", PLACE_FAR_GULF_EDGE, 3285},
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "go along passage", PLACE_FAR_GULF_EDGE, 3285},
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "enter passage", PLACE_FAR_GULF_EDGE, 3273},
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "climb ledge", PLACE_FAR_GULF_EDGE, 3271},
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "go passage", PLACE_GONE, 0},
        {PLACE_GULF_EDGE, came_from(PLACE_WALKWAY), "go along ledge", PLACE_GULF_EDGE, 3285},
        {PLACE_GULF_EDGE, came_from(PLACE_WALKWAY), "cross passage", PLACE_GULF_EDGE, 3286},
        {PLACE_GULF_FORK, nullptr, "follow colonnade", PLACE_COLONNADE, 0},
        {PLACE_GULF_FORK, nullptr, "enter cove", PLACE_COVE, 0},
        {PLACE_GULF_FORK, nullptr, "follow way", PLACE_GULF_FORK, 0},
        {PLACE_GULF_FORK, nullptr, "follow passage", PLACE_GULF_FORK, 0},
        {PLACE_COVE, nullptr, "enter hall", PLACE_BACK_OF_COVE, 0},
        {PLACE_COLONNADE, nullptr, "follow steps", PLACE_COLONNADE, 0},
        {PLACE_COLONNADE, nullptr, "follow passage", PLACE_COLONNADE, TEXT_WHICH_WAY},
        // "Enter steps" takes the place's first way in, to the colonnade.
        {PLACE_GALLERY_STEPS, nullptr, "enter steps", PLACE_COLONNADE, 0},
        {PLACE_GALLERY_STEPS, nullptr, "follow steps", PLACE_WEST_END_OF_GALLERY, 0},
        {PLACE_GALLERY_STEPS, nullptr, "follow colonnade", PLACE_GALLERY_STEPS, 0},
        {PLACE_WEST_END_OF_GALLERY, nullptr, "follow gallery", PLACE_MIDDLE_OF_GALLERY, 0},
        {PLACE_WEST_END_OF_GALLERY, nullptr, "climb steps", PLACE_WEST_END_OF_GALLERY, 0},
        {PLACE_MIDDLE_OF_GALLERY, nullptr, "follow gallery", PLACE_MIDDLE_OF_GALLERY, TEXT_WHICH_WAY},
        {PLACE_GALLERY_STEPS, nullptr, "climb gallery", PLACE_GALLERY_STEPS, 0},
        {PLACE_BLUFF_PATH, nullptr, "climb path", PLACE_HIGH_LEDGE, 0},
        {PLACE_MIDDLE_OF_GALLERY, nullptr, "follow way", PLACE_MIDDLE_OF_GALLERY, 0},
        {PLACE_BEND_OF_GALLERY, nullptr, "enter hall", PLACE_BEND_OF_GALLERY, 3273},
        // The hall seen from the gallery and its steps is the hall below.
        {PLACE_MIDDLE_OF_GALLERY, nullptr, "examine hall", PLACE_MIDDLE_OF_GALLERY, 2765},
        {PLACE_BEND_OF_GALLERY, nullptr, "examine hollow", PLACE_BEND_OF_GALLERY, 2765},
        {PLACE_GALLERY_STEPS, nullptr, "examine hall", PLACE_GALLERY_STEPS, 2755},
        {PLACE_EAST_END_OF_GALLERY, nullptr, "follow gallery", PLACE_BEND_OF_GALLERY, 0},
        {PLACE_HIGH_LEDGE, nullptr, "follow path", PLACE_HIGH_LEDGE, 0},
        {PLACE_HIGH_LEDGE, nullptr, "climb down", PLACE_CREEPER_HALL, 0},
        {PLACE_HIGH_LEDGE, nullptr, "follow edge", PLACE_HIGH_LEDGE, 0},
        {PLACE_PINNACLE, nullptr, "follow way", PLACE_PINNACLE, 0},
        {PLACE_BLUFF_PATH, nullptr, "follow path", PLACE_BLUFF_PATH, 0},
        {PLACE_BLUFF_PATH, nullptr, "climb down", PLACE_HIGH_LEDGE, 0},
        {PLACE_BLUFF_PATH, nullptr, "climb up", PLACE_BLUFF_PATH, 2240},
    };
    expect_turns(cases);
}

// Where the looks place what they name: the places a way leads to are seen
// from here (the cove and the colonnade from the fork, the hall from the
// cove, the fork from the cove and the colonnade, the gallery and the
// colonnade from the steps, the hall from the high ledge); the creeper far
// below the gallery until it has grown past it; the corners of the cove's
// back are its rock; the gap across the far edge is the gulf.
TEST_F(Gallery, ThingsWhereTheLooksPlaceThem) {
    const std::vector<std::tuple<int, std::function<void()>, int, thing_where, int>> facts = {
        {PLACE_GULF_FORK, nullptr, PLACE_COVE, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_GULF_FORK, nullptr, PLACE_COLONNADE, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_GULF_FORK, nullptr, WORD_PILLAR, WHERE_FAR, WORD_NORTH},
        {PLACE_GULF_FORK, nullptr, WORD_LEDGE, WHERE_AT_HAND, WORD_SOUTH},
        {PLACE_COVE, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_COVE, nullptr, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_COLONNADE, nullptr, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_NORTHWEST},
        {PLACE_COLONNADE, nullptr, OBJ_STEPS, WHERE_ELSEWHERE, WORD_SOUTHWEST},
        {PLACE_GALLERY_STEPS, nullptr, PLACE_WEST_END_OF_GALLERY, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_GALLERY_STEPS, nullptr, PLACE_COLONNADE, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_WEST_END_OF_GALLERY, creeper(0), OBJ_CREEPER, WHERE_FAR, 0},
        {PLACE_BEND_OF_GALLERY, creeper(1), OBJ_CREEPER, WHERE_FAR, 0},
        {PLACE_BEND_OF_GALLERY, creeper(1), WORD_HOLLOW, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_EAST_END_OF_GALLERY, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_SOUTHEAST},
        {PLACE_CREEPER_HALL, nullptr, PLACE_WEST_END_OF_GALLERY, WHERE_FAR, WORD_SOUTHWEST},
        {PLACE_CREEPER_HALL, nullptr, WORD_BEND, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_HIGH_LEDGE, nullptr, WORD_HALL, WHERE_ELSEWHERE, WORD_DOWN},
        {PLACE_HIGH_LEDGE, nullptr, PLACE_PINNACLE, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_PINNACLE, nullptr, WORD_LEDGE, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_PINNACLE, nullptr, OBJ_CREEPER, WHERE_FAR, 0},
        {PLACE_BLUFF_PATH, nullptr, WORD_HALL, WHERE_FAR, 0},
        {PLACE_FAR_GULF_EDGE, nullptr, WORD_DOORWAY, WHERE_FAR, 0},
        {PLACE_FAR_GULF_EDGE, nullptr, PLACE_WALKWAY, WHERE_FAR, 0},
    };
    for (const auto &[place, setup, word, where, lead] : facts) {
        fresh_world(place);
        if (setup) setup();
        const thing_here t = thing_of(word);
        EXPECT_EQ(t.where, where) << place << " " << spelling(word);
        EXPECT_EQ(t.lead[0], lead) << place << " " << spelling(word);
    }
    // Grown past the gallery, the creeper is no longer far below it.
    fresh_world(PLACE_MIDDLE_OF_GALLERY);
    creeper(2)();
    EXPECT_FALSE(thing_of(OBJ_CREEPER).far);
    fresh_world(PLACE_BACK_OF_COVE);
    EXPECT_EQ(thing_of(PLACE_SCRAWLED_CORNER).kind, KIND_WALL);
    EXPECT_EQ(thing_of(OBJ_CHUTE).kind, KIND_FORMATION);
    // The span across the gulf is told, never walked: the crossing is the
    // edge's own, with its guards.
    const std::function<void()> span_laid = [] {
        set_location(OBJ_SPAN, PLACE_GULF_EDGE);
        value[OBJ_SPAN] = 1;
    };
    expect_turns({
        {PLACE_GULF_EDGE, span_laid, "cross span", PLACE_GULF_EDGE, 3286},
        {PLACE_GULF_FORK, nullptr, "follow ledge", PLACE_GULF_FORK, 3285},
        {PLACE_CREEPER_HALL, nullptr, "follow gallery", PLACE_MIDDLE_OF_GALLERY, 0},
        {PLACE_HIGH_LEDGE, nullptr, "follow hall", PLACE_HIGH_LEDGE, 3285},
    });
}

}  // namespace
