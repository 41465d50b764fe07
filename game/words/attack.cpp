// The aimed words: attacking (783) the one creature that can be spoken to,
// striking (784) the cloth, the gong and what can be attacked, kicking
// (785) and breaking (800). They hand commands on to one another, and some
// of the creatures kill the player who goes for them.
#include "game.h"

using namespace rows;

namespace {

// The giant is attacked with the first weapon to hand: the sword or the
// dagger (unless the axe is named), then the axe; unarmed, the question.
void aim_at_giant(int weapon) {
    rewrite_word(OBJ_GIANT, weapon);
    p910();
}

int attack_giant() {
    if (cond(!has(OBJ_AXE))) {
        if (cond(carried(OBJ_SWORD)))
            aim_at_giant(OBJ_SWORD);
        else if (cond(carried(OBJ_DAGGER)))
            aim_at_giant(OBJ_DAGGER);
        if (loop) return 1;
    }
    if (cond(carried(OBJ_AXE))) {
        aim_at_giant(OBJ_AXE);
        if (loop) return 1;
    }
    value[VAR_QUESTION] = Q_ADDRESSED_OBJECT;
    say_stop(1337);
    return 1;
}

int attack_watcher() {
    if (cond(value[OBJ_WATCHER] < 2)) {
        say(0, 1623, 0);
        p154();
        if (loop) return 1;
    }
    say_stop(1464);
    return 1;
}

// What is attacked once it is near, first match.
constexpr row ATTACKED[] = {
    first(),
        reply({OBJ_KEEPER}, 1455),
        reply({OBJ_IMP}, 3359),
        reply({OBJ_OTTER}, 2619),
        reply({OBJ_LIZARD}, 1333),
        reply({OBJ_WRAITH}, 1616),
        reply({OBJ_LYNX}, 1463, arg_of(OBJ_LYNX)),
        reply({OBJ_COFFER, OBJ_CASKET}, 1441),
        reply({OBJ_SPIRIT}, 1627),
        reply({OBJ_FERRY}, 2144),
        reply({OBJ_GRIFFIN}, 1754),
        reply({OBJ_SPIDER}, 1785),
        call({OBJ_ATTACKER}, p515),
        call({OBJ_SENTINEL}, p514),
        call({OBJ_BRUTE}, p516),
        step({OBJ_GIANT}, attack_giant),
        group({OBJ_FOLLOWER}), tell(1633), call(p154), end(),
        step({OBJ_WATCHER}, attack_watcher),
        call({OBJ_EEL}, p698),
        call({OBJ_FIREFLY}, p513),
        otherwise(),
            when([] { return cond(near(arg2())); }, reply(3315)),
        end(),
    end(),
};

// The cloth struck: with the stick the dust comes out of it.
void strike_cloth() {
    if (cond(!carried(OBJ_STICK))) {
        say(0, 2228, 0);
        if (cond(carried(OBJ_WAND)).AND(value[3453] == 0))
            say_stop(3453);
        else if (cond(carried(OBJ_DAGGER)).OR(carried(OBJ_PARCHMENT)))
            say_stop(3454);
        else
            say_stop(1266);
        return;
    }
    if (cond(value[OBJ_CLOTH] == 0)) {
        say_stop(2225);
        return;
    }
    if (cond(value[OBJ_CLOTH] == 3).OR(value[OBJ_CLOTH] == 1)) {
        say_stop(2226);
        return;
    }
    value[OBJ_CLOTH] = 3;
    bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_BEATEN);
    if (cond(value[3342] > 0)) {
        bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_AWAKE);
        set_variant(2227, 1);
    }
    say_stop(2227);
}

// The prowler keeps his sack close: whatever is done to it while he is
// near, he keeps hold of it. The reply stands for one that drew, and draws
// as it did.
int sack_kept() {
    if (!cond(has(WORD_SACK)).AND(near(OBJ_ATTACKER))) return 0;
    irand(2);
    say_stop(2288);
    return 1;
}

// Striking the place itself, or a place seen from here, that the look
// names: the place one is in is no thing to strike as a whole (one of two
// phrasings, the place as typed); a place in view is out of reach. Each
// stands for the reply to breaking it, and draws once as that did.
int strike_whole() {
    if (!cond(words() == 2) || !named_here(arg2())) return 0;
    thing_here t = thing_of(arg2());
    if (t.kind != KIND_ROOM) return 0;
    if (cond(within(arg2(), FIRST_PLACE, LAST_PLACE)).AND(arg2() != here())) {
        t.far = true;
        return kind_reply(VERB_BREAK, t, false);
    }
    set_variant(3455, 1);
    if (irand(2) == 1) set_variant(3455, 2);
    say_stop_typed(3455, VAR_ARG2);
    return 1;
}

// Crushing and dismantling are no violence: where breaking a thing is
// refused as a fight, they are refused plainly (as randomly as that).
int refuse_breaking() {
    if (typed("crush") || typed("dismantle"))
        say_stop(1403);
    else
        say_stop(3315);
    return 0;
}

}  // namespace

// Word 783 ("attack"): attacking what is near; in the dark only the wisp is glimpsed, and in the
// end game attacking the prowler is death.
int p512() {
    if (cond(!light())) {
        if (cond(cond(words() == 1).AND(near(OBJ_WANDERER))).OR(has(OBJ_WANDERER)))
            say_stop(1784);
        else
            say_stop(1565);
        return 0;
    }
    if (cond(has(OBJ_ATTACKER)).AND(value[VAR_PHASE] == PHASE_END_GAME).AND(near(OBJ_ATTACKER))) {
        say(0, 1853, 0);
        p154();
        if (loop) return 0;
    }
    if (cond(has(OBJ_AUTOMATON))) {
        call_proc(WORD_KICK);
        if (loop) return 0;
    }
    default_to(0, here(), OFLAG_ADDRESSABLE);
    if (cond(words() == 1)) {
        if (cond(arg2() == PARSE_AMBIGUOUS)) {
            bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN);
            say_stop(2608);
        } else {
            say_stop(1331);
        }
        return 0;
    }
    if (strike_whole()) return 0;
    if (cond(!near(arg2()))) return 0;
    return run<ATTACKED>();
}

// Word 784 ("strike"): striking the cloth beats it, the gong calls the ferry; striking anything else is
// attacking it.
int p407() {
    if (!cond(words() == 2)) return 0;
    if (cond(has(OBJ_CLOTH))) {
        // Only a cloth that is here can be struck; one elsewhere is left to
        // the reply to things not near.
        if (cond(!near(OBJ_CLOTH))) return 0;
        strike_cloth();
        return 0;
    }
    if (cond(bitest(arg2(), OFLAG_ADDRESSABLE))) {
        call_proc(WORD_ATTACK);
        return 0;
    }
    if (cond(has(OBJ_GONG)).AND(near(OBJ_GONG))) {
        if (cond(near(OBJ_FERRY))) {
            say_stop(1642);
        } else {
            set_variant(2948, 1);
            set_variant(2949, 1);
            apport(OBJ_FERRY, here());
            say_stop(1643);
        }
        return 0;
    }
    if (cond(has(OBJ_PANE))) {
        call_proc(WORD_BREAK);
        return 0;
    }
    if (cond(anyof(OBJ_AUTOMATON, WORD_WALL, -1))) {
        call_proc(WORD_KICK);
        return 0;
    }
    // Anything else struck is answered as attacking it: a thing near that
    // cannot be spoken to is not worth the fight, and a thing the place
    // names gets the reply of its kind. Each stands for the refusal, and
    // draws as it does.
    if (sack_kept()) return 0;
    if (cond(bitest(arg2(), FLAG_IS_OBJECT)).AND(near(arg2()))) {
        say_stop(3315);
        return 0;
    }
    if (strike_whole()) return 0;
    // A cave's roof is there whether or not the look names it: out of
    // reach, as its kind says (drawn as the refusal).
    if (cond(!here_has(PFLAG_OPEN_AIR)).AND(anyof(PLACE_CEILING, PLACE_WELL_HEAD, -1))) {
        thing_reply();
        return 0;
    }
    refuse_unless_scenery();
    return 0;
}

// Word 785 ("kick"): kicking the automaton (the first time after the refill is seen, a packet
// drops out), a wall or a thing.
int p511() {
    if (cond(cond(has(OBJ_AUTOMATON)).OR(words() == 1)).AND(near(OBJ_AUTOMATON))) {
        if (cond(is_seen(OBJ_LIGHT_REFILL)).AND(!is_seen(OBJ_PACKET))) {
            bitmod('s', OBJ_PACKET, OFLAG_SEEN);
            apport(OBJ_PACKET, VAR_HERE);
            say_stop(1832);
        } else {
            say_stop(1329);
        }
        return 0;
    }
    if (!cond(words() == 2)) return 0;
    if (cond(has(WORD_WALL))) {
        p39();
        if (loop) return 0;
    }
    if (cond(anyof(WORD_ROCK, WORD_STONE, WORD_ROCKFALL, -1))) {
        say_stop_typed(3426, VAR_ARG2);
        return 0;
    }
    if (cond(anyof(OBJ_DOOR, OBJ_RUNE_SLAB, OBJ_HOARD_DOORS, OBJ_GATE, -1)).AND(near(arg2()))) {
        say_stop(2604);
        return 0;
    }
    if (cond(near(arg2())).AND(has(OBJ_ATTACKER)).AND(near(OBJ_ATTACKER))) {
        say(0, cond(value[VAR_PHASE] == PHASE_END_GAME) ? 1845 : 1336, 0);
        p154();
        if (loop) return 0;
    }
    call_proc(WORD_BREAK);
    return 0;
}

// Word 800 ("break"): breaking a thing near: the urn shatters, the flask lets go what it holds,
// the pane (deadly in the end game), the snag and the ladder have replies of their own.
int p72() {
    if (cond(words() > 1).AND(bitest(arg2(), FLAG_IS_OBJECT))) {
        if (cond(near(arg2()))) {
            if (cond(has(OBJ_URN))) {
                apport(OBJ_URN, PLACE_GONE);
                apport(OBJ_SHARDS, VAR_HERE);
                say_stop(1495);
                return 0;
            }
            if (cond(has(OBJ_FLASK))) {
                p73();
                if (loop) return 0;
            }
            if (cond(has(OBJ_PANE))) {
                if (cond(value[VAR_PHASE] == PHASE_END_GAME)) {
                    say(0, 1843, 0);
                    p154();
                    if (loop) return 0;
                }
                say_stop(1851);
                return 0;
            }
            if (cond(has(OBJ_SNAG))) {
                // Sound, it is too sound to break; burning, the look names
                // it and the reply names it as typed.
                if (cond(value[OBJ_SNAG] == 0))
                    say_stop(1762);
                else if (!scenery_reply())
                    say_stop(2464);
                return 0;
            }
        }
        if (cond(has(OBJ_LADDER))) {
            say_stop(1808);
            return 0;
        }
        return refuse_breaking();
    }
    // A lone word asks what is to be broken (drawn as the refusal it stands
    // for); a second word that is no object while the brief descriptions of
    // visited places are off gets the plain refusal.
    if (cond(words() == 1)) {
        irand(2);
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN);
        say_stop_typed(2702, VAR_ARG1);
        return 0;
    }
    if (!cond(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_VISITED))) refuse_breaking();
    return 0;
}
