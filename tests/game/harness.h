// The harness every game test shares: the real game in a kernel session,
// commands typed through the real command reader, and what a procedure did
// recorded as data: the texts said (refno, qualifiers, argument, whatever
// their wording), the place the player ends at, `loop`, and the number of
// random draws.
//
//   TEST_F(GameTest, Something) {
//       fresh_world(313);
//       outcome o = at_place(line({WORD_GO, 749}));
//       EXPECT_EQ(o.place, 312);
//   }
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <source_location>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "replies.h"
#include "support.h"
#include "text.h"
#include "things.h"

namespace game_test {

using support::set_ref;

// One call of say, as the procedure made it.
struct said {
    int quals = 0, text = 0, arg = 0;
    bool operator==(const said &) const = default;
};
constexpr int STOP = SAY_STOP;
constexpr int ARG = SAY_ARG;
constexpr int STOP_ARG = SAY_STOP | SAY_ARG;
constexpr int TYPED = SAY_STOP | SAY_ARG | SAY_ARGVAR;  // a reply naming a typed word or a value

inline std::vector<said> said_log;
// Every text the game says must be written: a game text with no wording
// would leave the player with silence.
inline void record_say(int q, int r, int a) {
    said_log.push_back({q, r, a});
    if (r >= FIRST_TEXT && r <= LAST_TEXT && textadr[r] == 0)
        ADD_FAILURE() << "text " << r << " is said but not written";
}

// The first n texts said (all of them when fewer): what a procedure said
// before it called one that may say more.
inline std::vector<said> first(const std::vector<said> &texts, size_t n) {
    return {texts.begin(), texts.begin() + long(std::min(n, texts.size()))};
}

// What a text says with its argument, from the state as it is (a text that
// is not written says nothing). The state, the seed and the record of says
// are left as they were.
inline std::string wording(const said &s) {
    const state_image keep = IMAGE;
    const int32_t seed = rseed;
    const auto hook = say_hook;
    say_hook = nullptr;
    zap_text();
    say(s.quals & ~SAY_STOP, s.text, s.arg);
    std::string w = support::Session::pending();
    zap_text();
    say_hook = hook;
    rseed = seed;
    IMAGE = keep;
    return w;
}

// The names tests/game/replies.h gives texts, by number.
inline const std::map<int, std::string> &reply_names() {
    static std::map<int, std::string> names;
    if (names.empty()) {
        std::ifstream in(std::string(SOURCE_DIR) + "/tests/game/replies.h");
        std::string text_line;
        while (std::getline(in, text_line)) {
            std::istringstream fields(text_line);
            std::string c, i, name, eq;
            int n = 0;
            if (fields >> c >> i >> name >> eq >> n && c == "constexpr" && i == "int") names.emplace(n, name);
        }
    }
    return names;
}

// A text as a failing check shows it: its number, its name if the tests
// give it one, and its first words as said with the argument from the
// state as it is.
inline std::string text_label(const said &s) {
    std::string out = std::to_string(s.text);
    const auto name = reply_names().find(s.text);
    if (name != reply_names().end()) out += " " + name->second;
    if (s.text < FIRST_TEXT || s.text > LAST_TEXT) return out;
    if (textadr[s.text] == 0) return out + " (not written)";
    const long draws = irand_draws;
    std::istringstream words(wording(s));
    irand_draws = draws;
    std::string shown, w;
    for (int n = 0; words >> w; n++) {
        if (n == 8) {
            shown += " ...";
            break;
        }
        shown += (n ? " " : "") + w;
    }
    return out + " \"" + shown + "\"";
}

// A say as tests write it: {qualifiers, text, argument}.
inline std::ostream &operator<<(std::ostream &os, const said &s) {
    static const std::map<int, const char *> quals = {
        {0, "0"}, {STOP, "STOP"}, {ARG, "ARG"}, {STOP_ARG, "STOP_ARG"}, {TYPED, "TYPED"}};
    const auto q = quals.find(s.quals);
    os << "{" << (q != quals.end() ? q->second : std::to_string(s.quals)) << ", " << text_label(s) << ", " << s.arg
       << "}";
    return os;
}
inline std::ostream &operator<<(std::ostream &os, const std::vector<said> &v) {
    os << "[";
    for (size_t i = 0; i < v.size(); i++) os << (i ? ", " : "") << v[i];
    return os << "]";
}

// Where a check failed: the file and line of the case it checked.
struct case_site {
    std::string file;
    int line = 0;
};
inline case_site site_of(const std::source_location &at) { return {at.file_name(), int(at.line())}; }

// Where element `row` of a table of `count` is written: the table is
// argument `arg` of the call of `callee` at `call` (a braced list, or a
// variable whose braced definition stands above the call), read from the
// source with its brackets, strings and comments. Where the source does not
// show the table so (a table built in a loop, or braces of another count),
// the call's own line.
inline case_site row_site(const std::source_location &call, const char *callee, int arg, size_t row, size_t count) {
    static std::map<std::string, std::vector<std::string>> sources;
    const case_site fallback = site_of(call);
    std::vector<std::string> &lines = sources[call.file_name()];
    if (lines.empty()) {
        // A name relative to where it was compiled (the compiler cache
        // writes it so) is found in the source tree by its tail.
        std::filesystem::path file = call.file_name();
        for (auto part = file.begin(); file.is_relative() && part != file.end(); ++part) {
            if (*part == "..") continue;
            std::filesystem::path tail;
            for (auto rest = part; rest != file.end(); ++rest) tail /= *rest;
            if (std::filesystem::exists(std::filesystem::path(SOURCE_DIR) / tail)) {
                file = std::filesystem::path(SOURCE_DIR) / tail;
                break;
            }
        }
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    struct spot {
        size_t line, column;
    };
    // The elements of the bracketed list opening at `open`: where each
    // begins, and the text of each outside its inner brackets.
    auto elements = [&lines](spot open, std::vector<std::string> *texts) {
        std::vector<spot> starts;
        int depth = 0;
        bool fresh = true;
        for (size_t l = open.line, c = open.column; l < lines.size(); l++, c = 0) {
            const std::string &t = lines[l];
            for (; c < t.size(); c++) {
                const char ch = t[c];
                if (ch == '/' && c + 1 < t.size() && (t[c + 1] == '/' || t[c + 1] == '*')) {
                    const size_t end = t[c + 1] == '*' ? t.find("*/", c + 2) : std::string::npos;
                    if (end == std::string::npos) break;  // the rest of the line is a comment
                    c = end + 1;
                    continue;
                }
                const bool closing = ch == ')' || ch == '}' || ch == ']';
                if (depth == 1 && fresh && ch != ' ' && ch != '\t' && !closing) {
                    starts.push_back({l, c});
                    if (texts) texts->emplace_back();
                    fresh = false;
                }
                if (depth == 1 && texts && !fresh && !closing && ch != ',') texts->back() += ch;
                if (ch == '"' || ch == '\'') {
                    for (c++; c < t.size() && t[c] != ch; c++)
                        if (t[c] == '\\') c++;
                    continue;
                }
                if (ch == '(' || ch == '{' || ch == '[') depth++;
                if (closing && --depth == 0) return starts;
                if (depth == 1 && ch == ',') fresh = true;
            }
        }
        return starts;
    };
    // The call, and the table among its arguments.
    const std::string name = std::string(callee) + "(";
    spot open{size_t(call.line()) - 1, std::string::npos};
    for (; open.line < lines.size() && open.line <= size_t(call.line()) + 1; open.line++)
        if ((open.column = lines[open.line].find(name)) != std::string::npos) break;
    if (open.column == std::string::npos || open.line >= lines.size()) return fallback;
    open.column += name.size() - 1;
    std::vector<std::string> args;
    const std::vector<spot> arg_at = elements(open, &args);
    if (int(args.size()) <= arg) return fallback;
    std::string table = args[size_t(arg)];
    while (!table.empty() && std::isspace((unsigned char)table.back())) table.pop_back();
    spot rows_open = arg_at[size_t(arg)];
    if (table.empty() || table.front() != '{') {
        // A variable: its braced definition above the call.
        if (!std::regex_match(table, std::regex("[A-Za-z_][A-Za-z_0-9]*"))) return fallback;
        const std::regex defined("\\b" + table + "\\s*(=[^;{(]*)?\\{");
        std::smatch m;
        size_t l = open.line + 1;
        while (l-- > 0 && !std::regex_search(lines[l], m, defined)) {
        }
        if (l == size_t(-1)) return fallback;
        rows_open = {l, size_t(m.position(0) + m.length(0)) - 1};
    }
    const std::vector<spot> rows = elements(rows_open, nullptr);
    if (rows.size() != count || row >= count) return fallback;
    return {call.file_name(), int(rows[row].line) + 1};
}

// One check of a case, failing at the case's own line.
template <class A, class B>
void expect_same(const case_site &at, const char *what, const A &actual, const B &expected, const std::string &about) {
    if (actual == expected) return;
    ADD_FAILURE_AT(at.file.c_str(), at.line) << about << ": " << what << " " << ::testing::PrintToString(actual)
                                             << ", expected " << ::testing::PrintToString(expected);
}

// Checks that a turn's first text is text `text`, whatever its qualifiers
// and argument, failing at the case's own line.
template <class Outcome>
void expect_first_text(const case_site &at, const Outcome &o, int text, const std::string &about) {
    if (!o.texts.empty() && o.texts.front().text == text) return;
    ADD_FAILURE_AT(at.file.c_str(), at.line)
        << about << ": said first " << (o.texts.empty() ? std::string("nothing") : ::testing::PrintToString(o.texts.front()))
        << ", expected text " << text_label({0, text, 0});
}

// The typed spelling of a refno: its first entry in the vocabulary that no
// earlier entry spells the same (the reader takes the first exact match).
inline std::string spelling(int refno) {
    static std::map<int, std::string> first;
    if (first.empty()) {
        std::ifstream in(std::string(SOURCE_DIR) + "/game/text/vocabulary.voc");
        std::string text_line;
        std::map<std::string, bool> spelled;
        while (std::getline(in, text_line)) {
            if (text_line.empty() || text_line[0] == '#') continue;
            std::istringstream fields(text_line);
            std::string matched, shown, type;
            int r = 0;
            if (!(fields >> matched >> shown >> r >> type)) continue;
            if (type == "never" || matched[0] == '|') continue;
            if (matched[0] == '!') matched.erase(0, 1);  // matched exactly only
            if (spelled.count(matched)) continue;
            spelled[matched] = true;
            if (!first.count(r)) first[r] = matched;
        }
    }
    auto it = first.find(refno);
    return it == first.end() ? std::string() : it->second;
}
// A command typed as the words of these refnos.
inline std::string line(std::initializer_list<int> refnos) {
    std::string s;
    for (int r : refnos) {
        std::string w = spelling(r);
        EXPECT_FALSE(w.empty()) << "refno " << r << " has no spelling";
        if (!s.empty()) s += ' ';
        s += w;
    }
    return s;
}

// What a procedure (or a turn) did.
struct outcome {
    int place = 0;
    std::vector<said> texts;
    int loop = 0;
    long draws = 0;
};

// A row of a table-driven test: the world set up, then a typed command.
struct game_case {
    std::function<void()> setup;
    std::string command;
    int place;
    std::vector<said> texts;
    int loop = 1;
    long draws = 0;
};

inline void set_location(int obj, int place) { location[obj] = place; }
inline void carry(int obj) { location[obj] = PLACE_CARRIED; }
// Whether the player has light, as the light procedure would leave it.
inline void light(bool on) { bitmod(on ? 's' : 'c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT); }

class GameTest : public ::testing::Test {
protected:
    support::Session session;

    void SetUp() override {
        session.open("game_test");
        line_source = support::next_line_strict;
        say_hook = record_say;
        std::memcpy(saved_procs_, procs, sizeof procs);
        fresh_world(PLACE_DEPOSIT);
    }
    void TearDown() override {
        say_hook = nullptr;
        session.close();
    }

    // An empty world: every object out of play, the player at `here`, lit
    // and with light, in phase 3, no undo journal, a fixed seed; the
    // procedure table as the game has it.
    void fresh_world(int here) {
        std::memset(&IMAGE, 0, sizeof IMAGE);
        zap_text();
        command_preset(nullptr);
        support::lines.clear();
        said_log.clear();
        loop = quitting = 0;
        value_all = 0;
        std::memcpy(procs, saved_procs_, sizeof procs);
        value[VAR_UNDO_RESULT] = -1;
        for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) location[obj] = PLACE_OFFSTAGE;
        set_ref(VAR_HERE, here);
        set_ref(VAR_THERE, here);
        bitmod('s', here, PFLAG_LIT);
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT);
        value[VAR_PHASE] = PHASE_EXPLORING;
        rseed = 1234;
    }

    // Parses one typed line into the word slots, as the reading part does.
    void parse(const std::string &typed) {
        loop = 0;
        command_preset(nullptr);
        support::lines.push_back(typed);
        get_command(0);
    }

    // Runs a procedure on the command in the word slots, or on a typed one.
    outcome call(game_proc p) {
        begin();
        p();
        return finish();
    }
    outcome call(game_proc p, const std::string &typed) {
        parse(typed);
        return call(p);
    }
    // The reading part on one input line (an answer to a pending question,
    // or a command).
    outcome read(const std::string &typed) {
        support::lines.push_back(typed);
        begin();
        p6();
        return finish();
    }
    // A typed command through the whole dispatch: the turn cycle's own
    // steps, the place procedure, the word procedure, the last replies.
    outcome turn(const std::string &typed) {
        parse(typed);
        begin();
        p7();
        return finish();
    }
    // A typed command through dispatch up to the place procedure, which
    // runs and is the last thing to run: what it said, whether it ended the
    // turn, its draws. What dispatch said before it is not counted.
    outcome at_place(const std::string &typed, bool place_must_run = true) {
        parse(typed);
        begin();
        const int place = value[VAR_HERE];
        place_proc_ = procs[place];
        place_ran_ = false;
        procs[place] = place_probe;
        p7();
        procs[place] = place_proc_;
        outcome o = finish();
        if (!place_ran_) {
            // Dispatch answered the command itself: its outcome stands.
            if (place_must_run) ADD_FAILURE() << "dispatch answered \"" << typed << "\" before the place procedure";
            return o;
        }
        o.texts.erase(o.texts.begin(), o.texts.begin() + long(place_said_from_));
        o.loop = place_loop_;
        o.draws = place_draws_;
        return o;
    }

    // Checks one row of a table; a failure is reported at the line of the
    // check.
    void expect(const game_case &c, const outcome &o, const char *what = "",
                std::source_location at = std::source_location::current()) {
        expect_case(site_of(at), c, o, what);
    }
    // A table of commands at the place procedure of `here`, each from a
    // fresh world; a failure is reported at the row's line.
    void check_place(int here, const std::vector<game_case> &cases,
                     std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const game_case &c = cases[i];
            fresh_world(here);
            if (c.setup) c.setup();
            expect_case(row_site(at, "check_place", 1, i, cases.size()), c, at_place(c.command), "at the place,");
        }
    }

    // The ways a look names, gone along through the whole turn: from a fresh
    // world at the place (then `setup`), where the command takes the player
    // and, unless it is 0, the first text said.
    struct way_case {
        int place;
        std::function<void()> setup;
        const char *typed;
        int to;
        int first_text = 0;
    };
    void expect_ways(const std::vector<way_case> &cases, std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const way_case &c = cases[i];
            fresh_world(c.place);
            if (c.setup) c.setup();
            const outcome o = turn(c.typed);
            const case_site row = row_site(at, "expect_ways", 0, i, cases.size());
            const std::string about = "\"" + std::string(c.typed) + "\" at " + std::to_string(c.place);
            expect_same(row, "went to", o.place, c.to, about);
            if (c.first_text) expect_first_text(row, o, c.first_text, about);
        }
    }

    // What a look shows, answered as it is through the whole turn: from a
    // fresh world at the place (then `setup`), the first text the command
    // says, and for a reply by kind the pair of phrasings it took (the
    // kind, or out of reach); or the place a way leads to (`to`).
    struct thing_case {
        int place;
        const char *command;
        said first;
        int pair = -1;
        int to = 0;
        std::function<void()> setup = nullptr;
    };
    void expect_things(const std::vector<thing_case> &cases,
                       std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const thing_case &c = cases[i];
            fresh_world(c.place);
            if (c.setup) c.setup();
            const outcome o = turn(c.command);
            const case_site row = row_site(at, "expect_things", 0, i, cases.size());
            const std::string about = "\"" + std::string(c.command) + "\" at " + std::to_string(c.place);
            expect_same(row, "went to", o.place, c.to ? c.to : c.place, about);
            if (c.first.text == 0) continue;
            expect_same(row, "said first", first(o.texts, 1), std::vector<said>{c.first}, about);
            if (c.pair >= 0 && !o.texts.empty() && o.texts.front() == c.first)
                expect_same(row, "took the pair of phrasings", value[c.first.text] / 2, c.pair, about);
        }
    }

    // Where a look puts a thing, as every verb reads it: from a fresh world
    // at the place (then `setup`), where the thing lies (at hand, far,
    // elsewhere, not there...) and the way it leads (0: none).
    struct where_case {
        int place;
        std::function<void()> setup;
        int word;
        thing_where where;
        int lead;
    };
    void expect_where(const std::vector<where_case> &cases,
                      std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const where_case &c = cases[i];
            fresh_world(c.place);
            if (c.setup) c.setup();
            const thing_here t = thing_of(c.word);
            const case_site row = row_site(at, "expect_where", 0, i, cases.size());
            const std::string about = spelling(c.word) + " at " + std::to_string(c.place);
            expect_same(row, "lies", int(t.where), int(c.where), about);
            expect_same(row, "leads", t.lead[0], c.lead, about);
        }
    }

    // Features a place answers with a closer look: from a fresh world at
    // the place, "look <word>" at its procedure says `text` first and ends
    // the turn.
    struct feature_look {
        int place, word, text;
    };
    void expect_looks(const std::vector<feature_look> &cases,
                      std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const feature_look &c = cases[i];
            fresh_world(c.place);
            const std::string typed = line({WORD_LOOK, c.word});
            const outcome o = at_place(typed);
            const case_site row = row_site(at, "expect_looks", 0, i, cases.size());
            const std::string about = "\"" + typed + "\" at " + std::to_string(c.place);
            expect_first_text(row, o, c.text, about);
            expect_same(row, "ended the turn (loop)", o.loop, 1, about);
        }
    }

    // Typed commands a place answers with one text: from a fresh world at
    // the place, its procedure says `reply` alone and ends the turn.
    struct feature_reply {
        int place;
        const char *typed;
        said reply;
    };
    void expect_replies(const std::vector<feature_reply> &cases,
                        std::source_location at = std::source_location::current()) {
        for (size_t i = 0; i < cases.size(); i++) {
            const feature_reply &c = cases[i];
            fresh_world(c.place);
            const outcome o = at_place(c.typed);
            const case_site row = row_site(at, "expect_replies", 0, i, cases.size());
            const std::string about = "\"" + std::string(c.typed) + "\" at " + std::to_string(c.place);
            expect_same(row, "said", o.texts, std::vector<said>{c.reply}, about);
            expect_same(row, "ended the turn (loop)", o.loop, 1, about);
        }
    }

    // Where each typed word moves the player from `here` (a fresh world,
    // then `setup`), as a one-word command or after GO: word -> place.
    // Every refno that the vocabulary spells is tried.
    std::map<int, int> exits(int here, const std::function<void()> &setup, bool with_go) {
        std::map<int, int> moves;
        for (int w = FIRST_OBJECT; w <= LAST_WORD; w++) {
            if (spelling(w).empty() || w == WORD_GO || w == WORD_LIST_SEPARATOR || w == WORD_COMMAND_SEPARATOR)
                continue;  // the separators make the reader wait for more
            fresh_world(here);
            if (setup) setup();
            outcome o = at_place(with_go ? line({WORD_GO, w}) : line({w}), false);
            if (o.place != here) moves[w] = o.place;
        }
        return moves;
    }

private:
    game_proc saved_procs_[NPROCS];

    void expect_case(const case_site &row, const game_case &c, const outcome &o, const char *what) {
        const std::string about = std::string(what) + (*what ? " \"" : "\"") + c.command + "\"";
        expect_same(row, "ended at", o.place, c.place, about);
        expect_same(row, "said", o.texts, c.texts, about);
        expect_same(row, "loop", o.loop, c.loop, about);
        expect_same(row, "draws", o.draws, c.draws, about);
    }
    long draws_from_ = 0;

    void begin() {
        zap_text();
        said_log.clear();
        draws_from_ = irand_draws;
        loop = 0;
    }
    outcome finish() {
        outcome o;
        o.place = value[VAR_HERE];
        o.texts = said_log;
        o.loop = loop;
        o.draws = irand_draws - draws_from_;
        return o;
    }

    // The place procedure, watched.
    static inline game_proc place_proc_ = nullptr;
    static inline bool place_ran_ = false;
    static inline size_t place_said_from_ = 0;
    static inline int place_loop_ = 0;
    static inline long place_draws_ = 0;
    static int place_probe() {
        place_ran_ = true;
        place_said_from_ = said_log.size();
        const long d = irand_draws;
        place_proc_();
        place_loop_ = loop;
        place_draws_ = irand_draws - d;
        loop = 1;  // nothing after the place procedure runs
        return 0;
    }
};

}  // namespace game_test
