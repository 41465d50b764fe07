// What the files of dispatch share: the type of a step and the table of
// steps (dispatch.cpp) with the place step and the compass turned round
// about it, the stops and rewrites the steps use, the one-thing steps
// (one_thing_steps.cpp), the steps that concern one word, object or place,
// declared in the order the table runs them, and the steps and rules of
// the world's things (thing_rules.cpp): twins, looking under or behind, a
// thing by its facts, the ways the look names.
#pragma once

#include <span>

#include "game.h"

namespace dispatch {

// A step of dispatch: its name, as written in the table, and its function.
// A step may end the turn (it sets `loop`), rewrite the command, or draw a
// random number; what it returns is not read.
struct step {
    const char *name;
    game_proc run;
};

// The steps in the order dispatch runs them (tests pin the order).
std::span<const step> steps();

// What the place step does before the place's procedure runs: the direction
// word cleared, "back" at the pinnacle, the heading's check of a compass
// move under the open sky, the surface grid's shared replies, the mat as the
// cloth. It may end the turn (`loop` set).
void before_the_place();

// The compass word turned round in phase 8 (a step that stands on either
// side of the place), and the place step: the place's procedure, then a
// way the look names followed as its word alone goes. The ways gone along
// run them as the table does.
int reversed_directions();
int place_procedure();

// A word that no place's rows test (tests/game/moves_test.cpp makes sure no
// place moves on it): a colour, which only the colours' own step reads. The
// place's procedure runs on it where it must see no thing of the command.
constexpr int WORD_NO_PLACE_TESTS = WORD_GREY;

// The twin of word w typed as `typed` (its singular or its plural) that
// the look names where it names neither w nor the place's rows answer w as
// typed: the thing the player means (0: none).
int twin_here(const char *typed, int w);

// Whether thing w, which the look names, leads `way` by the things' table.
bool leads_that_way(int w, int way);

// After the place's procedure took nothing: climbing up or down a thing, or
// a verb of going on a way the look names that the things' table says
// leads on, gone as the way's own word alone goes.
int along_a_way();

// End the turn without a word.
inline int stop() {
    loop = 1;
    return 0;
}

// Say text t with the typed word of a word slot, and go on.
inline void tell_typed(int t, int slot) { say(SAY_ARG | SAY_ARGVAR, t, slot); }

// A silent rewrite of word w to x keeps the typed word (rewrite_word
// shows x's own word). A thing's word that stands for another thing here
// (the sconce for the beacon, the doorway for the door) is rewritten so:
// the replies say back the word the player typed. Only the pronoun and the
// words that become verbs show their new word.
inline void rewrite_silent(int w, int x) {
    if (value[VAR_ARG1] == w) value[VAR_ARG1] = x;
    if (value[VAR_ARG2] == w) value[VAR_ARG2] = x;
}

// The first and second words change places.
inline void swap_words() {
    int32_t r = 0;
    special(SPECIAL_SWAP_ARGS, &r);
}

// The verbs the vocabulary took on beside the game's own words, by their
// sense: of the hands (or the voice), of looking, fleeing, chasing; by the
// form shown for the typed word (NOT_ADDED: any other).
enum added_verb_kind { NOT_ADDED, HANDS_VERB, LOOKING_VERB, FLEEING_VERB, CHASING_VERB };
added_verb_kind added_verb(const char *shown);

// Set for this command by words_of_their_own_sense: the place's procedure
// runs on the command with no thing in it (the word no place tests) and the
// thing is put back after it.
extern bool place_sees_no_thing;

// The one-thing steps, in the order of the table; each is defined, with
// what it does, in one_thing_steps.cpp, and stands in the table of
// dispatch.cpp among the general steps.

int dump_word();
int tap_a_thing();
int smell_word();
int lock_word();
int chamber_word();
int inscription_word();
int dune_word();
int here_word();
int engraving_word();
int somewhere_word();
int go_leaves();
int again_with_object();
int news_word();
int oil_named();
int liquid_word();
int ale_named();
int marks_and_nectar();
int toy_word();
int lookout_first();
int heading_at_318();
int gleam_to_sunstone();
int gleam_word();
int sunstone_to_gleam();
int rock_word();
int light_branch();
int moss_word();
int ping_word();
int bundle_to_pod();
int bracket_to_beacon();
int tapestry_to_cloth();
int staircase_to_steps();
int close_second();
int rune_door_closes();
int rod_in_phase_6();
int letters_and_axe();
int late_fixed_replies();
int words_of_their_own_sense();
int plant_words();
int token_word();
int pinion_word();
int finial_word();
int doorway_word();
int crevice_word();
int jar_and_firefly();
int go_west_count();
int maze_word();
int stone_word();
int jump_with_word();
int trapdoor_and_staff();
int carvings_named();
int statue_word();
int count_word();
int riches_word();
int smoke_and_scent();
int winder_and_nectar();
int murmur_word();
int spray_at_hazard();
int feather_in_vial();

// The steps of the world's rules about things, in the order of the table;
// each is defined, with what it does, in thing_rules.cpp.

int under_or_behind();
int twin_word();
int under_or_behind_a_thing();
int thing_by_its_facts();

}  // namespace dispatch
