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
// written in one_thing_steps.cpp, in the same order. The world's rules
// about things (a word's twin, looking under or behind a thing, a thing by
// its facts, the ways the look names gone along) are in thing_rules.cpp,
// with the steps that apply them. A new step goes into the table where it
// must run, and into the file its kind belongs to;
// tests/game/dispatch_test.cpp pins the names of the table in order.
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

// Saving or restoring typed first: the word's own procedure, which ends
// the turn.
int save_or_restore_first() {
    if (!cond(arg1() == WORD_SAVE).OR(arg1() == WORD_RESTORE)) return 0;
    call_proc(arg1());
    if (loop) return 0;
    return stop();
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

}  // namespace

// In phase 8 the compass is reversed: p820 turns the compass word of the
// command round (north is south ...). Run before the place, so that the
// place reads the reversed word, and again after it, which turns the word
// back for the steps that follow (the word procedure and the last replies
// read the word as typed). go_the_way runs the two around the place too.
int reversed_directions() {
    if (cond(value[VAR_PHASE] == PHASE_TURNED_ABOUT)) p820();
    return 0;
}

namespace {

// A colour word second: the colours' procedure (p754).
int colour_words() {
    if (cond(words() == 2).AND(is_colour_word(arg2()))) p754();
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The place.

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

// REPEAT chain, part 5: dispatch, the steps of the table in order until
// one ends the turn.
int p7() {
    no_going_along(0);
    dispatch::place_sees_no_thing = false;
    for (const dispatch::step &s : dispatch::STEPS) {
        s.run();
        if (loop) return 0;
    }
    return 0;
}
