// The timeless chamber, the eyrie and the last places, and the kernel's
// pseudo-places that have a procedure: the timeless chamber where the first
// game begins and the Litany is said at the end; the eyrie and the posts
// beyond it, where the last trial is played; the sunken grotto under the
// streambed, left only by a word of travel; the last ledge, where the game
// ends; limbo where objects are parked, and the wings where the player waits
// before the first turn.
#include "game.h"

using namespace rows;

namespace {

// --- The timeless chamber (302) ---------------------------------------------

// VAR_LITANY_COUNT counts the words of the Litany said in order; its flags
// (VFLAG_LITANY_COUNT_...) remember the two interjections: said once in
// their place, and said on the command just before. The variable never
// holds a refno, so its flags stay beside the count.

cond_fold introduction() { return cond(value[VAR_PHASE] == PHASE_INTRODUCTION); }
int expected_word() { return WORD_LITANY_FIRST + value[VAR_LITANY_COUNT]; }

// The introduction ends: what was pending this turn is dropped, this
// machine remembers that the introduction has been seen, and "begin" says
// so from now on.
int forget_pending_output() {
    zap_text();
    return 0;
}
int remember_introduction() {
    value[VAR_RESULT] = 1;
    special(SPECIAL_PDATA_SET, &value[VAR_RESULT]);
    set('T', 1733, 'c', 1, nullptr, nullptr);
    return 0;
}

// A command about the Litany: one of its words, or an interjection.
cond_fold litany_command() {
    return cond(within(arg1(), WORD_LITANY_FIRST, WORD_LITANY_LAST))
        .OR(within(arg2(), WORD_LITANY_FIRST, WORD_LITANY_LAST))
        .OR(anyof(WORD_REFLECT, PLACE_FAR_END_OF_SQUEEZE, -1));
}
// "Say" with a word of the Litany: the word is judged alone.
int say_means_the_word() {
    set('V', VAR_ARG1, 'v', VAR_ARG2, nullptr, nullptr);
    value[VAR_COMMAND_STATUS] = 1;
    return 0;
}

cond_fold first_reflect() {
    return cond(has(WORD_REFLECT))
        .AND(value[VAR_LITANY_COUNT] == 5)
        .AND(!bitest(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_REFLECT_JUST_SAID));
}
cond_fold first_wirreth() {
    return cond(has(PLACE_FAR_END_OF_SQUEEZE))
        .AND(value[VAR_LITANY_COUNT] == 6)
        .AND(!bitest(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_WIRRETH_JUST_SAID));
}

// Place 302: timeless chamber.
constexpr row TIMELESS_CHAMBER[] = {
    // No way leads out: every direction comes back here.
    moving(),
        go({WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST, WORD_NORTHWEST, WORD_UP, WORD_DOWN}, PLACE_INTRO),
    end(),
    when(word_count(1).OR(has_any_word({WORD_GO, WORD_TAKE})).AND(has_word(WORD_OUT)), reply(1994)),
    reply({WORD_WALL}, 2096),
    first(),
        group(introduction),
            reply({WORD_HELP}, 1278),
            reply({WORD_YAWN, WORD_MARK, WORD_REWIND, WORD_RESTORE, WORD_STORY, WORD_MANUAL}, 2318),
            group({WORD_BEGIN}),
                let(VAR_TURNS_AT_ONE_PLACE, 0),
                step(forget_pending_output),
                tell(1280),
                step(remember_introduction),
                forced_on(PLACE_START),
                clear_flag(PLACE_START, PFLAG_VISITED),
                call(p188, num(1)),
                set_flag(VAR_QUESTION, VFLAG_QUESTION_BEGUN),
                tell(1272),
                let(VAR_QUESTION, Q_INTRO),
                reply(1273),
            end(),
            reply({WORD_HELLO}, 2556),
            reply({WORD_WAIT}, 1279),
        end(),
        otherwise(),
            reply({WORD_BEGIN}, 1733),
            group([] { return cond(!litany_command()); }),
                mark({WORD_ECHO}),
                ret(),
            end(),
            step({WORD_SAY}, say_means_the_word),
            first(),
                group(first_reflect),
                    when([] { return cond(bitest(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_REFLECT_SAID)); }, reply(1267)),
                    set_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_REFLECT_JUST_SAID),
                    set_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_REFLECT_SAID),
                    reply(3416),
                end(),
                otherwise(), clear_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_REFLECT_JUST_SAID), end(),
            end(),
            first(),
                group(first_wirreth),
                    when([] { return cond(bitest(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_WIRRETH_SAID)); }, reply(1267)),
                    set_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_WIRRETH_JUST_SAID),
                    set_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_WIRRETH_SAID),
                    reply(3417),
                end(),
                otherwise(), clear_flag(VAR_LITANY_COUNT, VFLAG_LITANY_COUNT_WIRRETH_JUST_SAID), end(),
            end(),
            // The right word: the last one ends the phase.
            group([] { return cond(arg1() == expected_word()); }),
                when([] { return cond(arg1() == WORD_LITANY_LAST); }, call(p528)),
                tell(1267),
                add(VAR_LITANY_COUNT, 1),
                stop(),
            end(),
            // A wrong word starts the Litany over, with one reply.
            first(),
                when([] { return cond(arg1() == expected_word() + 1); }, tell(2050)),
                group(value_over(VAR_LITANY_COUNT, 2)),
                    first(),
                        group([] {
                            return cond(irand(100) < 20).OR(!bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_LITANY_CHAIN_TOLD));
                        }),
                            tell(1924),
                            set_flag(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_LITANY_CHAIN_TOLD),
                        end(),
                        tell(1300),
                    end(),
                end(),
                tell(1329),
            end(),
            let(VAR_LITANY_COUNT, 0),
            stop(),
        end(),
    end(),
};

// --- Limbo (700) ------------------------------------------------------------

// Place 700: limbo.
// Whoever finds himself in limbo leaves by any way at all, to the whirling
// cave.
constexpr row LIMBO[] = {
    when(here_is(PLACE_HOLDING),
         forced_if({WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST,
                    WORD_NORTHWEST, WORD_UP, WORD_DOWN, WORD_OUT},
                   PLACE_WHIRLING_CAVE)),
};

// --- The wings (701) --------------------------------------------------------

// Place 701: wings.
constexpr row WINGS[] = {
    moving(),
        go({WORD_OUT}, PLACE_DEPOSIT),
    end(),
};


// --- The eyrie (447), the watchpost (448) and the inner post (449) ------------

// Place 447: eyrie.
constexpr row EYRIE[] = {
    // "Read" alone reads the worn inscription.
    call(p185, ref(WORD_INSCRIPTION)),
    call(p297, ref(1933), ref(WORD_INSCRIPTION)),
    group({OBJ_CROWN}),
        reply({WORD_TAKE, WORD_LOOK}, 3434),
    end(),
    group({OBJ_ATTACKER}),
        group({WORD_STIR}),
            tell(1845),
            call(p154),
        end(),
        reply(3487),
    end(),
    // The rock, or the eyrie, bears the inscription.
    when(has_word(WORD_READ), reply({WORD_ROCK, WORD_WALL, PLACE_EYRIE}, 1933, arg(WORD_INSCRIPTION))),
    look(),
        reply({WORD_CUBBY}, 2890),
        reply({PLACE_CEILING, PLACE_WELL_HEAD, WORD_UP, WORD_SKY}, 2019, arg(12)),
        reply({WORD_CLIFF}, 3515, arg(5)),
        reply({WORD_BRINK}, 3515, arg(0)),
        reply({PLACE_PATH}, 3515, arg(1)),
        let({PLACE_EYRIE}, VAR_COMMAND_STATUS, 1),
        ret(),
    end(),
    group({WORD_TAKE}),
        reply({OBJ_PLANT, OBJ_CREEPER}, 1408, arg_of(VAR_ARG2)),
        reply({WORD_CUBBY}, 2891),
    end(),
    moving(),
        go({WORD_SOUTHWEST}, PLACE_WATCHPOST),
        reply({PLACE_EYRIE}, 1425),
    end(),
    mark({PLACE_EYRIE, WORD_CUBBY, OBJ_ATTACKER, WORD_SKY, WORD_CLIFF}),
};

// Until the rod has gone off the rod and the wand are told apart only by
// their weight: looked at here, the rod is a staff like any other.

// The eyrie named from the watchpost or the inner post: it is not here,
// and no way goes to it by its name; say which way (as the reply it
// stands for, plain).
int eyrie_by_name() {
    set_variant(3567, 0);
    say_stop_typed(3567, words() == 1 ? VAR_ARG1 : VAR_ARG2);
    return 0;
}

// The watchpost's path north-east still leads to the eyrie: the far post
// has not been found.
cond_fold eyrie_up_the_path() { return cond(!is_visited(PLACE_FAR_POST)); }

// Place 448: watchpost.
constexpr row WATCHPOST[] = {
    look(),
        when([] { return cond(has(OBJ_ROD)).AND(!bitest(OBJ_ROD, OFLAG_CAME_TO_CALL)); }, rewrite(OBJ_ROD, WORD_STAFF)),
        reply({PLACE_CEILING, PLACE_WELL_HEAD, WORD_UP, WORD_SKY}, 2019, arg(12)),
        reply({WORD_CLIFF}, 3515, arg(5)),
        reply({PLACE_PIT}, 3188),
        reply({WORD_CUBBY}, 2890),
        reply({PLACE_PATH}, 3515, arg(1)),
        reply({PLACE_WATCHPOST}, 3515, arg(2)),
        // The eyrie is not here, and out of sight.
        reply({PLACE_EYRIE}, 3515, arg(8)),
        ret(),
    end(),
    reply(all({WORD_TAKE, WORD_CUBBY}), 2891),
    when(has_word(PLACE_PIT).AND(has_any_word({WORD_CLIMB, WORD_DOWN})), let(VAR_COMMAND_STATUS, 1)),
    moving(),
        // On toward the inner post only once the far post has been reached;
        // before that the path turns back to the eyrie.
        group({WORD_NORTHEAST}),
            when([] { return cond(is_visited(PLACE_FAR_POST)); }, forced(PLACE_INNER_POST)),
            forced(PLACE_EYRIE),
        end(),
        step({PLACE_EYRIE}, eyrie_by_name),
        reply({PLACE_PIT}, 3189),
    end(),
    mark({PLACE_EYRIE, PLACE_PIT, WORD_CUBBY, WORD_SKY, WORD_CLIFF}),
};

// Place 449: inner post.
constexpr row INNER_POST[] = {
    look(),
        reply({WORD_FLOOR, WORD_WATCHFIRE, PLACE_CARVINGS}, 3175),
        reply({WORD_HOLE, WORD_OPENING}, 2903, arg_typed(WORD_HOLE)),
        reply({WORD_WALL}, 3176),
        reply({PLACE_PATH}, 3515, arg(1)),
        reply({PLACE_INNER_POST}, 3515, arg(3)),
        reply({PLACE_WATCHPOST}, 3515, arg(4)),
        reply({PLACE_CEILING, PLACE_WELL_HEAD, WORD_UP, WORD_SKY}, 2019, arg(12)),
        reply({WORD_CLIFF}, 3515, arg(5)),
        reply({PLACE_EYRIE}, 3515, arg(8)),
        ret(),
    end(),
    // The carvings are scratched into the floor stones.
    when(has_word(WORD_READ), reply({WORD_FLOOR, WORD_STONES}, 3175)),
    moving(),
        go({WORD_SOUTHWEST}, PLACE_WATCHPOST),
        go({WORD_NORTHEAST, WORD_HOLE, WORD_OPENING}, PLACE_FAR_POST),
        step({PLACE_EYRIE}, eyrie_by_name),
    end(),
    mark({PLACE_EYRIE, WORD_WATCHFIRE, WORD_FLOOR, PLACE_CARVINGS, WORD_HOLE, WORD_OPENING, WORD_WALL, WORD_SKY,
          WORD_CLIFF}),
};

// --- The far post (450) and the drift (585) -----------------------------------

// Place 450: far post.
constexpr row FAR_POST[] = {
    look(),
        // No daylight reaches through the mist: looking up, one sees mist.
        reply({PLACE_CEILING, PLACE_WELL_HEAD, WORD_UP, WORD_SKY}, 2380, arg(WORD_MIST)),
        reply({WORD_CLIFF}, 3515, arg(5)),
        reply({WORD_HOLE}, 2903, arg_typed(WORD_HOLE)),
        reply({WORD_MIST}, 2380, arg(WORD_MIST)),
    end(),
    // Into the mist by its name: the ways that lead into it.
    reply(all({WORD_IN, WORD_MIST}), 3515, arg(6)),
    reply(all({WORD_IN, WORD_BANK}), 3515, arg(6)),
    reply(all({WORD_GO, WORD_MIST}), 3515, arg(6)),
    reply(all({WORD_GO, WORD_BANK}), 3515, arg(6)),
    moving(),
        go({WORD_SOUTHWEST}, PLACE_INNER_POST),
        go({WORD_NORTHEAST, WORD_UP, WORD_SOUTH, WORD_WEST, WORD_NORTH}, PLACE_DRIFT),
        call({WORD_EAST, WORD_SOUTHEAST, WORD_DOWN, WORD_NORTHWEST}, p872),
    end(),
    mark({WORD_SKY, WORD_CLIFF, WORD_HOLE}),
};

// Place 585: drift.
// Every way out of the drift is a gamble on the wind: back to the far post
// one time in four; otherwise the second draw keeps the player where he is
// (a move all the same) or leaves him to the wind at the edge.
constexpr row DRIFT[] = {
    look(),
        reply({WORD_SKY, WORD_MIST, WORD_BANK, WORD_UP, PLACE_CEILING, PLACE_WELL_HEAD}, 2380, arg(WORD_MIST)),
        reply({PLACE_INNER_POST}, 3515, arg(7)),
    end(),
    moving(),
        group({WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST, WORD_NORTHWEST, WORD_UP, WORD_DOWN}),
            when([] { return cond(irand(100) < 25); }, forced(PLACE_FAR_POST)),
            when([] { return cond(irand(100) < 40); }, forced(PLACE_DRIFT)),
            call(p872),
        end(),
    end(),
    mark({WORD_SKY, WORD_BANK}),
};

// --- The sunken grotto (671) --------------------------------------------------

// Place 671: sunken grotto.
// The grotto's value counts the commands given there, up to 3: the turn
// cycle says its hint once, when the count reaches 2.
constexpr row SUNKEN_GROTTO[] = {
    set_flag(PLACE_SUNKEN_GROTTO_674, PFLAG_VISITED),
    when(value_at_most(PLACE_SUNKEN_GROTTO_671, 2), add(PLACE_SUNKEN_GROTTO_671, 1)),
    look(),
        reply({WORD_WALL}, 2033, arg(WORD_WALL)),
        reply({OBJ_LIQUID_1, WORD_POOL, WORD_DOWN}, 2885),
        reply({WORD_CUBBY}, 2889),
        reply({PLACE_STREAMBED, WORD_STREAM}, 2888),
        reply({WORD_HOLE}, 2887),
        // Overhead is the rock roof; the sky shows only through the hole.
        reply({WORD_UP, PLACE_CEILING, WORD_SKY}, 2887, arg(1)),
        ret(),
    end(),
    // "Say beruth" is the word alone.
    let({WORD_SAY, WORD_IN}, VAR_COMMAND_STATUS, 1),
    moving(),
        go({WORD_MAGIC_TRAVEL_1, WORD_MAGIC_TRAVEL_2}, PLACE_DEPOSIT, 2886),
        reply({WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST, WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST, WORD_NORTHWEST, WORD_WALL}, 2884),
        reply({WORD_BACK, WORD_UPSTREAM, PLACE_STREAMBED, WORD_STREAM}, 2887),
        reply({WORD_SWIM, OBJ_LIQUID_1}, 1713, arg(0)),
        reply({WORD_DOWNSTREAM}, 3388),
    end(),
    reply({WORD_CUBBY}, 2891),
    mark({WORD_STREAM, PLACE_STREAMBED, PLACE_CEILING, WORD_WALL, WORD_SKY, WORD_HOLE, WORD_POOL}),
};

// --- The last ledge (672) -----------------------------------------------------

// Place 672: last ledge.
// A jump or a drop from the ledge ends the game.
constexpr row LAST_LEDGE[] = {
    look(),
        reply({WORD_DOWN, WORD_GRATING, WORD_LEDGE, WORD_SHELF, WORD_SKY}, 2393, arg(1)),
        // The stair leads up to the grate, above.
        reply({WORD_UP, PLACE_GRATE, WORD_STAIRS}, 2882),
        ret(),
    end(),
    reply({WORD_WAVE}, 2893),
    when(has_any_word({WORD_DROP, WORD_JUMP}).AND(has_any_word({WORD_DOWN, WORD_IN, WORD_OFF})),
         let(VAR_COMMAND_STATUS, 1)),
    // Climbing the stair is going back up it.
    let(all({WORD_CLIMB, WORD_STAIRS}), VAR_COMMAND_STATUS, 1),
    moving(),
        go({WORD_UP, WORD_BACK, WORD_OUT, WORD_STAIRS}, PLACE_GRATE, 2880),
        call({WORD_JUMP, WORD_DROP}, p224, num(0)),
    end(),
    mark({WORD_LEDGE, WORD_SHELF, WORD_SKY}),
};

}  // namespace

int p628() { return run<TIMELESS_CHAMBER>(); }
int p709() { return run<EYRIE>(); }
int p819() { return run<WATCHPOST>(); }
int p62() { return run<INNER_POST>(); }
int p176() { return run<FAR_POST>(); }
int p177() { return run<DRIFT>(); }
int p941() { return run<SUNKEN_GROTTO>(); }
int p483() { return run<LAST_LEDGE>(); }
int p402() { return run<LIMBO>(); }
int p532() { return run<WINGS>(); }

// --- The things of the region's looks (game/things.h) --------------------------

// What differs at this region's places from the kinds of the words their
// looks print: where a way leads, what a writing reads, what is out of reach.
namespace {

using things::at;

constexpr things::row END_THINGS_ROWS[] = {
    // The timeless chamber: its smooth, pale walls are no rock and gather
    // no dust.
    at(PLACE_INTRO).thing({WORD_WALL}, KIND_BUILT),
    // The eyrie: the worn inscription (the place's rows answer it), the
    // cubby in the back wall, the path on.
    at(PLACE_EYRIE).thing({WORD_INSCRIPTION}, KIND_WRITING).worn_away(),
    at(PLACE_EYRIE, PLACE_WATCHPOST).thing({WORD_CUBBY}, KIND_OPENING),
    // The path: south-west from the eyrie, north-east from the watchpost,
    // back south-west from the inner post.
    at(PLACE_EYRIE).way({PLACE_PATH}, WORD_SOUTHWEST),
    at(PLACE_WATCHPOST).way({PLACE_PATH}, WORD_NORTHEAST),
    at(PLACE_INNER_POST).way({PLACE_PATH}, WORD_SOUTHWEST),
    // The eyrie and the watchpost named from the posts below them are
    // other places along the path, never the place one stands in: the
    // eyrie lies up the path north-east of the watchpost (until the far
    // post is found, after which the path leads on to the inner post),
    // the watchpost back south-west of the inner post.
    at(PLACE_WATCHPOST).thing({PLACE_EYRIE}).seen_from_here().leads(WORD_NORTHEAST).when(eyrie_up_the_path),
    at(PLACE_WATCHPOST, PLACE_INNER_POST).thing({PLACE_EYRIE}).seen_from_here(),
    at(PLACE_INNER_POST).thing({PLACE_WATCHPOST}).seen_from_here().leads(WORD_SOUTHWEST),
    // The watchpost: the path up along the crag, the pit.
    // The inner post: the hole on to the far post, the path back; the
    // carvings round the watchfire are pictures, read as they are seen.
    at(PLACE_INNER_POST).thing({WORD_HOLE}, KIND_OPENING).leads(WORD_HOLE),
        at(PLACE_INNER_POST).writing({PLACE_CARVINGS}, 3175),
    at(PLACE_INNER_POST).thing({PLACE_INNER_POST}, KIND_BUILT),
    at(PLACE_INNER_POST).thing({WORD_WATCHFIRE}, KIND_DEBRIS),
    // The far post: the bank of mist one may walk into, the hole back.
    at(PLACE_FAR_POST).thing({WORD_MIST, WORD_BANK}, KIND_AIR),
    at(PLACE_FAR_POST).thing({WORD_HOLE}, KIND_OPENING).leads(WORD_SOUTHWEST),
    // No daylight reaches the far post through the mist.
    at(PLACE_FAR_POST).thing({WORD_SURFACE}).absent(),
    // The drift: mist all about, and the far post somewhere close by in it.
    at(PLACE_DRIFT).thing({WORD_MIST, WORD_BANK}, KIND_AIR),
    at(PLACE_DRIFT).thing({PLACE_INNER_POST}).seen_from_here(),
    // The sunken grotto: the hole far overhead, the pool one stands by.
    at(PLACE_SUNKEN_GROTTO_671).thing({WORD_HOLE}, KIND_OPENING).out_of_reach(),
    at(PLACE_SUNKEN_GROTTO_671).thing({WORD_CUBBY}, KIND_OPENING),
    // The streambed is far overhead, beyond the hole; the grotto is the
    // place itself.
    at(PLACE_SUNKEN_GROTTO_671).thing({PLACE_STREAMBED}).out_of_reach(),
    at(PLACE_SUNKEN_GROTTO_671).thing({PLACE_GLINT_GROTTO}, KIND_ROOM),
    // The last ledge: the stair back up; the cloud far below.
    at(PLACE_LAST_LEDGE).way({WORD_STAIRS}, WORD_UP),
    at(PLACE_LAST_LEDGE).thing({WORD_LEDGE, WORD_SHELF}, KIND_GROUND),
    at(PLACE_LAST_LEDGE).thing({PLACE_GRATE, WORD_GRATING}).out_of_reach(),
};

}  // namespace

const std::span<const things::row> things::END_THINGS{END_THINGS_ROWS};
