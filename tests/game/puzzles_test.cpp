// The shared puzzles: the river bridge that counts treasures, the narrow
// way and its load check, the parked objects' return, the rune door's
// light, the hoard doors, and the replies of the imp, the firefly, the
// griffin, the toy ball, the thicket and the stream gallery.
#include "procedure_cases.h"

namespace {

using namespace game_test;


// Adds no members; every test below runs on what ProcedureTest sets up and offers.
class Puzzles : public ProcedureTest {};

// Marks each object as scoring before carrying it, so p75 counts it as a treasure; anything
// carried with plain carry(), such as the lamp in the first bridge case, stays uncounted.
void carry_treasures(std::initializer_list<int> objs) {
    for (int obj : objs) {
        bitmod('s', obj, OFLAG_SCORING);
        carry(obj);
    }
}

TEST_F(Puzzles, BridgeCountsTreasures) {
    // counted(n) builds a setup that stores n in VAR_SCORING_CARRIED, the count the far bank
    // compares the load against; the inner lambda captures n by value, so it still holds after
    // counted returns.
    auto counted = [](int n) { return [n] { value[VAR_SCORING_CARRIED] = n; }; };
    // From the near bank, crossing reaches the far bank with text 2363 whatever is carried, two
    // treasures or none, and a word other than cross gets no text from p75.
    check(PLACE_NEAR_BANK, {
        {"over with two", [] { carry_treasures({OBJ_INGOT, OBJ_LOCKET}); carry(OBJ_LIGHT_SOURCE); },
            line({WORD_CROSS}), p75, PLACE_FAR_BANK,
         {{0, 2363, 0}}},
        {"over with none", nullptr, line({WORD_CROSS}), p75, PLACE_FAR_BANK, {{0, 2363, 0}}},
        {"a look is left alone", nullptr, line({WORD_LOOK}), p75, PLACE_NEAR_BANK, {}, 0},
    });
    // The return passes while the treasures carried are no more than the stored count (2 against
    // 2, 1 against 2); with 0 stored and more carried, the case is wrapped in dying and ends at
    // PLACE_GONE with text 2364.
    check(PLACE_FAR_BANK, {
        {"back with as many", [=] { counted(2)(); carry_treasures({OBJ_INGOT, OBJ_LOCKET}); }, line({WORD_CROSS}),
            p75, PLACE_NEAR_BANK,
         {{0, 2363, 0}}},
        {"back with fewer", [=] { counted(2)(); carry_treasures({OBJ_INGOT}); }, line({WORD_CROSS}), p75,
            PLACE_NEAR_BANK,
         {{0, 2363, 0}}},
        dying({"back with one more", [=] { counted(0)(); carry_treasures({OBJ_INGOT}); carry(OBJ_VASE); },
            line({WORD_CROSS}), p75,
               PLACE_GONE, {{0, 2364, 0}}}),
    });
    // The count preset to 5 is replaced, not added to: after crossing with two treasures it reads
    // 2, so the near bank stores what is carried at that moment.
    run_case(PLACE_NEAR_BANK, {"", [] { value[VAR_SCORING_CARRIED] = 5; carry_treasures({OBJ_INGOT, OBJ_LOCKET}); },
        line({WORD_CROSS}), p75, 0,
                   {}});
    EXPECT_EQ(value[VAR_SCORING_CARRIED], 2);
    // The load of the fatal return is carried again, here to see where the vase ends up.
    run_case(PLACE_FAR_BANK, {"", [] { carry_treasures({OBJ_INGOT}); carry(OBJ_VASE); }, line({WORD_CROSS}), p75, 0,
        {}});
    EXPECT_EQ(location[OBJ_VASE], PLACE_ABYSS_EDGE);  // the river washes the vase up at the abyss edge

    // Throwing into the river: the vase lands downstream, anything else is
    // gone (at the void, not at "place" 0).
    struct throw_case {
        // The object thrown into the river.
        int obj;
        // Whether it is carried before the throw.
        bool held;
        // The expected VAR_LANDING_PLACE, 0 when nothing is set to land.
        int lands;
    };
    // The vase lands downstream at 619, the lamp thrown from the hand lands at PLACE_GONE, and the
    // lamp not held sets no landing at all.
    for (const throw_case &t : {throw_case{OBJ_VASE, true, 619}, {OBJ_LIGHT_SOURCE, true, PLACE_GONE},
                                {OBJ_LIGHT_SOURCE, false, 0}}) {
        outcome o = run_case(PLACE_NEAR_BANK, {"", [&] { if (t.held) carry(t.obj); }, line({WORD_THROW, t.obj}), p75,
            0, {}});
        // A throw never moves the player and never asks the main loop to go round again.
        EXPECT_EQ(o.place, PLACE_NEAR_BANK);
        EXPECT_EQ(o.loop, 0);
        EXPECT_EQ(value[VAR_LANDING_PLACE], t.lands) << t.obj;
        // The landing text 2366 is set together with any landing place, and stays 0 when there is
        // none.
        EXPECT_EQ(value[VAR_LANDING_TEXT], t.lands ? 2366 : 0) << t.obj;
        // A set landing carries ref_mark in the flag word of both variables, not just a number in
        // the value.
        if (t.lands) {
            EXPECT_EQ(*bitword(VAR_LANDING_PLACE), ref_mark);
            EXPECT_EQ(*bitword(VAR_LANDING_TEXT), ref_mark);
        }
    }
    // Throw with no object leaves the player where they are.
    EXPECT_EQ(run_case(PLACE_NEAR_BANK, {"", nullptr, line({WORD_THROW}), p75, 0, {}}).place, PLACE_NEAR_BANK);
    // Throwing the vase also sets its state to 2 and OFLAG_TAKEN_REACTS.
    run_case(PLACE_NEAR_BANK, {"", [] { carry(OBJ_VASE); }, line({WORD_THROW, OBJ_VASE}), p75, 0, {}});
    EXPECT_EQ(value[OBJ_VASE], 2);
    EXPECT_TRUE(bitest(OBJ_VASE, OFLAG_TAKEN_REACTS));
}

// The narrow way between the well head (475) and the south thicket (486):
// the first blocking object carried, in refno order, gets the refusal; the
// lamp never blocks.
TEST_F(Puzzles, NarrowWay) {
    // Builds a setup that flags each object as blocking the passage and carries it; the lamp is
    // flagged too, yet the second case still passes, which shows the lamp is never counted.
    auto bulky = [](std::initializer_list<int> objs) {
        return [objs] {
            for (int obj : objs) {
                bitmod('s', obj, OFLAG_BLOCKS_PASSAGE);
                carry(obj);
            }
        };
    };
    // Down from the well head passes with 2515 unless something bulky is carried, and then the
    // refusal is the text stored in VAR_PROMPT_TEXT.
    check(PLACE_WELL_HEAD, {
        {"down", nullptr, line({WORD_DOWN}), p858, PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {"down with the lamp", bulky({OBJ_LIGHT_SOURCE}), line({WORD_DOWN}), p858, PLACE_SOUTH_THICKET, {{0, 2515, 0}}},
        {"down with a bulky load", bulky({OBJ_LIGHT_SOURCE, OBJ_STRONGBOX}), line({WORD_DOWN}), p858, PLACE_WELL_HEAD,
         {{STOP | SAY_REFVAR, VAR_PROMPT_TEXT, 0}}},
    });
    // Up from the thicket with nothing bulky passes with its own text, 2462.
    check(PLACE_SOUTH_THICKET, {{"up", nullptr, line({WORD_UP}), p858, PLACE_WELL_HEAD, {{0, 2462, 0}}}});

    // A clear crossing sets PFLAG_CROSSED on the well head.
    run_case(PLACE_WELL_HEAD, {"", nullptr, line({WORD_DOWN}), p858, 0, {}});
    EXPECT_TRUE(bitest(PLACE_WELL_HEAD, PFLAG_CROSSED));
    // With lamp, strongbox and statuette all flagged, the lamp is skipped and the strongbox is
    // named; the prompt 2514 is stored as a reference, and the crossed flag stays clear.
    run_case(PLACE_WELL_HEAD, {"", bulky({OBJ_LIGHT_SOURCE, OBJ_STRONGBOX, OBJ_STATUETTE}), line({WORD_DOWN}), p858,
        0, {}});
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2514);
    EXPECT_EQ(*bitword(VAR_PROMPT_TEXT), ref_mark);
    EXPECT_EQ(value[VAR_LOOP_OBJECT], OBJ_STRONGBOX);
    EXPECT_FALSE(bitest(PLACE_WELL_HEAD, PFLAG_CROSSED));
    // Going up with a bulky load stores 2463 in the prompt instead of the downward 2514.
    run_case(PLACE_SOUTH_THICKET, {"", bulky({OBJ_STATUETTE}), line({WORD_UP}), p858, 0, {}});
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2463);
    // A crossing with only the lamp counts as clear, and the state kept at 2461 becomes 1.
    run_case(PLACE_WELL_HEAD, {"", bulky({OBJ_LIGHT_SOURCE}), line({WORD_DOWN}), p858, 0, {}});
    EXPECT_EQ(value[2461], 1);
}

// One parked object comes back: with n at the holding place, a draw of
// 2n + 1 picks one of them in refno order or none.
TEST_F(Puzzles, ParkedObjectReturns) {
    // Three parked objects give n = 3 and a draw of irand(7): picks 0 to 2 bring back 40, 50 or
    // 60, and 3 to 6 bring back none.
    const int parked[] = {40, 50, 60};
    // Each seed is used twice: once to learn the draw with irand(7), then reset so p678 makes that
    // same draw. For example, a pick of 1 must move only object 50 to 300.
    for (int32_t seed = 1; seed <= 40; seed++) {
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        for (int obj : parked) set_location(obj, PLACE_HOLDING);
        rseed = seed;
        const int pick = irand(7);
        rseed = seed;
        outcome o = call(p678);
        // p678 draws exactly once, however many objects are parked.
        EXPECT_EQ(o.draws, 1);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(location[parked[k]], k == pick ? 300 : PLACE_HOLDING) << "seed " << seed;
    }
    // With nothing parked n is 0, so the range is 2·0 + 1 = 1 and one draw is still taken.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    EXPECT_EQ(call(p678).draws, 1);  // nothing parked: irand(1)

    // The firefly in its jar (state 1) and the jar come back together:
    // the jar chosen alone at the holding place, or the firefly chosen
    // (second in refno order) beside it.
    for (int chosen : {108, OBJ_FIREFLY}) {
        // The firefly in state 1 is kept in the jar; it is offstage when the jar is to be chosen
        // alone, and at the holding place when the firefly is to be chosen.
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        set_location(OBJ_JAR, PLACE_HOLDING);
        set_location(OBJ_FIREFLY, chosen == 108 ? PLACE_OFFSTAGE : PLACE_HOLDING);
        value[OBJ_FIREFLY] = 1;
        // The jar alone gives n = 1 and a range of 3, with pick 0 wanted; jar and firefly give n =
        // 2 and a range of 5, with pick 1, the firefly, wanted.
        rseed = seed_for(chosen == 108 ? 3 : 5, [chosen](int r) { return r == (chosen == 108 ? 0 : 1); });
        call(p678);
        // Whichever is drawn, the jar and the firefly both arrive in the chamber.
        EXPECT_EQ(location[OBJ_JAR], PLACE_LAKESIDE_CHAMBER) << chosen;
        EXPECT_EQ(location[OBJ_FIREFLY], PLACE_LAKESIDE_CHAMBER) << chosen;
    }
}

// The rune door: opened (its light comes on), and shut in plain speech or in
// Keln.
TEST_F(Puzzles, RuneDoor) {
    // Setting VAR_DWARVISH makes the closing reply the two texts 1987 and 1988 in place of the
    // plain shut text.
    auto keln = [] { value[VAR_DWARVISH] = 1; };
    // Opening echoes the work word stored beforehand; each plain way of shutting ends with a line
    // break and 2500.
    check(PLACE_RUNE_DOOR, {
        {"opened", [] { set_ref(VAR_WORK_WORD, WORD_PUSH); }, line({WORD_PUSH, OBJ_RUNE_SLAB}), p652, PLACE_RUNE_DOOR,
            {{SAY_ARG | SAY_ARGVAR, 2502, VAR_WORK_WORD}}},
        {"shut by its word in plain speech", nullptr, line({WORD_DUBREL}), p147, PLACE_RUNE_DOOR,
         {{SAY_ARG | SAY_ARGVAR, 1349, VAR_ARG1}, {0, LINE_BREAK, 0}, {0, 2500, 0}}, 0, 1},
        {"shut while opening it", nullptr, line({WORD_OPEN, OBJ_RUNE_SLAB}), p147, PLACE_RUNE_DOOR,
         {{SAY_ARG | SAY_ARGVAR, 2292, VAR_ARG2}, {0, LINE_BREAK, 0}, {0, 2500, 0}}, 0, 1},
        {"shut by closing it in Keln", nullptr, line({WORD_CLOSE, OBJ_RUNE_SLAB}), p147, PLACE_RUNE_DOOR,
         {{SAY_ARG, 1987, WORD_CLOSE}, {SAY_ARG | SAY_ARGVAR, 1988, OBJ_DOOR}}, 0, 0, keln},
    });
    // The state kept at 2499 is 1 after the slab is opened and back to 0 after the word that shuts
    // it.
    run_case(PLACE_RUNE_DOOR, {"", nullptr, line({WORD_OPEN, OBJ_RUNE_SLAB}), p147, 0, {}});
    EXPECT_EQ(value[2499], 1);
    run_case(PLACE_RUNE_DOOR, {"", nullptr, line({WORD_DUBREL}), p147, 0, {}});
    EXPECT_EQ(value[2499], 0);

    // Opened from beyond in the dark: the place is seen at once.
    fresh_world(PLACE_BEYOND_RUNE_DOOR);
    // Dark and unlit beyond, so seeing the place depends on what p652 does.
    light(false);
    bitmod('c', PLACE_BEYOND_RUNE_DOOR, PFLAG_LIT);
    // The line is parsed first so that p652 finds its arguments set.
    parse(line({WORD_PULL, OBJ_RUNE_SLAB}));
    outcome o = call(p652);
    // p652 rewrites the command as a look and asks the loop to run it, so the place is described
    // at once.
    EXPECT_EQ(o.loop, 1);
    ASSERT_GE(o.texts.size(), 2u);
    EXPECT_EQ(o.texts[1], (said{0, LINE_BREAK, 0}));
    EXPECT_EQ(value[VAR_ARG1], WORD_LOOK);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    // Both sides of the door are open and the slab is at 0 afterwards.
    for (int p : {PLACE_RUNE_DOOR, PLACE_BEYOND_RUNE_DOOR}) EXPECT_EQ(value[p], 1);
    EXPECT_TRUE(bitest(PLACE_BEYOND_RUNE_DOOR, PFLAG_LIT));
    EXPECT_EQ(value[OBJ_RUNE_SLAB], 0);

    // Shut from beyond: the light goes, and the dark is told.
    fresh_world(PLACE_BEYOND_RUNE_DOOR);
    // Lit and open on both sides, so shutting has a light to take away.
    bitmod('s', PLACE_BEYOND_RUNE_DOOR, PFLAG_LIT);
    value[PLACE_RUNE_DOOR] = value[PLACE_BEYOND_RUNE_DOOR] = 1;
    parse(line({WORD_DUBREL}));
    o = call(p147);
    ASSERT_GE(o.texts.size(), 2u);
    // A line break comes before the darkness report, which is the last text said.
    EXPECT_EQ(o.texts[o.texts.size() - 2], (said{0, LINE_BREAK, 0}));
    EXPECT_EQ(o.texts.back(), (said{0, 1313, 0}));  // the darkness report
    // The call is qualified to reach the namespace-scope light(), which reports the light.
    EXPECT_FALSE(::light());
    EXPECT_FALSE(bitest(PLACE_BEYOND_RUNE_DOOR, PFLAG_LIT));
    // Shutting sets the slab to 1 and both sides of the door to 0.
    EXPECT_EQ(value[OBJ_RUNE_SLAB], 1);
    for (int p : {PLACE_RUNE_DOOR, PLACE_BEYOND_RUNE_DOOR}) EXPECT_EQ(value[p], 0);
}

TEST_F(Puzzles, HoardDoorsAndKnocker) {
    // Closing the doors is refused with 1884, and a knock on shut doors gets 2289, or 2290 once
    // their state is 1.
    check(PLACE_YARD, {
        {"doors closed", nullptr, line({WORD_CLOSE, OBJ_HOARD_DOORS}), p146, PLACE_YARD, {{STOP, 1884, 0}}},
        {"knock on shut doors", nullptr, line({WORD_KNOCK}), p529, PLACE_YARD, {{STOP, 2289, 0}}},
        {"knock again", [] { value[OBJ_HOARD_DOORS] = 1; }, line({WORD_KNOCK}), p529, PLACE_YARD, {{STOP, 2290, 0}}},
    });
    // Every place from the stair bottom to the yard is marked visited, so the knock's clearing of
    // the range shows.
    run_case(PLACE_YARD, {"", [] { for (int p = PLACE_STAIR_BOTTOM; p <= PLACE_YARD; p++) bitmod('s', p,
        PFLAG_VISITED); }, line({WORD_KNOCK}), p529, 0,
                   {}});
    // The knock opens the doors (state 2), sets the door place to 2, starts the hourglass at 10
    // and clears the visited marks over the range.
    EXPECT_EQ(value[OBJ_HOARD_DOORS], 2);
    EXPECT_EQ(value[PLACE_HOARD_DOOR], 2);
    EXPECT_EQ(value[OBJ_HOURGLASS], 10);
    for (int p = PLACE_STAIR_BOTTOM; p <= PLACE_YARD; p++) EXPECT_FALSE(bitest(p, PFLAG_VISITED)) << p;
    EXPECT_EQ(value[2289], 1);  // said once
    // Closing doors the knock has opened leaves both states at 2.
    run_case(PLACE_YARD, {"", nullptr, line({WORD_CLOSE, OBJ_HOARD_DOORS}), p146, 0, {}});
    EXPECT_EQ(value[OBJ_HOARD_DOORS], 2);
    EXPECT_EQ(value[PLACE_HOARD_DOOR], 2);
}

// Binds the argument 0 (opening) or 1 (leaving) to p884, so check gets a procedure with no
// arguments; the same number comes back as the third field of the STOP_ARG reply.
int torch_on_opening() { return p884(num(0)); }
int torch_on_leaving() { return p884(num(1)); }

// The imp's torch comes out once; the bait and the firefly; the bread and
// the griffin; the edge of the sands.
TEST_F(Puzzles, CreatureReplies) {
    // Puts the firefly in the upper chamber; every bait case needs it present.
    auto firefly_here = [] { set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER); };
    // With OFLAG_SEEN already set on the torch, leaving says nothing and the procedure returns 0.
    check(PLACE_CHEST_ROOM, {
        {"torch on opening", nullptr, line({WORD_OPEN, OBJ_CHEST}), torch_on_opening, PLACE_CHEST_ROOM, {{STOP_ARG,
            2347, 0}}},
        {"torch on leaving", nullptr, line({WORD_UP}), torch_on_leaving, PLACE_CHEST_ROOM, {{STOP_ARG, 2347, 1}}},
        {"torch already out", [] { bitmod('s', OBJ_TORCH, OFLAG_SEEN); }, line({WORD_UP}), torch_on_leaving,
            PLACE_CHEST_ROOM, {},
         0},
    });
    // Opening the chest puts the torch in the room and sets the imp to 2; the pronoun's value
    // becomes 145.
    run_case(PLACE_CHEST_ROOM, {"", nullptr, line({WORD_OPEN, OBJ_CHEST}), torch_on_opening, 0, {}});
    EXPECT_EQ(location[OBJ_TORCH], PLACE_CHEST_ROOM);
    EXPECT_EQ(value[OBJ_IMP], 2);
    EXPECT_EQ(value[OBJ_PRONOUN], 145);
    EXPECT_EQ(*bitword(OBJ_PRONOUN), 0);  // the pronoun's own flags are left alone

    // The bait answer depends on what is carried: none, bait with the wand, bait with the firefly
    // tame already, or bait alone.
    check(PLACE_UPPER_CHAMBER, {
        {"no bait", firefly_here, line({WORD_DROP, OBJ_BAIT}), p305, PLACE_UPPER_CHAMBER, {{STOP, 1396, 0}}},
        {"bait, with the wand", [=] { firefly_here(); carry(OBJ_BAIT); carry(OBJ_WAND); }, line({WORD_DROP,
            OBJ_BAIT}), p305,
         PLACE_UPPER_CHAMBER, {{0, 2358, 0}, {STOP, 2359, 0}}},
        {"bait, tame already", [=] { firefly_here(); carry(OBJ_BAIT); bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME); },
         line({WORD_DROP, OBJ_BAIT}), p305, PLACE_UPPER_CHAMBER, {{STOP, 2355, 0}}},
        {"bait", [=] { firefly_here(); carry(OBJ_BAIT); }, line({WORD_DROP, OBJ_BAIT}), p305, PLACE_UPPER_CHAMBER,
            {{STOP_ARG, 2356, 0}}},
    });
    // Bait alone is used up (moved offstage), and the firefly is marked tame.
    run_case(PLACE_UPPER_CHAMBER, {"", [=] { firefly_here(); carry(OBJ_BAIT); }, line({WORD_DROP, OBJ_BAIT}), p305, 0,
        {}});
    EXPECT_EQ(location[OBJ_BAIT], PLACE_OFFSTAGE);
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME));

    // Bread gets 1756 unless the nectar has been seen and is still in the world, which gives the
    // refusal pair instead.
    check(PLACE_WATCHPOST, {
        {"no bread", nullptr, line({WORD_FEED, OBJ_GRIFFIN}), p306, PLACE_WATCHPOST, {{STOP, 1755, 0}}},
        {"bread", [] { carry(OBJ_BREAD); }, line({WORD_FEED, OBJ_GRIFFIN}), p306, PLACE_WATCHPOST, {{STOP, 1756, 0}}},
        {"bread, nectar given already", [] { carry(OBJ_BREAD); bitmod('s', OBJ_LIQUID_4,
            OFLAG_SEEN); set_location(OBJ_LIQUID_4, PLACE_DEPOSIT); },
         line({WORD_FEED, OBJ_GRIFFIN}), p306, PLACE_WATCHPOST, {{SAY_ARG | SAY_ARGVAR, 2036, OBJ_GRIFFIN}, {TYPED,
             2353, OBJ_BREAD}}},
        {"bread, nectar gone", [] { carry(OBJ_BREAD); bitmod('s', OBJ_LIQUID_4,
            OFLAG_SEEN); set_location(OBJ_LIQUID_4, PLACE_GONE); },
         line({WORD_FEED, OBJ_GRIFFIN}), p306, PLACE_WATCHPOST, {{STOP, 1756, 0}}},
    });
    // Feeding with bread uses it up, brings the nectar to the watchpost and marks it seen, and
    // sets the griffin to 1.
    run_case(PLACE_WATCHPOST, {"", [] { carry(OBJ_BREAD); }, line({WORD_FEED, OBJ_GRIFFIN}), p306, 0, {}});
    EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE);
    EXPECT_EQ(location[OBJ_LIQUID_4], PLACE_WATCHPOST);
    EXPECT_TRUE(bitest(OBJ_LIQUID_4, OFLAG_SEEN));
    EXPECT_EQ(value[OBJ_GRIFFIN], 1);

    // The bait and the goblet are kept back, told apart by the argument 0 or 1; anything else gets
    // no text, so it can fall to the drop that follows.
    check(PLACE_EDGE_OF_SANDS, {
        {"the bait kept", [] { carry(OBJ_BAIT); }, line({WORD_DROP, OBJ_BAIT}), p935, PLACE_EDGE_OF_SANDS,
         {{SAY_ARG | SAY_ARGVAR, 2321, VAR_ARG2}, {STOP_ARG, 2322, 0}}},
        {"the goblet kept", [] { carry(OBJ_GOBLET); }, line({WORD_DROP, OBJ_GOBLET}), p935, PLACE_EDGE_OF_SANDS,
         {{SAY_ARG | SAY_ARGVAR, 2321, VAR_ARG2}, {STOP_ARG, 2322, 1}}},
        {"anything else goes down", [] { carry(OBJ_INGOT); }, line({WORD_DROP, OBJ_INGOT}), p935, PLACE_EDGE_OF_SANDS,
            {}, 0},
    });
}

// The imp offered something: by the vessel and its state, or by the liquid.
TEST_F(Puzzles, ImpOffered) {
    // Builds a setup that carries the vessel with the given state, a number that stands for its
    // contents in the cases below.
    auto holding = [](int vessel, int state) {
        return [vessel, state] {
            carry(vessel);
            value[vessel] = state;
        };
    };
    // By vessel the reply follows the state: 2 empty, 3 water, 4 oil, 5 ale (2346 in the cask,
    // 2345 in any other vessel, 2778 once the imp is content), 6 nectar. Named by liquid, the
    // reply is found through the vessel that holds it, or 1513 when none does.
    check(PLACE_CHEST_ROOM, {
        {"an empty jug", holding(OBJ_VESSEL_MEDIUM, 2), line({WORD_GIVE, OBJ_VESSEL_MEDIUM}), p883, PLACE_CHEST_ROOM,
            {{TYPED, 2351, VAR_LOOP_OBJECT}}},
        {"water in the jug", holding(OBJ_VESSEL_MEDIUM, 3), line({WORD_GIVE, OBJ_VESSEL_MEDIUM}), p883,
         PLACE_CHEST_ROOM,
         {{SAY_ARG | SAY_ARGVAR, 2341, VAR_ARG2}, {STOP, 2342, 0}}},
        {"oil in the vial", holding(OBJ_VESSEL_SMALL, 4), line({WORD_GIVE, OBJ_VESSEL_SMALL}), p883, PLACE_CHEST_ROOM,
            {{STOP, 2343, 0}}},
        {"nectar in the cask", holding(OBJ_VESSEL_LARGE, 6), line({WORD_GIVE, OBJ_VESSEL_LARGE}), p883,
         PLACE_CHEST_ROOM,
            {{STOP, 2344, 0}}},
        {"ale in the cask", holding(OBJ_VESSEL_LARGE, 5), line({WORD_GIVE, OBJ_VESSEL_LARGE}), p883, PLACE_CHEST_ROOM,
            {{STOP, 2346, 0}}},
        {"ale in the jug", holding(OBJ_VESSEL_MEDIUM, 5), line({WORD_GIVE, OBJ_VESSEL_MEDIUM}), p883, PLACE_CHEST_ROOM,
            {{STOP, 2345, 0}}},
        {"ale, the imp content", [=] { holding(OBJ_VESSEL_LARGE, 5)(); value[OBJ_IMP] = 2; }, line({WORD_GIVE,
            OBJ_VESSEL_LARGE}), p883, PLACE_CHEST_ROOM,
         {{STOP, 2778, 0}}},
        // A state past the liquids falls through to the last reply.
        {"a cask in state 7", holding(OBJ_VESSEL_LARGE, 7), line({WORD_GIVE, OBJ_VESSEL_LARGE}), p883, PLACE_CHEST_ROOM,
         {{SAY_ARG | SAY_ARGVAR, 2036, OBJ_IMP}, {TYPED, 2353, VAR_ARG2}}},
        {"the ale by name", holding(OBJ_VESSEL_LARGE, 5), line({WORD_GIVE, OBJ_LIQUID_3}), p883, PLACE_CHEST_ROOM,
         {{STOP,
            2346, 0}}},
        {"the ale by name, in the vial", holding(OBJ_VESSEL_SMALL, 5), line({WORD_GIVE, OBJ_LIQUID_3}), p883,
            PLACE_CHEST_ROOM,
         {{STOP, 2345, 0}}},
        {"the ale by name, none", nullptr, line({WORD_GIVE, OBJ_LIQUID_3}), p883, PLACE_CHEST_ROOM, {{TYPED, 1513,
            OBJ_LIQUID_3}}},
        {"the oil by name", holding(OBJ_VESSEL_MEDIUM, 4), line({WORD_GIVE, OBJ_LIQUID_2}), p883, PLACE_CHEST_ROOM,
         {{STOP,
            2343, 0}}},
        {"the oil by name, none", nullptr, line({WORD_GIVE, OBJ_LIQUID_2}), p883, PLACE_CHEST_ROOM, {{TYPED, 1513,
            OBJ_LIQUID_2}}},
        {"the water by name, no vessel", nullptr, line({WORD_GIVE, OBJ_LIQUID_1}), p883, PLACE_CHEST_ROOM,
         {{TYPED, 1513, OBJ_LIQUID_1}}},
        {"something else", [] { carry(OBJ_INGOT); }, line({WORD_GIVE, OBJ_INGOT}), p883, PLACE_CHEST_ROOM,
         {{SAY_ARG | SAY_ARGVAR, 2036, OBJ_IMP}, {TYPED, 2353, VAR_ARG2}}},
    });
    // Ale in the cask empties it to state 2, leaves it in the chest room and sets the imp to 1.
    run_case(PLACE_CHEST_ROOM, {"", holding(OBJ_VESSEL_LARGE, 5), line({WORD_GIVE, OBJ_VESSEL_LARGE}), p883, 0, {}});
    EXPECT_EQ(value[OBJ_VESSEL_LARGE], 2);
    EXPECT_EQ(location[OBJ_VESSEL_LARGE], PLACE_CHEST_ROOM);
    EXPECT_EQ(value[OBJ_IMP], 1);
}

// Bind the argument 0 or 1 to p126; the cases show 1 as the asked form.
int taste_0() { return p126(num(0)); }
int taste_1() { return p126(num(1)); }

// The toy ball by the word "toy", the nectar not here, and two places'
// stock replies.
TEST_F(Puzzles, StockReplies) {
    // Without the ball, the reply depends on whether it was ever seen; with the ball held, take
    // gets 1314 and any other verb the toy reply 2585. Nectar present, or in the cask at state 6,
    // gets no text.
    check(PLACE_DEPOSIT, {
        {"no ball, never seen", nullptr, line({WORD_TAKE, WORD_TOY}), p854, PLACE_DEPOSIT, {{STOP, 1493, 0}}, 1, 1},
        {"no ball, seen", [] { bitmod('s', OBJ_BALL, OFLAG_SEEN); }, line({WORD_TAKE, WORD_TOY}), p854, PLACE_DEPOSIT,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_BALL}}, 1, 1},
        {"take it, held", [] { carry(OBJ_BALL); }, line({WORD_TAKE, WORD_TOY}), p854, PLACE_DEPOSIT,
         {{TYPED, 1314, OBJ_BALL}}, 1,
            1},
        {"anything else", [] { carry(OBJ_BALL); }, line({WORD_KICK, WORD_TOY}), p854, PLACE_DEPOSIT,
         {{TYPED, 2585, VAR_ARG1}}},

        {"nectar here", [] { set_location(OBJ_LIQUID_4, PLACE_DEPOSIT); }, line({WORD_TASTE, OBJ_LIQUID_4}), taste_0,
            PLACE_DEPOSIT, {}, 0},
        {"nectar in the cask", [] { set_location(OBJ_VESSEL_LARGE, PLACE_DEPOSIT); value[OBJ_VESSEL_LARGE] = 6; },
            line({WORD_TASTE, OBJ_LIQUID_4}), taste_0, PLACE_DEPOSIT,
         {}, 0},
        {"the cask in state 1, asked", [] { carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 1; },
            line({WORD_TASTE}), taste_1, PLACE_DEPOSIT, {}, 0},
        {"the cask in state 1, not asked", [] { carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 1; },
            line({WORD_TASTE}), taste_0, PLACE_DEPOSIT,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_LIQUID_4}}, 1, 1},
        {"no nectar, named", nullptr, line({WORD_TASTE, OBJ_LIQUID_4}), taste_0, PLACE_DEPOSIT,
         {{TYPED, REPLY_NOT_SEEN_HERE,
            VAR_ARG2}}, 1, 1},
    });
    // The thicket wall answers look, climb and go with its own texts, and any other verb with
    // REPLY_NO_SENSE.
    check(PLACE_EAST_THICKET, {
        {"look at the wall", nullptr, line({WORD_LOOK, WORD_WALL}), p898, PLACE_EAST_THICKET, {{STOP_ARG, 2529, 0}}},
        {"climb the wall", nullptr, line({WORD_CLIMB, WORD_WALL}), p898, PLACE_EAST_THICKET, {{STOP, 2530, 0}}},
        {"go to the wall", nullptr, line({WORD_GO, WORD_WALL}), p898, PLACE_EAST_THICKET, {{STOP, 2531, 0}}},
        {"anything else", nullptr, line({WORD_KICK, WORD_WALL}), p898, PLACE_EAST_THICKET,
         {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
    });
    // In the stream gallery, in and swim share 2710; any other verb gets no text and returns 0.
    check(PLACE_STREAM_GALLERY, {
        {"look at the stream", nullptr, line({WORD_LOOK, WORD_STREAM}), p814, PLACE_STREAM_GALLERY, {{STOP_ARG, 2165,
            WORD_STREAM}}},
        {"follow it", nullptr, line({WORD_CROSS, WORD_STREAM}), p814, PLACE_STREAM_GALLERY, {{STOP, 1967, 0}}},
        {"into it", nullptr, line({WORD_IN, WORD_STREAM}), p814, PLACE_STREAM_GALLERY, {{STOP, 2710, 0}}},
        {"swim", nullptr, line({WORD_SWIM}), p814, PLACE_STREAM_GALLERY, {{STOP, 2710, 0}}},
        {"anything else", nullptr, line({WORD_KICK, WORD_STREAM}), p814, PLACE_STREAM_GALLERY, {}, 0},
    });
}

}  // namespace
