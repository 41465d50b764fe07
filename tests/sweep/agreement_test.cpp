// How the world sweep weighs replies against one another by their words:
// out of reach or within it, a plural answered as one thing, a word's twin,
// and two replies alike in kind; and where a look puts a thing it names.
#include <gtest/gtest.h>

#include "sweep/agreement.h"
#include "sweep/looks.h"

namespace {

using namespace sweep;

struct reach_case {
    const char *reply, *noun;
    bool far, near;
};

TEST(SweepAgreement, RepliesThatFindAThingOutOfReachOrHandleIt) {
    const std::vector<reach_case> cases = {
        // Out of reach, in the sentence that speaks of the thing.
        {"Far out of reach: there is no taking the spire.", "spire", true, false},
        {"Nothing you could climb would bring you anywhere near the spire.", "spire", true, false},
        {"Your knuckles reach nowhere near the cover.", "cover", true, false},
        {"Whatever smell the fronds may have, none of it reaches you here.", "fronds", true, false},
        {"You can't search the fronds from here; you look, and see nothing you had not seen.", "fronds", true, false},
        {"Walk as you may, you can get no nearer the dunes from here.", "dunes", true, false},
        {"The branches are far too high to reach.", "branches", true, false},
        // Within reach: the player's hands (or feet, or eyes under it) on it.
        {"You run your hand over it for a while, but nothing comes of it.", "spire", false, true},
        {"You push against the fronds, to no effect.", "fronds", false, true},
        {"It won't come away.", "votives", false, true},
        {"You find nothing under the pane.", "pane", false, true},
        {"You touch the dunes beneath you, and learn nothing the soles of your feet had not told you.", "dunes", false,
         true},
        // Neither: already as near as one gets, distance of another thing,
        // a refusal that handles nothing.
        {"Walking about brings you no nearer the hall than you are already.", "hall", false, false},
        {"The corridor runs on. Here the ceiling rises out of reach.", "corridor", false, false},
        {"You can't climb by the row; the marks are nowhere near deep enough to hold a foot.", "row", false, false},
        {"That would only hurt you.", "spire", false, false},
        {"You search, but find nothing of interest.", "floor", false, false},
    };
    for (const reach_case &c : cases) {
        EXPECT_EQ(says_far(c.reply, c.noun), c.far) << c.reply;
        EXPECT_EQ(says_near(c.reply, c.noun), c.near) << c.reply;
    }
}

TEST(SweepAgreement, RepliesThatReachAThingWithTheHands) {
    struct reached_case {
        const char *reply, *noun;
        bool reached;
    };
    const std::vector<reached_case> cases = {
        {"You lay a hand on the creeper. Growing things are only growing things to the touch.", "creeper", true},
        {"Tearing at the creeper would get you nothing but sore hands.", "creeper", true},
        {"You cup your hands in the pool, and the water has run out between your fingers.", "pool", true},
        {"You trail a hand in the pool, and take it out again wet.", "pool", true},
        {"You reach into the rift and close your hand on empty air.", "rift", true},
        {"You try the cliff for a hold and think better of it: the rock gives nothing to climb by.", "cliff", true},
        {"Taken.", "lamp", true},
        // Out of reach, or no hands on it.
        {"You stretch out a hand, and it reaches nowhere near the creeper.", "creeper", false},
        {"You could not reach the vents from here, let alone carry anything off.", "vents", false},
        {"Nothing you could climb would bring you anywhere near the spire.", "spire", false},
        {"You look the rift over for holds, and find none you could climb by.", "rift", false},
        {"There is nothing to take: a sound is nothing you can hold.", "roar", false},
    };
    for (const reached_case &c : cases) EXPECT_EQ(says_reached(c.reply, c.noun), c.reached) << c.reply;
}

// Where a look puts a thing: elsewhere (a direction, beyond, through,
// ahead, close by, where a way goes), or far (below, overhead, far off,
// across); never a thing it makes the place one stands in.
struct placed_case {
    const char *text, *noun;
    bool placed;
};
const std::set<std::string> PLACED_THINGS = {
    "squeeze", "opening", "nook",  "cavern",  "air",    "labyrinth", "passages", "hall",   "doorway", "roof",
    "copse",   "oaks",    "lane",  "staircase", "side", "terraces",  "stretch",  "walk",   "walls",   "room",
    "guard",   "crawlway", "creeper", "floor", "planks", "river",    "slit",     "wall",   "footbridge", "drop",
    "brink",   "balcony", "top",   "ladder",  "cliff",  "bastion",   "pool",     "rim",    "beam",    "shelf",
    "ravine",  "fronds",  "rock",  "bell",    "ledge",  "span"};

TEST(SweepAgreement, ThingsALookPlacesElsewhere) {
    const std::vector<placed_case> cases = {
        {"You are at the far end of the squeeze. The squeeze leads back west, and an opening to the north-east "
         "leads into a dark nook.", "nook", true},
        {"The squeeze leads back west, and an opening to the north-east leads into a dark nook.", "opening", true},
        {"The riddled cavern is close by; you can hear the air sighing through it.", "cavern", true},
        {"Ahead lies a labyrinth of twisting passages.", "labyrinth", true},
        {"You can see a lit hall through the doorway.", "hall", true},
        {"Beyond the opening lies a dark nook.", "nook", true},
        {"A passage leads back north to the hall.", "hall", true},
        // Here: the place one stands in, the thing "this" names, a thing
        // with no direction; a compass way of another thing or that
        // qualifies one; a preposition with no way.
        {"You are at the far end of the squeeze. The squeeze leads back west.", "squeeze", false},
        {"You are in a low hall, whose roof is close.", "hall", false},
        {"You are in a copse of old oaks north of the lane.", "copse", false},
        {"You are crawling along a low, narrow crawlway. The crawlway runs on to the north.", "crawlway", false},
        {"The terraces rise sheer above this stretch of the walk, which runs on to the north-east.", "stretch", false},
        {"A wide staircase climbs from its east side.", "side", false},
        {"Midway along it the walls are cut back to make room for a guard.", "room", false},
        {"The nook is small and dark.", "nook", false},
    };
    for (const placed_case &c : cases)
        EXPECT_EQ(!placed_elsewhere(c.text, c.noun, PLACED_THINGS).empty(), c.placed) << c.noun << ": " << c.text;
}

TEST(SweepAgreement, ThingsALookOrAnExaminePlacesFar) {
    const std::vector<placed_case> cases = {
        {"Far below, a giant creeper lies limp on the floor of the hall.", "creeper", true},
        {"Far below its planks the river runs swift and brown.", "river", true},
        {"Through a lookout slit in the wall you can see a footbridge far below.", "footbridge", true},
        {"Across the drop, a little higher, a narrow brink clings to the far wall, out of reach.", "brink", true},
        {"You are on a narrow balcony at the top of the ladder, high above the ladder hall.", "hall", true},
        {"Far below the rim, a few small green fronds show against the damp rock.", "fronds", true},
        // What the phrase is said from, or of, is not far; nor a thing that
        // reaches from there, one just above, one that spans a gap, the
        // place one stands in.
        {"Far below, a giant creeper lies limp on the floor of the hall.", "floor", false},
        {"Far below its planks the river runs swift and brown.", "planks", false},
        {"Through a lookout slit in the wall you can see a footbridge far below.", "wall", false},
        {"Far below the rim, a few small green fronds show against the damp rock.", "rim", false},
        {"You are on a narrow balcony at the top of the ladder, high above the ladder hall.", "balcony", false},
        {"Below you the cliff drops to a bastion above the pool.", "cliff", false},
        {"The rim is just above you.", "rim", false},
        {"A fallen beam lies across the brink.", "beam", false},
        {"You are on the span ledge, a narrow shelf on the far side of the ravine.", "shelf", false},
    };
    for (const placed_case &c : cases)
        EXPECT_EQ(!placed_far(c.text, c.noun, PLACED_THINGS).empty(), c.placed) << c.noun << ": " << c.text;
    // An examine reply is all about its thing: "it" stands for it there,
    // and in a look only the word does.
    EXPECT_FALSE(placed_far("It hangs high above you.", "bell", PLACED_THINGS, true).empty());
    EXPECT_TRUE(placed_far("It hangs high above you.", "bell", PLACED_THINGS).empty());
}

TEST(SweepAgreement, APluralTypedAndAnsweredAsOneThing) {
    const std::set<std::string> things = {"stone", "rock", "trap", "spray", "hand", "cliff", "niches"};
    struct plural_case {
        const char *reply, *noun;
        bool wrong;
    };
    const std::vector<plural_case> cases = {
        {"It won't come away.", "votives", true},
        {"You run your hand over it for a while, but nothing comes of it.", "oaks", true},
        {"The willows is not something you could carry.", "willows", true},
        {"Writing is for the eyes, not the nose: the carvings tells your nose nothing.", "carvings", true},
        {"It is dark, and you can make out nothing of it from here.", "holes", true},
        // "It" for another thing said before it, or for nothing at all.
        {"Only stone, like any other; there is nothing more to be made of it.", "stones", false},
        {"The trap is shut, and you can't get through it.", "rungs", false},
        {"You think better of it.", "steps", false},
        {"It is pitch dark below the bastion. You would need a light to go down.", "terraces", false},
        // The plural as the subject with a plural verb; not the subject.
        {"The votives are old and worn.", "votives", false},
        {"Nothing in the flagstones opens: the ground is only ground.", "flagstones", false},
        {"Following the fields gets you nowhere by itself: say which way to go.", "fields", false},
        {"The frieze shows folk setting offerings in niches much like these. The niches themselves are empty.",
         "niches", false},
        // No plural typed.
        {"It won't come away.", "moss", false},
        {"It won't come away.", "crossroads", false},
    };
    for (const plural_case &c : cases) EXPECT_EQ(!plural_as_one(c.reply, c.noun, things).empty(), c.wrong) << c.reply;
}

TEST(SweepAgreement, AWordsTwins) {
    EXPECT_EQ(twins_of("rock"), std::vector<std::string>{"rocks"});
    EXPECT_EQ(twins_of("waters"), std::vector<std::string>{"water"});
    EXPECT_EQ(twins_of("ash"), std::vector<std::string>{"ashes"});
    EXPECT_EQ(twins_of("gully"), std::vector<std::string>{"gullies"});
    EXPECT_EQ(twins_of("galleries"), std::vector<std::string>{"gallery"});
    EXPECT_EQ(twins_of("niches"), (std::vector<std::string>{"nich", "niche"}));
    EXPECT_EQ(twins_of("ridges"), (std::vector<std::string>{"ridge"}));
    EXPECT_EQ(twins_of("bushes"), (std::vector<std::string>{"bush", "bushe"}));
    EXPECT_EQ(singular_of("moss"), "");
    EXPECT_EQ(singular_of("cactus"), "");
    EXPECT_EQ(singular_of("shelves"), "shelf");
}

TEST(SweepAgreement, RepliesAlikeInKindButForNumber) {
    const std::vector<std::string> rocks = {"rock", "rocks"};
    // The word, its number and the words that agree with it put aside.
    EXPECT_EQ(in_kind("The rock is cold, and it will not move.", rocks),
              in_kind("The rocks are cold, and they will not move.", rocks));
    EXPECT_EQ(in_kind("The rock stands firm.", rocks), in_kind("The rocks stand firm.", rocks));
    // Another reply is another kind.
    EXPECT_NE(in_kind("The rock is cold.", rocks), in_kind("I see no rocks here.", rocks));
    EXPECT_NE(in_kind("You run your hand over the rock.", rocks), in_kind("You kick the rocks.", rocks));
}

}  // namespace
