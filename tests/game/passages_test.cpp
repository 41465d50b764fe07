// The shared travel rules: two-ended passages and the lodestone's heading,
// the turning gallery, the shifting ways of the dunes, the whirling cave,
// the long corridor, and the honeycomb walked cell by cell through the real
// dispatch.
#include <set>

#include "procedure_cases.h"

namespace {

using namespace game_test;


class Passages : public ProcedureTest {};

// The passage of the woodside (196): the lane (195) lies east, the road
// (480) west; and the one-ended passage of the gallery's west end (439).
int woodside() { return p329(ref(PLACE_ROAD), ref(WORD_WEST), ref(PLACE_START), ref(WORD_EAST)); }
int gallery_end() { return p329(ref(PLACE_MIDDLE_OF_GALLERY), ref(WORD_NORTH), ref(0), ref(0)); }

void came_from(int place) { set_ref(VAR_THERE, place); }
void heading(int state, bool checked) {
    carry(OBJ_HEADING);
    value[OBJ_HEADING] = state;
    if (checked) bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR);
}

TEST_F(Passages, TwoEndedPassage) {
    check(PLACE_WOODSIDE, {
        {"from the road", [] { came_from(PLACE_ROAD); }, line({WORD_PASSAGE}), woodside, PLACE_START, {}},
        {"from the lane", [] { came_from(PLACE_START); }, line({WORD_PASSAGE}), woodside, PLACE_ROAD, {}},
        {"from neither end", [] { came_from(PLACE_DEPOSIT); }, line({WORD_PASSAGE}), woodside, PLACE_WOODSIDE,
         {{STOP, REPLY_WHICH_WAY, 0}}},
        // The heading is checked toward the end the passage leads to.
        {"toward the lane, against the heading", [] { came_from(PLACE_ROAD); heading(3, true); }, line({WORD_PASSAGE}),
         woodside,
         PLACE_WOODSIDE, {{STOP_ARG, 2294, WORD_EAST}}},
        {"toward the road, the heading elsewhere", [] { came_from(PLACE_START); heading(3, true); },
         line({WORD_PASSAGE}), woodside,
         PLACE_ROAD, {}},
        {"the heading not checked here", [] { came_from(PLACE_ROAD); heading(3, false); }, line({WORD_PASSAGE}),
         woodside, PLACE_START,
         {}},
    });
    check(PLACE_WEST_END_OF_GALLERY, {
        {"one end, from anywhere", [] { came_from(PLACE_DEPOSIT); }, line({WORD_PASSAGE}), gallery_end,
         PLACE_MIDDLE_OF_GALLERY, {}},
        // State 8 and direction 1 are neighbours.
        {"one end, the heading beside it", [] { heading(8, true); }, line({WORD_PASSAGE}), gallery_end,
         PLACE_WEST_END_OF_GALLERY,
         {{STOP_ARG, 2294, WORD_NORTH}}},
    });
}

// A compass way is refused when the lodestone, carried, points that way or
// one point to either side, round the ring.
TEST_F(Passages, HeadingRefusesItsWayAndTheWaysBeside) {
    for (int state = 1; state <= 8; state++) {
        for (int dir = WORD_NORTH; dir <= WORD_NORTHWEST; dir++) {
            fresh_world(PLACE_DEPOSIT);
            heading(state, false);
            const int apart = (dir - 744 - state + 8) % 8;
            const bool refused = apart == 0 || apart == 1 || apart == 7;
            outcome o = call([] { return p152(var(VAR_DIRECTION_WORD)); });
            EXPECT_TRUE(o.texts.empty());  // no direction yet: nothing
            set_ref(VAR_DIRECTION_WORD, dir);
            o = call([] { return p152(var(VAR_DIRECTION_WORD)); });
            const std::vector<said> want = refused ? std::vector<said>{{STOP_ARG, 2294, dir}} : std::vector<said>{};
            EXPECT_EQ(o.texts, want) << "state " << state << " dir " << dir;
            EXPECT_EQ(o.loop, refused ? 1 : 0);
        }
    }
    fresh_world(PLACE_DEPOSIT);
    set_ref(VAR_DIRECTION_WORD, WORD_NORTH);
    value[OBJ_HEADING] = 1;  // not carried
    EXPECT_TRUE(call([] { return p152(var(VAR_DIRECTION_WORD)); }).texts.empty());
}

// The turning gallery: a cell's way on is the first compass word used to
// leave it, turned one point for every crossing to the whisper chamber.
TEST_F(Passages, TurningGallery) {
    auto way_on = [](int cell, int way, int turns) {
        return [cell, way, turns] {
            value[cell + 890] = way;
            value[VAR_GALLERY_TURNS] = turns;
        };
    };
    check(PLACE_TURNING_GALLERY_340, {
        {"first visit, any way", [] { value[VAR_GALLERY_TURNS] = 5; }, line({WORD_SOUTHWEST}), p105,
         PLACE_TURNING_GALLERY_341, {}},
        {"the way on, turned twice", way_on(PLACE_TURNING_GALLERY_340, WORD_NORTH, 2), line({WORD_EAST}), p105,
         PLACE_TURNING_GALLERY_341, {}},
        {"a wrong way leads back", way_on(PLACE_TURNING_GALLERY_340, WORD_NORTH, 2), line({WORD_NORTH}), p105,
         PLACE_TURNING_GALLERY_339, {}},
        {"with go", way_on(PLACE_TURNING_GALLERY_340, WORD_NORTH, 0), line({WORD_GO, WORD_NORTH}), p105,
         PLACE_TURNING_GALLERY_341, {}},
    });
    check(PLACE_TURNING_GALLERY_335, {
        {"the opposite of the way on", way_on(PLACE_TURNING_GALLERY_335, WORD_NORTH, 0), line({WORD_SOUTH}), p105,
         PLACE_STILL_POOL, {}},
        {"any other wrong way", way_on(PLACE_TURNING_GALLERY_335, WORD_NORTH, 0), line({WORD_EAST}), p105,
         PLACE_TURNING_GALLERY_335, {}},
    });
    check(PLACE_TURNING_GALLERY_347, {
        {"side way fixed by the first wrong way", way_on(PLACE_TURNING_GALLERY_347, WORD_NORTH, 0), line({WORD_EAST}),
         p105, PLACE_MAZE_CROSSING, {}},
        {"the side way, one point back",
         [way_on] { way_on(PLACE_TURNING_GALLERY_347, WORD_NORTH, 0)(); value[VAR_GALLERY_SIDE_WAY] = WORD_EAST; },
         line({WORD_NORTHEAST}),
         p105, PLACE_MAZE_CROSSING, {}},
        {"not the side way",
         [way_on] { way_on(PLACE_TURNING_GALLERY_347, WORD_NORTH, 0)(); value[VAR_GALLERY_SIDE_WAY] = WORD_EAST; },
         line({WORD_EAST}), p105, PLACE_TURNING_GALLERY_346, {}},
    });

    // What the first visit fixed.
    run_case(PLACE_TURNING_GALLERY_340,
             {"", [] { value[VAR_GALLERY_TURNS] = 5; }, line({WORD_SOUTHWEST}), p105, 0, {}});
    EXPECT_EQ(value[1230], WORD_SOUTHWEST);
    EXPECT_EQ(value[VAR_GALLERY_TURNS], 0);
    EXPECT_TRUE(bitest(PLACE_TURNING_GALLERY_340, PFLAG_HINT_AVAILABLE));
    EXPECT_EQ(value[VAR_DIRECTION_WORD], WORD_SOUTHWEST);
    EXPECT_EQ(*bitword(VAR_DIRECTION_WORD), ref_mark);
    // Turning back at 335: the way on and its bit for the still pool.
    run_case(PLACE_TURNING_GALLERY_335,
             {"", way_on(PLACE_TURNING_GALLERY_335, WORD_EAST, 0), line({WORD_WEST}), p105, 0, {}});
    EXPECT_EQ(value[VAR_GALLERY_BACK_WAY], WORD_EAST);
    EXPECT_EQ(value[PLACE_STILL_POOL], 2);
    run_case(PLACE_TURNING_GALLERY_347,
             {"", way_on(PLACE_TURNING_GALLERY_347, WORD_NORTH, 0), line({WORD_EAST}), p105, 0, {}});
    EXPECT_EQ(value[VAR_GALLERY_SIDE_WAY], WORD_EAST);

    // Eight crossings from 350 to the whisper chamber: the count runs round.
    fresh_world(PLACE_TURNING_GALLERY_350);
    value[1240] = WORD_NORTH;
    for (int k = 1; k <= 8; k++) {
        set_ref(VAR_HERE, PLACE_TURNING_GALLERY_350);
        parse(line({WORD_NORTH + (k - 1)}));
        EXPECT_EQ(call(p105).place, PLACE_WHISPER_CHAMBER) << k;
        EXPECT_EQ(value[VAR_GALLERY_TURNS], k % 8);
    }
}

// A closed-exit set: one draw, masked by the ways that dune may close.
TEST_F(Passages, ClosedExitSets) {
    const std::map<int, int> masks = {{PLACE_DUNES_594, 0x30}, {PLACE_DUNES_595, 0x71}, {PLACE_DUNES_600, 0xFE},
                                      {PLACE_DUNES_610, 0xBF}, {PLACE_DUNES_617, 0x0B},
                                      {PLACE_SUMMIT, 0xFF}, {PLACE_DUNES_601, 0xFF}, {PLACE_NORTH_RIM, 0xFF}};
    std::set<int> at_594;
    for (int seed = 1; seed <= 60; seed++) {
        for (auto [place, mask] : masks) {
            fresh_world(place);
            rseed = seed;
            outcome o = call([] { return p808(var(VAR_HERE)); });
            EXPECT_EQ(o.draws, 1);
            EXPECT_EQ(value[place] & ~mask, 0) << place;
            if (mask == 0xFF) {
                EXPECT_TRUE(within(value[place], 1, 255)) << place;
            }
            if (place == PLACE_DUNES_594) at_594.insert(value[place]);
        }
    }
    EXPECT_EQ(at_594, (std::set<int>{0x00, 0x10, 0x20, 0x30}));
}

// The dunes each turn, the player at 596 come from 595; the move is
// flagged after the command is read, as the turn's arrival part sees it.
void dunes(int closed_at_595) {
    for (int p : {PLACE_DUNES_595, PLACE_DUNES_596}) bitmod('s', p, PFLAG_SHIFTING_EXITS);
    came_from(PLACE_DUNES_595);
    value[PLACE_DUNES_595] = closed_at_595;
    value[PLACE_DUNES_596] = 0x40;
    set_ref(VAR_REMEMBERED_PLACE, PLACE_DUNES_594);
}
void moved() { bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED); }

TEST_F(Passages, ShiftingWays) {
    check(PLACE_DUNES_596, {
        // South out of 595 was closed: back there, without an arrival.
        {"through a closed way", [] { dunes(0x10); }, line({WORD_SOUTH}), p212, PLACE_DUNES_595,
         {{ARG, 2313, WORD_SOUTH}, {0, LINE_BREAK, 0}}, 0, 1, moved},
        {"through an open way", [] { dunes(0xEF); }, line({WORD_SOUTH}), p212, PLACE_DUNES_596,
         {{0, LINE_BREAK, 0}}, 0, 1,
         moved},
        {"with go", [] { dunes(0x10); }, line({WORD_GO, WORD_SOUTH}), p212, PLACE_DUNES_595,
         {{ARG, 2313, WORD_SOUTH}, {0, LINE_BREAK, 0}},
         0, 1, moved},
        // A way remembered from a word of waiting goes through once, and
        // draws this place anew.
        {"the way let through", [] { dunes(0x10); value[VAR_WAY_LET_THROUGH] = WORD_SOUTH; }, line({WORD_SOUTH}), p212,
         PLACE_DUNES_596,
         {{0, LINE_BREAK, 0}}, 0, 2, moved},
        // Back at the remembered place, or moved by no compass word: nothing
        // more this turn, not even the chance of a shift.
        {"back to the remembered place", [] { dunes(0x10); set_ref(VAR_REMEMBERED_PLACE, PLACE_DUNES_596); },
         line({WORD_SOUTH}), p212, PLACE_DUNES_596, {},
         0, 0, moved},
        {"moved by another word", [] { dunes(0x10); }, line({WORD_BACK}), p212, PLACE_DUNES_596, {}, 0, 0, moved},
        {"a first arrival draws the set", [] { dunes(0); value[PLACE_DUNES_596] = 0; }, line({WORD_SOUTH}), p212,
         PLACE_DUNES_596,
         {{0, LINE_BREAK, 0}}, 0, 2, moved},
        {"no move, no test", [] { dunes(0x10); }, line({WORD_SOUTH}), p212, PLACE_DUNES_596,
         {{0, LINE_BREAK, 0}}, 0, 1},
        // Not moved: the shift is certain on the seventh counted turn.
        {"seventh turn", [] { value[VAR_TURNS_SINCE_SHUFFLE] = 6; bitmod('s', PLACE_DUNES_596, PFLAG_SHIFTING_EXITS); },
         line({WORD_WAIT}), p212, PLACE_DUNES_596,
         {{0, LINE_BREAK, 0}, {0, 2314, 0}, {0, LINE_BREAK, 0}}, 0, 2},
    });

    run_case(PLACE_DUNES_596, {"", [] { dunes(0x10); }, line({WORD_SOUTH}), p212, 0, {}, 0, 0, moved});
    EXPECT_EQ(value[VAR_THERE], PLACE_DUNES_594);  // the remembered place
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    EXPECT_EQ(value[VAR_REFUSED_WAY], WORD_SOUTH);
    run_case(PLACE_DUNES_596,
             {"", [] { dunes(0x10); value[VAR_WAY_LET_THROUGH] = WORD_SOUTH; }, line({WORD_SOUTH}), p212, 0, {}, 0, 0,
              moved});
    EXPECT_EQ(value[VAR_REMEMBERED_PLACE], PLACE_DUNES_595);
    EXPECT_EQ(value[VAR_WAY_LET_THROUGH], 0);
    run_case(PLACE_DUNES_596, {"", [] { value[VAR_TURNS_SINCE_SHUFFLE] = 6; }, line({WORD_WAIT}), p212, 0, {}});
    EXPECT_EQ(value[VAR_TURNS_SINCE_SHUFFLE], 0);
    EXPECT_FALSE(bitest(PLACE_DUNES_596, PFLAG_VISITED));

    // The chance of a shift grows by five in a hundred a turn: never on the
    // first counted turn, always on the seventh.
    for (int counted = 0; counted <= 6; counted++) {
        const int chance = counted == 6 ? 100 : 5 * counted;
        for (bool shifts : {false, true}) {
            if ((shifts && chance == 0) || (!shifts && chance == 100)) continue;
            fresh_world(PLACE_DUNES_596);
            value[VAR_TURNS_SINCE_SHUFFLE] = counted;
            parse(line({WORD_WAIT}));
            rseed = seed_for(100, [&](int r) { return (r < chance) == shifts; });
            outcome o = call(p212);
            EXPECT_EQ(o.texts.size(), shifts ? 3u : 1u) << counted;
            EXPECT_EQ(value[VAR_TURNS_SINCE_SHUFFLE], shifts ? 0 : counted + 1);
        }
    }
}

// The words just outside the compass close no way (no bit to test).
TEST_F(Passages, WordsBesideTheCompassCloseNothing) {
    for (int word : {744, 753}) {
        fresh_world(PLACE_DUNES_596);
        dunes(0xFF);
        parse(line({WORD_SOUTH}));
        moved();
        value[VAR_ARG1] = word;
        outcome o = call(p212);
        EXPECT_EQ(o.place, PLACE_DUNES_596) << word;
        EXPECT_EQ(o.texts, (std::vector<said>{{0, LINE_BREAK, 0}}));
    }
}

TEST_F(Passages, SandsShift) {
    check(PLACE_DUNES_600, {
        {"standing", nullptr, line({WORD_WAIT}), p65, PLACE_DUNES_600, {{0, LINE_BREAK, 0}, {0, 2314, 0}}, 0, 1},
        {"just arrived", nullptr, line({WORD_WAIT}), p65, PLACE_DUNES_600,
         {{0, 2314, 0}, {0, LINE_BREAK, 0}}, 0, 1, moved},
    });
    run_case(PLACE_DUNES_600,
             {"", [] { set_ref(VAR_REMEMBERED_PLACE, PLACE_DUNES_599); value[VAR_TURNS_SINCE_SHUFFLE] = 4; },
              line({WORD_WAIT}), p65, 0, {}});
    EXPECT_EQ(value[VAR_REMEMBERED_PLACE], 0);
    EXPECT_EQ(*bitword(VAR_REMEMBERED_PLACE), 0);
    EXPECT_EQ(value[VAR_TURNS_SINCE_SHUFFLE], 0);
    EXPECT_EQ(value[PLACE_DUNES_600] & ~0xFE, 0);
}

TEST_F(Passages, WhirlingCaveAndQuietPocket) {
    auto draw = [](bool out) { return [out] { rseed = seed_for(100, [out](int r) { return (r < 20) == out; }); }; };
    check(PLACE_WHIRLING_CAVE, {
        {"thrown out", draw(true), line({WORD_NORTH}), p542, PLACE_QUIET_POCKET, {}, 1, 1},
        {"kept in", draw(false), line({WORD_NORTH}), p542, PLACE_WHIRLING_CAVE, {}, 1, 1},
        {"the lettering", nullptr, line({WORD_READ}), p702, PLACE_WHIRLING_CAVE, {{STOP, 1813, 0}}},
    });
    EXPECT_EQ(value[PLACE_QUIET_POCKET], 1);
}

// The long corridor: east and west step by refno, out at both ends; a jump
// is a fall; what the corridor refuses by type; what is lost there.
int type_0() { return p21(num(0)); }
int type_1() { return p21(num(1)); }
int type_2() { return p21(num(2)); }
int type_3() { return p21(num(3)); }

TEST_F(Passages, LongCorridor) {
    check(PLACE_LONG_CORRIDOR_642, {
        {"west, out to the threshold", nullptr, line({WORD_WEST}), type_0, PLACE_THRESHOLD, {}},
        {"east", nullptr, line({WORD_GO, WORD_EAST}), type_0, PLACE_LONG_CORRIDOR_643, {}},
        dying({"a jump at the west end", nullptr, line({WORD_JUMP}), type_0, PLACE_GONE, {{ARG, 2447, 0}}}),
        {"the walls are refused", nullptr, line({WORD_WALL}), type_0, PLACE_LONG_CORRIDOR_642,
         {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
    });
    check(PLACE_LONG_CORRIDOR_645, {
        dying({"a jump down counts as a move", nullptr, line({WORD_JUMP, WORD_DOWN}), type_2, PLACE_GONE,
               {{ARG, 2447, 1}}}),
        {"the columns are refused", nullptr, line({WORD_COLUMNS}), type_2, PLACE_LONG_CORRIDOR_645,
         {{STOP, REPLY_NO_SENSE, 0}},
         1, 1},
        {"the threshold is refused at every type", nullptr, line({PLACE_THRESHOLD}), type_3, PLACE_LONG_CORRIDOR_645,
         {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {"the light is not refused at type 2", nullptr, line({WORD_LIGHT}), type_2, PLACE_LONG_CORRIDOR_645, {}, 0},
        {"the light is refused at type 1", nullptr, line({WORD_LIGHT}), type_1, PLACE_LONG_CORRIDOR_645,
         {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
    });
    check(PLACE_LONG_CORRIDOR_649, {
        {"east, out to the last place", nullptr, line({WORD_EAST}), type_3, PLACE_LONG_CORRIDOR_650, {}},
        dying({"a jump at the east end", nullptr, line({WORD_JUMP}), type_3, PLACE_GONE, {{ARG, 2447, 2}}}),
    });

    run_case(PLACE_LONG_CORRIDOR_645, {"", nullptr, line({WORD_DROP, OBJ_LIGHT_SOURCE}), type_2, 0, {}});
    for (auto [v, want] : {std::pair{VAR_LANDING_PLACE, PLACE_GONE}, {VAR_DROP_PLACE, PLACE_GONE},
                           {VAR_LANDING_TEXT, 2427}, {VAR_DROP_TEXT, 2428}}) {
        EXPECT_EQ(value[v], want) << v;
        EXPECT_EQ(*bitword(v), ref_mark) << v;
    }
}

int look_0() { return p22(num(0)); }
int look_1() { return p22(num(1)); }
int look_2() { return p22(num(2)); }

TEST_F(Passages, CorridorAndHoneycombLooks) {
    struct look_case {
        game_proc proc;
        int word, text;
    };
    const look_case cases[] = {
        {look_0, PLACE_THRESHOLD, 3034}, {look_1, PLACE_THRESHOLD, 3034}, {look_2, PLACE_THRESHOLD, 3034},
        {look_0, WORD_WALL, 3038}, {look_0, PLACE_DELL, 3039},
        {look_0, WORD_BUTTRESSES, 3039}, {look_0, WORD_DEPTHS, 3055}, {look_1, WORD_GLEAM, 2827},
        {look_1, WORD_DOWN, 2827},
        {look_1, WORD_DEPTHS, 2827}, {look_2, WORD_COLUMNS, 3036}, {look_2, WORD_ENTRY, 3036},
        {look_2, WORD_DOWN, 3040},
        {look_2, WORD_DEPTHS, 3040}, {look_2, WORD_GLEAM, 2827},
        // Words of another type are left to the look word.
        {look_1, WORD_WALL, 0}, {look_2, WORD_LIGHT, 0}, {look_0, WORD_GLEAM, 0},
    };
    for (const look_case &c : cases) {
        outcome o = run_case(PLACE_HONEYCOMB_651, {"", nullptr, line({WORD_LOOK, c.word}), c.proc, 0, {}});
        const std::vector<said> want = c.text ? std::vector<said>{{STOP, c.text, 0}} : std::vector<said>{};
        EXPECT_EQ(o.texts, want) << c.word;
    }
    // The light has four looks, in turn.
    EXPECT_EQ(run_case(PLACE_HONEYCOMB_651, {"", nullptr, line({WORD_LOOK, WORD_LIGHT}), look_1, 0, {}}).texts,
              (std::vector<said>{{STOP, 3037, 0}}));
}

// A lost player turned back again and again in the honeycomb hears the
// refusal in its three wordings in turn.
TEST_F(Passages, HoneycombRefusalVaries) {
    fresh_world(PLACE_HONEYCOMB_652);
    std::set<std::string> wordings;
    for (int i = 0; i < 3; i++) {
        zap_text();
        EXPECT_EQ(at_place(line({WORD_NORTH})).texts, (std::vector<said>{{TYPED, 2425, VAR_ARG1}}));
        wordings.insert(support::Session::pending());
    }
    EXPECT_EQ(wordings.size(), 3u);
}

// The honeycomb through dispatch: every compass way a cell has no exit for
// is refused naming that way, typed alone or after "go"; a jump down is a
// fall, a jump alone nothing; whatever is put down is lost.
TEST_F(Passages, HoneycombWalk) {
    for (int cell = PLACE_HONEYCOMB_651; cell <= PLACE_LEDGER_CELL; cell++) {
        int exits = 0, refused = 0;
        for (int way = WORD_NORTH; way <= WORD_NORTHWEST; way++) {
            fresh_world(cell);
            outcome o = at_place(line({way}));
            if (o.place != cell) {
                exits++;
                continue;
            }
            refused++;
            EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 2425, VAR_ARG1}})) << cell << " " << way;
            const std::string shown = arg1_word;
            fresh_world(cell);
            o = at_place(line({WORD_GO, way}));
            EXPECT_EQ(o.texts, (std::vector<said>{{TYPED, 2425, VAR_ARG1}})) << cell << " go " << way;
            EXPECT_EQ(value[VAR_ARG1], way);
            EXPECT_EQ(std::string(arg1_word), shown) << cell << " go " << way;
        }
        EXPECT_EQ(exits + refused, 8);
        EXPECT_GE(refused, 4) << cell;

        fresh_world(cell);
        EXPECT_EQ(at_place(line({WORD_JUMP})).texts, (std::vector<said>{{STOP, 2781, 0}})) << cell;
        fresh_world(cell);
        outcome o = at_place(line({WORD_JUMP, WORD_DOWN}));
        EXPECT_EQ(o.place, PLACE_GONE) << cell;
        EXPECT_EQ(first(o.texts, 1), (std::vector<said>{{ARG, 2447, cell >= 668 ? 0 : 1}})) << cell;
        EXPECT_EQ(o.loop, 1) << cell;

        fresh_world(cell);
        carry(OBJ_LIGHT_SOURCE);
        o = at_place(line({WORD_DROP, OBJ_LIGHT_SOURCE}));
        EXPECT_EQ(o.loop, 0) << cell;
        EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_GONE) << cell;
        EXPECT_EQ(value[VAR_DROP_TEXT], 2428) << cell;
        EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE) << cell;
        EXPECT_EQ(value[VAR_LANDING_TEXT], 2427) << cell;
    }
}

}  // namespace
