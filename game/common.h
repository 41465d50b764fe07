// Small readers of the command and the world, and the stops, that the
// game's procedures share. Each is one primitive call with a plain name.
#pragma once

#include <cstdint>
#include <span>

#include "command.h"
#include "constants.h"
#include "proc.h"
#include "proc.h"
#include "say.h"
#include "state.h"

// The refnos that the kernel treats apart carry a kernel name and a game
// name: the two must stand for one refno.
static_assert(KV_ARG1 == VAR_ARG1 && KV_ARG2 == VAR_ARG2 && KV_ARG3 == VAR_ARG3);
static_assert(KV_HERE == VAR_HERE && KV_THERE == VAR_THERE);
static_assert(KV_COMMAND_STATUS == VAR_COMMAND_STATUS && KV_QUESTION == VAR_QUESTION);
static_assert(KV_UNDO_RESULT == VAR_UNDO_RESULT && KV_DWARVISH == VAR_DWARVISH);
static_assert(K_CARRIED == PLACE_CARRIED && K_PRONOUN == OBJ_PRONOUN && K_ALL == OBJ_ALL);
static_assert(KW_FIRST_MAGIC == WORD_LITANY_FIRST && KW_LAST_MAGIC == WORD_LITANY_LAST);
static_assert(KW_AGAIN == WORD_AGAIN && KW_SAY == WORD_SAY && KW_EXCEPT == WORD_EXCEPT);
static_assert(KW_UNDO == WORD_UNDO && KW_REDO == WORD_REDO);
static_assert(KW_FIRST_COMPASS == WORD_NORTH && KW_LAST_COMPASS == WORD_DOWN);
static_assert(KW_LIST_SEPARATOR == WORD_LIST_SEPARATOR && KW_COMMAND_SEPARATOR == WORD_COMMAND_SEPARATOR);

inline int here() { return value[VAR_HERE]; }
inline int words() { return value[VAR_COMMAND_STATUS]; }
inline int arg1() { return value[VAR_ARG1]; }
inline int arg2() { return value[VAR_ARG2]; }
inline int has(int w) { return anyof(w, -1); }  // word w is the first or second word
inline int near(int obj) { return isnear(obj, -1, 0); }
inline int near_in(int obj, int state) { return isnear(obj, 0, state); }
inline int carried(int obj) { return have(obj, -1, 0); }
inline int lies_here(int obj) { return ishere(obj, -1, 0); }
inline int light() { return bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT); }
inline int here_has(int flag) { return bitest(here(), flag); }

// The classes of words, by runs of refnos whose bounds carry no word.
inline int is_magic_word(int w) { return within(w, 704, 722); }       // the words of the Litany
inline int is_literal_verb(int w) { return within(w, 723, 743); }     // takes the next word as typed
inline int is_verb(int w) { return within(w, 723, 904); }             // any word before the thing words
inline int is_compass_word(int w) { return within(w, 744, 753); }     // north .. north-west
inline int is_direction_word(int w) { return within(w, 744, 756); }   // the compass words, up and down
inline int is_action_word(int w) { return within(w, 764, 820); }
inline int is_motion_word(int w) { return within(w, 887, 903); }      // motion and extra words
inline int is_thing_word(int w) { return within(w, 904, 1128); }
inline int is_any_thing_word(int w) { return within(w, 904, 1138); }  // with the further thing words
inline int is_colour_word(int w) { return within(w, WORD_MILKY, 1126); }

// Say a text and end the turn: plainly, as variant k, or with the typed
// word of a word slot.
inline void say_stop(int t) { say(SAY_STOP, t, 0); }
inline void say_stop_variant(int t, int k) { say(SAY_STOP | SAY_ARG, t, k); }
inline void say_stop_typed(int t, int slot) { say(SAY_STOP | SAY_ARG | SAY_ARGVAR, t, slot); }

// Variable v is marked as holding a refno; hold_ref also puts refno r in it.
// v may be computed: a refno without a flag word is reported, not written.
inline void mark_ref(int v) { set_bitword(v, ref_mark); }
inline void hold_ref(int v, int r) {
    value[v] = r;
    mark_ref(v);
}

// The feature-word mark that the fallback replies read.
inline void mark_feature() { bitmod('s', evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED); }

// Word w becomes x in every word slot that holds it, with x's own word as
// the typed word.
inline void rewrite_word(int w, int x) {
    if (value[VAR_ARG1] == w) {
        value[VAR_ARG1] = x;
        fake(1, x);
    }
    if (value[VAR_ARG2] == w) {
        value[VAR_ARG2] = x;
        fake(2, x);
    }
}

// Flags read by name: an object seen, a place visited.
inline int is_seen(int obj) { return bitest(obj, OFLAG_SEEN); }
inline int is_visited(int place) { return bitest(place, PFLAG_VISITED); }
// The variant counter of text t := k, capped at the text's last variant.
inline void set_variant(int t, int k) { set('T', t, 'c', k, nullptr, nullptr); }
// In the opening (phase 2, the timeless chamber) whatever ends the pages of
// advice goes on to say how the game begins.
void remind_how_to_begin();
// Whether the place here names thing w (its look prints it), and the reply
// of a verb to such a thing when nothing else took the command (1: said):
// a random text, or with _plain one that draws nothing, where it stands for
// a plain reply.
int named_here(int w);
int scenery_reply();
int scenery_reply_plain();
int thing_reply(bool plain = false);  // the same for a thing that is there, named or not
int refuse_unless_scenery();
// A place's row helpers: a verb on a thing the look names (but going,
// finding, saying), and water heard but out of reach taken, opened, read,
// touched or searched.
int named_thing();
cond_fold water_out_of_reach();
// Whether obj is a creature, or a thing that answers as one (one that can be
// spoken to, the trader, the automaton, the sprite); and whether an object
// is part of the place, no thing to carry (game/shared/fallback.cpp).
int creature_object(int obj);
int fixed_object(int obj);
// What a place's own procedure says when a thing its look names is looked
// at or read there (made by the build: tools/place_replies.cpp): at the places first to
// last, thing `thing` answers with text `text` in variant `variant` (-1: the
// variant its kind picks). The nouns of those replies name things there.
struct place_reply {
    int16_t first, last, thing, text;
    int8_t variant;
};
extern const std::span<const place_reply> PLACE_REPLIES;
// The value of refno r: the state of the entity a word slot names, 0 for a
// parser code or anything else outside the values.
inline int value_of(int r) { return r >= 0 && r < NVALUES ? value[r] : 0; }
