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

constexpr int WAVE = 781, CLIMB = 848, BOARD = 801, ROLL = 863, UNROLL = 864, KNOCK = 874, USE = 852,
              TALK = 774, GADRUN = 873, DUBREL = 878, WIND = 846, CUT = 776, BLOW = 786, KINDLE = 817;
constexpr int SCEPTRE = 147, HOURGLASS = 163, TIMEKEEPER = 491, CLOTH = 63, MIRROR = 17, WAND = 110, RIFT = 10,
              BRIDGE = 11, SPAN = 33, RAVINE = 31, FIREFLY = 109, LIZARD = 9, SWORD = 125, AXE = 124, FERRY = 29,
              GRIFFIN = 85, KNOCKER = 160, DOORS = 161, DOOR = 8, SLAB = 19, NECTAR = OBJ_LIQUID_4, WINDER = 92,
              WICK = 55, CREEPER = 139, SPRITE = 91, TABLET = 73, WEB = 89, HORN = 93, SUNSTONE = 100,
              LAMP = OBJ_LIGHT_SOURCE, LADDER = 78, PLANT = 13, TREE = 131, REEDS = 154, URN = 56, SHARDS = 57,
              WATERSKIN = 84, CRACK = 888, SNAG = 153;
constexpr int HERE = 313, OPEN_AIR = 7;

using Things = WordsTest;

std::function<void()> at(int place, std::function<void()> more = nullptr) {
    return [place, more] {
        set_ref(VAR_HERE, place);
        bitmod('s', place, PFLAG_LIT);
        if (more) more();
    };
}
std::function<void()> lies(std::vector<int> objs) {
    return [objs] {
        for (int o : objs) location[o] = value[VAR_HERE];
    };
}
std::function<void()> holds(std::vector<int> objs) {
    return [objs] {
        for (int o : objs) {
            carry(o);
            bitmod('s', o, OFLAG_PORTABLE);
        }
    };
}
std::function<void()> with(std::vector<std::function<void()>> steps) {
    return [steps] {
        for (const auto &s : steps) s();
    };
}
std::function<void()> state(int e, int s) {
    return [e, s] { value[e] = s; };
}
std::function<void()> flag(int e, int f) {
    return [e, f] { bitmod('s', e, f); };
}

// --- Waving ------------------------------------------------------------------

TEST_F(Things, TheSceptreTurnsTheHourglass) {
    fresh_world(TIMEKEEPER);
    carry(SCEPTRE);
    for (int p = 467; p <= 476; p++) {
        bitmod('s', p, PFLAG_HINT_AVAILABLE);
        bitmod('s', p, PFLAG_VISITED);
    }
    value[OBJ_GATE] = 1;
    value[479] = value[478] = 2;
    bitmod('s', VAR_GAME_FLAGS, 7);
    outcome o = call(p906, line({WAVE, SCEPTRE}));
    EXPECT_EQ(o.texts, texts({{0, 3496, 0}, {0, 2469, 0}, {0, 2471, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(o.draws, 1);
    EXPECT_EQ(location[HOURGLASS], TIMEKEEPER);
    EXPECT_TRUE(bitest(HOURGLASS, OFLAG_SEEN));
    EXPECT_TRUE(within(value[HOURGLASS], 25, 34));
    EXPECT_EQ(value[TIMEKEEPER], 1);
    EXPECT_EQ(value[2467], 1);
    for (int p = 467; p <= 476; p++) EXPECT_FALSE(bitest(p, PFLAG_HINT_AVAILABLE) || bitest(p, PFLAG_VISITED)) << p;
    EXPECT_EQ(value[OBJ_GATE], 0);
    EXPECT_EQ(value[479] + value[478], 0);
    EXPECT_EQ(value[477], 1);
    EXPECT_FALSE(bitest(VAR_GAME_FLAGS, 7));
    // While the sand runs, the sceptre does nothing more here.
    o = call(p906, line({WAVE, SCEPTRE}));
    EXPECT_EQ(o.texts, texts({{0, 2469, 0}, {STOP, 2466, 0}}));
    EXPECT_EQ(o.draws, 0);
}

TEST_F(Things, TheSceptreInTheDarkLeavesTheHourglassOutOfPlay) {
    // Waved in the dark, the countdown starts but the hourglass never comes;
    // later, in the light, its state is past the one that brings it.
    fresh_world(TIMEKEEPER);
    carry(SCEPTRE);
    light(false);
    EXPECT_EQ(call(p906, line({WAVE, SCEPTRE})).texts, texts({{0, 2470, 0}, {0, 2471, 0}}));
    EXPECT_EQ(location[HOURGLASS], PLACE_OFFSTAGE);
    EXPECT_TRUE(within(value[HOURGLASS], 25, 34));
    light(true);
    EXPECT_EQ(call(p906, line({WAVE, SCEPTRE})).texts, texts({{0, 2469, 0}, {STOP, 2466, 0}}));
    EXPECT_EQ(location[HOURGLASS], PLACE_OFFSTAGE);
    // The countdown run out (state 1), the sceptre turns it again, but
    // still does not bring it.
    value[HOURGLASS] = 1;
    EXPECT_EQ(call(p906, line({WAVE, SCEPTRE})).texts, texts({{0, 2469, 0}, {0, 2471, 0}}));
    EXPECT_EQ(location[HOURGLASS], PLACE_OFFSTAGE);

    table(p907, HERE,
         {
             {holds({SCEPTRE}), line({WAVE, SCEPTRE}), HERE, {{0, 2469, 0}}},
             {with({holds({SCEPTRE}), [] { light(false); }}), line({WAVE, SCEPTRE}), HERE, {{0, 2470, 0}}},
             {with({holds({SCEPTRE}), flag(HERE, OPEN_AIR)}), line({WAVE, SCEPTRE}), HERE, {{STOP, 2468, 0}}},
             {lies({SCEPTRE}), line({WAVE, SCEPTRE}), HERE, {}, 0},
         });
}

TEST_F(Things, WavingTheClothAndWhatCannotBeWaved) {
    table(p906, HERE,
         {
             {lies({CLOTH}), line({WAVE, CLOTH}), HERE, {{STOP_ARG, 2661, 0}}},
             {with({lies({CLOTH}), state(CLOTH, 3), flag(CLOTH, 13)}), line({WAVE, CLOTH}), HERE,
              {{STOP_ARG, 2661, 1}}},
             {with({lies({CLOTH}), state(CLOTH, 2)}), line({WAVE, CLOTH}), HERE, {{STOP_ARG, 2661, 2}}},
             {nullptr, line({WAVE}), HERE, {{STOP, 2142, 0}}},
             {with({lies({LIZARD}), flag(LIZARD, OFLAG_ADDRESSABLE)}), line({WAVE}), HERE,
              {{TYPED, 2825, VAR_ARG2}}},
             {lies({MIRROR}), line({WAVE}), HERE, {{0, 2141, 0}, {STOP, 1266, 0}}},
             {nullptr, line({WAVE, 1136}), HERE, {}, 0},
             {lies({LAMP}), line({WAVE, LAMP}), HERE, {{STOP, 1315, 0}}, 1, 1},
             {with({lies({LAMP}), flag(LAMP, OFLAG_PORTABLE)}), line({WAVE, LAMP}), HERE, {{TYPED, 1318, VAR_ARG2}}},
             {holds({LAMP}), line({WAVE, LAMP}), HERE, {{0, 1329, 0}}},
             {with({holds({SWORD}), [] { light(false); }}), line({WAVE, SWORD}), HERE, {{TYPED, 2140, VAR_ARG2}}},
         });
    EXPECT_TRUE(bitest(MIRROR, 13));  // the mirror remembers every use of the third chunk
    // A blade in the light is aimed like an attack: the shared aiming.
    fresh_world(HERE);
    holds({SWORD})();
    EXPECT_EQ(call(p906, line({WAVE, SWORD})).loop, 1);
}

TEST_F(Things, TheWand) {
    const auto wand = holds({WAND});
    table(p906, HERE,
         {
             {with({wand, at(550)}), line({WAVE, WAND}), 550, {{STOP, 2418, 0}}},
             {with({wand, lies({RIFT})}), line({WAVE, WAND}), HERE, {{ARG | SAY_ARGVAR, 1985, RIFT}}},
             {with({wand, lies({RIFT}), state(VAR_PHASE, 5)}), line({WAVE, WAND}), HERE, {{0, 1329, 0}}},
             {with({wand, lies({SPAN})}), line({WAVE, WAND}), HERE, {{ARG, 1571, 0}}},
             {with({wand, lies({SPAN}), state(VAR_PHASE, 5)}), line({WAVE, WAND}), HERE, {{STOP, 1329, 0}}},
             {with({wand, lies({RAVINE})}), line({WAVE, WAND}), HERE, {{0, RAVINE, 0}}},
             {with({wand, at(627)}), line({WAVE, WAND}), 318, {{ARG, 2316, 0}}},
             {with({wand, at(208), lies({FIREFLY})}), line({WAVE, WAND}), 208, {{STOP, 2429, 0}}},
             {with({wand, lies({FIREFLY}), state(FIREFLY, 1)}), line({WAVE, WAND}), HERE, {{STOP, 3476, 0}}},
             {with({wand, state(2488, 1)}), line({WAVE, WAND}), HERE, {{STOP, 2491, 0}}, 1, 1},
         });
    // The rift: bridged by the first wave, unbridged by the second.
    fresh_world(HERE);
    wand();
    location[RIFT] = HERE;
    bitmod('s', RIFT, OFLAG_FIXTURE);
    call(p906, line({WAVE, WAND}));
    EXPECT_EQ(value[RIFT], 1);
    EXPECT_FALSE(bitest(RIFT, OFLAG_FIXTURE));
    location[BRIDGE] = HERE;
    call(p906, line({WAVE, WAND}));
    EXPECT_EQ(value[RIFT], 0);
    EXPECT_TRUE(bitest(RIFT, OFLAG_FIXTURE));
    EXPECT_EQ(location[BRIDGE], PLACE_OFFSTAGE);
    // The ravine steps by two: its own line says 1, then 3.
    fresh_world(HERE);
    wand();
    location[RAVINE] = HERE;
    call(p906, line({WAVE, WAND}));
    EXPECT_EQ(value[RAVINE], 2);
    EXPECT_EQ(location[BRIDGE], HERE);
    const outcome o = call(p906, line({WAVE, WAND}));
    EXPECT_EQ(o.texts, texts({{0, RAVINE, 0}}));
    EXPECT_EQ(value[RAVINE], 0);
    EXPECT_EQ(location[BRIDGE], PLACE_OFFSTAGE);
    EXPECT_TRUE(bitest(RAVINE, OFLAG_FIXTURE));
    // Its own line tells of the bridge appearing (1) and fading (3).
    value[RAVINE] = 1;
    EXPECT_NE(wording({0, RAVINE, 0}).find("springs"), std::string::npos);
    value[RAVINE] = 3;
    EXPECT_NE(wording({0, RAVINE, 0}).find("fades"), std::string::npos);
    // The span stands once waved at.
    fresh_world(HERE);
    wand();
    location[SPAN] = HERE;
    call(p906, line({WAVE, WAND}));
    EXPECT_EQ(value[SPAN], 1);
    // The free firefly flits between the cleft and the upper chamber.
    fresh_world(208);
    wand();
    location[FIREFLY] = 208;
    call(p906, line({WAVE, WAND}));
    EXPECT_EQ(location[FIREFLY], 207);
}

TEST_F(Things, TheWandBetweenTheChangingRoomAndTheLookout) {
    fresh_world(318);
    holds({WAND})();
    outcome o = call(p906, line({WAVE, WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2315, 0}}));
    EXPECT_EQ(o.place, 627);
    EXPECT_EQ(o.draws, 24);  // every dune's closed ways drawn anew
    EXPECT_EQ(o.loop, 1);
    EXPECT_TRUE(bitest(318, 16));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, 12));
    o = call(p906, line({WAVE, WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2316, 0}}));
    EXPECT_EQ(o.place, 318);
    EXPECT_EQ(o.draws, 0);
    bitmod('c', VAR_COMMAND_STATUS, 12);
    bitmod('s', VAR_GAME_FLAGS_3, 10);
    o = call(p906, line({WAVE, WAND}));
    EXPECT_EQ(o.texts, texts({{ARG, 2315, 1}}));
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, 12));
    EXPECT_EQ(call(p906, line({WAVE, WAND})).texts, texts({{ARG, 2316, 1}}));
}

TEST_F(Things, TheWandWavedIdly) {
    // Once in a hundred, after the rift has been crossed, in a closed place:
    // a shower of sparks, once; in the dark it passes unseen. The draw is
    // made every time.
    std::set<int> seen;
    for (int seed = 1; seed < 2000 && seen.size() < 2; seed++) {
        fresh_world(HERE);
        holds({WAND})();
        bitmod('s', RIFT, 13);
        rseed = seed;
        const outcome o = call(p906, line({WAVE, WAND}));
        EXPECT_EQ(o.draws, 1);
        seen.insert(o.texts.front().text);
        if (o.texts.front().text == 2379) {
            EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, 4));
            // The next time, never again.
            EXPECT_EQ(call(p906, line({WAVE, WAND})).texts, texts({{STOP, 1329, 0}}));
            // In the dark, the same draw ends the turn in silence.
            fresh_world(HERE);
            holds({WAND})();
            bitmod('s', RIFT, 13);
            light(false);
            rseed = seed;
            const outcome dark = call(p906, line({WAVE, WAND}));
            EXPECT_EQ(dark.texts, texts{});
            EXPECT_EQ(dark.loop, 1);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{1329, 2379}));
}

// --- The cloth's words ----------------------------------------------------

TEST_F(Things, ClimbAndBoard) {
    table(p139, HERE,
         {
             {at(588), line({CLIMB}), 588, {{STOP, 2312, 0}}},
             {at(591), line({CLIMB, WORD_UP}), 591, {{STOP, 2312, 0}}},
             {at(PLACE_MIRE), line({CLIMB}), PLACE_MIRE, {{STOP_ARG, 1826, 3}}},  // no trees grow in it
             {at(520), line({CLIMB}), 520, {{STOP_ARG, 1826, 0}}},
             {at(480), line({CLIMB, TREE}), 480, {{STOP_ARG, 1826, 0}}},
             {with({lies({CLOTH}), state(CLOTH, 1)}), line({CLIMB}), HERE, {{0, 2231, 0}}},
             {nullptr, line({CLIMB}), HERE, {{STOP, 1506, 0}}, 1, 1},
             {nullptr, line({CLIMB, LAMP}), HERE, {}, 0},
         });
    table(p719, HERE,
         {
             {with({lies({CLOTH}), state(CLOTH, 1)}), line({BOARD}), HERE, {{0, 2231, 0}}},
             {lies({FERRY, GRIFFIN}), line({BOARD}), 298, {{0, 1641, 0}}},
             {lies({GRIFFIN}), line({BOARD}), HERE, {{ARG, 1752, 0}, {0, 1266, 0}}},
             {with({lies({GRIFFIN}), flag(HERE, OPEN_AIR)}), line({BOARD, GRIFFIN}), HERE,
              {{ARG, 1752, 1}, {0, 1266, 0}}},
             {nullptr, line({BOARD}), HERE, {}, 0},
         });
    // The griffin boarded before the last trial ends the game there, with
    // no score report.
    fresh_world(HERE);
    location[GRIFFIN] = HERE;
    call(p719, line({BOARD}));
    EXPECT_EQ(quitting, 1);
    // In the last trial it carries the player to the Litany.
    fresh_world(HERE);
    location[GRIFFIN] = HERE;
    value[VAR_PHASE] = 6;
    carry(LAMP);
    const outcome o = call(p719, line({BOARD}));
    EXPECT_EQ(o.place, PLACE_INTRO);
    EXPECT_EQ(value[VAR_PHASE], 7);
    EXPECT_EQ(location[LAMP], PLACE_GONE);
    EXPECT_EQ(quitting, 0);
    // The ferry is used once.
    fresh_world(HERE);
    location[FERRY] = HERE;
    call(p719, line({BOARD, FERRY}));
    EXPECT_EQ(location[FERRY], PLACE_OFFSTAGE);
}

TEST_F(Things, RollAndUnroll) {
    const auto cloth = [](int s) { return with({lies({CLOTH}), state(CLOTH, s)}); };
    table(p730, HERE,
         {
             {cloth(0), line({ROLL}), HERE, {{STOP_ARG, 2176, 0}}},
             {cloth(1), line({ROLL, CLOTH}), HERE, {{STOP, 2179, 0}}},
             {cloth(3), line({ROLL}), HERE, {{STOP_ARG, 2177, 0}}},
             {nullptr, line({ROLL}), HERE, {}, 0},
         });
    EXPECT_EQ(value[CLOTH], 0);
    table(p874, HERE,
         {
             {cloth(1), line({UNROLL}), HERE, {{STOP_ARG, 2176, 2}}},
             {with({holds({CLOTH})}), line({UNROLL}), HERE, {{STOP, 2180, 0}}},
             {with({at(571), cloth(0)}), line({UNROLL}), 571, {{STOP_ARG, 2655, 0}}},
             {with({at(574), cloth(0)}), line({UNROLL}), 574, {{STOP_ARG, 2655, 1}}},
             {with({cloth(0), flag(HERE, 14)}), line({UNROLL}), HERE, {{STOP, 2178, 0}}},
             {with({at(593), cloth(0), flag(VAR_GAME_FLAGS_3, 1)}), line({UNROLL}), 593, {{STOP, 2236, 0}}},
             {with({at(593), cloth(0)}), line({UNROLL}), 593, {{STOP, 2235, 0}}},
             {with({at(618), cloth(0)}), line({UNROLL}), 618, {{STOP, 2237, 0}}},
             {with({at(432), cloth(0)}), line({UNROLL}), 432, {{ARG, 2177, 2}, {0, 3368, 0}}},
             {with({at(432), cloth(0), flag(433, PFLAG_VISITED)}), line({UNROLL}), 432, {{ARG, 2177, 2}}},
             {cloth(0), line({UNROLL, CLOTH}), HERE, {{ARG, 2177, 2}}},
         });
    EXPECT_EQ(value[CLOTH], 2);
    // Beaten clean, it lies spread as 3; the gust takes it off the sands.
    fresh_world(618);
    cloth(0)();
    bitmod('s', CLOTH, 13);
    call(p874, line({UNROLL}));
    EXPECT_EQ(value[CLOTH], 3);
    EXPECT_EQ(location[CLOTH], 619);
}

// --- Mechanisms -------------------------------------------------------------

TEST_F(Things, KnockingIsCountedAtTheHoardDoor) {
    // Two knocks answered by silence, a third by a voice, a fourth by the
    // prowler; the count starts again on arrival.
    fresh_world(472);
    location[DOORS] = 472;
    EXPECT_EQ(call(p520, line({KNOCK})).texts, texts({{STOP, 2510, 0}}));
    EXPECT_EQ(call(p520, line({KNOCK, DOORS})).texts, texts({{STOP, 2510, 0}}));
    outcome o = call(p520, line({KNOCK}));
    EXPECT_EQ(o.texts, texts({{0, 2511, 0}}));
    EXPECT_EQ(o.loop, 1);
    o = call(p520, line({KNOCK}));
    EXPECT_EQ(first(o.texts, 2), texts({{0, 2511, 0}, {0, 2102, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
    EXPECT_EQ(value[2510], 0);
    for (int t : {2510, 2511, 2102}) EXPECT_FALSE(wording({0, t, 0}).empty());
    // While the hourglass runs, only the plain knocks.
    fresh_world(472);
    location[DOORS] = 472;
    value[HOURGLASS] = 20;
    for (int k = 0; k < 4; k++) EXPECT_EQ(call(p520, line({KNOCK})).texts, texts({{STOP, 2510, 0}}));
}

TEST_F(Things, KnockAndUse) {
    table(p520, HERE,
         {
             {lies({KNOCKER}), line({KNOCK}), HERE, {{STOP, 2289, 0}}},
             {lies({DOOR}), line({KNOCK, DOOR}), HERE, {{STOP, 2510, 0}}},
             {with({lies({SLAB}), state(SLAB, 1)}), line({KNOCK}), HERE, {{STOP, 2287, 0}}},
             {holds({LAMP}), line({KNOCK, LAMP}), HERE, {}, 0},
         });
    // Knocking with nothing to knock on: the fallback.
    fresh_world(HERE);
    EXPECT_EQ(call(p520, line({KNOCK})).loop, 1);

    const auto nectar_by = [](int obj) { return with({lies({NECTAR, obj})}); };
    table(p879, HERE,
         {
             {lies({KNOCKER}), line({USE, KNOCKER}), HERE, {{0, 2286, 0}, {STOP, 2289, 0}}},
             {with({lies({KNOCKER}), state(2289, 1), state(DOORS, 2)}), line({USE, KNOCKER}), HERE,
              {{STOP, 2290, 0}}},
             {nectar_by(WINDER), line({USE, WINDER}), HERE, {{STOP, 1360, 0}}},
             {nectar_by(WICK), line({USE, WICK}), HERE, {{STOP_ARG, 1902, USE}}},
             {with({nectar_by(WINDER), flag(CREEPER, OFLAG_SEEN)}), line({USE, WINDER}), HERE,
              {{0, 3323, 0}, {STOP, 1266, 0}}},
             {with({nectar_by(WICK), flag(CREEPER, OFLAG_SEEN)}), line({USE, WICK}), HERE,
              {{0, 3324, 0}, {STOP, 1266, 0}}},
             {with({nectar_by(111), flag(CREEPER, OFLAG_SEEN)}), line({USE, 111}), HERE,
              {{0, 3329, 0}, {STOP, 1266, 0}}},
             {with({nectar_by(WATERSKIN), flag(CREEPER, OFLAG_SEEN)}), line({USE, WATERSKIN}), HERE,
              {{0, 3325, 0}, {STOP, 1266, 0}}},
             {with({nectar_by(URN), flag(CREEPER, OFLAG_SEEN)}), line({USE, URN}), HERE,
              {{0, 3332, 0}, {STOP, 1266, 0}}},
             {with({nectar_by(WINDER), flag(CREEPER, OFLAG_SEEN), flag(WINDER, 14)}), line({USE, WINDER}), HERE,
              {{STOP, 3327, 0}}},
             {lies({WINDER}), line({USE, WINDER}), HERE, {{STOP_ARG, 1902, USE}}},
         });
    fresh_world(HERE);
    nectar_by(WINDER)();
    bitmod('s', CREEPER, OFLAG_SEEN);
    call(p879, line({USE, WINDER}));
    EXPECT_TRUE(bitest(WINDER, 14));
    // The knocker named but not near: the fallback.
    fresh_world(HERE);
    EXPECT_EQ(call(p879, line({USE, KNOCKER})).loop, 1);
}

TEST_F(Things, TalkAndTheRuneDoorWords) {
    table(p866, HERE,
         {
             {[] { value[1215] = 1; bitmod('s', 1215, 0); }, line({TALK}), HERE, {{STOP, 1908, 0}}},
             {lies({WINDER}), line({TALK, WINDER}), HERE, {{STOP, 3328, 0}}},
             {nullptr, line({TALK, 74}), HERE, {}, 0},
             {at(575), line({TALK}), 575, {{STOP, 1908, 0}}},
             {lies({SPRITE}), line({TALK}), HERE, {{STOP, 1540, 0}}},
             {lies({TABLET}), line({TALK, TABLET}), HERE, {{STOP, 1908, 0}}},
             {nullptr, line({TALK}), HERE, {{TYPED, 1909, VAR_ARG1}}},
         });
    // Anything else named: the fallback.
    fresh_world(HERE);
    holds({LAMP})();
    const outcome o = call(p866, line({TALK, LAMP}));
    EXPECT_EQ(o.loop, 1);
    for (const said &t : o.texts) EXPECT_NE(t.text, 1909);

    table(p689, HERE,
         {
             {lies({SLAB}), line({GADRUN}), HERE, {{ARG, 2501, GADRUN}, {STOP, 2502, 0}}},
             {with({lies({SLAB}), state(575, 1)}), line({GADRUN}), HERE, {{STOP_ARG, 1350, GADRUN}}, 1, 1},
         });
    fresh_world(HERE);
    location[SLAB] = HERE;
    call(p689, line({GADRUN}));
    EXPECT_EQ(value[575], 1);
    EXPECT_EQ(value[577], 1);
    // The Keln word that shuts the door acts only at the door, once it is
    // open.
    fresh_world(575);
    value[575] = 1;
    EXPECT_EQ(call(p60, line({DUBREL})).loop, 1);
    EXPECT_EQ(value[575], 0);
    fresh_world(HERE);
    value[575] = 1;
    EXPECT_EQ(call(p60, line({DUBREL})).loop, 0);
    EXPECT_EQ(value[575], 1);
}

// --- Object words -------------------------------------------------------------

TEST_F(Things, WindAndCut) {
    table(p271, HERE,
         {
             {lies({WINDER}), line({WIND}), HERE, {{STOP, 1729, 0}}},
             {nullptr, line({WIND}), HERE, {{STOP, 1919, 0}}},
         });
    fresh_world(HERE);
    location[WINDER] = HERE;
    call(p271, line({WIND, WINDER}));
    EXPECT_EQ(value[WINDER], 1);

    const auto axe = holds({AXE}), sword = holds({SWORD});
    table(p172, HERE,
         {
             {axe, line({CUT}), HERE, {}, 0},
             {nullptr, line({CUT, TREE}), HERE, {{STOP_ARG, 1807, 0}}},
             {with({axe, lies({TREE})}), line({CUT, TREE}), HERE, {{STOP, 1824, 0}}},
             {with({sword, lies({TREE})}), line({CUT, TREE}), HERE, {{STOP, 2522, 0}}},
             {sword, line({CUT, 974}), HERE, {{STOP, 2522, 0}}},
             {with({sword, lies({LIZARD}), flag(LIZARD, OFLAG_ADDRESSABLE)}), line({CUT, LIZARD}), HERE,
              {{STOP, 1333, 0}}},
             {sword, line({CUT, REEDS}), HERE, {{STOP, 1824, 0}}},
             {with({sword, lies({LADDER})}), line({CUT, LADDER}), HERE, {{STOP, 1808, 0}}},
             {with({sword, at(443)}), line({CUT, CREEPER}), 443, {{STOP, 1809, 0}}, 1, 1},
             {with({sword, at(443), state(CREEPER, 1)}), line({CUT, CREEPER}), 443, {{STOP, 2208, 0}}},
             {with({sword, at(443), state(CREEPER, 2)}), line({CUT, CREEPER}), 443, {{STOP, 2464, 0}}, 1, 1},
             {with({sword, at(218)}), line({CUT, PLANT}), 218, {{STOP, 1809, 0}}, 1, 1},
             {with({sword, at(215), state(PLANT, 1)}), line({CUT, PLANT}), 215, {{STOP, 1809, 0}}, 1, 1},
             {with({sword, at(215)}), line({CUT, PLANT}), 215, {}, 0},
             {with({sword, at(457)}), line({CUT, WEB}), 457, {{STOP, 1785, 0}}},
             {with({sword, at(457), state(WEB, 1)}), line({CUT, WEB}), 457, {{STOP, 1803, 0}}},
             {with({sword, at(457), state(WEB, 2)}), line({CUT, WEB}), 457, {{STOP, 1810, 0}}},
         });
    fresh_world(457);
    sword();
    value[WEB] = 1;
    call(p172, line({CUT, WEB}));
    EXPECT_EQ(location[SPRITE], 457);
    EXPECT_EQ(value[WEB], 2);
    // Not an object: the fallback answers.
    fresh_world(HERE);
    sword();
    EXPECT_EQ(call(p172, line({CUT, 922})).loop, 1);
}

TEST_F(Things, TheHornCallsTheProwler) {
    const auto horn = holds({HORN});
    table(p64, HERE,
         {
             {nullptr, line({BLOW}), HERE, {}, 0},
             {lies({HORN}), line({BLOW, HORN}), HERE, {{STOP_ARG, 3463, HORN}}},
             {with({horn, flag(HERE, OPEN_AIR)}), line({BLOW, HORN}), HERE, {{STOP, 1817, 0}}},
             {with({horn, at(550)}), line({BLOW, HORN}), 550, {{STOP, 1817, 0}}},
             {horn, line({BLOW, HORN}), HERE, {{STOP, 1818, 0}}},
             {with({horn, at(470), state(VAR_THEFT_SCALE, 4)}), line({BLOW, HORN}), 470,
              {{ARG, 1819, 7}, {0, OBJ_ATTACKER, 0}}},
             {with({horn, at(477, flag(477, PFLAG_CREATURE_FREE)), state(VAR_THEFT_SCALE, 6)}),
              line({BLOW, HORN}), 477, {{STOP, 1818, 0}}},
             {with({horn, state(VAR_THEFT_SCALE, 3), state(OBJ_ATTACKER, 5)}), line({BLOW, HORN}), HERE,
              {{ARG | SAY_ARGVAR, 1837, OBJ_ATTACKER}}},
         });
    EXPECT_TRUE(bitest(OBJ_ATTACKER, 14));
    EXPECT_EQ(value[VAR_ATTACK_ESCAPE_CHANCE], 0);
    EXPECT_EQ(value[1209], 100);
    // Blown high on the stair: the call grows, up to nine, and the weaker
    // prowler comes as strong as it.
    fresh_world(470);
    horn();
    value[VAR_THEFT_SCALE] = 4;
    value[1720] = 0;
    call(p64, line({BLOW, HORN}));
    EXPECT_EQ(value[VAR_THEFT_SCALE], 7);
    EXPECT_EQ(location[OBJ_ATTACKER], 470);
    EXPECT_EQ(value[OBJ_ATTACKER], 7);
    EXPECT_TRUE(bitest(OBJ_ATTACKER, 14));
    EXPECT_EQ(value[1720], 1);
    fresh_world(477);
    horn();
    value[VAR_THEFT_SCALE] = 6;
    bitmod('s', 477, PFLAG_CREATURE_FREE);
    call(p64, line({BLOW, HORN}));
    EXPECT_EQ(value[VAR_THEFT_SCALE], 9);
    // In the dark he comes unseen.
    fresh_world(HERE);
    horn();
    value[VAR_THEFT_SCALE] = 2;
    light(false);
    EXPECT_EQ(call(p64, line({BLOW, HORN})).texts, texts({{ARG, 1819, 2}}));
    EXPECT_FALSE(bitest(OBJ_ATTACKER, 14));
}

int lit_it() {
    say(SAY_STOP, 1267, 0);
    return 0;
}
int did_nothing() { return 0; }

TEST_F(Things, Kindle) {
    table(p78, HERE,
         {
             {nullptr, line({KINDLE}), HERE, {{STOP, 3361, 0}}},
             {nullptr, line({KINDLE, SUNSTONE}), HERE, {{TYPED, 1319, VAR_ARG2}}, 1, 1},
             {lies({SUNSTONE}), line({KINDLE, SUNSTONE}), HERE, {{STOP, 3362, 0}}},
             {with({lies({SUNSTONE}), flag(SUNSTONE, 13)}), line({KINDLE, SUNSTONE}), HERE, {{STOP, 3363, 0}}},
         });
    // The lamp goes to the light word; only when that leaves the turn open
    // does the sunstone's reply follow.
    const std::vector<std::pair<game_proc, texts>> light_words = {{lit_it, {{STOP, 1267, 0}}},
                                                                   {did_nothing, {{STOP, 3362, 0}}}};
    for (const auto &[light_word, expected] : light_words) {
        fresh_world(HERE);
        procs[WORD_LIGHT] = light_word;
        location[LAMP] = HERE;
        EXPECT_EQ(call(p78, line({KINDLE, LAMP})).texts, expected);
    }
}

// --- Words of one reply and short words ---------------------------------------

TEST_F(Things, WordsOfOneReply) {
    struct one {
        game_proc p;
        int word, text;
    };
    const std::vector<one> all = {
        {p787, 729, 2010}, {p525, 731, 3220}, {p930, 736, 1759}, {p355, 737, 1377}, {p216, 810, 2464},
        {p273, 811, 1403}, {p406, 827, 1444}, {p409, 828, 1567}, {p541, 835, 1358}, {p779, 839, 1734},
        {p748, 840, 1731}, {p821, 841, 2164}, {p757, 843, 1937}, {p944, 856, 1999}, {p613, 857, 1999},
        {p828, 859, 1854}, {p354, 860, 1966}, {p834, 871, 2543}, {p156, 875, 2586}, {p635, 876, 2599},
        {p161, 879, 1881}, {p849, 884, 3364}, {p293, 885, 3212}, {p886, 930, 1943}, {p471, 1129, 3239},
    };
    for (const one &x : all) {
        fresh_world(HERE);
        const outcome o = call(x.p, line({x.word}));
        EXPECT_EQ(o.texts, texts({{STOP, x.text, 0}})) << x.word;
        EXPECT_EQ(o.loop, 1);
        EXPECT_FALSE(wording(o.texts[0]).empty()) << x.text;
    }
    // Pondering names the word as typed.
    fresh_world(HERE);
    const outcome o = call(p34, "think");
    EXPECT_EQ(o.texts, texts({{TYPED, 2448, VAR_ARG1}}));
    EXPECT_NE(wording(o.texts[0]).find("think"), std::string::npos);
}

TEST_F(Things, ShortWords) {
    table(p164, HERE,
         {
             {nullptr, line({740}), HERE, {{STOP, 2066, 0}}, 1, 1},
             // "Leave" takes its second word as typed, never as a word of the
             // vocabulary: "leave out" is answered as "leave lamp" is.
             {nullptr, line({740, WORD_OUT}), HERE, {{STOP, 2065, 0}}},
             {nullptr, line({740, LAMP}), HERE, {{STOP, 2065, 0}}},
         });
    table(p324, HERE,
         {
             {lies({URN}), line({802, URN}), HERE, {}, 0},  // mended as its shards, which are not here
             {lies({WATERSKIN}), line({802, CRACK}), HERE, {{TYPED, 1435, VAR_ARG2}}},
             {lies({CLOTH}), line({802, CLOTH}), HERE, {{STOP_ARG, 2018, 0}}},
             {with({lies({CLOTH}), flag(CLOTH, 13)}), line({802, CLOTH}), HERE, {{STOP_ARG, 2018, 1}}},
             {lies({URN}), line({802}), HERE, {}, 0},
             {nullptr, line({802, URN}), HERE, {}, 0},
             {holds({LAMP}), line({802, LAMP}), HERE, {}, 0},
         });
    // The urn is mended as its shards: the shards near count.
    fresh_world(HERE);
    location[SHARDS] = HERE;
    EXPECT_EQ(call(p324, line({802, URN})).texts, texts({{TYPED, 1435, VAR_ARG2}}));
    EXPECT_EQ(arg2(), SHARDS);
    table(p592, HERE,
         {
             {nullptr, line({819}), HERE, {}, 0},
             {nullptr, line({819, 1003}), HERE, {{STOP, 1403, 0}}, 1, 1},
         });
    table(p215, HERE,
         {
             {nullptr, line({834}), HERE, {{STOP, 1356, 0}}},
             {nullptr, line({834, 1137}), HERE, {{STOP, 1356, 0}}},
             {nullptr, line({834, TREE}), HERE, {}, 0},
             {[] { bitmod('s', VAR_QUESTION, VFLAG_QUESTION_REPLIED); }, line({834, TREE}), HERE, {{STOP, 1356, 0}}},
             {lies({SNAG}), line({834, SNAG}), HERE, {{STOP, 1356, 0}}},
             {nullptr, line({834, SNAG}), HERE, {}, 0},
         });
    table(p833, HERE, {{nullptr, line({880}), HERE, {{ARG, 1883, 0}, {ARG, 1883, 1}}}});
    table(p213, HERE,
         {
             {nullptr, line({883}), HERE, {{STOP_ARG, 2865, 0}}},
             {nullptr, line({883, 1006}), HERE, {{STOP_ARG, 2865, 0}}},
             {nullptr, line({883, WORD_NORTH}), HERE, {{STOP_ARG, 2865, 1}}},
         });
    // "Maybe" draws its variant: one draw, evenly 0..2.
    std::set<int> variants;
    for (int seed = 1; seed < 50; seed++) {
        fresh_world(HERE);
        rseed = seed;
        const outcome o = call(p551, line({858}));
        ASSERT_EQ(o.texts.size(), 1u);
        EXPECT_EQ(o.draws, 1);
        variants.insert(o.texts[0].arg);
    }
    EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
}

}  // namespace
