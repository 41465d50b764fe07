// Taking and putting down the objects with rules of their own, and the two
// replies of drinking: a portion of liquid and the waterskin.
#include "objects_fixture.h"

namespace {

using namespace game_test;


using Carrying = ObjectsTest;

void full_hands() { value[VAR_CARRIED_COUNT] = value[VAR_CARRY_LIMIT]; }

// Taking the jar: no room is refused before anything else, even when the
// jar is in hand already; the firefly caught in it comes along.
TEST_F(Carrying, TakingTheJar) {
    struct jar_case {
        const char *what;
        std::function<void()> setup;
        std::vector<said> texts;
        int jar_at, firefly_at;
    };
    const jar_case cases[] = {
        {"hands full, jar in hand", [] { carry(OBJ_JAR); full_hands(); }, {{0, 1388, 0}}, PLACE_CARRIED,
         PLACE_OFFSTAGE},
        {"hands full, jar here", [] { set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM); full_hands(); }, {{0, 1388, 0}},
         PLACE_SHAFT_BOTTOM,
         PLACE_OFFSTAGE},
        {"jar in hand", [] { carry(OBJ_JAR); }, {{TYPED, 1314, OBJ_JAR}}, PLACE_CARRIED, PLACE_OFFSTAGE},
        {"empty jar", [] { set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM); },
         {{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {TYPED, 1988, VAR_ARG2}}, PLACE_CARRIED, PLACE_OFFSTAGE},
        {"jar with the firefly",
         [] { set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM); set_location(OBJ_FIREFLY,
                                                                      PLACE_SHAFT_BOTTOM); value[OBJ_FIREFLY] = 1; },
         {{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {STOP, 2005, 0}}, PLACE_CARRIED, PLACE_CARRIED},
        {"not here", [] {}, {}, PLACE_OFFSTAGE, PLACE_OFFSTAGE},
    };
    for (const jar_case &c : cases) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_TAKE, OBJ_JAR}));
        c.setup();
        outcome o = call(p374);
        EXPECT_EQ(o.texts, c.texts) << c.what;
        EXPECT_EQ(o.loop, !c.texts.empty()) << c.what;
        EXPECT_EQ(getloc(OBJ_JAR), c.jar_at) << c.what;
        EXPECT_EQ(getloc(OBJ_FIREFLY), c.firefly_at) << c.what;
    }
    // In the last trial both are marked as handed over.
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_TAKE, OBJ_JAR}));
    value[VAR_PHASE] = PHASE_END_GAME;
    set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM);
    set_location(OBJ_FIREFLY, PLACE_SHAFT_BOTTOM);
    value[OBJ_FIREFLY] = 1;
    call(p374);
    EXPECT_TRUE(bitest(OBJ_JAR, OFLAG_CAME_TO_CALL));
    EXPECT_TRUE(bitest(OBJ_FIREFLY, OFLAG_CAME_TO_CALL));
}

// A firefly lost for good (eaten, given to the lizard, swatted, flown off)
// is out of the jar as well: taking the jar, or the holding place giving
// the jar back, never brings it again.
TEST_F(Carrying, AFireflyLostForGoodStaysLost) {
    for (const bool taken : {true, false}) {
        const char *afterwards = taken ? "the jar taken" : "the jar given back by the holding place";
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_TAKE, OBJ_JAR}));
        set_location(OBJ_JAR, taken ? PLACE_SHAFT_BOTTOM : PLACE_HOLDING);
        carry(OBJ_FIREFLY);
        value[OBJ_FIREFLY] = 1;  // caught in the jar
        call(p945);
        EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_GONE) << afterwards;
        EXPECT_EQ(value[OBJ_FIREFLY], 0) << afterwards;
        outcome o = taken ? call(p374) : call([] { return p240(ref(PLACE_SHAFT_BOTTOM)); });
        if (taken) {
            EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {TYPED, 1988, VAR_ARG2}}));
        }
        EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_GONE) << afterwards;
        EXPECT_EQ(getloc(OBJ_JAR), taken ? PLACE_CARRIED : PLACE_SHAFT_BOTTOM) << afterwards;
    }
}

// Catching the firefly: only into the jar, only once it is tame, never
// while the wand frightens it; the jar need not be in hand.
TEST_F(Carrying, CatchingTheFirefly) {
    struct catch_case {
        const char *what;
        std::function<void()> setup;
        std::vector<said> texts;
        int state, at;
    };
    const catch_case cases[] = {
        {"no jar", [] {}, {{STOP, 1317, 0}}, 0, PLACE_UPPER_CHAMBER},
        {"the wand frightens it", [] { carry(OBJ_JAR); carry(OBJ_WAND); }, {{STOP, 1316, 0}}, 0, PLACE_UPPER_CHAMBER},
        {"not tame", [] { carry(OBJ_JAR); }, {{STOP, 2354, 0}}, 0, PLACE_UPPER_CHAMBER},
        {"jar in hand", [] { carry(OBJ_JAR); bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME); }, {{STOP, 1992, 0}}, 1, PLACE_CARRIED},
        {"jar lying here", [] { set_location(OBJ_JAR, PLACE_UPPER_CHAMBER); bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME); },
         {{STOP, 1992, 0}}, 1, PLACE_UPPER_CHAMBER},
        {"in hand already", [] { carry(OBJ_FIREFLY); }, {{TYPED, 1314, OBJ_FIREFLY}}, 0, PLACE_CARRIED},
    };
    for (const catch_case &c : cases) {
        command_at(PLACE_UPPER_CHAMBER, line({WORD_TAKE, OBJ_FIREFLY}));
        set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER);
        bitmod('s', PLACE_UPPER_CHAMBER, PFLAG_HINT_AVAILABLE);
        c.setup();
        outcome o = call(p373);
        EXPECT_EQ(o.texts, c.texts) << c.what;
        EXPECT_EQ(value[OBJ_FIREFLY], c.state) << c.what;
        EXPECT_EQ(getloc(OBJ_FIREFLY), c.at) << c.what;
        EXPECT_EQ(bitest(PLACE_UPPER_CHAMBER, PFLAG_HINT_AVAILABLE), c.state == 0) << c.what;
    }
}

// The firefly let out of the jar: the first creature near decides; with
// none, under the open sky it flies off once the lizard no longer waits
// for it.
TEST_F(Carrying, LettingTheFireflyOut) {
    struct free_case {
        const char *what;
        std::function<void()> setup;
        std::vector<said> texts;  // for a death, the text before it
        bool death;
        int firefly_at;
    };
    auto near = [](int obj, int state) {
        return [obj, state] {
            set_location(obj, value[VAR_HERE]);
            value[obj] = state;
        };
    };
    const free_case cases[] = {
        {"the lizard, before the sentinel",
         [] { set_location(OBJ_LIZARD, PLACE_SHAFT_BOTTOM); set_location(OBJ_SENTINEL, PLACE_SHAFT_BOTTOM); },
         {{STOP_ARG, 1320, 0}}, false, PLACE_SHAFT_BOTTOM},
        {"the stone sentinel", near(OBJ_SENTINEL, 0), {{STOP_ARG, 1320, 1}}, false, PLACE_GONE},
        {"the warrior", near(OBJ_SENTINEL, 1), {{TYPED, 1990, VAR_ARG2}}, false, PLACE_SHAFT_BOTTOM},
        {"the imp", near(OBJ_IMP, 0), {{STOP_ARG, 1320, 2}}, false, PLACE_SHAFT_BOTTOM},
        {"the keeper", near(OBJ_KEEPER, 0), {{STOP_ARG, 1320, 3}}, false, PLACE_SHAFT_BOTTOM},
        {"the brute", near(OBJ_BRUTE, 0), {{STOP_ARG, 1320, 4}}, false, PLACE_GONE},
        {"the chained lynx", near(OBJ_LYNX, 0), {{STOP_ARG, 1320, 5}}, false, PLACE_GONE},
        {"the lynx at peace", near(OBJ_LYNX, 2), {{STOP_ARG, 1320, 6}}, false, PLACE_SHAFT_BOTTOM},
        {"the watcher", near(OBJ_WATCHER, 1), {{ARG, 1320, 7}}, true, PLACE_GONE},
        {"the spider", near(OBJ_SPIDER, 0), {{STOP_ARG, 1320, 8}}, false, PLACE_GONE},
        {"the prowler", near(OBJ_ATTACKER, 1), {{ARG | SAY_ARGVAR, 1452, OBJ_ATTACKER}}, false, PLACE_GONE},
        {"the calm watcher: nothing near", near(OBJ_WATCHER, 2), {{ARG, 2660, 1}}, false, PLACE_SHAFT_BOTTOM},
        {"the rod at the watchpost",
         [] { value[VAR_HERE] = PLACE_WATCHPOST; set_location(OBJ_JAR, PLACE_WATCHPOST); set_location(OBJ_ROD,
         PLACE_WATCHPOST); },
         {{ARG, 1320, 9}, {0, 1844, 0}}, true, 448},
        {"open sky, the lizard waiting",
         [] { bitmod('s', PLACE_SHAFT_BOTTOM, PFLAG_OPEN_AIR); set_location(OBJ_LIZARD, PLACE_HALL_OF_WAYS); },
         {{STOP_ARG, 2660, 1}}, false, PLACE_SHAFT_BOTTOM},
        {"open sky, by the idol",
         [] { bitmod('s', PLACE_SHAFT_BOTTOM, PFLAG_OPEN_AIR); set_location(OBJ_LIZARD,
         PLACE_HALL_OF_WAYS); set_location(OBJ_IDOL, PLACE_SHAFT_BOTTOM); },
         {{STOP_ARG, 2660, 0}}, false, PLACE_SHAFT_BOTTOM},
        {"open sky, flies off", [] { bitmod('s', PLACE_SHAFT_BOTTOM, PFLAG_OPEN_AIR); }, {{STOP_ARG, 2660, 3}}, false,
         PLACE_GONE},
        {"open sky, but sheltered",
         [] { bitmod('s', PLACE_SHAFT_BOTTOM, PFLAG_OPEN_AIR); bitmod('s', PLACE_SHAFT_BOTTOM, PFLAG_ROOFED); },
         {{ARG, 2660, 1}}, false,
         PLACE_SHAFT_BOTTOM},
    };
    for (const free_case &c : cases) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_FIREFLY}));
        carry(OBJ_FIREFLY);
        value[OBJ_FIREFLY] = 1;
        set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM);
        bitmod('s', PLACE_HALL_OF_WAYS, PFLAG_CREATURE_FREE);
        c.setup();
        outcome o = call(p232);
        if (c.death) {
            ASSERT_GE(o.texts.size(), c.texts.size()) << c.what;
            EXPECT_EQ(std::vector<said>(o.texts.begin(), o.texts.begin() + long(c.texts.size())), c.texts) << c.what;
        } else {
            EXPECT_EQ(o.texts, c.texts) << c.what;
            EXPECT_EQ(o.loop, 1) << c.what;
        }
        EXPECT_EQ(getloc(OBJ_FIREFLY), c.firefly_at) << c.what;
        EXPECT_EQ(value[OBJ_FIREFLY], 0) << c.what;
    }
    // The lizard takes its price and leaves the hall of ways open.
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_FIREFLY}));
    carry(OBJ_FIREFLY);
    value[OBJ_FIREFLY] = 1;
    set_location(OBJ_JAR, PLACE_SHAFT_BOTTOM);
    set_location(OBJ_LIZARD, PLACE_SHAFT_BOTTOM);
    bitmod('s', PLACE_HALL_OF_WAYS, PFLAG_CREATURE_FREE);
    call(p232);
    EXPECT_EQ(getloc(OBJ_LIZARD), PLACE_GONE);
    EXPECT_FALSE(bitest(PLACE_HALL_OF_WAYS, PFLAG_CREATURE_FREE));
    // Loose, or with the jar out of reach, it is an ordinary drop.
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_FIREFLY}));
    carry(OBJ_FIREFLY);
    outcome o = call(p232);
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_CARRIED);
}

// Putting the jar down takes the firefly with it, wherever the place sends
// it; the urn breaks unless it lands on the cushion.
TEST_F(Carrying, PuttingTheJarAndTheUrnDown) {
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_JAR}));
    carry(OBJ_JAR);
    carry(OBJ_FIREFLY);
    outcome o = call(p233);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {0, 2005, 0}}));
    EXPECT_EQ(getloc(OBJ_JAR), PLACE_SHAFT_BOTTOM);
    EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_SHAFT_BOTTOM);
    EXPECT_EQ(o.loop, 1);

    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_JAR}));
    carry(OBJ_JAR);
    carry(OBJ_FIREFLY);
    set_ref(VAR_DROP_PLACE, PLACE_BOTTOM_OF_FALL);
    o = call(p233);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {0, 2005, 0}, {0, LINE_BREAK, 0},
                                          {ARG, 2035, 0}}));
    EXPECT_EQ(getloc(OBJ_JAR), PLACE_BOTTOM_OF_FALL);
    EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_BOTTOM_OF_FALL);

    command_at(PLACE_LADDER_TOP, line({WORD_DROP, OBJ_JAR}));
    carry(OBJ_JAR);
    o = call(p233);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 1987, VAR_ARG1}, {TYPED & ~STOP, 1988, VAR_ARG2}}));
    EXPECT_EQ(getloc(OBJ_JAR), PLACE_LADDER_HALL);

    struct urn_case {
        const char *what;
        int here, drop;
        bool cushion;
        std::vector<said> texts;
        int urn_at, shards_at;
    };
    const urn_case cases[] = {
        {"on the cushion", PLACE_SHAFT_BOTTOM, PLACE_SHAFT_BOTTOM, true, {{0, 56, 0}}, PLACE_SHAFT_BOTTOM,
         PLACE_OFFSTAGE},
        {"on the floor", PLACE_SHAFT_BOTTOM, PLACE_SHAFT_BOTTOM, false, {{0, 56, 0}}, PLACE_GONE, PLACE_SHAFT_BOTTOM},
        {"sent elsewhere", PLACE_SHAFT_BOTTOM, PLACE_BOTTOM_OF_FALL, true, {{0, 1687, 0}}, PLACE_GONE,
         PLACE_BOTTOM_OF_FALL},
        {"at the glint grotto", PLACE_GLINT_GROTTO, PLACE_GLINT_GROTTO, false, {{STOP, 3423, 0}}, PLACE_GLINT_GROTTO,
         PLACE_OFFSTAGE},
    };
    for (const urn_case &c : cases) {
        command_at(c.here, line({WORD_DROP, OBJ_URN}));
        carry(OBJ_URN);
        if (c.cushion) set_location(OBJ_CUSHION, c.here);
        set_ref(VAR_DROP_PLACE, c.drop);
        o = call(p237);
        EXPECT_EQ(o.texts, c.texts) << c.what;
        EXPECT_EQ(o.loop, 1) << c.what;
        EXPECT_EQ(getloc(OBJ_URN), c.urn_at) << c.what;
        EXPECT_EQ(getloc(OBJ_SHARDS), c.shards_at) << c.what;
        EXPECT_EQ(value[OBJ_URN], c.cushion || c.drop != c.here || c.here == PLACE_GLINT_GROTTO ? 0 : 2) << c.what;
    }
}

// Taking the parchment draws one of the four vault words, each as likely.
TEST_F(Carrying, TheParchmentNamesOneOfFourVaultWords) {
    std::map<int, int> drawn;
    for (int seed = 1; seed <= 400; seed++) {
        command_at(PLACE_INNER_HALL, line({WORD_TAKE, OBJ_PARCHMENT}));
        rseed = seed;
        set_location(OBJ_PARCHMENT, PLACE_INNER_HALL);
        set_location(OBJ_SHEET, PLACE_INNER_HALL);
        outcome o = call(p377);
        ASSERT_EQ(o.texts, (std::vector<said>{{TYPED, 1610, VAR_SPELL_WORD}}));
        EXPECT_EQ(o.draws, 1);
        EXPECT_EQ(getloc(OBJ_SHEET), PLACE_GONE);
        EXPECT_EQ(*bitword(VAR_SPELL_WORD), ref_mark);
        drawn[value[VAR_SPELL_WORD]]++;
    }
    EXPECT_EQ(drawn.size(), 4u);
    for (auto [word, n] : drawn) {
        EXPECT_TRUE(word == WORD_PAZHAN || word == WORD_KELBRIN || word == WORD_JEVRA || word == WORD_DATHEL) << word;
        EXPECT_GT(n, 60) << word;
    }
}

// The lodestone turns three points each time it is put down; the first time
// it rests on the eighth point it says so.
TEST_F(Carrying, TheLodestoneTurnsThreePoints) {
    struct heading_case {
        int before, after;
        std::vector<said> tail;
    };
    const heading_case cases[] = {
        {1, 4, {}}, {4, 7, {}}, {5, 8, {{STOP, 2301, 0}}}, {6, 1, {}}, {7, 2, {}}, {8, 3, {}},
    };
    for (const heading_case &c : cases) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_HEADING}));
        carry(OBJ_HEADING);
        value[OBJ_HEADING] = c.before;
        outcome o = call(p236);
        EXPECT_EQ(value[OBJ_HEADING], c.after) << c.before;
        std::vector<said> want = {{ARG | SAY_ARGVAR, 2561, OBJ_HEADING}};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(o.texts, want) << c.before;
        EXPECT_EQ(value[2561], 0) << c.before;  // still near: the first variant
        EXPECT_EQ(getloc(OBJ_HEADING), PLACE_SHAFT_BOTTOM);
        EXPECT_EQ(o.loop, 1);
    }
    // The eighth point speaks once only; a drop elsewhere picks its variant.
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_HEADING}));
    carry(OBJ_HEADING);
    value[OBJ_HEADING] = 5;
    bitmod('s', OBJ_HEADING, OFLAG_HEADING_SWING_TOLD);
    set_ref(VAR_DROP_PLACE, PLACE_CREEPER_HALL);
    outcome o = call(p236);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 2561, OBJ_HEADING}}));
    EXPECT_EQ(value[2561], 2);
    EXPECT_EQ(getloc(OBJ_HEADING), PLACE_CREEPER_HALL);
    command_at(PLACE_LONG_CORRIDOR_645, line({WORD_DROP, OBJ_HEADING}));
    carry(OBJ_HEADING);
    value[OBJ_HEADING] = 5;
    set_ref(VAR_DROP_PLACE, PLACE_GONE);
    o = call(p236);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 2561, OBJ_HEADING}, {ARG, 2428, 0}}));
    EXPECT_EQ(value[2561], 3);
    EXPECT_FALSE(bitest(OBJ_HEADING, OFLAG_HEADING_SWING_TOLD));
}

// The sunstone: dull, it lies where it falls; charged, it lights the place;
// dropped toward the creeper hall from above it lands at the gallery's end.
TEST_F(Carrying, PuttingTheSunstoneDown) {
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_SUNSTONE}));
    carry(OBJ_SUNSTONE);
    value[OBJ_SUNSTONE] = 1;
    outcome o = call(p235);
    EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 1830, VAR_DROP_PLACE}}));
    EXPECT_EQ(value[VAR_DROP_PLACE], 0);
    EXPECT_EQ(getloc(OBJ_SUNSTONE), PLACE_SHAFT_BOTTOM);

    command_at(PLACE_HIGH_LEDGE, line({WORD_DROP, OBJ_SUNSTONE}));
    carry(OBJ_SUNSTONE);
    value[OBJ_SUNSTONE] = 1;
    set_ref(VAR_DROP_PLACE, PLACE_CREEPER_HALL);
    call(p235);
    EXPECT_EQ(getloc(OBJ_SUNSTONE), PLACE_EAST_END_OF_GALLERY);

    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_SUNSTONE}));
    light(false);
    carry(OBJ_SUNSTONE);
    value[OBJ_SUNSTONE] = 2;
    o = call(p235);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG, 1929, 0}, {0, LINE_BREAK, 0}, {STOP, LINE_BREAK, 0}}));
    EXPECT_EQ(value[OBJ_SUNSTONE], 3);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));

    // Once down it stays down.
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_TAKE, OBJ_SUNSTONE}));
    set_location(OBJ_SUNSTONE, PLACE_SHAFT_BOTTOM);
    value[OBJ_SUNSTONE] = 3;
    o = call(p379);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1829, 0}}));
    EXPECT_EQ(getloc(OBJ_SUNSTONE), PLACE_SHAFT_BOTTOM);
}

// Taken the first time from beside the changing room, the sunstone stops
// being present at two places: laid on the bluff it does not also lie in
// the cottage next to it.
TEST_F(Carrying, TakingTheSunstoneFromItsTwoPlaces) {
    command_at(PLACE_CHANGING_ROOM, line({WORD_TAKE, OBJ_SUNSTONE}));
    set_location(OBJ_SUNSTONE, PLACE_HIDDEN_SIDE_OF_CHANGING_ROOM);
    bitmod('s', OBJ_SUNSTONE, OFLAG_TWO_PLACES);
    value[OBJ_SUNSTONE] = 0;
    outcome o = call(p379);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1828, 0}}));
    EXPECT_TRUE(carried(OBJ_SUNSTONE));
    set_location(OBJ_SUNSTONE, PLACE_RIVER_BLUFF);
    EXPECT_TRUE(isat(OBJ_SUNSTONE, -1, 0, PLACE_RIVER_BLUFF));
    EXPECT_FALSE(isat(OBJ_SUNSTONE, -1, 0, PLACE_DEPOSIT));
}

// Putting a vessel down. Where the place sends drops elsewhere the large
// vessel is emptied wherever it is, unless it is the vessel in use holding
// nectar, which goes where the drop goes; a full vessel put down here is
// set down with care.
TEST_F(Carrying, PuttingAVesselDown) {
    struct vessel_case {
        const char *what;
        int named, state, in_use, large_state, drop_place;
        int large_after, nectar_at;
        bool wet;
        std::vector<said> texts;
    };
    const vessel_case cases[] = {
        {"jug of water, here", OBJ_VESSEL_MEDIUM, 3, 0, 5, PLACE_SHAFT_BOTTOM, 5, PLACE_OFFSTAGE, false,
         {{TYPED, 2246, VAR_ARG2}}},
        {"empty jug, here", OBJ_VESSEL_MEDIUM, 2, 0, 5, PLACE_SHAFT_BOTTOM, 5, PLACE_OFFSTAGE, false, {}},
        {"jug of water, redirected", OBJ_VESSEL_MEDIUM, 3, 0, 5, PLACE_BOTTOM_OF_FALL, 2, PLACE_OFFSTAGE, true, {}},
        {"empty jug, redirected", OBJ_VESSEL_MEDIUM, 2, 0, 9, PLACE_BOTTOM_OF_FALL, 2, PLACE_OFFSTAGE, false, {}},
        {"cask of nectar in use, redirected", OBJ_VESSEL_LARGE, 6, OBJ_VESSEL_LARGE, 6, PLACE_BOTTOM_OF_FALL, 1,
         PLACE_BOTTOM_OF_FALL, false, {}},
        {"cask of water in use, redirected", OBJ_VESSEL_LARGE, 7, OBJ_VESSEL_LARGE, 7, PLACE_BOTTOM_OF_FALL, 2,
         PLACE_OFFSTAGE, true,
         {}},
        {"vial in use, redirected", OBJ_VESSEL_SMALL, 3, OBJ_VESSEL_SMALL, 6, PLACE_BOTTOM_OF_FALL, 2, PLACE_OFFSTAGE,
         false, {}},
    };
    for (const vessel_case &c : cases) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, c.named}));
        value[OBJ_VESSEL_LARGE] = c.large_state;
        set_location(OBJ_VESSEL_LARGE, PLACE_VALLEY);
        value[c.named] = c.state;
        carry(c.named);
        if (c.in_use) hold_ref(VAR_VESSEL, c.in_use);
        set_ref(VAR_DROP_PLACE, c.drop_place);
        outcome o = call(p238);
        EXPECT_EQ(o.texts, c.texts) << c.what;
        EXPECT_EQ(value[OBJ_VESSEL_LARGE], c.large_after) << c.what;
        EXPECT_EQ(getloc(OBJ_LIQUID_4), c.nectar_at) << c.what;
        EXPECT_EQ(bitest(PLACE_BOTTOM_OF_FALL, PFLAG_EXTRA_REMARK), c.wet) << c.what;
        EXPECT_EQ(getloc(c.named), c.texts.empty() ? PLACE_CARRIED : PLACE_SHAFT_BOTTOM) << c.what;
    }
}

// Emptying the vessel in use as it is put down.
TEST_F(Carrying, EmptyingAVesselAsItIsPutDown) {
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_DROP, OBJ_VESSEL_LARGE}));
    outcome o = call(p268);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 3240, 0}}));

    hold_ref(VAR_VESSEL, OBJ_VESSEL_MEDIUM);
    value[OBJ_VESSEL_MEDIUM] = 2;
    o = call(p268);
    EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 1745, VAR_VESSEL}}));

    hold_ref(VAR_VESSEL, OBJ_VESSEL_LARGE);
    value[OBJ_VESSEL_LARGE] = 6;
    carry(OBJ_VESSEL_LARGE);
    o = call(p268);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1374, 0}}));
    EXPECT_EQ(value[OBJ_VESSEL_LARGE], 1);
    EXPECT_EQ(getloc(OBJ_LIQUID_4), PLACE_SHAFT_BOTTOM);

    command_at(PLACE_SHAFT_BOTTOM, line({WORD_THROW, OBJ_VESSEL_MEDIUM}));
    set_location(OBJ_ATTACKER, PLACE_SHAFT_BOTTOM);
    hold_ref(VAR_VESSEL, OBJ_VESSEL_MEDIUM);
    value[OBJ_VESSEL_MEDIUM] = 4;
    o = call(p268);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG | SAY_ARGVAR, 2036, VAR_RESULT},
                                          {ARG | SAY_ARGVAR, 1557, VAR_VESSEL},
                                          {TYPED, 1558, OBJ_ATTACKER}}));
    EXPECT_EQ(value[VAR_RESULT], OBJ_LIQUID_2);
    EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2);
    EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
}

// A portion of liquid: the large vessel gives four portions (3, 7, 8, 9)
// and any other vessel one; the reserve never goes past 1800; tasting only
// tastes.
TEST_F(Carrying, DrinkingAPortion) {
    struct portion_case {
        const char *what;
        int amount, text, vessel, state, thirst, reserve;
        std::vector<said> texts;
        int after;
    };
    const portion_case cases[] = {
        {"source", 800, 1363, 0, 0, 0, 100, {{ARG, 1363, 0}}, 0},
        {"cask, full", 900, 1366, OBJ_VESSEL_LARGE, 3, 0, 100, {{0, 3011, 0}}, 7},
        {"cask, second", 900, 1366, OBJ_VESSEL_LARGE, 7, 0, 100, {{0, 3011, 0}}, 8},
        {"cask, third", 900, 1366, OBJ_VESSEL_LARGE, 8, 0, 100, {{0, 3011, 0}}, 9},
        {"cask, last", 900, 1366, OBJ_VESSEL_LARGE, 9, 0, 100, {{ARG, 1366, OBJ_VESSEL_LARGE}}, 2},
        {"cask, thirsty", 900, 1366, OBJ_VESSEL_LARGE, 3, 1, 100, {{0, 1362, 0}}, 7},
        {"jug, thirsty", 600, 1366, OBJ_VESSEL_MEDIUM, 3, 2, 100, {{0, 1362, 0}, {ARG, 1366, OBJ_VESSEL_MEDIUM}}, 2},
        {"vial, near the cap", 300, 1840, OBJ_VESSEL_SMALL, 3, 0, 1700, {{ARG, 1840, OBJ_VESSEL_SMALL}}, 2},
    };
    for (const portion_case &c : cases) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_CONSUME_LIQUID}));
        value[OBJ_LIQUID_1] = c.thirst;
        value[VAR_RESERVE] = c.reserve;
        if (c.vessel) value[c.vessel] = c.state;
        const int amount = c.amount, text = c.text, v = c.vessel;
        static int a, t, w;
        a = amount, t = text, w = v;
        outcome o = call([] { return p902(num(a), ref(t), w ? ref(w) : num(0)); });
        EXPECT_EQ(o.texts, c.texts) << c.what;
        EXPECT_EQ(o.loop, 1) << c.what;
        EXPECT_EQ(o.draws, 1) << c.what;
        if (c.vessel) {
            EXPECT_EQ(value[c.vessel], c.after) << c.what;
        }
        EXPECT_EQ(value[OBJ_LIQUID_1], 0) << c.what;
        EXPECT_GE(value[VAR_RESERVE], std::min(1800, c.reserve + c.amount)) << c.what;
        EXPECT_LE(value[VAR_RESERVE], std::min(1800, c.reserve + c.amount + 299)) << c.what;
    }
    // Tasting takes nothing in and draws nothing.
    for (int thirst : {0, 1}) {
        command_at(PLACE_SHAFT_BOTTOM, line({WORD_TASTE, OBJ_LIQUID_1}));
        value[OBJ_LIQUID_1] = thirst;
        value[VAR_RESERVE] = 100;
        value[OBJ_VESSEL_MEDIUM] = 3;
        outcome o = call([] { return p902(num(600), ref(1366), ref(OBJ_VESSEL_MEDIUM)); });
        EXPECT_EQ(o.texts, (std::vector<said>{{STOP_ARG, 2282, thirst}}));
        EXPECT_EQ(o.draws, 0);
        EXPECT_EQ(value[VAR_RESERVE], 100);
        EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 3);
    }
}

// The waterskin: first a cry from far off and the question, then the
// question again; once the griffin has come, only its cry; at the places
// with water of their own nothing comes of it.
TEST_F(Carrying, DrinkingFromTheWaterskin) {
    command_at(PLACE_SHAFT_BOTTOM, line({WORD_CONSUME_LIQUID, OBJ_WATERSKIN}));
    value[OBJ_WATERSKIN] = 2;
    value[VAR_RESERVE] = 1500;
    outcome o = call(p122);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG, 1748, 0}, {STOP_ARG, 1749, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_FILL_FOLLOW_UP);
    EXPECT_EQ(value[OBJ_WATERSKIN], 0);
    EXPECT_EQ(value[VAR_RESERVE], 1800);
    EXPECT_EQ(value[2643], 1);  // the cry is remembered

    value[VAR_QUESTION] = 0;
    bitmod('s', OBJ_JEWEL, OFLAG_SEEN);
    o = call(p122);
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 2609, 0}, {STOP_ARG, 1749, 2}}));

    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_GRIFFIN_CALLED);
    o = call(p122);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2184, 0}}));

    command_at(PLACE_DEPOSIT, line({WORD_CONSUME_LIQUID, OBJ_WATERSKIN}));
    value[VAR_RESERVE] = 100;
    o = call(p122);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 1746, 0}}));
    EXPECT_EQ(value[VAR_RESERVE], 100);
    EXPECT_EQ(o.draws, 0);
}

}  // namespace
