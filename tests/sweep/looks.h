// What a look's words say a thing is, as the world sweep reads them where
// the things' table is silent: a way or an opening and the ways on that
// its sentence gives it, a writing, writing that an examine shows, and the
// climbs a look invites. Plain text work over lexicon.h's tokens.
#pragma once

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lexicon.h"

namespace sweep {

// The words for a way, an opening and a writing, and the compass and
// vertical ways as a look writes them, with the way word typed for each.
inline const std::set<std::string> WAY_WORDS = {
    "path",     "passage", "lane",   "road",   "track",  "stair", "stairs",  "staircase", "stairway", "steps",
    "tunnel",   "corridor", "gallery", "ledge", "crawl",  "walk",  "bridge",  "footbridge", "incline", "ramp",
    "ladder",   "trail",   "causeway", "alley", "avenue", "climb", "descent", "flight",    "scramble"};
inline const std::set<std::string> OPENING_WORDS = {"hole",    "crack",   "gap",     "mouth",    "doorway",
                                                    "window",  "shaft",   "chimney", "crevice",  "fissure",
                                                    "entrance", "opening", "archway", "cleft"};
inline const std::set<std::string> WRITING_WORDS = {"carving", "letters", "lettering", "glyphs",   "scrawl", "inscription",
                                                    "runes",   "sign",    "word",      "graffiti", "writing", "words"};
inline const std::map<std::string, std::string> WAY_WORDS_TYPED = {
    {"north", "n"},       {"south", "s"},      {"east", "e"},        {"west", "w"},       {"northeast", "ne"},
    {"north-east", "ne"}, {"northwest", "nw"}, {"north-west", "nw"}, {"southeast", "se"}, {"south-east", "se"},
    {"southwest", "sw"},  {"south-west", "sw"}, {"up", "u"},         {"upward", "u"},     {"upwards", "u"},
    {"down", "d"},        {"downward", "d"},   {"downwards", "d"}};

// A word of a list, or its singular there ("passages", "carvings").
inline bool one_of(const std::set<std::string> &words, const std::string &w) {
    return words.count(w) || (w.size() > 3 && w.back() == 's' && words.count(w.substr(0, w.size() - 1)));
}

enum named_as { NAMED_THING, NAMED_WAY, NAMED_OPENING, NAMED_WRITING };

// What a thing word names by itself.
inline named_as named_kind(const std::string &noun) {
    if (one_of(WRITING_WORDS, noun)) return NAMED_WRITING;
    if (one_of(WAY_WORDS, noun)) return NAMED_WAY;
    if (one_of(OPENING_WORDS, noun)) return NAMED_OPENING;
    return NAMED_THING;
}

// The ways on, as typed ("n", "d"), that `sentence` gives the way or
// opening `noun`: the compass ways of its clause before it ("to the east a
// doorway"), and every way after it up to the next way or opening that
// begins a clause of its own ("a passage goes south, a crack opens to the
// east"). "Up" and "down" before it tell of something else ("oil wells up
// from a crack").
inline std::vector<std::string> ways_given(const std::string &noun, const std::string &sentence) {
    const std::vector<token> ts = tokens(sentence);
    std::vector<std::string> ways;
    size_t at = 0;
    while (at < ts.size() && ts[at].word != noun) at++;
    if (at == ts.size()) return ways;
    size_t from = at;
    while (from > 0 && ts[from - 1].joined_to_next) from--;
    size_t to = at + 1;
    for (bool new_clause = !ts[at].joined_to_next; to < ts.size(); to++) {
        if (new_clause && (one_of(WAY_WORDS, ts[to].word) || one_of(OPENING_WORDS, ts[to].word))) break;
        if (!ts[to].joined_to_next) new_clause = true;
    }
    std::set<std::string> typed;
    for (size_t i = from; i < to; i++) {
        const auto way = WAY_WORDS_TYPED.find(ts[i].word);
        if (way == WAY_WORDS_TYPED.end() || (i < at && (way->second == "u" || way->second == "d"))) continue;
        if (typed.insert(way->second).second) ways.push_back(way->second);
    }
    return ways;
}

// The words of an examine reply that show writing on the thing.
inline const std::set<std::string> WRITING_SHOWN = {"carving",     "carvings",     "letters", "lettering",
                                                    "glyphs",      "scrawl",       "scrawls", "inscription",
                                                    "inscriptions", "runes",       "graffiti", "writing"};

// Whether an examine reply shows writing on the thing: a word for writing,
// not said to be missing ("no writing", "without any letters").
inline bool shows_writing(const std::string &reply) {
    const std::vector<token> ts = tokens(reply);
    for (size_t i = 0; i < ts.size(); i++) {
        if (!WRITING_SHOWN.count(ts[i].word)) continue;
        bool missing = false;
        for (size_t back = 1; back <= 2 && back <= i; back++)
            if (ts[i - back].word == "no" || ts[i - back].word == "any" || ts[i - back].word == "without") missing = true;
        if (!missing) return true;
    }
    return false;
}

// The climbs a look invites, up and down: it says one can climb (clamber,
// scramble) that way, or that a way leads, runs, goes or winds that way;
// with the sentence that says so. Not where the sentence says the way
// cannot be climbed, nor where it is water that goes down.
struct invitation {
    bool up = false, down = false;
    std::string up_sentence, down_sentence;
};

inline invitation climbs_invited(const std::string &look) {
    static const std::regex up(
        R"(\b(climb|climbs|climbing|clamber|clambers|scramble|scrambles)\b[^.;:!?]*\bup\b|)"
        R"(\b(lead|leads|run|runs|go|goes|wind|winds|rise|rises)( steeply)? up(wards?)?\b)",
        std::regex::icase);
    static const std::regex down(
        R"(\b(climb|climbs|climbing|clamber|clambers|scramble|scrambles)\b[^.;:!?]*\bdown\b|)"
        R"(\b(lead|leads|run|runs|go|goes|wind|winds|descend|descends|drop|drops)( steeply)? down(wards?)?\b)",
        std::regex::icase);
    static const char *const NOT_A_CLIMB[] = {"nothing could climb", "too steep and smooth to climb",
                                              "water runs down", "water goes down"};
    invitation in;
    for (size_t from = 0; from < look.size();) {
        size_t to = look.find_first_of(".!?", from);
        to = to == std::string::npos ? look.size() : to + 1;
        std::string sentence = look.substr(from, to - from);
        from = to;
        for (char &c : sentence)
            if (c == '\n') c = ' ';
        const size_t a = sentence.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        sentence.erase(0, a);
        std::string lower = sentence;
        for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        bool invites = true;
        for (const char *n : NOT_A_CLIMB)
            if (lower.find(n) != std::string::npos) invites = false;
        if (!invites) continue;
        if (!in.up && std::regex_search(sentence, up)) in.up = true, in.up_sentence = sentence;
        if (!in.down && std::regex_search(sentence, down)) in.down = true, in.down_sentence = sentence;
    }
    return in;
}

}  // namespace sweep
