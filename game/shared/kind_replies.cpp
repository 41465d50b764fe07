// The replies of the verbs to the things a look names, by the thing's kind
// (game/things.h): "take stream", "take cliff" and "take sky" are three
// different refusals that say what the thing is. Each verb has one text of
// replies (game/text/shared-things.fab); its variants come in pairs, two
// phrasings of one reply, and the table below says which kinds each pair
// answers. A kind no pair answers gets the verb's own stock reply.
#include <array>

#include "game.h"

namespace {

// Water gone from a place, whatever the verb but smelling
// (the thing as typed).
constexpr int TEXT_WATER_GONE = 3548;

// A thing out of reach, whatever its kind, as a column of the table; and
// land that rises all round (the dunes' ridges), where a verb has a reply
// for it (else the land's).
constexpr int FAR = KIND_COUNT;
constexpr int RISE = KIND_COUNT + 1;

struct verb_kinds {
    verb_group verb;
    int text;  // the verb's replies by kind
    // The kinds each pair of the text's variants answers, pair by pair.
    std::initializer_list<std::initializer_list<int>> pairs;
};

const verb_kinds REPLIES[] = {
    {VERB_TAKE, 3270, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR}, {KIND_LIGHT}, {KIND_ROOM}, {KIND_SOUND}, {KIND_WRITING},
      {KIND_FORMATION}, {KIND_DEBRIS}, {FAR}}},
    {VERB_CLIMB, 3271, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {KIND_WRITING},
      {FAR}, {RISE}}},
    {VERB_ENTER, 3273, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL, KIND_STONE}, {KIND_GROUND}, {KIND_LAND},
      {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}}},
    {VERB_OPEN, 3275, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL, KIND_STONE}, {KIND_GROUND}, {KIND_LAND},
      {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}}},
    {VERB_READ, 3277, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL, KIND_STONE}, {KIND_GROUND}, {KIND_LAND},
      {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}}},
    {VERB_TOUCH, 3278, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR}, {KIND_LIGHT}, {KIND_SOUND}, {KIND_WRITING}, {KIND_ROOM},
      {FAR}, {RISE}}},
    {VERB_SEARCH, 3279, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}, {RISE}}},
    {VERB_LISTEN, 3280, {{KIND_WATER}, {KIND_SOUND}}},
    {VERB_SMELL, 3281, {{KIND_WATER}, {KIND_GROWTH}, {KIND_WALL, KIND_STONE, KIND_GROUND, KIND_FORMATION},
      {KIND_WAY, KIND_OPENING, KIND_BUILT, KIND_ROOM}, {KIND_LAND}, {KIND_AIR, KIND_LIGHT, KIND_SOUND},
      {KIND_WRITING}, {KIND_DEBRIS}, {KIND_CREATURE}, {FAR}}},
    {VERB_UNDER, 3282, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}, {RISE}}},
    {VERB_BEHIND, 3284, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND}, {KIND_LAND},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}, {RISE}}},
    {VERB_FOLLOW, 3285, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND, KIND_LAND, KIND_ROOM},
      {KIND_STONE, KIND_GROWTH, KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {FAR}}},
    {VERB_CROSS, 3286, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL}, {KIND_GROUND, KIND_LAND, KIND_ROOM},
      {KIND_STONE}, {KIND_GROWTH}, {KIND_BUILT}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {FAR}}},
    {VERB_TURN, 3287, {{KIND_WAY, KIND_GROUND, KIND_LAND, KIND_ROOM}, {KIND_WALL, KIND_STONE, KIND_FORMATION},
      {KIND_BUILT}, {KIND_WATER}, {KIND_GROWTH}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {FAR}}},
    {VERB_PUSH, 3291, {{KIND_WALL, KIND_STONE, KIND_FORMATION}, {KIND_WAY, KIND_GROUND, KIND_LAND}, {KIND_BUILT},
      {KIND_GROWTH}, {KIND_WATER}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR},
      {KIND_CREATURE}, {RISE}}},
    {VERB_PULL, 3292, {{KIND_WALL, KIND_STONE, KIND_FORMATION}, {KIND_WAY, KIND_GROUND, KIND_LAND}, {KIND_BUILT},
      {KIND_GROWTH}, {KIND_WATER}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR},
      {KIND_CREATURE}, {RISE}}},
    {VERB_KNOCK, 3293, {{KIND_WALL, KIND_STONE, KIND_FORMATION}, {KIND_BUILT}, {KIND_WAY, KIND_GROUND, KIND_LAND},
      {KIND_WATER}, {KIND_GROWTH}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}, {RISE}}},
    {VERB_BREAK, 3294, {{KIND_WALL, KIND_STONE, KIND_FORMATION}, {KIND_BUILT}, {KIND_WAY, KIND_GROUND, KIND_LAND},
      {KIND_GROWTH}, {KIND_WATER}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_ROOM}, {FAR}, {RISE}}},
    {VERB_EAT, 3296, {{KIND_WAY, KIND_GROUND, KIND_LAND, KIND_WALL, KIND_STONE, KIND_FORMATION, KIND_ROOM},
      {KIND_GROWTH}, {KIND_WATER}, {KIND_BUILT}, {KIND_OPENING, KIND_AIR, KIND_LIGHT, KIND_SOUND},
      {KIND_DEBRIS}, {FAR}, {KIND_CREATURE}}},
    {VERB_DRINK, 3407, {{KIND_WATER}, {KIND_AIR, KIND_LIGHT, KIND_SOUND},
      {KIND_WAY, KIND_OPENING, KIND_WALL, KIND_GROUND, KIND_LAND, KIND_STONE, KIND_GROWTH, KIND_BUILT,
       KIND_FORMATION, KIND_ROOM, KIND_WRITING, KIND_DEBRIS},
      {FAR}, {KIND_CREATURE}}},
    {VERB_WAVE, 3408, {{KIND_WAY, KIND_OPENING, KIND_WALL, KIND_GROUND, KIND_LAND, KIND_STONE, KIND_GROWTH,
       KIND_BUILT, KIND_FORMATION, KIND_ROOM, KIND_WRITING},
      {KIND_WATER, KIND_AIR, KIND_LIGHT, KIND_SOUND}, {FAR}, {KIND_CREATURE}}},
    {VERB_THROW, 3414, {{KIND_STONE},
      {KIND_WAY, KIND_OPENING, KIND_WALL, KIND_GROUND, KIND_LAND, KIND_GROWTH, KIND_BUILT, KIND_FORMATION,
       KIND_ROOM, KIND_WRITING},
      {KIND_WATER}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {FAR}}},
    {VERB_WEAR, 3459, {{KIND_WAY, KIND_OPENING, KIND_WALL, KIND_GROUND, KIND_LAND, KIND_STONE, KIND_BUILT,
       KIND_FORMATION, KIND_ROOM, KIND_WRITING, KIND_DEBRIS},
      {KIND_WATER}, {KIND_AIR, KIND_LIGHT, KIND_SOUND}, {KIND_GROWTH}, {FAR}}},
    // Going to, along or through a thing that leads nowhere the table knows.
    {VERB_GO, 3565, {{KIND_WAY}, {KIND_OPENING}, {KIND_WATER}, {KIND_WALL, KIND_STONE, KIND_FORMATION, KIND_BUILT},
      {KIND_GROUND, KIND_LAND, KIND_ROOM}, {KIND_GROWTH}, {KIND_AIR, KIND_LIGHT, KIND_SOUND},
      {KIND_THING, KIND_CREATURE, KIND_DEBRIS, KIND_WRITING}, {FAR}}},
};


struct reply_cell {
    int text = 0;
    int pair = -1;
};

// The table as a grid: verb by kind (and FAR), made once.
using grid = std::array<std::array<reply_cell, KIND_COUNT + 2>, VERB_COUNT>;
const grid &cells() {
    static const grid g = [] {
        // Every cell starts empty (no pair), each one filled explicitly:
        // an empty cell must never read as the text's first pair.
        grid c;
        for (auto &row : c) row.fill(reply_cell{});
        for (const verb_kinds &v : REPLIES) {
            int pair = 0;
            for (const auto &kinds : v.pairs) {
                for (int k : kinds) c[std::size_t(v.verb)][std::size_t(k)] = {v.text, pair};
                pair++;
            }
        }
        return c;
    }();
    return g;
}

}  // namespace

verb_group verb_of_command() {
    const int v = arg1();
    switch (v) {
    case WORD_TAKE: return VERB_TAKE;
    case WORD_CLIMB: return VERB_CLIMB;
    case WORD_IN: return VERB_ENTER;
    // Opening's replies say "open": another word for it ("unscrew") has
    // the verb's own reply, which says the verb as typed.
    case WORD_OPEN: return typed("open") ? VERB_OPEN : VERB_NONE;
    case WORD_UNLOCK: return VERB_OPEN;
    case WORD_READ: return VERB_READ;
    case WORD_RUB: return VERB_TOUCH;
    case WORD_SEARCH: return VERB_SEARCH;
    case WORD_LISTEN: return VERB_LISTEN;
    case WORD_SMELL: return VERB_SMELL;
    case WORD_LOOK:
        return little_word == WORD_UNDER ? VERB_UNDER : little_word == WORD_BEHIND ? VERB_BEHIND : VERB_NONE;
    case WORD_CROSS: return typed("cross") ? VERB_CROSS : VERB_FOLLOW;
    case WORD_TOGGLE_LIGHT: case WORD_TWIST: return VERB_TURN;
    case WORD_PUSH: return VERB_PUSH;
    case WORD_PULL: case WORD_LIFT: return VERB_PULL;
    case WORD_KNOCK: case WORD_TAP: return VERB_KNOCK;
    // Crushing and dismantling are no blows: the verb's own reply.
    case WORD_BREAK: return typed("crush") || typed("dismantle") ? VERB_NONE : VERB_BREAK;
    case WORD_ATTACK: case WORD_STRIKE: case WORD_KICK: return VERB_BREAK;
    case WORD_EAT: case WORD_TASTE: return VERB_EAT;
    case WORD_CONSUME_LIQUID: return VERB_DRINK;
    case WORD_WAVE: return VERB_WAVE;
    case WORD_THROW: return VERB_THROW;
    case WORD_HOLD: return typed("wear") || typed("don") ? VERB_WEAR : VERB_TAKE;
    // "Go along X" is following X.
    case WORD_GO: return along_typed() ? VERB_FOLLOW : VERB_GO;
    default: return VERB_NONE;
    }
}

namespace {
reply_cell cell_of(verb_group verb, const thing_here &t) {
    if (verb == VERB_NONE) return {};
    const auto &row = cells()[std::size_t(verb)];
    reply_cell c = t.far ? row[FAR] : reply_cell{};
    if (c.pair < 0 && t.rising) c = row[RISE];
    if (c.pair < 0) c = row[std::size_t(kind_for_verb(verb, t))];
    return c;
}

// The verbs of the hands (and the feet): those a thing out of reach with a
// reply of its own answers with it.
bool by_hand(verb_group verb) {
    switch (verb) {
    case VERB_READ: case VERB_LISTEN: case VERB_SMELL: case VERB_FOLLOW: case VERB_CROSS: case VERB_GO:
    case VERB_NONE:
        return false;
    default:
        return true;
    }
}

// The thing's own reply, where its facts give one, and its variant: out of
// reach with a refusal of its own (to the hands its first variant; crossed
// its second, followed or gone to its third, where the text has them: a
// text of one says the same to all), or a smell the look gives it.
struct own_text {
    int text = 0, variant = 0;
};
own_text own_reply(verb_group verb, const thing_here &t) {
    if (t.far && t.far_text) {
        if (by_hand(verb)) return {t.far_text, 0};
        if (verb == VERB_CROSS) return {t.far_text, 1};
        if (verb == VERB_FOLLOW || verb == VERB_GO) return {t.far_text, 2};
    }
    if (verb == VERB_SMELL && t.smell) return {t.smell, t.smell_variant};
    // Water that is gone never wets, nor runs to be heard: nothing is left
    // of it but its smell.
    if (t.kind == KIND_WATER && t.water == WATER_GONE && verb != VERB_SMELL)
        return {TEXT_WATER_GONE, 0};
    return {};
}
}  // namespace

namespace {
// The way a way leads, told to a verb of going on it (a pair of the verb's
// text of replies by kind, past its kinds' pairs, with the way word as the
// argument): the pair's index by verb.
// Going into an opening has a pair of its own (through it, not along); a
// thing that is no way, or one out of reach, is reached by the way (the
// last pair).
struct way_pair {
    verb_group verb;
    int text, pair, opening_pair, reach_pair;
};
constexpr way_pair WAY_TOLD[] = {
    {VERB_FOLLOW, 3285, 8, 10, 9}, {VERB_CROSS, 3286, 10, 10, 11}, {VERB_ENTER, 3273, 11, 12, 13},
    {VERB_CLIMB, 3271, 14, 14, 15}, {VERB_GO, 3565, 9, 9, 10},
};
}  // namespace

namespace {
// A way crossed that is no span (a path, a passage, a stair) is gone along:
// its own pair of the crossing text says so.
constexpr int CROSS_NO_SPAN_PAIR = 12;
bool a_span(int w) {
    for (int span : {OBJ_BRIDGE, OBJ_SPAN, PLACE_FOOTBRIDGE, PLACE_WALKWAY, WORD_PLANKS, WORD_ARCH, WORD_CAUSEWAY,
                     PLACE_CRAWL_CROSSING})
        if (w == span) return true;
    return false;
}
}  // namespace

bool way_told(verb_group verb, const thing_here &t, bool plain) {
    // With the compass turned about, the ways named would send the player
    // the other way.
    if (value[VAR_PHASE] == PHASE_TURNED_ABOUT) return false;
    if (t.lead[1] != 0) {
        if (!is_direction_word(t.lead[0]) || !is_direction_word(t.lead[1])) return false;
        // A reply that stands for one that drew draws once.
        if (!plain) irand(2);
        ask_which_of_two_ways(t);
        return true;
    }
    if (!is_direction_word(t.lead[0]) && t.lead[0] != WORD_IN && t.lead[0] != WORD_OUT) return false;
    for (const way_pair &w : WAY_TOLD) {
        if (w.verb != verb) continue;
        int phrasing = 0;
        if (!plain) phrasing = irand(2);
        // The ledge one stands on leads on as a way does; a thing elsewhere
        // is reached.
        const bool reached = t.far || (t.kind != KIND_WAY && t.kind != KIND_OPENING && t.where != WHERE_AROUND &&
                                       t.where != WHERE_UNDERFOOT);
        const reply_cell c{w.text, reached                                   ? w.reach_pair
                                   : t.kind == KIND_OPENING                 ? w.opening_pair
                                   : verb == VERB_CROSS && !a_span(arg2()) ? CROSS_NO_SPAN_PAIR
                                                                            : w.pair};
        set_variant(c.text, 2 * c.pair + phrasing);
        say(SAY_STOP | SAY_ARG, c.text, t.lead[0]);
        return true;
    }
    return false;
}

bool has_kind_reply(verb_group verb, const thing_here &t) {
    return own_reply(verb, t).text || cell_of(verb, t).pair >= 0;
}

int kind_reply(verb_group verb, const thing_here &t, bool plain) {
    if (const own_text own = own_reply(verb, t); own.text) {
        // A reply that stands for one that drew draws once.
        if (!plain) irand(2);
        if (own.text == TEXT_WATER_GONE)
            say_stop_typed(own.text, VAR_ARG2);
        else
            say_stop_variant(own.text, own.variant);
        return 1;
    }
    const reply_cell c = cell_of(verb, t);
    if (c.pair < 0) return 0;
    // Two phrasings of the reply: a draw picks one where the reply stands
    // for one that drew, the first where it stands for a plain one.
    int phrasing = 0;
    if (!plain) phrasing = irand(2);
    set_variant(c.text, 2 * c.pair + phrasing);
    say_stop_typed(c.text, VAR_ARG2);
    return 1;
}
