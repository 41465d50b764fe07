// The characters that move by themselves, the delivery check and the
// orb's progress hints: where the wisp goes (never into something that is
// not a place), what calling it does, when every treasure counts as home,
// which progress hint wins, and a throw into the pool below.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "draws.h"
#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

// A seed whose two draws move the wisp by `step` places (negative: down).
int32_t wisp_seed(int step) {
    return seed_where({3, 100}, [step](const std::vector<int> &d) { return (d[1] <= 49 ? 1 : -1) * (1 + d[0]) == step; });
}

// The arguments of the procedures called with numbers.
int chance_a, chance_b, report;
int call_wisp() { return p658(num(chance_a), num(chance_b)); }
int check_delivery() { return p410(num(report)); }

class Characters : public GameTest {};

// The wisp flees the light by one to three places either way; a place lit,
// or kept from creatures, or no place at all (an object's refno, a refno no
// place uses) sends it to its fallback place instead.
TEST_F(Characters, WispFleesTheLight) {
    struct {
        const char *what;
        int here, step;
        std::function<void()> setup;
        int lands;
    } cases[] = {
        {"an ordinary place", 300, 2, nullptr, 302},
        {"an ordinary place below", 300, -3, nullptr, 297},
        {"a lit place", 300, 1, [] { bitmod('s', PLACE_TABLET_ALCOVE, PFLAG_LIT); }, 262},
        {"a creature-free place", 300, -1, [] { bitmod('s', PLACE_NEAR_SHORE, PFLAG_CREATURE_FREE); }, 262},
        {"an object's refno", 196, -2, nullptr, 262},
        {"another object's refno", 196, -3, nullptr, 262},
        {"a refno no place uses", 676, 3, nullptr, 262},
        {"the fallback place is here", 262, 1, [] { bitmod('s', PLACE_LADDER_TOP, PFLAG_LIT); }, 264},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world(c.here);
        set_ref(VAR_WANDERER_FALLBACK, PLACE_LADDER_HALL);
        set_location(OBJ_WANDERER, c.here);
        if (c.setup) c.setup();
        rseed = wisp_seed(c.step);
        const outcome o = call(p659);
        EXPECT_EQ(location[OBJ_WANDERER], c.lands);
        EXPECT_EQ(o.texts, (texts{{0, 1778, 0}, {0, LINE_BREAK, 0}}));
        EXPECT_EQ(o.draws, 2);
        EXPECT_TRUE(is_seen(OBJ_WANDERER));
    }
}

// Called (p658): with both chances 0 the two draws are still made; in the
// light it keeps away; at the chasm it carries the player over, but not
// with a load it may not carry.
TEST_F(Characters, WispCalled) {
    chance_a = chance_b = 0;
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    outcome o = call(call_wisp);
    EXPECT_EQ(o.texts, (texts{{STOP, 1779, 0}}));
    EXPECT_EQ(o.draws, 2);

    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    light(false);
    set_location(OBJ_CHASM, PLACE_NEAR_BRIDGEHEAD);
    value[OBJ_CHASM] = 1;
    carry(OBJ_INGOT);
    bitmod('s', OBJ_INGOT, OFLAG_NO_TRANSPORT);
    o = call(call_wisp);
    EXPECT_EQ(o.texts, (texts{{STOP, 2791, 0}}));
    EXPECT_EQ(o.place, PLACE_NEAR_BRIDGEHEAD);
    EXPECT_EQ(o.draws, 0);

    bitmod('c', OBJ_INGOT, OFLAG_NO_TRANSPORT);
    o = call(call_wisp);
    EXPECT_EQ(o.texts, (texts{{STOP, 2790, 0}}));
    EXPECT_EQ(o.place, PLACE_FAR_BRIDGEHEAD);

    // Nothing else about in the dark: it comes to the player.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    light(false);
    set_location(OBJ_WANDERER, PLACE_WARREN_250);
    o = call(call_wisp);
    EXPECT_EQ(o.texts, (texts{{0, 1781, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(location[OBJ_WANDERER], PLACE_LAKESIDE_CHAMBER);
    EXPECT_EQ(value[VAR_WANDERER_FALLBACK], PLACE_WARREN_250);

    // The spider in the dark takes fright and is gone for good: its web is
    // left torn, the sprite it held is seen, and its text keeps the change.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    light(false);
    set_location(OBJ_SPIDER, PLACE_LAKESIDE_CHAMBER);
    o = call(call_wisp);
    EXPECT_EQ(first(o.texts, 1), (texts{{0, 1782, 0}}));
    EXPECT_EQ(location[OBJ_SPIDER], PLACE_GONE);
    EXPECT_EQ(value[OBJ_WEB], 1);
    EXPECT_EQ(value[3438], 1);
    EXPECT_TRUE(is_seen(OBJ_SPRITE));
}

// The delivery check: every treasure at the cottage or gone, the ledger
// wherever it is, the sunstone on the bluff, the jewel in the hand.
TEST_F(Characters, DeliveryCheck) {
    const auto delivered = [] {
        for (int obj : {OBJ_INGOT, OBJ_SUNSTONE, OBJ_JEWEL, OBJ_BAUBLE, OBJ_LEDGER}) bitmod('s', obj, OFLAG_SCORING);
        set_location(OBJ_INGOT, PLACE_DEPOSIT);
        set_location(OBJ_BAUBLE, PLACE_GONE);
        set_location(OBJ_LEDGER, PLACE_LEDGER_CELL);
        set_location(OBJ_SUNSTONE, PLACE_RIVER_BLUFF);
        carry(OBJ_JEWEL);
    };
    struct {
        const char *what;
        std::function<void()> setup;
        int report, result, phase;
    } cases[] = {
        {"all home, asked to start phase 4", nullptr, 0, 0, 4},
        {"all home, a report", nullptr, 1, 4, 3},
        {"the bauble unseen elsewhere", [] { set_location(OBJ_BAUBLE, PLACE_SAND_CAVE); }, 0, -1, 3},
        {"the bauble seen elsewhere",
         [] { set_location(OBJ_BAUBLE, PLACE_SAND_CAVE), bitmod('s', OBJ_BAUBLE, OFLAG_SEEN); }, 0, 0, 3},
        {"a treasure still out", [] { set_location(OBJ_INGOT, PLACE_WARREN_250); }, 1, 0, 3},
        {"the jewel left behind", [] { set_location(OBJ_JEWEL, PLACE_WARREN_250); }, 1, 0, 3},
        {"the sunstone in the cottage", [] { set_location(OBJ_SUNSTONE, PLACE_DEPOSIT); }, 1, 4, 3},
        // Present at two places, it must not pass for lying at the place after its own.
        {"the sunstone below the bluff, two-placed",
         [] { set_location(OBJ_SUNSTONE, PLACE_FAR_END_OF_FOOTBRIDGE); bitmod('s', OBJ_SUNSTONE, OFLAG_TWO_PLACES); },
         1, 0, 3},
        {"in the mirrored valley", [] { value[VAR_PHASE] = PHASE_TURNED_ABOUT; }, 0, 0, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        delivered();
        if (c.setup) c.setup();
        report = c.report;
        call(check_delivery);
        EXPECT_EQ(value[VAR_RESULT], c.result);
        EXPECT_EQ(value[VAR_PHASE], c.phase);
        EXPECT_TRUE(bitest(OBJ_SUNSTONE, OFLAG_SCORING) && bitest(OBJ_JEWEL, OFLAG_SCORING));
    }
}

// The orb's hint: the lowest step not yet done wins; with every step done,
// 25 until all is home. The same hint twice running is mostly withheld.
TEST_F(Characters, ProgressHintsLowestWins) {
    const auto all_done = [] {
        for (int obj : {OBJ_BAUBLE, OBJ_STICK, OBJ_GRIFFIN, OBJ_TORCH, OBJ_VESSEL_LARGE, OBJ_FUSE, OBJ_PARCHMENT,
                        OBJ_JEWEL})
            bitmod('s', obj, OFLAG_SEEN);
        for (int place : {PLACE_HOARD, PLACE_SANCTUM, PLACE_RING_WALK_547, PLACE_SPAN_LEDGE, PLACE_LITTLE_LABYRINTH_454,
                          PLACE_TOP_OF_PLANT})
            bitmod('s', place, PFLAG_VISITED);
        bitmod('s', OBJ_GRILLE, OFLAG_GRILLE_PASSED);
        bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_BEATEN);
        bitmod('s', OBJ_HEADING, OFLAG_HEADING_LEAPT);
        bitmod('s', OBJ_CLOTH, OFLAG_SCORING);
        value[OBJ_CREEPER] = 2;
        value[PLACE_SLUICE] = 1;
        value[OBJ_PORTCULLIS] = 1;
        value[OBJ_SWORD] = 1;
        set_location(OBJ_BRUTE, PLACE_GONE);
        set_location(OBJ_SPIDER, PLACE_GONE);
    };
    struct {
        const char *what;
        std::function<void()> undo;
        int hint;
    } cases[] = {
        {"everything done, not all home", nullptr, 25},
        {"the bauble unseen", [] { bitmod('c', OBJ_BAUBLE, OFLAG_SEEN); }, 24},
        {"the bauble and the torch unseen",
         [] { bitmod('c', OBJ_BAUBLE, OFLAG_SEEN), bitmod('c', OBJ_TORCH, OFLAG_SEEN); }, 12},
        {"the brute in the way too",
         [] { bitmod('c', OBJ_BAUBLE, OFLAG_SEEN), set_location(OBJ_BRUTE, PLACE_GUARDED_PASSAGE); }, 5},
        {"nothing done", [] { std::memset(&IMAGE, 0, sizeof IMAGE); }, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        all_done();
        if (c.undo) c.undo();
        const outcome o = call(p892);
        EXPECT_EQ(o.texts, (texts{{STOP, 1877, 0}}));
        EXPECT_EQ(value[1877], c.hint);
        EXPECT_EQ(value[VAR_LAST_PROGRESS_HINT], c.hint);
    }
    // Asked again with nothing changed: withheld when the draw is 74 or less.
    for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        replica r{seed};
        if (r.next(100) > 74) continue;
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        all_done();
        value[VAR_LAST_PROGRESS_HINT] = 25;
        rseed = seed;
        call(p892);
        EXPECT_EQ(value[1877], 0) << seed;
        EXPECT_EQ(value[VAR_LAST_PROGRESS_HINT], 25);
    }
}

// Thrown into the pool below: the one carried thing when none is named; a
// thing that blocks passages is too heavy.
TEST_F(Characters, ThrownIntoThePool) {
    fresh_world(PLACE_LOWER_LEDGE);
    carry(OBJ_INGOT);
    rseed = 1;
    outcome o = call(p846, "throw");
    EXPECT_EQ(location[OBJ_INGOT], PLACE_BOTTOM_OF_FALL);
    EXPECT_EQ(o.loop, 1);
    ASSERT_EQ(o.texts.size(), 2u);
    EXPECT_EQ(o.texts[0], (said{SAY_ARG | SAY_ARGVAR, 2036, VAR_ARG2}));
    EXPECT_EQ(o.texts[1].quals, SAY_ARG);

    fresh_world(PLACE_LOWER_LEDGE);
    carry(OBJ_INGOT);
    bitmod('s', OBJ_INGOT, OFLAG_BLOCKS_PASSAGE);
    o = call(p846, "throw ingot");
    EXPECT_EQ(o.texts, (texts{{TYPED, 3468, VAR_ARG2}}));
    EXPECT_EQ(location[OBJ_INGOT], PLACE_CARRIED);
}

}  // namespace
