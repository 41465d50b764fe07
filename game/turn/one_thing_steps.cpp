// The one-thing steps of dispatch: each concerns one word, object or place
// (or two or three that one rule treats together, as the gleam and the
// sunstone): what the word stands for here, the reply it gets before the
// place or after it, or what the thing keeps for the turn (the rod in phase
// 6, the rune door by its slab). They run where the table of steps in
// dispatch.cpp puts them, among the general steps; they are written here
// in that order. Where a step stands, and why it stands there, is said in
// the table.
#include <cstring>

#include "dispatch.h"

namespace dispatch {

namespace {

// Looked at, an object near is itself, whatever other thing its word
// stands for where that is near (the sconce is not the beacon it was made
// to hold, the token not the packet): what it looks like is its own.
bool looked_at_itself(int obj) { return has(WORD_LOOK) && near(obj); }

// The verbs the vocabulary took on beside the game's own words, each
// matched only as typed in full and shown as typed.
struct added_verb_row {
    const char *shown;
    added_verb_kind kind;
};
constexpr added_verb_row ADDED_VERBS[] = {
    {"flee", FLEEING_VERB},   {"escape", FLEEING_VERB},  {"chase", CHASING_VERB},   {"watch", LOOKING_VERB},
    {"stare", LOOKING_VERB},  {"glance", LOOKING_VERB},  {"peek", LOOKING_VERB},    {"regard", LOOKING_VERB},
    {"scan", LOOKING_VERB},   {"describe", LOOKING_VERB}, {"catch", HANDS_VERB},    {"fetch", HANDS_VERB},
    {"bring", HANDS_VERB},    {"remove", HANDS_VERB},    {"doff", HANDS_VERB},      {"unfasten", HANDS_VERB},
    {"unscrew", HANDS_VERB},  {"unlight", HANDS_VERB},   {"slice", HANDS_VERB},     {"carve", HANDS_VERB},
    {"tear", HANDS_VERB},     {"rip", HANDS_VERB},       {"hug", HANDS_VERB},       {"kiss", HANDS_VERB},
    {"embrace", HANDS_VERB},  {"cuddle", HANDS_VERB},    {"caress", HANDS_VERB},    {"fondle", HANDS_VERB},
    {"tickle", HANDS_VERB},   {"tame", HANDS_VERB},      {"wrestle", HANDS_VERB},   {"whack", HANDS_VERB},
    {"lick", HANDS_VERB},     {"wipe", HANDS_VERB},      {"crush", HANDS_VERB},     {"dismantle", HANDS_VERB},
    {"pay", HANDS_VERB},      {"donate", HANDS_VERB},    {"bribe", HANDS_VERB},     {"rotate", HANDS_VERB},
    {"spin", HANDS_VERB},     {"don", HANDS_VERB},       {"wield", HANDS_VERB},     {"untie", HANDS_VERB},
    {"scream", HANDS_VERB},   {"attach", HANDS_VERB},    {"bind", HANDS_VERB},      {"jiggle", HANDS_VERB},
    {"wiggle", HANDS_VERB},   {"bang", HANDS_VERB},
};

// Whether word w is a way to go: a direction, a motion or any verb, a word
// of power, another place, or a way or an opening the look names (but an
// object at hand).
bool names_a_way(int w) {
    if (is_verb(w) || is_magic_word(w) || (w >= FIRST_PLACE && w <= LAST_PLACE && w != here())) return true;
    if (w < FIRST_OBJECT || w > LAST_WORD || (w <= LAST_OBJECT && near(w)) || !named_here(w)) return false;
    const thing_here t = thing_of(w);
    return t.kind == KIND_WAY || t.kind == KIND_OPENING || t.lead[0] != 0;
}

// The verbs of going somewhere: go, in, out, climb, cross (or follow),
// jump, back.
bool is_way_verb(int w) {
    return w == WORD_GO || w == WORD_IN || w == WORD_OUT || w == WORD_CLIMB || w == WORD_CROSS || w == WORD_JUMP ||
           w == WORD_BACK;
}

// The words that name no place and no way: the kinds of detail and the
// sheep that are not there.
bool is_no_way_word(int w) {
    return w == WORD_SHOULDER || w == WORD_BRASS || w == WORD_FIGURES || w == WORD_WEATHER || w == WORD_SHEEP;
}

}  // namespace

// ---------------------------------------------------------------------------
// The command as read.

// "Dumpdata" is the maker's word: answered, its second word dropped.
int dump_word() {
    if (cond(typed("dumpdata"))) value[VAR_ARG2] = 0;
    if (cond(has(WORD_DUMPDATA))) say_stop(3484);
    return 0;
}

// ---------------------------------------------------------------------------
// Before the pronoun is remembered: what these rewrite is what "it" means
// next.

// "Tap" before a thing is knocking on it ("tap rock"), the word kept as
// typed; the cottage's tap is a thing of its own, and so is its water.
int tap_a_thing() {
    if (cond(words() == 2).AND(arg1() == WORD_TAP).AND(arg2() != WORD_TAP).AND(arg2() != OBJ_LIQUID_1)
            .AND(arg2() >= FIRST_OBJECT))
        rewrite_silent(WORD_TAP, WORD_KNOCK);
    return 0;
}

// Smelling: the two places with a smell of their own; a thing the look
// names, as what it is; else nothing new.
int smell_word() {
    if (!cond(has(WORD_SMELL))) return 0;
    if (cond(here() == PLACE_PLANT_HOLLOW).OR(here() == PLACE_CREEPER_HALL)) {
        say_stop(2800);
        return 0;
    }
    // The foot of the hatch smells of the earth and grass of the dell above
    // (one draw, as the reply it stands for drew).
    if (cond(here() == PLACE_FOOT_OF_HATCH)) {
        irand(2);
        say_stop(2631);
        return 0;
    }
    // At the den and its mouth the rank smell the looks give is what
    // smelling alone finds (one draw, as the eight lines of "nothing new"
    // it stands for drew).
    if (cond(words() == 1).AND(here() == PLACE_DEN_MOUTH || here() == PLACE_LYNX_DEN)) {
        irand(7);
        say_stop(here() == PLACE_DEN_MOUTH ? 3556 : 3530);
        return 0;
    }
    // The smelling word takes its thing as typed: the thing is looked up.
    if (cond(words() == 2).AND(arg1() == WORD_SMELL)) {
        int thing = typed_refno(arg2_word);
        if (const int twin = twin_here(arg2_word, thing)) thing = twin;
        if (thing > 0 && named_here(thing)) {
            const int typed = value[VAR_ARG2];
            value[VAR_ARG2] = thing;
            scenery_reply();
            value[VAR_ARG2] = typed;
            if (loop) return 0;
        }
    }
    say_stop(1377);
    return 0;
}

// Locking is closing. The rewrite keeps the word as typed, so that a reply
// naming the word names "lock" (or what a misspelling was read as), never
// "close", which the player did not type.
int lock_word() {
    if (!cond(has(WORD_LOCK))) return 0;
    if (cond(has(WORD_UP)))
        say_stop(3393);
    else
        rewrite_silent(WORD_LOCK, WORD_CLOSE);
    return 0;
}

// The name of place 300 means no one chamber in particular: alone it is
// answered; with another word, that word stands alone ("exit chamber" is
// "exit", "read chamber" reading what is here).
int chamber_word() {
    if (!cond(has(PLACE_LAKESIDE_CHAMBER))) return 0;
    if (cond(words() == 1)) {
        int k;
        if (cond(here_has(PFLAG_OPEN_AIR)).AND(!here_has(PFLAG_ROOFED)))
            k = 2;
        else if (cond(here_has(PFLAG_CRAMPED)))
            k = 0;
        else
            k = 1;
        say_stop_variant(3226, k);
        return 0;
    }
    if (cond(arg1() == PLACE_LAKESIDE_CHAMBER)) swap_words();
    value[VAR_ARG2] = 0;
    value[VAR_COMMAND_STATUS] = 1;
    return 0;
}

// The inscription is the sign, wherever it is named.
int inscription_word() {
    rewrite_silent(WORD_INSCRIPTION, OBJ_SIGN);
    return 0;
}

// A dune is heaped sand: with a verb, where the place names its sand, the
// sand answers for it ("climb dunes" on the lower slope is climbing down
// the sand to the rim). It is no way to go, as the sand may be: named alone
// or with a word of going it stays itself.
// (Most commands name no dune: the look's things are read only for one.)
int dune_word() {
    if (!cond(has(WORD_DUNE))) return 0;
    // The dunes seen far below the hill, or rising all round the dune
    // cells, are not the sand underfoot (to climb or walk over them is the
    // places' own ways).
    const int verb = value[VAR_ARG1];
    if (named_here(WORD_DUNE) && verb != WORD_CROSS && !is_direction_word(verb) && !within(verb, WORD_IN, WORD_GO)) {
        const thing_here dunes = thing_of(WORD_DUNE);
        bool by_hand = false;
        for (int v : {WORD_RUB, WORD_KNOCK, WORD_TAP, WORD_BREAK, WORD_KICK, WORD_ATTACK, WORD_STRIKE, WORD_PUSH,
                      WORD_PULL, WORD_LIFT, WORD_SEARCH, WORD_CLIMB})
            by_hand |= verb == v;
        if ((dunes.far && verb != WORD_CLIMB) || (dunes.rising && by_hand)) return 0;
    }
    if (cond(words() == 2).AND(!anyof(WORD_GO, WORD_IN, -1)).AND(named_here(WORD_SAND)))
        rewrite_silent(WORD_DUNE, WORD_SAND);
    return 0;
}

// ---------------------------------------------------------------------------
// Before the abbreviations.

// "Here": looking here is looking; going here is being here already; with
// any other verb, the place itself as a thing.
int here_word() {
    if (!cond(has(WORD_HERE))) return 0;
    if (cond(has(WORD_LOOK))) {
        if (cond(arg1() == WORD_HERE)) swap_words();
        value[VAR_COMMAND_STATUS] = 1;
    } else if (cond(has(WORD_GO))) {
        say_stop(2668);
    } else if (!scenery_reply()) {
        // The place itself, named as a room or a space: what a verb does
        // to any part of it. "Here" alone is no thing.
        say_stop(1493);
    }
    return 0;
}

// Word 1101 names whichever engraved thing is near.
int engraving_word() {
    if (!cond(has(WORD_ENGRAVING))) return 0;
    int reading = cond(has(WORD_READ)).OR(has(WORD_LOOK));
    if (cond(near(OBJ_SWORD))) {
        if (reading)
            say_stop(3447);
        else
            rewrite_silent(WORD_ENGRAVING, OBJ_SWORD);
    } else if (cond(near(OBJ_WINDER))) {
        if (reading) {
            bitmod('s', OBJ_WINDER, OFLAG_WINDER_READ);
            say_stop(1728);
        } else {
            rewrite_silent(WORD_ENGRAVING, OBJ_WINDER);
        }
    } else if (cond(near(OBJ_SCEPTRE))) {
        if (reading)
            say_stop_variant(2033, WORD_ENGRAVING);
        else
            rewrite_silent(WORD_ENGRAVING, OBJ_SCEPTRE);
    } else if (cond(arg1() == WORD_ENGRAVING).AND(arg2() != WORD_ENGRAVING)) {
        say_stop_variant(1902, WORD_ENGRAVING);
    } else {
        say_stop_variant(1319, WORD_ENGRAVING);
    }
    return 0;
}

// "Somewhere" is no place: with a word of going, the player is asked to
// name one; with any other, there is no such thing.
int somewhere_word() {
    if (!cond(has(WORD_SOMEWHERE))) return 0;
    if (cond(anyof(WORD_IN, WORD_OUT, WORD_GO, WORD_ACROSS, WORD_BACK, WORD_JUMP, WORD_CROSS, -1)).OR(words() == 1))
        say_stop(3432);
    else
        say_stop(2007);
    return 0;
}

// ---------------------------------------------------------------------------
// After the abbreviations: words answered by what is about.

// "Go" with the leaves is "go" alone.
int go_leaves() {
    if (cond(keyword(WORD_GO, WORD_LEAVES, -1))) value[VAR_COMMAND_STATUS] = 1;
    return 0;
}

// "Again" with an object is the drop word typed short.
int again_with_object() {
    if (cond(has(WORD_AGAIN)).AND(words() > 1)) rewrite_word(WORD_AGAIN, WORD_DROP);
    return 0;
}

// The news: a fixed reply.
int news_word() {
    if (cond(has(WORD_NEWS))) say_stop(1937);
    return 0;
}

// The oil (liquid 121) named second, but for holding, grabbing or finding
// it: the vessel that holds it is picked; with none, and no oil near, there
// is no oil here (and the flask holds powder).
int oil_named() {
    if (!cond(words() == 2).AND(arg2() == OBJ_LIQUID_2).AND(!anyof(WORD_HOLD, WORD_GRAB, WORD_FIND, -1))) return 0;
    p320(num(0));
    if (loop) return 0;
    if (cond(value[VAR_VESSEL] == 0).AND(!near(OBJ_LIQUID_2))) {
        say(SAY_ARG | SAY_ARGVAR, 1319, OBJ_LIQUID_2);
        if (cond(near(OBJ_FLASK))) {
            glue_text();
            say(0, 1896, 0);
        }
        return stop();
    }
    return 0;
}

// Word 1062 names the liquid that is about.
int liquid_word() {
    if (!cond(has(WORD_LIQUID))) return 0;
    if (cond(within(here(), PLACE_PLUNGE_POOL, PLACE_FUME_DEAD_END))) {
        rewrite_silent(WORD_LIQUID, WORD_SPRAY);
    } else if (cond(here_has(PFLAG_LIQUID_SOURCE))
                   .OR(within(here(), PLACE_RING_WALK_547, PLACE_RING_WALK_554))
                   .OR(within(here(), PLACE_WEST_END_OF_GALLERY, PLACE_EAST_END_OF_GALLERY))
                   .OR(here() == PLACE_BEACON_WAY)
                   .OR(here() == PLACE_DESCENT)) {
        rewrite_silent(WORD_LIQUID, OBJ_LIQUID_1);
    } else if (cond(here() == PLACE_OIL_SEEP)) {
        rewrite_silent(WORD_LIQUID, OBJ_LIQUID_2);
    } else if (cond(near(OBJ_FLASK))) {
        rewrite_silent(WORD_LIQUID, OBJ_FLASK);
    } else {
        p321(num(0));
        if (loop) return 0;
        if (cond(value[VAR_VESSEL] != 0))
            rewrite_silent(WORD_LIQUID, OBJ_LIQUID_1);
        else if (cond(near_in(OBJ_VESSEL_LARGE, 5)))
            rewrite_silent(WORD_LIQUID, OBJ_LIQUID_3);
        else if (cond(near_in(OBJ_VESSEL_MEDIUM, 4)).OR(near_in(OBJ_VESSEL_SMALL, 4)))
            rewrite_silent(WORD_LIQUID, OBJ_LIQUID_2);
    }
    return 0;
}

// Liquid 122 named: in the large vessel (state 5) a feature of the place;
// by the giant past his fourth state, his drink, not to be meddled with.
int ale_named() {
    if (!cond(has(OBJ_LIQUID_3))) return 0;
    if (cond(near_in(OBJ_VESSEL_LARGE, 5)))
        mark_feature();
    else if (cond(near(OBJ_GIANT)).AND(value[OBJ_GIANT] > 4))
        say_stop(2279);
    return 0;
}

// The marks by the gong or the sceptre, and the nectar in the large
// vessel, are features of the place.
int marks_and_nectar() {
    if (cond(near(OBJ_GONG)).OR(near(OBJ_SCEPTRE)).AND(has(OBJ_MARKS))) mark_feature();
    if (cond(has(OBJ_LIQUID_4)).AND(near_in(OBJ_VESSEL_LARGE, 6))) mark_feature();
    return 0;
}

// The toy's word: the procedure of object 126, the ball.
int toy_word() {
    if (!cond(has(WORD_TOY))) return 0;
    p854();
    return 0;
}

// "Lookout" before another word is looking at it.
int lookout_first() {
    if (cond(words() == 2).AND(arg1() == WORD_LOOKOUT)) rewrite_silent(WORD_LOOKOUT, WORD_LOOK);
    return 0;
}

// ---------------------------------------------------------------------------
// A thing's word that stands for another thing here, and the replies to
// things near.

// At the changing room the heading's word means the view. It stays among
// the steps rather than in the room's rows: the turn may end between here
// and the place ("ping", the say word, a word the parser could not read,
// an empty command), and the words it leaves in the command, which the
// reader keeps for the next command as the previous one's, would differ.
int heading_at_318() {
    if (cond(has(OBJ_HEADING))
            .AND(here() == PLACE_CHANGING_ROOM)
            .AND(!near(OBJ_HEADING))
            .AND(!anyof(WORD_UP, WORD_FIND, WORD_GRAB, -1)))
        rewrite_silent(OBJ_HEADING, WORD_VIEW);
    return 0;
}

// Word 978, the gleam, and object 100, the sunstone, stand for each other
// where the one or the other is meant.
int gleam_to_sunstone() {
    if (!cond(has(WORD_GLEAM)).AND(bitest(OBJ_SUNSTONE, OFLAG_SEEN))) return 0;
    if (cond(within(here(), PLACE_LONG_CORRIDOR_643, PLACE_LONG_CORRIDOR_648))
            .OR(within(here(), PLACE_HONEYCOMB_651, PLACE_HONEYCOMB_663))
            .OR(here() == PLACE_HONEYCOMB_666)
            .AND(!anyof(WORD_DROP, WORD_THROW, -1)))
        return 0;
    if (cond(near(OBJ_WAND)).AND(!near(OBJ_SUNSTONE))) return 0;
    rewrite_silent(WORD_GLEAM, OBJ_SUNSTONE);
    return 0;
}

// The gleam by the wand or at the eyrie: looked at, what it is; anything
// else slides away from the hand.
int gleam_word() {
    if (!cond(near(OBJ_WAND)).OR(here() == PLACE_EYRIE).AND(has(WORD_GLEAM))) return 0;
    if (cond(near(OBJ_WAND)).AND(has(WORD_LOOK))) {
        say_stop_variant(2805, 0);
        return 0;
    }
    if (cond(!near(OBJ_WAND)).AND(has(WORD_LOOK))) {
        say_stop_variant(2805, 1);
        return 0;
    }
    say(0, 3334, 0);
    if (cond(anyof(WORD_TAKE, WORD_SNUFF, WORD_BREAK, WORD_TRADE, -1)))
        say_stop(2464);
    else if (cond(has(WORD_POLISH)))
        say_stop(1329);
    else if (cond(words() > 1))
        say_stop(1403);
    return 0;
}

// In the honeycomb, and in the long corridor unless it is held, the
// sunstone is seen as the gleam.
int sunstone_to_gleam() {
    if (!cond(has(OBJ_SUNSTONE))) return 0;
    if (cond(within(here(), PLACE_HONEYCOMB_651, PLACE_HONEYCOMB_663)).OR(here() == PLACE_HONEYCOMB_666))
        rewrite_silent(OBJ_SUNSTONE, WORD_GLEAM);
    else if (cond(within(here(), PLACE_LONG_CORRIDOR_643, PLACE_LONG_CORRIDOR_648)).AND(!carried(OBJ_SUNSTONE)))
        rewrite_silent(OBJ_SUNSTONE, WORD_GLEAM);
    return 0;
}

// The rock is the shards where they are near.
int rock_word() {
    if (cond(has(WORD_ROCK)).AND(near(OBJ_SHARDS))) rewrite_silent(WORD_ROCK, OBJ_SHARDS);
    return 0;
}

// "Light branch": the branch is green and will not burn.
int light_branch() {
    if (cond(keyword(WORD_LIGHT, WORD_BRANCH, -1))) say_stop(2637);
    return 0;
}

// The greenery is the vines in the thicket, the bauble where it is near;
// elsewhere there is none.
int moss_word() {
    if (!cond(has(WORD_GREENERY))) return 0;
    if (cond(within(here(), PLACE_HEART_OF_THICKET, PLACE_THICKET_SPRING)))
        rewrite_silent(WORD_GREENERY, WORD_VINES);
    else if (cond(near(OBJ_BAUBLE)))
        rewrite_silent(WORD_GREENERY, OBJ_BAUBLE);
    else
        say_stop_variant(1319, WORD_VINES);
    return 0;
}

// "Ping": "Pong."
int ping_word() {
    if (cond(has(WORD_PING))) say_stop(3473);
    return 0;
}

// The bundle's word means the pod while the pod is near (but a look at the
// bundle lying here or carried).
int bundle_to_pod() {
    if (!cond(has(OBJ_BUNDLE)).AND(near(OBJ_POD))) return 0;
    if (cond(anyof(WORD_OPEN, WORD_POUR, WORD_EMPTY, -1)))
        say_stop(2806);
    else if (!cond(has(OBJ_PLANT)).OR(has(OBJ_CREEPER)).OR(here() == PLACE_CREEPER_HALL) &&
             !looked_at_itself(OBJ_BUNDLE))
        rewrite_silent(OBJ_BUNDLE, OBJ_POD);
    return 0;
}

// The bracket is the beacon it holds, where the beacon is near (but a look
// at the sconce where it is).
int bracket_to_beacon() {
    if (cond(has(OBJ_BRACKET)).AND(near(OBJ_BEACON)) && !looked_at_itself(OBJ_BRACKET))
        rewrite_silent(OBJ_BRACKET, OBJ_BEACON);
    return 0;
}

// The tapestry room's word, away from the room, the changing room and the
// chute's mouth, is the cloth while the cloth is near in state 0.
int tapestry_to_cloth() {
    if (cond(has(PLACE_TAPESTRY_ROOM)).AND(here() != PLACE_CHANGING_ROOM).AND(here() != PLACE_TAPESTRY_ROOM).AND(here() != PLACE_CHUTE_MOUTH).AND(near_in(OBJ_CLOTH,
                 0)))
        rewrite_silent(PLACE_TAPESTRY_ROOM, OBJ_CLOTH);
    return 0;
}

// The staircase is the steps, but at the stepwell.
int staircase_to_steps() {
    if (cond(has(OBJ_STAIRCASE)).AND(here() != PLACE_STEPWELL)) rewrite_silent(OBJ_STAIRCASE, OBJ_STEPS);
    return 0;
}

// "Close" second: at the hatch (the dell and the foot of the hatch) and by
// the strongbox, opening, breaking, looking or striking finds it shut fast,
// and any verb but "close" is not understood; looked at elsewhere, there
// is nothing of it.
int close_second() {
    if (!cond(arg2() == WORD_CLOSE)) return 0;
    if (cond(here() == PLACE_DELL).OR(here() == PLACE_FOOT_OF_HATCH).OR(near(OBJ_STRONGBOX))) {
        if (cond(anyof(WORD_OPEN, WORD_BREAK, WORD_LOOK, WORD_STRIKE, -1)))
            say_stop_variant(2842, cond(here() == PLACE_DELL).OR(here() == PLACE_FOOT_OF_HATCH) ? 0 : 1);
        else if (!cond(arg1() == WORD_CLOSE))
            say_stop(1403);
    } else if (cond(has(WORD_LOOK))) {
        say_stop_typed(1319, VAR_ARG2);
    }
    return 0;
}

// By the rune slab, with the rune door at 1 and no Keln spoken, the way
// closes (p147) and a line is left before the reply.
int rune_door_closes() {
    if (!cond(near(OBJ_RUNE_SLAB)).AND(value[PLACE_RUNE_DOOR] == 1).AND(value[VAR_DWARVISH] == 0)) return 0;
    p147();
    if (loop) return 0;
    say(0, 1266, 0);
    return 0;
}

// In phase 6 the rod's value says whether this command names it (outside
// an iteration over all objects).
int rod_in_phase_6() {
    if (!cond(value[VAR_PHASE] == PHASE_END_GAME)) return 0;
    value[OBJ_ROD] = 0;
    if (cond(has(OBJ_ROD)).AND(!test("doall"))) value[OBJ_ROD] = 1;
    return 0;
}

// The letters are the fruit near it; "axe X" with the axe in hand is
// cutting X.
int letters_and_axe() {
    if (cond(has(WORD_LETTERS)).AND(near(OBJ_FRUIT))) rewrite_silent(WORD_LETTERS, OBJ_FRUIT);
    if (cond(words() == 2).AND(arg1() == OBJ_AXE).AND(carried(OBJ_AXE))) rewrite_word(OBJ_AXE, WORD_CUT);
    return 0;
}

// ---------------------------------------------------------------------------
// With the iteration over all objects and the parser's replies.

namespace {

// Fixed replies to single words (or pairs), tried in this order.
constexpr rows::row LATE_REPLIES[] = {
    rows::reply(rows::all({WORD_GO, WORD_AROUND}), 2821),
    rows::reply({WORD_SWEAR}, 2576),
    rows::reply({WORD_CURSE}, 2575),
};

}  // namespace

int late_fixed_replies() { return rows::run<LATE_REPLIES>(); }

// ---------------------------------------------------------------------------
// Just before the place: the words near things that the place's rows read,
// going west counted, the maze.

// Words that share a word of the game whose own sense they have only in
// part, answered before the place's rows can take them in the other sense:
// "flee" or "escape" goes back only from a thing here (alone, it says to go
// back); "chase" follows only a creature, never the way over a drop; a word
// for a part, a stuff, a likeness or the weather (or for sheep) is no place
// to go to, jump to or climb; and "under" or "behind" with nothing after it
// stands for nothing, the verb alone.
added_verb_kind added_verb(const char *shown) {
    for (const added_verb_row &r : ADDED_VERBS)
        if (std::strcmp(shown, r.shown) == 0) return r.kind;
    return NOT_ADDED;
}

int words_of_their_own_sense() {
    const int verb = value[VAR_ARG1], thing = value[VAR_ARG2];
    const bool one = cond(words() == 1), two = cond(words() == 2);
    const added_verb_kind added = added_verb(arg1_word);
    // A verb of the hands or of the voice that the vocabulary took on, with
    // a way to go (a direction, a verb, a place, a way the look names that
    // is no object at hand): the place's rows see no thing of the command,
    // as they would move on it whatever verb came with it. A verb of
    // looking is the look's, whose rows only answer.
    if (two && added == HANDS_VERB && names_a_way(thing)) place_sees_no_thing = true;
    if (added == FLEEING_VERB) {
        if (one || (two && !(thing >= FIRST_OBJECT && thing <= LAST_OBJECT && near(thing))))
            say_stop_variant(1387, 3);
        return 0;
    }
    if (added == CHASING_VERB) {
        if (one) default_to(0, here(), OFLAG_ADDRESSABLE);
        const int chased = value[VAR_ARG2];
        const bool creature = cond(words() == 2) && chased >= FIRST_OBJECT && chased <= LAST_OBJECT && near(chased) &&
                              (bitest(chased, OFLAG_ADDRESSABLE) || chased == OBJ_FIREFLY);
        if (cond(words() == 1)) {
            set_variant(2713, 0);
            say_stop_typed(2713, VAR_ARG1);
        } else if (!creature) {
            set_variant(2713, 1);
            say_stop_typed(2713, VAR_ARG1);
        }
        return 0;
    }
    if (two && is_way_verb(verb) && (thing == WORD_UNDER || thing == WORD_BEHIND)) {
        // "Under" or "behind" with nothing after it names nothing: the
        // verb alone ("exit under" is "exit").
        value[VAR_ARG2] = PARSE_NONE;
        value[VAR_COMMAND_STATUS] = 1;
    } else if (two && is_way_verb(verb) && is_no_way_word(thing)) {
        set_variant(2713, 2);
        say_stop_typed(2713, VAR_ARG1);
    }
    return 0;
}

// The creeper's word by the plant (or its fronds) is the plant; the plant's
// word by the creeper (or by the tendrils, the creeper at 2) is the creeper.
int plant_words() {
    if (cond(near(OBJ_PLANT)).OR(near(OBJ_FRONDS)).AND(has(OBJ_CREEPER))) rewrite_silent(OBJ_CREEPER, OBJ_PLANT);
    if (cond(near(OBJ_TENDRILS)).AND(value[OBJ_CREEPER] == 2).OR(near(OBJ_CREEPER)).AND(has(OBJ_PLANT))) rewrite_silent(OBJ_PLANT,
        OBJ_CREEPER);
    return 0;
}

// The token is the packet or the wrapper it is on, whichever is near (but
// a look at the token at hand).
int token_word() {
    if (!cond(has(OBJ_TOKEN))) return 0;
    if (looked_at_itself(OBJ_TOKEN)) return 0;
    if (cond(near(OBJ_PACKET)))
        rewrite_silent(OBJ_TOKEN, OBJ_PACKET);
    else if (cond(near(OBJ_WRAPPER)))
        rewrite_silent(OBJ_TOKEN, OBJ_WRAPPER);
    return 0;
}

// The pinion is the feather near, but at the timekeeper's room.
int pinion_word() {
    if (cond(has(WORD_PINION)).AND(near(OBJ_FEATHER)).AND(here() != PLACE_TIMEKEEPERS_ROOM)) rewrite_silent(WORD_PINION,
        OBJ_FEATHER);
    return 0;
}

// The finial is the sceptre's top: the first mention is answered alone.
int finial_word() {
    if (!cond(has(WORD_FINIAL)).AND(near(OBJ_SCEPTRE))) return 0;
    if (cond(value[1384] <= 2)) say(0, 1384, 0);
    if (cond(value[1384] == 1))
        return stop();
    rewrite_silent(WORD_FINIAL, OBJ_SCEPTRE);
    return 0;
}

// The doorway is the door near (the rune slab, the hoard's doors and the
// gate are doors too).
int doorway_word() {
    if (cond(near(OBJ_DOOR)).OR(near(OBJ_RUNE_SLAB)).OR(near(OBJ_HOARD_DOORS)).OR(near(OBJ_GATE)).AND(has(WORD_DOORWAY))) rewrite_silent(WORD_DOORWAY,
        OBJ_DOOR);
    return 0;
}

// The crevice at the rims, the dune cells and the lookout is the summit's.
int crevice_word() {
    if (cond(within(here(), PLACE_NORTH_RIM, PLACE_SUMMIT)).OR(within(here(), PLACE_DUNES_606,
                    PLACE_DUNES_617)).OR(here() == PLACE_LOOKOUT_POINT).AND(has(WORD_CREVICE)))
        rewrite_silent(WORD_CREVICE, PLACE_SUMMIT);
    return 0;
}

// "Jar firefly" is taking the firefly.
int jar_and_firefly() {
    if (cond(keyword(OBJ_JAR, OBJ_FIREFLY, -1))) rewrite_word(OBJ_JAR, WORD_TAKE);
    return 0;
}

// "Go west" is counted; the fifth time it is remarked on.
int go_west_count() {
    if (!cond(keyword(WORD_WEST, WORD_GO, -1))) return 0;
    value[VAR_GO_WEST_COUNT] += 1;
    if (cond(value[VAR_GO_WEST_COUNT] == 5)) tell_typed(2000, cond(arg1() == WORD_GO) ? VAR_ARG1 : VAR_ARG2);
    return 0;
}

// Going into the maze: from inside it, or from near it but for the way in
// the place itself takes.
int maze_word() {
    if (!cond(has(WORD_MAZE)).AND(anyof(WORD_GO, WORD_IN, -1))) return 0;
    if (cond(within(here(), PLACE_MAZE_CROSSING, PLACE_TURNING_GALLERY_350)))
        say_stop(1425);
    // The honeycomb from inside it; from the corridor whose look names it,
    // the way into it is the place's to take.
    else if (cond(within(here(), PLACE_HONEYCOMB_651, PLACE_LEDGER_CELL)))
        say_stop(1453);
    else if (cond(named_here(WORD_MAZE)))
        return 0;
    else if (cond(here() == PLACE_INSCRIBED_ARCH).OR(here() == PLACE_STILL_POOL).OR(here() == PLACE_OUTER_HALL).OR(here() == PLACE_INNER_HALL))
        say_stop(2449);
    else
        say_stop(1424);
    return 0;
}

// ---------------------------------------------------------------------------
// After the place, while the compass words are still reversed.

// Word 1131 names the lodestone or the sunstone, by what is near and held.
int stone_word() {
    if (!cond(has(WORD_STONE))) return 0;
    if (cond(near(OBJ_HEADING)).AND(near(OBJ_SUNSTONE))) {
        int held = carried(OBJ_HEADING) + carried(OBJ_SUNSTONE);
        if (held == 1) {
            if (cond(has(WORD_TAKE)))
                rewrite_silent(WORD_STONE, cond(lies_here(OBJ_HEADING)) ? OBJ_HEADING : OBJ_SUNSTONE);
            else if (cond(anyof(WORD_DROP, WORD_THROW, -1)))
                rewrite_silent(WORD_STONE, cond(carried(OBJ_HEADING)) ? OBJ_HEADING : OBJ_SUNSTONE);
        } else {
            say_stop(2818);
        }
    } else if (cond(near(OBJ_HEADING))) {
        rewrite_silent(WORD_STONE, OBJ_HEADING);
    } else if (cond(near(OBJ_SUNSTONE))) {
        rewrite_silent(WORD_STONE, OBJ_SUNSTONE);
    }
    return 0;
}

// Jumping with another word (but off, cross or down) that the place did not
// take: jumping won't help (a text of random wordings).
int jump_with_word() {
    if (cond(has(WORD_JUMP)).AND(words() == 2).AND(!anyof(WORD_OFF, WORD_CROSS, WORD_DOWN, -1))) say_stop(2587);
    return 0;
}

// ---------------------------------------------------------------------------
// What nobody at the place took, before the word's own procedure.

namespace {

constexpr rows::row STAFF_REPLIES[] = {
    rows::reply({WORD_STAFF, WORD_RIPPLES}, 2007),
    rows::reply({WORD_ONWARD, WORD_ACROSS}, 1297),
};

}  // namespace

// The trapdoor named where it is (the glint grotto, the stair landing, the
// start of the crawlway) is brought here and seen; the staff and the
// ripples are nothing here, and onward and across ask which way.
int trapdoor_and_staff() {
    if (cond(here() == PLACE_GLINT_GROTTO).OR(here() == PLACE_STAIR_LANDING).OR(here() == PLACE_START_OF_CRAWLWAY).AND(has(OBJ_TRAPDOOR))) {
        apport(OBJ_TRAPDOOR, here());
        bitmod('s', OBJ_TRAPDOOR, OFLAG_SEEN);
    }
    return rows::run<STAFF_REPLIES>();
}

// The carvings (place 206) named: a thing like any other where the look
// names the way to them; else their own procedure, which ends the turn.
int carvings_named() {
    if (!cond(has(PLACE_CARVINGS))) return 0;
    // Where the look names the way to the carvings, they are a thing there
    // like any other.
    if (cond(named_here(PLACE_CARVINGS)).AND(here() != PLACE_CARVINGS)) {
        if (!scenery_reply_plain()) p184();
        return 0;
    }
    p184();
    if (loop) return 0;
    return stop();
}

// The statue stands unmoved, or seems to watch.
int statue_word() {
    if (cond(has(OBJ_STATUE))) say_stop_variant(1753, cond(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_SHRINE_READ)) ? 1 : 0);
    return 0;
}

// Counting: nothing left to count once the sanctum is at 5, else the count
// is lost.
int count_word() {
    if (cond(has(WORD_COUNT))) say_stop_variant(2524, cond(value[PLACE_SANCTUM] == 5) ? 0 : 1);
    return 0;
}

// The riches alone, or taken, found, read or looked at: one at a time.
int riches_word() {
    if (cond(words() == 1).OR(anyof(WORD_TAKE, WORD_FIND, WORD_READ, WORD_LOOK,
                   -1)).AND(has(WORD_RICHES))) say_stop(3213);
    return 0;
}

// The scent or the smoke: of the incense once it is seen (held in state 2,
// it curls about the player); before, only what the look names.
int smoke_and_scent() {
    if (!cond(anyof(WORD_SCENT, WORD_SMOKE, -1))) return 0;
    if (cond(bitest(OBJ_INCENSE, OFLAG_SEEN))) {
        value[VAR_LOOP_OBJECT] = cond(has(WORD_SCENT)) ? WORD_SCENT : WORD_SMOKE;
        *bitword(VAR_LOOP_OBJECT) = ref_mark;
        if (cond(have(OBJ_INCENSE, 0, 2)))
            say_stop_typed(2278, VAR_LOOP_OBJECT);
        else if (!scenery_reply())
            say_stop_typed(1319, VAR_LOOP_OBJECT);
    } else if (!scenery_reply_plain()) {
        // A smell or smoke the look names (the reek of the oil seep, old
        // smoke on the rock) is a thing there; any other is not.
        say_stop(2007);
    }
    return 0;
}

// The winder dipped in the nectar, both near: once, after the creeper has
// been seen; before it, nothing happens.
int winder_and_nectar() {
    if (!cond(keyword(OBJ_WINDER, OBJ_LIQUID_4, -1)).AND(near(OBJ_WINDER)).AND(near(OBJ_LIQUID_4))) return 0;
    if (cond(bitest(OBJ_WINDER, OFLAG_TRIED_WITH_NECTAR))) {
        say_stop(3327);
    } else if (cond(bitest(OBJ_CREEPER, OFLAG_SEEN))) {
        bitmod('s', OBJ_WINDER, OFLAG_TRIED_WITH_NECTAR);
        say(0, 3323, 0);
        say_stop(1266);
    } else {
        say_stop(1360);
    }
    return 0;
}

// The murmur: the river below the gallery and the bluff, the still pool
// from the ring walk, the running sand in phase 5; elsewhere none, unless
// the look names it.
int murmur_word() {
    if (!cond(has(WORD_MURMUR))) return 0;
    if (cond(within(here(), PLACE_GALLERY_STEPS, PLACE_PINNACLE)))
        say_stop_variant(3372, 0);
    else if (cond(within(here(), PLACE_RING_WALK_547, PLACE_RING_WALK_554)))
        say_stop_variant(3372, 1);
    else if (cond(here() == PLACE_BLUFF_PATH).OR(here() == PLACE_RIVER_BLUFF))
        say_stop(3371);
    else if (cond(value[VAR_PHASE] == PHASE_HOURGLASS).AND(typed("hiss")))
        say_stop(2367);  // the running sand, heard everywhere once the hourglass has started
    else if (!named_here(WORD_MURMUR))
        say_stop_typed(1319, arg1() == WORD_MURMUR ? VAR_ARG1 : VAR_ARG2);
    // A sound the look names (the roar of the falls, the hiss of sand) is
    // the listening word's, or any other's, like a thing there.
    return 0;
}

// The spray at the hazards (and the bottom of the fall): it slips through
// the fingers, is looked at, or answers as what it is; taking or filling
// with water there catches only spray.
int spray_at_hazard() {
    if (!cond(here_has(PFLAG_HAZARD)).OR(here() == PLACE_BOTTOM_OF_FALL)) return 0;
    if (cond(has(WORD_SPRAY))) {
        if (cond(has(WORD_TAKE)).AND(bitest(OBJ_CREEPER, OFLAG_SEEN))) {
            say_stop_variant(2034, 1);
        } else if (cond(has(WORD_LOOK))) {
            say_stop(3060);
        } else {
            // Any other verb is answered as the spray or the fumes are: the
            // nectar's own description when no reply of their kind fits
            // ("listen to fumes" hears no nectar).
            if (cond(words() == 2).AND(arg2() == WORD_SPRAY)) {
                kind_reply(verb_of_command(), thing_of(WORD_SPRAY), true);
                if (loop) return 0;
            }
            say(SAY_DETAIL | SAY_STOP, OBJ_LIQUID_4, 0);
        }
        return 0;
    }
    if (cond(keyword(WORD_TAKE, OBJ_LIQUID_1, -1)).OR(has(WORD_FILL_VESSEL)))
        say_stop_variant(2034, cond(bitest(OBJ_CREEPER, OFLAG_SEEN)) ? 1 : 0);
    return 0;
}

// The feather inside the small vessel while it is stoppered.
int feather_in_vial() {
    if (!cond(has(OBJ_FEATHER)).AND(near_in(OBJ_VESSEL_SMALL, 1))) return 0;
    mark_feature();
    if (cond(value[VAR_PRONOUN_BEFORE] == OBJ_VESSEL_SMALL).OR(!near(OBJ_FEATHER))) {
        value[OBJ_PRONOUN] = value[VAR_PRONOUN_BEFORE];
        if (cond(has(WORD_LOOK))) {
            say_stop(3232);
            return 0;
        }
        if (cond(has(WORD_BREAK))) {
            rewrite_silent(OBJ_FEATHER, OBJ_VESSEL_SMALL);
            call_proc(WORD_OPEN);
        }
    }
    return 0;
}

}  // namespace dispatch
