// What the reader is told of the things at hand besides their descriptions
// (kernel/command.h, look_names): the texts a thing says of itself (what an
// object's writing reads; what a writing the look names reads, and what the
// place says when a thing its look names is looked at or read), whose nouns
// name things there as a description's do; and
// the words of the kinds of detail, which stand for several things that
// only the form typed tells apart, so that each is named only where its
// own form is printed ("tail" where a firefly's tail is, not wherever a
// shoulder is).
#include <vector>

#include "game.h"

namespace {

struct written {
    int object, text;
};

// What reading an object says of the writing on it (p701's own replies).
constexpr written WRITTEN_ON[] = {
    {OBJ_PLAQUE, 1490},     {OBJ_CARVING, 1491},       {OBJ_WINDER, 1728},       {OBJ_AUTOMATON, 1492},
    {OBJ_POD, 2658},        {OBJ_VESSEL_SMALL, 3349},  {OBJ_LIGHT_SOURCE, 3350},
};

// The replies of the place here to a look at, or a reading of, thing w its
// look names (made by the build: tools/place_replies.cpp), in the order of the table.
const std::vector<const place_reply *> &replies_here() {
    static std::vector<std::vector<const place_reply *>> by_place;
    if (by_place.empty()) {
        by_place.resize(std::size_t(LAST_PLACE + 1));
        for (const place_reply &r : PLACE_REPLIES)
            for (int p = r.first; p >= FIRST_PLACE && p <= r.last && p <= LAST_PLACE; p++)
                by_place[std::size_t(p)].push_back(&r);
    }
    static const std::vector<const place_reply *> none;
    const int h = here();
    return h >= FIRST_PLACE && h <= LAST_PLACE ? by_place[std::size_t(h)] : none;
}

// What thing r says besides its description: an object, what is written on
// it; a thing the look names, what the writing it is reads there; and what
// the place says to a look at it or a reading of it.
int texts_of(int r, int k, int *variant) {
    if (r <= LAST_OBJECT) {
        for (const written &w : WRITTEN_ON)
            if (w.object == r && k-- == 0) return w.text;
    } else {
        const thing_here t = thing_of(r);
        if (t.text != 0 && k-- == 0) {
            *variant = t.text_variant;
            return t.text;
        }
    }
    for (const place_reply *reply : replies_here())
        if (reply->thing == r && k-- == 0) {
            *variant = reply->variant;
            return reply->text;
        }
    return 0;
}

// The words of the kinds of detail, each shown by its first form: the parts
// of creatures and things (shoulder), what things are made of (brass),
// creatures and people that are no objects of the game, and likenesses
// (figures), and the weather and fire (weather).
bool detail_word(int w) { return w == WORD_SHOULDER || w == WORD_BRASS || w == WORD_FIGURES || w == WORD_WEATHER; }

// The words that tell where or which way, which a reply prints as no thing
// ("the rest of the rock around you", "what do you want to look under?").
bool no_thing(int w) {
    return w == WORD_AROUND || w == WORD_SIDEWAYS || w == WORD_UNDER || w == WORD_BEHIND || w == WORD_ACROSS ||
           w == WORD_ONWARD || w == WORD_SOMEWHERE || w == WORD_BACK;
}

const bool told = [] {
    things_at_hand.texts = texts_of;
    things_at_hand.by_form = detail_word;
    things_at_hand.no_thing = no_thing;
    things_at_hand.a_thing = [](int w) {
        return (w >= FIRST_OBJECT && w <= LAST_OBJECT) || (w >= FIRST_PLACE && w <= LAST_PLACE) || is_any_thing_word(w) != 0;
    };
    return true;
}();

}  // namespace
