// The words that carry things: taking (the chain and its order, the carry
// limit, the liquids taken by way of a vessel, the objects with rules of
// their own), dropping (where a place sends dropped things, the places that
// wash them away), again as "r", throwing, the words on all objects, the
// words that hand over to taking and dropping, and the procedures of the
// objects whose names lead a command. Each case: a world, a typed command,
// the texts said, where things end up and whether the turn ended.
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

// The two flags are OR-ed into one value, so a said entry with ARGV matches only a say that
// carries both SAY_ARG and SAY_ARGVAR; EXPECT_EQ on texts compares the flags, the text number and
// the argument of each entry exactly.
constexpr int ARGV = SAY_ARG | SAY_ARGVAR;  // a text naming a typed word or a value, going on

// The reply to a thing taken or put down: the verb and the thing as typed.
const texts acted = {{ARGV, 1987, VAR_ARG1}, {ARGV, 1988, VAR_ARG2}};

// A word's procedure standing in for the real one: it answers, and ends
// the turn.
int answer() {
    // Cases that put this in procs[WORD_DROP] or procs[WORD_TAKE] expect exactly {STOP,
    // REPLY_NO_SENSE, 0}, which shows the command was handed over to that word's procedure rather
    // than handled where it was typed.
    say_stop(REPLY_NO_SENSE);
    return 0;
}

// Sets OFLAG_PORTABLE with bitmod 's'; TakeAndDropAll clears the same flag with 'c' to get a thing
// that lies here but cannot be taken.
void portable(int obj) { bitmod('s', obj, OFLAG_PORTABLE); }
// Puts the thing at whatever value[VAR_HERE] holds when it runs, so a setup that moves VAR_HERE
// with set_ref must do that first for the thing to lie at the new place.
void lying(int obj) {
    portable(obj);
    set_location(obj, value[VAR_HERE]);
}
// Portable first, then carried; setups that also set value[obj] do it after this, so the state
// given is the one the procedure sees.
void holding(int obj) {
    portable(obj);
    carry(obj);
}

// A case: the world, the command, the texts, the turn's end, the draws,
// and a check of the world afterwards.
struct word_case {
    // Case name, joined with the command in SCOPED_TRACE so a failure shows which row broke.
    std::string what;
    // Builds the world after fresh_world has reset it; nullptr means the bare world, and check
    // skips it.
    std::function<void()> setup;
    std::string command;
    // The whole list of texts the call said, in order; an empty list means the procedure said
    // nothing at all.
    texts said;
    // The expected loop value after the call; cases that expect 0 are the ones where the procedure
    // passed the command on without ending the turn.
    int loop = 1;
    // The expected number of random draws, so a case also shows whether the procedure reached a
    // chance roll.
    long draws = 0;
    // Runs last, after the texts, loop and draws are checked, to look at locations and states.
    std::function<void()> after = nullptr;
};

// A fixture whose every case starts from fresh_world below, so carry limit and drop places are the
// same at the start of each case.
class Carrying : public GameTest {
protected:
    // The harness's empty world with the carry limit as the game starts,
    // and what dispatch sets before the place procedure: things put down
    // or thrown land here.
    void SetUp() override {
        // The base SetUp comes first so the base world exists before this class adds its own
        // values.
        GameTest::SetUp();
        // PLACE_DEPOSIT is only the default; check and the tests call fresh_world again with the
        // place they need.
        fresh_world(PLACE_DEPOSIT);
    }
    // Calls inside this class go to this version, which adds the carry limit and drop places on
    // top of the base world.
    void fresh_world(int here) {
        GameTest::fresh_world(here);
        // Eight is the limit the "hands full" cases reach by setting the carried count to the same
        // number.
        value[VAR_CARRY_LIMIT] = 8;
        // Both places start as here, so a plain drop or throw lands in the current place; the
        // redirected helper in DroppingAndWhereThingsLand changes only VAR_DROP_PLACE.
        set_ref(VAR_DROP_PLACE, here);
        set_ref(VAR_LANDING_PLACE, here);
    }
    // Runs every case against the same procedure p at the same place, rebuilding the world before
    // each so no case sees state from the one before.
    void check(game_proc p, int here, const std::vector<word_case> &cases) {
        for (const word_case &c : cases) {
            SCOPED_TRACE(c.what + ": \"" + c.command + "\"");
            fresh_world(here);
            if (c.setup) c.setup();
            // Hands the typed command to p; the outcome carries the texts said, the loop value and
            // the draw count compared below.
            const outcome o = call(p, c.command);
            EXPECT_EQ(o.texts, c.said);
            EXPECT_EQ(o.loop, c.loop);
            EXPECT_EQ(o.draws, c.draws);
            // Each text a case said must also have written wording, so a text number with no words
            // fails even when the list matches.
            for (const said &t : o.texts) EXPECT_FALSE(wording(t).empty()) << "text " << t.text << " unwritten";
            if (c.after) c.after();
        }
    }
    // The rest of a command on all objects, as the command reader hands on
    // each further object; the texts said along the way.
    texts finish_all() {
        // A WAIT line is queued so that, once the all-objects iteration runs dry, get_command has
        // a next command to read and the loop can see value_all drop to zero.
        support::lines.push_back(line({WORD_WAIT}));  // the command after the iteration
        // Cleared so the returned list holds only what the rest of the iteration said, not the
        // first object's texts from turn.
        said_log.clear();
        // The guard caps the loop at 200 rounds, so a value_all that never clears ends the case
        // instead of hanging it.
        for (int guard = 0; guard < 200; guard++) {
            // loop is zeroed before each read so get_command starts every round from an unfinished
            // turn.
            loop = 0;
            get_command(0);
            // get_command leaves value_all at zero once no further object is left, which ends the
            // iteration.
            if (!value_all) break;
            // Runs the command just read for the next object, as dispatch would.
            p7();
        }
        // Drops any unread lines, such as the WAIT if the guard ended first, so later reads in the
        // same test do not pick them up.
        support::lines.clear();
        return said_log;
    }
};

// ---------------------------------------------------------------------------
// Taking.

TEST_F(Carrying, TakingAndTheCarryLimit) {
    // Carried count equal to the limit leaves no room, so the next counted thing taken is refused.
    const auto full_hands = [] { value[VAR_CARRIED_COUNT] = value[VAR_CARRY_LIMIT] = 8; };
    // In "hands full" the line holds two commands joined by "; "; only text 1388 is said, the lamp
    // stays put and needcmd is set, so the refusal also throws away the second command.
    // OFLAG_NOT_COUNTED and the feather both get past the full hands.
    check(p365, PLACE_BOLTHOLE,
          {
              {"taken", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_TAKE, OBJ_LIGHT_SOURCE}), acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_CARRIED); }},
              {"hands full", [&] { lying(OBJ_LIGHT_SOURCE); full_hands(); }, line({WORD_TAKE,
                  OBJ_LIGHT_SOURCE}) + "; " + line({WORD_TAKE, OBJ_OPENER}),
               {{0, 1388, 0}}, 1, 0,
               [] {
                   // Refused, so the lamp is still in the bolthole where lying put it.
                   EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOLTHOLE);
                   EXPECT_TRUE(test("needcmd")) << "the rest of the line was dropped";
               }},
              {"not counted", [&] { lying(OBJ_OPENER); bitmod('s', OBJ_OPENER, OFLAG_NOT_COUNTED); full_hands(); },
               line({WORD_TAKE, OBJ_OPENER}), acted, 1, 0, [] { EXPECT_EQ(location[OBJ_OPENER], PLACE_CARRIED); }},
              {"the feather weighs nothing", [&] { lying(OBJ_FEATHER); full_hands(); }, line({WORD_TAKE, OBJ_FEATHER}),
               {{ARGV, 1711, OBJ_FEATHER}}, 1, 0,
               [] {
                   // The feather is taken even with no room left, and its reply is text 1711 with
                   // the feather as argument rather than the usual pair.
                   EXPECT_EQ(location[OBJ_FEATHER], PLACE_CARRIED);
                   // Taking the feather also sets its state from 0 to 1.
                   EXPECT_EQ(value[OBJ_FEATHER], 1);
               }},
              {"carried already", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_TAKE, OBJ_LIGHT_SOURCE}), {{TYPED,
                  1314, VAR_ARG2}}, 1, 1},
              {"fixed in place", [] { set_location(OBJ_STATUE, PLACE_BOLTHOLE); }, line({WORD_TAKE, OBJ_STATUE}),
                  {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
              {"the cloth spread out", [] { lying(OBJ_CLOTH); value[OBJ_CLOTH] = 2; }, line({WORD_TAKE, OBJ_CLOTH}),
               {{STOP, 2181, 0}}},
              {"not here: the last replies", [] { set_location(OBJ_LIGHT_SOURCE, PLACE_VALLEY); bitmod('s',
                  OBJ_LIGHT_SOURCE, OFLAG_SEEN); },
               line({WORD_TAKE, OBJ_LIGHT_SOURCE}), {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1,
                   [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_VALLEY); }},
              {"not a thing", nullptr, line({WORD_TAKE, PLACE_DEPOSIT}), {}, 0},
              {"a bare word takes the only thing here", [] { lying(OBJ_OPENER); }, line({WORD_TAKE}), acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_OPENER], PLACE_CARRIED); }},
              {"a bare word with two things here", [] { lying(OBJ_OPENER); lying(OBJ_LIGHT_SOURCE); },
                  line({WORD_TAKE}), {}, 0, 0,
               [] { EXPECT_EQ(value[VAR_ARG2], PARSE_AMBIGUOUS); }},
              {"a bare word with nothing here", nullptr, line({WORD_TAKE}), {}, 0},
          });
}

// Both halves go through p365 at PLACE_EYRIE: first the rod before and after it is seen, then the
// two things that can be the called object in the end game.
TEST_F(Carrying, TheRodPassesForTheWandAndCalledThingsAreTold) {
    // The variant of the reply at the moment it is said.
    static int variant_said = -1;
    // Still records each say, so o.texts fills as usual, and also keeps value[1988] as it was at
    // the moment text 1988 is said.
    const auto watch = [](int q, int r, int a) {
        record_say(q, r, a);
        if (r == 1988) variant_said = value[1988];
    };
    // Taking the unseen rod names OBJ_WAND in the reply instead of the typed word; once OFLAG_SEEN
    // is set, the plain acted reply is used.
    check(p365, PLACE_EYRIE,
          {
              {"the rod, unseen", [] { lying(OBJ_ROD); }, line({WORD_TAKE, OBJ_ROD}),
               {{ARGV, 1987, VAR_ARG1}, {ARGV, 1988, OBJ_WAND}}, 1, 0,
               [] { EXPECT_TRUE(bitest(OBJ_ROD, OFLAG_SEEN)) << "seen once taken at the eyrie"; }},
              {"the rod, seen", [] { lying(OBJ_ROD); bitmod('s', OBJ_ROD, OFLAG_SEEN); }, line({WORD_TAKE, OBJ_ROD}),
                  acted},
          });
    // Hooked in only after check, so the rod cases above record texts the ordinary way.
    say_hook = watch;
    // The ingot is expected to be said with variant 1 and the casket with variant 2.
    for (auto [obj, variant] : {std::pair{OBJ_INGOT, 1}, {OBJ_CASKET, 2}}) {
        fresh_world(PLACE_EYRIE);
        lying(obj);
        // The end-game phase together with VAR_CALLED_OBJECT being this very thing is what leads
        // to the variant being set.
        value[VAR_PHASE] = PHASE_END_GAME;
        value[VAR_CALLED_OBJECT] = obj;
        // Starts at -1 so a run in which text 1988 is never said fails with -1 rather than keeping
        // the previous loop's value.
        variant_said = -1;
        const outcome o = call(p365, line({WORD_TAKE, obj}));
        EXPECT_EQ(variant_said, variant) << obj;
        EXPECT_EQ(value[1988], 0) << "set back after it is said";
        // Only the casket is expected to add text 1858 as its last text and to leave its own state
        // at 1.
        if (obj == OBJ_CASKET) {
            EXPECT_EQ(o.texts.back(), (said{0, 1858, 0}));
            EXPECT_EQ(value[OBJ_CASKET], 1);
        }
    }
}

// Each part checks that one step of p365's chain comes before the later ones.
TEST_F(Carrying, TheChainInOrder) {
    // Another word as the second word goes to that word's procedure, as one
    // word; nothing later in the chain runs.
    static int seen_status = 0;
    // The inventory word's procedure is replaced with one that records the command status it was
    // called with and then ends the turn.
    procs[WORD_INVENTORY] = [] {
        seen_status = value[VAR_COMMAND_STATUS];
        say_stop(REPLY_NO_SENSE);
        return 0;
    };
    // The lamp lies here, so a take that fell through to the general case would have something to
    // take; the inventory reply shows it never got that far.
    lying(OBJ_LIGHT_SOURCE);
    EXPECT_EQ(call(p365, line({WORD_TAKE, WORD_INVENTORY})).texts, (texts{{STOP, REPLY_NO_SENSE, 0}}));
    // The command status is 1 when the handed-over word runs.
    EXPECT_EQ(seen_status, 1);

    // In the dark the wisp slips away before anything else is tried.
    fresh_world(PLACE_BOLTHOLE);
    // With the place dark and the wisp here, the reply is text 1784 and nothing else.
    light(false);
    set_location(OBJ_WANDERER, PLACE_BOLTHOLE);
    EXPECT_EQ(call(p365, line({WORD_TAKE, OBJ_WANDERER})).texts, (texts{{STOP, 1784, 0}}));

    // The objects with rules of their own come before the general case.
    check(p365, PLACE_LYNX_DEN,
          {
              {"the collar on the lynx", [] { set_location(OBJ_COLLAR, PLACE_LYNX_DEN); set_location(OBJ_LYNX,
                  PLACE_LYNX_DEN); },
               line({WORD_TAKE, OBJ_COLLAR}), {{TYPED, 1467, OBJ_COLLAR}}},
              // Locked to the chain with no lynx in it, it is the chain that
              // holds it.
              {"the collar on the empty chain", [] { set_location(OBJ_COLLAR, PLACE_LYNX_DEN);
                  // State 2 with no lynx placed still gives text 1467, the same reply as the
                  // collar on the lynx; state 1 lying here is taken as any thing, and a ball at
                  // state 1 is set back to 0 when taken.
                  value[OBJ_COLLAR] = 2; },
               line({WORD_TAKE, OBJ_COLLAR}), {{TYPED, 1467, OBJ_COLLAR}}},
              {"the collar off it", [] { lying(OBJ_COLLAR); value[OBJ_COLLAR] = 1; }, line({WORD_TAKE, OBJ_COLLAR}),
                  acted},
              {"the griffin", [] { set_location(OBJ_GRIFFIN, PLACE_LYNX_DEN); }, line({WORD_TAKE, OBJ_GRIFFIN}),
                  {{STOP, 2163, 0}}},
              {"the idol", [] { set_location(OBJ_IDOL, PLACE_LYNX_DEN); }, line({WORD_TAKE, OBJ_IDOL}), {{STOP, 2580,
                  0}}},
              // Named by the cell's look: a thing there that cannot be taken.
              {"the idol, not near, at the carved cell", [] { set_ref(VAR_HERE, PLACE_CARVED_CELL); },
                  line({WORD_TAKE, OBJ_IDOL}),
               {{TYPED, REPLY_TAKE_SCENERY, VAR_ARG2}}, 1, 1},
              {"the ball is still again", [] { lying(OBJ_BALL); value[OBJ_BALL] = 1; }, line({WORD_TAKE, OBJ_BALL}),
                  acted, 1, 0,
               [] { EXPECT_EQ(value[OBJ_BALL], 0); }},
          });
}

// The jug's states as this file reads them: 2 empty, 3 water; a cask at 8 is half full of water.
TEST_F(Carrying, TakingWaterAndOil) {
    // Reads value[VAR_HERE] when it runs, so setups that move VAR_HERE have to call it after
    // set_ref.
    const auto at_source = [] { bitmod('s', value[VAR_HERE], PFLAG_LIQUID_SOURCE); };
    // The second text's argument, 3, is the vessel's new state; text 2242 names the vessel through
    // VAR_LOOP_OBJECT, which the procedure points at the vessel it filled.
    const texts filled_3 = {{ARGV, 2242, VAR_LOOP_OBJECT}, {STOP_ARG, 2243, 3}};
    // Vessel order in these cases: the waterskin before all, the cask before the jug; a cask at
    // state 1 is rinsed (2259 and a line break) before filling, except in PLACE_DEPOSIT, where it
    // is refused with 2258.
    check(p365, PLACE_VALLEY,
          {
              {"into the empty jug", [&] { at_source(); holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 2; },
                  line({WORD_TAKE, OBJ_LIQUID_1}),
               filled_3, 1, 0, [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 3); }},
              {"the cask before the jug",
                  [&] { at_source(); holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 2; holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 8; },
               line({WORD_TAKE, OBJ_LIQUID_1}), filled_3, 1, 0,
               [] {
                   // The cask went from 8 to 3 and took the water; the jug, also carried and
                   // empty, is left at 2.
                   EXPECT_EQ(value[OBJ_VESSEL_LARGE], 3);
                   EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2);
               }},
              {"nothing to carry it in", at_source, line({WORD_TAKE, OBJ_LIQUID_1}), {{TYPED, 1400, OBJ_LIQUID_1}}},
              {"everything full", [&] { at_source(); holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 4; },
                  line({WORD_TAKE, OBJ_LIQUID_1}),
               {{STOP, 1841, 0}}},
              {"the waterskin first",
                  [&] { at_source(); holding(OBJ_WATERSKIN); holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 2; },
               line({WORD_TAKE, OBJ_LIQUID_1}), {{STOP_ARG, 1744, 0}}, 1, 0,
               [] {
                   // The waterskin goes to state 2 and is the only vessel used; the jug stays
                   // empty.
                   EXPECT_EQ(value[OBJ_WATERSKIN], 2);
                   EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2);
               }},
              {"the sticky cask rinsed first",
                  [&] { at_source(); holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 1; },
               line({WORD_TAKE, OBJ_LIQUID_1}), {{0, 2259, 0}, {0, LINE_BREAK, 0}, filled_3[0], filled_3[1]}, 1, 0,
               [] { EXPECT_EQ(value[OBJ_VESSEL_LARGE], 3); }},
              {"but not in the cottage",
               [&] {
                   // VAR_HERE is moved before at_source so the liquid-source flag lands on
                   // PLACE_DEPOSIT, not on the valley.
                   set_ref(VAR_HERE, PLACE_DEPOSIT);
                   at_source();
                   holding(OBJ_VESSEL_LARGE);
                   // A cask at state 1 is the one that gets rinsed elsewhere; here it is left at
                   // 1.
                   value[OBJ_VESSEL_LARGE] = 1;
               },
               line({WORD_TAKE, OBJ_LIQUID_1}), {{STOP, 2258, 0}}, 1, 0, [] { EXPECT_EQ(value[OBJ_VESSEL_LARGE], 1); }},
              {"at the creeper hall", [] { set_ref(VAR_HERE, PLACE_CREEPER_HALL); }, line({WORD_TAKE, OBJ_LIQUID_1}),
                  {{STOP, 2849, 0}}},
              {"water in a jug here: the jug is taken",
                  [] { lying(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 3; }, line({WORD_TAKE, OBJ_LIQUID_1}),
               acted, 1, 0,
               [] {
                   // With full water jug lying here, taking the water takes the jug instead.
                   EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_CARRIED);
                   // VAR_ARG2 is rewritten to the jug, which is how the acted reply names the jug
                   // instead of the typed word.
                   EXPECT_EQ(value[VAR_ARG2], OBJ_VESSEL_MEDIUM);
                   // Reads as the jug, not as the water that was typed.
                   EXPECT_EQ(wording({ARGV, 1988, VAR_ARG2}), "the jug.\n");
               }},
          });
    // Oil takes the small vessel to state 4; a carried cask gives text 2245; with the vial full
    // and carried away from the seep, taking oil refers to the vial, which is already carried
    // (1314).
    check(p365, PLACE_OIL_SEEP,
          {
              {"into the empty vial", [] { set_location(OBJ_LIQUID_2,
                  PLACE_OIL_SEEP); holding(OBJ_VESSEL_SMALL); value[OBJ_VESSEL_SMALL] = 2; },
               line({WORD_TAKE, OBJ_LIQUID_2}), {{ARGV, 2242, OBJ_VESSEL_SMALL}, {STOP_ARG, 2243, 4}}, 1, 0,
               [] { EXPECT_EQ(value[OBJ_VESSEL_SMALL], 4); }},
              {"the cask will not do", [] { set_location(OBJ_LIQUID_2,
                  PLACE_OIL_SEEP); holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 2; },
               line({WORD_TAKE, OBJ_LIQUID_2}), {{STOP, 2245, 0}}},
              {"no vessel", [] { set_location(OBJ_LIQUID_2, PLACE_OIL_SEEP); }, line({WORD_TAKE, OBJ_LIQUID_2}),
                  {{TYPED, 1400, OBJ_LIQUID_2}}},
              {"oil in a vial carried: the vial",
                  [] { holding(OBJ_VESSEL_SMALL); value[OBJ_VESSEL_SMALL] = 4; set_ref(VAR_HERE, PLACE_BOLTHOLE); },
               line({WORD_TAKE, OBJ_LIQUID_2}), {{TYPED, 1314, VAR_ARG2}}, 1, 1},
          });
    // The words of the vessel's new content read as one sentence.
    fresh_world(PLACE_VALLEY);
    // State 3 is water, which is what text 2243 with argument 3 should say.
    value[OBJ_VESSEL_MEDIUM] = 3;
    // Text 2242 takes its object through VAR_LOOP_OBJECT, so it is pointed at the jug before
    // reading.
    set_ref(VAR_LOOP_OBJECT, OBJ_VESSEL_MEDIUM);
    EXPECT_EQ(wording({ARGV, 2242, VAR_LOOP_OBJECT}) + wording({STOP_ARG, 2243, 3}),
              "You stoop and dip your vessel in.\nIt comes back brimming with clear water.\n");
}

// The cask at 2 becomes 6 and the nectar goes offstage; a cask at 5 refuses with 2250; without any
// vessel, what is said depends on whether the creeper has been seen and on the wick.
TEST_F(Carrying, TakingTheNectar) {
    check(p365, PLACE_WATCHPOST,
          {
              {"into the empty cask", [] { set_location(OBJ_LIQUID_4,
                  PLACE_WATCHPOST); holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 2; },
               line({WORD_TAKE, OBJ_LIQUID_4}),
               {{STOP, 2252, 0}}, 1, 0,
               [] {
                   // The nectar is not left lying at the watchpost; it goes to PLACE_OFFSTAGE once
                   // the cask holds it.
                   EXPECT_EQ(value[OBJ_VESSEL_LARGE], 6);
                   EXPECT_EQ(location[OBJ_LIQUID_4], PLACE_OFFSTAGE);
               }},
              {"the cask holds ale", [] { set_location(OBJ_LIQUID_4,
                  PLACE_WATCHPOST); holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 5; },
               line({WORD_TAKE, OBJ_LIQUID_4}), {{STOP, 2250, 0}}},
              {"nothing to hold it, the creeper unseen", [] { set_location(OBJ_LIQUID_4, PLACE_WATCHPOST); },
                  line({WORD_TAKE, OBJ_LIQUID_4}),
               {{STOP, 3480, 0}}},
              {"the wick tried once",
               [] {
                   // The creeper is marked seen and the wick carried: the first try says 2251,
                   // then 3333, and marks the wick.
                   set_location(OBJ_LIQUID_4, PLACE_WATCHPOST);
                   bitmod('s', OBJ_CREEPER, OFLAG_SEEN);
                   holding(OBJ_WICK);
               },
               line({WORD_TAKE, OBJ_LIQUID_4}), {{0, 2251, 0}, {STOP_ARG, 3333, 0}}, 1, 0,
               [] { EXPECT_TRUE(bitest(OBJ_WICK, OFLAG_TRIED_WITH_NECTAR)); }},
              {"and then no more",
               [] {
                   // Same world with OFLAG_TRIED_WITH_NECTAR already on the wick: 3326 naming the
                   // wick replaces the 3333 of the first try.
                   set_location(OBJ_LIQUID_4, PLACE_WATCHPOST);
                   bitmod('s', OBJ_CREEPER, OFLAG_SEEN);
                   holding(OBJ_WICK);
                   bitmod('s', OBJ_WICK, OFLAG_TRIED_WITH_NECTAR);
               },
               line({WORD_TAKE, OBJ_LIQUID_4}), {{0, 2251, 0}, {TYPED, 3326, OBJ_WICK}}},
              {"nothing to try", [] { set_location(OBJ_LIQUID_4, PLACE_WATCHPOST); bitmod('s', OBJ_CREEPER,
                  OFLAG_SEEN); },
               line({WORD_TAKE, OBJ_LIQUID_4}), {{0, 2251, 0}, {STOP, LINE_BREAK, 0}}},
          });
}

// Each procedure here either passes the command to taking or gives its own reply.
TEST_F(Carrying, WordsThatHandOverToTakingOrAnswerForIt) {
    // p630 with the grab word ends exactly like a take: the acted reply, the lamp carried.
    lying(OBJ_LIGHT_SOURCE);
    EXPECT_EQ(call(p630, line({WORD_GRAB, OBJ_LIGHT_SOURCE})).texts, acted);
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_CARRIED);
    // Lift on a thing hands over to taking; on OBJ_LOCKED_GATE the reply goes by its state and
    // phase (2188 then a line break, or 3310 once the phase is PHASE_DELIVERED, or 1605 when at
    // state 1); with the gate elsewhere nothing is said and loop is 0.
    check(p530, PLACE_DELL,
          {
              {"lift hands over", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_LIFT, OBJ_LIGHT_SOURCE}), acted},
              {"the hatch locked", [] { set_location(OBJ_LOCKED_GATE, PLACE_DELL); }, line({WORD_LIFT,
                  OBJ_LOCKED_GATE}),
               {{ARGV, 2188, VAR_ARG1}, {STOP, LINE_BREAK, 0}}},
              {"once the hills stir", [] { set_location(OBJ_LOCKED_GATE, PLACE_DELL); value[VAR_PHASE] = PHASE_DELIVERED; },
               line({WORD_LIFT, OBJ_LOCKED_GATE}), {{ARGV, 2188, VAR_ARG1}, {STOP, 3310, 0}}},
              {"the hatch open", [] { set_location(OBJ_LOCKED_GATE, PLACE_DELL); value[OBJ_LOCKED_GATE] = 1; },
               line({WORD_LIFT, OBJ_LOCKED_GATE}), {{TYPED, 1605, OBJ_LOCKED_GATE}}},
              {"the hatch elsewhere", nullptr, line({WORD_LIFT, OBJ_LOCKED_GATE}), {}, 0},
          });
    // "hold bolthole" and "wear bolthole" are typed as words, not built with line(), so the place
    // is named by the words the look uses.
    check(p927, PLACE_BOLTHOLE,
          {
              {"alone", nullptr, line({WORD_HOLD}), {{TYPED, 2702, VAR_ARG1}}},
              // The place itself, as the look names it: what holding it
              // comes to, plainly.
              {"this place", nullptr, "hold bolthole", {{TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}}},
              {"wearing this place", nullptr, "wear bolthole", {{TYPED, 3459, VAR_ARG2}}},
              {"carried", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_HOLD, OBJ_LIGHT_SOURCE}), {{TYPED, 1314,
                  VAR_ARG2}}, 1, 1},
              {"lying here", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_HOLD, OBJ_LIGHT_SOURCE}), {{STOP, 1715, 0}}},
              {"not here", nullptr, line({WORD_HOLD, OBJ_LIGHT_SOURCE}), {{STOP, 1759, 0}}},
          });
}

// ---------------------------------------------------------------------------
// Dropping.

TEST_F(Carrying, DroppingAndWhereThingsLand) {
    // Returns a setup step, not the setup itself, so a case calls it with () after its own steps;
    // it sends the drop to PLACE_GONE and chooses the text said there.
    const auto redirected = [](int text) {
        return [text] {
            set_ref(VAR_DROP_PLACE, PLACE_GONE);
            set_ref(VAR_DROP_TEXT, text);
        };
    };
    // In the bolthole: a held lamp is put down here, a lying lamp gives 1318, the statue 3337, and
    // "all" with nothing held is passed on with loop 0.
    check(p229, PLACE_BOLTHOLE,
          {
              {"put down here", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_DROP, OBJ_LIGHT_SOURCE}), acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOLTHOLE); }},
              {"not carried", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_DROP, OBJ_LIGHT_SOURCE}), {{TYPED, 1318,
                  VAR_ARG2}}},
              {"not carried, not portable", [] { set_location(OBJ_STATUE, PLACE_BOLTHOLE); }, line({WORD_DROP,
                  OBJ_STATUE}),
               {{TYPED, 3337, VAR_ARG2}}, 1, 1},
              {"all, at the chain's end: passed over", nullptr, line({WORD_DROP, OBJ_ALL}), {}, 0},
              {"the place sends it elsewhere",
               [&] {
                   // Held first, then redirected, so the drop runs with VAR_DROP_PLACE set to
                   // PLACE_GONE.
                   holding(OBJ_LIGHT_SOURCE);
                   redirected(LINE_BREAK)();
               },
               line({WORD_DROP, OBJ_LIGHT_SOURCE}), {{ARGV, 2036, VAR_ARG2}, {SAY_REFVAR | SAY_ARG, VAR_DROP_TEXT,
                   0}}, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_GONE); }},
              {"with the other wording",
               [&] {
                   // OFLAG_SECOND_WORDING makes the drop text be said with argument 1 instead of
                   // 0.
                   holding(OBJ_LOCKET);
                   bitmod('s', OBJ_LOCKET, OFLAG_SECOND_WORDING);
                   redirected(LINE_BREAK)();
               },
               line({WORD_DROP, OBJ_LOCKET}), {{ARGV, 2036, VAR_ARG2}, {SAY_REFVAR | SAY_ARG, VAR_DROP_TEXT, 1}}},
              {"the funnel lands empty",
               [&] {
                   // The funnel at state 1 lands at state 2 when it is sent elsewhere.
                   holding(OBJ_FUNNEL);
                   value[OBJ_FUNNEL] = 1;
                   redirected(LINE_BREAK)();
               },
               line({WORD_DROP, OBJ_FUNNEL}), {{ARGV, 2036, VAR_ARG2}, {SAY_REFVAR | SAY_ARG, VAR_DROP_TEXT, 0}}, 1, 0,
               [] { EXPECT_EQ(value[OBJ_FUNNEL], 2); }},
              {"the ball bounces", [] { holding(OBJ_BALL); }, line({WORD_DROP, OBJ_BALL}), {{STOP, 3490, 0}}, 1, 0,
               [] { EXPECT_EQ(value[OBJ_BALL], 1); }},
              {"the winder whirrs the first time", [] { holding(OBJ_WINDER); }, line({WORD_DROP, OBJ_WINDER}),
               {acted[0], acted[1], {0, 2829, 0}}, 1, 0, [] { EXPECT_TRUE(bitest(OBJ_WINDER, OFLAG_WINDER_READ)); }},
              {"and not again", [] { holding(OBJ_WINDER); bitmod('s', OBJ_WINDER, OFLAG_WINDER_READ); },
                  line({WORD_DROP, OBJ_WINDER}), acted},
              {"the rod still passes for the wand", [] { holding(OBJ_ROD); }, line({WORD_DROP, OBJ_ROD}),
               {{ARGV, 1987, VAR_ARG1}, {ARGV, 1988, OBJ_WAND}}},
          });
    // At the brink, the lamp and a thing with OFLAG_BLOCKS_PASSAGE both stay put and get the plain
    // acted reply, even with the drop sent to PLACE_GONE.
    check(p229, PLACE_BRINK_OF_DROP,
          {
              {"the light stays at the brink", [&] { holding(OBJ_LIGHT_SOURCE); redirected(LINE_BREAK)(); },
                  line({WORD_DROP, OBJ_LIGHT_SOURCE}),
               acted, 1, 0, [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BRINK_OF_DROP); }},
              {"so does what blocks a passage",
               [&] {
                   // The ingot only stays because of OFLAG_BLOCKS_PASSAGE, set below, in the same
                   // way the lamp does above.
                   holding(OBJ_INGOT);
                   bitmod('s', OBJ_INGOT, OFLAG_BLOCKS_PASSAGE);
                   redirected(LINE_BREAK)();
               },
               line({WORD_DROP, OBJ_INGOT}), acted, 1, 0, [] { EXPECT_EQ(location[OBJ_INGOT], PLACE_BRINK_OF_DROP); }},
          });
}

// A place that sends dropped things elsewhere sets where and what is said
// before the drop word runs; dispatch sets them back for every command.
int ledge_drops_into_the_chasm() {
    // Has the same effect as the redirected helper, but runs as the place's procedure inside turn
    // rather than from a case's setup.
    set_ref(VAR_DROP_PLACE, PLACE_GONE);
    set_ref(VAR_DROP_TEXT, REPLY_NO_SENSE);
    return 0;
}

// Two drops in one world, first with the place's procedure installed, then without, through the
// full turn.
TEST_F(Carrying, APlaceSendsDroppedThingsElsewhere) {
    fresh_world(PLACE_BOLTHOLE);
    // turn runs the place procedure before the drop word, so the redirect is in force when the
    // lamp is dropped.
    procs[PLACE_BOLTHOLE] = ledge_drops_into_the_chasm;
    holding(OBJ_LIGHT_SOURCE);
    holding(OBJ_OPENER);
    EXPECT_EQ(turn(line({WORD_DROP, OBJ_LIGHT_SOURCE})).texts,
              (texts{{ARGV, 2036, VAR_ARG2}, {SAY_REFVAR | SAY_ARG, VAR_DROP_TEXT, 0}}));
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_GONE);
    // Put back to p0, the place's procedure no longer sets the redirect.
    procs[PLACE_BOLTHOLE] = p0;
    // The opener lands in the bolthole even though the turn before set VAR_DROP_PLACE to
    // PLACE_GONE.
    EXPECT_EQ(turn(line({WORD_DROP, OBJ_OPENER})).texts, acted);
    EXPECT_EQ(location[OBJ_OPENER], PLACE_BOLTHOLE);
}

// At the plunge pool, replies are those of a plain drop, but where things end up differs by thing.
TEST_F(Carrying, DroppingWhereThingsWashAway) {
    // The reply is that of a thing put down here, but it washes down to the
    // bottom of the fall.
    check(p229, PLACE_PLUNGE_POOL,
          {
              {"anything", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_DROP, OBJ_LIGHT_SOURCE}), acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOTTOM_OF_FALL); }},
              {"the bread, no eel", [] { holding(OBJ_BREAD); }, line({WORD_DROP, OBJ_BREAD}), acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE); }},
              {"the bread to a roused eel", [] { holding(OBJ_BREAD); set_location(OBJ_EEL,
                  PLACE_PLUNGE_POOL); value[OBJ_EEL] = 3; },
               line({WORD_DROP, OBJ_BREAD}), {{0, 1774, 0}, {0, 1775, 0}}, 1, 0,
               [] {
                   // A roused eel at 3 is fed: texts 1774 and 1775 and the eel back to 0; with no
                   // eel the bread goes offstage all the same.
                   EXPECT_EQ(value[OBJ_EEL], 0);
                   EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE);
               }},
              {"the rag soaks", [] { holding(OBJ_RAG); }, line({WORD_DROP, OBJ_RAG}), acted, 1, 0,
               [] {
                   // The rag stays at the pool and goes to state 3, unlike the lamp, which goes
                   // down to PLACE_BOTTOM_OF_FALL.
                   EXPECT_EQ(value[OBJ_RAG], 3);
                   EXPECT_EQ(location[OBJ_RAG], PLACE_PLUNGE_POOL);
               }},
          });
    fresh_world(PLACE_BOTTOM_OF_FALL);
    // PFLAG_HAZARD on the bottom of the fall is what makes a dropped rag reach state 4.
    bitmod('s', PLACE_BOTTOM_OF_FALL, PFLAG_HAZARD);
    holding(OBJ_RAG);
    call(p229, line({WORD_DROP, OBJ_RAG}));
    // One step past the 3 of the soaked rag at the pool.
    EXPECT_EQ(value[OBJ_RAG], 4) << "rinsed at the bottom of the fall";
}

// Each case shows one thing whose drop is handled before the general drop.
TEST_F(Carrying, DroppingThingsWithRulesOfTheirOwn) {
    // With PFLAG_SHIFTING_EXITS set, the reply 2311 comes even though the lamp typed is not held.
    check(p229, PLACE_DUNES_594,
          {
              {"the shifting sands, before anything", [] { bitmod('s', PLACE_DUNES_594, PFLAG_SHIFTING_EXITS); },
                  line({WORD_DROP, OBJ_LIGHT_SOURCE}),
               {{STOP, 2311, 0}}},
          });
    // At this dune edge the pod is gone with text 2807 instead of landing.
    check(p229, PLACE_DUNE_EDGE_623,
          {
              {"the pod lost in the sand", [] { holding(OBJ_POD); }, line({WORD_DROP, OBJ_POD}), {{STOP, 2807, 0}}, 1,
                  0,
               [] { EXPECT_EQ(location[OBJ_POD], PLACE_GONE); }},
          });
    // In the bolthole the pod lands with one draw and goes to state 1; the spirit sets a timer
    // between 4 and 12 and the same period; the lynx's reply goes by its state (wild 1328, fed
    // 1468 or 1513, free 2603).
    check(p229, PLACE_BOLTHOLE,
          {
              {"the pod takes root", [] { holding(OBJ_POD); }, line({WORD_DROP, OBJ_POD}), acted, 1, 1,
               [] {
                   EXPECT_EQ(location[OBJ_POD], PLACE_BOLTHOLE);
                   EXPECT_EQ(value[OBJ_POD], 1);
               }},
              {"the spirit let out", [] { set_location(OBJ_SPIRIT, PLACE_BOLTHOLE); }, line({WORD_DROP, OBJ_SPIRIT}),
                  {{STOP, 1632, 0}},
               1, 1,
               [] {
                   // Letting the spirit out sends it to PLACE_GONE.
                   EXPECT_EQ(location[OBJ_SPIRIT], PLACE_GONE);
                   // The timer is drawn in range 4 to 12, and the period is set to the same value.
                   EXPECT_TRUE(within(value[VAR_PHASE_TIMER], 4, 12));
                   EXPECT_EQ(value[VAR_PHASE_PERIOD], value[VAR_PHASE_TIMER]);
               }},
              {"the lynx led", [] { holding(OBJ_LYNX); }, line({WORD_DROP, OBJ_LYNX}), {{0, 2187, 0}, {STOP, LINE_BREAK,
                  0}}, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LYNX], PLACE_BOLTHOLE); }},
              {"the lynx wild", [] { set_location(OBJ_LYNX, PLACE_BOLTHOLE); }, line({WORD_DROP, OBJ_LYNX}), {{STOP,
                  1328, 0}}},
              {"the lynx fed, with the key", [] { set_location(OBJ_LYNX,
                  PLACE_BOLTHOLE); value[OBJ_LYNX] = 1; holding(OBJ_OPENER); },
               line({WORD_DROP, OBJ_LYNX}), {{STOP, 1468, 0}}, 1, 0,
               [] {
                   // A fed lynx at 1 with the opener carried is freed: lynx to 2, collar to 1.
                   EXPECT_EQ(value[OBJ_LYNX], 2);
                   EXPECT_EQ(value[OBJ_COLLAR], 1);
               }},
              {"the lynx fed, no key", [] { set_location(OBJ_LYNX, PLACE_BOLTHOLE); value[OBJ_LYNX] = 1; },
                  line({WORD_DROP, OBJ_LYNX}),
               {{STOP_ARG, 1513, OBJ_OPENER}}},
              {"the lynx free elsewhere", [] { set_location(OBJ_LYNX, PLACE_BOLTHOLE); value[OBJ_LYNX] = 2; },
                  line({WORD_DROP, OBJ_LYNX}),
               {{TYPED, 2603, VAR_ARG1}}},
              {"the bait thrown away", [] { holding(OBJ_BAIT); }, line({WORD_DROP, OBJ_BAIT}),
               {{0, 2358, 0}, {STOP, LINE_BREAK, 0}}, 1, 0,
               [] {
                   // The bait goes offstage, and OFLAG_BAIT_CRUMBLED is set, which the wand case
                   // and the bundle word look at.
                   EXPECT_EQ(location[OBJ_BAIT], PLACE_OFFSTAGE);
                   EXPECT_TRUE(bitest(OBJ_BAIT, OFLAG_BAIT_CRUMBLED));
               }},
              {"the wand left by the firefly",
               [] {
                   // The wand with the firefly here and the bait already crumbled: text 2356 with
                   // 1, and the firefly-tame flag.
                   holding(OBJ_WAND);
                   set_location(OBJ_FIREFLY, PLACE_BOLTHOLE);
                   bitmod('s', OBJ_BAIT, OFLAG_BAIT_CRUMBLED);
               },
               line({WORD_DROP, OBJ_WAND}), {{STOP_ARG, 2356, 1}}, 1, 0,
               [] {
                   EXPECT_EQ(location[OBJ_WAND], PLACE_BOLTHOLE);
                   EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME));
               }},
          });
    // The same free lynx as "the lynx free elsewhere", but in the den: 2602 rather than 2603.
    fresh_world(PLACE_LYNX_DEN);
    set_location(OBJ_LYNX, PLACE_LYNX_DEN);
    value[OBJ_LYNX] = 2;
    EXPECT_EQ(call(p229, line({WORD_DROP, OBJ_LYNX})).texts, (texts{{STOP, 2602, 0}}));
    // The pod's chance, drawn: nine in ten it takes root quietly.
    int rooted = 0;
    // 200 runs, each with its own seed, so the count is the same each time the test runs.
    for (int seed = 1; seed <= 200; seed++) {
        fresh_world(PLACE_BOLTHOLE);
            // The seed is set after fresh_world so the pod's draw uses it.
            rseed = seed;
        holding(OBJ_POD);
        const outcome o = call(p229, line({WORD_DROP, OBJ_POD}));
        // The pod-gone flag counts as rooted; every other run must start with text 3304.
        if (bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_POD_GONE))
            rooted++;
        else
            EXPECT_EQ(o.texts.front(), (said{0, 3304, 0}));
    }
    // Nine in ten of 200 is 180; 160 to 195 gives room for the draws to stray either way.
    EXPECT_TRUE(within(rooted, 160, 195)) << rooted;
}

// "Put X in Y", three words or more: where Y is what the put word puts X
// into (the automaton's slot for the token, the jar for the firefly), the
// turn is the put word's with X, as "insert X" is; any other Y here takes
// nothing and is named; a Y not here is said not to be. Never "nowhere"
// beside a thing one could put things in.
TEST_F(Carrying, PutIntoAThing) {
    // typed is the put-into command, as is the single command whose turn it should match.
    struct same_as {
        int place;
        std::function<void()> setup;
        const char *typed, *as;
    };
    // Token carried and automaton at the far end of the tangle; the put word puts the token into
    // the automaton.
    const auto token_by_automaton = [] { carry(OBJ_TOKEN); set_location(OBJ_AUTOMATON, PLACE_FAR_END_OF_TANGLE); };
    // Jar carried and firefly in the upper chamber; the put word puts the firefly into the jar.
    const auto firefly_by_jar = [] { carry(OBJ_JAR); set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER); };
    // Only the bracket is placed; nothing in the refused cases can be put into it.
    const auto sconce = [] { set_location(OBJ_BRACKET, PLACE_BEACON_WAY); };
    // Every row is run twice from a fresh world: once as the single-word form, then as the
    // put-into form.
    for (const same_as &c : std::vector<same_as>{
             {PLACE_FAR_END_OF_TANGLE, token_by_automaton, "put token in slot", "insert token"},
             {PLACE_FAR_END_OF_TANGLE, token_by_automaton, "put the token into the slot", "insert token"},
             {PLACE_FAR_END_OF_TANGLE, token_by_automaton, "place token in automaton", "place token"},
             {PLACE_UPPER_CHAMBER, firefly_by_jar, "put firefly in jar", "insert firefly"},
         }) {
        fresh_world(c.place);
        c.setup();
        // The single form sets the standard: its texts, and where the token and firefly end up.
        const outcome alone = turn(c.as);
        ASSERT_FALSE(alone.texts.empty()) << c.as;
        // Text 2413 is the reply that knows of nowhere, so a single form ending in it would prove
        // nothing.
        EXPECT_NE(alone.texts.back().text, 2413) << c.as;
        // Kept to check the put-into form moves the token and firefly the same way.
        const int token_at = location[OBJ_TOKEN], firefly_at = location[OBJ_FIREFLY];
        fresh_world(c.place);
        c.setup();
        const outcome o = turn(c.typed);
        // Same texts in the same order, so the put-into form gives the put word's turn with X.
        EXPECT_EQ(o.texts, alone.texts) << c.typed;
        EXPECT_EQ(location[OBJ_TOKEN], token_at) << c.typed;
        EXPECT_EQ(location[OBJ_FIREFLY], firefly_at) << c.typed;
    }
    // variant is the state text 2413 is expected to have after a refused put.
    struct refused {
        int place;
        std::function<void()> setup;
        const char *typed;
        int variant;
    };
    // Each row names a Y here that the put word does not put X into, or an X that does not go into
    // it.
    for (const refused &c : std::vector<refused>{
             {PLACE_BEACON_WAY, [=] { sconce(); carry(OBJ_BEACON); }, "put beacon in sconce", 1},
             {PLACE_BEACON_WAY, [=] { sconce(); carry(OBJ_LIGHT_SOURCE); }, "put lamp in the iron sconce", 1},
             {PLACE_FAR_END_OF_TANGLE, token_by_automaton, "put token in jar", 2},
             {PLACE_FAR_END_OF_TANGLE, [=] { token_by_automaton(); carry(OBJ_LIGHT_SOURCE); }, "put lamp in slot", 1},
             {PLACE_UPPER_CHAMBER, firefly_by_jar, "put firefly in lamp", 2},
             {PLACE_UPPER_CHAMBER, [=] { firefly_by_jar(); carry(OBJ_LIGHT_SOURCE); }, "put lamp in jar", 1},
         }) {
        fresh_world(c.place);
        c.setup();
        const outcome o = turn(c.typed);
        // VAR_ARG3 names the Y as typed.
        EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 2413, VAR_ARG3}})) << c.typed;
        // 1 for a Y that takes nothing, 2 for a Y that takes things other than this X.
        EXPECT_EQ(value[2413], c.variant) << c.typed;
        // The turn leaves the player where they started.
        EXPECT_EQ(o.place, c.place) << c.typed;
    }
    // Alone, the put word says as before that it knows of nowhere.
    fresh_world(PLACE_BEACON_WAY);
    sconce();
    carry(OBJ_BEACON);
    const outcome o = turn("insert beacon");
    EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 2413, VAR_ARG1}}));
    // Variant 0 leaves the wording the single put word always had.
    EXPECT_EQ(value[2413], 0);
}

// Release and put pass to drop or take for some things and answer for others; shake and trade
// answer by what is held and where.
TEST_F(Carrying, WordsThatHandOverToDropping) {
    // Release: bait, token and bundle each have their own reply; the ball lying here says 3463
    // naming the ball; other things end the turn with one draw; the bare word passes on with loop
    // 0.
    check(p746, PLACE_BOLTHOLE,
          {
              {"the bait", [] { holding(OBJ_BAIT); }, line({WORD_RELEASE, OBJ_BAIT}),
               {{0, 2358, 0}, {STOP, LINE_BREAK, 0}}},
              {"the token", [] { holding(OBJ_TOKEN); }, line({WORD_RELEASE, OBJ_TOKEN}), {{TYPED, 1416, VAR_ARG2}}},
              {"the bundle", [] { holding(OBJ_BUNDLE); }, line({WORD_RELEASE, OBJ_BUNDLE}), {{STOP, 2409, 0}}},
              {"the ball, lying here", [] { lying(OBJ_BALL); }, line({WORD_RELEASE, OBJ_BALL}), {{STOP_ARG, 3463,
                  OBJ_BALL}}},
              {"anything else", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_RELEASE, OBJ_LIGHT_SOURCE}), {{STOP,
                  REPLY_NO_SENSE, 0}}, 1, 1},
              {"alone", nullptr, line({WORD_RELEASE}), {}, 0},
          });
    // Put: at a source, the jug named or carried gives 3321; the token with the automaton here
    // reaches the drop word, the firefly with the jar near reaches the take word, both through
    // answer.
    check(p693, PLACE_VALLEY,
          {
              {"the spring: the jug carried", [] { bitmod('s', PLACE_VALLEY,
                  PFLAG_LIQUID_SOURCE); holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 2; },
               line({WORD_PUT, OBJ_LIQUID_1}), {{TYPED, 3321, OBJ_VESSEL_MEDIUM}}},
              {"the spring: the jug named", [] { bitmod('s', PLACE_VALLEY, PFLAG_LIQUID_SOURCE); }, line({WORD_PUT,
                  OBJ_VESSEL_MEDIUM}),
               {{TYPED, 3321, VAR_ARG2}}},
              {"anything else", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_PUT, OBJ_LIGHT_SOURCE}), {{TYPED, 2413,
                  VAR_ARG1}}},
              {"the token at the automaton: dropped", [] { procs[WORD_DROP] = answer; set_location(OBJ_AUTOMATON,
                  PLACE_VALLEY); },
               line({WORD_PUT, OBJ_TOKEN}), {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
              {"the firefly with the jar near: taken", [] { procs[WORD_TAKE] = answer; lying(OBJ_JAR); },
                  line({WORD_PUT, OBJ_FIREFLY}),
               {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
          });
    // Shake: 2487 with 0 alone and 1 for a thing held; the wand has its own 2488; a thing not held
    // says 3463 naming it.
    check(p686, PLACE_BOLTHOLE,
          {
              {"alone", nullptr, line({WORD_SHAKE}), {{STOP_ARG, 2487, 0}}},
              {"something carried", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_SHAKE, OBJ_LIGHT_SOURCE}),
                  {{STOP_ARG, 2487, 1}}},
              {"the wand", [] { holding(OBJ_WAND); }, line({WORD_SHAKE, OBJ_WAND}), {{STOP, 2488, 0}}},
              {"something not carried", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_SHAKE, OBJ_LIGHT_SOURCE}),
                  {{STOP_ARG, 3463, OBJ_LIGHT_SOURCE}}},
          });
    // Trade: text 2801's argument goes by place: 0 in open air, 1 in the caves, 2 at the slide
    // junction, 3 at the arch junction; the grotto itself says 2802.
    check(p881, PLACE_BOLTHOLE,
          {
              {"alone: the word's second slot holds no thing", nullptr, line({WORD_TRADE}), {}, 0},
              {"not carried", [] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_TRADE, OBJ_LIGHT_SOURCE}), {}, 0},
              {"on the surface or far off", [] { holding(OBJ_LIGHT_SOURCE); bitmod('s', PLACE_BOLTHOLE,
                  PFLAG_OPEN_AIR); }, line({WORD_TRADE, OBJ_LIGHT_SOURCE}),
               {{STOP_ARG, 2801, 0}}},
              {"in the caves", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_TRADE, OBJ_LIGHT_SOURCE}), {{STOP_ARG,
                  2801, 1}}},
              {"near the grotto", [] { holding(OBJ_LIGHT_SOURCE); set_ref(VAR_HERE, PLACE_SLIDE_JUNCTION); },
                  line({WORD_TRADE, OBJ_LIGHT_SOURCE}),
               {{STOP_ARG, 2801, 2}}},
              {"at the arch", [] { holding(OBJ_LIGHT_SOURCE); set_ref(VAR_HERE, PLACE_ARCH_JUNCTION); },
                  line({WORD_TRADE, OBJ_LIGHT_SOURCE}),
               {{STOP_ARG, 2801, 3}}},
              {"in the grotto", [] { holding(OBJ_LIGHT_SOURCE); set_ref(VAR_HERE, PLACE_EXCHANGE_GROTTO); },
                  line({WORD_TRADE, OBJ_LIGHT_SOURCE}),
               {{STOP, 2802, 0}}},
          });
}

// Three uses of the again word: with a word after it, after an orphaned object, and alone.
TEST_F(Carrying, AgainAsR) {
    // "again" with a word after it: refused, and the command before is not
    // taken again.
    holding(OBJ_LIGHT_SOURCE);
    // A drop is read first so there is a command before that "again" could repeat.
    read(line({WORD_DROP, OBJ_LIGHT_SOURCE}));
    ASSERT_EQ(value[VAR_ARG1], WORD_DROP);
    // The again word with an object after it is refused with 1513.
    outcome o = read(line({WORD_AGAIN, OBJ_LIGHT_SOURCE}));
    EXPECT_EQ(o.texts, (texts{{TYPED, 1513, VAR_ARG2}}));
    EXPECT_EQ(o.loop, 1);
    // VAR_ARG1 still holds the again word, not the drop read before.
    EXPECT_EQ(value[VAR_ARG1], WORD_AGAIN);

    // "r" completing a thing named alone puts it down.
    fresh_world(PLACE_BOLTHOLE);
    holding(OBJ_LIGHT_SOURCE);
    // Only the object is read, and the orphan flag set below, as when the game is waiting for a
    // verb for that object.
    parse(line({OBJ_LIGHT_SOURCE}));
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN);
    // "r" finishes the orphaned command as a drop of that object.
    o = read("r");
    EXPECT_EQ(o.texts, texts{});
    // Nothing said and loop 0, so the command is ready for p7 to run.
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(value[VAR_ARG1], WORD_DROP);
    EXPECT_EQ(value[VAR_ARG2], OBJ_LIGHT_SOURCE);
    // The verb part reads as "drop" even though "r" was typed.
    EXPECT_EQ(wording({ARGV, 1987, VAR_ARG1}), "You drop ");
    // p7 runs the completed drop, which ends as a plain drop in the bolthole.
    EXPECT_EQ(call(p7).texts, acted);
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOLTHOLE);

    // Alone, it repeats the command before.
    fresh_world(PLACE_BOLTHOLE);
    // Alone, the again word replaces VAR_ARG1 with the word of the command before, here the
    // inventory word.
    read(line({WORD_INVENTORY}));
    read(line({WORD_AGAIN}));
    EXPECT_EQ(value[VAR_ARG1], WORD_INVENTORY);
}

// ---------------------------------------------------------------------------
// Throwing.

TEST_F(Carrying, Throwing) {
    // The lit throw of a vessel says a different second part (1989), then text 2261 with
    // VAR_VESSEL_STATE, which holds what the vessel held.
    const texts thrown_lit = {{ARGV, 1987, VAR_ARG1}, {ARGV, 1989, VAR_ARG2}, {TYPED, 2261, VAR_VESSEL_STATE}};
    // A throw with nothing to aim at lands at VAR_LANDING_PLACE, here the bolthole, and reads as a
    // drop.
    check(p836, PLACE_BOLTHOLE,
          {
              {"where it lands here, a drop", [] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_THROW, OBJ_LIGHT_SOURCE}),
                  acted, 1, 0,
               [] { EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_BOLTHOLE); }},
              {"a jug of water", [] { holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 3; }, line({WORD_THROW,
                  OBJ_VESSEL_MEDIUM}), thrown_lit, 1, 0,
               [] {
                   // The jug lands here and is left empty at 2; VAR_VESSEL_STATE keeps the 3 it
                   // held, and the place gets PFLAG_EXTRA_REMARK.
                   EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_BOLTHOLE);
                   EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2);
                   EXPECT_EQ(value[VAR_VESSEL_STATE], 3);
                   EXPECT_TRUE(bitest(PLACE_BOLTHOLE, PFLAG_EXTRA_REMARK));
               }},
              {"in the dark", [] { holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 3; light(false); },
                  line({WORD_THROW, OBJ_VESSEL_MEDIUM}),
               {{ARGV, 1987, VAR_ARG1}, {TYPED, 1988, VAR_ARG2}}, 1, 0, [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2); }},
              {"empty", [] { holding(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 2; }, line({WORD_THROW,
                  OBJ_VESSEL_MEDIUM}),
               {{ARGV, 1987, VAR_ARG1}, {TYPED, 1988, VAR_ARG2}}},
              {"the cask of nectar", [] { holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 6; }, line({WORD_THROW,
                  OBJ_VESSEL_LARGE}), thrown_lit, 1, 0,
               [] {
                   // The cask at 6 goes to 1, and the nectar it held lies in the bolthole.
                   EXPECT_EQ(value[OBJ_VESSEL_LARGE], 1);
                   EXPECT_EQ(location[OBJ_LIQUID_4], PLACE_BOLTHOLE);
               }},
              {"a jug that is not in hand stays where it is", [] { set_location(OBJ_VESSEL_MEDIUM,
                  PLACE_VALLEY); portable(OBJ_VESSEL_MEDIUM); value[OBJ_VESSEL_MEDIUM] = 3; },
               line({WORD_THROW, OBJ_VESSEL_MEDIUM}), {{TYPED, 1318, VAR_ARG2}}, 1, 0,
               [] {
                   // A jug not carried gives 1318 and is neither moved nor emptied.
                   EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_VALLEY);
                   EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 3);
               }},
              {"bread to the lynx", [] { holding(OBJ_BREAD); set_location(OBJ_LYNX,
                  PLACE_BOLTHOLE); value[OBJ_AXE] = 1; },
               line({WORD_THROW, OBJ_BREAD}), {{STOP, 1465, 0}}, 1, 0,
               [] {
                   // Bread to the lynx feeds it (lynx to 1), sets the axe from 1 to 0 and sends
                   // the bread offstage.
                   EXPECT_EQ(value[OBJ_LYNX], 1);
                   EXPECT_EQ(value[OBJ_AXE], 0);
                   EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE);
               }},
              {"bread to the prowler", [] { holding(OBJ_BREAD); set_location(OBJ_ATTACKER, PLACE_BOLTHOLE); },
                  line({WORD_THROW, OBJ_BREAD}),
               {{STOP, 1399, 0}}, 1, 0,
               [] {
                   // The prowler leaves the bread in the bolthole and is roused.
                   EXPECT_EQ(location[OBJ_BREAD], PLACE_BOLTHOLE);
                   EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
               }},
              {"bread to a calm eel", [] { holding(OBJ_BREAD); set_location(OBJ_EEL, PLACE_BOLTHOLE); },
                  line({WORD_THROW, OBJ_BREAD}),
               {{0, 1774, 0}}},
              {"bread with nobody about: a drop", [] { holding(OBJ_BREAD); }, line({WORD_THROW, OBJ_BREAD}), acted},
              {"ale without the cask", nullptr, line({WORD_THROW, OBJ_LIQUID_3}), {{TYPED, 1513, OBJ_LIQUID_3}}},
              {"the nectar in its cask", [] { holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 6; },
                  line({WORD_THROW, OBJ_LIQUID_4}),
               {{STOP, 2253, 0}}},
              {"the nectar elsewhere", nullptr, line({WORD_THROW, OBJ_LIQUID_4}), {{STOP_ARG, 1513, OBJ_LIQUID_4}}},
          });
}

// ---------------------------------------------------------------------------
// All objects.

TEST_F(Carrying, TakeAndDropAll) {
    // Three portable things and the statue, whose portable flag is cleared straight after lying
    // set it.
    fresh_world(PLACE_BOLTHOLE);
    for (int obj : {OBJ_OPENER, OBJ_LIGHT_SOURCE, OBJ_INGOT}) lying(obj);
    lying(OBJ_STATUE);
    bitmod('c', OBJ_STATUE, OFLAG_PORTABLE);
    // turn takes the first thing; finish_all runs the remaining rounds.
    turn(line({WORD_TAKE, OBJ_ALL}));
    texts rest = finish_all();
    // Two acted pairs: three portable things minus the one turn already took; the statue is passed
    // over with no reply.
    EXPECT_EQ(rest, (texts{acted[0], acted[1], acted[0], acted[1]}));
    for (int obj : {OBJ_OPENER, OBJ_LIGHT_SOURCE, OBJ_INGOT}) EXPECT_EQ(location[obj], PLACE_CARRIED) << obj;
    EXPECT_EQ(location[OBJ_STATUE], PLACE_BOLTHOLE);

    // Dropping all but one.
    turn(line({WORD_DROP, OBJ_ALL, WORD_EXCEPT, OBJ_LIGHT_SOURCE}));
    finish_all();
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_CARRIED);
    EXPECT_EQ(location[OBJ_OPENER], PLACE_BOLTHOLE);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_BOLTHOLE);

    // No room: the first refusal ends the iteration.
    fresh_world(PLACE_BOLTHOLE);
    for (int obj : {OBJ_OPENER, OBJ_LIGHT_SOURCE}) lying(obj);
    value[VAR_CARRIED_COUNT] = value[VAR_CARRY_LIMIT] = 8;
    // The first thing is refused with 1388, and nothing else is said.
    EXPECT_EQ(turn(line({WORD_TAKE, OBJ_ALL})).texts, (texts{{0, 1388, 0}}));
    // The refusal clears value_all, so no further object is tried.
    EXPECT_EQ(value_all, 0);
    EXPECT_EQ(location[OBJ_OPENER], PLACE_BOLTHOLE);

    // The summaries when nothing qualifies.
    struct {
        std::function<void()> setup;
        std::string command;
        texts said;
    } cases[] = {
        {nullptr, line({WORD_TAKE, OBJ_ALL}), {{STOP_ARG, 2682, 0}}},
        {[] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_TAKE, OBJ_ALL, WORD_EXCEPT, OBJ_LIGHT_SOURCE}), {{STOP_ARG, 2681,
            0}}},
        {[] { lying(OBJ_LIGHT_SOURCE); }, line({WORD_TAKE, OBJ_ALL_SCORING}), {{STOP_ARG, 2679, 0}}},
        {nullptr, line({WORD_DROP, OBJ_ALL}), {{STOP_ARG, 2682, 1}}},
        {[] {
             // A lightable candle at state 2 is the only thing held, and dropping all then gives
             // 3216.
             holding(OBJ_CANDLE);
             bitmod('s', OBJ_CANDLE, OFLAG_LIGHTABLE);
             value[OBJ_CANDLE] = 2;
         },
         line({WORD_DROP, OBJ_ALL}), {{STOP, 3216, 0}}},
        {[] { holding(OBJ_LIGHT_SOURCE); }, line({WORD_TAKE, OBJ_ALL, WORD_EXCEPT, OBJ_LIGHT_SOURCE}), {{STOP_ARG,
            1314, OBJ_LIGHT_SOURCE}}},
        {nullptr, line({WORD_TAKE, OBJ_ALL, WORD_EXCEPT}) + " flurbo", {{TYPED, 1351, VAR_ARG3}}},
    };
    // These run through turn, so the summaries are what the whole dispatch says.
    for (auto &c : cases) {
        fresh_world(PLACE_BOLTHOLE);
        if (c.setup) c.setup();
        EXPECT_EQ(turn(c.command).texts, c.said) << c.command;
    }
}

// ---------------------------------------------------------------------------
// The objects whose names lead a command.

void oil_in_jug() {
    // State 4 is the jug holding oil, as the winch case shows when pouring takes it back to the
    // empty 2.
    holding(OBJ_VESSEL_MEDIUM);
    value[OBJ_VESSEL_MEDIUM] = 4;
}

// p633 handles the oil typed as the first word of a command.
TEST_F(Carrying, TheOilAsAVerb) {
    // Away from the seep the oil must be in a vessel to hand; at the seep
    // it is to hand anyway.
    check(p633, PLACE_BOLTHOLE,
          {
              {"no oil to hand", nullptr, line({OBJ_LIQUID_2}), {{ARGV, 1513, OBJ_LIQUID_2}}},
              {"no oil, the flask carried", [] { holding(OBJ_FLASK); }, line({OBJ_LIQUID_2}), {{ARGV, 1513,
                  OBJ_LIQUID_2}, {0, 1896, 0}}},
          });
    // At the seep the winch takes oil (state 1) and the jug is emptied; the plant needs a vessel
    // (1405 or 3240); the gate, the creeper and the grille each have their own reply.
    check(p633, PLACE_OIL_SEEP,
          {
              {"the winch", [] { set_location(OBJ_WINCH, PLACE_OIL_SEEP); oil_in_jug(); }, line({OBJ_LIQUID_2,
                  OBJ_WINCH}), {{STOP, 2182, 0}}, 1, 0,
               [] {
                   EXPECT_EQ(value[OBJ_WINCH], 1);
                   EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2) << "poured out, quietly";
               }},
              {"the plant", [] { set_location(OBJ_PLANT, PLACE_OIL_SEEP); oil_in_jug(); }, line({OBJ_LIQUID_2,
                  OBJ_PLANT}), {{STOP, 1405, 0}}},
              {"nothing to pour it from", [] { set_location(OBJ_PLANT, PLACE_OIL_SEEP); }, line({OBJ_LIQUID_2,
                  OBJ_PLANT}), {{STOP, 3240, 0}}},
              {"the gate", [] { set_location(OBJ_GATE, PLACE_OIL_SEEP); }, line({OBJ_LIQUID_2, OBJ_GATE}), {{STOP,
                  2509, 0}}},
              {"the creeper", [] { set_location(OBJ_CREEPER, PLACE_OIL_SEEP); }, line({OBJ_LIQUID_2, OBJ_CREEPER}),
                  {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
              {"the grille from the thicket's heart",
               [] {
                   // VAR_HERE is moved to the thicket's heart, where the grille is placed and the
                   // funnel held at state 1.
                   set_ref(VAR_HERE, PLACE_HEART_OF_THICKET);
                   set_location(OBJ_GRILLE, PLACE_HEART_OF_THICKET);
                   holding(OBJ_FUNNEL);
                   value[OBJ_FUNNEL] = 1;
                   oil_in_jug();
               },
               line({OBJ_LIQUID_2, OBJ_GRILLE}), {{TYPED, 1739, OBJ_LIQUID_2}}, 1, 0,
               [] {
                   EXPECT_EQ(wording({TYPED, 1739, OBJ_LIQUID_2}),
                             "The grille is back at the gap. From the heart of the thicket you cannot oil it.\n");
               }},
          });
    // Alone at the seep: the next lone word says what to oil. A one-word
    // command's empty second slot goes into the tests all the same.
    fresh_world(PLACE_OIL_SEEP);
    // The oil alone at the seep leaves the command waiting for its object.
    const outcome o = call(p633, line({OBJ_LIQUID_2}));
    EXPECT_EQ(o.loop, 1);
    // The empty second slot is PARSE_NONE rather than any object.
    EXPECT_EQ(value[VAR_ARG2], PARSE_NONE);
    // The orphan flag set here is what lets the next lone word finish the command.
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));

    // Anything else: the reply by what it is, naming it as typed.
    static int variant_said = -1;
    // Each row is an object, its state and the variant of 2193 expected; the sword changes variant
    // between states 0 and 3, and the lamp gives 0.
    for (auto [obj, state, variant] : {std::tuple{OBJ_SWORD, 0, 1}, {OBJ_SWORD, 3, 2}, {OBJ_AXE, 0, 3}, {OBJ_OPENER,
        0, 4}, {OBJ_LIGHT_SOURCE, 0, 0}}) {
        fresh_world(PLACE_OIL_SEEP);
        // The hook keeps value[2193] at the time text 2193 is said, in the same way watch does for
        // 1988.
        say_hook = [](int q, int r, int a) {
            record_say(q, r, a);
            if (r == 2193) variant_said = value[2193];
        };
        lying(obj);
        value[obj] = state;
        // -1 shows a run that never said 2193.
        variant_said = -1;
        EXPECT_EQ(call(p633, line({OBJ_LIQUID_2, obj})).texts, (texts{{TYPED, 2193, VAR_ARG2}})) << obj;
        EXPECT_EQ(variant_said, variant) << obj;
    }
}

// Each object below is typed as the command's first word.
TEST_F(Carrying, TheOtherObjectsAsWords) {
    // The trapdoor at the glint grotto ends with 1705; the glimmer in the bolthole with 1806 and
    // argument 0.
    check(p171, PLACE_GLINT_GROTTO, {{"the trapdoor", nullptr, line({OBJ_TRAPDOOR}), {{STOP, 1705, 0}}}});
    check(p390, PLACE_BOLTHOLE, {{"the glimmer", nullptr, line({OBJ_GLIMMER}), {{STOP_ARG, 1806, 0}}}});
    // The bundle's replies go by the bundle being held, the bait crumbled, and a cask of nectar
    // carried.
    check(p661, PLACE_BOLTHOLE,
          {
              {"the bundle near, alone", [] { holding(OBJ_BUNDLE); }, line({OBJ_BUNDLE}), {{TYPED, 1343,
                  VAR_COMMAND_STATUS}}, 1, 0,
               [] { EXPECT_EQ(wording({TYPED, 1343, VAR_COMMAND_STATUS}), wording({STOP_ARG, 1343, 1})); }},
              {"the bundle after the bait", [] { bitmod('s', OBJ_BAIT, OFLAG_BAIT_CRUMBLED); }, line({OBJ_BUNDLE}),
                  {{STOP_ARG, 1343, 0}}},
              {"no bundle, the nectar about", [] { holding(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 6; },
                  line({OBJ_BUNDLE}),
               {{STOP_ARG, 3340, 0}}},
              {"no bundle", nullptr, line({OBJ_BUNDLE}), {{STOP_ARG, 3340, 1}}},
          });
    // Water with the bait held says 2739 and makes one draw; with the bait not held, or any other
    // thing, the procedure passes the command on with loop 0.
    check(p901, PLACE_BOLTHOLE,
          {
              {"water and the bait carried", [] { holding(OBJ_BAIT); }, line({OBJ_LIQUID_1, OBJ_BAIT}), {{STOP, 2739,
                  0}}, 1, 1},
              {"water and the bait elsewhere", nullptr, line({OBJ_LIQUID_1, OBJ_BAIT}), {}, 0},
              {"water and something else", nullptr, line({OBJ_LIQUID_1, OBJ_LIGHT_SOURCE}), {}, 0},
          });
    // The counter is static so the lambda stored in procs needs no capture.
    static int thrown = 0;
    // With the ball held, the plant and the ball go to the throw word; the counter shows it ran
    // exactly once.
    check(p677, PLACE_BOLTHOLE,
          {
              {"the plant and the ball: thrown",
                  [] { procs[WORD_THROW] = [] { thrown++; return 0; }; holding(OBJ_BALL); },
               line({OBJ_PLANT, OBJ_BALL}), {{STOP, 2740, 0}}, 1, 0, [] { EXPECT_EQ(thrown, 1); }},
              {"the plant and the bait", [] { holding(OBJ_BAIT); }, line({OBJ_PLANT, OBJ_BAIT}), {{STOP, 2739, 0}}, 1,
                  1},
              {"the plant and anything", nullptr, line({OBJ_PLANT, OBJ_LIGHT_SOURCE}), {{STOP, 2740, 0}}},
              {"the plant alone", nullptr, line({OBJ_PLANT}), {}, 0},
          });
}

// ---------------------------------------------------------------------------
// How things read.

TEST_F(Carrying, TheReplyReadsRightOnEveryRoad) {
    // Each wording call reads the texts as the harness writes them, without calling a procedure.
    fresh_world(PLACE_BOLTHOLE);
    holding(OBJ_LIGHT_SOURCE);
    // The words come from the parse, so the verb and the thing read as typed.
    parse(line({WORD_TAKE, OBJ_LIGHT_SOURCE}));
    EXPECT_EQ(wording({ARGV, 1987, VAR_ARG1}) + wording({ARGV, 1988, VAR_ARG2}), "You take the lamp.\n");
    // The same texts follow the other words typed: "get" and "lantern".
    parse("get lantern");
    EXPECT_EQ(wording({ARGV, 1987, VAR_ARG1}) + wording({ARGV, 1988, VAR_ARG2}), "You get the lantern.\n");
    // A word and an object's state, as other procedures say it: the door
    // closed or oiled, the rod passing for the wand.
    EXPECT_EQ(wording({SAY_ARG, 1987, WORD_CLOSE}) + wording({ARGV, 1988, OBJ_DOOR}), "You close the door.\n");
    // The oil object as the argument of 1987 reads as the verb "oil".
    EXPECT_EQ(wording({ARGV, 1987, OBJ_LIQUID_2}) + wording({ARGV, 1988, OBJ_DOOR}), "You oil the door.\n");
    // The wand read directly, as the rod's reply names it when it passes for the wand.
    EXPECT_EQ(wording({ARGV, 1988, OBJ_WAND}), "the wand.\n");
    // The first words of what happens to a thing sent elsewhere.
    EXPECT_EQ(wording({ARGV, 2036, VAR_ARG2}), "The lantern");
    EXPECT_EQ(wording({ARGV, 2036, OBJ_FLASK}), "The flask");
}

// Every other object, in states 0 to 20, must have a carried and a lying description that differ.
TEST_F(Carrying, EveryThingInPlayReadsCarriedAndLyingInEachState) {
    // The words and markers that are never anywhere have no descriptions.
    const auto never_in_play = [](int obj) {
        // Kept out are the all words, the pronoun, the markers and the spare range of objects from
        // OBJ_SPARE_174 to OBJ_SPARE_192.
        return obj == OBJ_ALL || obj == OBJ_PHANTOM || obj == OBJ_MARK_142 || obj == OBJ_MARK_155 || obj == OBJ_PRONOUN ||
               obj == OBJ_ALL_SCORING || within(obj, OBJ_SPARE_174, OBJ_SPARE_192);
    };
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) {
        if (never_in_play(obj)) continue;
        for (int state = 0; state <= 20; state++) {
            // Each state is set before both readings, so the two descriptions are for the same
            // state.
            value[obj] = state;
            set_location(obj, PLACE_CARRIED);
            // Text {0, obj, 0} reads the thing's description; carried and lying give different
            // wordings.
            const std::string brief = wording({0, obj, 0});
            set_location(obj, PLACE_BOLTHOLE);
            const std::string placed = wording({0, obj, 0});
            EXPECT_FALSE(brief.empty()) << obj;
            EXPECT_FALSE(placed.empty()) << obj;
            // Matching wordings would mean one of the two descriptions was missing for that state.
            EXPECT_NE(brief, placed) << obj;
        }
    }
    // A few states told apart.
    struct {
        // A row: the object, its state, whether it is carried, and the exact line expected.
        int obj, state;
        bool carried;
        std::string reads;
    } states[] = {
        {OBJ_VESSEL_MEDIUM, 2, true, "A stoneware jug, empty\n"},
        {OBJ_VESSEL_MEDIUM, 3, false, "A stoneware jug full of water stands here.\n"},
        {OBJ_VESSEL_LARGE, 8, true, "An oak cask, half full of water\n"},
        {OBJ_LIGHT_SOURCE, 1, false, "A tin lamp with a glass chimney stands here, lit.\n"},
        {OBJ_OPAL, 5, true, "A blue opal\n"},
        {OBJ_HEADING, 3, true, "A lodestone needle in a glass case, pointing east\n"},
        {OBJ_GLIMMER, 8, false, "A faint glimmer flickers away to the north-west.\n"},
        {OBJ_ROD, 0, true, "A slender wand\n"},
        {OBJ_URN, 2, false, "The urn strikes the ground and shatters into pieces!\n"},
    };
    // Rows set the state and location and read the description directly, with no procedure run
    // between them.
    for (auto &s : states) {
        value[s.obj] = s.state;
        // carried picks PLACE_CARRIED; otherwise the thing lies in the bolthole.
        set_location(s.obj, s.carried ? PLACE_CARRIED : PLACE_BOLTHOLE);
        EXPECT_EQ(wording({0, s.obj, 0}), s.reads) << s.obj << " in state " << s.state;
    }
}

}  // namespace
