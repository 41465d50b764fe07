// The honeycomb and the ledger cell: every cell's exits, the ways that
// close once the ledger cell has been seen or open only just after coming
// from a given cell, and the ledger's exchange.
#include "harness.h"

#include <set>

namespace {

using namespace game_test;

class Honeycomb : public GameTest {};

using exit_map = std::map<int, int>;

// Each cell's ways out, with the ledger cell not yet seen and the player
// come from nowhere in particular.
const std::map<int, exit_map> CELLS = {
    {PLACE_HONEYCOMB_651, {{WORD_NORTHWEST, PLACE_HONEYCOMB_652}, {WORD_NORTHEAST, PLACE_HONEYCOMB_653},
        {WORD_SOUTHEAST, PLACE_LONG_CORRIDOR_647}}},
    {PLACE_HONEYCOMB_652, {{WORD_SOUTHEAST, PLACE_HONEYCOMB_651}}},
    {PLACE_HONEYCOMB_653, {{WORD_SOUTHWEST, PLACE_HONEYCOMB_651}, {WORD_NORTHEAST, PLACE_HONEYCOMB_654},
        {WORD_NORTHWEST, PLACE_HONEYCOMB_656}}},
    {PLACE_HONEYCOMB_654, {{WORD_NORTHEAST, PLACE_HONEYCOMB_655}, {WORD_SOUTHWEST, PLACE_HONEYCOMB_653}}},
    {PLACE_HONEYCOMB_655, {{WORD_SOUTHWEST, PLACE_HONEYCOMB_654}}},
    {PLACE_HONEYCOMB_656, {{WORD_SOUTHEAST, PLACE_HONEYCOMB_653}, {WORD_NORTHWEST, PLACE_HONEYCOMB_657}, {WORD_WEST,
        PLACE_HONEYCOMB_658}}},
    {PLACE_HONEYCOMB_657, {{WORD_SOUTHEAST, PLACE_HONEYCOMB_656}, {WORD_EAST, PLACE_HONEYCOMB_655}}},
    {PLACE_HONEYCOMB_658, {{WORD_SOUTH, PLACE_HONEYCOMB_652}, {WORD_SOUTHWEST, PLACE_HONEYCOMB_661}, {WORD_WEST,
        PLACE_HONEYCOMB_659}, {WORD_NORTH, PLACE_HONEYCOMB_657}}},
    {PLACE_HONEYCOMB_659, {{WORD_EAST, PLACE_HONEYCOMB_658}, {WORD_WEST, PLACE_HONEYCOMB_660}}},
    {PLACE_HONEYCOMB_660, {{WORD_EAST, PLACE_HONEYCOMB_659}}},
    {PLACE_HONEYCOMB_661, {{WORD_NORTHEAST, PLACE_HONEYCOMB_658}, {WORD_SOUTHWEST, PLACE_HONEYCOMB_662}, {WORD_WEST,
        PLACE_HONEYCOMB_663}}},
    {PLACE_HONEYCOMB_662, {{WORD_NORTHWEST, PLACE_HONEYCOMB_661}, {WORD_EAST, PLACE_HONEYCOMB_651}}},
    {PLACE_HONEYCOMB_663, {{WORD_EAST, PLACE_HONEYCOMB_661}, {WORD_WEST, PLACE_HONEYCOMB_664}, {WORD_NORTHWEST,
        PLACE_HONEYCOMB_665}}},
    {PLACE_HONEYCOMB_664, {{WORD_EAST, PLACE_HONEYCOMB_663}, {WORD_SOUTHWEST, PLACE_HONEYCOMB_662}}},
    {PLACE_HONEYCOMB_665, {{WORD_NORTHEAST, PLACE_HONEYCOMB_666}, {WORD_SOUTHEAST, PLACE_HONEYCOMB_663},
        {WORD_SOUTHWEST, PLACE_HONEYCOMB_668}, {WORD_NORTHWEST, PLACE_HONEYCOMB_669}}},
    {PLACE_HONEYCOMB_666, {{WORD_SOUTHWEST, PLACE_HONEYCOMB_665}, {WORD_NORTHWEST, PLACE_HONEYCOMB_667}}},
    {PLACE_HONEYCOMB_667, {{WORD_SOUTHEAST, PLACE_HONEYCOMB_666}, {WORD_WEST, PLACE_LEDGER_CELL}}},
    {PLACE_HONEYCOMB_668, {{WORD_NORTHEAST, PLACE_HONEYCOMB_665}}},
    {PLACE_HONEYCOMB_669, {{WORD_SOUTHEAST, PLACE_HONEYCOMB_665}}},
    {PLACE_LEDGER_CELL, {{WORD_EAST, PLACE_HONEYCOMB_667}}},
};

TEST_F(Honeycomb, EveryCellsExits) {
    for (const auto &[cell, want] : CELLS) {
        EXPECT_EQ(exits(cell, nullptr, false), want) << cell;
        EXPECT_EQ(exits(cell, nullptr, true), want) << cell;
    }
}

TEST_F(Honeycomb, WaysThatDependOnTheLedgerCellAndTheWayIn) {
    auto seen = [] { bitmod('s', PLACE_LEDGER_CELL, PFLAG_VISITED); };
    exit_map at_658 = CELLS.at(PLACE_HONEYCOMB_658), at_662 = CELLS.at(PLACE_HONEYCOMB_662);
    at_658.erase(WORD_SOUTH);
    at_662.erase(WORD_EAST);
    EXPECT_EQ(exits(PLACE_HONEYCOMB_658, seen, false), at_658);
    EXPECT_EQ(exits(PLACE_HONEYCOMB_662, seen, false), at_662);

    exit_map at_666 = CELLS.at(PLACE_HONEYCOMB_666), at_667 = CELLS.at(PLACE_HONEYCOMB_667);
    at_666[WORD_EAST] = PLACE_HONEYCOMB_657;
    at_667[WORD_EAST] = PLACE_HONEYCOMB_655;
    EXPECT_EQ(exits(PLACE_HONEYCOMB_666, [] { set_ref(VAR_THERE, PLACE_HONEYCOMB_665); }, false), at_666);
    EXPECT_EQ(exits(PLACE_HONEYCOMB_667, [] { set_ref(VAR_THERE, PLACE_HONEYCOMB_666); }, false), at_667);
}

TEST_F(Honeycomb, JumpCountsAsGo) {
    fresh_world(PLACE_HONEYCOMB_651);
    EXPECT_EQ(at_place(line({WORD_JUMP, WORD_NORTHEAST})).place, PLACE_HONEYCOMB_653);
}

// The pre-rows of five cells come before their look block.
TEST_F(Honeycomb, PreRowsBeforeTheLook) {
    for (int cell : {PLACE_HONEYCOMB_651, PLACE_HONEYCOMB_652, PLACE_HONEYCOMB_656, PLACE_HONEYCOMB_657,
        PLACE_HONEYCOMB_658}) {
        check_place(cell, {
            {nullptr, line({WORD_LOOK, WORD_TILES}), cell, {{STOP, 3033, 0}}},
            {nullptr, line({WORD_TAKE, WORD_COLUMNS}), cell, {{STOP, 3035, 0}}},
        });
    }
    check_place(PLACE_HONEYCOMB_653, {{nullptr, line({WORD_TAKE, WORD_COLUMNS}), PLACE_HONEYCOMB_653, {}, 0}});
}

// The ledger's exchange: read it (1), take it (2, with the offer pending),
// accept the offer (3); the offer lapses after one command.
TEST_F(Honeycomb, LedgerExchange) {
    auto at_state = [](int exchange, int ledger) {
        return [exchange, ledger] {
            value[VAR_EXCHANGE_STATE] = exchange;
            value[OBJ_LEDGER] = ledger;
            set_location(OBJ_LEDGER, PLACE_LEDGER_CELL);
        };
    };
    check_place(PLACE_LEDGER_CELL, {
        {at_state(0, 0), line({WORD_READ, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{STOP, 2784, 0}}},
        {at_state(0, 0), line({WORD_OPEN, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{STOP, 2784, 0}}},
        {at_state(0, 0), line({WORD_LOOK, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{STOP, 2784, 0}}},
        {at_state(1, 0), line({WORD_TAKE, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{0, 2782, 0}}},
        {at_state(0, 0), line({WORD_TAKE, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{0, 2782, 0}}},
        // The offer is answered "no" (857, or "n" read as north) to win.
        {at_state(2, 2), line({WORD_DECLINE}), PLACE_LEDGER_CELL, {{STOP, 3397, 0}}},
        {at_state(2, 2), line({WORD_ACCEPT}), PLACE_LEDGER_CELL, {{STOP, 3477, 0}}},
        {at_state(3, 1), line({WORD_TAKE, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{STOP, 3398, 0}}},
        {at_state(0, 0), line({WORD_PULL, OBJ_LEDGER}), PLACE_LEDGER_CELL, {{TYPED, 2783, VAR_ARG1}}},
        {at_state(0, 0), line({WORD_LOOK, WORD_WALL}), PLACE_LEDGER_CELL, {{STOP, 3429, 0}}},
    });
    struct step {
        int exchange, ledger;
        std::string command;
        int exchange_after, ledger_after;
    };
    const step steps[] = {
        {0, 0, line({WORD_READ, OBJ_LEDGER}), 1, 0},
        {1, 0, line({WORD_TAKE, OBJ_LEDGER}), 2, 2},
        {2, 2, line({WORD_LOOK}), 2, 1},        // the offer lapses
        {2, 2, line({WORD_DECLINE}), 3, 1},
        {2, 2, line({WORD_ACCEPT}), 2, 1},
        {0, 0, line({WORD_TAKE, OBJ_LEDGER}), 0, 0},  // nothing read, nothing offered
    };
    for (const step &s : steps) {
        fresh_world(PLACE_LEDGER_CELL);
        at_state(s.exchange, s.ledger)();
        at_place(s.command);
        EXPECT_EQ(value[VAR_EXCHANGE_STATE], s.exchange_after) << s.command;
        EXPECT_EQ(value[OBJ_LEDGER], s.ledger_after) << s.command;
    }
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Honeycomb, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_CHUTE_HEAD, OBJ_CHUTE, 3043}, {PLACE_RUNE_DOOR, WORD_UP, 2996}, {PLACE_RUNE_DOOR, WORD_ARCH, 2996},
        {PLACE_THRESHOLD, WORD_TILES, 3033}, {PLACE_LONG_CORRIDOR_642, WORD_TILES, 3033}, {PLACE_LONG_CORRIDOR_648,
            WORD_TILES, 3033}, {PLACE_LONG_CORRIDOR_643, WORD_DOORWAY, 3040}, {PLACE_LONG_CORRIDOR_649, WORD_DOORWAY,
                3041},
        {PLACE_GALLERY_FORK, OBJ_MARKS, 3263}, {PLACE_GALLERY_SPLIT, OBJ_RIFT, REPLY_STANDING_IN},
        {PLACE_UPPER_BEND, WORD_BEND,
            REPLY_STANDING_IN},
        {PLACE_LONG_CORRIDOR_650, WORD_BRINK, REPLY_STANDING_ON},
        {PLACE_LONG_CORRIDOR_650, WORD_SAND, REPLY_NOTHING_ODD},
        {PLACE_LONG_CORRIDOR_650, WORD_DOWN, REPLY_LOOK_DOWN}, {PLACE_ROPE_TOP, WORD_DOWN, REPLY_LOOK_DOWN},
        {PLACE_CHUTE_HEAD, WORD_DOWN,
            3042},
    });
}

// Every cell of the honeycomb answers what the cells' shared look names
// alike: the tiles, the columns, and the honeycomb and its openings with
// one reply that cycles through its wordings.
TEST_F(Honeycomb, CellsAnswerTheirSharedLookAlike) {
    for (int cell = PLACE_HONEYCOMB_651; cell <= PLACE_HONEYCOMB_669; cell++)
        expect_replies({
            {cell, "examine tiles", {STOP, 3033, 0}},
            {cell, "examine columns", {STOP, 3036, 0}},
            {cell, "examine honeycomb", {STOP, 3264, 0}},
            {cell, "examine openings", {STOP, 3264, 0}},
        });
    // Four wordings in turn, then the first again, with no draw.
    fresh_world(PLACE_HONEYCOMB_660);
    const int32_t seed = rseed;
    std::vector<std::string> said_in_turn;
    for (int i = 0; i < 5; i++) {
        said_in_turn.push_back(wording({0, 3264, 0}));
        say(0, 3264, 0);
        zap_text();
    }
    EXPECT_EQ(std::set<std::string>(said_in_turn.begin(), said_in_turn.begin() + 4).size(), 4u);
    EXPECT_EQ(said_in_turn[4], said_in_turn[0]);
    EXPECT_EQ(rseed, seed);
}

// What the looks of the galleries, the corridor and the ledger cell name of
// what lies beyond them is answered where it is named.
TEST_F(Honeycomb, ThingsTheLooksNameAnswer) {
    expect_replies({
        {PLACE_DEAD_GALLERY, "examine fork", {STOP_ARG, 3263, 0}},
        {PLACE_GALLERY_SPLIT, "examine shaft", {STOP_ARG, 3263, 1}},
        {PLACE_LONG_CORRIDOR_650, "examine cliff", {STOP_ARG, 3263, 2}},
        {PLACE_LONG_CORRIDOR_650, "examine ledge", {STOP_ARG, 3263, 2}},
        {PLACE_LONG_CORRIDOR_650, "examine water", {STOP_ARG, 3263, 3}},
        {PLACE_LONG_CORRIDOR_647, "examine honeycomb", {STOP_ARG, 3263, 4}},
        {PLACE_LEDGER_CELL, "examine honeycomb", {STOP_ARG, 3263, 5}},
        {PLACE_LEDGER_CELL, "examine shelves", {STOP_ARG, 3263, 6}},
        {PLACE_RUNE_DOOR, "examine basin", {STOP_ARG, 2490, 1}},
        {PLACE_CARVED_CELL, "examine paths", {STOP, 2538, 0}},
        {PLACE_THRESHOLD, "examine glow", {STOP, 3037, 0}},
        {PLACE_LONG_CORRIDOR_642, "examine glow", {STOP, 3037, 0}},
        {PLACE_THRESHOLD, "examine gap", {STOP, 3040, 0}},
    });
    // The corridor, the galleries and the rope's brink are the place itself.
    const struct {
        int place;
        const char *typed;
    } look_about[] = {{PLACE_LONG_CORRIDOR_642, "examine corridor"}, {PLACE_LONG_CORRIDOR_649, "examine corridor"},
        {PLACE_LONG_CORRIDOR_650, "examine corridor"},
                      {PLACE_GALLERY_FORK, "examine galleries"}, {PLACE_DEAD_GALLERY, "examine gallery"},
                          {PLACE_ROPE_TOP, "examine brink"}};
    for (const auto &c : look_about) {
        fresh_world(c.place);
        EXPECT_TRUE(at_place(c.typed).texts.empty()) << c.place << " " << c.typed;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << c.place << " " << c.typed;
    }
}

class LongCorridor : public GameTest {};

// What the looks behind the rune door and along the corridor name, for
// every verb: walls, stone and floors as the looks tell them; the features
// the corridor's rule turned away get the verb's own reply; the glyphwork
// is too high to read.
TEST_F(LongCorridor, VerbsOnWhatTheLooksName) {
    expect_replies({
        {PLACE_LONG_CORRIDOR_643, "examine walls", {STOP, 3429, 0}},
        {PLACE_LONG_CORRIDOR_646, "examine stone", {STOP, 3429, 0}},
        {PLACE_LONG_CORRIDOR_644, "examine floor", {STOP, 3040, 0}},
        {PLACE_LONG_CORRIDOR_649, "examine floor", {STOP, 3041, 0}},
        {PLACE_LONG_CORRIDOR_642, "take walls", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_LONG_CORRIDOR_642, "climb buttresses", {TYPED, REPLY_CLIMB_BY_KIND, VAR_ARG2}},
        {PLACE_LONG_CORRIDOR_643, "take light", {TYPED, REPLY_TAKE_BY_KIND, VAR_ARG2}},
        {PLACE_THRESHOLD, "examine floor", {STOP, 3040, 0}},
        {PLACE_THRESHOLD, "examine stone", {STOP_ARG, 3263, 8}},
        {PLACE_HONEYCOMB_653, "examine floor", {STOP, 3033, 0}},
        {PLACE_HONEYCOMB_653, "examine stone", {STOP, 3038, 0}},
        {PLACE_LEDGER_CELL, "examine stone", {STOP_ARG, 3263, 6}},
        {PLACE_GALLERY_FORK, "examine walls", {STOP_ARG, 3263, 7}},
        {PLACE_DEAD_GALLERY, "examine floor", {STOP, 3050, 0}},
        {PLACE_CARVED_CELL, "examine walls", {STOP, 3052, 0}},
        {PLACE_RUNE_DOOR, "read glyphwork", {STOP, 2996, 0}},
        {PLACE_RUNE_DOOR, "read ceiling", {STOP, 2996, 0}},
        // Water dripping or running out of sight is seen from afar (and,
        // for every other verb, out of reach: the things' table says so).
        {PLACE_ROPE_FOOT, "examine water", {STOP_ARG, 3263, 9}},
        {PLACE_LONG_CORRIDOR_650, "examine water", {STOP_ARG, 3263, 3}},
    });
    // The rune door's ceiling is far overhead: taken, the verb's reply to it.
    fresh_world(PLACE_RUNE_DOOR);
    EXPECT_TRUE(thing_of(PLACE_CEILING).far);
    const outcome ceiling = turn("take ceiling");
    ASSERT_EQ(ceiling.texts.size(), 1u);
    EXPECT_EQ(ceiling.texts.front().arg, VAR_ARG2);
    // Moving along the corridor is not taken for a verb on its features.
    check_place(PLACE_LONG_CORRIDOR_642, {{nullptr, "east", PLACE_LONG_CORRIDOR_643, {}}});
    // The fork's look holds for every way the player came in by.
    const std::string fork = wording({SAY_DETAIL, PLACE_GALLERY_FORK, 0});
    EXPECT_EQ(fork.find("the way you came"), std::string::npos);
}

// Whole turns on what the looks name behind the rune door, along the
// corridor and in the honeycomb: the ways go where their words alone go,
// or nowhere, the slab and the pick marks are read, the cells' walls are
// their own.
TEST_F(LongCorridor, WhatTheLooksNameAnswersAsItIs) {
    expect_things({
        // The places the looks name are gone to the way they lie.
        {PLACE_DEAD_GALLERY, "go to fork", {}, -1, PLACE_DEAD_GALLERY},
        {PLACE_RUNE_DOOR, "read slab", {STOP, 1880, 0}, -1, PLACE_RUNE_DOOR},
        {PLACE_GALLERY_FORK, "read marks", {STOP, 3552, 0}, -1, PLACE_GALLERY_FORK},
        {PLACE_GALLERY_SPLIT, "follow passage", {}, -1, PLACE_GALLERY_SPLIT},
        {PLACE_UPPER_BEND, "follow corridor", {}, -1, PLACE_CARVED_CELL},
        {PLACE_CHUTE_HEAD, "enter chute", {}, -1, PLACE_CHUTE_HEAD},
        {PLACE_ROPE_FOOT, "enter shaft", {}, -1, PLACE_ROPE_TOP},
        {PLACE_THRESHOLD, "follow corridor", {}, -1, PLACE_ROPE_FOOT},
        {PLACE_LONG_CORRIDOR_644, "follow corridor", {}, -1, PLACE_LONG_CORRIDOR_644},
        {PLACE_LONG_CORRIDOR_647, "enter honeycomb", {}, -1, PLACE_LONG_CORRIDOR_647},
        {PLACE_LONG_CORRIDOR_650, "follow ledge", {}, -1, PLACE_LONG_CORRIDOR_650},
        {PLACE_HONEYCOMB_653, "examine walls", {STOP, 3038, 0}, -1, PLACE_HONEYCOMB_653},
    });
    // The water heard but not seen is out of reach.
    for (int place : {PLACE_ROPE_FOOT, PLACE_LONG_CORRIDOR_650}) {
        fresh_world(place);
        EXPECT_TRUE(thing_of(OBJ_LIQUID_1).far) << place;
    }
    EXPECT_FALSE(wording({STOP, 3552, 0}).empty());
}


// The places and things the looks put beyond the player (the fork from the
// dead gallery, the shaft at the end of the split's passage, the threshold
// back west of the corridor, the honeycomb through the corridor's opening)
// are where the looks put them, and lead
// the way the looks say; the depths under the missing tiles are out of
// reach; the rope leads on to its other end. (The ledger cell is the last
// cell of the honeycomb, and its look says so.)
TEST_F(LongCorridor, WhatLiesBeyondIsWhereTheLookPutsIt) {
    const struct {
        int place, thing;
        thing_where where;
        int lead;
    } facts[] = {
        {PLACE_DEAD_GALLERY, PLACE_CROSSROADS, WHERE_ELSEWHERE, WORD_SOUTHWEST},
        {PLACE_GALLERY_SPLIT, WORD_STAIRWELL, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_GALLERY_SPLIT, WORD_PASSAGE, WHERE_BY_KIND, WORD_NORTH},
        {PLACE_LONG_CORRIDOR_642, PLACE_THRESHOLD, WHERE_ELSEWHERE, 0},
        {PLACE_LONG_CORRIDOR_647, WORD_MAZE, WHERE_ELSEWHERE, WORD_SOUTHWEST},
        {PLACE_LONG_CORRIDOR_647, WORD_OPENING, WHERE_BY_KIND, WORD_SOUTHWEST},
        {PLACE_THRESHOLD, WORD_DEPTHS, WHERE_FAR, 0},
        {PLACE_HONEYCOMB_651, WORD_DEPTHS, WHERE_FAR, 0},
        {PLACE_HONEYCOMB_669, WORD_DEPTHS, WHERE_FAR, 0},
        {PLACE_ROPE_TOP, WORD_ROPE, WHERE_BY_KIND, WORD_DOWN},
        {PLACE_ROPE_FOOT, WORD_ROPE, WHERE_BY_KIND, WORD_UP},
    };
    for (const auto &f : facts) {
        fresh_world(f.place);
        const thing_here t = thing_of(f.thing);
        if (f.where != WHERE_BY_KIND) {
            EXPECT_EQ(t.where, f.where) << f.place << " " << spelling(f.thing);
        }
        EXPECT_EQ(t.lead[0], f.lead) << f.place << " " << spelling(f.thing);
    }
    // No verb answers them as the place one stands in.
    const struct {
        int place;
        const char *typed;
    } turns[] = {
        {PLACE_DEAD_GALLERY, "touch fork"},        {PLACE_DEAD_GALLERY, "enter fork"},
        {PLACE_GALLERY_SPLIT, "touch shaft"},      {PLACE_LONG_CORRIDOR_642, "take threshold"},
        {PLACE_LONG_CORRIDOR_642, "touch threshold"}, {PLACE_LONG_CORRIDOR_647, "take honeycomb"},
        {PLACE_LONG_CORRIDOR_647, "enter honeycomb"}, {PLACE_LONG_CORRIDOR_647, "examine opening"},
        {PLACE_LONG_CORRIDOR_647, "look in opening"}, {PLACE_LONG_CORRIDOR_645, "examine opening"},
        {PLACE_THRESHOLD, "touch depths"},         {PLACE_RUNE_DOOR, "examine approach"},
        {PLACE_RUNE_DOOR, "examine tunnel"},
    };
    for (const auto &c : turns) {
        fresh_world(c.place);
        for (const said &s : turn(c.typed).texts) {
            EXPECT_NE(s.text, REPLY_STANDING_IN) << c.place << " \"" << c.typed << "\"";
            EXPECT_NE(s.text, REPLY_THERE_ALREADY) << c.place << " \"" << c.typed << "\"";
        }
    }
    expect_replies({
        {PLACE_LONG_CORRIDOR_647, "examine opening", {STOP_ARG, 3263, 4}},
        {PLACE_LONG_CORRIDOR_645, "examine opening", {STOP_ARG, 3263, 11}},
        {PLACE_LONG_CORRIDOR_646, "examine openings", {STOP_ARG, 3263, 11}},
        {PLACE_THRESHOLD, "examine depths", {STOP, 3040, 0}},
    });
}

// The rune door's look follows the door: shut, the tunnel beyond it is not
// there to see and the approach leads back down south-east; open, the
// tunnel shows through it and the open door is the way through north-west.
TEST_F(LongCorridor, TheRuneDoorShutAndOpen) {
    const auto open = [] { value[PLACE_RUNE_DOOR] = 1; };
    expect_things({
        {PLACE_RUNE_DOOR, "examine approach", {STOP_ARG, 3263, 10}},
        {PLACE_RUNE_DOOR, "examine tunnel", {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}},
        {PLACE_RUNE_DOOR, "take tunnel", {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}},
        {PLACE_RUNE_DOOR, "examine tunnel", {STOP, 2981, 0}, -1, 0, open},
        {PLACE_RUNE_DOOR, "examine approach", {STOP_ARG, 3263, 10}, -1, 0, open},
    });
    // The door's look follows it. (The facts are read as the last command
    // typed leaves them: "approach" is the way back down.)
    fresh_world(PLACE_RUNE_DOOR);
    turn("look");
    EXPECT_EQ(thing_of(WORD_PASSAGE).where, WHERE_ABSENT);
    EXPECT_EQ(thing_of(OBJ_RUNE_SLAB).lead[0], 0);
    EXPECT_NE(wording({SAY_DETAIL, PLACE_RUNE_DOOR, 0}).find("fills an arch"), std::string::npos);
    open();
    EXPECT_EQ(thing_of(WORD_TUNNEL).lead[0], WORD_NORTHWEST);
    EXPECT_EQ(thing_of(OBJ_RUNE_SLAB).kind, KIND_OPENING);
    EXPECT_EQ(thing_of(OBJ_RUNE_SLAB).lead[0], WORD_NORTHWEST);
    EXPECT_NE(wording({SAY_DETAIL, PLACE_RUNE_DOOR, 0}).find("stands open"), std::string::npos);
}

}  // namespace
