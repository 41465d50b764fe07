// The timeless chamber (the introduction and the Litany), limbo and the
// wings, through the real command reader and dispatch up to the place
// procedure.
#include <tuple>
#include "places.h"

namespace {

using namespace game_test;

class End : public GameTest {
protected:
    // The Litany's count and its flags (variable 1207).
    static int count() { return value[VAR_LITANY_COUNT]; }
    // Says the words of the Litany from 705 on, one command each, in the
    // world as it is.
    void say_litany_up_to(int last) {
        for (int w = WORD_LITANY_FIRST; w <= last; w++) {
            outcome o = at_place(line({w}));
            ASSERT_EQ(o.texts, (std::vector<said>{{0, REPLY_VERY_WELL, 0}})) << w;
            ASSERT_EQ(o.loop, 1) << w;
        }
    }
};

const std::function<void()> introduction = phase(2);
const std::function<void()> litany = phase(7);
std::function<void()> litany_at(int n) {
    return [n] {
        value[VAR_PHASE] = PHASE_CHAMBER_AGAIN;
        value[VAR_LITANY_COUNT] = n;
    };
}

// --- The introduction --------------------------------------------------------

TEST_F(End, NoWayOut) {
    // Every way comes back here: the player is moved to the place where he
    // stands, so the next turn describes it again.
    EXPECT_EQ(exits(PLACE_INTRO, introduction, false), (std::map<int, int>{{WORD_BEGIN, PLACE_START}}));
    EXPECT_EQ(exits(PLACE_INTRO, litany, false), (std::map<int, int>{}));
    for (auto setup : {introduction, litany}) {
        for (const std::string &typed : {line({WORD_NORTH}), line({WORD_GO, WORD_UP}), line({WORD_NORTHWEST})}) {
            fresh_world(PLACE_INTRO);
            setup();
            set_ref(VAR_THERE, PLACE_START);
            outcome o = at_place(typed);
            EXPECT_EQ(o.place, PLACE_INTRO) << typed;
            EXPECT_EQ(o.texts, std::vector<said>{}) << typed;
            EXPECT_EQ(o.loop, 1) << typed;
            EXPECT_EQ(value[VAR_THERE], PLACE_INTRO) << typed;
            EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_MOVED)) << typed;
        }
    }
}

TEST_F(End, IntroductionRows) {
    check_place(PLACE_INTRO, {
        {introduction, line({WORD_OUT}), PLACE_INTRO, {{STOP, 1994, 0}}},
        {introduction, line({WORD_GO, WORD_OUT}), PLACE_INTRO, {{STOP, 1994, 0}}},
        {introduction, line({WORD_TAKE, WORD_OUT}), PLACE_INTRO, {{STOP, 1994, 0}}},
        {introduction, line({WORD_IN}), PLACE_INTRO, {}, 0},
        {introduction, line({WORD_LOOK, WORD_WALL}), PLACE_INTRO, {{STOP, 2096, 0}}},
        {litany, line({WORD_LOOK, WORD_WALL}), PLACE_INTRO, {{STOP, 2096, 0}}},
        {introduction, line({WORD_HELP}), PLACE_INTRO, {{STOP, 1278, 0}}},
        {introduction, line({WORD_MARK}), PLACE_INTRO, {{STOP, 2318, 0}}},
        {introduction, line({WORD_STORY}), PLACE_INTRO, {{STOP, 2318, 0}}},
        {introduction, line({WORD_HELLO}), PLACE_INTRO, {{STOP, 2556, 0}}},
        {introduction, line({WORD_WAIT}), PLACE_INTRO, {{STOP, 1279, 0}}},
        // The Litany's words are not judged during the introduction, and
        // the echo is not marked.
        {introduction, line({WORD_LITANY_FIRST}), PLACE_INTRO, {}, 0},
        {introduction, line({WORD_ECHO}), PLACE_INTRO, {}, 0},
        {litany, line({WORD_BEGIN}), PLACE_INTRO, {{STOP, 1733, 0}}},
    });
    fresh_world(PLACE_INTRO);
    introduction();
    at_place(line({WORD_LITANY_FIRST}));
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// Said before the place in the same turn, and then dropped by "begin".
int earlier_output_then_the_chamber() {
    say(0, REPLY_NOTHING_COMES, 0);
    return p628();
}

TEST_F(End, BeginEndsTheIntroduction) {
    fresh_world(PLACE_INTRO);
    introduction();
    value[VAR_TURNS_AT_ONE_PLACE] = 4;
    bitmod('s', PLACE_START, PFLAG_VISITED);
    outcome o = at_place(line({WORD_BEGIN}));
    EXPECT_EQ(o.place, PLACE_START);
    ASSERT_GE(o.texts.size(), 3u);
    EXPECT_EQ(o.texts.front(), (said{0, 1280, 0}));
    // The lane is described in full, then the question.
    EXPECT_EQ(o.texts[1], (said{SAY_DETAIL | SAY_REFVAR, VAR_HERE, 0}));
    EXPECT_EQ(first(std::vector<said>(o.texts.end() - 2, o.texts.end()), 2),
              (std::vector<said>{{0, 1272, 0}, {STOP, 1273, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_INTRO);
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_BEGUN));
    EXPECT_EQ(value[VAR_TURNS_AT_ONE_PLACE], 0);
    EXPECT_EQ(value[1733], 1);
    // This machine remembers that the introduction has been seen.
    int32_t offset = 1;
    special(SPECIAL_PDATA_GET, &offset);
    EXPECT_EQ(offset, 1);

    // Whatever was said earlier in the turn is dropped.
    fresh_world(PLACE_INTRO);
    introduction();
    call(earlier_output_then_the_chamber, line({WORD_BEGIN}));
    const std::string shown = support::Session::pending();
    EXPECT_EQ(shown.find(wording({0, REPLY_NOTHING_COMES, 0})), std::string::npos) << shown;
    EXPECT_NE(shown.find(wording({0, 1280, 0})), std::string::npos) << shown;
}

// --- The Litany --------------------------------------------------------------

TEST_F(End, TheWholeLitanyEndsThePhase) {
    fresh_world(PLACE_INTRO);
    litany();
    say_litany_up_to(WORD_PAZHAN);
    EXPECT_EQ(count(), 16);
    outcome o = at_place(line({WORD_LITANY_LAST}));
    EXPECT_EQ(o.place, PLACE_START);
    EXPECT_EQ(o.texts, (std::vector<said>{{0, 1868, 0}}));
    EXPECT_EQ(value[VAR_PHASE], 8);
}

TEST_F(End, LitanyRows) {
    auto gave_long_reply = [] { bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_LITANY_CHAIN_TOLD); };
    auto low = [] { rseed = 4; };  // irand(100) is 15
    check_place(PLACE_INTRO, {
        // One word skipped, at any count.
        {litany_at(0), line({WORD_MAGIC_TRAVEL_1}), PLACE_INTRO, {{0, 2050, 0}}},
        {litany_at(9), line({WORD_KELBRIN}), PLACE_INTRO, {{0, 2050, 0}}},
        // Early wrong words; the first late one gets the long reply, later
        // ones a draw.
        {litany_at(1), line({WORD_MAGIC_TRAVEL_2}), PLACE_INTRO, {{0, REPLY_NOTHING_COMES, 0}}},
        {litany_at(3), line({WORD_LITANY_FIRST}), PLACE_INTRO, {{0, 1924, 0}}, 1, 1},
        {both(litany_at(3), gave_long_reply), line({WORD_LITANY_FIRST}), PLACE_INTRO, {{0, 1300, 0}}, 1, 2},
        {both(both(litany_at(3), gave_long_reply), low), line({WORD_LITANY_FIRST}), PLACE_INTRO, {{0, 1924, 0}}, 1, 1},
        // Judged by the first word, unless it is "say".
        {litany_at(0), line({WORD_TAKE, WORD_LITANY_FIRST}), PLACE_INTRO, {{0, REPLY_NOTHING_COMES, 0}}},
        {litany_at(0), line({WORD_SAY, WORD_LITANY_FIRST}), PLACE_INTRO, {{0, REPLY_VERY_WELL, 0}}},
        // The interjections out of place are wrong words.
        {litany_at(4), line({WORD_REFLECT}), PLACE_INTRO, {{0, 1924, 0}}, 1, 1},
        {litany_at(5), line({PLACE_FAR_END_OF_SQUEEZE}), PLACE_INTRO, {{0, 1924, 0}}, 1, 1},
        // At the end only the last word is right.
        {litany_at(16), line({WORD_PAZHAN}), PLACE_INTRO, {{0, 1924, 0}}, 1, 1},
        // Not the Litany: the turn goes on; the echo is marked.
        {litany_at(4), line({WORD_TAKE, OBJ_LIGHT_SOURCE}), PLACE_INTRO, {}, 0},
        {litany_at(4), line({WORD_ECHO}), PLACE_INTRO, {}, 0},
    });
    // A wrong word starts over; a word not of the Litany changes nothing.
    fresh_world(PLACE_INTRO);
    litany_at(7)();
    at_place(line({WORD_TAKE, OBJ_LIGHT_SOURCE}));
    EXPECT_EQ(count(), 7);
    at_place(line({WORD_MAGIC_TRAVEL_2}));
    EXPECT_EQ(count(), 0);
    at_place(line({WORD_ECHO}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// "Reflect" after the fifth word and "wirreth" after the sixth are allowed
// once each in the whole game, and never twice running.
TEST_F(End, Interjections) {
    struct interjection {
        int word, at, once_text, flag_once, flag_last;
    };
    for (interjection c : {interjection{WORD_REFLECT, 5, 3416, 5, 0}, {PLACE_FAR_END_OF_SQUEEZE, 6, 3417, 6, 1}}) {
        fresh_world(PLACE_INTRO);
        litany();
        say_litany_up_to(704 + c.at);
        EXPECT_EQ(at_place(line({c.word})).texts, (std::vector<said>{{STOP, c.once_text, 0}})) << c.word;
        EXPECT_EQ(count(), c.at);
        EXPECT_TRUE(bitest(VAR_LITANY_COUNT, c.flag_once));
        EXPECT_TRUE(bitest(VAR_LITANY_COUNT, c.flag_last));
        // Again at once: a wrong word.
        EXPECT_EQ(at_place(line({c.word})).texts, (std::vector<said>{{0, 1924, 0}})) << c.word;
        EXPECT_EQ(count(), 0);
        EXPECT_FALSE(bitest(VAR_LITANY_COUNT, c.flag_last));
        // In a later run: allowed, but nothing more is made of it.
        say_litany_up_to(704 + c.at);
        EXPECT_EQ(at_place(line({c.word})).texts, (std::vector<said>{{STOP, REPLY_VERY_WELL, 0}})) << c.word;
        EXPECT_EQ(count(), c.at);
        EXPECT_EQ(at_place(line({WORD_LITANY_FIRST + c.at})).texts,
                  (std::vector<said>{{0, REPLY_VERY_WELL, 0}})) << c.word;
    }
}

// --- Limbo (700) and the wings (701) -----------------------------------------

TEST_F(End, LimboAndWings) {
    const std::map<int, int> out_of_limbo = {{WORD_NORTH, PLACE_WHIRLING_CAVE}, {WORD_NORTHEAST, PLACE_WHIRLING_CAVE},
                                             {WORD_EAST, PLACE_WHIRLING_CAVE}, {WORD_SOUTHEAST, PLACE_WHIRLING_CAVE},
                                             {WORD_SOUTH, PLACE_WHIRLING_CAVE}, {WORD_SOUTHWEST, PLACE_WHIRLING_CAVE},
                                             {WORD_WEST, PLACE_WHIRLING_CAVE}, {WORD_NORTHWEST, PLACE_WHIRLING_CAVE},
                                             {WORD_UP, PLACE_WHIRLING_CAVE}, {WORD_DOWN, PLACE_WHIRLING_CAVE},
                                             {WORD_OUT, PLACE_WHIRLING_CAVE}};
    EXPECT_EQ(exits(PLACE_HOLDING, nullptr, false), out_of_limbo);
    EXPECT_EQ(exits(PLACE_HOLDING, nullptr, true), out_of_limbo);
    check_place(PLACE_HOLDING, {
        {nullptr, line({WORD_TAKE, WORD_NORTH}), PLACE_WHIRLING_CAVE, {}},
        {nullptr, line({WORD_IN}), PLACE_HOLDING, {}, 0},
    });
    // Limbo's way out is for whoever stands in limbo only.
    fresh_world(PLACE_START);
    outcome o = call(p402, line({WORD_NORTH}));
    EXPECT_EQ(o.place, PLACE_START);
    EXPECT_EQ(o.loop, 0);

    const std::map<int, int> out_of_the_wings = {{WORD_OUT, PLACE_DEPOSIT}};
    EXPECT_EQ(exits(PLACE_OFFSTAGE, nullptr, false), out_of_the_wings);
    EXPECT_EQ(exits(PLACE_OFFSTAGE, nullptr, true), out_of_the_wings);
}

// The crag and the sky of the posts, the cloud of the drift, the grotto's pool
// and hole and the last ledge are answered by a closer look.
TEST_F(End, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_EYRIE, "examine sky", {STOP_ARG, REPLY_CEILING, 12}},
        {PLACE_EYRIE, "examine crag", {STOP_ARG, 3515, 5}},
        {PLACE_WATCHPOST, "examine crag", {STOP_ARG, 3515, 5}},
        {PLACE_INNER_POST, "examine sky", {STOP_ARG, REPLY_CEILING, 12}},
        // No daylight reaches the far post: the mist hides the sky.
        {PLACE_FAR_POST, "examine sky", {STOP_ARG, 2380, WORD_MIST}},
        {PLACE_FAR_POST, "examine hole", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}},
        {PLACE_FAR_POST, "examine mist", {STOP_ARG, 2380, WORD_MIST}},
        // Up from the posts is the sky, not a ceiling.
        {PLACE_INNER_POST, "look up", {STOP_ARG, REPLY_CEILING, 12}},
        {PLACE_FAR_POST, "look up", {STOP_ARG, 2380, WORD_MIST}},
        {PLACE_DRIFT, "look up", {STOP_ARG, 2380, WORD_MIST}},
        {PLACE_DRIFT, "examine cloud", {STOP_ARG, 2380, WORD_MIST}},
        {PLACE_SUNKEN_GROTTO_671, "examine pool", {STOP, 2885, 0}},
        {PLACE_SUNKEN_GROTTO_671, "examine hole", {STOP, 2887, 0}},
        // The grotto has a roof of rock; the sky shows only through the hole.
        {PLACE_SUNKEN_GROTTO_671, "examine sky", {STOP_ARG, 2887, 1}},
        {PLACE_LAST_LEDGE, "examine ledge", {STOP_ARG, 2393, 1}},
    };
    expect_replies(cases);
}

// What the descriptions of the crag and the last ledge name answers a look
// typed in full.
TEST_F(End, NamedThingsAnswerExamine) {
    expect_replies({
        {PLACE_EYRIE, "examine lip", {STOP_ARG, 3515, 0}},
        {PLACE_EYRIE, "examine path", {STOP_ARG, 3515, 1}},
        {PLACE_WATCHPOST, "examine path", {STOP_ARG, 3515, 1}},
        {PLACE_INNER_POST, "examine path", {STOP_ARG, 3515, 1}},
        {PLACE_WATCHPOST, "examine watchpost", {STOP_ARG, 3515, 2}},
        {PLACE_INNER_POST, "examine post", {STOP_ARG, 3515, 3}},
        {PLACE_INNER_POST, "examine watchpost", {STOP_ARG, 3515, 4}},
        {PLACE_LAST_LEDGE, "examine cloud", {STOP_ARG, 2393, 1}},
        {PLACE_LAST_LEDGE, "examine grate", {STOP, 2882, 0}},
        // The stair leads up from the ledge, never the place one stands
        // in; the far post named from the drift is hidden in the mist.
        {PLACE_LAST_LEDGE, "examine stair", {STOP, 2882, 0}},
        {PLACE_LAST_LEDGE, "look in stairs", {STOP, 2882, 0}},
        {PLACE_DRIFT, "examine post", {STOP_ARG, 3515, 7}},
    });
}

// Where the looks put what they name: the streambed far above the grotto,
// the grating far above the last ledge, the far post out of sight from the
// drift; no daylight at the far post; the walls of the timeless chamber no
// rock. The mist one walks into is air to every verb, not only a look.
TEST_F(End, ThingsWhereTheLooksPutThem) {
    struct fact {
        int place, thing;
        bool far;
        thing_where where;
    };
    for (const fact &f : std::initializer_list<fact>{
             {PLACE_SUNKEN_GROTTO_671, PLACE_STREAMBED, true, WHERE_FAR},
             {PLACE_SUNKEN_GROTTO_671, PLACE_GLINT_GROTTO, false, WHERE_AROUND},
             {PLACE_LAST_LEDGE, WORD_GRATING, true, WHERE_FAR},
             {PLACE_DRIFT, PLACE_INNER_POST, true, WHERE_ELSEWHERE},
             {PLACE_FAR_POST, WORD_SURFACE, false, WHERE_ABSENT},
         }) {
        fresh_world(f.place);
        EXPECT_EQ(thing_of(f.thing).far, f.far) << f.place << " " << f.thing;
        EXPECT_EQ(thing_of(f.thing).where, f.where) << f.place << " " << f.thing;
    }
    fresh_world(PLACE_INTRO);
    EXPECT_EQ(thing_of(WORD_WALL).kind, KIND_BUILT);
    for (int place : {PLACE_FAR_POST, PLACE_DRIFT}) {
        fresh_world(place);
        const outcome o = turn("take mist");
        ASSERT_FALSE(o.texts.empty()) << place;
        EXPECT_EQ(o.texts[0].text, REPLY_TAKE_BY_KIND) << place;
    }
}

// The places the looks name are gone to as their words alone go: nowhere
// (the watchpost back along the path, the grate up the stair, far above).
TEST_F(End, PlacesTheLooksNameAreGoneTo) {
    for (const auto &[here, typed, then] : std::initializer_list<std::tuple<int, const char *, int>>{
             {PLACE_INNER_POST, "go to watchpost", PLACE_INNER_POST},
             {PLACE_LAST_LEDGE, "go to grate", PLACE_LAST_LEDGE},
         }) {
        fresh_world(here);
        EXPECT_EQ(turn(typed).place, then) << here << " \"" << typed << "\"";
    }
    fresh_world(PLACE_LAST_LEDGE);
    EXPECT_TRUE(thing_of(PLACE_GRATE).far);
}

}  // namespace
