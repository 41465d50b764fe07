// The game's phrasing, handed to the command reader when the program
// starts: the little words that join a verb to its thing, the verbs of
// going that a way after them leads on, the light verb that a little word
// stands for, the little words the look word reads through, and the words
// said back as the player typed them.
#include "game.h"
#include "phrasing.h"

namespace {

constexpr joining_row JOININGS[] = {
    // "climb down steps", "go in cave": the way, the thing beside it.
    {WORD_GO, WORD_UP, joining::way_to_go},
    {WORD_GO, WORD_DOWN, joining::way_to_go},
    {WORD_GO, WORD_IN, joining::way_to_go},
    {WORD_GO, WORD_OUT, joining::way_to_go},
    {WORD_CLIMB, WORD_UP, joining::way_to_go},
    {WORD_CLIMB, WORD_DOWN, joining::way_to_go},
    {WORD_CLIMB, WORD_IN, joining::way_to_go},
    {WORD_CLIMB, WORD_OUT, joining::way_to_go},
    {WORD_JUMP, WORD_ACROSS, joining::way_to_go},
    // "turn on lamp" is "on lamp".
    {WORD_TOGGLE_LIGHT, WORD_ON, joining::little_is_verb},
    {WORD_TOGGLE_LIGHT, WORD_OFF, joining::little_is_verb},
    // "look in box", "look under rock", more words after it or not.
    {WORD_LOOK, WORD_IN, joining::looked_through},
    {WORD_LOOK, WORD_OUT, joining::looked_through},
    {WORD_LOOK, WORD_UNDER, joining::looked_through},
    {WORD_LOOK, WORD_BEHIND, joining::looked_through},
    // Any other verb: "knock on door", "jump off cliff", "look under rock".
    {ANY_VERB, WORD_UP, joining::little_apart},
    {ANY_VERB, WORD_DOWN, joining::little_apart},
    {ANY_VERB, WORD_IN, joining::little_apart},
    {ANY_VERB, WORD_OUT, joining::little_apart},
    {ANY_VERB, WORD_ON, joining::little_apart},
    {ANY_VERB, WORD_OFF, joining::little_apart},
    {ANY_VERB, WORD_ACROSS, joining::little_apart},
    {ANY_VERB, WORD_UNDER, joining::little_apart},
    {ANY_VERB, WORD_BEHIND, joining::little_apart},
};

// The words said back as typed begin with the motion and extra words
// (887..903); the thing words follow them.
const bool registered = (register_phrasing({JOININGS, int(std::size(JOININGS)), 887}), true);

}  // namespace
