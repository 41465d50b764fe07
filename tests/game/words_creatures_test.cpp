// The aimed words (attack, strike, kick, break) and the encounter words
// (feed, pet, follow, call, detonate): tables of (situation, command) ->
// (texts, place, loop, draws), with the hand-overs between the words, the
// one creature here taken as the object, and the deaths.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "words_table.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

constexpr int EEL = 94;

class Creatures : public WordsTest {
protected:
    static std::function<void()> here_(std::initializer_list<int> objs, bool speaks = false) {
        std::vector<int> v(objs);
        return [v, speaks] {
            for (int o : v) {
                location[o] = value[VAR_HERE];
                if (speaks) bitmod('s', o, OFLAG_ADDRESSABLE);
            }
        };
    }
    static std::function<void()> both(std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    }
    static std::function<void()> state(int obj, int s) {
        return [obj, s] { value[obj] = s; };
    }
    static std::function<void()> carrying(std::initializer_list<int> objs) {
        std::vector<int> v(objs);
        return [v] {
            for (int o : v) carry(o);
        };
    }
};

// What a death adds after the procedure's own text: the line break and the
// question (phase 3), one draw.
texts died(said own) { return {own, {0, LINE_BREAK, 0}, {STOP, 1379, 0}}; }

TEST_F(Creatures, Attack) {
    table(p512, PLACE_THREE_WAY_CHAMBER,
         {
             {[] { light(false); location[OBJ_WANDERER] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_ATTACK}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1784, 0}}},
             {[] { light(false); }, line({WORD_ATTACK, OBJ_WANDERER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1784, 0}}},
             {[] { light(false); }, line({WORD_ATTACK, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1565, 0}}},
             {nullptr, line({WORD_ATTACK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1331, 0}}, 1, 1},
             {here_({OBJ_LIZARD}, true), line({WORD_ATTACK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1333, 0}}},
             {here_({OBJ_LIZARD, OBJ_BRUTE}, true), line({WORD_ATTACK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2608, 0}}},
             {nullptr, line({WORD_ATTACK, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {here_({OBJ_KEEPER}), line({WORD_ATTACK, OBJ_KEEPER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1455, 0}}},
             {here_({OBJ_LYNX}), line({WORD_ATTACK, OBJ_LYNX}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 1463, OBJ_LYNX}}},
             {here_({OBJ_SPIDER}), line({WORD_ATTACK, OBJ_SPIDER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1785, 0}}},
             {here_({OBJ_FOLLOWER}), line({WORD_ATTACK, OBJ_FOLLOWER}), PLACE_THREE_WAY_CHAMBER, died({0, 1633, 0}),
                 1, 1},
             {here_({OBJ_WATCHER}), line({WORD_ATTACK, OBJ_WATCHER}), PLACE_THREE_WAY_CHAMBER, died({0, 1623, 0}), 1,
                 1},
             {both(here_({OBJ_WATCHER}), state(OBJ_WATCHER, 2)), line({WORD_ATTACK, OBJ_WATCHER}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1464, 0}}},
             {here_({OBJ_GIANT}), line({WORD_ATTACK, OBJ_GIANT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1337, 0}}},
             {carrying({OBJ_LIGHT_SOURCE}), line({WORD_ATTACK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 3315, 0}}, 1, 1},
         });
    // Two creatures here: the next line may name one.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_LIZARD, OBJ_BRUTE}, true)();
    call(p512, line({WORD_ATTACK}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    // The giant unarmed: question 14.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_GIANT})();
    call(p512, line({WORD_ATTACK, OBJ_GIANT}));
    EXPECT_EQ(value[VAR_QUESTION], Q_ADDRESSED_OBJECT);
}

TEST_F(Creatures, AttackingFirstThingsFirst) {
    // The prowler in the last trial kills before anything else is looked
    // at, also with a creature here that the bare word would have taken.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_PHASE] = PHASE_END_GAME;
    here_({OBJ_ATTACKER, OBJ_LIZARD}, true)();
    outcome o = call(p512, line({WORD_ATTACK, OBJ_ATTACKER}));
    EXPECT_EQ(first(o.texts, 1), texts({{0, 1853, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(quitting, 1);  // so late, a death ends the game

    // The automaton is kicked instead.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_AUTOMATON})();
    EXPECT_EQ(call(p512, line({WORD_ATTACK, OBJ_AUTOMATON})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));

    // The giant, attacked with the sword in hand although the axe is carried
    // too: the sword is aimed at it, and that ends the turn.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_GIANT})();
    carrying({OBJ_SWORD, OBJ_AXE})();
    o = call(p512, line({WORD_ATTACK, OBJ_GIANT}));
    EXPECT_EQ(arg2(), OBJ_SWORD);
    EXPECT_EQ(o.loop, 1);
    EXPECT_NE(value[VAR_QUESTION], Q_ADDRESSED_OBJECT);
    // The dagger when there is no sword; the axe when there is neither.
    for (int weapon : {OBJ_DAGGER, OBJ_AXE}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        here_({OBJ_GIANT})();
        carry(weapon);
        call(p512, line({WORD_ATTACK, OBJ_GIANT}));
        EXPECT_EQ(arg2(), weapon);
    }

    // The prowler, the sentinel and the brute ask whether you mean it.
    const std::vector<std::pair<int, int>> asked = {{OBJ_ATTACKER, Q_ADDRESS_OBJECT_193}, {OBJ_SENTINEL,
        Q_ADDRESS_OBJECT_21},
                                                    {OBJ_BRUTE, Q_ADDRESS_OBJECT_25}};
    for (auto [creature, q] : asked) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        here_({creature})();
        o = call(p512, line({WORD_ATTACK, creature}));
        EXPECT_EQ(value[VAR_QUESTION], q) << creature;
        EXPECT_EQ(o.loop, 1);
    }
}

TEST_F(Creatures, Strike) {
    const auto cloth = [](int s) {
        return [s] {
            location[OBJ_CLOTH] = PLACE_THREE_WAY_CHAMBER;
            value[OBJ_CLOTH] = s;
        };
    };
    table(p407, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_STRIKE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {both(cloth(2), carrying({OBJ_WAND})), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{0,
                 2228, 0}, {STOP, 3453, 0}}},
             {both(cloth(2), carrying({OBJ_DAGGER})), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{0,
                 2228, 0}, {STOP, 3454, 0}}},
             {cloth(2), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{0, 2228, 0}, {STOP, LINE_BREAK, 0}}},
             {both(cloth(0), carrying({OBJ_STICK})), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 2225, 0}}},
             {both(cloth(1), carrying({OBJ_STICK})), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 2226, 0}}},
             {both(cloth(2), carrying({OBJ_STICK})), line({WORD_STRIKE, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 2227, 0}}},
             {here_({OBJ_LIZARD}, true), line({WORD_STRIKE, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1333, 0}}},
             {here_({OBJ_GONG}), line({WORD_STRIKE, OBJ_GONG}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1643, 0}}},
             {here_({OBJ_GONG, OBJ_FERRY}), line({WORD_STRIKE, OBJ_GONG}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1642, 0}}},
             {here_({OBJ_PANE}), line({WORD_STRIKE, OBJ_PANE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1851, 0}}},
             {here_({OBJ_AUTOMATON}), line({WORD_STRIKE, OBJ_AUTOMATON}), PLACE_THREE_WAY_CHAMBER,
              {{STOP, REPLY_NOTHING_COMES, 0}}},
             // Anything else struck is attacked: a thing near is not worth
             // the fight (3315, as attacking it says), a thing neither near
             // nor named here makes no sense; one draw each, as the refusal.
             {carrying({OBJ_LIGHT_SOURCE}), line({WORD_STRIKE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 3315, 0}}, 1, 1},
             {nullptr, line({WORD_STRIKE, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NO_SENSE, 0}},
              1, 1},
         });
    // A cloth that is not here is neither struck nor beaten: the reply to
    // things not near follows.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_CLOTH] = PLACE_LAKESIDE_CHAMBER;
    value[OBJ_CLOTH] = 2;
    carry(OBJ_STICK);
    const outcome away = call(p407, line({WORD_STRIKE, OBJ_CLOTH}));
    EXPECT_EQ(away.texts, texts{});
    EXPECT_EQ(away.loop, 0);
    EXPECT_EQ(value[OBJ_CLOTH], 2);
    EXPECT_FALSE(bitest(OBJ_CLOTH, OFLAG_CLOTH_BEATEN));
    // The wand's remark is made once.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    cloth(2)();
    carry(OBJ_WAND);
    call(p407, line({WORD_STRIKE, OBJ_CLOTH}));
    EXPECT_EQ(call(p407, line({WORD_STRIKE, OBJ_CLOTH})).texts, texts({{0, 2228, 0}, {STOP, LINE_BREAK, 0}}));
    // Beaten with the stick the cloth is clean; after its word it wakes too.
    for (int heard : {0, 1}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        cloth(2)();
        carry(OBJ_STICK);
        value[3342] = heard;
        call(p407, line({WORD_STRIKE, OBJ_CLOTH}));
        EXPECT_EQ(value[OBJ_CLOTH], 3);
        EXPECT_TRUE(bitest(OBJ_CLOTH, OFLAG_CLOTH_BEATEN));
        EXPECT_EQ(bitest(OBJ_CLOTH, OFLAG_CLOTH_AWAKE), heard);
        EXPECT_EQ(value[2227], heard);
    }
    // The gong calls the ferry here.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_GONG})();
    call(p407, line({WORD_STRIKE, OBJ_GONG}));
    EXPECT_EQ(location[OBJ_FERRY], PLACE_THREE_WAY_CHAMBER);
}

TEST_F(Creatures, KickAndBreak) {
    const auto seen_canister = [] {
        location[OBJ_AUTOMATON] = PLACE_THREE_WAY_CHAMBER;
        bitmod('s', OBJ_LIGHT_REFILL, OFLAG_SEEN);
    };
    table(p511, PLACE_THREE_WAY_CHAMBER,
         {
             {seen_canister, line({WORD_KICK}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1832, 0}}},
             {here_({OBJ_AUTOMATON}), line({WORD_KICK}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
             {nullptr, line({WORD_KICK}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {nullptr, line({WORD_KICK, WORD_ROCK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 3426, VAR_ARG2}}, 1, 1},
             {here_({OBJ_DOOR}), line({WORD_KICK, OBJ_DOOR}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2604, 0}}},
             {here_({OBJ_ATTACKER}), line({WORD_KICK, OBJ_ATTACKER}), PLACE_THREE_WAY_CHAMBER, died({0, 1336, 0}), 1,
                 1},
             {carrying({OBJ_LIGHT_SOURCE}), line({WORD_KICK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 3315, 0}}, 1, 1},
         });
    // The packet comes out once.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    seen_canister();
    call(p511, line({WORD_KICK}));
    EXPECT_EQ(location[OBJ_PACKET], PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p511, line({WORD_KICK})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));

    table(p72, PLACE_THREE_WAY_CHAMBER,
         {
             {here_({OBJ_URN}), line({WORD_BREAK, OBJ_URN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1495, 0}}},
             {here_({OBJ_PANE}), line({WORD_BREAK, OBJ_PANE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1851, 0}}},
             {here_({OBJ_SNAG}), line({WORD_BREAK, OBJ_SNAG}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1762, 0}}},
             {both(here_({OBJ_SNAG}), state(OBJ_SNAG, 1)), line({WORD_BREAK, OBJ_SNAG}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, 1},
             {nullptr, line({WORD_BREAK, OBJ_LADDER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1808, 0}}},
             {nullptr, line({WORD_BREAK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3315, 0}}, 1, 1},
             // Alone, what is to be broken (drawn as the refusal it stands for).
             {nullptr, line({WORD_BREAK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2702, VAR_ARG1}}, 1, 1},
             {nullptr, line({WORD_BREAK, WORD_WALL}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3315, 0}}, 1, 1},
             {[] { bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_VISITED); }, line({WORD_BREAK,
                 WORD_WALL}), PLACE_THREE_WAY_CHAMBER,
              {}, 0},
         });
    // The pane in the last trial is death, and the end of the game.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_PANE] = PLACE_THREE_WAY_CHAMBER;
    value[VAR_PHASE] = PHASE_END_GAME;
    EXPECT_EQ(first(call(p72, line({WORD_BREAK, OBJ_PANE})).texts, 1), texts({{0, 1843, 0}}));
    EXPECT_EQ(quitting, 1);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_URN] = PLACE_THREE_WAY_CHAMBER;
    call(p72, line({WORD_BREAK, OBJ_URN}));
    EXPECT_EQ(location[OBJ_URN], PLACE_GONE);
    EXPECT_EQ(location[OBJ_SHARDS], PLACE_THREE_WAY_CHAMBER);
}

TEST_F(Creatures, Feed) {
    table(p301, PLACE_THREE_WAY_CHAMBER,
         {
             {both(here_({OBJ_LYNX, OBJ_BREAD}), state(OBJ_AXE, 1)), line({WORD_FEED, OBJ_LYNX}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1465, 0}}},
             {here_({OBJ_KEEPER}), line({WORD_FEED, OBJ_KEEPER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1482, 0}}},
             {here_({OBJ_ATTACKER}), line({WORD_FEED, OBJ_ATTACKER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1399, 0}}},
             {both(here_({OBJ_ATTACKER}), state(VAR_PHASE, PHASE_HOURGLASS)), line({WORD_FEED, OBJ_ATTACKER}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NO_SENSE, 0}},
              1, 1},
             {both(here_({OBJ_SENTINEL}), state(OBJ_SENTINEL, 1)), line({WORD_FEED, OBJ_SENTINEL}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1464, 0}}},
             {here_({OBJ_WATCHER}), line({WORD_FEED, OBJ_WATCHER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2481, 0}}},
             {both(here_({OBJ_WATCHER}), state(OBJ_WATCHER, 2)), line({WORD_FEED, OBJ_WATCHER}),
                 PLACE_THREE_WAY_CHAMBER, {{STOP, 1464, 0}}},
             {here_({OBJ_FOLLOWER}), line({WORD_FEED, OBJ_FOLLOWER}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1628, 0}}},
             {here_({OBJ_GRIFFIN}), line({WORD_FEED, OBJ_GRIFFIN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1755, 0}}},
             {carrying({OBJ_LIGHT_SOURCE}), line({WORD_FEED, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                 REPLY_NO_SENSE, 0}}, 1, 1},
             {nullptr, line({WORD_FEED}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    // Food they do not want: the creature named in the reply.
    for (int creature : {OBJ_LYNX, OBJ_LIZARD, OBJ_SENTINEL}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        here_({creature})();
        EXPECT_EQ(call(p301, line({WORD_FEED, creature})).texts, texts({{TYPED, 1398, creature}}));
    }
    // The lizard, the one creature here, is given the firefly.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_LIZARD}, true)();
    carry(OBJ_FIREFLY);
    EXPECT_EQ(call(p301, line({WORD_FEED})).texts, texts({{STOP, 1397, 0}}));
    EXPECT_EQ(location[OBJ_FIREFLY], PLACE_GONE);
    // The lynx takes the bread and is calmer; the prowler is soothed.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_LYNX, OBJ_BREAD})();
    value[OBJ_AXE] = 1;
    call(p301, line({WORD_FEED, OBJ_LYNX}));
    EXPECT_EQ(value[OBJ_LYNX], 1);
    EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE);
    EXPECT_EQ(value[OBJ_AXE], 0);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    here_({OBJ_ATTACKER})();
    call(p301, line({WORD_FEED, OBJ_ATTACKER}));
    EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
    // A creature named but not near, or the creeper away from its hollow:
    // the fallback, and nothing of the creature's own.
    for (int named : {OBJ_LYNX, 139}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        if (named == 139) location[OBJ_CREEPER] = PLACE_THREE_WAY_CHAMBER;
        const outcome o = call(p301, line({WORD_FEED, named}));
        EXPECT_EQ(o.loop, 1);
        for (const said &t : o.texts)
            EXPECT_TRUE(t.text != 1398 && t.text != 1465 && t.text != REPLY_NO_SENSE) << t.text;
    }
}

TEST_F(Creatures, PetAndFollow) {
    table(p673, PLACE_THREE_WAY_CHAMBER,
         {
             {here_({OBJ_LIZARD}), line({WORD_PET, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1301, 0}}},
             {here_({OBJ_GRIFFIN}), line({WORD_PET, OBJ_GRIFFIN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1301, 0}}},
             {nullptr, line({WORD_PET, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER, {}, 0},
             {carrying({OBJ_LIGHT_SOURCE}), line({WORD_PET, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {}, 0},
         });
    const auto at = [](int place) { return [place] { set_ref(VAR_HERE, place); }; };
    table(p162, PLACE_THREE_WAY_CHAMBER,
         {
             {at(PLACE_START), line({WORD_CROSS}), PLACE_START, {{STOP, 1967, 0}}},
             {at(PLACE_START), line({WORD_CROSS, PLACE_PATH}), PLACE_START, {{STOP, 2712, 0}}},
             {at(PLACE_START), line({WORD_CROSS, PLACE_ROAD}), PLACE_START, {{STOP, 2704, 0}}},
             {at(PLACE_PATH), line({WORD_CROSS}), PLACE_PATH, {{STOP, 2712, 0}}},
             // Away from the lane, where the lane and the road lead from here.
             {at(PLACE_WOODSIDE), line({WORD_CROSS, PLACE_ROAD}), PLACE_WOODSIDE, {{STOP_ARG, 2230, 0}}},
             {at(PLACE_ROAD), line({WORD_CROSS, PLACE_START}), PLACE_ROAD, {{STOP_ARG, 2230, 1}}},
             {at(PLACE_THICKET_GAP), line({WORD_CROSS}), PLACE_THICKET_GAP, {{STOP_ARG, 2230, 2}}},
             {at(PLACE_FOOT_OF_FALLS), line({WORD_CROSS, WORD_STREAM}), PLACE_FOOT_OF_FALLS, {{STOP, 1968, 0}}},
             {nullptr, line({WORD_CROSS}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2713, VAR_ARG1}}},
             // The lynx chained goes nowhere; free, it follows.
             {here_({OBJ_LYNX}, true), line({WORD_CROSS}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2714, VAR_ARG2}}},
             {both(here_({OBJ_LYNX}, true), state(OBJ_LYNX, 2)), line({WORD_CROSS}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP_ARG, 1463, 1}}},
             {here_({OBJ_BRUTE}, true), line({WORD_CROSS, OBJ_BRUTE}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2714,
                 VAR_ARG2}}},
             {here_({OBJ_ATTACKER}, true), line({WORD_CROSS, OBJ_ATTACKER}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2715,
                 OBJ_ATTACKER}}},
             {here_({OBJ_FIREFLY}, true), line({WORD_CROSS, OBJ_FIREFLY}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1874, 0}}},
         });
    // Something that cannot be spoken to, a creature the list leaves out,
    // or one that is not here: the fallback.
    for (int named : {OBJ_LIGHT_SOURCE, OBJ_LIZARD, OBJ_BRUTE}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        if (named != OBJ_BRUTE) here_({named}, named == OBJ_LIZARD)();
        bitmod('s', OBJ_BRUTE, OFLAG_ADDRESSABLE);
        const outcome o = call(p162, line({WORD_CROSS, named}));
        EXPECT_EQ(o.loop, 1);
        for (const said &t : o.texts) EXPECT_NE(t.text, 2714);
    }
    // The lynx padding along at the player's side is there to be named:
    // waved at, pushed or eaten, it answers as a creature, as typed.
    for (auto [verb, text] : {std::pair{WORD_WAVE, 3408}, {WORD_PUSH, 3291}, {WORD_EAT, 3296}}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        carry(OBJ_LYNX);
        bitmod('s', OBJ_LYNX, OFLAG_ADDRESSABLE);
        bitmod('s', OBJ_LYNX, OFLAG_PORTABLE);
        const outcome o = turn(line({verb, OBJ_LYNX}));
        ASSERT_FALSE(o.texts.empty()) << spelling(verb);
        EXPECT_EQ(o.texts.back().text, text) << spelling(verb);
        EXPECT_EQ(o.texts.back().arg, VAR_ARG2) << spelling(verb);
    }
}

TEST_F(Creatures, CallingTheWisp) {
    table(p408, PLACE_THREE_WAY_CHAMBER,
         {
             {nullptr, line({WORD_CALL, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{0, 1352, 0}}},
             {[] { location[OBJ_WANDERER] = PLACE_GONE; }, line({WORD_CALL}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2011,
                 0}}},
             {[] { location[OBJ_WANDERER] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_CALL}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP, 1783, 0}}},
             {[] { location[OBJ_WANDERER] = PLACE_LAKESIDE_CHAMBER; }, line({WORD_CALL}), PLACE_THREE_WAY_CHAMBER,
                 {{STOP, 2011, 0}}},
         });
    // Far from the wisp in a dark, plain place, the chances of an answer
    // grow with the distance by refno: five places off, 12 and 24; with the
    // spider near, 0 and 30. Compared with the shared answer itself.
    const auto compare = [&](std::function<void()> setup, int a, int b) {
        for (int seed : {1, 7, 99, 1234}) {
            fresh_world(PLACE_THREE_WAY_CHAMBER);
            bitmod('c', PLACE_THREE_WAY_CHAMBER, PFLAG_LIT);
            setup();
            rseed = seed;
            const outcome word = call(p408, line({WORD_CALL}));
            const state_image after = IMAGE;
            fresh_world(PLACE_THREE_WAY_CHAMBER);
            bitmod('c', PLACE_THREE_WAY_CHAMBER, PFLAG_LIT);
            setup();
            rseed = seed;
            parse(line({WORD_CALL}));
            said_log.clear();
            const long d = irand_draws;
            p658(num(a), num(b));
            EXPECT_EQ(word.texts, said_log) << seed;
            EXPECT_EQ(word.draws, irand_draws - d) << seed;
            EXPECT_EQ(std::memcmp(&after, &IMAGE, IMAGE_SIZE), 0) << seed;
        }
    };
    compare([] { location[OBJ_WANDERER] = PLACE_THREE_WAY_CHAMBER + 5; }, 12, 24);
    compare([] { location[OBJ_WANDERER] = PLACE_THREE_WAY_CHAMBER - 5; }, 12, 24);
    compare([] { location[OBJ_WANDERER] = PLACE_HOLE_PASSAGE; location[OBJ_SPIDER] = PLACE_THREE_WAY_CHAMBER; }, 0, 30);
    compare([] { location[OBJ_WANDERER] = PLACE_HOLE_PASSAGE; location[OBJ_CHASM] = PLACE_THREE_WAY_CHAMBER; value[OBJ_CHASM] = 1; }, 0, 30);
}

TEST_F(Creatures, Detonate) {
    const auto trial = [](int rod_at) {
        return [rod_at] {
            value[VAR_PHASE] = PHASE_END_GAME;
            bitmod('s', OBJ_ROD, OFLAG_SEEN);
            location[OBJ_ROD] = rod_at;
        };
    };
    table(p61, PLACE_WATCHPOST,
         {
             {nullptr, line({WORD_DETONATE}), PLACE_WATCHPOST, {{STOP, 1357, 0}}},
             {trial(PLACE_GONE), line({WORD_DETONATE}), PLACE_WATCHPOST, {{STOP, 1876, 0}}},
             {trial(PLACE_FAR_POST), line({WORD_DETONATE}), PLACE_WATCHPOST, {{STOP, 1848, 0}}},
         });
    EXPECT_EQ(location[OBJ_ROD], PLACE_GONE);
    EXPECT_EQ(location[OBJ_ATTACKER], PLACE_GONE);
    EXPECT_EQ(location[OBJ_GRIFFIN], PLACE_WATCHPOST);
    EXPECT_EQ(value[VAR_THERE], PLACE_INNER_POST);
    EXPECT_TRUE(bitest(PLACE_FAR_POST, PFLAG_VISITED));
    // Beside the rod, or at the eyrie: death, which ends the game so late.
    for (auto [place, rod_at, text] : {std::tuple{PLACE_WATCHPOST, PLACE_WATCHPOST, 1846}, std::tuple{PLACE_EYRIE,
        PLACE_FAR_POST, 1847}}) {
        fresh_world(place);
        trial(rod_at)();
        const outcome o = call(p61, line({WORD_DETONATE}));
        EXPECT_EQ(first(o.texts, 1), texts({{0, text, 0}}));
        EXPECT_EQ(quitting, 1);
        EXPECT_EQ(location[OBJ_GRIFFIN], PLACE_OFFSTAGE);
    }
}

}  // namespace
