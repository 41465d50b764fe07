// Giving (word 805): the bait to the lizard's firefly, the bread to the
// griffin, the nectar, and otherwise a liquid or a vessel's content offered
// to whoever answers when spoken to here. The imp has a reply of its own;
// the one the offer is made to, named alone, answers it.
#include "game.h"

using namespace rows;

namespace {

// VAR_ARG2 := the first vessel carried in one of the states, marked; none:
// the refusal naming what was asked for.
struct offer {
    int vessel;
    std::initializer_list<int> states;
};
int offer_vessel(std::initializer_list<offer> offers, int quals, int named) {
    for (const offer &o : offers)
        for (int s : o.states)
            if (cond(have(o.vessel, 0, s))) {
                hold_ref(VAR_ARG2, o.vessel);
                return 0;
            }
    say(SAY_STOP | quals, 1513, named);
    return 0;
}

// The liquid and its vessel, by the first liquid word of the command.
int choose_vessel() {
    if (cond(has(WORD_CONSUME_LIQUID)))
        return offer_vessel({{OBJ_VESSEL_LARGE, {5, 3, 7, 8, 9}}, {OBJ_VESSEL_MEDIUM, {5, 3}},
                             {OBJ_VESSEL_SMALL, {5, 3}}},
                            SAY_ARG,
                            WORD_CONSUME_LIQUID);
    if (cond(has(OBJ_LIQUID_3))) return offer_vessel({{OBJ_VESSEL_LARGE, {5}}, {OBJ_VESSEL_MEDIUM, {5}},
             {OBJ_VESSEL_SMALL, {5}}},
        SAY_ARG | SAY_ARGVAR, OBJ_LIQUID_3);
    if (cond(has(OBJ_LIQUID_1))) {
        if (cond(near(OBJ_IMP))) {
            p883();
            if (loop) return 0;
        }
        p321(num(0));
        if (loop) return 0;
        if (cond(value[VAR_VESSEL] != 0))
            set('V', VAR_ARG2, 'v', VAR_VESSEL, nullptr, nullptr);
        else
            say_stop_typed(1513, OBJ_LIQUID_1);
    }
    return 0;
}

// VAR_WORK_VALUE := the last creature here that answers when spoken to; the
// imp answers at once.
int find_listener() {
    set('V', VAR_WORK_VALUE, 'c', 0, nullptr, nullptr);
    for (hold_ref(VAR_LOOP_OBJECT, FIRST_OBJECT); value[VAR_LOOP_OBJECT] <= LAST_OBJECT; value[VAR_LOOP_OBJECT]++) {
        const int obj = value[VAR_LOOP_OBJECT];
        if (!cond(ishere(obj, -1, 0)).AND(bitest(obj, OFLAG_ADDRESSABLE))) continue;
        if (cond(obj == OBJ_IMP)) {
            p883();
            if (loop) return 0;
        } else {
            hold_ref(VAR_WORK_VALUE, obj);
        }
    }
    return 0;
}

int listener_is(std::initializer_list<int> objs) {
    int r = 0;
    for (int o : objs) r |= value[VAR_WORK_VALUE] == o;
    return r;
}

int feed_lizard() {
    if (cond(arg2() == OBJ_FIREFLY)) {
        p945();
        if (loop) return 0;
        say_stop(1397);
        return 0;
    }
    say_stop_typed(1398, OBJ_LIZARD);
    return 0;
}

// The answers of the creatures to an offer are the variants of text 2340:
// one that never takes anything (0), one that brushes it aside (1), the
// keeper who takes his toll only tossed to him (2), the hound (3), the imp
// as it is (4..6), the trader (7), the automaton as it is (8, 9), the
// sprite (10), one named with nothing named to give, which is asked what
// it is to be given (11), and the prowler's cudgel, his to keep (12).

// Says the answer whose variant is set, the thing offered (or the one
// offered to) as typed.
int answer_offer() {
    say_stop_typed(2340, VAR_ARG2);
    return 0;
}

// What the lizard and the creatures that only look on do with the offer.
constexpr row LISTENER_REPLIES[] = {
    first(),
        when([] { return cond(listener_is({OBJ_LIZARD})); }, step(feed_lizard)),
        group([] { return cond(listener_is({OBJ_SENTINEL, OBJ_COFFER, OBJ_CASKET, OBJ_FIREFLY, OBJ_SPIRIT, OBJ_FERRY,
                                            OBJ_GRIFFIN, OBJ_GIANT})); }),
            tell(2036, arg_of(VAR_WORK_VALUE)),
            reply(2353, arg_of(VAR_ARG2)),
        end(),
    end(),
};

// What the creature here does with the offer.
int listener_answers() {
    if (cond(listener_is({OBJ_KEEPER}))) {
        set_variant(2340, 2);  // keeper
        return answer_offer();
    }
    if (cond(listener_is({OBJ_ATTACKER, OBJ_BRUTE}))) {
        set_variant(2340, 1);  // brushed aside
        return answer_offer();
    }
    if (cond(listener_is({OBJ_FOLLOWER}))) {
        set_variant(2340, 3);  // hound
        return answer_offer();
    }
    if (cond(listener_is({OBJ_WRAITH, OBJ_LYNX, OBJ_SPIDER, OBJ_EEL}))) {
        set_variant(2340, 0);  // unnoticed
        return answer_offer();
    }
    return run<LISTENER_REPLIES>();
}

// An offer made to a creature here by name, nothing named to give ("pay
// keeper", "offer lynx"): its answer to any offer.
int offered_to(int obj) {
    switch (obj) {
    case OBJ_KEEPER:
        set_variant(2340, 2);  // keeper
        break;
    case OBJ_ATTACKER:
        // His cudgel, named, is his to keep.
        if (typed("cudgel"))
            set_variant(2340, 12);  // the cudgel
        else
            set_variant(2340, 1);  // brushed aside
        break;
    case OBJ_BRUTE:
        set_variant(2340, 1);  // brushed aside
        break;
    case OBJ_FOLLOWER:
        set_variant(2340, 3);  // hound
        break;
    case OBJ_IMP:
        if (value[OBJ_IMP] == 0)
            set_variant(2340, 4);  // imp thirsty
        else if (value[OBJ_IMP] == 1)
            set_variant(2340, 5);  // imp merry
        else
            set_variant(2340, 6);  // imp pleased
        break;
    case OBJ_TRADER:
        set_variant(2340, 7);  // trader
        break;
    case OBJ_AUTOMATON:
        if (value[OBJ_AUTOMATON] == 0)
            set_variant(2340, 8);  // automaton
        else
            set_variant(2340, 9);  // automaton paid
        break;
    case OBJ_SPRITE:
        set_variant(2340, 10);  // sprite
        break;
    default:
        set_variant(2340, 11);  // asked what
        break;
    }
    return answer_offer();
}

// The walls, the roof and the floor of a cave are there wherever the look
// does not name them; the floor or ground is underfoot everywhere.
int always_here(int w) {
    if (w == WORD_FLOOR) return 1;
    if (cond(here_has(PFLAG_OPEN_AIR))) return 0;
    return w == WORD_WALL || w == PLACE_CEILING || w == PLACE_WELL_HEAD;
}

// An offer made to someone by name (1: answered): the player himself is
// left out of it; a creature here, not carried, answers as it answers any
// offer, one not here is not to be seen.
int offered_to_one_named() {
    const int w = arg2();
    if (cond(w == WORD_ME)) {
        say_stop(1657);
        return 1;
    }
    // A creature carried (the firefly in its jar, the lynx at heel) is what
    // is offered, not the one it is offered to.
    if (!creature_object(w) || carried(w)) return 0;
    if (cond(near(w)))
        offered_to(w);
    else
        say_stop_variant(2435, w);  // elsewhere, not here to be given anything
    return 1;
}

// Giving what is not carried, decided by what it is: the prowler's sack,
// which he keeps; a thing here that is part of the place, or a part of the
// place the look names (or a cave's walls, roof and floor), which cannot be
// given; a thing at hand, not carried, when someone is here to take it;
// anything else not here, when someone is; and with nobody here, nobody to
// give it to. Each stands for a plain reply and draws nothing.
int not_carried(bool listener) {
    const int w = arg2();
    if (cond(has(WORD_SACK)).AND(near(OBJ_ATTACKER))) {
        say_stop(2288);
        return 0;
    }
    const int object_near = cond(within(w, FIRST_OBJECT, LAST_OBJECT)).AND(near(w));
    if (object_near && fixed_object(w) && thing_reply(true)) return 0;
    if (!object_near && (named_here(w) || always_here(w)) && thing_reply(true)) return 0;
    if (listener && object_near) {
        say_stop_typed(1318, VAR_ARG2);
        return 0;
    }
    if (listener) {
        say_stop_typed(1513, VAR_ARG2);
        return 0;
    }
    say_stop(2352);
    return 0;
}

}  // namespace

int p384() { return run_chain({p385, p386, p387, p388}); }

// Chain part of p384 (word 805 ("give")), part 1 of 4: object 138 (bait).
int p385() {
    if (cond(has(OBJ_BAIT)).AND(carried(OBJ_BAIT)).AND(near(OBJ_FIREFLY))) p305();
    return 0;
}

// Chain part of p384 (word 805 ("give")), part 2 of 4: object 118 (bread).
int p386() {
    if (cond(has(OBJ_BREAD)).AND(near(OBJ_GRIFFIN)).AND(carried(OBJ_BREAD))) p306();
    return 0;
}

// Chain part of p384 (word 805 ("give")), part 3 of 4: liquid 87 (nectar).
int p387() {
    if (!cond(has(OBJ_LIQUID_4))) return 0;
    if (cond(have(OBJ_VESSEL_LARGE, 0, VESSEL_NECTAR))) {
        if (cond(here() == PLACE_CREEPER_HALL)) {
            p304();
            if (loop) return 0;
        }
        say_stop(2352);
        return 0;
    }
    p625(ref(OBJ_LIQUID_4));
    return 0;
}

// Chain part of p384 (word 805 ("give")), part 4 of 4: the general case.
int p388() {
    if (cond(has(WORD_UP))) {
        call_proc(WORD_QUIT);
        if (loop) return 0;
    }
    if (cond(has(WORD_THANKS))) {
        say_stop_variant(3470, cond(near(OBJ_IMP)) ? 1 : 0);
        return 0;
    }
    set('V', VAR_VESSEL, 'c', 0, nullptr, nullptr);
    if (cond(has(OBJ_VESSEL_LARGE)).AND(here() == PLACE_RIVER_BLUFF).AND(lies_here(OBJ_GIANT))) {
        bitmod('s', OBJ_GIANT, OFLAG_GIANT_TRADE_DUE);
        p383(num(1));
        loop = 1;
        return 0;
    }
    choose_vessel();
    if (loop) return 0;
    // The imp named as the one offered to answers for itself, before it
    // is asked about the offer as the one here.
    if (cond(words() == 2).AND(arg2() == OBJ_IMP).AND(near(OBJ_IMP))) return offered_to(OBJ_IMP);
    find_listener();
    if (loop) return 0;
    const int listener = value[VAR_WORK_VALUE] != 0;
    if (cond(words() == 1)) {
        if (!listener) say_stop(2352);
        return 0;
    }
    if (offered_to_one_named()) return 0;
    if (!cond(carried(arg2()))) return not_carried(listener);
    if (!listener) {
        say_stop(2352);
        return 0;
    }
    return listener_answers();
}
