// The build's maker of the places' replies table: it plays the game's own
// procedures (linked in, with the text database) and writes, as C++, what
// "examine" and "read" on each thing the look of each place names say
// there. The nouns of those replies name things there (game/words/naming.cpp
// reads the table through the kernel's things at hand).
//
//   place_replies --source <tree> --names <game_names.h> --out <file.cpp>
//
// The game it plays links an empty table, and the hook through which the
// kernel reads the table is cleared while it plays: what the looks
// themselves name is what is asked, so the table made never depends on the
// table before it. The file is rewritten only when its content changes, so
// that an edit which changes no reply recompiles nothing.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game.h"
#include "input.h"
#include "startup.h"
#include "text.h"

// The table this program makes is not there yet while it plays.
const std::span<const place_reply> PLACE_REPLIES{};

namespace {

std::string source_dir, names_file;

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

// The denials say the thing is not there, and name nothing there.
const std::set<int> DENIED = {1319, 1330, 1513, 2007, 2013, 2747, 3339};

// The texts said in a turn (refno, qualifiers, argument).
struct said {
    int quals, text, arg;
};
std::vector<said> said_log;
void record_say(int q, int r, int a) { said_log.push_back({q, r, a}); }

// Typed lines for the command reader; a turn types one.
std::deque<std::string> lines;
int next_line(char *buf, int size) {
    if (lines.empty()) {
        std::fprintf(stderr, "place_replies: the command reader asked for a second line\n");
        std::exit(1);
    }
    std::snprintf(buf, size_t(size), "%s", lines.front().c_str());
    lines.pop_front();
    return 1;
}

void set_ref(int v, int r) {
    value[v] = r;
    *bitword(v) = ref_mark;
}

// The typed spelling of a refno: its first entry in the vocabulary that no
// earlier entry spells the same (the reader takes the first exact match).
std::string spelling(int refno) {
    static std::map<int, std::string> first;
    if (first.empty()) {
        std::ifstream in(source_dir + "/game/text/vocabulary.voc");
        std::string text_line;
        std::set<std::string> spelled;
        while (std::getline(in, text_line)) {
            if (text_line.empty() || text_line[0] == '#') continue;
            std::istringstream fields(text_line);
            std::string matched, shown, type;
            int r = 0;
            if (!(fields >> matched >> shown >> r >> type)) continue;
            if (type == "never" || matched[0] == '|') continue;
            if (matched[0] == '!') matched.erase(0, 1);  // matched exactly only
            if (!spelled.insert(matched).second) continue;
            first.emplace(r, matched);
        }
    }
    auto it = first.find(refno);
    return it == first.end() ? std::string() : it->second;
}

// An empty world with the player at `here`, lit and with light, exploring,
// a fixed seed.
void fresh_world(int here) {
    std::memset(&IMAGE, 0, sizeof IMAGE);
    zap_text();
    command_preset(nullptr);
    lines.clear();
    said_log.clear();
    loop = quitting = 0;
    value_all = 0;
    value[VAR_UNDO_RESULT] = -1;
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) location[obj] = PLACE_OFFSTAGE;
    set_ref(VAR_HERE, here);
    set_ref(VAR_THERE, here);
    bitmod('s', here, PFLAG_LIT);
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT);
    value[VAR_PHASE] = PHASE_EXPLORING;
    rseed = 1234;
}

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

// A typed command through the whole turn: what it said.
std::vector<said> turn(const std::string &typed) {
    loop = 0;
    command_preset(nullptr);
    lines.push_back(typed);
    get_command(0);
    zap_text();
    said_log.clear();
    loop = 0;
    p7();
    return said_log;
}

// Whether text t names the thing as typed (a holder of the typed word or a
// name), in any of its variants: the mark of a stock line.
bool names_as_typed(int t) {
    int q = textadr[t];
    if (q <= 0) return false;
    for (int c; (c = get_char(q)) != 0; q++) {
        if (c == TC_HOLDER) return true;
        if (c == TC_NEST) q += 3;
        if (c == TC_SWITCH) q += 1 + 2 * get_char(q + 1);
    }
    return false;
}

// The variant a say shows: the argument of a plain text, the value of an
// assigned or tied one; -1 for one that picks its own wording.
int variant_of(const said &s) {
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

// The texts the places' own files hold.
std::set<int> places_own_texts() {
    std::set<int> out;
    for (const auto &entry : std::filesystem::directory_iterator(source_dir + "/game/text")) {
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

// What "examine" and "read" on each thing the look of each described place
// names say there, from the starting world (an object's description is its
// own): the table the game keeps.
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
                const std::vector<said> texts = turn(std::string(verb) + " " + spelling(w));
                // A question asked back ("What do you want to look under?")
                // says nothing of the thing.
                if (value[VAR_QUESTION] != 0) continue;
                for (const said &s : texts)
                    if (s.text >= FIRST_TEXT) all.insert({p, w, s.text, variant_of(s)});
            }
    }
    things_at_hand = keep;
    // A place's own text (game/text/places-*.fab) is its word on the thing.
    // Any other reply that names the thing as typed is a verb's stock line
    // or a reply by kind, whose other words are its own and name nothing
    // there ("the rest of the rock around you"); and one given for many
    // things at many places is a stock line or a denial ("It is all around
    // you."), not a word on a thing.
    std::map<std::pair<int, int>, std::set<int>> things_of, places_of_reply;
    for (const heard &h : all) {
        things_of[{h.text, h.variant}].insert(h.thing);
        places_of_reply[{h.text, h.variant}].insert(h.place);
    }
    const std::set<int> own = places_own_texts();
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

// The game's name of each object, place and word refno.
std::map<int, std::string> names() {
    std::map<int, std::string> out;
    for (const std::string &file : {source_dir + "/game/constants.h", names_file}) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "place_replies: cannot read %s\n", file.c_str());
            std::exit(1);
        }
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

std::string table_source(const std::vector<place_reply> &rows) {
    const std::map<int, std::string> name = names();
    auto named = [&name](int r) {
        auto it = name.find(r);
        if (it == name.end()) {
            std::fprintf(stderr, "place_replies: refno %d has no name\n", r);
            std::exit(1);
        }
        return it->second;
    };
    std::ostringstream out;
    out << "// Made by the build (tools/place_replies.cpp) from the places' own\n"
           "// procedures; do not edit. What a place's procedure says when a thing its\n"
           "// look names is looked at or read there, by places.\n"
           "#include \"game.h\"\n\nnamespace {\n\nconstexpr place_reply ROWS[] = {\n";
    for (const place_reply &r : rows)
        out << "    {" << named(r.first) << ", " << named(r.last) << ", " << named(r.thing) << ", " << r.text << ", "
            << int(r.variant) << "},\n";
    out << "};\n\n}  // namespace\n\nconst std::span<const place_reply> PLACE_REPLIES{ROWS};\n";
    return out.str();
}

// A kernel session as the program's start makes one, in a directory of its
// own (removed at the end), the console's output thrown away.
char session_dir[] = "/tmp/place_replies_XXXXXX";
std::string start_dir;

void open_session() {
    start_dir = std::filesystem::current_path().string();
    if (!mkdtemp(session_dir) || chdir(session_dir) != 0) {
        std::perror("place_replies: a working directory");
        std::exit(1);
    }
    std::snprintf(truname, sizeof truname, "_%s", GAME_NAME);
    autoname = truname;
    if (set_title() != 0) {
        std::fprintf(stderr, "place_replies: the text database does not match the program\n");
        std::exit(1);
    }
    kernel_reset();
    if (!word_buf) word_buf = btinit(nullptr);
    mode = MODE_PLAIN;
    Linlen = Screen = 32767;
    Margin = 0;
    Maxlen = Linlen;
    prompt_alloc();
    console_tty = 0;
    console_out = std::fopen("/dev/null", "w");
    line_source = next_line;
    say_hook = record_say;
}

void close_session() {
    say_hook = nullptr;
    line_source = nullptr;
    zap_text();
    (void)!chdir(start_dir.c_str());
    std::filesystem::remove_all(session_dir);
}

}  // namespace

int main(int argc, char **argv) {
    std::string out_path;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--source") source_dir = argv[i + 1];
        else if (flag == "--names") names_file = argv[i + 1];
        else if (flag == "--out") out_path = argv[i + 1];
    }
    if (source_dir.empty() || names_file.empty() || out_path.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: place_replies --source <tree> --names <game_names.h> --out <file.cpp>\n");
        return 2;
    }
    source_dir = std::filesystem::absolute(source_dir).string();
    names_file = std::filesystem::absolute(names_file).string();
    out_path = std::filesystem::absolute(out_path).string();

    open_session();
    const std::vector<place_reply> rows = replies_of_the_places();
    close_session();
    const std::string made = table_source(rows);

    std::ifstream old(out_path);
    const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (before == made) return 0;
    const std::string partial = out_path + ".new";
    {
        std::ofstream out(partial);
        out << made;
        if (!out.flush()) {
            std::fprintf(stderr, "place_replies: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, out_path);
    return 0;
}
