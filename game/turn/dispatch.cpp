// Dispatch, the fifth part of the REPEAT chain: carries the command read by
// the reading part to the procedure of the place here, then to the
// procedure of its first word, and ends every command that nobody took with
// the last replies. Before the place is consulted it answers parser
// failures and the words the game treats apart, rewrites the words whose
// meaning depends on what is near (the pronoun among them) into the refnos
// the later procedures expect, and starts the kernel's iteration over all
// objects. Every path through it ends the turn.
//
// Dispatch is one table of named steps, STEPS at the end of this file,
// walked in order by p7 until a step ends the turn. A step may end the
// turn, rewrite the command for every step after it, or draw a random
// number; so the order of the table is the order of the rewrites and of the
// draws, which is part of the game (replays depend on it). The table says,
// group by group, what the steps do and why they stand where they do.
//
// The general steps (the parser's results, the command's shape, the
// pronoun, the iteration over all objects, the place and word procedures
// and the last replies) are written here, in the order of the table. The
// one-thing steps, each concerned with one word, object or place, are
// written in one_thing_steps.cpp, in the same order. A new step goes into
// the table where it must run, and into the file its kind belongs to;
// tests/game/dispatch_test.cpp pins the names of the table in order.
#include <cstring>
#include <string>
#include <vector>

#include "dispatch.h"

namespace dispatch {
namespace {

// Given after a reply to a word the game does not know or that was
// misspelled, once, while the player is new.
void novice_hint() {
    if (cond(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT))) {
        say(0, 1856, 0);
        bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT);
    }
}

// ---------------------------------------------------------------------------
// The command as read.

// The room of a typed word in the reader's buffers (a word, its ending 0).
constexpr std::size_t TYPED_ROOM = 32;

// The words of the line as read, lower case (and shifted back while the
// player speaks Keln).
std::vector<std::string> words_of_the_line() {
    std::vector<std::string> words;
    std::string w;
    for (const char *c = raw_comline;; c++) {
        const char ch = *c;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-') {
            w += char(ch | 0x20);
            continue;
        }
        if (!w.empty()) {
            if (value[VAR_DWARVISH]) {
                char buf[TYPED_ROOM] = {};
                w.copy(buf, TYPED_ROOM - 1);
                shift_dwarvish(buf, int(TYPED_ROOM), -1);
                w = buf;
            }
            words.push_back(w);
        }
        w.clear();
        if (ch == 0 || ch == ';' || ch == '.') break;
    }
    return words;
}

// "Put X in Y" (into, inside, on, onto or through Y), which the reader
// cannot read as a command of two words: the put word with X, as "insert
// X" is, and Y kept beside it (as the thing a way to go stands beside is:
// joined_thing, its typed word in the third word's buffer) for the put
// word's rows to weigh. True when the line is so read.
bool put_into() {
    const std::vector<std::string> w = words_of_the_line();
    if (w.size() < 4 || typed_refno(w[0].c_str()) != WORD_PUT) return false;
    static const char *const INTO[] = {"in", "into", "inside", "on", "onto", "through"};
    std::size_t little = 0;
    for (std::size_t i = 2; i + 1 < w.size() && !little; i++)
        for (const char *l : INTO)
            if (w[i] == l) little = i;
    if (!little || w[little - 1] == "the" || w.back() == "the") return false;
    const std::string &thing = w[little - 1], &into = w.back();
    const int x = typed_refno(thing.c_str()), y = typed_refno(into.c_str());
    if (x < FIRST_OBJECT || x > LAST_WORD || thing.size() >= TYPED_ROOM || into.size() >= TYPED_ROOM) return false;
    hold_ref(VAR_ARG2, x);
    thing.copy(arg2_word, thing.size());
    arg2_word[thing.size()] = 0;
    thing.copy(orig2, thing.size());
    orig2[thing.size()] = 0;
    value[VAR_COMMAND_STATUS] = 2;
    joined_thing = y >= FIRST_OBJECT ? y : PARSE_UNKNOWN;
    into.copy(arg3_word, into.size());
    arg3_word[into.size()] = 0;
    // Y not here: there is nothing to put X in.
    if (!(y >= FIRST_OBJECT && y <= LAST_WORD && (named_here(y) || (y <= LAST_OBJECT && near(y))))) {
        set_variant(2413, 2);
        say_stop_typed(2413, VAR_ARG3);
    }
    return true;
}

// A command the parser could not read: "put X in Y" is the put word with X;
// else the put word's procedure may take it; else the reply names what went
// wrong.
int bad_syntax() {
    if (!cond(words() == PARSE_BAD_SYNTAX)) return 0;
    flush_command();
    if (put_into()) return 0;
    if (cond(has(WORD_PUT))) {
        call_proc(WORD_PUT);
        if (loop) return 0;
    }
    if (cond(has(WORD_AGAIN)))
        say_stop(1493);
    else if (cond(has(WORD_SAY)))
        say_stop(3493);
    else
        say_stop(1451);
    return 0;
}

// A verb typed second is put first: "tap drink" is drinking at the tap.
// The words of turning, tapping and looking under or behind are verbs
// though their refnos lie among the things': before a word of the verbs'
// refnos that names a thing the place's look names (the passage, the
// light, the waves ...) they keep the command as typed ("tap passage"
// knocks on it).
int word_order() {
    if (!cond(words() > 1).AND(is_verb(arg2())).AND(!is_verb(arg1()))) return 0;
    // A verb the vocabulary took on stays first: its sense is its own.
    if (added_verb(arg1_word) != NOT_ADDED) return 0;
    if (anyof(WORD_TOGGLE_LIGHT, WORD_TAP, WORD_UNDER, WORD_BEHIND, -1) && named_here(arg2())) return 0;
    swap_words();
    return 0;
}

// ---------------------------------------------------------------------------
// Before the pronoun.

// Whether refno w is a thing a look may name: an object, a place, or a
// word of things.
bool is_a_thing(int w) {
    return (w >= FIRST_OBJECT && w <= LAST_OBJECT) || (w >= FIRST_PLACE && w <= LAST_PLACE) || is_any_thing_word(w);
}

// "Under" or "behind" first ("under rock", or a command the orphan
// completed) is looking under or behind the thing; alone, it asks what (an
// object typed next is joined to it by the command reader; any other word
// is a command of its own). "Look under" or "look behind" with nothing
// after it is a look: the little word stands for nothing more.
int under_or_behind() {
    if (words() == 2 && value[VAR_ARG1] == WORD_LOOK && little_word == 0 &&
        (value[VAR_ARG2] == WORD_UNDER || value[VAR_ARG2] == WORD_BEHIND)) {
        value[VAR_ARG2] = PARSE_NONE;
        value[VAR_COMMAND_STATUS] = 1;
        return 0;
    }
    if (!cond(arg1() == WORD_UNDER).OR(arg1() == WORD_BEHIND)) return 0;
    const int little = arg1();
    if (cond(words() == 1)) {
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN);
        say_stop_variant(TEXT_LOOK_UNDER_WHAT, little == WORD_UNDER ? 0 : 1);
        return 0;
    }
    value[VAR_ARG1] = WORD_LOOK;
    fake(1, WORD_LOOK);
    little_word = little;
    return 0;
}

// Saving or restoring typed first: the word's own procedure, which ends
// the turn.
int save_or_restore_first() {
    if (!cond(arg1() == WORD_SAVE).OR(arg1() == WORD_RESTORE)) return 0;
    call_proc(arg1());
    if (loop) return 0;
    return stop();
}

// ---------------------------------------------------------------------------
// Twins.

// The other forms a player may type for the thing of word `w`: its
// singular, or its plural ("stones": "stone"; "stone": "stones"; "ashes":
// "ash"; "gully": "gullies"), at most three, into out; how many.
int twin_spellings(const std::string &w, std::string out[3]) {
    const std::size_t n = w.size();
    auto ends = [&](const char *e) {
        const std::size_t k = std::strlen(e);
        return n > k && w.compare(n - k, k, e) == 0;
    };
    int c = 0;
    if (n >= 3 && w[n - 1] == 's' && !ends("ss") && !ends("us") && !ends("is")) {
        if (ends("ies")) out[c++] = w.substr(0, n - 3) + "y";
        if (ends("ves")) out[c++] = w.substr(0, n - 3) + "f";
        if (ends("es")) out[c++] = w.substr(0, n - 2);
        out[c++] = w.substr(0, n - 1);
        return c;
    }
    if (n > 2 && w[n - 1] == 'y' && !std::strchr("aeiou", w[n - 2]))
        out[c++] = w.substr(0, n - 1) + "ies";
    else if (ends("s") || ends("x") || ends("sh") || ends("ch"))
        out[c++] = w + "es";
    else
        out[c++] = w + "s";
    return c;
}

}  // namespace

int twin_here(const char *typed, int w) {
    if (w < FIRST_OBJECT || w > LAST_WORD) return 0;
    static const char *const APART[] = {"rush", "rushes", "cave", "caves"};
    for (const char *a : APART)
        if (std::strcmp(typed, a) == 0) return 0;
    // The twins the vocabulary knows first (a few look-ups), the look only
    // for a word that has one.
    std::string forms[3];
    const int n = twin_spellings(typed, forms);
    int twins[3], found = 0;
    for (int i = 0; i < n; i++) {
        const int twin = typed_refno(forms[i].c_str());
        if (twin > 0 && twin != w && is_a_thing(twin)) twins[found++] = twin;
    }
    if (!found || typed_refno(typed) != w) return 0;
    if (named_here(w) || place_answers_word(w) || (w <= LAST_OBJECT && near(w))) return 0;
    for (int i = 0; i < found; i++)
        if (named_here(twins[i])) return twins[i];
    return 0;
}

namespace {

// A word's twin, its singular or its plural, typed where the look names
// the other form and not the one typed, means the thing the look names,
// said back as typed: "examine stones" where the look names the stone,
// "take terrace" where it names the terraces, "examine dip" (the word of
// dipping) where it names the dips. The moves stay the places' own (the
// water's word moves where "waters" does not): see below. The words a verb
// takes as typed (smelling, saying) are looked up by their own steps.
int twin_word() {
    if (words() != 2) return 0;
    const int verb = value[VAR_ARG1];
    if (is_literal_verb(verb) || verb == WORD_SAY) return 0;
    const int twin = twin_here(arg2_word, value[VAR_ARG2]);
    if (!twin) return 0;
    // Walking is the place's own: "go waters" goes where "go" with what was
    // typed goes. Climbing, entering, following and crossing take the twin,
    // but never go along it: a way is followed as its own word alone goes,
    // and the twin typed is not its word.
    if (is_direction_word(verb) || within(verb, WORD_OUT, WORD_JUMP) || is_motion_word(verb)) return 0;
    if (verb == WORD_IN || verb == WORD_CROSS || verb == WORD_CLIMB) no_going_along(twin);
    value[VAR_ARG2] = twin;
    return 0;
}

// ---------------------------------------------------------------------------
// The pronoun.

// The pronoun: object 166 stands for the object last referred to.
struct pronoun_map {
    int from, to;
};
constexpr pronoun_map pronoun_maps[] = {
    {OBJ_FRONDS, OBJ_PLANT}, {OBJ_BOOTH, OBJ_KEEPER}, {OBJ_STAND, OBJ_ORB}, {OBJ_TENDRILS, OBJ_CREEPER}, {OBJ_RUNE_SLAB,
     OBJ_DOOR}, {OBJ_HOARD_DOORS, OBJ_DOOR}, {OBJ_GATE, OBJ_DOOR}, {OBJ_COVER, OBJ_DOOR},
};

// "It" becomes the object last named, a part standing for its whole (the
// fronds for the plant, the booth for the keeper ...), the rod for the wand
// when the wand is meant.
int pronoun() {
    if (!cond(value[OBJ_PRONOUN] > 0)) return 0;
    value[VAR_PRONOUN_BEFORE] = value[OBJ_PRONOUN];
    if (!cond(has(OBJ_PRONOUN))) return 0;
    int obj = value[OBJ_PRONOUN];
    for (const pronoun_map &m : pronoun_maps)
        if (obj == m.from) obj = m.to;
    if (obj == OBJ_ROD) {
        if (cond(has(WORD_DROP)).AND(carried(OBJ_WAND)).OR(value[OBJ_ROD] == 0)) obj = OBJ_WAND;
    }
    rewrite_word(OBJ_PRONOUN, obj);
    return 0;
}

// The object of this command is remembered for the next "it" (not during
// an iteration over all objects).
int remember_object() {
    if (cond(test("doall"))) return 0;
    if (cond(words() == 2)
            .AND(arg2() != PARSE_UNKNOWN)
            .AND(arg2() != PARSE_BAD_SYNTAX)
            .AND(arg2() != PARSE_AMBIGUOUS_TYPO)
            .AND(arg2() != PARSE_AMBIGUOUS))
        value[OBJ_PRONOUN] = arg2();
    else if (cond(bitest(arg1(), FLAG_IS_OBJECT)).OR(is_any_thing_word(arg1())))
        value[OBJ_PRONOUN] = arg1();
    return 0;
}

// ---------------------------------------------------------------------------
// Verbs that go to their own procedures first, and the abbreviations.

// Turning a light on or off: the word's own procedure, wherever it stands.
int toggle_light() {
    if (cond(has(WORD_TOGGLE_LIGHT))) call_proc(WORD_TOGGLE_LIGHT);
    return 0;
}

// "Go" alone: the go word's own procedure.
int go_alone() {
    if (cond(words() == 1).AND(has(WORD_GO))) call_proc(WORD_GO);
    return 0;
}

// The short words for things near ("silver", "gem", "quill" ...) become
// the objects they stand for (p222).
int abbreviations() {
    p222();
    return 0;
}

// ---------------------------------------------------------------------------
// Reading and looking in the dark.

// Reading needs light.
int read_in_dark() {
    if (cond(has(WORD_READ)).AND(!light())) say_stop(2388);
    return 0;
}

// Looking: the echo near the hall of glimmers; the dark nook; in the dark,
// nothing (one draw: one time in twenty it is too dark to see at all).
int look_checks() {
    if (!cond(has(WORD_LOOK))) return 0;
    if (cond(has(WORD_ECHO)).AND(within(here(), PLACE_GLIMMER_APPROACH, PLACE_LOWER_LANDING))) {
        say_stop(1941);
        return 0;
    }
    if (cond(has(PLACE_DARK_NOOK))) {
        if (cond(within(here(), PLACE_LONG_CORRIDOR_643, PLACE_LONG_CORRIDOR_648)).OR(within(here(),
                        PLACE_HONEYCOMB_651, PLACE_HONEYCOMB_667)))
            say_stop_variant(3000, cond(have(OBJ_LIGHT_SOURCE, 0, 1)) ? 1 : 0);
        else if (cond(here_has(PFLAG_LIT)))
            say_stop(2007);
        else
            say_stop_variant(3000, cond(light()) ? 1 : 0);
        return 0;
    }
    if (cond(!light())) {
        if (cond(irand(100) < 5))
            say_stop(2388);
        else
            say_stop(1325);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The iteration over all objects, the turn's bookkeeping, and the parser's
// failures.

// The replies to an except list that ended on a bad word.
int bad_except_word() {
    switch (value[VAR_ARG3]) {
    case PARSE_BAD_SYNTAX:
        say_stop_typed(3218, VAR_ARG3);
        break;
    case PARSE_AMBIGUOUS:
        say_stop_typed(1934, VAR_ARG3);
        break;
    case PARSE_UNKNOWN:
        flush_command();
        say_stop_typed(1351, VAR_ARG3);
        break;
    case PARSE_AMBIGUOUS_TYPO:
        say_stop_typed(2536, VAR_ARG3);
        break;
    }
    return 0;
}

// A missing object, and the start of the iteration over all objects.
int missing_object_and_all() {
    if (cond(words() == 1)) {
        if (cond(has(WORD_TAKE)))
            default_to(0, here(), OFLAG_PORTABLE);
        else if (cond(has(WORD_DROP)))
            default_to(0, PLACE_CARRIED, -1);
    } else if (cond(has(OBJ_ALL))) {
        p771();
        if (loop) return 0;
        bad_except_word();
        if (loop) return 0;
        if (cond(anyof(WORD_DROP, WORD_DOWN, -1))) {
            p291();
            if (loop) return 0;
            p234(num(0));
            if (loop) return 0;
            default_to(1, PLACE_CARRIED, -1);
        } else if (cond(has(WORD_TAKE))) {
            if (cond(here() == PLACE_CAIRN_FIELD).AND(!near(OBJ_BAIT))) apport(OBJ_BAIT, here());
            if (cond(light())) {
                p291();
                if (loop) return 0;
                default_to(1, here(), OFLAG_PORTABLE);
            } else {
                say_stop_variant(1690, 1);
                return 0;
            }
        }
    }
    if (!cond(has(OBJ_ALL_SCORING)).AND(!has(WORD_SAY)).AND(!has(WORD_HOLD))) return 0;
    if (cond(anyof(WORD_DROP, WORD_DOWN, -1))) {
        p291();
        if (loop) return 0;
        p234(num(1));
        if (loop) return 0;
        default_to(1, PLACE_CARRIED, OFLAG_SCORING);
    } else if (cond(has(WORD_TAKE))) {
        p291();
        if (loop) return 0;
        default_to(1, here(), OFLAG_SCORING);
    } else {
        say_stop(1302);
    }
    return 0;
}

// The magic-word sequence falls back a step with every other command.
int magic_sequence() {
    if (!cond(anyof(WORD_SEQ_1, WORD_SEQ_2, WORD_SEQ_3, WORD_SEQ_4, WORD_HUSH, -1))) value[VAR_MAGIC_STEP] = 0;
    if (cond(value[VAR_MAGIC_STEP] >= 0)) value[VAR_MAGIC_STEP] -= 1;
    return 0;
}

// The novice's hint is given no more from the twentieth turn.
int novice_ends() {
    if (cond(value[VAR_TURNS] == 20)) bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT);
    return 0;
}

// Saving, wherever the word stands: its own procedure, which ends the turn.
int save_anywhere() {
    if (!cond(has(WORD_SAVE))) return 0;
    call_proc(WORD_SAVE);
    if (loop) return 0;
    return stop();
}

// A command of no words ends the turn silently.
int empty_command() {
    if (cond(words() == 0)) return stop();
    return 0;
}

// The first word unknown, ambiguous or misspelt: said so (an unknown word
// with another after it is one of two replies, by one draw).
int first_word_failed() {
    int a = arg1();
    if (!cond(a == PARSE_UNKNOWN).OR(a == PARSE_AMBIGUOUS).OR(a == PARSE_AMBIGUOUS_TYPO)) return 0;
    if (a == PARSE_UNKNOWN) {
        flush_command();
        if (cond(words() > 1)) {
            if (cond(irand(100) < 33))
                tell_typed(1350, VAR_ARG1);
            else
                tell_typed(1349, VAR_ARG1);
        } else {
            tell_typed(1350, VAR_ARG1);
        }
        novice_hint();
    } else if (a == PARSE_AMBIGUOUS) {
        tell_typed(1934, VAR_ARG1);
    } else {
        tell_typed(2536, VAR_ARG1);
        novice_hint();
    }
    p771();
    if (loop) return 0;
    return stop();
}

// Speaking anything but a magic word: the say word's own procedure.
int say_word() {
    if (cond(has(WORD_SAY)).AND(!is_magic_word(arg2()))) call_proc(WORD_SAY);
    return 0;
}

// "All" with a word that takes no iteration (p125).
int all_with_other_word() {
    if (cond(has(OBJ_ALL)).AND(!has(WORD_SAY))) p125();
    return 0;
}

// The second word unknown, ambiguous, misspelt, or a word the game printed
// but does not know (a scenery word), after a verb that does not take its
// next word as typed: said so.
int second_word_failed() {
    int b = arg2();
    if (!cond(b == PARSE_UNKNOWN)
             .OR(b == PARSE_AMBIGUOUS)
             .OR(b == PARSE_AMBIGUOUS_TYPO)
             .OR(b == PARSE_SCENERY)
             .AND(words() > 1)
             .AND(!is_literal_verb(arg1())))
        return 0;
    if (b == PARSE_AMBIGUOUS) {
        tell_typed(1934, VAR_ARG2);
    } else if (b == PARSE_UNKNOWN) {
        flush_command();
        tell_typed(1351, VAR_ARG2);
        novice_hint();
    } else if (b == PARSE_SCENERY && value[VAR_PHASE] > PHASE_INTRODUCTION) {
        say_stop_typed(2535, VAR_ARG2);
        return 0;
    } else if (b == PARSE_SCENERY) {
        // A word the game printed is spelt right: no spelling to check.
        tell_typed(1663, VAR_ARG2);
        novice_hint();
    } else {
        tell_typed(2536, VAR_ARG2);
        novice_hint();
    }
    p771();
    if (loop) return 0;
    return stop();
}

// ---------------------------------------------------------------------------
// Just before the place.

// Set for every command; the place procedure may change them, the put-down
// procedures read them.
int per_command_variables() {
    value[VAR_DROP_PLACE] = here();
    *bitword(VAR_DROP_PLACE) = ref_mark;
    value[VAR_LANDING_PLACE] = here();
    *bitword(VAR_LANDING_PLACE) = ref_mark;
    for (int v : {VAR_DROP_TEXT, VAR_LANDING_TEXT, VAR_DROP_TEXT_MODE, VAR_VESSEL, VAR_QUIET_EMPTY})
        set('V', v, 'c', 0, nullptr, nullptr);
    return 0;
}

// In phase 8 the compass is reversed: p820 turns the compass word of the
// command round (north is south ...). Run before the place, so that the
// place reads the reversed word, and again after it, which turns the word
// back for the steps that follow (the word procedure and the last replies
// read the word as typed). go_the_way runs the two around the place too.
int reversed_directions() {
    if (cond(value[VAR_PHASE] == PHASE_TURNED_ABOUT)) p820();
    return 0;
}

// A colour word second: the colours' procedure (p754).
int colour_words() {
    if (cond(words() == 2).AND(is_colour_word(arg2()))) p754();
    return 0;
}

// A word that no place's rows test (tests/game/moves_test.cpp makes sure no
// place moves on it): a colour, which only the colours' own step reads.
constexpr int WORD_NO_PLACE_TESTS = WORD_GREY;

// Looking under or behind a thing the look names, or an object near: what
// is under or behind it, by its kind. The place's rows would read "look
// under X" as "look X" and answer the thing itself, so the place's
// procedure runs on a look at nothing it names: what it does on every
// command (a flag set, a draw, a move whatever the words) is done as on any
// other turn, and a row that answers any look answers this one.
// The things a look at which is a rule of the game besides what it shows
// (the hourglass brought out and set at rest, the casket in the end game,
// the imp stirred by a look at its chest): looked under or behind, they
// are looked at, as the game has always read it.
bool a_look_at_it_is_a_rule(int thing) {
    for (int o : {OBJ_HOURGLASS, OBJ_CASKET, OBJ_CHEST})
        if (thing == o) return true;
    return false;
}

int under_or_behind_a_thing() {
    if (!cond(has(WORD_LOOK)).AND(words() == 2)) return 0;
    if (little_word != WORD_UNDER && little_word != WORD_BEHIND) return 0;
    if (!cond(named_here(arg2())).OR(near(arg2()))) return 0;
    const int thing = arg2();
    if (a_look_at_it_is_a_rule(thing)) {
        little_word = 0;
        return 0;
    }
    value[VAR_ARG2] = WORD_NO_PLACE_TESTS;
    before_the_place();
    if (loop) return 0;
    call_proc(here());
    if (loop) return 0;
    value[VAR_ARG2] = thing;
    const thing_here t = thing_of(thing);
    if (kind_reply(verb_of_command(), t, true)) return 0;
    set_variant(TEXT_NOTHING_UNDER_OR_BEHIND, little_word == WORD_UNDER ? 0 : 1);
    say_stop_typed(TEXT_NOTHING_UNDER_OR_BEHIND, VAR_ARG2);
    return 0;
}

// ---------------------------------------------------------------------------
// The place.

// Whether thing w, which the look names, leads `way` by the things' table.
bool leads_that_way(int w, int way) {
    if (!named_here(w)) return false;
    const thing_here t = thing_of(w);
    return t.lead[0] != 0 && (t.lead[0] == way || t.lead[1] == way);
}

int place_procedure();

// "Climb down the steps", "go up the path": the way the thing leads that
// way, when the things' table knows it; else the way itself, through the
// place's rows; where the place has no such way, a thing the look names is
// answered as what it is ("climb up the wall"), anything else as the way
// alone would be.
int up_or_down_a_thing() {
    const int way = arg2(), thing = joined_thing;
    if (leads_that_way(thing, way)) return go_the_way(way);
    hold_ref(VAR_ARG1, way);
    fake(1, way);
    value[VAR_ARG2] = PARSE_NONE;
    value[VAR_COMMAND_STATUS] = 1;
    reversed_directions();
    place_procedure();
    if (loop) return 0;
    reversed_directions();
    if (joined_thing_climbed()) return 0;
    call_proc(way);
    if (loop) return 0;
    loop = 1;
    return 0;
}

// A command that no row of the place took: climbing up or down, or a verb
// of going on a way the place names that the things' table says leads on,
// which goes as the way's own word alone goes.
int along_a_way() {
    // The place read "climb down" as the way alone and has no such way: the
    // thing named after it answers as what it is to climb ("climb down the
    // ledge"), before the climbing word's own reply.
    if (joined_thing > 0 && cond(words() == 1).AND(arg1() == WORD_CLIMB) && is_direction_word(arg2()) &&
        joined_thing_climbed())
        return 0;
    if (!cond(words() == 2)) return 0;
    if (joined_thing > 0 && is_direction_word(arg2())) return up_or_down_a_thing();
    if (cond(arg1() == WORD_CLIMB).AND(anyof(WORD_UP, WORD_DOWN, -1))) return go_the_way(arg2());
    const thing_here t = thing_of(arg2());
    if (!goes_along(verb_of_command(), t)) return 0;
    if (cond(named_here(arg2()))) go_along();
    // "Go crawl" or "go along the crawl", where the look names a crawl that
    // leads on and the place's rows took no such word: the crawl gone along,
    // as following it tells it, not the crawling word.
    if (!loop && arg1() == WORD_GO && arg2() == WORD_CRAWL && named_here(arg2()))
        way_told(along_typed() ? VERB_FOLLOW : VERB_GO, t, true);
    // Following or crossing a way whose word alone goes elsewhere here than
    // the look says it leads, where the word is a place's (the far end of
    // the footbridge come down off the bluff): its lead, told before the
    // word's own reply takes the way for one of many.
    if (!loop && t.lead_only && bitest(arg2(), FLAG_IS_PLACE) && named_here(arg2()) &&
        (verb_of_command() == VERB_FOLLOW || verb_of_command() == VERB_CROSS))
        way_told(verb_of_command(), t, true);
    // "Go along" a place the look names, that its word alone does not
    // reach: the way it leads, told (for going to the place by name, which
    // drew).
    if (!loop && arg1() == WORD_GO && bitest(arg2(), FLAG_IS_PLACE) && here() != arg2() && named_here(arg2()) &&
        along_typed())
        way_told(VERB_FOLLOW, t, false);
    return 0;
}

// The procedure of the place here; not for the speaking word with anything
// but a magic word.
int place_procedure() {
    if (cond(has(WORD_SAY)).AND(words() > 1).AND(!is_magic_word(arg2()))) return 0;
    // An added verb of the hands with a way to go: the place runs on the
    // command with no thing in it (what it does on every command is done, a
    // reply that answers any such command answers this one), and the thing
    // is put back for the verb's own reply, or the kind's for a way the
    // look names.
    if (place_sees_no_thing) {
        const int thing = arg2();
        value[VAR_ARG2] = WORD_NO_PLACE_TESTS;
        before_the_place();
        if (loop) return 0;
        call_proc(here());
        if (loop) return 0;
        value[VAR_ARG2] = thing;
        // A way the look names: what it is to the verb.
        if (named_here(thing)) kind_reply(verb_of_command(), thing_of(thing), true);
        return 0;
    }
    // "Climb up the staircase" where the things' table says the staircase
    // leads up is going up, whatever "climb up" alone is at the place (the
    // ladder hall's ladder).
    if (joined_thing > 0 && is_direction_word(arg2()) && leads_that_way(joined_thing, arg2())) return go_the_way(arg2());
    // "Go along X" where X's word alone goes elsewhere here than the look
    // says it leads (over the drop): X followed, told its lead.
    if (words() == 2 && arg1() == WORD_GO && thing_of(arg2()).lead_only && along_typed() &&
        way_told(VERB_FOLLOW, thing_of(arg2()), true))
        return 0;
    before_the_place();
    if (loop) return 0;
    call_proc(here());
    if (loop) return 0;
    return along_a_way();
}

}  // namespace

bool place_sees_no_thing = false;

// What the place step does before the place's procedure runs (dispatch.h);
// it may end the turn.
void before_the_place() {
    set('V', VAR_DIRECTION_WORD, 'c', 0, nullptr, nullptr);
    // "Back" at the pinnacle is south. It stays here, not in the pinnacle's
    // rows: the heading's check below must see the compass word.
    if (cond(here() == PLACE_PINNACLE)) rewrite_silent(WORD_BACK, WORD_SOUTH);
    // Under the open sky, with the heading carried, a compass move is first
    // checked against the heading (p152).
    if (cond(here_has(PFLAG_OPEN_AIR)).AND(!here_has(PFLAG_ROOFED)).AND(carried(OBJ_HEADING)).AND(!has(WORD_LOOK))) {
        if (cond(is_compass_word(arg1())))
            set('V', VAR_DIRECTION_WORD, 'v', VAR_ARG1, nullptr, nullptr);
        else if (cond(words() == 2).AND(is_compass_word(arg2())))
            set('V', VAR_DIRECTION_WORD, 'v', VAR_ARG2, nullptr, nullptr);
        if (cond(value[VAR_DIRECTION_WORD] > 0)) {
            p152(var(VAR_DIRECTION_WORD));
            if (loop) return;
        }
    }
    // The replies the country of the surface grid shares, before each of
    // its twenty places' own rows.
    if (cond(within(here(), PLACE_NORTHERN_HEATH, PLACE_PATH))) {
        p476();
        if (loop) return;
    }
    // The mat is the cloth; at the glint grotto its rows say when.
    if (cond(has(WORD_MAT))) {
        if (!cond(here() == PLACE_GLINT_GROTTO)) rewrite_silent(WORD_MAT, OBJ_CLOTH);
    }
}

namespace {

// ---------------------------------------------------------------------------
// After the place.

// A place's own name as the verb: the place procedure did not take it, and
// it is no word procedure to run.
int place_as_verb() {
    if (!cond(bitest(arg1(), FLAG_IS_PLACE))) return 0;
    say_stop(cond(arg1() == here()) ? 1425 : 1424);
    return 0;
}

// In phase 6, a command of two words: calling an object (p805), the wand or
// the staff (p729), and the words of the end that mean nothing there.
int end_game_calls() {
    if (!cond(value[VAR_PHASE] == PHASE_END_GAME).AND(words() > 1)) return 0;
    p805();
    if (loop) return 0;
    if (cond(has(OBJ_WAND)).OR(has(WORD_STAFF))) {
        p729();
        if (loop) return 0;
    }
    if (cond(anyof(WORD_STAFF, WORD_RIPPLES, WORD_WATCHFIRE, -1))) say_stop(2006);
    return 0;
}

// ---------------------------------------------------------------------------
// The word procedure and the last replies.

// A verb of the hands on a thing its facts put out of reach (the spire
// high over the pinnacle, the cover seen through the shrine's window, the
// sack the prowler holds): the reply of a thing out of reach, before the
// verb's own line, which would handle it as at hand. Rubbing, pushing,
// pulling and lifting, whose own lines for such a thing draw nothing. And
// an object near rubbed ("touch fronds"): the rubbing word's own line says
// "it", of one or many, so the same line names the thing as typed (the
// things the rubbing and polishing words answer of their own are left to
// them). And a creature that goes nowhere followed by a plural; and a
// thing the look says is not there.
int thing_by_its_facts() {
    if (words() != 2) return 0;
    const int v = value[VAR_ARG1];
    // A thing the look says is not there ("Nothing spans the gulf."): not
    // here, as the denial says (one draw, as the verb's own line drew).
    if (value[VAR_ARG2] >= FIRST_OBJECT && value[VAR_ARG2] <= LAST_WORD &&
        thing_of(value[VAR_ARG2]).where == WHERE_ABSENT) {
        say_stop_typed(1319, VAR_ARG2);
        return 0;
    }
    // A creature that goes nowhere, followed by a plural ("follow arms",
    // "follow cats"): the following word's own line agrees with one, so
    // the creature is named as the look shows it.
    if (v == WORD_CROSS && typed_plural() && near(value[VAR_ARG2]) &&
        (anyof(OBJ_BRUTE, OBJ_SPIDER, OBJ_IMP, -1) || (has(OBJ_LYNX) && value[OBJ_LYNX] < 2))) {
        const int creature = value[VAR_ARG2];
        say_stop_variant(3563, creature == OBJ_BRUTE ? 0 : creature == OBJ_LYNX ? 1 : creature == OBJ_SPIDER ? 2 : 3);
        return 0;
    }
    // Taking an object fixed in place that its facts put out of reach (the
    // cover seen through the shrine's window): the taking word's own line
    // would refuse it as at hand. The reply of a thing out of reach stands
    // for that line, which drew, and draws once as it did. Liquids and
    // creatures are left to the taking word's own rules.
    if (v == WORD_TAKE) {
        const int w = value[VAR_ARG2];
        if (w >= FIRST_OBJECT && w <= LAST_OBJECT && near(w) && !bitest(w, OFLAG_PORTABLE) &&
            !bitest(w, OFLAG_ADDRESSABLE) && !anyof(OBJ_LIQUID_1, OBJ_LIQUID_2, OBJ_LIQUID_3, OBJ_LIQUID_4, -1)) {
            const thing_here t = thing_of(w);
            if (t.far) {
                kind_reply(VERB_TAKE, t, false);
                return 0;
            }
        }
    }
    if (v != WORD_RUB && v != WORD_PUSH && v != WORD_PULL && v != WORD_LIFT) return 0;
    const int w = value[VAR_ARG2];
    if (w < FIRST_OBJECT || w > LAST_WORD) return 0;
    const bool object_near = w <= LAST_OBJECT && near(w);
    if (!named_here(w) && !object_near) return 0;
    const thing_here t = thing_of(w);
    if (t.far) {
        kind_reply(verb_of_command(), t, true);
        return 0;
    }
    if (v == WORD_RUB && object_near && !bitest(w, OFLAG_ADDRESSABLE) &&
        !anyof(OBJ_LIGHT_SOURCE, OBJ_WINDER, OBJ_MEDALLION, OBJ_CLOTH, OBJ_BEACON, OBJ_STAIRCASE, OBJ_WINCH, OBJ_HANDLE,
               OBJ_TRAP, OBJ_DOOR, OBJ_OPENER, OBJ_WAND, OBJ_ROD, -1))
        say_stop_typed(3557, VAR_ARG2);
    return 0;
}

// The procedure of the first word.
int word_procedure() {
    call_proc(arg1());
    return 0;
}

// The mirror's remark, due, is marked made (p771).
int mirror_flags() {
    p771();
    return 0;
}

// The rest of the input line is dropped.
int drop_rest_of_line() {
    flush_command();
    return 0;
}

// An object named that is not here, unless it is liquid 120 in a vessel or
// at a source.
int object_not_here() {
    if (!cond(bitest(arg1(), FLAG_IS_OBJECT))) return 0;
    set('V', VAR_VESSEL, 'c', 0, nullptr, nullptr);
    if (cond(arg1() == OBJ_LIQUID_1)) {
        p321(num(0));
        if (loop) return 0;
        if (cond(value[VAR_VESSEL] == 0).AND(here_has(PFLAG_LIQUID_SOURCE))) value[VAR_VESSEL] = 1;
    }
    if (cond(has(OBJ_LIQUID_1)).AND(value[VAR_VESSEL] > 0).OR(isnear(arg1(), -1, 0))) return 0;
    // A way the look names, typed alone where the object of that name is
    // not ("steps" where the look shows a flight of them): never denied;
    // no way goes to it by name (one draw where the denial it stands for
    // drew: the one of a thing seen before).
    if (words() == 1 && named_here(arg1())) {
        const thing_here t = thing_of(arg1());
        if (t.lead[0] != 0 || t.kind == KIND_WAY || t.kind == KIND_OPENING) {
            if (bitest(arg1(), OFLAG_SEEN)) irand(2);
            set_variant(3567, 0);
            say_stop_typed(3567, VAR_ARG1);
            return 0;
        }
    }
    if (cond(bitest(arg1(), OFLAG_SEEN)))
        say_stop_typed(1319, VAR_ARG1);
    else
        say_stop(2007);
    return 0;
}

// The general fallback replies (p39); the turn ends whatever they say.
int fallback() {
    p39();
    if (loop) return 0;
    return stop();
}

// ---------------------------------------------------------------------------
// The steps, in the order they run. The one-thing steps (one_thing_steps.cpp)
// stand among the general ones where the game has always run them: each
// group below says what its steps do and why it stands there; within a
// group the order is the game's own. Steps marked "draws" draw a random
// number themselves; the procedures that steps call, and texts of random
// wordings when said, draw too.

constexpr step STEPS[] = {
    // The command as read. First, as every later step reads the words: a
    // command the parser could not read is answered, the maker's word
    // refused, and a verb typed second is put first for all that follow.
    {"bad_syntax", bad_syntax},
    {"dump_word", dump_word},
    {"word_order", word_order},

    // Verbs read by the thing after them, the session's words and the
    // words the game treats apart, settled before the pronoun: the object
    // that "it" will mean next is the one they leave in the command (the
    // sign, not the inscription; no second word after the chamber).
    {"tap_a_thing", tap_a_thing},
    {"under_or_behind", under_or_behind},
    // A word's twin (its singular or plural) typed where the look names
    // the other form, and the place's rows do not answer the word as typed,
    // is the thing the look names, for every step after (the pronoun
    // remembers the thing).
    {"twin_word", twin_word},
    {"smell_word", smell_word},  // draws at the foot of the hatch
    {"save_or_restore_first", save_or_restore_first},
    {"lock_word", lock_word},
    {"chamber_word", chamber_word},
    {"inscription_word", inscription_word},
    {"dune_word", dune_word},

    // The pronoun: "it" becomes the object last named, then this
    // command's object is remembered. Before every step that reads a
    // thing, so that each reads "it" as the thing.
    {"pronoun", pronoun},
    {"remember_object", remember_object},

    // Verbs that go to their own procedures first, the words of here, the
    // engraving and somewhere, and then the abbreviations: the short words
    // for things near become those things for every step after.
    {"toggle_light", toggle_light},
    {"here_word", here_word},
    {"go_alone", go_alone},
    {"engraving_word", engraving_word},
    {"somewhere_word", somewhere_word},
    {"abbreviations", abbreviations},

    // Words answered by what is about (the leaves, the news, the oil and
    // the other liquids, the ale, the toy, the lookout), with reading and
    // looking in the dark among them, after the abbreviations: looking in
    // the dark draws, so nothing may move across it.
    {"go_leaves", go_leaves},
    {"again_with_object", again_with_object},
    {"news_word", news_word},
    {"read_in_dark", read_in_dark},
    {"look_checks", look_checks},  // draws in the dark
    {"oil_named", oil_named},
    {"liquid_word", liquid_word},
    {"ale_named", ale_named},
    {"marks_and_nectar", marks_and_nectar},
    {"toy_word", toy_word},
    {"lookout_first", lookout_first},

    // A thing's word that stands for another thing here (the heading for
    // the view, the gleam and the sunstone, the bracket for the beacon
    // ...), and the replies to things near, in the game's order: after
    // the pronoun is remembered, so "it" next time is the word as typed.
    {"heading_at_318", heading_at_318},
    {"gleam_to_sunstone", gleam_to_sunstone},
    {"gleam_word", gleam_word},
    {"sunstone_to_gleam", sunstone_to_gleam},
    {"rock_word", rock_word},
    {"light_branch", light_branch},
    {"moss_word", moss_word},
    {"ping_word", ping_word},
    {"bundle_to_pod", bundle_to_pod},
    {"bracket_to_beacon", bracket_to_beacon},
    {"tapestry_to_cloth", tapestry_to_cloth},
    {"staircase_to_steps", staircase_to_steps},
    {"close_second", close_second},
    {"rune_door_closes", rune_door_closes},
    {"rod_in_phase_6", rod_in_phase_6},
    {"letters_and_axe", letters_and_axe},

    // The iteration over all objects begins (or a missing object is
    // supplied), a few fixed replies, the turn's bookkeeping (the magic
    // sequence, the novice's hint), saving, the say word, and the words
    // the parser could not read, said so: before the place, whose rows
    // expect words the game knows.
    {"missing_object_and_all", missing_object_and_all},
    {"late_fixed_replies", late_fixed_replies},
    {"magic_sequence", magic_sequence},
    {"novice_ends", novice_ends},
    {"save_anywhere", save_anywhere},
    {"empty_command", empty_command},
    {"first_word_failed", first_word_failed},  // draws: an unknown word before another
    {"say_word", say_word},
    {"all_with_other_word", all_with_other_word},
    {"second_word_failed", second_word_failed},

    // Just before the place: the variables the put-down procedures read,
    // the words that share a word of the game in part of its sense only
    // (answered before the place's rows take them in the other sense),
    // the last rewrites of words near things that the place's rows read,
    // the compass reversed in phase 8 (run once here so the place reads
    // the reversed word), the colours, the maze, and looking under or
    // behind a thing, which runs the place's procedure itself on a look at
    // nothing the place names, before it answers: the place's look would
    // answer the thing itself.
    {"per_command_variables", per_command_variables},
    {"words_of_their_own_sense", words_of_their_own_sense},
    {"plant_words", plant_words},
    {"token_word", token_word},
    {"pinion_word", pinion_word},
    {"finial_word", finial_word},
    {"doorway_word", doorway_word},
    {"crevice_word", crevice_word},
    {"jar_and_firefly", jar_and_firefly},
    {"go_west_count", go_west_count},
    {"reversed_directions", reversed_directions},
    {"colour_words", colour_words},
    {"maze_word", maze_word},
    {"under_or_behind_a_thing", under_or_behind_a_thing},

    // The place's own procedure (and a way the look names, followed as its
    // word alone goes).
    {"place_procedure", place_procedure},

    // After the place, which answers first: the stone and jumping, read
    // with the compass still reversed; then reversed_directions runs a
    // second time, on purpose, turning the compass word back, so that the
    // steps after it read the word as typed; then a place's name as a
    // verb and the end game's calls.
    {"stone_word", stone_word},
    {"jump_with_word", jump_with_word},
    {"reversed_directions", reversed_directions},
    {"place_as_verb", place_as_verb},
    {"end_game_calls", end_game_calls},

    // What nobody at the place took, answered before the word's own
    // procedure gives its general reply.
    {"trapdoor_and_staff", trapdoor_and_staff},
    {"carvings_named", carvings_named},
    {"statue_word", statue_word},
    {"count_word", count_word},
    {"riches_word", riches_word},
    {"smoke_and_scent", smoke_and_scent},
    {"winder_and_nectar", winder_and_nectar},
    {"murmur_word", murmur_word},
    {"spray_at_hazard", spray_at_hazard},
    {"feather_in_vial", feather_in_vial},

    // A verb of the hands on a thing out of reach, before the verb's own
    // line; then the procedure of the first word, then the last replies to
    // a command nobody took; the fallback ends the turn whatever it says.
    {"thing_by_its_facts", thing_by_its_facts},
    {"word_procedure", word_procedure},
    {"mirror_flags", mirror_flags},
    {"drop_rest_of_line", drop_rest_of_line},
    {"object_not_here", object_not_here},
    {"fallback", fallback},
};

}  // namespace

std::span<const step> steps() { return STEPS; }

}  // namespace dispatch

// "Climb up the wall" that goes nowhere up: the thing the look names,
// answered as what it is to climb, as typed (a plain reply, no draw). False,
// the command as it was, where the look names no such thing or its kind has
// no reply to climbing.
bool joined_thing_climbed() {
    int thing = joined_thing;
    if (thing > 0 && !named_here(thing))
        if (const int twin = dispatch::twin_here(arg3_word, thing)) thing = twin;
    if (thing <= 0 || !named_here(thing)) return false;
    const thing_here t = thing_of(thing);
    if (!has_kind_reply(VERB_CLIMB, t)) return false;
    hold_ref(VAR_ARG1, WORD_CLIMB);
    fake(1, WORD_CLIMB);
    hold_ref(VAR_ARG2, thing);
    third_word_as_second();
    value[VAR_COMMAND_STATUS] = 2;
    // A way that leads on another way than the one typed: the ways it
    // leads, told.
    if (t.kind == KIND_WAY && way_told(VERB_CLIMB, t, true)) return true;
    return kind_reply(VERB_CLIMB, t, true);
}

bool goes_along(verb_group verb, const thing_here &t) {
    if (t.lead[0] == 0) return false;
    // Only the verbs of going go along a way: taking and holding share the
    // taking word, and "take path" takes nothing and walks nowhere. An
    // opening is gone into, through or down (a chute followed), never
    // crossed.
    if (t.kind == KIND_OPENING)
        return arg1() == WORD_GO || verb == VERB_ENTER || verb == VERB_CLIMB || verb == VERB_FOLLOW;
    return arg1() == WORD_GO || verb == VERB_FOLLOW || verb == VERB_CROSS || verb == VERB_CLIMB ||
           verb == VERB_ENTER;
}

namespace {
// The thing of this command already tried as its word alone (0: none), so
// that the verb's reply after it does not try it again; and the thing
// whose word alone the place's procedure is running on now.
int tried_alone = 0, going_along = 0;
// Set while a way gone along as its word alone would have taken the
// player another way than its lead.
bool turned_from_the_lead = false;
}  // namespace

bool against_the_lead(int way) {
    // Only a lead the look gives as a way word is weighed (a labyrinth's
    // passage leads on by its own word, whichever way that is).
    if (way == 0) return false;
    const auto by_way_word = [](const thing_here &t) {
        return is_direction_word(t.lead[0]) || t.lead[0] == WORD_IN || t.lead[0] == WORD_OUT;
    };
    // "Go along X", which the place's rows take as "go X": X followed.
    if (going_along == 0) {
        if (!(words() == 2 && arg1() == WORD_GO && named_here(arg2()) && along_typed())) return false;
        const thing_here t = thing_of(arg2());
        if (!by_way_word(t) || t.lead[1] != 0 || t.lead[0] == way) return false;
        return way_told(VERB_FOLLOW, t, true);
    }
    const thing_here t = thing_of(going_along);
    if (!by_way_word(t) || t.lead[1] != 0 || t.lead[0] == way) return false;
    turned_from_the_lead = true;
    loop = 1;
    return true;
}

int thing_gone_along() { return going_along; }

bool along_typed() {
    // "Go along X", and "go through X" or "go over X", which go along it
    // too. The words of the line as read, lower case; "along" and
    // "through" are dropped by the reader as words of no meaning, so the
    // line tells them.
    std::vector<std::string> words;
    std::string w;
    for (const char *c = raw_comline;; c++) {
        const char ch = *c;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-') {
            w += char(ch | 0x20);
        } else {
            if (!w.empty()) words.push_back(w);
            w.clear();
            if (ch == 0) break;
        }
    }
    std::string thing = orig2;
    for (char &ch : thing) ch = char(ch >= 'A' && ch <= 'Z' ? ch | 0x20 : ch);
    if (thing.empty()) return false;
    for (std::size_t i = 0; i + 1 < words.size(); i++) {
        if (words[i] != "along" && words[i] != "through" && words[i] != "over" && words[i] != "across") continue;
        std::size_t j = i + 1;
        if (words[j] == "the" && j + 1 < words.size()) j++;
        if (words[j] == thing) return true;
    }
    return false;
}

void no_going_along(int thing) { tried_alone = thing; }

bool go_along() {
    const int thing = value[VAR_ARG2];
    if (thing == tried_alone) return false;
    tried_alone = thing;
    // A way whose word alone goes elsewhere here than the look says it
    // leads is not gone along as that word.
    if (thing_of(thing).lead_only) return false;
    const int verb = value[VAR_ARG1], status = value[VAR_COMMAND_STATUS];
    const int16_t verb_mark = *bitword(VAR_ARG1);
    const std::string verb_shown = arg1_word;
    hold_ref(VAR_ARG1, thing);
    fake(1, thing);
    value[VAR_ARG2] = PARSE_NONE;
    value[VAR_COMMAND_STATUS] = 1;
    going_along = thing;
    turned_from_the_lead = false;
    dispatch::before_the_place();
    if (!loop) call_proc(here());
    going_along = 0;
    if (turned_from_the_lead) {
        turned_from_the_lead = false;
        loop = 0;
    } else if (loop) {
        return true;
    }
    // The place does nothing with the word alone: the command as it was.
    value[VAR_ARG1] = verb;
    set_bitword(VAR_ARG1, verb_mark);
    verb_shown.copy(arg1_word, verb_shown.size());
    arg1_word[verb_shown.size()] = 0;
    value[VAR_ARG2] = thing;
    value[VAR_COMMAND_STATUS] = status;
    return false;
}

void ask_which_of_two_ways(const thing_here &t) {
    set_variant(TEXT_WAY_LEADS_TWO_WAYS, 0);
    say(SAY_ARG | SAY_ARGVAR, TEXT_WAY_LEADS_TWO_WAYS, VAR_ARG2);
    say(SAY_NAME, t.lead[0], 0);
    set_variant(TEXT_WAY_LEADS_TWO_WAYS, 1);
    say(0, TEXT_WAY_LEADS_TWO_WAYS, 0);
    say(SAY_NAME, t.lead[1], 0);
    say_stop(TEXT_WHICH_WAY);
}

// The way `way` alone, as if typed: the place's procedure between the two
// runs of reversed_directions (as in the table), then the way word's own.
int go_the_way(int way) {
    hold_ref(VAR_ARG1, way);
    fake(1, way);
    value[VAR_ARG2] = PARSE_NONE;
    value[VAR_COMMAND_STATUS] = 1;
    dispatch::reversed_directions();
    dispatch::place_procedure();
    if (loop) return 0;
    dispatch::reversed_directions();
    call_proc(arg1());
    if (loop) return 0;
    loop = 1;
    return 0;
}

// REPEAT chain, part 5: dispatch, the steps of the table in order until
// one ends the turn.
int p7() {
    tried_alone = 0;
    dispatch::place_sees_no_thing = false;
    for (const dispatch::step &s : dispatch::STEPS) {
        s.run();
        if (loop) return 0;
    }
    return 0;
}
