// The words of the ladder hall, the chest rooms and the winding stair: every
// place described, the maze cells alike, and the texts whose variant the
// places choose (by an argument, by a state they are tied to, by a counter
// or at random) holding one variant for each case the places pass.
#include <set>

#include "places.h"

namespace {

using namespace game_test;

class LowerTexts : public GameTest {};

const std::vector<int> region_places = [] {
    std::vector<int> v = {PLACE_LADDER_HALL, PLACE_LADDER_TOP, PLACE_SIDE_CELL};
    for (int p = PLACE_ANTECHAMBER; p <= PLACE_CROSSWAYS; p++) v.push_back(p);
    return v;
}();

TEST_F(LowerTexts, EveryPlaceHasABriefAndALongDescription) {
    for (int p : region_places) {
        const std::string long_text = wording({0, p, 0});
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_ALL);  // brief descriptions
        const std::string brief = wording({0, p, 0});
        bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_ALL);
        EXPECT_FALSE(long_text.empty()) << p;
        EXPECT_FALSE(brief.empty()) << p;
        EXPECT_NE(brief, long_text) << p;
    }
    for (int p = PLACE_LITTLE_LABYRINTH_455; p <= PLACE_LITTLE_LABYRINTH_459; p++)
        EXPECT_EQ(wording({0, p, 0}), wording({0, 454, 0})) << p;
}

// The timed stair is described with the ticking its procedure chose, at
// the end of its last line.
TEST_F(LowerTexts, TheTimedStairHasItsTicking) {
    std::set<std::string> seen;
    for (int k = 0; k < 3; k++) {
        set_variant(2627, k);
        const std::string w = wording({0, 477, 0});
        EXPECT_EQ(w.find('\n'), w.size() - 1) << w;  // one paragraph
        seen.insert(w);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Texts chosen by the argument the places pass: one distinct variant for
// each argument from 0 to n-1, and the last one for anything above.
TEST_F(LowerTexts, SwitchedTextsHaveAVariantForEveryArgument) {
    const std::vector<std::pair<int, int>> texts = {
        {2397, 4}, {2919, 2}, {2933, 2}, {3114, 2}, {1706, 3}, {2115, 3}, {1566, 2}, {2099, 2},
        {3142, 3}, {2647, 2}, {3099, 2},
    };
    for (auto [t, n] : texts) {
        std::set<std::string> seen;
        for (int k = 0; k < n; k++) {
            const std::string w = wording({SAY_ARG, t, k});
            EXPECT_FALSE(w.empty()) << t << " " << k;
            seen.insert(w);
        }
        EXPECT_EQ(seen.size(), size_t(n)) << t;
        EXPECT_EQ(wording({SAY_ARG, t, n}), wording({SAY_ARG, t, n - 1})) << t;
    }
    // The sluice says 3114 for the hole with the word's refno as argument.
    EXPECT_EQ(wording({SAY_ARG, 3114, WORD_HOLE}), wording({SAY_ARG, 3114, 1}));
    // The gate's bars take the variant set as the gate is looked at.
    set_variant(3301, 0);
    const std::string rusty = wording({0, 3301, 0});
    set_variant(3301, 1);
    EXPECT_NE(wording({0, 3301, 0}), rusty);
}

// The door and trap texts follow the state of the thing they are tied to.
TEST_F(LowerTexts, TiedTextsFollowTheirThing) {
    for (auto [t, thing, states] : std::vector<std::tuple<int, int, int>>{{3063, OBJ_HOARD_DOORS, 3},
        {2532, OBJ_TRAP, 2}}) {
        std::set<std::string> seen;
        for (int k = 0; k < states; k++) {
            value[thing] = k;
            p850();
            seen.insert(wording({0, t, 0}));
        }
        EXPECT_EQ(seen.size(), size_t(states)) << t;
    }
    value[OBJ_TRAP] = 1;
    p850();
    EXPECT_NE(wording({0, 2532, 0}).find("open"), std::string::npos);
}

TEST_F(LowerTexts, TheOutletTextFollowsItsCounter) {
    set_variant(3436, 0);
    const std::string before = wording({0, 3436, 0});
    set_variant(3436, 1);
    const std::string after = wording({0, 3436, 0});
    EXPECT_NE(before, after);
    EXPECT_NE(after.find("outlet"), std::string::npos);
}

// The shut way has five variants, which read the same whatever direction
// the place passes (the rune door passes north-west for its way back
// south-east, so no variant names it).
TEST_F(LowerTexts, TheShutWayHasFiveVariantsForEveryDirection) {
    std::set<std::string> first;
    for (int word : {WORD_EAST, WORD_WEST, WORD_NORTHWEST}) {
        std::set<std::string> seen;
        for (int32_t seed = 1; seed < 400; seed++) {
            rseed = seed;
            value[2503] = seed % 5;  // the variant said last, which is never repeated
            const std::string w = wording({SAY_ARG, 2503, word});
            EXPECT_EQ(w.find("west"), std::string::npos) << w;
            seen.insert(w);
        }
        EXPECT_EQ(seen.size(), 5u) << word;
        if (first.empty()) first = seen;
        EXPECT_EQ(seen, first) << word;
    }
}

// Holders: the blade the hourglass is struck with, the typed word of a
// thing thrown or put down.
TEST_F(LowerTexts, HoldersNameWhatThePlacesPass) {
    for (auto [blade, name] : std::vector<std::pair<int, std::string>>{{OBJ_DAGGER, "dagger"}, {OBJ_SWORD, "sword"},
                                                                       {OBJ_AXE, "axe"}})
        EXPECT_NE(wording({SAY_ARG, 3354, blade}).find(name), std::string::npos) << blade;
    fresh_world(PLACE_CLOSET);
    at_place(line({WORD_THROW, OBJ_ORB}));
    for (int t : {1668, 1669}) EXPECT_NE(wording({SAY_ARG | SAY_ARGVAR, t, VAR_ARG2}).find("orb"), std::string::npos) << t;
}

}  // namespace

// The timekeeper's room counts the times its description is shown, in the
// sound of running sand; at the fourth the hourglass is there.
TEST_F(LowerTexts, TheTimekeepersRoomCountsTheSandToTheHourglass) {
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    set_location(OBJ_HOURGLASS, PLACE_OFFSTAGE);
    std::set<std::string> heard;
    for (int shown = 0; shown < 4; shown++) {
        EXPECT_EQ(value[3260], shown);
        zap_text();
        say(shown % 2 ? SAY_DETAIL : 0, PLACE_TIMEKEEPERS_ROOM, 0);
        heard.insert(support::Session::pending());
        call(p323);
        EXPECT_EQ(location[OBJ_HOURGLASS], shown == 3 ? PLACE_TIMEKEEPERS_ROOM : PLACE_OFFSTAGE) << shown;
    }
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(value[3260], 4);
}
