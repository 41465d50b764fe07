// The world's rules about the things a command names, which the steps of
// dispatch and the shared procedures apply alike: a word's twin (its
// singular or its plural) standing for the thing the look names; looking
// under or behind a thing; a thing answered by its facts (out of reach, not
// there) before a verb would handle it as at hand; and the ways the look
// names, gone along, climbed up or down, as their own words alone go. The
// steps here stand in the table of dispatch.cpp where it says, and dispatch.h
// declares them; the rules the places and the shared procedures read are
// declared in things.h.
#include <cstring>
#include <string>
#include <vector>

#include "dispatch.h"

namespace dispatch {
namespace {

// ---------------------------------------------------------------------------
// Twins.

// Whether refno w is a thing a look may name: an object, a place, or a
// word of things.
bool is_a_thing(int w) {
    return (w >= FIRST_OBJECT && w <= LAST_OBJECT) || (w >= FIRST_PLACE && w <= LAST_PLACE) || is_any_thing_word(w);
}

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
// Looking under or behind a thing.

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

namespace {

// The things a look at which is a rule of the game besides what it shows
// (the hourglass brought out and set at rest, the casket in the end game,
// the imp stirred by a look at its chest): looked under or behind, they
// are looked at, as the game has always read it.
bool a_look_at_it_is_a_rule(int thing) {
    for (int o : {OBJ_HOURGLASS, OBJ_CASKET, OBJ_CHEST})
        if (thing == o) return true;
    return false;
}

}  // namespace

// Looking under or behind a thing the look names, or an object near: what
// is under or behind it, by its kind. The place's rows would read "look
// under X" as "look X" and answer the thing itself, so the place's
// procedure runs on a look at nothing it names: what it does on every
// command (a flag set, a draw, a move whatever the words) is done as on any
// other turn, and a row that answers any look answers this one.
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
// A thing by its facts.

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

// ---------------------------------------------------------------------------
// The ways the look names.

// Whether thing w, which the look names, leads `way` by the things' table.
bool leads_that_way(int w, int way) {
    if (!named_here(w)) return false;
    const thing_here t = thing_of(w);
    return t.lead[0] != 0 && (t.lead[0] == way || t.lead[1] == way);
}

namespace {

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

}  // namespace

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
