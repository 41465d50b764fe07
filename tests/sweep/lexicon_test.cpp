// The things a text names, as the world sweep takes them from a look.
#include <gtest/gtest.h>

#include <fstream>

#include "sweep/lexicon.h"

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

}  // namespace
