// Whether the game's replies agree with one another, as the world sweep
// reads them from their words alone: a reply that finds a thing out of
// reach and one that handles it as in reach; a plural typed and answered as
// one thing; a word and its twin (its plural, or its singular) answered
// differently in kind. Plain text work over lexicon.h's tokens, like
// looks.h.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lexicon.h"

namespace sweep {

// The words of a text, lower case, with the marks that part its clauses
// (".", ";", ":", "!", "?", ",") as words of their own; an apostrophe
// inside a word stays ("won't").
inline std::vector<std::string> words_and_marks(const std::string &text) {
    std::vector<std::string> out;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t j = i + 1;
            while (j < n && (std::isalpha(static_cast<unsigned char>(text[j])) ||
                             (text[j] == '\'' && j + 1 < n && std::isalpha(static_cast<unsigned char>(text[j + 1])))))
                j++;
            std::string w = text.substr(i, j - i);
            for (char &ch : w) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            out.push_back(w);
            i = j;
        } else {
            if (std::strchr(".;:!?,", c) && c) out.push_back(std::string(1, c));
            i++;
        }
    }
    return out;
}

inline std::string lower_case(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The sentences of a reply (split after ".", "!", "?" and ";"; a colon
// keeps its clauses together: "Far out of reach: there is no taking it.").
inline std::vector<std::string> sentences_of(const std::string &text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        cur += c == '\n' ? ' ' : c;
        if (c == '.' || c == '!' || c == '?' || c == ';') {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (cur.find_first_not_of(' ') != std::string::npos) out.push_back(cur);
    return out;
}

// The singular of a plural noun, as a reply would spell it ("ridges":
// "ridge", "bushes": "bush", "shelves": "shelf", "galleries": "gallery");
// empty for a word that is no plural.
inline std::string singular_of(const std::string &w) {
    // Nouns that end in "s" and are one thing; with "ss", "us" and "is" they
    // are never taken for plurals.
    static const std::set<std::string> ONE = {"crossroads", "news", "gas", "canvas", "lens", "series", "species"};
    if (w.size() < 3 || w.back() != 's' || ONE.count(w)) return "";
    const std::string tail2 = w.substr(w.size() - 2);
    if (tail2 == "ss" || tail2 == "us" || tail2 == "is") return "";
    auto ends = [&w](const char *e) {
        const std::string s = e;
        return w.size() > s.size() + 1 && w.compare(w.size() - s.size(), s.size(), s) == 0;
    };
    if (ends("ies")) return w.substr(0, w.size() - 3) + "y";
    if (ends("ves")) return w.substr(0, w.size() - 3) + "f";
    if (ends("shes") || ends("ches") || ends("xes") || ends("sses")) return w.substr(0, w.size() - 2);
    return w.substr(0, w.size() - 1);
}
inline bool is_plural(const std::string &w) { return !singular_of(w).empty(); }

// The other forms of a noun a player may type for the same thing: its
// singular, or its plural ("rock": "rocks"; "ash": "ashes"; "gully":
// "gullies"; "waters": "water"), with the other singular a plural in "es"
// or "ves" may have ("niches": "nich", "niche"; "shelves": "shelf",
// "shelve"). The sweep types only the forms the reader knows.
inline std::vector<std::string> twins_of(const std::string &w) {
    std::vector<std::string> out;
    if (is_plural(w)) {
        out.push_back(singular_of(w));
        if (w.size() > 3 && w.compare(w.size() - 3, 3, "ves") == 0) out.push_back(w.substr(0, w.size() - 1));
        if (out.front().size() + 2 == w.size() && w.compare(w.size() - 2, 2, "es") == 0 && w.compare(w.size() - 3, 3, "ies") != 0)
            out.push_back(w.substr(0, w.size() - 1));
        return out;
    }
    const char last = w.empty() ? 0 : w.back();
    if (last == 'y' && w.size() > 2 && !std::strchr("aeiou", w[w.size() - 2])) out.push_back(w.substr(0, w.size() - 1) + "ies");
    else if (last == 's' || last == 'x' || (w.size() > 2 && (w.compare(w.size() - 2, 2, "sh") == 0 || w.compare(w.size() - 2, 2, "ch") == 0)))
        out.push_back(w + "es");
    else out.push_back(w + "s");
    return out;
}

// Whether a sentence speaks of the thing typed: the word, its singular or
// its plural, or a pronoun for it.
inline bool speaks_of(const std::vector<token> &ts, const std::string &noun) {
    static const std::set<std::string> PRONOUNS = {"it", "its", "itself", "them", "they", "their", "themselves"};
    for (const token &t : ts) {
        if (t.word == noun || PRONOUNS.count(t.word)) return true;
        if (singular_of(noun) == t.word || singular_of(t.word) == noun) return true;
    }
    return false;
}

// A reply says the thing is out of reach: a sentence that speaks of it
// says it is out of reach, far off, nowhere near, or that a verb of the
// hands cannot get at it from here ("Far out of reach: there is no taking
// the spire.", "Your knuckles reach nowhere near the cover.", "Whatever
// smell the fronds may have, none of it reaches you here."). Not: that one
// is as near as one gets already ("no nearer ... than you are already"),
// nor that a way or an opening goes nowhere from here.
inline bool says_far(const std::string &reply, const std::string &noun) {
    static const std::regex far(
        R"(out of (your )?reach|beyond (your )?reach|(nowhere|anywhere) near (the|it|them|that|there)\b|)"
        R"(\b(no|any) nearer\b|(can't|cannot|could not|couldn't) reach\b|if you could reach|a great deal nearer|)"
        R"(would not get near|none of it reaches you|too far (off|up|away|above|below|down)\b|far short of|)"
        R"(stay as far away|much too far|\btoo (high|far|deep|low)( (up|off|away|above|below|down))? to reach\b|)"
        R"(\b(could|can't|cannot|could not|couldn't)( never)? (touch|open|turn|search|knock|pull|push|take|reach|get across|make out|get a blow|smell)\b[^.;]*\bfrom (here|where you stand)|)"
        R"(\bfrom here you could not\b)",
        std::regex::icase);
    static const std::regex already(R"(than you are already)", std::regex::icase);
    // Every phrase of distance holds one of these.
    const std::string lower = lower_case(reply);
    if (lower.find("reach") == std::string::npos && lower.find("near") == std::string::npos &&
        lower.find("far") == std::string::npos && lower.find("from here") == std::string::npos &&
        lower.find("from where") == std::string::npos)
        return false;
    for (const std::string &s : sentences_of(reply))
        if (std::regex_search(s, far) && !std::regex_search(s, already) && speaks_of(tokens(s), noun)) return true;
    return false;
}

// A reply handles the thing as in reach: a sentence that speaks of it has
// the player's hands, feet or tongue on it, or looking under or behind it
// ("You run your hand over it", "You push against the fronds, to no
// effect.", "It won't come away.", "You find nothing under the pane.").
// Never a reply that also says it is out of reach.
inline bool says_near(const std::string &reply, const std::string &noun) {
    static const std::regex near(
        R"(\byou (run|brush|stoop|touch|tap|knock|rap|push|pull|tug|haul|lean|strike|hit|twist|part|feel|search|)"
        R"(go over|look under|look behind|peer (behind|under)|set your hands?|reach into|lift|heave|grip|grasp|)"
        R"(take hold|prod|poke|kick|rattle|shake|climb|scramble|clamber|stroke|pat|prise|pry|wrench|stamp|dig|)"
        R"(scrape|sniff at|put your|crouch|lay a hand)\b|)"
        R"(under your (fingertips|fingers|hand|hands)|)"
        R"(\byour (hand|hands|fingers|fingertips|knuckles|foot|feet|blows?) (find|finds|meet|meets|go|goes|close|closes|slide|slides|come|comes|sink|sinks|glance|glances|ring|rings|bounce|bounces)\b|)"
        R"(won't come away|will not come away|nothing comes loose|holds fast|rooted fast|nothing (stirs|gives)\b|)"
        R"(to no effect|you find nothing (under|behind)|there is nothing (under|behind) the|\btouching the\b|)"
        R"(\bto the touch\b)",
        std::regex::icase);
    if (says_far(reply, noun)) return false;
    for (const std::string &s : sentences_of(reply))
        if (std::regex_search(s, near) && speaks_of(tokens(s), noun)) return true;
    return false;
}

// A reply to touching, taking or climbing that has the player reach the
// thing: the hands on it, as says_near reads them ("You lay a hand on the
// boughs", "You trail a hand in the pool"), or it taken or tried for
// taking ("Taken.", "You tug at the rope, but nothing comes loose", "You
// cup your hands in the pool", "Tearing at the creeper would get you
// nothing but sore hands"), or climbed or tried for holds ("You climb the
// boughs", "You find no holds on the cliff that you would trust your
// weight to"). Never a reply that also says it is out of reach.
inline bool says_reached(const std::string &reply, const std::string &noun) {
    static const std::regex reached(
        R"(^taken\b|\btearing at\b|\byou (take|pick up|pluck|cup your hands|close your hand|reach into|turn over|)"
        R"(tug|tear|trail|dip|climb|scramble|clamber|haul yourself|pull yourself|swing yourself|shin|)"
        R"(find no (safe )?holds?|try the \w+ for a hold)\b|in your hands?\b|)"
        R"(between your fingers)",
        std::regex::icase);
    if (says_far(reply, noun)) return false;
    if (says_near(reply, noun)) return true;
    for (const std::string &s : sentences_of(reply)) {
        const std::string t = s.substr(std::min(s.size(), s.find_first_not_of(' ')));
        if (std::regex_search(t, reached) && (speaks_of(tokens(t), noun) || lower_case(t).rfind("taken", 0) == 0))
            return true;
    }
    return false;
}

// What is wrong with a reply to a command that typed the plural `noun`:
// the reply names it as one thing, by a singular verb after it as the
// subject of a clause ("The willows is not something you could carry.",
// "the carvings tells your nose nothing"), or, where the reply never says
// the word, by "it" with no thing before it to stand for (no word of
// `things` but the player's own: "It won't come away." for "votives"; not
// "Only stone, like any other; there is nothing more to be made of it.",
// where "it" is the stone). An expletive "it" ("it is dark", "think better
// of it") stands for nothing. Empty when the reply agrees.
inline std::string plural_as_one(const std::string &reply, const std::string &noun,
                                 const std::set<std::string> &things) {
    if (!is_plural(noun)) return "";
    static const std::set<std::string> OPENS = {"and", "but", "so", "while", "yet", "where", "when", "until", "though"};
    static const std::set<std::string> SINGULAR_VERBS = {"is", "was", "has", "does", "isn't", "wasn't", "hasn't", "doesn't"};
    static const std::set<std::string> NO_VERBS = {"as",        "across",   "always",  "perhaps",   "towards",   "afterwards",
                                                   "besides",   "unless",   "thus",    "this",      "us",        "its",
                                                   "yes",       "sideways", "less",    "his",       "whereas",   "downwards",
                                                   "upwards",   "outwards", "inwards", "backwards", "onwards",   "plus",
                                                   "themselves", "ourselves", "yourselves", "sometimes", "nowadays",
                                                   "alas",      "unawares", "thereabouts", "whereabouts"};
    const std::vector<std::string> ws = words_and_marks(reply);
    auto mark = [](const std::string &w) { return w.size() == 1 && std::strchr(".;:!?,", w[0]); };
    bool said = false;
    for (size_t i = 0; i < ws.size(); i++) {
        if (ws[i] != noun) continue;
        said = true;
        if (i == 0 || ws[i - 1] != "the" || i + 1 >= ws.size()) continue;
        if (i > 1 && !mark(ws[i - 2]) && !OPENS.count(ws[i - 2])) continue;
        const std::string &v = ws[i + 1];
        const bool third_person = v.size() > 2 && v.back() == 's' && v[v.size() - 2] != 's' && !NO_VERBS.count(v);
        if (SINGULAR_VERBS.count(v) || third_person) return "a singular verb: \"the " + noun + " " + v + "\"";
    }
    const bool pronoun = std::any_of(ws.begin(), ws.end(), [](const std::string &w) {
        return w == "it" || w == "its" || w == "itself" || w == "it's";
    });
    if (said || !pronoun) return "";
    static const std::regex expletive(
        R"(\bit (is|was|would be|'s) (pitch |too |very |quite )?dark\b|\bthink better of it\b|\bit won't help\b|)"
        R"(\bit would do no good\b|\bit is no use\b)",
        std::regex::icase);
    const std::string plain = std::regex_replace(reply, expletive, " ");
    const std::vector<token> ts = tokens(plain);
    for (size_t i = 0; i < ts.size(); i++) {
        const std::string &w = ts[i].word;
        if (w == "it" || w == "its" || w == "itself" || w == "it's") return "\"" + w + "\" for the " + noun;
        const bool own = i > 0 && ts[i - 1].word == "your";
        if (things.count(w) && !own) return "";  // a thing "it" may stand for ("only stone ... made of it")
    }
    return "";
}

// A reply with the thing's words put aside, so that the replies to a word
// and to its twin compare in kind: the words typed (and their singulars and
// plurals) as "X", and the words that agree in number with them ("is" and
// "are", "it" and "them", a verb's "s") as one form.
inline std::string in_kind(const std::string &reply, const std::vector<std::string> &words) {
    static const std::vector<std::pair<std::string, std::string>> AGREE = {
        {"are", "is"},       {"were", "was"},     {"have", "has"},     {"do", "does"},      {"them", "it"},
        {"they", "it"},      {"their", "its"},    {"themselves", "itself"}, {"these", "this"}, {"those", "that"},
        {"aren't", "isn't"}, {"weren't", "wasn't"}, {"haven't", "hasn't"}, {"don't", "doesn't"}, {"one", "it"},
        {"some", "a"},       {"any", "a"},        {"an", "a"}};
    std::set<std::string> typed;
    for (const std::string &w : words) {
        typed.insert(w);
        if (is_plural(w)) typed.insert(singular_of(w));
        for (const std::string &t : twins_of(w)) typed.insert(t);
    }
    std::string out;
    bool after_thing = false;
    for (std::string w : words_and_marks(reply)) {
        if (typed.count(w)) {
            out += " X";
            after_thing = true;
            continue;
        }
        for (const auto &[a, b] : AGREE)
            if (w == a) w = b;
        // "the rocks stand" / "the rock stands"
        if (after_thing && w.size() > 3 && w.back() == 's' && w[w.size() - 2] != 's') w.pop_back();
        after_thing = false;
        out += " " + w;
    }
    return out;
}

}  // namespace sweep
