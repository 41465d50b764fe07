// Opening, unlocking, unwrapping and tipping; closing; pulling and
// pushing the mechanisms from their two sides.
#include "words_fixture.h"

namespace {

using namespace game_test;


using Opening = WordsTest;
using Closing = WordsTest;
using PullPush = WordsTest;

// Sets up an openable object at the current place in the given state. The state is the object's
// own value, and its meaning depends on the object, as the cases show: the gate and hatch use 0
// for shut and 1 for open; the hoard doors use 0 for locked, 1 for open and 2 for shut; the vault
// uses 2 for sealed; the vial uses 1 for stoppered and 2 for open.
void openable(int obj, int state) {
    flag(obj, OFLAG_OPENABLE);
    // The words under test read an object's state from its slot in value, so each case needs this
    // one slot to set where it starts.
    value[obj] = state;
    // here_ puts the object at the place the case starts in, so it is within reach. Without this,
    // cases that name it would get the not-here replies instead.
    here_(obj);
}
// The gate's state is held in three slots: the gate object and the values of the yard and the
// gatehouse, its two sides. All three are set to the same s, so a case starts in a consistent
// world whichever side it is run from.
void gate(int s) {
    openable(OBJ_GATE, s);
    // This is a chained assignment, so both place values end equal to s, for example 0 for a shut
    // gate.
    value[PLACE_YARD] = value[PLACE_GATEHOUSE] = s;
}
// Returns a check that the case runs after the command. It passes only if the gate object and both
// places all hold s. For example, pulling a shut gate from the yard must leave all three at 1, not
// just the object.
auto gate_is(int s) {
    // s is captured by value, so the returned check stays valid after gate_is returns.
    return [s] {
        EXPECT_EQ(value[OBJ_GATE], s);
        EXPECT_EQ(value[PLACE_YARD], s);
        EXPECT_EQ(value[PLACE_GATEHOUSE], s);
    };
}

// A bare "open" takes the only openable thing here, else the only one in
// hand.
TEST_F(Opening, ABareOpenTakesTheOnlyOpenableThing) {
    // Each case gives, in order: a name, the starting place, the typed words, a setup run before
    // the command, the texts expected to be said, the expected loop value, and an optional check
    // run afterwards. "nothing to open" shows the empty outcome: no texts and a loop of 0.
    run_cases(p638, {
        {"the vault here", PLACE_CEILING, {WORD_OPEN}, [] { openable(OBJ_VAULT_DOOR, 0); }, {{STOP, 1604, 0}}, 1,
         nullptr},
        {"the vial in hand", PLACE_FOOT_OF_HATCH, {WORD_OPEN},
         [] { flag(OBJ_VESSEL_SMALL, OFLAG_OPENABLE); carry_in(OBJ_VESSEL_SMALL, 1); },
         {{STOP, 1631, 0}}, 1, state_is(OBJ_VESSEL_SMALL, 2)},
        {"nothing to open", PLACE_FOOT_OF_HATCH, {WORD_OPEN}, nullptr, {}, 0, nullptr},
    });
}

// The hatch: without the key the key is named; with it the hatch opens and
// the dell's hint is no longer offered; after the hills wake it stays shut,
// with a word about it the first time.
TEST_F(Opening, TheHatch) {
    // hatch(s, key) builds a setup closure, so one helper serves every state and key combination
    // in both tables below.
    auto hatch = [](int s, bool key) {
        return [=] {
            openable(OBJ_LOCKED_GATE, s);
            // The dell's hint flag is set in every hatch setup. This lets "the key in hand" show
            // that opening clears it, and shows that the refusing cases leave it alone.
            bitmod('s', PLACE_DELL, PFLAG_HINT_AVAILABLE);
            // Carrying the opener is what separates the "no key" cases from the rest. Every other
            // part of the setup stays the same.
            if (key) carry(OBJ_OPENER);
        };
    };
    // The same open command at the dell gets six different answers. Which one comes depends on the
    // hatch state, the key, VAR_PHASE, the wraith flag and the hatch's told flag. In "the hills
    // awake", the first refusal says 1324 then 1421, and sets both the told flag and the
    // postponed-end flag. Once told, only 1324 is said. The wraith alone also gives 1324, but it
    // sets neither flag.
    run_cases(p638, {
        // Without the key, the lift word's reply about the hatch answers
        // before the missing key would be named.
        {"no key", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE}, hatch(0, false),
         {{ARG | SAY_ARGVAR, 2188, VAR_ARG1}, {STOP, LINE_BREAK, 0}}, 1,
         state_is(OBJ_LOCKED_GATE, 0)},
        {"the key in hand", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE}, hatch(0, true), {{STOP_ARG, 1323, 2}}, 1,
         [] { EXPECT_EQ(value[OBJ_LOCKED_GATE], 1); EXPECT_FALSE(bitest(PLACE_DELL, PFLAG_HINT_AVAILABLE)); }},
        {"open already", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE}, hatch(1, true), {{TYPED, 1605, VAR_ARG2}}, 1,
         nullptr},
        {"the hills awake", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE}, [=] { hatch(0, true)(); value[VAR_PHASE] = PHASE_HOURGLASS; },
         {{0, 1324, 0}, {STOP, 1421, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_LOCKED_GATE],
                        0); EXPECT_TRUE(bitest(OBJ_LOCKED_GATE,
                                               OFLAG_HATCH_REFUSED_TOLD)); EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED)); }},
        {"the hills awake, told before", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE},
         [=] { hatch(0, true)(); value[VAR_PHASE] = PHASE_HOURGLASS; flag(OBJ_LOCKED_GATE, OFLAG_HATCH_REFUSED_TOLD); },
             {{0, 1324, 0}}, 1, nullptr},
        {"the wraith abroad", PLACE_DELL, {WORD_OPEN, OBJ_LOCKED_GATE},
         [=] { hatch(0, true)(); bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_WRAITH_ROUSED); },
         {{0, 1324, 0}}, 1,
         [] { EXPECT_FALSE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED)); EXPECT_FALSE(bitest(OBJ_LOCKED_GATE,
         OFLAG_HATCH_REFUSED_TOLD)); }},
    });
    // The unlock word opens the hatch to state 1 with 1323 and arg 1, where the open word says
    // 1323 with arg 2. A bare "unlock" at the dell finds the hatch by itself. Without the key, the
    // key is named through STOP_ARG with OBJ_OPENER. The gate, which has no lock, keeps state 0 on
    // all three of its slots.
    run_cases(p873, {
        {"unlocked", PLACE_DELL, {WORD_UNLOCK, OBJ_LOCKED_GATE}, hatch(0, true), {{STOP_ARG, 1323, 1}}, 1,
         state_is(OBJ_LOCKED_GATE, 1)},
        {"unlocked alone", PLACE_DELL, {WORD_UNLOCK}, hatch(0, true), {{STOP_ARG, 1323, 1}}, 1,
         state_is(OBJ_LOCKED_GATE, 1)},
        {"no key", PLACE_DELL, {WORD_UNLOCK, OBJ_LOCKED_GATE}, hatch(0, false), {{STOP_ARG, 1513, OBJ_OPENER}}, 1,
         nullptr},
        {"the gate has no lock", PLACE_YARD, {WORD_UNLOCK, OBJ_GATE}, [] { gate(0); }, {{STOP, 2508, 0}}, 1,
         gate_is(0)},
    });
}

// Each thing that opens, and what is already open.
TEST_F(Opening, TheThingsThatOpen) {
    // When something is already open, the reply is TYPED 1605, but its argument differs: the gate
    // and doors pass OBJ_DOOR, the trap passes OBJ_TRAP, and the rest pass VAR_ARG2. In
    // PHASE_HOURGLASS the gate is refused and stays at 0. An imp value of 2 keeps the chest shut
    // with 2333. The collar opens only when the lynx value is 1, and that also moves the lynx to
    // 2. Opening the vial at the basin sets it to 2 and brings the spirit there; if the vial is
    // carried, the spirit stays offstage.
    run_cases(p638, {
        {"the gate", PLACE_YARD, {WORD_OPEN, OBJ_GATE}, [] { gate(0); }, {{STOP_ARG, 2611, 1}}, 1, gate_is(1)},
        {"the gate, open", PLACE_YARD, {WORD_OPEN, OBJ_GATE}, [] { gate(1); }, {{TYPED, 1605, OBJ_DOOR}}, 1, nullptr},
        {"the gate in the last hours", PLACE_YARD, {WORD_OPEN, OBJ_GATE}, [] { gate(0); value[VAR_PHASE] = PHASE_HOURGLASS; },
         {{STOP, 2504, 0}}, 1, gate_is(0)},
        {"the chest", PLACE_CHEST_ROOM, {WORD_OPEN, OBJ_CHEST}, [] { openable(OBJ_CHEST, 0); }, {{STOP, 2334, 0}}, 1,
         state_is(OBJ_CHEST, 1)},
        {"the chest, the imp content", PLACE_CHEST_ROOM, {WORD_OPEN, OBJ_CHEST},
         [] { openable(OBJ_CHEST, 0); value[OBJ_IMP] = 2; },
         {{STOP, 2333, 0}}, 1, state_is(OBJ_CHEST, 0)},
        {"the chest, open", PLACE_CHEST_ROOM, {WORD_OPEN, OBJ_CHEST}, [] { openable(OBJ_CHEST, 3); },
         {{TYPED, 1605, VAR_ARG2}}, 1,
         nullptr},
        {"the lid elsewhere", PLACE_FOOT_OF_HATCH, {WORD_OPEN, WORD_LID}, nullptr, LAST_REPLIES, 1, nullptr},
        {"the collar, the lynx wild", PLACE_LYNX_DEN, {WORD_OPEN, OBJ_COLLAR},
         [] { openable(OBJ_COLLAR, 0); here_(OBJ_LYNX); carry(OBJ_OPENER); },
         {{STOP, 1328, 0}}, 1, state_is(OBJ_COLLAR, 0)},
        {"the collar, the lynx calm", PLACE_LYNX_DEN, {WORD_OPEN, OBJ_COLLAR},
         [] { openable(OBJ_COLLAR, 0); here_(OBJ_LYNX); value[OBJ_LYNX] = 1; carry(OBJ_OPENER); }, {{STOP, 1468, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_COLLAR], 1); EXPECT_EQ(value[OBJ_LYNX], 2); }},
        {"the collar, no key", PLACE_LYNX_DEN, {WORD_OPEN, OBJ_COLLAR},
         [] { openable(OBJ_COLLAR, 0); here_(OBJ_OPENER); },
         {{STOP_ARG, 3463, OBJ_OPENER}}, 1, nullptr},
        {"the iron door rusted", PLACE_IRON_DOOR, {WORD_OPEN, OBJ_DOOR},
         [] { openable(OBJ_DOOR, 0); carry(OBJ_OPENER); }, {{STOP, 1404, 0}}, 1,
         nullptr},
        {"the iron door oiled", PLACE_IRON_DOOR, {WORD_OPEN, OBJ_DOOR},
         [] { openable(OBJ_DOOR, 1); carry(OBJ_OPENER); }, {{STOP, REPLY_VERY_WELL, 0}}, 1,
         nullptr},
        {"the vault, by its word only", PLACE_CEILING, {WORD_OPEN, OBJ_VAULT_DOOR}, [] { openable(OBJ_VAULT_DOOR, 0); },
         {{STOP, 1604, 0}}, 1,
         nullptr},
        {"the vault, open", PLACE_CEILING, {WORD_OPEN, OBJ_VAULT_DOOR}, [] { openable(OBJ_VAULT_DOOR, 1); },
         {{TYPED, 1605, VAR_ARG2}}, 1, nullptr},
        {"the vault, sealed", PLACE_CEILING, {WORD_OPEN, OBJ_VAULT_DOOR}, [] { openable(OBJ_VAULT_DOOR, 2); },
         {{STOP, 1606, 0}}, 1, nullptr},
        {"the vial at the basin", PLACE_BASIN, {WORD_OPEN, OBJ_VESSEL_SMALL}, [] { openable(OBJ_VESSEL_SMALL, 0); },
         {{STOP, 1630, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_SMALL], 2); EXPECT_EQ(getloc(OBJ_SPIRIT), PLACE_BASIN); }},
        {"the vial in hand at the basin", PLACE_BASIN, {WORD_OPEN, OBJ_VESSEL_SMALL},
         [] { openable(OBJ_VESSEL_SMALL, 1); carry(OBJ_VESSEL_SMALL); },
         {{STOP, 1631, 0}}, 1, [] { EXPECT_EQ(getloc(OBJ_SPIRIT), PLACE_OFFSTAGE); }},
        {"the vial, open", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_VESSEL_SMALL}, [] { openable(OBJ_VESSEL_SMALL, 2); },
         {{TYPED, 1605, VAR_ARG2}}, 1, nullptr},
        {"the trap from the gallery", PLACE_HOARD_GALLERY, {WORD_OPEN, OBJ_TRAP}, [] { openable(OBJ_TRAP, 0); },
         {{STOP_ARG, 2516, 0}}, 1, state_is(OBJ_TRAP, 1)},
        {"the trap from the well head", PLACE_WELL_HEAD, {WORD_OPEN, OBJ_TRAP},
         [] { openable(OBJ_TRAP, 0); flag(OBJ_TRAP, OFLAG_TWO_PLACES); set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{STOP_ARG, 2516, 1}}, 1, state_is(OBJ_TRAP, 1)},
        {"the trap, open", PLACE_HOARD_GALLERY, {WORD_OPEN, OBJ_TRAP}, [] { openable(OBJ_TRAP, 1); },
         {{TYPED, 1605, OBJ_TRAP}}, 1,
         nullptr},
        {"the trap from the hoard", PLACE_HOARD, {WORD_OPEN, OBJ_TRAP},
         [] { set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); }, LAST_REPLIES,
         1, nullptr},
    });
    // The trap's own part, reached without the general part, answers for
    // the trap seen out of reach.
    run_cases(p650, {
        {"the trap from the hoard", PLACE_HOARD, {WORD_OPEN, OBJ_TRAP},
         [] { set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{STOP, 2209, 0}}, 1, nullptr},
        {"the trap from the bridge", PLACE_NEAR_BRIDGEHEAD, {WORD_OPEN, OBJ_TRAP},
         [] { set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); }, {}, 0, nullptr},
    });
}

// The hoard doors: from outside the hourglass turns; from inside they open
// plainly; locked, they stay shut.
TEST_F(Opening, TheHoardDoors) {
    // doors(s) gives the hoard doors two places and puts them at the hoard door, so the same
    // object can be tried both from outside and from inside the hoard.
    auto doors = [](int s) {
        return [s] {
            openable(OBJ_HOARD_DOORS, s);
            flag(OBJ_HOARD_DOORS, OFLAG_TWO_PLACES);
            set_location(OBJ_HOARD_DOORS, PLACE_HOARD_DOOR);
            // The hourglass starts at a known 10. Opening from outside must raise it to 11, while
            // opening from inside must leave it at 10.
            value[OBJ_HOURGLASS] = 10;
        };
    };
    // In "outside, shut", state 2 becomes 1, and the hoard door's place value becomes 1 as well.
    // Locked doors (state 0) answer 1895 from outside and 2504 from inside, and stay at 0. From
    // inside, shut doors open with the plain REPLY_VERY_WELL.
    run_cases(p638, {
        {"outside, shut", PLACE_HOARD_DOOR, {WORD_OPEN, OBJ_HOARD_DOORS}, doors(2), {{STOP, 2513, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_HOARD_DOORS], 1); EXPECT_EQ(value[PLACE_HOARD_DOOR],
                                                              1); EXPECT_EQ(value[OBJ_HOURGLASS], 11); }},
        {"outside, locked", PLACE_HOARD_DOOR, {WORD_OPEN, OBJ_HOARD_DOORS}, doors(0), {{STOP, 1895, 0}}, 1,
         state_is(OBJ_HOARD_DOORS, 0)},
        {"outside, open", PLACE_HOARD_DOOR, {WORD_OPEN, OBJ_HOARD_DOORS}, doors(1), {{TYPED, 1605, OBJ_DOOR}}, 1,
         nullptr},
        {"inside, shut", PLACE_HOARD, {WORD_OPEN, OBJ_HOARD_DOORS}, doors(2), {{STOP, REPLY_VERY_WELL, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_HOARD_DOORS], 1); EXPECT_EQ(value[OBJ_HOURGLASS], 10); }},
        {"inside, locked", PLACE_HOARD, {WORD_OPEN, OBJ_HOARD_DOORS}, doors(0), {{STOP, 2504, 0}}, 1, nullptr},
    });
}

// The rune door opens only to Keln speech; open, it says so and still will
// not move by hand.
TEST_F(Opening, TheRuneDoor) {
    // The slab object always starts at 0. Whether the door is open is carried separately in the
    // rune door place's value.
    auto slab = [](int open) {
        return [open] {
            openable(OBJ_RUNE_SLAB, 0);
            // The cases read and check whether the door is open through PLACE_RUNE_DOOR's value,
            // not the slab's, so the slab's own state stays at 0 throughout.
            value[PLACE_RUNE_DOOR] = open;
        };
    };
    // Without VAR_DWARVISH the answer is 2504; when the door is already open, 1605 is said first
    // and then 2504. With VAR_DWARVISH set and the door shut, the place value becomes 1, and
    // VAR_WORK_WORD names the way the door moves from where you stand: WORD_PULL at the gallery
    // fork, WORD_PUSH at the door.
    run_cases(p638, {
        {"plain speech", PLACE_RUNE_DOOR, {WORD_OPEN, OBJ_RUNE_SLAB}, slab(0), {{TYPED, 2504, OBJ_DOOR}}, 1, nullptr},
        {"plain speech, open", PLACE_RUNE_DOOR, {WORD_OPEN, OBJ_RUNE_SLAB}, slab(1),
         {{ARG | SAY_ARGVAR, 1605, OBJ_DOOR}, {TYPED, 2504, OBJ_DOOR}},
         1, nullptr},
        {"Keln, open", PLACE_RUNE_DOOR, {WORD_OPEN, OBJ_RUNE_SLAB}, [=] { slab(1)(); value[VAR_DWARVISH] = 1; },
         {{TYPED, 1605, OBJ_DOOR}}, 1,
         nullptr},
        {"Keln, from the far side", PLACE_GALLERY_FORK, {WORD_OPEN, OBJ_RUNE_SLAB},
         [=] { slab(0)(); value[VAR_DWARVISH] = 1; },
         {{ARG | SAY_ARGVAR, 2502, VAR_WORK_WORD}}, 1,
         [] { EXPECT_EQ(value[VAR_WORK_WORD], WORD_PULL); EXPECT_EQ(value[PLACE_RUNE_DOOR], 1); }},
        {"Keln, at the door", PLACE_RUNE_DOOR, {WORD_OPEN, OBJ_RUNE_SLAB}, [=] { slab(0)(); value[VAR_DWARVISH] = 1; },
         {{ARG | SAY_ARGVAR, 2502, VAR_WORK_WORD}}, 1,
         [] { EXPECT_EQ(value[VAR_WORK_WORD], WORD_PUSH); EXPECT_EQ(value[PLACE_RUNE_DOOR], 1); }},
    });
}

// The things that do not open, in the order they are tried.
TEST_F(Opening, TheThingsThatDoNotOpen) {
    // Each row has its own reply. The reliquary's argument is 0 once the automaton has been seen
    // and 1 before. The trapdoor answers 2094 in the glint grotto and 2095 anywhere else. A thing
    // that is not here gets LAST_REPLIES. The carried lamp gets no text at all and a loop of 0.
    run_cases(p638, {
        {"the hills' name", PLACE_FOOT_OF_HATCH, {WORD_OPEN, WORD_ZENDRY}, nullptr, {{STOP, 1339, 0}}, 1, nullptr},
        {"the fruit", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_FRUIT}, [] { here_(OBJ_FRUIT); }, {{STOP, 1771, 0}}, 1,
         nullptr},
        {"the jug", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_VESSEL_MEDIUM}, [] { carry(OBJ_VESSEL_MEDIUM); },
         {{STOP, 1936, 0}}, 1, nullptr},
        {"the reliquary, the automaton seen", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_RELIQUARY},
         [] { carry(OBJ_RELIQUARY); flag(OBJ_AUTOMATON, OFLAG_SEEN); }, {{STOP_ARG, 1935, 0}}, 1, nullptr},
        {"the reliquary", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_RELIQUARY}, [] { carry(OBJ_RELIQUARY); },
         {{STOP_ARG, 1935, 1}}, 1, nullptr},
        {"the strongbox", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_STRONGBOX}, [] { carry(OBJ_STRONGBOX); },
         {{STOP, 1855, 0}}, 1, nullptr},
        {"the jar", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_JAR}, [] { carry(OBJ_JAR); }, {{STOP, REPLY_VERY_WELL, 0}}, 1,
         nullptr},
        {"the key", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_OPENER}, [] { carry(OBJ_OPENER); }, {{STOP, 1344, 0}}, 1,
         nullptr},
        {"the trapdoor in the grotto", PLACE_GLINT_GROTTO, {WORD_OPEN, OBJ_TRAPDOOR}, [] { here_(OBJ_TRAPDOOR); },
         {{STOP, 2094, 0}}, 1,
         nullptr},
        {"the trapdoor elsewhere", PLACE_START_OF_CRAWLWAY, {WORD_OPEN, OBJ_TRAPDOOR}, [] { here_(OBJ_TRAPDOOR); },
         {{STOP, 2095, 0}}, 1, nullptr},
        {"the grille", PLACE_THICKET_GAP, {WORD_OPEN, OBJ_GRILLE}, [] { here_(OBJ_GRILLE); }, {{STOP, 1727, 0}}, 1,
         nullptr},
        {"the bundle", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_BUNDLE}, [] { carry(OBJ_BUNDLE); }, {{STOP, 2409, 0}}, 1,
         nullptr},
        {"a thing not here", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_VESSEL_MEDIUM}, nullptr, LAST_REPLIES, 1, nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_OPEN, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); }, {}, 0,
         nullptr},
    });
    // The basin's own word: at the basin the spirit leaves; elsewhere the
    // last replies answer.
    run_cases(p638, {
        {"the spirit at the basin", PLACE_BASIN, {WORD_OPEN, PLACE_BASIN}, [] { here_(OBJ_SPIRIT); }, {{STOP, 1632, 0}},
         1,
         [] { EXPECT_EQ(getloc(OBJ_SPIRIT), PLACE_GONE); EXPECT_TRUE(bitest(OBJ_SPIRIT, OFLAG_SPIRIT_FREED)); }},
        {"the basin empty", PLACE_BASIN, {WORD_OPEN, PLACE_BASIN}, nullptr, {{STOP, 1634, 0}}, 1, nullptr},
        {"the basin's word elsewhere", PLACE_FOOT_OF_HATCH, {WORD_OPEN, PLACE_BASIN}, nullptr, LAST_REPLIES, 1,
         nullptr},
    });
}

// Unwrapping the bundle and tipping things hand over to the words that
// deal with them.
TEST_F(Opening, UnwrappingAndTipping) {
    // The unwrap word gives the bundle the same 2409 that opening it gives. The jug gets
    // REPLY_CANNOT_DO_THAT. A jug that is not here gets no text and a loop of 0.
    run_cases(p829, {
        {"the bundle", PLACE_FOOT_OF_HATCH, {WORD_UNWRAP, OBJ_BUNDLE}, [] { carry(OBJ_BUNDLE); }, {{STOP, 2409, 0}}, 1,
         nullptr},
        {"the jug", PLACE_FOOT_OF_HATCH, {WORD_UNWRAP, OBJ_VESSEL_MEDIUM}, [] { carry(OBJ_VESSEL_MEDIUM); },
         {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, nullptr},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_UNWRAP, OBJ_VESSEL_MEDIUM}, nullptr, {}, 0, nullptr},
    });
    // With the close word beside it and the hatch near, "open" unlocks the
    // hatch.
    command_at(PLACE_DELL, {WORD_OPEN, WORD_CLOSE});
    // The hatch must be near: the hand-over to unlock depends on it being here as well as on the
    // close word beside "open".
    here_(OBJ_LOCKED_GATE);
    // The unlock word is recorded before the call, so the checks below can read from handed_to
    // whether the command reached it.
    record<WORD_UNLOCK>();
    call(p638);
    // Exactly one hand-over is expected, to unlock and nothing else.
    EXPECT_EQ(handed_to, std::vector<int>{WORD_UNLOCK});
    // The command is rewritten before the hand-over: the first argument becomes the unlock word
    // and the second becomes the hatch object, so the command reads as two words.
    EXPECT_EQ(arg1(), WORD_UNLOCK);
    EXPECT_EQ(arg2(), OBJ_LOCKED_GATE);
    EXPECT_EQ(words(), 2);

    // The dump word picks its hand-over by what is named: bait goes to the throw word.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_DUMP, OBJ_BAIT});
    record<WORD_THROW>();
    call(p798);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_THROW});
    // A liquid vessel like the jug goes to the pour word instead. handed_to is expected to hold
    // only that one entry.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_DUMP, OBJ_VESSEL_MEDIUM});
    record<WORD_POUR>();
    call(p798);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_POUR});
}

// Closing: the mechanisms, the things that will not close, the chest with
// the imp, the trap, and the hatch, the collar and the vault.
TEST_F(Closing, TheThingsThatClose) {
    // Closing the gate from the gatehouse brings all three gate slots to 0 with 2611 and arg 0,
    // where opening it said arg 1. The open rune door case has an extra eighth field, p147,
    // expects no text, and must leave the place value at 0. The jar says whatever reply number is
    // stored in VAR_SPELL_ACK, read through SAY_REFVAR. Open hoard doors close to 2, their shut
    // state, not 0. A vial at 1 is answered as already stoppered; at 2 it gets 2100.
    run_cases(p141, {
        {"the gate", PLACE_GATEHOUSE, {WORD_CLOSE, OBJ_GATE}, [] { gate(1); }, {{STOP_ARG, 2611, 0}}, 1, gate_is(0)},
        {"the gate, shut", PLACE_GATEHOUSE, {WORD_CLOSE, OBJ_GATE}, [] { gate(0); }, {{TYPED, 2506, OBJ_DOOR}}, 1,
         nullptr},
        {"the rune door, shut", PLACE_RUNE_DOOR, {WORD_CLOSE, OBJ_RUNE_SLAB}, [] { openable(OBJ_RUNE_SLAB, 0); },
         {{TYPED, 2506, OBJ_DOOR}}, 1,
         nullptr},
        {"the rune door, open", PLACE_RUNE_DOOR, {WORD_CLOSE, OBJ_RUNE_SLAB},
         [] { openable(OBJ_RUNE_SLAB, 0); value[PLACE_RUNE_DOOR] = 1; }, {}, 1,
         state_is(PLACE_RUNE_DOOR, 0), p147},
        {"the hoard doors, locked", PLACE_HOARD_DOOR, {WORD_CLOSE, OBJ_HOARD_DOORS},
         [] { openable(OBJ_HOARD_DOORS, 0); }, {{TYPED, 2506, OBJ_DOOR}},
         1, nullptr},
        {"the hoard doors, open", PLACE_HOARD_DOOR, {WORD_CLOSE, OBJ_HOARD_DOORS}, [] { openable(OBJ_HOARD_DOORS, 1); },
         {{STOP, 1884, 0}}, 1,
         state_is(OBJ_HOARD_DOORS, 2)},
        {"the jug", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_VESSEL_MEDIUM}, [] { carry(OBJ_VESSEL_MEDIUM); },
         {{STOP, 1936, 0}}, 1, nullptr},
        {"the iron door", PLACE_IRON_DOOR, {WORD_CLOSE, OBJ_DOOR}, [] { openable(OBJ_DOOR, 1); }, {{STOP, 1322, 0}}, 1,
         nullptr},
        {"the jar", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_JAR},
         [] { carry(OBJ_JAR); set_ref(VAR_SPELL_ACK, REPLY_VERY_WELL); },
         {{SAY_REFVAR | STOP, VAR_SPELL_ACK, 0}},
         1, nullptr},
        {"the vial, stoppered", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_VESSEL_SMALL},
         [] { carry_in(OBJ_VESSEL_SMALL, 1); }, {{TYPED, 1607, VAR_ARG2}}, 1,
         nullptr},
        {"the vial, open", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_VESSEL_SMALL}, [] { carry_in(OBJ_VESSEL_SMALL, 2); },
         {{STOP, 2100, 0}}, 1, nullptr},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_VESSEL_SMALL}, nullptr, LAST_REPLIES, 1, nullptr},
        {"the trap", PLACE_HOARD_GALLERY, {WORD_CLOSE, OBJ_TRAP}, [] { openable(OBJ_TRAP, 1); }, {{STOP_ARG, 2517, 0}},
         1,
         state_is(OBJ_TRAP, 0)},
        {"the trap, shut", PLACE_HOARD_GALLERY, {WORD_CLOSE, OBJ_TRAP}, [] { openable(OBJ_TRAP, 0); },
         {{TYPED, 2506, OBJ_TRAP}}, 1,
         nullptr},
        {"the trap from the ledge", PLACE_HOARD_LEDGE, {WORD_CLOSE, OBJ_TRAP},
         [] { set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); }, LAST_REPLIES, 1,
         nullptr},
        {"the hatch", PLACE_DELL, {WORD_CLOSE, OBJ_LOCKED_GATE}, [] { openable(OBJ_LOCKED_GATE, 1); },
         {{STOP_ARG, 1323, 0}}, 1,
         state_is(OBJ_LOCKED_GATE, 0)},
        {"the hatch, shut", PLACE_DELL, {WORD_CLOSE, OBJ_LOCKED_GATE}, [] { openable(OBJ_LOCKED_GATE, 0); },
         {{TYPED, 1607, VAR_ARG2}}, 1, nullptr},
        {"the vault", PLACE_CEILING, {WORD_CLOSE, OBJ_VAULT_DOOR}, [] { openable(OBJ_VAULT_DOOR, 1); },
         {{STOP, 1608, 0}}, 1, state_is(OBJ_VAULT_DOOR, 0)},
        {"the collar on the lynx", PLACE_LYNX_DEN, {WORD_CLOSE, OBJ_COLLAR},
         [] { carry_in(OBJ_COLLAR, 1); carry_in(OBJ_LYNX, 2); },
         {{STOP, 1470, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_COLLAR), PLACE_LYNX_DEN); EXPECT_EQ(getloc(OBJ_LYNX),
                                                                       PLACE_LYNX_DEN); EXPECT_EQ(value[OBJ_LYNX],
                                                                       1); }},
        {"the collar on the empty chain", PLACE_LYNX_DEN, {WORD_CLOSE, OBJ_COLLAR}, [] { carry_in(OBJ_COLLAR, 1); },
         {{STOP, 1469, 0}},
         1, [] { EXPECT_EQ(value[OBJ_COLLAR], 2); EXPECT_EQ(getloc(OBJ_COLLAR), PLACE_LYNX_DEN); }},
        {"the collar elsewhere", PLACE_FOOT_OF_HATCH, {WORD_CLOSE, OBJ_COLLAR}, [] { carry_in(OBJ_COLLAR, 1); },
         {{STOP, 1471, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_COLLAR), PLACE_CARRIED); }},
    });
}

// The chest: the imp away, a look first calls it back; the imp content is
// shut in for good; the imp at home holds the lid open.
TEST_F(Closing, TheChestAndTheImp) {
    // The chest is shut at 0 and open at 2. With the imp content (value 2), closing gives 2336,
    // sets the chest to 0 and removes the imp to PLACE_GONE. With the imp at its default, 2335 is
    // said and the chest stays at 2. With the imp at 1, the torch is left in the room and the imp
    // becomes 2.
    run_cases(p141, {
        {"shut", PLACE_CHEST_ROOM, {WORD_CLOSE, OBJ_CHEST}, [] { openable(OBJ_CHEST, 0); }, {{TYPED, 2506, OBJ_CHEST}},
         1, nullptr},
        {"the imp content", PLACE_CHEST_ROOM, {WORD_CLOSE, OBJ_CHEST},
         [] { openable(OBJ_CHEST, 2); here_(OBJ_IMP); value[OBJ_IMP] = 2; },
         {{STOP, 2336, 0}}, 1, [] { EXPECT_EQ(value[OBJ_CHEST], 0); EXPECT_EQ(getloc(OBJ_IMP), PLACE_GONE); }},
        {"the imp at home", PLACE_CHEST_ROOM, {WORD_CLOSE, OBJ_CHEST}, [] { openable(OBJ_CHEST, 2); here_(OBJ_IMP); },
         {{STOP, 2335, 0}},
         1, state_is(OBJ_CHEST, 2)},
        {"the imp lets the torch go", PLACE_CHEST_ROOM, {WORD_CLOSE, OBJ_CHEST},
         [] { openable(OBJ_CHEST, 2); here_(OBJ_IMP); value[OBJ_IMP] = 1; },
         {{STOP_ARG, 2347, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_TORCH), PLACE_CHEST_ROOM); EXPECT_EQ(value[OBJ_IMP], 2); }},
    });
    // The chest is open and the imp is not placed here, which is the case the heading calls "the
    // imp away".
    command_at(PLACE_CHEST_ROOM, {WORD_CLOSE, OBJ_CHEST});
    openable(OBJ_CHEST, 2);
    // The look word is recorded, so the call shows that it runs first.
    record<WORD_LOOK>();
    // The close word hands over to look once and then still ends with 2335, the same refusal as
    // when the imp is at home.
    outcome o = call(p141);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_LOOK});
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2335, 0}}));
    // The trap's own part answers for the trap out of reach.
    run_cases(p144, {
        {"the trap from the ledge", PLACE_HOARD_LEDGE, {WORD_CLOSE, OBJ_TRAP},
         [] { set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{STOP, 2209, 0}}, 1, nullptr},
    });
}

// Pulling and pushing: each mechanism opens from its own side (through
// the open word) and is refused from the other; the gate opens from its
// side and shuts from the other.
TEST_F(PullPush, TheMechanismsFromTheirSides) {
    // This hatch gets two places at the dell and always carries the opener. That way only the side
    // the case starts on, and the state, decide the answer.
    auto hatch = [](int s) {
        return [s] {
            openable(OBJ_LOCKED_GATE, s);
            flag(OBJ_LOCKED_GATE, OFLAG_TWO_PLACES);
            set_location(OBJ_LOCKED_GATE, PLACE_DELL);
            carry(OBJ_OPENER);
        };
    };
    // Pulling opens each mechanism only from its own side. The hatch opens from the dell, the gate
    // from the yard, and the trap from the well head, each going to 1. From the other side, a shut
    // mechanism is refused with 2505. The open gate pulled from the gatehouse closes instead: all
    // three slots go to 0. Pulling the rune door at the gallery fork with VAR_DWARVISH set opens
    // it and sets VAR_WORK_WORD to WORD_PULL. The hoard doors pulled from inside go from 2 to 1,
    // and so does the hoard door's place value.
    run_cases(p691, {
        {"the hatch from above", PLACE_DELL, {WORD_PULL, OBJ_LOCKED_GATE}, hatch(0), {{STOP_ARG, 1323, 1}}, 1,
         state_is(OBJ_LOCKED_GATE, 1)},
        {"the hatch from below", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_LOCKED_GATE}, hatch(0),
         {{TYPED, 2505, OBJ_LOCKED_GATE}}, 1, state_is(OBJ_LOCKED_GATE, 0)},
        {"the hatch, open", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_LOCKED_GATE}, hatch(1),
         {{TYPED, 1605, OBJ_LOCKED_GATE}}, 1, nullptr},
        {"the gate from the yard", PLACE_YARD, {WORD_PULL, OBJ_GATE}, [] { gate(0); }, {{STOP_ARG, 2611, 1}}, 1,
         gate_is(1)},
        {"the gate, open, from the yard", PLACE_YARD, {WORD_PULL, OBJ_GATE}, [] { gate(1); }, {{TYPED, 1605, OBJ_DOOR}},
         1, nullptr},
        {"the gate, open, from the gatehouse", PLACE_GATEHOUSE, {WORD_PULL, OBJ_GATE}, [] { gate(1); },
         {{STOP_ARG, 2611, 0}}, 1,
         gate_is(0)},
        {"the gate, shut, from the gatehouse", PLACE_GATEHOUSE, {WORD_PULL, OBJ_GATE}, [] { gate(0); },
         {{TYPED, 2505, OBJ_DOOR}}, 1,
         nullptr},
        {"the gate in the last hours", PLACE_YARD, {WORD_PULL, OBJ_GATE}, [] { gate(0); value[VAR_PHASE] = PHASE_HOURGLASS; },
         {{STOP, 2504, 0}},
         1, gate_is(0)},
        {"the rune door, Keln, beyond", PLACE_GALLERY_FORK, {WORD_PULL, OBJ_RUNE_SLAB},
         [] { openable(OBJ_RUNE_SLAB, 0); value[VAR_DWARVISH] = 1; },
         {{ARG | SAY_ARGVAR, 2502, VAR_WORK_WORD}}, 1,
         [] { EXPECT_EQ(value[VAR_WORK_WORD], WORD_PULL); EXPECT_EQ(value[PLACE_RUNE_DOOR], 1); }},
        {"the rune door, at the door", PLACE_RUNE_DOOR, {WORD_PULL, OBJ_RUNE_SLAB}, [] { openable(OBJ_RUNE_SLAB, 0); },
         {{TYPED, 2505, OBJ_DOOR}}, 1,
         nullptr},
        {"the trap from the well head", PLACE_WELL_HEAD, {WORD_PULL, OBJ_TRAP},
         [] { openable(OBJ_TRAP, 0); flag(OBJ_TRAP, OFLAG_TWO_PLACES); set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{STOP_ARG, 2516, 1}}, 1, state_is(OBJ_TRAP, 1)},
        {"the trap, open", PLACE_HOARD_GALLERY, {WORD_PULL, OBJ_TRAP}, [] { openable(OBJ_TRAP, 1); },
         {{TYPED, 2492, OBJ_TRAP}}, 1, nullptr},
        {"the hoard doors from inside", PLACE_HOARD, {WORD_PULL, OBJ_HOARD_DOORS},
         [] { openable(OBJ_HOARD_DOORS, 2); flag(OBJ_HOARD_DOORS, OFLAG_TWO_PLACES); set_location(OBJ_HOARD_DOORS,
             PLACE_HOARD_DOOR); },
         {{TYPED, 1605, OBJ_DOOR}}, 1,
         [] { EXPECT_EQ(value[OBJ_HOARD_DOORS], 1); EXPECT_EQ(value[PLACE_HOARD_DOOR], 1); }},
        {"the hoard doors, locked", PLACE_HOARD_DOOR, {WORD_PULL, OBJ_HOARD_DOORS},
         [] { openable(OBJ_HOARD_DOORS, 0); }, {{STOP, 1895, 0}}, 1,
         nullptr},
    });
    // Pushing mirrors pulling. The hatch opens from below and is refused at the dell. The gate
    // opens from the gatehouse, and pushing it from the yard closes it to 0. The trap opens from
    // the gallery. From the well head the trap is refused with 2505 when shut and 2493 when open.
    // The hoard doors open from outside, going from 2 to 1.
    run_cases(p692, {
        {"the hatch from below", PLACE_FOOT_OF_HATCH, {WORD_PUSH, OBJ_LOCKED_GATE}, hatch(0), {{STOP_ARG, 1323, 1}}, 1,
         state_is(OBJ_LOCKED_GATE, 1)},
        {"the hatch from above", PLACE_DELL, {WORD_PUSH, OBJ_LOCKED_GATE}, hatch(0), {{TYPED, 2505, OBJ_LOCKED_GATE}},
         1, nullptr},
        {"the gate from the gatehouse", PLACE_GATEHOUSE, {WORD_PUSH, OBJ_GATE}, [] { gate(0); }, {{STOP_ARG, 2611, 1}},
         1,
         gate_is(1)},
        {"the gate from the yard", PLACE_YARD, {WORD_PUSH, OBJ_GATE}, [] { gate(1); }, {{STOP_ARG, 2611, 0}}, 1,
         gate_is(0)},
        {"the trap from the gallery", PLACE_HOARD_GALLERY, {WORD_PUSH, OBJ_TRAP}, [] { openable(OBJ_TRAP, 0); },
         {{STOP_ARG, 2516, 0}},
         1, state_is(OBJ_TRAP, 1)},
        {"the trap, open, from the well head", PLACE_WELL_HEAD, {WORD_PUSH, OBJ_TRAP},
         [] { openable(OBJ_TRAP, 1); flag(OBJ_TRAP, OFLAG_TWO_PLACES); set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{TYPED, 2493, OBJ_TRAP}}, 1, nullptr},
        {"the trap, shut, from the well head", PLACE_WELL_HEAD, {WORD_PUSH, OBJ_TRAP},
         [] { openable(OBJ_TRAP, 0); flag(OBJ_TRAP, OFLAG_TWO_PLACES); set_location(OBJ_TRAP, PLACE_HOARD_GALLERY); },
         {{TYPED, 2505, OBJ_TRAP}}, 1, nullptr},
        {"the hoard doors from outside", PLACE_HOARD_DOOR, {WORD_PUSH, OBJ_HOARD_DOORS},
         [] { openable(OBJ_HOARD_DOORS, 2); }, {{STOP, 2513, 0}},
         1, state_is(OBJ_HOARD_DOORS, 1)},
        {"the hoard doors, open, from inside", PLACE_HOARD, {WORD_PUSH, OBJ_HOARD_DOORS},
         [] { openable(OBJ_HOARD_DOORS, 1); flag(OBJ_HOARD_DOORS, OFLAG_TWO_PLACES); set_location(OBJ_HOARD_DOORS,
             PLACE_HOARD_DOOR); },
         {{TYPED, 2493, OBJ_DOOR}}, 1, nullptr},
    });
}

// Pulling and pushing anything else: what can be carried, what answers
// when spoken to, the sword in the stone, the creeper, the open chest.
TEST_F(PullPush, OtherThings) {
    // portable flags the object as portable and places it here, so the carryable-thing reply can
    // be reached.
    auto portable = [](int obj) {
        return [obj] {
            flag(obj, OFLAG_PORTABLE);
            here_(obj);
        };
    };
    // creature flags the object as addressable and places it here. That is the path for things
    // that answer when spoken to.
    auto creature = [](int obj) {
        return [obj] {
            flag(obj, OFLAG_ADDRESSABLE);
            here_(obj);
        };
    };
    // A portable lamp gets 2494, but the sword gets its own 1579 in the quiet pocket. An
    // addressable lizard gets 3292, and the ferry gets two texts, 1997 and then 1998. The creeper
    // and the plant both get 1408. The chest answers 2335 when open and 2492 when closed.
    // Something not here, or the word said alone, gets no text and a loop of 0.
    run_cases(p691, {
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_LIGHT_SOURCE}, portable(OBJ_LIGHT_SOURCE),
         {{TYPED, 2494, VAR_ARG2}}, 1, nullptr},
        {"the sword in the stone", PLACE_QUIET_POCKET, {WORD_PULL, OBJ_SWORD}, portable(OBJ_SWORD), {{STOP, 1579, 0}},
         1, nullptr},
        {"the lizard", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_LIZARD}, creature(OBJ_LIZARD), {{TYPED, 3292, VAR_ARG2}},
         1, [] { EXPECT_EQ(value[3292] / 2, 8); }},  // a creature's reply
        {"the ferry, which can be spoken to", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_FERRY}, creature(OBJ_FERRY),
         {{SAY_ARG | SAY_ARGVAR, 1997, VAR_ARG1}, {TYPED, 1998, VAR_ARG2}}, 1, nullptr},
        {"the creeper", PLACE_CREEPER_HALL, {WORD_PULL, OBJ_CREEPER}, [] { here_(OBJ_CREEPER); },
         {{TYPED, 1408, VAR_ARG2}}, 1, nullptr},
        {"the plant", PLACE_PLANT_HOLLOW, {WORD_PULL, OBJ_PLANT}, [] { here_(OBJ_PLANT); }, {{TYPED, 1408, VAR_ARG2}},
         1, nullptr},
        {"the open chest", PLACE_CHEST_ROOM, {WORD_PULL, OBJ_CHEST}, [] { openable(OBJ_CHEST, 1); }, {{STOP, 2335, 0}},
         1, nullptr},
        {"the closed chest", PLACE_CHEST_ROOM, {WORD_PULL, OBJ_CHEST}, [] { openable(OBJ_CHEST, 0); },
         {{TYPED, 2492, VAR_ARG2}}, 1,
         nullptr},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_PULL, OBJ_LIGHT_SOURCE}, nullptr, {}, 0, nullptr},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_PULL}, nullptr, {}, 0, nullptr},
    });
    // For pushing, the lamp and the creeper both get 2493, where pulling the creeper gave 1408.
    // The lizard gets 3291. The coffer, although flagged addressable, gets the plain 2493 and not
    // a creature reply.
    run_cases(p692, {
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_PUSH, OBJ_LIGHT_SOURCE}, portable(OBJ_LIGHT_SOURCE),
         {{TYPED, 2493, VAR_ARG2}}, 1, nullptr},
        {"the lizard", PLACE_FOOT_OF_HATCH, {WORD_PUSH, OBJ_LIZARD}, creature(OBJ_LIZARD), {{TYPED, 3291, VAR_ARG2}},
         1, [] { EXPECT_EQ(value[3291] / 2, 8); }},
        {"the coffer", PLACE_FOOT_OF_HATCH, {WORD_PUSH, OBJ_COFFER}, creature(OBJ_COFFER), {{TYPED, 2493, VAR_ARG2}}, 1,
         nullptr},
        {"the creeper", PLACE_CREEPER_HALL, {WORD_PUSH, OBJ_CREEPER}, [] { here_(OBJ_CREEPER); },
         {{TYPED, 2493, VAR_ARG2}}, 1, nullptr},
    });
}

}  // namespace
