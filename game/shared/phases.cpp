// The game's phases and the per-turn scheduler: the scheduler's world
// events (the phantom's sweep, the prowler following, the axe turning up),
// the starts of phases 5 and 6, the lamp's power running down, the one-time
// event, and the paid help: the offer that suits the player's place, its
// price and hint, and the decline.
#include "game.h"

namespace {

// Flag `flag` of every place lo..hi set ('s') or cleared.
void flag_places(char op, int lo, int hi, int flag) {
    // Both ends are inclusive; if lo is greater than hi, no place is touched.
    for (int place = lo; place <= hi; place++) bitmod(op, place, flag);
}

// The prowler follows the player, or (before the axe is found) the axe
// turns up.
int follow() {
    // Once the axe has been seen, the prowler is brought to the player and its counter goes up;
    // the counter is later compared with VAR_THEFT_SCALE.
    if (cond(is_seen(OBJ_AXE))) {
        apport(OBJ_ATTACKER, here());
        value[OBJ_ATTACKER] += 1;
        // Only on the prowler's first arrival: it is announced if there is light, marked to miss
        // its next attack, and its roused flag is cleared.
        if (cond(value[OBJ_ATTACKER] == 1)) {
            if (cond(light())) say(0, OBJ_ATTACKER, 0);
            bitmod('s', OBJ_ATTACKER, OFLAG_ATTACKER_MISSES_NEXT);
            bitmod('c', OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED);
        }
        if (cond(value[VAR_HOARD_PICK] == 0)) {
            p131();
            if (loop) return 0;
        }
    } else if (cond(!here_has(PFLAG_DEAD_END)).AND(cond(is_visited(PLACE_DRUM_CHAMBER)).OR(!isat(OBJ_LIZARD, -1, 0,
                                                       PLACE_HALL_OF_WAYS))).AND(light())) {
        // num(1) makes p246 skip its p26 check, so the axe appears with no chance of being put
        // off.
        p246(num(1));
        if (loop) return 0;
    }
    return 0;
}

// The events of the game proper (phase 3 and before).
int early_events() {
    // The next event comes in 30..39 turns, since irand(n) draws 0..n-1 (as in 1 + irand(19)
    // giving 1..19 just below).
    value[VAR_PHASE_TIMER] = 30 + irand(10);
    // Only objects with a positive state get a new one: the opal 1..19 and the sword 1..14.
    if (cond(value[OBJ_OPAL] > 0)) value[OBJ_OPAL] = 1 + irand(19);
    if (cond(value[OBJ_SWORD] > 0)) value[OBJ_SWORD] = 1 + irand(14);
    // The sentinel counts down only in states 1 and 2 and moves up a state at counts 4 and 0. From
    // count 5 in state 1, the first tick steps it to 2 and four more ticks step it to 3.
    if (cond(value[OBJ_SENTINEL] == 1).OR(value[OBJ_SENTINEL] == 2)) {
        value[VAR_SENTINEL_COUNTDOWN] -= 1;
        if (cond(value[VAR_SENTINEL_COUNTDOWN] == 4).OR(value[VAR_SENTINEL_COUNTDOWN] == 0)) value[OBJ_SENTINEL] += 1;
    }
    // The spirit's first remark, once.
    if (cond(bitest(OBJ_SPIRIT, OFLAG_SPIRIT_FREED)).AND(!bitest(OBJ_SPIRIT, OFLAG_SPIRIT_HEARD))
            .AND(!near(OBJ_ATTACKER))) {
        bitmod('s', OBJ_SPIRIT, OFLAG_SPIRIT_HEARD);
        say(0, 1648, 0);
        // The spirit's remark sets both timer and period to 5 and returns 1, so p272 keeps these
        // values rather than copying the timer.
        value[VAR_PHASE_TIMER] = 5;
        value[VAR_PHASE_PERIOD] = 5;
        return 1;
    }
    // The honeycake's strength wears off.
    if (cond(value[OBJ_HONEYCAKE] == 2)) {
        // The period is the number of turns since the last event, so the strength lasts that many
        // turns fewer. Once the count goes below zero, state 3 is set for the message, then the
        // cake is reset to 0, the carry limit to 9 and the count to 40.
        value[VAR_STRENGTH_TURN] -= value[VAR_PHASE_PERIOD];
        if (cond(value[VAR_STRENGTH_TURN] < 0)) {
            value[OBJ_HONEYCAKE] = 3;
            value[VAR_STRENGTH_TURN] = 40;
            say(0, OBJ_HONEYCAKE, 0);
            value[OBJ_HONEYCAKE] = 0;
            value[VAR_CARRY_LIMIT] = 9;
            value[VAR_PHASE_TIMER] = 8;
            value[VAR_PHASE_PERIOD] = 8;
            return 1;
        }
    }
    // World events start only after the stepwell or drum chamber has been visited and while the
    // lizard is in PLACE_GONE.
    if (cond(cond(is_visited(PLACE_STEPWELL)).OR(is_visited(PLACE_DRUM_CHAMBER))).AND(isat(OBJ_LIZARD, -1, 0,
                  PLACE_GONE))) {
        // In open-air or creature-free places nothing happens this time; the next try comes in
        // 8..17 turns.
        if (cond(here_has(PFLAG_OPEN_AIR)).OR(here_has(PFLAG_CREATURE_FREE))) {
            value[VAR_PHASE_TIMER] = 8 + irand(10);
        } else if (cond(light())
                       .AND(value[VAR_ARRIVALS] > 150)
                       .AND(!is_seen(OBJ_PHANTOM))
                       .OR(bitest(OBJ_PHANTOM, OFLAG_PHANTOM_LURKING))
                       .OR(irand(100) <= 9)
                       .AND(!is_seen(OBJ_STRONGBOX))
                       .AND(!near(OBJ_ATTACKER))
                       .AND(!here_has(PFLAG_LIT))
                       .AND(!bitest(OBJ_FUSE, OFLAG_NOT_COUNTED))) {
            // num(1) makes p671 skip its p26 check.
            p671(num(1));
            if (loop) return 0;
        } else {
            // The chance grows with the theft scale, for example scale 1 gives 7 * 3 = 21 out of
            // 100.
            const int n = 7 * (value[VAR_THEFT_SCALE] + 2);
            // follow() runs only while the prowler's counter is below the theft scale; a prowler
            // already near does not need the random draw.
            if (cond(near(OBJ_ATTACKER)).OR(irand(100) < n).AND(value[OBJ_ATTACKER] < value[VAR_THEFT_SCALE])) {
                follow();
                if (loop) return 0;
            }
        }
    }
    return 0;
}

}  // namespace

// Per-turn scheduler.
int p272() {
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT);
    // Nothing is scheduled once the fuse's state is above 1, or while the player is at the intro
    // place; the event flag has already been set for this turn either way.
    if (cond(value[OBJ_FUSE] > 1).OR(here() == PLACE_INTRO)) return 0;
    // The phase picks the work: early events up to the exploring phase, the start of phase 5 once
    // delivered, a 15-turn delay when the end was postponed (the flag is cleared so this happens
    // only once), and otherwise the start of phase 6.
    if (cond(value[VAR_PHASE] <= PHASE_EXPLORING)) {
        // A nonzero return means early_events set VAR_PHASE_PERIOD itself, so the copy at the end
        // of this function is skipped.
        if (early_events()) return 0;
        if (loop) return 0;
    } else if (cond(value[VAR_PHASE] == PHASE_DELIVERED)) {
        p149();
        if (loop) return 0;
    } else if (cond(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED))) {
        bitmod('c', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED);
        value[VAR_PHASE_TIMER] = 15;
    } else {
        p148();
        if (loop) return 0;
    }
    // The period records the gap just scheduled, so the next early_events can subtract the turns
    // that have passed, as the honeycake countdown does.
    value[VAR_PHASE_PERIOD] = value[VAR_PHASE_TIMER];
    return 0;
}

// Event: scoring objects carried off.
int p671(arg_pair quiet) {
    // A quiet of 0 first asks p26, and any positive VAR_RESULT cancels the sweep.
    frame<1> f{quiet};
    if (cond(f.lvals[0] == 0)) {
        p26();
        if (loop) return 0;
        if (cond(value[VAR_RESULT] > 0)) return 0;
    }
    // The lurking flag is cleared here and set again below only when nothing is swept on a visit
    // that does not reveal the phantom.
    bitmod('c', OBJ_PHANTOM, OFLAG_PHANTOM_LURKING);
    bitmod('c', OBJ_SUNSTONE, OFLAG_SCORING);
    int swept = 0;
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) {
        if (cond(bitest(obj, OFLAG_SCORING)).AND(near(obj))) {
            if (!cond(bitest(obj, OFLAG_LIGHTABLE)).AND(value[obj] == 2).AND(carried(obj))) {
                // Each taken object goes to PLACE_WARREN_251, and swept counts them to choose the
                // text below.
                apport(obj, PLACE_WARREN_251);
                swept++;
            }
        }
    }
    bitmod('s', OBJ_SUNSTONE, OFLAG_SCORING);
    if (swept == 0) {
        // With nothing swept, a phantom already seen, or 149 arrivals or fewer, only lurks (text
        // 1418) and tries again in 4..13 turns. Otherwise it is revealed: the strongbox goes to
        // the warren and the carving to the far end of the tangle.
        if (cond(is_seen(OBJ_PHANTOM)).OR(value[VAR_ARRIVALS] <= 149)) {
            if (cond(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED))) say(0, 1266, 0);
            say(0, 1418, 0);
            bitmod('s', OBJ_PHANTOM, OFLAG_PHANTOM_LURKING);
            value[VAR_PHASE_TIMER] = 4 + irand(10);
        } else {
            apport(OBJ_STRONGBOX, PLACE_WARREN_251);
            apport(OBJ_CARVING, PLACE_FAR_END_OF_TANGLE);
            bitmod('s', OBJ_PHANTOM, OFLAG_SEEN);
            say(0, 1486, 0);
        }
    } else {
        say(0, 1419, 0);
        if (cond(!is_seen(OBJ_PHANTOM))) {
            bitmod('s', OBJ_PHANTOM, OFLAG_SEEN);
            apport(OBJ_STRONGBOX, PLACE_WARREN_251);
            apport(OBJ_CARVING, PLACE_FAR_END_OF_TANGLE);
        }
    }
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT);
    return 0;
}

// Event: object 124 (axe) appears.
int p246(arg_pair quiet) {
    frame<1> f{quiet};
    // Unlike p671, only a VAR_RESULT of exactly 1 cancels here.
    if (cond(f.lvals[0] == 0)) {
        p26();
        if (loop) return 0;
        if (cond(value[VAR_RESULT] == 1)) return 0;
    }
    // The axe is placed where the player stands, and both the axe and the attacker are marked
    // seen; follow() later depends on the axe being seen.
    apport(OBJ_AXE, here());
    bitmod('s', OBJ_ATTACKER, OFLAG_SEEN);
    bitmod('s', OBJ_AXE, OFLAG_SEEN);
    say(0, 1285, 0);
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT);
    return 0;
}

// The one-time event.
int p220() {
    // The flag is set before p26 is asked, so a refusal from p26 still uses up the event.
    if (cond(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_ONE_TIME_EVENT_USED))) return 0;
    // Used up even when the moment does not suit it.
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_ONE_TIME_EVENT_USED);
    p26();
    if (loop) return 0;
    if (cond(value[VAR_RESULT] == 1)) return 0;
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT);
    say(0, 1667, 0);
    return 0;
}

// Start of phase 5.
int p149() {
    value[VAR_PHASE] = PHASE_HOURGLASS;
    value[OBJ_LOCKED_GATE] = 0;
    say(0, 1420, 0);
    if (cond(near(OBJ_ATTACKER))) say(SAY_ARG | SAY_ARGVAR, 1526, OBJ_ATTACKER);
    // The prowler leaves with its counter, theft scale and hoard pick all reset to 0. It is first
    // announced (text 1526) if it was near.
    apport(OBJ_ATTACKER, PLACE_OFFSTAGE);
    value[OBJ_ATTACKER] = 0;
    value[VAR_THEFT_SCALE] = 0;
    value[VAR_HOARD_PICK] = 0;
    value[OBJ_RIFT] = 0;
    value[OBJ_RAVINE] = 0;
    apport(OBJ_KEEPER, PLACE_GONE);
    apport(OBJ_SENTINEL, PLACE_GONE);
    value[OBJ_KEEPER] = 4;
    apport(OBJ_BOOTH, PLACE_NEAR_BRIDGEHEAD);
    // The rift and ravine become fixtures with state 0.
    bitmod('s', OBJ_RIFT, OFLAG_FIXTURE);
    bitmod('s', OBJ_RAVINE, OFLAG_FIXTURE);
    apport(OBJ_GRIFFIN, PLACE_GONE);
    value[OBJ_HOARD_DOORS] = 0;
    value[OBJ_GATE] = 0;
    value[PLACE_GATEHOUSE] = 0;
    value[PLACE_TIMED_STAIR] = 1;
    value[PLACE_SLUICE] = 2;
    // The hourglass starts at 1000, and phase 6 is checked again in 30 turns.
    value[OBJ_HOURGLASS] = 1000;
    value[VAR_PHASE_TIMER] = 30;
    return 0;
}

// Start of phase 6.
int p148() {
    say(0, 1423, 0);
    // Every object loses its came-to-call flag. All except the spirit also lose the eyrie and
    // watchpost flags, and any portable object being carried is apported to VAR_HERE.
    for (int obj = FIRST_OBJECT; obj <= LAST_OBJECT; obj++) {
        bitmod('c', obj, OFLAG_CAME_TO_CALL);
        if (cond(obj != OBJ_SPIRIT)) {
            bitmod('c', obj, OFLAG_COMES_TO_EYRIE);
            bitmod('c', obj, OFLAG_COMES_TO_WATCHPOST);
        }
        if (cond(bitest(obj, OFLAG_PORTABLE)).AND(carried(obj))) apport(obj, VAR_HERE);
    }
    apport(OBJ_PANE, PLACE_WATCHPOST);
    value[OBJ_VESSEL_LARGE] = 2;
    value[OBJ_VESSEL_MEDIUM] = 2;
    value[OBJ_VESSEL_SMALL] = 2;
    // The objects given the eyrie or watchpost flag from here on are the ones that belong to the
    // end game's two gathering places.
    for (int obj : {OBJ_VESSEL_MEDIUM, OBJ_PLANT, OBJ_CREEPER, OBJ_CASKET}) bitmod('s', obj, OFLAG_COMES_TO_EYRIE);
    value[OBJ_CASKET] = 0;
    bitmod('c', OBJ_CASKET, OFLAG_BLOCKS_PASSAGE);
    bitmod('s', OBJ_WAND, OFLAG_COMES_TO_EYRIE);
    bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_COMES_TO_EYRIE);
    value[OBJ_LIGHT_SOURCE] = 0;
    value[VAR_LIGHT_POWER] = 0;
    bitmod('s', OBJ_ATTACKER, OFLAG_COMES_TO_EYRIE);
    value[OBJ_ATTACKER] = 0;
    for (int obj : {OBJ_ROD, OBJ_LIZARD, OBJ_JAR, OBJ_FIREFLY, OBJ_CUSHION}) bitmod('s', obj, OFLAG_COMES_TO_WATCHPOST);
    value[OBJ_JAR] = 1;
    value[OBJ_FIREFLY] = 1;
    value[OBJ_SIGN] = 2;
    value[OBJ_CREEPER] = 0;
    // Every open-air place is marked unvisited.
    for (int place = FIRST_PLACE; place <= LAST_PLACE; place++)
        if (cond(bitest(place, PFLAG_OPEN_AIR))) bitmod('c', place, PFLAG_VISITED);
    bitmod('s', OBJ_WAND, OFLAG_SEEN);
    value[PLACE_FAR_FIELD] = 1;
    bitmod('s', PLACE_INTRO, PFLAG_HINT_AVAILABLE);
    bitmod('s', PLACE_INTRO, PFLAG_VISITED);
    bitmod('s', PLACE_MIRE, PFLAG_VISITED);
    value[VAR_PHASE] = PHASE_END_GAME;
    value[PLACE_STREAMBED] = 1;
    // A timer of 999 keeps the scheduler from running again for a long time.
    value[VAR_PHASE_TIMER] = 999;
    // The move to the eyrie starts with no place come from, since the travel rules read VAR_THERE
    // as the previous place.
    value[VAR_THERE] = 0;
    moveto(PLACE_EYRIE, -2);
    if (loop) return 0;
    return 0;
}

// Light power (warning, going out).
int p522() {
    // While power is left, exactly one warning is given. If a refill is near and unused it is
    // used, and power is set to LIGHT_POWER_REFILL rather than added to it.
    if (cond(value[VAR_LIGHT_POWER] > 0)) {
        // The warning, or a refill while there is oil to hand.
        if (cond(value[OBJ_LIGHT_REFILL] == REFILL_USED)) {
            say(0, 1489, 0);
        } else if (cond(near(OBJ_LIGHT_REFILL))) {
            say(0, 1488, 0);
            value[OBJ_LIGHT_REFILL] = REFILL_USED;
            value[VAR_LIGHT_POWER] = LIGHT_POWER_REFILL;
        } else if (cond(is_seen(OBJ_LIGHT_REFILL))) {
            say(0, 1487, 0);
        } else {
            // With no refill seen, the light goes to state 2 and the warning's variant names the
            // maze: 1 for the warren, 2 for the tangle, 0 elsewhere.
            value[OBJ_LIGHT_SOURCE] = 2;
            const int maze = cond(within(here(), PLACE_WARREN_227, PLACE_WARREN_CHUTE)) ? 1 : cond(within(here(),
                                         PLACE_TANGLE_362, PLACE_FAR_END_OF_TANGLE)) ? 2 : 0;
            say(SAY_ARG, 1483, maze);
        }
        return 0;
    }
    // With no power left in the hourglass phase, phase 6 starts at once, skipping the refill and
    // the lamp going out.
    if (cond(value[VAR_PHASE] == PHASE_HOURGLASS)) {
        p148();
        if (loop) return 0;
    } else if (cond(near_in(OBJ_LIGHT_REFILL, REFILL_READY))) {
        say(0, 1488, 0);
        value[OBJ_LIGHT_REFILL] = REFILL_USED;
        value[VAR_LIGHT_POWER] += LIGHT_POWER_REFILL;
    } else {
        say(0, 1484, 0);
        // The light goes off, p487 handles the dark, and the game records that the light ran out.
        value[OBJ_LIGHT_SOURCE] = LIGHT_OFF;
        p487();
        if (loop) return 0;
        bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LIGHT_RAN_OUT);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The paid help.

namespace {

// WORD_HELP in the command at a place that has not declined help.
int help_asked() { return cond(has(WORD_HELP)).AND(!here_has(PFLAG_HINT_DECLINED)); }

// One row of the offers: where it applies, and its offer text (or a choice
// that may set a variant of the hint to come; 0 ends the search without an
// offer).
struct offer_row {
    // The first row whose test passes decides the offer, even if it gives no text.
    int (*applies)();
    int text;
    // When choose is set, text is ignored and choose's result is used, 0 meaning no offer.
    int (*choose)() = nullptr;
};

int at(int place) { return cond(here() == place); }
int in(int lo, int hi) { return cond(within(here(), lo, hi)); }

const offer_row offers[] = {
    {[]() -> int { return cond(at(PLACE_DELL)).AND(value[OBJ_LOCKED_GATE] == 0).AND(!carried(OBJ_OPENER)); }, 1353},
    {[]() -> int { return at(PLACE_HIGH_LEDGE); }, 2581},
    {[]() -> int { return cond(at(PLACE_UPPER_CHAMBER)).AND(near_in(OBJ_FIREFLY, 0)); }, 0,
     []() -> int {
         // Upper chamber: 1304 while the wand is carried, 1306 while the firefly is not tame,
         // otherwise no offer.
         if (cond(carried(OBJ_WAND))) return 1304;
         return cond(!bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME)) ? 1306 : 0;
     }},
    {[]() -> int { return cond(at(PLACE_HALL_OF_WAYS)).AND(near(OBJ_LIZARD)); }, 0,
     []() -> int {
         // After the hall hint has been given, the offer 2071 comes only when help is not asked
         // for by word. Before that, 1310 is offered if the firefly is gone and 1308 if not.
         if (cond(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN))) return help_asked() ? 0 : 2071;
         return cond(isat(OBJ_FIREFLY, -1, 0, PLACE_GONE)) ? 1310 : 1308;
     }},
    {[]() -> int { return at(PLACE_CLINGING_CHAMBER); }, 1480},
    {[]() -> int { return cond(in(PLACE_SQUEEZE,
                                  PLACE_DARK_NOOK)).AND(is_visited(PLACE_FAR_END_OF_SQUEEZE)).AND(!is_seen(OBJ_JOURNAL)); },
     1478},
    {[]() -> int { return at(PLACE_HALL_OF_GLIMMERS); }, 1618},
    {[]() -> int { return cond(in(PLACE_WARREN_227, PLACE_WARREN_CHUTE)).OR(in(PLACE_TANGLE_362,
                                  PLACE_FAR_END_OF_TANGLE)).OR(in(PLACE_LITTLE_LABYRINTH_454, PLACE_LITTLE_LABYRINTH_459)); },
     1475},
    {[]() -> int { return in(PLACE_UNDERCROFT, PLACE_HEART_OF_LABYRINTH); }, 1688},
    {[]() -> int { return in(PLACE_TURNING_GALLERY_335, PLACE_TURNING_GALLERY_350); }, 0,
     []() -> int { return help_asked() ? 0 : 1800; }},
    {[]() -> int { return cond(near(OBJ_GRIFFIN)).AND(!is_seen(OBJ_LIQUID_4)); }, 2404},
    {[]() -> int { return at(PLACE_PLUNGE_POOL); }, 3390},
    {[]() -> int { return cond(at(PLACE_STREAM_GALLERY)).OR(at(PLACE_UPSTREAM_POOL)); }, 0,
     []() -> int {
         // Stream places: 3430 once the pool is churned, otherwise 2154 after the first stream
         // hint has been offered and 2152 before that.
         if (cond(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_POOL_CHURNED))) return 3430;
         return cond(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED)) ? 2154 : 2152;
     }},
    {[]() -> int { return at(PLACE_FAR_SHORE); }, 1798},
    {[]() -> int { return near(OBJ_MIRROR); }, 1906},
    {[]() -> int { return at(PLACE_RAVINE_EDGE); }, 1910},
    {[]() -> int { return at(PLACE_WATCHERS_PASSAGE); }, 2008},
    {[]() -> int { return at(PLACE_THREE_WAY_CHAMBER); }, 0,
     []() -> int {
         // The first offer here sets the flag and returns 1912. After that, 1912 comes again only
         // when help is not asked for by word.
         if (cond(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED))) return help_asked() ? 0 : 1912;
         bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED);
         return 1912;
     }},
    {[]() -> int { return near(OBJ_BRUTE); }, 1915},
    {[]() -> int { return near(OBJ_VAULT_DOOR); }, 1917},
    {[]() -> int { return at(PLACE_BASIN); }, 0, []() -> int { return cond(has(WORD_HELP)) ? 1926 : 0; }},
    {[]() -> int { return cond(at(PLACE_FAR_END_OF_FOOTBRIDGE)).AND(value[OBJ_GIANT] > 4); }, 0,
     []() -> int {
         // The hint after 2402 is set to variant 0 if the incense has been seen, else 1.
         set_variant(2403, cond(is_seen(OBJ_INCENSE)) ? 0 : 1);
         return 2402;
     }},
    {[]() -> int { return at(PLACE_SLUICE); }, 0,
     []() -> int {
         // At the sluice, 2398 while its state is 0, then 2400 while the giant's state is 1 or
         // less, otherwise no offer.
         if (cond(value[PLACE_SLUICE] == 0)) return 2398;
         return cond(value[OBJ_GIANT] <= 1) ? 2400 : 0;
     }},
    {[]() -> int { return at(PLACE_FAR_BANK); }, 2407},
    {[]() -> int { return at(PLACE_CREEPER_HALL); }, 0,
     []() -> int {
         set_variant(2396, cond(value[OBJ_CREEPER] == 1) ? 1 : 0);
         return 2395;
     }},
    {[]() -> int { return at(PLACE_NEAR_END_OF_SNAG); }, 1760},
    {[]() -> int { return here_has(PFLAG_SHIFTING_EXITS); }, 2649},
    {[]() -> int { return at(PLACE_BASTION); }, 0,
     []() -> int {
         if (cond(value[PLACE_SEALED_CHAMBER] == 2)) set_variant(1878, 1);
         return 1504;
     }},
    {[]() -> int { return at(PLACE_INTRO); }, 0,
     []() -> int {
         // At the intro, 1277 up to the introduction phase, then 2664 only while the litany count
         // is 0.
         if (cond(value[VAR_PHASE] <= PHASE_INTRODUCTION)) return 1277;
         return cond(value[VAR_LITANY_COUNT] == 0) ? 2664 : 0;
     }},
    {[]() -> int { return at(PLACE_THRESHOLD); }, 2651},
    {[]() -> int { return at(PLACE_SUMMIT); }, 2808},
    {[]() -> int { return at(PLACE_UPPER_SLOPE); }, 2810},
    {[]() -> int { return at(PLACE_HEART_OF_THICKET); }, 2812},
    {[]() -> int { return at(PLACE_RUNE_DOOR); }, 2814},
    {[]() -> int { return in(PLACE_STAIR_BOTTOM, PLACE_GATEHOUSE); }, 2816},
    {[]() -> int { return at(PLACE_GULF_EDGE); }, 3369},
};

// The hints for sale, each by the offer that sells it (the hint is the text
// after it; the griffin's offer in the end game names 2405 once its hint is
// said, and sells the text after that). A hint bought is kept in a bit of
// VAR_HINTS_BOUGHT (the first 30) or VAR_HINTS_BOUGHT_2: some places offer
// their hint again whenever their flag is set anew (the upper chamber while
// the firefly is about, the chamber of three ways after each hint), and a
// hint once paid for is never offered, nor charged, again.
constexpr int HINT_OFFERS[] = {
    1353, 2581, 1304, 1306, 2071, 1310, 1308, 1480, 1478, 1618, 1475, 1688, 1800, 2404, 2405,
    3390, 3430, 2154, 2152, 1798, 1906, 1910, 2008, 1912, 1915, 1917, 1926, 2402, 2398, 2400,
    2407, 2395, 1760, 2649, 1504, 1277, 2664, 2651, 2808, 2810, 2812, 2814, 2816, 3369,
};
// The 44 offers fill 30 bits of the first variable and 14 of the second. For example, 2400 at
// index 29 is bit 29 of VAR_HINTS_BOUGHT, and 2407 at index 30 is bit 0 of VAR_HINTS_BOUGHT_2.
constexpr int HINTS_PER_VARIABLE = 30;
static_assert(std::size(HINT_OFFERS) <= 2 * HINTS_PER_VARIABLE);

// The variable and the bit of the hint an offer sells; false for none.
bool hint_bit(int offer, int *variable, int *bit) {
    // A linear search that stops at the first match. An offer not in the table leaves variable and
    // bit unchanged and returns false.
    for (std::size_t i = 0; i < std::size(HINT_OFFERS); i++)
        if (HINT_OFFERS[i] == offer) {
            *variable = i < HINTS_PER_VARIABLE ? VAR_HINTS_BOUGHT : VAR_HINTS_BOUGHT_2;
            *bit = int(i % HINTS_PER_VARIABLE);
            return true;
        }
    return false;
}

// The offer as it stands once its hint is said: the griffin's in the end
// game sells another hint.
int offer_sold(int offer) {
    // Only offer 2404 in the end game maps to 2405; every other offer maps to itself.
    return cond(value[VAR_PHASE] == PHASE_END_GAME).AND(offer == 2404) ? 2405 : offer;
}

int hint_bought(int offer) {
    int v = 0, bit = 0;
    // The bit is looked up for the offer in its sold form, so the griffin's 2404 in the end game
    // checks bit 14, the bit of 2405. An offer not in the table always counts as not bought.
    return hint_bit(offer_sold(offer), &v, &bit) && cond((value[v] >> bit) & 1);
}

void hint_sold(int offer) {
    int v = 0, bit = 0;
    // hint_taken passes the offer already moved to its sold form; an offer not in the table sets
    // nothing.
    if (hint_bit(offer, &v, &bit)) value[v] |= 1 << bit;
}

// The hint's region: where a hint taken (or an offer declined) counts for
// every place of the maze.
struct region {
    int lo, hi;
};
constexpr region hint_regions[] = {{PLACE_UNDERCROFT, PLACE_HEART_OF_LABYRINTH},
                              {PLACE_MAZE_CROSSING, PLACE_TURNING_GALLERY_350}, {PLACE_LITTLE_LABYRINTH_454,
                               PLACE_LITTLE_LABYRINTH_459},
                              {PLACE_WARREN_227, PLACE_WARREN_CHUTE}, {PLACE_TANGLE_362, PLACE_FAR_END_OF_TANGLE}};

}  // namespace

// Help offer (asks question 5 (offer of a paid hint)).
int p405() {
    // No offer is made where the place's hint flag is clear. A place that has declined offers
    // again only when the command says help.
    if (cond(!here_has(PFLAG_HINT_AVAILABLE)).OR(cond(here_has(PFLAG_HINT_DECLINED)).AND(!has(WORD_HELP))))
        return 0;
    value[VAR_PROMPT_TEXT] = 0;
    // In the quiet pocket, asking for help gives only text 2666 and ends the command. No question
    // is set.
    if (cond(here() == PLACE_QUIET_POCKET).AND(has(WORD_HELP))) {
        value[VAR_TURNS_AT_ONE_PLACE] = 0;
        say(SAY_STOP, 2666, 0);
        if (loop) return 0;
        return 0;
    }
    for (const offer_row &row : offers) {
        if (!row.applies()) continue;
        const int t = row.choose ? row.choose() : row.text;
        // A hint already bought is no offer.
        if (t && !hint_bought(t)) hold_ref(VAR_PROMPT_TEXT, t);
        break;
    }
    if (cond(value[VAR_PROMPT_TEXT] == 0)) return 0;
    // The offer resets the turns counter at the place, makes the help offer the pending question,
    // and says the stored prompt text.
    value[VAR_TURNS_AT_ONE_PLACE] = 0;
    value[VAR_QUESTION] = Q_HELP_OFFER;
    say(0, 1266, 0);
    say(SAY_REFVAR | SAY_STOP, VAR_PROMPT_TEXT, 0);
    if (loop) return 0;
    return 0;
}

namespace {

// The hint taken: said, charged, and its place's offers put away.
int hint_taken() {
    int &prompt = value[VAR_PROMPT_TEXT];
    // In the end game the griffin's prompt moves to 2405 first, so the hint said is 2406.
    if (cond(value[VAR_PHASE] == PHASE_END_GAME).AND(prompt == 2404)) prompt += 1;
    prompt += 1;
    say(SAY_REFVAR, VAR_PROMPT_TEXT, 0);
    // The price is 10 points, the same figure p404 quotes with text 1473.
    value[VAR_PENALTY_POINTS] += 10;
    bitmod('c', here(), PFLAG_HINT_AVAILABLE);
    bitmod('c', here(), PFLAG_HINT_DECLINED);
    // The prompt goes back to the offer (2405 in the griffin case) before being marked sold, which
    // matches the lookup in hint_bought.
    prompt -= 1;
    hint_sold(prompt);
    // For 3386 the place-specific bookkeeping below is skipped entirely.
    if (cond(prompt == 3386)) {
        bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_BAUBLE_PAID);
        // The question is answered: none stays pending.
        value[VAR_QUESTION] = Q_NONE;
        loop = 1;
        return 0;
    }
    if (cond(here() == PLACE_STREAM_GALLERY).OR(here() == PLACE_UPSTREAM_POOL)) {
        // The first stream hint taken makes both stream places offer again, and the flag turns the
        // next offer into 2154. Once the pool is churned, both places stop offering.
        if (cond(!bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED))
                .AND(!bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_POOL_CHURNED))) {
            bitmod('s', PLACE_UPSTREAM_POOL, PFLAG_HINT_AVAILABLE);
            bitmod('s', PLACE_STREAM_GALLERY, PFLAG_HINT_AVAILABLE);
            bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED);
        }
        if (cond(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_POOL_CHURNED))) {
            bitmod('c', PLACE_UPSTREAM_POOL, PFLAG_HINT_AVAILABLE);
            bitmod('c', PLACE_STREAM_GALLERY, PFLAG_HINT_AVAILABLE);
        }
    }
    if (cond(near(OBJ_LIZARD))) {
        // Near the lizard, taking 2071 clears the hall flag. Any other hint taken re-arms the
        // place so its next offer is 2071.
        if (cond(prompt == 2071)) {
            bitmod('c', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN);
        } else {
            bitmod('s', here(), PFLAG_HINT_AVAILABLE);
            bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN);
        }
    }
    if (cond(here() == PLACE_THREE_WAY_CHAMBER)) {
        // The offer at 313 is always 1912, so the first branch never runs.
        if (cond(prompt == 2003)) {
            bitmod('c', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED);
        } else {
            bitmod('s', here(), PFLAG_HINT_AVAILABLE);
            bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED);
        }
    }
    if (cond(here() == PLACE_BASTION).AND(value[PLACE_SEALED_CHAMBER] == 2)) set_variant(1878, 1);
    // A hint taken anywhere in the squeeze region clears the offer in every place of that region.
    if (cond(within(here(), PLACE_SQUEEZE, PLACE_DARK_NOOK))) flag_places('c', PLACE_SQUEEZE, PLACE_DARK_NOOK,
        PFLAG_HINT_AVAILABLE);
    if (cond(here() == PLACE_THREE_WAY_CHAMBER).AND(is_visited(PLACE_BLIND_CRAWL)).AND(bitest(VAR_GAME_FLAGS_2,
                  VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED))) say(0,
        1914, 0);
    // Near the vault door, the ceiling and the east vault landing stop offering as well.
    if (cond(near(OBJ_VAULT_DOOR))) {
        bitmod('c', PLACE_CEILING, PFLAG_HINT_AVAILABLE);
        bitmod('c', PLACE_EAST_VAULT_LANDING, PFLAG_HINT_AVAILABLE);
    }
    // At the clinging chamber, the hold chance is capped at 30.
    if (cond(here() == PLACE_CLINGING_CHAMBER).AND(value[VAR_HOLD_CHANCE] > 30)) value[VAR_HOLD_CHANCE] = 30;
    for (const region &r : hint_regions) {
        if (cond(within(here(), r.lo, r.hi))) {
            // The warren alone adds text: 1477 while PLACE_WARREN_227's state is 0, otherwise
            // 1266.
            if (r.lo == PLACE_WARREN_227) say(0, cond(value[PLACE_WARREN_227] == 0) ? 1477 : 1266, 0);
            flag_places('c', r.lo, r.hi, PFLAG_HINT_AVAILABLE);
        }
    }
    if (cond(here_has(PFLAG_SHIFTING_EXITS))) flag_places('c', PLACE_DUNES_594, PLACE_DUNES_617, PFLAG_HINT_AVAILABLE);
    if (cond(near(OBJ_MIRROR))) flag_places('c', PLACE_EAST_MIRROR_LEDGE, PLACE_WEST_MIRROR_LEDGE,
        PFLAG_HINT_AVAILABLE);
    if (cond(within(here(), PLACE_STAIR_BOTTOM, PLACE_HOARD_LEDGE))) flag_places('c', PLACE_STAIR_BOTTOM,
        PLACE_HOARD_LEDGE, PFLAG_HINT_AVAILABLE);
    value[VAR_QUESTION] = Q_NONE;
    // The pending question is cleared, and setting loop makes each caller that checks it return at
    // once.
    loop = 1;
    return 0;
}

}  // namespace

// Answer to questions 5 and 6 (paid hint).
int p404() {
    const int q = value[VAR_QUESTION];
    // An empty command counts as acceptance.
    const int accepts = cond(words() == 0).OR(has(WORD_ACCEPT));
    const int declines = anyof(WORD_QUIT, WORD_DECLINE, WORD_NORTH, -1);
    if (cond(q == Q_HELP_OFFER)) {
        // Accepting the first question quotes the price of 10 and asks the confirmation. If a
        // command both accepts and declines, acceptance wins here but declining wins at the
        // confirmation.
        if (accepts) {
            say(SAY_ARG, 1473, 10);
            value[VAR_QUESTION] = Q_HELP_CONFIRM;
            say(SAY_STOP, 1474, 0);
            if (loop) return 0;
        } else if (declines) {
            value[VAR_QUESTION] = Q_NONE;
            p936();
            if (loop) return 0;
        } else {
            // Any other answer repeats the offer with text 1268 first, and the question stays
            // pending.
            say(0, 1268, 0);
            say(SAY_REFVAR | SAY_STOP, VAR_PROMPT_TEXT, 0);
            if (loop) return 0;
        }
        return 0;
    }
    if (declines) {
        value[VAR_QUESTION] = Q_NONE;
        p936();
        if (loop) return 0;
    } else if (!accepts) {
        say(0, 1268, 0);
        say(SAY_STOP, 1474, 0);
        if (loop) return 0;
    } else {
        // Only an explicit or empty acceptance at the confirmation buys the hint.
        hint_taken();
        if (loop) return 0;
    }
    return 0;
}

// Declines the help offer.
int p936() {
    // Declining marks this place. It also marks the whole labyrinth or dune range that holds it,
    // plus any other hint region holding it; the undercroft range is skipped in the loop since it
    // was handled just above.
    bitmod('s', here(), PFLAG_HINT_DECLINED);
    if (cond(within(here(), PLACE_UNDERCROFT, PLACE_HEART_OF_LABYRINTH))) flag_places('s', PLACE_UNDERCROFT,
        PLACE_HEART_OF_LABYRINTH, PFLAG_HINT_DECLINED);
    if (cond(here_has(PFLAG_SHIFTING_EXITS))) flag_places('s', PLACE_DUNES_594, PLACE_DUNES_617, PFLAG_HINT_DECLINED);
    for (const region &r : hint_regions)
        if (r.lo != PLACE_UNDERCROFT && cond(within(here(), r.lo, r.hi))) flag_places('s', r.lo, r.hi,
            PFLAG_HINT_DECLINED);
    say(SAY_STOP, 1871, 0);
    if (loop) return 0;
    return 0;
}
