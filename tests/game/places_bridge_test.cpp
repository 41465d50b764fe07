// The toll bridge, the sentinel way and the ravine side: their exits, look
// rows, the toll and the crossings with their deaths, the bridge of light
// over the ravine and the landings, through the real command reader and
// dispatch up to the place procedure.
#include "places.h"

namespace {

using namespace game_test;

class Bridge : public GameTest {};

// The keeper and his booth stand at the near bridgehead and are seen from
// both.
void at_the_bridge(int obj) {
    set_location(obj, PLACE_NEAR_BRIDGEHEAD);
    bitmod('s', obj, OFLAG_TWO_PLACES);
}
const std::function<void()> keeper_out = [] { at_the_bridge(OBJ_KEEPER); };
const std::function<void()> keeper_in_booth = [] { at_the_bridge(OBJ_BOOTH); };
const std::function<void()> bridge_down = state_of(OBJ_CHASM, 1);
const std::function<void()> incense_lit = [] {
    carry(OBJ_INCENSE);
    value[OBJ_INCENSE] = 2;
};
const std::function<void()> lynx_carried = [] { carry(OBJ_LYNX); };
// A treasure in hand.
std::function<void()> treasure(int obj) {
    return [obj] {
        carry(obj);
        bitmod('s', obj, OFLAG_SCORING);
    };
}

std::vector<said> after(std::vector<said> first_said, const std::vector<said> &rest) {
    first_said.insert(first_said.end(), rest.begin(), rest.end());
    return first_said;
}

// --- The toll bridge (303, 304, 305, 308) -----------------------------------

TEST_F(Bridge, BridgeheadExits) {
    // Unpaid, with the keeper nowhere about, the crossing is only refused.
    const std::map<int, int> near_end = {{WORD_SOUTHWEST, PLACE_BRIDGE_APPROACH}, {WORD_DOWN, PLACE_BRIDGE_APPROACH},
        {PLACE_CORRIDOR, PLACE_BRIDGE_APPROACH}};
    EXPECT_EQ(exits(PLACE_NEAR_BRIDGEHEAD, nullptr, false), near_end);
    std::map<int, int> jumping = near_end;
    jumping[WORD_JUMP] = PLACE_GONE;  // "go jump" is no jump across
    EXPECT_EQ(exits(PLACE_NEAR_BRIDGEHEAD, nullptr, true), jumping);

    const std::map<int, int> far_end = {{WORD_NORTHEAST, PLACE_CORRIDOR}, {PLACE_PATH, PLACE_CORRIDOR},
        {PLACE_CORRIDOR, PLACE_CORRIDOR}, {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_LOOKOUT, PLACE_RAVINE_EDGE},
            {PLACE_DEN_MOUTH, PLACE_DEN_MOUTH}};
    EXPECT_EQ(exits(PLACE_FAR_BRIDGEHEAD, nullptr, false), far_end);
    // The lit incense buys the way across at once.
    std::map<int, int> paid = far_end;
    paid[WORD_CROSS] = paid[OBJ_BRIDGE] = paid[WORD_SOUTHWEST] = PLACE_NEAR_BRIDGEHEAD;
    EXPECT_EQ(exits(PLACE_FAR_BRIDGEHEAD, incense_lit, false), paid);
}

TEST_F(Bridge, ApproachAndCorridorExits) {
    const std::map<int, int> approach = {{WORD_DOWN, PLACE_CRAWL_CROSSING}, {WORD_SOUTHWEST, PLACE_CRAWL_CROSSING},
        {WORD_OUT, PLACE_CRAWL_CROSSING}, {PLACE_CRAWL_CROSSING, PLACE_CRAWL_CROSSING},
                                         {WORD_UP, PLACE_NEAR_BRIDGEHEAD}, {WORD_NORTHEAST, PLACE_NEAR_BRIDGEHEAD},
                                             {OBJ_CHASM, PLACE_NEAR_BRIDGEHEAD}};
    EXPECT_EQ(exits(PLACE_BRIDGE_APPROACH, nullptr, false), approach);
    EXPECT_EQ(exits(PLACE_BRIDGE_APPROACH, nullptr, true), approach);
    // The passage words go on the way the player was going.
    std::map<int, int> from_the_crossing = approach;
    from_the_crossing[WORD_PASSAGE] = from_the_crossing[WORD_TUNNEL] = from_the_crossing[PLACE_CORRIDOR] = PLACE_NEAR_BRIDGEHEAD;
    EXPECT_EQ(exits(PLACE_BRIDGE_APPROACH, came_from(PLACE_CRAWL_CROSSING), false), from_the_crossing);

    const std::map<int, int> corridor = {{WORD_WEST, PLACE_FAR_BRIDGEHEAD}, {OBJ_CHASM, PLACE_FAR_BRIDGEHEAD},
        {WORD_EAST, PLACE_CROSSROADS}, {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_LOOKOUT, PLACE_RAVINE_EDGE},
            {PLACE_DEN_MOUTH, PLACE_DEN_MOUTH}};
    EXPECT_EQ(exits(PLACE_CORRIDOR, nullptr, false), corridor);
    std::map<int, int> from_the_bridge = corridor;
    from_the_bridge[WORD_PASSAGE] = from_the_bridge[WORD_TUNNEL] = from_the_bridge[PLACE_CORRIDOR] = PLACE_CROSSROADS;
    EXPECT_EQ(exits(PLACE_CORRIDOR, came_from(PLACE_FAR_BRIDGEHEAD), true), from_the_bridge);

    // Coming to either bridgehead, the keeper is found in his booth.
    for (auto [here, word] : {std::pair{PLACE_BRIDGE_APPROACH, WORD_NORTHEAST}, std::pair{PLACE_CORRIDOR, WORD_WEST}}) {
        fresh_world(here);
        keeper_out();
        at_place(line({word}));
        EXPECT_EQ(location[OBJ_KEEPER], PLACE_OFFSTAGE) << here;
        EXPECT_EQ(location[OBJ_BOOTH], PLACE_NEAR_BRIDGEHEAD) << here;
    }
}

TEST_F(Bridge, NearBridgeheadRows) {
    check_place(PLACE_NEAR_BRIDGEHEAD, {
        // The worn carving reads the Orrin verse; "read" alone reads the
        // inscription while the bridge stands, the sign after.
        {nullptr, line({WORD_LOOK, OBJ_CARVING}), PLACE_NEAR_BRIDGEHEAD, {{STOP_ARG, 1870, 30}}},
        {nullptr, line({WORD_READ}), PLACE_NEAR_BRIDGEHEAD, {{STOP_ARG, 1870, WORD_INSCRIPTION}}},
        {bridge_down, line({WORD_READ}), PLACE_NEAR_BRIDGEHEAD, {{STOP_ARG, 1870, 129}}},
        {nullptr, line({WORD_TAKE, OBJ_CARVING}), PLACE_NEAR_BRIDGEHEAD, {{TYPED, REPLY_NOT_FROM_THE_ROCK, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_NEAR_BRIDGEHEAD,
         {{TYPED, REPLY_NOTHING_IN_VIEW, PLACE_CORRIDOR}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_NEAR_BRIDGEHEAD, {}, 0},
        // The empty booth behind the keeper while he is out of it.
        {keeper_out, line({WORD_LOOK, OBJ_BOOTH}), PLACE_NEAR_BRIDGEHEAD, {{SAY_DETAIL, OBJ_BOOTH, 0}}},
        // Jumping: refused across a standing bridge, else the chasm.
        {nullptr, line({WORD_JUMP}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1393, 0}}},
        {nullptr, line({WORD_JUMP, WORD_CROSS}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1393, 0}}},
        {nullptr, line({WORD_GO, WORD_JUMP}), PLACE_GONE, death_with_count, 1, 1},
        {bridge_down, line({WORD_JUMP}), PLACE_GONE, death_with_count, 1, 1},
        // The crossing.
        {bridge_down, line({WORD_CROSS}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1459, 0}}},
        {keeper_out, line({WORD_NORTHEAST}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1458, 0}}},
        {keeper_in_booth, line({WORD_CROSS, OBJ_BRIDGE}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1921, 0}}},
        {both(keeper_in_booth, state_of(OBJ_KEEPER, 1)), line({WORD_CROSS}), PLACE_FAR_BRIDGEHEAD, {}},
        {both(keeper_out, state_of(OBJ_KEEPER, 2)), line({WORD_NORTHEAST}), PLACE_NEAR_BRIDGEHEAD, {{STOP, 1921, 0}}},
        {both(keeper_out, incense_lit), line({WORD_NORTHEAST}), PLACE_FAR_BRIDGEHEAD, {{0, 3375, 0}}, 1, 1},
        {both(state_of(OBJ_KEEPER, 4), incense_lit), line({WORD_NORTHEAST}), PLACE_FAR_BRIDGEHEAD, {}},
        {state_of(OBJ_KEEPER, 3), line({WORD_CROSS}), PLACE_FAR_BRIDGEHEAD, {}},
        {nullptr, line({WORD_TAKE, PLACE_PATH}), PLACE_NEAR_BRIDGEHEAD, {}, 0},
    });
    // The keeper comes out of his booth to stop the crossing.
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_in_booth();
    at_place(line({WORD_CROSS}));
    EXPECT_EQ(location[OBJ_KEEPER], PLACE_NEAR_BRIDGEHEAD);
    EXPECT_EQ(location[OBJ_BOOTH], PLACE_OFFSTAGE);
    // A crossing on the payment uses it up; back at the near end he waits
    // for the next.
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_in_booth();
    value[OBJ_KEEPER] = 1;
    at_place(line({WORD_CROSS}));
    EXPECT_EQ(value[OBJ_KEEPER], 2);
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_out();
    value[OBJ_KEEPER] = 2;
    at_place(line({WORD_NORTHEAST}));
    EXPECT_EQ(value[OBJ_KEEPER], 0);
    EXPECT_EQ(location[OBJ_KEEPER], PLACE_NEAR_BRIDGEHEAD);
    EXPECT_TRUE(bitest(OBJ_KEEPER, OFLAG_TWO_PLACES));
    // Whatever is thrown from here is lost in the chasm.
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    at_place(line({WORD_TAKE, PLACE_PATH}));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1678);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Bridge, TheToll) {
    const std::function<void()> lit_candle = [] {
        treasure(OBJ_CANDLE)();
        bitmod('s', OBJ_CANDLE, OFLAG_LIGHTABLE);
        value[OBJ_CANDLE] = 2;
    };
    for (int here : {PLACE_NEAR_BRIDGEHEAD, PLACE_FAR_BRIDGEHEAD}) {
        check_place(here, {
            {both(keeper_out, treasure(OBJ_GOBLET)), line({WORD_THROW, OBJ_GOBLET}), here, {{TYPED, 1457, VAR_ARG2}}},
            // The axe is only put down; with the keeper in his booth, or a
            // bare throw, the throw word answers.
            {both(keeper_out, [] { carry(OBJ_AXE); }), line({WORD_THROW, OBJ_AXE}), here, {{TYPED, 1456, VAR_ARG2}}},
            {both(keeper_in_booth, treasure(OBJ_GOBLET)), line({WORD_THROW, OBJ_GOBLET}), here, {}, 0},
            {keeper_out, line({WORD_THROW}), here, {}, 0},
            // Nothing is paid once the bridge is down.
            {both(both(keeper_out, treasure(OBJ_GOBLET)), bridge_down), line({WORD_THROW, OBJ_GOBLET}), here, {}, 0},
            // Only the near end refuses a lit treasure.
            {both(keeper_out, lit_candle), line({WORD_THROW, OBJ_CANDLE}), here,
             here == PLACE_NEAR_BRIDGEHEAD ? std::vector<said>{{ARG | SAY_ARGVAR, 2104, VAR_ARG2}}
                         : std::vector<said>{{TYPED, 1457, VAR_ARG2}}},
        });
    }
    // Paid: the treasure is gone, the keeper back in his booth.
    fresh_world(PLACE_FAR_BRIDGEHEAD);
    keeper_out();
    treasure(OBJ_GOBLET)();
    at_place(line({WORD_THROW, OBJ_GOBLET}));
    EXPECT_EQ(value[OBJ_KEEPER], 1);
    EXPECT_EQ(location[OBJ_KEEPER], PLACE_OFFSTAGE);
    EXPECT_EQ(location[OBJ_BOOTH], PLACE_NEAR_BRIDGEHEAD);
    EXPECT_EQ(location[OBJ_GOBLET], PLACE_GONE);
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_out();
    carry(OBJ_AXE);
    at_place(line({WORD_THROW, OBJ_AXE}));
    EXPECT_EQ(location[OBJ_AXE], PLACE_NEAR_BRIDGEHEAD);
    // The statuette pays once; the spell fetches it home, and the keeper
    // who was cheated keeps it when it is offered again.
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_out();
    treasure(OBJ_STATUETTE)();
    at_place(line({WORD_THROW, OBJ_STATUETTE}));
    EXPECT_TRUE(bitest(OBJ_STATUETTE, OFLAG_STATUETTE_PAID));
    EXPECT_EQ(location[OBJ_STATUETTE], PLACE_GONE);
    fresh_world(PLACE_NEAR_BRIDGEHEAD);
    keeper_out();
    treasure(OBJ_STATUETTE)();
    bitmod('s', OBJ_KEEPER, OFLAG_KEEPER_CHEATED);
    value[OBJ_KEEPER] = 2;
    EXPECT_EQ(at_place(line({WORD_THROW, OBJ_STATUETTE})).texts, (std::vector<said>{{STOP, 1923, 0}}));
    EXPECT_EQ(value[OBJ_KEEPER], 0);
    EXPECT_EQ(location[OBJ_STATUETTE], PLACE_GONE);
    EXPECT_TRUE(bitest(OBJ_STATUETTE, OFLAG_STATUETTE_KEPT));
}

TEST_F(Bridge, FarBridgeheadRows) {
    const std::function<void()> lynx_here = [] { set_location(OBJ_LYNX, PLACE_FAR_BRIDGEHEAD); };
    const std::function<void()> cheated = [] {
        value[OBJ_KEEPER] = 3;
        bitmod('s', OBJ_KEEPER, OFLAG_KEEPER_CHEATED);
    };
    check_place(PLACE_FAR_BRIDGEHEAD, {
        {nullptr, line({WORD_READ}), PLACE_FAR_BRIDGEHEAD, {{STOP_ARG, 1933, WORD_INSCRIPTION}}},
        {nullptr, line({WORD_LOOK, PLACE_PATH}), PLACE_FAR_BRIDGEHEAD, {{TYPED, 2033, PLACE_PATH}}},
        // The lynx set down before the keeper scares him off for good.
        {both(keeper_out, lynx_carried), line({WORD_DROP, OBJ_LYNX}), PLACE_FAR_BRIDGEHEAD, {{0, 2187, 0}, {STOP,
            1461, 0}}},
        {both(keeper_in_booth, lynx_carried), line({WORD_DROP, OBJ_LYNX}), PLACE_FAR_BRIDGEHEAD, {}, 0},
        // The way back.
        {keeper_out, line({WORD_SOUTHWEST}), PLACE_FAR_BRIDGEHEAD, {{STOP, 1458, 0}}},
        {both(keeper_out, both(state_of(OBJ_KEEPER, 2), lynx_here)), line({WORD_CROSS}), PLACE_FAR_BRIDGEHEAD, {{STOP,
            1449, 0}}},
        {both(keeper_out, state_of(OBJ_KEEPER, 2)), line({WORD_CROSS}), PLACE_FAR_BRIDGEHEAD, {{STOP, 1921, 0}}},
        {both(keeper_in_booth, both(state_of(OBJ_KEEPER, 1), lynx_carried)), line({WORD_CROSS}), PLACE_GONE,
         after({{0, 1460, 0}}, plain_death), 1, 1},
        {both(cheated, lynx_here), line({WORD_CROSS}), PLACE_GONE, after({{ARG, 1582, 0}}, plain_death), 1, 1},
        {cheated, line({WORD_CROSS}), PLACE_GONE, after({{ARG, 1582, 1}}, plain_death), 1, 1},
        {state_of(OBJ_KEEPER, 3), line({WORD_CROSS}), PLACE_NEAR_BRIDGEHEAD, {}},
        {bridge_down, line({OBJ_BRIDGE}), PLACE_FAR_BRIDGEHEAD, {{STOP, 1459, 0}}},
        // Unpaid, the lynx in hand makes no difference; scared off, the
        // keeper is no help to the planks.
        {both(keeper_out, lynx_carried), line({WORD_CROSS}), PLACE_FAR_BRIDGEHEAD, {{STOP, 1458, 0}}},
        {both(state_of(OBJ_KEEPER, 3), lynx_carried), line({WORD_CROSS}), PLACE_GONE, after({{0, 1460, 0}},
            plain_death), 1, 1},
    });
    fresh_world(PLACE_FAR_BRIDGEHEAD);
    keeper_out();
    lynx_carried();
    at_place(line({WORD_DROP, OBJ_LYNX}));
    EXPECT_EQ(value[OBJ_KEEPER], 3);
    EXPECT_EQ(location[OBJ_KEEPER], PLACE_GONE);
    EXPECT_EQ(location[OBJ_BOOTH], PLACE_NEAR_BRIDGEHEAD);
    EXPECT_EQ(location[OBJ_LYNX], PLACE_FAR_BRIDGEHEAD);
    // Paid, the crossing with the lynx is used up before the planks give.
    fresh_world(PLACE_FAR_BRIDGEHEAD);
    keeper_in_booth();
    value[OBJ_KEEPER] = 1;
    lynx_carried();
    at_place(line({WORD_CROSS}));
    EXPECT_EQ(value[OBJ_KEEPER], 2);
    EXPECT_EQ(value[OBJ_CHASM], 1);
    // The bridge goes down with whoever falls: with the lynx, or cut.
    for (bool lynx : {false, true}) {
        fresh_world(PLACE_FAR_BRIDGEHEAD);
        cheated();
        if (lynx) lynx_here();
        at_place(line({WORD_CROSS}));
        EXPECT_EQ(value[OBJ_CHASM], lynx ? 1 : 2);
        EXPECT_EQ(location[OBJ_LYNX], lynx ? PLACE_CARRIED : PLACE_OFFSTAGE);
    }
}

// --- The sentinel way (306, 307) --------------------------------------------

TEST_F(Bridge, SentinelWayExits) {
    const std::function<void()> awake = state_of(OBJ_SENTINEL, 1);
    EXPECT_EQ(exits(PLACE_WEST_END_OF_SENTINEL_WAY, nullptr, false), (std::map<int, int>{{WORD_NORTH,
        PLACE_UPPER_JUNCTION}, {WORD_OUT, PLACE_UPPER_JUNCTION}}));
    EXPECT_EQ(exits(PLACE_WEST_END_OF_SENTINEL_WAY, awake, true), (std::map<int, int>{{WORD_NORTH,
        PLACE_UPPER_JUNCTION}, {WORD_OUT, PLACE_UPPER_JUNCTION}, {WORD_EAST, PLACE_SENTINEL_APPROACH}, {WORD_ACROSS,
            PLACE_SENTINEL_APPROACH}}));
    EXPECT_EQ(exits(PLACE_EAST_END_OF_SENTINEL_WAY, nullptr, false), (std::map<int, int>{{WORD_EAST,
        PLACE_SENTINEL_APPROACH}, {WORD_OUT, PLACE_SENTINEL_APPROACH}}));
    EXPECT_EQ(exits(PLACE_EAST_END_OF_SENTINEL_WAY, awake, false), (std::map<int, int>{{WORD_EAST,
        PLACE_SENTINEL_APPROACH}, {WORD_OUT, PLACE_SENTINEL_APPROACH}, {WORD_NORTH, PLACE_UPPER_JUNCTION},
            {WORD_ACROSS, PLACE_UPPER_JUNCTION}}));
    // The cleft: back the way the player came while the sentinel is stone,
    // else on through.
    EXPECT_EQ(exits(PLACE_EAST_END_OF_SENTINEL_WAY, came_from(PLACE_SENTINEL_APPROACH), false)[PLACE_CLEFT],
              PLACE_SENTINEL_APPROACH);
    EXPECT_EQ(exits(PLACE_WEST_END_OF_SENTINEL_WAY, both(awake, came_from(PLACE_UPPER_JUNCTION)), false)[PLACE_CLEFT],
              PLACE_SENTINEL_APPROACH);
}

TEST_F(Bridge, SentinelWayRows) {
    const std::function<void()> dark = [] { light(false); };
    for (int here : {PLACE_WEST_END_OF_SENTINEL_WAY, PLACE_EAST_END_OF_SENTINEL_WAY}) {
        const int on = here == PLACE_WEST_END_OF_SENTINEL_WAY ? WORD_EAST : WORD_NORTH;
        check_place(here, {
            {nullptr, line({WORD_LOOK, OBJ_CLOTH}), here, {{STOP, 1519, 0}}},
            {nullptr, line({WORD_ROLL, OBJ_CLOTH}), here, {{STOP, 1518, 0}}},
            {state_of(OBJ_SENTINEL, 1), line({WORD_LOOK, OBJ_CLOTH}), here, {}, 0},
            {nullptr, line({on}), here, {{STOP, 1443, 0}}},
            {dark, line({WORD_ACROSS}), here, after({{0, 2091, 0}}, plain_death), 1, 1},
            {nullptr, line({WORD_LOOK, PLACE_CLEFT}), here, {}, 0},
        });
    }
    // The warrior is the sentinel awake, named at the west end.
    fresh_world(PLACE_WEST_END_OF_SENTINEL_WAY);
    set_location(OBJ_SENTINEL, PLACE_WEST_END_OF_SENTINEL_WAY);
    value[OBJ_SENTINEL] = 1;
    at_place(line({WORD_TAKE, WORD_WARRIOR}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_SENTINEL);
}

// --- The crossroads and the ravine side (309..311, 358..361) ----------------

TEST_F(Bridge, CrossroadsAndRavineExits) {
    EXPECT_EQ(exits(PLACE_CROSSROADS, nullptr, false), (std::map<int, int>{{OBJ_CHASM, PLACE_FAR_BRIDGEHEAD},
        {WORD_WEST, PLACE_CORRIDOR}, {PLACE_CORRIDOR, PLACE_CORRIDOR}, {WORD_NORTHEAST, PLACE_RAVINE_FORK},
                                                             {WORD_SOUTHEAST, PLACE_SLOPE}, {WORD_DOWN, PLACE_SLOPE},
                                                                 {WORD_LOOKOUT, PLACE_RAVINE_EDGE}, {PLACE_DEN_MOUTH,
                                                                     PLACE_DEN_MOUTH}}));
    EXPECT_EQ(exits(PLACE_RAVINE_FORK, nullptr, true), (std::map<int, int>{{WORD_SOUTH, PLACE_CROSSROADS},
        {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_PASSAGE, PLACE_CROSSROADS}, {WORD_NORTH, PLACE_RAVINE_EDGE},
                                                            {WORD_LOOKOUT, PLACE_RAVINE_EDGE}, {WORD_EAST,
                                                                PLACE_SIDE_CHAMBER}, {WORD_CRAWL,
                                                                    PLACE_SIDE_CHAMBER}}));
    // The ravine edge with nothing across it: back, or a jump.
    EXPECT_EQ(exits(PLACE_RAVINE_EDGE, nullptr, false),
              (std::map<int, int>{{WORD_SOUTH, PLACE_RAVINE_FORK}, {WORD_OUT, PLACE_RAVINE_FORK}, {WORD_PASSAGE,
                  PLACE_RAVINE_FORK}, {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_JUMP, PLACE_GONE}}));
    EXPECT_EQ(exits(PLACE_SIDE_CHAMBER, nullptr, false),
              (std::map<int, int>{{WORD_WEST, PLACE_RAVINE_FORK}, {WORD_OUT, PLACE_RAVINE_FORK}, {WORD_CRAWL,
                  PLACE_RAVINE_FORK}, {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_LOOKOUT, PLACE_RAVINE_EDGE}}));
    std::map<int, int> slope = {{WORD_NORTH, PLACE_CROSSROADS}, {WORD_UP, PLACE_CROSSROADS}, {PLACE_CROSSROADS,
        PLACE_CROSSROADS}, {WORD_SOUTH, PLACE_DEN_MOUTH}, {WORD_DOWN, PLACE_DEN_MOUTH}, {PLACE_DEN_MOUTH,
            PLACE_DEN_MOUTH}, {WORD_LOOKOUT, PLACE_RAVINE_EDGE}};
    EXPECT_EQ(exits(PLACE_SLOPE, nullptr, false), slope);
    slope[WORD_PASSAGE] = slope[WORD_TUNNEL] = slope[PLACE_CORRIDOR] = PLACE_DEN_MOUTH;
    EXPECT_EQ(exits(PLACE_SLOPE, came_from(PLACE_CROSSROADS), true), slope);
    EXPECT_EQ(exits(PLACE_DEN_MOUTH, nullptr, false), (std::map<int, int>{{WORD_WEST, PLACE_SLOPE}, {WORD_UP,
        PLACE_SLOPE}, {WORD_PASSAGE, PLACE_SLOPE}, {PLACE_SLOPE, PLACE_SLOPE},
                                                             {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_EAST,
                                                                 PLACE_LYNX_DEN}, {WORD_IN, PLACE_LYNX_DEN},
                                                                     {PLACE_DEN_MOUTH, PLACE_LYNX_DEN},
                                                             {OBJ_LYNX, PLACE_LYNX_DEN}, {WORD_LOOKOUT,
                                                                 PLACE_RAVINE_EDGE}}));
    EXPECT_EQ(exits(PLACE_LYNX_DEN, nullptr, false), (std::map<int, int>{{WORD_WEST, PLACE_DEN_MOUTH}, {WORD_OUT,
        PLACE_DEN_MOUTH}, {PLACE_CROSSROADS, PLACE_CROSSROADS}, {WORD_LOOKOUT, PLACE_RAVINE_EDGE}}));
}

TEST_F(Bridge, CrossroadsAndSidePlacesRows) {
    check_place(PLACE_CROSSROADS, {
        // The crossroads and the ways that meet there have a look of their
        // own (a random text, one draw), as has the passage north-east.
        {nullptr, line({WORD_LOOK, PLACE_CROSSROADS}), PLACE_CROSSROADS, {{STOP, 3266, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_CROSSROADS, {{STOP, 3266, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_CROSSROADS, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_PASSAGE}), PLACE_CROSSROADS, {{TYPED, 2904, PLACE_CORRIDOR}}},
        {nullptr, line({WORD_GO, PLACE_CROSSROADS}), PLACE_CROSSROADS, {{TYPED, 2904, PLACE_CORRIDOR}}},
    });
    check_place(PLACE_RAVINE_FORK, {
        // The fork, or a junction, is the place itself, described.
        {nullptr, line({WORD_LOOK, PLACE_WINDOW_JUNCTION}), PLACE_RAVINE_FORK, {{STOP_ARG, 3543, 8}}},
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_RAVINE_FORK, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_RAVINE_FORK, {{STOP, 2914, 0}}},
    });
    check_place(PLACE_SIDE_CHAMBER, {
        {nullptr, line({WORD_LOOK, WORD_ROCKFALL}), PLACE_SIDE_CHAMBER, {{STOP, 3131, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_SIDE_CHAMBER, {{STOP, 3130, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_SIDE_CHAMBER, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_CRAWL, WORD_OUT}), PLACE_RAVINE_FORK, {}},
    });
    check_place(PLACE_SLOPE, {
        {nullptr, line({WORD_LOOK, PLACE_SLOPE}), PLACE_SLOPE, {{STOP, 2958, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_SLOPE, {}, 0},
    });
    check_place(PLACE_DEN_MOUTH, {
        {nullptr, line({WORD_READ}), PLACE_DEN_MOUTH, {{STOP_ARG, 1870, WORD_INSCRIPTION}}},
        // The letters over the entrance are the inscription's.
        {nullptr, line({WORD_READ, WORD_LETTERS}), PLACE_DEN_MOUTH, {{STOP_ARG, 1870, WORD_INSCRIPTION}}},
        {nullptr, line({WORD_LOOK, WORD_LETTERS}), PLACE_DEN_MOUTH, {{STOP_ARG, 1870, WORD_INSCRIPTION}}},
        {nullptr, line({WORD_LOOK, WORD_ENTRANCE}), PLACE_DEN_MOUTH, {{STOP, 3526, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_SLOPE}), PLACE_DEN_MOUTH, {{TYPED, 2959, PLACE_SLOPE}}},
    });
    // The lynx is known of once its den's mouth is reached.
    fresh_world(PLACE_DEN_MOUTH);
    at_place(line({WORD_LOOK, WORD_NORTH}));
    EXPECT_TRUE(bitest(OBJ_LYNX, OFLAG_SEEN));

    const std::function<void()> axe_here = [] {
        set_location(OBJ_AXE, PLACE_LYNX_DEN);
        bitmod('s', OBJ_AXE, OFLAG_PORTABLE);
    };
    check_place(PLACE_LYNX_DEN, {
        {nullptr, line({WORD_LOOK, WORD_DIRT}), PLACE_LYNX_DEN, {{STOP, 3075, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_LYNX_DEN, {{STOP_ARG, 1712, WORD_OUT}}},
        // The look word goes on to the rest of the place.
        {nullptr, line({WORD_LOOK}), PLACE_LYNX_DEN, {}, 0},
        // The axe that fell in here stays out of reach, named or the one
        // thing to take.
        {axe_here, line({WORD_TAKE, OBJ_AXE}), PLACE_LYNX_DEN, {{TYPED, 1517, VAR_ARG2}}},
        {axe_here, line({WORD_TAKE}), PLACE_LYNX_DEN, {{TYPED, 1517, VAR_ARG2}}},
        {nullptr, line({WORD_TAKE, OBJ_AXE}), PLACE_LYNX_DEN, {}, 0},
    });
}

TEST_F(Bridge, RavineEdgeRows) {
    const std::function<void()> bridged = state_of(OBJ_RAVINE, 2);
    const std::function<void()> jewel_lit = [] {
        carry(OBJ_JEWEL);
        value[OBJ_JEWEL] = 2;
    };
    const std::function<void()> jewel_out = [] { carry(OBJ_JEWEL); };
    check_place(PLACE_RAVINE_EDGE, {
        {nullptr, line({WORD_LOOK, OBJ_GORGE}), PLACE_RAVINE_EDGE, {{STOP, 2046, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_RAVINE_EDGE, {{STOP, 2047, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OVERHANG}), PLACE_RAVINE_EDGE, {{STOP, 2048, 0}}},
        {nullptr, line({WORD_LOOK, WORD_RAINBOW}), PLACE_RAVINE_EDGE, {{STOP, 3194, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_RAVINE_EDGE, {{STOP, 3195, 0}}},
        // The crack overhead that lets down the light.
        {nullptr, line({WORD_LOOK, WORD_CRACK}), PLACE_RAVINE_EDGE, {{STOP, 3195, 0}}},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_RAVINE_EDGE, {{STOP, 3195, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_FAR_SHORE}), PLACE_RAVINE_EDGE, {{STOP, 3458, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_VALLEY}), PLACE_RAVINE_EDGE, {{TYPED, 2952, PLACE_VALLEY}}},
        {nullptr, line({WORD_LISTEN, OBJ_RAVINE}), PLACE_RAVINE_EDGE, {{STOP, 1446, 0}}},
        // The ravine named without looking is only marked.
        {nullptr, line({OBJ_RAVINE}), PLACE_RAVINE_EDGE, {}, 0},
        {nullptr, line({WORD_JUMP, WORD_UP}), PLACE_RAVINE_EDGE, {{STOP, 2587, 0}}, 1, 1},
        {nullptr, line({WORD_GO, WORD_JUMP}), PLACE_GONE, death_with_count, 1, 1},
        // The crossing.
        {nullptr, line({WORD_CROSS}), PLACE_RAVINE_EDGE, {{STOP, 1597, 0}}},
        // Crossing the ravine by name: the bridge of light north while it
        // spans the gap, else no way over; a drawn reply's stand-in.
        {bridged, line({WORD_CROSS, OBJ_RAVINE}), PLACE_RAVINE_EDGE, {{STOP_ARG, 3523, 0}}, 1, 1},
        {nullptr, line({WORD_CROSS, OBJ_RAVINE}), PLACE_RAVINE_EDGE, {{STOP_ARG, 3523, 1}}, 1, 1},
        {both(bridged, jewel_lit), line({OBJ_BRIDGE}), PLACE_SPAN_LEDGE, {{0, 1598, 0}, {0, 1600, 0}}},
        {both(bridged, both(jewel_lit, lynx_carried)), line({WORD_NORTH}), PLACE_SPAN_LEDGE, {{0, 1598, 0}, {0, 1602,
            0}}},
        {bridged, line({WORD_CROSS, OBJ_BRIDGE}), PLACE_GONE, after({{0, 1598, 0}, {0, 1599, 0}}, plain_death), 1, 1},
        {both(bridged, both(jewel_out, lynx_carried)), line({WORD_ARCH}), PLACE_GONE,
         after({{0, 1598, 0}, {0, 1601, 0}, {0, 1899, 0}}, plain_death), 1, 1},
    });
    // The bridge of light is here while it spans the ravine.
    for (int span : {0, 2}) {
        fresh_world(PLACE_RAVINE_EDGE);
        value[OBJ_RAVINE] = span;
        at_place(line({WORD_LOOK, OBJ_BRIDGE}));
        EXPECT_EQ(location[OBJ_BRIDGE], span ? PLACE_RAVINE_EDGE : PLACE_OFFSTAGE);
    }
    // The lynx is lost to the ravine; the first crossing takes the hint
    // away.
    fresh_world(PLACE_RAVINE_EDGE);
    bridged();
    jewel_lit();
    lynx_carried();
    bitmod('s', PLACE_RAVINE_EDGE, PFLAG_HINT_AVAILABLE);
    at_place(line({OBJ_BRIDGE}));
    EXPECT_EQ(location[OBJ_LYNX], PLACE_GONE);
    EXPECT_TRUE(bitest(PLACE_RAVINE_EDGE, PFLAG_HINT_AVAILABLE));
    fresh_world(PLACE_RAVINE_EDGE);
    bridged();
    jewel_lit();
    bitmod('s', PLACE_RAVINE_EDGE, PFLAG_HINT_AVAILABLE);
    at_place(line({OBJ_BRIDGE}));
    EXPECT_FALSE(bitest(PLACE_RAVINE_EDGE, PFLAG_HINT_AVAILABLE));
    // Marks, and the landing in the depths.
    fresh_world(PLACE_RAVINE_EDGE);
    at_place(line({OBJ_RAVINE}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED_2));
    fresh_world(PLACE_RAVINE_EDGE);
    at_place(line({WORD_TAKE, WORD_CANYON}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    EXPECT_EQ(value[VAR_LANDING_PLACE], PLACE_GONE);
    EXPECT_EQ(value[VAR_LANDING_TEXT], 1679);
}

TEST_F(Bridge, TextsAreWritten) {
    for (int t : {1443, 1446, 1449, 1456, 1457, 1458, 1459, 1460, 1461, 1517, 1518, 1519, 1582, 1597, 1598,
                  1599, 1600, 1601, 1602, 1678, 1679, 1899, 1921, 1923, 1933, 2046, 2047, 2048, 2904, 2914,
                  2958, 2959, 3075, 3130, 3131, 3194, 3195, 3375, 3458})
        EXPECT_FALSE(wording({ARG, t, 0}).empty()) << t;
    for (int place = PLACE_NEAR_BRIDGEHEAD; place <= PLACE_LYNX_DEN;
         place = place == PLACE_RAVINE_EDGE ? PLACE_SIDE_CHAMBER : place + 1) {
        EXPECT_FALSE(wording({SAY_DETAIL, place, 0}).empty()) << place;
        EXPECT_FALSE(wording({0, place, 0}).empty()) << place;
    }
}

// What a description names of the place itself is answered there, looked
// at: what the player stands on or in, and the features in view.
TEST_F(Bridge, FeaturesTheDescriptionsName) {
    expect_looks({
        {PLACE_RAVINE_EDGE, WORD_BRINK, REPLY_STANDING_ON}, {PLACE_SIDE_CHAMBER, OBJ_HEAP, 3131},
        {PLACE_NEAR_BRIDGEHEAD, WORD_BRINK,
            REPLY_STANDING_ON}, {PLACE_FAR_BRIDGEHEAD, WORD_BRINK, REPLY_STANDING_ON}, {PLACE_RAVINE_EDGE, WORD_SPRAY,
            3194},
        {PLACE_NEAR_BRIDGEHEAD, WORD_DOWN, REPLY_LOOK_DOWN}, {PLACE_RAVINE_EDGE, WORD_DOWN, REPLY_LOOK_DOWN},
    });
}

// What the looks describe is answered as they describe it, never with a
// stock line that says otherwise: the carved rock of the bridgeheads, the
// chasm's unseen bottom, the cleft's walls, the rubble roof, and the ways a
// place's look points to; things a little way off are seen from here.
TEST_F(Bridge, LooksAnswerAsTheyDescribe) {
    expect_replies({
        {PLACE_NEAR_BRIDGEHEAD, "look rock", {STOP_ARG, 3543, 16}},
        {PLACE_FAR_BRIDGEHEAD, "look rock", {STOP_ARG, 3543, 17}},
        {PLACE_NEAR_BRIDGEHEAD, "look bottom", {STOP_ARG, REPLY_LOOK_DOWN, 1}},
        {PLACE_NEAR_BRIDGEHEAD, "look passage", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_WEST_END_OF_SENTINEL_WAY, "look walls", {STOP_ARG, 3543, 18}},
        {PLACE_EAST_END_OF_SENTINEL_WAY, "look walls", {STOP_ARG, 3543, 18}},
        {PLACE_EAST_END_OF_SENTINEL_WAY, "look approach", {TYPED, 3265, VAR_ARG2}},
        {PLACE_SIDE_CHAMBER, "look roof", {STOP, 3131, 0}},
        {PLACE_SLOPE, "look mouth", {TYPED, 3265, VAR_ARG2}},
        {PLACE_DEN_MOUTH, "look den", {TYPED, 3265, VAR_ARG2}},
        {PLACE_LYNX_DEN, "look mouth", {TYPED, 3265, VAR_ARG2}},
        // The den's dirt floor: part of the place, not "dirt and grass".
        {PLACE_LYNX_DEN, "take dirt", {TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}},
    });
    EXPECT_FALSE(wording({SAY_ARG, 3266, 0}).empty());
}


// The ways the looks name, with the verbs of going: each goes where its own
// word alone goes, through the place's own rows, or is refused where that
// goes nowhere ("take" is only taking).
TEST_F(Bridge, WaysTheLooksNameLeadWhereTheySay) {
    const std::vector<way_case> cases = {
        {PLACE_NEAR_BRIDGEHEAD, nullptr, "follow passage", PLACE_NEAR_BRIDGEHEAD},
        {PLACE_FAR_BRIDGEHEAD, nullptr, "enter corridor", PLACE_CORRIDOR},
        {PLACE_CROSSROADS, nullptr, "follow passage", PLACE_CROSSROADS},
        {PLACE_RAVINE_FORK, nullptr, "enter crawl", PLACE_SIDE_CHAMBER},
        {PLACE_SLOPE, nullptr, "enter mouth", PLACE_SLOPE},
    };
    expect_ways(cases);
}

class BridgeThings : public Bridge {};

constexpr said KIND_TOUCH = {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2};
constexpr int TOUCH_WALL = 3, TOUCH_FAR = 14;

TEST_F(BridgeThings, LooksAnsweredAsTheyShow) {
    expect_things({
        // The carved rock of the near bridgehead and of the den's mouth read
        // the Orrin verse; the far bridgehead's is worn smooth; the booth's
        // sign reads TOLL.
        {PLACE_NEAR_BRIDGEHEAD, "read rock", {STOP_ARG, 1870, 0}},
        {PLACE_FAR_BRIDGEHEAD, "read rock", {TYPED, TEXT_WORN_PAST_READING, VAR_ARG2}},
        {PLACE_NEAR_BRIDGEHEAD, "read booth", {STOP_ARG, 2623, 0}, -1, 0,
         [] { apport(OBJ_BOOTH, PLACE_NEAR_BRIDGEHEAD); }},
        {PLACE_DEN_MOUTH, "read rock", {STOP_ARG, 1870, 0}},
        // The crossroads' low roof, in reach.
        {PLACE_CROSSROADS, "examine roof", {STOP, 2667, 0}},
        {PLACE_CROSSROADS, "touch roof", KIND_TOUCH, TOUCH_WALL},
        // By the ravine "fork" is the ravine fork.
        {PLACE_RAVINE_FORK, "examine fork", {STOP_ARG, 3543, 8}},
        {PLACE_RAVINE_EDGE, "go fork", {}, -1, PLACE_CROSSROADS},
        // The crack and its light far overhead at the ravine edge.
        {PLACE_RAVINE_EDGE, "touch crack", KIND_TOUCH, TOUCH_FAR},
    });
}

// The crawl named from the bridge approach is the crawl crossing's, down
// the passage south-west and out of sight; the ways out of the sentinel
// way's ends lead where their looks say; the side chamber's heap is the
// rubble come down.
TEST_F(Bridge, WhatTheLooksPointTo) {
    fresh_world(PLACE_BRIDGE_APPROACH);
    EXPECT_TRUE(thing_of(WORD_CRAWL).far);
    fresh_world(PLACE_SIDE_CHAMBER);
    EXPECT_EQ(thing_of(OBJ_HEAP).kind, KIND_STONE);
    const std::vector<std::tuple<int, const char *, int>> told = {
        {PLACE_BRIDGE_APPROACH, "enter crawl", 3273},
        {PLACE_WEST_END_OF_SENTINEL_WAY, "enter junction", 3273},
        {PLACE_EAST_END_OF_SENTINEL_WAY, "enter approach", 3273},
    };
    for (const auto &[place, typed, text] : told) {
        fresh_world(place);
        const outcome o = turn(typed);
        EXPECT_EQ(o.place, place) << typed;
        ASSERT_FALSE(o.texts.empty()) << typed;
        EXPECT_EQ(o.texts[0].text, text) << typed;
    }
    fresh_world(PLACE_BRIDGE_APPROACH);
    const outcome o = turn("examine crawl");
    ASSERT_FALSE(o.texts.empty());
    EXPECT_EQ(o.texts[0], (said{STOP_ARG, 3543, 1}));
}

}  // namespace
