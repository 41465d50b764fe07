// What the places' looks name answers as a thing there, over the real game:
// typed commands through the whole dispatch at real places. A thing the
// look prints (or the line of an object lying here, or a line the
// description adds) gets the verb's reply to its kind (or the verb's own
// reply for a thing of no known kind), named as typed, where the
// game used to deny it or not follow; a thing it does not print is still
// told as absent; and a plain refusal is replaced by a plain reply, a
// random one by a random one.
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;

class Scenery : public GameTest {};

// A typed command at a place: the first text said (its refno and
// qualifiers), and where the player stands after it.
struct scenery_case {
    int here;
    std::function<void()> setup;
    std::string command;
    said first;
    int then = 0;  // the place after the turn, 0 for `here`
};

constexpr int TYPED_TEXT = SAY_STOP | SAY_ARG | SAY_ARGVAR;

TEST_F(Scenery, WhatTheLookNamesAnswersEveryVerb) {
    const auto prowler_here = [] { location[OBJ_ATTACKER] = value[VAR_HERE]; };
    const auto looked = [] { say(SAY_DETAIL | SAY_REFVAR, VAR_HERE, 0); };  // shown when the command is read
    const std::vector<scenery_case> cases = {
        // "enter" heeds its noun: the lane's way in is the cottage's door, not
        // the sky or the pipe; the stream is followed down the valley.
        {PLACE_START, nullptr, "enter sky", {TYPED_TEXT, 3273, VAR_ARG2}},
        {PLACE_START, nullptr, "enter pipe", {SAY_STOP | SAY_ARG, 1510, 1}},
        {PLACE_START, nullptr, "enter stream", {}, PLACE_VALLEY},
        {PLACE_START, nullptr, "enter cottage", {}, PLACE_DEPOSIT},
        // The cottage: its room, its ceiling, its ways; "here" is no thing.
        {PLACE_DEPOSIT, nullptr, "take room", {TYPED_TEXT, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_DEPOSIT, nullptr, "take here", {SAY_STOP, 1493, 0}},
        {PLACE_DEPOSIT, nullptr, "search ceiling", {TYPED_TEXT, 3279, VAR_ARG2}},
        {PLACE_DEPOSIT, nullptr, "examine ways", {SAY_STOP, 2055, 0}},
        {PLACE_DEPOSIT, nullptr, "turn tap", {SAY_STOP, 2078, 0}},
        // The light a place has, a word of lighting typed as a thing.
        {PLACE_INTRO, nullptr, "examine light", {TYPED_TEXT, 2291, VAR_ARG2}},
        // The chamber word stands aside from another word: "take chamber" is
        // "take", which asks which thing.
        {PLACE_BOLTHOLE, nullptr, "take chamber", {SAY_STOP, 2608, 0}},
        {PLACE_BOLTHOLE, nullptr, "enter chamber", {}, PLACE_CARVINGS},
        // A sound, a smell, named where the look names them, denied elsewhere.
        {PLACE_POOL_STAIR, nullptr, "examine roar", {TYPED_TEXT, 2291, VAR_ARG2}},
        {PLACE_DEPOSIT, nullptr, "examine roar", {TYPED_TEXT, REPLY_NOT_SEEN_HERE, VAR_ARG2}},
        {PLACE_OIL_SEEP, nullptr, "examine reek", {TYPED_TEXT, 2249, VAR_ARG2}},
        {PLACE_DEPOSIT, nullptr, "examine reek", {SAY_STOP, 2007, 0}},
        // The lines the description adds: the fields of the valley grid, a
        // dune's thorny tufts.
        {PLACE_NORTHERN_HEATH, nullptr, "touch fields", {TYPED_TEXT, REPLY_TOUCH_BY_KIND, VAR_ARG2}},
        // The sky of the valley grid: open over the heath, through the
        // leaves of a wood.
        {PLACE_NORTHERN_HEATH, nullptr, "examine sky", {SAY_STOP | SAY_ARG, 2027, 0}},
        {PLACE_ALDER_WOOD, nullptr, "examine sky", {SAY_STOP | SAY_ARG, 2027, 2}},
        {PLACE_DUNES_609, nullptr, "take tufts", {TYPED_TEXT, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        // Words of going printed as things: the ring walk (a way, which is
        // for going along, not for taking), the head of the steps.
        {PLACE_RING_WALK_547, nullptr, "take walk", {TYPED_TEXT, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_WATCHERS_PASSAGE, nullptr, "take head", {TYPED_TEXT, REPLY_TAKE_SCENERY, VAR_ARG2}},
        // The face of a cliff at the edge of the sands: named, if sheer.
        {PLACE_EDGE_OF_SANDS, nullptr, "climb face", {TYPED_TEXT, REPLY_CLIMB_BY_KIND, VAR_ARG2}},
        // The hiss of the running sand is heard everywhere once the
        // hourglass has started.
        {PLACE_NORTH_FORK, [] { value[VAR_PHASE] = PHASE_HOURGLASS; }, "examine hiss", {SAY_STOP, 2367, 0}},
        // A thing at hand that has no way into it.
        {PLACE_DEPOSIT, [] { carry(OBJ_LIGHT_SOURCE); }, "enter lamp", {TYPED_TEXT, 2249, VAR_ARG2}},
        // A dune alone is no way down the slope: what about it?
        {PLACE_LOWER_SLOPE, nullptr, "dune", {TYPED_TEXT, 1507, VAR_ARG1}},
        // The prowler's sack is his.
        {PLACE_DEPOSIT, prowler_here, "take sack", {SAY_STOP, 2288, 0}},
        {PLACE_DEPOSIT, prowler_here, "examine sack", {SAY_DETAIL, OBJ_ATTACKER, 0}},
        {PLACE_DEPOSIT, nullptr, "take sack", {SAY_ARG | SAY_ARGVAR, REPLY_NOT_SEEN_HERE, VAR_ARG2}},
        // A word of the place's look the game cannot use: scenery; one it
        // never printed here: plainly no word for a command.
        {PLACE_SHEEP_FOLD, looked, "examine tumbled", {TYPED_TEXT, 2535, VAR_ARG2}},
        {PLACE_DEPOSIT, looked, "examine tumbled", {SAY_ARG | SAY_ARGVAR, 1351, VAR_ARG2}},
    };
    for (const scenery_case &c : cases) {
        fresh_world(c.here);
        if (c.setup) c.setup();
        const outcome o = turn(c.command);
        const std::string where = c.command + " at " + std::to_string(c.here);
        EXPECT_EQ(o.place, c.then ? c.then : c.here) << where;
        EXPECT_EQ(o.loop, 1) << where;
        if (c.first.text == 0) continue;
        ASSERT_FALSE(o.texts.empty()) << where;
        EXPECT_EQ(o.texts.front(), c.first) << where;
        EXPECT_FALSE(wording(o.texts.front()).empty()) << where;
    }
}

// What the rows give comes before any rule for the things a look names:
// the gallery steps' way in is the colonnade (its first "in" row); the
// daylight on the water is what a glint is in the open air, climbed or
// followed; "out" is no thing to take; turning the lane one stands in is
// no denial.
TEST_F(Scenery, TheRowsAnswerFirst) {
    const auto open_air = [] { bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR); };
    const std::vector<scenery_case> cases = {
        {PLACE_GALLERY_STEPS, nullptr, "enter steps", {}, PLACE_COLONNADE},
        {PLACE_RING_WALK_547, open_air, "climb glint", {SAY_STOP, 3156, 0}},
        {PLACE_RING_WALK_547, open_air, "follow glint", {SAY_STOP, 3156, 0}},
        {PLACE_THICKET_SPRING, open_air, "climb glint", {SAY_STOP, 3156, 0}},
    };
    for (const scenery_case &c : cases) {
        fresh_world(c.here);
        if (c.setup) c.setup();
        const outcome o = turn(c.command);
        const std::string where = c.command + " at " + std::to_string(c.here);
        EXPECT_EQ(o.place, c.then ? c.then : c.here) << where;
        if (c.first.text) {
            ASSERT_FALSE(o.texts.empty()) << where;
            EXPECT_EQ(o.texts.front(), c.first) << where;
        }
    }
    for (const std::string command : {"take out", "turn lane", "switch lane"}) {
        fresh_world(PLACE_START);
        const outcome o = turn(command);
        ASSERT_FALSE(o.texts.empty()) << command;
        for (int never : {REPLY_TAKE_SCENERY, REPLY_NOT_SEEN_HERE}) EXPECT_NE(o.texts.front().text, never) << command;
    }
}

// "Glow" names a place's light and never lights the lamp; "top" is the top
// of whatever the look names there, or the topiary for short.
TEST_F(Scenery, GlowAndTopNameThings) {
    fresh_world(PLACE_DEPOSIT);
    carry(OBJ_LIGHT_SOURCE);
    value[VAR_LIGHT_POWER] = 100;
    EXPECT_EQ(turn("glow").texts.front(), (said{TYPED_TEXT, REPLY_NOT_SEEN_HERE, VAR_ARG1}));
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0);
    EXPECT_EQ(turn("light lamp").texts.front(), (said{SAY_ARG, 1326, 1}));
    fresh_world(PLACE_BOLTHOLE);  // its look names the light towards the crawl's end
    EXPECT_EQ(turn("glow").texts.front(), (said{TYPED_TEXT, 1507, VAR_ARG1}));
    fresh_world(PLACE_LADDER_TOP);
    EXPECT_EQ(turn("examine top").texts.front(), (said{TYPED_TEXT, 2291, VAR_ARG2}));
    EXPECT_EQ(value[VAR_ARG2], WORD_TOPIARY);
}

// The light word misspelt and corrected lights a lamp lying here as it
// lights one carried, and lights the other things that burn.
TEST_F(Scenery, LightingWhatLiesHere) {
    fresh_world(PLACE_DEPOSIT);
    location[OBJ_LIGHT_SOURCE] = PLACE_DEPOSIT;
    bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_SEEN);
    value[VAR_LIGHT_POWER] = 100;
    const outcome o = turn("lihgt lamp");
    ASSERT_EQ(o.texts.size(), size_t(1));
    EXPECT_EQ(o.texts.front(), (said{SAY_ARG, 1326, 1}));
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1);
    fresh_world(PLACE_DEPOSIT);
    carry(OBJ_TORCH);
    bitmod('s', OBJ_TORCH, OFLAG_LIGHTABLE);
    value[OBJ_TORCH] = 1;
    turn("light torch");
    EXPECT_GT(value[OBJ_TORCH], 1);  // burning
}

// A reply that stands for a plain refusal draws nothing, as it did; one
// that stands for a random one draws once.
TEST_F(Scenery, RepliesDrawAsTheRefusalsTheyReplace) {
    fresh_world(PLACE_OIL_SEEP);
    EXPECT_EQ(turn("examine reek").draws, 0);  // for "You see nothing of the kind"
    fresh_world(PLACE_DEPOSIT);
    EXPECT_EQ(turn("search ceiling").draws, 1);  // for "That doesn't work"
}

}  // namespace
