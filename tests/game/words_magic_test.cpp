// The magic words and the speaking word: the backward spell said command by
// command through dispatch, in and out of step; the words of power on what
// they act on; the perilous word's three fates in their draw order; the
// cloth's word and its fly word; and the word that speaks any of them.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "words_table.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;


class Magic : public WordsTest {
protected:
    // What the reading part does at each new input line.
    static void fresh_line() {
        set_ref(VAR_SEQUENCE_TEXT, REPLY_NOTHING_COMES);
        set_ref(VAR_SPELL_ACK, REPLY_VERY_WELL);
    }
    // A command through dispatch as the first of its line.
    outcome say_word(std::initializer_list<int> w) {
        fresh_line();
        return turn(line(w));
    }
    static void open_air() { bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR); }
};

TEST_F(Magic, TheBackwardSpellInFourCommands) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_MAGIC_STEP] = -1;
    location[OBJ_STATUETTE] = PLACE_CARRIED;
    value[OBJ_GIANT] = 2;
    for (int w : {WORD_SEQ_1, WORD_SEQ_2, WORD_SEQ_3})
        EXPECT_EQ(say_word({w}).texts, texts({{SAY_REFVAR, VAR_SPELL_ACK, 0}})) << w;
    const outcome o = say_word({WORD_SEQ_4});
    EXPECT_EQ(o.texts, texts({{ARG, 3469, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(location[OBJ_STATUETTE], PLACE_WRITING_JUNCTION);
    EXPECT_EQ(value[VAR_MAGIC_STEP], 0);
    EXPECT_EQ(value[OBJ_GIANT], 3);
    EXPECT_TRUE(within(value[VAR_GIANT_COUNTDOWN], 3, 5));
    EXPECT_EQ(o.draws, 1);
    // Said again at once, the statuette is home already.
    value[VAR_MAGIC_STEP] = -1;
    for (int w : {WORD_SEQ_1, WORD_SEQ_2, WORD_SEQ_3}) say_word({w});
    EXPECT_EQ(say_word({WORD_SEQ_4}).texts, texts({{0, REPLY_NOTHING_COMES, 0}, {0, 1563, 0}}));
}

TEST_F(Magic, AWordOutOfStepBreaksTheSpell) {
    // Begun with the second word: the reply the line holds (nothing comes
    // of it), and the counter stays broken.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_MAGIC_STEP] = -1;
    EXPECT_EQ(say_word({WORD_SEQ_2}).texts, texts({{SAY_STOP | SAY_REFVAR, VAR_SEQUENCE_TEXT, 0}}));
    // Any other command between two words breaks it: the next word in the
    // order is out of step.
    say_word({WORD_SEQ_1});
    say_word({WORD_LOOK});
    EXPECT_EQ(value[VAR_MAGIC_STEP], -1);
    EXPECT_EQ(say_word({WORD_SEQ_2}).texts, texts({{SAY_STOP | SAY_REFVAR, VAR_SEQUENCE_TEXT, 0}}));
    // A word skipped while the spell is going: 1562, and the line's later
    // out-of-step words say nothing.
    say_word({WORD_SEQ_1});
    say_word({WORD_SEQ_2});
    const outcome o = say_word({WORD_SEQ_4});
    EXPECT_EQ(o.texts, texts({{STOP, 1562, 0}}));
    EXPECT_EQ(value[VAR_SEQUENCE_TEXT], 1264);
    EXPECT_EQ(value[VAR_MAGIC_STEP], 0);
    // Hush breaks it off too.
    say_word({WORD_SEQ_1});
    EXPECT_EQ(say_word({WORD_HUSH}).texts, texts({{STOP, 1939, 0}}));
    EXPECT_EQ(say_word({WORD_SEQ_2}).texts, texts({{SAY_STOP | SAY_REFVAR, VAR_SEQUENCE_TEXT, 0}}));
    // Late in the game the words do nothing; the last word refuses a second
    // word other than the speaking word.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_PHASE] = PHASE_END_GAME;
    EXPECT_EQ(call(p300, line({WORD_SEQ_1})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));
    // Uttered rather than said, the last word is refused.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_MAGIC_STEP] = 2;
    EXPECT_EQ(call(p608, line({WORD_UTTER, WORD_SEQ_4})).texts, texts({{0, 3493, 0}, {STOP, 1352, 0}}));
}

TEST_F(Magic, TheStatuetteLeavesTheKeeper) {
    // Paid to the keeper, it leaves his booth, and he comes back to the
    // bridgehead with a grudge; seen from the writing junction it appears.
    fresh_world(PLACE_WRITING_JUNCTION);
    value[VAR_MAGIC_STEP] = 2;
    location[OBJ_STATUETTE] = PLACE_GONE;
    bitmod('s', OBJ_STATUETTE, OFLAG_STATUETTE_PAID);  // paid as a fee
    value[OBJ_KEEPER] = 1;
    location[OBJ_BOOTH] = PLACE_WRITING_JUNCTION;
    const outcome o = call(p330, line({WORD_SEQ_4}));
    EXPECT_EQ(o.texts, texts({{ARG, 3469, 1}, {0, LINE_BREAK, 0}, {0, OBJ_STATUETTE, 0}, {0, 1922, 0}}));
    EXPECT_EQ(location[OBJ_STATUETTE], PLACE_WRITING_JUNCTION);
    EXPECT_FALSE(bitest(OBJ_STATUETTE, OFLAG_STATUETTE_PAID));
    EXPECT_TRUE(bitest(OBJ_KEEPER, OFLAG_KEEPER_CHEATED));
    EXPECT_EQ(location[OBJ_KEEPER], PLACE_NEAR_BRIDGEHEAD);
    EXPECT_TRUE(bitest(OBJ_KEEPER, OFLAG_TWO_PLACES));
    EXPECT_EQ(location[OBJ_BOOTH], PLACE_OFFSTAGE);
    EXPECT_FALSE(wording(o.texts[0]).empty());
    EXPECT_FALSE(wording(o.texts[3]).empty());
    // Kept by the keeper for good: nothing comes of it.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_MAGIC_STEP] = 2;
    bitmod('s', OBJ_STATUETTE, OFLAG_STATUETTE_KEPT);
    EXPECT_EQ(call(p330, line({WORD_SEQ_4})).texts, texts({{0, REPLY_NOTHING_COMES, 0}}));
}

TEST_F(Magic, TheSpeakingWord) {
    const auto lizard_here = [] {
        location[OBJ_LIZARD] = PLACE_THREE_WAY_CHAMBER;
        bitmod('s', OBJ_LIZARD, OFLAG_ADDRESSABLE);
    };
    table(p745, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_SAY}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2702, VAR_ARG1}}},
              {nullptr, "sing ostel", PLACE_THREE_WAY_CHAMBER, {{STOP, 3570, 0}}},
              {nullptr, "chant ostel", PLACE_THREE_WAY_CHAMBER, {{STOP, 3571, 0}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_SAY, WORD_HESK}), PLACE_THREE_WAY_CHAMBER,
               {{0, 3493, 0}, {STOP, REPLY_VERY_WELL, 0}}},
              {nullptr, line({WORD_SAY, WORD_HELLO}), PLACE_THREE_WAY_CHAMBER, {{0, 3493, 0}}},
              {lizard_here, line({WORD_SAY, WORD_HELLO}), PLACE_THREE_WAY_CHAMBER,
               {{0, 3493, 0}, {TYPED, 2700, VAR_LOOP_OBJECT}}},
              {lizard_here, line({WORD_SAY, OBJ_LIZARD}), PLACE_THREE_WAY_CHAMBER,
               {{0, 3493, 0}, {TYPED, 2700, VAR_ARG2}}},
              {lizard_here, line({WORD_SAY, OBJ_ALL}), PLACE_THREE_WAY_CHAMBER, {{0, 3493, 0}}},
              {nullptr, line({WORD_SAY, WORD_RESTART}), PLACE_THREE_WAY_CHAMBER, {{0, 3493, 0}, {STOP, 2583, 0}}},
              {[] { location[OBJ_WATCHER] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_SAY, WORD_HESK}),
               PLACE_THREE_WAY_CHAMBER, {{0, 3493, 0}, {STOP, 2701, 0}}},
          });
    // A word out of the magic words is not run; a magic word is, also one
    // that moves nothing.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p745, line({WORD_SAY, WORD_MAGIC_TRAVEL_1})).texts,
              texts({{0, 3493, 0}, {STOP, REPLY_NOTHING_COMES, 0}}));
    // The synonym runs the speaking word.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p608, line({WORD_UTTER, WORD_MAGIC_TRAVEL_1})).texts,
              texts({{0, 3493, 0}, {STOP, REPLY_NOTHING_COMES, 0}}));
}

TEST_F(Magic, TheLampWordArmedAndDisarmed) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_LIGHT_SOURCE);
    EXPECT_EQ(call(p624, line({WORD_HESK})).texts, texts({{STOP, REPLY_VERY_WELL, 0}}));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LAMP_WORD_ARMED));
    // Said again it disarms, and the spell reply is emptied.
    fresh_line();
    EXPECT_EQ(call(p624, line({WORD_HESK})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));
    EXPECT_FALSE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LAMP_WORD_ARMED));
    EXPECT_EQ(value[VAR_SEQUENCE_TEXT], 1264);
    // Unarmed, the lamp word says what the line's spell reply holds.
    fresh_line();
    EXPECT_EQ(call(p739, line({WORD_EPHRUN})).texts, texts({{SAY_REFVAR, VAR_SEQUENCE_TEXT, 0}}));

    // Armed, with the lamp in hand: death.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_LIGHT_SOURCE);
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LAMP_WORD_ARMED);
    outcome o = call(p739, line({WORD_EPHRUN}));
    EXPECT_EQ(first(o.texts, 1), texts({{0, 1574, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);

    // Armed, the lamp lying here with oil left: the lamp is lost, and half
    // the time the player with it (one draw, then the death's).
    std::set<int> fates;
    for (int seed = 1; seed < 40; seed++) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        location[OBJ_LIGHT_SOURCE] = PLACE_THREE_WAY_CHAMBER;
        value[OBJ_LIGHT_SOURCE] = 1;
        value[VAR_LIGHT_POWER] = 100;
        bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LAMP_WORD_ARMED);
        rseed = seed;
        o = call(p739, line({WORD_EPHRUN}));
        EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_GONE);
        EXPECT_EQ(value[OBJ_LIGHT_REFILL], 3);
        EXPECT_EQ(value[VAR_LIGHT_POWER], 0);
        const int fate = o.texts.front().text;
        fates.insert(fate);
        EXPECT_EQ(o.draws, fate == 1576 ? 2 : 1);
        EXPECT_EQ(o.loop, 1);
    }
    EXPECT_EQ(fates, (std::set<int>{1575, 1576}));

    // Armed, the lamp dry: filled and lit anew, and the place is looked at.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_LIGHT_SOURCE] = PLACE_THREE_WAY_CHAMBER;
    value[VAR_LIGHT_POWER] = 10;
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_LAMP_WORD_ARMED);
    value[OBJ_GLIMMER] = 4;
    o = call(p739, line({WORD_EPHRUN}));
    EXPECT_EQ(first(o.texts, 1), texts({{0, 1577, 0}}));
    EXPECT_EQ(value[VAR_LIGHT_POWER], 310);
    EXPECT_EQ(value[OBJ_LIGHT_SOURCE], 1);
    EXPECT_EQ(value[OBJ_GLIMMER], 0);
    EXPECT_TRUE(bitest(VAR_HINT_NUMBER, VFLAG_HINT_NUMBER_LAMP_WORD));
    EXPECT_GT(o.texts.size(), 1u);  // the look word's description
}

TEST_F(Magic, ThePerilousWord) {
    // Near water: 85 in 100 nothing, else 95 in 100 of the rest death, else
    // the question that may end the game; the second draw only after the
    // first has missed.
    std::set<int> fates;
    for (int seed = 1; seed < 3000 && fates.size() < 3; seed++) {
        fresh_world(PLACE_PLUNGE_POOL);
        rseed = seed;
        const outcome o = call(p669, line({WORD_GORVASH}));
        const int fate = o.texts.front().text;
        fates.insert(fate);
        if (fate == REPLY_NOTHING_COMES) {
            EXPECT_EQ(o.draws, 1);
        }
        if (fate == 1649) {
            EXPECT_EQ(o.draws, 3);  // two draws, then the death's
        }
        if (fate == 1650) {
            EXPECT_EQ(o.draws, 2);
            EXPECT_EQ(o.texts, texts({{0, 1650, 0}, {STOP, 1651, 0}}));
            EXPECT_EQ(value[VAR_QUESTION], Q_WORD_711_END);
        }
    }
    EXPECT_EQ(fates, (std::set<int>{REPLY_NOTHING_COMES, 1649, 1650}));

    const auto prowler = [](int state) {
        return [state] {
            location[OBJ_ATTACKER] = PLACE_THREE_WAY_CHAMBER;
            value[OBJ_ATTACKER] = state;
        };
    };
    table(p669, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { bitmod('s', PLACE_THREE_WAY_CHAMBER, PFLAG_OPEN_AIR); }, line({WORD_GORVASH}),
               PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
              {[] { light(false); }, line({WORD_GORVASH}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
              {[] { location[OBJ_AXE] = PLACE_THREE_WAY_CHAMBER; location[OBJ_SWORD] = PLACE_CARRIED; },
               line({WORD_GORVASH}), PLACE_THREE_WAY_CHAMBER,
               {{0, 1654, 0}, {0, 1655, 0}}},
              {nullptr, line({WORD_GORVASH}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
          });
    EXPECT_TRUE(bitest(OBJ_SPIRIT, OFLAG_SPIRIT_HEARD));  // the spirit has heard it, whatever came of it
    // A vessel of water carried anywhere counts as water near: a draw.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_VESSEL_SMALL);
    value[OBJ_VESSEL_SMALL] = 3;
    EXPECT_GE(call(p669, line({WORD_GORVASH})).draws, 1);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_AXE] = PLACE_THREE_WAY_CHAMBER;
    call(p669, line({WORD_GORVASH}));
    EXPECT_EQ(location[OBJ_AXE], PLACE_GONE);

    // The prowler: seven in ten he gives back his loot, else he kills.
    for (int state : {1, 3}) {
        std::set<int> seen;
        for (int seed = 1; seed < 60; seed++) {
            fresh_world(PLACE_THREE_WAY_CHAMBER);
            prowler(state)();
            rseed = seed;
            seen.insert(call(p669, line({WORD_GORVASH})).texts.front().text);
        }
        EXPECT_EQ(seen, state == 1 ? (std::set<int>{1659, 1664}) : (std::set<int>{1660, 1665}));
    }
}

TEST_F(Magic, TheCloth_sWord) {
    const auto cloth = [](int state, std::vector<int> flags, bool sky = true) {
        return [state, flags, sky] {
            location[OBJ_CLOTH] = value[VAR_HERE];
            value[OBJ_CLOTH] = state;
            for (int f : flags) bitmod('s', OBJ_CLOTH, f);
            if (sky) bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR);
        };
    };
    table(p47, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_LITANY_LAST}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
              {cloth(2, {}), line({WORD_LITANY_LAST}), PLACE_THREE_WAY_CHAMBER, {{0, 3342, 0}, {STOP, 3341, 0}}},
              {cloth(3, {OFLAG_CLOTH_BEATEN}), line({WORD_LITANY_LAST}), PLACE_THREE_WAY_CHAMBER,
               {{0, 3342, 0}, {STOP, 2224, 0}}},
              {cloth(3, {OFLAG_CLOTH_BEATEN, OFLAG_CLOTH_AWAKE}, false), line({WORD_LITANY_LAST}),
               PLACE_THREE_WAY_CHAMBER, {{STOP, 2229, 0}}},
              {cloth(1, {OFLAG_CLOTH_BEATEN, OFLAG_CLOTH_AWAKE}), line({WORD_LITANY_LAST}), PLACE_THREE_WAY_CHAMBER,
               {{STOP, 2222, 0}}},
              {cloth(0, {OFLAG_CLOTH_BEATEN, OFLAG_CLOTH_AWAKE}), line({WORD_LITANY_LAST}), PLACE_THREE_WAY_CHAMBER,
               {{STOP_ARG, 2223, 0}}},
              {[=] { set_ref(VAR_HERE, PLACE_SUMMIT); cloth(3, {OFLAG_CLOTH_BEATEN, OFLAG_CLOTH_AWAKE})(); },
               line({WORD_LITANY_LAST}), PLACE_SUMMIT,
               {{STOP, 2234, 0}}},
          });
    EXPECT_EQ(value[OBJ_CLOTH], 0);
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_CLOTH_GROUNDED));
    // The dusty cloth rolls itself up; the beaten one wakes and rises.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    cloth(2, {})();
    call(p47, line({WORD_LITANY_LAST}));
    EXPECT_EQ(value[OBJ_CLOTH], 0);
    EXPECT_FALSE(bitest(OBJ_CLOTH, OFLAG_CLOTH_AWAKE));
    EXPECT_EQ(value[2221], 1);
    EXPECT_GT(value[3342], 0);  // the cloth has heard its word: beating it now wakes it
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    cloth(3, {OFLAG_CLOTH_BEATEN})();
    call(p47, line({WORD_LITANY_LAST}));
    EXPECT_EQ(value[OBJ_CLOTH], 1);
    EXPECT_TRUE(bitest(OBJ_CLOTH, OFLAG_CLOTH_AWAKE));
    // Held, it must be put down first.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    cloth(3, {OFLAG_CLOTH_BEATEN, OFLAG_CLOTH_AWAKE})();
    carry(OBJ_CLOTH);
    EXPECT_EQ(call(p47, line({WORD_LITANY_LAST})).texts, texts({{STOP_ARG, 2223, 1}}));
}

TEST_F(Magic, TheMirrorWord) {
    const auto mirror_at = [](int ledge) {
        return [ledge] {
            set_ref(VAR_HERE, ledge);
            set_ref(VAR_THERE, ledge);
            location[OBJ_MIRROR] = PLACE_EAST_MIRROR_LEDGE;
            bitmod('s', OBJ_MIRROR, OFLAG_TWO_PLACES);
        };
    };
    table(p706, PLACE_THREE_WAY_CHAMBER,
          {
              {mirror_at(PLACE_EAST_MIRROR_LEDGE), line({WORD_REFLECT}), PLACE_WEST_MIRROR_LEDGE,
               {{STOP_ARG, 1571, 0}}},
              {mirror_at(PLACE_WEST_MIRROR_LEDGE), line({WORD_REFLECT}), PLACE_EAST_MIRROR_LEDGE,
               {{STOP_ARG, 1571, 0}}},
              {[=] { mirror_at(PLACE_EAST_MIRROR_LEDGE)(); location[OBJ_ATTACKER] = PLACE_WEST_MIRROR_LEDGE; },
               line({WORD_REFLECT}), PLACE_WEST_MIRROR_LEDGE,
               {{ARG, 1571, 1}, {STOP, OBJ_ATTACKER, 0}}},
              {[=] { mirror_at(PLACE_EAST_MIRROR_LEDGE)(); location[OBJ_ATTACKER] = PLACE_EAST_MIRROR_LEDGE; },
               line({WORD_REFLECT}), PLACE_WEST_MIRROR_LEDGE,
               {{TYPED, 2044, OBJ_ATTACKER}}},
              {[] { location[OBJ_PANE] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_REFLECT}), PLACE_THREE_WAY_CHAMBER,
               {{STOP, 1905, 0}}},
              {nullptr, line({WORD_REFLECT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1904, 0}}},
          });
    // From the east ledge the west one becomes free of creatures while the
    // east one is not; the move counts as no arrival.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    mirror_at(PLACE_EAST_MIRROR_LEDGE)();
    call(p706, line({WORD_REFLECT}));
    EXPECT_TRUE(bitest(PLACE_WEST_MIRROR_LEDGE, PFLAG_CREATURE_FREE));
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    // With a second word the fallback answers.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_PANE] = PLACE_THREE_WAY_CHAMBER;
    outcome o = call(p706, line({WORD_REFLECT, OBJ_PANE}));
    EXPECT_EQ(o.loop, 1);
    for (const said &t : o.texts) EXPECT_NE(t.text, 1905);
    // The noun of the same stem leaves the command to what follows.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    o = call(p706, "reflection");
    EXPECT_EQ(o.texts, texts{});
    EXPECT_EQ(o.loop, 0);
}

TEST_F(Magic, TheFlyWord) {
    const auto ready_at = [](int place) {
        return [place] {
            set_ref(VAR_HERE, place);
            location[OBJ_CLOTH] = place;
            value[OBJ_CLOTH] = 1;
            bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_AWAKE);
        };
    };
    table(p325, PLACE_THREE_WAY_CHAMBER,
          {
              {ready_at(PLACE_RIVER_BLUFF), line({WORD_FLY}), PLACE_RIVER_BLUFF, {{STOP, 1763, 0}}},
              {[=] { ready_at(PLACE_RIVER_BLUFF)(); bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_FLIGHT_TAKEN); }, line({WORD_FLY}),
               PLACE_OPEN_SKY, {{0, 2383, 0}}},
              {ready_at(PLACE_GALLERY_STEPS), line({WORD_FLY, OBJ_CLOTH}), PLACE_WEST_END_OF_GALLERY, {{0, 2458, 0}}},
              {ready_at(PLACE_WELL_HEAD), line({WORD_FLY}), PLACE_EAST_THICKET, {{0, 2460, 0}}},
              {ready_at(PLACE_CLIFF_PATH), line({WORD_FLY}), PLACE_RING_WALK_547, {{0, 2495, 0}}},
              {ready_at(PLACE_CHANGING_ROOM), line({WORD_FLY}), PLACE_CHANGING_ROOM, {{STOP, 2297, 0}}, 1, 1},
              {ready_at(PLACE_RING_WALK_550), line({WORD_FLY}), PLACE_RING_WALK_550, {{0, 2231, 0}, {0, 2654, 0}}},
              {ready_at(PLACE_THREE_WAY_CHAMBER), line({WORD_FLY}), PLACE_THREE_WAY_CHAMBER, {{0, 2231, 0}}},
              {[=] { ready_at(PLACE_GALLERY_STEPS)(); carry(OBJ_HEADING); }, line({WORD_FLY}), PLACE_GALLERY_STEPS,
               {{STOP, 2559, 0}}},
              {[=] { ready_at(PLACE_GALLERY_STEPS)(); carry(OBJ_FUNNEL); bitmod('s', OBJ_FUNNEL, OFLAG_NO_TRANSPORT); },
               line({WORD_FLY}), PLACE_WEST_END_OF_GALLERY,
               {{0, 2458, 0}}},
              {[=] { ready_at(PLACE_GALLERY_STEPS)(); carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 2; },
               line({WORD_FLY}), PLACE_WEST_END_OF_GALLERY,
               {{0, 2458, 0}}},
              {[] { location[OBJ_CLOTH] = PLACE_THREE_WAY_CHAMBER; value[OBJ_CLOTH] = 3; bitmod('s', OBJ_CLOTH,
              OFLAG_CLOTH_AWAKE); }, line({WORD_FLY}), PLACE_THREE_WAY_CHAMBER,
               {{STOP, 2232, 0}}},
              {[] { location[OBJ_CLOTH] = PLACE_THREE_WAY_CHAMBER; value[OBJ_CLOTH] = 2; }, line({WORD_FLY}),
               PLACE_THREE_WAY_CHAMBER, {{STOP, 2233, 0}}},
              {nullptr, line({WORD_FLY}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1805, 0}}},
              {nullptr, line({WORD_FLY, PLACE_DEPOSIT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1805, 0}}},
              {nullptr, line({WORD_FLY, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
          });
    // The flight from the bluff: the cloth waits at the ring, the sky counts
    // three turns.
    fresh_world(PLACE_RIVER_BLUFF);
    ready_at(PLACE_RIVER_BLUFF)();
    bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_FLIGHT_TAKEN);
    call(p325, line({WORD_FLY}));
    EXPECT_EQ(location[OBJ_CLOTH], PLACE_RING_WALK_547);
    EXPECT_EQ(value[PLACE_OPEN_SKY], 3);
    // Refused for what is carried, the cloth has gone slack already.
    for (const auto &load : std::vector<std::function<void()>>{
             [] { carry(OBJ_STATUETTE); bitmod('s', OBJ_STATUETTE, OFLAG_NO_TRANSPORT); },
             [] { carry(OBJ_VESSEL_LARGE); value[OBJ_VESSEL_LARGE] = 8; }}) {
        fresh_world(PLACE_GALLERY_STEPS);
        ready_at(PLACE_GALLERY_STEPS)();
        load();
        EXPECT_EQ(call(p325, line({WORD_FLY})).texts, texts({{STOP, 2496, 0}}));
        EXPECT_EQ(value[OBJ_CLOTH], 3);
        EXPECT_EQ(here(), PLACE_GALLERY_STEPS);
    }
    // "teleport" is answered as itself.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p325, "teleport").texts, texts({{STOP_ARG, 1806, 1}}));
}

TEST_F(Magic, TheSword_sThePortcullis_sAndTheVault_sWords) {
    table(p946, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { carry(OBJ_SWORD); value[OBJ_SWORD] = 1; }, line({WORD_LITANY_FIRST}), PLACE_THREE_WAY_CHAMBER,
               {{ARG, 1814, 0}}},
              {[] { location[OBJ_SWORD] = PLACE_THREE_WAY_CHAMBER; value[OBJ_SWORD] = 1; bitmod('s', VAR_GAME_FLAGS,
              VFLAG_GAME_FLAGS_CRY_HEARD); }, line({WORD_LITANY_FIRST}),
               PLACE_THREE_WAY_CHAMBER, {{ARG, 1814, 1}, {0, 1815, 0}}},
              {[] { location[OBJ_SWORD] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_LITANY_FIRST}),
               PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
          });
    EXPECT_EQ(location[OBJ_SWORD], PLACE_THREE_WAY_CHAMBER);  // still in its stone
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_SWORD);
    value[OBJ_SWORD] = 1;
    call(p946, line({WORD_LITANY_FIRST}));
    EXPECT_EQ(location[OBJ_SWORD], PLACE_GONE);
    EXPECT_EQ(location[OBJ_JEWEL], PLACE_THREE_WAY_CHAMBER);
    EXPECT_TRUE(bitest(OBJ_JEWEL, OFLAG_SEEN));

    table(p591, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { location[OBJ_PORTCULLIS] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_ISMARU}), PLACE_THREE_WAY_CHAMBER,
               {{STOP, 1617, 0}}},
              {[] { location[OBJ_PORTCULLIS] = PLACE_THREE_WAY_CHAMBER; value[OBJ_PORTCULLIS] = 1; },
               line({WORD_ISMARU}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_NOTHING_COMES, 0}}},
          });
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_PORTCULLIS] = PLACE_THREE_WAY_CHAMBER;
    bitmod('s', PLACE_THREE_WAY_CHAMBER, PFLAG_HINT_AVAILABLE);
    call(p591, line({WORD_ISMARU}));
    EXPECT_EQ(value[OBJ_PORTCULLIS], 1);
    EXPECT_EQ(value[PLACE_THREE_WAY_CHAMBER], 1);
    EXPECT_FALSE(bitest(PLACE_THREE_WAY_CHAMBER, PFLAG_HINT_AVAILABLE));

    // The vault words and the travel words away from their places.
    for (game_proc p : {p785, p519, p518, p63, p942, p847, p683}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        EXPECT_EQ(call(p, line({WORD_ISMARU})).texts, texts({{STOP, REPLY_NOTHING_COMES, 0}}));
    }
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p764, line({WORD_ZENDRY})).texts, texts({{STOP, 1339, 0}}));
}

}  // namespace
