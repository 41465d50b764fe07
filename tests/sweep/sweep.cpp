// world_sweep: does the world answer what it names, and does the answer fit
// the thing? The real game is played in this process along the winning
// walkthrough (play.h). In every state it passes through, and in every
// place reached by walking out from those states (each way word tried from
// each place, breadth first, into places not reached yet), the sweep looks,
// takes the things the look names (lexicon.h), and types each verb of VERBS
// on each thing once per place, as a player would ("examine stream",
// "listen to stream", "climb down steps"): each (place, thing, verb) is a
// pair. Where the look says one can climb up or down, it also types
// "climb up" or "climb down" alone there.
//
// Each reply is classed by the refnos of the texts said and by how the
// reader read the thing's word, never by wording:
//
//   stock     the verb's stock line: a generic reply that any thing gets
//             ("You can't take the {word}.", "Touching the {word} tells you
//             nothing new.", what the place sounds like);
//   kind      a reply written for the kind of thing (a way, water, a wall:
//             the texts of KIND_TEXTS);
//   thing     any other answering text: written for the thing;
//   move      the player moved and nothing was said (a verb that travels:
//             "enter cottage");
//   denied    the game's denials ("I see no field here.", "Nothing comes of
//             that.");
//   not understood  the parser's failures: the reader could not make out
//             the command ("That doesn't mean much to me.", "I can't make
//             sense of that.", "I can't see how to \"catch\"."), took the
//             thing's word for another one (a prefix, or the typo
//             corrector: "mouth" as south), or does not know it;
//   unanswered  a known verb and a named thing that nothing answers ("I
//             don't see how to do that.", "I'm afraid I can't help you
//             there."), or a move for a verb that does not travel.
//
// A pair fails on each of these that it meets (its criteria):
//
//   not understood, denied, unanswered   its reply is of that class;
//   way refused     a verb of going along a way (follow, climb, enter,
//                   cross, go along, go through; never taking) on a way
//                   that leads somewhere from here (an opening too, for
//                   enter and go through) does not go where the way leads,
//                   and does not ask which way when it leads two (text
//                   3483); a way leads on only where its own word typed
//                   alone moves the player, and then to where that goes
//                   (a way followed goes as its word alone goes);
//   writing unread  "read" on a writing, or on what bears one, neither says
//                   the writing's text nor that it is worn past reading
//                   (text 3498); where no text is known, it gives the
//                   verb's stock line or fails otherwise;
//   climb refused   "climb up" or "climb down" alone, where the look says
//                   one can climb that way or a way leads up or down, goes
//                   elsewhere than "up" or "down" does, or neither moves nor
//                   answers with a line of its own;
//   word said back  a reply that names the thing by a holder ({word},
//                   {name}) does not print the word typed, in the same
//                   number ("take passages": "You can't take the passage.").
//
// And the criteria of agreement, which weigh replies against one another,
// and against the look, by what they say and do, never by the tables the
// game answers from (agreement.h and looks.h read the words):
//
//   near and far    at one place, some verbs say a thing is out of reach
//                   ("Nothing you could climb would bring you anywhere near
//                   the spire.") while verbs of the hands handle it ("You
//                   run your hand over it"): the smaller side fails (both
//                   when they are as many);
//   plural as one   a plural typed is answered as one thing: "it" with no
//                   other thing before it to stand for ("take votives": "It
//                   won't come away."), or a singular verb after it as a
//                   clause's subject ("The willows is ...");
//   twins apart     a word's twin (its plural or its singular, where the
//                   reader knows it) answers a verb otherwise in kind than
//                   the word does, once the words and their number are put
//                   aside ("examine waters": "I see no waters here." where
//                   "examine water" describes it); the twin's pair fails;
//   reply noun unknown  a noun of an examine or read reply written for the
//                   thing does not answer "examine" there (denied, not
//                   understood, unanswered); a noun that only qualifies
//                   another ("ash trees") must at least be understood;
//   looking changes  examine, look, read, listen to, smell, search, look
//                   in, look under or look behind changes the state image
//                   beyond what every command changes (the words read, the
//                   pronoun, the status word, the work slots), what a turn
//                   of waiting and a look again change from the same state
//                   (the turn's count, clocks, events, the place's step of
//                   every command), the phrasing a text said keeps in its
//                   value, the flags of this turn alone, and the seen and
//                   visited flags a look sets on what it shows;
//   known verb unknown  a word of the vocabulary that the game answers as a
//                   verb on a thing at most places (by a line of the
//                   thing's or its kind's, or a move) is called unknown,
//                   typed alone or with a thing ("knock": "Sorry, "knock" is
//                   not something I know how to do."); the words are typed
//                   at one place in sixteen (--words-every N; 1: all);
//   elsewhere as here  a thing the look places elsewhere, by the words of
//                   the clause that names it (in a direction, beyond,
//                   through or ahead, close by, or where a way goes: "an
//                   opening to the north-east leads into a dark nook"),
//                   and nowhere as the place one stands in, that a verb
//                   answers by a place-itself reply, known by its text (and
//                   for the replies by kind, the variants of the room's
//                   pair: PLACE_ITSELF): "You are standing in the nook",
//                   "You're in it already.", "You are there already.";
//   reach from the look  a thing the look or its examine reply places
//                   below, overhead, far off or across ("Far below, a giant
//                   creeper lies limp", "the rift is out of sight from
//                   here"; an examine that finds it out of reach too) that
//                   touching, taking or climbing reaches: the hands on it,
//                   it taken or tried for taking, or climbed ("You lay a
//                   hand on the creeper"). The phrasings of both are the
//                   tables of looks.h.
//
// Their lists group the pairs under "## " headings by why each is listed;
// a pair that is a fault is listed under "fault: to be mended", and
// --worklist writes those faults with the reply and what contradicts it.
// --state-cells counts the cells of the state image that the looking verbs
// change, and those every turn changes, over the whole sweep.
//
// What a thing is the sweep asks the things' table where the look was made
// (thing_of: a way or an opening and its leads, a writing and its text or
// that it is worn), and the look where the table is silent: a way word
// (path, passage, stair ...) whose clause in the look names a way on from
// here that moves the player, a writing word (letters, carving ...), a
// thing whose examine shows writing, and the climbs the look invites ("you
// could climb down", "a ramp leads up"; also a way the table leads up or
// down). Each lead is typed alone from the same state to learn where it
// goes, or what it says when a guard holds it shut.
//
// It prints the counts by region and by verb, the classes of the replies
// that pass by verb and the share of the stock line, the failing pairs by
// criterion and verb with examples, the largest groups of failures by text
// and by place, the failing pairs grouped by verb, the text that answered
// and the procedure that said it (a place's, a word's, or the turn cycle's
// own last replies), and every failing pair with a reproducer: a command
// file for the real program that plays the walkthrough up to the state,
// walks the way out, looks, and types the failing command (reproduce.sh
// plays one; --verify plays a sample and checks that the program prints
// what the sweep met). With --known it fails only on failures that the
// committed lists do not hold (one per criterion, known-*.txt, and
// known-misreadings.txt), and tells which listed ones pass now without
// failing on them: the lists shrink as the world is mended, on branches that
// each rewrite them (--write-known). It always fails on a word a look or a
// description prints that neither things.txt nor not-things.txt lists, so
// that a new description cannot slip past it (--words tells where each such
// word stands; --things tells, by place, the things the looks name and the
// nouns they pass over, with the sentence of each, and the climbs the look
// invites).
//
//   world_sweep [--known] [--report FILE] [--figures FILE] [--reproducers DIR]
//               [--all] [--program ZENDRY --verify N] [--write-known]
//               [--words] [--things] [--misreadings] [--walkthrough FILE]
//               [--words-every N] [--worklist FILE] [--state-cells]
//
// --reproducers writes one for every failing pair (of the criteria of
// agreement, only with --known), or with --known for each one not listed; --all lists and groups every pair in the report,
// not only the failing ones; --misreadings lists the misread words alone;
// --figures writes the counts by verb and class and the failures by
// criterion, with ten examples each. The report goes to its file, or to the
// standard output (with --known, only its summary does). It also tells the
// nouns that not-things-by-place.txt lists for a place whose looks met no
// longer print them.
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/prose_check.h"
#include "agreement.h"
#include "lexicon.h"
#include "looks.h"
#include "play.h"
#include "say.h"
#include "state.h"
#include "constants.h"
#include "things.h"

namespace {

using namespace sweep;

// ---- The texts a reply is classed by -----------------------------------------

// The denials: the thing is said not to be there, or looking at it is
// said to come to nothing.
const std::set<int> DENIALS = {
    1319,  // "I see no {word} here." / "There is no sign of any ..." / "You can't see any ..."
    1513,  // "You have no {word} with you." (the thing is not at hand)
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

// The parser's failures: the reader could not make out the command, or
// took the verb without its thing or the thing without a verb, or could
// not make out another word of it, so the thing was never reached.
const std::set<int> NOT_UNDERSTOOD = {
    1493,  // "I don't follow you." / "That doesn't mean much to me." ... (the last of the last replies)
    1451,  // "I can't make sense of that. Commands are one or two words ..."
    1349,  // "I don't know how to "{word}"." / "I can't see how to "{word}"." ... (the verb unknown)
    3201,  // "I don't know how to {word} like that." (the thing's word taken for a verb)
    2702,  // "What do you want to {word}?"
    2608,  // "Which thing do you mean?"
    1507,  // "What do you want to do with the {word}?"
    2713,  // "What do you want to follow?"
    1902,  // "Say what you want to do: "{word}" on its own is not enough."
    1378,  // "Where do you want to {word}?" (go without its way: the thing not taken)
    1351,  // "There is nothing I can do with "{word}"." ... (another word of the command)
    2536,  // "I'm not sure what you mean by "{word}". Check the spelling?" (the same)
    1934,  // "More than one word I know begins with "{word}"." (the same)
    1663,  // "You needn't do anything with "{word}": it is only part of what I described." (the same)
    1350,  // "You say "{word}", but nothing happens." (the verb taken for a word said aloud)
    3361,  // "There is nothing here to kindle." (the thing's word "light" taken for the verb)
    1919,  // "There is nothing here to wind." (the thing's word "wind" taken for the verb)
};

// Commands understood, a known verb and a named thing, that nothing
// answers: a refusal that names neither, or the thing taken for a place to
// go to.
const std::set<int> UNANSWERED = {
    1403,  // "I don't see how to do that." / "That doesn't work." ...
    2464,  // "You can't do that." ...
    1315,  // "That can't be done." / "You can't do that with it." ...
    3320,  // "That is not something you can do here."
    1759,  // "I'm afraid I can't help you there."
    1360,  // "Nothing happens."
    1298,  // "There is nothing here to look into." (or 1265: "in" taken as a way)
    1265,  // "You can't get in or out that way here. Say which way you want to go ..."
    1424,  // "I don't know how to get there from here." (the thing taken for a place to go to)
    1425,  // "You are there already." (the same)
    2668,  // "You are here already." (the same)
    1347,  // "You are already there." (the same)
};

// The stock lines: generic replies that neither deny the thing nor tell of
// it, the same for any thing a verb is typed on. The listening and the
// smelling words never read the thing named: all they say is stock.
const std::set<int> STOCK = {
    2033,  // "You see nothing special about the {name}."
    2596,  // "You see nothing special about the {word}." / "... looks much as you would expect." ...
    2896,  // "Plain grey stone, and nothing special about the {word}."
    2902,  // "The way along the {word} leads on into the dark." ...
    2903,  // "There is nothing in the {word} to catch your eye." ...
    1849,  // "There is nothing out of the ordinary about the {word}."
    2037,  // "There is not much you can do with the {word}: that is all part of the place."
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
    // The stock lines of the verbs beyond the first fourteen.
    2493,  // "You push against the {word}, to no effect."
    2492,  // "You pull at the {word}, to no effect."
    2494,  // "Pulling the {word} about does no good."
    3315,  // "That would only hurt you." (break, attack, kick)
    1369,  // "That would not be a good idea." (eat)
    1365,  // "There is no water within your reach here." (drink)
    1559,  // "You find nothing here worth drinking."
    3337,  // "The {name} is not something you could carry." ... (throw, as drop)
    1318,  // "You aren't carrying the {name}." (throw, wave)
    1715,  // "You can only hold what you are carrying." (wear, as hold)
    1869,  // "There is nothing to be gained by that."
    1294,  // "You can't go {word} from here." (climb up or down, as up or down, where no way goes so)
    // What the listening word hears where the player stands (LISTENING).
    1418, 1447, 1448, 1970, 1971, 1972, 1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980, 1981, 2110, 2111,
    2136, 2548, 2549, 2551, 2552, 2553, 2627, 2892, 2926, 3138, 3193, 3202, 3252,
};

// What the listening word hears where the player stands, whatever was
// named: a thing it names is the one that sounds, not the one typed.
const std::set<int> LISTENING = {1418, 1447, 1448, 1970, 1971, 1972, 1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980,
                                 1981, 2110, 2111, 2136, 2548, 2549, 2551, 2552, 2553, 2627, 2892, 2926, 3138, 3193,
                                 3202, 3252};

// The replies by kind: one text a verb group, its variants by kind.
const std::set<int> KIND_TEXTS = {
    3270,  // take
    3271,  // climb
    3273,  // enter
    3275,  // open
    3277,  // read
    3278,  // touch
    3279,  // search
    3280,  // listen
    3281,  // smell
    3282,  // look under
    3284,  // look behind
    3285,  // follow
    3286,  // cross
    3287,  // turn
    3291,  // push, move
    3292,  // pull
    3293,  // knock, tap
    3294,  // break, attack, kick
    3296,  // eat
    3407,  // drink
    3408,  // wave
    3414,  // throw
    3459,  // wear
    3483,  // a way that leads two ways: it names both and asks which
    3498,  // a writing worn past reading
};
const int TEXT_TWO_WAYS = 3483, TEXT_WORN = 3498;

// Texts said around a reply that do not answer: the typo report and the
// hint for a new player.
const std::set<int> ASIDES = {2557, 1856};

// The verbs typed on each thing, as a player types them: the command is
// the verb's words and the thing's. A verb that travels may answer by
// moving the player alone (the next turn tells the place). A verb of going
// along a way goes where a way leads; one of going through, where a way or
// an opening leads; climbing up or down a way, where it leads up or down.
// The longer phrasings ("climb up X", "go along X") are read as the verb
// and the thing, with the little word for the way it goes.
enum way_verb { NOT_GOING, ALONG, THROUGH, UPWARD, DOWNWARD };
struct verb_phrase {
    std::string words;
    bool travels;
    way_verb going = NOT_GOING;
};
const std::vector<verb_phrase> VERBS = {
    {"examine", false},
    {"take", false},
    {"climb", true, ALONG},
    {"enter", true, THROUGH},
    {"open", false},
    {"read", false},
    {"touch", false},
    {"smell", false},
    {"listen to", false},
    {"search", false},
    {"look in", false},
    {"look under", false},
    {"follow", true, ALONG},
    {"cross", true, ALONG},
    {"turn", false},
    {"push", false},
    {"pull", false},
    {"move", false},
    {"tap", false},
    {"knock", false},
    {"break", false},
    {"eat", false},
    {"drink", false},
    {"wave", false},
    {"throw", false},
    {"catch", false},
    {"wear", false},
    {"look behind", false},
    {"go through", true, THROUGH},
    {"climb up", true, UPWARD},
    {"climb down", true, DOWNWARD},
    {"go along", true, ALONG},
};
const size_t VERB_EXAMINE = 0, VERB_READ = 5, VERB_LOOK_UNDER = 11, VERB_LOOK_BEHIND = 27, VERB_CLIMB_UP = 29,
             VERB_CLIMB_DOWN = 30;

// "You are there already" and the like: the thing taken for a place to go
// to, the one the player stands in.
const std::set<int> THERE_ALREADY = {1425, 2668, 1347};

// The place-itself replies: what the game says of a thing it takes for the
// place one stands in ("You are standing in it.", "You are in the nook
// already.", "You are there already."), by text, and for the replies by
// kind (one text a verb, two phrasings a kind) by the variants of the
// room's pair; an empty set: every variant. Going to a thing answered "You
// are as near the {word} as you can get from here" (the pair of the
// ground, the land and the place itself) says one is there already too.
// Following and crossing the place itself only ask which way (and say as
// much of the ground and the land): they put it nowhere.
const std::map<int, std::set<int>> PLACE_ITSELF = {
    {1453, {}},        // "You are standing in it." / "It is all around you." / "You're in it already." ...
    {3554, {}},        // "You are standing among the {word}; look about you." ... (a plural)
    {1425, {0}},       // "You are there already." (its other variant: the woods all about)
    {2668, {}},        // "You are here already."
    {1347, {0}},       // "You are already there." (its other variants say where the caves are)
    {3270, {22, 23}},  // take: "You can't pick up the {word}: nobody can lift the place they stand in."
    {3271, {20, 21}},  // climb: "You are standing in the {word}: name what here you want to climb."
    {3273, {18, 19}},  // enter: "You are in the {word} already."
    {3275, {18, 19}},  // open: "... say what here you want to open."
    {3277, {18, 19}},  // read: "Reading the {word} tells you no more than looking about you does."
    {3278, {26, 27}},  // touch: "You are standing in the {word}: name what here you mean to touch."
    {3279, {20, 21}},  // search: "You go over the {word} around you, and turn up nothing new."
    {3282, {20, 21}},  // look under
    {3284, {20, 21}},  // look behind
    {3291, {12, 13}},  // push, move
    {3292, {12, 13}},  // pull
    {3293, {12, 13}},  // knock, tap
    {3294, {12, 13}},  // break
    {3565, {8, 9}},    // go: "You are as near the {word} as you can get from here."
};

enum reply_class { STOCK_LINE, KIND_LINE, THING_LINE, MOVE, DENIED, NOT_READ, UNANSWERED_LINE, NCLASSES };
const char *const CLASS_NAMES[NCLASSES] = {"stock", "kind", "thing", "move", "denied", "not understood", "unanswered"};

// The criteria a pair fails on, a bit each, and the file of the known
// failures of each.
enum criterion {
    C_NOT_UNDERSTOOD, C_DENIED, C_UNANSWERED, C_WAY, C_WRITING, C_CLIMB, C_WORD,
    C_REACH, C_PLURAL, C_TWIN, C_REPLY_NOUN, C_LOOK_STATE, C_VERB_UNKNOWN, C_ELSEWHERE, C_LOOK_REACH, NCRITERIA
};
const char *const CRITERION_NAMES[NCRITERIA] = {
    "not understood", "denied",         "unanswered",   "way refused",        "writing unread",
    "climb refused",  "word said back", "near and far", "plural as one",      "twins apart",
    "reply noun unknown", "looking changes", "known verb unknown", "elsewhere as here", "reach from the look"};
const char *const CRITERION_FILES[NCRITERIA] = {
    "known-not-understood.txt", "known-denials.txt", "known-unanswered.txt", "known-ways.txt",
    "known-writing.txt",        "known-climbs.txt",  "known-words.txt",      "known-reach.txt",
    "known-plurals.txt",        "known-twins.txt",   "known-reply-nouns.txt", "known-looking.txt",
    "known-verbs.txt",          "known-elsewhere.txt", "known-look-reach.txt"};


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
// The variants of PLACE_ITSELF's replies by kind that the comment heading
// their pair in the text file does not give to the place itself ("#
// room"), as "TEXT/VARIANT": none, unless the pairs were moved.
std::vector<std::string> place_itself_misplaced(const std::string &path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<std::pair<int, int>, std::string> heading;  // (text, variant) -> the comment over it
    std::set<int> in_file;                                // the texts the file writes
    int text = 0, variant = 0;
    std::string l, comment;
    while (std::getline(in, l)) {
        if (l.rfind("@text ", 0) == 0) {
            text = std::atoi(l.c_str() + 6), variant = 0, comment.clear();
            in_file.insert(text);
        } else if (l == "--") {
            variant++;
        } else if (l.rfind("# ", 0) == 0) {
            comment = l.substr(2);
            heading[{text, variant}] = comment;
        }
    }
    std::vector<std::string> out;
    for (const auto &[t, variants] : PLACE_ITSELF) {
        // A text of its own elsewhere (the caves' word's variants of "You
        // are already there.") is no pair of the kinds' file.
        if (!in_file.count(t)) continue;
        for (const int v : variants) {
            // The comment heads the pair: over its first variant.
            const auto h = heading.find({t, v - v % 2});
            if (h == heading.end() || (h->second.find("room") == std::string::npos &&
                                       h->second.find("the place itself") == std::string::npos))
                out.push_back(std::to_string(t) + "/" + std::to_string(v));
        }
    }
    return out;
}

// The place-itself reply a reply gives (PLACE_ITSELF), or null.
const said *place_itself(const outcome &x) {
    for (const said &s : x.texts) {
        const auto it = PLACE_ITSELF.find(s.text);
        if (it != PLACE_ITSELF.end() && (it->second.empty() || it->second.count(s.variant))) return &s;
    }
    return nullptr;
}
bool says(const outcome &x, int text) {
    return std::any_of(x.texts.begin(), x.texts.end(), [text](const said &s) { return s.text == text; });
}

// A reply typed at `place`, by a verb that travels or not; `noun`: the
// command named a thing, whose reading counts.
reply_class classify(const outcome &x, int place, bool travels, bool noun) {
    if (noun && x.word.refno >= 0 && !x.word.exact) return NOT_READ;  // misread
    if (noun && x.word.refno < -1) return NOT_READ;                     // unknown
    for (const said &s : x.texts) {
        if (ASIDES.count(s.text)) continue;
        if (DENIALS.count(s.text)) return DENIED;
        // "You are there already": a verb that travels, to the place the
        // player stands in ("enter chamber" in the chamber).
        if (THERE_ALREADY.count(s.text) && travels) return STOCK_LINE;
        if (NOT_UNDERSTOOD.count(s.text)) return NOT_READ;
        if (UNANSWERED.count(s.text)) return UNANSWERED_LINE;
        if (STOCK.count(s.text)) return STOCK_LINE;
        if (KIND_TEXTS.count(s.text)) return KIND_LINE;
        return THING_LINE;
    }
    // Silence: a move, which answers a verb that travels and takes any
    // other for a way to go; else nothing.
    return x.place != place && travels ? MOVE : UNANSWERED_LINE;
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
    std::set<int> holders;                   // the texts that print a name or a word ({word}, {name})
    std::map<int, std::set<int>> within;     // the texts each text says inside itself ({say:N}), at any depth
    std::set<int> phrasings;                 // the texts of random or cyclic phrasings (their value keeps the choice)
};

// The texts whose value only keeps which of their phrasings comes next:
// "@text N random" and "@text N cyclic" in the game's text files.
std::set<int> phrasing_texts(const std::string &dir) {
    std::set<int> out;
    static const std::regex head(R"(^@text (\d+) (random|cyclic)\b)");
    for (const auto &file : std::filesystem::directory_iterator(dir)) {
        if (file.path().extension() != ".fab") continue;
        std::ifstream in(file.path());
        std::string l;
        std::smatch m;
        while (std::getline(in, l))
            if (l.rfind("@text ", 0) == 0 && std::regex_search(l, m, head)) out.insert(std::stoi(m[1]));
    }
    return out;
}

// The texts each text says inside itself, at any depth: a reply said
// through another text ("You look the wall over closely." and the writing)
// says them too.
std::map<int, std::set<int>> texts_within(const prose::source &src) {
    static const std::regex nested(R"(\{say:(\d+)\})");
    std::map<int, std::set<int>> within;
    for (const auto &[refno, body] : src.text_bodies)
        for (std::sregex_iterator m(body.begin(), body.end(), nested), end; m != end; ++m)
            within[refno].insert(std::stoi((*m)[1]));
    for (bool grew = true; grew;) {
        grew = false;
        for (auto &[refno, inside] : within)
            for (const int t : std::set<int>(inside))
                if (within.count(t))
                    for (const int deeper : within.at(t)) grew |= inside.insert(deeper).second;
    }
    return within;
}

// The texts that print a name or a word: a holder in their body, or in a
// text they say inside themselves.
std::set<int> texts_with_holders(const prose::source &src) {
    std::set<int> out;
    static const std::regex nested(R"(\{say:(\d+)\})");
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto &[refno, body] : src.text_bodies) {
            if (out.count(refno)) continue;
            bool holds = body.find("{word}") != std::string::npos || body.find("{name}") != std::string::npos;
            for (std::sregex_iterator m(body.begin(), body.end(), nested), end; !holds && m != end; ++m)
                holds = out.count(std::stoi((*m)[1])) > 0;
            if (holds) grew = out.insert(refno).second;
        }
    }
    return out;
}

world read_world(const std::string &root) {
    world w;
    const auto constants = prose::read_constants(root + "/game/constants.h");
    const prose::source src = prose::read_source(prose::fab_files(root + "/game/text"), constants);
    w.holders = texts_with_holders(src);
    w.within = texts_within(src);
    w.phrasings = phrasing_texts(root + "/game/text");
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
    std::string noun;  // empty for a climb typed alone
    size_t verb = 0;   // of VERBS
    origin from;
    std::vector<std::string> look, command;  // the lines typed to look, then to type the verb
    reply_class c = THING_LINE;
    unsigned fails = 0;    // the criteria it fails on, a bit each
    outcome x;
    bool keln = false;     // typed and answered in Keln letters
    std::string naming;    // the sentence of the look that names the thing
    std::string typed_verb;  // the verb as typed, where it is none of VERBS ("look", a word of the vocabulary)
    std::map<int, std::string> why;  // by criterion of agreement: what the reply contradicts
};
// What a pair's reply contradicts, for each criterion it fails on that says.
std::string whys(const pair_result &p) {
    std::string out;
    for (const auto &[c, text] : p.why) out += (out.empty() ? "" : "; ") + std::string(CRITERION_NAMES[c]) + ": " + text;
    return out;
}
// The verb of a pair as typed, and its whole command.
const std::string &verb_words(const pair_result &p) { return p.typed_verb.empty() ? VERBS[p.verb].words : p.typed_verb; }
std::string command_of(const pair_result &p) { return p.noun.empty() ? verb_words(p) : verb_words(p) + " " + p.noun; }
bool fails_on(const pair_result &p, criterion c) { return (p.fails >> c) & 1u; }

// The criteria a pair fails on, as words: "way refused, word said back".
std::string criteria_of(const pair_result &p) {
    std::string out;
    for (int c = 0; c < NCRITERIA; c++)
        if (fails_on(p, criterion(c))) out += (out.empty() ? "" : ", ") + std::string(CRITERION_NAMES[c]);
    return out;
}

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
                          snapshot_ptr *after, std::vector<std::string> &typed, bool always_opening = false) {
    typed = {as_typed(from, command)};
    const std::string w = as_typed(from, word);
    const bool opening = !after || always_opening;
    const outcome o = run(from, typed, w, after, opening);
    if (o.asked == 0) return o;
    typed = {as_typed(from, "no"), typed[0]};
    return run(from, typed, w, after, opening);
}

// ---- What a thing is -------------------------------------------------------------

// Where a way leads by one way word: the word as typed, and what it does
// typed alone from here: the place it goes to, or (when it goes nowhere,
// say through a shut door) the text that answers it.
struct lead {
    std::string way;
    int place = 0, text = 0;
};

// What a thing is, as far as the sweep judges its replies: a way (or an
// opening) and where it leads from here, or a writing (or what bears one),
// with its text or that it is worn past reading.
enum fit_kind { OTHER_THING, WAY, OPENING, WRITING };
struct fit {
    fit_kind kind = OTHER_THING;
    std::vector<lead> leads;
    bool table_leads = false;  // the leads are the things' table's (else the look's)
    int text = 0;              // the writing's text, when known
    bool worn = false;         // worn past reading
    bool bears = false;        // a thing of another kind that bears writing
};

// What the look says of the thing `noun`, named in `sentence`: a way or an
// opening and the ways on that the sentence gives it (each a lead to try),
// or a writing (looks.h).
fit fit_from_look(const std::string &noun, const std::string &sentence) {
    fit f;
    switch (named_kind(noun)) {
    case NAMED_WAY: f.kind = WAY; break;
    case NAMED_OPENING: f.kind = OPENING; break;
    case NAMED_WRITING: f.kind = WRITING; break;
    case NAMED_THING: break;
    }
    if (f.kind == WAY || f.kind == OPENING)
        for (const std::string &way : ways_given(noun, sentence)) f.leads.push_back({way});
    return f;
}

// What the things' table says of the thing (thing_of, where the look was
// made) over what the look says: its kind, where the thing is a way or an
// opening, a writing or of a kind of its own; its leads, which hold even
// where a guard keeps them shut for now; a writing's text, or that it is
// worn. Where the table gives no leads, those the look names stand.
fit with_table(fit f, const thing_here &t, const world &w) {
    if (t.kind == KIND_WAY) f.kind = WAY;
    else if (t.kind == KIND_OPENING) f.kind = OPENING;
    else if (t.kind == KIND_WRITING) f.kind = WRITING;
    else if (t.kind != KIND_THING) f.kind = OTHER_THING;
    if (t.lead[0]) {
        f.leads.clear();
        f.table_leads = true;
        for (int l : t.lead)
            if (l) f.leads.push_back({w.names.count(l) ? w.names.at(l) : std::to_string(l)});
    }
    f.text = t.text;
    f.worn = t.worn;
    if ((t.text || t.worn) && f.kind != WRITING) f.bears = true;
    return f;
}

// Whether a reply goes where the thing leads: to the place a lead goes to,
// or says what a lead that goes nowhere says, or (for a way that leads two
// ways) asks which.
bool goes_as_led(const outcome &x, int place, const std::vector<lead> &leads) {
    if (leads.size() > 1 && says(x, TEXT_TWO_WAYS)) return true;
    for (const lead &l : leads) {
        if (l.place && x.place == l.place) return true;
        if (!l.place && x.place == place && l.text && answer_text(x) == l.text) return true;
    }
    return false;
}

// Whether a reply says `text`, itself or inside a text it says.
bool says_within(const outcome &x, int text, const world &w) {
    return std::any_of(x.texts.begin(), x.texts.end(), [&](const said &s) {
        const auto inside = w.within.find(s.text);
        return s.text == text || (inside != w.within.end() && inside->second.count(text));
    });
}

// Whether a reply to "read" reads the writing: says its text, or that it
// is worn past reading; with no text known (worn, or a writing the look or
// the examine shows), the worn writing's text or any line of its own.
bool reads(const outcome &x, reply_class c, const fit &f, const world &w) {
    if (f.text) return says_within(x, f.text, w) || says_within(x, TEXT_WORN, w);
    return says_within(x, TEXT_WORN, w) || c == THING_LINE || c == KIND_LINE;
}

// Whether a reply names the thing by a holder and prints another word for
// it than the one typed, or the same in another number. A holder names the
// thing when it prints the command's word, or what the reader took the
// word for, or an entity in a stock line (which is about the thing typed:
// "You can't carry the vault off." for "take door").
bool says_back_other(const pair_result &p, const world &w) {
    if (p.noun.empty() || p.c == NOT_READ) return false;  // the thing was never reached
    bool names = false;
    const said *answer = answering(p.x);
    for (const said &s : p.x.texts) {
        if (ASIDES.count(s.text) || !w.holders.count(s.text)) continue;
        if ((s.quals & SAY_NUMBER) || !(s.quals & (SAY_ARG | SAY_ARGVAR))) continue;
        // A compass or vertical way a stock line names is the way the verb
        // went ("You can't go up from here."), not the thing.
        const bool entity = s.held >= FIRST_OBJECT && s.held <= LAST_WORD &&
                            !(s.held >= WORD_NORTH && s.held <= WORD_DOWN);
        const bool stock = &s == answer && STOCK.count(s.text) && !LISTENING.count(s.text);
        if (s.held == KV_ARG2 || (entity && (s.held == p.x.word.refno || stock))) names = true;
    }
    if (!names) return false;
    std::string reply = p.keln ? from_keln(p.x.reply) : p.x.reply;
    for (char &c : reply) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = reply.find(p.noun); at != std::string::npos; at = reply.find(p.noun, at + 1)) {
        const size_t end = at + p.noun.size();
        const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(reply[at - 1]));
        const bool after = end < reply.size() && std::isalpha(static_cast<unsigned char>(reply[end]));
        if (!before && !after) return false;
    }
    return true;
}

// The verbs that only look (or listen, or smell): typed on anything, they
// leave the state as it was but for what every turn changes.
const std::set<size_t> LOOKING_VERBS = {0, 5, 7, 8, 9, 10, 11, 27};  // examine, read, smell, listen to, search, look in, look under, look behind

// The verbs that put the player's hands (feet, tongue) on the thing, or
// look under or behind it: one of these handles a thing as within reach
// when it answers without saying otherwise.
const std::set<std::string> HANDLING_VERBS = {"take", "touch", "search", "look under", "look behind", "push", "pull",
                                              "move", "tap",  "knock", "break",  "turn",       "open",        "eat",
                                              "drink", "catch", "climb", "climb up", "climb down"};

// A reply that answers the thing (a line of its own, its kind's or the
// verb's stock), where the player stands: one whose words can be weighed.
bool answers_here(const pair_result &p) {
    return (p.c == STOCK_LINE || p.c == KIND_LINE || p.c == THING_LINE) && p.x.place == p.place && !p.x.opening;
}

// The words the world sweep reads as things (things.txt), for the
// criteria that weigh a reply's words.
const std::set<std::string> *thing_words = nullptr;

// The criteria a pair fails on, given what the thing is.
unsigned failures(const pair_result &p, const fit &f, const world &w) {
    unsigned bits = 0;
    if (p.c == NOT_READ) bits |= 1u << C_NOT_UNDERSTOOD;
    if (p.c == DENIED) bits |= 1u << C_DENIED;
    if (p.c == UNANSWERED_LINE) bits |= 1u << C_UNANSWERED;
    const way_verb going = VERBS[p.verb].going;
    const bool way = f.kind == WAY || f.kind == OPENING;
    std::vector<lead> leads;  // where the verb must go
    if ((going == ALONG && f.kind == WAY) || (going == THROUGH && way)) leads = f.leads;
    for (const lead &l : f.leads) {
        const bool up = l.way == "u" || l.way == "up", down = l.way == "d" || l.way == "down";
        if (way && ((going == UPWARD && up) || (going == DOWNWARD && down))) leads.push_back(l);
    }
    if (!leads.empty() && !goes_as_led(p.x, p.place, leads)) bits |= 1u << C_WAY;
    if (p.verb == VERB_READ && (f.kind == WRITING || f.bears) && !reads(p.x, p.c, f, w)) bits |= 1u << C_WRITING;
    if (says_back_other(p, w)) bits |= 1u << C_WORD;
    // A plural typed and answered as one thing; what the listening word
    // hears where the player stands is about no thing typed.
    if (!p.noun.empty() && answers_here(p) && !LISTENING.count(answer_text(p.x)) && thing_words &&
        !plural_as_one(p.keln ? from_keln(p.x.reply) : p.x.reply, p.noun, *thing_words).empty())
        bits |= 1u << C_PLURAL;
    return bits;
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
    std::map<int, std::map<std::string, std::string>> look_of;  // by place and thing: the look that first named it
    std::map<int, std::map<std::string, fit>> fits;  // by place, what each thing named is (as first met)
    std::map<int, invitation> invited;               // by place, the climbs its look invites
    std::vector<size_t> unfaithful;      // lines after which runs from snapshots and the game disagree
    snapshot_ptr first;                  // the state after the first line
    double seconds = 0;
    long runs = 0;
    // The commands of the criteria of agreement typed beside the verbs'
    // pairs that fail (a twin, a noun of a reply, a word of the vocabulary;
    // "look" alone), and how many of each kind were typed.
    std::vector<pair_result> more;
    long twins_typed = 0, reply_nouns_typed = 0, words_typed = 0, looks_weighed = 0, looking_weighed = 0;
    std::set<int> word_places;  // the places where the vocabulary's words were typed
    // The words typed as verbs on a thing and answered as verbs (word -> the
    // command and its place), and the commands that called a word unknown.
    struct verb_evidence {
        int typed = 0, answered = 0, refused = 0;  // places where the word was typed with a thing; answered as a verb, or not understood
        std::string example;
    };
    std::map<std::string, verb_evidence> verbs_answered;
    std::vector<pair_result> words_unknown;
    // The nouns of examine and read replies in no list: word -> a place and the reply.
    std::map<std::string, std::pair<int, std::string>> reply_unlisted;
    // How often each cell of the state image changed over the looking
    // verbs' turns (--state-cells), and over how many turns.
    std::map<std::string, long> cells_changed;
};

// What every command changes, whatever it is: the words the reader read
// and their count (or its code), the pronoun and what it stood for before,
// the status word every condition folds into, a procedure's result, and the
// work slots a place's step and the procedures set before they read them
// (where a dropped or a thrown thing would land and what is said of it,
// the grid place's state, a way's bits).
const std::set<std::pair<std::string, int>> EVERY_COMMAND = {
    {"value", KV_ARG1},           {"value", KV_ARG2},           {"value", KV_ARG3},
    {"value", KV_COMMAND_STATUS}, {"value", K_PRONOUN},         {"value", VAR_PRONOUN_BEFORE},
    {"value", VAR_STATUS_WORD},   {"value", VAR_RESULT},        {"value", VAR_DROP_PLACE},
    {"value", VAR_DROP_TEXT},     {"value", VAR_LANDING_PLACE}, {"value", VAR_LANDING_TEXT},
    {"value", VAR_DROP_TEXT_MODE}, {"value", VAR_WORK_VALUE},   {"value", VAR_WORK_SET},
    {"value", VAR_WORK_BIT},      {"varbits", VAR_DROP_TEXT},   {"varbits", VAR_LANDING_TEXT}};
// The flags that tell of this turn alone, or that looking itself sets: of
// the question's word, a reply list handed the command on, the player
// arrived, a new line was read; of the command's status, the player moved,
// the command lacked its partner word, what is carried changed, an event
// was told, there is light here; an object's seen and a place's visited
// flag, which a look's own rules set on what it shows. (Each masks the
// first of the two flag words of its entity.)
int excused_flags(const cell_change &c) {
    const std::string part = c.part;
    if (c.word != 0) return 0;
    if (part == "varbits" && c.index == VAR_QUESTION)
        return (1 << VFLAG_QUESTION_REPLIED) | (1 << VFLAG_QUESTION_REPLIED_2) | (1 << VFLAG_QUESTION_ARRIVED) |
               (1 << VFLAG_QUESTION_FRESH_LINE);
    if (part == "varbits" && c.index == KV_COMMAND_STATUS)
        return (1 << VFLAG_COMMAND_STATUS_MOVED) | (1 << VFLAG_COMMAND_STATUS_ORPHAN) |
               (1 << VFLAG_COMMAND_STATUS_CARRIED_CHANGED) | (1 << VFLAG_COMMAND_STATUS_EVENT) |
               (1 << VFLAG_COMMAND_STATUS_LIGHT);
    if (part == "objbits") return 1 << OFLAG_SEEN;
    if (part == "placebits") return 1 << PFLAG_VISITED;
    return 0;
}

// A cell as a key: its part, its index, and which word of its flags.
using cell_key = std::tuple<std::string, int, int>;
std::set<cell_key> keys_of(const std::vector<cell_change> &cells) {
    std::set<cell_key> out;
    for (const cell_change &c : cells) out.insert({c.part, c.index, c.word});
    return out;
}

// The cells of the state image a looking turn changed, but for what every
// command changes, what a turn of waiting from the same state changes
// (`every_turn`: the turn's count, its clocks and timers, the events the
// turn runs), and the variant counter of each text it said (a text of
// cycled phrasings keeps its place in the cycle in its own value).
std::vector<cell_change> looking_changes(const snapshot &before, const snapshot &after, const outcome &x,
                                         const std::set<cell_key> &every_turn, const world &w, bool look) {
    std::vector<cell_change> out;
    // A text said keeps in its value which of its phrasings it said (or,
    // random or cyclic, said inside another text, which comes next).
    std::set<int> said;
    for (const struct said &t : x.texts) {
        said.insert(t.text);
        const auto inside = w.within.find(t.text);
        if (inside != w.within.end())
            for (const int n : inside->second)
                if (w.phrasings.count(n)) said.insert(n);
    }
    for (const cell_change &c : changed_cells(before, after)) {
        const std::string part = c.part;
        if (EVERY_COMMAND.count({part, c.index}) || every_turn.count({part, c.index, c.word})) continue;
        if (part == "value" && said.count(c.index)) continue;
        if (((c.before ^ c.after) & 0xffff & ~excused_flags(c)) == 0) continue;
        // The look's own count of the looks made right after a move.
        if (look && part == "value" && c.index == VAR_LOOK_COUNTER) continue;
        out.push_back(c);
    }
    return out;
}

// What a turn changes from state `s` whatever is typed: what a turn of
// waiting changes there, and (with `look_too`) what a look changes there
// too (a wait is answered before the place's own step of every command,
// which a look and every looking verb run: the dunes count the turns since
// their sands last shifted).
std::set<cell_key> turn_changes(const snapshot &s, bool look_too) {
    std::set<cell_key> out;
    for (const char *command : {"wait", "look"}) {
        if (!look_too && std::string(command) == "look") break;
        snapshot_ptr after;
        const outcome x = run(s, {as_typed(s, command)}, "", &after);
        if (!after || x.asked || !x.finished) continue;
        for (const cell_key &k : keys_of(changed_cells(s, *after))) out.insert(k);
    }
    return out;
}

std::string cells_told(const std::vector<cell_change> &cells) {
    std::string out;
    for (size_t i = 0; i < cells.size() && i < 6; i++) {
        const cell_change &c = cells[i];
        out += (i ? "; " : "") + std::string(c.part) + " " + std::to_string(c.index);
        if (std::string(c.part) == "objbits" || std::string(c.part) == "placebits")
        {
            char bits[64];
            std::snprintf(bits, sizeof bits, " flags %d..%d %04x->%04x", 16 * c.word, 16 * c.word + 15,
                          unsigned(c.before) & 0xffffu, unsigned(c.after) & 0xffffu);
            out += bits;
        }
        else
            out += " " + std::to_string(c.before) + "->" + std::to_string(c.after);
    }
    if (cells.size() > 6) out += "; and " + std::to_string(cells.size() - 6) + " more";
    return out;
}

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

std::string reply_line(const pair_result &p);
std::string key(const pair_result &p);

// The replies that say a word of the command is not understood or cannot
// be used: the reader's, for a word it could not match, and the verb's
// "I don't know how to ...".
const std::set<int> WORD_UNKNOWN = {
    1351,  // "The word "{word}" is not one I can use in a command." ...
    1349,  // "I don't know how to "{word}"." ...
    2536,  // "I'm not sure what you mean by "{word}". Check the spelling?"
};

// The words of the vocabulary that are the program's own business (its
// display, its files, undo, quitting): typed, they change settings no
// snapshot holds, so the sweep never types them.
const std::set<std::string> PROGRAM_WORDS = {
    "width",  "linewidth", "depth",  "pagelength", "deeper",    "margin",  "terse",       "superbrief", "brief",
    "verbose", "long",     "transcript", "script",  "notranscript", "unscript", "save",   "restore",    "load",
    "checkpoint", "rewind", "revert", "mark",      "undo",      "redo",    "restart",     "quit",       "q",
    "qu",     "qui",       "display", "screen",    "layout",    "again",   "g",           "r",          "repeat"};

// What the criteria of agreement need beyond the looks: the words of the
// vocabulary to type at a place (alone and with a thing), at one place in
// `word_every` (by the place's number), or none.
struct agreement_setup {
    std::vector<std::string> vocabulary;
    int word_every = 1;
    bool count_cells = false;  // count the cells the looking verbs change (--state-cells)
};

// Whether the replies to a word and to its twin differ in kind: another
// class of reply, or other words once the thing's words and the words that
// agree in number with them are put aside.
bool differ_in_kind(const pair_result &a, const pair_result &b) {
    if (a.c != b.c) return true;
    // Both went somewhere: alike when they went to the same place.
    if (a.x.place != a.place || b.x.place != b.place) return a.x.place != b.x.place;
    // The verb's stock line, in the phrasing that fits the number typed.
    if (a.c == STOCK_LINE && answer_text(a.x) == answer_text(b.x)) return false;
    const std::vector<std::string> words = {a.noun, b.noun};
    const std::string ra = a.keln ? from_keln(a.x.reply) : a.x.reply, rb = b.keln ? from_keln(b.x.reply) : b.x.reply;
    return in_kind(ra, words) != in_kind(rb, words);
}

// A thing some verbs find out of reach and others handle as within it:
// the verbs of the smaller side fail (both sides when they are as many),
// each told the other side's first reply.
void judge_reach(std::vector<pair_result *> &thing) {
    std::vector<pair_result *> far, near;
    auto reply_of = [](const pair_result *p) { return p->keln ? from_keln(p->x.reply) : p->x.reply; };
    for (pair_result *p : thing)
        if (!p->noun.empty() && answers_here(*p) && says_far(reply_of(p), p->noun)) far.push_back(p);
    if (far.empty()) return;
    for (pair_result *p : thing)
        if (!p->noun.empty() && answers_here(*p) && HANDLING_VERBS.count(VERBS[p->verb].words) &&
            std::find(far.begin(), far.end(), p) == far.end() && says_near(reply_of(p), p->noun))
            near.push_back(p);
    if (near.empty()) return;
    auto mark = [](std::vector<pair_result *> &side, const std::vector<pair_result *> &other, const char *says) {
        for (pair_result *p : side) {
            p->fails |= 1u << C_REACH;
            p->why[C_REACH] = std::string(says) + " \"" + command_of(*other.front()) + "\": " + reply_line(*other.front());
        }
    };
    if (near.size() <= far.size()) mark(near, far, "out of reach by");
    if (far.size() <= near.size()) mark(far, near, "within reach by");
}

// A thing the look places elsewhere (in a direction, beyond, through or
// ahead, or where a way goes: looks.h) that a verb answers as the place one
// stands in (PLACE_ITSELF): each such verb fails, told the look's clause.
void judge_elsewhere(std::vector<pair_result *> &thing, const std::string &look) {
    std::string placed;
    bool weighed = false;
    for (pair_result *p : thing) {
        if (p->noun.empty() || p->x.place != p->place || p->x.opening || !place_itself(p->x)) continue;
        if (!weighed) placed = placed_elsewhere(look, p->noun, *thing_words), weighed = true;
        if (placed.empty()) return;
        p->fails |= 1u << C_ELSEWHERE;
        p->why[C_ELSEWHERE] = "the look places it elsewhere: " + placed;
    }
}

// The verbs that reach a thing with the hands or the feet: touching,
// taking, climbing.
const std::set<std::string> REACHING_VERBS = {"take", "touch", "climb", "climb up", "climb down"};

// A thing that the look or its examine reply places below, overhead, far
// off or across (looks.h; an examine that says it is out of reach too)
// that touching, taking or climbing reaches (agreement.h): each such verb
// fails, told what places it far. (What places it is read first: few
// things are far.)
void judge_look_reach(std::vector<pair_result *> &thing, const std::string &look) {
    auto reply_of = [](const pair_result *p) { return p->keln ? from_keln(p->x.reply) : p->x.reply; };
    // What each look met places far, read once.
    static std::map<std::string, std::map<std::string, std::string>> read;
    auto at = read.find(look);
    if (at == read.end()) at = read.emplace(look, far_placements(clauses_of(look, *thing_words), *thing_words)).first;
    const std::string &noun = thing.front()->noun;
    const auto far = at->second.find(noun);
    std::string placed = far == at->second.end() ? "" : "the look: " + far->second;
    for (const pair_result *e : thing)
        if (placed.empty() && e->verb == VERB_EXAMINE && answers_here(*e) && (e->c == THING_LINE || e->c == KIND_LINE)) {
            placed = placed_far(reply_of(e), noun, *thing_words, true);
            if (!placed.empty()) placed = "examine: " + placed;
            else if (says_far(reply_of(e), noun)) placed = "examine: " + reply_line(*e);
        }
    if (placed.empty()) return;
    for (pair_result *p : thing) {
        if (p->noun.empty() || !REACHING_VERBS.count(VERBS[p->verb].words) || !answers_here(*p) ||
            !says_reached(reply_of(p), p->noun))
            continue;
        p->fails |= 1u << C_LOOK_REACH;
        p->why[C_LOOK_REACH] = "placed far by " + placed;
    }
}

sweep_result run_sweep(const walkthrough &wt, const world &w, const lexicon &lx, const agreement_setup &agree) {
    const auto t0 = std::chrono::steady_clock::now();
    sweep_result r;
    std::set<int> looks_judged;                              // places whose "look" was weighed
    std::map<int, std::set<std::string>> reply_nouns_tried;  // by place, the nouns of replies typed
    std::map<int, std::map<std::string, std::vector<std::string>>> twins_known;  // by place and thing
    std::map<int, std::string> word_thing;  // by place, a thing named whose examine was understood
    // place -> thing -> the verbs typed on it there, a bit each (VERBS has
    // no more than 64); place -> the climbs typed alone there, a bit each
    std::map<int, std::map<std::string, uint64_t>> tried;
    std::map<int, unsigned> climbed;
    replayed rp;
    const long runs_before = runs_made();

    // Where each lead goes from the state `s`, typed alone: those that go
    // nowhere are dropped unless `keep` (a way the table says leads there,
    // which a guard may hold shut).
    auto follow_leads = [&](const snapshot &s, std::vector<lead> &leads, bool keep) {
        std::vector<lead> kept;
        for (lead l : leads) {
            const outcome m = run(s, {as_typed(s, l.way)});
            if (m.asked || !m.finished) continue;
            if (m.place != place_of(s)) l.place = m.place;
            else l.text = answer_text(m);
            if (l.place || keep) kept.push_back(l);
        }
        leads = kept;
    };

    // A way leads on only where its own word alone moves: followed, it
    // goes as the word alone goes (the place it goes to). A way whose word
    // alone moves nowhere leads nowhere (refusing it is right), unless the
    // things' table gives it two ways, where the reply asks which.
    // (The ways up and down stand for climbing up or down the thing.)
    auto leads_by_its_word = [&](const snapshot &s, const std::string &noun, fit &f) {
        if (f.kind != WAY && f.kind != OPENING) return;
        if (f.table_leads && f.leads.size() > 1) return;
        std::vector<lead> kept;
        for (const lead &l : f.leads)
            if (l.way == "u" || l.way == "up" || l.way == "d" || l.way == "down") kept.push_back(l);
        const outcome m = run(s, {as_typed(s, noun)});
        if (!m.asked && m.finished && m.place != place_of(s)) {
            lead l;
            l.way = noun;
            l.place = m.place;
            kept.push_back(l);
        }
        f.leads = kept;
    };

    // Types `command` from the looked state `s` as pair `p` (verb and noun
    // set): false when a question took it or the game did not read it.
    auto try_pair = [&](const snapshot &s, pair_result &p, bool travels, snapshot_ptr *after = nullptr) {
        p.x = run_past_question(s, command_of(p), p.noun, after, p.command, true);
        if (p.x.asked || !p.x.typed) return false;
        p.c = classify(p.x, p.place, travels, !p.noun.empty());
        p.keln = value_in(s, KV_DWARVISH) != 0;
        return true;
    };

    // Looks where the state stands and types each verb on each thing the
    // look names that it has not been typed on in that place yet, and each
    // climb the look invites. True when the look and every command were
    // made (no question took the command, the game went on): the place is
    // done with.
    auto look_and_try = [&](const snapshot &s, const origin &o) {
        const int place = place_of(s);
        snapshot_ptr looked;
        std::vector<std::string> look_typed;
        const outcome look = run_past_question(s, "look", "", &looked, look_typed);
        if (look.asked || !look.finished || !looked || question_of(*looked) != 0 || place_of(*looked) != place)
            return false;
        if (!r.reached.count(place)) r.reached[place] = o;
        bool complete = true;
        // What a looking turn changes: "look" itself here (once a place),
        // and each looking verb on each thing below.
        std::set<cell_key> every_turn;
        bool every_turn_known = false;
        auto weigh_looking = [&](const snapshot &before, const snapshot &after, pair_result &p) {
            // What every turn changes, from the looked state: a wait, and
            // a look again; for the look itself, a wait from where it was
            // typed too.
            const bool the_look = &before != looked.get();
            if (!every_turn_known) every_turn = turn_changes(*looked, true), every_turn_known = true;
            std::set<cell_key> turn = every_turn;
            if (the_look)
                for (const cell_key &k : turn_changes(before, false)) turn.insert(k);
            const std::vector<cell_change> cells = looking_changes(before, after, p.x, turn, w, the_look);
            if (agree.count_cells)
                for (const cell_change &c : changed_cells(before, after))
                    r.cells_changed[std::string(c.part) + " " + std::to_string(c.index) +
                                    (turn.count({c.part, c.index, c.word}) ? " (every turn)" : "")]++;
            if (cells.empty()) return false;
            p.fails |= 1u << C_LOOK_STATE;
            p.why[C_LOOK_STATE] = "changed: " + cells_told(cells);
            return true;
        };
        if (looks_judged.insert(place).second) {
            pair_result lp;
            lp.place = place;
            lp.typed_verb = "look";
            lp.from = o;
            lp.command = look_typed;
            lp.x = look;
            lp.c = THING_LINE;
            r.looks_weighed++;
            if (agree.count_cells) r.cells_changed["(turns)"]++;
            if (weigh_looking(s, *looked, lp)) r.more.push_back(std::move(lp));
        }
        std::set<std::string> unlisted, passed;
        const std::string seen = as_read(*looked, look.reply);
        std::map<std::string, std::string> &named = r.named[place];
        for (const std::string &noun : things_named(seen, lx, place, &unlisted, &passed)) {
            r.look_things.insert(noun);
            if (!named.count(noun)) named[noun] = sentence_naming(seen, noun), r.look_of[place][noun] = seen;
            uint64_t &typed_on = tried[place][noun];
            if (typed_on == (uint64_t(1) << VERBS.size()) - 1) continue;
            if (!r.fits[place].count(noun)) {
                fit made = fit_from_look(noun, sentence_naming(seen, noun));
                const reading rd = read_in(*looked, noun);
                if (rd.refno >= 0 && rd.exact) {
                    thing_here t;
                    in_state(*looked, [&] { t = thing_of(rd.refno); });
                    made = with_table(made, t, w);
                }
                follow_leads(*looked, made.leads, made.table_leads);
                leads_by_its_word(*looked, noun, made);
                r.fits[place].emplace(noun, made);
            }
            fit &f = r.fits[place].at(noun);
            for (size_t verb = 0; verb < VERBS.size(); verb++) {
                if (typed_on & (uint64_t(1) << verb)) continue;
                pair_result p;
                p.place = place;
                p.noun = noun;
                p.verb = verb;
                p.from = o;
                p.look = look_typed;
                const bool looking = LOOKING_VERBS.count(verb) > 0;
                snapshot_ptr after;
                if (!try_pair(*looked, p, VERBS[verb].travels, looking ? &after : nullptr)) {
                    complete = false;
                    continue;
                }
                typed_on |= uint64_t(1) << verb;
                // A silent move where the thing leads, or to the place the
                // thing names, answers any verb ("take path" going along
                // it; any command naming the lane at the cottage goes out
                // to the lane).
                auto moved_as_led = [&](pair_result &x) {
                    const bool along = std::any_of(f.leads.begin(), f.leads.end(),
                                                   [&](const lead &l) { return l.place && l.place == x.x.place; });
                    const auto to = w.places.find(x.x.place);
                    const bool named_place = to != w.places.end() && !sentence_naming(to->second.name, x.noun).empty();
                    if (x.c == UNANSWERED_LINE && x.x.texts.empty() && x.x.place != place && (along || named_place))
                        x.c = MOVE;
                };
                moved_as_led(p);
                // Writing that examining the thing shows is read by "read"
                // (examine comes first of the verbs).
                if (verb == VERB_EXAMINE && f.kind != WRITING && (p.c == THING_LINE || p.c == KIND_LINE) &&
                    shows_writing(as_read(*looked, p.x.reply)))
                    f.bears = true;
                p.naming = named[noun];
                p.fails = failures(p, f, w);
                if (fails_on(p, C_PLURAL))
                    p.why[C_PLURAL] = plural_as_one(p.keln ? from_keln(p.x.reply) : p.x.reply, p.noun, lx.things);
                if (looking && after) {
                    r.looking_weighed++;
                    if (agree.count_cells) r.cells_changed["(turns)"]++;
                    weigh_looking(*looked, *after, p);
                }
                if (verb == VERB_EXAMINE && p.c != NOT_READ && !word_thing.count(place)) word_thing[place] = noun;
                // The same verb on the thing's twin (its plural, or its
                // singular), where the reader knows the twin and the look
                // does not name it (twins both named are weighed after).
                if (!twins_known[place].count(noun)) {
                    std::vector<std::string> &known = twins_known[place][noun];
                    for (const std::string &t : twins_of(noun)) {
                        const reading rd = read_in(*looked, t);
                        if (rd.refno >= 0 && rd.exact && !named.count(t)) known.push_back(t);
                    }
                }
                for (const std::string &t : twins_known[place][noun]) {
                    pair_result q;
                    q.place = place;
                    q.noun = t;
                    q.verb = verb;
                    q.from = o;
                    q.look = look_typed;
                    if (!try_pair(*looked, q, VERBS[verb].travels)) continue;
                    moved_as_led(q);
                    r.twins_typed++;
                    if (!differ_in_kind(p, q)) continue;
                    q.fails = 1u << C_TWIN;
                    q.naming = named[noun];
                    q.why[C_TWIN] = "\"" + command_of(p) + "\": " + reply_line(p);
                    r.more.push_back(std::move(q));
                }
                // The nouns an examine or read reply written for the thing
                // names answer examine at least; a noun that only
                // qualifies another ("ash trees") is at least understood; a
                // comparison ("big as a barrel") names nothing.
                // (A stock or kind line is about no thing of the world.)
                if ((verb == VERB_EXAMINE || verb == VERB_READ) && p.c == THING_LINE && p.x.place == place) {
                    const std::string text = as_read(*looked, p.x.reply);
                    std::set<std::string> unheard;
                    std::vector<std::string> qualifiers;
                    const std::vector<std::string> heads =
                        things_named(text, lx, place, &unheard, nullptr, &qualifiers, true);
                    for (const std::string &u : unheard)
                        if (!r.reply_unlisted.count(u)) r.reply_unlisted[u] = {place, text};
                    std::vector<std::pair<std::string, bool>> nouns;
                    for (const std::string &n : heads) nouns.push_back({n, false});
                    for (const std::string &n : qualifiers) nouns.push_back({n, true});
                    for (const auto &[n, qualifier] : nouns) {
                        if (named.count(n) || !reply_nouns_tried[place].insert(n).second) continue;
                        pair_result q;
                        q.place = place;
                        q.noun = n;
                        q.verb = VERB_EXAMINE;
                        q.from = o;
                        q.look = look_typed;
                        if (!try_pair(*looked, q, false)) {
                            reply_nouns_tried[place].erase(n);
                            continue;
                        }
                        r.reply_nouns_typed++;
                        const bool fails =
                            q.c == NOT_READ || (!qualifier && (q.c == DENIED || q.c == UNANSWERED_LINE));
                        if (!fails) continue;
                        q.fails = 1u << C_REPLY_NOUN;
                        q.naming = sentence_naming(text, n);
                        q.why[C_REPLY_NOUN] = std::string(qualifier ? "qualifies a thing " : "") + "named by \"" + command_of(p) +
                                "\": " + q.naming;
                        r.more.push_back(std::move(q));
                    }
                }
                r.pairs.push_back(std::move(p));
            }
        }
        // "climb up" and "climb down" alone, where the look invites them
        // (or the table has a thing here lead up or down): they go where
        // "up" and "down" go, or answer with a line of their own.
        invitation in = climbs_invited(seen);
        for (const auto &[noun, f] : r.fits[place])
            for (const lead &l : f.leads) {
                if (!f.table_leads) continue;
                if (l.way == "up" && !in.up) in.up = true, in.up_sentence = "the table: the " + noun + " leads up";
                if (l.way == "down" && !in.down)
                    in.down = true, in.down_sentence = "the table: the " + noun + " leads down";
            }
        if (in.up || in.down) r.invited.emplace(place, in);
        for (const size_t verb : {VERB_CLIMB_UP, VERB_CLIMB_DOWN}) {
            const bool up = verb == VERB_CLIMB_UP;
            const unsigned bit = up ? 1u : 2u;
            if (!(up ? in.up : in.down) || (climbed[place] & bit)) continue;
            pair_result p;
            p.place = place;
            p.verb = verb;
            p.from = o;
            p.look = look_typed;
            if (!try_pair(*looked, p, true)) {
                complete = false;
                continue;
            }
            climbed[place] |= bit;
            p.naming = up ? in.up_sentence : in.down_sentence;
            std::vector<lead> way = {{up ? "u" : "d"}};
            follow_leads(*looked, way, true);
            p.fails = failures(p, fit{}, w);
            const bool moved = p.x.place != place;
            const int there = way.empty() ? p.x.place : way.front().place;
            if (moved ? p.x.place != there : p.c != THING_LINE && p.c != KIND_LINE) p.fails |= 1u << C_CLIMB;
            r.pairs.push_back(std::move(p));
        }
        // The words of the vocabulary, alone and with a thing named here:
        // none that the reader knows is called unknown.
        if (!agree.vocabulary.empty() && place % agree.word_every == 0 && !r.word_places.count(place)) {
            r.word_places.insert(place);
            const std::string thing = word_thing.count(place) ? word_thing.at(place) : "";
            for (const std::string &word : agree.vocabulary) {
                const reading rd = read_in(*looked, word);
                if (rd.refno < 0 || !rd.exact) continue;
                std::vector<std::string> nouns = {""};
                if (!thing.empty()) nouns.push_back(thing);
                for (const std::string &noun : nouns) {
                    pair_result q;
                    q.place = place;
                    q.noun = noun;
                    q.typed_verb = word;
                    q.from = o;
                    q.look = look_typed;
                    const std::string command = noun.empty() ? word : word + " " + noun;
                    q.command = {as_typed(*looked, command)};
                    q.x = run(*looked, q.command, as_typed(*looked, noun));
                    r.words_typed++;
                    const said *answer = answering(q.x);
                    const bool unknown =
                        answer && WORD_UNKNOWN.count(answer->text) && (noun.empty() || answer->held != KV_ARG2);
                    // With a thing and answered as a verb on it, by a line of
                    // the thing's or its kind's (not the stock line that
                    // says any word back: "you cannot fold the lane"), or by
                    // moving the player: the game knows the word as a verb.
                    if (!noun.empty()) {
                        auto &e = r.verbs_answered[word];
                        const reply_class c = classify(q.x, place, true, true);
                        e.typed++;
                        if (unknown || c == NOT_READ) e.refused++;
                        else if ((c == KIND_LINE || c == THING_LINE || c == MOVE) && e.answered++ == 0)
                            e.example = command_of(q) + "\" at " + std::to_string(place);
                    }
                    if (!unknown) continue;
                    q.c = NOT_READ;
                    q.keln = value_in(*looked, KV_DWARVISH) != 0;
                    r.words_unknown.push_back(std::move(q));
                }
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
    // A word the game answers as a verb somewhere, called unknown.
    for (pair_result &q : r.words_unknown) {
        // Known as a verb: answered as one on a thing at most places where
        // it was typed with one (not at a few places alone, whose own rows
        // may answer any command naming their things).
        const auto known = r.verbs_answered.find(q.typed_verb);
        if (known == r.verbs_answered.end() || 2 * known->second.answered <= known->second.typed) continue;
        q.fails = 1u << C_VERB_UNKNOWN;
        q.why[C_VERB_UNKNOWN] = "answered as a verb on a thing at " + std::to_string(known->second.answered) + " places, e.g. \"" +
                known->second.example;
        r.more.push_back(std::move(q));
    }
    r.words_unknown.clear();
    // By thing and place: the verbs that find it out of reach against
    // those that handle it; and twins both named, verb by verb.
    std::map<std::pair<int, std::string>, std::vector<pair_result *>> by_thing;
    for (pair_result &p : r.pairs)
        if (!p.noun.empty()) by_thing[{p.place, p.noun}].push_back(&p);
    for (auto &[thing, pairs] : by_thing) {
        judge_reach(pairs);
        const auto &[place, noun] = thing;
        const std::string &look = r.look_of[place][noun];
        judge_elsewhere(pairs, look);
        judge_look_reach(pairs, look);
        if (!is_plural(noun)) continue;
        const auto one = by_thing.find({place, singular_of(noun)});
        if (one == by_thing.end()) continue;
        for (pair_result *p : pairs)
            for (const pair_result *q : one->second)
                if (q->verb == p->verb && differ_in_kind(*q, *p)) {
                    pair_result twin = *p;
                    twin.fails = 1u << C_TWIN;
                    twin.why.clear();
                    twin.why[C_TWIN] = "\"" + command_of(*q) + "\": " + reply_line(*q);
                    r.more.push_back(std::move(twin));
                    break;
                }
    }
    // Each command of its own once: a twin typed beside its word may later
    // be named by a look too.
    std::set<std::pair<std::string, unsigned>> kept;
    r.more.erase(std::remove_if(r.more.begin(), r.more.end(),
                                [&](const pair_result &q) { return !kept.insert({key(q), q.fails}).second; }),
                 r.more.end());
    r.runs = runs_made() - runs_before;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

// ---- The vocabulary alone ------------------------------------------------------------

// The words of the vocabulary file that are words (not objects nor places),
// as matched, but the program's own and those kept out of matching ("!").
std::vector<std::string> vocabulary_words(const std::string &path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> out;
    std::set<std::string> seen;
    std::string l;
    while (std::getline(in, l)) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream f(l);
        std::string matched, shown, refno, type;
        if (!(f >> matched >> shown >> refno >> type) || type != "word") continue;
        if (matched[0] == '!' || PROGRAM_WORDS.count(matched) || !seen.insert(matched).second) continue;
        out.push_back(matched);
    }
    return out;
}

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

// "254-listen-to-stream.cmd", "254-climb-up.cmd"
std::string file_name(const pair_result &p) {
    std::string command = command_of(p);
    std::replace(command.begin(), command.end(), ' ', '-');
    return std::to_string(p.place) + "-" + command + ".cmd";
}

// The command file that reaches the pair's state in the real program and
// types the failing command.
void write_reproducer(const std::string &path, const walkthrough &wt, const pair_result &p, const world &w) {
    std::ofstream out(path);
    out << wt.seed << "\n";
    out << "# Place " << p.place << " (" << w.places.at(p.place).name << "): \"" << command_of(p)
        << "\" fails (" << criteria_of(p) << "): " << reply_line(p) << "\n";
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

// A pair as a list of known failures holds it: "PLACE NOUN VERB", with "-"
// for the noun of a climb typed alone.
std::string key(int place, const std::string &noun, const std::string &verb) {
    return std::to_string(place) + " " + (noun.empty() ? "-" : noun) + " " + verb;
}
std::string key(const pair_result &p) { return key(p.place, p.noun, verb_words(p)); }

// The pairs of one list: lines "PLACE NOUN: VERB, VERB ..." (the verbs that
// fail on that thing there), with "#" comments. A verb is one of VERBS, or
// with `any_verb` any words (a word of the vocabulary, "look"). With
// `reasons`, each pair's reason: the last comment line alone before it
// that begins "## " (the lists of the criteria of agreement are grouped by
// reason under such headings).
std::set<std::string> read_known_pairs(const std::string &path, bool any_verb = false,
                                       std::map<std::string, std::string> *reasons = nullptr) {
    std::set<std::string> known;
    std::string reason;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string l;
    while (std::getline(in, l)) {
        if (l.rfind("## ", 0) == 0) reason = trimmed(l.substr(3));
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
            if (!any_verb && std::none_of(VERBS.begin(), VERBS.end(), [&](const verb_phrase &v) { return v.words == verb; }))
                throw std::runtime_error(path + ": \"" + verb + "\" is none of the sweep's verbs");
            known.insert(key(place, noun == "-" ? "" : noun, verb));
            if (reasons) (*reasons)[key(place, noun == "-" ? "" : noun, verb)] = reason;
        }
    }
    return known;
}

using known_lists = std::vector<std::set<std::string>>;  // by criterion

// ---- The report ----------------------------------------------------------------------------

// The counts of a set of pairs: every reply by class; the replies that
// pass by class; the failing pairs, in all and by criterion.
struct tally {
    std::set<int> places;
    int pairs = 0, failing = 0;
    int by_class[NCLASSES] = {};
    int passing[NCLASSES] = {};
    int by_criterion[NCRITERIA] = {};
    void add(const pair_result &p) {
        pairs++;
        by_class[p.c]++;
        if (p.fails) failing++;
        else passing[p.c]++;
        for (int c = 0; c < NCRITERIA; c++)
            if (fails_on(p, criterion(c))) by_criterion[c]++;
    }
};

std::string cell(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string cell(const char *format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string percent(int part, int whole) { return whole ? cell("%5.1f%%", 100.0 * part / whole) : "     -"; }

// The replies by class, every reply, by verb.
void print_classes(std::ostream &out, const std::vector<tally> &verbs, const tally &all) {
    out << cell("%-11s %6s", "verb", "pairs");
    for (int c = 0; c < NCLASSES; c++) out << cell(" %8.8s", CLASS_NAMES[c]);
    out << "\n";
    auto row = [&](const std::string &name, const tally &t) {
        out << cell("%-11s %6d", name.c_str(), t.pairs);
        for (int c = 0; c < NCLASSES; c++) out << cell(" %8d", t.by_class[c]);
        out << "\n";
    };
    for (size_t v = 0; v < VERBS.size(); v++) row(VERBS[v].words, verbs[v]);
    row("all", all);
}

// The replies that pass by class, the failing pairs, and the share of the
// stock line among all the replies, by verb.
void print_passing(std::ostream &out, const std::vector<tally> &verbs, const tally &all) {
    out << cell("%-11s %6s %6s %6s %6s %6s %8s %11s\n", "verb", "pairs", "stock", "kind", "thing", "move", "failing",
                "stock share");
    auto row = [&](const std::string &name, const tally &t) {
        out << cell("%-11s %6d %6d %6d %6d %6d %8d %11s\n", name.c_str(), t.pairs, t.passing[STOCK_LINE],
                    t.passing[KIND_LINE], t.passing[THING_LINE], t.passing[MOVE], t.failing,
                    percent(t.by_class[STOCK_LINE], t.pairs).c_str());
    };
    for (size_t v = 0; v < VERBS.size(); v++) row(VERBS[v].words, verbs[v]);
    row("all", all);
}

// The failing pairs by criterion, by verb (a pair may fail on several).
void print_criteria(std::ostream &out, const std::vector<tally> &verbs, const tally &all, const tally &climbs) {
    out << cell("%-11s %7s", "verb", "failing");
    for (int c = 0; c < NCRITERIA; c++) out << cell(" %9.9s", CRITERION_NAMES[c]);
    out << "\n";
    auto row = [&](const std::string &name, const tally &t) {
        out << cell("%-11s %7d", name.c_str(), t.failing);
        for (int c = 0; c < NCRITERIA; c++) out << cell(" %9d", t.by_criterion[c]);
        out << "\n";
    };
    for (size_t v = 0; v < VERBS.size(); v++) row(VERBS[v].words, verbs[v]);
    row("all pairs", all);
    row("climbs", climbs);
}

// The pairs on things, by verb, and the climbs typed alone.
struct tallies {
    tally all, climbs;
    std::vector<tally> verbs = std::vector<tally>(VERBS.size());
    std::map<std::string, tally> regions;
};

tallies count(const sweep_result &r, const world &w) {
    tallies t;
    for (const auto &[place, o] : r.reached) {
        t.all.places.insert(place);
        t.regions[w.places.at(place).region].places.insert(place);
    }
    for (const pair_result &p : r.pairs) {
        if (p.noun.empty()) {
            t.climbs.add(p);
            continue;
        }
        t.regions[w.places.at(p.place).region].add(p);
        t.verbs[p.verb].add(p);
        t.all.add(p);
    }
    return t;
}

void print_counts(std::ostream &out, const sweep_result &r, const world &w, const tallies &t) {
    std::map<std::string, int> described;
    for (const auto &[place, info] : w.places) described[info.region]++;
    out << cell("%-11s %7s %7s %6s %7s", "region", "places", "reached", "pairs", "failing");
    for (int c = 0; c < NCLASSES; c++) out << cell(" %8.8s", CLASS_NAMES[c]);
    out << "\n";
    auto row = [&](const std::string &name, int places, const tally &tl) {
        out << cell("%-11s %7d %7zu %6d %7d", name.c_str(), places, tl.places.size(), tl.pairs, tl.failing);
        for (int c = 0; c < NCLASSES; c++) out << cell(" %8d", tl.by_class[c]);
        out << "\n";
    };
    for (const auto &[region, n] : described) row(region, n, t.regions.count(region) ? t.regions.at(region) : tally{});
    row("all", int(w.places.size()), t.all);

    out << "\nEvery reply by class, by verb:\n";
    print_classes(out, t.verbs, t.all);
    out << "\nThe replies that pass by class, the failing pairs, and the share of the stock line among all replies, "
           "by verb:\n";
    print_passing(out, t.verbs, t.all);
    out << "\nThe failing pairs by criterion (a pair may fail on several), by verb; then the climbs typed alone where "
           "the look invites them ("
        << t.climbs.pairs << "):\n";
    print_criteria(out, t.verbs, t.all, t.climbs);
    (void)r;
}

// Who said a text: the procedure of a place, a word or an object, or the
// turn cycle itself (its dispatch and last replies).
std::string said_by(int by, const world &w) {
    if (by == 0) return "turn cycle";
    const char *kind = by <= LAST_OBJECT ? "object" : by <= LAST_PLACE ? "place" : "word";
    return std::string(kind) + " " + std::to_string(by) + (w.names.count(by) ? " (" + w.names.at(by) + ")" : "");
}

std::string example_line(const pair_result &p, const world &w) {
    return cell("%4d %-24.24s %-24s %-14s %4d %s", p.place, w.places.at(p.place).name.c_str(),
                command_of(p).c_str(), CLASS_NAMES[p.c], answer_text(p.x), reply_line(p).substr(0, 100).c_str());
}

// For each criterion, its failing pairs and `n` of them spread over the
// list (so over places and verbs).
void print_examples(std::ostream &out, const std::vector<const pair_result *> &failing, const world &w, size_t n) {
    for (int c = 0; c < NCRITERIA; c++) {
        std::vector<const pair_result *> these;
        for (const pair_result *p : failing)
            if (fails_on(*p, criterion(c))) these.push_back(p);
        out << "\n" << CRITERION_NAMES[c] << ": " << these.size() << " pairs"
            << (these.empty() ? "" : "; place, command, class, text, the reply's first line:") << "\n";
        const size_t step = std::max<size_t>(1, these.size() / n);
        for (size_t i = 0, shown = 0; i < these.size() && shown < n; i += step, shown++)
            out << "  " << example_line(*these[i], w) << "\n";
    }
}

// The largest groups of failing pairs: by the text that answered (with the
// procedure that said it), and by place.
void print_top_groups(std::ostream &out, const std::vector<const pair_result *> &failing, const world &w, size_t n) {
    struct group {
        int count = 0;
        std::set<size_t> verbs;
        std::set<int> places;
        const pair_result *example = nullptr;
    };
    std::map<std::pair<int, int>, group> by_text;
    std::map<int, group> by_place;
    for (const pair_result *p : failing) {
        const said *s = answering(p->x);
        for (group *g : {&by_text[{s ? s->text : 0, s ? s->by : -1}], &by_place[p->place]}) {
            if (g->count++ == 0) g->example = p;
            g->verbs.insert(p->verb);
            g->places.insert(p->place);
        }
    }
    auto largest = [n](auto &groups) {
        std::vector<std::pair<typename std::decay_t<decltype(groups)>::key_type, const group *>> order;
        for (const auto &[k, g] : groups) order.push_back({k, &g});
        std::stable_sort(order.begin(), order.end(),
                         [](const auto &a, const auto &b) { return a.second->count > b.second->count; });
        if (order.size() > n) order.resize(n);
        return order;
    };
    out << "\nThe largest groups of failing pairs by the text that answered: count, text, said by, verbs, places; "
           "one pair\n";
    for (const auto &[k, g] : largest(by_text))
        out << cell("%6d %4d %-30.30s %3zu %4zu  e.g. %d \"%s\": %s\n", g->count, k.first,
                    k.second < 0 ? "(a move, or nothing said)" : said_by(k.second, w).c_str(), g->verbs.size(),
                    g->places.size(), g->example->place, command_of(*g->example).c_str(),
                    reply_line(*g->example).substr(0, 80).c_str());
    out << "\nThe places with the most failing pairs: count, place, verbs; one pair\n";
    for (const auto &[place, g] : largest(by_place))
        out << cell("%6d %4d %-26.26s %3zu  e.g. \"%s\": %s\n", g->count, place, w.places.at(place).name.c_str(),
                    g->verbs.size(), command_of(*g->example).c_str(),
                    reply_line(*g->example).substr(0, 80).c_str());
}

// Pairs grouped by verb, class, the text that answered and who said it,
// the largest groups first, each with one pair.
void print_groups(std::ostream &out, const std::vector<const pair_result *> &pairs, const world &w,
                  const std::string &which) {
    struct group {
        int count = 0;
        const pair_result *example = nullptr;
    };
    std::map<std::tuple<std::string, int, int, reply_class, unsigned>, group> groups;
    for (const pair_result *p : pairs) {
        const said *s = answering(p->x);
        group &g = groups[{verb_words(*p), s ? s->text : 0, s ? s->by : -1, p->c, p->fails}];
        if (g.count++ == 0) g.example = p;
    }
    std::vector<std::pair<const std::tuple<std::string, int, int, reply_class, unsigned> *, const group *>> order;
    for (const auto &[k, g] : groups) order.push_back({&k, &g});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.second->count > b.second->count; });
    out << "\n" << which << " by verb, the text that answered and who said it (" << groups.size()
        << " groups): count, verb, class, text, said by, criteria; one pair: place, command, the reply's first "
           "line\n";
    for (const auto &[k, g] : order) {
        const auto &[verb, text, by, c, fails] = *k;
        out << cell("%6d %-10s %-8.8s %4d %-30.30s %-24s  e.g. %d \"%s\": %s\n", g->count, verb.c_str(),
                    CLASS_NAMES[c], text, by < 0 ? "-" : said_by(by, w).c_str(), criteria_of(*g->example).c_str(),
                    g->example->place, command_of(*g->example).c_str(),
                    reply_line(*g->example).substr(0, 90).c_str());
    }
}

struct options {
    std::string walkthrough, known_dir, known_words, report, figures, reproducers, program, worklist;
    int words_every = 16;  // the vocabulary's words at one place in sixteen (make sweep: every place)
    bool state_cells = false;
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

// What the sweep judged things to be: the ways whose look says where they
// lead, the writings.
std::string fit_summary(const sweep_result &r) {
    int ways = 0, led = 0, by_table = 0, two = 0, openings = 0, writings = 0;
    for (const auto &[place, fits] : r.fits)
        for (const auto &[noun, f] : fits) {
            if (f.kind == WAY) ways++;
            if (f.kind == OPENING) openings++;
            if ((f.kind == WAY || f.kind == OPENING) && !f.leads.empty()) led++;
            if ((f.kind == WAY || f.kind == OPENING) && f.table_leads) by_table++;
            if ((f.kind == WAY || f.kind == OPENING) && f.leads.size() > 1) two++;
            if (f.kind == WRITING || f.bears) writings++;
        }
    return cell("Things judged by what they are: %d ways and %d openings, %d of them leading on from here (%d by "
                "the things' table, %d two ways or more), %d writings; %zu places whose look invites a climb.\n",
                ways, openings, led, by_table, two, writings, r.invited.size());
}

// How many replies to "look under" and "look behind" are the examine's
// reply to the same thing, word for word, of how many.
std::string under_and_behind(const sweep_result &r) {
    std::map<std::pair<int, std::string>, const std::string *> examined;
    for (const pair_result &p : r.pairs)
        if (p.verb == VERB_EXAMINE) examined[{p.place, p.noun}] = &p.x.reply;
    int same[2] = {}, all[2] = {};
    for (const pair_result &p : r.pairs) {
        if (p.verb != VERB_LOOK_UNDER && p.verb != VERB_LOOK_BEHIND) continue;
        const int i = p.verb == VERB_LOOK_BEHIND;
        const auto e = examined.find({p.place, p.noun});
        all[i]++;
        if (e != examined.end() && *e->second == p.x.reply) same[i]++;
    }
    return cell("\"look under\" answers as \"examine\" does in %d pairs of %d, \"look behind\" in %d of %d.\n", same[0],
                all[0], same[1], all[1]);
}

// The head of the report: what was swept, and how long it took.
std::string heading(const findings &f) {
    const sweep_result &r = f.r;
    std::ostringstream out;
    out << "World sweep: " << r.states << " states of the walkthrough, " << r.ways.size() << " ways tried from each, "
        << VERBS.size() << " verbs typed on each thing a look names, " << r.runs << " commands run in "
        << cell("%.1f", r.seconds) << " s.\n";
    out << "Places described " << f.w.places.size() << ", reached " << r.reached.size() << ".";
    std::vector<int> missed;
    for (const auto &[place, info] : f.w.places)
        if (!r.reached.count(place)) missed.push_back(place);
    if (!missed.empty()) {
        out << " Not reached:";
        for (int p : missed) out << " " << p << " (" << f.w.places.at(p).name << ")";
    }
    out << "\n" << fit_summary(r) << under_and_behind(r);
    out << "Agreement: " << r.looks_weighed << " looks and " << r.looking_weighed
        << " looking verbs weighed for what they change; " << r.twins_typed << " commands on a twin, "
        << r.reply_nouns_typed << " on a noun of an examine or read reply; " << r.words_typed
        << " words of the vocabulary typed (alone and with a thing) at " << r.word_places.size() << " places.\n";
    if (!r.reply_unlisted.empty()) {
        out << "Words of examine and read replies in neither word list (" << r.reply_unlisted.size() << "):";
        for (const auto &[word, where] : r.reply_unlisted) out << " " << word;
        out << "\n";
    }
    return out.str();
}

// The report: the counts, the failures by criterion and the largest
// groups, the failure groups by verb, the failing nouns, the failing pairs
// (or every pair) with their reproducers, the misread words.
std::string report(findings &f, const options &o, const known_lists &known) {
    const sweep_result &r = f.r;
    std::ostringstream out;
    out << heading(f);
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
    const tallies t = count(r, f.w);
    print_counts(out, r, f.w, t);
    print_top_groups(out, f.failing, f.w, 20);
    out << "\nFailing pairs by criterion, with examples:\n";
    print_examples(out, f.failing, f.w, 10);

    std::vector<const pair_result *> grouped = f.failing;
    if (o.list_all) {
        grouped.clear();
        for (const pair_result &p : r.pairs) grouped.push_back(&p);
    }
    print_groups(out, grouped, f.w, o.list_all ? "Every pair" : "Failing pairs");

    std::map<std::string, int> by_noun;
    for (const pair_result *p : f.failing)
        if (!p->noun.empty()) by_noun[p->noun]++;
    std::vector<std::pair<int, std::string>> nouns;
    for (const auto &[noun, n] : by_noun) nouns.push_back({-n, noun});
    std::sort(nouns.begin(), nouns.end());
    out << "\nFailing nouns, the most frequent first:";
    for (size_t i = 0; i < nouns.size(); i++)
        out << (i % 8 == 0 ? "\n " : "") << " " << nouns[i].second << " " << -nouns[i].first;

    const std::vector<const pair_result *> &listed = grouped;
    out << "\n\n" << (o.list_all ? "Every pair" : "Failing pairs")
        << ": place, name, the command, class, the text that answers, the reply's first line, the criteria";
    if (!o.reproducers.empty()) out << ", reproducer";
    out << "; under the first pair of a thing, the sentence of the look that names it";
    out << "\n";
    const pair_result *last = nullptr;
    for (const pair_result *p : listed) {
        const bool new_thing = !last || last->place != p->place || last->noun != p->noun;
        if (new_thing) out << "          named in: " << p->naming << "\n";
        last = p;
        out << example_line(*p, f.w);
        if (p->fails) out << "  [" << criteria_of(*p) << "]";
        // A reproducer for each failure not listed; without the lists, for
        // each failure of the first criteria (the criteria of agreement fail
        // in their thousands today: their lists and the worklist tell them).
        bool unknown = false;
        for (int c = 0; c < NCRITERIA; c++)
            if (fails_on(*p, criterion(c)) && !known[size_t(c)].count(key(*p)) && (o.check_known || c < C_REACH))
                unknown = true;
        if (unknown && !o.reproducers.empty()) {
            const std::string path = o.reproducers + "/" + file_name(*p);
            write_reproducer(path, f.wt, *p, f.w);
            f.reproducer_of[p] = path;
            out << "  " << path;
        }
        out << "\n";
        if (!p->why.empty()) out << "            " << whys(*p) << "\n";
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

// The figures alone: by verb, every reply by class, the replies that pass
// by class and the share of the stock line; the failures by criterion,
// with ten examples each.
std::string figures(const findings &f) {
    std::ostringstream out;
    out << heading(f) << "\n";
    const tallies t = count(f.r, f.w);
    out << "Every reply by class, by verb:\n";
    print_classes(out, t.verbs, t.all);
    out << "\nThe replies that pass by class, the failing pairs, and the share of the stock line among all replies, "
           "by verb:\n";
    print_passing(out, t.verbs, t.all);
    out << "\nThe failing pairs by criterion (a pair may fail on several), by verb; then the climbs typed alone where "
           "the look invites them ("
        << t.climbs.pairs << "):\n";
    print_criteria(out, t.verbs, t.all, t.climbs);
    out << "\nFailing pairs by criterion, with ten examples each:\n";
    print_examples(out, f.failing, f.w, 10);
    print_top_groups(out, f.failing, f.w, 20);
    out << "\nIn all: " << f.r.pairs.size() << " pairs (" << t.all.pairs << " on things, " << t.climbs.pairs
        << " climbs alone), " << f.failing.size() << " failing.\n";
    return out.str();
}

// The failures held against the lists of known ones: 1 when one is not
// listed. Listed ones that pass now are told, and do not fail the sweep.
int compare_with_known(findings &f, const options &o, const known_lists &known) {
    int status = 0;
    for (int c = 0; c < NCRITERIA; c++) {
        const std::string file = o.known_dir + "/" + CRITERION_FILES[c];
        std::vector<const pair_result *> fresh;
        std::set<std::string> failing_keys;
        for (const pair_result *p : f.failing) {
            if (!fails_on(*p, criterion(c))) continue;
            failing_keys.insert(key(*p));
            if (!known[size_t(c)].count(key(*p))) fresh.push_back(p);
        }
        if (!fresh.empty()) {
            std::printf("\n%s: failing pairs not in %s (%zu):\n", CRITERION_NAMES[c], file.c_str(), fresh.size());
            for (const pair_result *p : fresh) {
                std::printf("  %d %s: %s  # %s %d: %s%s%s\n", p->place, p->noun.empty() ? "-" : p->noun.c_str(),
                            verb_words(*p).c_str(), CLASS_NAMES[p->c], answer_text(p->x),
                            reply_line(*p).c_str(), f.reproducer_of.count(p) ? "  " : "",
                            f.reproducer_of.count(p) ? f.reproducer_of[p].c_str() : "");
                if (p->why.count(c)) std::printf("      %s\n", p->why.at(c).c_str());
            }
            status = 1;
        }
        std::vector<std::string> passing;
        for (const std::string &k : known[size_t(c)]) {
            // The vocabulary's words are typed at a sample of the places
            // (--words-every): a pair listed at another place was not tried.
            if (c == C_VERB_UNKNOWN && !f.r.word_places.count(std::stoi(k))) continue;
            if (!failing_keys.count(k)) passing.push_back(k);
        }
        if (!passing.empty()) {
            std::printf("\n%s: listed in %s and no longer failing (world_sweep --write-known shortens the list): "
                        "%zu pairs%s\n",
                        CRITERION_NAMES[c], file.c_str(), passing.size(), passing.size() > 20 ? ", the first 20:" : ":");
            for (size_t i = 0; i < passing.size() && i < 20; i++) std::printf("  %s\n", passing[i].c_str());
        }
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

// A list of a criterion of agreement, written afresh: its head as it was
// (the comment lines before the first heading), then the pairs that fail
// under the heading of the reason each was listed for, and the pairs not
// listed yet under "fault: to be mended".
void write_reasoned_list(const findings &f, const options &o, int c) {
    const std::string path = o.known_dir + "/" + CRITERION_FILES[c];
    std::map<std::string, std::string> reasons;
    std::string head;
    {
        std::ifstream in(path);
        std::string l;
        while (std::getline(in, l) && l.rfind("## ", 0) != 0 && (l.empty() || l[0] == '#')) head += l + "\n";
        while (head.size() > 1 && head.compare(head.size() - 2, 2, "\n\n") == 0) head.pop_back();
    }
    if (std::filesystem::exists(path)) read_known_pairs(path, true, &reasons);
    std::map<std::string, std::map<std::pair<int, std::string>, std::vector<std::string>>> by_reason;
    std::set<std::string> written;
    for (const pair_result *p : f.failing) {
        if (!fails_on(*p, criterion(c)) || !written.insert(key(*p)).second) continue;
        const auto listed = reasons.find(key(*p));
        const std::string reason = listed == reasons.end() || listed->second.empty() ? "fault: to be mended" : listed->second;
        by_reason[reason][{p->place, p->noun.empty() ? "-" : p->noun}].push_back(verb_words(*p));
    }
    // Pairs of places where the words were not typed stay as they were.
    if (c == C_VERB_UNKNOWN)
        for (const auto &[k, reason] : reasons) {
            std::istringstream ks(k);
            int place = 0;
            std::string noun, verb;
            ks >> place >> noun;
            std::getline(ks, verb);
            if (f.r.word_places.count(place) || !written.insert(k).second) continue;
            by_reason[reason.empty() ? "fault: to be mended" : reason][{place, noun}].push_back(trimmed(verb));
        }
    // The faults first, then the other reasons.
    std::vector<std::string> order;
    for (const auto &[reason, things] : by_reason)
        if (reason.rfind("fault", 0) == 0) order.push_back(reason);
    for (const auto &[reason, things] : by_reason)
        if (reason.rfind("fault", 0) != 0) order.push_back(reason);
    std::ofstream out(path);
    out << head;
    for (const std::string &reason : order) {
        const auto &things = by_reason.at(reason);
        out << "\n## " << reason << "\n";
        for (const auto &[thing, verbs] : things) {
            out << thing.first << " " << thing.second << ":";
            for (size_t i = 0; i < verbs.size(); i++) out << (i ? ", " : " ") << verbs[i];
            out << "\n";
        }
    }
}

void write_known_lists(const findings &f, const options &o) {
    for (int c = 0; c < NCRITERIA; c++) {
        if (c >= C_REACH) {
            write_reasoned_list(f, o, c);
            continue;
        }
        std::ofstream out(o.known_dir + "/" + CRITERION_FILES[c]);
        out << "# Pairs of a place, a thing its look names and a verb typed on it that fail\n"
               "# the world sweep (tests/sweep/sweep.cpp) today as \""
            << CRITERION_NAMES[c]
            << "\", as\n"
               "# \"PLACE THING: VERB, VERB\" (\"-\" for a climb typed alone): the sweep fails on\n"
               "# any other. Mend a pair, then take it off the list (the sweep tells which\n"
               "# listed pairs pass; --write-known writes the lists afresh).\n";
        std::map<std::pair<int, std::string>, std::vector<const pair_result *>> by_thing;
        for (const pair_result *p : f.failing)
            if (fails_on(*p, criterion(c))) by_thing[{p->place, p->noun.empty() ? "-" : p->noun}].push_back(p);
        for (const auto &[thing, pairs] : by_thing) {
            out << thing.first << " " << thing.second << ":";
            for (size_t i = 0; i < pairs.size(); i++) out << (i ? ", " : " ") << verb_words(*pairs[i]);
            out << "\n";
        }
    }
    std::ofstream words(o.known_words);
    words << "# Thing words the game prints that the reader takes for another word today\n"
             "# (world_sweep --misreadings): the sweep fails on any other.\n";
    for (const misreading &m : f.misread_words) words << m.word << "  # read as " << m.read_as << "\n";
}

// The faults of the criteria of agreement, for those who mend the world:
// each failing pair that its list does not give another reason for (or
// does not list), by criterion and place, with the reply and what it
// contradicts.
void write_worklist(const findings &f, const options &o) {
    std::ofstream out(o.worklist);
    out << "# The world sweep's worklist: faults of agreement\n\n"
           "Written by `world_sweep --worklist` (tests/sweep/sweep.cpp). Each line: place (name), the command, "
           "its reply, and what contradicts it. A pair its known list gives a reason other than \"fault: to be "
           "mended\" is left out.\n";
    for (int c = C_REACH; c < NCRITERIA; c++) {
        std::map<std::string, std::string> reasons;
        const std::string path = o.known_dir + "/" + CRITERION_FILES[c];
        if (std::filesystem::exists(path)) read_known_pairs(path, true, &reasons);
        std::vector<const pair_result *> faults;
        for (const pair_result *p : f.failing) {
            if (!fails_on(*p, criterion(c))) continue;
            const auto r = reasons.find(key(*p));
            if (r != reasons.end() && !r->second.empty() && r->second.rfind("fault", 0) != 0) continue;
            faults.push_back(p);
        }
        std::stable_sort(faults.begin(), faults.end(),
                         [](const pair_result *a, const pair_result *b) { return a->place < b->place; });
        out << "\n## " << CRITERION_NAMES[c] << " (" << faults.size() << " pairs)\n\n";
        for (const pair_result *p : faults)
            out << "- " << p->place << " (" << f.w.places.at(p->place).name << "), \"" << command_of(*p) << "\": "
                << reply_line(*p) << (p->why.count(c) ? " -- " + p->why.at(c) : "") << "\n";
    }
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
// with the sentence that printed it, what the sweep takes each thing for
// (a way and the ways it leads, an opening, a writing), and the climbs
// the look invites.
void list_things(const findings &f) {
    static const char *const FIT_NAMES[] = {"", " (way", " (opening", " (writing"};
    for (const auto &[place, info] : f.w.places) {
        const auto named = f.r.named.find(place);
        const auto passed = f.r.passed_over.find(place);
        if (named == f.r.named.end() && passed == f.r.passed_over.end()) continue;
        std::printf("%d %s\n", place, info.name.c_str());
        if (named != f.r.named.end())
            for (const auto &[noun, sentence] : named->second) {
                std::string what;
                const auto fits = f.r.fits.find(place);
                if (fits != f.r.fits.end() && fits->second.count(noun)) {
                    const fit &ft = fits->second.at(noun);
                    what = FIT_NAMES[ft.kind];
                    for (size_t i = 0; i < ft.leads.size(); i++)
                        what += (i ? ", " : ": leads ") + ft.leads[i].way + " to " + std::to_string(ft.leads[i].place);
                    if (!what.empty()) what += ")";
                }
                std::printf("  thing %s%s\t%s\n", noun.c_str(), what.c_str(), sentence.c_str());
            }
        if (passed != f.r.passed_over.end())
            for (const auto &[noun, sentence] : passed->second)
                std::printf("  not here %s\t%s\n", noun.c_str(), sentence.c_str());
        const auto in = f.r.invited.find(place);
        if (in != f.r.invited.end()) {
            if (in->second.up) std::printf("  climb up\t%s\n", in->second.up_sentence.c_str());
            if (in->second.down) std::printf("  climb down\t%s\n", in->second.down_sentence.c_str());
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    const std::string root = SOURCE_DIR;
    options o;
    o.walkthrough = root + "/tests/transcripts/walkthrough.cmd";
    o.known_dir = root + "/tests/sweep";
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
        else if (a == "--state-cells") o.state_cells = true;
        else if (a == "--worklist" && has_value) o.worklist = argv[++i];
        else if (a == "--words-every" && has_value) o.words_every = std::max(1, std::atoi(argv[++i]));
        else if (a == "--report" && has_value) o.report = argv[++i];
        else if (a == "--figures" && has_value) o.figures = argv[++i];
        else if (a == "--reproducers" && has_value) o.reproducers = argv[++i];
        else if (a == "--program" && has_value) o.program = argv[++i];
        else if (a == "--verify" && has_value) o.verify = std::atoi(argv[++i]);
        else if (a == "--walkthrough" && has_value) o.walkthrough = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: world_sweep [--known] [--report FILE] [--figures FILE] [--reproducers DIR]\n"
                         "                   [--all] [--program ZENDRY --verify N] [--write-known]\n"
                         "                   [--words] [--things] [--misreadings] [--walkthrough FILE]\n"
                         "                   [--words-every N] [--worklist FILE] [--state-cells]\n");
            return 2;
        }
    }

    const world w = read_world(root);
    const lexicon lx = read_lexicon(root + "/tests/sweep");
    for (const std::string &tv : place_itself_misplaced(root + "/game/text/shared-things.fab")) {
        std::fprintf(stderr, "the place-itself reply %s is no longer the room's pair in shared-things.fab\n",
                     tv.c_str());
        return 2;
    }
    for (const auto &[place, nouns] : lx.not_here)
        if (!w.places.count(place)) {
            std::fprintf(stderr, "not-things-by-place.txt: %d is no described place\n", place);
            return 2;
        }
    known_lists known(NCRITERIA);
    if (o.check_known)
        for (int c = 0; c < NCRITERIA; c++)
            known[size_t(c)] = read_known_pairs(o.known_dir + "/" + CRITERION_FILES[c], c >= C_REACH);
    const walkthrough wt = read_walkthrough(o.walkthrough);
    agreement_setup agree;
    agree.vocabulary = vocabulary_words(root + "/game/text/vocabulary.voc");
    agree.word_every = o.words_every;
    agree.count_cells = o.state_cells;
    thing_words = &lx.things;
    const sweep_result r = run_sweep(wt, w, lx, agree);
    if (o.state_cells) {
        std::vector<std::pair<long, std::string>> order;
        for (const auto &[c, n] : r.cells_changed) order.push_back({-n, c});
        std::sort(order.begin(), order.end());
        for (const auto &[n, c] : order) std::printf("%8ld %s\n", -n, c.c_str());
        return 0;
    }
    findings f{w, wt, r, {}, {}, {}, {}, {}, {}, {}};
    for (const pair_result &p : r.pairs)
        if (p.fails) f.failing.push_back(&p);
    for (const pair_result &p : r.more) f.failing.push_back(&p);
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
    if (!o.figures.empty()) std::ofstream(o.figures) << figures(f);
    const size_t summary = text.find("\nThe largest groups of failing pairs");
    std::fwrite(text.data(), 1, whole ? text.size() : std::min(summary, text.size()), stdout);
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
    if (!o.worklist.empty()) write_worklist(f, o);
    if (o.verify > 0 && !o.program.empty() && !f.failing.empty()) status |= verify_sample(f, o, root);
    return status;
}
