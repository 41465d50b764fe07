// What a look's words say a thing is, as the world sweep reads them where
// the things' table is silent: a way or an opening and the ways on that
// its sentence gives it, a writing, writing that an examine shows, the
// climbs a look invites; and where a look puts a thing it names (here,
// elsewhere, or far). Plain text work over lexicon.h's tokens.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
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

namespace sweep {

// ---- Where a look puts a thing -------------------------------------------------------
//
// Where a look (or an examine reply) puts a thing it names, read from the
// words of the clause that names it, by the tables below: the place one
// stands in ("You are in a low hall"), elsewhere (another place seen from
// here: in a direction, beyond, through or ahead, or where a way goes: "an
// opening to the north-east leads into a dark nook", "the riddled cavern
// is close by"), or far (below, overhead, far off or across: "a footbridge
// far below", "Far overhead, a crack lets down a thin light", "the brink
// clings to the far wall, out of reach"). A clause is the words between
// two marks (",", ";", ":", ".", "!", "?", a bracket), or from a word that
// opens a clause of its own ("and", "where" ...); a clause that names no
// thing is read with the one after it ("Far below, a creeper lies limp"),
// or at the end of a sentence or before a clause that opens with such a
// word, with the one before it (", out of reach."), a "," kept between.

struct clause {
    std::vector<std::string> words;
    bool you_are = false;  // its sentence opens "You are ...": the player is where it says
    bool last = false;     // it ends its sentence
};

// The words that open a clause of their own.
inline const std::set<std::string> CLAUSE_OPENERS = {"and", "while", "where", "which", "whose",
                                                     "though", "until", "whence"};
// The openings that make the thing after them the place one stands in.
inline const std::vector<std::vector<std::string>> HERE_OPENINGS = {
    {"you", "are"}, {"you're"}, {"you", "stand"}, {"you", "have", "come"}, {"you", "find", "yourself"}};
// The words that make the noun after them the object of a preposition.
inline const std::set<std::string> PREPOSITIONS = {
    "to",    "towards", "toward", "into",   "onto",   "from",   "off",    "beyond", "past",  "through", "across",
    "beside", "above",  "below",  "beneath", "behind", "in",    "on",     "at",     "of",    "over",    "under",
    "along", "with",    "by",     "near",   "against", "round", "around", "up",     "down",  "between", "among"};
// The words between a preposition and its noun that are no adjectives.
inline const std::set<std::string> ARTICLES = {"the", "a", "an", "its", "their", "this", "that", "these",
                                               "those", "some", "one", "your", "more"};
// The words before a thing that make it the one here ("this stretch of the
// walk").
inline const std::set<std::string> THIS = {"this", "these"};

// Elsewhere. After the thing, anywhere in its clause: a compass way (not
// "north of the lane", nor one that qualifies a thing: "its east side"),
// or one of these phrases ("the nook beyond", "a labyrinth ahead", "the
// hall through the doorway", "the cavern is close by").
inline const std::vector<std::vector<std::string>> ELSEWHERE_AFTER = {
    {"beyond"},       {"through", "the"}, {"through", "a"},  {"ahead"},         {"across", "the"},
    {"close", "by"},  {"nearby"},         {"near", "by"},    {"below", "you"},  {"beneath", "you"},
    {"above", "you"}, {"far", "off"},     {"in", "the", "distance"}, {"on", "every", "side"},
    {"further", "on"}, {"farther", "on"}};
// Before the thing, as their object (after an article, not "its" nor
// "your"): the place a way goes to, comes from, or lies by
// ("leads into a dark nook", "back to the closet", "the passage from the
// hall of ways", "a cell off the ladder hall", "a low hall beside the
// warren").
inline const std::set<std::string> ELSEWHERE_BEFORE = {"to",  "towards", "toward", "into",  "onto",
                                                       "from", "off",    "beside", "above", "below", "beneath"};
// Ahead of a verb of lying that the thing follows ("beyond the opening
// lies a dark nook", "ahead lies a labyrinth", "down to the east lies the
// streambed"): one of these (or a compass way) earlier in the clause.
inline const std::set<std::string> FRONTED = {"beyond", "through", "ahead", "across", "below", "above", "past"};
inline const std::set<std::string> LYING_VERBS = {"lies", "lie", "is", "are", "stands", "stand", "opens",
                                                  "open", "rises", "rise", "sits", "waits", "gapes", "yawns"};

// Far. A phrase of distance and how it places: `vertical`, a thing below
// or above that it may take as its object ("far below its planks", "high
// above the ladder hall"); `fronted_only`, a phrase that places only the
// thing after it when it opens the clause ("Across the gully a dark
// opening shows": not "a beam lies across the brink"); `last_after`, a
// word that places only the thing just before it at the end of its clause
// ("light comes up from a great hall below": not "a ledge above a pit").
struct far_phrase {
    std::vector<std::string> words;
    bool vertical = false, fronted_only = false;
    bool last_after = false;  // only right after the thing, at the end of the clause ("a great hall below")
};
inline const std::vector<far_phrase> FAR_PHRASES = {
    {{"far", "below"}, true},        {{"far", "beneath"}, true},    {{"far", "down"}},
    {{"far", "above"}, true},        {{"far", "overhead"}},         {{"high", "above"}, true},
    {{"high", "overhead"}},          {{"high", "in", "the", "roof"}}, {{"overhead"}},
    {{"out", "of", "reach"}},        {{"beyond", "reach"}},         {{"beyond", "your", "reach"}},
    {{"out", "of", "sight"}},        {{"far", "off"}},              {{"far", "away"}},
    {{"far", "out"}},                {{"in", "the", "distance"}},   {{"above", "you"}},
    {{"below", "you"}},              {{"beneath", "you"}},          {{"on", "the", "far", "side"}},
    {{"on", "the", "other", "side"}}, {{"across", "the"}, false, true}, {{"across", "a"}, false, true},
    {{"below"}, false, false, true},  {{"above"}, false, false, true}};
// The words between a "," and a phrase at the end of a clause (", well out
// of reach").
inline const std::set<std::string> DEGREE = {"far", "well", "quite", "very", "just"};
// The words that may stand between a thing and the phrase that places it
// ("the sentinel is out of sight", "a gleam shows very far below", "the
// pool lies below you"); not "just" ("the rim is just above you": at hand).
inline const std::set<std::string> LINKING = {"is",     "are",   "was",   "were",    "lies",   "lie",  "hangs",
                                              "hang",   "shows", "show",  "sits",    "sit",    "stands", "stand",
                                              "gleams", "glints", "glimmers", "shines", "looms", "waits", "very",
                                              "somewhere", "well", "still", "now",   "dimly",  "faintly"};

inline bool phrase_at(const std::vector<std::string> &ws, size_t at, const std::vector<std::string> &phrase) {
    if (at + phrase.size() > ws.size()) return false;
    for (size_t k = 0; k < phrase.size(); k++)
        if (ws[at + k] != phrase[k]) return false;
    return true;
}
inline std::string joined(const std::vector<std::string> &ws, size_t from = 0, size_t to = std::string::npos) {
    std::string out;
    for (size_t k = from; k < ws.size() && k < to; k++)
        out += (out.empty() || ws[k] == "," ? "" : " ") + ws[k];
    return out;
}

// The compass ways as a look writes them ("north", "south-east").
inline bool compass_word(const std::string &w) {
    const auto way = WAY_WORDS_TYPED.find(w);
    return way != WAY_WORDS_TYPED.end() && way->second != "u" && way->second != "d";
}

// The clauses of a text.
inline std::vector<clause> clauses_of(const std::string &text, const std::set<std::string> &things) {
    auto names = [&](const std::vector<std::string> &ws) {
        return std::any_of(ws.begin(), ws.end(), [&](const std::string &w) { return things.count(w) > 0; });
    };
    std::vector<clause> out;
    size_t sentence_from = 0;  // the first clause of the sentence
    bool carry = false;        // the last clause names no thing and runs into the next
    std::string chunk;
    auto flush = [&](bool sentence_end) {
        std::vector<std::vector<std::string>> parts(1);
        for (const token &t : tokens(chunk)) {
            if (CLAUSE_OPENERS.count(t.word) && !parts.back().empty()) parts.emplace_back();
            parts.back().push_back(t.word);
        }
        chunk.clear();
        for (size_t n = 0; n < parts.size(); n++) {
            const std::vector<std::string> &p = parts[n];
            if (p.empty()) continue;
            // A clause of no thing before one that opens with a word of its
            // own goes on from the one before it ("The cliff rises sheer, and
            // wet above you, and the noise ...").
            if (carry && CLAUSE_OPENERS.count(p.front()) && out.size() > sentence_from + 1) {
                clause last = out.back();
                out.pop_back();
                out.back().words.push_back(",");
                out.back().words.insert(out.back().words.end(), last.words.begin(), last.words.end());
                carry = false;
            }
            if (carry && out.size() > sentence_from) {
                if (n == 0) out.back().words.push_back(",");  // a mark stood between them
                out.back().words.insert(out.back().words.end(), p.begin(), p.end());
            } else {
                clause c;
                c.words = p;
                out.push_back(c);
            }
            carry = !names(out.back().words);
        }
        if (!sentence_end) return;
        // A clause of no thing at the end of a sentence: with the one before
        // (unless it opens with a word of its own: ", which runs on north").
        if (carry && out.size() > sentence_from + 1 && !CLAUSE_OPENERS.count(out.back().words.front())) {
            clause last = out.back();
            out.pop_back();
            out.back().words.push_back(",");
            out.back().words.insert(out.back().words.end(), last.words.begin(), last.words.end());
        }
        if (out.size() > sentence_from) {
            out.back().last = true;
            bool you_are = false;
            for (const auto &opening : HERE_OPENINGS) you_are |= phrase_at(out[sentence_from].words, 0, opening);
            for (size_t k = sentence_from; k < out.size(); k++) out[k].you_are = you_are;
        }
        sentence_from = out.size();
        carry = false;
    };
    for (char c : text) {
        if (c && std::strchr(".!?", c)) flush(true);
        else if (c && std::strchr(",;:()", c)) flush(false);
        else chunk += c == '\n' ? ' ' : c;
    }
    flush(true);
    return out;
}

// The words that open a clause saying, in a sentence of "You are ...", more
// of where one is ("You are at the mouth of the warren, at the east end of
// a low hall").
inline const std::set<std::string> HERE_AGAIN = {"at", "in", "on", "inside", "within", "among"};

// Whether the clause `c` makes c.words[i] the place one stands in: it
// opens "You are ..." (or, in a sentence that does, "at", "in", "on" ...),
// and every thing before it qualifies the next word or is a part of it
// ("You are in the seep rim", "You are at the far end of the squeeze"); or
// "this" names it ("this stretch of the walk").
inline bool clause_here(const clause &c, size_t i, const std::set<std::string> &things) {
    const std::vector<std::string> &ws = c.words;
    for (size_t back = 1; back <= 3 && back <= i; back++) {
        if (THIS.count(ws[i - back])) return true;
        if (ws[i - back] == "," || ARTICLES.count(ws[i - back]) || PREPOSITIONS.count(ws[i - back])) break;
    }
    size_t from = 0;
    for (const auto &opening : HERE_OPENINGS)
        if (phrase_at(ws, 0, opening)) from = opening.size();
    if (from == 0 && c.you_are && !ws.empty() && HERE_AGAIN.count(ws[0])) from = 1;
    if (from == 0) return false;
    for (size_t k = from; k < i; k++)
        if (things.count(ws[k]) && !things.count(ws[k + 1]) && ws[k + 1] != "of") return false;
    return true;
}

// The preposition whose object ws[i] is (after an article, and at most
// three words that are adjectives or things that qualify it: "into a dark
// nook", "into the drum chamber"), and where it stands; npos where it is
// none.
inline size_t preposition_of(const std::vector<std::string> &ws, size_t i) {
    size_t k = i, adjectives = 0;
    while (k > 0 && adjectives < 3) {
        const std::string &w = ws[k - 1];
        if (w == "," || PREPOSITIONS.count(w) || ARTICLES.count(w)) break;
        k--, adjectives++;
    }
    if (k > 0 && ARTICLES.count(ws[k - 1])) k--;
    if (k > 0 && PREPOSITIONS.count(ws[k - 1])) return k - 1;
    return std::string::npos;
}

// Whether ws[i] qualifies the thing after it ("the plant hollow").
inline bool qualifies(const std::vector<std::string> &ws, size_t i, const std::set<std::string> &things) {
    return i + 1 < ws.size() && things.count(ws[i + 1]) > 0;
}

// How the clause `ws` places the thing ws[i] elsewhere: the phrasing, or
// empty.
inline std::string clause_elsewhere(const std::vector<std::string> &ws, size_t i, const std::set<std::string> &things) {
    for (size_t j = i + 1; j < ws.size(); j++) {
        if (compass_word(ws[j]) && (j + 1 == ws.size() || (ws[j + 1] != "of" && !things.count(ws[j + 1]))))
            return ws[j];
        for (const auto &phrase : ELSEWHERE_AFTER)
            if (phrase_at(ws, j, phrase)) return joined(phrase);
    }
    const size_t before = preposition_of(ws, i);
    if (before != std::string::npos && ELSEWHERE_BEFORE.count(ws[before]) && ARTICLES.count(ws[before + 1]) &&
        ws[before + 1] != "its" && ws[before + 1] != "your")
        return ws[before] + " " + joined(ws, before + 1, i + 1);
    for (size_t back = 1; back <= 4 && back <= i; back++) {
        if (things.count(ws[i - back]) && !qualifies(ws, i - back, things)) break;
        if (!LYING_VERBS.count(ws[i - back])) continue;
        for (size_t k = 0; k + back < i; k++)
            if (FRONTED.count(ws[k]) || (compass_word(ws[k]) && ws[k + 1] != "of" && !things.count(ws[k + 1])))
                return ws[k] + " ... " + ws[i - back] + " " + joined(ws, i - back + 1, i + 1);
        break;
    }
    return "";
}

// How a look places the thing `noun` elsewhere: its clause that does, with
// the phrasing ("and an opening to the north-east leads into a dark nook
// [into a dark nook]"); empty where no clause does, or where one makes the
// thing the place one stands in.
inline std::string placed_elsewhere(const std::string &look, const std::string &noun,
                                    const std::set<std::string> &things) {
    std::string found;
    for (const clause &c : clauses_of(look, things))
        for (size_t i = 0; i < c.words.size(); i++) {
            if (c.words[i] != noun) continue;
            if (clause_here(c, i, things)) return "";
            const std::string how = clause_elsewhere(c.words, i, things);
            if (!how.empty() && found.empty()) found = joined(c.words) + " [" + how + "]";
        }
    return found;
}

// The thing a clause is about: its first thing that is no preposition's
// object nor qualifies the next, from `from`; npos where there is none.
inline size_t subject_of(const std::vector<std::string> &ws, size_t from, const std::set<std::string> &things) {
    for (size_t k = from; k < ws.size(); k++)
        if (things.count(ws[k]) && !qualifies(ws, k, things) && preposition_of(ws, k) == std::string::npos)
            return k;
    return std::string::npos;
}

// The words after a thing that say it reaches from far off to here: the
// thing stands where it ends, not only where it is far ("below you the
// cliff drops to a bastion", "overhead the two sides all but meet").
inline const std::set<std::string> REACHING = {"drops", "drop", "rises", "rise", "climbs", "climb", "leans",
                                               "lean", "curves", "curve", "meet", "meets", "plunges", "falls",
                                               "towers", "stretches", "reaches"};

// The things clause `c` places far, by FAR_PHRASES, each with the phrase
// (the places of `pronouns` stand for things too):
// - a phrase that opens the clause (no thing before it) places the thing
//   after it ("far overhead a crack", "far below its planks the river");
//   with nothing after its object, a vertical one places the object where
//   the sentence ends there ("Far below a giant creeper lies limp") or is
//   one of "You are ..." ("You are on the pinnacle, high above the hall"),
//   it or one that places only what it opens places the thing the next
//   clause is about ("Far below the rim, a few fronds show", "Across the
//   gap, to the north, a ledge faces you"); never a thing that reaches
//   from there ("below you the cliff drops to a bastion");
// - a word of `last_after`, the thing just before it;
// - a phrase after a thing, with only LINKING words between ("a footbridge
//   far below", "the sentinel is out of sight"), but in a sentence that
//   opens "You are": there, a vertical phrase places its object ("You are
//   on a walkway along a ledge high above the dark");
// - a phrase at the end of the clause, after a ",": the thing it is about
//   ("a narrow brink clings to the far wall, out of reach").
inline std::vector<std::pair<size_t, std::string>> far_in_clause(const clause &c, const std::set<std::string> &things,
                                                                  const std::set<size_t> &pronouns = {},
                                                                  bool *into_next = nullptr) {
    const std::vector<std::string> &ws = c.words;
    std::vector<std::pair<size_t, std::string>> out;
    auto thing_at = [&](size_t k) { return (things.count(ws[k]) && !qualifies(ws, k, things)) || pronouns.count(k); };
    auto reaches = [&](size_t k) {
        for (size_t n = k + 1; n < ws.size() && n <= k + 3 && ws[n] != ","; n++)
            if (REACHING.count(ws[n])) return true;
        return false;
    };
    for (size_t j = 0; j < ws.size(); j++)
        for (const far_phrase &f : FAR_PHRASES) {
            if (!phrase_at(ws, j, f.words)) continue;
            const std::string how = joined(f.words);
            const size_t end = j + f.words.size();
            // It opens the clause: no thing before it.
            bool opens = true;
            for (size_t k = 0; k < j; k++) opens &= !thing_at(k);
            if (f.last_after) {
                if (j > 0 && thing_at(j - 1) && (end == ws.size() || ws[end] == ",")) out.push_back({j - 1, how});
                continue;
            }
            // The object of a vertical phrase: the first thing after it, and
            // what "of", "in" or "on" adds to it.
            size_t object = std::string::npos, object_end = end;
            if (f.vertical && end < ws.size() && ws[end] != ",") {
                for (size_t k = end; k < ws.size() && k < end + 4 && ws[k] != ","; k++)
                    if (thing_at(k)) {
                        object = k;
                        break;
                    }
                if (object != std::string::npos) {
                    object_end = object + 1;
                    while (object_end + 1 < ws.size() && (ws[object_end] == "of" || ws[object_end] == "in" ||
                                                          ws[object_end] == "on")) {
                        size_t k = object_end + 1;
                        while (k < ws.size() && !thing_at(k) && ws[k] != ",") k++;
                        if (k == ws.size() || ws[k] == ",") break;
                        object_end = k + 1;
                    }
                }
            }
            if (opens) {
                size_t subject = std::string::npos;
                for (size_t k = object_end; k < ws.size() && subject == std::string::npos; k++)
                    if (thing_at(k) && preposition_of(ws, k) == std::string::npos) subject = k;
                if (subject != std::string::npos) {
                    if (!reaches(subject)) out.push_back({subject, how});
                } else if (object != std::string::npos && f.vertical && (c.last || c.you_are)) {
                    out.push_back({object, how});
                } else if (!c.last && into_next && (f.fronted_only || object != std::string::npos)) {
                    *into_next = true;
                }
                continue;
            }
            if (f.fronted_only) continue;
            if (c.you_are) {
                if (f.vertical && object != std::string::npos) out.push_back({object, how});
                continue;
            }
            // After a thing, with only linking words between.
            for (size_t k = j; k > 0;) {
                k--;
                if (thing_at(k)) {
                    out.push_back({k, how});
                    break;
                }
                if (!LINKING.count(ws[k])) break;
            }
            // At the end of the clause, after a "," (and a word of degree).
            const size_t comma = j > 0 && DEGREE.count(ws[j - 1]) ? j - 1 : j;
            if (comma > 0 && ws[comma - 1] == "," && end == ws.size()) {
                const size_t s = subject_of(ws, 0, things);
                if (s != std::string::npos) out.push_back({s, how});
            }
        }
    return out;
}

// The things a text (as its clauses) places far, each with its clause and
// the phrase ("far below, a giant creeper lies limp [far below]"), the
// first that places it; or only `noun`, where one is given. With `of_it`
// (an examine reply, all about the thing), "it" and "they" stand for it
// too ("It hangs high above you."). A clause that makes a thing the place
// one stands in places it nowhere.
inline std::map<std::string, std::string> far_placements(const std::vector<clause> &cs,
                                                         const std::set<std::string> &things,
                                                         const std::string &noun = "", bool of_it = false) {
    std::map<std::string, std::string> out;
    std::string carried;  // the phrase of a clause that places the next clause's thing far
    for (size_t at = 0; at < cs.size(); at++) {
        const clause &c = cs[at];
        std::set<size_t> pronouns;
        if (of_it)
            for (size_t k = 0; k < c.words.size(); k++)
                if (c.words[k] == "it" || c.words[k] == "they") pronouns.insert(k);
        auto place = [&](size_t k, const std::string &where) {
            if (clause_here(c, k, things)) return;
            const std::string thing = pronouns.count(k) ? noun : c.words[k];
            if (noun.empty() || thing == noun) out.emplace(thing, where);
        };
        if (!carried.empty()) {
            const size_t s = subject_of(c.words, 0, things);
            if (s != std::string::npos) place(s, joined(cs[at - 1].words) + ", " + joined(c.words) + " [" + carried + "]");
            carried.clear();
        }
        bool into_next = false;
        for (const auto &[k, how] : far_in_clause(c, things, pronouns, &into_next))
            place(k, joined(c.words) + " [" + how + "]");
        if (into_next)
            for (size_t j = 0; j < c.words.size() && carried.empty(); j++)
                for (const far_phrase &f : FAR_PHRASES)
                    if (carried.empty() && phrase_at(c.words, j, f.words)) carried = joined(f.words);
    }
    return out;
}

// How a text places the thing `noun` far: its clause that does, with the
// phrase, or empty (far_placements).
inline std::string placed_far(const std::string &text, const std::string &noun, const std::set<std::string> &things,
                              bool of_it = false) {
    // Every phrase of FAR_PHRASES holds one of these.
    static const char *const MARKS[] = {"far", "high", "overhead", "reach", "sight", "distance", "above", "below",
                                        "beneath", "other side", "across"};
    std::string lower = text;
    for (char &ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (std::none_of(std::begin(MARKS), std::end(MARKS),
                     [&](const char *m) { return lower.find(m) != std::string::npos; }))
        return "";
    const auto placed = far_placements(clauses_of(text, things), things, noun, of_it);
    return placed.empty() ? "" : placed.begin()->second;
}

}  // namespace sweep
