// Waving, the cloth's words, the mechanisms, the object words, and the
// words of one reply: tables of (situation, command) -> (texts, place,
// loop, draws), with the states each word sets.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "words_table.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;


using Things = WordsTest;

// Builds a setup step that moves the player by writing VAR_HERE and sets PFLAG_LIT on that place,
// then runs more, if given, after both. Because more runs once VAR_HERE is written, a nested step
// such as the PFLAG_CREATURE_FREE flag given with PLACE_TIMED_STAIR in the horn table applies to
// the place the player has just been put in.
std::function<void()> at(int place, std::function<void()> more = nullptr) {
    return [place, more] {
        set_ref(VAR_HERE, place);
        bitmod('s', place, PFLAG_LIT);
        if (more) more();
    };
}
// Returns a step that puts each object at whatever VAR_HERE holds when the step runs, not when it
// is built. Inside with() it must therefore follow any at() step: with({wand,
// at(PLACE_UPPER_CHAMBER), lies({OBJ_FIREFLY})}) leaves the firefly in the upper chamber, while
// the reverse order would leave it wherever VAR_HERE pointed before.
std::function<void()> lies(std::vector<int> objs) {
    return [objs] {
        for (int o : objs) location[o] = value[VAR_HERE];
    };
}
// Returns a step that carries each object and also sets OFLAG_PORTABLE on it. The step is built
// once and can be run many times, as the wand tests do after each fresh_world.
std::function<void()> holds(std::vector<int> objs) {
    return [objs] {
        for (int o : objs) {
            carry(o);
            bitmod('s', o, OFLAG_PORTABLE);
        }
    };
}
// Combines steps into one that runs them in the given order. Order matters whenever a later step
// reads state an earlier one writes, as lies() reads VAR_HERE.
std::function<void()> with(std::vector<std::function<void()>> steps) {
    return [steps] {
        for (const auto &s : steps) s();
    };
}
// Writes the plain value slot of e. The same value array is indexed by objects, places, variables
// and texts, as value[OBJ_GATE], value[PLACE_YARD], value[VAR_PHASE] and value[2289] show below.
std::function<void()> state(int e, int s) {
    return [e, s] { value[e] = s; };
}
// Sets bit f of entity e through bitmod with 's'. Elsewhere the tests clear bits with 'c' and read
// them with bitest.
std::function<void()> flag(int e, int f) {
    return [e, f] { bitmod('s', e, f); };
}

// --- Waving ------------------------------------------------------------------

TEST_F(Things, TheSceptreTurnsTheHourglass) {
    // Starts in the timekeeper's room with the sceptre carried. The lines that follow set state
    // the first wave is expected to reset, so each assertion after the call shows one thing that
    // wave undoes.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    carry(OBJ_SCEPTRE);
    // Marks every place from the stair bottom to the hoard ledge, both ends included, as visited
    // and hinted. The loop after the wave then checks that both flags are cleared across the whole
    // range.
    for (int p = PLACE_STAIR_BOTTOM; p <= PLACE_HOARD_LEDGE; p++) {
        bitmod('s', p, PFLAG_HINT_AVAILABLE);
        bitmod('s', p, PFLAG_VISITED);
    }
    // Nonzero gate, yard and gatehouse states and a set countdown warning. The wave must bring
    // each state back to zero and clear the warning.
    value[OBJ_GATE] = 1;
    value[PLACE_YARD] = value[PLACE_GATEHOUSE] = 2;
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED);
    // call runs one word procedure on a built command line. It returns what was said, the loop
    // value, the final place and how many random draws were made.
    outcome o = call(p906, line({WORD_WAVE, OBJ_SCEPTRE}));
    EXPECT_EQ(o.texts, texts({{0, 3496, 0}, {0, 2469, 0}, {0, 2471, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(o.draws, 1);
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_TIMEKEEPERS_ROOM);
    EXPECT_TRUE(bitest(OBJ_HOURGLASS, OFLAG_SEEN));
    // The hourglass state is random, so only its range from 25 to 34 is fixed.
    EXPECT_TRUE(within(value[OBJ_HOURGLASS], 25, 34));
    EXPECT_EQ(value[PLACE_TIMEKEEPERS_ROOM], 1);
    EXPECT_EQ(value[2467], 1);
    // Both flags must be clear for every place in the range. The place number is streamed into the
    // failure message so a failure names it.
    for (int p = PLACE_STAIR_BOTTOM; p <= PLACE_HOARD_LEDGE; p++) EXPECT_FALSE(bitest(p,
        PFLAG_HINT_AVAILABLE) || bitest(p, PFLAG_VISITED)) << p;
    EXPECT_EQ(value[OBJ_GATE], 0);
    EXPECT_EQ(value[PLACE_YARD] + value[PLACE_GATEHOUSE], 0);
    EXPECT_EQ(value[PLACE_TIMED_STAIR], 1);
    EXPECT_FALSE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_COUNTDOWN_WARNED));
    // While the sand runs, the sceptre does nothing more here.
    o = call(p906, line({WORD_WAVE, OBJ_SCEPTRE}));
    // A second wave while the sand runs says 2469 and then ends with STOP on 2466. No draw is
    // made, so the hourglass state is not drawn again.
    EXPECT_EQ(o.texts, texts({{0, 2469, 0}, {STOP, 2466, 0}}));
    EXPECT_EQ(o.draws, 0);
}

TEST_F(Things, TheSceptreInTheDarkLeavesTheHourglassOutOfPlay) {
    // Waved in the dark, the countdown starts but the hourglass never comes;
    // later, in the light, its state is past the one that brings it.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    carry(OBJ_SCEPTRE);
    // light(false) darkens the current place before the wave. The first reply becomes 2470 instead
    // of the lit 3496 and 2469, and 2471 still follows.
    light(false);
    EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_SCEPTRE})).texts, texts({{0, 2470, 0}, {0, 2471, 0}}));
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_OFFSTAGE);
    // The countdown still starts in the dark: the state is drawn into the same 25 to 34 range, and
    // only the location stays offstage.
    EXPECT_TRUE(within(value[OBJ_HOURGLASS], 25, 34));
    light(true);
    // Back in the light, the running countdown gives the same STOP reply as the lit test's second
    // wave.
    EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_SCEPTRE})).texts, texts({{0, 2469, 0}, {STOP, 2466, 0}}));
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_OFFSTAGE);
    // The countdown run out (state 1), the sceptre turns it again, but
    // still does not bring it.
    value[OBJ_HOURGLASS] = 1;
    // With state 1 the wave gives 2469 followed by 2471, the same two texts the first lit wave
    // ended with, but without its opening 3496.
    EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_SCEPTRE})).texts, texts({{0, 2469, 0}, {0, 2471, 0}}));
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_OFFSTAGE);

    // Each row gives a setup step (nullptr for none), the command, the place the player must end
    // in and the texts said. When a fifth and sixth number follow, they are the expected loop and
    // draws, in the order the file's header names. Rows ending in {}, 0 expect nothing said and
    // loop 0.
    table(p907, PLACE_THREE_WAY_CHAMBER,
         {
             {holds({OBJ_SCEPTRE}), line({WORD_WAVE, OBJ_SCEPTRE}), PLACE_THREE_WAY_CHAMBER, {{0, 2469, 0}}},
             {with({holds({OBJ_SCEPTRE}), [] { light(false); }}), line({WORD_WAVE, OBJ_SCEPTRE}),
                 PLACE_THREE_WAY_CHAMBER, {{0, 2470, 0}}},
             {with({holds({OBJ_SCEPTRE}), flag(PLACE_THREE_WAY_CHAMBER, PFLAG_OPEN_AIR)}), line({WORD_WAVE,
                 OBJ_SCEPTRE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2468, 0}}},
             {lies({OBJ_SCEPTRE}), line({WORD_WAVE, OBJ_SCEPTRE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
}

TEST_F(Things, WavingTheClothAndWhatCannotBeWaved) {
    // The third number of a said entry is its variant. The cloth's text 2661 comes as variant 0
    // with the cloth plainly here, variant 1 when it is beaten and in state 3, and variant 2 in
    // state 2.
    table(p906, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_CLOTH}), line({WORD_WAVE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2661, 0}}},
             {with({lies({OBJ_CLOTH}), state(OBJ_CLOTH, 3), flag(OBJ_CLOTH, OFLAG_CLOTH_BEATEN)}), line({WORD_WAVE,
                 OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER,
              {{STOP_ARG, 2661, 1}}},
             {with({lies({OBJ_CLOTH}), state(OBJ_CLOTH, 2)}), line({WORD_WAVE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP_ARG, 2661, 2}}},
             {nullptr, line({WORD_WAVE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2142, 0}}},
             {with({lies({OBJ_LIZARD}), flag(OBJ_LIZARD, OFLAG_ADDRESSABLE)}), line({WORD_WAVE}),
                 PLACE_THREE_WAY_CHAMBER,
              {{TYPED, 2825, VAR_ARG2}}},
             {lies({OBJ_MIRROR}), line({WORD_WAVE}), PLACE_THREE_WAY_CHAMBER, {{0, 2141, 0}, {STOP, LINE_BREAK, 0}}},
             {nullptr, line({WORD_WAVE, WORD_SKY}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             // What no one could lift: where the look names it, the verb's
             // reply to it (its kind's, or the stock line); elsewhere, the
             // refusal. One draw either way.
             {lies({OBJ_LIGHT_SOURCE}), line({WORD_WAVE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER,
                 {{SAY_ARG | SAY_ARGVAR, 1997, VAR_ARG1}, {TYPED, 1998, VAR_ARG2}}, 1, 1},
             {with({lies({OBJ_LIZARD}), flag(OBJ_LIZARD, OFLAG_ADDRESSABLE)}), line({WORD_WAVE, OBJ_LIZARD}),
                 PLACE_THREE_WAY_CHAMBER, {{TYPED, 3408, VAR_ARG2}}, 1, 1},
             {nullptr, line({WORD_WAVE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1315, 0}}, 1, 1},
             {with({lies({OBJ_LIGHT_SOURCE}), flag(OBJ_LIGHT_SOURCE, OFLAG_PORTABLE)}), line({WORD_WAVE,
                 OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1318, VAR_ARG2}}},
             {holds({OBJ_LIGHT_SOURCE}), line({WORD_WAVE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER,
              {{0, REPLY_NOTHING_COMES, 0}}},
             {with({holds({OBJ_SWORD}), [] { light(false); }}), line({WORD_WAVE, OBJ_SWORD}), PLACE_THREE_WAY_CHAMBER,
                 {{TYPED, 2140, VAR_ARG2}}},
         });
    EXPECT_TRUE(bitest(OBJ_MIRROR, OFLAG_MIRROR_WAVED_AT));  // the mirror remembers every use of the third chunk
    // The lizard waved at is answered as a creature (the text's last pair).
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // The with() step is built and invoked at once, giving the same lizard setup as the table row.
    with({lies({OBJ_LIZARD}), flag(OBJ_LIZARD, OFLAG_ADDRESSABLE)})();
    call(p906, line({WORD_WAVE, OBJ_LIZARD}));
    // value[3408] holds the variant chosen for text 3408, the same convention the last test checks
    // against c.variant. Integer halving accepts either 6 or 7, so the test fixes the pair but not
    // which member was taken.
    EXPECT_EQ(value[3408] / 2, 3);
    // A blade in the light is aimed like an attack: the shared aiming.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    holds({OBJ_SWORD})();
    // Unlike the dark table row, which replies with 2140, the lit case is checked only by its loop
    // value.
    EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_SWORD})).loop, 1);
}

TEST_F(Things, TheWand) {
    // Kept as a reusable step: the table rows nest it in with(), and the later scenarios call it
    // directly after each fresh_world.
    const auto wand = holds({OBJ_WAND});
    // The wand's reply depends on what lies here and where. The rift gives 1985 unless the phase
    // is PHASE_HOURGLASS, the span gives 1571, and the ravine gives its own text. The lookout
    // point moves the player to the changing room, the firefly in the upper chamber gives 2429,
    // and a firefly in state 1 gives 3476.
    table(p906, PLACE_THREE_WAY_CHAMBER,
         {
             {with({wand, at(PLACE_RING_WALK_550)}), line({WORD_WAVE, OBJ_WAND}), PLACE_RING_WALK_550, {{STOP, 2418,
                 0}}},
             {with({wand, lies({OBJ_RIFT})}), line({WORD_WAVE, OBJ_WAND}), PLACE_THREE_WAY_CHAMBER,
                 {{ARG | SAY_ARGVAR, 1985, OBJ_RIFT}}},
             {with({wand, lies({OBJ_RIFT}), state(VAR_PHASE, PHASE_HOURGLASS)}), line({WORD_WAVE, OBJ_WAND}),
                 PLACE_THREE_WAY_CHAMBER, {{0, REPLY_NOTHING_COMES, 0}}},
             {with({wand, lies({OBJ_SPAN})}), line({WORD_WAVE, OBJ_WAND}), PLACE_THREE_WAY_CHAMBER, {{ARG, 1571, 0}}},
             {with({wand, lies({OBJ_SPAN}), state(VAR_PHASE, PHASE_HOURGLASS)}), line({WORD_WAVE, OBJ_WAND}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
             {with({wand, lies({OBJ_RAVINE})}), line({WORD_WAVE, OBJ_WAND}), PLACE_THREE_WAY_CHAMBER, {{0, OBJ_RAVINE,
                 0}}},
             {with({wand, at(PLACE_LOOKOUT_POINT)}), line({WORD_WAVE, OBJ_WAND}), PLACE_CHANGING_ROOM, {{ARG, 2316,
                 0}}},
             {with({wand, at(PLACE_UPPER_CHAMBER), lies({OBJ_FIREFLY})}), line({WORD_WAVE, OBJ_WAND}),
                 PLACE_UPPER_CHAMBER, {{STOP, 2429, 0}}},
             {with({wand, lies({OBJ_FIREFLY}), state(OBJ_FIREFLY, 1)}), line({WORD_WAVE, OBJ_WAND}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 3476, 0}}},
             {with({wand, state(2488, 1)}), line({WORD_WAVE, OBJ_WAND}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2491, 0}},
                 1, 1},
         });
    // The rift: bridged by the first wave, unbridged by the second.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    wand();
    // The rift is placed here as a fixture, so the first wave's clearing of OFLAG_FIXTURE and the
    // second wave's restoring of it can both be seen.
    location[OBJ_RIFT] = PLACE_THREE_WAY_CHAMBER;
    bitmod('s', OBJ_RIFT, OFLAG_FIXTURE);
    call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(value[OBJ_RIFT], 1);
    EXPECT_FALSE(bitest(OBJ_RIFT, OFLAG_FIXTURE));
    // The bridge is placed by hand before the second wave, so its being sent offstage shows the
    // unbridging as well as the rift's state returning to 0.
    location[OBJ_BRIDGE] = PLACE_THREE_WAY_CHAMBER;
    call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(value[OBJ_RIFT], 0);
    EXPECT_TRUE(bitest(OBJ_RIFT, OFLAG_FIXTURE));
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_OFFSTAGE);
    // The ravine steps by two: its own line says 1, then 3.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    wand();
    location[OBJ_RAVINE] = PLACE_THREE_WAY_CHAMBER;
    // Worked through: the ravine's state starts at 0, and the first wave sets it to 2 and leaves
    // the bridge here. The second wave takes the state back to 0, sends the bridge offstage and
    // marks the ravine a fixture.
    call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(value[OBJ_RAVINE], 2);
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_THREE_WAY_CHAMBER);
    const outcome o = call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(o.texts, texts({{0, OBJ_RAVINE, 0}}));
    EXPECT_EQ(value[OBJ_RAVINE], 0);
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_OFFSTAGE);
    EXPECT_TRUE(bitest(OBJ_RAVINE, OFLAG_FIXTURE));
    // Its own line tells of the bridge appearing (1) and fading (3).
    value[OBJ_RAVINE] = 1;
    // Setting the state by hand before rendering shows that wording() reads value[OBJ_RAVINE] at
    // the moment it runs.
    EXPECT_NE(wording({0, OBJ_RAVINE, 0}).find("springs"), std::string::npos);
    value[OBJ_RAVINE] = 3;
    EXPECT_NE(wording({0, OBJ_RAVINE, 0}).find("fades"), std::string::npos);
    // The span stands once waved at.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    wand();
    location[OBJ_SPAN] = PLACE_THREE_WAY_CHAMBER;
    call(p906, line({WORD_WAVE, OBJ_WAND}));
    // One wave raises the span's state from 0 to 1. The table row with PHASE_HOURGLASS shows the
    // same wave there gives only REPLY_NOTHING_COMES with STOP.
    EXPECT_EQ(value[OBJ_SPAN], 1);
    // The free firefly flits between the cleft and the upper chamber.
    fresh_world(PLACE_UPPER_CHAMBER);
    wand();
    location[OBJ_FIREFLY] = PLACE_UPPER_CHAMBER;
    call(p906, line({WORD_WAVE, OBJ_WAND}));
    // Only the move from the upper chamber to the cleft is checked here. The table row with state
    // 1 shows that a firefly elsewhere gets STOP 3476 instead.
    EXPECT_EQ(location[OBJ_FIREFLY], PLACE_CLEFT);
}

TEST_F(Things, TheWandBetweenTheChangingRoomAndTheLookout) {
    fresh_world(PLACE_CHANGING_ROOM);
    holds({OBJ_WAND})();
    // From the changing room the wave moves the player to the lookout with a redraw. It also sets
    // two flags: one on the room left from, and one marking a terrace remark as due.
    outcome o = call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2315, 0}}));
    EXPECT_EQ(o.place, PLACE_LOOKOUT_POINT);
    EXPECT_EQ(o.draws, 24);  // every dune's closed ways drawn anew
    EXPECT_EQ(o.loop, 1);
    EXPECT_TRUE(bitest(PLACE_CHANGING_ROOM, PFLAG_WAND_LEFT_FROM));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_TERRACE_REMARK_DUE));
    // The return trip gives 2316, brings the player back to the changing room and makes no draws
    // at all.
    o = call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2316, 0}}));
    EXPECT_EQ(o.place, PLACE_CHANGING_ROOM);
    EXPECT_EQ(o.draws, 0);
    // Clearing the remark-due bit and setting the remark-made bit switches both replies from
    // variant 0 to variant 1 on the next round trip. The due bit is then not set again.
    bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_TERRACE_REMARK_DUE);
    bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_TERRACE_REMARK_MADE);
    o = call(p906, line({WORD_WAVE, OBJ_WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2315, 1}}));
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_TERRACE_REMARK_DUE));
    EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_WAND})).texts, texts({{ARG, 2316, 1}}));
}

TEST_F(Things, TheWandWavedIdly) {
    // Once in a hundred, after the rift has been crossed, in a closed place:
    // a shower of sparks, once; in the dark it passes unseen. The draw is
    // made every time.
    std::set<int> seen;
    // Tries seeds in turn until both possible first replies have appeared, giving up after seed
    // 1999. Each run starts from fresh_world, so only the seed differs between runs.
    for (int seed = 1; seed < 2000 && seen.size() < 2; seed++) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        holds({OBJ_WAND})();
        bitmod('s', OBJ_RIFT, OFLAG_RIFT_REMEMBERED);
        // rseed is set after fresh_world, so the draw inside p906 follows this seed and can be
        // repeated.
        rseed = seed;
        const outcome o = call(p906, line({WORD_WAVE, OBJ_WAND}));
        // Every run draws exactly once, whether or not the shower is chosen.
        EXPECT_EQ(o.draws, 1);
        // front() relies on the lit reply always saying something; the set records which first
        // text each seed produced.
        seen.insert(o.texts.front().text);
        if (o.texts.front().text == 2379) {
            // Seeing the shower sets a game flag, and with that flag set a second wave in the same
            // world falls back to REPLY_NOTHING_COMES with STOP.
            EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_SHOWER_SEEN));
            // The next time, never again.
            EXPECT_EQ(call(p906, line({WORD_WAVE, OBJ_WAND})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));
            // In the dark, the same draw ends the turn in silence.
            fresh_world(PLACE_THREE_WAY_CHAMBER);
            holds({OBJ_WAND})();
            bitmod('s', OBJ_RIFT, OFLAG_RIFT_REMEMBERED);
            light(false);
            // Reusing the seed after light(false) makes this the same draw as the lit run that
            // gave the shower.
            rseed = seed;
            const outcome dark = call(p906, line({WORD_WAVE, OBJ_WAND}));
            EXPECT_EQ(dark.texts, texts{});
            EXPECT_EQ(dark.loop, 1);
        }
    }
    // Exactly two first replies may occur, REPLY_NOTHING_COMES and 2379, and both must occur; any
    // third reply fails here.
    EXPECT_EQ(seen, (std::set<int>{REPLY_NOTHING_COMES, 2379}));
}

// --- The cloth's words ----------------------------------------------------

TEST_F(Things, ClimbAndBoard) {
    // Climbing answers by place. The east rim and lower slope give 2312, the mire gives 1826
    // variant 3, and the western wood and road give variant 0. A cloth in state 1 gives 2231, and
    // the bare chamber gives 1506 with one draw.
    table(p139, PLACE_THREE_WAY_CHAMBER,
         {
             {at(PLACE_EAST_RIM), line({WORD_CLIMB}), PLACE_EAST_RIM, {{STOP, 2312, 0}}},
             {at(PLACE_LOWER_SLOPE), line({WORD_CLIMB, WORD_UP}), PLACE_LOWER_SLOPE, {{STOP, 2312, 0}}},
             {at(PLACE_MIRE), line({WORD_CLIMB}), PLACE_MIRE, {{STOP_ARG, 1826, 3}}},  // no trees grow in it
             {at(PLACE_WESTERN_WOOD), line({WORD_CLIMB}), PLACE_WESTERN_WOOD, {{STOP_ARG, 1826, 0}}},
             {at(PLACE_ROAD), line({WORD_CLIMB, OBJ_TREE}), PLACE_ROAD, {{STOP_ARG, 1826, 0}}},
             {with({lies({OBJ_CLOTH}), state(OBJ_CLOTH, 1)}), line({WORD_CLIMB}), PLACE_THREE_WAY_CHAMBER, {{0, 2231,
                 0}}},
             {nullptr, line({WORD_CLIMB}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1506, 0}}, 1, 1},
             {nullptr, line({WORD_CLIMB, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // Boarding with the ferry and the griffin both here carries the player to the far shore. The
    // griffin alone gives 1752 followed by a line break, in variant 1 only when the place is open
    // air.
    table(p719, PLACE_THREE_WAY_CHAMBER,
         {
             {with({lies({OBJ_CLOTH}), state(OBJ_CLOTH, 1)}), line({WORD_BOARD}), PLACE_THREE_WAY_CHAMBER, {{0, 2231,
                 0}}},
             {lies({OBJ_FERRY, OBJ_GRIFFIN}), line({WORD_BOARD}), PLACE_FAR_SHORE, {{0, 1641, 0}}},
             {lies({OBJ_GRIFFIN}), line({WORD_BOARD}), PLACE_THREE_WAY_CHAMBER, {{ARG, 1752, 0}, {0, LINE_BREAK, 0}}},
             {with({lies({OBJ_GRIFFIN}), flag(PLACE_THREE_WAY_CHAMBER, PFLAG_OPEN_AIR)}), line({WORD_BOARD,
                 OBJ_GRIFFIN}), PLACE_THREE_WAY_CHAMBER,
              {{ARG, 1752, 1}, {0, LINE_BREAK, 0}}},
             {nullptr, line({WORD_BOARD}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // The griffin boarded before the last trial ends the game there, with
    // no score report.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // Boarding the griffin outside the end-game phase sets quitting to 1.
    location[OBJ_GRIFFIN] = PLACE_THREE_WAY_CHAMBER;
    call(p719, line({WORD_BOARD}));
    EXPECT_EQ(quitting, 1);
    // In the last trial it carries the player to the Litany.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_GRIFFIN] = PLACE_THREE_WAY_CHAMBER;
    // In PHASE_END_GAME the same boarding moves the player to PLACE_INTRO and changes the phase.
    // It also sends the carried light source to PLACE_GONE and leaves quitting at 0.
    value[VAR_PHASE] = PHASE_END_GAME;
    carry(OBJ_LIGHT_SOURCE);
    const outcome o = call(p719, line({WORD_BOARD}));
    EXPECT_EQ(o.place, PLACE_INTRO);
    EXPECT_EQ(value[VAR_PHASE], 7);
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_GONE);
    EXPECT_EQ(quitting, 0);
    // The ferry is used once.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_FERRY] = PLACE_THREE_WAY_CHAMBER;
    // After one boarding, the ferry's location is PLACE_OFFSTAGE.
    call(p719, line({WORD_BOARD, OBJ_FERRY}));
    EXPECT_EQ(location[OBJ_FERRY], PLACE_OFFSTAGE);
}

TEST_F(Things, RollAndUnroll) {
    // Builds a setup that lays the cloth here in cloth state s; both rolling and unrolling read
    // that state.
    const auto cloth = [](int s) { return with({lies({OBJ_CLOTH}), state(OBJ_CLOTH, s)}); };
    // Rolling gives 2176 in state 0, 2179 in state 1 and 2177 in state 3. With no cloth here
    // nothing is said and the loop is 0.
    table(p730, PLACE_THREE_WAY_CHAMBER,
         {
             {cloth(0), line({WORD_ROLL}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2176, 0}}},
             {cloth(1), line({WORD_ROLL, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2179, 0}}},
             {cloth(3), line({WORD_ROLL}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2177, 0}}},
             {nullptr, line({WORD_ROLL}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    EXPECT_EQ(value[OBJ_CLOTH], 0);
    // Unrolling depends on the place first. The bastion and door approach give 2655 in variants 0
    // and 1, and a cramped place gives 2178. The summit gives 2235, or 2236 with the grounded
    // flag, and the sands give 2237. At the gulf edge 3368 is added only while the far gulf edge
    // is unvisited.
    table(p874, PLACE_THREE_WAY_CHAMBER,
         {
             {cloth(1), line({WORD_UNROLL}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2176, 2}}},
             {with({holds({OBJ_CLOTH})}), line({WORD_UNROLL}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2180, 0}}},
             {with({at(PLACE_BASTION), cloth(0)}), line({WORD_UNROLL}), PLACE_BASTION, {{STOP_ARG, 2655, 0}}},
             {with({at(PLACE_DOOR_APPROACH), cloth(0)}), line({WORD_UNROLL}), PLACE_DOOR_APPROACH, {{STOP_ARG, 2655,
                 1}}},
             {with({cloth(0), flag(PLACE_THREE_WAY_CHAMBER, PFLAG_CRAMPED)}), line({WORD_UNROLL}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 2178, 0}}},
             {with({at(PLACE_SUMMIT), cloth(0), flag(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_CLOTH_GROUNDED)}),
                 line({WORD_UNROLL}), PLACE_SUMMIT, {{STOP, 2236, 0}}},
             {with({at(PLACE_SUMMIT), cloth(0)}), line({WORD_UNROLL}), PLACE_SUMMIT, {{STOP, 2235, 0}}},
             {with({at(PLACE_EDGE_OF_SANDS), cloth(0)}), line({WORD_UNROLL}), PLACE_EDGE_OF_SANDS, {{STOP, 2237, 0}}},
             {with({at(PLACE_GULF_EDGE), cloth(0)}), line({WORD_UNROLL}), PLACE_GULF_EDGE, {{ARG, 2177, 2}, {0, 3368,
                 0}}},
             {with({at(PLACE_GULF_EDGE), cloth(0), flag(PLACE_FAR_GULF_EDGE, PFLAG_VISITED)}), line({WORD_UNROLL}),
                 PLACE_GULF_EDGE, {{ARG, 2177, 2}}},
             {cloth(0), line({WORD_UNROLL, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{ARG, 2177, 2}}},
         });
    EXPECT_EQ(value[OBJ_CLOTH], 2);
    // Beaten clean, it lies spread as 3; the gust takes it off the sands.
    fresh_world(PLACE_EDGE_OF_SANDS);
    cloth(0)();
    // The beaten bit is the only difference from the table's plain unroll, which left the cloth in
    // state 2.
    bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_BEATEN);
    call(p874, line({WORD_UNROLL}));
    EXPECT_EQ(value[OBJ_CLOTH], 3);
    EXPECT_EQ(location[OBJ_CLOTH], PLACE_ABYSS_EDGE);
}

// --- Mechanisms -------------------------------------------------------------

TEST_F(Things, KnockingIsCountedAtTheHoardDoor) {
    // Two knocks answered by silence, a third by a voice, a fourth by the
    // prowler; the count starts again on arrival.
    fresh_world(PLACE_HOARD_DOOR);
    // The doors are placed here. Naming them in the second knock gives the same reply as a bare
    // knock.
    location[OBJ_HOARD_DOORS] = PLACE_HOARD_DOOR;
    EXPECT_EQ(call(p520, line({WORD_KNOCK})).texts, texts({{STOP, 2510, 0}}));
    EXPECT_EQ(call(p520, line({WORD_KNOCK, OBJ_HOARD_DOORS})).texts, texts({{STOP, 2510, 0}}));
    // The third knock changes the reply to 2511 and returns loop 1 instead of ending with STOP.
    outcome o = call(p520, line({WORD_KNOCK}));
    EXPECT_EQ(o.texts, texts({{0, 2511, 0}}));
    EXPECT_EQ(o.loop, 1);
    o = call(p520, line({WORD_KNOCK}));
    // first() compares only the first two texts, so whatever follows 2102 on the fourth knock is
    // not pinned down.
    EXPECT_EQ(first(o.texts, 2), texts({{0, 2511, 0}, {0, 2102, 0}}));
    // The fourth knock poses Q_DEATH and leaves value[2510] at 0.
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
    EXPECT_EQ(value[2510], 0);
    // Each of the three knock texts must render to nonempty wording.
    for (int t : {2510, 2511, 2102}) EXPECT_FALSE(wording({0, t, 0}).empty());
    // While the hourglass runs, only the plain knocks.
    fresh_world(PLACE_HOARD_DOOR);
    location[OBJ_HOARD_DOORS] = PLACE_HOARD_DOOR;
    // An hourglass state of 20 keeps each of four knocks on the plain 2510 reply.
    value[OBJ_HOURGLASS] = 20;
    for (int k = 0; k < 4; k++) EXPECT_EQ(call(p520, line({WORD_KNOCK})).texts, texts({{STOP, 2510, 0}}));
}

TEST_F(Things, KnockAndUse) {
    // Knocking on the knocker gives 2289, on a plain door 2510, and on the rune slab in state 1 it
    // gives 2287. Knocking on a carried light source says nothing, with loop 0.
    table(p520, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_KNOCKER}), line({WORD_KNOCK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2289, 0}}},
             {lies({OBJ_DOOR}), line({WORD_KNOCK, OBJ_DOOR}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2510, 0}}},
             {with({lies({OBJ_RUNE_SLAB}), state(OBJ_RUNE_SLAB, 1)}), line({WORD_KNOCK}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP, 2287, 0}}},
             {holds({OBJ_LIGHT_SOURCE}), line({WORD_KNOCK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // The rune door: open or shut as the door's places say, on either side,
    // whatever the slab's own state.
    const auto door = [](int here, int open, int slab) {
        // Puts the slab at here, writes the door's openness into that place's own value, and sets
        // the slab's state separately, so rows can make the two disagree. For example,
        // door(PLACE_BEYOND_RUNE_DOOR, 0, 1) still gets the shut reply 2510.
        return [=] {
            location[OBJ_RUNE_SLAB] = here;
            value[here] = open;
            value[OBJ_RUNE_SLAB] = slab;
        };
    };
    table(p520, PLACE_RUNE_DOOR,
          {
              {door(PLACE_RUNE_DOOR, 0, 0), line({WORD_KNOCK, OBJ_RUNE_SLAB}), PLACE_RUNE_DOOR, {{STOP, 2510, 0}}},
              {door(PLACE_RUNE_DOOR, 1, 0), line({WORD_KNOCK}), PLACE_RUNE_DOOR, {{STOP, 2287, 0}}},
          });
    table(p520, PLACE_BEYOND_RUNE_DOOR,
          {
              {door(PLACE_BEYOND_RUNE_DOOR, 0, 1), line({WORD_KNOCK, OBJ_RUNE_SLAB}), PLACE_BEYOND_RUNE_DOOR,
               {{STOP, 2510, 0}}},
              {door(PLACE_BEYOND_RUNE_DOOR, 1, 0), line({WORD_KNOCK, OBJ_RUNE_SLAB}), PLACE_BEYOND_RUNE_DOOR,
               {{STOP, 2287, 0}}},
          });
    // Knocking with nothing to knock on: the fallback.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // With nothing here to knock on, only loop 1 is checked.
    EXPECT_EQ(call(p520, line({WORD_KNOCK})).loop, 1);

    // Lays OBJ_LIQUID_4 and obj here together; the use rows vary obj and the creeper's seen bit.
    const auto nectar_by = [](int obj) { return with({lies({OBJ_LIQUID_4, obj})}); };
    // Using the knocker gives 2286 then 2289, or 2290 alone once value[2289] is 1 and the hoard
    // doors are in state 2. With the liquid near and the creeper seen, each object has its own
    // text. The winder falls to 3327 once it carries OFLAG_TRIED_WITH_NECTAR.
    table(p879, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_KNOCKER}), line({WORD_USE, OBJ_KNOCKER}), PLACE_THREE_WAY_CHAMBER, {{0, 2286, 0}, {STOP, 2289,
                 0}}},
             {with({lies({OBJ_KNOCKER}), state(2289, 1), state(OBJ_HOARD_DOORS, 2)}), line({WORD_USE, OBJ_KNOCKER}),
                 PLACE_THREE_WAY_CHAMBER,
              {{STOP, 2290, 0}}},
             {nectar_by(OBJ_WINDER), line({WORD_USE, OBJ_WINDER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1360, 0}}},
             {nectar_by(OBJ_WICK), line({WORD_USE, OBJ_WICK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1902, VAR_ARG1}}},
             {with({nectar_by(OBJ_WINDER), flag(OBJ_CREEPER, OFLAG_SEEN)}), line({WORD_USE, OBJ_WINDER}),
                 PLACE_THREE_WAY_CHAMBER,
              {{0, 3323, 0}, {STOP, LINE_BREAK, 0}}},
             {with({nectar_by(OBJ_WICK), flag(OBJ_CREEPER, OFLAG_SEEN)}), line({WORD_USE, OBJ_WICK}),
                 PLACE_THREE_WAY_CHAMBER,
              {{0, 3324, 0}, {STOP, LINE_BREAK, 0}}},
             {with({nectar_by(OBJ_MEDALLION), flag(OBJ_CREEPER, OFLAG_SEEN)}), line({WORD_USE, OBJ_MEDALLION}),
                 PLACE_THREE_WAY_CHAMBER,
              {{0, 3329, 0}, {STOP, LINE_BREAK, 0}}},
             {with({nectar_by(OBJ_WATERSKIN), flag(OBJ_CREEPER, OFLAG_SEEN)}), line({WORD_USE, OBJ_WATERSKIN}),
                 PLACE_THREE_WAY_CHAMBER,
              {{0, 3325, 0}, {STOP, LINE_BREAK, 0}}},
             {with({nectar_by(OBJ_URN), flag(OBJ_CREEPER, OFLAG_SEEN)}), line({WORD_USE, OBJ_URN}),
                 PLACE_THREE_WAY_CHAMBER,
              {{0, 3332, 0}, {STOP, LINE_BREAK, 0}}},
             {with({nectar_by(OBJ_WINDER), flag(OBJ_CREEPER, OFLAG_SEEN), flag(OBJ_WINDER, OFLAG_TRIED_WITH_NECTAR)}),
                 line({WORD_USE, OBJ_WINDER}), PLACE_THREE_WAY_CHAMBER,
              {{STOP, 3327, 0}}},
             {lies({OBJ_WINDER}), line({WORD_USE, OBJ_WINDER}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1902, VAR_ARG1}}},
         });
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    nectar_by(OBJ_WINDER)();
    bitmod('s', OBJ_CREEPER, OFLAG_SEEN);
    // Using the winder with the liquid near and the creeper seen sets OFLAG_TRIED_WITH_NECTAR on
    // it, the bit the table's 3327 row sets by hand.
    call(p879, line({WORD_USE, OBJ_WINDER}));
    EXPECT_TRUE(bitest(OBJ_WINDER, OFLAG_TRIED_WITH_NECTAR));
    // The knocker named but not near: the fallback.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p879, line({WORD_USE, OBJ_KNOCKER})).loop, 1);
}

TEST_F(Things, TalkAndTheRuneDoorWords) {
    // Talking gives 1908 when the attacker is felled and aged, at the rune door, or to the tablet.
    // It gives 3328 to the winder and 1540 with the sprite here; otherwise it gives 1909 with the
    // typed word.
    table(p866, PLACE_THREE_WAY_CHAMBER,
         {
             {[] { value[VAR_ATTACKER_FELLED] = 1; bitmod('s', VAR_ATTACKER_FELLED, VFLAG_ATTACKER_FELLED_AGED); }, line({WORD_TALK}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1908, 0}}},
             {lies({OBJ_WINDER}), line({WORD_TALK, OBJ_WINDER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3328, 0}}},
             {nullptr, line({WORD_TALK, OBJ_LETTERING}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {at(PLACE_RUNE_DOOR), line({WORD_TALK}), PLACE_RUNE_DOOR, {{STOP, 1908, 0}}},
             {lies({OBJ_SPRITE}), line({WORD_TALK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1540, 0}}},
             {lies({OBJ_TABLET}), line({WORD_TALK, OBJ_TABLET}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1908, 0}}},
             {nullptr, line({WORD_TALK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1909, VAR_ARG1}}},
         });
    // Anything else named: the fallback.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    holds({OBJ_LIGHT_SOURCE})();
    // Talking to a carried light source must end with loop 1 and never say the generic 1909, which
    // sets it apart from the bare talk row.
    const outcome o = call(p866, line({WORD_TALK, OBJ_LIGHT_SOURCE}));
    EXPECT_EQ(o.loop, 1);
    for (const said &t : o.texts) EXPECT_NE(t.text, 1909);

    // Saying WORD_GADRUN at the slab gives 2501 then 2502 while PLACE_RUNE_DOOR's value is 0. Once
    // that value is 1, it gives 1350 with one draw.
    table(p689, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_RUNE_SLAB}), line({WORD_GADRUN}), PLACE_THREE_WAY_CHAMBER, {{ARG, 2501, WORD_GADRUN}, {STOP,
                 2502, 0}}},
             {with({lies({OBJ_RUNE_SLAB}), state(PLACE_RUNE_DOOR, 1)}), line({WORD_GADRUN}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP_ARG, 1350, WORD_GADRUN}}, 1, 1},
         });
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_RUNE_SLAB] = PLACE_THREE_WAY_CHAMBER;
    // One utterance sets both PLACE_RUNE_DOOR and PLACE_GALLERY_FORK to 1.
    call(p689, line({WORD_GADRUN}));
    EXPECT_EQ(value[PLACE_RUNE_DOOR], 1);
    EXPECT_EQ(value[PLACE_GALLERY_FORK], 1);
    // The Keln word that shuts the door acts only at the door, once it is
    // open.
    fresh_world(PLACE_RUNE_DOOR);
    value[PLACE_RUNE_DOOR] = 1;
    // At the open door p60 returns loop 1 and sets the door's value to 0. In the chamber it
    // returns loop 0 and the value stays 1.
    EXPECT_EQ(call(p60, line({WORD_DUBREL})).loop, 1);
    EXPECT_EQ(value[PLACE_RUNE_DOOR], 0);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[PLACE_RUNE_DOOR] = 1;
    EXPECT_EQ(call(p60, line({WORD_DUBREL})).loop, 0);
    EXPECT_EQ(value[PLACE_RUNE_DOOR], 1);
}

// --- Object words -------------------------------------------------------------

TEST_F(Things, WindAndCut) {
    // Winding gives 1729 with the winder here and 1919 without it.
    table(p271, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_WINDER}), line({WORD_WIND}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1729, 0}}},
             {nullptr, line({WORD_WIND}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1919, 0}}},
         });
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_WINDER] = PLACE_THREE_WAY_CHAMBER;
    // Naming the winder raises its state from 0 to 1.
    call(p271, line({WORD_WIND, OBJ_WINDER}));
    EXPECT_EQ(value[OBJ_WINDER], 1);

    // Two held-blade setups, reused across the rows and the web scenario.
    const auto axe = holds({OBJ_AXE}), sword = holds({OBJ_SWORD});
    // Cutting with no target says nothing, with loop 0. A tree gives 1824 with the axe and 2522
    // with the sword. The creeper goes through 1809, 2208 and REPLY_CANNOT_DO_THAT as its state
    // rises from 0 to 2, and the web through 1785, 1803 and 1810.
    table(p172, PLACE_THREE_WAY_CHAMBER,
         {
             {axe, line({WORD_CUT}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {nullptr, line({WORD_CUT, OBJ_TREE}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1807, 0}}},
             {with({axe, lies({OBJ_TREE})}), line({WORD_CUT, OBJ_TREE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1824, 0}}},
             {with({sword, lies({OBJ_TREE})}), line({WORD_CUT, OBJ_TREE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2522, 0}}},
             {sword, line({WORD_CUT, WORD_CANOPY}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2522, 0}}},
             {with({sword, lies({OBJ_LIZARD}), flag(OBJ_LIZARD, OFLAG_ADDRESSABLE)}), line({WORD_CUT, OBJ_LIZARD}),
                 PLACE_THREE_WAY_CHAMBER,
              {{STOP, 1333, 0}}},
             {sword, line({WORD_CUT, OBJ_REEDS}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1824, 0}}},
             {with({sword, lies({OBJ_LADDER})}), line({WORD_CUT, OBJ_LADDER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1808,
                 0}}},
             {with({sword, at(PLACE_CREEPER_HALL)}), line({WORD_CUT, OBJ_CREEPER}), PLACE_CREEPER_HALL, {{STOP, 1809,
                 0}}, 1, 1},
             {with({sword, at(PLACE_CREEPER_HALL), state(OBJ_CREEPER, 1)}), line({WORD_CUT, OBJ_CREEPER}),
                 PLACE_CREEPER_HALL, {{STOP, 2208, 0}}},
             {with({sword, at(PLACE_CREEPER_HALL), state(OBJ_CREEPER, 2)}), line({WORD_CUT, OBJ_CREEPER}),
                 PLACE_CREEPER_HALL, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
             {with({sword, at(PLACE_PLANT_HOLLOW)}), line({WORD_CUT, OBJ_PLANT}), PLACE_PLANT_HOLLOW, {{STOP, 1809,
                 0}}, 1, 1},
             {with({sword, at(PLACE_PLANT_RIM), state(OBJ_PLANT, 1)}), line({WORD_CUT, OBJ_PLANT}), PLACE_PLANT_RIM,
                 {{STOP, 1809, 0}}, 1, 1},
             {with({sword, at(PLACE_PLANT_RIM)}), line({WORD_CUT, OBJ_PLANT}), PLACE_PLANT_RIM, {}, 0},
             {with({sword, at(PLACE_LITTLE_LABYRINTH_457)}), line({WORD_CUT, OBJ_WEB}), PLACE_LITTLE_LABYRINTH_457,
                 {{STOP, 1785, 0}}},
             {with({sword, at(PLACE_LITTLE_LABYRINTH_457), state(OBJ_WEB, 1)}), line({WORD_CUT, OBJ_WEB}),
                 PLACE_LITTLE_LABYRINTH_457, {{STOP, 1803, 0}}},
             {with({sword, at(PLACE_LITTLE_LABYRINTH_457), state(OBJ_WEB, 2)}), line({WORD_CUT, OBJ_WEB}),
                 PLACE_LITTLE_LABYRINTH_457, {{STOP, 1810, 0}}},
         });
    fresh_world(PLACE_LITTLE_LABYRINTH_457);
    sword();
    value[OBJ_WEB] = 1;
    // Cutting the web in state 1 advances it to 2 and puts the sprite in the labyrinth place.
    call(p172, line({WORD_CUT, OBJ_WEB}));
    EXPECT_EQ(location[OBJ_SPRITE], PLACE_LITTLE_LABYRINTH_457);
    EXPECT_EQ(value[OBJ_WEB], 2);
    // Not an object: the fallback answers.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    sword();
    EXPECT_EQ(call(p172, line({WORD_CUT, WORD_MIST})).loop, 1);
}

TEST_F(Things, TheHornCallsTheProwler) {
    const auto horn = holds({OBJ_HORN});
    // A horn lying here gives 3463, and a held horn in open air or on the ring walk gives 1817. In
    // the plain chamber it gives 1818. The stairway with theft scale 4 gives 1819 and the
    // attacker's own text, and scale 3 with attacker state 5 gives 1837.
    table(p64, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_BLOW}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {lies({OBJ_HORN}), line({WORD_BLOW, OBJ_HORN}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 3463, OBJ_HORN}}},
             {with({horn, flag(PLACE_THREE_WAY_CHAMBER, PFLAG_OPEN_AIR)}), line({WORD_BLOW, OBJ_HORN}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1817, 0}}},
             {with({horn, at(PLACE_RING_WALK_550)}), line({WORD_BLOW, OBJ_HORN}), PLACE_RING_WALK_550, {{STOP, 1817,
                 0}}},
             {horn, line({WORD_BLOW, OBJ_HORN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1818, 0}}},
             {with({horn, at(PLACE_STAIRWAY), state(VAR_THEFT_SCALE, 4)}), line({WORD_BLOW, OBJ_HORN}), PLACE_STAIRWAY,
              {{ARG, 1819, 7}, {0, OBJ_ATTACKER, 0}}},
             {with({horn, at(PLACE_TIMED_STAIR, flag(PLACE_TIMED_STAIR, PFLAG_CREATURE_FREE)), state(VAR_THEFT_SCALE,
                 6)}),
              line({WORD_BLOW, OBJ_HORN}), PLACE_TIMED_STAIR, {{STOP, 1818, 0}}},
             {with({horn, state(VAR_THEFT_SCALE, 3), state(OBJ_ATTACKER, 5)}), line({WORD_BLOW, OBJ_HORN}),
                 PLACE_THREE_WAY_CHAMBER,
              {{ARG | SAY_ARGVAR, 1837, OBJ_ATTACKER}}},
         });
    // These are read after the table's last row, in which the theft scale is 3 and the attacker's
    // state is 5.
    EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
    EXPECT_EQ(value[VAR_ATTACK_ESCAPE_CHANCE], 0);
    EXPECT_EQ(value[VAR_ATTACK_CHANCE], 100);
    // Blown high on the stair: the call grows, up to nine, and the weaker
    // prowler comes as strong as it.
    fresh_world(PLACE_STAIRWAY);
    horn();
    value[VAR_THEFT_SCALE] = 4;
    value[1720] = 0;
    // Worked through: scale 4 on the stairway rises to 7, the attacker arrives here with state 7
    // to match, and value[1720] goes from 0 to 1.
    call(p64, line({WORD_BLOW, OBJ_HORN}));
    EXPECT_EQ(value[VAR_THEFT_SCALE], 7);
    EXPECT_EQ(location[OBJ_ATTACKER], PLACE_STAIRWAY);
    EXPECT_EQ(value[OBJ_ATTACKER], 7);
    EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
    EXPECT_EQ(value[1720], 1);
    fresh_world(PLACE_TIMED_STAIR);
    horn();
    value[VAR_THEFT_SCALE] = 6;
    bitmod('s', PLACE_TIMED_STAIR, PFLAG_CREATURE_FREE);
    call(p64, line({WORD_BLOW, OBJ_HORN}));
    // At the creature-free timed stair, scale 6 rises to 9, the same rise of three as on the
    // stairway.
    EXPECT_EQ(value[VAR_THEFT_SCALE], 9);
    // In the dark he comes unseen.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    horn();
    value[VAR_THEFT_SCALE] = 2;
    light(false);
    // In the dark only 1819 is said, in variant 2, and the attacker is not marked roused.
    EXPECT_EQ(call(p64, line({WORD_BLOW, OBJ_HORN})).texts, texts({{ARG, 1819, 2}}));
    EXPECT_FALSE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
}

// A light-word procedure that says REPLY_VERY_WELL with SAY_STOP and returns 0, so the turn ends
// on its reply.
int lit_it() {
    say(SAY_STOP, REPLY_VERY_WELL, 0);
    return 0;
}
// A light-word procedure that says nothing, leaving the turn open so the sunstone's reply 3362
// follows.
int did_nothing() { return 0; }

TEST_F(Things, Kindle) {
    // Kindle alone gives 3361. An absent sunstone is refused with the typed name and one draw, a
    // sunstone lying here gives 3362, and one set down gives 3363.
    table(p78, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_KINDLE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3361, 0}}},
             {nullptr, line({WORD_KINDLE, OBJ_SUNSTONE}), PLACE_THREE_WAY_CHAMBER,
              {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
             {lies({OBJ_SUNSTONE}), line({WORD_KINDLE, OBJ_SUNSTONE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3362, 0}}},
             {with({lies({OBJ_SUNSTONE}), flag(OBJ_SUNSTONE, OFLAG_SUNSTONE_SET_DOWN)}), line({WORD_KINDLE,
                 OBJ_SUNSTONE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3363, 0}}},
         });
    // The lamp goes to the light word; only when that leaves the turn open
    // does the sunstone's reply follow.
    const std::vector<std::pair<game_proc, texts>> light_words = {{lit_it, {{STOP, REPLY_VERY_WELL, 0}}},
                                                                   {did_nothing, {{STOP, 3362, 0}}}};
    for (const auto &[light_word, expected] : light_words) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        // Installed after fresh_world, so WORD_LIGHT runs this test's procedure when p78 hands the
        // lamp on.
        procs[WORD_LIGHT] = light_word;
        location[OBJ_LIGHT_SOURCE] = PLACE_THREE_WAY_CHAMBER;
        EXPECT_EQ(call(p78, line({WORD_KINDLE, OBJ_LIGHT_SOURCE})).texts, expected);
    }
}

// --- Words of one reply and short words ---------------------------------------

TEST_F(Things, WordsOfOneReply) {
    // Pairs a word procedure with the word it is called with and the one text it must answer.
    struct one {
        game_proc p;
        int word, text;
    };
    // WORD_ACCEPT and WORD_DECLINE go through different procedures yet share text 1999.
    const std::vector<one> all = {
        {p787, WORD_HUM, 2010}, {p525, WORD_CREDITS, 3220}, {p930, WORD_WHERE, 1759}, {p355, WORD_SMELL, 1377},
        {p273, WORD_DANCE, REPLY_NO_SENSE}, {p406, WORD_YAWN, 1444}, {p409, WORD_SECRETS, 1567},
        {p541, WORD_PRAY, 1358}, {p779,
            WORD_LAUGH, 1734},
        {p748, WORD_CRY, 1731}, {p821, WORD_SIT, 2164}, {p757, WORD_NEWS, 1937}, {p944, WORD_ACCEPT, 1999}, {p613,
            WORD_DECLINE, 1999},
        {p828, WORD_WAKE, 1854}, {p354, WORD_MORE, 1966}, {p834, WORD_HELLO, 2543}, {p156, WORD_TRANSCRIPT, 2586},
            {p635, WORD_NOTRANSCRIPT, 2599},
        {p161, WORD_CLUE, 1881}, {p849, WORD_SORRY, 3364}, {p293, WORD_EVERYTHING, 3212}, {p886, WORD_ABOUT, 1943},
            {p471, WORD_DISPLAY, 3239},
    };
    // Twisting alone asks what (drawn as the refusal it stands for); a thing
    // the place does not name is refused.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // Twisting with no object gives 2702 with the typed word and makes one draw.
    const outcome twist = call(p216, line({WORD_TWIST}));
    EXPECT_EQ(twist.texts, texts({{TYPED, 2702, VAR_ARG1}}));
    EXPECT_EQ(twist.draws, 1);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // A light source that is not here is refused with REPLY_CANNOT_DO_THAT.
    EXPECT_EQ(call(p216, line({WORD_TWIST, OBJ_LIGHT_SOURCE})).texts, texts({{STOP, REPLY_CANNOT_DO_THAT, 0}}));
    // Each word gets a fresh world, so no state carries between words. Each must say exactly its
    // text with STOP, return loop 1 and render to nonempty wording.
    for (const one &x : all) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        const outcome o = call(x.p, line({x.word}));
        EXPECT_EQ(o.texts, texts({{STOP, x.text, 0}})) << x.word;
        EXPECT_EQ(o.loop, 1);
        EXPECT_FALSE(wording(o.texts[0]).empty()) << x.text;
    }
    // Pondering names the word as typed.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    // call also accepts raw typed input. Text 2448 is said with the typed word, so its wording
    // must contain "think".
    const outcome o = call(p34, "think");
    EXPECT_EQ(o.texts, texts({{TYPED, 2448, VAR_ARG1}}));
    EXPECT_NE(wording(o.texts[0]).find("think"), std::string::npos);
}

TEST_F(Things, ShortWords) {
    // A bare leave gives 2066 with one draw, and any second word gives 2065.
    table(p164, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_LEAVE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2066, 0}}, 1, 1},
             // "Leave" takes its second word as typed, never as a word of the
             // vocabulary: "leave out" is answered as "leave lamp" is.
             {nullptr, line({WORD_LEAVE, WORD_OUT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2065, 0}}},
             {nullptr, line({WORD_LEAVE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2065, 0}}},
         });
    // Mending the urn alone here says nothing, and a crack with the waterskin here gives 1435 with
    // the typed word. The cloth gives 2018, in variant 0, or variant 1 when beaten.
    table(p324, PLACE_THREE_WAY_CHAMBER,
         {
             {lies({OBJ_URN}), line({WORD_MEND, OBJ_URN}), PLACE_THREE_WAY_CHAMBER, {}, 0},  // mended as its shards, which are not here
             {lies({OBJ_WATERSKIN}), line({WORD_MEND, WORD_CRACK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1435, VAR_ARG2}}},
             {lies({OBJ_CLOTH}), line({WORD_MEND, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2018, 0}}},
             {with({lies({OBJ_CLOTH}), flag(OBJ_CLOTH, OFLAG_CLOTH_BEATEN)}), line({WORD_MEND, OBJ_CLOTH}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2018, 1}}},
             {lies({OBJ_URN}), line({WORD_MEND}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {nullptr, line({WORD_MEND, OBJ_URN}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {holds({OBJ_LIGHT_SOURCE}), line({WORD_MEND, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // The urn is mended as its shards: the shards near count.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_SHARDS] = PLACE_THREE_WAY_CHAMBER;
    // With the shards here, mending the urn answers with 1435, and the second argument becomes
    // OBJ_SHARDS rather than OBJ_URN.
    EXPECT_EQ(call(p324, line({WORD_MEND, OBJ_URN})).texts, texts({{TYPED, 1435, VAR_ARG2}}));
    EXPECT_EQ(arg2(), OBJ_SHARDS);
    // A bare explore says nothing, with loop 0. Explore with a word gives REPLY_NO_SENSE and one
    // draw.
    table(p592, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_EXPLORE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {nullptr, line({WORD_EXPLORE, WORD_HOLLOW}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
         });
    // Searching gives 1356 alone, with the floor, or with a snag here. Searching a tree says
    // nothing unless the question-replied bit is set, and an absent snag also gives nothing.
    table(p215, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_SEARCH}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1356, 0}}},
             {nullptr, line({WORD_SEARCH, WORD_FLOOR}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1356, 0}}},
             {nullptr, line({WORD_SEARCH, OBJ_TREE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {[] { bitmod('s', VAR_QUESTION, VFLAG_QUESTION_REPLIED); }, line({WORD_SEARCH, OBJ_TREE}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1356, 0}}},
             {lies({OBJ_SNAG}), line({WORD_SEARCH, OBJ_SNAG}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1356, 0}}},
             {nullptr, line({WORD_SEARCH, OBJ_SNAG}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // Goodbye says 1883 twice, first in variant 0 and then in variant 1.
    table(p833, PLACE_THREE_WAY_CHAMBER, {{nullptr, line({WORD_GOODBYE}), PLACE_THREE_WAY_CHAMBER, {{ARG, 1883, 0},
        {ARG, 1883, 1}}}});
    // Wander gives 2865 variant 0 alone or with around, and variant 1 with a direction.
    table(p213, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_WANDER}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2865, 0}}},
             {nullptr, line({WORD_WANDER, WORD_AROUND}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2865, 0}}},
             {nullptr, line({WORD_WANDER, WORD_NORTH}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 2865, 1}}},
         });
    // "Maybe" draws its variant: one draw, evenly 0..2.
    std::set<int> variants;
    // Forty-nine seeds each give one text and one draw. The collected variants must be exactly 0,
    // 1 and 2, so each appears at least once and no other does.
    for (int seed = 1; seed < 50; seed++) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        rseed = seed;
        const outcome o = call(p551, line({WORD_MAYBE}));
        ASSERT_EQ(o.texts.size(), 1u);
        EXPECT_EQ(o.draws, 1);
        variants.insert(o.texts[0].arg);
    }
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
}

// --- Things the look names -----------------------------------------------

// Whole turns at real places: where the look names the thing a word
// procedure would refuse, the reply is the thing's own, draws as the
// refusal it stands for did, and names the thing as typed.
TEST_F(Things, TheLookNamesItAndTheWordAnswersItAsWhatItIs) {
    // One whole-turn case: the place, extra setup, the command as typed, the expected text, and
    // its variant (-1 skips that check). It also holds the draw count and a word the wording must
    // contain.
    struct refused_thing_case {
        int here;
        std::function<void()> setup;
        const char *command;
        int text;     // the reply (said with the typed word)
        int variant;  // its variant, -1: any
        long draws;
        const char *says;  // in the reply's wording
    };
    const std::vector<refused_thing_case> cases = {
        // Water the look names, thrown with no vessel of it to hand: water's
        // own reply, plain as the denial it stands for.
        {PLACE_STREAMBED, nullptr, "throw water", 3414, 4, 0, "water"},
        // A place whose flag of the creatures' number is set, eaten.
        {PLACE_DEPOSIT, [] { bitmod('s', PLACE_DEPOSIT, PFLAG_HINT_AVAILABLE); }, "eat cottage", 3296, -1, 0,
         "cottage"},
        // A creature the look names, pushed and eaten.
        {PLACE_DEPOSIT, [] { location[OBJ_LIZARD] = PLACE_DEPOSIT; bitmod('s', OBJ_LIZARD, OFLAG_ADDRESSABLE); },
         "push lizard", 3291, -1, 1, "lizard"},
        {PLACE_DEPOSIT, [] { location[OBJ_LIZARD] = PLACE_DEPOSIT; bitmod('s', OBJ_LIZARD, OFLAG_ADDRESSABLE); },
         "eat lizard", 3296, 14, 0, "lizard"},
        // A place named by name: another, then the place here.
        {PLACE_VALLEY, nullptr, "go streambed", 3567, -1, 1, "streambed"},
        {PLACE_VALLEY, nullptr, "go valley", 3567, 2, 0, "valley"},
        // Another word for an object near is said back as typed.
        {PLACE_DEPOSIT, [] { location[OBJ_FUSE] = PLACE_DEPOSIT; bitmod('s', OBJ_FUSE, OFLAG_PORTABLE); },
         "wave coil", 1318, -1, 0, "coil"},
        {PLACE_DEPOSIT, [] { location[OBJ_BRAND] = PLACE_DEPOSIT; bitmod('s', OBJ_BRAND, OFLAG_PORTABLE); },
         "throw firebrand", 1318, -1, 0, "firebrand"},
    };
    for (const refused_thing_case &c : cases) {
        fresh_world(c.here);
        if (c.setup) c.setup();
        // turn is given the command as typed, unlike call, which is given a procedure and a built
        // line.
        const outcome o = turn(c.command);
        // The label puts the command and the place into every failure message.
        const std::string where = std::string(c.command) + " at " + std::to_string(c.here);
        ASSERT_EQ(o.texts.size(), 1u) << where;
        // Every case must say exactly one text, given with the typed second word.
        EXPECT_EQ(o.texts[0], (said{TYPED, c.text, VAR_ARG2})) << where;
        // The variant is read from value[c.text], the slot that holds a text's chosen variant.
        if (c.variant >= 0) {
            EXPECT_EQ(value[c.text], c.variant) << where;
        }
        EXPECT_EQ(o.draws, c.draws) << where;
        EXPECT_NE(wording(o.texts[0]).find(c.says), std::string::npos) << where << ": " << wording(o.texts[0]);
        EXPECT_EQ(o.loop, 1) << where;
    }
    // With water in hand, throwing water still empties the vessel.
    fresh_world(PLACE_STREAMBED);
    carry(OBJ_VESSEL_MEDIUM);
    // Water carried in the medium vessel is emptied by the same command that gives water's own
    // reply when no vessel holds any.
    value[OBJ_VESSEL_MEDIUM] = VESSEL_WATER;
    turn("throw water");
    EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], VESSEL_EMPTY);
    // The sword's runes, read by naming the sword where it is set: too
    // faint to read, as reading the engraving says; the draw of the reply
    // it stands for is kept.
    fresh_world(PLACE_QUIET_POCKET);
    location[OBJ_SWORD] = PLACE_QUIET_POCKET;
    // Reading the sword where it is set gives 3447 with STOP and still makes one draw.
    const outcome o = turn("read sword");
    EXPECT_EQ(o.texts, (texts{{STOP, 3447, 0}}));
    EXPECT_EQ(o.draws, 1);
}

}  // namespace
