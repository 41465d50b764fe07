// The row tables' interpreter: order, guards, blocks, moves, says, stops,
// the status word and the random draws, on small tables of its own run
// through the real command reader.
#include "harness.h"

namespace {

using namespace game_test;
using namespace rows;


// Rows in order: the earlier row wins; a move whose words are absent does
// nothing and the walk goes on; a stop ends it.
constexpr row ORDER[] = {
    go({WORD_NORTH, WORD_OUT}, PLACE_HEAD_OF_STEPS),
    go({WORD_NORTH}, PLACE_WHISPER_CHAMBER, 1597),
    reply({WORD_SOUTH, WORD_EAST}, 3125, arg(2)),
    reply(all({WORD_LOOK, WORD_WEST}), 3173),
    tell({WORD_WEST}, 1603),
    reply({WORD_WEST}, 1638),
    tell({WORD_IN}, LINE_BREAK),
    forced_if({WORD_IN}, PLACE_GONE, 1613),
};
int order() { return run<ORDER>(); }

class Rows : public GameTest {
protected:
    outcome command(game_proc p, const std::string &typed) {
        parse(typed);
        return call(p);
    }
};

TEST_F(Rows, RunInOrderUntilOneEndsTheTurn) {
    struct row_case {
        std::vector<int> words;
        int place;
        std::vector<said> texts;
        int loop;
    };
    const row_case cases[] = {
        {{WORD_NORTH}, PLACE_HEAD_OF_STEPS, {}, 1},                                 // the first row wins
        {{WORD_OUT}, PLACE_HEAD_OF_STEPS, {}, 1},
        {{WORD_GO, WORD_SOUTH}, PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 3125, 2}}, 1}, // the second word counts too
        {{WORD_LOOK, WORD_WEST}, PLACE_THREE_WAY_CHAMBER, {{STOP, 3173, 0}}, 1},    // all of the words
        {{WORD_WEST}, PLACE_THREE_WAY_CHAMBER, {{0, 1603, 0}, {STOP, 1638, 0}}, 1},
        {{WORD_IN}, PLACE_GONE, {{0, LINE_BREAK, 0}, {0, 1613, 0}}, 1},             // a forced move says its text
        {{WORD_UP}, PLACE_THREE_WAY_CHAMBER, {}, 0},                                // nothing matched: the turn goes on
    };
    for (const row_case &c : cases) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        std::vector<int> w = c.words;
        parse(w.size() == 1 ? line({w[0]}) : line({w[0], w[1]}));
        outcome o = call(order);
        EXPECT_EQ(o.place, c.place) << w[0];
        EXPECT_EQ(o.texts, c.texts) << w[0];
        EXPECT_EQ(o.loop, c.loop) << w[0];
    }
}

// A forced move that goes on; the player moved to the place here still
// counts as a move; a return leaves the turn open.
constexpr row MOVES[] = {
    forced_on(PLACE_GONE),
    tell(LINE_BREAK),
    forced_if({WORD_NORTH}, PLACE_THREE_WAY_CHAMBER),
    ret({WORD_SOUTH}),
    tell(REPLY_VERY_WELL),
};
int moves() { return run<MOVES>(); }

TEST_F(Rows, ForcedMovesAndReturns) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    outcome o = command(moves, line({WORD_SOUTH}));
    EXPECT_EQ(o.place, PLACE_GONE);
    EXPECT_EQ(value[VAR_THERE], PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(o.texts, (std::vector<said>{{0, LINE_BREAK, 0}}));
    EXPECT_EQ(o.loop, 0);

    fresh_world(PLACE_THREE_WAY_CHAMBER);
    o = command(moves, line({WORD_NORTH}));
    EXPECT_EQ(o.place, PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(value[VAR_THERE], PLACE_GONE);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));  // moved
    EXPECT_EQ(o.loop, 1);
}

// Blocks: the look block answers before the moves even for a movement
// command; a look block that returns skips the rest; the movement block
// runs for GO or a one-word command only; a first block takes one row.
constexpr row BLOCKS[] = {
    look(),
        reply({WORD_NORTH}, 3174),
        let({WORD_WEST}, VAR_COMMAND_STATUS, 1),
        ret(),
    end(),
    moving(),
        first(),
            group({WORD_EAST}),
                tell(1603),
                go({WORD_EAST}, PLACE_WHISPER_CHAMBER),
            end(),
            tell({WORD_EAST, WORD_WEST}, 1604),
            tell(1605),
        end(),
        go({WORD_NORTH}, PLACE_HEAD_OF_STEPS),
        go({WORD_WEST}, PLACE_SIDE_NICHE),
    end(),
    mark({WORD_NORTH, WORD_SOUTH}),
    mark_name({PLACE_TAPESTRY_ROOM}),
};
int blocks() { return run<BLOCKS>(); }

TEST_F(Rows, BlocksAndTheirGuards) {
    struct row_case {
        std::string typed;
        int place;
        std::vector<said> texts;
        int loop;
        int marks;  // flags 1 and 2 of VAR_QUESTION, as bits 1 and 2
    };
    const row_case cases[] = {
        {line({WORD_LOOK, WORD_NORTH}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3174, 0}}, 1, 0},
        {line({WORD_LOOK, WORD_WEST}), PLACE_THREE_WAY_CHAMBER, {}, 0, 0},          // returns from the look block
        {line({WORD_NORTH}), PLACE_HEAD_OF_STEPS, {{0, 1605, 0}}, 1, 0},    // the first block's last row
        {line({WORD_GO, WORD_NORTH}), PLACE_HEAD_OF_STEPS, {{0, 1605, 0}}, 1, 0},
        {line({WORD_EAST}), PLACE_WHISPER_CHAMBER, {{0, 1603, 0}}, 1, 0},   // the group is one row of the chain
        {line({WORD_WEST}), PLACE_SIDE_NICHE, {{0, 1604, 0}}, 1, 0},
        {line({WORD_TAKE, WORD_NORTH}), PLACE_THREE_WAY_CHAMBER, {}, 0, 2}, // no movement guard: the marks
        {line({WORD_TAKE, PLACE_TAPESTRY_ROOM}), PLACE_THREE_WAY_CHAMBER, {}, 0, 4},
    };
    for (const row_case &c : cases) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        value[VAR_QUESTION] = VAR_QUESTION;
        outcome o = command(blocks, c.typed);
        EXPECT_EQ(o.place, c.place) << c.typed;
        EXPECT_EQ(o.texts, c.texts) << c.typed;
        EXPECT_EQ(o.loop, c.loop) << c.typed;
        EXPECT_EQ(*bitword(VAR_QUESTION) & 6, c.marks) << c.typed;
    }
}

// A feature word that is also an exit: the look block, coming first,
// answers it even when a rewrite has made the command a movement command.
constexpr row LOOK_BEFORE_MOVING[] = {
    let(all({WORD_LOOK, WORD_NORTH}), VAR_COMMAND_STATUS, 1),
    look(),
        reply({WORD_NORTH}, 3174),
    end(),
    moving(),
        go({WORD_NORTH}, PLACE_HEAD_OF_STEPS),
    end(),
};
int look_before_moving() { return run<LOOK_BEFORE_MOVING>(); }

TEST_F(Rows, LookBlockAnswersBeforeTheExits) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    outcome o = command(look_before_moving, line({WORD_LOOK, WORD_NORTH}));
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 1);
    EXPECT_EQ(o.place, PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 3174, 0}}));
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(command(look_before_moving, line({WORD_NORTH})).place, PLACE_HEAD_OF_STEPS);
}

// Draws: a draw in a row's test is taken every time the row is reached; a
// draw inside a group only when the group is entered; every term of a test
// is evaluated, and the status word holds the fold.
int calls_made = 0;
int count_call() {
    calls_made++;
    return 0;
}
constexpr row DRAWS[] = {
    when([] { return cond(irand(100) < 0).AND(value[OBJ_WATCHER] == 3); }, tell(LINE_BREAK)),
    group({WORD_NORTH}),
        when([] { return cond(irand(2) >= 0); }, call(count_call)),
    end(),
    when([] { return cond(value[OBJ_WATCHER] == 3).OR(irand(100) < 0); }, reply({WORD_SOUTH}, REPLY_VERY_WELL)),
};
int draws() { return run<DRAWS>(); }

TEST_F(Rows, DrawsAreTakenWhereTheRowIsReached) {
    struct row_case {
        int word, state;
        long draws;
        int calls;
        int status_word;
    };
    const row_case cases[] = {
        {WORD_WEST, 0, 2, 0, 0},   // two tests reached, the group not entered
        {WORD_NORTH, 0, 3, 1, 0},  // the group entered: its draw too
        {WORD_SOUTH, 3, 2, 0, 1},  // both tests hold; the word folds into the status word
        {WORD_WEST, 3, 2, 0, 0},   // the second test holds, the word does not
    };
    for (const row_case &c : cases) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        calls_made = 0;
        value[OBJ_WATCHER] = c.state;
        outcome o = command(draws, line({c.word}));
        EXPECT_EQ(o.draws, c.draws) << c.word;
        EXPECT_EQ(calls_made, c.calls) << c.word;
        EXPECT_EQ(value[VAR_STATUS_WORD], c.status_word) << c.word;
    }
}

// The world-changing rows and the conventions of places.
int here_at_step = 0;
int step_returns() {
    here_at_step = value[VAR_HERE];
    return value[OBJ_WATCHER] == 9;
}
constexpr row WORLD[] = {
    let(OBJ_WATCHER, 4),
    add(OBJ_WATCHER, 3),
    let_ref(VAR_ARG1, WORD_WEST),
    put_here(OBJ_BRIDGE),
    put(OBJ_PANE, PLACE_HOLDING),
    set_flag(PLACE_LONG_CORRIDOR_650, PFLAG_VISITED),
    clear_flag(PLACE_LONG_CORRIDOR_650, PFLAG_CREATURE_FREE),
    land(PLACE_GONE, 1679),
    drop_to(PLACE_FISSURE, 1680),
    direction({WORD_WEST}, WORD_SOUTH),
    step(step_returns),
    add(OBJ_WATCHER, 2),
    step(step_returns),
    tell(LINE_BREAK),
};
int world() { return run<WORLD>(); }

TEST_F(Rows, WorldRowsAndLandingVariables) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    bitmod('s', PLACE_LONG_CORRIDOR_650, PFLAG_CREATURE_FREE);
    outcome o = command(world, line({WORD_NORTH}));
    EXPECT_EQ(value[OBJ_WATCHER], 9);
    EXPECT_EQ(value[VAR_ARG1], WORD_WEST);
    EXPECT_EQ(*bitword(VAR_ARG1), ref_mark);
    EXPECT_EQ(location[OBJ_BRIDGE], PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(location[OBJ_PANE], PLACE_HOLDING);
    EXPECT_TRUE(bitest(PLACE_LONG_CORRIDOR_650, PFLAG_VISITED));
    EXPECT_FALSE(bitest(PLACE_LONG_CORRIDOR_650, PFLAG_CREATURE_FREE));
    for (int v : {VAR_LANDING_PLACE, VAR_LANDING_TEXT, VAR_DROP_PLACE, VAR_DROP_TEXT})
        EXPECT_EQ(*bitword(v), ref_mark) << v;
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1679);
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_FISSURE);
    EXPECT_EQ(value[VAR_DROP_TEXT], 1680);
    EXPECT_EQ(value[VAR_DIRECTION_WORD], WORD_SOUTH);  // the rewritten first word names 751
    EXPECT_EQ(here_at_step, PLACE_THREE_WAY_CHAMBER);
    EXPECT_TRUE(o.texts.empty());  // the second step returned
    EXPECT_EQ(o.loop, 0);
}

// A look-alike family: one shape, a member per place; the member is found
// by its own place, not by where the player stands.
int type_seen = -1;
int see_type(arg_pair t) {
    type_seen = t.val;
    return 0;
}
constexpr member FAMILY[] = {
    {PLACE_HONEYCOMB_651, {2}, {go({WORD_NORTH}, PLACE_HONEYCOMB_652), go({WORD_SOUTH}, PLACE_HONEYCOMB_653)}},
    {PLACE_HONEYCOMB_652, {1},
     {when([] { return cond(!bitest(PLACE_LEDGER_CELL, PFLAG_VISITED)); }, go({WORD_SOUTH}, PLACE_HONEYCOMB_651))}},
};
constexpr row SHAPE[] = {
    call_member(see_type, 0),
    moving(),
        member_rows(),
    end(),
    reply({WORD_SOUTH, WORD_NORTH}, 2425),
};
int p651_like() { return run_member<SHAPE, FAMILY>(PLACE_HONEYCOMB_651); }
int p652_like() { return run_member<SHAPE, FAMILY>(PLACE_HONEYCOMB_652); }

TEST_F(Rows, LookAlikeMembersShareOneShape) {
    fresh_world(PLACE_HONEYCOMB_651);
    outcome o = command(p651_like, line({WORD_SOUTH}));
    EXPECT_EQ(type_seen, 2);
    EXPECT_EQ(o.place, PLACE_HONEYCOMB_653);

    fresh_world(PLACE_HONEYCOMB_652);
    bitmod('s', PLACE_LEDGER_CELL, PFLAG_VISITED);
    o = command(p652_like, line({WORD_SOUTH}));
    EXPECT_EQ(type_seen, 1);
    EXPECT_EQ(o.place, PLACE_HONEYCOMB_652);
    EXPECT_EQ(o.texts, (std::vector<said>{{STOP, 2425, 0}}));

    // Run as a word procedure from elsewhere, a member still reads its own
    // rows.
    fresh_world(PLACE_DEPOSIT);
    o = command(p652_like, line({WORD_SOUTH}));
    EXPECT_EQ(type_seen, 1);
    EXPECT_EQ(o.place, PLACE_HONEYCOMB_651);
}

// The rows that copy, draw, rewrite and reach through variables.
int held_calls = 0;
int held_probe() {
    held_calls++;
    return 0;
}
constexpr row HELD[] = {
    copy(VAR_LANDING_PLACE, VAR_HERE),
    either(VAR_DIRECTION_WORD, WORD_WEST, WORD_EAST),
    rewrite(WORD_TAKE, WORD_DROP),
    rewrite_shown(WORD_WEST, WORD_EAST),
    set_flag_held(VAR_HERE, PFLAG_HINT_DECLINED),
    let_variant(2717, 5),
    call_held(VAR_ARG2),
    go_held({WORD_DROP}, PLACE_HEAD_OF_STEPS, VAR_PASSAGE_TEXT),
};
int held() { return run<HELD>(); }

TEST_F(Rows, RowsThroughVariables) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    procs[WORD_EAST] = held_probe;
    held_calls = 0;
    set_ref(VAR_PASSAGE_TEXT, 1597);
    parse(line({WORD_TAKE, WORD_WEST}));
    const outcome o = call(held);
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(*bitword(VAR_LANDING_PLACE), ref_mark);
    EXPECT_TRUE(value[VAR_DIRECTION_WORD] == WORD_WEST || value[VAR_DIRECTION_WORD] == WORD_EAST);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    EXPECT_EQ(value[VAR_ARG1], WORD_DROP);
    EXPECT_STREQ(arg1_word, "take");  // a silent rewrite keeps the typed word
    EXPECT_STREQ(arg2_word, "east");  // a shown one names the new word
    EXPECT_TRUE(bitest(PLACE_THREE_WAY_CHAMBER, PFLAG_HINT_DECLINED));
    EXPECT_EQ(value[2717], 1);  // two variants: capped to the last
    EXPECT_EQ(held_calls, 1);   // the procedure of the second word, now east
    EXPECT_EQ(o.place, PLACE_HEAD_OF_STEPS);    // take became drop
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1597, 0}}));
    EXPECT_EQ(o.draws, 1);

    // A move saying a held text of 0 still moves, silently.
    constexpr static row HELD_ZERO[] = {forced_held(PLACE_HEAD_OF_STEPS, VAR_PASSAGE_TEXT)};
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[VAR_PASSAGE_TEXT] = 0;
    parse(line({WORD_NORTH}));
    const outcome z = call([] { return run<HELD_ZERO>(); });
    EXPECT_EQ(z.place, PLACE_HEAD_OF_STEPS);
    EXPECT_EQ(z.loop, 1);
    EXPECT_TRUE(z.texts.empty());
}

}  // namespace
