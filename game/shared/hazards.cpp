// Hazards of every turn: the prowler's attack, the fumes of the hazard
// places, the giant and its bluff (its hold on the player at the sluice
// included), the thirst that drains the reserve, the incense burning down,
// the darkness report, and the mirror's marks.
#include "game.h"

// Attack of object 193 (prowler).
int p245() {
    // Nothing happens in the dark. Every path returns 0; after p154 the function also returns
    // early when loop is set.
    if (cond(!light())) return 0;
    // A state below -1 leaves nothing to draw from.
    if (cond(value[OBJ_ATTACKER] + 2 <= 0)) return 0;
    // The draw is offset by one, so a draw of 0 or 1 means no attack. With object state 3, n comes
    // from irand(5) - 1.
    const int n = irand(value[OBJ_ATTACKER] + 2) - 1;
    if (cond(n <= 0)) return 0;
    // Once an attack goes ahead, the barred-way flag is cleared.
    bitmod('c', OBJ_ATTACKER, OFLAG_ATTACKER_BARRED_WAY);
    say(SAY_ARG, 1286, n);
    // Unused carrying room helps the escape. For example, a limit of 7 with 3 carried gives d =
    // 20, and a roused attacker then takes 20 off that.
    int d = 5 * (value[VAR_CARRY_LIMIT] - value[VAR_CARRIED_COUNT]);
    if (cond(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED))) d -= 20;
    // The escape chance is stored, so it carries into the next attack. For example, old 10 + d 20
    // + 35 = 65, and with n = 2 the chance becomes 32.
    value[VAR_ATTACK_ESCAPE_CHANCE] = (value[VAR_ATTACK_ESCAPE_CHANCE] + d + 35) / n;
    // The glowing jewel held up mostly turns the blows aside.
    if (cond(carried(OBJ_JEWEL)).AND(value[OBJ_JEWEL] == 2)) {
        // Text 1288 + h is passed through VAR_PROMPT_TEXT. A draw of 0 falls through to the normal
        // escape roll.
        const int h = irand(5);
        if (cond(h > 0)) {
            hold_ref(VAR_PROMPT_TEXT, 1288 + h);
            say(SAY_ARG | SAY_REFVAR, VAR_PROMPT_TEXT, n);
            return 0;
        }
    }
    // The misses-next flag forces one escape and is cleared after it is used.
    if (cond(irand(100) < value[VAR_ATTACK_ESCAPE_CHANCE]).OR(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_MISSES_NEXT))) {
        say(SAY_ARG, 1287, n);
        bitmod('c', OBJ_ATTACKER, OFLAG_ATTACKER_MISSES_NEXT);
    } else {
        say(SAY_ARG, 1288, n);
        p154();
        if (loop) return 0;
    }
    return 0;
}

// Hazard count (places with PFLAG_HAZARD).
int p690() {
    // The net change per call is +1 (60%) or -1 (40%). Rising through 7 therefore always stops
    // exactly on 7 and cannot skip it.
    value[VAR_HAZARD_LEVEL] += 1;
    if (cond(irand(100) < 40)) {
        value[VAR_HAZARD_LEVEL] -= 2;
        // A level below zero is put back to 1. For example, 0 goes to 1 and then down to -1, which
        // becomes 1.
        if (cond(value[VAR_HAZARD_LEVEL] < 0)) value[VAR_HAZARD_LEVEL] = 1;
    }
    say(0, 1266, 0);
    // At 7, a player at the vents or the fume crossing is reported at 8. Carried bread is sent
    // offstage, and the player falls before p154 runs.
    if (cond(value[VAR_HAZARD_LEVEL] == 7)) {
        if (cond(here() == PLACE_VENTS).OR(here() == PLACE_FUME_CROSSING)) value[VAR_HAZARD_LEVEL] += 1;
        if (cond(carried(OBJ_BREAD))) apport(OBJ_BREAD, PLACE_OFFSTAGE);
        moveto(PLACE_BOTTOM_OF_FALL, -1);
        say(SAY_ARG | SAY_ARGVAR, 1708, VAR_HAZARD_LEVEL);
        p154();
        if (loop) return 0;
        return 0;
    }
    say(SAY_ARG | SAY_ARGVAR, 1708, VAR_HAZARD_LEVEL);
    return 0;
}

// Drain of VAR_RESERVE.
int p835() {
    // z, the number of things carried, scales the drain when the liquid has been moved.
    const int z = value[VAR_CARRIED_COUNT];
    int &reserve = value[VAR_RESERVE];
    const int far_sands = within(here(), PLACE_NORTH_RIM, PLACE_LOOKOUT_POINT);
    // State 2 is the last stage. This branch does not clear the moved flag.
    if (cond(value[OBJ_LIQUID_1] == 2)) {
        reserve -= cond(bitest(OBJ_LIQUID_1, OFLAG_LIQUID_1_MOVED)) ? z : 1;
        if (cond(far_sands)) reserve -= 1;
        // Below 1 the reserve is spent and the turn ends through p154. Below 3 only the warning
        // text 1821 is shown.
        if (cond(reserve < 1)) {
            say(0, 1822, 0);
            p154();
            if (loop) return 0;
        } else if (cond(reserve < 3)) {
            say(0, 1821, 0);
        }
        return 0;
    }
    // The drain is doubled, and doubled again in the far sands. For example, z = 6 with the liquid
    // moved gives 6, then 12, then 24.
    int d = cond(bitest(OBJ_LIQUID_1, OFLAG_LIQUID_1_MOVED)) ? z / 3 + 4 : 2;
    d = 2 * d;
    // The flag is cleared so that next turn uses the base drain of 2 (4 once doubled) unless the
    // liquid moves again.
    bitmod('c', OBJ_LIQUID_1, OFLAG_LIQUID_1_MOVED);
    if (cond(far_sands)) d = 2 * d;
    reserve -= d;
    // The first drop below 40 switches to state 2 and resets the reserve to (z + 2) * 2, which is
    // 16 for z = 6.
    if (cond(reserve < 40)) {
        if (cond(value[OBJ_LIQUID_1] < 2)) {
            say(0, 1821, 0);
            value[OBJ_LIQUID_1] = 2;
            reserve = (z + 2) * 2;
        }
    } else if (cond(reserve < 140).AND(value[OBJ_LIQUID_1] == 0)) {
        say(SAY_ARG | SAY_ARGVAR, 1820, VAR_CARRIED_COUNT);
        value[OBJ_LIQUID_1] = 1;
    }
    return 0;
}

// Hazard of place 453 (end of object 194 (giant)'s hold).
int p243() {
    // This acts only while the giant holds the player (state 1).
    if (cond(value[OBJ_GIANT] != 1)) return 0;
    // A negative outlet countdown is inactive. Setting it to -1 when it reaches 0 makes the outlet
    // reveal fire once.
    if (cond(value[VAR_OUTLET_COUNTDOWN] >= 0)) {
        value[VAR_OUTLET_COUNTDOWN] -= 1;
        if (cond(value[VAR_OUTLET_COUNTDOWN] == 0)) {
            say(0, 1736, 0);
            bitmod('s', OBJ_OUTLET, OFLAG_SEEN);
            value[VAR_OUTLET_COUNTDOWN] = -1;
        }
    }
    if (cond(value[VAR_GIANT_COUNTDOWN] > 0)) return 0;
    // The chance is 10 * c percent. A countdown of 0 gives 90%, -3 gives 60%, and anything at -8
    // or below gives 10%.
    int c = 9 + value[VAR_GIANT_COUNTDOWN];
    if (cond(c < 1)) c = 1;
    if (cond(irand(100) < 10 * c)) {
        say(0, 1792, 0);
    } else {
        // On failure the giant drops the player in the antechamber, returns to state 0 and ends
        // the turn.
        say(0, 1793, 0);
        say(0, 1791, 0);
        moveto(PLACE_ANTECHAMBER, -1);
        value[OBJ_GIANT] = 0;
        p154();
        if (loop) return 0;
    }
    return 0;
}

namespace {

// The giant, settled at the bluff (states 5 and 6): the exchange for the
// cloth, or the ale it wants.
int giant_at_bluff(int from_word) {
    // l is 1 only when lit incense (state 2) is carried.
    const int l = cond(carried(OBJ_INCENSE)).AND(value[OBJ_INCENSE] == 2);
    // The trade-due flag is cleared here, so each setting of it gives one exchange.
    if (cond(!bitest(OBJ_GIANT, OFLAG_GIANT_TRADE_DUE))) return 0;
    bitmod('c', OBJ_GIANT, OFLAG_GIANT_TRADE_DUE);
    if (cond(near(OBJ_CLOTH)).AND(is_seen(OBJ_STICK))) {
        if (cond(from_word == 1)) {
            say(0, 3344, 0);
            return 0;
        }
        if (cond(value[OBJ_GIANT] == 5)) {
            value[OBJ_GIANT] = 6;
            // VAR_GIANT_TRADE_INCENSE holds -1 before any trade, the l of the first trade, or 2
            // after both incense states have been used. For example, a trade with l = 0 and then
            // one with l = 1 gives 3228 and stores 2.
            const int before = value[VAR_GIANT_TRADE_INCENSE];
            if (cond(before == -1)) {
                if (cond(carried(OBJ_CLOTH))) {
                    say(SAY_ARG, 1758, l);
                    value[VAR_GIANT_TRADE_INCENSE] = l;
                }
            } else if (cond(before == l)) {
                say(0, 3227, 0);
            } else if (cond(before <= 1)) {
                say(SAY_ARG, 3228, l);
                value[VAR_GIANT_TRADE_INCENSE] = 2;
            } else {
                say(0, 3227, 0);
            }
        }
        return 0;
    }
    // Without lit incense the player is sent to the far end of the footbridge.
    if (cond(l != 1)) {
        moveto(PLACE_FAR_END_OF_FOOTBRIDGE, -1835);
        if (loop) return 0;
        return 0;
    }
    // The vessel in state 3, 5 or above 6 gets text 3308 and nothing more.
    if (cond(near(OBJ_VESSEL_LARGE))
            .AND(cond(value[OBJ_VESSEL_LARGE] == 3).OR(value[OBJ_VESSEL_LARGE] == 5).OR(value[OBJ_VESSEL_LARGE] > 6))) {
        say(0, 3308, 0);
        return 0;
    }
    say(SAY_ARG, 2264, from_word);
    bitmod('c', PLACE_FAR_END_OF_FOOTBRIDGE, PFLAG_HINT_AVAILABLE);
    // A carried vessel in state 2 becomes 5. States 1 and 6 move the player, and any other state
    // gets text 3230.
    if (cond(carried(OBJ_VESSEL_LARGE))) {
        const int s = value[OBJ_VESSEL_LARGE];
        if (cond(s == 1).OR(s == 6)) {
            moveto(PLACE_FAR_END_OF_FOOTBRIDGE, -2268);
            if (loop) return 0;
        } else if (cond(s == 2)) {
            value[OBJ_VESSEL_LARGE] = 5;
            say(0, 2266, 0);
        } else {
            say(0, 3230, 0);
        }
    } else if (cond(isat(OBJ_VESSEL_LARGE, -1, 0, PLACE_OFFSTAGE))) {
        value[OBJ_VESSEL_LARGE] = 5;
        bitmod('s', OBJ_VESSEL_LARGE, OFLAG_SEEN);
        // With no room to carry it, the vessel is left here and described.
        if (cond(value[VAR_CARRIED_COUNT] < value[VAR_CARRY_LIMIT])) {
            apport(OBJ_VESSEL_LARGE, PLACE_CARRIED);
            say(SAY_ARG, 2265, 0);
        } else {
            apport(OBJ_VESSEL_LARGE, here());
            say(SAY_ARG, 2265, 1);
            say(0, 1266, 0);
            say(0, OBJ_VESSEL_LARGE, 0);
        }
    } else {
        say(0, 2267, 0);
    }
    return 0;
}

// The giant takes the player's things and carries the player off to the
// sluice (or, with bread to hand, only as far as the crossways).
int giant_carries_off() {
    int k = 0;
    // The loop keeps the light source, the medium vessel while the plant's state is at most 1, and
    // any lightable thing in a state above 1. Everything else carried is dropped here and counted
    // in k.
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) {
        if (!carried(obj)) continue;
        if (cond(obj == OBJ_LIGHT_SOURCE)) continue;
        if (cond(obj == OBJ_VESSEL_MEDIUM).AND(value[OBJ_PLANT] <= 1)) continue;
        if (cond(bitest(obj, OFLAG_LIGHTABLE)).AND(value[obj] > 1)) continue;
        apport(obj, here());
        k++;
    }
    // With bread near, the count reported is one less.
    if (cond(near(OBJ_BREAD))) k -= 1;
    say(SAY_ARG, 1786, k);
    flush_command();
    // Bread near the player stops the carrying off at the crossways and uses the bread up. In that
    // case the giant's state is left unchanged.
    if (cond(near(OBJ_BREAD))) {
        apport(OBJ_BREAD, PLACE_OFFSTAGE);
        moveto(PLACE_CROSSWAYS, -1789);
        if (loop) return 0;
        return 0;
    }
    // The hold countdown starts at 5 plus a draw. The outlet countdown restarts only if it has not
    // already finished at -1.
    value[OBJ_GIANT] = 1;
    value[VAR_GIANT_COUNTDOWN] = 5 + irand(4);
    if (cond(value[VAR_OUTLET_COUNTDOWN] >= 0)) value[VAR_OUTLET_COUNTDOWN] = 4 + irand(4);
    moveto(PLACE_SLUICE, -1790);
    if (loop) return 0;
    return 0;
}

// The giant wandering (states 0 to 4): the sprite or the statuette carried
// to it, its warning, or it carries the player off.
int giant_wandering() {
    // The sprite settles the giant at the bluff in state 5. It lays out the plume and fruit, sets
    // the bluff places to 1, clears the visited flag, and the sprite is gone.
    if (cond(carried(OBJ_SPRITE))) {
        say(0, 1787, 0);
        bitmod('c', OBJ_GIANT, OFLAG_GIANT_WARNED);
        apport(OBJ_PLUME, here());
        bitmod('s', OBJ_PLUME, OFLAG_SEEN);
        apport(OBJ_FRUIT, PLACE_BLUFF_PATH);
        bitmod('s', PLACE_FAR_END_OF_FOOTBRIDGE, PFLAG_HINT_AVAILABLE);
        apport(OBJ_GIANT, PLACE_RIVER_BLUFF);
        value[PLACE_RIVER_BLUFF] = 1;
        value[PLACE_BLUFF_PATH] = 1;
        bitmod('c', PLACE_RIVER_BLUFF, PFLAG_VISITED);
        value[OBJ_GIANT] = 5;
        apport(OBJ_SPRITE, PLACE_GONE);
        return 0;
    }
    if (cond(carried(OBJ_STATUETTE))) {
        value[OBJ_GIANT] = 2;
        // The statuette buys a long respite: state 2 with a countdown of 40 plus a draw.
        value[VAR_GIANT_COUNTDOWN] = 40 + irand(21);
        say(SAY_ARG, 1786, 0);
        say(0, 1788, 0);
        apport(OBJ_STATUETTE, PLACE_OFFSTAGE);
        return 0;
    }
    // In state 0 a 4% chance gives one warning, only if the giant is seen, no bread is carried and
    // no warning has been given yet. Otherwise the player is carried off.
    if (cond(value[OBJ_GIANT] == 0)) {
        if (cond(is_seen(OBJ_GIANT))
                .AND(!carried(OBJ_BREAD))
                .AND(!bitest(OBJ_GIANT, OFLAG_GIANT_WARNED))
                .AND(irand(100) < 4)) {
            say(0, 1795, 0);
            bitmod('s', OBJ_GIANT, OFLAG_GIANT_WARNED);
            return 0;
        }
        giant_carries_off();
        if (loop) return 0;
        return 0;
    }
    // In state 1, time left means the player is taken back to the sluice. At zero the giant lets
    // go and the turn ends. States 2 to 4 do nothing here.
    if (cond(value[OBJ_GIANT] == 1)) {
        say(SAY_ARG, 1786, 0);
        flush_command();
        if (cond(value[VAR_GIANT_COUNTDOWN] > 0)) {
            moveto(PLACE_SLUICE, -1790);
            if (loop) return 0;
            return 0;
        }
        say(0, 1791, 0);
        value[OBJ_GIANT] = 0;
        p154();
        if (loop) return 0;
    }
    return 0;
}

}  // namespace

// Object 194 (giant) and places 198/199.
int p383(arg_pair from_word) {
    frame<1> f{from_word};
    // States 5 and 6 are the bluff and lower states are wandering.
    if (cond(value[OBJ_GIANT] > 4))
        giant_at_bluff(f.lvals[0]);
    else
        giant_wandering();
    if (loop) return 0;
    return 0;
}

// Object 95 (each turn).
int p549() {
    const int lit_in_hand = cond(carried(OBJ_INCENSE)).AND(value[OBJ_INCENSE] == 2);
    // The lit-incense remark is shown only once, and only in light.
    if (cond(lit_in_hand).AND(light()).AND(!bitest(OBJ_INCENSE, OFLAG_INCENSE_SEEN_LIT))) {
        bitmod('s', OBJ_INCENSE, OFLAG_INCENSE_SEEN_LIT);
        say(0, 2270, 0);
    }
    // At the river bluff the incense does not burn down.
    if (cond(here() == PLACE_RIVER_BLUFF)) return 0;
    // The wait counts down to zero and no lower, even when the incense is not in hand.
    if (cond(value[VAR_INCENSE_WAIT] > 0)) value[VAR_INCENSE_WAIT] -= 1;
    if (!lit_in_hand) return 0;
    // Warnings come at 4 and 2. At 0 the held incense burns away, and the message's argument is 1
    // if the large vessel has been seen.
    if (cond(value[VAR_INCENSE_WAIT] == 4))
        say(0, 2275, 0);
    else if (cond(value[VAR_INCENSE_WAIT] == 2))
        say(0, 2276, 0);
    else if (cond(value[VAR_INCENSE_WAIT] == 0)) {
        apport(OBJ_INCENSE, PLACE_GONE);
        say(SAY_ARG, 2274, cond(is_seen(OBJ_VESSEL_LARGE)) ? 1 : 0);
    }
    return 0;
}

// Darkness report.
int p852(arg_pair stop) {
    frame<1> f{stop};
    const int h = here();
    // Four places have their own variant of text 3355, and every other place gets 1313.
    if (cond(h == PLACE_RIVER_PASSAGE))
        say(SAY_ARG, 3355, 0);
    else if (cond(h == PLACE_CROSSWAYS))
        say(SAY_ARG, 3355, 1);
    else if (cond(h == PLACE_SQUEEZE).OR(h == PLACE_MAZE_CROSSING))
        say(SAY_ARG, 3355, 2);
    else if (cond(h == PLACE_LABYRINTH_425))
        say(SAY_ARG, 3355, 3);
    else
        say(0, 1313, 0);
    // A nonzero argument sets loop.
    if (cond(f.lvals[0] != 0)) loop = 1;
    return 0;
}

// Flags of object 17 (mirror).
int p771() {
    // A pending remark becomes the waved-at mark, and the remark flag is cleared so the change
    // happens once.
    if (cond(bitest(OBJ_MIRROR, OFLAG_MIRROR_REMARK_DUE))) {
        bitmod('s', OBJ_MIRROR, OFLAG_MIRROR_WAVED_AT);
        bitmod('c', OBJ_MIRROR, OFLAG_MIRROR_REMARK_DUE);
    }
    return 0;
}
