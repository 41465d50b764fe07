// What each thing a look names is: the kind of every thing word of the game
// (its default wherever it is named), and the lookup that reads a region's
// table over it for the place here (game/things.h).
#include <array>
#include <cstring>
#include <vector>

#include "game.h"

namespace {

// The kinds of the game's thing words, objects and places, wherever they
// are named. A word shared by several things ("river" and "stream" are one
// word) has the kind of the commonest; a place's row says otherwise where it
// differs.
struct kind_words {
    thing_kind kind;
    std::initializer_list<int> words;
};

const kind_words DEFAULT_KINDS[] = {
    {KIND_WAY,
     {OBJ_BRIDGE, OBJ_LADDER, OBJ_SPAN, OBJ_STAIRCASE, OBJ_STEPS, PLACE_COLONNADE, PLACE_CORRIDOR,
      PLACE_CRAWL_CROSSING, PLACE_CROSSROADS, PLACE_CROSSWAY, PLACE_CROSSWAYS, PLACE_DESCENT, PLACE_FOOTBRIDGE,
      PLACE_NARROWS, PLACE_PATH, PLACE_ROAD, PLACE_SLANT, PLACE_SLIDE, PLACE_SQUEEZE, PLACE_STAIRHEAD,
      PLACE_STAIRWAY, PLACE_START, PLACE_WALKWAY, PLACE_WEST_END_OF_GALLERY, PLACE_WINDOW_JUNCTION, WORD_BEND,
      WORD_CATWALK, WORD_CAUSEWAY, WORD_CRAWL, WORD_FOOTPATH, WORD_HANDHOLDS, WORD_INCLINE, WORD_LANDING,
      WORD_LEDGE, WORD_PASSAGE, WORD_RAMP, WORD_RUNGS, WORD_SPIRAL, WORD_STAIRS, WORD_TRACK, WORD_TRAIL,
      WORD_TUNNEL}},
    {KIND_OPENING,
     {OBJ_CHASM, OBJ_CHUTE, OBJ_GORGE, OBJ_OUTLET, OBJ_RAVINE, OBJ_RIFT, PLACE_BURROW, PLACE_CLEFT, PLACE_FISSURE,
      PLACE_FLUE, PLACE_PIT, PLACE_VENTS, WORD_ARCHWAY, WORD_ARROWSLITS, WORD_CHIMNEY, WORD_CRACK, WORD_CRANNY,
      WORD_CREVICE, WORD_DOORWAY, WORD_ENTRANCE, WORD_ENTRY, WORD_GULLY, WORD_HOLE, WORD_HOLLOW, WORD_KEYHOLE,
      WORD_LOOPHOLE, WORD_OPENING, WORD_SINKHOLE, WORD_SLOT, WORD_STAIRWELL, WORD_WINDOW}},
    {KIND_WATER,
     {OBJ_LIQUID_1, PLACE_FALLS_NOOK, PLACE_FAR_SHORE, PLACE_SLUICE, PLACE_BOTTOM_OF_FALL, WORD_CISTERN,
      WORD_CURRENT, WORD_POOL, WORD_PUDDLE, WORD_RIPPLES, WORD_SPRAY, WORD_SPRING, WORD_STREAM, WORD_WATERS,
      WORD_WAVE, WORD_SOURCE}},
    {KIND_WRITING,
     {OBJ_CARVING, OBJ_GLYPHS, OBJ_LETTERING, OBJ_MARKS, OBJ_NOTICE, OBJ_PLAQUE, OBJ_SCRATCHES, OBJ_SIGN, OBJ_TABLET,
      PLACE_CARVINGS, WORD_GLYPHWORK, WORD_GRAFFITI, WORD_INSCRIPTION, WORD_LETTERS, WORD_SCRAWL, WORD_WORDS,
      WORD_LABEL}},
    {KIND_SKY, {WORD_SKY, WORD_SKYLINE}},
    {KIND_OVERHEAD, {PLACE_CEILING, PLACE_WELL_HEAD, WORD_CANOPY, WORD_OVERHANG}},
    {KIND_WALL,
     {PLACE_PRECIPICE, PLACE_RIM, PLACE_UNDERCUT, WORD_BATTLEMENTS, WORD_BLUFF, WORD_BRINK, WORD_BUTTRESSES,
      WORD_CLIFF, WORD_STRATA, WORD_WAINSCOT, WORD_WALL}},
    {KIND_GROUND,
     {WORD_DIRT, WORD_DUNE, WORD_DUST, WORD_FLAGSTONE, WORD_FLOOR, WORD_GRASS, WORD_SAND, WORD_SHORE, WORD_SLIME,
      WORD_SURFACE}},
    {KIND_LAND,
     {PLACE_DELL, PLACE_LOOKOUT_POINT, PLACE_MIRE, PLACE_SLOPE, PLACE_SUMMIT, PLACE_UPPER_TERRACE, PLACE_VALLEY,
      PLACE_YARD, PLACE_WOODSIDE, WORD_FIELD, WORD_ISLET, WORD_TERRACES, WORD_BANK, WORD_ROLL}},
    {KIND_STONE,
     {OBJ_RUNE_SLAB, PLACE_PINNACLE, WORD_BASALT, WORD_OUTCROP, WORD_PEBBLES, WORD_ROCK, WORD_ROCKFALL, WORD_STONE,
      WORD_STONES, WORD_STONEWORK}},
    {KIND_GROWTH,
     {OBJ_CREEPER, OBJ_CUSHION, OBJ_FRONDS, OBJ_PLANT, OBJ_REEDS, OBJ_TENDRILS, OBJ_TREE, OBJ_VINE,
      PLACE_EAST_THICKET, PLACE_TANGLE_362, WORD_BOUGH, WORD_BRAMBLE, WORD_BRANCH, WORD_FLOWERS, WORD_FOREST,
      WORD_GREENERY, WORD_LEAVES, WORD_ROOTS, WORD_RUSHES, WORD_THORNS, WORD_TOPIARY, WORD_TRUNK, WORD_VINES}},
    {KIND_BUILT,
     {OBJ_ALTAR, OBJ_BEAM, OBJ_BOOTH, OBJ_CAIRN, OBJ_COVER, OBJ_DAIS, OBJ_DOOR, OBJ_FONT, OBJ_GATE, OBJ_GRILLE,
      OBJ_HOARD_DOORS, OBJ_PORTCULLIS, OBJ_SPIRE, OBJ_TRAPDOOR, OBJ_WINCH, PLACE_BASTION, PLACE_DEPOSIT,
      PLACE_GATEHOUSE, PLACE_GATEWAY, PLACE_GRATE, PLACE_SHRINE, PLACE_BASIN, PLACE_TAPESTRY_ROOM, WORD_ARCH,
      WORD_BALCONY, WORD_BENCH, WORD_COLUMNS, WORD_CORNICE, WORD_FENCE, WORD_FLOODGATE, WORD_FRIEZE, WORD_GRATING,
      WORD_HINGES, WORD_KEYSTONE, WORD_LID, WORD_MURAL, WORD_PEG, WORD_PILLAR, WORD_PIPE, WORD_PLANKS,
      WORD_PLINTH, WORD_RAILING, WORD_RELIEFS, WORD_SHELF, WORD_STILE, WORD_SUNDIAL, WORD_TABLE, WORD_THRONE,
      WORD_TILES, WORD_TROUGH, WORD_WINDLASS, WORD_ROPE, WORD_SPOUT, WORD_TAP, WORD_MARKER, WORD_BOARD,
      WORD_WARRIOR}},
    {KIND_FORMATION,
     {OBJ_CRYSTAL, OBJ_VEIN, WORD_FLOWSTONE, WORD_FORMATIONS, WORD_STALAGMITES, WORD_DRAPES}},
    {KIND_LIGHT, {OBJ_GLIMMER, WORD_GLEAM, WORD_GLINT, WORD_LIGHT, WORD_SHADOWS, WORD_WATCHFIRE}},
    {KIND_SOUND, {WORD_ECHO, WORD_HUM, WORD_HUSH, WORD_MURMUR}},
    {KIND_AIR, {PLACE_DARK_NOOK, WORD_AIR, WORD_MIST, WORD_SCENT, WORD_SMELL, WORD_SMOKE, WORD_WIND}},
    {KIND_CREATURE, {OBJ_NEST, OBJ_SPIDER}},
    {KIND_ROOM,
     {PLACE_ANTECHAMBER, PLACE_BOLTHOLE, PLACE_CLOSET, PLACE_COVE, PLACE_DEN_MOUTH, PLACE_EYRIE, PLACE_GLINT_GROTTO,
      PLACE_LABYRINTH_673, PLACE_LAKESIDE_CHAMBER, PLACE_RECESS, PLACE_SANCTUM, PLACE_SCRAWLED_CORNER,
      PLACE_STEPWELL, PLACE_STREAMBED, PLACE_TABLET_ALCOVE, PLACE_THRESHOLD, PLACE_UNDERCROFT, PLACE_WARREN_227,
      PLACE_WATCHPOST, PLACE_DRUM_CHAMBER, PLACE_HOARD, PLACE_BLIND_POCKET, WORD_CAVERN, WORD_CUBBY, WORD_DEPTHS,
      WORD_HALL, WORD_HERE, WORD_LOOKOUT, WORD_MAZE, WORD_NICHES, WORD_NOOK}},
    {KIND_DEBRIS, {OBJ_BAIT, OBJ_HEAP, OBJ_SHARDS, WORD_BONES}},
};

// The kinds by refno, made from the lists once.
const std::array<thing_kind, LAST_WORD + 1> &kinds_by_refno() {
    static const std::array<thing_kind, LAST_WORD + 1> k = [] {
        std::array<thing_kind, LAST_WORD + 1> a{};
        for (const kind_words &g : DEFAULT_KINDS)
            for (int w : g.words) a[std::size_t(w)] = g.kind;
        return a;
    }();
    return k;
}

// Where a thing of kind k is unless a place says otherwise: the ground
// underfoot, the room around, sky and roofs out of reach, the rest at hand.
thing_where where_by_kind(thing_kind k) {
    switch (k) {
    case KIND_GROUND: return WHERE_UNDERFOOT;
    case KIND_ROOM: return WHERE_AROUND;
    case KIND_SKY: case KIND_OVERHEAD: return WHERE_FAR;
    default: return WHERE_AT_HAND;
    }
}

// The ways made by hands wherever they are named: planks, rungs and ropes.
bool made_by_hands(int w) {
    switch (w) {
    case OBJ_BRIDGE: case OBJ_LADDER: case OBJ_SPAN: case PLACE_FOOTBRIDGE: case PLACE_WALKWAY: case WORD_CATWALK:
    case WORD_RUNGS:
        return true;
    default:
        return false;
    }
}

// What any place's look may name: the ground where a liquid was spilled
// (the line the description adds, text 1375); the lynx while it pads along
// at the player's side (text 1426).
cond_fold spilled_here() { return cond(here_has(PFLAG_EXTRA_REMARK)); }
cond_fold lynx_at_your_side() { return cond(have(OBJ_LYNX, -1, 0)); }
// The prowler's sack, while he is near: he keeps a tight hold on it.
cond_fold prowler_holds_sack() { return cond(near(OBJ_ATTACKER)); }
constexpr things::row EVERYWHERE[] = {
    things::at(PLACE_START, PLACE_HOLDING).thing({WORD_SACK}).out_of_reach(2288).when(prowler_holds_sack),
    things::at(PLACE_START, PLACE_HOLDING).thing({WORD_FLOOR}).added_by_description().when(spilled_here),
    things::at(PLACE_START, PLACE_HOLDING).thing({OBJ_LYNX}).added_by_description().when(lynx_at_your_side),
};
const std::span<const things::row> EVERYWHERE_THINGS{EVERYWHERE};

// The regions' tables, by address (each is defined in its place file),
// and what is everywhere last.
const std::span<const things::row> *const REGION_TABLES[] = {
    &things::SURFACE_THINGS,  &things::THICKET_THINGS,   &things::TANGLE_THINGS,   &things::RIVER_THINGS,
    &things::BRIDGE_THINGS,   &things::HATCH_THINGS,     &things::VAULT_THINGS,    &things::WAYS_THINGS,
    &things::WARREN_THINGS,   &things::STAIR_THINGS,     &things::LADDER_THINGS,   &things::GALLERY_THINGS,
    &things::POOLS_THINGS,    &things::CHESTS_THINGS,    &things::BEYOND_THINGS,   &things::RIDDLED_THINGS,
    &things::LABYRINTH_THINGS, &things::CORRIDOR_THINGS, &things::END_THINGS,      &things::RING_THINGS,
    &things::DUNES_THINGS,    &things::CHAINS_THINGS,    &EVERYWHERE_THINGS,
};

// The rows of the regions' tables by place, made once: a place's rows in
// table order.
const std::vector<const things::row *> &rows_at(int place) {
    static const std::vector<std::vector<const things::row *>> by_place = [] {
        std::vector<std::vector<const things::row *>> v(std::size_t(LAST_PLACE + 1));
        for (const std::span<const things::row> *t : REGION_TABLES)
            for (const things::row &r : *t)
                for (int p = r.first; p <= r.last; p++) v[std::size_t(p)].push_back(&r);
        return v;
    }();
    static const std::vector<const things::row *> none;
    return place >= FIRST_PLACE && place <= LAST_PLACE ? by_place[std::size_t(place)] : none;
}

// The first row of the tables for w at the place here whose test holds,
// or null.
const things::row *row_for(int w) {
    for (const things::row *r : rows_at(here())) {
        bool named = false;
        for (int i = 0; i < r->n; i++) named |= r->words[std::size_t(i)] == w;
        if (named && (!r->tested || r->test())) return r;
    }
    return nullptr;
}

}  // namespace

namespace {
// The creatures among the game's objects: those that can be spoken to, but
// the ferry, the taper and the two stone boxes, which are things.
bool is_creature(int w) {
    if (w < FIRST_OBJECT || w > LAST_OBJECT || !bitest(w, OFLAG_ADDRESSABLE)) return false;
    return w != OBJ_FERRY && w != OBJ_TAPER && w != OBJ_COFFER && w != OBJ_CASKET;
}
}  // namespace

thing_kind default_kind(int w) {
    if (w < 0 || w > LAST_WORD) return KIND_THING;
    const thing_kind k = kinds_by_refno()[std::size_t(w)];
    return k == KIND_THING && is_creature(w) ? KIND_CREATURE : k;
}

thing_here thing_of(int w) {
    thing_here t;
    t.kind = default_kind(w);
    t.made = made_by_hands(w);
    thing_where where = WHERE_BY_KIND;
    if (const things::row *r = row_for(w)) {
        if (r->kind != KIND_THING) t.kind = r->kind;
        t.lead = {r->lead[0], r->lead[1]};
        t.lead_only = r->lead_only;
        t.text = r->text;
        t.text_variant = r->text_variant;
        t.worn = r->worn;
        where = r->where;
        t.far_text = r->far_text;
        t.made |= r->made;
        t.rising = r->rising;
        t.water = r->water;
        t.smell = r->smell;
        t.smell_variant = r->smell_variant;
    }
    // The dark named where there is light (the dark a way runs off into)
    // lies beyond the light, never round the player.
    if (w == PLACE_DARK_NOOK && where == WHERE_BY_KIND && light() && here() != PLACE_DARK_NOOK) where = WHERE_FAR;
    t.where = where == WHERE_BY_KIND ? where_by_kind(t.kind) : where;
    t.far = t.where == WHERE_FAR || t.where == WHERE_ELSEWHERE;
    // The number is the word's as typed, for the command's own thing.
    t.many = w == value[VAR_ARG2] && typed_plural();
    return t;
}

namespace {
// Whether a word as typed ends as a plural does: in "s", but not in "ss",
// "us" or "is", and not one of the words in "s" that are one thing.
bool plural_spelling(const char *word) {
    static const char *const ONE[] = {"crossroads", "news", "gas", "canvas", "lens", "series", "species", "moss",
                                      "compass", "glass", "grass", "brass", "dross", "cypress", "this", "yes"};
    const std::size_t n = std::strlen(word);
    if (n < 3 || word[n - 1] != 's') return false;
    const char before = word[n - 2];
    if (before == 's' || before == 'u' || before == 'i') return false;
    for (const char *o : ONE)
        if (std::strcmp(word, o) == 0) return false;
    return true;
}
}  // namespace

bool typed_plural() {
    const int w = value[VAR_ARG2];
    if (w < FIRST_OBJECT || w > LAST_WORD || within(w, FIRST_WORD, WORD_OUT)) return false;
    return plural_spelling(arg2_word);
}

thing_kind kind_for_verb(int verb, const thing_here &t) {
    // Water that is gone is only its smell in the air: it never wets.
    if (t.kind == KIND_WATER && t.water == WATER_GONE) return KIND_AIR;
    // A roof low enough to reach (a crawl's, a dune cave's) is the rock
    // overhead: to the hands it is standing rock, as a wall is.
    if (t.kind == KIND_OVERHEAD && !t.far) {
        switch (verb) {
        case VERB_TAKE: case VERB_CLIMB: case VERB_ENTER: case VERB_OPEN: case VERB_READ: case VERB_TOUCH:
        case VERB_SEARCH: case VERB_SMELL: case VERB_TURN: case VERB_PUSH: case VERB_PULL: case VERB_KNOCK:
        case VERB_BREAK:
            return KIND_WALL;
        default:
            break;
        }
    }
    if (t.kind == KIND_WAY && t.made) {
        switch (verb) {
        case VERB_TOUCH: case VERB_SEARCH: case VERB_TURN: case VERB_PUSH: case VERB_PULL: case VERB_KNOCK:
        case VERB_BREAK:
            return KIND_BUILT;
        default:
            break;
        }
    }
    return t.kind;
}

int table_names(int w) {
    const things::row *r = row_for(w);
    return r && r->shown;
}

bool place_answers_word(int w) {
    for (const things::row *r : rows_at(here())) {
        bool named = false;
        for (int i = 0; i < r->n; i++) named |= r->words[std::size_t(i)] == w;
        if (!named || !r->own_word || (r->tested && !r->test())) continue;
        bool verb = r->own_verbs[0] == 0;
        for (int16_t v : r->own_verbs) verb |= v != 0 && v == value[VAR_ARG1];
        if (verb) return true;
    }
    return false;
}
