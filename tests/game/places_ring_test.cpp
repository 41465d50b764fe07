// The ring walk, its annexe and the beacon chain: every place's ways out,
// the ring's turning rule and the onward words, the sealed chamber, the
// snag, the taper, the sanctum's count and scattering, the chance way by
// the falls, the cliff's landing draw and the beacon's gates, through the
// real command reader and dispatch up to the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

class Ring : public PlacesTest {};

std::function<void()> state_of(int entity, int v) {
    return [entity, v] { value[entity] = v; };
}
std::function<void()> also(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
        if (a) a();
        if (b) b();
    };
}
exit_map with(exit_map m, std::initializer_list<std::pair<const int, int>> more) {
    for (const auto &[w, p] : more) m[w] = p;
    return m;
}
exit_map each(std::initializer_list<int> words, int to) {
    exit_map m;
    for (int w : words) m[w] = to;
    return m;
}
exit_map without(exit_map m, int w) {
    m.erase(w);
    return m;
}
exit_map both(exit_map a, const exit_map &b) {
    a.insert(b.begin(), b.end());
    return a;
}
bool marked() { return bitest(evar(VAR_QUESTION), VFLAG_QUESTION_REPLIED); }
// The ring's places get their values from INIT.
void ring_values() {
    for (int k = 0; k < 8; k++) value[547 + k] = k;
}
auto beacon(int state) {
    return [state] {
        carry(OBJ_BEACON);
        value[OBJ_BEACON] = state;
    };
}
auto looked_down = [] { bitmod('s', PLACE_CLIFF_TOP, PFLAG_CLIFF_TOP_DESCENT_SEEN); };

// --- Exits ----------------------------------------------------------------

// Round the ring: from each place the way on and the way back, the way
// out where there is one, and the onward words after coming from the place
// before.
TEST_F(Ring, RingExits) {
    const exit_map out[8] = {
        {},
        each({WORD_NORTHWEST, PLACE_BASTION, WORD_UP, WORD_RAMP}, PLACE_BASTION),
        each({WORD_NORTH, WORD_TERRACES, WORD_RAMP, WORD_UP, WORD_CLIMB}, PLACE_OVERLOOK),
        {},
        each({WORD_EAST, WORD_UP, WORD_CLIMB, WORD_RAMP, WORD_TERRACES, WORD_HOLLOW}, PLACE_ANNEXE_LANDING),
        {},
        each({WORD_SOUTH, WORD_UP, WORD_RAMP, WORD_TERRACES, WORD_CLIMB}, PLACE_LOW_LANDING),
        each({WORD_SOUTHWEST, WORD_UPSTREAM, WORD_STREAM}, PLACE_FOOT_OF_FALLS),
    };
    // The way on (south from 547, then a point further round at each
    // place) and the way back, by hand.
    const int on[8] = {WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST, WORD_NORTHWEST,
                       WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST};
    const int back[8] = {WORD_NORTH, WORD_NORTHEAST, WORD_EAST, WORD_SOUTHEAST,
                         WORD_SOUTH, WORD_SOUTHWEST, WORD_WEST, WORD_NORTHWEST};
    for (int k = 0; k < 8; k++) {
        const int here = PLACE_RING_WALK_547 + k, next = PLACE_RING_WALK_547 + (k + 1) % 8,
                  prev = PLACE_RING_WALK_547 + (k + 7) % 8;
        const exit_map want = both(with(out[k], {{on[k], next}, {back[k], prev}}),
                                   each({PLACE_WEST_END_OF_GALLERY, WORD_SHORE}, next));
        auto from_prev = also(ring_values, came_from(prev));
        EXPECT_EQ(exits(here, from_prev, false), want) << here;
        EXPECT_EQ(exits(here, from_prev, true), want) << here;
        // Come from the place after, the onward words lead back.
        const exit_map rev = both(with(out[k], {{on[k], next}, {back[k], prev}}),
                                  each({PLACE_WEST_END_OF_GALLERY, WORD_SHORE}, prev));
        EXPECT_EQ(exits(here, also(ring_values, came_from(next)), false), rev) << here;
    }
}

TEST_F(Ring, AnnexeExits) {
    auto snag = [](int s) { return state_of(OBJ_SNAG, s); };
    // South-east is the way into the chamber, and the hall is up the ramp;
    // the door's word and the hall's alone go nowhere.
    const exit_map landing = both(both(each({WORD_WEST, WORD_DOWN}, PLACE_RING_WALK_551),
                                       each({WORD_SOUTHEAST}, PLACE_SEALED_CHAMBER)),
                                       each({WORD_EAST, WORD_UP, WORD_RAMP, WORD_TERRACES}, PLACE_ANNEXE_HALL));
    const exit_map hall = both(both(each({WORD_WEST, WORD_DOWN, WORD_RAMP}, PLACE_ANNEXE_LANDING),
                                    each({WORD_NORTHEAST, WORD_UP, WORD_TERRACES, OBJ_STEPS, OBJ_STAIRCASE},
                                         PLACE_COUNTING_ROOM)),
                                    {{WORD_SOUTH, PLACE_OVERLOOK}});
    const exit_map overlook = both(each({WORD_NORTHWEST, WORD_UP, WORD_RAMP, WORD_CLIMB, WORD_TERRACES},
                                        PLACE_ANNEXE_HALL), each({WORD_SOUTHEAST, WORD_DOWN}, PLACE_RING_WALK_549));
    const exit_map near_end = each({WORD_EAST, WORD_CAUSEWAY}, PLACE_CROSS_PASSAGE);
    const exit_map far_end = both(each({WORD_NORTH, WORD_CLIMB, WORD_CROSS}, PLACE_NEAR_END_OF_SNAG),
                                  each({WORD_EAST, WORD_CAUSEWAY, PLACE_SANCTUM}, PLACE_SHRINE_LANDING));
    const exit_map shrine = with(each({WORD_IN, WORD_WEST, PLACE_SANCTUM}, PLACE_SANCTUM),
                                 {{WORD_NORTH, PLACE_FAR_END_OF_SNAG}});
    const exit_map low = both(each({WORD_NORTHWEST, WORD_DOWN}, PLACE_RING_WALK_553),
                              each({WORD_SOUTHEAST, WORD_UP}, PLACE_CROSS_PASSAGE));
    const exit_map cross = both(both(each({WORD_SOUTH, WORD_UP, PLACE_FOOTBRIDGE}, PLACE_NEAR_END_OF_SNAG),
                                     each({WORD_NORTH, WORD_DOWN}, PLACE_LOW_LANDING)),
                                     {{WORD_NORTHWEST, PLACE_COUNTING_ROOM}, {WORD_EAST, PLACE_FOOT_OF_FALLS}});
    const exit_map counting = {{WORD_SOUTHWEST, PLACE_ANNEXE_HALL}, {WORD_EAST, PLACE_CROSS_PASSAGE}};
    check_sweeps({
        {PLACE_ANNEXE_LANDING, nullptr, landing, landing},
        // The chamber holds the player back once.
        {PLACE_SEALED_CHAMBER, nullptr, {}, {}},
        {PLACE_SEALED_CHAMBER, state_of(PLACE_SEALED_CHAMBER, 1),
         each({WORD_NORTHWEST, WORD_DOWN, WORD_BACK}, PLACE_ANNEXE_LANDING),
         each({WORD_NORTHWEST, WORD_DOWN, WORD_BACK}, PLACE_ANNEXE_LANDING)},
        {PLACE_ANNEXE_HALL, nullptr, hall, hall},
        // A bare jump is the end; a jump after GO finds no way.
        {PLACE_OVERLOOK, nullptr, with(overlook, {{WORD_JUMP, PLACE_GONE}}), overlook},
        // With the snag leaning, only GO CLIMB gets over the gap.
        {PLACE_NEAR_END_OF_SNAG, snag(0), near_end, with(near_end, {{WORD_CLIMB, PLACE_FAR_END_OF_SNAG}})},
        {PLACE_NEAR_END_OF_SNAG, snag(1),
         with(near_end, {{WORD_SOUTH, PLACE_FAR_END_OF_SNAG}, {WORD_CROSS, PLACE_FAR_END_OF_SNAG}}),
         with(near_end,
              {{WORD_SOUTH, PLACE_FAR_END_OF_SNAG}, {WORD_CROSS, PLACE_FAR_END_OF_SNAG},
               {WORD_CLIMB, PLACE_FAR_END_OF_SNAG}})},
        {PLACE_FAR_END_OF_SNAG, snag(0), far_end, far_end},
        {PLACE_SHRINE_LANDING, nullptr, shrine, shrine},
        {PLACE_LOW_LANDING, nullptr, low, low},
        {PLACE_CROSS_PASSAGE, came_from(PLACE_LOW_LANDING), cross, cross},
        {PLACE_CROSS_PASSAGE, came_from(PLACE_COUNTING_ROOM), with(cross, {{WORD_CAUSEWAY, PLACE_NEAR_END_OF_SNAG}}),
         with(cross, {{WORD_CAUSEWAY, PLACE_NEAR_END_OF_SNAG}})},
        {PLACE_COUNTING_ROOM, came_from(PLACE_ANNEXE_HALL), with(counting, {{WORD_CAUSEWAY, PLACE_CROSS_PASSAGE}}),
         with(counting, {{WORD_CAUSEWAY, PLACE_CROSS_PASSAGE}})},
        {PLACE_SANCTUM, nullptr, each({WORD_OUT, WORD_BACK, WORD_EAST}, PLACE_SHRINE_LANDING),
         each({WORD_OUT, WORD_BACK, WORD_EAST}, PLACE_SHRINE_LANDING)},
        {PLACE_SANCTUM, state_of(PLACE_SANCTUM, 5), each({WORD_OUT, WORD_BACK, WORD_EAST}, PLACE_SHRINE_LANDING),
         each({WORD_OUT, WORD_BACK, WORD_EAST}, PLACE_SHRINE_LANDING)},
    });
}

TEST_F(Ring, FallsAndCliffExits) {
    // The chance way west needs a draw below 90 with a carrying limit of 7.
    auto sure = also(state_of(VAR_CARRY_LIMIT, 7), draws_where({100}, [](const std::vector<int> &d) { return d[0] < 90; }));
    auto fails = also(state_of(VAR_CARRY_LIMIT, 7), draws_where({100}, [](const std::vector<int> &d) { return d[0] >= 90; }));
    const exit_map foot = both(each({WORD_NORTH, WORD_DOWN, WORD_DOWNSTREAM}, PLACE_RING_WALK_554),
                               each({WORD_UP, WORD_SOUTH, WORD_UPSTREAM}, PLACE_MIDDLE_OF_FALLS));
    const exit_map middle = both(each({WORD_NORTHEAST, WORD_DOWN, WORD_DOWNSTREAM}, PLACE_FOOT_OF_FALLS),
                                 each({WORD_NORTHWEST, WORD_UP, OBJ_GORGE, WORD_UPSTREAM}, PLACE_HEAD_OF_FALLS));
    const exit_map head = both(each({WORD_STREAM, WORD_DOWN, WORD_DOWNSTREAM, WORD_STONE, OBJ_GORGE, WORD_SOUTHEAST},
                                    PLACE_MIDDLE_OF_FALLS), each({WORD_UP, WORD_CLIMB}, PLACE_CLIFF_TOP));
    const exit_map top = both(each({WORD_UP, WORD_EAST, PLACE_BASTION, WORD_CROSS}, PLACE_CLIFF_PATH),
                              each({WORD_DOWN, WORD_CLIMB}, PLACE_HEAD_OF_FALLS));
    const exit_map path = both(each({WORD_WEST, PLACE_BASTION}, PLACE_CLIFF_TOP),
                               each({WORD_JUMP, WORD_DOWN, WORD_EAST, WORD_PEBBLES, WORD_CAUSEWAY, PLACE_ROAD},
                                    PLACE_CROSS_PASSAGE));
    check_sweeps({
        {PLACE_FOOT_OF_FALLS, sure, both(foot, each({WORD_CLIMB, WORD_WEST}, PLACE_CROSS_PASSAGE)),
         both(foot, each({WORD_CLIMB, WORD_WEST}, PLACE_CROSS_PASSAGE))},
        {PLACE_FOOT_OF_FALLS, fails, foot, foot},
        {PLACE_FOOT_OF_FALLS, came_from(PLACE_RING_WALK_554),
         with(foot, {{WORD_STREAM, PLACE_MIDDLE_OF_FALLS}, {WORD_STONE, PLACE_MIDDLE_OF_FALLS}}),
         with(foot, {{WORD_STREAM, PLACE_MIDDLE_OF_FALLS}, {WORD_STONE, PLACE_MIDDLE_OF_FALLS}})},
        {PLACE_MIDDLE_OF_FALLS, came_from(PLACE_HEAD_OF_FALLS),
         with(middle, {{WORD_STREAM, PLACE_FOOT_OF_FALLS}, {WORD_STONE, PLACE_FOOT_OF_FALLS}}),
         with(middle, {{WORD_STREAM, PLACE_FOOT_OF_FALLS}, {WORD_STONE, PLACE_FOOT_OF_FALLS}})},
        {PLACE_HEAD_OF_FALLS, nullptr, head, head},
        {PLACE_CLIFF_TOP, nullptr, with(top, {{WORD_JUMP, PLACE_GONE}}), with(top, {{WORD_JUMP, PLACE_GONE}})},
        // A bare climb on the cliff path is a climb to the cliff top.
        {PLACE_CLIFF_PATH, nullptr, with(path, {{WORD_CLIMB, PLACE_CLIFF_TOP}}), path},
    });
}

TEST_F(Ring, BeaconChainExits) {
    const exit_map bastion = each({WORD_SOUTHEAST, WORD_RAMP, PLACE_WEST_END_OF_GALLERY}, PLACE_RING_WALK_548);
    const exit_map down = each({WORD_DOWN, WORD_RUNGS, PLACE_DESCENT, WORD_PEBBLES}, PLACE_BEACON_WAY);
    const exit_map on_down = each({WORD_BACK, WORD_CROSS, WORD_NORTH, WORD_RUNGS, PLACE_DESCENT, WORD_NORTHWEST},
                                  PLACE_DESCENT);
    const exit_map back_up = each({WORD_CROSS, WORD_SOUTH, WORD_RUNGS, PLACE_DESCENT, WORD_SOUTHEAST},
                                  PLACE_BEACON_WAY);
    const exit_map to_door = each({WORD_NORTHEAST, WORD_PEBBLES, PLACE_RUNE_DOOR}, PLACE_DOOR_APPROACH);
    check_sweeps({
        {PLACE_BASTION, nullptr, bastion, bastion},
        {PLACE_BASTION, beacon(0), bastion, bastion},
        {PLACE_BASTION, also(beacon(0), looked_down), both(bastion, down), both(bastion, down)},
        {PLACE_BEACON_WAY, beacon(1), {}, {}},
        {PLACE_BEACON_WAY, beacon(2), on_down, on_down},
        // Straight down from the bastion there is no going back up.
        {PLACE_BEACON_WAY, also(beacon(2), came_from(PLACE_BASTION)), without(on_down, WORD_BACK),
         without(on_down, WORD_BACK)},
        {PLACE_DESCENT, nullptr, to_door, to_door},
        {PLACE_DESCENT, beacon(1), to_door, to_door},
        {PLACE_DESCENT, beacon(2), back_up, back_up},
        {PLACE_DESCENT, also(beacon(2), came_from(PLACE_BEACON_WAY)), with(back_up, {{WORD_BACK, PLACE_BEACON_WAY}}),
         with(back_up, {{WORD_BACK, PLACE_BEACON_WAY}})},
        {PLACE_DOOR_APPROACH, nullptr, {{WORD_SOUTHWEST, PLACE_DESCENT}}, {{WORD_SOUTHWEST, PLACE_DESCENT}}},
        {PLACE_DOOR_APPROACH, [] { bitmod('s', PLACE_RUNE_DOOR, PFLAG_VISITED); },
         with(each({WORD_IN, WORD_NORTHEAST, PLACE_RUNE_DOOR}, PLACE_RUNE_DOOR), {{WORD_SOUTHWEST, PLACE_DESCENT}}),
         with(each({WORD_IN, WORD_NORTHEAST, PLACE_RUNE_DOOR}, PLACE_RUNE_DOOR), {{WORD_SOUTHWEST, PLACE_DESCENT}})},
    });
}

// --- The ring walk --------------------------------------------------------

TEST_F(Ring, RingRows) {
    auto from_sky = also(ring_values, came_from(PLACE_OPEN_SKY));
    check_place(PLACE_RING_WALK_547, {
        {nullptr, line({WORD_LOOK, WORD_ISLET}), PLACE_RING_WALK_547, {{TYPED, REPLY_SEEN_FROM_AFAR, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_HOLLOW}), PLACE_RING_WALK_547, {{STOP_ARG, REPLY_SEEN_FROM_AFAR, WORD_ISLET}}},
        {nullptr, line({WORD_LOOK, WORD_GLINT}), PLACE_RING_WALK_547, {{STOP, 2866, 0}}},
        {nullptr, line({WORD_GLINT}), PLACE_RING_WALK_547, {{STOP, 2867, 0}}},
        {nullptr, line({WORD_GO, WORD_TERRACES}), PLACE_RING_WALK_547, {{STOP, 2630, 0}}},
        // Set down from the cloth: no way back, and no way on to go on with.
        {from_sky, line({WORD_BACK}), PLACE_RING_WALK_547, {{STOP_ARG, 1387, 2}}},
        {from_sky, line({PLACE_WEST_END_OF_GALLERY}), PLACE_RING_WALK_547, {{STOP, REPLY_WHICH_WAY, 0}}},
        // The shore is answered by the ring's shared replies.
        {nullptr, line({WORD_LOOK, WORD_SHORE}), PLACE_RING_WALK_547, {{STOP, 2762, 0}}},
        // The raft is always at hand on the first two places.
        {nullptr, line({WORD_CLIMB}), PLACE_RING_WALK_547, {{STOP, 1827, 0}}},
    });
    check_place(PLACE_RING_WALK_548, {{nullptr, line({WORD_CLIMB}), PLACE_RING_WALK_548, {{STOP, 1827, 0}}}});
    // Further round the raft stays behind, and a bare climb leads out.
    check_place(PLACE_RING_WALK_549, {{nullptr, line({WORD_CLIMB}), PLACE_OVERLOOK, {}}});
    // Where no ramp leads: after the ways at 550, before them at 552.
    check_place(PLACE_RING_WALK_550, {{nullptr, line({WORD_RAMP}), PLACE_RING_WALK_550, {{STOP_ARG, 2855, 1}}}});
    check_place(PLACE_RING_WALK_552, {{nullptr, line({WORD_RAMP}), PLACE_RING_WALK_552, {{STOP_ARG, 2855, 0}}}});
    // At the stream's mouth water goes to the liquid words, not to the
    // ring's replies.
    check_place(PLACE_RING_WALK_553,
                {{nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_RING_WALK_553, {{STOP, 1365, 0}}}});
    check_place(PLACE_RING_WALK_554, {
        {nullptr, line({WORD_TAKE, OBJ_LIQUID_1}), PLACE_RING_WALK_554, {}, 0},
        {nullptr, line({WORD_CROSS}), PLACE_RING_WALK_554, {{STOP, 1968, 0}}},
        {nullptr, line({WORD_DOWNSTREAM}), PLACE_RING_WALK_554, {{STOP_ARG, 1713, 3}}},
        {nullptr, line({WORD_IN, WORD_STREAM}), PLACE_RING_WALK_554, {{STOP, 2710, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_HOLLOW}), PLACE_RING_WALK_554, {{STOP, 2858, 0}}},
    });
}

// A tree named on the first two places is the raft, which follows the
// player there; the first place also marks the marker seen.
TEST_F(Ring, TheRaftFollows) {
    for (int here : {PLACE_RING_WALK_547, PLACE_RING_WALK_548}) {
        fresh_world(here);
        at_place(line({WORD_TAKE, OBJ_TREE}));
        EXPECT_EQ(value[VAR_ARG2], OBJ_REEDS) << here;
        EXPECT_EQ(location[OBJ_REEDS], here);
        EXPECT_EQ(bitest(OBJ_MARK_155, OFLAG_SEEN) != 0, here == PLACE_RING_WALK_547);
    }
}

// --- The annexe -----------------------------------------------------------

TEST_F(Ring, SealedChamber) {
    check_place(PLACE_SEALED_CHAMBER, {
        {nullptr, line({WORD_LOOK}), PLACE_SEALED_CHAMBER, {{STOP, 2497, 0}}},
        {nullptr, line({WORD_LOOK, WORD_NOOK}), PLACE_SEALED_CHAMBER, {{STOP, 2497, 0}}},
        // The pinion shows nothing until the player has tried the door.
        {nullptr, line({WORD_LOOK, WORD_PINION}), PLACE_SEALED_CHAMBER, {{STOP, 2007, 0}}},
        {state_of(PLACE_SEALED_CHAMBER, 1), line({WORD_LOOK, WORD_PINION}), PLACE_SEALED_CHAMBER, {{STOP, 2497, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_SEALED_CHAMBER, {{STOP, 2878, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_TREE}), PLACE_SEALED_CHAMBER, {{STOP, 2877, 0}}},
        {nullptr, line({WORD_NORTHWEST}), PLACE_SEALED_CHAMBER, {{STOP, 2498, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_UP}), PLACE_SEALED_CHAMBER, {{STOP, 2856, 0}}},
    });
    // The beacon is found once; then a plain look is left to the look word.
    fresh_world(PLACE_SEALED_CHAMBER);
    at_place(line({WORD_LOOK}));
    EXPECT_EQ(location[OBJ_BEACON], PLACE_SEALED_CHAMBER);
    EXPECT_EQ(value[PLACE_SEALED_CHAMBER], 2);
    EXPECT_TRUE(bitest(OBJ_BEACON, OFLAG_SEEN));
    EXPECT_TRUE(bitest(PLACE_BASTION, PFLAG_HINT_AVAILABLE));
    outcome again = at_place(line({WORD_LOOK}));
    EXPECT_EQ(again.texts, std::vector<said>{});
    EXPECT_EQ(again.loop, 0);
    // Held back once, then let go.
    fresh_world(PLACE_SEALED_CHAMBER);
    at_place(line({WORD_DOWN}));
    EXPECT_EQ(value[PLACE_SEALED_CHAMBER], 1);
    EXPECT_EQ(at_place(line({WORD_DOWN})).place, PLACE_ANNEXE_LANDING);
}

// The hall names the snag by its state, and its ends say it as typed; the
// overlook's jump is a death, and what is dropped there is lost.
TEST_F(Ring, HallAndOverlook) {
    check_place(PLACE_ANNEXE_HALL, {
        {nullptr, line({WORD_TAKE, OBJ_TREE}), PLACE_ANNEXE_HALL, {{TYPED, 1445, OBJ_SNAG}}},
        {state_of(OBJ_SNAG, 1), line({WORD_TAKE, OBJ_SNAG}), PLACE_ANNEXE_HALL, {{TYPED, 1445, OBJ_SNAG}}},
    });
    fresh_world(PLACE_ANNEXE_HALL);
    value[OBJ_SNAG] = 1;
    parse(line({WORD_TAKE, OBJ_SNAG}));
    EXPECT_NE(wording({TYPED, 1445, OBJ_SNAG}), wording({TYPED, 1445, WORD_CANOPY}));

    // At either end of it the tree, and the bridge once the snag lies
    // across, are the snag, said back as typed.
    for (int place : {PLACE_NEAR_END_OF_SNAG, PLACE_FAR_END_OF_SNAG}) {
        for (int word : {OBJ_TREE, OBJ_BRIDGE}) {
            fresh_world(place);
            value[OBJ_SNAG] = 1;
            at_place(line({WORD_PUSH, word}));
            EXPECT_EQ(value[VAR_ARG2], OBJ_SNAG) << place << " " << spelling(word);
            EXPECT_EQ(std::string(arg2_word), spelling(word)) << place;
        }
    }

    for (auto jump : {line({WORD_JUMP}), line({WORD_JUMP, WORD_DOWN})}) {
        fresh_world(PLACE_OVERLOOK);
        outcome o = at_place(jump);
        EXPECT_EQ(o.place, PLACE_GONE) << jump;
        EXPECT_EQ(first(o.texts, 1), std::vector<said>({{0, 2837, 0}})) << jump;
    }
    check_place(PLACE_OVERLOOK, {
        {nullptr, line({WORD_GO, WORD_JUMP}), PLACE_OVERLOOK, {}, 0},
        {nullptr, line({WORD_GO, PLACE_RUNE_DOOR}), PLACE_OVERLOOK, {{STOP, 2630, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_OVERLOOK, {{TYPED, REPLY_SEEN_FROM_AFAR, VAR_ARG2}}},
    });
    fresh_world(PLACE_OVERLOOK);
    at_place(line({WORD_DROP, OBJ_CANDLESTICK}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 2567);
}

TEST_F(Ring, Snag) {
    auto across = state_of(OBJ_SNAG, 1);
    check_place(PLACE_NEAR_END_OF_SNAG, {
        {nullptr, line({WORD_CROSS}), PLACE_NEAR_END_OF_SNAG, {{STOP, 2434, 0}}},
        {across, line({WORD_CROSS}), PLACE_FAR_END_OF_SNAG, {{0, 2433, 0}}},
        {across, line({WORD_JUMP}), PLACE_NEAR_END_OF_SNAG, {{STOP, 2434, 0}}},
        {across, line({WORD_CLIMB}), PLACE_NEAR_END_OF_SNAG, {{STOP, 2836, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_SNAG}), PLACE_NEAR_END_OF_SNAG, {{STOP, 2432, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_BRIDGE}), PLACE_NEAR_END_OF_SNAG, {{TYPED, 1765, OBJ_SNAG}}},
        {nullptr, line({WORD_LOOK, WORD_CAUSEWAY}), PLACE_NEAR_END_OF_SNAG, {{STOP_ARG, 2864, 0}}},
        {across, line({WORD_LOOK, WORD_CAUSEWAY}), PLACE_NEAR_END_OF_SNAG, {{STOP_ARG, 2864, 1}}},
        // Into the snag while it leans: marked, left to the word.
        {nullptr, line({WORD_IN, OBJ_SNAG}), PLACE_NEAR_END_OF_SNAG, {}, 0},
        {across, line({WORD_IN, OBJ_SNAG}), PLACE_FAR_END_OF_SNAG, {{0, 2433, 0}}},
        {across, line({OBJ_LIQUID_1, OBJ_SNAG}), PLACE_NEAR_END_OF_SNAG, {{STOP, 2835, 0}}},
    });
    check_place(PLACE_FAR_END_OF_SNAG, {
        {nullptr, line({WORD_JUMP}), PLACE_FAR_END_OF_SNAG, {{STOP, 2434, 0}}},
        {nullptr, line({WORD_NORTH}), PLACE_NEAR_END_OF_SNAG, {{0, 2433, 0}}},
        {nullptr, line({WORD_IN, OBJ_SNAG}), PLACE_FAR_END_OF_SNAG, {}, 0},
    });
    // The near end shows the tree across; the crossings leave their way in
    // text 3229's variant.
    fresh_world(PLACE_NEAR_END_OF_SNAG);
    value[OBJ_SNAG] = 1;
    at_place(line({WORD_LOOK}));
    EXPECT_EQ(value[PLACE_NEAR_END_OF_SNAG], 1);
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(value[3229], 1);
    fresh_world(PLACE_FAR_END_OF_SNAG);
    value[3229] = 1;
    at_place(line({WORD_CLIMB}));
    EXPECT_EQ(value[3229], 0);
    EXPECT_TRUE(marked() == false);
    fresh_world(PLACE_NEAR_END_OF_SNAG);
    at_place(line({WORD_IN, OBJ_SNAG}));
    EXPECT_TRUE(marked());
}

TEST_F(Ring, ShrineLandingAndTheCrossPassage) {
    check_place(PLACE_SHRINE_LANDING, {
        {nullptr, line({WORD_READ}), PLACE_SHRINE_LANDING, {{STOP, 2483, 0}}},
        {nullptr, line({OBJ_LETTERING}), PLACE_SHRINE_LANDING, {{TYPED, 1507, VAR_ARG1}}, 1, 1},  // a random text draws
        {nullptr, line({WORD_TAKE, OBJ_LETTERING}), PLACE_SHRINE_LANDING,
         {{TYPED, REPLY_NOT_FROM_THE_ROCK, OBJ_LETTERING}}},
        {nullptr, line({WORD_CLIMB, PLACE_SANCTUM}), PLACE_SHRINE_LANDING, {{STOP, 2984, 0}}},
        {nullptr, line({WORD_NORTH}), PLACE_FAR_END_OF_SNAG, {}},
    });
    fresh_world(PLACE_SHRINE_LANDING);
    at_place(line({WORD_READ}));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_SHRINE_READ));
    EXPECT_EQ(value[2643], 2);  // the letters are remembered
    fresh_world(PLACE_SHRINE_LANDING);
    at_place(line({WORD_NORTH}));
    EXPECT_EQ(value[3229], 1);
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);

    check_place(PLACE_CROSS_PASSAGE, {
        {came_from(PLACE_CLIFF_PATH), line({WORD_BACK}), PLACE_CROSS_PASSAGE, {{STOP, 2525, 0}}},
        {nullptr, line({WORD_CLIMB, OBJ_TREE}), PLACE_CROSS_PASSAGE, {{STOP_ARG, 2669, 1}}},
        {nullptr, line({WORD_TAKE, OBJ_TREE}), PLACE_CROSS_PASSAGE, {{STOP_ARG, 2431, WORD_CANOPY}}},
        {nullptr, line({WORD_EAST}), PLACE_FOOT_OF_FALLS, {{0, 2486, 0}}},
        {nullptr, line({WORD_LISTEN, WORD_STREAM}), PLACE_CROSS_PASSAGE, {{STOP, 2871, 0}}},
    });
    fresh_world(PLACE_CROSS_PASSAGE);
    value[3229] = 1;
    at_place(line({WORD_SOUTH}));
    EXPECT_EQ(value[3229], 0);
}

// The taper counts every command beside it, and burns out when the player
// leaves.
TEST_F(Ring, CountingRoom) {
    auto taper = [] { location[OBJ_TAPER] = PLACE_COUNTING_ROOM; };
    check_place(PLACE_COUNTING_ROOM, {
        {taper, line({WORD_DOWN}), PLACE_COUNTING_ROOM, {{STOP, 2895, 0}}},
        {taper, line({WORD_EAST}), PLACE_CROSS_PASSAGE, {{0, 165, 0}}},
        {nullptr, line({WORD_EAST}), PLACE_CROSS_PASSAGE, {}},
        {taper, line({WORD_LOOK, WORD_CANOPY}), PLACE_COUNTING_ROOM, {{TYPED, 2670, VAR_ARG2}}},
    });
    fresh_world(PLACE_COUNTING_ROOM);
    taper();
    at_place(line({WORD_LOOK, WORD_CAUSEWAY}));
    at_place(line({WORD_LOOK, WORD_CAUSEWAY}));
    EXPECT_EQ(value[OBJ_TAPER], 2);
    at_place(line({WORD_SOUTHWEST}));
    EXPECT_EQ(value[OBJ_TAPER], 3);
    EXPECT_EQ(location[OBJ_TAPER], PLACE_GONE);
}

// --- The sanctum ----------------------------------------------------------

TEST_F(Ring, SanctumCounts) {
    auto jewel = [] { carry(OBJ_JEWEL); };
    auto taken = state_of(PLACE_SANCTUM, 4);
    check_place(PLACE_SANCTUM, {
        // Looking up does not count.
        {jewel, line({WORD_LOOK, PLACE_CEILING}), PLACE_SANCTUM, {{STOP_ARG, REPLY_CEILING, 18}}},
        {jewel, line({WORD_LOOK, WORD_WINDOW}), PLACE_SANCTUM, {{STOP_ARG, 1385, 2}}},
        // Leaving with the jewel near takes it, at any count.
        {jewel, line({WORD_OUT}), PLACE_SANCTUM, {{ARG, 2421, 0}}},
        {[] { location[OBJ_JEWEL] = PLACE_SANCTUM; }, line({WORD_EAST}), PLACE_SANCTUM, {{ARG, 2421, 0}}},
        {taken, line({WORD_OUT}), PLACE_SANCTUM, {{STOP, 2423, 0}}},
        {taken, line({WORD_BACK}), PLACE_SHRINE_LANDING, {}},
        {taken, line({WORD_LOOK, WORD_HOLE}), PLACE_SANCTUM, {{STOP_ARG, 1385, 3}}},
        {taken, line({WORD_RUB, OBJ_STEPS}), PLACE_SANCTUM, {{TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2}}, 1, 1},
        {taken, line({WORD_LOOK, WORD_OPENING}), PLACE_SANCTUM, {{STOP_ARG, 1385, 3}}},
        // The floor is the opening's while it is there, a plain slab before.
        {taken, line({WORD_LOOK, WORD_FLOOR}), PLACE_SANCTUM, {{STOP_ARG, 1385, 3}}},
        {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_SANCTUM, {{STOP_ARG, 1385, 4}}},
        {nullptr, line({WORD_GO, PLACE_SANCTUM}), PLACE_SANCTUM, {{TYPED, 2620, PLACE_SANCTUM}}},
        {nullptr, line({WORD_PUSH, WORD_WALL}), PLACE_SANCTUM, {{TYPED, 2493, VAR_ARG2}}},
        {nullptr, line({WORD_POLISH, WORD_BENCH}), PLACE_SANCTUM, {{STOP, REPLY_NOTHING_COMES, 0}}},
    });
    fresh_world(PLACE_SANCTUM);
    jewel();
    at_place(line({WORD_LOOK, WORD_UP}));
    EXPECT_EQ(value[PLACE_SANCTUM], 0);
    for (int i = 0; i < 4; i++) at_place(line({WORD_LOOK, WORD_CREVICE}));
    EXPECT_EQ(value[PLACE_SANCTUM], 3);
    at_place(line({WORD_EAST}));
    EXPECT_EQ(value[PLACE_SANCTUM], 4);
    EXPECT_EQ(location[OBJ_JEWEL], PLACE_OFFSTAGE);
    EXPECT_EQ(value[OBJ_JEWEL], 1);
    EXPECT_TRUE(bitest(OBJ_SCEPTRE, OFLAG_SEEN));
}

// Down through the opening: the lamp goes to the walk without a draw, a
// burning light stays in the hand, every other carried thing goes where
// its draw sends it (the jug arriving empty), and the player stands on the
// walk with only the scattering told.
TEST_F(Ring, Scattering) {
    fresh_world(PLACE_SANCTUM);
    value[PLACE_SANCTUM] = 4;
    carry(OBJ_LIGHT_SOURCE);
    carry(OBJ_VESSEL_MEDIUM);
    value[OBJ_VESSEL_MEDIUM] = 1;
    carry(OBJ_CANDLESTICK);
    carry(OBJ_BEACON);
    value[OBJ_BEACON] = 2;
    bitmod('s', OBJ_BEACON, OFLAG_LIGHTABLE);
    // Object 50 draws first, then the jug.
    rseed = seed_where({5, 5}, [](const std::vector<int> &d) { return d[0] == 4 && d[1] == 0; });
    outcome o = at_place(line({WORD_DOWN}));
    EXPECT_EQ(o.place, PLACE_RING_WALK_547);
    EXPECT_EQ(first(o.texts, 1), std::vector<said>({{0, 2422, 0}}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(o.draws, 2);
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_RING_WALK_547);
    EXPECT_EQ(location[OBJ_CANDLESTICK], PLACE_RING_WALK_548);
    EXPECT_EQ(location[OBJ_VESSEL_MEDIUM], PLACE_SANCTUM);
    EXPECT_EQ(value[OBJ_VESSEL_MEDIUM], 2);
    EXPECT_EQ(location[OBJ_BEACON], PLACE_CARRIED);
    EXPECT_EQ(location[OBJ_JEWEL], PLACE_SANCTUM);
    EXPECT_EQ(location[OBJ_SCEPTRE], PLACE_BEACON_WAY);
    EXPECT_EQ(value[PLACE_SANCTUM], 5);
    // A two-word command that is no movement is refused instead.
    fresh_world(PLACE_SANCTUM);
    value[PLACE_SANCTUM] = 4;
    carry(OBJ_CANDLESTICK);
    o = at_place(line({WORD_TAKE, WORD_HOLE}));
    EXPECT_EQ(o.texts, std::vector<said>({{STOP, REPLY_NO_SENSE, 0}}));
    EXPECT_EQ(location[OBJ_CANDLESTICK], PLACE_CARRIED);
}

// --- The falls and the cliff ----------------------------------------------

TEST_F(Ring, FallsAndCliff) {
    // One draw of 50: the chance is 20 in a hundred with no carrying
    // limit, 90 from a limit of 7.
    auto fifty = draws_where({100}, [](const std::vector<int> &d) { return d[0] == 50; });
    check_place(PLACE_FOOT_OF_FALLS, {
        {fifty, line({WORD_WEST}), PLACE_FOOT_OF_FALLS, {{STOP, 2485, 0}}, 1, 1},
        {also(fifty, state_of(VAR_CARRY_LIMIT, 7)), line({WORD_WEST}), PLACE_CROSS_PASSAGE, {{0, 2484, 0}}, 1, 1},
        {also(fifty, state_of(VAR_CARRY_LIMIT, 30)), line({WORD_CLIMB}), PLACE_CROSS_PASSAGE, {{0, 2484, 0}}, 1, 1},
        // Up is the path, never the chance way.
        {nullptr, line({WORD_UP}), PLACE_MIDDLE_OF_FALLS, {}},
    });
    // The head of the falls: the blocked ways tell what the player knows.
    check_place(PLACE_HEAD_OF_FALLS, {
        {nullptr, line({WORD_WEST}), PLACE_HEAD_OF_FALLS, {{STOP_ARG, 2630, 0}}},
        {beacon(0), line({WORD_WEST}), PLACE_HEAD_OF_FALLS, {{STOP_ARG, 2630, 1}}},
        {also(beacon(0), looked_down), line({WORD_WEST}), PLACE_HEAD_OF_FALLS, {{STOP_ARG, 2630, 2}}},
        {nullptr, line({WORD_GO, WORD_PEBBLES}), PLACE_HEAD_OF_FALLS, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PEBBLES}), PLACE_HEAD_OF_FALLS, {}, 0},
    });
    check_place(PLACE_CLIFF_TOP, {
        {nullptr, line({WORD_LOOK, PLACE_DESCENT}), PLACE_CLIFF_TOP, {{STOP, 2526, 0}}},
        {nullptr, line({WORD_RUNGS}), PLACE_CLIFF_TOP, {{STOP, 1773, 0}}, 1, 0},
    });
    fresh_world(PLACE_CLIFF_TOP);
    value[1878] = 2;
    at_place(line({WORD_LOOK, WORD_DOWN}));
    EXPECT_TRUE(bitest(PLACE_CLIFF_TOP, PFLAG_CLIFF_TOP_DESCENT_SEEN));
    EXPECT_EQ(value[1878], 0);
    // Every command that reaches the end draws for where a dropped thing
    // lands.
    for (bool keep : {true, false}) {
        fresh_world(PLACE_CLIFF_TOP);
        rseed = seed_where({100}, [keep](const std::vector<int> &d) { return (d[0] < 50) == keep; });
        outcome o = at_place(line({WORD_TAKE, WORD_OUTCROP}));
        EXPECT_EQ(o.draws, 1);
        EXPECT_EQ(value[VAR_LANDING_PLACE], keep ? PLACE_HEAD_OF_FALLS : PLACE_GONE);
        EXPECT_EQ(value[VAR_LANDING_TEXT], 2567);
    }
    check_place(PLACE_CLIFF_PATH, {
        {nullptr, line({WORD_JUMP}), PLACE_CROSS_PASSAGE, {{0, 3467, 0}}},
        {nullptr, line({WORD_CLIMB, WORD_CLIFF}), PLACE_CLIFF_PATH, {{STOP, 2989, 0}}},
        {nullptr, line({WORD_SKYLINE}), PLACE_CLIFF_PATH, {{TYPED, 2993, VAR_ARG2}}},
    });
}

// --- The beacon chain -----------------------------------------------------

TEST_F(Ring, BeaconChain) {
    check_place(PLACE_BASTION, {
        {nullptr, line({WORD_DOWN}), PLACE_BASTION, {{STOP, 2438, 0}}},
        {beacon(0), line({WORD_DOWN}), PLACE_BASTION, {{STOP, 2436, 0}}},
        {also(beacon(0), looked_down), line({WORD_DOWN}), PLACE_BEACON_WAY, {{0, 2443, 0}}},
        {nullptr, line({WORD_LOOK, WORD_RAMP}), PLACE_BASTION, {{STOP_ARG, 2854, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_WEST_END_OF_GALLERY}), PLACE_BASTION,
         {{TYPED, 2951, PLACE_WEST_END_OF_GALLERY}}},
        {nullptr, line({PLACE_BASTION}), PLACE_BASTION, {{STOP, REPLY_THERE_ALREADY, 0}}},
    });
    check_place(PLACE_BEACON_WAY, {
        {came_from(PLACE_BASTION), line({WORD_BACK}), PLACE_BEACON_WAY, {{STOP, 2439, 0}}},
        {beacon(1), line({WORD_NORTH}), PLACE_BEACON_WAY, {{STOP, 2440, 0}}},
        {beacon(2), line({WORD_NORTH}), PLACE_DESCENT, {{0, 2437, 0}}},
        {nullptr, line({WORD_JUMP}), PLACE_BEACON_WAY, {}, 0},
        {nullptr, line({WORD_CONSUME_LIQUID}), PLACE_BEACON_WAY, {{STOP, 3046, 0}}},
    });
    check_place(PLACE_DESCENT, {
        {beacon(2), line({WORD_NORTHEAST}), PLACE_DESCENT, {{TYPED, 2104, OBJ_BEACON}}},
        {beacon(1), line({WORD_NORTHEAST}), PLACE_DOOR_APPROACH, {}},
        {nullptr, line({WORD_CLIMB}), PLACE_DESCENT, {{STOP_ARG, 1826, 1}}},
        {nullptr, line({WORD_SOUTH}), PLACE_DESCENT, {{STOP, 2440, 0}}},
    });
    check_place(PLACE_DOOR_APPROACH, {
        {nullptr, line({WORD_CLIMB}), PLACE_DOOR_APPROACH, {{STOP_ARG, 1826, 2}}},
        {nullptr, line({WORD_LOOK, PLACE_RUNE_DOOR}), PLACE_DOOR_APPROACH, {{STOP_ARG, 2490, 0}}},
    });
}

// The first climb to the rune door is asked first; an empty answer goes on,
// a refusal stays.
TEST_F(Ring, DoorApproachAsks) {
    fresh_world(PLACE_DOOR_APPROACH);
    outcome o = at_place(line({WORD_IN}));
    EXPECT_EQ(o.texts, std::vector<said>({{STOP, 1321, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], 47);
    EXPECT_EQ(read("").place, PLACE_RUNE_DOOR);
    fresh_world(PLACE_DOOR_APPROACH);
    at_place(line({WORD_NORTHEAST}));
    EXPECT_EQ(read(line({WORD_NORTH})).place, PLACE_DOOR_APPROACH);
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Ring, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_RING_WALK_547, WORD_POOL, 2595}, {PLACE_RING_WALK_550, WORD_POOL, 2595},
        {PLACE_RING_WALK_554, WORD_POOL, 2595}, {PLACE_LOW_LANDING, WORD_POOL, 2595},
        {PLACE_CLIFF_TOP, WORD_CLIFF, REPLY_STANDING_ON},
        {PLACE_DESCENT, WORD_LEDGE, REPLY_STANDING_ON},
        {PLACE_NEAR_END_OF_SNAG, WORD_SHELF, REPLY_STANDING_ON}, {PLACE_FAR_END_OF_SNAG, WORD_DOORWAY, 1764},
        {PLACE_SHRINE_LANDING, WORD_LETTERS, 2483},
        // Rooms under a roof, though out in the open air.
        {PLACE_SEALED_CHAMBER, WORD_UP, REPLY_CEILING}, {PLACE_ANNEXE_HALL, PLACE_CEILING, REPLY_CEILING},
        {PLACE_ANNEXE_LANDING, OBJ_DOOR, REPLY_NOTHING_ODD}, {PLACE_SEALED_CHAMBER, OBJ_DOOR, REPLY_NOTHING_ODD},
        {PLACE_ANNEXE_HALL, WORD_DOORWAY, REPLY_NOTHING_ODD}, {PLACE_OVERLOOK, WORD_BRINK, REPLY_STANDING_ON},
        {PLACE_CROSS_PASSAGE, WORD_CANOPY, REPLY_NOTHING_ODD}, {PLACE_BEACON_WAY, WORD_SPRAY, REPLY_NOTHING_ODD},
        {PLACE_ANNEXE_HALL, WORD_CLIFF, 2985}, {PLACE_FAR_END_OF_SNAG, WORD_CLIFF, 2985},
        {PLACE_COUNTING_ROOM, WORD_CLIFF, 2985},
        {PLACE_ANNEXE_LANDING, WORD_POOL, 2753}, {PLACE_OVERLOOK, WORD_POOL, 2753}, {PLACE_CLIFF_TOP, WORD_POOL, 2753},
        {PLACE_BASTION, WORD_POOL, 2753}, {PLACE_ANNEXE_LANDING, WORD_DOWN, 2753},
    });
}

// The sanctum's shrine is the doorway come in by, and the snag lies north
// of the shrine landing; the beacon way's rock is wet with spray, the
// surface of the pool hides the glint, the trees of the cross passage are
// seen from below and from the cliff path.
TEST_F(Ring, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_SANCTUM, "examine shrine", {STOP_ARG, 3541, 23}},
        {PLACE_SHRINE_LANDING, "examine snag", {STOP_ARG, 3541, 24}},
        {PLACE_BEACON_WAY, "examine rock", {STOP_ARG, 3541, 25}},
        {PLACE_RING_WALK_547, "examine surface", {STOP, 3298, 0}},
        {PLACE_CROSS_PASSAGE, "examine trees", {STOP, 3297, 0}},
        {PLACE_CLIFF_PATH, "examine trees", {STOP, 3297, 0}},
        {PLACE_CLIFF_PATH, "examine passage", {TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}},
        {PLACE_CLIFF_TOP, "examine crack", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_ANNEXE_LANDING, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
    });
    EXPECT_FALSE(wording({SAY_ARG, 3541, 25}).empty());
}

// Once the opening has appeared, going in, climbing down or going down its
// steps (following them) is the way down; anything else done to them,
// taking them too, gets the verb's reply.
TEST_F(Ring, TheOpeningIsTheWayDown) {
    for (const char *typed : {"enter opening", "climb down", "go steps", "down", "follow steps"}) {
        fresh_world(PLACE_SANCTUM);
        value[PLACE_SANCTUM] = 4;
        EXPECT_EQ(at_place(typed).place, PLACE_RING_WALK_547) << typed;
    }
    fresh_world(PLACE_SANCTUM);
    value[PLACE_SANCTUM] = 4;
    EXPECT_EQ(at_place("take steps").place, PLACE_SANCTUM);
    check_place(PLACE_SANCTUM, {
        {state_of(PLACE_SANCTUM, 4), "read steps", PLACE_SANCTUM, {{TYPED, 3277, VAR_ARG2}}, 1, 1},
    });
}

// Whole turns on what the looks name: a way goes where its own word alone
// goes (or asks which, as that does), or is refused; the letters and the
// tally are read by what bears them, and water seen from above is out of
// reach.
TEST_F(Ring, WhatTheLooksNameAnswersAsItIs) {
    constexpr said which_way{SAY_ARG | SAY_ARGVAR, 3483, VAR_ARG2};
    expect_things({
        // The places the looks name are gone to the way they lie.
        {PLACE_SANCTUM, "go to shrine", {}, -1, PLACE_SANCTUM},
        {PLACE_CLIFF_TOP, "go to falls", {}, -1, PLACE_CLIFF_TOP},
        {PLACE_RING_WALK_548, "follow ramp", {}, -1, PLACE_BASTION},
        {PLACE_RING_WALK_548, "follow walk", {}, -1, PLACE_RING_WALK_548},
        {PLACE_RING_WALK_551, "enter hollow", {}, -1, PLACE_ANNEXE_LANDING},
        {PLACE_ANNEXE_LANDING, "enter hall", {}, -1, PLACE_ANNEXE_LANDING},
        {PLACE_ANNEXE_LANDING, "go through door", {}, -1, PLACE_ANNEXE_LANDING},
        {PLACE_ANNEXE_HALL, "follow passage", {}, -1, PLACE_ANNEXE_HALL},
        {PLACE_OVERLOOK, "follow path", {}, -1, PLACE_OVERLOOK},
        {PLACE_NEAR_END_OF_SNAG, "follow causeway", {}, -1, PLACE_CROSS_PASSAGE},
        {PLACE_SHRINE_LANDING, "enter shrine", {}, -1, PLACE_SHRINE_LANDING},
        {PLACE_SHRINE_LANDING, "enter doorway", {}, -1, PLACE_SHRINE_LANDING},
        {PLACE_SHRINE_LANDING, "follow shelf", {}, -1, PLACE_SHRINE_LANDING},
        {PLACE_SHRINE_LANDING, "read rock", {STOP, 2483, 0}, -1, PLACE_SHRINE_LANDING},
        {PLACE_CROSS_PASSAGE, "follow causeway", which_way, -1, PLACE_CROSS_PASSAGE},
        {PLACE_COUNTING_ROOM, "read tally", {STOP, 3551, 0}, -1, PLACE_COUNTING_ROOM},
        {PLACE_COUNTING_ROOM, "read walls", {STOP, 3551, 0}, -1, PLACE_COUNTING_ROOM},
        {PLACE_FOOT_OF_FALLS, "follow path", {}, -1, PLACE_FOOT_OF_FALLS},
        {PLACE_HEAD_OF_FALLS, "enter crack", {}, -1, PLACE_HEAD_OF_FALLS},
        {PLACE_CLIFF_PATH, "follow passage", {}, -1, PLACE_CLIFF_PATH},
        {PLACE_DESCENT, "follow ledge", {}, -1, PLACE_DESCENT},
        {PLACE_LOW_LANDING, "follow water", {}, -1, PLACE_LOW_LANDING},
    });
    // The pool is below the walk, but where the walk slants down to the
    // stream; the stream is at hand at the foot of the falls.
    for (const auto &[place, far] : std::initializer_list<std::pair<int, bool>>{
             {PLACE_RING_WALK_547, true}, {PLACE_RING_WALK_553, true}, {PLACE_LOW_LANDING, true},
             {PLACE_RING_WALK_554, false}, {PLACE_FOOT_OF_FALLS, false}}) {
        fresh_world(place);
        EXPECT_EQ(thing_of(OBJ_LIQUID_1).far, far) << place;
    }
    EXPECT_FALSE(wording({STOP, 3551, 0}).empty());
}


// What the looks place elsewhere, far off or at hand is so to every verb:
// the hall up the ramp from the annexe landing, the landing in the hollow
// above 551 and the low landing below the cross passage are other places;
// the islet's hollow, the far gallery, the rungs below the bastion seen from
// above, the shadow they go down into, the bastion from the cliff path, the
// water below it, the pinnacle, the counting room's leaves and the falls'
// hidden bend are out of reach; the overlook's edge is underfoot; the
// beacon way's spray is all about it; the sanctum's opening and its steps
// are there only once the jewel has gone.
TEST_F(Ring, WhereTheLooksPutThings) {
    const std::vector<std::tuple<int, int, thing_where>> where = {
        {PLACE_ANNEXE_LANDING, WORD_HALL, WHERE_ELSEWHERE},
        {PLACE_RING_WALK_551, WORD_LANDING, WHERE_ELSEWHERE},
        {PLACE_CROSS_PASSAGE, WORD_LANDING, WHERE_ELSEWHERE},
        {PLACE_RING_WALK_547, WORD_HOLLOW, WHERE_FAR},
        {PLACE_RING_WALK_553, WORD_HOLLOW, WHERE_FAR},
        {PLACE_ANNEXE_HALL, PLACE_WEST_END_OF_GALLERY, WHERE_FAR},
        {PLACE_OVERLOOK, WORD_RUNGS, WHERE_FAR},
        {PLACE_HEAD_OF_FALLS, WORD_RUNGS, WHERE_FAR},
        {PLACE_CLIFF_TOP, WORD_RUNGS, WHERE_FAR},
        {PLACE_BASTION, WORD_SHADOWS, WHERE_FAR},
        {PLACE_CLIFF_PATH, PLACE_BASTION, WHERE_FAR},
        {PLACE_CLIFF_PATH, OBJ_LIQUID_1, WHERE_FAR},
        {PLACE_NEAR_END_OF_SNAG, PLACE_PINNACLE, WHERE_FAR},
        {PLACE_COUNTING_ROOM, WORD_LEAVES, WHERE_FAR},
        {PLACE_MIDDLE_OF_FALLS, WORD_BEND, WHERE_FAR},
        {PLACE_OVERLOOK, WORD_BRINK, WHERE_UNDERFOOT},
        {PLACE_BEACON_WAY, WORD_SPRAY, WHERE_AROUND},
        {PLACE_MIDDLE_OF_FALLS, WORD_SPRAY, WHERE_AROUND},
    };
    for (const auto &[place, word, at] : where) {
        fresh_world(place);
        EXPECT_EQ(thing_of(word).where, at) << place << " " << spelling(word);
    }
    for (int state = 0; state <= 5; state++) {
        fresh_world(PLACE_SANCTUM);
        value[PLACE_SANCTUM] = state;
        EXPECT_EQ(thing_of(WORD_OPENING).where == WHERE_ABSENT, state != 4) << state;
    }
    expect_things({
        {PLACE_ANNEXE_LANDING, "climb hall", {STOP_ARG, 3271, WORD_EAST}},
        {PLACE_FAR_END_OF_SNAG, "enter shrine", {STOP_ARG, 3273, WORD_EAST}},
        {PLACE_OVERLOOK, "touch rungs", {STOP_ARG, 1773, 0}},
        {PLACE_SANCTUM, "search opening", {TYPED, 1319, VAR_ARG2}},
    });
}

// Looked at, the things the looks name say what the looks say of them: the
// hollow's landing, the sky
// through the sealed chamber's stone, the hall's gap and the sanctum's
// window, the wind of the gap, the shadow below the bastion, the falls'
// spray and ledges, the drop below the beacon way; the terraces are all about this side of the bowl; no
// dome, bed, curve, shallows, cracks or darkness the game does not know.
TEST_F(Ring, WhatTheLooksSayOfThem) {
    expect_replies({
        {PLACE_RING_WALK_551, "examine landing", {STOP_ARG, 2773, WORD_HOLLOW}},
        {PLACE_SEALED_CHAMBER, "examine sky", {STOP_ARG, 2019, 17}},
        {PLACE_ANNEXE_HALL, "examine sky", {STOP_ARG, 3541, 17}},
        {PLACE_ANNEXE_HALL, "examine light", {STOP_ARG, 3541, 17}},
        {PLACE_SANCTUM, "examine sky", {STOP_ARG, 1385, 2}},
        {PLACE_FAR_END_OF_SNAG, "examine wind", {STOP, 3435, 0}},
        {PLACE_BASTION, "examine shadow", {STOP, 2527, 0}},
        {PLACE_FOOT_OF_FALLS, "examine spray", {STOP_ARG, 3541, 3}},
        {PLACE_MIDDLE_OF_FALLS, "examine ledges", {STOP_ARG, 3541, 4}},
        {PLACE_BEACON_WAY, "look down", {STOP_ARG, 3541, 26}},
        {PLACE_CROSS_PASSAGE, "examine landing", {TYPED, 3265, VAR_ARG2}},
        {PLACE_COUNTING_ROOM, "examine light", {STOP_ARG, 2670, WORD_CANOPY}},
    });
    EXPECT_EQ(wording({ARG, 1767, 1}).find("across the pool"), std::string::npos);
    for (const said s : {said{ARG, 1385, 1}, said{ARG, 3541, 13}, said{ARG, 3541, 5}, said{0, 3272, 0},
                         said{ARG, 3297, 1}, said{0, 2527, 0}, said{SAY_DETAIL, PLACE_BASTION, 0}})
        for (const char *word : {" dome", " bed ", "glassy curve", "shallows", "cracks", "darkness", "the dark."})
            EXPECT_EQ(wording(s).find(word), std::string::npos) << s.text << ": " << wording(s);
}

}  // namespace
