// The movement words and the finding word: each run on a typed command in
// a world set up for it, as tables of (situation, command) -> (texts said,
// place, loop, draws). The way-without-exit reply itself belongs to the
// shared replies; here only that the compass words hand over to it.
#include <functional>
#include <string>
#include <vector>

#include "words_table.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;


int refusals = 0;  // calls of the shared reply to a way without an exit
int refuse_way() {
    refusals++;
    loop = 1;
    return 0;
}

using Moving = WordsTest;

TEST_F(Moving, GoAnswersByWhatItNames) {
    const auto prowler_here = [] { location[OBJ_ATTACKER] = value[VAR_HERE]; };
    table(p391, PLACE_DEPOSIT,
          {
              {nullptr, line({WORD_GO}), PLACE_DEPOSIT, {{TYPED, 1378, VAR_ARG1}}, 1, 1},
              // A place the look names, by name: come to already, or to be
              // reached by saying which way (drawn as the refusal was); one
              // the look does not name is refused.
              {nullptr, line({WORD_GO, PLACE_DEPOSIT}), PLACE_DEPOSIT, {{TYPED, 3567, VAR_ARG2}}},
              {[] { set_ref(VAR_HERE, PLACE_START); }, line({WORD_GO, PLACE_DEPOSIT}), PLACE_START,
               {{TYPED, 3567, VAR_ARG2}}, 1, 1},
              {[] { set_ref(VAR_HERE, PLACE_START); }, line({WORD_GO, PLACE_STREAMBED}), PLACE_START, {{STOP, 1424, 0}},
               1, 1},
              {prowler_here, line({WORD_GO, OBJ_ATTACKER}), PLACE_DEPOSIT, {{TYPED, 2079, VAR_ARG2}}},
              {[] { carry(OBJ_MIRROR); }, line({WORD_GO, OBJ_MIRROR}), PLACE_DEPOSIT, {{TYPED, 2079, VAR_ARG2}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_GO, OBJ_LIGHT_SOURCE}), PLACE_DEPOSIT, {{STOP, 2007, 0}}},
          });
    // A listed creature that is not near: the fallback reply, never 2079.
    fresh_world(PLACE_DEPOSIT);
    const outcome o = call(p391, line({WORD_GO, OBJ_ATTACKER}));
    EXPECT_EQ(o.loop, 1);
    for (const said &t : o.texts) EXPECT_NE(t.text, 2079);
}

TEST_F(Moving, GoHandsOnToTheWayItNames) {
    for (int way : {WORD_NORTH, WORD_UP, WORD_IN, WORD_OUT, WORD_BACK, WORD_HOLE, WORD_CAVERN}) {
        fresh_world(PLACE_THREE_WAY_CHAMBER);
        refusals = 0;
        procs[way] = refuse_way;
        const outcome o = call(p391, line({WORD_GO, way}));
        EXPECT_EQ(refusals, 1) << "way " << way;
        EXPECT_EQ(o.loop, 1);
    }
}

TEST_F(Moving, GoAloneIsAnsweredBeforeThePlace) {
    // The three-way chamber lowers a counter on every command it sees.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    value[OBJ_WATCHER] = 1;
    const outcome o = turn(line({WORD_GO}));
    EXPECT_EQ(o.texts, texts({{TYPED, 1378, VAR_ARG1}}));
    EXPECT_EQ(value[OBJ_WATCHER], 1);
    EXPECT_EQ(o.place, PLACE_THREE_WAY_CHAMBER);
}

TEST_F(Moving, AxisInOutJumpAndTheCaverns) {
    table(p877, PLACE_THREE_WAY_CHAMBER,
          {
              {nullptr, line({WORD_UP}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1294, WORD_UP}}},
              {nullptr, line({WORD_GO, WORD_UP}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1294, WORD_UP}}},
              {nullptr, line({OBJ_LIGHT_SOURCE, WORD_UP}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1352, 0}}},
          });
    // No fall in the dark on an axis word: nothing is drawn.
    table(p225, PLACE_THREE_WAY_CHAMBER,
          {
              {[] { light(false); }, line({WORD_DOWN}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1294, WORD_DOWN}}},
              {nullptr, line({OBJ_LIGHT_SOURCE, WORD_DOWN}), PLACE_THREE_WAY_CHAMBER, {{STOP, 1352, 0}}},
          });
    table(p472, PLACE_THREE_WAY_CHAMBER, {{nullptr, line({WORD_IN}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1298, 0}}}});
    table(p654, PLACE_THREE_WAY_CHAMBER, {{nullptr, line({WORD_OUT}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1298, 0}}}});
    table(p507, PLACE_THREE_WAY_CHAMBER, {{nullptr, line({WORD_JUMP}), PLACE_THREE_WAY_CHAMBER, {{STOP, 2607, 0}}}});
    table(p108, PLACE_START, {{nullptr, line({WORD_CAVERN}), PLACE_START, {{STOP, 1346, 0}}}});
    table(p108, PLACE_STREAMBED, {{nullptr, line({WORD_CAVERN}), PLACE_STREAMBED, {{STOP, 1346, 0}}}});
    // Among the caves, and out under the sky elsewhere: how to reach them,
    // never "already there".
    table(p108, PLACE_THREE_WAY_CHAMBER, {{nullptr, line({WORD_CAVERN}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1347, 1}}}});
    table(p108, PLACE_EYRIE,
          {{[] { bitmod('s', PLACE_EYRIE, PFLAG_OPEN_AIR); }, line({WORD_GO, WORD_CAVERN}), PLACE_EYRIE,
            {{STOP_ARG, 1347, 2}}}});
    EXPECT_NE(wording({STOP_ARG, 1347, 1}), wording({STOP, 1347, 0}));
}

TEST_F(Moving, BackReturnsOrExplains) {
    const auto came_from = [](int there) { return [there] { set_ref(VAR_THERE, there); }; };
    table(p38, PLACE_THREE_WAY_CHAMBER,
          {
              {came_from(0), line({WORD_BACK}), PLACE_THREE_WAY_CHAMBER, {{STOP_ARG, 1387, 0}}},
              {[] { set_ref(VAR_THERE, PLACE_SPAN_LEDGE); bitmod('s', PLACE_THREE_WAY_CHAMBER, PFLAG_NO_BACK); },
               line({WORD_BACK}), PLACE_THREE_WAY_CHAMBER,
               {{STOP_ARG, 1387, 0}}},
              {[] { set_ref(VAR_THERE, PLACE_SPAN_LEDGE); bitmod('s', PLACE_SPAN_LEDGE, PFLAG_NO_BACK); },
               line({WORD_BACK}), PLACE_THREE_WAY_CHAMBER,
               {{STOP_ARG, 1387, 0}}},
              {came_from(PLACE_SPAN_LEDGE), line({WORD_BACK}), PLACE_SPAN_LEDGE, {}},
          });
    // Back twice: to where the first one started; the move counts as one.
    fresh_world(PLACE_THREE_WAY_CHAMBER);
    set_ref(VAR_THERE, PLACE_SPAN_LEDGE);
    call(p38, line({WORD_BACK}));
    EXPECT_EQ(value[VAR_HERE], PLACE_SPAN_LEDGE);
    EXPECT_EQ(value[VAR_THERE], PLACE_THREE_WAY_CHAMBER);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED));
    const outcome o = call(p38, line({WORD_BACK}));
    EXPECT_EQ(o.place, PLACE_THREE_WAY_CHAMBER);
    EXPECT_EQ(value[VAR_THERE], PLACE_SPAN_LEDGE);
    EXPECT_EQ(o.loop, 1);
}

TEST_F(Moving, FindComparesTheTargetWithWhereYouAre) {
    const auto open_air = [] { bitmod('s', value[VAR_HERE], PFLAG_OPEN_AIR); };
    table(p317, PLACE_START,
          {
              {nullptr, line({WORD_FIND}), PLACE_START, {}, 0},
              {open_air, line({WORD_FIND, WORD_CAVERN}), PLACE_START, {{STOP, 1346, 0}}},
              {[] { bitmod('s', PLACE_START, PFLAG_OPEN_AIR); bitmod('s', PLACE_FOOT_OF_HATCH, PFLAG_VISITED); },
               line({WORD_FIND, WORD_CAVERN}),
               PLACE_START, {{STOP_ARG, 1347, 2}}},
              {nullptr, line({WORD_FIND, WORD_CAVERN}), PLACE_START, {{STOP_ARG, 1347, 1}}},
              {[] { carry(OBJ_LIGHT_SOURCE); }, line({WORD_FIND, OBJ_LIGHT_SOURCE}), PLACE_START, {{STOP, 1391, 0}}},
              {[] { location[OBJ_LIGHT_SOURCE] = PLACE_START; }, line({WORD_FIND, OBJ_LIGHT_SOURCE}), PLACE_START,
               {{STOP, 1875, 0}}},
              {[] { location[OBJ_MIRROR] = PLACE_START; }, line({WORD_FIND, OBJ_MIRROR}), PLACE_START,
               {{STOP, 1391, 0}}},
              {nullptr, line({WORD_FIND, OBJ_LIGHT_SOURCE}), PLACE_START, {{STOP, 1348, 0}}},
              {nullptr, line({WORD_FIND, PLACE_START}), PLACE_START, {{STOP, REPLY_THERE_ALREADY, 0}}},
              {nullptr, line({WORD_FIND, PLACE_DEPOSIT}), PLACE_START, {{STOP, 1348, 0}}},
              {nullptr, line({WORD_FIND, WORD_NORTH}), PLACE_START, {{STOP, 1352, 0}}},
          });
}

}  // namespace
