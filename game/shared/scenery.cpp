// The things a place's look names are there, whatever the verb: the words
// that the place's long description prints, or the line of an object lying
// here (as their states show them), or a line the description adds, or that
// the place's own rows marked as its features. A verb that no place or word
// gave a sense for such a thing says that nothing comes of it, naming the
// thing, instead of denying that it is there or not following the command.
#include "game.h"

#include <cstring>
#include <string>

namespace {

// The reply of a verb to a thing that is there as scenery, said with the
// thing as typed (0: the verb's own half and the thing's, texts 1997 and
// 1998). Each is a random text, as the denials they stand for are; `plain`
// is the variant of text 2249 that says the same without a draw, for a
// reply that stands for a plain one.
// `says` is the verb the texts name, where they name one that a synonym
// typed would contradict ("unscrew lever" is not "open"): another word
// for it gets the two halves, which say the verb as typed.
struct scenery_verb {
    int verb, text, plain;
    const char *says;
};
constexpr scenery_verb SCENERY_VERBS[] = {
    {WORD_TAKE, 3065, 0, nullptr}, {WORD_LOOK, 2291, 1, nullptr},   {WORD_CLIMB, 1703, 2, nullptr},
    {WORD_IN, 1738, 3, nullptr},   {WORD_READ, 1872, 4, nullptr},   {WORD_RUB, 1879, 5, nullptr},
    {WORD_SEARCH, 1996, 6, nullptr}, {WORD_OPEN, 2004, 7, "open"},
};

// The verb that "go along X" (or through, over, across it) is, as the
// stock reply names it.
const char *going_by_typed() {
    std::string line;
    for (const char *c = raw_comline; *c; c++) line += char(*c >= 'A' && *c <= 'Z' ? *c | 0x20 : *c);
    for (const char *by : {"through", "over", "across"})
        if (line.find(std::string(" ") + by + " ") != std::string::npos) {
            static std::string said;
            said = std::string("go ") + by;
            return said.c_str();
        }
    return "follow";
}

// Says the verb's reply to the thing in the second word: going along a
// way the table says leads on, as its word alone goes; reading a writing;
// or the verb's reply to the thing's kind; else the verb's stock reply.
void verb_reply(bool plain) {
    const thing_here t = thing_of(arg2());
    const verb_group verb = verb_of_command();
    if (goes_along(verb, t)) {
        if (go_along()) return;
        // Its word alone takes the player nowhere, or elsewhere than the
        // look says it leads: the way it leads, and what to type.
        if (way_told(verb, t, plain)) return;
    } else if (verb == VERB_CROSS && t.far && t.lead[1] == 0 && way_told(verb, t, plain)) {
        // A thing a way reaches, crossed (the ravine from the fork): the way
        // to it, as the other verbs of going tell it.
        return;
    }
    if (verb == VERB_READ && (t.text || t.worn)) {
        // The reply this stands for drew: the draw is kept, so that the
        // game's chances fall as they did.
        if (!plain) irand(2);
        if (t.text)
            say_stop_variant(t.text, t.text_variant);
        else
            say_stop_typed(TEXT_WORN_PAST_READING, VAR_ARG2);
        return;
    }
    if (kind_reply(verb, t, plain)) return;
    // Listening to a thing hears what the place sounds like.
    if (arg1() == WORD_LISTEN) {
        call_proc(WORD_LISTEN);
        loop = 1;
        return;
    }
    for (const scenery_verb &v : SCENERY_VERBS)
        if (v.verb == arg1() && (!v.says || typed(v.says))) {
            if (plain) {
                set_variant(2249, v.plain);
                say_stop_typed(2249, VAR_ARG2);
            } else {
                say_stop_typed(v.text, VAR_ARG2);
            }
            return;
        }
    // "Go along X" is following X, and the stock reply says so, not "go
    // the X"; "go through", "over" or "across" it says as typed.
    if (arg1() == WORD_GO && along_typed()) std::strcpy(arg1_word, going_by_typed());
    say(SAY_ARGVAR | SAY_ARG, plain ? 2269 : 1997, VAR_ARG1);
    say_stop_typed(1998, VAR_ARG2);
}

// The verbs, beyond the words before the thing words, that say what they
// do to a thing: turning, tapping, looking under or behind.
bool thing_verb(int verb) {
    return (is_verb(verb) && !is_motion_word(verb) && !is_direction_word(verb)) || verb == WORD_TOGGLE_LIGHT ||
           verb == WORD_TAP;
}

// A verb and a thing the place names, that nothing else took: the verb's
// reply, or 0 when the command is another. The verbs are the words before
// the thing words but the ways and the words of motion (a place word
// "north meadow" is no verb). A place may have made a command of two words
// count as one to move on it, so the second word is what tells.
int scenery(bool plain, bool named) {
    if (arg2() < FIRST_OBJECT || !thing_verb(arg1()) || !named) return 0;
    verb_reply(plain);
    return 1;
}

}  // namespace

// Whether the place here names thing w: its look prints it (the place's
// description or an object's line), a line the description adds prints it,
// or the place marked the command's feature words. No way is a thing, nor a
// colour, nor the words for every object, the pronoun's and the treasures
// (a word of going printed as a thing is: the ring walk, the head of the
// steps). The place itself is always here: the word for it (a room, a dead
// end, the space one stands in) names it, unless the word typed was "here",
// which is no thing; and so are its ways. A thing the look names only to
// say it is not there is not named (the things' table says so).
int named_here(int w) {
    if (w < FIRST_OBJECT || w > LAST_WORD || within(w, FIRST_WORD, WORD_OUT) || is_colour_word(w) ||
        w == OBJ_ALL || w == OBJ_PRONOUN || w == OBJ_ALL_SCORING)
        return 0;
    if (w == WORD_HERE) return !typed("here");
    if (w == WORD_EXITS) return 1;  // every look tells its ways, whatever it calls them
    if (bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED)) return 1;
    if (!look_names(w) && !table_names(w)) return 0;
    // A thing the look says is not there ("Nothing spans the gulf.") is
    // not named by it.
    return thing_of(w).where != WHERE_ABSENT;
}

int scenery_reply() { return scenery(false, named_here(arg2())); }
int scenery_reply_plain() { return scenery(true, named_here(arg2())); }
int thing_reply(bool plain) { return scenery(plain, true); }

// The refusal of a command that makes no sense (text 1403), unless it names
// a thing the place names: that gets the verb's reply.
int refuse_unless_scenery() {
    if (!scenery_reply()) say(SAY_STOP, 1403, 0);
    return 0;
}

// A verb on a thing the place's look names, that no row of the place gives a
// sense: the verb's own reply, naming the thing. Going, finding and saying
// are left to their own words.
int named_thing() {
    if (cond(anyof(WORD_GO, WORD_FIND, WORD_SAY, -1))) return 0;
    return scenery_reply();
}

// Water heard but out of sight and out of reach: taking, opening, reading,
// touching or searching it comes to what a look at it shows.
cond_fold water_out_of_reach() {
    return cond(has(OBJ_LIQUID_1)).AND(!near(OBJ_LIQUID_1)).AND(anyof(WORD_TAKE, WORD_OPEN, WORD_READ, WORD_RUB,
                                                                        WORD_SEARCH, -1));
}
