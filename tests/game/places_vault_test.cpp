// The vault and the side passages off the hall of ways: their exits, look
// rows, the round vault door on both sides and the way back out of the
// vault, through the real command reader and dispatch up to the place
// procedure.
#include <regex>

#include "look_cases.h"
#include "places.h"

namespace {

using namespace game_test;

class Vault : public LookTest {
protected:
    // What a whole turn printed, as one line, from a fresh world at `here`.
    std::string played(int here, const std::function<void()> &setup, const char *command) {
        fresh_world(here);
        if (setup) setup();
        (void)support::Session::pending();
        turn(command);
        return std::regex_replace(support::Session::pending(), std::regex("\\s+"), " ");
    }
};

const std::function<void()> vault_open = state_of(OBJ_VAULT_DOOR, 1);
std::function<void()> entered_from(int place) {
    return [place] { set_ref(VAR_RETURN_PLACE, place); };
}

TEST_F(Vault, SidePassageExits) {
    // The staircase is the steps, to dispatch.
    const std::map<int, int> steps = {{WORD_DOWN, PLACE_STEP_PASSAGE}, {OBJ_STEPS, PLACE_STEP_PASSAGE},
                                      {OBJ_STAIRCASE, PLACE_STEP_PASSAGE}, {WORD_WEST, PLACE_STEPWELL},
                                      {WORD_OUT, PLACE_STEPWELL}, {WORD_HALL, PLACE_STEPWELL},
                                      {WORD_OPENING, PLACE_STEPWELL}, {PLACE_STEPWELL, PLACE_STEPWELL}};
    EXPECT_EQ(exits(PLACE_TABLET_STEPS, nullptr, false), steps);
    EXPECT_EQ(exits(PLACE_TABLET_STEPS, nullptr, true), steps);
    EXPECT_EQ(exits(PLACE_SCREE_POCKET, nullptr, true),
              (std::map<int, int>{{WORD_NORTH, PLACE_HALL_OF_WAYS}, {WORD_OUT, PLACE_HALL_OF_WAYS},
                                  {WORD_PASSAGE, PLACE_HALL_OF_WAYS}, {PLACE_CORRIDOR, PLACE_HALL_OF_WAYS},
                                  {WORD_TUNNEL, PLACE_HALL_OF_WAYS}, {WORD_HALL, PLACE_HALL_OF_WAYS}}));
    std::map<int, int> north = {{WORD_SOUTH, PLACE_HALL_OF_WAYS}, {WORD_NORTH, PLACE_BEND}};
    EXPECT_EQ(exits(PLACE_NORTH_PASSAGE, nullptr, false), north);
    north[WORD_PASSAGE] = north[WORD_TUNNEL] = north[PLACE_CORRIDOR] = PLACE_BEND;
    EXPECT_EQ(exits(PLACE_NORTH_PASSAGE, came_from(PLACE_HALL_OF_WAYS), false), north);
    std::map<int, int> bend = {{WORD_SOUTH, PLACE_NORTH_PASSAGE}, {WORD_SOUTHWEST, PLACE_NORTH_PASSAGE},
                               {WORD_WEST, PLACE_NORTH_PASSAGE}, {WORD_NORTH, PLACE_MARKED_END},
                               {WORD_NORTHEAST, PLACE_MARKED_END}, {WORD_EAST, PLACE_MARKED_END}};
    EXPECT_EQ(exits(PLACE_BEND, nullptr, false), bend);
    bend[WORD_PASSAGE] = bend[WORD_TUNNEL] = bend[PLACE_CORRIDOR] = PLACE_NORTH_PASSAGE;
    EXPECT_EQ(exits(PLACE_BEND, came_from(PLACE_MARKED_END), true), bend);
    EXPECT_EQ(exits(PLACE_MARKED_END, nullptr, false),
              (std::map<int, int>{{WORD_OUT, PLACE_BEND}, {WORD_SOUTH, PLACE_BEND}, {PLACE_CORRIDOR, PLACE_BEND}}));
    EXPECT_EQ(exits(PLACE_THREE_WAYS, nullptr, false),
              (std::map<int, int>{{WORD_SOUTH, PLACE_HALL_OF_WAYS}, {WORD_NORTH, PLACE_STILL_CHAMBER},
                                  {WORD_EAST, PLACE_STEP_PASSAGE}}));
    EXPECT_EQ(exits(PLACE_STEP_PASSAGE, nullptr, false),
              (std::map<int, int>{{WORD_UP, PLACE_TABLET_STEPS}, {OBJ_STEPS, PLACE_TABLET_STEPS},
                                  {OBJ_STAIRCASE, PLACE_TABLET_STEPS}, {WORD_EAST, PLACE_TABLET_STEPS},
                                                             {WORD_DOORWAY, PLACE_TABLET_STEPS},
                                                             {WORD_SOUTH, PLACE_THREE_WAYS},
                                                             {WORD_PASSAGE, PLACE_THREE_WAYS},
                                                             {PLACE_CORRIDOR, PLACE_THREE_WAYS},
                                                             {WORD_OUT, PLACE_THREE_WAYS}}));
    EXPECT_EQ(exits(PLACE_STILL_CHAMBER, nullptr, true),
              (std::map<int, int>{{WORD_OUT, PLACE_THREE_WAYS}, {WORD_SOUTH, PLACE_THREE_WAYS},
                                  {WORD_PASSAGE, PLACE_THREE_WAYS}, {WORD_TUNNEL, PLACE_THREE_WAYS},
                                  {PLACE_CORRIDOR, PLACE_THREE_WAYS}}));
}

TEST_F(Vault, CeilingAndVaultExits) {
    const std::map<int, int> shut = {{WORD_UP, PLACE_HALL_OF_WAYS}, {WORD_OUT, PLACE_HALL_OF_WAYS},
                                     {WORD_TUNNEL, PLACE_HALL_OF_WAYS}, {WORD_PASSAGE, PLACE_HALL_OF_WAYS},
                                     {WORD_NORTH, PLACE_HALL_OF_WAYS}};
    EXPECT_EQ(exits(PLACE_CEILING, nullptr, false), shut);
    EXPECT_EQ(exits(PLACE_CEILING, vault_open, true), (std::map<int, int>{{WORD_IN, PLACE_VAULT}}));
    // The vault's one way out leads back to the side it was entered from.
    EXPECT_EQ(exits(PLACE_VAULT, entered_from(PLACE_CEILING), false), (std::map<int, int>{{WORD_OUT, PLACE_CEILING}}));
    EXPECT_EQ(exits(PLACE_VAULT, entered_from(PLACE_EAST_VAULT_LANDING), true),
              (std::map<int, int>{{WORD_OUT, PLACE_EAST_VAULT_LANDING}}));
}

TEST_F(Vault, CeilingRows) {
    check_place(PLACE_CEILING, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_CEILING, {{STOP_ARG, REPLY_CEILING, 8}}},
        // The description names the landing, so it answers as the ceiling.
        {nullptr, line({WORD_LOOK, WORD_LANDING}), PLACE_CEILING, {{STOP_ARG, REPLY_CEILING, 8}}},
        // The way back up is named as the look names it, the passage.
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_CEILING, {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_IN}), PLACE_CEILING, {{STOP, 1638, 0}}},
        // The open door fills the landing.
        {vault_open, line({WORD_UP}), PLACE_CEILING, {{STOP, 1613, 0}}},
        {vault_open, line({WORD_GO, WORD_NORTH}), PLACE_CEILING, {{STOP, 1613, 0}}},
        // "In by the door" and "out of the door" are the moves alone.
        {vault_open, line({WORD_IN, OBJ_DOOR}), PLACE_VAULT, {}},
        {nullptr, line({WORD_OUT, OBJ_VAULT_DOOR}), PLACE_HALL_OF_WAYS, {}},
    });
    // Named without looking, the landing is marked for the last replies.
    fresh_world(PLACE_CEILING);
    at_place(line({WORD_TAKE, WORD_LANDING}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
    // Going in records the side of the door the player came from.
    fresh_world(PLACE_CEILING);
    vault_open();
    at_place(line({WORD_IN}));
    EXPECT_EQ(value[VAR_RETURN_PLACE], PLACE_CEILING);
    EXPECT_EQ(*bitword(VAR_RETURN_PLACE), ref_mark);
    // "Door" here is the vault door, and replies say the word typed.
    fresh_world(PLACE_CEILING);
    at_place(line({WORD_TAKE, OBJ_DOOR}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_VAULT_DOOR);
    EXPECT_EQ(wording({TYPED, REPLY_NOTHING_ODD, VAR_ARG2}), "There is nothing out of the ordinary about the door.\n");
}

TEST_F(Vault, VaultRows) {
    check_place(PLACE_VAULT, {
        // "Shut" alone is shutting the door, which cannot be done from in
        // here.
        {entered_from(PLACE_CEILING), line({WORD_CLOSE}), PLACE_VAULT, {{STOP, 1639, 0}}},
        {entered_from(PLACE_CEILING), line({WORD_OPEN, OBJ_DOOR}), PLACE_VAULT, {{TYPED, 1605, VAR_ARG2}}},
        {entered_from(PLACE_CEILING), line({WORD_LOOK, OBJ_VAULT_DOOR}), PLACE_VAULT, {{STOP, 2101, 0}}},
        {entered_from(PLACE_CEILING), line({OBJ_VAULT_DOOR}), PLACE_VAULT, {{TYPED, 1507, OBJ_VAULT_DOOR}}, 1, 1},
        {entered_from(PLACE_CEILING), line({WORD_TAKE, OBJ_VAULT_DOOR}), PLACE_VAULT, {}, 0},
        {entered_from(PLACE_CEILING), line({OBJ_VAULT_DOOR, WORD_OUT}), PLACE_CEILING, {}},
        {entered_from(PLACE_CEILING), line({WORD_LOOK}), PLACE_VAULT, {}, 0},
    });
    fresh_world(PLACE_VAULT);
    entered_from(PLACE_CEILING)();
    at_place(line({WORD_CLOSE}));
    EXPECT_EQ(value[VAR_ARG2], OBJ_VAULT_DOOR);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 2);
    // The door named alone leaves its word for the next command.
    fresh_world(PLACE_VAULT);
    entered_from(PLACE_CEILING)();
    at_place(line({OBJ_VAULT_DOOR}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    fresh_world(PLACE_VAULT);
    at_place(line({WORD_TAKE, OBJ_VAULT_DOOR}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

TEST_F(Vault, SidePassageRows) {
    const std::function<void()> ball_here = [] { set_location(OBJ_BALL, PLACE_SCREE_POCKET); };
    check_place(PLACE_TABLET_STEPS, {
        // "Read" alone reads the tablet; its letters, or any writing here,
        // cannot be read by eye.
        {nullptr, line({WORD_READ}), PLACE_TABLET_STEPS, {{STOP, 1823, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_GLYPHS}), PLACE_TABLET_STEPS, {{STOP, 1823, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_TABLET_STEPS, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_TABLET_STEPS, {{STOP, 2749, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROCK}), PLACE_TABLET_STEPS, {{TYPED, REPLY_PART_OF_THE_PLACE, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_OPENING}), PLACE_TABLET_STEPS, {{STOP, 2960, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_TABLET}), PLACE_TABLET_STEPS, {}, 0},
    });
    check_place(PLACE_SCREE_POCKET, {
        {nullptr, line({WORD_LOOK, WORD_QUILL}), PLACE_SCREE_POCKET, {{STOP, 3105, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_SCREE_POCKET,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, OBJ_BALL}), PLACE_SCREE_POCKET, {{STOP, 3106, 0}}},
        {ball_here, line({WORD_LOOK, OBJ_BALL}), PLACE_SCREE_POCKET, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_PORCELAIN}), PLACE_SCREE_POCKET, {{STOP, 3106, 0}}},
    });
    check_place(PLACE_BEND, {
        {nullptr, line({WORD_LOOK, WORD_BEND}), PLACE_BEND, {}, 0},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_BEND, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
    });
    check_place(PLACE_MARKED_END, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_MARKED_END, {{STOP_ARG, REPLY_CEILING, 9}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_MARKED_END,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_LABEL}), PLACE_MARKED_END, {{STOP, 2910, 0}}},
    });
    check_place(PLACE_THREE_WAYS, {
        {nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_THREE_WAYS, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        {nullptr, line({WORD_PASSAGE}), PLACE_THREE_WAYS, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_STEP_PASSAGE, {
        {nullptr, line({WORD_LOOK, OBJ_STEPS}), PLACE_STEP_PASSAGE, {{STOP, 2748, 0}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_STEP_PASSAGE, {{STOP, 2749, 0}}},
        {nullptr, line({WORD_LOOK, WORD_DOORWAY}), PLACE_STEP_PASSAGE, {{STOP_ARG, 2596, WORD_DOORWAY}}, 1, 1},
    });
    check_place(PLACE_STILL_CHAMBER, {
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_STILL_CHAMBER, {{STOP, 2968, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_STILL_CHAMBER,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
}

TEST_F(Vault, TextsAreWritten) {
    for (int t : {1613, 1638, 1639, 1823, 2101, 2748, 2749, 2910, 2960, 2968, 3105, 3106})
        EXPECT_FALSE(wording({0, t, 0}).empty()) << t;
    for (int place : {PLACE_TABLET_STEPS, PLACE_SCREE_POCKET, PLACE_CEILING, PLACE_NORTH_PASSAGE, PLACE_BEND,
                      PLACE_MARKED_END, PLACE_THREE_WAYS, PLACE_STEP_PASSAGE, PLACE_STILL_CHAMBER, PLACE_VAULT}) {
        EXPECT_FALSE(wording({SAY_DETAIL, place, 0}).empty()) << place;
        EXPECT_FALSE(wording({0, place, 0}).empty()) << place;
    }
}

// The landing, the slit overhead and the vault's shelves are answered by a
// closer look.
TEST_F(Vault, NamedFeaturesAnswerALook) {
    const std::vector<feature_reply> cases = {
        {PLACE_CEILING, "examine landing", {STOP_ARG, REPLY_CEILING, 8}},
        {PLACE_MARKED_END, "examine slit", {STOP_ARG, REPLY_CEILING, 9}},
        {PLACE_VAULT, "examine shelves", {TYPED, 2033, VAR_ARG2}},
        {PLACE_TABLET_STEPS, "look down", {STOP_ARG, REPLY_LOOK_DOWN, 1}},
    };
    expect_replies(cases);
}

// The hall of ways, named where it lies elsewhere, is not the place the
// player stands in.
TEST_F(Vault, TheHallSeenFromElsewhere) {
    for (int place : {PLACE_CEILING, PLACE_THREE_WAYS, PLACE_NORTH_PASSAGE, PLACE_SCREE_POCKET, PLACE_BEND})
        expect_replies({{place, "examine hall", {TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}});
}

// The ways the looks name go where their own words alone go, by any verb of
// going, through the place's own guards, or are refused; the writings they
// show read.
TEST_F(Vault, WaysAndWritingsOfTheLooks) {
    const std::vector<look_case> cases = {
        {PLACE_TABLET_STEPS, nullptr, "follow steps", PLACE_STEP_PASSAGE, 0},
        {PLACE_TABLET_STEPS, nullptr, "take flight", PLACE_TABLET_STEPS, 0},
        {PLACE_TABLET_STEPS, nullptr, "climb steps", PLACE_STEP_PASSAGE, 0},
        {PLACE_TABLET_STEPS, nullptr, "go through opening", PLACE_STEPWELL, 0},
        {PLACE_STEP_PASSAGE, nullptr, "follow passage", PLACE_THREE_WAYS, 0},
        {PLACE_STEP_PASSAGE, nullptr, "climb steps", PLACE_TABLET_STEPS, 0},
        {PLACE_STEP_PASSAGE, nullptr, "enter doorway", PLACE_TABLET_STEPS, 0},
        {PLACE_THREE_WAYS, nullptr, "follow steps", PLACE_THREE_WAYS, 0},
        {PLACE_THREE_WAYS, nullptr, "follow passages", PLACE_THREE_WAYS, 0},
        {PLACE_SCREE_POCKET, nullptr, "follow passage", PLACE_HALL_OF_WAYS, 0},
        {PLACE_MARKED_END, nullptr, "follow passage", PLACE_MARKED_END, 0},
        {PLACE_NORTH_PASSAGE, nullptr, "follow passage", PLACE_NORTH_PASSAGE, TEXT_WHICH_WAY},
        {PLACE_BEND, nullptr, "follow bend", PLACE_BEND, 0},
        {PLACE_CEILING, nullptr, "climb passage", PLACE_HALL_OF_WAYS, 0},
        // The open door stands across the way back up.
        {PLACE_CEILING, vault_open, "follow passage", PLACE_CEILING, 1613},
        {PLACE_CEILING, nullptr, "read letters", PLACE_CEILING, 2999},
        {PLACE_CEILING, nullptr, "read door", PLACE_CEILING, 2999},
        {PLACE_MARKED_END, nullptr, "read wall", PLACE_MARKED_END, 2910},
        {PLACE_MARKED_END, nullptr, "read strokes", PLACE_MARKED_END, 2910},
        // The places the looks name are gone to the way they lie.
        {PLACE_CEILING, nullptr, "go through hall", PLACE_CEILING, 0},
        {PLACE_CEILING, nullptr, "enter vault", PLACE_CEILING, 1638},
        {PLACE_CEILING, vault_open, "go through door", PLACE_CEILING, 0},
        {PLACE_NORTH_PASSAGE, nullptr, "go along hall", PLACE_NORTH_PASSAGE, 0},
        {PLACE_BEND, nullptr, "follow hall", PLACE_BEND, 0},
        {PLACE_THREE_WAYS, nullptr, "enter hall", PLACE_THREE_WAYS, 0},
    };
    expect_turns(cases);
}

// Where the looks place what they name: the places a way leads to are
// seen from here, not stood in; the rim the vault door's letters run round
// is the door's steel and reads them; the strokes' rock and the low roof of
// the marked end are at hand.
TEST_F(Vault, ThingsWhereTheLooksPlaceThem) {
    const std::vector<std::tuple<int, int, thing_where, int>> facts = {
        {PLACE_TABLET_STEPS, PLACE_STEPWELL, WHERE_ELSEWHERE, WORD_WEST},
        {PLACE_SCREE_POCKET, WORD_HALL, WHERE_ELSEWHERE, WORD_NORTH},
        {PLACE_CEILING, WORD_HALL, WHERE_ELSEWHERE, WORD_UP},
        {PLACE_NORTH_PASSAGE, WORD_HALL, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_BEND, WORD_HALL, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_THREE_WAYS, WORD_HALL, WHERE_ELSEWHERE, WORD_SOUTH},
        {PLACE_THREE_WAYS, OBJ_STEPS, WHERE_ELSEWHERE, WORD_EAST},
        {PLACE_MARKED_END, PLACE_CEILING, WHERE_AT_HAND, 0},
        {PLACE_MARKED_END, PLACE_WELL_HEAD, WHERE_AT_HAND, 0},
    };
    for (const auto &[place, word, where, lead] : facts) {
        fresh_world(place);
        const thing_here t = thing_of(word);
        EXPECT_EQ(t.where, where) << place << " " << spelling(word);
        EXPECT_EQ(t.lead[0], lead) << place << " " << spelling(word);
    }
    fresh_world(PLACE_CEILING);
    EXPECT_EQ(thing_of(PLACE_RIM).kind, KIND_BUILT);
    EXPECT_EQ(thing_of(PLACE_RIM).text, 2999);
    fresh_world(PLACE_MARKED_END);
    EXPECT_EQ(thing_of(WORD_ROCK).text, 2910);
}

// Played as a player reads it: no place elsewhere is stood in, the vault
// named inside it is the vault, and the passage is said as typed.
TEST_F(Vault, RepliesAsTheLooksPlaceThings) {
    const std::vector<std::tuple<int, std::function<void()>, const char *, const char *, const char *>> cases = {
        {PLACE_TABLET_STEPS, nullptr, "touch stepwell", "from here", "standing in"},
        {PLACE_SCREE_POCKET, nullptr, "take hall", "from here", "place they stand in"},
        {PLACE_CEILING, nullptr, "enter hall", "go up", "already"},
        {PLACE_BEND, nullptr, "enter end", "north-east", "standing in"},
        {PLACE_THREE_WAYS, nullptr, "touch steps", "from here", "firm going"},
        {PLACE_VAULT, entered_from(PLACE_CEILING), "enter vault", "in the vault already", "no way into"},
        {PLACE_VAULT, entered_from(PLACE_CEILING), "examine vault", "the vault is bare", nullptr},
        {PLACE_MARKED_END, nullptr, "touch ceiling", "touch|hand|feel", "out of the question"},
        {PLACE_MARKED_END, nullptr, "examine tunnel", "tunnel", "corridor"},
        {PLACE_BEND, nullptr, "examine passage", "passage", "corridor"},
    };
    for (const auto &[place, setup, typed, says, not_says] : cases) {
        const std::string out = played(place, setup, typed);
        EXPECT_TRUE(std::regex_search(out, std::regex(says))) << place << " \"" << typed << "\": " << out;
        if (not_says) {
            EXPECT_FALSE(std::regex_search(out, std::regex(not_says))) << place << " \"" << typed << "\": " << out;
        }
    }
}

}  // namespace
