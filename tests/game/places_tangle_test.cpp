// The tangle: where each of the ten words leads from every cell, the onward
// words that name no way, and the far end where the automaton trades a
// canister of oil for the token.
#include "places.h"

namespace {

using namespace game_test;

class Tangle : public GameTest {};

constexpr int WORDS[] = {WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST,
                         WORD_NORTHWEST, WORD_UP, WORD_DOWN};

// Where words 745..752, 754 and 755 lead from each cell, in that order.
const std::map<int, std::array<int, 10>> CELLS = {
    {PLACE_TANGLE_362,
     {PLACE_TANGLE_372, PLACE_TANGLE_366, PLACE_TANGLE_370, PLACE_TANGLE_367, PLACE_TANGLE_364, PLACE_TANGLE_365,
      PLACE_TANGLE_371, PLACE_TANGLE_369, PLACE_TANGLE_368, PLACE_TANGLE_FORK}},
    {PLACE_TANGLE_363,
     {PLACE_TANGLE_365, PLACE_TANGLE_369, PLACE_TANGLE_366, PLACE_TANGLE_368, PLACE_FAR_END_OF_TANGLE, PLACE_TANGLE_364,
      PLACE_TANGLE_370, PLACE_TANGLE_367, PLACE_TANGLE_372, PLACE_TANGLE_371}},
    {PLACE_TANGLE_364,
     {PLACE_TANGLE_371, PLACE_TANGLE_368, PLACE_TANGLE_363, PLACE_TANGLE_365, PLACE_TANGLE_372, PLACE_TANGLE_367,
      PLACE_TANGLE_362, PLACE_TANGLE_366, PLACE_TANGLE_369, PLACE_TANGLE_370}},
    {PLACE_TANGLE_365,
     {PLACE_TANGLE_366, PLACE_TANGLE_370, PLACE_TANGLE_371, PLACE_TANGLE_363, PLACE_TANGLE_367, PLACE_TANGLE_369,
      PLACE_TANGLE_368, PLACE_TANGLE_362, PLACE_TANGLE_364, PLACE_TANGLE_372}},
    {PLACE_TANGLE_366,
     {PLACE_TANGLE_370, PLACE_TANGLE_367, PLACE_TANGLE_369, PLACE_TANGLE_372, PLACE_TANGLE_363, PLACE_TANGLE_368,
      PLACE_TANGLE_365, PLACE_TANGLE_371, PLACE_TANGLE_362, PLACE_TANGLE_364}},
    {PLACE_TANGLE_367,
     {PLACE_TANGLE_364, PLACE_TANGLE_362, PLACE_TANGLE_368, PLACE_TANGLE_366, PLACE_TANGLE_370, PLACE_TANGLE_363,
      PLACE_TANGLE_372, PLACE_TANGLE_365, PLACE_TANGLE_371, PLACE_TANGLE_369}},
    {PLACE_TANGLE_368,
     {PLACE_TANGLE_362, PLACE_TANGLE_371, PLACE_TANGLE_367, PLACE_TANGLE_364, PLACE_TANGLE_366, PLACE_TANGLE_370,
      PLACE_TANGLE_369, PLACE_TANGLE_372, PLACE_TANGLE_363, PLACE_TANGLE_365}},
    {PLACE_TANGLE_369,
     {PLACE_TANGLE_363, PLACE_TANGLE_372, PLACE_TANGLE_362, PLACE_TANGLE_371, PLACE_TANGLE_368, PLACE_TANGLE_366,
      PLACE_TANGLE_364, PLACE_TANGLE_370, PLACE_TANGLE_365, PLACE_TANGLE_367}},
    {PLACE_TANGLE_370,
     {PLACE_TANGLE_369, PLACE_TANGLE_364, PLACE_TANGLE_372, PLACE_TANGLE_362, PLACE_TANGLE_365, PLACE_TANGLE_371,
      PLACE_TANGLE_363, PLACE_TANGLE_368, PLACE_TANGLE_367, PLACE_TANGLE_366}},
    {PLACE_TANGLE_371,
     {PLACE_TANGLE_368, PLACE_TANGLE_365, PLACE_TANGLE_364, PLACE_TANGLE_370, PLACE_TANGLE_369, PLACE_TANGLE_372,
      PLACE_TANGLE_367, PLACE_TANGLE_363, PLACE_TANGLE_366, PLACE_TANGLE_362}},
    {PLACE_TANGLE_372,
     {PLACE_TANGLE_367, PLACE_TANGLE_363, PLACE_TANGLE_365, PLACE_TANGLE_369, PLACE_TANGLE_371, PLACE_TANGLE_362,
      PLACE_TANGLE_366, PLACE_TANGLE_364, PLACE_TANGLE_370, PLACE_TANGLE_368}},
};

TEST_F(Tangle, EveryCellsWays) {
    for (const auto &[cell, to] : CELLS) {
        std::map<int, int> want;
        for (size_t i = 0; i < to.size(); i++) want[WORDS[i]] = to[i];
        EXPECT_EQ(exits(cell, nullptr, false), want) << cell;
        EXPECT_EQ(exits(cell, nullptr, true), want) << cell;
    }
    const std::map<int, int> far_end = {{WORD_NORTH, PLACE_TANGLE_363}, {WORD_OUT, PLACE_TANGLE_363},
                                        {WORD_PASSAGE, PLACE_TANGLE_363}, {WORD_TUNNEL, PLACE_TANGLE_363},
                                        {PLACE_CORRIDOR, PLACE_TANGLE_363}};
    EXPECT_EQ(exits(PLACE_FAR_END_OF_TANGLE, nullptr, false), far_end);
    EXPECT_EQ(exits(PLACE_FAR_END_OF_TANGLE, nullptr, true), far_end);
}

TEST_F(Tangle, CellRows) {
    check_place(PLACE_TANGLE_366, {
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_TANGLE_366, {{STOP, 2962, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_TANGLE_366, {{STOP, 2962, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_TANGLE_366, {}, 0},
        {nullptr, line({WORD_TUNNEL}), PLACE_TANGLE_366, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        {nullptr, line({WORD_GO, PLACE_CORRIDOR}), PLACE_TANGLE_366, {{STOP_ARG, 2904, WORD_PASSAGE}}},
        // Not a way of the tangle: left to the word procedures.
        {nullptr, line({WORD_GO, WORD_IN}), PLACE_TANGLE_366, {}, 0},
        {nullptr, line({WORD_TAKE, WORD_PASSAGE}), PLACE_TANGLE_366, {}, 0},
    });
    fresh_world(PLACE_TANGLE_366);
    at_place(line({WORD_TAKE, WORD_PASSAGE}));
    EXPECT_TRUE(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED));
}

TEST_F(Tangle, FarEndRows) {
    const std::vector<said> plate = {{0, 3295, 0}, {STOP, 3331, 0}};
    check_place(PLACE_FAR_END_OF_TANGLE, {
        // "Read" alone reads the automaton's plate, as does any name of it.
        {nullptr, line({WORD_READ}), PLACE_FAR_END_OF_TANGLE, plate},
        {nullptr, line({WORD_READ, WORD_MANUAL}), PLACE_FAR_END_OF_TANGLE, plate},
        {nullptr, line({WORD_LOOK, OBJ_SIGN}), PLACE_FAR_END_OF_TANGLE, plate},
        {nullptr, line({WORD_TAKE, OBJ_GLYPHS}), PLACE_FAR_END_OF_TANGLE, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_SLOT}), PLACE_FAR_END_OF_TANGLE, {{STOP, 3451, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BUTTON}), PLACE_FAR_END_OF_TANGLE, {{STOP, 3452, 0}}},
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_FAR_END_OF_TANGLE,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

// The token put down is taken by the automaton, which gives a canister of
// oil; the packet, its wrapper and the reliquary are left here; anything
// else, or one of them not carried, is left to the drop word.
TEST_F(Tangle, PuttingThingsDownAtTheFarEnd) {
    struct put_down {
        int verb, obj;
        std::vector<said> texts;
        int lies_at;
    };
    const put_down cases[] = {
        {WORD_DROP, OBJ_TOKEN, {{STOP, 1991, 0}}, PLACE_GONE},
        {WORD_PUT, OBJ_TOKEN, {{STOP, 1991, 0}}, PLACE_GONE},
        {WORD_DROP, OBJ_PACKET, {{TYPED, 1857, VAR_ARG2}}, 373},
        {WORD_PUT, OBJ_WRAPPER, {{TYPED, 1857, VAR_ARG2}}, 373},
        {WORD_DROP, OBJ_RELIQUARY, {{STOP, 3482, 0}}, 373},
        {WORD_DROP, OBJ_LIGHT_SOURCE, {}, PLACE_CARRIED},
    };
    for (const put_down &c : cases) {
        fresh_world(PLACE_FAR_END_OF_TANGLE);
        set_location(OBJ_AUTOMATON, PLACE_FAR_END_OF_TANGLE);
        carry(c.obj);
        outcome o = at_place(line({c.verb, c.obj}));
        EXPECT_EQ(o.texts, c.texts) << c.obj;
        EXPECT_EQ(o.loop, c.texts.empty() ? 0 : 1) << c.obj;
        EXPECT_EQ(location[c.obj], c.lies_at) << c.obj;
        const bool traded = c.obj == OBJ_TOKEN;
        EXPECT_EQ(location[OBJ_LIGHT_REFILL], traded ? PLACE_FAR_END_OF_TANGLE : PLACE_OFFSTAGE) << c.obj;
        EXPECT_EQ(bool(bitest(OBJ_LIGHT_REFILL, OFLAG_SEEN)), traded) << c.obj;
        EXPECT_EQ(value[OBJ_AUTOMATON], traded ? 1 : 0) << c.obj;
    }
    // The token lying here, not carried: nothing to trade.
    fresh_world(PLACE_FAR_END_OF_TANGLE);
    set_location(OBJ_TOKEN, PLACE_FAR_END_OF_TANGLE);
    EXPECT_EQ(at_place(line({WORD_DROP, OBJ_TOKEN})).texts, std::vector<said>{});
    EXPECT_EQ(location[OBJ_TOKEN], PLACE_FAR_END_OF_TANGLE);

    fresh_world(PLACE_FAR_END_OF_TANGLE);
    carry(OBJ_PACKET);
    at_place(line({WORD_DROP, OBJ_PACKET}));
    EXPECT_EQ(wording(said_log.back()), "You put the packet down by the automaton. It takes no notice.\n");
}


// The ways the looks name, with the verbs of going: each goes where its own
// word alone goes, through the place's own rows, or is refused where that
// goes nowhere ("take" is only taking).
TEST_F(Tangle, WaysTheLooksNameLeadWhereTheySay) {
    const std::vector<way_case> cases = {
        {PLACE_FAR_END_OF_TANGLE, nullptr, "follow passage", PLACE_TANGLE_363},
    };
    expect_ways(cases);
}

class TangleThings : public Tangle {};

constexpr said KIND_TAKE = {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2};
constexpr int TAKE_ROOM = 11, TAKE_FAR = 16;

TEST_F(TangleThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // The tangle is where one stands, and from its far end it lies off
        // north along the one passage.
        {PLACE_TANGLE_362, "take tangle", KIND_TAKE, TAKE_ROOM},
        {PLACE_FAR_END_OF_TANGLE, "take tangle", KIND_TAKE, TAKE_FAR},
        {PLACE_FAR_END_OF_TANGLE, "follow passage", {}, -1, PLACE_TANGLE_363},
    });
}

// The automaton's plate reads its two words, by the plate's own name too;
// from the far end the tangle lies back along the passage north, another
// place; in the cells the ways are ways.
TEST_F(Tangle, WhatTheFarEndShows) {
    fresh_world(PLACE_FAR_END_OF_TANGLE);
    const outcome o = turn("read plate");
    ASSERT_EQ(o.texts.size(), 2u);
    EXPECT_EQ(o.texts[0].text, 3295);
    EXPECT_EQ(o.texts[1].text, 3331);
    fresh_world(PLACE_FAR_END_OF_TANGLE);
    EXPECT_EQ(thing_of(PLACE_TANGLE_362).where, WHERE_ELSEWHERE);
    EXPECT_EQ(turn("enter tangle").place, PLACE_FAR_END_OF_TANGLE);
    fresh_world(PLACE_TANGLE_367);
    EXPECT_EQ(thing_of(WORD_EXITS).kind, KIND_WAY);
}

}  // namespace
