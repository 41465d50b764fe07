// world_sweep: does the world answer what it names? The real game is played
// in this process along the winning walkthrough (play.h). In every state it
// passes through, and in every place reached by walking out from those
// states (each way word tried from each place, breadth first, into places
// not reached yet), the sweep looks, takes the things the look names
// (lexicon.h), and types each verb of VERBS on each thing once per place,
// as a player would ("examine stream", "listen to stream", "look under
// stream"): each (place, thing, verb) is a pair. Each reply is classed by
// the refnos of the texts said and by how the reader read the thing's
// word, never by wording:
//
//   answered  a reply of its own (a description, a fitting scenery line,
//             or for a verb that travels a move alone: "enter cottage");
//   stock     a generic reply that neither denies the thing nor tells of it
//             ("You see nothing special about the walls."): it passes, and
//             is counted apart so that it can be read;
//   denied    the game's denials ("I see no field here.", "Nothing comes of
//             that.");
//   refused   a command of a known verb and a named thing that nothing
//             answers ("I'm not sure what you mean.", "I don't see how to do
//             that."), or whose other words the reader cannot make out ("I
//             can't make sense of that.", "There is nothing I can do with
//             \"under\"."), or a move alone for a verb that does not
//             travel ("take lane" walks to the lane);
//   misread   the reader took the word for another one (a prefix, or the
//             typo corrector: "mouth" as south);
//   unknown   the reader does not know the word ("Check the spelling?", "I
//             can't do anything with the word", or "only scenery" for a
//             word it merely saw printed).
//
// Denied, refused, misread and unknown fail. The same is asked of the
// vocabulary alone: every thing word of the looks met and of the place and
// object descriptions must be read as itself, not taken for another word.
//
// It prints the counts by verb and by region (the places-*.fab file of each
// place), the failing pairs grouped by verb, the text that answered and the
// procedure that said it (a place's, a word's, or the turn cycle's own last
// replies), the failing nouns by count, and every failing pair with a
// reproducer: a command file for the real program that plays the
// walkthrough up to the state, walks the way out, looks, and types the
// failing command (reproduce.sh plays one; --verify plays a sample and
// checks that the program prints what the sweep met). With --known it
// fails only on failures that the committed lists (known-failures.txt,
// known-misreadings.txt) do not hold, and tells which listed ones pass now;
// --write-known writes the lists afresh. It always fails on a word a look
// or a description prints that neither things.txt nor not-things.txt
// lists, so that a new description cannot slip past it (--words tells
// where each such word stands; --things tells, by place, the things the
// looks name and the nouns they pass over, with the sentence of each).
//
//   world_sweep [--known] [--report FILE] [--reproducers DIR] [--all]
//               [--program ZENDRY --verify N] [--write-known] [--words]
//               [--things] [--misreadings] [--walkthrough FILE]
//
// --reproducers writes one for every failing pair, or with --known for
// each one not listed; --all lists and groups every pair in the report,
// not only the failing ones; --misreadings lists the misread words alone.
// The report goes to its file, or to the standard output (with --known,
// only its summary does). It also tells the nouns that
// not-things-by-place.txt lists for a place whose looks met no longer
// print them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/prose_check.h"
#include "lexicon.h"
#include "play.h"
#include "state.h"

namespace {

using namespace sweep;

// ---- The texts a reply is classed by -----------------------------------------

// The denials: the thing is said not to be there, or looking at it is
// said to come to nothing.
const std::set<int> DENIALS = {
    1319,  // "I see no {word} here." / "There is no sign of any ..." / "You can't see any ..."
    1513,  // "I see no {word} here."
    1330,  // "There are no carvings here."
    2007,  // "You see nothing of the kind."
    1352,  // "Nothing comes of that."
    1329,  // "Nothing comes of it."
    1506,  // "There is nothing here to climb." ...
    3492,  // "There is nothing here that you could climb."
    2622,  // "There is nothing here to cross." / "There is no outcrop in the changing room ..."
    2747,  // "There is nothing of that kind here to take."
    2970,  // "You have no {word} to read."
    3339,  // "The {word} is not in sight from here."
    2013,  // "You see no such thing here." (a thing never met)
};

// The refusals: a known verb and a thing the reader knows, and nothing
// answers the command; or the reader could not make out the command's
// other words, so the thing was never reached.
const std::set<int> REFUSALS = {
    1493,  // "I'm not sure what you mean." (the last of the last replies)
    1403,  // "I don't see how to do that." / "That makes no sense here." ...
    2702,  // "What do you want to {word}?"
    1349,  // "I don't know how to "{word}"."
    2464,  // "You can't do that." ...
    1315,  // "That can't be done." / "You can't do that with it." ...
    3320,  // "That is not something you can do here."
    3201,  // "I don't know how to {word} like that." (the thing's word taken for a verb)
    2608,  // "Which thing do you mean?"
    1507,  // "What do you want to do with the {word}?"
    2713,  // "What do you want to follow?"
    1298,  // "There is nothing here to look into." (or 1265: "in" taken as a way)
    1265,  // "You can't get in or out that way here. Say which way you want to go ..."
    1424,  // "I don't know how to get there from here." (the thing taken for a place to go to)
    1425,  // "You are there already." (the same)
    1451,  // "I can't make sense of that. Commands are one or two words ..."
    1351,  // "There is nothing I can do with "{word}"." (another word of the command)
    2536,  // "I'm not sure what you mean by "{word}". Check the spelling?" (the same)
    1934,  // "More than one word I know begins with "{word}"." (the same)
    1663,  // "You needn't do anything with "{word}": it is only part of what I described." (the same)
};

// Generic replies that neither deny the thing nor tell of it: they pass,
// and are counted apart so that they can be read. The listening and the
// smelling words never read the thing named: all they say is stock.
const std::set<int> STOCK = {
    2033,  // "You see nothing special about the {name}."
    2596,  // "You see nothing special about the {word}." / "... looks much as you would expect." ...
    2896,  // "The {word} is plain and grey, with nothing special about it."
    2902,  // "The {word} leads on into the dark." ...
    2903,  // "There is nothing in the {word} to catch your eye." ...
    1849,  // "There is nothing out of the ordinary about the {word}."
    2037,  // "There is not much you can do with the {word}: it is just part of the place."
    2952,  // "You study the {word} closely, without learning anything new."
    2377,  // "You see nothing there worth a second look."
    2535,  // ""{word}" is only scenery; you needn't bother with it." ... (for a word it knows)
    2716,  // "You see nothing on the {word} that you have not seen already."
    3139,  // "There is nothing to see at the {word} but bare rock."
    3065,  // "You can't take the {word}." ...
    // A verb on a thing the place names: the verb typed and the thing.
    1997,  // "You can't {word}" ... (the verb; then 1998, " the {word}.")
    1998,
    3313,  // "You see no way to {word}" / "You can't {word}" ... (then 3314, " the {word}.")
    3314,  // " the {word}." / " is not something you can {word}."
    1703,  // "You can't climb the {word}." ...
    1738,  // "You can't go into the {word}." ...
    1872,  // "There is nothing written on the {word}." ...
    1879,  // "Touching the {word} tells you nothing new." ...
    1996,  // "You search the {word} and find nothing." ...
    2004,  // "The {word} is not something that opens." ...
    2249,  // the same replies, plain: one variant a verb, where the reply they stand for drew nothing
    2269,  // "You can't {word}" (plain; then 1998, " the {word}.")
    2291,  // "You see nothing special about the {word}." ... (looking at a thing the place names)
    2055,  // "The ways on from here are as you see them; "look" tells them again." ...
    3463,  // "You can't do that with the {word} where it is."
    1356,  // "You search, but find nothing of interest."
    1368,  // "You run your hand over it for a while, but nothing comes of it."
    1377,  // "You smell nothing you had not noticed already." ...
    2800,  // "There is a green, growing smell here, like a garden after rain."
    1969,  // "You listen, but hear nothing you had not heard already."
    // What the listening word hears where the player stands.
    1418, 1447, 1448, 1970, 1971, 1972, 1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980, 1981, 2110, 2111,
    2136, 2548, 2549, 2551, 2552, 2553, 2627, 2892, 2926, 3138, 3193, 3202, 3252,
};

// Texts said around a reply that do not answer: the typo report and the
// hint for a new player.
const std::set<int> ASIDES = {2557, 1856};

// The verbs typed on each thing, as a player types them: the command is
// the verb's words and the thing's. A verb that travels may answer by
// moving the player alone (the next turn tells the place).
struct verb_phrase {
    std::string words;
    bool travels;
};
const std::vector<verb_phrase> VERBS = {
    {"examine", false}, {"take", false},   {"climb", true},      {"enter", true},       {"open", false},
    {"read", false},    {"touch", false},  {"smell", false},     {"listen to", false},  {"search", false},
    {"look in", false}, {"look under", false}, {"follow", true}, {"cross", true},
};
std::string command_of(size_t v, const std::string &noun) { return VERBS[v].words + " " + noun; }

const int TEXT_THERE_ALREADY = 1425;

enum kind { ANSWERED, STOCK_REPLY, DENIED, REFUSED, MISREAD, UNKNOWN, NKINDS };
const char *const KIND_NAMES[NKINDS] = {"answered", "stock", "denied", "refused", "misread", "unknown"};
bool fails(kind k) { return k == DENIED || k == REFUSED || k == MISREAD || k == UNKNOWN; }

// The said entry of a reply that answers (the first that is no aside), or
// null; its text, or 0.
const said *answering(const outcome &x) {
    for (const said &s : x.texts)
        if (!ASIDES.count(s.text)) return &s;
    return nullptr;
}
int answer_text(const outcome &x) {
    const said *s = answering(x);
    return s ? s->text : 0;
}

// A reply to verb `v` typed at `place`.
kind classify(const outcome &x, size_t v, int place) {
    if (x.word.refno >= 0 && !x.word.exact) return MISREAD;
    if (x.word.refno < -1) return UNKNOWN;
    for (const said &s : x.texts) {
        if (ASIDES.count(s.text)) continue;
        if (DENIALS.count(s.text)) return DENIED;
        // "You are there already": a verb that travels, to the place the
        // player stands in ("enter chamber" in the chamber).
        if (s.text == TEXT_THERE_ALREADY && VERBS[v].travels) return STOCK_REPLY;
        if (REFUSALS.count(s.text)) return REFUSED;
        if (STOCK.count(s.text)) return STOCK_REPLY;
        return ANSWERED;
    }
    // Silence: a move, which answers a verb that travels and takes any
    // other for a way to go; else nothing.
    return x.place != place && VERBS[v].travels ? ANSWERED : REFUSED;
}

// ---- The world's source --------------------------------------------------------

std::string trimmed(const std::string &s) {
    const size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A name or a word's shown text as written (a leading "!" only keeps it out
// of lists).
std::string shown_name(const std::string &field) {
    const std::string t = trimmed(field);
    return !t.empty() && t[0] == '!' ? t.substr(1) : t;
}

struct place_info {
    std::string name, region;
};

// A description as written: its place (0 for an object's) and one variant.
struct description {
    int place = 0;
    std::string text;
};

struct world {
    std::map<int, place_info> places;        // the described places
    std::vector<description> descriptions;   // place and object descriptions, every variant
    std::map<int, std::string> names;        // the name of each place and object, the shown text of each word
};

world read_world(const std::string &root) {
    world w;
    const auto constants = prose::read_constants(root + "/game/constants.h");
    const prose::source src = prose::read_source(prose::fab_files(root + "/game/text"), constants);
    for (const prose::entry &e : src.entries) {
        if (e.kind == "word" && e.fields.count("body")) w.names[e.refno] = shown_name(e.fields.at("body"));
        if (e.kind != "place" && e.kind != "object") continue;
        if (e.fields.count("name")) w.names[e.refno] = shown_name(e.fields.at("name"));
        for (const char *field : {"long", "brief", "detail"}) {
            if (!e.fields.count(field)) continue;
            for (const std::string &v : prose::variants(src, e.fields.at(field)))
                w.descriptions.push_back({e.kind == "place" ? e.refno : 0, v});
        }
        if (e.kind == "place" && e.fields.count("long") && e.file.rfind("places-", 0) == 0) {
            std::string region = e.file.substr(7);
            region.erase(region.size() - 4);
            w.places[e.refno] = {src.place_names.count(e.refno) ? src.place_names.at(e.refno) : "", region};
        }
    }
    return w;
}

// The walkthrough: its seed line and its lines as typed (after "REPLY:").
struct walkthrough {
    std::string seed;
    std::vector<std::string> lines;
};

walkthrough read_walkthrough(const std::string &path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    walkthrough w;
    std::getline(in, w.seed);
    std::string l;
    while (std::getline(in, l))
        if (l.rfind("REPLY:", 0) == 0) w.lines.push_back(l.substr(6));
    return w;
}

// ---- The sweep -------------------------------------------------------------------

// Where a state was met: after `line` lines of the walkthrough, then the
// ways of `path`.
struct origin {
    size_t line = 0;
    std::vector<std::string> path;
};

struct pair_result {
    int place = 0;
    std::string noun;
    size_t verb = 0;  // of VERBS
    origin from;
    std::vector<std::string> look, command;  // the lines typed to look, then to type the verb
    kind k = ANSWERED;
    outcome x;
    bool keln = false;     // typed and answered in Keln letters
    std::string naming;    // the sentence of the look that names the thing
};

// The sentence of `text` in which `word` first stands as a word.
std::string sentence_naming(const std::string &text, const std::string &word) {
    std::string lower = text;
    for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]))) ||
            (end < lower.size() && std::isalpha(static_cast<unsigned char>(lower[end]))))
            continue;
        size_t from = text.find_last_of(".!?\n", at);
        from = from == std::string::npos ? 0 : from + 1;
        size_t to = text.find_first_of(".!?\n", end);
        to = to == std::string::npos ? text.size() : to + 1;
        std::string sentence = text.substr(from, to - from);
        const size_t a = sentence.find_first_not_of(" "), b = sentence.find_last_not_of(" \n");
        return a == std::string::npos ? "" : sentence.substr(a, b - a + 1);
    }
    return "";
}

// A command as the player types it in state `s`: while the player speaks
// Keln, every letter one on ("look" is typed "mppl").
std::string as_typed(const snapshot &s, std::string command) {
    if (value_in(s, KV_DWARVISH) == 0) return command;
    for (char &c : command)
        if (c >= 'a' && c <= 'z') c = c == 'z' ? 'a' : char(c + 1);
    return command;
}

// What the game prints in Keln letters (every letter one on, as it prints
// everything while the player speaks Keln) as plain words.
std::string from_keln(std::string text) {
    for (char &c : text) {
        if (c >= 'a' && c <= 'z') c = c == 'a' ? 'z' : char(c - 1);
        else if (c >= 'A' && c <= 'Z') c = c == 'A' ? 'Z' : char(c - 1);
    }
    return text;
}
// What the game prints in state `s` as plain words.
std::string as_read(const snapshot &s, const std::string &text) {
    return value_in(s, KV_DWARVISH) == 0 ? text : from_keln(text);
}

// Runs `command` from `from`. When a question is pending as it is typed (a
// hint offered at the start of the turn, say), "no" answers it first;
// `typed` gets the lines typed. The outcome's `asked` tells whether the
// command was still taken as an answer. Without `after` (a verb typed on a
// thing), a reply that says nothing is what the next turn says first, as
// the real program shows it (see run's `opening`).
outcome run_past_question(const snapshot &from, const std::string &command, const std::string &word,
                          snapshot_ptr *after, std::vector<std::string> &typed) {
    typed = {as_typed(from, command)};
    const std::string w = as_typed(from, word);
    const bool opening = !after;
    const outcome o = run(from, typed, w, after, opening);
    if (o.asked == 0) return o;
    typed = {as_typed(from, "no"), typed[0]};
    return run(from, typed, w, after, opening);
}

struct sweep_result {
    size_t states = 0;
    std::vector<std::string> ways;
    std::map<int, origin> reached;        // described places looked at, and where first
    std::vector<int> partly;             // ... where some verb was never typed on some thing named
    std::vector<pair_result> pairs;
    std::map<std::string, std::pair<int, std::string>> unlisted;  // word -> a place and the look that printed it
    std::set<std::string> look_things;   // every thing word the looks named
    // By place, each thing its looks named and each noun they passed over
    // as no thing there, with the sentence that printed it first.
    std::map<int, std::map<std::string, std::string>> named, passed_over;
    std::vector<size_t> unfaithful;      // lines after which runs from snapshots and the game disagree
    snapshot_ptr first;                  // the state after the first line
    double seconds = 0;
    long runs = 0;
};

// The walkthrough replayed by runs from the first state met (the first
// lines are answers read inside the opening), each run from the snapshot
// the one before left: the digest of the state after each line, and the
// place. The game itself reaches the same states as it plays on, or
// snapshots miss something that a turn reads.
struct replayed {
    std::vector<uint64_t> digests;
    std::vector<int> places;
};

replayed replay(const snapshot_ptr &first, size_t first_line, const walkthrough &wt) {
    replayed r;
    r.digests.assign(wt.lines.size() + 1, 0);
    r.places.assign(wt.lines.size() + 1, 0);
    r.digests[first_line] = digest(*first);
    r.places[first_line] = place_of(*first);
    snapshot_ptr s = first;
    std::vector<std::string> lines;
    for (size_t n = first_line + 1; n <= wt.lines.size(); n++) {
        // A line read inside a turn (the answer to a question asked in its
        // course) is typed with the line before it.
        lines.push_back(wt.lines[n - 1]);
        snapshot_ptr after;
        const outcome o = run(*s, lines, "", &after);
        if (!o.finished && !o.ended) continue;
        lines.clear();
        if (!after) break;
        r.digests[n] = digest(*after);
        r.places[n] = place_of(*after);
        s = after;
    }
    return r;
}

// The compass and vertical ways, then the one-word lines of the walkthrough
// that moved the player (the words for places among them). The rest of the
// vocabulary's words for places reach no other place, and would treble the
// commands run.
std::vector<std::string> ways_to_try(const walkthrough &wt, const replayed &rp) {
    std::vector<std::string> ways = {"n", "s", "e", "w", "ne", "nw", "se", "sw", "u", "d", "in", "out"};
    std::set<std::string> have(ways.begin(), ways.end());
    for (size_t n = 2; n < rp.places.size(); n++) {
        const std::string line = trimmed(wt.lines[n - 1]);
        if (rp.places[n] == 0 || rp.places[n - 1] == 0 || rp.places[n] == rp.places[n - 1]) continue;
        if (line.empty() || line.find_first_of(" ;,.") != std::string::npos) continue;
        std::string lower = line;
        for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (have.insert(lower).second) ways.push_back(lower);
    }
    return ways;
}

sweep_result run_sweep(const walkthrough &wt, const world &w, const lexicon &lx) {
    const auto t0 = std::chrono::steady_clock::now();
    sweep_result r;
    // place -> thing -> the verbs typed on it there, a bit each (VERBS has fewer than 32)
    std::map<int, std::map<std::string, uint32_t>> tried;
    replayed rp;
    const long runs_before = runs_made();

    // Looks where the state stands and types each verb on each thing the
    // look names that it has not been typed on in that place yet. True when
    // the look and every command were made (no question took the command,
    // the game went on): the place is done with.
    auto look_and_try = [&](const snapshot &s, const origin &o) {
        const int place = place_of(s);
        snapshot_ptr looked;
        std::vector<std::string> look_typed;
        const outcome look = run_past_question(s, "look", "", &looked, look_typed);
        if (look.asked || !look.finished || !looked || question_of(*looked) != 0 || place_of(*looked) != place)
            return false;
        if (!r.reached.count(place)) r.reached[place] = o;
        bool complete = true;
        std::set<std::string> unlisted, passed;
        const std::string seen = as_read(*looked, look.reply);
        std::map<std::string, std::string> &named = r.named[place];
        for (const std::string &noun : things_named(seen, lx, place, &unlisted, &passed)) {
            r.look_things.insert(noun);
            if (!named.count(noun)) named[noun] = sentence_naming(seen, noun);
            uint32_t &typed_on = tried[place][noun];
            for (size_t verb = 0; verb < VERBS.size(); verb++) {
                if (typed_on & (1u << verb)) continue;
                pair_result p;
                p.place = place;
                p.noun = noun;
                p.verb = verb;
                p.from = o;
                p.look = look_typed;
                p.x = run_past_question(*looked, command_of(verb, noun), noun, nullptr, p.command);
                if (p.x.asked || !p.x.typed) {
                    complete = false;
                    continue;
                }
                typed_on |= 1u << verb;
                p.k = classify(p.x, verb, place);
                p.keln = value_in(*looked, KV_DWARVISH) != 0;
                p.naming = named[noun];
                r.pairs.push_back(std::move(p));
            }
        }
        for (const std::string &noun : passed)
            if (!r.passed_over[place].count(noun)) r.passed_over[place][noun] = sentence_naming(seen, noun);
        for (const std::string &u : unlisted)
            if (!r.unlisted.count(u)) r.unlisted[u] = {place, seen};
        return complete;
    };

    std::set<int> done;  // places looked at, and every verb typed on every thing named there
    play(wt.seed, wt.lines, [&](size_t n, const snapshot_ptr &s) {
        if (!r.first) {
            r.first = s;
            rp = replay(s, n, wt);
            r.ways = ways_to_try(wt, rp);
        }
        if (n >= rp.digests.size() || rp.digests[n] != digest(*s)) r.unfaithful.push_back(n);
        r.states++;
        if (question_of(*s) != 0) return;
        const origin here{n, {}};
        if (w.places.count(place_of(*s)) && look_and_try(*s, here)) done.insert(place_of(*s));
        // Out from here, breadth first, into places not done with yet.
        std::set<int> entered = {place_of(*s)};
        std::vector<std::pair<snapshot_ptr, origin>> queue = {{s, here}};
        for (size_t q = 0; q < queue.size(); q++) {
            const snapshot_ptr from = queue[q].first;
            const origin at = queue[q].second;
            for (const std::string &way : r.ways) {
                snapshot_ptr after;
                const std::string typed_way = as_typed(*from, way);
                const outcome m = run(*from, {typed_way}, "", &after);
                if (m.asked || !m.finished || m.ended || !after || m.question != 0 || question_of(*after) != 0) continue;
                const int to = place_of(*after);
                if (!w.places.count(to) || done.count(to) || !entered.insert(to).second) continue;
                origin o = at;
                o.path.push_back(typed_way);
                if (look_and_try(*after, o)) done.insert(to);
                queue.push_back({after, o});
            }
        }
    });
    for (const auto &[place, o] : r.reached)
        if (!done.count(place)) r.partly.push_back(place);
    r.runs = runs_made() - runs_before;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

// ---- The vocabulary alone ------------------------------------------------------------

struct misreading {
    std::string word, read_as;
    int refno = 0;
};

// Every thing word of the looks met and of the descriptions, read where
// the walkthrough's first state stands: once with no object seen (so only
// words and places can be matched), once with every object seen and
// carried (so any object can be).
std::vector<misreading> misreadings(const snapshot &first, const std::set<std::string> &words) {
    std::vector<misreading> out;
    const std::function<void()> none_seen = [] {
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++) bitmod('c', o, 4);
    };
    const std::function<void()> all_carried = [] {
        for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++) {
            bitmod('s', o, 4);
            location[o] = K_CARRIED;
        }
    };
    for (const std::string &word : words) {
        for (const auto &setup : {none_seen, all_carried}) {
            const reading rd = read_in(first, word, setup);
            if (rd.refno >= 0 && !rd.exact) {
                out.push_back({word, rd.shown, rd.refno});
                break;
            }
        }
    }
    return out;
}

// How the reader takes each word of the verbs, as a second word where the
// walkthrough's first state stands: "look" as itself, "to" as a word it
// drops, "under" as no word it knows.
std::vector<std::pair<std::string, std::string>> verb_words(const snapshot &first) {
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::string> seen;
    for (const verb_phrase &v : VERBS) {
        std::istringstream words(v.words);
        std::string word;
        while (words >> word) {
            if (!seen.insert(word).second) continue;
            const reading rd = read_in(first, word);
            std::string as;
            if (rd.refno < -1) as = "no word it knows (" + std::to_string(rd.refno) + ")";
            else if (rd.refno <= 0) as = "a word it drops";
            else as = (rd.exact ? "itself, " : "another word, \"" + rd.shown + "\" ") + std::to_string(rd.refno);
            out.push_back({word, as});
        }
    }
    return out;
}

// ---- Reproducers --------------------------------------------------------------------

std::string first_line(const std::string &reply) {
    std::istringstream in(reply);
    std::string l;
    while (std::getline(in, l)) {
        l = trimmed(l);
        if (!l.empty() && l[0] != '(') return l;
    }
    return trimmed(reply.substr(0, reply.find('\n')));
}

// The first line of a pair's reply, in plain letters.
std::string reply_line(const pair_result &p) {
    return p.keln ? first_line(from_keln(p.x.reply)) + " (in Keln letters)" : first_line(p.x.reply);
}

// "254-listen-to-stream.cmd"
std::string file_name(const pair_result &p) {
    std::string command = command_of(p.verb, p.noun);
    std::replace(command.begin(), command.end(), ' ', '-');
    return std::to_string(p.place) + "-" + command + ".cmd";
}

// The command file that reaches the pair's state in the real program and
// types the failing command.
void write_reproducer(const std::string &path, const walkthrough &wt, const pair_result &p, const world &w) {
    std::ofstream out(path);
    out << wt.seed << "\n";
    out << "# Place " << p.place << " (" << w.places.at(p.place).name << "): \"" << command_of(p.verb, p.noun)
        << "\" is " << KIND_NAMES[p.k] << ": " << reply_line(p) << "\n";
    out << "# The walkthrough's first " << p.from.line << " lines, the way there, a look, the command.\n";
    out << "# Play it with tests/sweep/reproduce.sh <zendry> <this file>.\n";
    for (size_t i = 0; i < p.from.line; i++) out << "REPLY:" << wt.lines[i] << "\n";
    for (const std::string &way : p.from.path) out << "REPLY: " << way << "\n";
    for (const std::string &l : p.look) out << "REPLY: " << l << "\n";
    for (const std::string &l : p.command) out << "REPLY: " << l << "\n";
}

std::string squeezed(const std::string &s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Plays a reproducer through the real program: does it print the reply the
// sweep met?
bool reproduces(const std::string &script, const std::string &program, const std::string &path,
                const pair_result &p, std::string *printed) {
    const std::string command = "'" + script + "' '" + program + "' '" + path + "' 2>&1";
    FILE *f = popen(command.c_str(), "r");
    if (!f) return false;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
    *printed = out;
    const std::string want = squeezed(p.x.reply), got = squeezed(out);
    return !want.empty() && got.compare(0, want.size(), want) == 0;
}

// ---- Known failures ---------------------------------------------------------------------

// A pair as the list of known failures holds it: "PLACE NOUN VERB".
std::string key(int place, const std::string &noun, const std::string &verb) {
    return std::to_string(place) + " " + noun + " " + verb;
}
std::string key(const pair_result &p) { return key(p.place, p.noun, VERBS[p.verb].words); }

// The failing pairs: lines "PLACE NOUN: VERB, VERB ..." (the verbs that fail
// on that thing there), with "#" comments.
std::set<std::string> read_known_pairs(const std::string &path) {
    std::set<std::string> known;
    std::ifstream in(path);
    std::string l;
    while (std::getline(in, l)) {
        const size_t hash = l.find('#');
        if (hash != std::string::npos) l.erase(hash);
        const size_t colon = l.find(':');
        if (trimmed(l).empty()) continue;
        std::istringstream head(l.substr(0, colon));
        int place = 0;
        std::string noun;
        if (colon == std::string::npos || !(head >> place >> noun))
            throw std::runtime_error(path + ": \"" + l + "\" is not \"PLACE NOUN: VERB, VERB ...\"");
        std::istringstream verbs(l.substr(colon + 1));
        std::string verb;
        while (std::getline(verbs, verb, ',')) {
            verb = trimmed(verb);
            if (std::none_of(VERBS.begin(), VERBS.end(), [&](const verb_phrase &v) { return v.words == verb; }))
                throw std::runtime_error(path + ": \"" + verb + "\" is none of the sweep's verbs");
            known.insert(key(place, noun, verb));
        }
    }
    return known;
}

// ---- The report ----------------------------------------------------------------------------

struct tally {
    std::set<int> places;
    int pairs = 0;
    int by_kind[NKINDS] = {};
    void add(kind k) {
        pairs++;
        by_kind[k]++;
    }
};

void print_row(std::ostream &out, const std::string &name, const std::string &places, const tally &t) {
    char line[256];
    std::snprintf(line, sizeof line, "%-11s %s %6d %9d %6d %7d %8d %8d %8d\n", name.c_str(), places.c_str(), t.pairs,
                  t.by_kind[ANSWERED], t.by_kind[STOCK_REPLY], t.by_kind[DENIED], t.by_kind[REFUSED],
                  t.by_kind[MISREAD], t.by_kind[UNKNOWN]);
    out << line;
}

// The counts by region (all verbs together), by verb, and the failing
// pairs by region and verb.
void print_counts(std::ostream &out, const sweep_result &r, const world &w) {
    tally all;
    std::map<std::string, tally> regions;
    std::vector<tally> verbs(VERBS.size());
    std::map<std::string, std::vector<int>> failing;  // region -> failing pairs by verb
    std::map<std::string, int> described;
    for (const auto &[place, info] : w.places) described[info.region]++;
    for (const auto &[place, o] : r.reached) {
        all.places.insert(place);
        regions[w.places.at(place).region].places.insert(place);
    }
    for (const pair_result &p : r.pairs) {
        const std::string &region = w.places.at(p.place).region;
        regions[region].add(p.k);
        verbs[p.verb].add(p.k);
        all.add(p.k);
        std::vector<int> &f = failing[region];
        f.resize(VERBS.size() + 1);
        if (fails(p.k)) f[p.verb]++, f[VERBS.size()]++;
    }
    char head[256], cell[64];
    std::snprintf(head, sizeof head, "%-11s %7s %7s %6s %9s %6s %7s %8s %8s %8s\n", "region", "places", "reached",
                  "pairs", "answered", "stock", "denied", "refused", "misread", "unknown");
    out << head;
    for (const auto &[region, count] : described) {
        std::snprintf(cell, sizeof cell, "%7d %7zu", count, regions[region].places.size());
        print_row(out, region, cell, regions[region]);
    }
    std::snprintf(cell, sizeof cell, "%7zu %7zu", w.places.size(), all.places.size());
    print_row(out, "all", cell, all);

    out << "\n";
    std::snprintf(head, sizeof head, "%-11s %6s %9s %6s %7s %8s %8s %8s\n", "verb", "pairs", "answered", "stock",
                  "denied", "refused", "misread", "unknown");
    out << head;
    for (size_t v = 0; v < VERBS.size(); v++) print_row(out, VERBS[v].words, "", verbs[v]);
    print_row(out, "all", "", all);

    out << "\nFailing pairs by region and verb:\n" << std::string(11, ' ');
    for (const verb_phrase &v : VERBS) {
        std::snprintf(cell, sizeof cell, " %6.6s", v.words.c_str());
        out << cell;
    }
    out << "    all\n";
    for (const auto &[region, count] : described) {
        std::vector<int> f = failing[region];
        f.resize(VERBS.size() + 1);
        std::snprintf(cell, sizeof cell, "%-11s", region.c_str());
        out << cell;
        for (int n : f) {
            std::snprintf(cell, sizeof cell, " %6d", n);
            out << cell;
        }
        out << "\n";
    }
}

// Who said a text: the procedure of a place, a word or an object, or the
// turn cycle itself (its dispatch and last replies).
std::string said_by(int by, const world &w) {
    if (by == 0) return "turn cycle";
    const char *kind = by <= LAST_OBJECT ? "object" : by <= LAST_PLACE ? "place" : "word";
    return std::string(kind) + " " + std::to_string(by) + (w.names.count(by) ? " (" + w.names.at(by) + ")" : "");
}

// Pairs grouped by verb, class, the text that answered and who said it,
// the largest groups first, each with one pair.
void print_groups(std::ostream &out, const std::vector<const pair_result *> &pairs, const world &w,
                  const std::string &which) {
    struct group {
        int count = 0;
        const pair_result *example = nullptr;
    };
    std::map<std::tuple<size_t, int, int, kind>, group> groups;
    for (const pair_result *p : pairs) {
        const said *s = answering(p->x);
        group &g = groups[{p->verb, s ? s->text : 0, s ? s->by : -1, p->k}];
        if (g.count++ == 0) g.example = p;
    }
    std::vector<std::pair<const std::tuple<size_t, int, int, kind> *, const group *>> order;
    for (const auto &[k, g] : groups) order.push_back({&k, &g});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.second->count > b.second->count; });
    out << "\n" << which << " by verb, the text that answered and who said it (" << groups.size()
        << " groups): count, verb, class, text, said by; one pair: place, command, the reply's first line\n";
    for (const auto &[k, g] : order) {
        const auto &[verb, text, by, kd] = *k;
        char line[512];
        std::snprintf(line, sizeof line, "%6d %-10s %-8s %4d %-34s  e.g. %d \"%s\": %s\n", g->count,
                      VERBS[verb].words.c_str(), KIND_NAMES[kd], text, by < 0 ? "-" : said_by(by, w).c_str(),
                      g->example->place, command_of(g->example->verb, g->example->noun).c_str(),
                      reply_line(*g->example).substr(0, 90).c_str());
        out << line;
    }
}

struct options {
    std::string walkthrough, known, known_words, report, reproducers, program;
    bool check_known = false, write_known = false, list_words = false, list_things = false, misread_only = false,
         list_all = false;
    int verify = 0;
};

// Everything the sweep found, and where it came from.
struct findings {
    const world &w;
    const walkthrough &wt;
    const sweep_result &r;
    std::vector<const pair_result *> failing;
    std::map<std::string, std::string> unlisted;  // printed words in no list: word -> where it stands
    std::set<std::string> printed;  // the thing words the vocabulary check read
    std::vector<misreading> misread_words;
    std::vector<std::pair<std::string, std::string>> verb_readings;
    std::map<int, std::set<std::string>> stale;  // by-place nouns that no look met at their place printed
    std::map<const pair_result *, std::string> reproducer_of;
};

// The words of the looks met and of the descriptions: the unlisted ones,
// the vocabulary check of the thing words, and the by-place nouns that no
// look met printed.
void check_words(findings &f, const lexicon &lx) {
    std::set<std::string> &printed = f.printed;
    printed = f.r.look_things;
    for (const auto &[word, where] : f.r.unlisted)
        f.unlisted[word] = "look at " + std::to_string(where.first) + ": " + trimmed(where.second.substr(0, 160));
    for (const description &d : f.w.descriptions) {
        std::set<std::string> unlisted;
        for (const std::string &t : things_named(d.text, lx, d.place, &unlisted)) printed.insert(t);
        for (const std::string &u : unlisted) f.unlisted.emplace(u, "description: " + trimmed(d.text.substr(0, 160)));
    }
    if (f.r.first) f.misread_words = misreadings(*f.r.first, printed);
    if (f.r.first) f.verb_readings = verb_words(*f.r.first);
    for (const auto &[place, nouns] : lx.not_here) {
        if (!f.r.reached.count(place)) continue;
        const auto met = f.r.passed_over.find(place);
        for (const std::string &noun : nouns)
            if (met == f.r.passed_over.end() || !met->second.count(noun)) f.stale[place].insert(noun);
    }
}

// The report: the counts, the failure groups, the failing nouns, the
// failing pairs (or every pair) with their reproducers, the misread words.
std::string report(findings &f, const options &o, const std::set<std::string> &known) {
    const sweep_result &r = f.r;
    std::ostringstream out;
    out << "World sweep: " << r.states << " states of the walkthrough, " << r.ways.size() << " ways tried from each, "
        << VERBS.size() << " verbs typed on each thing a look names, " << r.runs << " commands run in "
        << std::fixed;
    out.precision(1);
    out << r.seconds << " s.\n";
    out << "Places described " << f.w.places.size() << ", reached " << r.reached.size() << ".";
    std::vector<int> missed;
    for (const auto &[place, info] : f.w.places)
        if (!r.reached.count(place)) missed.push_back(place);
    if (!missed.empty()) {
        out << " Not reached:";
        for (int p : missed) out << " " << p << " (" << f.w.places.at(p).name << ")";
    }
    out << "\n";
    if (!r.partly.empty()) {
        out << "Places where a verb was never typed on a thing named (a question or the end of the game came "
               "first):";
        for (int p : r.partly) out << " " << p << " (" << f.w.places.at(p).name << ")";
        out << "\n";
    }
    if (r.unfaithful.empty())
        out << "Runs from snapshots reached the game's own state after every line of the walkthrough.\n";
    else
        out << "Runs from snapshots and the game itself part after " << r.unfaithful.size()
            << " lines of the walkthrough, the first after line " << r.unfaithful[0] << ".\n";
    out << "The reader takes the verbs' words as:";
    for (const auto &[word, as] : f.verb_readings) out << " \"" << word << "\" " << as << ";";
    out << "\n\n";
    print_counts(out, r, f.w);
    std::vector<const pair_result *> grouped = f.failing;
    if (o.list_all) {
        grouped.clear();
        for (const pair_result &p : r.pairs) grouped.push_back(&p);
    }
    print_groups(out, grouped, f.w, o.list_all ? "Every pair" : "Failing pairs");

    std::map<std::string, int> by_noun;
    for (const pair_result *p : f.failing) by_noun[p->noun]++;
    std::vector<std::pair<int, std::string>> nouns;
    for (const auto &[noun, count] : by_noun) nouns.push_back({-count, noun});
    std::sort(nouns.begin(), nouns.end());
    out << "\nFailing nouns, the most frequent first:";
    for (size_t i = 0; i < nouns.size(); i++)
        out << (i % 8 == 0 ? "\n " : "") << " " << nouns[i].second << " " << -nouns[i].first;

    std::vector<const pair_result *> listed = f.failing;
    if (o.list_all) {
        listed.clear();
        for (const pair_result &p : r.pairs) listed.push_back(&p);
    }
    out << "\n\n" << (o.list_all ? "Every pair" : "Failing pairs")
        << ": place, name, the command, class, the text that answers, the reply's first line";
    if (!o.reproducers.empty()) out << ", reproducer";
    out << "; under the first pair of a thing, the sentence of the look that names it";
    out << "\n";
    const pair_result *last = nullptr;
    for (const pair_result *p : listed) {
        const bool new_thing = !last || last->place != p->place || last->noun != p->noun;
        if (new_thing) out << "          named in: " << p->naming << "\n";
        last = p;
        char line[512];
        std::snprintf(line, sizeof line, "%4d %-26s %-22s %-8s %4d %s", p->place,
                      f.w.places.at(p->place).name.c_str(), command_of(p->verb, p->noun).c_str(), KIND_NAMES[p->k],
                      answer_text(p->x), reply_line(*p).c_str());
        out << line;
        if (fails(p->k) && !o.reproducers.empty() && !known.count(key(*p))) {
            const std::string path = o.reproducers + "/" + file_name(*p);
            write_reproducer(path, f.wt, *p, f.w);
            f.reproducer_of[p] = path;
            out << "  " << path;
        }
        out << "\n";
    }
    out << "\nThing words the game prints that the reader takes for another word (" << f.misread_words.size()
        << "):\n";
    for (const misreading &m : f.misread_words) out << "  " << m.word << " read as " << m.read_as << "\n";
    if (!f.stale.empty()) {
        out << "\nNouns not-things-by-place.txt lists for a place whose looks met never printed them:\n";
        for (const auto &[place, stale] : f.stale) {
            out << "  " << place;
            for (const std::string &n : stale) out << " " << n;
            out << "\n";
        }
    }
    return out.str();
}

// The failures held against the lists of known ones: 1 when one is not
// listed. Listed ones that pass now are told.
int compare_with_known(findings &f, const options &o, const std::set<std::string> &known) {
    int status = 0;
    std::vector<const pair_result *> fresh;
    for (const pair_result *p : f.failing)
        if (!known.count(key(*p))) fresh.push_back(p);
    if (!fresh.empty()) {
        std::printf("\nFailing pairs not in %s:\n", o.known.c_str());
        for (const pair_result *p : fresh)
            std::printf("  %d %s: %s  # %s %d: %s%s%s\n", p->place, p->noun.c_str(), VERBS[p->verb].words.c_str(),
                        KIND_NAMES[p->k], answer_text(p->x), reply_line(*p).c_str(),
                        f.reproducer_of.count(p) ? "  " : "", f.reproducer_of.count(p) ? f.reproducer_of[p].c_str() : "");
        status = 1;
    }
    std::set<std::string> failing_keys, met_keys;
    for (const pair_result &p : f.r.pairs) met_keys.insert(key(p));
    for (const pair_result *p : f.failing) failing_keys.insert(key(*p));
    std::vector<std::string> passing;
    for (const std::string &k : known)
        if (!failing_keys.count(k)) passing.push_back(k + (met_keys.count(k) ? "" : " (no longer met)"));
    if (!passing.empty()) {
        std::printf("\nListed in %s, and no longer failing (shorten the list): %zu pairs", o.known.c_str(),
                    passing.size());
        const size_t shown = std::min<size_t>(passing.size(), 40);
        std::printf("%s\n", shown < passing.size() ? ", the first 40 (world_sweep --write-known writes the list):" : ":");
        for (size_t i = 0; i < shown; i++) std::printf("  %s\n", passing[i].c_str());
    }
    const std::set<std::string> known_words = read_list(o.known_words);  // the misread words, a word a line
    std::set<std::string> misread_now;
    for (const misreading &m : f.misread_words) {
        misread_now.insert(m.word);
        if (!known_words.count(m.word)) {
            std::printf("\"%s\" is read as %s, and %s does not list it.\n", m.word.c_str(), m.read_as.c_str(),
                        o.known_words.c_str());
            status = 1;
        }
    }
    for (const std::string &k : known_words)
        if (!misread_now.count(k))
            std::printf("\"%s\" is %s now: take it off %s.\n", k.c_str(),
                        f.printed.count(k) ? "read as itself" : "no thing the game prints", o.known_words.c_str());
    return status;
}

void write_known_lists(const findings &f, const options &o) {
    std::ofstream out(o.known);
    out << "# Pairs of a place, a thing its look names and a verb typed on it that fail\n"
           "# the world sweep today (tests/sweep/sweep.cpp), as \"PLACE THING: VERB, VERB\":\n"
           "# the sweep fails on any other. Mend a pair, then take it off the list (the\n"
           "# sweep tells which listed pairs pass; --write-known writes the list afresh).\n";
    std::map<std::pair<int, std::string>, std::vector<const pair_result *>> by_thing;
    for (const pair_result *p : f.failing) by_thing[{p->place, p->noun}].push_back(p);
    for (const auto &[thing, pairs] : by_thing) {
        out << thing.first << " " << thing.second << ":";
        for (size_t i = 0; i < pairs.size(); i++) out << (i ? ", " : " ") << VERBS[pairs[i]->verb].words;
        out << "\n";
    }
    std::ofstream words(o.known_words);
    words << "# Thing words the game prints that the reader takes for another word today\n"
             "# (world_sweep --misreadings): the sweep fails on any other.\n";
    for (const misreading &m : f.misread_words) words << m.word << "  # read as " << m.read_as << "\n";
}

// Plays a sample of reproducers, spread over the failing pairs, through
// the real program: 1 when one prints otherwise than the sweep met.
int verify_sample(findings &f, const options &o, const std::string &root) {
    char scratch_template[] = "/tmp/world_sweep_XXXXXX";
    const std::string scratch = o.reproducers.empty() && mkdtemp(scratch_template) ? scratch_template : "";
    const std::string dir = o.reproducers.empty() ? scratch : o.reproducers;
    const size_t step = std::max<size_t>(1, f.failing.size() / size_t(o.verify));
    int checked = 0, differ = 0;
    for (size_t i = 0; i < f.failing.size() && checked < o.verify; i += step, checked++) {
        const pair_result &p = *f.failing[i];
        std::string path = f.reproducer_of.count(&p) ? f.reproducer_of[&p] : dir + "/" + file_name(p);
        if (!f.reproducer_of.count(&p)) write_reproducer(path, f.wt, p, f.w);
        std::string printed;
        if (!reproduces(root + "/tests/sweep/reproduce.sh", o.program, path, p, &printed)) {
            std::printf("\nThe reproducer %s prints otherwise than the sweep met:\n%s\nThe sweep met:\n%s\n",
                        path.c_str(), printed.c_str(), p.x.reply.c_str());
            differ++;
        }
    }
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
    std::printf("\n%d reproducers played through %s: %d print what the sweep met.\n", checked, o.program.c_str(),
                checked - differ);
    return differ ? 1 : 0;
}

// By place, the things its looks name and the nouns they pass over, each
// with the sentence that printed it.
void list_things(const findings &f) {
    for (const auto &[place, info] : f.w.places) {
        const auto named = f.r.named.find(place);
        const auto passed = f.r.passed_over.find(place);
        if (named == f.r.named.end() && passed == f.r.passed_over.end()) continue;
        std::printf("%d %s\n", place, info.name.c_str());
        if (named != f.r.named.end())
            for (const auto &[noun, sentence] : named->second) std::printf("  thing %s\t%s\n", noun.c_str(), sentence.c_str());
        if (passed != f.r.passed_over.end())
            for (const auto &[noun, sentence] : passed->second)
                std::printf("  not here %s\t%s\n", noun.c_str(), sentence.c_str());
    }
}

}  // namespace

int main(int argc, char **argv) {
    const std::string root = SOURCE_DIR;
    options o;
    o.walkthrough = root + "/tests/transcripts/walkthrough.cmd";
    o.known = root + "/tests/sweep/known-failures.txt";
    o.known_words = root + "/tests/sweep/known-misreadings.txt";
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--known") o.check_known = true;
        else if (a == "--write-known") o.write_known = true;
        else if (a == "--words") o.list_words = true;
        else if (a == "--things") o.list_things = true;
        else if (a == "--misreadings") o.misread_only = true;
        else if (a == "--all") o.list_all = true;
        else if (a == "--report" && has_value) o.report = argv[++i];
        else if (a == "--reproducers" && has_value) o.reproducers = argv[++i];
        else if (a == "--program" && has_value) o.program = argv[++i];
        else if (a == "--verify" && has_value) o.verify = std::atoi(argv[++i]);
        else if (a == "--walkthrough" && has_value) o.walkthrough = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: world_sweep [--known] [--report FILE] [--reproducers DIR] [--all]\n"
                         "                   [--program ZENDRY --verify N] [--write-known] [--words]\n"
                         "                   [--things] [--misreadings] [--walkthrough FILE]\n");
            return 2;
        }
    }

    const world w = read_world(root);
    const lexicon lx = read_lexicon(root + "/tests/sweep");
    for (const auto &[place, nouns] : lx.not_here)
        if (!w.places.count(place)) {
            std::fprintf(stderr, "not-things-by-place.txt: %d is no described place\n", place);
            return 2;
        }
    const std::set<std::string> known = o.check_known ? read_known_pairs(o.known) : std::set<std::string>();
    const walkthrough wt = read_walkthrough(o.walkthrough);
    const sweep_result r = run_sweep(wt, w, lx);
    findings f{w, wt, r, {}, {}, {}, {}, {}, {}, {}};
    for (const pair_result &p : r.pairs)
        if (fails(p.k)) f.failing.push_back(&p);
    check_words(f, lx);

    if (o.misread_only) {
        for (const misreading &m : f.misread_words)
            std::printf("%-16s read as %s (%d)\n", m.word.c_str(), m.read_as.c_str(), m.refno);
        return 0;
    }
    if (o.list_words) {
        for (const auto &[word, where] : f.unlisted) std::printf("%s\t%s\n", word.c_str(), where.c_str());
        return 0;
    }
    if (o.list_things) {
        list_things(f);
        return 0;
    }

    if (!o.reproducers.empty()) {
        // The folder holds this run's reproducers alone.
        std::filesystem::create_directories(o.reproducers);
        for (const auto &file : std::filesystem::directory_iterator(o.reproducers))
            if (file.path().extension() == ".cmd") std::filesystem::remove(file.path());
    }
    // The summary on the standard output; the whole report there too, or
    // in its file (a check against the known failures tells the new ones
    // after the summary).
    const std::string text = report(f, o, known);
    if (!o.report.empty()) std::ofstream(o.report) << text;
    const bool whole = o.report.empty() && !o.check_known;
    const size_t summary = std::min(text.find("\nFailing pairs by verb"), text.find("\nEvery pair by verb"));
    std::fwrite(text.data(), 1, whole ? text.size() : summary, stdout);
    if (!o.report.empty()) std::printf("\nThe full report: %s\n", o.report.c_str());

    int status = r.unfaithful.empty() ? 0 : 1;
    if (!f.unlisted.empty()) {
        std::printf("\nWords printed that neither tests/sweep/things.txt nor tests/sweep/not-things.txt lists "
                    "(world_sweep --words tells where each stands):\n");
        for (const auto &[word, where] : f.unlisted) std::printf(" %s", word.c_str());
        std::printf("\n");
        status = 1;
    }
    if (o.check_known) status |= compare_with_known(f, o, known);
    if (o.write_known) write_known_lists(f, o);
    if (o.verify > 0 && !o.program.empty() && !f.failing.empty()) status |= verify_sample(f, o, root);
    return status;
}
