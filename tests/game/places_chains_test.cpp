// The passage chains: their exits, look rows, the brute and the hornets,
// the deadly jump into the pit and the landing of what is thrown there,
// through the real command reader and dispatch up to the place procedure.
#include "places.h"

namespace {

using namespace game_test;

class Chains : public GameTest {};

std::vector<said> after(std::vector<said> first_said, const std::vector<said> &rest) {
    first_said.insert(first_said.end(), rest.begin(), rest.end());
    return first_said;
}

const std::function<void()> dark = [] { light(false); };

TEST_F(Chains, InclineToFlueExits) {
    // The incline runs north and south: no way up or down it but those.
    std::map<int, int> incline = {{WORD_SOUTH, PLACE_WRITING_JUNCTION}, {WORD_NORTH, PLACE_GUARDED_PASSAGE},
                                  {WORD_INCLINE, PLACE_GUARDED_PASSAGE}};
    EXPECT_EQ(exits(PLACE_INCLINE, nullptr, false), incline);
    incline[WORD_PASSAGE] = incline[WORD_TUNNEL] = incline[PLACE_CORRIDOR] = PLACE_GUARDED_PASSAGE;
    EXPECT_EQ(exits(PLACE_INCLINE, came_from(PLACE_WRITING_JUNCTION), true), incline);
    // The brute bars the way on while it is here.
    EXPECT_EQ(exits(PLACE_GUARDED_PASSAGE, nullptr, false),
              (std::map<int, int>{{WORD_SOUTH, PLACE_INCLINE}, {WORD_NORTH, PLACE_FLUE}, {PLACE_FLUE, PLACE_FLUE}}));
    EXPECT_EQ(exits(PLACE_GUARDED_PASSAGE, [] { set_location(OBJ_BRUTE, PLACE_GUARDED_PASSAGE); }, true),
              (std::map<int, int>{{WORD_SOUTH, PLACE_INCLINE}}));
    std::map<int, int> flue = {{WORD_EAST, PLACE_PIT_FORK}, {WORD_WEST, PLACE_GUARDED_PASSAGE}};
    EXPECT_EQ(exits(PLACE_FLUE, nullptr, false), flue);
    flue[WORD_PASSAGE] = flue[WORD_TUNNEL] = flue[PLACE_CORRIDOR] = PLACE_PIT_FORK;
    EXPECT_EQ(exits(PLACE_FLUE, came_from(PLACE_GUARDED_PASSAGE), false), flue);
}

TEST_F(Chains, OverThePitExits) {
    std::map<int, int> fork = {{WORD_NORTH, PLACE_FLUE}, {WORD_PASSAGE, PLACE_FLUE}, {PLACE_FLUE, PLACE_FLUE},
                               {WORD_WEST, PLACE_LABYRINTH_APPROACH}, {WORD_EAST, PLACE_MOUTH_OF_CRAWL}};
    EXPECT_EQ(exits(PLACE_PIT_FORK, nullptr, true), fork);
    // "Jump" alone is the jump into the pit; "go jump" is nothing.
    fork[WORD_JUMP] = PLACE_GONE;
    EXPECT_EQ(exits(PLACE_PIT_FORK, nullptr, false), fork);
    fork.erase(WORD_JUMP);
    fork[PLACE_PINNACLE] = PLACE_MOUTH_OF_CRAWL;  // the pinnacle word: on past the fork
    EXPECT_EQ(exits(PLACE_PIT_FORK, came_from(PLACE_LABYRINTH_APPROACH), true), fork);
    EXPECT_EQ(exits(PLACE_LABYRINTH_APPROACH, nullptr, false),
              (std::map<int, int>{{WORD_NORTH, PLACE_PIT_FORK}, {PLACE_PINNACLE, PLACE_PIT_FORK},
                                  {WORD_SOUTHEAST, PLACE_GATEWAY}, {WORD_TUNNEL, PLACE_GATEWAY},
                                                             {WORD_PASSAGE, PLACE_GATEWAY},
                                                             {PLACE_CORRIDOR, PLACE_GATEWAY},
                                                             {WORD_JUMP, PLACE_GONE}}));
    std::map<int, int> mouth = {{WORD_NORTH, PLACE_PIT_FORK}, {PLACE_PINNACLE, PLACE_PIT_FORK},
                                {WORD_PASSAGE, PLACE_PIT_FORK}, {PLACE_CORRIDOR, PLACE_PIT_FORK},
                                {WORD_TUNNEL, PLACE_PIT_FORK}, {WORD_IN, PLACE_CRAWL}, {WORD_NORTHEAST, PLACE_CRAWL},
                                {WORD_CRACK, PLACE_CRAWL}};
    mouth[WORD_JUMP] = PLACE_GONE;
    EXPECT_EQ(exits(PLACE_MOUTH_OF_CRAWL, nullptr, false), mouth);
    mouth.erase(WORD_JUMP);
    mouth[WORD_LIGHT] = PLACE_PIT_FORK;  // towards the light
    EXPECT_EQ(exits(PLACE_MOUTH_OF_CRAWL, nullptr, true), mouth);
}

TEST_F(Chains, CrawlExits) {
    std::map<int, int> crawl = {{WORD_SOUTHWEST, PLACE_MOUTH_OF_CRAWL}, {WORD_OUT, PLACE_MOUTH_OF_CRAWL},
                                {WORD_SOUTHEAST, PLACE_FUME_CRAWL}, {WORD_IN, PLACE_FUME_CRAWL}};
    EXPECT_EQ(exits(PLACE_CRAWL, nullptr, false), crawl);
    crawl[WORD_CRACK] = PLACE_FUME_CRAWL;
    EXPECT_EQ(exits(PLACE_CRAWL, came_from(PLACE_MOUTH_OF_CRAWL), true), crawl);
    const std::map<int, int> fumes = {{WORD_WEST, PLACE_CRAWL}, {WORD_CRACK, PLACE_CRAWL}, {WORD_OUT, PLACE_CRAWL},
                                      {WORD_SOUTH, PLACE_INNER_CRAWL}, {WORD_IN, PLACE_INNER_CRAWL},
                                      {WORD_PASSAGE, PLACE_INNER_CRAWL}};
    EXPECT_EQ(exits(PLACE_FUME_CRAWL, nullptr, false), fumes);
    // The hornets let no one on past them.
    EXPECT_EQ(exits(PLACE_FUME_CRAWL, [] { set_location(OBJ_NEST, PLACE_FUME_CRAWL); }, true),
              (std::map<int, int>{{WORD_WEST, PLACE_CRAWL}, {WORD_CRACK, PLACE_CRAWL}, {WORD_OUT, PLACE_CRAWL}}));
    EXPECT_EQ(exits(PLACE_INNER_CRAWL, nullptr, false),
              (std::map<int, int>{{WORD_NORTH, PLACE_FUME_CRAWL}, {WORD_OUT, PLACE_FUME_CRAWL},
                                  {WORD_PASSAGE, PLACE_FUME_CRAWL}, {WORD_SOUTH, PLACE_GLOW_END},
                                  {WORD_IN, PLACE_GLOW_END}, {WORD_CRAWL, PLACE_GLOW_END}}));
    EXPECT_EQ(exits(PLACE_GLOW_END, nullptr, true),
              (std::map<int, int>{{WORD_NORTH, PLACE_INNER_CRAWL}, {WORD_OUT, PLACE_INNER_CRAWL},
                                  {WORD_CRAWL, PLACE_INNER_CRAWL}}));
}

TEST_F(Chains, InclineToFlueRows) {
    const std::function<void()> brute = [] { set_location(OBJ_BRUTE, PLACE_GUARDED_PASSAGE); };
    check_place(PLACE_INCLINE, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_INCLINE, {{STOP_ARG, REPLY_CEILING, 10}}},
        {nullptr, line({WORD_LOOK, WORD_INCLINE}), PLACE_INCLINE, {{STOP, 2963, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_INCLINE, {}, 0},
    });
    check_place(PLACE_GUARDED_PASSAGE, {
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_GUARDED_PASSAGE, {{STOP, 2968, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_GUARDED_PASSAGE, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_PASSAGE}), PLACE_GUARDED_PASSAGE, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        {brute, line({WORD_NORTH}), PLACE_GUARDED_PASSAGE, {{STOP, 1591, 0}}},
        {brute, line({WORD_IN, PLACE_FLUE}), PLACE_GUARDED_PASSAGE, {{STOP, 1591, 0}}},
        // In the dark the brute kills whoever pushes at it.
        {both(brute, dark), line({WORD_GO, WORD_NORTH}), PLACE_GUARDED_PASSAGE, after({{0, 2091, 0}}, plain_death), 1,
         1},
    });
    check_place(PLACE_FLUE, {
        // "Read" alone reads the scrawl.
        {nullptr, line({WORD_READ}), PLACE_FLUE, {{STOP, 3192, 0}}},
        {nullptr, line({WORD_TALK, WORD_SCRAWL}), PLACE_FLUE, {{STOP, 3192, 0}}},
        {nullptr, line({WORD_TAKE, WORD_SCRAWL}), PLACE_FLUE, {}, 0},
        {nullptr, line({WORD_LOOK, OBJ_CHUTE}), PLACE_FLUE, {{STOP, 3190, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_MIRROR}), PLACE_FLUE, {{STOP, 3191, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_FLUE, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_FLUE}), PLACE_FLUE, {}, 0},
        {nullptr, line({WORD_CLIMB, OBJ_CHUTE}), PLACE_FLUE, {{STOP, 1851, 0}}},
        {nullptr, line({PLACE_FLUE}), PLACE_FLUE, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    // The chute is named: the second mark.
    fresh_world(PLACE_FLUE);
    at_place(line({WORD_TAKE, OBJ_CHUTE}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));
}

TEST_F(Chains, OverThePitRows) {
    const std::vector<said> jump = after({{0, 1637, 0}}, plain_death);
    const std::function<void()> lamp_lit = [] {
        carry(OBJ_LIGHT_SOURCE);
        value[OBJ_LIGHT_SOURCE] = 1;
        value[VAR_LIGHT_POWER] = 100;
    };
    for (int here : {PLACE_PIT_FORK, PLACE_LABYRINTH_APPROACH, PLACE_MOUTH_OF_CRAWL}) {
        check_place(here, {
            {nullptr, line({WORD_LOOK, PLACE_PIT}), here, {{STOP, 2964, 0}}},
            {nullptr, line({WORD_LOOK, WORD_PEBBLES}), here, {{STOP, 2965, 0}}},
            {nullptr, line({WORD_LOOK, PLACE_PINNACLE}), here,
             {{STOP_ARG, 2967, here == PLACE_PIT_FORK ? 0 : here == PLACE_LABYRINTH_APPROACH ? 1 : 2}}},
            {nullptr, line({WORD_DOWN}), here, {{STOP, 3442, 0}}},
            {nullptr, line({WORD_CLIMB, WORD_DOWN}), here, {{STOP, 3442, 0}}},
            // The jump into the pit, alone or down it; the lamp goes with
            // the one who falls.
            {nullptr, line({WORD_JUMP}), PLACE_GONE, jump, 1, 1},
            {nullptr, line({WORD_JUMP, PLACE_PIT}), PLACE_GONE, jump, 1, 1},
            {lamp_lit, line({WORD_JUMP, WORD_DOWN}), PLACE_GONE, after({{0, 1636, 0}}, plain_death), 1, 1},
            {nullptr, line({WORD_JUMP, WORD_NORTH}), here, {}, 0},
        });
        // Whatever is thrown from here is gone.
        fresh_world(here);
        at_place(line({WORD_TAKE, PLACE_PIT}));
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE) << here;
        EXPECT_EQ(value[VAR_LANDING_TEXT], 1671) << here;
        EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED)) << here;
    }
    check_place(PLACE_PIT_FORK, {
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_PIT_FORK, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    check_place(PLACE_LABYRINTH_APPROACH, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_LABYRINTH_APPROACH,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, PLACE_UNDERCROFT}), PLACE_LABYRINTH_APPROACH, {{STOP, 2966, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_LABYRINTH_APPROACH, {{STOP, 2966, 0}}},
    });
    check_place(PLACE_MOUTH_OF_CRAWL, {
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_MOUTH_OF_CRAWL, {{TYPED, 2952, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_LIGHT}), PLACE_MOUTH_OF_CRAWL, {{TYPED, 2952, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_MOUTH_OF_CRAWL,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    fresh_world(PLACE_PIT_FORK);
    lamp_lit();
    at_place(line({WORD_JUMP}));
    EXPECT_EQ(value[VAR_LIGHT_POWER], 0);
}

TEST_F(Chains, CrawlRows) {
    const std::function<void()> nest = [] { set_location(OBJ_NEST, PLACE_FUME_CRAWL); };
    const std::function<void()> bread = [] { carry(OBJ_BREAD); };
    check_place(PLACE_CRAWL, {
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_CRAWL, {}, 0},
    });
    check_place(PLACE_FUME_CRAWL, {
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_FUME_CRAWL, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {both(nest, bread), line({WORD_FEED, OBJ_NEST}), PLACE_FUME_CRAWL, {{STOP, 2014, 0}}},
        {both(nest, bread), line({WORD_THROW, OBJ_BREAD}), PLACE_FUME_CRAWL, {{STOP, 2014, 0}}},
        {nest, line({WORD_FEED, OBJ_NEST}), PLACE_FUME_CRAWL, {{STOP, 1755, 0}}},
        {bread, line({WORD_GIVE, OBJ_BREAD}), PLACE_FUME_CRAWL, {}, 0},
        // On past the nest: stung to death where the player stands.
        {nest, line({WORD_SOUTH}), PLACE_FUME_CRAWL, after({{0, 1573, 0}}, plain_death), 1, 1},
    });
    fresh_world(PLACE_FUME_CRAWL);
    nest();
    bread();
    at_place(line({WORD_GIVE, OBJ_BREAD}));
    EXPECT_EQ(location[OBJ_BREAD], PLACE_OFFSTAGE);
    check_place(PLACE_INNER_CRAWL, {
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_INNER_CRAWL, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    check_place(PLACE_GLOW_END, {
        {nullptr, line({WORD_LOOK, WORD_OUTCROP}), PLACE_GLOW_END, {{STOP, 3441, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_GLOW_END, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

TEST_F(Chains, TextsAreWritten) {
    for (int t : {1573, 1591, 1851, 2014, 2963, 2964, 2965, 2966, 3190, 3191, 3192, 3441, 3442})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int k : {0, 1, 2}) EXPECT_FALSE(wording({ARG, 2967, k}).empty()) << k;
    for (int place : {PLACE_INCLINE, PLACE_GUARDED_PASSAGE, PLACE_FLUE, PLACE_PIT_FORK, PLACE_LABYRINTH_APPROACH,
                      PLACE_MOUTH_OF_CRAWL, PLACE_CRAWL, PLACE_FUME_CRAWL, PLACE_INNER_CRAWL, PLACE_GLOW_END}) {
        EXPECT_FALSE(wording({SAY_DETAIL, place, 0}).empty()) << place;
        EXPECT_FALSE(wording({0, place, 0}).empty()) << place;
    }
}

// The ledge and the edge over the pit and the gap above the undercroft are
// answered by a closer look.
TEST_F(Chains, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_PIT_FORK, "examine ledge", {STOP, 2965, 0}},
        {PLACE_MOUTH_OF_CRAWL, "examine edge", {STOP, 2965, 0}},
        {PLACE_LABYRINTH_APPROACH, "examine gap", {STOP, 2966, 0}},
    };
    // The fume crawl's fumes are its stale air: a look about, which the
    // turn goes on to give.
    for (const char *typed : {"examine fumes", "examine air"}) {
        fresh_world(PLACE_FUME_CRAWL);
        const outcome o = at_place(typed);
        EXPECT_EQ(o.texts, std::vector<said>{}) << typed;
        EXPECT_EQ(o.loop, 0) << typed;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << typed;
    }
    expect_replies(cases);
}

// What the looks of the passage chains name: roofs, floors, walls and
// light as the looks tell them.
TEST_F(Chains, RoofsFloorsAndLightAsTheLooksTell) {
    expect_replies({
        {PLACE_INCLINE, "examine roof", {STOP_ARG, REPLY_CEILING, 10}},
        {PLACE_GUARDED_PASSAGE, "examine light", {STOP_ARG, 3512, 2}},
        {PLACE_FLUE, "examine roof", {STOP, 3190, 0}},
        {PLACE_PIT_FORK, "examine floor", {STOP, 2964, 0}},
        {PLACE_LABYRINTH_APPROACH, "examine floor", {STOP, 2966, 0}},
        {PLACE_CRAWL, "examine roof", {STOP_ARG, REPLY_CEILING, 0}},
        {PLACE_GLOW_END, "examine wall", {STOP, 3441, 0}},
    });
}

// Whole turns on what the looks name: no way up or down the incline, the
// ways followed as their words alone go (the passage asks which way, naming
// both), the scrawl read by the wall that bears it.
TEST_F(Chains, WhatTheLooksNameAnswersAsItIs) {
    expect_things({
        // The places the looks name are gone to the way they lie.
        {PLACE_LABYRINTH_APPROACH, "go to fork", {}, -1, PLACE_LABYRINTH_APPROACH},
        {PLACE_LABYRINTH_APPROACH, "go to labyrinth", {}, -1, PLACE_LABYRINTH_APPROACH},
        {PLACE_MOUTH_OF_CRAWL, "go to fork", {}, -1, PLACE_MOUTH_OF_CRAWL},
        {PLACE_CRAWL, "go to pit", {}, -1, PLACE_CRAWL},
        {PLACE_INCLINE, "climb up", {}, -1, PLACE_INCLINE},
        {PLACE_INCLINE, "climb down", {}, -1, PLACE_INCLINE},
        {PLACE_INCLINE, "follow passage", {SAY_ARG | SAY_ARGVAR, 3483, VAR_ARG2}, -1, PLACE_INCLINE},
        {PLACE_FLUE, "read wall", {STOP, 3192, 0}, -1, PLACE_FLUE},
        {PLACE_PIT_FORK, "follow rim", {}, -1, PLACE_PIT_FORK},
        {PLACE_PIT_FORK, "enter crawl", {}, -1, PLACE_PIT_FORK},
        {PLACE_LABYRINTH_APPROACH, "enter gateway", {}, -1, PLACE_LABYRINTH_APPROACH},
        {PLACE_MOUTH_OF_CRAWL, "enter crack", {}, -1, PLACE_CRAWL},
        {PLACE_GLOW_END, "follow crawl", {}, -1, PLACE_INNER_CRAWL},
    });
    // The crawl's roof brushes the back; the flue's chute is high in its roof.
    fresh_world(PLACE_CRAWL);
    EXPECT_FALSE(thing_of(PLACE_WELL_HEAD).far);
    fresh_world(PLACE_FLUE);
    EXPECT_TRUE(thing_of(OBJ_CHUTE).far);
}

// Where the looks place what they name: the fork, the mouth of the crawl,
// the pinnacle, the gateway and its arch, the glow and the crack are seen
// along the ways that reach them, never stood in or touched; the edge of
// the pit is the ground underfoot; the fumes are the crawl's air; the flue
// named at its foot is the place itself.
TEST_F(Chains, ThingsWhereTheLooksPlaceThem) {
    const std::vector<std::tuple<int, int, thing_where, int>> facts = {
        {PLACE_GUARDED_PASSAGE, WORD_LIGHT, WHERE_FAR, WORD_NORTH},
        {PLACE_FLUE, PLACE_FLUE, WHERE_AROUND, 0},
        {PLACE_PIT_FORK, WORD_OPENING, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_PIT_FORK, WORD_BRINK, WHERE_UNDERFOOT, 0},
        {PLACE_LABYRINTH_APPROACH, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_LABYRINTH_APPROACH, WORD_LEDGE, WHERE_UNDERFOOT, 0},
        {PLACE_LABYRINTH_APPROACH, PLACE_PINNACLE, WHERE_FAR, WORD_NORTH},
        {PLACE_LABYRINTH_APPROACH, PLACE_GATEWAY, WHERE_FAR, WORD_SOUTHEAST},
        {PLACE_LABYRINTH_APPROACH, WORD_ARCH, WHERE_FAR, WORD_SOUTHEAST},
        {PLACE_MOUTH_OF_CRAWL, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_MOUTH_OF_CRAWL, PLACE_PINNACLE, WHERE_FAR, WORD_NORTH},
        {PLACE_MOUTH_OF_CRAWL, WORD_LIGHT, WHERE_FAR, WORD_NORTH},
        {PLACE_MOUTH_OF_CRAWL, WORD_BRINK, WHERE_UNDERFOOT, 0},
        {PLACE_CRAWL, WORD_CRAWL, WHERE_AT_HAND, WORD_SOUTHWEST},
        {PLACE_INNER_CRAWL, WORD_LIGHT, WHERE_FAR, WORD_SOUTH},
        {PLACE_INNER_CRAWL, WORD_CRACK, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_INNER_CRAWL, WORD_PASSAGE, WHERE_AT_HAND, WORD_NORTH},
    };
    for (const auto &[place, word, where, lead] : facts) {
        fresh_world(place);
        const thing_here t = thing_of(word);
        EXPECT_EQ(t.where, where) << place << " " << spelling(word);
        EXPECT_EQ(t.lead[0], lead) << place << " " << spelling(word);
    }
    fresh_world(PLACE_FUME_CRAWL);
    EXPECT_EQ(thing_of(WORD_SPRAY).kind, KIND_AIR);
    // The fork looked at where one stands on it is a look about, not the
    // fork seen from along the rim.
    check_place(PLACE_PIT_FORK, {{nullptr, line({WORD_LOOK, PLACE_CROSSROADS}), PLACE_PIT_FORK, {}, 0}});
    check_place(PLACE_MOUTH_OF_CRAWL,
                {{nullptr, line({WORD_LOOK, PLACE_CROSSROADS}), PLACE_MOUTH_OF_CRAWL, {{STOP_ARG, 3527, 3}}}});
    // Ways out of reach are told, never walked: the pinnacle and the glow.
    expect_things({
        {PLACE_LABYRINTH_APPROACH, "climb pinnacle", {}, -1, PLACE_LABYRINTH_APPROACH},
        {PLACE_INNER_CRAWL, "follow glow", {}, -1, PLACE_INNER_CRAWL},
        {PLACE_INNER_CRAWL, "follow passage", {}, -1, PLACE_FUME_CRAWL},
    });
}

}  // namespace
