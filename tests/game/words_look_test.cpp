// The look word and the words that hand over to it or share its replies:
// reading, beginning, consulting and polishing. Each table row is a world
// set up, a typed command, and the texts said, the place, loop and draws;
// the order of the chunks shows in which answer wins.
#include <functional>
#include <string>
#include <vector>

#include "words_table.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

constexpr int DETAIL_OF_ARG2 = SAY_DETAIL | SAY_REFVAR;

class Look : public WordsTest {
protected:
    static void open_air() { bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR); }
    static bool no_text(const outcome &o, int t) {
        for (const said &s : o.texts)
            if (s.text == t) return false;
        return true;
    }
};

TEST_F(Look, AloneDescribesThePlaceAndCountsLooksAfterAMove) {
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    outcome o = call(p274, line({WORD_LOOK}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_TRUE(bitest(PLACE_THREE_WAY_CHAMBER, PFLAG_VISITED));
    ASSERT_FALSE(o.texts.empty());
    EXPECT_EQ(o.texts.front(), (said{SAY_DETAIL | SAY_REFVAR, VAR_HERE, 0}));
    EXPECT_EQ(value[VAR_LOOK_COUNTER], 0);  // no move before it

    // Move, look, look: only the look right after the move counts.
    bitmod('s', VAR_QUESTION, VFLAG_QUESTION_ARRIVED);
    call(p274, line({WORD_LOOK}));
    EXPECT_EQ(value[VAR_LOOK_COUNTER], 1);
    bitmod('c', VAR_QUESTION, VFLAG_QUESTION_ARRIVED);
    call(p274, line({WORD_LOOK}));
    EXPECT_EQ(value[VAR_LOOK_COUNTER], 1);

    // The 25th counted look says its remark once, after the description.
    value[VAR_LOOK_COUNTER] = 25;
    bitmod('s', VAR_QUESTION, VFLAG_QUESTION_ARRIVED);
    o = call(p274, line({WORD_LOOK}));
    EXPECT_EQ(o.texts.back(), (said{STOP, 3360, 0}));
    EXPECT_FALSE(wording(o.texts.back()).empty());
    EXPECT_EQ(value[VAR_LOOK_COUNTER], 100);
    o = call(p274, line({WORD_LOOK}));
    EXPECT_TRUE(no_text(o, 3360));
    EXPECT_EQ(value[VAR_LOOK_COUNTER], 101);
}

TEST_F(Look, FeaturesThatSeveralPlacesShare) {
    const auto in_state = [](int place, int s) { return [place, s] { value[place] = s; }; };
    const auto at = [](int place, std::function<void()> more = nullptr) {
        return [place, more] {
            set_ref(VAR_HERE, place);
            if (more) more();
        };
    };
    table(p274, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_LOOK, WORD_AROUND}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2819, 0}}},
              {nullptr, line({WORD_LOOK, WORD_FLOOR}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2716, VAR_ARG2}}},
              {nullptr, line({WORD_LOOK, WORD_NORTH}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2703, VAR_ARG2}}},
              {at(PLACE_WEST_RIM), line({WORD_LOOK, WORD_SKY}), PLACE_WEST_RIM, {{STOP_ARG, 2686, 4}}},
              {at(PLACE_CHANGING_ROOM, in_state(PLACE_CHANGING_ROOM, 3)), line({WORD_LOOK, WORD_SKY}),
                  PLACE_CHANGING_ROOM, {{TYPED, 2686, PLACE_CHANGING_ROOM}}},
              {at(PLACE_WEST_RIM), line({WORD_LOOK, WORD_VIEW}), PLACE_WEST_RIM, {{STOP_ARG, 2685, 0}}},
              {at(PLACE_CHANGING_ROOM, in_state(PLACE_CHANGING_ROOM, 2)), line({WORD_LOOK, WORD_VIEW}),
                  PLACE_CHANGING_ROOM, {{STOP_ARG, 2685, 1}}},
              {at(PLACE_HIGH_LEDGE), line({WORD_LOOK, WORD_VIEW}), PLACE_HIGH_LEDGE, {{STOP_ARG, 2684, 1}}},
              {at(PLACE_HOLLOW_WAY), line({WORD_LOOK, WORD_VIEW}), PLACE_HOLLOW_WAY, {{STOP_ARG, 2684, 2}}},
              {at(PLACE_DESCENT), line({WORD_LOOK, WORD_VIEW}), PLACE_DESCENT, {{STOP_ARG, 2690, WORD_VIEW}}},
              {at(PLACE_START, open_air), line({WORD_LOOK, WORD_VIEW}), PLACE_START, {{STOP_ARG, 2684, 0}}},
              {at(PLACE_START, open_air), line({WORD_LOOK, WORD_CAVERN}), PLACE_START, {{STOP_ARG, REPLY_NOT_SEEN_HERE,
                  WORD_CAVERN}}, 1,
               1},
              {at(PLACE_DELL, open_air), line({WORD_LOOK, WORD_CAVERN}), PLACE_DELL, {{STOP, 2678, 0}}},
              {nullptr, line({WORD_LOOK, WORD_CAVERN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2678, 0}}},
              {at(PLACE_LONG_CORRIDOR_650), line({WORD_LOOK, PLACE_CEILING}), PLACE_LONG_CORRIDOR_650, {{TYPED, 2033,
                  PLACE_CEILING}}},
              {at(PLACE_LONG_CORRIDOR_645), line({WORD_LOOK, PLACE_CEILING}), PLACE_LONG_CORRIDOR_645, {{STOP_ARG,
                  REPLY_CEILING, 19}}},
              {at(PLACE_LABYRINTH_400), line({WORD_LOOK, WORD_UP}), PLACE_LABYRINTH_400,
               {{STOP_ARG, REPLY_CEILING, 11}}},
              {at(PLACE_START, open_air), line({WORD_LOOK, WORD_UP}), PLACE_START, {{STOP, 3422, 0}}},
              {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2033, PLACE_CEILING}}},
              // The roof is said back as typed.
              {nullptr, line({WORD_LOOK, PLACE_WELL_HEAD}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 2033, VAR_ARG2}}},
              // Rock: plain; read where the walls bear writing (the reading
              // alone, with no draw, where reading the wall draws).
              {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 3555, VAR_ARG2}}},
              {at(PLACE_CARVINGS), line({WORD_LOOK, WORD_ROCK}), PLACE_CARVINGS, {{STOP_ARG, 2112, 0}}},
              {at(PLACE_STAIR_FOOT), line({WORD_LOOK, WORD_ROCK}), PLACE_STAIR_FOOT, {{STOP_ARG, 3302, 1}}},
              {at(PLACE_RECESS), line({WORD_LOOK, WORD_ROCK}), PLACE_RECESS, {{STOP_ARG, 3302, 0}}},
              {at(PLACE_START, open_air), line({WORD_LOOK, WORD_SKY}), PLACE_START, {{STOP, 2029, 0}}},
              {nullptr, line({WORD_LOOK, WORD_SKY}), PLACE_THREE_WAY_CHAMBER,
               {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_SKY}}, 1, 1},
              {nullptr, line({WORD_LOOK, WORD_DOWN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2477, 0}}},
              // Elsewhere the ways are those the look tells, never denied.
              {at(PLACE_EDGE_OF_SANDS), line({WORD_LOOK, WORD_EXITS}), PLACE_EDGE_OF_SANDS, {{STOP, 2055, 0}}, 1, 1},
              {at(PLACE_ABYSS_EDGE), line({WORD_LOOK, WORD_EXITS}), PLACE_ABYSS_EDGE, {{STOP_ARG, 3009, 0}}},
              {at(PLACE_DUNES_600), line({WORD_LOOK, WORD_EXITS}), PLACE_DUNES_600, {{STOP, 3008, 0}}},
              {nullptr, line({WORD_LOOK, WORD_EXITS}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2055, 0}}, 1, 1},
              {nullptr, line({WORD_LOOK, WORD_DUST}), PLACE_THREE_WAY_CHAMBER, {{STOP, 3465, 0}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_LOOK, OBJ_LIGHT_REFILL}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                  3466, 0}}},
              {[] { location[OBJ_FUNNEL] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_LOOK, WORD_SPOUT}),
                  PLACE_THREE_WAY_CHAMBER, {{STOP, 2824, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_BRINK_OF_DROP); }, line({WORD_LOOK, WORD_FITTING}), PLACE_BRINK_OF_DROP,
                  {{STOP, 3088, 0}}},
          });
    // The view from the changing room in any other state: no reply of the
    // first chunk; the later chunks answer.
    fresh_world(PLACE_CHANGING_ROOM);
    const outcome o = call(p274, line({WORD_LOOK, WORD_VIEW}));
    EXPECT_TRUE(no_text(o, 2685));
    EXPECT_TRUE(no_text(o, 2684));
}

TEST_F(Look, TheWaysOutOfAShiftingDune) {
    const auto dune = [](int closed) {
        return [closed] {
            set_ref(VAR_HERE, PLACE_DUNES_600);
            bitmod('s', PLACE_DUNES_600, PFLAG_SHIFTING_EXITS);
            value[PLACE_DUNES_600] = closed;
        };
    };
    table(p274, PLACE_DUNES_600,
          {
              {dune(0), line({WORD_LOOK, WORD_EXITS}), PLACE_DUNES_600, {{ARG | SAY_ARGVAR, 3005, VAR_RESULT}, {STOP,
                  LINE_BREAK, 0}}},
              {dune(0b101), line({WORD_LOOK, WORD_EXITS}), PLACE_DUNES_600,
               {{ARG | SAY_ARGVAR, 3005, VAR_RESULT}, {ARG, 3207, 0}, {ARG, 3207, 2}, {0, 3208, 0},
                {STOP, LINE_BREAK, 0}}},
          });
    EXPECT_EQ(value[3004], 600 - 594);
    EXPECT_EQ(value[VAR_RESULT], 2);
    // A plain dune says its own opening.
    fresh_world(PLACE_DUNES_596);
    bitmod('s', PLACE_DUNES_596, PFLAG_SHIFTING_EXITS);
    const outcome o = call(p274, line({WORD_LOOK, WORD_EXITS}));
    EXPECT_EQ(o.texts.front(), (said{ARG | SAY_ARGVAR, 3003, VAR_RESULT}));
    EXPECT_NE(wording(o.texts.front()).find("dune"), std::string::npos);
}

TEST_F(Look, ExaminingNamedThings) {
    table(p274, PLACE_THREE_WAY_CHAMBER,
          {
              // Not here: the fallback answers before any description.
              {nullptr, line({WORD_LOOK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2013, 0}}, 1, 1},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_LOOK, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER,
                  {{DETAIL_OF_ARG2, VAR_ARG2, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_VALLEY); }, line({WORD_LOOK, PLACE_VALLEY}), PLACE_VALLEY,
               {{STOP, REPLY_STANDING_IN,
                  0}}, 1, 1},
              {nullptr, line({WORD_LOOK, WORD_IN}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1298, 1}}},
              {nullptr, line({WORD_LOOK, WORD_OUT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2662, 0}}},
              {nullptr, line({WORD_LOOK, WORD_HOLE}), PLACE_THREE_WAY_CHAMBER,
               {{STOP_ARG, REPLY_NOT_SEEN_HERE, WORD_HOLE}}, 1, 1},
              {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_THREE_WAY_CHAMBER, {{STOP, REPLY_STANDING_IN, 0}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_START); bitmod('s', PLACE_START, PFLAG_OPEN_AIR); }, line({WORD_LOOK,
                  WORD_WALL}),
               PLACE_START, {{TYPED, 2033, VAR_ARG2}}},
              {[] { set_ref(VAR_HERE, PLACE_LOWER_SLOPE); bitmod('s', PLACE_LOWER_SLOPE, PFLAG_OPEN_AIR); },
                  line({WORD_LOOK, WORD_WALL}), PLACE_LOWER_SLOPE,
               {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_HIGH_LEDGE); }, line({WORD_LOOK, WORD_CLIFF}), PLACE_HIGH_LEDGE, {{STOP,
                  2375, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_DUNES_600); }, line({WORD_LOOK, WORD_CLIFF}), PLACE_DUNES_600, {{STOP,
                  2382, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_CREEPER_HALL); }, line({WORD_LOOK, WORD_MIST}), PLACE_CREEPER_HALL,
                  {{TYPED, 2082, OBJ_CREEPER}}},
              // Mist where the look shows none is not there.
              {[] { set_ref(VAR_HERE, PLACE_START); }, line({WORD_LOOK, WORD_MIST}), PLACE_START, {{STOP_ARG, 2435,
                  WORD_MIST}}},
              // A way or a hall: not here where the look names none, seen
              // from here where the look puts it below, else all round.
              {[] { set_ref(VAR_HERE, PLACE_START); }, line({WORD_LOOK, WORD_PASSAGE}), PLACE_START,
               {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_LADDER_TOP); }, line({WORD_LOOK, WORD_HALL}), PLACE_LADDER_TOP,
               {{TYPED, 3265, VAR_ARG2}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_DUNES_612); }, line({WORD_LOOK, PLACE_SUMMIT}), PLACE_DUNES_612, {{TYPED,
                  REPLY_SEEN_FROM_AFAR, PLACE_SUMMIT}}},
              {[] { set_ref(VAR_HERE, PLACE_WEST_RIM); }, line({WORD_LOOK, PLACE_SUMMIT}), PLACE_WEST_RIM, {{STOP,
                  2411, 0}}},
              {[] { location[OBJ_PLANT] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_LOOK, OBJ_PLANT}),
                  PLACE_THREE_WAY_CHAMBER, {{TYPED, 2081, OBJ_PLANT}}},
              {[] { carry(OBJ_VESSEL_SMALL); value[OBJ_VESSEL_SMALL] = 1; }, line({WORD_LOOK, OBJ_VESSEL_SMALL}),
                  PLACE_THREE_WAY_CHAMBER,
               {{STOP, 2097, 0}}},
          });
}

// What a look names decides what a word for a way, a hall, mist or a feature
// of a shared list answers: not here where the look names none, seen from
// here where it lies off, else the thing itself. Typed through the whole
// dispatch; the draws are those of the replies they stand for.
TEST_F(Look, WordsForThingsTheLookDoesNotNameAreNotHere) {
    struct named_case {
        const char *typed;
        int place;
        said reply;
        long draws;
    };
    const said not_here_typed{TYPED, 2435, VAR_ARG2};
    const std::vector<named_case> cases = {
        // The open lane names no entrance, passage or mist.
        {"examine entrance", PLACE_START, {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, 1},
        {"examine passage", PLACE_START, {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, 1},
        {"examine mist", PLACE_START, not_here_typed, 0},
        // The cottage's walls and stonework are the lane's, not the copse
        // edge's; no tree stands in the cairn field.
        {"examine wall", PLACE_START, {STOP, 2022, 0}, 0},
        {"examine wall", PLACE_COPSE_EDGE, not_here_typed, 0},
        {"examine stonework", PLACE_COPSE_EDGE, not_here_typed, 0},
        {"kick wall", PLACE_COPSE_EDGE, {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, 1},
        {"attack stonework", PLACE_COPSE_EDGE, {TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}, 1},
        {"examine source", PLACE_BEECH_WOOD, not_here_typed, 0},
        // The trough stands at the heart of the thicket only.
        {"examine trough", PLACE_HEART_OF_THICKET, {STOP, 3143, 0}, 0},
        {"examine trough", PLACE_WEST_THICKET, not_here_typed, 0},
        // Graffiti: the place's own writing answered as writing, none where
        // the look names none; a cave's walls climbed, as typed.
        {"touch graffiti", PLACE_QUIET_PASSAGE, {TYPED, REPLY_TOUCH_BY_KIND, VAR_ARG2}, 0},
        {"touch graffiti", PLACE_THREE_WAY_CHAMBER, {STOP_ARG, 2435, WORD_GRAFFITI}, 0},
        {"climb walls", PLACE_HALL_OF_GLIMMERS, {TYPED, 3456, VAR_ARG2}, 0},
        // The outcrop by the hoard's stair, as each place sees it.
        {"examine outcrop", PLACE_HOARD, {STOP_ARG, 2451, 0}, 0},
        {"examine outcrop", PLACE_HOARD_LEDGE, {STOP_ARG, 2451, 2}, 0},
    };
    for (const named_case &c : cases) {
        fresh_world(c.place);
        light(true);
        const outcome o = turn(c.typed);
        const std::string what = std::string(c.typed) + " at " + std::to_string(c.place);
        ASSERT_FALSE(o.texts.empty()) << what;
        EXPECT_EQ(o.texts.back(), c.reply) << what;
        EXPECT_EQ(o.draws, c.draws) << what;
    }
}

TEST_F(Look, ThingsThatChangeWhenLookedAt) {
    // The journal: read once, remembered; not near, the fallback.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_JOURNAL);
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_JOURNAL})).texts, texts({{SAY_DETAIL, OBJ_JOURNAL, 0}}));
    EXPECT_EQ(value[OBJ_JOURNAL], 1);
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_JOURNAL})).loop, 1);
    EXPECT_EQ(value[OBJ_JOURNAL], 0);

    // The lodestone: its description first, then where it points.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_HEADING);
    value[OBJ_HEADING] = 3;
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_HEADING})).texts, texts({{DETAIL_OF_ARG2, VAR_ARG2, 0}}));
    const outcome second = call(p274, line({WORD_LOOK, OBJ_HEADING}));
    EXPECT_EQ(second.texts, texts({{TYPED, 2293, OBJ_HEADING}}));
    EXPECT_NE(wording(second.texts[0]).find("east"), std::string::npos);

    // The chest brings the imp out while it is away, and only then.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_CHEST] = PLACE_THREE_WAY_CHAMBER;
    value[OBJ_CHEST] = 1;
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_CHEST})).texts,
              texts({{ARG | SAY_ARGVAR, 2348, OBJ_CHEST}, {DETAIL_OF_ARG2, VAR_ARG2, 0}, {0, 2337, 0}}));
    EXPECT_EQ(location[OBJ_IMP], PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(value[OBJ_CHEST], 2);
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_CHEST})).texts, texts({{DETAIL_OF_ARG2, VAR_ARG2, 0}}));
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    location[OBJ_CHEST] = PLACE_THREE_WAY_CHAMBER;
    EXPECT_EQ(call(p274, line({WORD_LOOK, OBJ_CHEST})).texts, texts({{DETAIL_OF_ARG2, VAR_ARG2, 0}}));

    // The packet opens into its wrapper where it lies.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_PACKET);
    call(p274, line({WORD_LOOK, OBJ_PACKET}));
    EXPECT_EQ(location[OBJ_PACKET], PLACE_GONE);
    EXPECT_EQ(location[OBJ_WRAPPER], PLACE_CARRIED);
}

TEST_F(Look, ReadingBeginningAndConsulting) {
    table(p701, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { location[OBJ_PLAQUE] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_READ, OBJ_PLAQUE}),
                  PLACE_THREE_WAY_CHAMBER, {{STOP, 1490, 0}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_READ, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP,
                  3350, 0}}},
              {[] { location[OBJ_WEB] = PLACE_THREE_WAY_CHAMBER; location[OBJ_SPRITE] = PLACE_THREE_WAY_CHAMBER; },
                  line({WORD_READ, OBJ_SPRITE}), PLACE_THREE_WAY_CHAMBER,
               {{TYPED, 2205, VAR_ARG2}}},
              {[] { location[OBJ_SPRITE] = PLACE_THREE_WAY_CHAMBER; }, line({WORD_READ, OBJ_SPRITE}),
                  PLACE_THREE_WAY_CHAMBER, {{STOP, 1796, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_RIVER_BLUFF); }, line({WORD_READ, OBJ_SIGN}), PLACE_RIVER_BLUFF,
                  {{SAY_DETAIL, OBJ_SIGN, 0}}},
          });
    EXPECT_EQ(value[OBJ_SIGN], 1);
    // Not near: the fallback.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(call(p701, line({WORD_READ, OBJ_LIGHT_SOURCE})).texts, texts({{STOP, 2013, 0}}));

    table(p153, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_BEGIN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1733, 0}}},
          });
    table(p753, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_CONSULT, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1315, 0}}, 1, 1},
              {[] { light(false); }, line({WORD_CONSULT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1890, 0}}},
              {[] { set_ref(VAR_HERE, PLACE_LOWER_LEDGE); location[OBJ_ORB] = PLACE_BRINK_OF_DROP; },
                  line({WORD_CONSULT}), PLACE_LOWER_LEDGE, {{STOP, 1698, 0}}},
              {nullptr, line({WORD_CONSULT}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1891, 0}}},
          });
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_ORB);
    call(p753, line({WORD_CONSULT, OBJ_ORB}));
    EXPECT_TRUE(bitest(VAR_HINT_NUMBER, VFLAG_HINT_NUMBER_ORB));
}

TEST_F(Look, PolishingAndRubbing) {
    table(p733, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_POLISH}), PLACE_THREE_WAY_CHAMBER, {}, 0},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_POLISH, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER,
                  {{TYPED, 1367, VAR_ARG2}}},
              {[] { carry(OBJ_MEDALLION); }, line({WORD_POLISH, OBJ_MEDALLION}), PLACE_THREE_WAY_CHAMBER, {{TYPED,
                  2039, VAR_ARG1}}},
              {[] { set_ref(VAR_HERE, PLACE_BASIN); }, line({WORD_POLISH, PLACE_BASIN}), PLACE_BASIN, {{STOP, 1368,
                  0}}},
              {nullptr, line({WORD_POLISH, PLACE_BASIN}), PLACE_THREE_WAY_CHAMBER,
               {{TYPED, REPLY_NOT_SEEN_HERE, PLACE_BASIN}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_HOARD_GALLERY); }, line({WORD_POLISH, WORD_FITTING}), PLACE_HOARD_GALLERY,
                  {{TYPED, 3089, OBJ_HANDLE}}},
              {[] { carry(OBJ_WAND); }, line({WORD_POLISH, OBJ_WAND}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 3089,
                  WORD_GLEAM}}},
              {[] { carry(OBJ_ROD); }, line({WORD_POLISH, OBJ_ROD}), PLACE_THREE_WAY_CHAMBER, {{TYPED, 3089,
                  OBJ_WAND}}},
              {[] { location[OBJ_ROD] = PLACE_OFFSTAGE; }, line({WORD_POLISH, OBJ_ROD}), PLACE_THREE_WAY_CHAMBER, {},
                  0},
              {[] { carry(OBJ_BREAD); }, line({WORD_POLISH, OBJ_BREAD}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1368, 0}}},
              {[] { location[OBJ_ATTACKER] = PLACE_THREE_WAY_CHAMBER; bitmod('s', OBJ_ATTACKER, OFLAG_ADDRESSABLE); },
               line({WORD_POLISH, OBJ_ATTACKER}), PLACE_THREE_WAY_CHAMBER, {{SAY_ARG | SAY_ARGVAR, 1997, VAR_ARG1},
                   {TYPED, 1998, VAR_ARG2}}, 1, 1},
          });
    // The medallion comes clean with the rag, and blackens it.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_MEDALLION);
    carry(OBJ_RAG);
    bitmod('s', OBJ_MEDALLION, OFLAG_TAKEN_REACTS);
    EXPECT_EQ(call(p733, line({WORD_POLISH, OBJ_MEDALLION})).texts, texts({{TYPED, 1836, VAR_ARG1}}));
    EXPECT_EQ(value[OBJ_MEDALLION], 2);
    EXPECT_EQ(value[OBJ_RAG], 2);
    EXPECT_FALSE(bitest(OBJ_MEDALLION, OFLAG_TAKEN_REACTS));
    // The key's bow: its own variant, said once, the turn ended.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    carry(OBJ_OPENER);
    EXPECT_EQ(call(p733, line({WORD_POLISH, OBJ_OPENER})).texts, texts({{ARG | SAY_ARGVAR, 3089, OBJ_OPENER}}));
    EXPECT_EQ(value[3089], 0);
    EXPECT_EQ(loop, 1);

    table(p132, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { carry(OBJ_CLOTH); }, line({WORD_RUB, OBJ_CLOTH}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1301, 0}}},
              {[] { carry(OBJ_BEACON); }, line({WORD_RUB, OBJ_BEACON}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2826, 0}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_RUB, OBJ_LIGHT_SOURCE}), PLACE_THREE_WAY_CHAMBER, {{TYPED,
                  1367, VAR_ARG2}}},
          });
}

// A word that an object's line names answers "examine" while the object is
// near, and only then; a word that a shared line of the look names answers
// where the line is said. Typed as a player types them, through the whole
// dispatch, so that the vocabulary is tested with the replies.
TEST_F(Look, WhatTheLinesOfObjectsNameAnswersWhereTheyAre) {
    const said detail{DETAIL_OF_ARG2, VAR_ARG2, 0};
    struct object_line_case {
        const char *typed;
        int place;
        int obj;     // the object put here first, or 0
        int object;  // the object the word must describe, or 0
        said reply;  // else the reply said first, or {} for one that is not `detail`/1722
    };
    const std::vector<object_line_case> cases = {
        {"examine cudgel", PLACE_THREE_WAY_CHAMBER, OBJ_ATTACKER, OBJ_ATTACKER, {}},
        // The sack is his, not he.
        {"examine sack", PLACE_THREE_WAY_CHAMBER, OBJ_ATTACKER, 0, {SAY_DETAIL, OBJ_ATTACKER, 0}},
        {"examine cudgel", PLACE_THREE_WAY_CHAMBER, 0, 0, {}},
        {"examine hare", PLACE_THREE_WAY_CHAMBER, OBJ_STATUETTE, OBJ_STATUETTE, {}},
        {"examine hare", PLACE_THREE_WAY_CHAMBER, 0, 0, {}},
        {"examine case", PLACE_THREE_WAY_CHAMBER, OBJ_HEADING, OBJ_HEADING, {}},
        {"examine moss", PLACE_THREE_WAY_CHAMBER, OBJ_CUSHION, OBJ_CUSHION, {}},
        {"examine moss", PLACE_THREE_WAY_CHAMBER, 0, 0, {}},
        {"examine rubbish", PLACE_THREE_WAY_CHAMBER, OBJ_HEAP, OBJ_HEAP, {}},
        {"examine beacon", PLACE_THREE_WAY_CHAMBER, OBJ_BEACON, OBJ_BEACON, {}},
        {"examine greenery", PLACE_THREE_WAY_CHAMBER, OBJ_BAUBLE, OBJ_BAUBLE, {}},
        {"examine chimney", PLACE_THREE_WAY_CHAMBER, OBJ_LIGHT_SOURCE, 0, {STOP, 1722, 0}},
        {"examine chimney", PLACE_THREE_WAY_CHAMBER, 0, 0, {}},
        {"examine fields", PLACE_START, 0, 0, {}},
    };
    for (const object_line_case &c : cases) {
        fresh_world(c.place);
        if (c.obj) location[c.obj] = c.place;
        const outcome o = turn(c.typed);
        const std::string what = std::string(c.typed) + " at " + std::to_string(c.place);
        ASSERT_FALSE(o.texts.empty()) << what;
        EXPECT_EQ(o.loop, 1) << what;
        if (c.object) {
            EXPECT_EQ(o.texts.front(), detail) << what;
            EXPECT_EQ(value[VAR_ARG2], c.object) << what;
        } else if (c.reply.text) {
            EXPECT_EQ(o.texts.front(), c.reply) << what;
            EXPECT_FALSE(wording(c.reply).empty()) << what;
        } else {
            EXPECT_NE(o.texts.front(), detail) << what << ": nothing here to describe";
            EXPECT_NE(o.texts.front().text, 1722) << what;
        }
    }

    // Word 1078 keeps its two senses: the thicket's vines, and nowhere else
    // a thing of its own.
    fresh_world(PLACE_HEART_OF_THICKET);
    turn("examine greenery");
    EXPECT_EQ(value[VAR_ARG2], WORD_VINES);
}

}  // namespace
