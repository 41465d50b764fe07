// The lamp's words (light, put out, on, off, the switch, refill) and the
// words that light and snuff the other things that burn.
#include "words_fixture.h"

namespace {

using namespace game_test;


using Lamp = WordsTest;
using Burning = WordsTest;

void lamp(int state, int power) {
    carry_in(OBJ_LIGHT_SOURCE, state);
    value[VAR_LIGHT_POWER] = power;
}

// Lighting: the canister tops the oil up on the way when it is low; with no
// oil nothing lights; lit already it says so. The light was there already,
// so only the lamp's own reply is said.
TEST_F(Lamp, Lighting) {
    auto is = [](int state, int power, int canister) {
        return [=] {
            EXPECT_EQ(value[OBJ_LIGHT_SOURCE], state);
            EXPECT_EQ(value[VAR_LIGHT_POWER], power);
            EXPECT_EQ(value[OBJ_LIGHT_REFILL], canister);
        };
    };
    run_cases(p531, {
        {"off, oil left", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1, is(1, 100, 0)},
        {"warned, lit again", PLACE_FOOT_OF_HATCH, {WORD_LIGHT, OBJ_LIGHT_SOURCE}, [] { lamp(2, 30); }, {{ARG, 1326,
            1}}, 1, is(1, 30, 0)},
        {"lit already", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(1, 100); }, {{STOP_ARG, 1327, 1}}, 1, is(1, 100,
            0)},
        {"low, the canister tops it up", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(0,
            39); carry_in(OBJ_LIGHT_REFILL, 1); },
         {{0, 1539, 0}, {ARG, 1326, 1}}, 1, is(1, 439, 3)},
        {"dry, the canister near", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(0,
            0); value[OBJ_LIGHT_REFILL] = 1; here_(OBJ_LIGHT_REFILL); },
         {{0, 1539, 0}, {ARG, 1326, 1}}, 1, is(1, 400, 3)},
        {"low, the canister used up", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(0, 39); carry_in(OBJ_LIGHT_REFILL,
            3); },
         {{ARG, 1326, 1}}, 1, is(1, 39, 3)},
        {"dry", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, [] { lamp(0, 0); }, {{0, 1484, 0}}, 1, is(0, 0, 0)},
        {"no lamp", PLACE_FOOT_OF_HATCH, {WORD_LIGHT}, nullptr, {{STOP, 1325, 0}}, 1, nullptr},
        {"the lamp named, not here", PLACE_FOOT_OF_HATCH, {WORD_LIGHT, OBJ_LIGHT_SOURCE}, nullptr, LAST_REPLIES, 1,
            nullptr},
    });
}

// Lit in the dark, the place is described in full at once: the command
// counts as one word for the look word, and the glimmer is put out of
// sight.
TEST_F(Lamp, LightingInTheDarkLooks) {
    command_at(PLACE_FOOT_OF_HATCH, {WORD_LIGHT, OBJ_LIGHT_SOURCE});
    dark();
    lamp(0, 100);
    value[OBJ_GLIMMER] = 5;
    record<WORD_LOOK>();
    outcome o = call(p531);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG, 1326, 1}}));
    EXPECT_EQ(handed_to, std::vector<int>{WORD_LOOK});
    EXPECT_EQ(words(), 1);
    EXPECT_EQ(value[OBJ_GLIMMER], 0);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT));
    EXPECT_EQ(o.loop, 1);
}

// The light word with anything but the lamp is the kindle word's; with
// the off word it puts the lamp out.
TEST_F(Lamp, LightHandsOver) {
    command_at(PLACE_FOOT_OF_HATCH, {WORD_LIGHT, OBJ_CANDLE});
    record<WORD_KINDLE>();
    outcome o = call(p531);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_KINDLE});
    EXPECT_EQ(o.loop, 0);

    command_at(PLACE_FOOT_OF_HATCH, {WORD_LIGHT, WORD_OFF});
    lamp(1, 100);
    o = call(p531);
    EXPECT_EQ(o.texts, (std::vector<said>{{ARG, 1326, 0}}));
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0);
}

// Putting out: where the place has light of its own it stays light, and in
// the hall of glimmers the glimmer shows itself; in the dark the light goes.
TEST_F(Lamp, PuttingOut) {
    run_cases(p294, {
        {"lit place", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH}, [] { lamp(1, 100); }, {{ARG, 1326, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0); EXPECT_TRUE(light()); }},
        {"hall of glimmers", PLACE_HALL_OF_GLIMMERS, {WORD_EXTINGUISH, OBJ_LIGHT_SOURCE}, [] { lamp(2, 100); }, {{ARG,
            1326, 0}, {0, OBJ_GLIMMER, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0); }},
        {"dark place", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH}, [] { lamp(1, 100); bitmod('c', PLACE_FOOT_OF_HATCH,
            PFLAG_LIT); },
         {{ARG, 1326, 0}, {0, 1313, 0}}, 1,
         [] { EXPECT_FALSE(light()); }},
        {"out already", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH}, [] { lamp(0, 100); }, {{STOP_ARG, 1327, 0}}, 1,
            nullptr},
        {"another thing", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH, OBJ_CANDLE}, [] { lamp(1, 100); }, {{STOP, 1436, 0}},
            1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1); }},
        {"no lamp", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH}, nullptr, {{STOP, 3569, 0}}, 1, nullptr},
        {"the lamp named, not here", PLACE_FOOT_OF_HATCH, {WORD_EXTINGUISH, OBJ_LIGHT_SOURCE}, nullptr, LAST_REPLIES,
            1, nullptr},
    });
}

// The switch picks on or off by the lamp's state, or as the command says;
// a look at it, the canister, no lamp and an unrelated word have their own
// replies.
TEST_F(Lamp, TheSwitch) {
    run_cases(p825, {
        {"off: on", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1,
            [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1); }},
        {"lit: off", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, OBJ_LIGHT_SOURCE}, [] { lamp(1, 100); }, {{ARG, 1326,
            0}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0); }},
        {"flicked", PLACE_FOOT_OF_HATCH, {WORD_FLICK, WORD_TOGGLE_LIGHT}, [] { lamp(2, 100); }, {{ARG, 1326, 0}}, 1,
            nullptr},
        {"pressed", PLACE_FOOT_OF_HATCH, {WORD_PUSH, WORD_TOGGLE_LIGHT}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1,
            nullptr},
        {"switched on", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, WORD_ON}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1); }},
        {"switched on, lit already", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, WORD_ON}, [] { lamp(1, 100); },
            {{STOP_ARG, 1327, 1}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1); }},
        {"switched off", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, WORD_OFF}, [] { lamp(1, 100); }, {{ARG, 1326, 0}},
            1, nullptr},
        {"switched off, out already", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, WORD_OFF}, [] { lamp(0, 100); },
            {{STOP_ARG, 1327, 0}}, 1,
         nullptr},
        {"looked at", PLACE_FOOT_OF_HATCH, {WORD_LOOK, WORD_TOGGLE_LIGHT}, [] { lamp(0, 100); }, {{STOP, 3464, 0}}, 1,
            nullptr},
        {"no lamp", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT}, nullptr,
         {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_TOGGLE_LIGHT}}, 1,
            nullptr},
        // Turning something else is no business of the lamp's switch: the
        // place and the other words answer it.
        {"the jug", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, OBJ_VESSEL_MEDIUM}, [] { lamp(0, 100); }, {}, 0, nullptr},
        {"the switch named again", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, WORD_TOGGLE_LIGHT}, [] { lamp(0, 100); },
            {{STOP, REPLY_NO_SENSE, 0}}, 1, nullptr},
        {"the canister", PLACE_FOOT_OF_HATCH, {WORD_TOGGLE_LIGHT, OBJ_LIGHT_REFILL}, [] { lamp(0,
            100); carry_in(OBJ_LIGHT_REFILL, 2); },
         {{STOP, 1834, 0}}, 1, [] { EXPECT_EQ(value[VAR_LIGHT_POWER], 400); }},
    });
}

// On and off: a thing that burns goes to the lighting and snuffing words
// even with the lamp near; anything else but the lamp is refused.
TEST_F(Lamp, OnAndOff) {
    // A candle that is not here: the lighting word has no reply, and the
    // switch word refuses it.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_ON, OBJ_CANDLE});
    lamp(0, 100);
    flag(OBJ_CANDLE, OFLAG_LIGHTABLE);
    record<WORD_IGNITE>();
    outcome o = call(p636);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_IGNITE});
    EXPECT_EQ(arg1(), WORD_IGNITE);
    EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 3494, VAR_ARG2}}));
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0);

    run_cases(p636, {
        {"on the lamp", PLACE_FOOT_OF_HATCH, {WORD_ON, OBJ_LIGHT_SOURCE}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1,
            nullptr},
        {"on alone", PLACE_FOOT_OF_HATCH, {WORD_ON}, [] { lamp(0, 100); }, {{ARG, 1326, 1}}, 1, nullptr},
        {"on the jug", PLACE_FOOT_OF_HATCH, {WORD_ON, OBJ_VESSEL_MEDIUM}, [] { lamp(0, 100); }, {{TYPED, 3494,
            VAR_ARG2}}, 1,
         [] { EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 0); }},
        {"on a candle here", PLACE_FOOT_OF_HATCH, {WORD_ON, OBJ_CANDLE}, [] { flag(OBJ_CANDLE,
            OFLAG_LIGHTABLE); here_(OBJ_CANDLE); },
         {{STOP, 3423, 0}}, 1, [] { EXPECT_EQ(value[OBJ_CANDLE], 2); EXPECT_EQ(getloc(OBJ_CANDLE), PLACE_CARRIED); }},
    });
    run_cases(p631, {
        {"off alone", PLACE_FOOT_OF_HATCH, {WORD_OFF}, [] { lamp(1, 100); }, {{ARG, 1326, 0}}, 1, nullptr},
        {"off a lit candle", PLACE_FOOT_OF_HATCH, {WORD_OFF, OBJ_CANDLE},
         [] { flag(OBJ_CANDLE, OFLAG_LIGHTABLE); carry_in(OBJ_CANDLE, 2); lamp(1, 100); }, {{STOP, 3423, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_CANDLE], 1); EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1); }},
    });
}

// Refilling sets the power to 400 (not 400 more) and uses the canister up.
TEST_F(Lamp, Refilling) {
    run_cases(p708, {
        {"ready", PLACE_FOOT_OF_HATCH, {WORD_RECHARGE, OBJ_LIGHT_REFILL}, [] { lamp(0,
            300); carry_in(OBJ_LIGHT_REFILL, 1); }, {{STOP, 1834, 0}}, 1,
         [] { EXPECT_EQ(value[VAR_LIGHT_POWER], 400); EXPECT_EQ(value[OBJ_LIGHT_REFILL], 3); }},
        {"used up", PLACE_FOOT_OF_HATCH, {WORD_RECHARGE, OBJ_LIGHT_REFILL}, [] { lamp(0,
            30); carry_in(OBJ_LIGHT_REFILL, 3); }, {{STOP, 1833, 0}}, 1,
         [] { EXPECT_EQ(value[VAR_LIGHT_POWER], 30); }},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_RECHARGE, OBJ_LIGHT_REFILL}, [] { lamp(0, 30); }, {{STOP, 1833, 0}},
            1, nullptr},
        {"without the canister", PLACE_FOOT_OF_HATCH, {WORD_RECHARGE}, [] { lamp(0, 30); carry_in(OBJ_LIGHT_REFILL,
            1); }, {}, 0, nullptr},
    });
}

void burns(std::initializer_list<int> objs) {
    for (int o : objs) flag(o, OFLAG_LIGHTABLE);
}

// Lighting a thing: it is picked up first (within the carrying limit,
// unless it does not count), lit, and stops counting; the beacon, the
// incense, the fuse, the torch and the candlestick have their own replies.
TEST_F(Burning, Lighting) {
    auto lit = [](int obj) {
        return [obj] {
            EXPECT_EQ(getloc(obj), PLACE_CARRIED);
            EXPECT_EQ(value[obj], 2);
            EXPECT_TRUE(bitest(obj, OFLAG_NOT_COUNTED));
        };
    };
    run_cases(p911, {
        {"a brand here", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BRAND}, [] { burns({OBJ_BRAND}); here_(OBJ_BRAND); },
            {{STOP, 3423, 0}}, 1,
         lit(OBJ_BRAND)},
        {"hands full", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BRAND},
         [] { burns({OBJ_BRAND}); here_(OBJ_BRAND); value[VAR_CARRIED_COUNT] = 7; }, {{STOP, 1388, 0}}, 1,
         [] { EXPECT_EQ(getloc(OBJ_BRAND), PLACE_FOOT_OF_HATCH); }},
        {"hands full, not counted", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BRAND},
         [] { burns({OBJ_BRAND}); here_(OBJ_BRAND); flag(OBJ_BRAND, OFLAG_NOT_COUNTED); value[VAR_CARRIED_COUNT] = 7; },
         {{STOP, 3423, 0}}, 1, lit(OBJ_BRAND)},
        {"alight already", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BRAND}, [] { burns({OBJ_BRAND}); carry_in(OBJ_BRAND,
            2); },
         {{TYPED, 1893, VAR_ARG2}}, 1, nullptr},
        {"does not burn", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_VESSEL_MEDIUM}, [] { here_(OBJ_VESSEL_MEDIUM); },
            {{STOP, 1315, 0}}, 1, nullptr},
        {"the figurine", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_FIGURINE}, [] { here_(OBJ_FIGURINE); }, {{STOP, 1364,
            0}}, 1, nullptr},
        {"the wick", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_WICK}, [] { burns({OBJ_WICK}); here_(OBJ_WICK); }, {{STOP,
            1892, 0}}, 1, nullptr},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_IGNITE}, nullptr, {}, 0, nullptr},
        {"not here", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BRAND}, [] { burns({OBJ_BRAND}); }, {}, 0, nullptr},
        {"a word", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, WORD_TOGGLE_LIGHT}, nullptr, {}, 0, nullptr},
        {"the candlestick", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_CANDLESTICK},
            [] { burns({OBJ_CANDLESTICK}); carry(OBJ_CANDLESTICK); },
         {{STOP, 1898, 0}}, 1, lit(OBJ_CANDLESTICK)},
        {"the fuse, first", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_FUSE}, [] { burns({OBJ_FUSE}); carry(OBJ_FUSE); },
            {{STOP, 1900, 0}}, 1,
         [] { EXPECT_TRUE(bitest(OBJ_FUSE, OFLAG_FUSE_LIGHTING_TOLD)); }},
        {"the fuse, again", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_FUSE},
            [] { burns({OBJ_FUSE}); carry(OBJ_FUSE); flag(OBJ_FUSE, OFLAG_FUSE_LIGHTING_TOLD); },
         {{STOP, 3423, 0}}, 1, lit(OBJ_FUSE)},
        {"the beacon way, first", PLACE_BEACON_WAY, {WORD_IGNITE, OBJ_BEACON},
            [] { burns({OBJ_BEACON}); carry(OBJ_BEACON); }, {{STOP, 2445, 0}},
         1, [] { EXPECT_EQ(value[OBJ_BEACON], 2); EXPECT_TRUE(bitest(OBJ_BEACON, OFLAG_BEACON_LIGHTING_TOLD)); }},
        {"the descent, again", PLACE_DESCENT, {WORD_IGNITE, OBJ_BEACON},
            [] { burns({OBJ_BEACON}); carry(OBJ_BEACON); flag(OBJ_BEACON, OFLAG_BEACON_LIGHTING_TOLD); },
         {{0, 2444, 0}, {STOP, LINE_BREAK, 0}}, 1, nullptr},
        {"the beacon near its ways", PLACE_DOOR_APPROACH, {WORD_IGNITE, OBJ_BEACON},
            [] { burns({OBJ_BEACON}); carry(OBJ_BEACON); },
         {{STOP, 2441, 0}}, 1, [] { EXPECT_EQ(value[OBJ_BEACON], 0); }},
        {"the beacon elsewhere", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_BEACON},
            [] { burns({OBJ_BEACON}); here_(OBJ_BEACON); },
         {{STOP, 2442, 0}}, 1, [] { EXPECT_EQ(getloc(OBJ_BEACON), PLACE_CARRIED); }},
        {"incense, the keeper watching", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_INCENSE},
         [] { burns({OBJ_INCENSE}); carry(OBJ_INCENSE); here_(OBJ_KEEPER); }, {{STOP, 3376, 0}}, 1, nullptr},
        {"incense still warm", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_INCENSE},
         [] { burns({OBJ_INCENSE}); carry(OBJ_INCENSE); value[VAR_INCENSE_WAIT] = 1; }, {{STOP, 2273, 0}}, 1,
         [] { EXPECT_EQ(value[OBJ_INCENSE], 0); }},
        {"incense in the dark", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_INCENSE},
            [] { burns({OBJ_INCENSE}); carry(OBJ_INCENSE); dark(); },
         {{STOP, 2272, 0}}, 1, [] { EXPECT_FALSE(bitest(OBJ_INCENSE, OFLAG_INCENSE_SEEN_LIT)); }},
        {"the torch, again", PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_TORCH},
         [] { burns({OBJ_TORCH}); carry(OBJ_TORCH); bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_TORCH_TOLD); }, {{STOP, 3423, 0}}, 1, nullptr},
    });
}

// The incense and the torch draw how long they burn or wait.
TEST_F(Burning, IncenseAndTorchDraw) {
    command_at(PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_INCENSE});
    burns({OBJ_INCENSE});
    carry(OBJ_INCENSE);
    outcome o = call(p911);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2271, 0}}));
    EXPECT_EQ(o.draws, 1);
    EXPECT_TRUE(within(value[VAR_INCENSE_WAIT], 8, 12));
    EXPECT_TRUE(bitest(OBJ_INCENSE, OFLAG_INCENSE_SEEN_LIT));

    command_at(PLACE_FOOT_OF_HATCH, {WORD_IGNITE, OBJ_TORCH});
    burns({OBJ_TORCH});
    here_(OBJ_TORCH);
    o = call(p911);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2327, 0}}));
    EXPECT_EQ(o.draws, 1);
    EXPECT_TRUE(within(value[OBJ_TORCH], 4, 7));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_TORCH_TOLD));
}

// Snuffing: the thing counts again, so full hands refuse it; the jewel,
// the incense, the torch and the candle stay out of the count (full hands
// still refuse them).
TEST_F(Burning, Snuffing) {
    auto out_counted = [](int obj, bool counted) {
        return [=] {
            EXPECT_EQ(value[obj], 1);
            EXPECT_EQ(bitest(obj, OFLAG_NOT_COUNTED), !counted);
        };
    };
    auto burning = [](int obj) {
        return [obj] {
            burns({obj});
            carry_in(obj, 2);
            flag(obj, OFLAG_NOT_COUNTED);
        };
    };
    run_cases(p707, {
        {"the brand", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_BRAND}, burning(OBJ_BRAND), {{STOP, 3423, 0}}, 1,
            out_counted(OBJ_BRAND, true)},
        {"the candle", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_CANDLE}, burning(OBJ_CANDLE), {{STOP, 3423, 0}}, 1,
            out_counted(OBJ_CANDLE, false)},
        {"the torch", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_TORCH}, burning(OBJ_TORCH), {{STOP, 2329, 0}}, 1,
            out_counted(OBJ_TORCH, false)},
        {"hands full", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_BRAND},
            [=] { burning(OBJ_BRAND)(); value[VAR_CARRIED_COUNT] = 7; },
         {{TYPED, 3449, VAR_ARG2}}, 1, [] { EXPECT_EQ(value[OBJ_BRAND], 2); }},
        {"hands full, the candle", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_CANDLE},
            [=] { burning(OBJ_CANDLE)(); value[VAR_CARRIED_COUNT] = 7; },
         {{TYPED, 3449, VAR_ARG2}}, 1, [] { EXPECT_EQ(value[OBJ_CANDLE], 2); }},
        {"not alight", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_BRAND}, [] { burns({OBJ_BRAND}); carry_in(OBJ_BRAND,
            1); }, {{STOP, 1894, 0}}, 1,
         nullptr},
        {"alight, not in hand", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_BRAND},
            [] { burns({OBJ_BRAND}); here_(OBJ_BRAND); value[OBJ_BRAND] = 2; },
         {{STOP, 1894, 0}}, 1, nullptr},
        {"does not burn", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_VESSEL_MEDIUM}, [] { carry(OBJ_VESSEL_MEDIUM); },
            {{STOP, REPLY_NO_SENSE, 0}}, 1, nullptr},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_SNUFF}, nullptr, {}, 0, nullptr},
        {"incense seen burning", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_INCENSE},
            [=] { burning(OBJ_INCENSE)(); flag(OBJ_INCENSE, OFLAG_INCENSE_SEEN_LIT); },
         {{STOP, 2277, 0}}, 1, out_counted(OBJ_INCENSE, false)},
        {"incense lit in the dark", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_INCENSE}, burning(OBJ_INCENSE), {{STOP,
            3423, 0}}, 1, nullptr},
        // The firefly in hand: the turn ends, and with the jar away nothing
        // is said.
        {"the firefly", PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_FIREFLY}, [] { carry(OBJ_FIREFLY); }, {}, 1,
         [] { EXPECT_EQ(getloc(OBJ_FIREFLY), PLACE_CARRIED); }},
    });
    // Snuffed, the incense waits 2..5 turns less.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_SNUFF, OBJ_INCENSE});
    burning(OBJ_INCENSE)();
    value[VAR_INCENSE_WAIT] = 10;
    outcome o = call(p707);
    EXPECT_EQ(o.draws, 1);
    EXPECT_TRUE(within(value[VAR_INCENSE_WAIT], 5, 8));
}

// The fuse snuffed tells how far it had burnt; after three turns, or on the
// ravine side, it goes out with no more than a word.
TEST_F(Burning, SnuffingTheFuse) {
    struct fuse_case {
        int here, state, text;
    };
    const fuse_case cases[] = {{PLACE_FOOT_OF_HATCH, 5, 2105}, {PLACE_FOOT_OF_HATCH, 3, 3423}, {PLACE_RAVINE_EDGE, 5,
        3423}, {PLACE_FOOT_OF_HATCH, 9, 2106},
                               {PLACE_FOOT_OF_HATCH, 16, 2107}, {PLACE_FOOT_OF_HATCH, 18, 2108}, {PLACE_FOOT_OF_HATCH,
                                   30, 2109}};
    for (const fuse_case &c : cases) {
        command_at(c.here, {WORD_SNUFF, OBJ_FUSE});
        burns({OBJ_FUSE});
        carry_in(OBJ_FUSE, c.state);
        outcome o = call(p707);
        EXPECT_EQ(o.texts, (std::vector<said>{{STOP, c.text, 0}})) << c.state << " at " << c.here;
        EXPECT_EQ(value[OBJ_FUSE], 1);
    }
}

}  // namespace
