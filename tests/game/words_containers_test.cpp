// Emptying, stirring, washing, eating and burning.
#include "words_fixture.h"

namespace {

using namespace game_test;


using Containers = WordsTest;
using Eating = WordsTest;


// Emptying a container in hand; the vial still stoppered and the bundle
// go to the open word, and the turn ends whatever it said.
TEST_F(Containers, Emptying) {
    const said pour = {ARG | SAY_ARGVAR, 1370, VAR_RESULT}, from = {ARG | SAY_ARGVAR, 1371, VAR_VESSEL};
    run_cases(p261, {
        {"the jug of water", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_VESSEL_MEDIUM}, [] { vessel(OBJ_VESSEL_MEDIUM, 3); },
         {pour, from, {STOP, 1372, 0}}, 1,
         state_is(OBJ_VESSEL_MEDIUM, 2)},
        {"the empty cask", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_VESSEL_LARGE}, [] { vessel(OBJ_VESSEL_LARGE, 2); },
         {{TYPED, 1745, VAR_VESSEL}}, 1,
         nullptr},
        {"the jug lying here", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_VESSEL_MEDIUM},
         [] { vessel(OBJ_VESSEL_MEDIUM, 3, false); }, {{TYPED, 1513, VAR_ARG2}},
         1, state_is(OBJ_VESSEL_MEDIUM, 3)},
        {"the full waterskin", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_WATERSKIN}, [] { vessel(OBJ_WATERSKIN, 2); },
         {{STOP_ARG, 1802, 0}}, 1,
         state_is(OBJ_WATERSKIN, 0)},
        {"the empty waterskin", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_WATERSKIN}, [] { vessel(OBJ_WATERSKIN, 0); },
         {{TYPED, 1745, OBJ_WATERSKIN}}, 1, nullptr},
        {"the vial of water", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_VESSEL_SMALL}, [] { vessel(OBJ_VESSEL_SMALL, 3); },
         {pour, from, {STOP, LINE_BREAK, 0}}, 1,
         state_is(OBJ_VESSEL_SMALL, 2)},
        {"the flask", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_FLASK}, [] { carry(OBJ_FLASK); }, {{STOP, 1299, 0}}, 1,
         nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_EMPTY, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, REPLY_NO_SENSE, 0}}, 1, nullptr},
        {"alone", PLACE_FOOT_OF_HATCH, {WORD_EMPTY}, nullptr, {}, 0, nullptr},
    });
    for (int thing : {OBJ_VESSEL_SMALL, OBJ_BUNDLE}) {
        command_at(PLACE_FOOT_OF_HATCH, {WORD_EMPTY, thing});
        vessel(thing, 1);
        record<WORD_OPEN>();
        outcome o = call(p261);
        EXPECT_EQ(handed_to, std::vector<int>{WORD_OPEN}) << thing;
        EXPECT_EQ(o.loop, 1) << thing;
    }
}

// Stirring the cask and its ale; stirring around; the giant guards his
// ale.
TEST_F(Containers, Stirring) {
    run_cases(p894, {
        {"the cask of ale", PLACE_FOOT_OF_HATCH, {WORD_STIR, OBJ_VESSEL_LARGE}, [] { vessel(OBJ_VESSEL_LARGE, 5); },
         {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, nullptr},
        {"the empty cask", PLACE_FOOT_OF_HATCH, {WORD_STIR, OBJ_VESSEL_LARGE}, [] { vessel(OBJ_VESSEL_LARGE, 2); },
         {{TYPED, 2351, OBJ_VESSEL_LARGE}}, 1, nullptr},
        {"the ale in the cask", PLACE_FOOT_OF_HATCH, {WORD_STIR, OBJ_LIQUID_3},
         [] { vessel(OBJ_VESSEL_LARGE, 5, false); }, {{STOP, REPLY_CANNOT_DO_THAT, 0}}, 1, nullptr},
        {"the giant's ale", PLACE_FOOT_OF_HATCH, {WORD_STIR, OBJ_LIQUID_3},
         [] { here_(OBJ_GIANT); value[OBJ_GIANT] = 5; }, {{STOP, 2279, 0}}, 1,
         nullptr},
        {"around", PLACE_FOOT_OF_HATCH, {WORD_STIR, WORD_AROUND}, nullptr, {{STOP, 3394, 0}}, 1, nullptr},
        {"anything else", PLACE_FOOT_OF_HATCH, {WORD_STIR, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         LAST_REPLIES, 1, nullptr},
    });
}

// Washing a thing: the cask in its state of its own is rinsed where there
// is water; things are washed where there is water, by what they are.
TEST_F(Containers, WashingAThing) {
    // Whatever can be carried is washed; the lizard cannot.
    auto carriable = [](std::function<void()> f) -> std::function<void()> {
        return [f] {
            for (int o : {OBJ_VESSEL_LARGE, OBJ_RAG, OBJ_CLOTH, OBJ_MEDALLION, OBJ_LIGHT_SOURCE})
                flag(o, OFLAG_PORTABLE);
            if (f) f();
        };
    };
    std::vector<word_case> cases = {
        {"the sticky cask at a source", PLACE_VALLEY, {WORD_WASH, OBJ_VESSEL_LARGE},
         [] { source(); vessel(OBJ_VESSEL_LARGE, 1); },
         {{STOP, 2262, 0}}, 1, state_is(OBJ_VESSEL_LARGE, 2)},
        {"the sticky cask on the ring walk", PLACE_RING_WALK_548, {WORD_WASH, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 1); }, {{STOP, 2262, 0}}, 1,
         state_is(OBJ_VESSEL_LARGE, 2)},
        {"the sticky cask at the cottage", PLACE_DEPOSIT, {WORD_WASH, OBJ_VESSEL_LARGE},
         [] { source(); vessel(OBJ_VESSEL_LARGE, 1); },
         {{STOP, 2258, 0}}, 1, state_is(OBJ_VESSEL_LARGE, 1)},
        {"the sticky cask in the gallery", PLACE_MIDDLE_OF_GALLERY, {WORD_WASH, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 1); }, {{STOP, 3335, 0}}, 1,
         nullptr},
        {"the sticky cask, no water", PLACE_FOOT_OF_HATCH, {WORD_WASH, OBJ_VESSEL_LARGE},
         [] { vessel(OBJ_VESSEL_LARGE, 1); }, {{STOP_ARG, 2151, 1}}, 1,
         state_is(OBJ_VESSEL_LARGE, 1)},
        {"the clean cask", PLACE_VALLEY, {WORD_WASH, OBJ_VESSEL_LARGE}, [] { source(); vessel(OBJ_VESSEL_LARGE, 2); },
         {{STOP, 2260, 0}}, 1, nullptr},
        {"the oily rag", PLACE_VALLEY, {WORD_WASH, OBJ_RAG}, [] { source(); vessel(OBJ_RAG, 2); }, {{STOP, 2157, 0}}, 1,
         state_is(OBJ_RAG, 2)},
        {"the cloth, a treasure", PLACE_VALLEY, {WORD_WASH, OBJ_CLOTH},
         [] { source(); carry(OBJ_CLOTH); flag(OBJ_CLOTH, OFLAG_SCORING); },
         {{STOP_ARG, 2573, 1}}, 1, nullptr},
        {"the cloth", PLACE_VALLEY, {WORD_WASH, OBJ_CLOTH}, [] { source(); carry(OBJ_CLOTH); }, {{STOP_ARG, 2572, 0}},
         1, nullptr},
        {"the medallion", PLACE_VALLEY, {WORD_WASH, OBJ_MEDALLION}, [] { source(); carry(OBJ_MEDALLION); },
         {{STOP, 3374, 0}}, 1,
         nullptr},
        {"the lamp", PLACE_VALLEY, {WORD_WASH, OBJ_LIGHT_SOURCE}, [] { source(); carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 2156, 0}}, 1, nullptr},
        {"the stirred pool", PLACE_UPSTREAM_POOL, {WORD_WASH, OBJ_LIGHT_SOURCE},
         [] { source(); carry(OBJ_LIGHT_SOURCE); flag(OBJ_EEL, OFLAG_EEL_STIRRED); },
         {{STOP, 2158, 0}}, 1, nullptr},
        {"no water", PLACE_FOOT_OF_HATCH, {WORD_WASH, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP_ARG, 2151, 1}}, 1, nullptr},
        {"in the gallery", PLACE_MIDDLE_OF_GALLERY, {WORD_WASH, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 1365, 0}}, 1, nullptr},
        {"not here", PLACE_VALLEY, {WORD_WASH, OBJ_LIGHT_SOURCE}, source, LAST_REPLIES, 1, nullptr},
        {"not portable", PLACE_VALLEY, {WORD_WASH, OBJ_LIZARD}, [] { source(); here_(OBJ_LIZARD); }, LAST_REPLIES, 1,
         nullptr},
    };
    for (word_case &c : cases) c.setup = carriable(c.setup);
    run_cases(p900, cases);
}

// Washing alone: the stirred upstream pool settles, once; then the replies
// by place.
TEST_F(Containers, WashingAlone) {
    command_at(PLACE_UPSTREAM_POOL, {WORD_WASH});
    source();
    flag(OBJ_EEL, OFLAG_EEL_STIRRED);
    bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED);
    value[PLACE_UPSTREAM_POOL] = 3;
    vessel(OBJ_RAG, 2, false);
    outcome o = call(p900);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2147, 0}}));
    EXPECT_FALSE(bitest(OBJ_EEL, OFLAG_EEL_STIRRED));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_POOL_CHURNED));
    EXPECT_FALSE(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED));
    EXPECT_TRUE(bitest(PLACE_STREAM_GALLERY, PFLAG_HINT_AVAILABLE));
    EXPECT_TRUE(bitest(PLACE_UPSTREAM_POOL, PFLAG_HINT_AVAILABLE));
    EXPECT_EQ(value[PLACE_UPSTREAM_POOL], 0);
    EXPECT_EQ(value[OBJ_RAG], 1);
    o = call(p900, line({WORD_WASH}));
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP_ARG, 2149, 0}}));

    run_cases(p900, {
        {"in the fumes", PLACE_FUME_PASSAGE, {WORD_WASH}, nullptr, {{STOP, 2148, 0}}, 1, nullptr},
        {"by the falls", PLACE_MIDDLE_OF_FALLS, {WORD_WASH}, source, {{STOP_ARG, 2149, 1}}, 1, nullptr},
        {"water in hand", PLACE_FOOT_OF_HATCH, {WORD_WASH}, [] { vessel(OBJ_VESSEL_MEDIUM, 3); }, {{STOP, 2150, 0}}, 1,
         state_is(OBJ_VESSEL_MEDIUM, 3)},
        {"no water", PLACE_FOOT_OF_HATCH, {WORD_WASH}, nullptr, {{STOP_ARG, 2151, 0}}, 1, nullptr},
        {"around", PLACE_FOOT_OF_HATCH, {WORD_WASH, WORD_AROUND}, nullptr, {{STOP_ARG, 2151, 0}}, 1, nullptr},
    });
}

// Eating: the bread before the honeycake; the honeycake's strength; the
// guttering torch spoils it; the rest is refused.
TEST_F(Eating, Eating) {
    run_cases(p258, {
        {"alone, bread and honeycake near", PLACE_FOOT_OF_HATCH, {WORD_EAT},
         [] { here_(OBJ_BREAD); carry(OBJ_HONEYCAKE); }, {{STOP, 1362, 0}},
         1, [] { EXPECT_EQ(getloc(OBJ_BREAD), PLACE_OFFSTAGE); EXPECT_EQ(getloc(OBJ_HONEYCAKE), PLACE_CARRIED); }},
        {"the bread, the torch guttering", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_BREAD},
         [] { here_(OBJ_BREAD); carry_in(OBJ_TORCH, 2); },
         {{STOP, 2323, 0}}, 1, [] { EXPECT_EQ(getloc(OBJ_BREAD), PLACE_FOOT_OF_HATCH); }},
        {"the honeycake, the torch guttering", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_HONEYCAKE},
         [] { carry(OBJ_HONEYCAKE); carry_in(OBJ_TORCH, 2); },
         {{STOP, 2323, 0}}, 1, [] { EXPECT_EQ(value[VAR_CARRY_LIMIT], 7); }},
        {"the fruit", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_FRUIT}, [] { here_(OBJ_FRUIT); }, {{STOP, 2257, 0}}, 1,
         nullptr},
        {"nectar in the cask", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIQUID_4}, [] { vessel(OBJ_VESSEL_LARGE, 6); },
         {{STOP, 1361, 0}}, 1, nullptr},
        {"nectar, none", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIQUID_4}, nullptr,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, nullptr},
        {"nothing", PLACE_FOOT_OF_HATCH, {WORD_EAT}, nullptr, {{STOP, 1472, 0}}, 1, nullptr},
        // A creature, the plant or the creeper: answered as what it is
        // where the look names it (a plain reply, as the refusal is);
        // elsewhere nothing happens.
        {"the lizard", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIZARD},
         [] { here_(OBJ_LIZARD); flag(OBJ_LIZARD, OFLAG_ADDRESSABLE); },
         {{TYPED, 3296, VAR_ARG2}}, 1, [] { EXPECT_EQ(value[3296], 14); }},  // a creature's, first phrasing
        {"the lizard, not here", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIZARD},
         [] { flag(OBJ_LIZARD, OFLAG_ADDRESSABLE); }, {{STOP, 1360, 0}}, 1, nullptr},
        {"the plant here", PLACE_PLANT_HOLLOW, {WORD_EAT, OBJ_PLANT}, [] { here_(OBJ_PLANT); },
         {{TYPED, 3296, VAR_ARG2}}, 1, [] { EXPECT_EQ(value[3296], 2); }},  // a growing thing's
        {"the plant", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_PLANT}, nullptr, {{STOP, 1360, 0}}, 1, nullptr},
        // A place whose flag of the creatures' number is set is answered as
        // the place where the look names it, never "nothing happens".
        {"the place here, its flag set", PLACE_DEPOSIT, {WORD_EAT, PLACE_DEPOSIT},
         [] { bitmod('s', PLACE_DEPOSIT, PFLAG_HINT_AVAILABLE); }, {{TYPED, 3296, VAR_ARG2}}, 1, nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIGHT_SOURCE}, [] { carry(OBJ_LIGHT_SOURCE); },
         {{STOP, 1369, 0}}, 1, nullptr},
        {"the lamp, not here, named where it is a feature", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIGHT_SOURCE},
         [] { mark_feature(); },
         {{STOP, 1369, 0}}, 1, nullptr},
        {"the lamp, not here", PLACE_FOOT_OF_HATCH, {WORD_EAT, OBJ_LIGHT_SOURCE}, nullptr, {}, 0, nullptr},
    });
    // The honeycake gives the strength to carry six more, for a while.
    command_at(PLACE_QUIET_POCKET, {WORD_EAT, OBJ_HONEYCAKE});
    carry(OBJ_HONEYCAKE);
    bitmod('s', PLACE_QUIET_POCKET, PFLAG_HINT_AVAILABLE);
    set_ref(VAR_PHASE_PERIOD, OBJ_SUNSTONE);
    outcome o = call(p258);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, OBJ_HONEYCAKE, 0}}));
    // The honeycake's own description, read in its eaten state, tells of the
    // eating; read when the strength wears off (state 3), of that.
    EXPECT_NE(wording(o.texts[0]).find("You eat the honeycake"), std::string::npos);
    EXPECT_EQ(o.draws, 1);
    EXPECT_EQ(value[VAR_CARRY_LIMIT], 13);
    EXPECT_EQ(value[OBJ_HONEYCAKE], 2);
    EXPECT_EQ(getloc(OBJ_HONEYCAKE), PLACE_GONE);
    EXPECT_FALSE(bitest(PLACE_QUIET_POCKET, PFLAG_HINT_AVAILABLE));
    EXPECT_TRUE(within(value[VAR_STRENGTH_TURN], 128, 133));
    EXPECT_EQ(*bitword(VAR_STRENGTH_TURN), ref_mark);
    value[OBJ_HONEYCAKE] = 3;
    EXPECT_NE(wording({0, OBJ_HONEYCAKE, 0}).find("strength drains out"), std::string::npos);
}

// Burning needs the torch alight: it sets the snag going; without it the
// snag wants a flame; the ladder, the creeper, and the trees of the valley
// refuse.
TEST_F(Eating, Burning) {
    auto torch = [](int s) {
        return [s] { carry_in(OBJ_TORCH, s); flag(OBJ_TORCH, OFLAG_NOT_COUNTED); };
    };
    run_cases(p128, {
        {"the snag", PLACE_NEAR_END_OF_SNAG, {WORD_BURN, OBJ_SNAG},
         [=] { torch(5)(); here_(OBJ_SNAG); bitmod('s', PLACE_NEAR_END_OF_SNAG, PFLAG_HINT_AVAILABLE); },
         {{STOP, 2330, 0}}, 1,
         [] {
             EXPECT_EQ(value[OBJ_SNAG], 1);
             EXPECT_EQ(value[PLACE_NEAR_END_OF_SNAG], 1);
             EXPECT_TRUE(bitest(OBJ_SNAG, OFLAG_TWO_PLACES));
             EXPECT_EQ(value[OBJ_TORCH], 1);
             EXPECT_FALSE(bitest(OBJ_TORCH, OFLAG_NOT_COUNTED));
             EXPECT_FALSE(bitest(PLACE_NEAR_END_OF_SNAG, PFLAG_HINT_AVAILABLE));
         }},
        {"the snag, no flame", PLACE_NEAR_END_OF_SNAG, {WORD_BURN, OBJ_SNAG}, [=] { torch(1)(); here_(OBJ_SNAG); },
         {{STOP, 2521, 0}}, 1,
         state_is(OBJ_SNAG, 0)},
        {"alone by the snag", PLACE_NEAR_END_OF_SNAG, {WORD_BURN}, [] { here_(OBJ_SNAG); }, {{STOP, 2608, 0}}, 1,
         [] { EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN)); }},
        {"the ladder", PLACE_LADDER_HALL, {WORD_BURN, OBJ_LADDER}, torch(5), {{STOP, 1709, 0}}, 1, nullptr},
        {"the creeper", PLACE_CREEPER_HALL, {WORD_BURN, OBJ_CREEPER}, [=] { torch(5)(); here_(OBJ_CREEPER); },
         {{STOP, 2324, 0}}, 1, nullptr},
        {"the creeper from its top", PLACE_PLANT_RIM, {WORD_BURN, OBJ_CREEPER}, [=] { torch(5)(); here_(OBJ_FRONDS); },
         {{STOP_ARG, 2160, 0}},
         1, nullptr},
        {"a tree of the valley", PLACE_WESTERN_WOOD, {WORD_BURN, OBJ_TREE}, torch(5), {{STOP, 2325, 0}}, 1, nullptr},
        {"the lizard", PLACE_FOOT_OF_HATCH, {WORD_BURN, OBJ_LIZARD},
         [=] { torch(5)(); here_(OBJ_LIZARD); flag(OBJ_LIZARD, OFLAG_ADDRESSABLE); },
         {{STOP, 2326, 0}}, 1, nullptr},
        {"the lamp", PLACE_FOOT_OF_HATCH, {WORD_BURN, OBJ_LIGHT_SOURCE}, [=] { torch(5)(); carry(OBJ_LIGHT_SOURCE); },
         {{STOP, REPLY_NO_SENSE, 0}}, 1, nullptr},
        // Alone, with the torch alight and no snag: the tests of the second
        // word are made on no word at all.
        {"alone, the torch alight", PLACE_FOOT_OF_HATCH, {WORD_BURN}, torch(5), {{STOP, REPLY_NO_SENSE, 0}}, 1,
         nullptr},
    });
    // Burning without a flame is the eating word's business; eating the
    // snag is the burning word's, which does not hand it back.
    command_at(PLACE_FOOT_OF_HATCH, {WORD_BURN, OBJ_LIGHT_SOURCE});
    carry(OBJ_LIGHT_SOURCE);
    record<WORD_EAT>();
    call(p128);
    EXPECT_EQ(handed_to, std::vector<int>{WORD_EAT});
    command_at(PLACE_NEAR_END_OF_SNAG, {WORD_EAT, OBJ_SNAG});
    here_(OBJ_SNAG);
    outcome o = call(p258);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2521, 0}}));
}

}  // namespace
