// The nouns of what examining or reading a thing says name things there:
// the table of the places' own replies to the things their looks name
// (game/words/place_replies.cpp) holds what the places say, and a noun of
// such a reply, or of an object's description, answers "examine" where the
// reply is given, as the thing it is part of or with the examine stock line.
// The table is generated: after a place's reply changes, write it afresh with
//   ZENDRY_WRITE_PLACE_REPLIES=1 build/tests/game_tests --gtest_filter=PlaceReplies.*
// rebuild, and review `git diff game/words/place_replies.cpp`.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <tuple>

#include "harness.h"

using namespace game_test;

namespace {

// One reply of a place's procedure to a look at, or a reading of, a thing.
struct heard {
    int place, thing, text, variant;
    bool operator<(const heard &o) const {
        return std::tie(place, thing, text, variant) < std::tie(o.place, o.thing, o.text, o.variant);
    }
};

// A stock line or a reply by kind is given for this many things at least,
// and at this many places.
constexpr size_t STOCK_THINGS = 5, STOCK_PLACES = 3;

struct PlaceReplies : GameTest {
    // The game's starting world with the player moved to `place`, lit.
    void start_world(int place) {
        static state_image started;
        static bool made = false;
        if (!made) {
            fresh_world(PLACE_START);
            p1();
            started = IMAGE;
            made = true;
        }
        fresh_world(place);
        IMAGE = started;
        said_log.clear();
        zap_text();
        set_ref(VAR_HERE, place);
        set_ref(VAR_THERE, place);
        bitmod('s', place, PFLAG_LIT);
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT);
        value[VAR_PHASE] = PHASE_EXPLORING;
    }

    // Whether text t names the thing as typed (a holder of the typed word
    // or a name), in any of its variants: the mark of a stock line.
    static bool names_as_typed(int t) {
        int q = textadr[t];
        if (q <= 0) return false;
        for (int c; (c = get_char(q)) != 0; q++) {
            if (c == TC_HOLDER) return true;
            if (c == TC_NEST) q += 3;
            if (c == TC_SWITCH) q += 1 + 2 * get_char(q + 1);
        }
        return false;
    }

    // The variant a say shows: the argument of a plain text, the value of
    // an assigned or tied one; -1 for one that picks its own wording.
    static int variant_of(const said &s) {
        const int kind = text_info[(s.text - FIRST_TEXT) * 2];
        int v = -1;
        if (kind == TKIND_ASSIGNED) {
            v = value[s.text];
        } else if (kind == TKIND_TIED) {
            v = value[value[s.text]];
        } else if (kind == TKIND_PLAIN) {
            int a = s.arg;
            const bool slot = a == VAR_ARG1 || a == VAR_ARG2 || a == VAR_ARG3;
            if ((s.quals & SAY_ARGVAR) && a >= 0 && a < NVALUES && !slot) a = value[a];
            v = a == VAR_ARG2 && value[VAR_ARG2] >= 0 ? value[value[VAR_ARG2]] : a;
        }
        const int count = text_info[(s.text - FIRST_TEXT) * 2 + 1];
        if (v < 0 || count <= 1) return -1;
        return v >= count ? count - 1 : v;
    }

    // What "examine" and "read" on each thing the look of each described
    // place names say there, from a fresh world (an object's description is
    // its own): the table the game keeps.
    std::vector<place_reply> replies_of_the_places() {
        const thing_facts keep = things_at_hand;
        things_at_hand = {};  // what the looks themselves name
        std::set<heard> all;
        for (int p = FIRST_PLACE; p <= LAST_PLACE; p++) {
            if (long_desc[p] == 0) continue;
            start_world(p);
            // What the look names, but the words for every object, the
            // pronoun's and the separators, and the words that tell where or
            // which way (under, behind: asked back, no things).
            std::vector<int> things;
            for (int w = FIRST_OBJECT; w < KW_EXCEPT; w++)
                if (!spelling(w).empty() && w != OBJ_ALL && w != OBJ_PRONOUN && w != OBJ_ALL_SCORING &&
                    !(keep.no_thing && keep.no_thing(w)) && named_here(w))
                    things.push_back(w);
            for (int w : things)
                for (const char *verb : {"examine", "read"}) {
                    start_world(p);
                    const outcome o = turn(std::string(verb) + " " + spelling(w));
                    // A question asked back ("What do you want to look
                    // under?") says nothing of the thing.
                    if (value[VAR_QUESTION] != 0) continue;
                    for (const said &s : o.texts)
                        if (s.text >= FIRST_TEXT) all.insert({p, w, s.text, variant_of(s)});
                }
        }
        things_at_hand = keep;
        // A place's own text (game/text/places-*.fab) is its word on the
        // thing. Any other reply that names the thing as typed is a verb's
        // stock line or a reply by kind, whose other words are its own and
        // name nothing there ("the rest of the rock around you"); and one
        // given for many things at many places is a stock line or a denial
        // ("It is all around you."), not a word on a thing.
        std::map<std::pair<int, int>, std::set<int>> things_of, places_of_reply;
        for (const heard &h : all) {
            things_of[{h.text, h.variant}].insert(h.thing);
            places_of_reply[{h.text, h.variant}].insert(h.place);
        }
        const std::set<int> own = places_own_texts();
        // The denials say the thing is not there, and name nothing there.
        static const std::set<int> DENIED = {1319, 1330, 1513, 2007, 2013, 2747, 3339};
        auto stock = [&](const heard &h) {
            if (DENIED.count(h.text)) return true;
            if (own.count(h.text)) return false;
            return names_as_typed(h.text) || (things_of[{h.text, h.variant}].size() >= STOCK_THINGS &&
                                              places_of_reply[{h.text, h.variant}].size() >= STOCK_PLACES);
        };
        // Runs of places with the same reply to the same thing are one row.
        std::map<std::tuple<int, int, int>, std::vector<int>> places_of;
        for (const heard &h : all)
            if (!stock(h)) places_of[{h.thing, h.text, h.variant}].push_back(h.place);
        std::vector<place_reply> rows;
        for (const auto &[key, places] : places_of) {
            const auto [thing, text, variant] = key;
            for (size_t i = 0; i < places.size();) {
                size_t j = i;
                while (j + 1 < places.size() && places[j + 1] == places[j] + 1) j++;
                rows.push_back({int16_t(places[i]), int16_t(places[j]), int16_t(thing), int16_t(text), int8_t(variant)});
                i = j + 1;
            }
        }
        std::sort(rows.begin(), rows.end(), [](const place_reply &a, const place_reply &b) {
            return std::tie(a.first, a.last, a.thing, a.text, a.variant) <
                   std::tie(b.first, b.last, b.thing, b.text, b.variant);
        });
        return rows;
    }

    // The texts the places' own files hold.
    static std::set<int> places_own_texts() {
        std::set<int> out;
        for (const auto &entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/game/text")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("places-", 0) != 0 || entry.path().extension() != ".fab") continue;
            std::ifstream in(entry.path());
            std::string text_line;
            while (std::getline(in, text_line)) {
                std::istringstream fields(text_line);
                std::string at;
                int t = 0;
                if (fields >> at >> t && at == "@text") out.insert(t);
            }
        }
        return out;
    }

    // The game's name of each object, place and word refno.
    static std::map<int, std::string> names() {
        std::map<int, std::string> out;
        const std::string bin = ZENDRY_BIN;
        for (const std::string &file : {std::string(SOURCE_DIR) + "/game/constants.h",
                                        bin.substr(0, bin.rfind('/')) + "/generated/game_names.h"}) {
            std::ifstream in(file);
            std::string text_line;
            while (std::getline(in, text_line)) {
                std::istringstream fields(text_line);
                std::string c, i, name, eq;
                int n = 0;
                if (!(fields >> c >> i >> name >> eq >> n) || c != "constexpr" || i != "int") continue;
                if (name.rfind("OBJ_", 0) == 0 || name.rfind("PLACE_", 0) == 0 || name.rfind("WORD_", 0) == 0)
                    out.emplace(n, name);
            }
        }
        return out;
    }

    static void write_table(const std::vector<place_reply> &rows) {
        const std::map<int, std::string> name = names();
        std::ofstream out(std::string(SOURCE_DIR) + "/game/words/place_replies.cpp");
        out << "// Written by tests/game/reply_nouns_test.cpp from the places' own procedures\n"
               "// (ZENDRY_WRITE_PLACE_REPLIES=1 build/tests/game_tests\n"
               "// --gtest_filter=PlaceReplies.*); do not edit. What a place's procedure\n"
               "// says when a thing its look names is looked at or read there, by places.\n"
               "#include \"game.h\"\n\nnamespace {\n\nconstexpr place_reply ROWS[] = {\n";
        for (const place_reply &r : rows)
            out << "    {" << name.at(r.first) << ", " << name.at(r.last) << ", " << name.at(r.thing) << ", " << r.text
                << ", " << int(r.variant) << "},\n";
        out << "};\n\n}  // namespace\n\nconst std::span<const place_reply> PLACE_REPLIES{ROWS};\n";
    }
};

bool same(const place_reply &a, const place_reply &b) {
    return a.first == b.first && a.last == b.last && a.thing == b.thing && a.text == b.text && a.variant == b.variant;
}

// The table is what the places say today: a place's reply changed, added or
// taken away, the table is written afresh (the command below), and the
// nouns of the new reply name things there.
TEST_F(PlaceReplies, TheTableHoldsWhatThePlacesSay) {
    const std::vector<place_reply> rows = replies_of_the_places();
    if (std::getenv("ZENDRY_WRITE_PLACE_REPLIES")) write_table(rows);
    const bool equal = rows.size() == PLACE_REPLIES.size() &&
                       std::equal(rows.begin(), rows.end(), PLACE_REPLIES.begin(), same);
    EXPECT_TRUE(equal) << "the places say otherwise than game/words/place_replies.cpp holds (" << rows.size()
                       << " rows, the table " << PLACE_REPLIES.size()
                       << "): write it afresh with ZENDRY_WRITE_PLACE_REPLIES=1 build/tests/game_tests "
                          "--gtest_filter=PlaceReplies.* and rebuild";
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
