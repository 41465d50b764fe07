// Places written as row tables, checked against the same places written
// out by hand as plain if-chains (the way the turn cycle is written): from
// thousands of random states and commands both must say the same texts and
// leave the same state image, seed, typed words and `loop`.
#include "differential.h"

namespace {

using namespace game_test;

// Passes its flag straight to bitmod with the 's' mode on the question variable; callers use 1 or
// 2, so the places differ in which value they leave there.
void mark_question(int flag) { bitmod('s', evar(VAR_QUESTION), flag); }
// Copies both the value and the bit word of the first typed word into the direction word, and only
// while the heading object is held. That way a later p152 call reads it as if it had been typed.
void heading_from_first_word() {
    if (cond(have(OBJ_HEADING, -1, 0))) {
        value[VAR_DIRECTION_WORD] = value[VAR_ARG1];
        *bitword(VAR_DIRECTION_WORD) = *bitword(VAR_ARG1);
    }
}
// Sets the direction word and marks it with ref_mark, the same pair of writes first_word makes for
// the first word.
void direction(int d) {
    value[VAR_DIRECTION_WORD] = d;
    *bitword(VAR_DIRECTION_WORD) = ref_mark;
}
void first_word(int w) {
    value[VAR_ARG1] = w;
    *bitword(VAR_ARG1) = ref_mark;
}

// The streambed, by hand.
int streambed() {
    // A look is settled inside this block: each match says its text and stops, and a look that
    // names none of these still returns here, before any movement is tried.
    if (cond(anyof(WORD_LOOK, -1))) {
        if (cond(anyof(WORD_GULLY, -1))) {
            say(SAY_STOP, 3424, 0);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_STREAM, -1))) {
            say(SAY_STOP | SAY_ARG, 2165, WORD_STREAM);
            if (loop) return 0;
        }
        if (cond(anyof(PLACE_STREAMBED, WORD_SHORE, WORD_ROCK, -1))) {
            say(SAY_STOP, 2717, 0);
            if (loop) return 0;
        }
        if (cond(anyof(PLACE_VALLEY, -1))) {
            say(SAY_STOP | SAY_ARG, 2718, 0);
            if (loop) return 0;
        }
        if (cond(anyof(OBJ_TREE, WORD_FOREST, WORD_FIELD, PLACE_START, PLACE_DELL, PLACE_SLOPE, -1))) {
            say(SAY_STOP | SAY_ARG | SAY_ARGVAR, REPLY_SEEN_FROM_AFAR, VAR_ARG2);
            if (loop) return 0;
        }
        return 0;
    }
    // Entering the liquid by either wording (in or go with the liquid, or the keyword pair
    // in-stream) is refused before any movement is tried.
    if (cond(anyof(WORD_IN, WORD_GO, -1)).AND(anyof(OBJ_LIQUID_1, -1)).OR(keyword(WORD_IN, WORD_STREAM, -1))) {
        say(SAY_STOP, 2710, 0);
        if (loop) return 0;
    }
    // Setting the status to 1 lets the movement block below run without "go" when the streambed is
    // named with down or in.
    if (cond(anyof(PLACE_STREAMBED, -1)).AND(anyof(WORD_DOWN, WORD_IN, -1))) value[VAR_COMMAND_STATUS] = 1;
    if (cond(anyof(WORD_GO, -1)).OR(value[VAR_COMMAND_STATUS] == 1)) {
        // "Up" is redirected at random: a draw of 49 or less from irand(100) turns the first word
        // into west, anything higher into east. The first word is then marked, and it is copied
        // into the direction word when the heading is held.
        if (cond(anyof(WORD_UP, -1))) {
            if (cond(irand(100) <= 49))
                value[VAR_ARG1] = WORD_WEST;
            else
                value[VAR_ARG1] = WORD_EAST;
            *bitword(VAR_ARG1) = ref_mark;
            heading_from_first_word();
        } else if (cond(anyof(WORD_STREAM, -1)).AND(value[VAR_PHASE] == PHASE_EXPLORING)) {
            first_word(WORD_NORTH);
            heading_from_first_word();
        } else if (cond(anyof(WORD_ROCK, -1))) {
            first_word(WORD_SOUTH);
            heading_from_first_word();
        }
        // In the turned-about phase these three moves are tried before the ordinary exits. Each
        // one returns only if it set loop; otherwise the next is tried.
        if (cond(value[VAR_PHASE] == PHASE_TURNED_ABOUT)) {
            moveto(PLACE_FOOT_OF_DELL, 2162, -PLACE_START);
            if (loop) return 0;
            moveto(PLACE_VALLEY, 2162, -PLACE_DELL);
            if (loop) return 0;
            moveto(PLACE_DELL, 2162, -PLACE_VALLEY);
            if (loop) return 0;
        }
        // With the heading held, the named landmark sets the direction (south for downstream,
        // gully or dell; north for the valley, upstream or deposit) before p152 is given it. If
        // p152 does not set loop, the fixed exits below still run.
        if (cond(have(OBJ_HEADING, -1, 0))) {
            if (cond(anyof(WORD_DOWNSTREAM, WORD_GULLY, PLACE_DELL, -1)))
                direction(WORD_SOUTH);
            else if (cond(anyof(PLACE_VALLEY, WORD_UPSTREAM, PLACE_DEPOSIT, -1)))
                direction(WORD_NORTH);
            p152(var(VAR_DIRECTION_WORD));
            if (loop) return 0;
        }
        // The exits are tried in order, and each returns as soon as loop is set, so the first one
        // that matches wins.
        moveto(PLACE_START, 0, PLACE_DEPOSIT, -PLACE_START);
        if (loop) return 0;
        moveto(PLACE_VALLEY, 0, WORD_UPSTREAM, WORD_NORTH, -PLACE_VALLEY);
        if (loop) return 0;
        moveto(PLACE_DELL, 0, WORD_DOWNSTREAM, WORD_GULLY, WORD_SOUTH, -PLACE_DELL);
        if (loop) return 0;
        moveto(PLACE_BEECH_WOOD, 0, -WORD_NORTHEAST);
        if (loop) return 0;
        moveto(PLACE_STREAM_MEADOW, 0, -WORD_EAST);
        if (loop) return 0;
        moveto(PLACE_HAZEL_WOOD, 0, -WORD_SOUTHEAST);
        if (loop) return 0;
        moveto(PLACE_BRACKEN_SLOPE, 0, -WORD_SOUTHWEST);
        if (loop) return 0;
        moveto(PLACE_WILLOW_BANK, 0, WORD_WEST, -WORD_FOREST);
        if (loop) return 0;
        moveto(PLACE_ALDER_WOOD, 0, -WORD_NORTHWEST);
        if (loop) return 0;
        if (cond(anyof(PLACE_STREAMBED, WORD_STREAM, WORD_DOWN, WORD_IN, -1))) {
            // The stored streambed value picks the outcome. Zero only says 1392. Any other value
            // says 1862, moves to the grotto, clears the moved status bit, then sets loop to 1
            // itself and returns.
            if (cond(value[PLACE_STREAMBED] == 0)) {
                say(SAY_STOP, 1392, 0);
                if (loop) return 0;
            } else {
                say(0, 1862, 0);
                moveto(PLACE_SUNKEN_GROTTO_671, -1);
                bitmod('c', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED);
                loop = 1;
                return 0;
            }
        }
    }
    // Reached only when nothing above set loop; naming the gully then marks the question.
    if (cond(anyof(WORD_GULLY, -1))) mark_question(1);
    return 0;
}

// The three-way chamber, by hand.
int three_way_chamber() {
    // The watcher counts down by one only from 1 or 3: 1 becomes 0 and 3 becomes 2, while 0, 2 and
    // all other values are left unchanged. This happens on every call, before the command is
    // looked at.
    if (cond(value[OBJ_WATCHER] == 1).OR(value[OBJ_WATCHER] == 3)) value[OBJ_WATCHER] = value[OBJ_WATCHER] - 1;
    if (cond(anyof(WORD_LOOK, -1))) {
        if (cond(anyof(WORD_KEYSTONE, -1))) {
            say(SAY_STOP, 3174, 0);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_WALL, -1))) {
            say(SAY_STOP, 3173, 0);
            if (loop) return 0;
        }
        if (cond(anyof(PLACE_SPAN_LEDGE, WORD_LEDGE, -1))) {
            say(SAY_STOP | SAY_ARG, 3125, 1);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_PASSAGE, -1))) {
            say(SAY_STOP | SAY_ARG, 3537, 0);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_ARCH, -1))) {
            say(SAY_STOP | SAY_ARG, 3537, 1);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_SLOT, -1))) {
            say(SAY_STOP | SAY_ARG, 3537, 2);
            if (loop) return 0;
        }
        // Looking at the valley sets the status without saying anything. Because the block returns
        // here, the status has no effect in this call.
        if (cond(anyof(PLACE_VALLEY, -1))) value[VAR_COMMAND_STATUS] = 1;
        return 0;
    }
    if (cond(keyword(WORD_CLIMB, WORD_WALL, -1))) {
        say(SAY_STOP, 3173, 0);
        if (loop) return 0;
    }
    if (cond(anyof(WORD_GO, -1)).OR(value[VAR_COMMAND_STATUS] == 1)) {
        // The three northern exits exist only while the portcullis value is 1; otherwise only the
        // southern exit to the span ledge can match.
        if (cond(value[OBJ_PORTCULLIS] == 1)) {
            moveto(PLACE_GLIMMER_APPROACH, 0, -WORD_NORTHWEST);
            if (loop) return 0;
            moveto(PLACE_NARROW_WAY, 0, -WORD_NORTH);
            if (loop) return 0;
            moveto(PLACE_SIDE_PASSAGE, 0, -WORD_NORTHEAST);
            if (loop) return 0;
        }
        moveto(PLACE_SPAN_LEDGE, 0, -WORD_SOUTH);
        if (loop) return 0;
        if (cond(anyof(PLACE_VALLEY, -1))) {
            say(SAY_STOP, REPLY_THERE_ALREADY, 0);
            if (loop) return 0;
        }
    }
    // Words that nothing above answered leave a question mark. The span ledge gets 2 and the
    // others get 1, and both checks run in order.
    if (cond(anyof(PLACE_VALLEY, WORD_WALL, WORD_KEYSTONE, -1))) mark_question(1);
    if (cond(anyof(PLACE_SPAN_LEDGE, -1))) mark_question(2);
    return 0;
}

// Two cells of the honeycomb and the ledger cell, by hand.
int honeycomb_pre_rows() {
    if (cond(anyof(WORD_TILES, -1))) {
        say(SAY_STOP, 3033, 0);
        if (loop) return 0;
    }
    if (cond(keyword(WORD_TAKE, WORD_COLUMNS, -1))) {
        say(SAY_STOP, 3035, 0);
        if (loop) return 0;
    }
    return 0;
}
// Shared by every cell: movement is "go", "jump", or a status already set to 1.
bool maze_moving() { return cond(anyof(WORD_GO, WORD_JUMP, -1)).OR(value[VAR_COMMAND_STATUS] == 1); }
// What every cell's look names, answered alike in every cell.
int honeycomb_looks() {
    if (cond(anyof(WORD_TILES, -1))) {
        say(SAY_STOP, 3033, 0);
        if (loop) return 0;
    }
    if (cond(anyof(WORD_COLUMNS, -1))) {
        say(SAY_STOP, 3036, 0);
        if (loop) return 0;
    }
    if (cond(anyof(WORD_MAZE, WORD_OPENING, -1))) {
        say(SAY_STOP, 3264, 0);
        if (loop) return 0;
    }
    // The walls of every cell, and their stone.
    if (cond(anyof(WORD_STONE, WORD_WALL, -1))) {
        say(SAY_STOP, 3038, 0);
        if (loop) return 0;
    }
    return 0;
}

int cell_658() {
    // The tiles and take-columns rows run before the look check, so in this cell they answer even
    // without a look.
    honeycomb_pre_rows();
    if (loop) return 0;
    if (cond(anyof(WORD_LOOK, -1))) {
        honeycomb_looks();
        if (loop) return 0;
        p22(num(2));
        if (loop) return 0;
        return 0;
    }
    if (maze_moving()) {
        // The southern exit to 652 opens only until the ledger cell has its visited flag.
        if (cond(!bitest(PLACE_LEDGER_CELL, PFLAG_VISITED))) {
            moveto(PLACE_HONEYCOMB_652, 0, -WORD_SOUTH);
            if (loop) return 0;
        }
        moveto(PLACE_HONEYCOMB_661, 0, -WORD_SOUTHWEST);
        if (loop) return 0;
        moveto(PLACE_HONEYCOMB_659, 0, -WORD_WEST);
        if (loop) return 0;
        moveto(PLACE_HONEYCOMB_657, 0, -WORD_NORTH);
        if (loop) return 0;
    }
    // Reached after any movement attempt that did not set loop; p467 gets the same number this
    // cell gives p22.
    p467(num(2));
    if (loop) return 0;
    return 0;
}

int cell_666() {
    if (cond(anyof(WORD_LOOK, -1))) {
        honeycomb_looks();
        if (loop) return 0;
        p22(num(1));
        if (loop) return 0;
        return 0;
    }
    if (maze_moving()) {
        // The east exit is offered only when VAR_THERE holds PLACE_HONEYCOMB_665.
        if (cond(value[VAR_THERE] == PLACE_HONEYCOMB_665)) {
            moveto(PLACE_HONEYCOMB_657, 0, -WORD_EAST);
            if (loop) return 0;
        }
        moveto(PLACE_HONEYCOMB_665, 0, -WORD_SOUTHWEST);
        if (loop) return 0;
        moveto(PLACE_HONEYCOMB_667, 0, -WORD_NORTHWEST);
        if (loop) return 0;
    }
    p467(num(1));
    if (loop) return 0;
    return 0;
}

int ledger_cell() {
    // A ledger value above 1 is put back to 1 first, so the accept and decline answers apply only
    // on the call right after a take raised it. For example, with state 1, take says 2782 and sets
    // state 2 and ledger 2. Next call, north or decline sets state 3 and says 3397.
    if (cond(value[OBJ_LEDGER] > 1)) {
        value[OBJ_LEDGER] = 1;
        if (cond(anyof(WORD_NORTH, WORD_DECLINE, -1))) {
            value[VAR_EXCHANGE_STATE] = 3;
            say(SAY_STOP, 3397, 0);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_ACCEPT, -1))) {
            say(SAY_STOP, 3477, 0);
            if (loop) return 0;
        }
    }
    // Open and look aimed at the ledger are rewritten to read in both argument slots before p185
    // sees them, so later checks for read match them.
    if (cond(anyof(WORD_OPEN, -1)).AND(cond(anyof(OBJ_LEDGER, -1)).OR(value[VAR_COMMAND_STATUS] == 1))) {
        if (value[VAR_ARG1] == WORD_OPEN) value[VAR_ARG1] = WORD_READ;
        if (value[VAR_ARG2] == WORD_OPEN) value[VAR_ARG2] = WORD_READ;
    }
    if (cond(anyof(OBJ_LEDGER, -1))) {
        if (value[VAR_ARG1] == WORD_LOOK) value[VAR_ARG1] = WORD_READ;
        if (value[VAR_ARG2] == WORD_LOOK) value[VAR_ARG2] = WORD_READ;
    }
    p185(ref(OBJ_LEDGER));
    if (loop) return 0;
    if (cond(anyof(OBJ_LEDGER, -1)).OR(value[VAR_COMMAND_STATUS] == 1).AND(anyof(WORD_READ, -1))) {
        if (cond(value[VAR_EXCHANGE_STATE] == 0)) value[VAR_EXCHANGE_STATE] = 1;
        say(SAY_STOP, 2784, 0);
        if (loop) return 0;
    }
    if (cond(anyof(OBJ_LEDGER, -1)).OR(value[VAR_COMMAND_STATUS] == 1).AND(anyof(WORD_TAKE, -1))) {
        // State 3 refuses the take. Otherwise the ledger text is said, state 1 moves to 2, and
        // state 2 raises the ledger to 2; state 0 or 3 leaves it unchanged. The branch always ends
        // with loop set to 1.
        if (cond(value[VAR_EXCHANGE_STATE] == 3)) {
            say(SAY_STOP, 3398, 0);
            if (loop) return 0;
        } else {
            say(0, 2782, 0);
            if (cond(value[VAR_EXCHANGE_STATE] == 1)) value[VAR_EXCHANGE_STATE] = 2;
            if (cond(value[VAR_EXCHANGE_STATE] == 2)) value[OBJ_LEDGER] = 2;
            loop = 1;
            return 0;
        }
    }
    // Any other command naming the ledger stops here: push or pull get 2783 with the first word,
    // and everything else marks the question.
    if (cond(anyof(OBJ_LEDGER, -1))) {
        if (cond(anyof(WORD_PUSH, WORD_PULL, -1))) {
            say(SAY_STOP | SAY_ARG | SAY_ARGVAR, 2783, VAR_ARG1);
            if (loop) return 0;
        }
        mark_question(1);
        return 0;
    }
    if (cond(anyof(WORD_LOOK, -1))) {
                if (cond(anyof(WORD_WALL, -1))) {
            say(SAY_STOP, 3429, 0);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_MAZE, -1))) {
            say(SAY_STOP | SAY_ARG, 3263, 5);
            if (loop) return 0;
        }
        if (cond(anyof(WORD_SHELF, WORD_STONE, -1))) {
            say(SAY_STOP | SAY_ARG, 3263, 6);
            if (loop) return 0;
        }
        honeycomb_looks();
        if (loop) return 0;
        p22(num(0));
        if (loop) return 0;
        return 0;
    }
    if (maze_moving()) {
        moveto(PLACE_HONEYCOMB_667, 0, -WORD_EAST);
        if (loop) return 0;
    }
    p467(num(0));
    if (loop) return 0;
    if (cond(anyof(WORD_LABEL, -1))) mark_question(1);
    return 0;
}

// A hand-written chamber that differs from the table in one word: the
// differential run must notice.
int three_way_chamber_wrong() {
    // Differs from the table only in trying a west exit to the span ledge first. Since "go" and
    // west are both in MOVES, random draws hit it.
    if (cond(anyof(WORD_GO, -1)).OR(value[VAR_COMMAND_STATUS] == 1)) {
        moveto(PLACE_SPAN_LEDGE, 0, -WORD_WEST);
        if (loop) return 0;
    }
    return three_way_chamber();
}

class FormDifferential : public GameTest {};

// The movement and look words drawn in every test; each test appends its place's own words to
// them.
const std::vector<int> MOVES = {WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST,
                                WORD_WEST, WORD_NORTHWEST, WORD_UP, WORD_DOWN, WORD_IN, WORD_OUT, WORD_GO,
                                WORD_JUMP, WORD_LOOK};

TEST_F(FormDifferential, StreambedAlikeInBothForms) {
    draw_space d;
    d.here = PLACE_STREAMBED;
    d.words = MOVES;
    for (int w : {WORD_GULLY, WORD_STREAM, PLACE_STREAMBED, PLACE_VALLEY, OBJ_LIQUID_1, WORD_FOREST, WORD_ROCK,
                  WORD_DOWNSTREAM, WORD_UPSTREAM, PLACE_DEPOSIT, PLACE_DELL, PLACE_START, WORD_TAKE, WORD_DROP})
        d.words.push_back(w);
    d.objects = {OBJ_HEADING, OBJ_LIQUID_1};
    d.places = {PLACE_START, PLACE_VALLEY, PLACE_DELL, PLACE_ALDER_WOOD};
    d.values = {{VAR_PHASE, 9}, {PLACE_STREAMBED, 1}};
    // An empty string from differ means the table form p781 and the hand form agreed on every run.
    // The last argument is the number of runs.
    EXPECT_EQ(differ(p781, streambed, d, 20000), "");
}

TEST_F(FormDifferential, ThreeWayChamberAlikeInBothForms) {
    draw_space d;
    d.here = PLACE_THREE_WAY_CHAMBER;
    d.words = MOVES;
    for (int w : {WORD_KEYSTONE, WORD_WALL, PLACE_SPAN_LEDGE, WORD_LEDGE, WORD_PASSAGE, WORD_ARCH, WORD_SLOT,
                  PLACE_VALLEY, WORD_CLIMB, WORD_TAKE, WORD_DROP})
        d.words.push_back(w);
    d.values = {{26, 4}, {32, 2}};
    d.places = {PLACE_SPAN_LEDGE, PLACE_GLIMMER_APPROACH, PLACE_NARROW_WAY};
    // The same word pool checks the table p79 against the hand chamber.
    EXPECT_EQ(differ(p79, three_way_chamber, d, 20000), "");
    // The runs notice a difference in a single word of one exit.
    EXPECT_NE(differ(three_way_chamber_wrong, three_way_chamber, d, 2000), "");
}

TEST_F(FormDifferential, HoneycombCellsAlikeInBothForms) {
    draw_space d;
    d.words = MOVES;
        for (int w : {WORD_TILES, WORD_COLUMNS, WORD_TAKE, WORD_WALL, OBJ_LEDGER, WORD_OPEN, WORD_READ, WORD_ACCEPT,
                      WORD_DECLINE, WORD_PUSH, WORD_PULL, WORD_LABEL, PLACE_THRESHOLD, WORD_OPENING, WORD_MAZE,
                      WORD_SHELF, WORD_STONE})
            d.words.push_back(w);
    d.objects = {OBJ_LEDGER};
    // Exchange state 3 is offered so the ledger's refusal branch can be reached.
    d.values = {{VAR_EXCHANGE_STATE, 3}};
    // The visited flag is offered so cell 658's southern exit is tried both open and closed.
    d.flags = {{PLACE_LEDGER_CELL, PFLAG_VISITED}};
    d.places = {PLACE_HONEYCOMB_657, PLACE_HONEYCOMB_665, PLACE_HONEYCOMB_666, PLACE_HONEYCOMB_667};
    // Pairs each cell with its table procedure and its hand procedure; one draw space serves all
    // three, with only the current place changed.
    const struct {
        int here;
        game_proc rows, hand;
    } cells[] = {{PLACE_HONEYCOMB_658, p456, cell_658}, {PLACE_HONEYCOMB_666, p464, cell_666},
                 {PLACE_LEDGER_CELL, p466, ledger_cell}};
    for (const auto &c : cells) {
        d.here = c.here;
        // Streaming the place into the failure message tells which cell disagreed.
        EXPECT_EQ(differ(c.rows, c.hand, d, 20000), "") << c.here;
    }
}

}  // namespace
