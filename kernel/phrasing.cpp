// The game's phrasing as the command reader consults it: the table the game
// registered at start, and the three questions the reader asks of it.
#include "phrasing.h"

#include "state.h"

namespace {

phrasing the_phrasing;  // nothing until the game registers its own

bool a_word(int r) { return r >= FIRST_WORD && r <= LAST_WORD; }

}  // namespace

void register_phrasing(const phrasing &p) { the_phrasing = p; }

const joining_row *joining_of(int verb, int little, bool looked) {
    if (!a_word(verb)) return nullptr;
    for (int i = 0; i < the_phrasing.nrows; i++) {
        const joining_row &row = the_phrasing.rows[i];
        if ((row.how == joining::looked_through) != looked) continue;
        if (row.little == little && (row.verb == verb || row.verb == ANY_VERB)) return &row;
    }
    return nullptr;
}

bool joins_to_a_thing(int word) {
    for (int i = 0; i < the_phrasing.nrows; i++)
        if (the_phrasing.rows[i].little == word) return true;
    return false;
}

bool names_a_thing(int refno) {
    return refno >= 0 &&
           (refno <= LAST_PLACE || (the_phrasing.first_thing_word > 0 && refno >= the_phrasing.first_thing_word));
}
