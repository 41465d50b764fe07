// The small shared replies: a compass way with no exit (and the fall in the
// dark), taking in the dark, the vault words, the backward spell broken
// off, taken objects, "all" with other words, the opal's colours, the ale,
// the eel, the bridges, the griffin's patience and the coffer.
#include "procedure_cases.h"

namespace {

using namespace game_test;


class SharedReplies : public ProcedureTest {};

// Clears the light bit of the command status, so the procedure under test runs as if the player
// had no light.
void dark() { bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT); }

// In the dark, with the next draw falling below the fall's chance or not.
auto dark_draw(bool fall) {
    // Builds a setup for a case: the player is put in the dark, and rseed is seeded so the next
    // draw out of 100 meets the condition. For fall true the draw is below 25 (10, say); for false
    // it is 25 or more.
    return [fall] {
        dark();
        // The lambda decides which draws pass: r < 25 must equal fall, so 24 counts as a fall and
        // 25 does not.
        rseed = seed_for(100, [fall](int r) { return (r < 25) == fall; });
    };
}

// One compass word with no exit gets a different reply by light, place, phase and the words around
// it. The deposit cases fix the ordinary replies, and the other places each change one of them.
TEST_F(SharedReplies, NoExitByLightPlaceAndWords) {
    // The plain no-exit reply, typed with the way held in VAR_PROMPT_TEXT. The dead end and the
    // corridor's east side reuse it, so they read the same as at the deposit.
    const std::vector<said> no_exit = {{TYPED, 1294, VAR_PROMPT_TEXT}};
    // At the deposit, a leading go turns the reply into a stop text. In the dark, 1296 replaces
    // 1294. A falling draw on open ground adds 1312 with argument 0 before 1296. With the phase
    // set to the end game, the falling draw gives 1296 alone.
    check(PLACE_DEPOSIT, {
        {"with go", nullptr, line({WORD_GO, WORD_NORTH}), p614, PLACE_DEPOSIT, {{STOP, 1352, 0}}},
        {"alone", nullptr, line({WORD_NORTH}), p614, PLACE_DEPOSIT, no_exit},
        {"in the dark", dark_draw(false), line({WORD_NORTH}), p614, PLACE_DEPOSIT, {{TYPED, 1296, VAR_PROMPT_TEXT}}, 1,
         1},
        {"a stumble on open ground", [] { dark_draw(true)(); bitmod('s', PLACE_DEPOSIT, PFLAG_OPEN_AIR); },
         line({WORD_NORTH}), p614, PLACE_DEPOSIT,
         {{ARG, 1312, 0}, {TYPED, 1296, VAR_PROMPT_TEXT}}, 1, 1},
        {"no fall in phase 6", [] { dark_draw(true)(); value[VAR_PHASE] = PHASE_END_GAME; }, line({WORD_NORTH}), p614, PLACE_DEPOSIT,
         {{TYPED, 1296, VAR_PROMPT_TEXT}}, 1, 1},
    });
    // Even with a falling draw, the brink gives only the dark reply.
    check(PLACE_BRINK_OF_DROP,
          {{"no fall at the brink", dark_draw(true), line({WORD_NORTH}), p614, PLACE_BRINK_OF_DROP,
            {{TYPED, 1296, VAR_PROMPT_TEXT}}, 1, 1}});
    // The warren gives its own stop reply instead of the typed one.
    check(PLACE_WARREN_230, {{"the warren", nullptr, line({WORD_NORTH}), p614, PLACE_WARREN_230, {{STOP, 1345, 0}}}});
    // Once the dead-end flag is set on the warren place, the reply falls back to the plain no-exit
    // text.
    check(PLACE_WARREN_241,
          {{"a warren dead end", [] { bitmod('s', PLACE_WARREN_241, PFLAG_DEAD_END); }, line({WORD_NORTH}), p614,
            PLACE_WARREN_241, no_exit}});
    // A place with shifting exits swaps the typed text to 1295.
    check(PLACE_DUNES_600,
          {{"the dunes", [] { bitmod('s', PLACE_DUNES_600, PFLAG_SHIFTING_EXITS); }, line({WORD_NORTH}), p614,
            PLACE_DUNES_600,
                 {{TYPED, 1295, VAR_PROMPT_TEXT}}}});
    // In the corridor the reply depends on the word: north gets 2425, and east gets the plain
    // no-exit.
    check(PLACE_LONG_CORRIDOR_645, {
        {"across the corridor", nullptr, line({WORD_NORTH}), p614, PLACE_LONG_CORRIDOR_645,
         {{TYPED, 2425, VAR_PROMPT_TEXT}}},
        {"along the corridor", nullptr, line({WORD_EAST}), p614, PLACE_LONG_CORRIDOR_645, no_exit},
    });

    // Away from open ground the stumble is a fall, and the death follows.
    outcome o = run_case(PLACE_DEPOSIT, {"", dark_draw(true), line({WORD_NORTH}), p614, 0, {}});
    // The first text is indexed next, so an empty result must stop the test rather than read past
    // the vector.
    ASSERT_FALSE(o.texts.empty());
    // Argument 1 on 1312 is what tells this fall apart from the open-ground stumble, which carried
    // 0.
    EXPECT_EQ(o.texts[0], (said{ARG, 1312, 1}));

    // The way is kept for the texts, marked.
    run_case(PLACE_DEPOSIT, {"", nullptr, line({WORD_NORTH}), p614, 0, {}});
    // The procedure leaves the direction word in VAR_PROMPT_TEXT for the later texts, and the next
    // line checks that it is marked as a reference.
    EXPECT_EQ(value[VAR_PROMPT_TEXT], WORD_NORTH);
    EXPECT_EQ(*bitword(VAR_PROMPT_TEXT), ref_mark);

    // With go, the rest of the line is dropped.
    fresh_world(PLACE_DEPOSIT);
    // Two commands on one line, separated by "; ". A look follows the go.
    parse(line({WORD_GO, WORD_NORTH}) + "; " + line({WORD_LOOK}));
    call(p614);
    // Clearing loop makes get_command start a new turn.
    loop = 0;  // the next turn
    // Queues the next input line. If the look were still pending, get_command would return it
    // instead of east.
    support::lines.push_back(line({WORD_EAST}));
    get_command(0);
    // East in ARG1 shows the rest of the earlier line was dropped.
    EXPECT_EQ(value[VAR_ARG1], WORD_EAST);
}

TEST_F(SharedReplies, TakingInTheDark) {
    // Each setup puts a portable ingot on the floor in the dark, with carried_count of a limit of
    // 12, and seeds the next draw out of 100 to fall below chance exactly when fall is set.
    auto load = [](int carried_count, bool fall, int chance) {
        return [=] {
            dark();
            set_location(OBJ_INGOT, PLACE_DEPOSIT);
            bitmod('s', OBJ_INGOT, OFLAG_PORTABLE);
            value[VAR_CARRIED_COUNT] = carried_count;
            value[VAR_CARRY_LIMIT] = 12;
            // With a chance of 0 no draw can be below it, so the "twelve free" case can never
            // fall.
            rseed = seed_for(100, [=](int r) { return (r < chance) == fall; });
        };
    };
    // Taking with no object is a stop reply. A full load of 12 of 12 gives the fall (60 in 100) or
    // 1692. The already-carried, not-portable and non-object cases pass through with no text.
    check(PLACE_DEPOSIT, {
        {"nothing named", dark, line({WORD_TAKE}), p394, PLACE_DEPOSIT, {{STOP, 1690, 0}}},
        dying({"a full load, a fall", load(12, true, 60), line({WORD_TAKE, OBJ_INGOT}), p394, PLACE_DEPOSIT,
               {{SAY_ARG | SAY_ARGVAR, 1691, VAR_ARG2}}}),
        {"a full load, found", load(12, false, 60), line({WORD_TAKE, OBJ_INGOT}), p394, PLACE_DEPOSIT,
         {{TYPED, 1692, VAR_ARG2}}, 1,
         1},
        {"twelve free, never a fall", load(0, false, 0), line({WORD_TAKE, OBJ_INGOT}), p394, PLACE_DEPOSIT,
         {{TYPED, 1692, VAR_ARG2}}, 1, 1},
        {"already carried", [] { carry(OBJ_INGOT); }, line({WORD_TAKE, OBJ_INGOT}), p394, PLACE_DEPOSIT, {}, 0},
        {"not portable", [] { set_location(OBJ_INGOT, PLACE_DEPOSIT); }, line({WORD_TAKE, OBJ_INGOT}), p394,
         PLACE_DEPOSIT, {}, 0},
        {"not an object", nullptr, line({WORD_TAKE, WORD_WALL}), p394, PLACE_DEPOSIT, {}, 0},
    });
}

TEST_F(SharedReplies, VaultWords) {
    // Only these two words are compared. The setup makes RIGHT the spell word that p663 expects.
    const int RIGHT = WORD_JEVRA, WRONG = WORD_PAZHAN;
    // The door's state is 0 before any word, 1 after the right word and 2 after a wrong one, as
    // the runs below show. spoken presets the flag that the right word sets.
    auto at_vault = [=](int state, bool spoken) {
        return [=] {
            set_location(OBJ_VAULT_DOOR, PLACE_CEILING);
            value[OBJ_VAULT_DOOR] = state;
            if (spoken) bitmod('s', OBJ_VAULT_DOOR, OFLAG_VAULT_DOOR_SPOKEN_RIGHT);
            value[VAR_SPELL_WORD] = RIGHT;
            bitmod('s', PLACE_CEILING, PFLAG_HINT_AVAILABLE);
        };
    };
    // Only a door in state 0 with the flag unset reacts to a word. Any other state, the flag, or
    // no door here gives the nothing-comes reply. Near the grille with the fuse low, 3330 comes
    // instead.
    check(PLACE_CEILING, {
        {"the right word", at_vault(0, false), line({RIGHT}), p663, PLACE_CEILING, {{STOP, 1609, 0}}},
        {"the right word, said", at_vault(0, false), line({WORD_SAY, RIGHT}), p663, PLACE_CEILING, {{STOP, 1609, 0}}},
        {"a wrong word", at_vault(0, false), line({WRONG}), p663, PLACE_CEILING, {{STOP, 1612, 0}}},
        {"a wrong word once the right one was said", at_vault(0, true), line({WRONG}), p663, PLACE_CEILING,
         {{STOP, REPLY_NOTHING_COMES, 0}}},
        {"the right word after a wrong one", at_vault(2, false), line({RIGHT}), p663, PLACE_CEILING,
         {{STOP, REPLY_NOTHING_COMES, 0}}},
        {"away from the vault", nullptr, line({RIGHT}), p663, PLACE_CEILING, {{STOP, REPLY_NOTHING_COMES, 0}}},
        {"by the grille, the fuse low",
         [] { set_location(OBJ_GRILLE, PLACE_CEILING); bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_FUSE_NEAR_OUT); },
         line({RIGHT}), p663, PLACE_CEILING, {{STOP, 3330, 0}}},
    });
    // After the right word, the state is 1, the spoken flag is set and the place's hint is
    // withdrawn.
    run_case(PLACE_CEILING, {"", at_vault(0, false), line({RIGHT}), p663, 0, {}});
    EXPECT_EQ(value[OBJ_VAULT_DOOR], 1);
    EXPECT_TRUE(bitest(OBJ_VAULT_DOOR, OFLAG_VAULT_DOOR_SPOKEN_RIGHT));
    EXPECT_FALSE(bitest(PLACE_CEILING, PFLAG_HINT_AVAILABLE));
    // After a wrong word, the state is 2, the wraith rises with both wraith flags set, and a
    // locked gate at 1 goes back to 0.
    run_case(PLACE_CEILING,
             {"", [=] { at_vault(0, false)(); value[OBJ_LOCKED_GATE] = 1; }, line({WRONG}), p663, 0, {}});
    EXPECT_EQ(value[OBJ_VAULT_DOOR], 2);
    EXPECT_EQ(value[OBJ_WRAITH], 1);  // the wraith rises
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_COUNTING));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_ROUSED));
    EXPECT_EQ(value[OBJ_LOCKED_GATE], 0);
}

TEST_F(SharedReplies, BackwardSpellOutOfStep) {
    // Saying the first sequence word while the step is 2 gets 1562. With the sequence not begun,
    // the reply is whatever text VAR_SEQUENCE_TEXT references.
    check(PLACE_WRITING_JUNCTION, {
        {"half-said", [] { value[VAR_MAGIC_STEP] = 2; }, line({WORD_SEQ_1}), p331, PLACE_WRITING_JUNCTION,
         {{STOP, 1562, 0}}},
        {"not begun", [] { set_ref(VAR_SEQUENCE_TEXT, REPLY_NOTHING_COMES); }, line({WORD_SEQ_2}), p331,
         PLACE_WRITING_JUNCTION,
         {{STOP | SAY_REFVAR, VAR_SEQUENCE_TEXT, 0}}},
    });
    // Breaking off resets the step to 0 and points the sequence text at 1264, marked as a
    // reference.
    run_case(PLACE_WRITING_JUNCTION, {"", [] { value[VAR_MAGIC_STEP] = 2; }, line({WORD_SEQ_1}), p331, 0, {}});
    EXPECT_EQ(value[VAR_MAGIC_STEP], 0);
    EXPECT_EQ(value[VAR_SEQUENCE_TEXT], 1264);
    EXPECT_EQ(*bitword(VAR_SEQUENCE_TEXT), ref_mark);
}

TEST_F(SharedReplies, TakenObjects) {
    // One taken object: its starting state and flags, and what p670 should leave behind.
    struct taken_case {
        int obj, state;
        bool lightable, reacts;
        int state_after;
        bool counted_after;  // OFLAG_NOT_COUNTED cleared
        std::vector<said> texts;
    };
    // A burning candle at 3 settles to 1 and becomes counted, while the jewel from the same state
    // stays uncounted. Reacting objects move to new states, and only the vase at 2 says anything.
    const taken_case cases[] = {
        {OBJ_CANDLE, 3, true, false, 1, true, {}},       // a burning candle settles to lit
        {OBJ_JEWEL, 3, true, false, 1, false, {}},      // the jewel stays uncounted
        {OBJ_CANDLE, 1, true, false, 1, false, {}},
        {OBJ_VESSEL_MEDIUM, 3, false, true, 2, false, {}},     // the jug comes back empty
        {OBJ_VASE, 2, false, true, 3, false, {{STOP, 2776, 0}}},  // the vase back from the river
        {OBJ_VASE, 0, false, true, 1, false, {}},
        {OBJ_INGOT, 0, false, true, 1, false, {}},
    };
    // Each case starts from a fresh world. OFLAG_NOT_COUNTED is set before the call, so the check
    // after it shows whether p670 cleared the flag.
    for (const taken_case &c : cases) {
        fresh_world(PLACE_DEPOSIT);
        carry(c.obj);
        value[c.obj] = c.state;
        if (c.lightable) bitmod('s', c.obj, OFLAG_LIGHTABLE);
        if (c.reacts) bitmod('s', c.obj, OFLAG_TAKEN_REACTS);
        bitmod('s', c.obj, OFLAG_NOT_COUNTED);
        parse(line({WORD_TAKE, c.obj}));
        outcome o = call(p670);
        EXPECT_EQ(value[c.obj], c.state_after) << c.obj;
        EXPECT_EQ(bitest(c.obj, OFLAG_NOT_COUNTED), c.counted_after ? 0 : 1) << c.obj;
        // Every case expects the taken-reacts flag cleared, reacting or not.
        EXPECT_FALSE(bitest(c.obj, OFLAG_TAKEN_REACTS)) << c.obj;
        EXPECT_EQ(o.texts, c.texts) << c.obj;
    }
}

TEST_F(SharedReplies, EverythingWithAnotherWord) {
    // With all, take and undo pass through silently. All alone and onward get stop replies, and
    // eat gets a two-part reply naming both arguments.
    check(PLACE_DEPOSIT, {
        {"taking", nullptr, line({WORD_TAKE, OBJ_ALL}), p125, PLACE_DEPOSIT, {}, 0},
        {"undoing", nullptr, line({WORD_UNDO, OBJ_ALL}), p125, PLACE_DEPOSIT, {}, 0},
        {"all alone", nullptr, line({OBJ_ALL}), p125, PLACE_DEPOSIT, {{STOP, 1984, 0}}},
        {"onward", nullptr, line({WORD_ONWARD, OBJ_ALL}), p125, PLACE_DEPOSIT, {{STOP, 2168, 0}}},
        {"eating", nullptr, line({WORD_EAT, OBJ_ALL}), p125, PLACE_DEPOSIT,
         {{SAY_ARG | SAY_ARGVAR, 1982, VAR_ARG1}, {TYPED, 1983, VAR_ARG2}}},
    });
}

// A colour word is the opal when the opal shows that colour; milky is its
// first look, and red too.
TEST_F(SharedReplies, OpalColours) {
    struct colour_case {
        int state, word;
        bool opal;
    };
    // At state 0, milky and red both name the opal but orange does not. At state 3 only yellow
    // does.
    const colour_case cases[] = {
        {0, WORD_MILKY, true}, {0, WORD_RED, true}, {0, WORD_ORANGE, false}, {3, WORD_YELLOW, true},
        {3, WORD_MILKY, false}, {3, WORD_RED, false},
    };
    for (const colour_case &c : cases) {
        fresh_world(PLACE_LABYRINTH_408);
        set_location(OBJ_OPAL, PLACE_LABYRINTH_408);
        value[OBJ_OPAL] = c.state;
        parse(line({WORD_TAKE, c.word}));
        call(p754);
        // On a match ARG2 is replaced by OBJ_OPAL. Otherwise it keeps the colour word.
        EXPECT_EQ(value[VAR_ARG2], c.opal ? OBJ_OPAL : c.word) << c.state << " " << c.word;
    }
}

TEST_F(SharedReplies, AleInTheCask) {
    fresh_world(PLACE_DEPOSIT);
    // The first three tastes get 2280, and the fourth and fifth get 2281.
    for (int k = 1; k <= 5; k++) {
        parse(line({WORD_TASTE, OBJ_LIQUID_3}));
        EXPECT_EQ(call(p228).texts, (std::vector<said>{{STOP, k <= 3 ? 2280 : 2281, 0}})) << k;
    }
    // VAR_SIPS stops at 3 even after five tastes.
    EXPECT_EQ(value[VAR_SIPS], 3);
    parse(line({WORD_CONSUME_LIQUID, OBJ_LIQUID_3}));
    EXPECT_EQ(call(p228).texts, (std::vector<said>{{STOP, 2263, 0}}));
}

TEST_F(SharedReplies, EelBridgesAndCoffer) {
    // Builds a setup with the eel in the pool in a given state. States 2 and 3 act as wary, and
    // state 1 does not.
    auto eel = [](int state) { return [state] { set_location(OBJ_EEL, PLACE_PLUNGE_POOL); value[OBJ_EEL] = state; }; };
    // For a wary eel, each verb has its own reply. An unwary eel under attack gets only its detail
    // description, and the take, rub and grab verbs get 3533 in any state.
    check(PLACE_PLUNGE_POOL, {
        {"eating a wary eel", eel(2), line({WORD_EAT, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{STOP, 1360, 0}}},
        {"feeding it", eel(2), line({WORD_FEED, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{STOP, 1995, 0}}},
        {"attacking it", eel(3), line({WORD_ATTACK, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{TYPED, 2828, OBJ_EEL}}},
        {"kicking it", eel(2), line({WORD_KICK, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{TYPED, 2828, OBJ_EEL}}},
        {"anything else", eel(2), line({WORD_SMELL, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{SAY_DETAIL, OBJ_EEL, 0}}},
        {"an eel not yet wary", eel(1), line({WORD_ATTACK, OBJ_EEL}), p698, PLACE_PLUNGE_POOL,
         {{SAY_DETAIL, OBJ_EEL, 0}}},
        // A hand reached for it finds nothing to hold, wary or not.
        {"taking it", eel(1), line({WORD_TAKE, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{TYPED, 3533, OBJ_EEL}}},
        {"touching it", eel(3), line({WORD_RUB, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{TYPED, 3533, OBJ_EEL}}},
        {"grabbing it", eel(2), line({WORD_GRAB, OBJ_EEL}), p698, PLACE_PLUNGE_POOL, {{TYPED, 3533, OBJ_EEL}}},
    });

    auto near_it = [](int obj, int state) {
        return [=] {
            set_location(obj, PLACE_LAKESIDE_CHAMBER);
            value[obj] = state;
        };
    };
    // Looking at the bridge describes whichever of the rift, ravine or chasm lies here. For the
    // chasm, 2031 goes with state 0 and 2032 with state 1. With none of them here, it is not seen.
    check(PLACE_LAKESIDE_CHAMBER, {
        {"over the rift", near_it(OBJ_RIFT, 1), line({WORD_LOOK, OBJ_BRIDGE}), p539, PLACE_LAKESIDE_CHAMBER,
         {{STOP, 2030, 0}}},
        {"over the ravine", near_it(OBJ_RAVINE, 2), line({WORD_LOOK, OBJ_BRIDGE}), p539, PLACE_LAKESIDE_CHAMBER,
         {{STOP, 2040, 0}}},
        {"over the chasm", near_it(OBJ_CHASM, 0), line({WORD_LOOK, OBJ_BRIDGE}), p539, PLACE_LAKESIDE_CHAMBER,
         {{STOP, 2031, 0}}},
        {"the chasm's fallen bridge", near_it(OBJ_CHASM, 1), line({WORD_LOOK, OBJ_BRIDGE}), p539,
         PLACE_LAKESIDE_CHAMBER, {{STOP, 2032, 0}}},
        {"no bridge", nullptr, line({WORD_LOOK, OBJ_BRIDGE}), p539, PLACE_LAKESIDE_CHAMBER,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_BRIDGE}},
         1, 1},
    });
    // On the far bank the river bridge is described without any setup.
    check(PLACE_FAR_BANK,
          {{"over the river", nullptr, line({WORD_LOOK, OBJ_BRIDGE}), p539, PLACE_FAR_BANK, {{STOP, 2365, 0}}}});

    // A coffer that is not here passes silently. A held coffer gets 1413, and one lying here gets
    // 1414 without the dagger or 1415 with it. The casket gets 1415 with argument 1.
    check(PLACE_LAKESIDE_CHAMBER, {
        {"not here", nullptr, line({WORD_OPEN, OBJ_COFFER}), p651, PLACE_LAKESIDE_CHAMBER, {}, 0},
        {"held", [] { carry(OBJ_COFFER); }, line({WORD_OPEN, OBJ_COFFER}), p651, PLACE_LAKESIDE_CHAMBER,
         {{TYPED, 1413, VAR_ARG2}}},
        {"with the dagger", [=] { set_location(OBJ_COFFER, PLACE_LAKESIDE_CHAMBER); carry(OBJ_DAGGER); },
         line({WORD_OPEN, OBJ_COFFER}), p651,
         PLACE_LAKESIDE_CHAMBER, {{STOP_ARG, 1415, 0}}},
        {"open already", [=] { set_location(OBJ_CASKET, PLACE_LAKESIDE_CHAMBER); carry(OBJ_DAGGER); },
         line({WORD_OPEN, OBJ_CASKET}), p651, PLACE_LAKESIDE_CHAMBER,
         {{STOP_ARG, 1415, 1}}},
        {"without the dagger", [] { set_location(OBJ_COFFER, PLACE_LAKESIDE_CHAMBER); },
         line({WORD_OPEN, OBJ_COFFER}), p651, PLACE_LAKESIDE_CHAMBER,
         {{TYPED, 1414, VAR_ARG2}}},
    });
    // Opening the coffer with the dagger replaces it with the casket at the same place and moves
    // the moonstone to the sump.
    run_case(PLACE_LAKESIDE_CHAMBER,
             {"", [=] { set_location(OBJ_COFFER, PLACE_LAKESIDE_CHAMBER); carry(OBJ_DAGGER); },
              line({WORD_OPEN, OBJ_COFFER}), p651, 0, {}});
    EXPECT_EQ(location[OBJ_COFFER], PLACE_GONE);
    EXPECT_EQ(location[OBJ_CASKET], PLACE_LAKESIDE_CHAMBER);
    EXPECT_EQ(location[OBJ_MOONSTONE], PLACE_SUMP);  // the moonstone rolls to the sump
}

// The griffin waiting at the watchpost: four answers in step, then gone.
TEST_F(SharedReplies, GriffinLosesPatience) {
    fresh_world(PLACE_FAR_POST);
    // The griffin waits at the watchpost while the player stands at the far post.
    set_location(OBJ_GRIFFIN, PLACE_WATCHPOST);
    // The replies to five easts in a row. The early ones carry text with flag 0 before any stop,
    // and the fourth is 2076.
    const std::vector<std::vector<said>> in_step = {
        {{0, 2074, 0}},
        {{0, 2074, 0}, {STOP, 2075, 0}},
        {{STOP, 2074, 0}},
        {{STOP, 2076, 0}},
        {{STOP, 2074, 0}},
    };
    for (size_t k = 0; k < in_step.size(); k++) {
        parse(line({WORD_EAST}));
        outcome o = call(p872);
        EXPECT_EQ(o.texts, in_step[k]) << k;
        // Every reply in the run ends the turn.
        EXPECT_EQ(o.loop, 1) << k;
    }
    // After the fifth answer the griffin is gone.
    EXPECT_EQ(location[OBJ_GRIFFIN], PLACE_GONE);

    // Out of step: elsewhere the griffin does not hear.
    fresh_world(PLACE_FAR_POST);
    // At the eyrie the griffin gives only the stop text, and the waiting flag stays clear.
    set_location(OBJ_GRIFFIN, PLACE_EYRIE);
    parse(line({WORD_EAST}));
    EXPECT_EQ(call(p872).texts, (std::vector<said>{{STOP, 2074, 0}}));
    EXPECT_FALSE(bitest(OBJ_GRIFFIN, OFLAG_GRIFFIN_WAITS));
}

}  // namespace
