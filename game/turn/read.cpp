// Reading the command, the fourth part of the REPEAT chain: reads the
// player's next command and counts the turn, or, while a question is
// pending, takes the input as the answer and routes it by the question's
// number. The routing is a row table: one group per question (or pair of
// questions), the first group whose number is pending takes the answer.
// Within a group, leading rows (the steps that every answer, or one kind,
// gets first) come before a first-match block of the answer kinds.
#include "game.h"

using namespace rows;

namespace {

// Kinds of answer, each a condition folded into the status word.
int yes() { return anyof(WORD_ACCEPT, -1); }
// A blank answer is one whose command status is 0; one_word reads the same status for 1, so a name
// typed as one word and an empty line are told apart by this single value.
int blank() { return value[VAR_COMMAND_STATUS] == 0; }
// Each kind folds its test into a cond_fold, so the route rows can use the kinds as conditions and
// join them with OR the same way.
cond_fold accept() { return cond(yes()); }
cond_fold accept_or_blank() { return cond(yes()).OR(blank()); }
// Only the quit question uses this kind, so there typing the quit word again confirms quitting,
// the same as yes or an empty line, and goes to p322.
cond_fold accept_blank_or_quit() { return cond(yes()).OR(blank()).OR(anyof(WORD_QUIT, -1)); }
// This is the negation of accept_or_blank. Both finale questions use it to add a remark (1864)
// only when the answer was not yes or blank; the rows after it run whatever the answer was.
cond_fold not_accept_or_blank() { return cond(!accept_or_blank()); }
cond_fold only_blank() { return cond(blank()); }
// In the save-name question, a blank answer clears the question and a one-word answer becomes the
// name. An answer of two or more words matches neither row, so that group does nothing with it.
cond_fold one_word() { return cond(value[VAR_COMMAND_STATUS] == 1); }
// declines also takes WORD_NORTH as a way of saying no, and the quit word as well; groups that use
// declines therefore send a quit typed as the answer to their no branch.
cond_fold declines() { return cond(anyof(WORD_QUIT, WORD_DECLINE, WORD_NORTH, -1)); }
// short_no leaves out quit. In the quit question, quit is caught earlier by accept_blank_or_quit.
// In groups such as Q_PLACE_481, a quit answer falls past short_no to the unclear reply.
cond_fold short_no() { return cond(anyof(WORD_DECLINE, WORD_NORTH, -1)); }  // quit does not decline here
// In the more-text question, a maybe answer first sets the command status to 0. The
// accept_or_blank row that follows then sees a blank, so "maybe" there shows the next part.
cond_fold maybe() { return cond(anyof(WORD_MAYBE, -1)); }

// The stock reply to an answer that fits none of the expected ones, and a
// question asked again after an answer that fits none.
constexpr row unclear() { return reply(1723, arg(0)); }

// Steps of the rows that branch on more than the answer.

int more_text() {  // the next text of a run shown in parts
    // The run is shown from the part held in VAR_MORE_TEXT_NEXT up to the one in
    // VAR_MORE_TEXT_LAST.
    p510(var(VAR_MORE_TEXT_NEXT), var(VAR_MORE_TEXT_LAST));
    if (loop) return 0;
    return 0;
}

int more_text_declined() {
    // Text 1267 is said only where the current place already has its visited flag; elsewhere
    // declining the rest of the text prints nothing from here, and the route's stop() ends the
    // handling.
    if (cond(bitest(evar(VAR_HERE), PFLAG_VISITED))) say(0, 1267, 0);
    return 0;
}

int intro_declined() {  // question 22 asked at the introduction place
    // Text 1873 is said only when the question variable carries its begun flag; without it,
    // declining the introduction prints nothing from this step.
    if (cond(bitest(evar(VAR_QUESTION), VFLAG_QUESTION_BEGUN))) say(0, 1873, 0);
    return 0;
}

int fill_follow_up() {
    // The chance test picks the argument for text 1750: below 20 it is 1, otherwise 0 (about one
    // answer in five takes the first branch if irand(100) spans 0 to 99).
    if (cond(irand(100) < 20)) {
        say(SAY_STOP | SAY_ARG, 1750, 1);
        if (loop) return 0;
    } else {
        say(SAY_STOP | SAY_ARG, 1750, 0);
        if (loop) return 0;
    }
    return 0;
}

int open_first_maze() {  // every place of the first maze gets state 1
    // The walk relies on the maze places having consecutive numbers from PLACE_WARREN_227 to
    // PLACE_WARREN_CHUTE, both ends included. Each step puts 1 in that place's value slot, and the
    // work variable's bit word is marked ref_mark before the walk.
    for (value[VAR_WORK_PLACE] = PLACE_WARREN_227,
         *bitword(VAR_WORK_PLACE) = ref_mark; value[VAR_WORK_PLACE] <= PLACE_WARREN_CHUTE;
         value[VAR_WORK_PLACE]++)
        value[value[VAR_WORK_PLACE]] = 1;
    return 0;
}

int onward_from_444() {
    // With heading 8 the player is only told text 2294 with WORD_NORTH and stays put. Any other
    // heading clears the hint flag of the current place and moves the player to PLACE_PINNACLE.
    if (cond(value[OBJ_HEADING] == 8)) {
        say(SAY_STOP | SAY_ARG, 2294, WORD_NORTH);
        if (loop) return 0;
        return 0;
    }
    bitmod('c', evar(VAR_HERE), PFLAG_HINT_AVAILABLE);
    moveto(PLACE_PINNACLE, -2210);
    if (loop) return 0;
    return 0;
}

// The pages of advice end here; in the opening they end by saying how the
// game begins.
int pages_end() {
    // Setting loop after the reminder makes each caller that tests loop return at once, so the
    // advice pages close the turn's handling here.
    remind_how_to_begin();
    loop = 1;
    return 0;
}

int words_more() {  // the console goes on to the last part of the list
    // When test("html") holds, the list ends now: text 1266 is said, the question is cleared, and
    // pages_end closes the pages. Otherwise the question moves to Q_WORDS_LAST and text 1431
    // prompts for the last part.
    if (cond(test("html"))) {
        say(0, 1266, 0);
        value[VAR_QUESTION] = Q_NONE;
        return pages_end();
    }
    value[VAR_QUESTION] = Q_WORDS_LAST;
    say(SAY_STOP, 1431, 0);
    if (loop) return 0;
    return 0;
}

int finale_verdict() {  // by the score, before the game ends
    // The verdict turns on 770. With a score of exactly 770, text 1867 is said. Above 770 the game
    // says 3400, first calling set on it when the score equals VAR_RESULT (for example score 771
    // with result 771). Below 770, text 1866 is said.
    if (cond(value[VAR_SCORE] == 770)) {
        say(0, 1867, 0);
    } else if (cond(value[VAR_SCORE] > 770)) {
        if (cond(value[VAR_SCORE] == value[VAR_RESULT])) set('T', 3400, 'c', 1, nullptr, nullptr);
        say(0, 3400, 0);
    } else {
        say(0, 1866, 0);
    }
    return 0;
}

int saved_games_blank() {
    // A blank answer in the built phase goes to p765. In any other phase, text 1269 is said and
    // handling stops.
    if (cond(value[VAR_PHASE] == PHASE_BUILT)) {
        p765();
        if (loop) return 0;
        return 0;
    }
    say(SAY_STOP, 1269, 0);
    if (loop) return 0;
    return 0;
}

int undo_again() {
    // This runs after command_back has put the earlier command back. A command that holds WORD_ON
    // only sets loop and ends. Any other command is run again through the undo verb, now that undo
    // has been switched on.
    if (cond(anyof(WORD_ON, -1))) {
        loop = 1;
        return 0;
    }
    call_proc(WORD_UNDO);
    if (loop) return 0;
    return 0;
}

// Kernel steps: the answer's first word becomes the second (a name typed
// as the answer), the command that led to the question comes back, a
// saved game is deleted, the game ends.
int first_word_to_second() {
    // The answer's first word is moved into the second argument slot, so the save and restore
    // verbs called next see the typed name where they expect their object.
    special(SPECIAL_ARG1_TO_ARG2, &value[VAR_STATUS_WORD]);
    return 0;
}
int command_back_with_prompt() {
    // The command is restored from the prompt text rather than from the status word, unlike
    // command_back below.
    input_store('R', &value[VAR_PROMPT_TEXT]);
    return 0;
}
int command_back() {
    input_store('R', &value[VAR_STATUS_WORD]);
    return 0;
}
int delete_saved_game() {
    // In both uses the saved game is deleted only after a command_back step has restored the
    // command.
    special(SPECIAL_DELETE_SAVE, &value[VAR_STATUS_WORD]);
    return 0;
}
int the_end() {
    // finita ends the game; setting loop then keeps anything after this step from running.
    finita();
    loop = 1;
    return 0;
}
int hint_here_used() {
    // The extra-remark flag is marked on the current place itself, found through VAR_HERE, not on
    // a fixed place.
    bitmod('s', evar(VAR_HERE), PFLAG_EXTRA_REMARK);
    return 0;
}

// The routing, in the order the question numbers are tested. A number
// that no group names leaves the input to dispatch as a command. "Ask
// again" is the stock "that is no answer" (1268) and the prompt once more.
constexpr row ROUTES[] = {
    first(),
        group(asked(Q_HELP_OFFER, Q_HELP_CONFIRM)),
            call(p404),
        end(),
        group(asked(Q_PLACES_591_592)),
            call(p223),
        end(),
        group(asked(Q_PLACE_283)),
            call(p929),
        end(),
        group(asked(Q_QUIT)),
            first(),
                when(accept_blank_or_quit, call(p322)),
                group(short_no), let(VAR_QUESTION, Q_NONE), reply(1267), end(),
                group(maybe), let(VAR_QUESTION, Q_NONE), reply(2339), end(),
                otherwise(), tell(1268), reply(1432), end(),
            end(),
        end(),
        group(asked(Q_PAID_TEXT_OFFER, Q_PAID_TEXT_CONFIRM)),
            call(p687),
        end(),
        group(asked(Q_PAID_RETURN)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept_or_blank), add(VAR_PENALTY_POINTS, 10), forced_held(PLACE_START, VAR_PASSAGE_TEXT), end(),
                when(declines, reply(1267)),
                when(maybe, reply(2339)),
                otherwise(), let(VAR_QUESTION, Q_PAID_RETURN), tell(1268), reply(1931), end(),
            end(),
        end(),
        group(asked(Q_PAID_MAZE_EXIT)),
            call(p552),
        end(),
        group(asked(Q_ADDRESSED_OBJECT)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept_or_blank, reply(1797)),
                group(declines), tell(1693, arg(WORD_ATTACK)), reply(1694, arg_of(VAR_ARG2)), end(),
                unclear(),
            end(),
        end(),
        group(asked(Q_SAVE_NAME)),
            first(),
                group(only_blank), let(VAR_QUESTION, Q_NONE), reply(1269), end(),
                group(one_word), step(first_word_to_second), call(p744), end(),
            end(),
        end(),
        group(asked(Q_OVERWRITE_SAVE)),
            first(),
                group(accept_or_blank), step(command_back_with_prompt), step(delete_saved_game), call(p744), end(),
                group(short_no), let(VAR_QUESTION, Q_NONE), reply(1871), end(),
                otherwise(), let(VAR_QUESTION, Q_NONE), unclear(), end(),
            end(),
        end(),
        group(asked(Q_SAVE_CONFIRM, Q_CONTINUE_AFTER_SAVE)),
            call(p743),
        end(),
        group(asked(Q_SNAPSHOT_TAKE, Q_SNAPSHOT_BACK)),
            call(p33),
        end(),
        group(asked(Q_MORE_TEXT)),
            when(maybe, let(VAR_COMMAND_STATUS, 0)),
            first(),
                when(accept_or_blank, step(more_text)),
                group(declines), let(VAR_QUESTION, Q_NONE), step(more_text_declined), stop(), end(),
                otherwise(), tell(1268), reply(1431), end(),
            end(),
        end(),
        group(asked(Q_INTRO)),
            let(VAR_PHASE, PHASE_EXPLORING),
            set_flag(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED),
            group(maybe), let(VAR_COMMAND_STATUS, 0), tell(1723, arg(1)), tell(1266), end(),
            first(),
                group(accept_or_blank), let(VAR_QUESTION, Q_NONE), call(p221), reply(1266), end(),
                group(declines),
                    let(VAR_QUESTION, Q_NONE),
                    step(intro_declined),
                    clear_flag(VAR_QUESTION, VFLAG_QUESTION_FRESH_LINE),
                    stop(),
                end(),
                otherwise(), tell(1268), reply(1273), end(),
            end(),
        end(),
        group(asked(Q_PLACE_481)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept, reply(2633)),
                when(short_no, reply(1724)),
                unclear(),
            end(),
        end(),
        group(asked(Q_FILL_FOLLOW_UP)),
            first(),
                group(accept),
                    set_flag(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_GRIFFIN_CALLED),
                    put_here(OBJ_GRIFFIN),
                    set_flag(OBJ_GRIFFIN, OFLAG_SEEN),
                    let(VAR_QUESTION, Q_NONE),
                    step(fill_follow_up),
                end(),
                group(declines), let(VAR_QUESTION, Q_NONE), reply(1751), end(),
                otherwise(), tell(1268), reply(1749, arg(1)), end(),
            end(),
        end(),
        group(asked(Q_WORD_862)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept_or_blank), set_flag(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_RESTED), reply(2173), end(),
                when(declines, reply(2175)),
                when(maybe, unclear()),
                otherwise(), let(VAR_QUESTION, Q_WORD_862), tell(1268), reply(2172), end(),
            end(),
        end(),
        group(asked(Q_WORD_798)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept_or_blank), set_flag(OBJ_CASKET, OFLAG_CASKET_PAID_FOR), add(VAR_PENALTY_POINTS, 10),
                    reply(1861), end(),
                when(declines, reply(1871)),
                when(maybe, reply(2339)),
                otherwise(), let(VAR_QUESTION, Q_WORD_798), tell(1268), reply(1860), end(),
            end(),
        end(),
        group(asked(Q_DEATH)),
            call(p718),
        end(),
        group(asked(Q_ADDRESS_OBJECT_21)),
            call(p226),
        end(),
        group(asked(Q_ADDRESS_OBJECT_193)),
            call(p247),
        end(),
        group(asked(Q_ADDRESS_OBJECT_25)),
            call(p632),
        end(),
        group(asked(Q_PLACE_477)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept, call(p763)),
                when(declines, reply(1724)),
                unclear(),
            end(),
        end(),
        group(asked(Q_WORD_865)),
            first(),
                group(accept_or_blank),
                    let(VAR_QUESTION, Q_NONE),
                    add(VAR_PENALTY_POINTS, 10),
                    step(open_first_maze),
                    reply(2197),
                end(),
                group(declines), let(VAR_QUESTION, Q_NONE), reply(2200), end(),
                otherwise(), tell(1268), reply(2196), end(),
            end(),
        end(),
        group(asked(Q_PLACE_444_ONWARD)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept, step(onward_from_444)),
                when(declines, reply(2578)),
                unclear(),
            end(),
        end(),
        group(asked(Q_PLACE_444_DOWN)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept), tell(2213), forced_on(PLACE_CREEPER_HALL), call(p154), end(),
                when(declines, reply(2578)),
                unclear(),
            end(),
        end(),
        group(asked(Q_WORDS_LIST)),
            call(p776),
        end(),
        group(asked(Q_WORDS_INTRO)),
            first(),
                group(declines), let(VAR_QUESTION, Q_NONE), tell(1871), step(pages_end), end(),
                otherwise(), let(VAR_QUESTION, Q_WORDS_LIST), tell(1943), reply(1431), end(),
            end(),
        end(),
        group(asked(Q_WORDS_MORE)),
            first(),
                group(declines), let(VAR_QUESTION, Q_NONE), tell(1871), step(pages_end), end(),
                otherwise(), tell(1964), step(words_more), end(),
            end(),
        end(),
        group(asked(Q_WORDS_LAST)),
            first(),
                group(declines), let(VAR_QUESTION, Q_NONE), tell(1871), step(pages_end), end(),
                otherwise(), tell(1965), let(VAR_QUESTION, Q_NONE), step(pages_end), end(),
            end(),
        end(),
        group(asked(Q_FINALE_1)),
            when(not_accept_or_blank, tell(1864, arg(1))),
            let(VAR_QUESTION, Q_FINALE_2),
            tell(1865),
            reply(1863),
        end(),
        group(asked(Q_FINALE_2)),
            when(not_accept_or_blank, tell(1864, arg(0))),
            step(finale_verdict),
            call(p322),
        end(),
        group(asked(Q_WORD_711_END)),
            when(not_accept_or_blank, tell(1652)),
            tell(1653),
            tell(1266),
            step(the_end),
        end(),
        group(asked(Q_DELETE_BAD_SAVE)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept_or_blank), step(command_back), step(delete_saved_game), reply(1267), end(),
                when(short_no, reply(1267)),
                unclear(),
            end(),
        end(),
        group(asked(Q_AFTER_RESTORE, Q_RESTORED)),
            call(p717),
        end(),
        group(asked(Q_EARLY_RESTORE)),
            call(p250),
        end(),
        group(asked(Q_SAVED_GAMES)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(only_blank, step(saved_games_blank)),
                otherwise(), step(first_word_to_second), call_word(WORD_RESTORE), end(),
            end(),
        end(),
        group(asked(Q_START)),
            first(),
                when(only_blank, call(p765)),
                otherwise(), step(first_word_to_second), call_word(WORD_RESTORE), end(),
            end(),
        end(),
        group(asked(Q_PLACE_574)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept_or_blank, forced(PLACE_RUNE_DOOR, 2489)),
                when(short_no, reply(1554)),
                unclear(),
            end(),
        end(),
        group(asked(Q_TELEPORT)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept), set_flag(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_FLIGHT_TAKEN), call_word(WORD_FLY), end(),
                when(short_no, reply(1554)),
                unclear(),
            end(),
        end(),
        group(asked(Q_PLACE_641)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                when(accept_or_blank, forced(PLACE_LONG_CORRIDOR_642, 2426)),
                when(short_no, reply(1554)),
                unclear(),
            end(),
        end(),
        group(asked(Q_PLACES_465_466)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept), tell(1718), forced_on(PLACE_GONE), call(p154), end(),
                when(short_no, reply(3338)),
                unclear(),
            end(),
        end(),
        group(asked(Q_UNDO_ENABLE)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept),
                    tell(3419),
                    set_flag(VAR_UNDO_RESULT, VFLAG_UNDO_RESULT_ON),
                    step(command_back),
                    step(undo_again),
                end(),
                when(short_no, reply(2319)),
                unclear(),
            end(),
        end(),
        group(asked(Q_WORD_796)),
            let(VAR_QUESTION, Q_NONE),
            first(),
                group(accept), put(OBJ_WATERSKIN, PLACE_GONE), step(hint_here_used), reply(3462), end(),
                when(short_no, reply(1554)),
                unclear(),
            end(),
        end(),
    end(),
};

}  // namespace

// REPEAT chain, part 4: reading the command, answers.
int p6() {
    // p938 runs before anything is read; if it sets loop, no command or answer is read this turn.
    p938();
    if (loop) return 0;
    // Both replied flags are cleared at the start of every read, whether a question is pending or
    // not.
    bitmod('c', VAR_QUESTION, VFLAG_QUESTION_REPLIED);
    bitmod('c', VAR_QUESTION, VFLAG_QUESTION_REPLIED_2);

    // The turn after a score report is not counted.
    if (cond(value[VAR_QUESTION] == Q_AFTER_SCORE)) {
        value[VAR_QUESTION] = Q_NONE;
        value[VAR_TURNS] -= 1;
    }

    if (cond(value[VAR_QUESTION] == Q_NONE)) {
        // Before the command is read, text 1266 and p147 run only when the rune slab is near,
        // PLACE_RUNE_DOOR holds state 1 and VAR_DWARVISH is 0. If p147 sets loop, nothing is read.
        if (cond(isnear(OBJ_RUNE_SLAB, -1, -1)).AND(value[PLACE_RUNE_DOOR] == 1).AND(value[VAR_DWARVISH] == 0)) {
            say(0, 1266, 0);
            p147();
            if (loop) return 0;
        }
        // Setting the status to 99 before get_command covers every phase up to and including the
        // introduction.
        if (cond(value[VAR_PHASE] <= PHASE_INTRODUCTION)) value[VAR_COMMAND_STATUS] = 99;  // no typo matching yet
        get_command(0);
        if (loop) return 0;
        // The spell acknowledgement (1267) and the sequence text (1329) are reset, each with its
        // ref_mark, only on a read that starts a fresh line. The flag is cleared right after, so
        // the reset happens once per fresh line.
        if (cond(bitest(VAR_QUESTION, VFLAG_QUESTION_FRESH_LINE))) {
            value[VAR_SPELL_ACK] = 1267;
            *bitword(VAR_SPELL_ACK) = ref_mark;
            value[VAR_SEQUENCE_TEXT] = 1329;
            *bitword(VAR_SEQUENCE_TEXT) = ref_mark;
        }
        bitmod('c', VAR_QUESTION, VFLAG_QUESTION_FRESH_LINE);
        // Only this path, a command with no question pending, counts a turn; answers to questions
        // never add one.
        value[VAR_TURNS] += 1;
        return 0;
    }

    // A pending question's answer is read like a command but is not counted as a turn; the
    // fresh-line flag is cleared the same way.
    get_command(0);
    if (loop) return 0;
    bitmod('c', VAR_QUESTION, VFLAG_QUESTION_FRESH_LINE);
    // The route table takes the first group whose question number is pending. Several groups clear
    // the question up front and set it again in their otherwise row, so an answer that fits none
    // leaves the same question pending and asks it again.
    run<ROUTES>();
    return 0;
}
