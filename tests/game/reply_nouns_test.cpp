// The nouns of what examining or reading a thing says name things there:
// the table of the places' own replies to the things their looks name
// (made by the build, tools/place_replies.cpp) holds what the places say,
// and a noun of such a reply, or of an object's description, answers
// "examine" where the reply is given, as the thing it is part of or with
// the examine stock line.
#include <cstdlib>
#include <cstring>
#include <regex>

#include "harness.h"

using namespace game_test;

namespace {

// The table the build made holds the places' own words on the things their
// looks name, and no stock line or denial: "examine" on each thing of a row
// says the row's text where the row stands.
TEST_F(GameTest, ThePlacesRepliesTableHoldsWhatThePlacesSay) {
    const struct {
        int place, thing, text;
    } held[] = {
        {PLACE_WOODSIDE, OBJ_TREE, 2026},
        {PLACE_RIVER_BLUFF, WORD_BLUFF, 2746},
        {PLACE_SUNKEN_GROTTO_671, WORD_POOL, 2885},
    };
    for (const auto &h : held) {
        const bool found = std::any_of(PLACE_REPLIES.begin(), PLACE_REPLIES.end(), [&h](const place_reply &r) {
            return r.first <= h.place && h.place <= r.last && r.thing == h.thing && r.text == h.text;
        });
        EXPECT_TRUE(found) << "no row for text " << h.text << " of " << spelling(h.thing) << " at " << h.place;
    }
    for (const place_reply &r : PLACE_REPLIES) {
        EXPECT_NE(r.text, REPLY_NOT_SEEN_HERE) << "a denial in the table, for " << spelling(r.thing);
        EXPECT_NE(r.text, REPLY_NOTHING_ODD) << "the examine stock line in the table, for " << spelling(r.thing);
    }
    for (const auto &h : held) {
        fresh_world(h.place);
        const outcome o = turn("examine " + spelling(h.thing));
        const bool says = std::any_of(o.texts.begin(), o.texts.end(), [&h](const said &s) { return s.text == h.text; });
        EXPECT_TRUE(says) << "examine " << spelling(h.thing) << " at " << h.place << ": " << o.texts;
    }
}

}  // namespace

namespace {

// What a whole turn printed, as one line, from a fresh world at `here` set
// up by `setup`, after the commands before it.
struct ReplyNouns : GameTest {
    std::string played(int here, const std::function<void()> &setup, const std::vector<std::string> &commands) {
        fresh_world(here);
        if (setup) setup();
        std::string out;
        for (const std::string &c : commands) {
            (void)support::Session::pending();
            turn(c);
            out = std::regex_replace(support::Session::pending(), std::regex("\\s+"), " ");
        }
        return out;
    }
};

// A noun that examining a thing printed answers examine there, agreeing
// with what was printed; a word a reply prints that is no thing there (a
// word of where, an adjective, a verb that ends as a plural does) is not
// named by it.
TEST_F(ReplyNouns, WhatAnExamineReplyNamesIsAThing) {
    const std::regex denied("can't see any|no sign of any|not a word I understand|see no such thing|I see no ");
    const struct {
        int here;
        std::function<void()> setup;
        const char *first, *says, *noun;
    } named[] = {
        {PLACE_CAIRN_FIELD, nullptr, "examine marker stone", "flat ledge", "ledge"},
        {PLACE_WESTERN_WOOD, nullptr, "examine trees", "ash trunks", "ash"},
        {PLACE_WESTERN_WOOD, nullptr, "examine ash", "lichen", "lichen"},
    };
    for (const auto &c : named) {
        const std::string first = played(c.here, c.setup, {c.first});
        EXPECT_TRUE(std::regex_search(first, std::regex(c.says))) << c.first << ": " << first;
        const std::string then = played(c.here, c.setup, {c.first, std::string("examine ") + c.noun});
        EXPECT_FALSE(std::regex_search(then, denied)) << c.noun << " after " << c.first << ": " << then;
    }
    // Not things: where something "gleams" and nothing is "new" (the ravine
    // looked into from the span ledge), no gleam and no news; the rock
    // "around you", no "around". Typed, the words stay the rows' and the
    // dispatch's ("follow gleam" goes where the ledge's rows go).
    const struct {
        int here;
        const char *first, *word;
    } unnamed[] = {
        {PLACE_SPAN_LEDGE, "examine ravine", "gleam"},
        {PLACE_SPAN_LEDGE, "examine catwalk", "news"},
        {PLACE_DELL, "examine rock", "around"},
    };
    for (const auto &c : unnamed) {
        played(c.here, nullptr, {c.first});
        const int w = typed_refno(c.word);
        value[VAR_ARG2] = w;
        std::strcpy(arg2_word, c.word);
        EXPECT_FALSE(named_here(w)) << c.word << " at " << c.here;
    }
}

}  // namespace
