// The river crossing: the passage from the edge gate down to the river,
// the two banks joined by the bridge of light (whose crossing counts the
// treasures carried, and kills whoever brings back more than went over),
// the stair and the cell above the far bank, the falls nook, and the stream
// run up to the stream head where the otter plays. Each place's procedure
// answers its feature words, moves the player along its exits and marks
// the words of its features for the last replies.
#include "game.h"

using namespace rows;

namespace {

// Every look at the floor, the walls or the ceiling of these places gets
// the same reply, naming the word typed.
constexpr row COMMON_LOOK = reply({WORD_FLOOR, WORD_WALL, PLACE_CEILING}, 3030, arg_of(VAR_ARG2));

// The words of the water and its banks, marked wherever the river runs.
constexpr row WATER_MARKS = mark({PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP, WORD_CURRENT, WORD_RUSHES, WORD_SHORE,
                                  WORD_PEBBLES});

// The bridge, named at either bank, is there: it spans the water between
// them.
constexpr row BRIDGE_AT_THE_BANK[] = {
    group({OBJ_BRIDGE}),
        put_here(OBJ_BRIDGE),
    end(),
};

// The crossing word with a way of the bank that leads elsewhere: following
// it is going along it; with anything else it is the crossing.
cond_fold following_a_way_of_the_bank() {
    return cond(has(WORD_CROSS)).AND(anyof(WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR, WORD_STAIRS, PLACE_FALLS_NOOK,
                                          WORD_OUTCROP, PLACE_PATH, -1));
}

// Place 628: gate passage.
constexpr row GATE_PASSAGE[] = {
    look(),
        // A tunnel: no sky overhead.
        reply({WORD_UP, PLACE_CEILING, PLACE_WELL_HEAD}, 2019, arg(7)),
        COMMON_LOOK,
        reply({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, 2903, arg_of(VAR_ARG2)),
        // The gate, and the sky beyond it, back to the west.
        reply({PLACE_WEST_END_OF_GALLERY, WORD_WATERS, OBJ_GATE, WORD_SKY}, 3032),
        // The daylight at the gate, back to the west.
        reply({WORD_SURFACE}, 3265, arg_of(VAR_ARG2)),
        ret(),
    end(),
    moving(),
        go({WORD_WEST, PLACE_WEST_END_OF_GALLERY, WORD_WATERS}, PLACE_EDGE_GATE, 2362),
        go({WORD_EAST}, PLACE_RIVER_PASSAGE),
        go({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, PLACE_RIVER_PASSAGE),
    end(),
    mark({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL, PLACE_WEST_END_OF_GALLERY, WORD_WATERS}),
};

// Place 629: river passage.
// The passage words lead on only after "go": on, away from where you came.
constexpr row RIVER_PASSAGE[] = {
    look(),
        COMMON_LOOK,
                reply({WORD_LIGHT, OBJ_GATE}, 3031),
        reply({WORD_STREAM}, 3262, arg(0)),
        let({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, VAR_COMMAND_STATUS, 1),
        ret(),
    end(),
    moving(),
        go({WORD_WEST}, PLACE_GATE_PASSAGE),
        go({WORD_EAST}, PLACE_PASSAGE_BEND),
        when(has_word(WORD_GO).AND(has_any_word({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL})),
             call(p329, ref(PLACE_GATE_PASSAGE), ref(WORD_WEST), ref(PLACE_PASSAGE_BEND), ref(WORD_EAST))),
    end(),
    mark({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}),
};

// Place 630: passage bend.
constexpr row PASSAGE_BEND[] = {
    // Carrying the cask full of the right stuff past the bend is noted.
    when([] { return cond(carried(OBJ_VESSEL_LARGE)).AND(cond(value[OBJ_VESSEL_LARGE] == 3).OR(value[OBJ_VESSEL_LARGE] > 6)); },
         set_flag(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_TERRACE_REMARK_MADE)),
    look(),
        COMMON_LOOK,
                let({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL, WORD_BEND}, VAR_COMMAND_STATUS, 1),
        reply({WORD_STREAM}, 3262, arg(0)),
        reply({OBJ_GATE}, 3262, arg(1)),
        ret(),
    end(),
    moving(),
        go({WORD_WEST}, PLACE_RIVER_PASSAGE),
        go({WORD_NORTHEAST}, PLACE_NEAR_BANK),
        call({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, p329, ref(PLACE_RIVER_PASSAGE), ref(WORD_WEST),
             ref(PLACE_NEAR_BANK), ref(WORD_NORTHEAST)),
        reply({WORD_BEND}, 1425),
    end(),
    mark({PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}),
};

// Place 632: near bank.
// The near bank: north, "cross" or the bridge itself (and "back" after
// coming over from the far bank) is the crossing, which needs no "go".
constexpr row NEAR_BANK[] = {
    shared_block<BRIDGE_AT_THE_BANK>(),
    look(),
        reply({WORD_BANK}, 3245),
        // The river's water is swift and dark, as the look has it.
        reply({OBJ_LIQUID_1}, 2625, arg(0)),
        COMMON_LOOK,
        reply({WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR}, 2903, arg_typed(WORD_PASSAGE)),
        reply({WORD_OPENING}, 2593, arg(WORD_OPENING)),
                reply({WORD_FORD}, 3056),
        // The falls are along the path, east.
        reply({PLACE_PATH, PLACE_FALLS_NOOK}, 3262, arg(2)),
        let({WORD_CAVERN}, VAR_COMMAND_STATUS, 1),
        ret(),
    end(),
    call({WORD_JUMP}, p724, num(1)),
    when(has_word(WORD_BACK).AND(value_is(VAR_THERE, PLACE_FAR_BANK)), rewrite_shown(WORD_BACK, WORD_NORTH)),
    first(),
        // Following the passage, or the path to the falls, is the way along
        // it; any other command with the crossing word crosses.
        group(following_a_way_of_the_bank), let(VAR_COMMAND_STATUS, 1), end(),
        call({WORD_NORTH, WORD_CROSS, WORD_THROW}, p75),
    end(),
    moving(),
        go({WORD_SOUTHWEST, PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, PLACE_PASSAGE_BEND),
        go({WORD_EAST, PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP, WORD_UPSTREAM, PLACE_PATH}, PLACE_FALLS_NOOK),
        call({OBJ_BRIDGE}, p75),
        reply({WORD_CAVERN}, 1425),
    end(),
    mark({WORD_FORD, WORD_OPENING, WORD_PASSAGE, WORD_TUNNEL, PLACE_CORRIDOR, WORD_CAVERN}),
    WATER_MARKS,
};

// Place 631: far bank.
constexpr row FAR_BANK[] = {
    shared_block<BRIDGE_AT_THE_BANK>(),
    look(),
        reply({WORD_BANK}, 3245),
        // The river's water is swift and dark, as the look has it.
        reply({OBJ_LIQUID_1}, 2625, arg(0)),
        COMMON_LOOK,
        reply({WORD_PASSAGE, PLACE_CORRIDOR, WORD_TUNNEL}, 2903, arg_typed(WORD_PASSAGE)),
        reply({WORD_FORD}, 3056),
        // The stair that climbs north into the rock.
        reply({WORD_STAIRS}, 3265, arg_of(VAR_ARG2)),
        ret(),
    end(),
    call({WORD_JUMP}, p724, num(1)),
    when(has_word(WORD_BACK).AND(value_is(VAR_THERE, PLACE_NEAR_BANK)), rewrite_shown(WORD_BACK, WORD_SOUTH)),
    first(),
        // Following the stair or the passage is the way along it; any other
        // command with the crossing word crosses.
        group(following_a_way_of_the_bank), let(VAR_COMMAND_STATUS, 1), end(),
        call({WORD_SOUTH, WORD_CROSS, WORD_THROW}, p75),
    end(),
    moving(),
        call({OBJ_BRIDGE}, p75),
        go({WORD_UP, WORD_NORTH, PLACE_CORRIDOR, WORD_TUNNEL, WORD_PASSAGE, WORD_STAIRS}, PLACE_BANK_STAIR),
        group({WORD_EAST, PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP, WORD_UPSTREAM}),
            set_flag(PLACE_STREAM_RUN, PFLAG_STREAM_RUN_REMARK_DUE),
            forced(PLACE_STREAM_RUN),
        end(),
    end(),
    mark({WORD_FORD, PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}),
    WATER_MARKS,
};

// Place 633: bank stair.
constexpr row BANK_STAIR[] = {
    look(),
        reply({WORD_DOWN}, 2753),
        COMMON_LOOK,
                let({PLACE_CORRIDOR, WORD_RAMP, WORD_PASSAGE, WORD_TUNNEL, PLACE_STAIRWAY}, VAR_COMMAND_STATUS, 1),
        reply({WORD_BANK}, 3262, arg(3)),
        reply({WORD_STREAM}, 3262, arg(4)),
        // The worn steps of the stair underfoot.
        reply({WORD_STAIRS, OBJ_STEPS}, 3101),
        ret(),
    end(),
    moving(),
        go({WORD_SOUTH, WORD_DOWN}, PLACE_FAR_BANK),
        go({WORD_NORTH, WORD_UP}, PLACE_UPPER_CELL),
        call({WORD_RAMP, PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL}, p329, ref(PLACE_UPPER_CELL), ref(WORD_NORTH),
             ref(PLACE_FAR_BANK), ref(WORD_SOUTH)),
    end(),
    mark({WORD_RAMP, WORD_PASSAGE, PLACE_CORRIDOR, WORD_TUNNEL}),
};

// Place 634: upper cell.
constexpr row UPPER_CELL[] = {
    look(),
        COMMON_LOOK,
        reply({WORD_PASSAGE, PLACE_CORRIDOR, WORD_TUNNEL, WORD_OUT}, 2903, arg_typed(WORD_PASSAGE)),
        // The stair down which the way out leads.
        reply({WORD_STAIRS}, 3265, arg_of(VAR_ARG2)),
        group({OBJ_ALTAR}),
            when(value_is(OBJ_VASE, 0), say_as(SAY_STOP, OBJ_VASE, 0)),
            reply(3336),
        end(),
                let({WORD_CAVERN}, VAR_COMMAND_STATUS, 1),
        reply({WORD_STREAM}, 3262, arg(4)),
        ret(),
    end(),
    moving(),
        go({WORD_OUT, PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL, WORD_SOUTH}, PLACE_BANK_STAIR),
        reply({WORD_CAVERN}, 1425),
    end(),
    mark({WORD_OUT, PLACE_CORRIDOR, WORD_PASSAGE, WORD_TUNNEL, OBJ_ALTAR}),
};

// k[0] marks the falls nook, a hollow by the falls; k[1] the stream run, a
// ledge.
constexpr int NOOK = 0, LEDGE = 1;

// Places 635: falls nook; 636: stream run; 637: upper stream run.
// The falls nook and the stream run below the stream head: the water's
// hazards, an object sent off into the river, and each place's own ways.
constexpr member STREAMSIDE[] = {
    {PLACE_FALLS_NOOK, {1},
     {go({WORD_WEST, PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP, WORD_DOWNSTREAM}, PLACE_NEAR_BANK)}},
    {PLACE_STREAM_RUN, {0, 1},
     {group(has_any_word({PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP}).AND(value_is(VAR_THERE,
                          PLACE_FAR_BANK)).OR(has_any_word({WORD_EAST, WORD_UPSTREAM}))),
                   set_flag(PLACE_UPPER_STREAM_RUN, PFLAG_STREAM_RUN_REMARK_DUE),
                   forced(PLACE_UPPER_STREAM_RUN),
               end(),
               group(has_any_word({PLACE_FALLS_NOOK, WORD_STREAM,
                                   WORD_OUTCROP}).OR(has_any_word({WORD_WEST, WORD_DOWNSTREAM}))),
                   forced(PLACE_FAR_BANK),
               end()}},
    {PLACE_UPPER_STREAM_RUN, {},
     {go({WORD_EAST, WORD_UPSTREAM}, PLACE_STREAM_HEAD), go({WORD_WEST, WORD_DOWNSTREAM}, PLACE_STREAM_RUN),
               call({PLACE_FALLS_NOOK, WORD_STREAM, WORD_OUTCROP}, p329, ref(PLACE_STREAM_HEAD), ref(WORD_EAST),
                    ref(PLACE_STREAM_RUN), ref(WORD_WEST))}},
};

// Places 635: falls nook; 636: stream run; 637: upper stream run.
constexpr row STREAMSIDE_PLACE[] = {
    look(),
        COMMON_LOOK,
                member_group(NOOK),
            reply({WORD_NOOK, WORD_HOLLOW}, 1453),
            reply({WORD_POOL}, 2625, arg(0)),
            reply({WORD_SPRAY}, 3262, arg(7)),
            // The waterfall itself, crashing into the pool.
            reply({PLACE_FALLS_NOOK}, 3262, arg(9)),
            reply({WORD_BANK}, 3262, arg(5)),
        end(),
        member_group(LEDGE),
            reply({WORD_LEDGE}, 3245),
            reply({WORD_BANK}, 3262, arg(6)),
        end(),
        // The source is upstream, at the stream head, out of sight.
        when(here_is(PLACE_UPPER_STREAM_RUN), reply({WORD_SOURCE}, 3509, arg_of(VAR_ARG2))),
        // Up here the stream runs clear between the rocks.
        when(here_is(PLACE_UPPER_STREAM_RUN), reply({WORD_STREAM}, 2625, arg(2))),
        ret(),
    end(),
    call({WORD_JUMP}, p724, num(0)),
    call({WORD_THROW}, p75),
    moving(),
        member_rows(),
    end(),
    WATER_MARKS,
};

// Place 638: stream head.
constexpr row STREAM_HEAD[] = {
    call(p185, ref(OBJ_LETTERING)),
    look(),
        // The pool, and the crack it wells up from: the stream's source.
        reply({WORD_POOL, WORD_SOURCE, WORD_STREAM}, 3262, arg(8)),
        reply({WORD_CRACK}, 2903, arg_of(VAR_ARG2)),
        // The stream head is the place: "head" is the walking word.
        let({WORD_GO}, VAR_COMMAND_STATUS, 1),
        COMMON_LOOK,
        reply({OBJ_LETTERING}, 2624, arg(WORD_READ)),
        when(has_word(OBJ_OTTER).AND(value_is(2624, 0)), let_variant(2624, 1)),
        group({PLACE_RUNE_DOOR, OBJ_MEDALLION}),
            tell(3283),
            reply(1266),
        end(),
        ret(),
    end(),
    when([] { return cond(has(WORD_DANCE)).AND(cond(words() == 1).OR(has(OBJ_OTTER))); }, reply(2547)),
    group({OBJ_OTTER}),
        mark(),
        ret(),
    end(),
    call({WORD_JUMP}, p724, num(0)),
    call({WORD_THROW}, p75),
    when([] { return cond(anyof(WORD_READ, WORD_TALK, -1)).AND(cond(has(OBJ_LETTERING)).OR(words() == 1)); },
         reply(2624, arg_of(VAR_ARG1))),
    group({OBJ_LETTERING}),
        mark(),
        ret(),
    end(),
    moving(),
        group(has_any_word({PLACE_FALLS_NOOK, WORD_STREAM,
                            WORD_OUTCROP}).OR(has_any_word({WORD_DOWNSTREAM, WORD_WEST, WORD_BACK}))),
            tell(2546),
            forced(PLACE_UPPER_STREAM_RUN),
        end(),
    end(),
    WATER_MARKS,
};

}  // namespace

int p109() { return run<GATE_PASSAGE>(); }
int p110() { return run<RIVER_PASSAGE>(); }
int p111() { return run<PASSAGE_BEND>(); }
int p112() { return run<NEAR_BANK>(); }
int p113() { return run<FAR_BANK>(); }
int p114() { return run<BANK_STAIR>(); }
int p115() { return run<UPPER_CELL>(); }
int p721() { return run_member<STREAMSIDE_PLACE, STREAMSIDE>(PLACE_FALLS_NOOK); }
int p725() { return run_member<STREAMSIDE_PLACE, STREAMSIDE>(PLACE_STREAM_RUN); }
int p117() { return run_member<STREAMSIDE_PLACE, STREAMSIDE>(PLACE_UPPER_STREAM_RUN); }
int p116() { return run<STREAM_HEAD>(); }

// --- The things of the region's looks (game/things.h) --------------------------

// What differs at this region's places from the kinds of the words their
// looks print: where a way leads, what a writing reads, what is out of reach.
namespace {

using things::at;

constexpr things::row RIVER_TABLE[] = {
    // The tunnel from the gate down to the river: on east, back west to the
    // gate and its daylight; the river is heard ahead, out of sight.
    at(PLACE_GATE_PASSAGE).way({WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_EAST),
    at(PLACE_GATE_PASSAGE).thing({WORD_SURFACE}, KIND_LIGHT).out_of_reach(),
    at(PLACE_RIVER_PASSAGE).way({WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_WEST, WORD_EAST),
    at(PLACE_PASSAGE_BEND).way({WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_WEST, WORD_NORTHEAST),
    at(PLACE_PASSAGE_BEND).thing({WORD_BEND}, KIND_ROOM),
    at(PLACE_RIVER_PASSAGE, PLACE_PASSAGE_BEND).thing({OBJ_GATE}).out_of_reach(),
    at(PLACE_GATE_PASSAGE, PLACE_PASSAGE_BEND).thing({WORD_STREAM, OBJ_LIQUID_1}, KIND_WATER).out_of_reach(),
    // The banks: the passage back from the near bank, the path east to the
    // falls, the stair up from the far one, and the bridge of light across;
    // the bank underfoot, the rock the river pours out of.
    at(PLACE_NEAR_BANK).way({WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_SOUTHWEST),
    at(PLACE_NEAR_BANK).way({PLACE_PATH}, WORD_EAST),
    at(PLACE_NEAR_BANK).way({OBJ_BRIDGE}, WORD_NORTH),
    at(PLACE_NEAR_BANK).thing({PLACE_FALLS_NOOK}, KIND_WATER).leads(WORD_EAST).out_of_reach(),
    // The opening the river pours out of is across the water.
    at(PLACE_NEAR_BANK).thing({WORD_OPENING}).out_of_reach(),
    at(PLACE_FAR_BANK).way({WORD_STAIRS, WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_NORTH),
    at(PLACE_FAR_BANK).way({OBJ_BRIDGE}, WORD_SOUTH),
    // The way on east from the far bank is through the stream.
    at(PLACE_FAR_BANK).thing({WORD_STREAM}).leads(WORD_EAST),
    at(PLACE_FAR_BANK, PLACE_NEAR_BANK).thing({WORD_BANK}, KIND_GROUND),
    // The stair above the far bank: up to the cell, down to the bank far
    // below, with the river out of sight under it.
    at(PLACE_BANK_STAIR).way({WORD_STAIRS, WORD_RAMP, WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR, PLACE_STAIRWAY},
                             WORD_UP, WORD_DOWN),
    at(PLACE_BANK_STAIR).thing({WORD_BANK}).out_of_reach(),
    at(PLACE_UPPER_CELL).way({WORD_STAIRS, WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}, WORD_SOUTH),
    at(PLACE_BANK_STAIR, PLACE_UPPER_CELL).thing({WORD_STREAM, OBJ_LIQUID_1}, KIND_WATER).out_of_reach(),
    // The falls nook is a wet hollow, the near bank back west; the stream
    // run's ledge leads back west to the far bank.
    at(PLACE_FALLS_NOOK).thing({WORD_HOLLOW}, KIND_ROOM),
    // The source the upper stream run leads towards is at the stream head.
    at(PLACE_UPPER_STREAM_RUN).thing({WORD_SOURCE}).seen_from_here().leads(WORD_EAST),
    // The stream head: the lettering cut in the rock above the pool, worn
    // but for the little carving beside it.
    at(PLACE_STREAM_HEAD).thing({OBJ_LETTERING, OBJ_CARVING, WORD_INSCRIPTION, OBJ_GLYPHS, WORD_LABEL}, KIND_WRITING)
        .reads(2624),
    at(PLACE_STREAM_HEAD).thing({WORD_ROCK}, KIND_WALL).reads(2624),
    at(PLACE_STREAM_HEAD).thing({WORD_GO}, KIND_ROOM).reads(2624),
    // The rock of the tunnels, the banks, the stair and the cell.
    at(PLACE_GATE_PASSAGE, PLACE_FALLS_NOOK).thing({WORD_ROCK}, KIND_WALL),
    // The waters the gate passage answers as typed.
    at(PLACE_GATE_PASSAGE).thing({WORD_WATERS}).answered_by_the_place({WORD_LOOK}),
};

}  // namespace

const std::span<const things::row> things::RIVER_THINGS{RIVER_TABLE};
