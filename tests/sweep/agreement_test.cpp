// How the world sweep weighs replies against one another by their words:
// out of reach or within it, a plural answered as one thing, a word's twin,
// and two replies alike in kind.
#include <gtest/gtest.h>

#include "sweep/agreement.h"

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
