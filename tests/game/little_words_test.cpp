// The reader over the game's own vocabulary: a verb, a little word and a
// thing read as the two-word command they mean, the little word kept apart;
// the little words that join nothing are dropped; a thing named in two
// words as the look prints them is its last word; a thing is said back as
// the player typed it.
#include "harness.h"

namespace {

using namespace game_test;

class LittleWords : public GameTest {};

struct reading {
    std::string typed;
    int arg1, arg2, words;
    std::string word2;  // the second word as it is said back ("": not checked)
    int little;
};

TEST_F(LittleWords, AVerbALittleWordAndAThingAreTheVerbAndTheThing) {
    const reading cases[] = {
        {"knock on door", WORD_KNOCK, OBJ_DOOR, 2, "door", WORD_ON},
        {"jump off cliff", WORD_JUMP, WORD_CLIFF, 2, "cliff", WORD_OFF},
        {"look under rock", WORD_LOOK, WORD_ROCK, 2, "rock", WORD_UNDER},
        {"look beneath rock", WORD_LOOK, WORD_ROCK, 2, "rock", WORD_UNDER},
        {"look behind door", WORD_LOOK, OBJ_DOOR, 2, "door", WORD_BEHIND},
        {"look out window", WORD_LOOK, WORD_WINDOW, 2, "window", WORD_OUT},
        {"look in hole", WORD_LOOK, WORD_HOLE, 2, "hole", WORD_IN},
        {"search under bed", WORD_SEARCH, PARSE_UNKNOWN, 2, "bed", WORD_UNDER},
        {"climb over wall", WORD_CLIMB, WORD_WALL, 2, "wall", WORD_ACROSS},
        // A way to go after a verb of going says where: the thing goes.
        {"climb down steps", WORD_CLIMB, WORD_DOWN, 2, "", 0},
        {"go up stairs", WORD_GO, WORD_UP, 2, "", 0},
        {"jump across chasm", WORD_JUMP, WORD_ACROSS, 2, "", 0},
        // Turning on or off is the switch word of that name.
        {"turn on lamp", WORD_ON, OBJ_LIGHT_SOURCE, 2, "lamp", 0},
        {"switch off lamp", WORD_OFF, OBJ_LIGHT_SOURCE, 2, "lamp", 0},
        // The little words that join nothing are dropped.
        {"go through gap", WORD_GO, WORD_DOORWAY, 2, "gap", 0},
        {"climb into hole", WORD_CLIMB, WORD_HOLE, 2, "hole", 0},
        // A thing is said back as typed, in the plural or by another word.
        {"take passages", WORD_TAKE, WORD_PASSAGE, 2, "passages", 0},
        {"take ridges", WORD_TAKE, WORD_TERRACES, 2, "ridges", 0},
        // ... but a direction as the vocabulary shows it.
        {"go n", WORD_GO, WORD_NORTH, 2, "north", 0},
        // Two words and one more that joins nothing are no command.
        {"take lamp down", WORD_TAKE, PARSE_BAD_SYNTAX, PARSE_BAD_SYNTAX, "", 0},
    };
    for (const reading &r : cases) {
        fresh_world(PLACE_START);
        parse(r.typed);
        EXPECT_EQ(value[VAR_ARG1], r.arg1) << r.typed;
        EXPECT_EQ(value[VAR_ARG2], r.arg2) << r.typed;
        EXPECT_EQ(words(), r.words) << r.typed;
        if (!r.word2.empty()) {
            EXPECT_STREQ(arg2_word, r.word2.c_str()) << r.typed;
        }
        EXPECT_EQ(little_word, r.little) << r.typed;
    }
}

// A thing named in two words as the look prints them is the last word.
TEST_F(LittleWords, AThingInTwoWordsAsTheLookPrintsThem) {
    fresh_world(PLACE_RIVER_BLUFF);
    parse("climb thorn tree");
    EXPECT_EQ(value[VAR_ARG1], WORD_CLIMB);
    EXPECT_EQ(value[VAR_ARG2], OBJ_TREE);
    EXPECT_EQ(words(), 2);
    EXPECT_STREQ(arg2_word, "tree");
    // Two words the look does not print together are no command.
    fresh_world(PLACE_RIVER_BLUFF);
    parse("climb tree thorn");
    EXPECT_EQ(words(), PARSE_BAD_SYNTAX);
}

TEST_F(LittleWords, ACompassWordStillEndsItsCommand) {
    fresh_world(PLACE_START);
    parse("n e");
    EXPECT_EQ(value[VAR_ARG1], WORD_NORTH);
    EXPECT_EQ(words(), 1);
    get_command(0);
    EXPECT_EQ(value[VAR_ARG1], WORD_EAST);
    EXPECT_EQ(words(), 1);
}

}  // namespace
