// The things a place's look names, in one table: each thing's facts, known
// once and read by every reply: what it is (its kind, and for a way whether
// hands made it, for water whether it runs, lies still or is gone), where it
// is (underfoot, around the player, at hand, out of reach, or another place
// seen from here), how many (the word as typed), where a way leads, what
// writing on it reads, and the smell the look gives it. A word has a kind wherever
// it is named (game/shared/things.cpp, `default_kind`); a region's table
// (one at the end of each file of game/places/) says what differs at one of
// its places: a way's leads, a writing's text, a thing out of reach or a
// kind of its own, and the things that the lines a description adds name.
// Every verb reads the table through `thing_of`; the replies by kind and
// verb are in game/shared/kind_replies.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "proc.h"
#include "rows.h"

enum thing_kind : uint8_t {
    KIND_THING,      // nothing known of it: the verb's own stock reply
    KIND_WAY,        // a way one walks along: path, passage, lane, road, stair, ledge, bridge, ladder ...
    KIND_OPENING,    // a way in or through: hole, crack, gap, mouth, doorway, window, shaft, crevice ...
    KIND_WATER,      // stream, river, pool, falls, spray, spring, lake, ford, water
    KIND_WRITING,    // carving, letters, glyphs, scrawl, inscription, runes, sign, a word cut in stone
    KIND_SKY,        // sky, clouds, sun, stars: far above
    KIND_OVERHEAD,   // roof, ceiling: above, out of reach unless the table says otherwise
    KIND_WALL,       // wall, cliff, face, side, precipice, buttress: standing rock
    KIND_GROUND,     // floor, ground, grass, sand, dirt, mud, dust, gravel, shingle
    KIND_LAND,       // field, meadow, heath, hills, valley: the country itself
    KIND_STONE,      // rock, boulder, stones, rubble, slab, outcrop, crag, scree
    KIND_GROWTH,     // tree, bush, thicket, bracken, ferns, flowers, moss, roots, vines, woods
    KIND_BUILT,      // door, gate, arch, pillar, bench, altar, wheel, chain, grating, cairn ...: made by hands
    KIND_FORMATION,  // stalactites, stalagmites, crystals, flowstone, icicles, veins of ore
    KIND_LIGHT,      // light, glow, gleam, glint, glimmer, sunlight, shadows
    KIND_SOUND,      // murmur, roar, hiss, echo, rumble, boom, drip
    KIND_AIR,        // air, breeze, draught, wind, mist, fumes, smoke, steam, smell, darkness
    KIND_CREATURE,   // sheep, birds, bats, fish: living things that are no objects of the game
    KIND_ROOM,       // the place itself: chamber, room, cave, hall, grotto, dead end
    KIND_DEBRIS,     // bones, litter, scraps, sweepings, ash, shards: loose worthless stuff
    KIND_COUNT
};

// Where a thing is, as the player stands. By kind: the ground is underfoot,
// the room around the player, the sky and the roofs out of reach, the rest
// at hand.
enum thing_where : uint8_t {
    WHERE_BY_KIND,    // (a row's default: the kind's)
    WHERE_UNDERFOOT,  // the floor, the ground, the dunes one stands on
    WHERE_AROUND,     // the place itself, all round the player
    WHERE_AT_HAND,    // within reach
    WHERE_FAR,        // out of reach: high, far below, across
    WHERE_ELSEWHERE,  // another place, seen from here (a closet, a hall the look points to)
    WHERE_ABSENT,     // not there: the look says so ("Nothing spans the gulf."), and names nothing
};

// Water, as the look shows it.
enum water_state : uint8_t { WATER_RUNNING, WATER_STILL, WATER_GONE };

// What the table holds for a thing at the place here: its facts.
struct thing_here {
    thing_kind kind = KIND_THING;
    std::array<int, 2> lead{};  // where a way leads on, its movement words (0: none); two when it leads two ways
    bool lead_only = false;     // its word alone goes elsewhere than its lead here: going along it names the lead
    int text = 0;               // writing on it: the text it reads as (0: none), in variant text_variant
    int text_variant = 0;
    bool worn = false;          // a writing worn past reading
    bool far = false;           // out of reach of the hands (out of reach, or another place)
    thing_where where = WHERE_AT_HAND;
    bool many = false;          // typed as a plural ("votives", "passages"): never "it"
    bool made = false;          // a way made by hands (planks, rungs, a rope): knocked or pushed, it is built
    bool rising = false;        // land that rises all round (the dunes' ridges): never flat ground underfoot
    water_state water = WATER_RUNNING;
    int smell = 0;              // the smell the look gives it (a text, in variant smell_variant; 0: none)
    int smell_variant = 0;
    int far_text = 0;           // its own reply to the hands while out of reach (0: its kind's)
};

// What the table holds for word, object or place w at the place here.
thing_here thing_of(int w);

// The kind of word, object or place w wherever no place's row says otherwise.
thing_kind default_kind(int w);

// Whether the command's thing (its second word) was typed as a plural:
// the word as typed ends as a plural does ("votives", "passages", "rocks").
bool typed_plural();

// The kind whose reply a verb gives the thing: a way made by hands is built
// to the hands (knocked, pushed, pulled, broken, rubbed, searched, turned);
// water that is gone is only its smell in the air, and never wets.
thing_kind kind_for_verb(int verb, const thing_here &t);

// The verbs that answer a thing by its kind (game/shared/kind_replies.cpp).
enum verb_group : uint8_t {
    VERB_TAKE, VERB_CLIMB, VERB_ENTER, VERB_OPEN, VERB_READ, VERB_TOUCH, VERB_SEARCH, VERB_LISTEN, VERB_SMELL,
    VERB_UNDER, VERB_BEHIND, VERB_FOLLOW, VERB_CROSS, VERB_TURN, VERB_PUSH, VERB_PULL, VERB_KNOCK, VERB_BREAK,
    VERB_EAT, VERB_DRINK, VERB_WAVE, VERB_THROW, VERB_WEAR, VERB_GO, VERB_COUNT,
    VERB_NONE = VERB_COUNT
};
// The verb of the command as it answers things ("cross" and "follow" are
// one word, told apart as typed; "look under" is a verb of its own).
verb_group verb_of_command();
// Says the verb's reply to thing t (the command's second word) by its kind
// and ends the turn; one draw picks the phrasing unless `plain`. 0 when the
// verb has no reply for that kind: the caller says the verb's stock reply.
int kind_reply(verb_group verb, const thing_here &t, bool plain);
// Whether the verb has a reply for the thing's kind (kind_reply would say one).
bool has_kind_reply(verb_group verb, const thing_here &t);

// "Climb up X" or "climb down X", X a thing the look names, answered as what
// X is to climb (game/turn/thing_rules.cpp); false where that has no reply.
bool joined_thing_climbed();
// A verb of going (go, follow, cross, climb, enter; not taking) on thing t,
// which the table says leads on (game/turn/thing_rules.cpp).
bool goes_along(verb_group verb, const thing_here &t);
// Goes along the command's thing as its own word alone goes: the place's
// procedure runs again on the word alone, as if typed, through the place's
// own rows and guards, so that the way followed ends where its word ends
// (the same place, question or death). False, the command as it was, where
// the place does nothing with the word alone (or it was tried already this
// command): the verb answers.
bool go_along();
// Whether the line typed "along" before the command's thing ("go along
// the path"): the reader drops the word, so "go along X" reaches the
// verbs as "go X"; its replies are those of following X.
bool along_typed();
// This command's thing is never gone along as its word alone (a twin typed
// for it: the moves are the words' own).
void no_going_along(int thing);
// The thing that go_along runs the place's procedure on as its word alone,
// while it does (0 otherwise).
int thing_gone_along();
// A way that leads two ways (t's two leads): both named, and the player
// asked which.
void ask_which_of_two_ways(const thing_here &t);
// A verb of going on a way its word alone does not take (t, the command's
// thing): the way the look says it leads, named, and what to type (one
// draw picks the phrasing unless `plain`); both ways for a way that leads
// two. False where the lead is no way word, or the compass is turned about.
bool way_told(verb_group verb, const thing_here &t, bool plain);
// While a way is gone along as its word alone: the passage between two
// places is about to take the player `way`; true (the turn held, nothing
// said) where that is not the way the look says the thing leads, so that
// the verb is told the lead instead.
bool against_the_lead(int way);
// Runs the command as the movement word `way` alone, as if typed: the place
// here, then the word; the turn ends.
int go_the_way(int way);

// Whether a row of the table names w at the place here: a thing that a line
// the description adds prints (the look's own words are read from its text).
int table_names(int w);
// Whether the place's own rows answer w as typed, so that no twin of w
// stands for it (a row's answered_by_the_place).
bool place_answers_word(int w);

namespace things {

constexpr int MAX_THING_WORDS = 8;

// A row of a region's table: the places it holds for (one, or a run of
// look-alike places), the thing's words, and what differs there.
struct row {
    int16_t first = 0, last = 0;
    uint8_t n = 0;
    std::array<int16_t, MAX_THING_WORDS> words{};
    thing_kind kind = KIND_THING;  // KIND_THING: the words' own kinds
    std::array<int16_t, 2> lead{};
    bool lead_only = false;
    int16_t text = 0;
    uint8_t text_variant = 0;
    bool worn = false;
    thing_where where = WHERE_BY_KIND;
    int16_t far_text = 0;
    bool made = false;
    bool rising = false;
    water_state water = WATER_RUNNING;
    int16_t smell = 0;
    uint8_t smell_variant = 0;
    bool shown = false;            // a line the description adds names it
    bool own_word = false;         // the place's own rows answer the word as typed
    std::array<int16_t, 4> own_verbs{};  // for these verbs only (none: every verb)
    rows::test_fn test = nullptr;  // the row holds only while this holds
    bool tested = false;

    // Where a way leads on, as the look says: one movement word, or two for
    // a way that leads two ways (or the way's own word, where the look gives
    // no direction). Followed, it goes as its own word alone goes, where
    // that is a move of the place the same way; where its word alone is no
    // move, or goes another way (only_by_its_lead), the verb is told the
    // lead and what to type. The movement words also name where for a
    // climb up or down it and for the two ways a passage that asks which
    // names. A thing out of reach that a way of the place reaches leads
    // that way too.
    constexpr row leads(rows::word_no a) const {
        row r = *this;
        r.lead = {int16_t(a.n), 0};
        return r;
    }
    constexpr row leads(rows::word_no a, rows::word_no b) const {
        row r = *this;
        r.lead = {int16_t(a.n), int16_t(b.n)};
        return r;
    }
    // The way's word alone goes elsewhere here than the look says the way
    // leads (over the drop, or on by the end not come from): a verb of
    // going on it is never run as its word alone, but told the lead.
    constexpr row only_by_its_lead() const {
        row r = *this;
        r.lead_only = true;
        return r;
    }
    // What a writing reads as (a plain text, in variant k); or that it is
    // worn past reading.
    constexpr row reads(rows::text_no t, int k = 0) const {
        row r = *this;
        r.text = int16_t(t.n);
        r.text_variant = uint8_t(k);
        return r;
    }
    constexpr row worn_away() const {
        row r = *this;
        r.worn = true;
        return r;
    }
    // Where it is: out of reach (high, far below, across; the hands answer
    // with text t where it has a reply of its own, as the prowler's sack),
    // within reach, underfoot, around the player, or another place seen
    // from here.
    constexpr row out_of_reach() const { return placed(WHERE_FAR); }
    constexpr row out_of_reach(rows::text_no t) const {
        row r = placed(WHERE_FAR);
        r.far_text = int16_t(t.n);
        return r;
    }
    constexpr row within_reach() const { return placed(WHERE_AT_HAND); }
    constexpr row underfoot() const { return placed(WHERE_UNDERFOOT); }
    constexpr row around() const { return placed(WHERE_AROUND); }
    constexpr row seen_from_here() const { return placed(WHERE_ELSEWHERE); }
    constexpr row absent() const { return placed(WHERE_ABSENT); }
    constexpr row placed(thing_where w) const {
        row r = *this;
        r.where = w;
        return r;
    }
    // A way made by hands: planks, rungs, a rope, a bridge.
    constexpr row made_by_hands() const {
        row r = *this;
        r.made = true;
        return r;
    }
    // Land that rises all round (the ridges of the dunes): climbed, touched
    // or knocked, it is a slope of loose sand, not the ground underfoot.
    constexpr row rises() const {
        row r = *this;
        r.rising = true;
        return r;
    }
    // Water that lies still, or that is gone (the bed it left).
    constexpr row still() const {
        row r = *this;
        r.water = WATER_STILL;
        return r;
    }
    constexpr row gone() const {
        row r = *this;
        r.water = WATER_GONE;
        return r;
    }
    // The smell the look gives it (text t, in variant k).
    constexpr row smells(rows::text_no t, int k = 0) const {
        row r = *this;
        r.smell = int16_t(t.n);
        r.smell_variant = uint8_t(k);
        return r;
    }
    // The line a description adds (not the look's own text) names it.
    constexpr row added_by_description() const {
        row r = *this;
        r.shown = true;
        return r;
    }
    // The place's own rows answer the word as typed ("waters" at the foot of
    // the fall), for every verb or for the verbs given: its twin, which the
    // look names, never stands for it here with them.
    constexpr row answered_by_the_place(std::initializer_list<rows::word_no> verbs = {}) const {
        if (verbs.size() > 4) throw "at most four verbs";
        row r = *this;
        r.own_word = true;
        std::size_t i = 0;
        for (rows::word_no v : verbs) r.own_verbs[i++] = int16_t(v.n);
        return r;
    }
    // The row holds only while the test holds (a condition with the fold).
    constexpr row when(rows::test_fn f) const {
        row r = *this;
        r.test = f;
        r.tested = true;
        return r;
    }
};

// The places a row holds for.
struct at {
    int16_t first, last;
    consteval at(rows::place_no p) : first(int16_t(p.n)), last(int16_t(p.n)) {}
    consteval at(rows::place_no a, rows::place_no b) : first(int16_t(a.n)), last(int16_t(b.n)) {
        if (b.n < a.n) throw "a run of places goes up";
    }

    // The thing of these words, of the given kind (KIND_THING: each word's own).
    constexpr row thing(std::initializer_list<rows::word_no> w, thing_kind k = KIND_THING) const {
        if (w.size() == 0 || w.size() > MAX_THING_WORDS) throw "a thing has 1 to 8 words";
        row r;
        r.first = first;
        r.last = last;
        for (rows::word_no x : w) r.words[r.n++] = int16_t(x.n);
        r.kind = k;
        return r;
    }
    constexpr row way(std::initializer_list<rows::word_no> w, rows::word_no lead) const {
        return thing(w, KIND_WAY).leads(lead);
    }
    constexpr row way(std::initializer_list<rows::word_no> w, rows::word_no lead, rows::word_no lead2) const {
        return thing(w, KIND_WAY).leads(lead, lead2);
    }
    constexpr row writing(std::initializer_list<rows::word_no> w, rows::text_no t) const {
        return thing(w, KIND_WRITING).reads(t);
    }
};

// The tables of the regions (each defined in its place file), read by
// thing_of in this order.
extern const std::span<const row> SURFACE_THINGS, THICKET_THINGS, TANGLE_THINGS, RIVER_THINGS, BRIDGE_THINGS,
    HATCH_THINGS, VAULT_THINGS, WAYS_THINGS, WARREN_THINGS, STAIR_THINGS, LADDER_THINGS, GALLERY_THINGS, POOLS_THINGS,
    CHESTS_THINGS, BEYOND_THINGS, RIDDLED_THINGS, LABYRINTH_THINGS, CORRIDOR_THINGS, END_THINGS, RING_THINGS,
    DUNES_THINGS, CHAINS_THINGS;

}  // namespace things
