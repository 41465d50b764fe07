// The small procedures that places, words and the turn cycle share, each
// run on a typed command in a world set up for it: the texts said, where
// the player ends, the states it changes and whether the turn ends. The
// reply lists are tables of (situation, command) -> (texts, feature mark).
// Where a procedure calls one built elsewhere (the score, the death, the
// heading check) it is followed up to that call.
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

// The thicket group's words: its east place, the vine (the treasure) and the
// vines, the leaves, the mist, the trough, the air, the flowers, the path
// (a grid place) and the sundial.

// A reply list's answer to a command: the texts said, each of which ends
// the turn, or the mark that hands the command on as naming a feature of
// the place, or neither.
struct reply_case {
    std::function<void()> setup;
    std::string command;
    texts said;
    bool marked = false;
};

int searches = 0;  // calls of the search word's procedure
int search_word() {
    searches++;
    return 0;
}

class Shared : public GameTest {
protected:
    static bool marked() { return bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED); }

    void check_replies(game_proc p, int here, const std::vector<reply_case> &cases) {
        for (const reply_case &c : cases) {
            SCOPED_TRACE(testing::Message() << "\"" << c.command << "\"");
            fresh_world(here);
            if (c.setup) c.setup();
            const outcome o = call(p, c.command);
            EXPECT_EQ(o.texts, c.said);
            EXPECT_EQ(o.loop, c.said.empty() ? 0 : 1);
            EXPECT_EQ(marked(), c.marked);
            expect_written(c.said);
        }
    }
    static void expect_written(const texts &ts) {
        for (const said &t : ts) EXPECT_FALSE(wording(t).empty()) << "text " << t.text << " unwritten";
    }
};

// ---------------------------------------------------------------------------
// Reply lists.

TEST_F(Shared, ThicketGroupReplies) {
    const auto at = [](int place) { return [place] { set_ref(VAR_HERE, place); }; };
    const auto vine_near = [] { set_location(OBJ_VINE, PLACE_HEART_OF_THICKET); };
    check_replies(p362, PLACE_HEART_OF_THICKET,
                  {
                      // The east thicket's word: going there is refused, any
                      // other use is a feature.
                      {nullptr, line({WORD_GO, PLACE_EAST_THICKET}), {{STOP, REPLY_THERE_ALREADY, 0}}},
                      {nullptr, line({PLACE_EAST_THICKET}), {{STOP, REPLY_THERE_ALREADY, 0}}},
                      {nullptr, line({WORD_TAKE, PLACE_EAST_THICKET}), {}, true},
                      // The vines, and the vine while the treasure is not near.
                      {nullptr, line({WORD_LOOK, OBJ_VINE}), {{STOP, 3146, 0}}},
                      {nullptr, line({WORD_TAKE, OBJ_VINE}), {{STOP, 3147, 0}}},
                      {nullptr, line({WORD_CUT, OBJ_VINE}), {{STOP, 3147, 0}}},
                      {nullptr, line({WORD_CLIMB, OBJ_VINE}), {}, true},
                      {vine_near, line({WORD_LOOK, OBJ_VINE}), {}},
                      {vine_near, line({WORD_TAKE, WORD_VINES}), {{STOP, 3147, 0}}},
                      {nullptr, line({WORD_LOOK, WORD_VINES}), {{STOP, 3146, 0}}},
                      // The leaves and the mist.
                      {nullptr, line({WORD_LOOK, WORD_LEAVES}), {{STOP, 3144, 0}}},
                      {nullptr, line({WORD_CUT, WORD_MIST}), {{STOP, 3148, 0}}},
                      {nullptr, line({WORD_TAKE, WORD_LEAVES}), {}, true},
                      // The trough.
                      {nullptr, line({WORD_LOOK, WORD_TROUGH}), {{STOP, 3143, 0}}},
                      {nullptr, line({WORD_CUT, WORD_TROUGH}), {}, true},
                      // The air and the flowers.
                      {nullptr, line({WORD_LOOK, WORD_AIR}), {{STOP_ARG, 2676, WORD_AIR}}},
                      {nullptr, line({WORD_LOOK, WORD_FLOWERS}), {{STOP_ARG, 2676, WORD_AIR}}},
                      {nullptr, line({WORD_TAKE, WORD_FLOWERS}), {{STOP, 3150, 0}}},
                      {nullptr, line({WORD_CUT, WORD_AIR}), {}, true},
                      // The path, told apart by the place; nothing else is
                      // answered for it, and no mark is set.
                      {nullptr, line({WORD_LOOK, PLACE_PATH}), {{STOP_ARG, 3149, 1}}},
                      {at(PLACE_SOUTH_WEST_THICKET), line({WORD_LOOK, PLACE_PATH}), {{STOP_ARG, 3149, 1}}},
                      {at(PLACE_THICKET_SPRING), line({WORD_LOOK, PLACE_PATH}), {{STOP_ARG, 3149, 1}}},
                      {at(PLACE_WEST_THICKET), line({WORD_LOOK, PLACE_PATH}), {{STOP_ARG, 3149, 0}}},
                      {at(PLACE_SOUTH_THICKET), line({WORD_LOOK, PLACE_PATH}), {{STOP_ARG, 3149, 0}}},
                      {nullptr, line({WORD_TAKE, PLACE_PATH}), {}},
                      // The sundial; after the path the list goes on to it.
                      {nullptr, line({WORD_LOOK, WORD_SUNDIAL}), {{STOP_ARG, 2676, WORD_SUNDIAL}}},
                      {nullptr, line({WORD_TAKE, WORD_SUNDIAL}), {{STOP, 2760, 0}}},
                      {nullptr, line({WORD_CUT, WORD_SUNDIAL}), {}, true},
                      {nullptr, line({PLACE_PATH, WORD_SUNDIAL}), {}, true},
                      // None of its words.
                      {nullptr, line({WORD_LOOK}), {}},
                      {nullptr, line({WORD_TAKE, OBJ_CLOTH}), {}},
                  });
}

TEST_F(Shared, ThicketGroupLooksAtTheEastThicketAsAtThePlace) {
    fresh_world(PLACE_HEART_OF_THICKET);
    const outcome o = call(p362, line({WORD_LOOK, PLACE_EAST_THICKET}));
    EXPECT_EQ(o.texts, texts{});
    EXPECT_EQ(o.loop, 0);
    EXPECT_EQ(words(), 1);  // the look goes on as a bare look
    EXPECT_FALSE(marked());
}

TEST_F(Shared, ThicketGroupHandsSearchingToTheSearchWord) {
    for (int thing : {PLACE_PATH, WORD_SUNDIAL}) {
        fresh_world(PLACE_HEART_OF_THICKET);
        searches = 0;
        procs[WORD_SEARCH] = search_word;
        const outcome o = call(p362, line({WORD_SEARCH, thing}));
        EXPECT_EQ(searches, 1) << thing;
        EXPECT_EQ(o.texts, texts{}) << thing;
        EXPECT_FALSE(marked()) << thing;
    }
}

TEST_F(Shared, GridEdgeClimbing) {
    // Climbing alone, the cliff or up is refused; the climb word with
    // anything else, and the other words, are features.
    check_replies(p138, PLACE_DEPOSIT,
                  {
                      {nullptr, line({WORD_CLIMB}), {{STOP, 3492, 0}}},
                      {nullptr, line({WORD_CLIMB, WORD_CLIFF}), {{STOP, 3492, 0}}},
                      {nullptr, line({WORD_CLIMB, WORD_UP}), {{STOP, 3492, 0}}},
                      {nullptr, line({WORD_CLIMB, OBJ_VINE}), {}, true},
                      {nullptr, line({WORD_CLIFF}), {}, true},
                      {nullptr, line({WORD_LOOK, WORD_CLIFF}), {}, true},
                  });
}

TEST_F(Shared, ClothReplies) {
    // The cloth rolled up (0) or spoken to (2) names its state to anything
    // but a look; otherwise its marks are told once to a look, and every
    // time to anything else that names the cloth or the marks.
    struct {
        int where, state;
        bool told;
        int verb, thing;
        texts said;
        bool told_after;
    } cases[] = {
        {PLACE_OFFSTAGE, 1, false, WORD_LOOK, OBJ_CLOTH, {}, false},
        {PLACE_DEPOSIT, 0, false, WORD_TAKE, OBJ_CLOTH, {{TYPED, 3343, OBJ_CLOTH}}, false},
        {PLACE_CARRIED, 2, false, WORD_READ, OBJ_CLOTH, {{TYPED, 3343, OBJ_CLOTH}}, false},
        {PLACE_DEPOSIT, 0, false, WORD_LOOK, OBJ_CLOTH, {}, false},
        {PLACE_DEPOSIT, 1, false, WORD_LOOK, OBJ_CLOTH, {{STOP, 2221, 0}}, true},
        {PLACE_DEPOSIT, 1, true, WORD_LOOK, OBJ_CLOTH, {}, true},
        {PLACE_DEPOSIT, 1, true, WORD_TAKE, OBJ_CLOTH, {{STOP, 2221, 0}}, true},
        {PLACE_CARRIED, 3, false, WORD_LOOK, OBJ_MARKS, {{STOP, 2221, 0}}, true},
        {PLACE_DEPOSIT, 1, false, WORD_READ, 0, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", command " << c.verb << " " << c.thing);
        fresh_world(PLACE_DEPOSIT);
        set_location(OBJ_CLOTH, c.where);
        value[OBJ_CLOTH] = c.state;
        if (c.told) bitmod('s', OBJ_CLOTH, OFLAG_CLOTH_AWAKE);
        const outcome o = call(p703, c.thing ? line({c.verb, c.thing}) : line({c.verb}));
        EXPECT_EQ(o.texts, c.said);
        EXPECT_EQ(o.loop, c.said.empty() ? 0 : 1);
        EXPECT_EQ(bool(bitest(OBJ_CLOTH, OFLAG_CLOTH_AWAKE)), c.told_after);
        expect_written(c.said);
    }
}

// ---------------------------------------------------------------------------
// One-line replies.

TEST_F(Shared, HeadingReplyWhenTheHeadingPointsAway) {
    // Only while the heading is carried and set to 6, 7 or 8. The text is
    // the caller's.
    struct {
        int where, heading;
        bool said;
    } cases[] = {
        {PLACE_CARRIED, 6, true}, {PLACE_CARRIED, 7, true},  {PLACE_CARRIED, 8, true},
        {PLACE_CARRIED, 5, false}, {PLACE_CARRIED, 1, false}, {PLACE_DEPOSIT, 7, false},
    };
    for (const auto &c : cases) {
        fresh_world(PLACE_DEPOSIT);
        set_location(OBJ_HEADING, c.where);
        value[OBJ_HEADING] = c.heading;
        const outcome o = call([] { return p817(ref(3377), num(1)); });
        EXPECT_EQ(o.texts, (c.said ? texts{{STOP_ARG, 3377, 1}} : texts{})) << c.where << " " << c.heading;
        EXPECT_EQ(o.loop, c.said ? 1 : 0);
    }
}

TEST_F(Shared, NoFillingAtTheDrainedPlaces) {
    for (int place : {PLACE_RING_WALK_547, PLACE_RING_WALK_550, PLACE_RING_WALK_554, PLACE_WEST_END_OF_GALLERY,
                      PLACE_EAST_END_OF_GALLERY, PLACE_SHRINE, PLACE_ANNEXE_LANDING, PLACE_GALLERY_STEPS,
                      PLACE_CREEPER_HALL}) {
        fresh_world(place);
        const bool refused = within(place, PLACE_RING_WALK_547, PLACE_RING_WALK_554) || within(place,
            PLACE_WEST_END_OF_GALLERY, PLACE_EAST_END_OF_GALLERY);
        const outcome o = call(p756);
        EXPECT_EQ(o.texts, (refused ? texts{{STOP, 1365, 0}} : texts{})) << place;
        EXPECT_EQ(o.loop, refused ? 1 : 0) << place;
    }
    expect_written({{STOP, 1365, 0}});
}

TEST_F(Shared, DarknessKills) {
    EXPECT_EQ(call(p784).texts, texts{});
    EXPECT_EQ(loop, 0);
    light(false);
    EXPECT_EQ(first(call(p784).texts, 1), (texts{{0, 2091, 0}}));  // then the death
    expect_written({{0, 2091, 0}});
}

// ---------------------------------------------------------------------------
// Moves and events.

TEST_F(Shared, GuidedMoveIsSilentAndEndsTheTurn) {
    // Without the heading carried nothing is refused.
    fresh_world(PLACE_MIDDLE_OF_GALLERY);
    const outcome o = call([] { return p868(ref(WORD_EAST), ref(PLACE_GALLERY_STEPS)); });
    EXPECT_EQ(o.place, PLACE_GALLERY_STEPS);
    EXPECT_EQ(value[VAR_THERE], PLACE_MIDDLE_OF_GALLERY);
    EXPECT_EQ(o.texts, texts{});
    EXPECT_EQ(o.loop, 1);
}

TEST_F(Shared, HourglassAppearsAtTheTimekeepersRoom) {
    // Once its text has counted to 4, unless it is here already.
    struct {
        int counted, where;
        bool appears;
    } cases[] = {{4, PLACE_OFFSTAGE, true}, {3, PLACE_OFFSTAGE, false}, {4, 491, false}};
    for (const auto &c : cases) {
        fresh_world(PLACE_TIMEKEEPERS_ROOM);
        value[3260] = c.counted;
        set_location(OBJ_HOURGLASS, c.where);
        const outcome o = call(p323);
        EXPECT_EQ(o.texts,
                  (c.appears ? texts{{0, LINE_BREAK, 0}, {SAY_DETAIL, OBJ_HOURGLASS, 0}} : texts{})) << c.counted;
        EXPECT_EQ(location[OBJ_HOURGLASS], c.appears ? PLACE_TIMEKEEPERS_ROOM : c.where);
        EXPECT_EQ(value[PLACE_TIMEKEEPERS_ROOM], c.appears ? 1 : 0);
        EXPECT_EQ(value[OBJ_HOURGLASS], c.appears ? 1 : 0);
        EXPECT_EQ(bool(bitest(OBJ_HOURGLASS, OFLAG_SEEN)), c.appears);
        EXPECT_EQ(o.loop, 0);
    }
}

TEST_F(Shared, AnnexeOpens) {
    // The place's own way (0) and the turn's event (1) differ in the text.
    const game_proc opens[] = {[] { return p831(num(0)); }, [] { return p831(num(1)); }};
    for (int way : {0, 1}) {
        fresh_world(PLACE_SANCTUM);
        value[PLACE_SANCTUM] = 3;
        set_location(OBJ_JEWEL, PLACE_SANCTUM);
        const outcome o = call(opens[way]);
        EXPECT_EQ(o.texts, (texts{{ARG, 2421, way}}));
        EXPECT_EQ(o.loop, 0);
        EXPECT_EQ(value[PLACE_SANCTUM], 4);
        EXPECT_EQ(location[OBJ_JEWEL], PLACE_OFFSTAGE);
        EXPECT_EQ(value[OBJ_JEWEL], 1);
        EXPECT_TRUE(bitest(OBJ_SCEPTRE, OFLAG_SEEN));
        expect_written(o.texts);
    }
}

// ---------------------------------------------------------------------------
// The last phases.

TEST_F(Shared, PhaseSevenTakesEverythingCarried) {
    fresh_world(PLACE_DEPOSIT);
    for (int obj : {OBJ_ALL, OBJ_NECKLACE, OBJ_LIGHT_SOURCE, OBJ_GIANT}) carry(obj);
    set_location(OBJ_INGOT, PLACE_DEPOSIT);
    value[VAR_PHASE] = PHASE_END_GAME;
    // Until then the chamber is described as the opening's, which "begin" leaves.
    for (int quals : {0, SAY_DETAIL}) EXPECT_NE(wording({quals, PLACE_INTRO, 0}).find("\"begin\""), std::string::npos);
    const outcome o = call(p602);
    for (int obj : {OBJ_ALL, OBJ_NECKLACE, OBJ_LIGHT_SOURCE, OBJ_GIANT}) EXPECT_EQ(location[obj], PLACE_GONE) << obj;
    EXPECT_EQ(location[OBJ_INGOT], PLACE_DEPOSIT);
    EXPECT_EQ(value[VAR_PHASE], 7);
    EXPECT_TRUE(bitest(PLACE_INTRO, PFLAG_VISITED));
    EXPECT_EQ(o.place, PLACE_INTRO);
    EXPECT_EQ(o.texts, (texts{{0, 1852, 0}}));
    // The chamber is now described as the end's: "begin" no longer leads out.
    EXPECT_EQ(value[PLACE_INTRO], 1);
    for (int quals : {0, SAY_DETAIL}) EXPECT_EQ(wording({quals, PLACE_INTRO, 0}).find("begin"), std::string::npos);
    EXPECT_EQ(o.loop, 1);
    expect_written(o.texts);
}

TEST_F(Shared, PhaseEightKeepsOnlyWhatWasDelivered) {
    fresh_world(PLACE_INTRO);
    value[VAR_PHASE] = PHASE_CHAMBER_AGAIN;
    const auto portable = [](int obj, int where) {
        set_location(obj, where);
        bitmod('s', obj, OFLAG_PORTABLE);
    };
    portable(OBJ_ALL, PLACE_DEPOSIT);  // delivered: kept
    portable(OBJ_NECKLACE, PLACE_DEPOSIT);
    portable(OBJ_INGOT, PLACE_CARRIED);  // anywhere else: gone
    portable(OBJ_LOCKET, PLACE_WARREN_250);
    set_location(OBJ_SIGN, PLACE_DEPOSIT);  // not portable: left alone
    portable(OBJ_PLAQUE, PLACE_CLINGING_CHAMBER);                // stays, no longer portable
    set_location(OBJ_GIANT, PLACE_WARREN_250);
    for (int obj : {OBJ_IDOL, OBJ_CREEPER, OBJ_TENDRILS}) value[obj] = 2;
    value[PLACE_RIVER_BLUFF] = 3;
    bitmod('s', PLACE_DELL, PFLAG_HINT_AVAILABLE);
    const outcome o = call(p528);
    EXPECT_EQ(value[VAR_PHASE], 8);
    EXPECT_EQ(location[OBJ_ALL], PLACE_INTRO);
    EXPECT_EQ(location[OBJ_NECKLACE], PLACE_INTRO);
    EXPECT_EQ(location[OBJ_INGOT], PLACE_GONE);
    EXPECT_EQ(location[OBJ_LOCKET], PLACE_GONE);
    EXPECT_EQ(location[OBJ_SIGN], PLACE_DEPOSIT);
    EXPECT_EQ(location[OBJ_PLAQUE], PLACE_CLINGING_CHAMBER);
    EXPECT_FALSE(bitest(OBJ_PLAQUE, OFLAG_PORTABLE));
    EXPECT_EQ(location[OBJ_GIANT], PLACE_GONE);
    EXPECT_EQ(value[OBJ_IDOL], 1);
    EXPECT_EQ(value[OBJ_CREEPER], 0);
    EXPECT_EQ(value[OBJ_TENDRILS], 0);
    EXPECT_EQ(value[PLACE_RIVER_BLUFF], 0);
    EXPECT_FALSE(bitest(PLACE_DELL, PFLAG_HINT_AVAILABLE));
    EXPECT_EQ(o.place, PLACE_START);
    EXPECT_EQ(o.texts, (texts{{0, 1868, 0}}));
    EXPECT_EQ(o.loop, 1);
    expect_written(o.texts);
}

TEST_F(Shared, PhaseEightSunstoneByWhereItLies) {
    // Kept at the introduction place when it lay at 199, gone otherwise
    // (also when delivered); never portable again.
    struct {
        int where, after;
    } cases[] = {{PLACE_RIVER_BLUFF, PLACE_INTRO}, {PLACE_DEPOSIT, PLACE_GONE}, {PLACE_CARRIED, PLACE_GONE}};
    for (const auto &c : cases) {
        fresh_world(PLACE_INTRO);
        set_location(OBJ_SUNSTONE, c.where);
        bitmod('s', OBJ_SUNSTONE, OFLAG_PORTABLE);
        call(p528);
        EXPECT_EQ(location[OBJ_SUNSTONE], c.after) << c.where;
        EXPECT_FALSE(bitest(OBJ_SUNSTONE, OFLAG_PORTABLE)) << c.where;
    }
    // Object 116 anywhere but 295 goes as any portable object does.
    fresh_world(PLACE_INTRO);
    set_location(OBJ_PLAQUE, PLACE_DEPOSIT);
    bitmod('s', OBJ_PLAQUE, OFLAG_PORTABLE);
    call(p528);
    EXPECT_EQ(location[OBJ_PLAQUE], PLACE_INTRO);
}

TEST_F(Shared, PhaseNineAsksTheClosingQuestion) {
    const game_proc asks[] = {[] { return p224(num(0)); }, [] { return p224(num(1)); }};
    for (int n : {0, 1}) {
        fresh_world(n ? PLACE_GRATE : PLACE_LAST_LEDGE);
        value[VAR_PHASE] = PHASE_TURNED_ABOUT;
        const outcome o = call(asks[n]);
        EXPECT_EQ(o.texts, (texts{{ARG, 2883, n}, {STOP, 1863, 0}}));
        EXPECT_EQ(o.loop, 1);
        EXPECT_EQ(value[VAR_PHASE], 9);
        EXPECT_EQ(value[VAR_QUESTION], Q_FINALE_1);
        expect_written(o.texts);
    }
}

}  // namespace
