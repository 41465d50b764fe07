// The things a place's look names are there, whatever the verb: the words
// that the place's long description prints, or the line of an object lying
// here, or that the place's own rows marked as its features. A verb that no
// place or word gave a sense for such a thing says that nothing comes of it,
// naming the thing, instead of denying that it is there or not following
// the command. The lists of printed things are made from the text source at
// build time (game_scenery.h).
#include <algorithm>

#include "game.h"
#include "game_scenery.h"

namespace {

static_assert(sizeof(SCENERY_FIRST) / sizeof(SCENERY_FIRST[0]) == LAST_PLACE - FIRST_OBJECT + 2);

// Whether the long description of object or place e prints the thing word w.
int printed_by(int e, int w) {
    if (e < FIRST_OBJECT || e > LAST_PLACE) return 0;
    const short *first = SCENERY_WORDS + SCENERY_FIRST[e - FIRST_OBJECT];
    const short *last = SCENERY_WORDS + SCENERY_FIRST[e - FIRST_OBJECT + 1];
    return std::binary_search(first, last, short(w));
}

// The reply of a verb to a thing that is there as scenery, said with the
// thing as typed (0: the verb's own half and the thing's, texts 1997 and
// 1998). Each is a random text, as the denials they stand for are.
struct scenery_verb {
    int verb, text;
};
constexpr scenery_verb SCENERY_VERBS[] = {
    {WORD_TAKE, 3065}, {WORD_LOOK, 2596}, {WORD_CLIMB, 1703}, {WORD_IN, 1738},
    {WORD_READ, 1872}, {WORD_RUB, 1879},  {WORD_SEARCH, 1996}, {WORD_OPEN, 2004},
};

}  // namespace

// Whether the place here names thing w: its look prints it, an object lying
// here prints it in its line, or the place marked the command's feature words.
int named_here(int w) {
    if (w < FIRST_OBJECT || w > LAST_WORD) return 0;
    if (printed_by(here(), w) || bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED)) return 1;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++)
        if (lies_here(o) && printed_by(o, w)) return 1;
    return 0;
}

// A verb and a thing the place names, that nothing else took: the verb's
// reply. 1 when it answered (the turn is over), 0 when the command is
// another. The verbs are the words before the thing words but the ways
// and the words of motion (a place word "north meadow" is no verb). A place
// may have made a command of two words count as one to move on it, so the
// second word is what tells.
int scenery_reply() {
    const int verb = arg1();
    if (arg2() < FIRST_OBJECT || !is_verb(verb) || is_motion_word(verb) || is_direction_word(verb) ||
        !named_here(arg2()))
        return 0;
    for (const scenery_verb &v : SCENERY_VERBS)
        if (v.verb == verb) {
            say_stop_typed(v.text, VAR_ARG2);
            return 1;
        }
    say(SAY_ARGVAR | SAY_ARG, 1997, VAR_ARG1);
    say_stop_typed(1998, VAR_ARG2);
    return 1;
}

// The refusal of a command that makes no sense (text 1403), unless it names
// a thing the place names: that gets the verb's reply.
int refuse_unless_scenery() {
    if (!scenery_reply()) say(SAY_STOP, 1403, 0);
    return 0;
}
