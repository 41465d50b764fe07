// The things a text names, and what a look's words say a thing is (a way
// and where it leads, writing, a climb invited), as the world sweep takes
// them from a look.
#include <gtest/gtest.h>

#include <fstream>

#include "sweep/lexicon.h"
#include "sweep/looks.h"

namespace {

using sweep::lexicon;
using sweep::things_named;

const lexicon words = {{"cottage", "door", "giant", "pipe", "prowler", "roof", "sack", "stone", "water", "window",
                        "passage", "head", "bell"},
                       {"a", "an", "and", "are", "as", "from", "here", "if", "in", "is", "it", "like", "no", "north-west",
                        "of", "on", "onto", "out", "runs", "the", "there", "under", "warden", "your", "drips", "leads",
                        "open", "had", "been", "gone", "stands", "walls", "curve", "inside", "keeps", "still"},
                       {}};

struct named_case {
    const char *text;
    std::vector<std::string> things;
};

TEST(SweepLexicon, TheThingsATextNames) {
    const std::vector<named_case> cases = {
        // The head of a phrase, not the word that qualifies it; each thing once.
        {"A stone pipe runs under the cottage. The pipe is stone.", {"pipe", "cottage", "stone"}},
        // A possessive qualifies the thing it owns.
        {"The prowler's sack is here, by the warden's cottage.", {"sack", "cottage"}},
        // What is said not to be there is not named.
        {"There is no door and no window here.", {}},
        {"No open door leads out; a window stands here.", {"window"}},
        // The player's own body is no thing of the place.
        {"Water drips onto your head from the roof.", {"water", "roof"}},
        // A likeness brings in nothing, up to the end of its clause.
        {"The walls curve inside like a bell, and a door leads out.", {"door"}},
        {"It is as if a giant had been here; the giant is gone.", {"giant"}},
        // Hyphenated words stay whole; capitals alone (a stand-in) are left out.
        {"A north-west passage leads from the THING.", {"passage"}},
    };
    for (const named_case &c : cases) EXPECT_EQ(things_named(c.text, words), c.things) << c.text;
}

// For a reply, the nouns that only qualify a thing are told apart, and a
// comparison names nothing.
TEST(SweepLexicon, AReplysQualifiersAndComparisons) {
    std::vector<std::string> qualifiers;
    EXPECT_EQ(things_named("A stone pipe runs under the cottage, big as a giant.", words, 0, nullptr, nullptr,
                           &qualifiers, true),
              (std::vector<std::string>{"pipe", "cottage"}));
    EXPECT_EQ(qualifiers, std::vector<std::string>{"stone"});
    EXPECT_EQ(things_named("No wider than a pipe, the window opens.", words, 0, nullptr, nullptr, nullptr, true),
              std::vector<std::string>{"window"});
    // A look's comparison names its thing as before.
    EXPECT_EQ(things_named("big as a giant", words), std::vector<std::string>{"giant"});
}

// A place's own list takes a noun out of its looks, also as the word that
// would qualify the thing before it ("woods roll away" names the woods);
// elsewhere the noun is a thing.
TEST(SweepLexicon, APlaceSaysWhichOfItsNounsAreNoThings) {
    lexicon by_place = words;
    by_place.things.insert({"roll", "way", "woods", "cloth"});
    by_place.not_here[7] = {"roll", "way"};
    std::set<std::string> passed;
    EXPECT_EQ(things_named("Fields and woods roll away; the way out is north.", by_place, 7, nullptr, &passed),
              (std::vector<std::string>{"woods"}));
    EXPECT_EQ(passed, (std::set<std::string>{"roll", "way"}));
    EXPECT_EQ(things_named("A roll of cloth lies by the way.", by_place, 8),
              (std::vector<std::string>{"roll", "cloth", "way"}));
}

TEST(SweepLexicon, TheListByPlaceHoldsPlacesAndNounsAlone) {
    const std::string path = testing::TempDir() + "/by-place.txt";
    auto read = [&](const char *text) {
        std::ofstream(path) << text;
        return sweep::read_by_place(path, {"roll", "way"});
    };
    const auto by_place = read("# a comment\n7 roll  # lane\n7 way\n9 way\n");
    EXPECT_EQ(by_place.at(7), (std::set<std::string>{"roll", "way"}));
    EXPECT_EQ(by_place.at(9), (std::set<std::string>{"way"}));
    EXPECT_THROW(read("7 roll cottage\n"), std::runtime_error);  // no noun of things.txt
    EXPECT_THROW(read("roll 7\n"), std::runtime_error);          // no place first
}

TEST(SweepLexicon, WordsInNeitherListAreTold) {
    std::set<std::string> unlisted;
    things_named("The cottage door stands ajar, creaking.", words, 0, &unlisted);
    EXPECT_EQ(unlisted, (std::set<std::string>{"ajar", "creaking"}));
}

// The ways a sentence gives a way or an opening: its clause's compass ways
// before it, and every way after it up to the next way or opening that
// begins a clause of its own.
TEST(SweepLooks, TheWaysASentenceGivesAWay) {
    struct ways_case {
        const char *noun, *sentence;
        std::vector<std::string> ways;
    };
    const std::vector<ways_case> cases = {
        {"passage", "A hall runs west, a passage goes south, a crack opens to the east, and a wide staircase leads "
                    "down to the north.", {"s"}},
        {"staircase", "A hall runs west, a passage goes south, a crack opens to the east, and a wide staircase leads "
                      "down to the north.", {"d", "n"}},
        {"doorway", "To the east a doorway opens at the foot of a flight of steps.", {"e"}},
        // Another way inside its own clause does not end it.
        {"path", "A path runs along the ledge, west towards the squeeze and south towards the junction.", {"w", "s"}},
        // "Up" before it tells of something else.
        {"crack", "Dark oil wells up from a crack in the floor.", {}},
        {"lane", "Behind you a path leads away south-east, and the lane lies beyond it.", {}},
    };
    for (const ways_case &c : cases) EXPECT_EQ(sweep::ways_given(c.noun, c.sentence), c.ways) << c.sentence;
    EXPECT_EQ(sweep::named_kind("passages"), sweep::NAMED_WAY);
    EXPECT_EQ(sweep::named_kind("carvings"), sweep::NAMED_WRITING);
    EXPECT_EQ(sweep::named_kind("crevice"), sweep::NAMED_OPENING);
    EXPECT_EQ(sweep::named_kind("boulder"), sweep::NAMED_THING);
}

TEST(SweepLooks, WritingAnExamineShows) {
    EXPECT_TRUE(sweep::shows_writing("Worn letters run round its walls."));
    EXPECT_TRUE(sweep::shows_writing("The floor stones are scratched with carvings of goats."));
    EXPECT_FALSE(sweep::shows_writing("The walls are bare, with no writing on them."));
    EXPECT_FALSE(sweep::shows_writing("The slab is smooth, without any letters."));
}

TEST(SweepLooks, TheClimbsALookInvites) {
    const sweep::invitation ledge = sweep::climbs_invited(
        "You are on a high ledge. From the ledge you can climb down to the hall, or up to a path along the cliff.");
    EXPECT_TRUE(ledge.up && ledge.down);
    EXPECT_EQ(ledge.down_sentence, "From the ledge you can climb down to the hall, or up to a path along the cliff.");
    const sweep::invitation stair = sweep::climbs_invited("A spiral staircase winds down from here into the dark.");
    EXPECT_TRUE(stair.down && !stair.up);
    // Not where the look says it cannot be climbed, nor water going down.
    EXPECT_FALSE(sweep::climbs_invited("The rock plunges so sharply that nothing could climb it, and whatever goes "
                                       "down from here does not come back up.")
                     .down);
    EXPECT_FALSE(sweep::climbs_invited("Water runs down the wall beside you.").down);
}

}  // namespace
