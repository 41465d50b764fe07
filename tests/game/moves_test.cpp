// Every move a place's rows give is the move the turn makes.
//
// The game is played along the walkthrough (by the sweep's play.cpp,
// compiled into this test, in a child process of its own), and out from its
// states along the moves it finds, so that every place is met in a state
// the game reaches. At the first state met at each place, every word of the
// vocabulary is typed alone and after go, enter, climb, follow, cross, exit
// and get ("get out" is "get" with "out"), and for each command the place
// procedure is run alone, as the turn runs it: after the turn's start and
// its read, and after what the turn's place step does before it calls the
// procedure. That is where the rows say the command goes. Where they move
// the player, the whole turn is played on the same command from the same
// state, and it must move the player to the same place: no step of the turn
// before the place procedure may answer the command, or turn it into
// another that the rows send elsewhere.
//
// A verb with a word the rows do not test (the rows send the verb with that
// word where they send it with a word no place tests) counts only when the
// word is a thing the place names: "climb dunes" where the rows climb
// whatever is named is the climb, while what the turn makes of "exit news"
// is the news word's own business.
//
// The chamber word names no chamber in particular: beside a verb of moving
// it stands aside, and the command is the verb alone ("exit chamber" is
// "exit"). It is typed after and before each verb whose word alone moves
// the player, and the turn must make the verb's move.
//
// And the other way: no turn makes a move the rows do not give. At the
// same state, every word of the things' tables that the place names is
// typed alone and after each verb of going (go, enter, climb, follow,
// cross) and of taking (take, hold), as a whole turn. Where no row of the
// place gives the pair a move of its own, the turn either refuses it (the
// player stays, nothing is asked) or, for a verb of going, ends where the
// word alone ends: the same place, the same question, the same death, and
// only at a place the rows go to. A verb of taking never moves.
//
// And the words the vocabulary took on beyond the game's first table (the
// table ADDED_WORDS below, each with its sense): at the same state each is
// typed alone and after each verb of going, and each added verb with every
// word whose one-word use moves or kills here. A thing's other name goes
// where its word goes; a word of no meaning after a verb is the verb
// alone; a word for no place, an added verb of the hands or of looking with
// a word that moves alone, fleeing from nothing and chasing no creature
// move nowhere and kill no one.
//
// Each failure names the place, the state it was met in ("W306, then sw":
// the first 306 lines of the walkthrough, then those commands), the
// command, where the rows go, and where the turn went or what it said.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "places.h"
#include "things.h"
#include "turn/dispatch.h"
#include "prose_check.h"
#include "sweep/play.cpp"

namespace {

using game_test::spelling;

// How the state of a place was met: after `line` lines of the walkthrough,
// then the commands of `path`.
struct origin {
    size_t line = 0;
    std::vector<std::string> path;
};
std::string told(const origin &o) {
    std::string s = "W" + std::to_string(o.line);
    for (size_t i = 0; i < o.path.size(); i++) s += (i ? ", " : ", then ") + o.path[i];
    return s;
}

// A move the rows give that the turn does not make.
struct lost_move {
    int place = 0;
    origin from;
    std::string command;
    std::string in_keln;  // the command as typed, where the player speaks Keln
    int rows_to = 0, turn_to = 0;
    bool place_ran = false;  // the place procedure ran in the turn, on the command as dispatch left it
    std::string reply;       // the first line the turn said (in plain words)
};

// A move the turn makes that the rows do not give: a verb on a thing of the
// things' tables that ends elsewhere than the thing's word alone, or a verb
// of taking that moves.
struct stray_move {
    int place = 0;
    origin from;
    std::string command;
    int to = 0, question = 0;              // where the turn left the player, and what it asked
    int alone_to = 0, alone_question = 0;  // the same for the word alone
    std::string why;
};

struct tour {
    std::set<int> reached;
    std::vector<int> unreached;  // places with a procedure that no state of the walk was met at
    std::vector<lost_move> lost, chamber_lost;
    std::vector<stray_move> strays;
    std::vector<stray_move> added_strays;  // the added words' moves that they may not make
    long added_commands = 0;               // commands of the added words put to the rows
    long pairs = 0;  // verbs put with a thing of the tables
    std::vector<int> neutral_moves;  // places whose rows move on the word no place is to test
    long rows_runs = 0, turns = 0;
    double seconds = 0;
};

// The verbs of moving a word is typed after.
const std::vector<std::string> VERBS = {"go", "enter", "climb", "follow", "cross", "exit", "get"};

// The verbs of going and the verbs of taking a thing of the tables is typed
// after: only the first move, and only where the thing's word alone does.
const std::vector<std::string> GOING_VERBS = {"go", "enter", "climb", "follow", "cross"};
const std::vector<std::string> TAKING_VERBS = {"take", "hold"};

// The words the vocabulary has taken on beyond the game's first table of
// words (as typed), and what each may do with the moves of the word it
// stands for:
// - OWN_WORD: a thing's other name, or a place's; alone and after each verb
//   of going its rows are the rows of its word's own spelling, and its
//   turn goes where that word's goes;
// - PLACES_OWN: a word some places read as typed ("turning", the
//   labyrinth's word for a passage, is the turning gallery by the gallery):
//   where their rows move on it, the turn makes the move;
// - LITTLE: a word of no meaning of its own (through, along ...; under and
//   behind with nothing after them): after a verb it is the verb alone;
//   alone it moves nowhere;
// - NO_PLACE: a word for a part, a stuff, a likeness or the weather, or the
//   sheep that are not there: it moves nowhere and kills no one, alone or
//   after any verb of going;
// - HANDS: a verb of the hands, of looking or of the voice: alone it moves
//   nowhere, and with a word whose one-word use moves or kills here it
//   never makes that move;
// - FLEE: alone it moves nowhere; with a word that is no object at hand,
//   nowhere either;
// - CHASE: alone, where no creature is near, it moves nowhere; with
//   anything but a creature near, nowhere and no death.
enum added_sense { OWN_WORD, PLACES_OWN, LITTLE, NO_PLACE, HANDS, FLEE, CHASE };
struct added_word {
    const char *typed;
    added_sense sense;
};
const added_word ADDED_WORDS[] = {
    {"flee", FLEE},         {"escape", FLEE},         {"chase", CHASE},
    {"catch", HANDS},       {"fetch", HANDS},         {"bring", HANDS},        {"remove", HANDS},
    {"doff", HANDS},        {"watch", HANDS},         {"stare", HANDS},        {"glance", HANDS},
    {"peek", HANDS},        {"regard", HANDS},        {"scan", HANDS},         {"describe", HANDS},
    {"unfasten", HANDS},    {"unscrew", HANDS},       {"unlight", HANDS},      {"slice", HANDS},
    {"carve", HANDS},       {"tear", HANDS},          {"rip", HANDS},          {"hug", HANDS},
    {"kiss", HANDS},        {"embrace", HANDS},       {"cuddle", HANDS},       {"caress", HANDS},
    {"fondle", HANDS},      {"tickle", HANDS},        {"tame", HANDS},         {"wrestle", HANDS},
    {"whack", HANDS},       {"lick", HANDS},          {"wipe", HANDS},         {"crush", HANDS},
    {"dismantle", HANDS},   {"pay", HANDS},           {"donate", HANDS},       {"bribe", HANDS},
    {"rotate", HANDS},      {"spin", HANDS},          {"don", HANDS},          {"wield", HANDS},
    {"untie", HANDS},       {"scream", HANDS},        {"attach", HANDS},       {"bind", HANDS},
    {"jiggle", HANDS},      {"wiggle", HANDS},        {"bang", HANDS},
    {"ruts", OWN_WORD},     {"apple", OWN_WORD},      {"apples", OWN_WORD},    {"sheep", NO_PLACE},
    {"warden", OWN_WORD},   {"birches", OWN_WORD},    {"strokes", OWN_WORD},   {"bell", OWN_WORD},
    {"turning", PLACES_OWN}, {"turnings", PLACES_OWN},   {"glimmers", OWN_WORD},  {"lakeside", OWN_WORD},
    {"tally", OWN_WORD},    {"boom", OWN_WORD},       {"whisper", OWN_WORD},   {"under", LITTLE},
    {"beneath", LITTLE},    {"underneath", LITTLE},   {"behind", LITTLE},      {"through", LITTLE},
    {"into", LITTLE},       {"onto", LITTLE},         {"along", LITTLE},       {"of", LITTLE},
    {"from", LITTLE},       {"with", LITTLE},         {"upon", LITTLE},        {"towards", LITTLE},
    {"toward", LITTLE},     {"shoulder", NO_PLACE},   {"ears", NO_PLACE},      {"tail", NO_PLACE},
    {"wings", NO_PLACE},    {"feet", NO_PLACE},       {"fingers", NO_PLACE},   {"finger", NO_PLACE},
    {"base", NO_PLACE},     {"stopper", NO_PLACE},    {"frame", NO_PLACE},     {"shutters", NO_PLACE},
    {"shutter", NO_PLACE},  {"plate", NO_PLACE},      {"pages", NO_PLACE},     {"hilt", NO_PLACE},
    {"middle", NO_PLACE},   {"brass", NO_PLACE},      {"tin", NO_PLACE},       {"leather", NO_PLACE},
    {"steel", NO_PLACE},    {"wire", NO_PLACE},       {"ink", NO_PLACE},       {"paper", NO_PLACE},
    {"grime", NO_PLACE},    {"string", NO_PLACE},     {"figures", NO_PLACE},   {"figure", NO_PLACE},
    {"birds", NO_PLACE},    {"fish", NO_PLACE},       {"traveller", NO_PLACE}, {"maker", NO_PLACE},
    {"pattern", NO_PLACE},  {"patterns", NO_PLACE},   {"weather", NO_PLACE},   {"flame", NO_PLACE},
    {"heat", NO_PLACE},     {"sun", NO_PLACE},        {"lichen", OWN_WORD},    {"ash", OWN_WORD},
    {"willow", OWN_WORD},   {"hazel", OWN_WORD},      {"stoneware", OWN_WORD}, {"garnets", OWN_WORD},
    {"screw", OWN_WORD},    {"thong", OWN_WORD},      {"spear", OWN_WORD},     {"dancer", OWN_WORD},
    {"links", OWN_WORD},    {"herons", OWN_WORD},     {"dish", OWN_WORD},      {"scenes", OWN_WORD},
    {"notes", OWN_WORD},    {"rubber", OWN_WORD},     {"mesh", OWN_WORD},      {"grin", OWN_WORD},
    {"dewlap", OWN_WORD},   {"jaw", OWN_WORD},        {"coat", OWN_WORD},      {"nuts", OWN_WORD},
    {"tarnish", OWN_WORD},  {"saltpetre", OWN_WORD},  {"seed", OWN_WORD},      {"muzzle", OWN_WORD},
    {"spines", OWN_WORD},   {"rooms", OWN_WORD},      {"tops", OWN_WORD},      {"mortar", OWN_WORD},
    {"whitewash", OWN_WORD}, {"coats", OWN_WORD},     {"gnomon", OWN_WORD},    {"earthenware", OWN_WORD},
    {"curtains", OWN_WORD}, {"nettles", OWN_WORD},    {"peaks", OWN_WORD},     {"ripple", OWN_WORD},
    {"crests", OWN_WORD},   {"cage", OWN_WORD},       {"rainwater", OWN_WORD}, {"paving", OWN_WORD},
    {"sandstone", OWN_WORD}, {"letter", OWN_WORD},    {"wedge", OWN_WORD},     {"bands", OWN_WORD},
    {"ashes", OWN_WORD},    {"grains", OWN_WORD},     {"prints", OWN_WORD},    {"hilltop", OWN_WORD},
    {"timekeeper", OWN_WORD}, {"clearing", OWN_WORD},
};

// The verbs of going an added word is typed after (and jumping).
const std::vector<std::string> ADDED_AFTER = {"go", "enter", "climb", "follow", "cross", "exit", "get", "jump"};

// Every word, object and place that a row of the things' tables names.
std::set<int> table_words() {
    std::set<int> words;
    for (const auto *table :
         {&things::SURFACE_THINGS, &things::THICKET_THINGS, &things::TANGLE_THINGS, &things::RIVER_THINGS,
          &things::BRIDGE_THINGS, &things::HATCH_THINGS, &things::VAULT_THINGS, &things::WAYS_THINGS,
          &things::WARREN_THINGS, &things::STAIR_THINGS, &things::LADDER_THINGS, &things::GALLERY_THINGS,
          &things::POOLS_THINGS, &things::CHESTS_THINGS, &things::BEYOND_THINGS, &things::RIDDLED_THINGS,
          &things::LABYRINTH_THINGS, &things::CORRIDOR_THINGS, &things::END_THINGS, &things::RING_THINGS,
          &things::DUNES_THINGS, &things::CHAINS_THINGS})
        for (const things::row &r : *table)
            for (int i = 0; i < r.n; i++) words.insert(r.words[size_t(i)]);
    return words;
}

// Words that no place's rows test: a thing word (a colour, which only the
// colour words' own step reads), and a word of no class that no vocabulary
// entry spells. A verb with either shows what the rows make of the verb
// whatever thing, or whatever other word, comes with it (a word move taken
// by "enter" goes into a thing only when the row names that thing).
const int NEUTRAL_WORD = WORD_GREY;
const int UNSPELLED_WORD = LAST_WORD;

// Where the turn answers before any place's rows, whatever they say: the
// maze's name with a word of going, inside the maze and at its ends (one is
// in it, or at its door already).
bool answered_before_the_rows(int place, const std::string &command) {
    const bool at_the_maze = (place >= PLACE_MAZE_CROSSING && place <= PLACE_TURNING_GALLERY_350) ||
                             place == PLACE_INSCRIBED_ARCH || place == PLACE_STILL_POOL ||
                             place == PLACE_OUTER_HALL || place == PLACE_INNER_HALL;
    const std::string maze = spelling(WORD_MAZE);
    return at_the_maze && (command == "go " + maze || command == "enter " + maze);
}

// A command as the player types it in the state here: while the player
// speaks Keln, every letter one on.
std::string as_typed(std::string command) {
    if (value[KV_DWARVISH] == 0) return command;
    for (char &c : command)
        if (c >= 'a' && c <= 'z') c = c == 'z' ? 'a' : char(c + 1);
    return command;
}

// The one line a turn's read is given; a second read leaves the turn.
std::string asked_line;
int lines_left = 0;
int serve_asked_line(char *buf, int size) {
    if (lines_left-- <= 0) throw sweep::no_more_lines{};
    std::snprintf(buf, size_t(size), "%s", asked_line.c_str());
    return 1;
}

// The place step as the turn takes it, without the ways its things lead
// along after the place declines: dispatch's work before the procedure,
// then the procedure. A dune, where the place names its sand, reaches the
// rows as the sand (dispatch's own step for the word). As at the start of
// a turn, no thing has yet been tried as its word alone.
void place_step(int place) {
    no_going_along(0);
    dispatch::dune_word();
    dispatch::before_the_place();
    if (!loop) procs[place]();
}

// The state `pre` (the top of a turn whose start has run) put back after a
// read and a place procedure that left the player where he was: of what
// they change, the state image, the journal's place, the seeds, the
// reader's settings and the lines it keeps. The reference copy of the image
// is left, as the read takes it from the image anew, the same each time;
// the tree of recent words changes only with the place. The first time, or
// after a move, all of it is put back.
const sweep::snapshot *put_back_from = nullptr;
void put_back_for_read(const sweep::snapshot &pre) {
    if (put_back_from != &pre || value[VAR_HERE] != pre.image.value[VAR_HERE]) {
        sweep::put_back(pre);
        put_back_from = &pre;
        return;
    }
    sweep::put_back_image(pre);
    zap_text();
    orl_skip = pre.transcript_skip;
    last_here = pre.tree_place;
    fed_upto = pre.tree_fed;
    sweep::put_cells(raw_comline, COMLINE_SIZE, pre.raw_line);
    sweep::put_cells(old_comline, COMLINE_SIZE, pre.old_line);
    command_preset(nullptr);
}

// The turn's read of `command` from `pre`: true when it was read as a
// command.
bool read_command(const sweep::snapshot &pre, const std::string &command) {
    put_back_for_read(pre);
    asked_line = as_typed(command);
    lines_left = 1;
    loop = 0;
    try {
        p6();
    } catch (const sweep::no_more_lines &) {
        return false;
    }
    return !loop && value[VAR_QUESTION] == Q_NONE;
}

// Where the rows send `command` from `pre`: the place the procedure leaves
// the player at, or 0 when the read did not take the command. With
// `second`, that refno stands for the command's second word.
int rows_answer(const sweep::snapshot &pre, int place, const std::string &command, int second = 0) {
    if (!read_command(pre, command)) return 0;
    if (second) value[VAR_ARG2] = second;
    try {
        place_step(place);
    } catch (const sweep::no_more_lines &) {
        return 0;
    } catch (const sweep::game_exit &) {
        return 0;
    }
    return value[VAR_HERE];
}

// The place procedure, watched while the whole turn runs.
game_proc watched_place = nullptr;
bool watched_ran = false;
int place_watch() {
    watched_ran = true;
    return watched_place();
}

// What the game says while the player speaks Keln (every letter one on)
// as plain words.
std::string from_keln(std::string text) {
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = c == 'a' ? 'z' : char(c - 1);
        else if (c >= 'A' && c <= 'Z')
            c = c == 'A' ? 'Z' : char(c - 1);
    }
    return text;
}

std::string first_line(std::string s) {
    while (!s.empty() && (s.front() == '\n' || s.front() == ' ')) s.erase(0, 1);
    const size_t nl = s.find('\n');
    return nl == std::string::npos ? s : s.substr(0, nl);
}

class walk {
public:
    tour t;

    void play() {
        const auto t0 = std::chrono::steady_clock::now();
        std::ifstream in(std::string(SOURCE_DIR) + "/tests/transcripts/walkthrough.cmd");
        std::string seed, l;
        std::getline(in, seed);
        std::vector<std::string> lines;
        while (std::getline(in, l))
            if (l.rfind("REPLY:", 0) == 0) lines.push_back(l.substr(6));
        // The one-word lines of the walkthrough: among them the ways that a
        // word's own procedure takes (a jump, a magic word).
        std::set<std::string> seen;
        for (const std::string &line : lines)
            if (!line.empty() && line.find_first_of(" ;,.") == std::string::npos && seen.insert(line).second)
                one_word_lines_.push_back(line);
        for (int word = FIRST_OBJECT; word <= LAST_WORD; word++)
            if (!spelling(word).empty() && word != WORD_LIST_SEPARATOR && word != WORD_COMMAND_SEPARATOR &&
                word != PLACE_LAKESIDE_CHAMBER)
                words_.push_back(word);

        // At the top of each turn of the walkthrough: the place here, if it
        // is not met yet, and the places its moves lead to, breadth first;
        // else the ways out of it, for the places that only this state opens.
        sweep::play(seed, lines, [this](size_t n, const sweep::snapshot_ptr &s) {
            queue_.clear();
            queue_.push_back({sweep::place_of(*s), s, origin{n, {}}});
            for (size_t q = 0; q < queue_.size(); q++) {
                const pending next = queue_[q];
                if (wanted(next.place))
                    visit(next);
                else if (q == 0)
                    step_out(next);
            }
        });
        for (int place = FIRST_PLACE; place < PLACE_HOLDING; place++)
            if (has_procedure(place) && !t.reached.count(place)) t.unreached.push_back(place);
        t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

private:
    struct pending {
        int place;
        sweep::snapshot_ptr state;
        origin from;
    };
    std::vector<pending> queue_;
    std::vector<int> words_;
    std::set<int> table_words_ = table_words();
    std::vector<std::string> one_word_lines_;
    std::map<int, std::map<int, std::string>> ways_of_;  // place -> where a command went -> the command

    bool has_procedure(int place) const { return sweep::game_table[place] != sweep::game_table[0]; }
    bool wanted(int place) const {
        return place >= FIRST_PLACE && place < PLACE_HOLDING && has_procedure(place) && !t.reached.count(place);
    }

    // Plays `command` through the whole turn from the state of `at`,
    // watching the place procedure; a state at a place not met yet goes on
    // the queue.
    sweep::outcome turn(const pending &at, const std::string &command, bool &place_ran) {
        const std::string typed = as_typed_in(*at.state, command);
        game_proc &entry = procs[at.place];
        watched_place = entry;
        entry = place_watch;
        watched_ran = false;
        sweep::snapshot_ptr after;
        const sweep::outcome o = sweep::run(*at.state, {typed}, "", &after);
        entry = watched_place;
        place_ran = watched_ran;
        t.turns++;
        const bool went = o.place != at.place && o.finished && !o.ended;
        if (went && !ways_of_[at.place].count(o.place)) ways_of_[at.place][o.place] = command;
        if (went && after && sweep::question_of(*after) == 0 && wanted(o.place)) {
            origin from = at.from;
            from.path.push_back(typed == command ? command : typed + " [" + command + "]");
            queue_.push_back({o.place, after, from});
        }
        return o;
    }
    static std::string as_typed_in(const sweep::snapshot &s, const std::string &command) {
        if (sweep::value_in(s, KV_DWARVISH) == 0) return command;
        const int kept = value[KV_DWARVISH];
        value[KV_DWARVISH] = 1;
        std::string typed = as_typed(command);
        value[KV_DWARVISH] = kept;
        return typed;
    }

    void lose(std::vector<lost_move> &list, const pending &at, const std::string &command, int rows_to,
              const sweep::outcome &o, bool place_ran) {
        const bool keln = sweep::value_in(*at.state, KV_DWARVISH) != 0;
        list.push_back({at.place, at.from, command, keln ? as_typed_in(*at.state, command) : std::string(), rows_to,
                        o.place, place_ran, first_line(keln ? from_keln(o.reply) : o.reply)});
    }

    // A place met before, in a later state: its ways out (those that moved
    // the player before, and the compass and vertical ways).
    void step_out(const pending &at) {
        if (sweep::question_of(*at.state) != 0) return;
        std::set<std::string> ways;
        for (const auto &[to, command] : ways_of_[at.place]) ways.insert(command);
        for (int way : {WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST,
                        WORD_NORTHWEST, WORD_UP, WORD_DOWN, WORD_IN, WORD_OUT})
            ways.insert(spelling(way));
        for (const std::string &way : ways) {
            bool place_ran = false;
            turn(at, way, place_ran);
        }
    }

    // A command of an added word that the whole turn must not let move the
    // player or end the game, and why.
    struct added_check {
        std::string command;
        std::string why;
        std::string as;  // empty: the turn stays; else the turn goes where this command's goes
    };

    // The added words at the place: their rows, and the commands the whole
    // turn is to be played on. A command whose rows move is a move the turn
    // must make (OWN_WORD, LITTLE), or one it must not (the others).
    template <class Rows, class Move>
    void added_rows(int place, const origin &from, Rows &rows, const std::set<int> &movers,
                    std::vector<Move> &moves, std::vector<added_check> &checks) {
        auto moved = [place](int to) { return to != 0 && to != place; };
        std::map<std::string, int> verb_rows;
        for (const std::string &verb : ADDED_AFTER) verb_rows[verb] = rows(verb);
        // The command goes where `as` goes: the rows the same, and where they
        // move, the whole turns the same (a step before the place may answer
        // both alike: "exit rooms" is "exit here").
        auto own = [&](const std::string &command, const std::string &as, bool rows_alike, const char *why) {
            t.added_commands++;
            const int to = rows(command), as_to = rows(as);
            if (rows_alike && to != as_to) {
                t.added_strays.push_back({place, from, command, to, 0, 0, 0, why});
            } else if (moved(to) || moved(as_to)) {
                checks.push_back({command, why, as});
            }
        };
        // The place's own rows read the word as typed: their moves are the
        // turn's.
        auto places_own = [&](const std::string &command) {
            t.added_commands++;
            const int to = rows(command);
            if (moved(to)) moves.push_back({command, to});
        };
        auto stays = [&](const std::string &command, bool always, const char *why) {
            t.added_commands++;
            if (always || moved(rows(command))) checks.push_back({command, why, std::string()});
        };
        for (const added_word &a : ADDED_WORDS) {
            const std::string e = a.typed;
            switch (a.sense) {
            case OWN_WORD: {
                const std::string word = spelling(typed_refno(e.c_str()));
                own(e, word, true, "it moves otherwise than its word");
                for (const std::string &verb : ADDED_AFTER)
                    own(verb + " " + e, verb + " " + word, true,
                        "after a verb of going, it moves otherwise than its word");
                break;
            }
            case PLACES_OWN:
                places_own(e);
                for (const std::string &verb : ADDED_AFTER) places_own(verb + " " + e);
                break;
            case LITTLE:
                stays(e, true, "a word of no meaning alone moves");
                for (const std::string &verb : ADDED_AFTER)
                    own(verb + " " + e, verb, false, "after a verb, it is not the verb alone");
                break;
            case NO_PLACE:
                stays(e, false, "a word for no place moves");
                for (const std::string &verb : ADDED_AFTER)
                    stays(verb + " " + e, moved(verb_rows[verb]), "a verb of going with a word for no place moves");
                break;
            case HANDS:
            case FLEE:
            case CHASE:
                stays(e, a.sense != HANDS, "the added verb alone moves");
                // (A word that takes what follows as typed, typed second, is
                // read alone: the verb before it is dropped by the reader.)
                for (int word : movers)
                    if ((word > LAST_OBJECT || a.sense == HANDS) && !is_literal_verb(word))
                        stays(e + " " + spelling(word), false,
                              a.sense == HANDS ? "a verb of the hands or of looking reaches a word that moves"
                                               : "the added verb with no thing at hand moves");
                break;
            }
        }
    }

    // Every command at the place: where the rows send it, then the whole
    // turn where they move the player.
    void visit(const pending &at) {
        if (sweep::question_of(*at.state) != 0) return;
        const int place = at.place;
        const auto kept_source = line_source;
        line_source = serve_asked_line;
        struct leave {
            int (*source)(char *, int);
            ~leave() { line_source = source; }
        } put_source_back{kept_source};

        // The turn's start (the world's events, the arrival), once: every
        // command is read from the state it leaves.
        sweep::put_back(*at.state);
        put_back_from = nullptr;
        lines_left = 0;
        loop = 0;
        try {
            p3();
            if (!loop) p4();
            if (!loop) p5();
        } catch (const sweep::no_more_lines &) {
            return;
        }
        if (loop || value[VAR_HERE] != place || value[VAR_QUESTION] != Q_NONE) return;
        zap_text();
        const sweep::snapshot_ptr pre = sweep::take();
        put_back_from = nullptr;

        auto rows = [&](const std::string &command, int second = 0) {
            t.rows_runs++;
            return rows_answer(*pre, place, command, second);
        };
        // The command's second word, as the turn reads it, is a thing the
        // place names (its look prints it, or its rows mark it).
        auto names_a_thing = [&](const std::string &command) {
            return read_command(*pre, command) && named_here(arg2()) != 0;
        };
        struct move {
            std::string command;
            int to;
        };
        std::vector<move> moves;
        std::set<int> movers;  // the words that move the player alone
        for (int word : words_) {
            const int to = rows(spelling(word));
            if (to == 0 || to == place) continue;
            if (word == NEUTRAL_WORD) t.neutral_moves.push_back(place);
            movers.insert(word);
            moves.push_back({spelling(word), to});
        }
        std::map<std::string, int> verb_alone;
        for (const std::string &verb : VERBS) {
            verb_alone[verb] = rows(verb);
            const std::string with_neutral = verb + " " + spelling(NEUTRAL_WORD);
            const int neutral_thing = rows(with_neutral), neutral_other = rows(with_neutral, UNSPELLED_WORD);
            for (int word : words_) {
                const std::string command = verb + " " + spelling(word);
                const int to = rows(command);
                if (to == 0 || to == place) continue;
                const bool tested = movers.count(word) || (to != neutral_thing && to != neutral_other);
                if (!tested && !names_a_thing(command)) continue;
                moves.push_back({command, to});
            }
        }
        // The verbs of going and of taking with each thing of the tables
        // the place names, that no row of the place moves on.
        struct pair {
            std::string command;
            int word;
            bool taking;
        };
        std::vector<pair> pairs;
        auto rows_end_the_turn = [&](const std::string &command) {
            t.rows_runs++;
            if (!read_command(*pre, command)) return true;
            try {
                place_step(place);
            } catch (const sweep::no_more_lines &) {
                return true;  // a question asked, or a death
            } catch (const sweep::game_exit &) {
                return true;
            }
            return value[VAR_HERE] != place || value[VAR_QUESTION] != Q_NONE;
        };
        for (int word : table_words_) {
            // The chamber word stands aside beside a verb (the chamber's own
            // check below).
            if (spelling(word).empty() || word == PLACE_LAKESIDE_CHAMBER) continue;
            for (const std::vector<std::string> *verbs : {&GOING_VERBS, &TAKING_VERBS})
                for (const std::string &verb : *verbs) {
                    const std::string command = verb + " " + spelling(word);
                    if (!names_a_thing(command) || rows_end_the_turn(command)) continue;
                    pairs.push_back({command, word, verbs == &TAKING_VERBS});
                }
        }
        std::vector<added_check> added_checks;
        added_rows(place, at.from, rows, movers, moves, added_checks);
        line_source = kept_source;
        t.reached.insert(place);

        for (const move &m : moves) {
            if (answered_before_the_rows(place, m.command)) continue;
            bool place_ran = false;
            const sweep::outcome o = turn(at, m.command, place_ran);
            if (o.place != m.to) lose(t.lost, at, m.command, m.to, o, place_ran);
        }
        // The chamber word beside each verb that moves the player alone.
        const std::string chamber = spelling(PLACE_LAKESIDE_CHAMBER);
        for (const std::string &verb : VERBS) {
            const int to = verb_alone[verb];
            if (to == 0 || to == place) continue;
            for (const std::string &command : {verb + " " + chamber, chamber + " " + verb}) {
                bool place_ran = false;
                const sweep::outcome o = turn(at, command, place_ran);
                if (o.place != to) lose(t.chamber_lost, at, command, to, o, place_ran);
            }
        }
        // The other way: each pair the rows leave is refused, or ends where
        // the word alone ends, at a place the rows go to.
        std::set<int> rows_go_to;
        for (const move &m : moves) rows_go_to.insert(m.to);
        std::map<int, sweep::outcome> alone;
        for (const pair &p : pairs) {
            t.pairs++;
            bool place_ran = false;
            const sweep::outcome o = turn(at, p.command, place_ran);
            if (o.place == place && o.question == 0 && !o.ended) continue;
            if (!alone.count(p.word)) alone[p.word] = turn(at, spelling(p.word), place_ran);
            const sweep::outcome &a = alone[p.word];
            std::string why;
            if (p.taking)
                why = "a verb of taking moves";
            else if (o.place != a.place || o.question != a.question || o.ended != a.ended)
                why = "it ends elsewhere than the word alone";
            else if (o.question == 0 && !o.ended && !rows_go_to.count(o.place))
                why = "it goes where the place's rows never go";
            else
                continue;
            t.strays.push_back({place, at.from, p.command, o.place, o.question, a.place, a.question, why});
        }
        // The added words' commands that the rows take somewhere, played.
        for (const added_check &c : added_checks) {
            bool place_ran = false;
            const sweep::outcome o = turn(at, c.command, place_ran);
            if (c.as.empty()) {
                if (o.place != place || o.ended)
                    t.added_strays.push_back({place, at.from, c.command, o.place, o.question, 0, 0, c.why});
                continue;
            }
            const sweep::outcome a = turn(at, c.as, place_ran);
            if (o.place != a.place || o.question != a.question || o.ended != a.ended)
                t.added_strays.push_back({place, at.from, c.command, o.place, o.question, a.place, a.question, c.why});
        }
        // The ways a word's own procedure takes, for the places beyond.
        for (const std::string &line : one_word_lines_) {
            bool place_ran = false;
            turn(at, line, place_ran);
        }
    }
};

// The tour as lines of text: how the walk's process hands it to the test's.
const char FIELD = '\t', STEP = '\x1f';
std::string written(const tour &t) {
    std::ostringstream out;
    out << "counts" << FIELD << t.rows_runs << FIELD << t.turns << FIELD << t.seconds << "\n";
    for (int place : t.reached) out << "reached" << FIELD << place << "\n";
    for (int place : t.unreached) out << "unreached" << FIELD << place << "\n";
    for (int place : t.neutral_moves) out << "neutral" << FIELD << place << "\n";
    out << "pairs" << FIELD << t.pairs << "\n";
    out << "added" << FIELD << t.added_commands << "\n";
    for (const stray_move &m : t.added_strays) {
        std::string path;
        for (const std::string &step : m.from.path) path += (path.empty() ? "" : std::string(1, STEP)) + step;
        out << "addedstray" << FIELD << m.place << FIELD << m.from.line << FIELD << m.to << FIELD << m.question
            << FIELD << m.command << FIELD << m.why << FIELD << path << "\n";
    }
    for (const stray_move &m : t.strays) {
        std::string path;
        for (const std::string &step : m.from.path) path += (path.empty() ? "" : std::string(1, STEP)) + step;
        out << "stray" << FIELD << m.place << FIELD << m.from.line << FIELD << m.to << FIELD << m.question << FIELD
            << m.alone_to << FIELD << m.alone_question << FIELD << m.command << FIELD << m.why << FIELD << path
            << "\n";
    }
    for (const auto *list : {&t.lost, &t.chamber_lost})
        for (const lost_move &m : *list) {
            std::string path;
            for (const std::string &step : m.from.path) path += (path.empty() ? "" : std::string(1, STEP)) + step;
            out << (list == &t.lost ? "lost" : "chamber") << FIELD << m.place << FIELD << m.from.line << FIELD
                << m.rows_to << FIELD << m.turn_to << FIELD << m.place_ran << FIELD << m.command << FIELD << m.reply
                << FIELD << path << FIELD << m.in_keln << "\n";
        }
    return out.str();
}
tour read_back(const std::string &text) {
    tour t;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string x; std::getline(fields, x, FIELD);) f.push_back(x);
        if (f.empty()) continue;
        if (f[0] == "counts" && f.size() == 4) {
            t.rows_runs = std::stol(f[1]);
            t.turns = std::stol(f[2]);
            t.seconds = std::stod(f[3]);
        } else if (f[0] == "reached" && f.size() == 2) {
            t.reached.insert(std::stoi(f[1]));
        } else if (f[0] == "unreached" && f.size() == 2) {
            t.unreached.push_back(std::stoi(f[1]));
        } else if (f[0] == "neutral" && f.size() == 2) {
            t.neutral_moves.push_back(std::stoi(f[1]));
        } else if (f[0] == "added" && f.size() == 2) {
            t.added_commands = std::stol(f[1]);
        } else if (f[0] == "addedstray" && f.size() >= 7) {
            stray_move m;
            m.place = std::stoi(f[1]);
            m.from.line = std::stoul(f[2]);
            m.to = std::stoi(f[3]);
            m.question = std::stoi(f[4]);
            m.command = f[5];
            m.why = f[6];
            std::istringstream steps(f.size() > 7 ? f[7] : "");
            for (std::string step; std::getline(steps, step, STEP);) m.from.path.push_back(step);
            t.added_strays.push_back(m);
        } else if (f[0] == "pairs" && f.size() == 2) {
            t.pairs = std::stol(f[1]);
        } else if (f[0] == "stray" && f.size() >= 9) {
            stray_move m;
            m.place = std::stoi(f[1]);
            m.from.line = std::stoul(f[2]);
            m.to = std::stoi(f[3]);
            m.question = std::stoi(f[4]);
            m.alone_to = std::stoi(f[5]);
            m.alone_question = std::stoi(f[6]);
            m.command = f[7];
            m.why = f[8];
            std::istringstream steps(f.size() > 9 ? f[9] : "");
            for (std::string step; std::getline(steps, step, STEP);) m.from.path.push_back(step);
            t.strays.push_back(m);
        } else if ((f[0] == "lost" || f[0] == "chamber") && f.size() >= 8) {
            lost_move m;
            m.place = std::stoi(f[1]);
            m.from.line = std::stoul(f[2]);
            m.rows_to = std::stoi(f[3]);
            m.turn_to = std::stoi(f[4]);
            m.place_ran = f[5] == "1";
            m.command = f[6];
            m.reply = f[7];
            std::istringstream steps(f.size() > 8 ? f[8] : "");
            for (std::string step; std::getline(steps, step, STEP);) m.from.path.push_back(step);
            if (f.size() > 9) m.in_keln = f[9];
            (f[0] == "lost" ? t.lost : t.chamber_lost).push_back(m);
        }
    }
    return t;
}

// The tour. The walk plays the whole program, which leaves settings of a
// run that no test's session puts back: a forked child walks and writes
// the tour to a pipe.
tour the_tour() {
    int fds[2];
    if (pipe(fds) != 0) return tour{};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        walk w;
        w.play();
        const std::string text = written(w.t);
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) _exit(2);
            at += size_t(n);
        }
        _exit(0);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return tour{};
    }
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return tour{};
    return read_back(text);
}

// The places' names, as the text source gives them.
std::string named(int place) {
    static const std::map<int, std::string> names = [] {
        const std::string root = SOURCE_DIR;
        return prose::read_source(prose::fab_files(root + "/game/text"),
                                  prose::read_constants(root + "/game/constants.h"))
            .place_names;
    }();
    auto it = names.find(place);
    return std::to_string(place) + (it == names.end() ? "" : " " + it->second);
}

std::string listed(const std::vector<lost_move> &list) {
    std::ostringstream out;
    for (const lost_move &m : list) {
        out << "  " << named(m.place) << " (" << told(m.from) << "): \"" << m.command << "\""
            << (m.in_keln.empty() ? "" : " (in Keln \"" + m.in_keln + "\")") << ": the rows go to " << named(m.rows_to)
            << "; ";
        if (m.turn_to != m.place)
            out << "the turn goes to " << named(m.turn_to);
        else
            out << "the turn stays"
                << (m.place_ran ? " (the place procedure ran, on the command as the steps before it left it)" : "")
                << ": \"" << m.reply << "\"";
        out << "\n";
    }
    return out.str();
}

// One test, as the walk that finds the moves is the most of its cost.
TEST(Moves, TheTurnMakesEveryMoveThePlaceRowsGive) {
    const tour t = the_tour();
    ASSERT_FALSE(t.reached.empty()) << "the walk did not finish";
    std::cout << "Places met " << t.reached.size() << "; commands put to the rows " << t.rows_runs
              << ", whole turns " << t.turns << ", verbs with a thing of the tables " << t.pairs << "; " << t.seconds
              << " s\n";
    // Every place is met but the sunken grotto, whose way in opens only
    // with a state that nothing sets.
    EXPECT_EQ(t.unreached, std::vector<int>{PLACE_SUNKEN_GROTTO_671}) << "the places no state of the walk met";
    EXPECT_TRUE(t.neutral_moves.empty()) << "the rows of these places move on \"" << spelling(NEUTRAL_WORD)
                                         << "\", the word no place is to test: "
                                         << ::testing::PrintToString(t.neutral_moves);
    EXPECT_TRUE(t.lost.empty()) << "Moves that the rows give and the turn loses (" << t.lost.size() << "):\n"
                                << listed(t.lost);
    EXPECT_TRUE(t.chamber_lost.empty()) << "A verb of moving with the chamber word, not making the verb's move ("
                                        << t.chamber_lost.size() << "):\n"
                                        << listed(t.chamber_lost);
    EXPECT_GT(t.pairs, 0) << "no verb was put with a thing of the tables";
    std::ostringstream strays;
    for (const stray_move &m : t.strays)
        strays << "  " << named(m.place) << " (" << told(m.from) << "): \"" << m.command << "\": " << m.why
               << ": the turn goes to " << named(m.to) << (m.question ? " asking " + std::to_string(m.question) : "")
               << ", the word alone to " << named(m.alone_to)
               << (m.alone_question ? " asking " + std::to_string(m.alone_question) : "") << "\n";
    EXPECT_TRUE(t.strays.empty()) << "Moves the turn makes that the place's rows do not give (" << t.strays.size()
                                  << " of " << t.pairs << " pairs):\n"
                                  << strays.str();
    // The words the vocabulary took on: each moves as the word it stands
    // for, or not at all where its sense is not that word's.
    EXPECT_GT(t.added_commands, 0) << "no added word was typed";
    std::ostringstream added;
    for (const stray_move &m : t.added_strays)
        added << "  " << named(m.place) << " (" << told(m.from) << "): \"" << m.command << "\": " << m.why
              << ": the rows or the turn go to " << named(m.to) << "\n";
    EXPECT_TRUE(t.added_strays.empty()) << "Added words that move otherwise than their sense (" << t.added_strays.size()
                                        << "):\n"
                                        << added.str();
}

}  // namespace

namespace {

using namespace game_test;

// The moves a verb on a thing of the looks made that the places' rows do
// not give, and the moves of the rows that went astray with them, each from
// a fresh world at its place.
class MovesOfTheRows : public GameTest {};

// The turn leaves the player where he was, and asks nothing.
TEST_F(MovesOfTheRows, NoWayTheRowsDoNotGive) {
    const auto span_gone = [] { value[OBJ_SPAN] = 0; };
    const std::vector<std::tuple<int, std::function<void()>, const char *>> cases = {
        // No span across the gulf: going by it refuses, never falls.
        {PLACE_FAR_GULF_EDGE, span_gone, "cross span"},
        {PLACE_FAR_GULF_EDGE, span_gone, "enter span"},
        {PLACE_FAR_GULF_EDGE, span_gone, "follow span"},
        {PLACE_FAR_GULF_EDGE, span_gone, "go span"},
        {PLACE_GULF_EDGE, span_gone, "cross span"},
        {PLACE_GULF_EDGE, span_gone, "enter span"},
        // Taking or holding a way takes nothing and walks nowhere, past the
        // hornets' nest least of all.
        {PLACE_FUME_CRAWL, nullptr, "hold crawl"},
        {PLACE_FUME_CRAWL, nullptr, "take crawl"},
        {PLACE_WOODSIDE, nullptr, "hold path"},
        {PLACE_WOODSIDE, nullptr, "take path"},
        // No way up from the far end of the footbridge, the incline or the
        // watchpost, nor down the incline.
        {PLACE_FAR_END_OF_FOOTBRIDGE, nullptr, "up"},
        {PLACE_FAR_END_OF_FOOTBRIDGE, nullptr, "climb up"},
        {PLACE_INCLINE, nullptr, "up"},
        {PLACE_INCLINE, nullptr, "down"},
        {PLACE_WATCHPOST, [] { bitmod('s', PLACE_FAR_POST, PFLAG_VISITED); }, "up"},
        // Words that are no ways of these places alone.
        {PLACE_HOARD, nullptr, "ledge"},
        {PLACE_ANNEXE_LANDING, nullptr, "door"},
        {PLACE_ANNEXE_LANDING, nullptr, "hall"},
        {PLACE_SHRINE_LANDING, nullptr, "shrine"},
        {PLACE_LOOKOUT_POINT, nullptr, "ramp"},
        {PLACE_LONG_CORRIDOR_647, nullptr, "maze"},
        {PLACE_FAR_POST, nullptr, "mist"},
        {PLACE_FAR_POST, nullptr, "enter mist"},
        {PLACE_BEYOND_RUNE_DOOR, [] { value[PLACE_BEYOND_RUNE_DOOR] = 1; }, "slab"},
        {PLACE_SEALED_CHAMBER, state_of(PLACE_SEALED_CHAMBER, 1), "door"},
        // Into the grotto, the hall or the nook a look opens onto, where the
        // word alone goes nowhere.
        {PLACE_ARCH_JUNCTION, nullptr, "enter grotto"},
        {PLACE_GLIMMER_APPROACH, nullptr, "enter hall"},
        {PLACE_FAR_END_OF_SQUEEZE, nullptr, "enter nook"},
    };
    for (const auto &[place, setup, typed] : cases) {
        fresh_world(place);
        if (setup) setup();
        const outcome o = turn(typed);
        EXPECT_EQ(o.place, place) << place << " \"" << typed << "\"";
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE) << place << " \"" << typed << "\"";
    }
}

// The words the vocabulary took on make no move or death their own sense
// does not: fleeing with nothing here to flee says to go back, chasing
// with no creature here (the gulf at one's feet) asks what, a word for a
// part or a stuff is nowhere to jump to, a verb of the hands with a way
// takes no step along it; "under" after a verb is nothing, the verb alone.
TEST_F(MovesOfTheRows, AddedWordsKeepTheirOwnSense) {
    const auto gulf = [] { value[OBJ_SPAN] = 0; };
    const std::vector<std::tuple<int, std::function<void()>, const char *, int>> stays = {
        {PLACE_FAR_END_OF_FOOTBRIDGE, came_from(PLACE_FOOTBRIDGE), "flee", 1387},
        {PLACE_FAR_END_OF_FOOTBRIDGE, came_from(PLACE_FOOTBRIDGE), "escape", 1387},
        {PLACE_FAR_END_OF_FOOTBRIDGE, came_from(PLACE_FOOTBRIDGE), "flee path", 1387},
        {PLACE_GULF_EDGE, gulf, "chase", 2713},
        {PLACE_GULF_EDGE, gulf, "chase gulf", 2713},
        {PLACE_RAVINE_EDGE, nullptr, "jump feet", 2713},
        {PLACE_RAVINE_EDGE, nullptr, "jump brass", 2713},
        {PLACE_RAVINE_EDGE, nullptr, "go sheep", 2713},
    };
    for (const auto &[place, setup, typed, text] : stays) {
        fresh_world(place);
        if (setup) setup();
        const outcome o = turn(typed);
        EXPECT_EQ(o.place, place) << typed;
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE) << typed;
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.texts.back().text, text) << typed;
    }
    // The verb of the Parts makes its move still; the added word with it
    // is the verb alone, or no step at all.
    const std::vector<std::tuple<int, std::function<void()>, const char *, const char *>> as = {
        {PLACE_DEPOSIT, nullptr, "exit under", "exit"},
        {PLACE_DEPOSIT, nullptr, "exit behind", "exit"},
        {PLACE_RAVINE_EDGE, nullptr, "jump under", "jump"},
        {PLACE_DEPOSIT, nullptr, "catch west", "look"},
        {PLACE_DEPOSIT, nullptr, "remove out", "look"},
        {PLACE_GULF_EDGE, gulf, "fetch gulf", "look"},
    };
    for (const auto &[place, setup, typed, alike] : as) {
        fresh_world(place);
        if (setup) setup();
        const int to = turn(alike).place;
        const int question = value[VAR_QUESTION];
        fresh_world(place);
        if (setup) setup();
        EXPECT_EQ(turn(typed).place, to) << typed << " as " << alike;
        EXPECT_EQ(value[VAR_QUESTION], question) << typed << " as " << alike;
    }
    // The Parts' own words are as they were: taking the way west leaves the
    // cottage, and jumping at the ravine's edge is the end of the player.
    fresh_world(PLACE_DEPOSIT);
    EXPECT_EQ(turn("take west").place, PLACE_START);
    fresh_world(PLACE_RAVINE_EDGE);
    EXPECT_EQ(turn("jump").place, PLACE_GONE);
}

// An added verb of the hands takes no step along the steps, whichever way
// the place's rows take the steps named with a verb of the game's own.
TEST_F(MovesOfTheRows, AddedVerbsTakeNoStepAlongTheSteps) {
    const std::vector<std::tuple<int, std::function<void()>, const char *>> cases = {
        {PLACE_STAIRHEAD, nullptr, "catch steps"},
        {PLACE_STAIRHEAD, nullptr, "remove staircase"},
        {PLACE_GALLERY_STEPS, nullptr, "fetch steps"},
        {PLACE_WINDING_STAIR_468, came_from(PLACE_STAIR_BOTTOM), "bring steps"},
    };
    for (const auto &[place, setup, typed] : cases) {
        fresh_world(place);
        if (setup) setup();
        EXPECT_EQ(turn(typed).place, place) << place << " \"" << typed << "\"";
    }
}

// The steps named with any word are the way on at the stairhead, the
// gallery steps and the foot of the winding stair: taking them, or reading
// them, walks down (or up) them.
TEST_F(MovesOfTheRows, TheStepsNamedWithAnyWordAreTheWay) {
    const std::vector<std::tuple<int, std::function<void()>, const char *, int>> cases = {
        {PLACE_STAIRHEAD, nullptr, "take steps", PLACE_STAIR_SHAFT},
        {PLACE_STAIRHEAD, nullptr, "take staircase", PLACE_STAIR_SHAFT},
        {PLACE_STAIRHEAD, nullptr, "read staircase", PLACE_STAIR_SHAFT},
        {PLACE_GALLERY_STEPS, nullptr, "take steps", PLACE_WEST_END_OF_GALLERY},
        {PLACE_GALLERY_STEPS, nullptr, "read steps", PLACE_WEST_END_OF_GALLERY},
        {PLACE_WINDING_STAIR_468, came_from(PLACE_STAIR_BOTTOM), "take steps", PLACE_WINDING_STAIR_469},
        {PLACE_WINDING_STAIR_468, came_from(PLACE_STAIR_BOTTOM), "read steps", PLACE_WINDING_STAIR_469},
    };
    for (const auto &[place, setup, typed, to] : cases) {
        fresh_world(place);
        if (setup) setup();
        EXPECT_EQ(turn(typed).place, to) << place << " \"" << typed << "\"";
    }
}

// A way followed goes where its word alone goes, from the same world.
TEST_F(MovesOfTheRows, AWayFollowedEndsWhereItsWordAloneEnds) {
    const std::vector<std::tuple<int, std::function<void()>, const char *, const char *>> cases = {
        {PLACE_WOODSIDE, came_from(PLACE_START), "follow lane", "lane"},
        {PLACE_WOODSIDE, came_from(PLACE_ROAD), "follow lane", "lane"},
        {PLACE_LAKESIDE_CHAMBER, came_from(PLACE_TABLET_ALCOVE), "follow passage", "passage"},
        {PLACE_LAKESIDE_CHAMBER, came_from(PLACE_NEAR_SHORE), "follow passage", "passage"},
        {PLACE_FAR_END_OF_FOOTBRIDGE, came_from(PLACE_FOOTBRIDGE), "follow path", "path"},
        {PLACE_RAVINE_EDGE, nullptr, "follow passage", "passage"},
        {PLACE_THRESHOLD, nullptr, "follow corridor", "corridor"},
        {PLACE_HIGH_LEDGE, nullptr, "follow path", "path"},
        {PLACE_DOOR_APPROACH, nullptr, "follow passage", "passage"},
        {PLACE_FAR_GULF_EDGE, came_from(PLACE_GULF_FORK), "follow passage", "passage"},
        {PLACE_STEPWELL, nullptr, "follow stairs", "stairs"},
        {PLACE_RAVINE_EDGE, nullptr, "go along passage", "passage"},
        {PLACE_WALKWAY, nullptr, "follow ledge", "ledge"},
    };
    for (const auto &[place, setup, followed, alone] : cases) {
        fresh_world(place);
        if (setup) setup();
        const outcome way = turn(alone);
        const int way_question = value[VAR_QUESTION];
        fresh_world(place);
        if (setup) setup();
        const outcome o = turn(followed);
        const bool refused = o.place == place && value[VAR_QUESTION] == Q_NONE;
        EXPECT_TRUE(refused || (o.place == way.place && value[VAR_QUESTION] == way_question))
            << place << " \"" << followed << "\" goes to " << o.place << ", \"" << alone << "\" to " << way.place;
    }
}

// A way whose word alone goes elsewhere here than the look says it leads
// (over the drop at the gulf's edges, on by the end not come from at the
// ends of a two-ended way), or nowhere at all, is refused by every verb of
// going with the way the look gives it, and what to type: the player stays,
// nothing is asked, and the reply names the lead. "Go" alone keeps the
// word's own move (the place's rows take it as typed).
TEST_F(MovesOfTheRows, AWayGoneAlongAgainstItsLookIsToldItsWay) {
    struct told_case {
        int place;
        std::function<void()> setup;
        const char *typed;
        int text, way;
    };
    const auto from_fork = came_from(PLACE_GULF_FORK), from_walkway = came_from(PLACE_WALKWAY);
    const auto from_bridge = came_from(PLACE_FOOTBRIDGE), from_bluff = came_from(PLACE_RIVER_BLUFF);
    const std::vector<told_case> cases = {
        // Over the gulf with nothing spanning it: the way on is told.
        {PLACE_FAR_GULF_EDGE, from_fork, "follow passage", 3285, WORD_NORTH},
        {PLACE_FAR_GULF_EDGE, from_fork, "go along passage", 3285, WORD_NORTH},
        {PLACE_FAR_GULF_EDGE, from_fork, "go along the ledge", 3285, WORD_NORTH},
        {PLACE_FAR_GULF_EDGE, from_fork, "enter passage", 3273, WORD_NORTH},
        {PLACE_FAR_GULF_EDGE, from_fork, "cross passage", 3286, WORD_NORTH},
        {PLACE_FAR_GULF_EDGE, from_fork, "climb passage", 3271, WORD_NORTH},
        {PLACE_GULF_EDGE, from_walkway, "follow passage", 3285, WORD_WEST},
        {PLACE_GULF_EDGE, from_walkway, "go along ledge", 3285, WORD_WEST},
        {PLACE_GULF_EDGE, from_walkway, "go through passage", 3285, WORD_WEST},
        {PLACE_FAR_GULF_EDGE, from_fork, "go over passage", 3285, WORD_NORTH},
        // Back past the watcher, unlulled: its gaze is the end of the
        // player, so only the way north is told.
        {PLACE_WATCHERS_PASSAGE, came_from(PLACE_NARROW_WAY), "follow passage", 3285, WORD_NORTH},
        {PLACE_WATCHERS_PASSAGE, came_from(PLACE_NARROW_WAY), "enter corridor", 3273, WORD_NORTH},
        // The two ends of the footbridge: the footbridge runs east from the
        // far end, the path north-west, whichever way one came.
        {PLACE_FAR_END_OF_FOOTBRIDGE, from_bridge, "climb footbridge", 3271, WORD_EAST},
        {PLACE_FAR_END_OF_FOOTBRIDGE, from_bridge, "enter footbridge", 3273, WORD_EAST},
        {PLACE_FAR_END_OF_FOOTBRIDGE, from_bridge, "go along footbridge", 3285, WORD_EAST},
        {PLACE_FAR_END_OF_FOOTBRIDGE, from_bluff, "go along path", 3285, WORD_NORTHWEST},
        {PLACE_FAR_END_OF_FOOTBRIDGE, from_bluff, "climb path", 3271, WORD_NORTHWEST},
        // The lane runs back east from the woodside to the cottage.
        {PLACE_WOODSIDE, came_from(PLACE_START), "climb lane", 3271, WORD_EAST},
        // Ways whose words alone are no moves: the grate's doorway and
        // stairwell, the den's entrance, the path from the watchpost.
        {PLACE_GRATE, nullptr, "enter doorway", 3273, WORD_SOUTHWEST},
        {PLACE_GRATE, nullptr, "climb stairwell", 3271, WORD_DOWN},
        {PLACE_GRATE, nullptr, "follow hollow", 3285, WORD_NORTHWEST},
        {PLACE_SHRINE, nullptr, "go doorway", 3565, WORD_NORTHEAST},
        {PLACE_DEN_MOUTH, nullptr, "enter entrance", 3273, WORD_EAST},
        {PLACE_LYNX_DEN, nullptr, "follow way", 3285, WORD_WEST},
        {PLACE_WATCHPOST, nullptr, "follow path", 3285, WORD_NORTHEAST},
        {PLACE_INNER_POST, nullptr, "go along path", 3285, WORD_SOUTHWEST},
        {PLACE_WALKWAY, nullptr, "follow walkway", 3502, 0},
        // The road come to from neither end: both its ways.
        {PLACE_ROAD, came_from(PLACE_WESTERN_WOOD), "follow road", 3502, 0},
        {PLACE_MIDDLE_OF_GALLERY, nullptr, "enter hall", 3273, WORD_NORTHEAST},
        // Things out of reach that a way of the place reaches are no
        // further than that way: it is told, never "no nearer".
        {PLACE_INCLINE, nullptr, "go junction", 3565, WORD_SOUTH},
        {PLACE_ROAD, nullptr, "go thicket", 3565, WORD_SOUTHWEST},
        {PLACE_EDGE_OF_SANDS, nullptr, "go gate", 3565, WORD_SOUTH},
        {PLACE_CRAWL, nullptr, "follow pit", 3285, WORD_SOUTHWEST},
        {PLACE_FOOTBRIDGE, nullptr, "follow bluff", 3285, WORD_WEST},
        {PLACE_GULF_FORK, nullptr, "go gulf", 3565, WORD_SOUTH},
    };
    for (const told_case &c : cases) {
        fresh_world(c.place);
        if (c.setup) c.setup();
        const outcome o = turn(c.typed);
        EXPECT_EQ(o.place, c.place) << c.place << " \"" << c.typed << "\"";
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE) << c.place << " \"" << c.typed << "\"";
        ASSERT_FALSE(o.texts.empty()) << c.place << " \"" << c.typed << "\"";
        EXPECT_EQ(o.texts.back().text, c.text) << c.place << " \"" << c.typed << "\": " << o.texts;
        EXPECT_EQ(o.texts.back().arg, c.way) << c.place << " \"" << c.typed << "\": " << o.texts;
    }
    // The mist at the far post lies three ways: going into it by name says
    // them (the crag's text of what its looks name).
    for (const char *typed : {"enter mist", "go into the bank"}) {
        fresh_world(PLACE_FAR_POST);
        const outcome o = turn(typed);
        EXPECT_EQ(o.place, PLACE_FAR_POST) << typed;
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.texts.back().text, 3515) << typed;
    }
    // A way the look names, typed alone where no object of the name is:
    // never denied, nor moved on.
    for (int place : {PLACE_WEST_END_OF_GALLERY, PLACE_COLONNADE}) {
        fresh_world(place);
        const outcome o = turn("steps");
        EXPECT_EQ(o.place, place);
        ASSERT_FALSE(o.texts.empty());
        EXPECT_EQ(o.texts.back().text, 3567) << place;
    }
    // "Go along X" is following X: a bluff one stands on is walked along,
    // not walked through.
    fresh_world(PLACE_RIVER_BLUFF);
    const std::vector<said> followed = turn("follow bluff").texts;
    fresh_world(PLACE_RIVER_BLUFF);
    const std::vector<said> gone_along = turn("go along the bluff").texts;
    ASSERT_FALSE(followed.empty());
    ASSERT_FALSE(gone_along.empty());
    EXPECT_EQ(gone_along.back().text, followed.back().text);
    // "Go" with the word is the word's own move, as the place has it.
    fresh_world(PLACE_FAR_GULF_EDGE);
    from_fork();
    value[OBJ_SPAN] = 0;
    EXPECT_EQ(turn("go passage").place, PLACE_GONE);
}

// The moves the rows give as they always have: the lane from the road leads
// on to the end not come from; "fork" by the ravine is the crossroads; the
// dunes on the lower slope are the sand down to the rim, the crevice the
// summit up the trail.
TEST_F(MovesOfTheRows, TheRowsMovesAsTheyWere) {
    const std::vector<std::tuple<int, std::function<void()>, const char *, int>> cases = {
        {PLACE_ROAD, came_from(PLACE_WOODSIDE), "lane", PLACE_THICKET_GAP},
        {PLACE_ROAD, came_from(PLACE_THICKET_GAP), "lane", PLACE_WOODSIDE},
        {PLACE_RAVINE_EDGE, nullptr, "fork", PLACE_CROSSROADS},
        {PLACE_LOWER_SLOPE, nullptr, "climb dunes", PLACE_SOUTH_RIM},
        {PLACE_LOWER_SLOPE, nullptr, "climb crevice", PLACE_UPPER_SLOPE},
        {PLACE_UPPER_SLOPE, nullptr, "climb crevice", PLACE_SUMMIT},
    };
    for (const auto &[place, setup, typed, to] : cases) {
        fresh_world(place);
        if (setup) setup();
        EXPECT_EQ(turn(typed).place, to) << place << " \"" << typed << "\"";
    }
}

// A verb typed second is put first after tapping too: "tap drink" drinks
// at the tap, as "drink tap" does. Before a thing the look names, tapping
// stays first: "tap stream" knocks on it.
TEST_F(MovesOfTheRows, AVerbTypedSecondIsPutFirst) {
    fresh_world(PLACE_DEPOSIT);
    const std::vector<said> drunk = turn("drink tap").texts;
    fresh_world(PLACE_DEPOSIT);
    EXPECT_EQ(turn("tap drink").texts, drunk);
    fresh_world(PLACE_START);
    const std::vector<said> knocked = turn("knock on stream").texts;
    fresh_world(PLACE_START);
    EXPECT_EQ(turn("tap stream").texts, knocked);
}

// Looking under or behind a thing runs the place's procedure first, as any
// command does: the changing room's window shows the summit in its second
// and third guises, which marks it seen.
TEST_F(MovesOfTheRows, LookingUnderAThingRunsThePlace) {
    for (const char *typed : {"look under opening", "look behind cornice"}) {
        fresh_world(PLACE_CHANGING_ROOM);
        value[PLACE_CHANGING_ROOM] = 1;
        bitmod('c', PLACE_SUMMIT, PFLAG_VISITED);
        const outcome o = turn(typed);
        EXPECT_TRUE(bitest(PLACE_SUMMIT, PFLAG_VISITED)) << typed;
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.place, PLACE_CHANGING_ROOM) << typed;
    }
}

}  // namespace
