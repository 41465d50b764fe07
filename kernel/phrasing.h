// The game's phrasing: how the command reader reads a verb, a little word
// and a thing, and which words the player's own spelling of is said back.
// The kernel knows only its own classes of words; a game hands it the rest
// as data when the program starts (register_phrasing). A game that hands
// nothing gets none of it: a third word is then bad syntax, as ever.
#pragma once

// How a command of a verb, a little word and a thing is read.
enum class joining {
    // The verb and the thing; the little word kept apart in little_word
    // ("knock on door": knock, door and "on").
    little_apart,
    // The verb and the little word, a way to go; the thing kept apart in
    // joined_thing and the third word's buffer ("climb down steps": climb,
    // down and the steps).
    way_to_go,
    // The little word and the thing: the verb only says so ("turn on lamp"
    // is "on lamp").
    little_is_verb,
    // The verb and the thing, the little word kept apart, read as soon as
    // the little word follows the verb, whether more words follow the thing
    // or not ("look under rock").
    looked_through,
};

// One way of reading: the verb (ANY_VERB: every word), the little word
// after it, and how.
constexpr int ANY_VERB = 0;
struct joining_row {
    int verb;
    int little;
    joining how;
};

struct phrasing {
    // The first row that names the verb (or ANY_VERB) and the little word
    // decides; rows of a verb of its own come before the ANY_VERB rows.
    const joining_row *rows = nullptr;
    int nrows = 0;
    // The words from this one on, with the objects and the places, name a
    // thing or a way: said back as the player typed them, and read as the
    // thing of a verb and two words. 0: no word does.
    int first_thing_word = 0;
};

// The game hands its phrasing over; the kernel keeps its own copy of the
// header (the rows stay the game's, which lives as long as the program).
void register_phrasing(const phrasing &p);

// The row that reads `verb` followed by `little`, of the kind `looked` says
// (looked_through rows when true, the others when false); null for none.
const joining_row *joining_of(int verb, int little, bool looked);
// Whether a word is the little word of any row: a way to go that joins a
// verb to its thing does not end its command as the other compass words do.
bool joins_to_a_thing(int word);
// Whether a refno names a thing or a way: an object, a place, or a word
// from the game's first thing word on.
bool names_a_thing(int refno);
