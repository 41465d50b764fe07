// Drinking, tasting, pouring, filling and giving.
#include "words_fixture.h"

namespace {

using namespace game_test;


using Drinking = WordsTest;
using Pouring = WordsTest;
using Filling = WordsTest;
using Giving = WordsTest;


// Drinking at a source: the water of the place, a draw for the reserve.
TEST_F(Drinking, AtASourceByThePlace) {
    // Each place is paired with the variant that drinking there must store in value[1363]. The
    // expected text is the same for all six places, so only that stored variant tells them apart.
    // For example, the still pool must leave 1 and the valley must leave 0.
    const std::pair<int, int> variants[] = {{PLACE_FAR_SHORE, 5}, {PLACE_STILL_POOL, 1}, {PLACE_RUNE_DOOR, 3},
                                            {PLACE_DEPOSIT, 2},   {PLACE_FOOT_OF_FALLS, 4}, {PLACE_VALLEY, 0}};
    // Each place is checked on its own, with a new command set up on every pass. The streamed
    // place number names which entry failed.
    for (auto [place, variant] : variants) {
        // Only the drink word is given, with no source named. The routine therefore has to work
        // out the water from the place alone.
        command_at(place, {WORD_CONSUME_LIQUID});
        source();
        // Starting the reserve at 100 keeps the result well below the 1800 limit that FromAVessel
        // checks. The range asserted below then reflects this one drink, not the limit.
        value[VAR_RESERVE] = 100;
        // call runs p227 and gathers what it produced. That includes the texts said and the number
        // of random draws, both checked below.
        outcome o = call(p227);
        // The text carries variant 0 in its own field. The variant actually chosen is read back
        // from value[1363] on the next line.
        EXPECT_EQ(o.texts, (std::vector<said>{{ARG, 1363, 0}})) << place;
        EXPECT_EQ(value[1363], variant) << place;
        // Each drink must make exactly one draw. No draw, or a second one anywhere on the path,
        // fails this for every place.
        EXPECT_EQ(o.draws, 1) << place;
        // The reserve is checked against a range, not one value, because the amount depends on the
        // single draw counted above.
        EXPECT_TRUE(within(value[VAR_RESERVE], 900, 1199)) << place;
    }
}

// The words for a source mean water only where that source is; "take"
// with "drink" counts as one word.
TEST_F(Drinking, WordsForTheSources) {
    // Each row gives, in order: a name, the place, the command words, a setup, the texts expected,
    // a count, an optional check run afterwards, and sometimes a routine in a last field. Off its
    // own place, a spring word gives no text and a count of 0, and arg2 is left holding the spring
    // word. The stream in the valley instead replaces arg2 with the water object.
    run_cases(p227, {
        {"the spring at the still pool", PLACE_STILL_POOL, {WORD_CONSUME_LIQUID, WORD_SPRING}, source, {{ARG, 1363, 0}},
         1, nullptr},
        {"the spring elsewhere", PLACE_VALLEY, {WORD_CONSUME_LIQUID, WORD_SPRING}, source, {}, 0,
         [] { EXPECT_EQ(arg2(), WORD_SPRING); }},
        {"the stream in the valley", PLACE_VALLEY, {WORD_CONSUME_LIQUID, WORD_STREAM}, source, {{ARG, 1363, 0}}, 1,
         [] { EXPECT_EQ(arg2(), OBJ_LIQUID_1); }},
        {"the tap away from the cottage", PLACE_VALLEY, {WORD_CONSUME_LIQUID, WORD_TAP}, source, {}, 0, nullptr},
        {"take and drink", PLACE_VALLEY, {WORD_CONSUME_LIQUID, WORD_TAKE}, source, {{ARG, 1363, 0}}, 1,
         [] { EXPECT_EQ(words(), 1); }},
    });
}

// Away from a source the vessel of water is drunk from, carried before
// lying here; the cask gives four portions; the reserve never passes 1800.
TEST_F(Drinking, FromAVessel) {
    // The jug carried and the vial lying here (the false argument) both start at 3. Only the jug
    // drops to 2, so the carried vessel is taken first. The cask counts down its portions in
    // states 3, 7, 8 and 9. Drinking at 3 leaves 7, and drinking at 9 leaves 2, which is the state
    // these tables give an empty vessel.
    run_cases(p227, {
        {"the jug in hand before the vial here", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3); vessel(OBJ_VESSEL_SMALL, 3, false); }, {{ARG, 1366, OBJ_VESSEL_MEDIUM}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2); EXPECT_EQ(value[OBJ_VESSEL_SMALL], 3); EXPECT_EQ(arg2(),
             OBJ_VESSEL_MEDIUM); }},
        {"the vial named", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_SMALL},
         [] { vessel(OBJ_VESSEL_SMALL, 3); }, {{ARG, 1840, OBJ_VESSEL_SMALL}}, 1,
         state_is(OBJ_VESSEL_SMALL, 2)},
        {"the cask's first portion", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 3); }, {{0, 3011, 0}}, 1,
         state_is(OBJ_VESSEL_LARGE, 7)},
        {"the cask's last portion", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIQUID_1},
         [] { vessel(OBJ_VESSEL_LARGE, 9); }, {{ARG, 1366, OBJ_VESSEL_LARGE}}, 1,
         state_is(OBJ_VESSEL_LARGE, 2)},
        {"no water", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID}, nullptr, {{STOP, 1559, 0}}, 1, nullptr},
        {"at the sluice", PLACE_SLUICE, {WORD_CONSUME_LIQUID, OBJ_LIQUID_1}, nullptr, {{STOP, 3172, 0}}, 1, nullptr},
        {"at the pool stair", PLACE_POOL_STAIR, {WORD_CONSUME_LIQUID}, nullptr, {{ARG, 3365, 0}}, 1, nullptr},
    });
    // One more drink, outside the table: from the cask in state 8, with the reserve at 1700. This
    // shows where the reserve stops.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID});
    vessel(OBJ_VESSEL_LARGE, 8);
    // 1700 is close to the limit, so an exact 1800 afterwards shows the reserve was clipped there.
    value[VAR_RESERVE] = 1700;
    call(p227);
    EXPECT_EQ(value[VAR_RESERVE], 1800);
    // State 8 steps to 9, the cask's third portion. One more drink takes it to 2, as the
    // last-portion row shows.
    EXPECT_EQ(value[OBJ_VESSEL_LARGE], 9);
}

// The liquids and things that are not drunk, and the vessel named in each
// state. Ale in the jug or the vial is drunk as if it were water.
TEST_F(Drinking, WhatIsNotDrunk) {
    // Rows ending in p228 or p122 expect the command to move on to that routine and say nothing
    // here. The empty jug (state 2) is typed back with text 2190 and VAR_ARG2. Ale in the jug at
    // state 5 is drunk as water and drops to 2. Ale in the cask stays at 5 and is passed on. Rows
    // expecting LAST_REPLIES take whatever those shared replies are, not a text of their own.
    run_cases(p227, {
        {"oil, none about", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIQUID_2}, nullptr,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_LIQUID_2}}, 1, nullptr},
        {"oil in the jug", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIQUID_2},
         [] { vessel(OBJ_VESSEL_MEDIUM, 4); }, {{STOP, 2191, 0}}, 1, nullptr},
        {"the jug of oil", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 4); }, {{STOP, 2191, 0}}, 1,
         state_is(OBJ_VESSEL_MEDIUM, 4)},
        {"the flask", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_FLASK}, [] { carry(OBJ_FLASK); },
         {{STOP, 1897, 0}}, 1, nullptr},
        {"the flask, not here", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_FLASK}, nullptr,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_FLASK}}, 1, nullptr},
        {"ale, none about", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIQUID_3}, nullptr,
         {{TYPED, REPLY_NOT_SEEN_HERE, OBJ_LIQUID_3}}, 1, nullptr},
        {"ale in the cask", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIQUID_3},
         [] { vessel(OBJ_VESSEL_LARGE, 5, false); }, {}, 1, state_is(OBJ_VESSEL_LARGE, 5), p228},
        {"the full waterskin", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_WATERSKIN},
         [] { vessel(OBJ_WATERSKIN, 2); }, {}, 1, nullptr, p122},
        {"the empty jug", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 2); }, {{TYPED, 2190, VAR_ARG2}}, 1,
         nullptr},
        {"the stoppered vial", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_SMALL},
         [] { vessel(OBJ_VESSEL_SMALL, 1, false); }, {{STOP, 2192, 0}}, 1,
         nullptr},
        {"the jug lying here", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3, false); },
         {{TYPED, 2189, VAR_ARG2}}, 1, state_is(OBJ_VESSEL_MEDIUM, 3)},
        {"the jug, not here", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_MEDIUM}, nullptr, LAST_REPLIES, 1,
         nullptr},
        {"the cask of nectar", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 6); }, {{STOP, 1361, 0}}, 1, nullptr},
        {"the cask in its state of its own", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 1); }, {{STOP, 1361, 0}}, 1,
         nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 1315, 0}}, 1, nullptr},
        {"the empty waterskin", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_WATERSKIN}, [] { carry(OBJ_WATERSKIN); },
         {{TYPED, 1745, OBJ_WATERSKIN}}, 1,
         nullptr},
        {"ale in the jug", PLACE_FOOT_OF_HATCH, {WORD_CONSUME_LIQUID, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 5); }, {{ARG, 1366, OBJ_VESSEL_MEDIUM}}, 1,
         state_is(OBJ_VESSEL_MEDIUM, 2)},
    });
}

// Tasting goes through drinking and only says how it tastes.
TEST_F(Drinking, Tasting) {
    // Tasting is checked through p777, not p227. Water tastes as text 2282 whether it comes from a
    // source or from the jug, and the jug stays at 3, so tasting spends no portion. The cask at 6
    // and the sticky cask at 1 both stop on 1361, the same text the drinking table gives for those
    // states.
    run_cases(p777, {
        {"water at a source", PLACE_VALLEY, {WORD_TASTE, OBJ_LIQUID_1}, source, {{STOP_ARG, 2282, 0}}, 1, nullptr},
        {"the jug of water", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_VESSEL_MEDIUM}, [] { vessel(OBJ_VESSEL_MEDIUM, 3); },
         {{STOP_ARG, 2282, 0}}, 1,
         state_is(OBJ_VESSEL_MEDIUM, 3)},
        {"the honeycake", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_HONEYCAKE}, [] { carry(OBJ_HONEYCAKE); },
         {{STOP, 2799, 0}}, 1, nullptr},
        {"the bread", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_BREAD}, [] { here_(OBJ_BREAD); }, {{STOP, 2798, 0}}, 1,
         state_is(OBJ_BREAD, 1)},
        {"nectar in the cask", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_LIQUID_4}, [] { vessel(OBJ_VESSEL_LARGE, 6); },
         {{STOP, 1361, 0}}, 1, nullptr},
        {"the cask sticky with it", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_LIQUID_4},
         [] { vessel(OBJ_VESSEL_LARGE, 1); }, {{STOP, 1361, 0}}, 1,
         nullptr},
        {"nectar, none", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_LIQUID_4}, nullptr,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1,
         nullptr},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_TASTE}, nullptr, LAST_REPLIES, 1, nullptr},
        {"a thing not here", PLACE_FOOT_OF_HATCH, {WORD_TASTE, OBJ_BREAD}, nullptr, LAST_REPLIES, 1, nullptr},
    });
}

// Pouring: a bare "pour" takes the vessel of water, else of oil; the
// liquid named finds its vessel; the vessel named is emptied.
TEST_F(Pouring, Pouring) {
    // pour and from are argument texts whose variants are read from VAR_RESULT and VAR_VESSEL
    // through SAY_ARGVAR. The rows therefore check which variables supply the variants, not their
    // values. Every successful pour says them in this order, followed by a stop text.
    const said pour = {ARG | SAY_ARGVAR, 1370, VAR_RESULT}, from = {ARG | SAY_ARGVAR, 1371, VAR_VESSEL};
    // A bare pour empties water in the jug (3) or oil in the vial (4) down to 2. The water case
    // also sets arg2 to the jug and the word count to 2, as if the vessel had been typed. Ale
    // alone in the jug (5) is left untouched, with no text and a count of 0. Ale named with the
    // cask takes the cask from 5 to 2 after text 2255. Nectar in the cask at 6 is refused and
    // stays at 6.
    run_cases(p688, {
        {"alone, the jug of water", PLACE_FOOT_OF_HATCH, {WORD_POUR}, [] { vessel(OBJ_VESSEL_MEDIUM, 3); },
         {pour, from, {STOP, 1372, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2); EXPECT_EQ(arg2(), OBJ_VESSEL_MEDIUM); EXPECT_EQ(words(), 2); }},
        {"alone, the vial of oil", PLACE_FOOT_OF_HATCH, {WORD_POUR}, [] { vessel(OBJ_VESSEL_SMALL, 4); },
         {pour, from, {STOP, LINE_BREAK, 0}}, 1,
         state_is(OBJ_VESSEL_SMALL, 2)},
        {"alone, only ale", PLACE_FOOT_OF_HATCH, {WORD_POUR}, [] { vessel(OBJ_VESSEL_MEDIUM, 5); }, {}, 0,
         state_is(OBJ_VESSEL_MEDIUM, 5)},
        {"water, none", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIQUID_1}, nullptr, {{TYPED, 1513, OBJ_LIQUID_1}}, 1,
         nullptr},
        {"ale from the cask", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIQUID_3}, [] { vessel(OBJ_VESSEL_LARGE, 5); },
         {{0, 2255, 0}, pour, from, {STOP, 1372, 0}},
         1, state_is(OBJ_VESSEL_LARGE, 2)},
        {"ale, none", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIQUID_3}, [] { vessel(OBJ_VESSEL_MEDIUM, 5); },
         {{TYPED, 1513, OBJ_LIQUID_3}}, 1, nullptr},
        {"nectar in the cask", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIQUID_4}, [] { vessel(OBJ_VESSEL_LARGE, 6); },
         {{STOP, 2254, 0}}, 1,
         state_is(OBJ_VESSEL_LARGE, 6)},
        {"the cask of nectar", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_VESSEL_LARGE}, [] { vessel(OBJ_VESSEL_LARGE, 6); },
         {{STOP, 2254, 0}}, 1,
         state_is(OBJ_VESSEL_LARGE, 6)},
        {"nectar, no cask", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIQUID_4}, nullptr, {{STOP_ARG, 1513, OBJ_LIQUID_4}},
         1, nullptr},
        {"the empty jug", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_VESSEL_MEDIUM}, [] { vessel(OBJ_VESSEL_MEDIUM, 2); },
         {{TYPED, 1745, VAR_ARG2}}, 1, nullptr},
        {"the jug, not here", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_VESSEL_MEDIUM}, nullptr, {{TYPED, 1513, VAR_ARG2}},
         1, nullptr},
        {"the jug lying here", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3, false); },
         {pour, from, {STOP, 1372, 0}}, 1, state_is(OBJ_VESSEL_MEDIUM, 2)},
        {"the bundle", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_BUNDLE}, [] { carry(OBJ_BUNDLE); },
         {{TYPED, 1714, OBJ_BUNDLE}}, 1, nullptr},
        {"the bundle, not here", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_BUNDLE}, nullptr, {}, 0, nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_POUR, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 1376, 0}}, 1, nullptr},
        {"alone, nothing", PLACE_FOOT_OF_HATCH, {WORD_POUR}, nullptr, {}, 0, nullptr},
    });
}

// A bare "fill" fills the first empty vessel in hand, names the one lying
// here, and otherwise leaves the command to the last replies.
TEST_F(Filling, ABareFill) {
    // hold carries the jug's number as its variant, so the first row must fill the jug and not the
    // vial, which is empty too.
    const said hold = {ARG | SAY_ARGVAR, 2242, OBJ_VESSEL_MEDIUM};
    // Both vessels start empty at 2, and only the jug reaches 3, so a bare fill takes one vessel
    // and stops. A jug lying here is named with text 2787 but stays at 2. A full jug with no empty
    // vessel gives no text and a count of 0.
    run_cases(p308, {
        {"the jug at a source", PLACE_VALLEY, {WORD_FILL_VESSEL},
         [] { source(); vessel(OBJ_VESSEL_MEDIUM, 2); vessel(OBJ_VESSEL_SMALL, 2); },
         {hold, {STOP_ARG, 2243, 3}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 3); EXPECT_EQ(value[OBJ_VESSEL_SMALL], 2); }},
        {"the jug lying here", PLACE_VALLEY, {WORD_FILL_VESSEL}, [] { source(); vessel(OBJ_VESSEL_MEDIUM, 2, false); },
         {{TYPED, 2787, VAR_VESSEL}}, 1, state_is(OBJ_VESSEL_MEDIUM, 2)},
        {"no empty vessel", PLACE_VALLEY, {WORD_FILL_VESSEL}, [] { source(); vessel(OBJ_VESSEL_MEDIUM, 3); }, {}, 0,
         nullptr},
        {"the creeper hall", PLACE_CREEPER_HALL, {WORD_FILL_VESSEL}, [] { vessel(OBJ_VESSEL_MEDIUM, 2); },
         {{STOP, 2849, 0}}, 1, nullptr},
        {"the ring walk", PLACE_RING_WALK_547, {WORD_FILL_VESSEL}, [] { vessel(OBJ_VESSEL_MEDIUM, 2); },
         {{STOP, 1365, 0}}, 1, nullptr},
    });
    // With no setup at all, the command is built only so that p308 can be called directly and its
    // return value read.
    command_at(PLACE_VALLEY, {WORD_FILL_VESSEL});
    EXPECT_EQ(p308(), 1);  // every part ran
}

// The vessels, one pattern: water at a source, oil at the seep (not the
// cask), refused elsewhere; a full vessel says so.
TEST_F(Filling, TheVessels) {
    // held builds the same argument text as hold in the bare-fill test, but with the vessel as a
    // parameter, so each row names its own vessel.
    auto held = [](int v) { return said{ARG | SAY_ARGVAR, 2242, v}; };
    // The variant of stop text 2243 follows the liquid: 3 for water at a source, 4 for oil at the
    // seep. These match the states the vessels end in. The cask refuses oil and stays at 2, and a
    // part-used cask at 8 goes back to 3. A sticky cask at 1 is rinsed first, adding text 2259 and
    // a line break before the fill. At the deposit it is refused with 2258 and stays at 1.
    run_cases(p308, {
        {"the vial, oil", PLACE_OIL_SEEP, {WORD_FILL_VESSEL, OBJ_VESSEL_SMALL}, [] { vessel(OBJ_VESSEL_SMALL, 2); },
         {held(OBJ_VESSEL_SMALL), {STOP_ARG, 2243, 4}}, 1,
         state_is(OBJ_VESSEL_SMALL, 4)},
        {"the cask, oil", PLACE_OIL_SEEP, {WORD_FILL_VESSEL, OBJ_VESSEL_LARGE}, [] { vessel(OBJ_VESSEL_LARGE, 2); },
         {{STOP, 2245, 0}}, 1,
         state_is(OBJ_VESSEL_LARGE, 2)},
        {"the cask part used", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_LARGE},
         [] { source(); vessel(OBJ_VESSEL_LARGE, 8); },
         {held(OBJ_VESSEL_LARGE), {STOP_ARG, 2243, 3}}, 1, state_is(OBJ_VESSEL_LARGE, 3)},
        {"the cask sticky, rinsed first", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_LARGE},
         [] { source(); vessel(OBJ_VESSEL_LARGE, 1); },
         {{0, 2259, 0}, {0, LINE_BREAK, 0}, held(OBJ_VESSEL_LARGE), {STOP_ARG, 2243, 3}}, 1,
         state_is(OBJ_VESSEL_LARGE, 3)},
        {"the cask sticky at the cottage", PLACE_DEPOSIT, {WORD_FILL_VESSEL, OBJ_VESSEL_LARGE},
         [] { source(); vessel(OBJ_VESSEL_LARGE, 1); },
         {{STOP, 2258, 0}}, 1, state_is(OBJ_VESSEL_LARGE, 1)},
        {"the jug full", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_MEDIUM},
         [] { source(); vessel(OBJ_VESSEL_MEDIUM, 3); },
         {held(OBJ_VESSEL_MEDIUM), {TYPED, 2244, OBJ_VESSEL_MEDIUM}}, 1, state_is(OBJ_VESSEL_MEDIUM, 3)},
        {"the vial stoppered", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_SMALL},
         [] { source(); vessel(OBJ_VESSEL_SMALL, 1); }, {{STOP, 1842, 0}}, 1,
         nullptr},
        {"the vial where it is dangerous", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_VESSEL_SMALL},
         [] { bitmod('s', PLACE_FOOT_OF_HATCH, PFLAG_HAZARD); vessel(OBJ_VESSEL_SMALL, 2); }, {{STOP, 1369, 0}}, 1,
             nullptr},
        {"the jug, no water", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 2); }, {{TYPED, 1401, OBJ_VESSEL_MEDIUM}}, 1, nullptr},
        {"the jug lying here", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_MEDIUM},
         [] { source(); vessel(OBJ_VESSEL_MEDIUM, 2, false); },
         {{STOP_ARG, 3463, OBJ_VESSEL_MEDIUM}}, 1, state_is(OBJ_VESSEL_MEDIUM, 2)},
        {"the jug, not here", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_VESSEL_MEDIUM}, source,
         {{STOP_ARG, 1513, OBJ_VESSEL_MEDIUM}}, 1, nullptr},
        {"the sieve at a source", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_SIEVE}, [] { source(); carry(OBJ_SIEVE); },
         {{STOP, 2015, 0}}, 1,
         nullptr},
        {"the sieve elsewhere", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_SIEVE}, [] { carry(OBJ_SIEVE); },
         {{TYPED, 1401, OBJ_SIEVE}}, 1, nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 1402, 0}}, 1, nullptr},
    });
}

// The urn breaks where there is water or oil to fill it with.
TEST_F(Filling, TheUrn) {
    // The first row sets the carried count to 3 by hand, so the expected 2 shows that breaking the
    // urn removed one carried item. The shards appear at the place whether the urn was carried or
    // lying here. Away from water or oil, the urn stays carried and text 1433 is said.
    run_cases(p308, {
        {"at a source, in hand", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_URN},
         [] { source(); carry(OBJ_URN); value[VAR_CARRIED_COUNT] = 3; },
         {{STOP, 1434, 0}}, 1,
         [] {
             // The urn goes to PLACE_GONE and the shards go to the valley, not into the hand, even
             // though the urn was carried.
             EXPECT_EQ(getloc(OBJ_URN), PLACE_GONE);
             EXPECT_EQ(getloc(OBJ_SHARDS), PLACE_VALLEY);
             EXPECT_EQ(value[VAR_CARRIED_COUNT], 2);
         }},
        {"at the seep, lying here", PLACE_OIL_SEEP, {WORD_FILL_VESSEL, OBJ_URN}, [] { here_(OBJ_URN); },
         {{STOP, 1434, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_SHARDS), PLACE_OIL_SEEP); }},
        {"elsewhere", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_URN}, [] { carry(OBJ_URN); }, {{STOP, 1433, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_URN), PLACE_CARRIED); }},
    });
}

// The waterskin: from a source while carried (not at the crossways); a
// portion from the cask; the jug's water spilt; the cask's ale asks first.
TEST_F(Filling, TheWaterskin) {
    // A carried waterskin goes from 0 to 2 at a source. At the crossways it stays at 0 with text
    // 1743, even though the source is set up. Lying at a source, it fills from the cask in hand (8
    // to 9, variant 1), and with no vessel it gets text 3463. Filling from the jug empties the jug
    // to 2, leaves the skin at 0 and sets the place's extra-remark flag. The cask's ale stores
    // Q_WORD_796 in VAR_QUESTION.
    run_cases(p308, {
        {"carried at a source", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_WATERSKIN}, [] { source(); carry(OBJ_WATERSKIN); },
         {{STOP_ARG, 1744, 0}}, 1, state_is(OBJ_WATERSKIN, 2)},
        {"at the crossways", PLACE_CROSSWAYS, {WORD_FILL_VESSEL, OBJ_WATERSKIN}, [] { source(); carry(OBJ_WATERSKIN); },
         {{TYPED, 1743, OBJ_WATERSKIN}}, 1, state_is(OBJ_WATERSKIN, 0)},
        {"lying at a source, the cask in hand", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { source(); here_(OBJ_WATERSKIN); vessel(OBJ_VESSEL_LARGE, 8); }, {{STOP_ARG, 1744, 1}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_LARGE], 9); EXPECT_EQ(value[OBJ_WATERSKIN], 2); }},
        {"lying at a source, no vessel", PLACE_VALLEY, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { source(); here_(OBJ_WATERSKIN); },
         {{TYPED, 3463, OBJ_WATERSKIN}}, 1, nullptr},
        {"the cask's last portion", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { carry(OBJ_WATERSKIN); vessel(OBJ_VESSEL_LARGE, 9); },
         {{STOP_ARG, 1744, 1}}, 1, state_is(OBJ_VESSEL_LARGE, 2)},
        {"the jug's water", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { carry(OBJ_WATERSKIN); vessel(OBJ_VESSEL_MEDIUM, 3); },
         {{TYPED, 3460, VAR_VESSEL}}, 1,
         [] { EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2); EXPECT_EQ(value[OBJ_WATERSKIN],
                                                                0); EXPECT_TRUE(bitest(PLACE_FOOT_OF_HATCH,
                                                                PFLAG_EXTRA_REMARK)); }},
        {"the cask's ale", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { carry(OBJ_WATERSKIN); vessel(OBJ_VESSEL_LARGE, 5); },
         {{STOP, 3461, 0}}, 1, [] { EXPECT_EQ(value[VAR_QUESTION], Q_WORD_796); }},
        {"the creeper hall", PLACE_CREEPER_HALL, {WORD_FILL_VESSEL, OBJ_WATERSKIN}, [] { carry(OBJ_WATERSKIN); },
         {{STOP, 2849, 0}}, 1,
         nullptr},
        {"nothing to fill it with", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_WATERSKIN},
         [] { carry(OBJ_WATERSKIN); },
         {{TYPED, 1401, OBJ_WATERSKIN}}, 1, nullptr},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_FILL_VESSEL, OBJ_WATERSKIN}, nullptr, {{STOP_ARG, 1513, OBJ_WATERSKIN}},
         1, nullptr},
    });
}

// listener puts an object here and also sets its addressable flag. Rows that expect someone to
// answer an offer use it. The rows passed on to p305 and p306 put the creature here with here_
// alone, without the flag.
void listener(int obj) {
    here_(obj);
    flag(obj, OFLAG_ADDRESSABLE);
}

// Giving: the liquid and its vessel by the command's words, then whoever
// here answers when spoken to (the last of them by number) replies.
TEST_F(Giving, ToWhoeverIsHere) {
    // the_listener takes its variant from VAR_WORK_VALUE, the variable the rows read to see who
    // the offer went to. no_notice is typed with the given thing held in VAR_ARG2.
    const said the_listener = {ARG | SAY_ARGVAR, 2036, VAR_WORK_VALUE}, no_notice = {TYPED, 2353, VAR_ARG2};
    // A creature's answer to an offer: one text, its variant the answer.
    const said OFFER_ANSWER = {TYPED, 2340, VAR_ARG2};
    // answer_is returns a check on the variant stored under 2340, the offer-answer text. In the
    // rows below, the keeper's answer is 2, the prowler's 1, the wraith's 0 and the sentinel's 11.
    const auto answer_is = [](int k) { return [k] { EXPECT_EQ(value[2340], k); }; };
    // With both the sentinel and the keeper set up, only one answer text is said, and
    // VAR_WORK_VALUE names the keeper. Offering water with nobody here still picks the jug as arg2
    // before text 2352. Thanks gives variant 0 of 3470 alone and 1 with the imp here. The giant
    // row runs p383 with num(1) as its last routine, then checks the giant's trade flag.
    run_cases(p384, {
        {"drink, nothing to give", PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_CONSUME_LIQUID}, nullptr,
         {{STOP_ARG, 1513, WORD_CONSUME_LIQUID}}, 1, nullptr},
        {"water, nobody here", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_1}, [] { vessel(OBJ_VESSEL_MEDIUM, 3); },
         {{STOP, 2352, 0}}, 1,
         [] { EXPECT_EQ(arg2(), OBJ_VESSEL_MEDIUM); }},
        {"water, none", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_1}, [] { listener(OBJ_SENTINEL); },
         {{TYPED, 1513, OBJ_LIQUID_1}}, 1, nullptr},
        {"ale from the cask, the sentinel", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_3},
         [] { vessel(OBJ_VESSEL_LARGE, 5); listener(OBJ_SENTINEL); },
         {the_listener, no_notice}, 1,
         [] { EXPECT_EQ(arg2(), OBJ_VESSEL_LARGE); EXPECT_EQ(value[VAR_WORK_VALUE], OBJ_SENTINEL); }},
        {"ale, none", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_3},
         [] { vessel(OBJ_VESSEL_LARGE, 3); listener(OBJ_SENTINEL); }, {{TYPED, 1513, OBJ_LIQUID_3}}, 1,
         nullptr},
        {"two here: the keeper answers", PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_CONSUME_LIQUID},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3); listener(OBJ_SENTINEL); listener(OBJ_KEEPER); }, {OFFER_ANSWER}, 1,
         [] { EXPECT_EQ(value[VAR_WORK_VALUE], OBJ_KEEPER); EXPECT_EQ(value[2340], 2); }},
        {"the wraith", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIGHT_SOURCE},
         [] { carry(OBJ_LIGHT_SOURCE); listener(OBJ_WRAITH); }, {OFFER_ANSWER}, 1,
         answer_is(0)},
        {"the lizard, the firefly", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_FIREFLY},
         [] { carry(OBJ_FIREFLY); listener(OBJ_LIZARD); },
         {{STOP, 1397, 0}}, 1, [] { EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_GONE); }},
        {"the lizard, the lamp", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIGHT_SOURCE},
         [] { carry(OBJ_LIGHT_SOURCE); listener(OBJ_LIZARD); },
         {{TYPED, 1398, OBJ_LIZARD}}, 1, nullptr},
        // A thing lying here is not denied: it is not carried.
        {"a thing not in hand", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIGHT_SOURCE},
         [] { here_(OBJ_LIGHT_SOURCE); listener(OBJ_SENTINEL); },
         {{TYPED, 1318, VAR_ARG2}}, 1, nullptr},
        {"a thing elsewhere", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIGHT_SOURCE},
         [] { listener(OBJ_SENTINEL); }, {{TYPED, 1513, VAR_ARG2}}, 1, nullptr},
        // The one the offer is made to, named alone: its answer to any offer.
        {"the keeper named", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_KEEPER}, [] { listener(OBJ_KEEPER); },
         {OFFER_ANSWER}, 1, answer_is(2)},
        {"the prowler named", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_ATTACKER}, [] { listener(OBJ_ATTACKER); },
         {OFFER_ANSWER}, 1, answer_is(1)},
        // Any other, named with nothing to give, is asked what it is to be
        // given.
        {"the sentinel named", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_SENTINEL}, [] { listener(OBJ_SENTINEL); },
         {OFFER_ANSWER}, 1, answer_is(11)},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_GIVE}, [] { listener(OBJ_SENTINEL); }, {}, 0, nullptr},
        {"a word, not a thing", PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_AROUND}, [] { listener(OBJ_SENTINEL); },
         {{TYPED, 1513, VAR_ARG2}}, 1,
         nullptr},
        {"one who has no reply", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIGHT_SOURCE},
         [] { carry(OBJ_LIGHT_SOURCE); listener(OBJ_TABLET); }, {}, 0, nullptr},
        {"thanks", PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_THANKS}, nullptr, {{STOP_ARG, 3470, 0}}, 1, nullptr},
        {"water to the imp", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_1},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3); listener(OBJ_IMP); }, {}, 1, nullptr, p883},
        {"the bait to the firefly", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_BAIT},
         [] { carry(OBJ_BAIT); here_(OBJ_FIREFLY); }, {}, 1, nullptr, p305},
        {"the bread to the griffin", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_BREAD},
         [] { carry(OBJ_BREAD); here_(OBJ_GRIFFIN); }, {}, 1, nullptr, p306},
        {"thanks to the imp", PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_THANKS}, [] { here_(OBJ_IMP); },
         {{STOP_ARG, 3470, 1}}, 1, nullptr},
        {"nectar from the cask", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_4}, [] { vessel(OBJ_VESSEL_LARGE, 6); },
         {{STOP, 2352, 0}}, 1, nullptr},
        {"nectar, no cask", PLACE_FOOT_OF_HATCH, {WORD_GIVE, OBJ_LIQUID_4}, nullptr, {{STOP_ARG, 1513, OBJ_LIQUID_4}},
         1, nullptr},
        {"the cask to the giant", PLACE_RIVER_BLUFF, {WORD_GIVE, OBJ_VESSEL_LARGE}, [] { here_(OBJ_GIANT); }, {}, 1,
         [] { EXPECT_TRUE(bitest(OBJ_GIANT, OFLAG_GIANT_TRADE_DUE)); }, +[] { return p383(num(1)); }},
    });
    // "Give up" is quitting.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_GIVE, WORD_UP});
    // record makes a hand-off to WORD_QUIT's routine show up in handed_to, which the check below
    // reads.
    record<WORD_QUIT>();
    call(p384);
    // The vector must hold exactly the quit word. A second hand-off during the call would add
    // another entry and fail this check.
    EXPECT_EQ(handed_to, std::vector<int>{WORD_QUIT});
}

}  // namespace
