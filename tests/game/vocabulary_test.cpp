// The real vocabulary as players type it: compass words and their short
// forms, the common verbs and their synonyms, the forms the game's logic
// tests as typed, the words of power (exact only), typo correction,
// ambiguous and unknown words, noise words, and whole lines through the
// command reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "game.h"
#include "startup.h"
#include "support.h"

namespace {

// Objects the fixture shows the player: the lamp carried, the key at hand,
// the bread seen but elsewhere. Every other object was never seen, so it is
// found only when its word is typed in full.
constexpr int NOISE = 20;

std::deque<std::string> &script = support::lines;

// Lines as they come from standard input, with their newline.
int scripted(char *buf, int size) {
    if (script.empty()) {
        ADD_FAILURE() << "the script ran out of lines";
        std::abort();  // reading on would end the program with status 0
    }
    std::snprintf(buf, size_t(size), "%s\n", script.front().c_str());
    script.pop_front();
    return 1;
}

struct Vocabulary : ::testing::Test {
    char word[COMLINE_SIZE];
    support::Session session;

    void SetUp() override {
        session.open("vocabulary_test");
        value[VAR_HERE] = value[VAR_THERE] = PLACE_START;
        value[KV_UNDO_RESULT] = -1;  // no undo journal
        struct {
            int obj, place;
        } seen[] = {{OBJ_LIGHT_SOURCE, K_CARRIED}, {OBJ_OPENER, PLACE_START}, {OBJ_BREAD, PLACE_LAKESIDE_CHAMBER}};
        for (auto &s : seen) {
            location[s.obj] = s.place;
            bitmod('s', s.obj, OFLAG_SEEN);
        }
        tree_free();
        word_buf = btinit(nullptr);
        last_here = PLACE_START;
    }
    void TearDown() override {
        command_preset(nullptr);
        session.close();
    }

    // Looks up one typed word at the parser's cursor, as the reader does.
    int lookup(const char *typed, int report = 0, int *type = nullptr) {
        std::snprintf(word, sizeof word, "%s", typed);
        tp[0] = word;
        tp[1] = nullptr;
        separator[0] = ' ';
        separator[1] = '\n';
        tindex = 0;
        int t = -7, r = -1, w = 0;
        find_word(&t, &r, &w, 1, report);
        if (type) *type = t;
        return r;
    }
};

// Each typed word, the refno or parser code it gives, and the typed-word
// buffer that follows (the word's shown form, or the word as typed for a
// code); null where the buffer is not the point.
struct Case {
    const char *typed;
    int expect;
    const char *shown;
};

void check(Vocabulary &t, const Case *cases, size_t n) {
    for (size_t i = 0; i < n; i++) {
        const Case &c = cases[i];
        EXPECT_EQ(t.lookup(c.typed), c.expect) << '"' << c.typed << '"';
        if (c.shown) {
            EXPECT_STREQ(arg1_word, c.shown) << '"' << c.typed << '"';
        }
    }
}

TEST_F(Vocabulary, CompassAndWays) {
    const Case cases[] = {
        {"north", WORD_NORTH, "north"},               {"n", WORD_NORTH, "north"},
        {"northeast", WORD_NORTHEAST, "north-east"},  {"ne", WORD_NORTHEAST, "north-east"},
        {"north-east", WORD_NORTHEAST, "north-east"}, {"east", WORD_EAST, "east"},
        {"e", WORD_EAST, "east"},                     {"southeast", WORD_SOUTHEAST, "south-east"},
        {"se", WORD_SOUTHEAST, "south-east"},         {"south-east", WORD_SOUTHEAST, "south-east"},
        {"south", WORD_SOUTH, "south"},               {"s", WORD_SOUTH, "south"},
        {"southwest", WORD_SOUTHWEST, "south-west"},  {"sw", WORD_SOUTHWEST, "south-west"},
        {"south-west", WORD_SOUTHWEST, "south-west"}, {"west", WORD_WEST, "west"},
        {"w", WORD_WEST, "west"},                     {"northwest", WORD_NORTHWEST, "north-west"},
        {"nw", WORD_NORTHWEST, "north-west"},         {"north-west", WORD_NORTHWEST, "north-west"},
        {"up", WORD_UP, "up"},                        {"u", WORD_UP, "up"},
        {"down", WORD_DOWN, "down"},                  {"d", WORD_DOWN, "down"},
        {"in", WORD_IN, "in"},                        {"inside", WORD_IN, nullptr},
        {"enter", WORD_IN, nullptr},                  {"out", WORD_OUT, "out"},
        {"outside", WORD_OUT, nullptr},               {"exit", WORD_OUT, nullptr},
        {"go", WORD_GO, "go"},                        {"walk", WORD_GO, nullptr},
        {"back", WORD_BACK, "back"},                  {"return", WORD_BACK, nullptr},
        // Abbreviations of the long forms: unique once the second half is begun.
        {"northw", WORD_NORTHWEST, "north-west"}, {"southe", WORD_SOUTHEAST, "south-east"}, {"wes", WORD_WEST, "west"},
        {"nor", PARSE_AMBIGUOUS, "nor"}, {"sou", PARSE_AMBIGUOUS, "sou"},  // north, northeast, northwest ...
    };
    check(*this, cases, std::size(cases));
}

TEST_F(Vocabulary, CommonVerbs) {
    const Case cases[] = {
        {"take", WORD_TAKE, "take"},                {"get", WORD_TAKE, "get"},
        {"carry", WORD_TAKE, "carry"},              {"pick", WORD_TAKE, nullptr},
        {"drop", WORD_DROP, "drop"},                {"discard", WORD_DROP, nullptr},
        {"look", WORD_LOOK, "look"},                {"l", WORD_LOOK, "look"},
        {"examine", WORD_LOOK, "examine"},          {"x", WORD_LOOK, "look"},
        {"exa", WORD_LOOK, "examine"},              {"inventory", WORD_INVENTORY, "inventory"},
        {"i", WORD_INVENTORY, "inventory"},         {"inv", WORD_INVENTORY, "inventory"},
        {"quit", WORD_QUIT, "quit"},                {"q", WORD_QUIT, "quit"},
        {"save", WORD_SAVE, "save"},                {"restore", WORD_RESTORE, "restore"},
        {"score", WORD_SCORE, "score"},             {"undo", WORD_UNDO, "undo"},
        {"redo", WORD_REDO, "redo"},                {"again", WORD_AGAIN, "again"},
        {"g", WORD_AGAIN, "again"},                 {"help", WORD_HELP, "help"},
        {"hint", WORD_HELP, nullptr},               {"wait", WORD_WAIT, "wait"},
        {"z", WORD_WAIT, "wait"},                   {"open", WORD_OPEN, "open"},
        {"close", WORD_CLOSE, "close"},             {"shut", WORD_CLOSE, nullptr},
        {"light", WORD_LIGHT, "light"},             {"read", WORD_READ, "read"},
        {"put", WORD_PUT, "put"},                   {"throw", WORD_THROW, "throw"},
        {"kill", WORD_ATTACK, nullptr},             {"attack", WORD_ATTACK, "attack"},
        {"say", WORD_SAY, "say"},                   {"yes", WORD_ACCEPT, "yes"},
        {"y", WORD_ACCEPT, "yes"},                  {"no", WORD_DECLINE, "no"},
        {"climb", WORD_CLIMB, "climb"},             {"fill", WORD_FILL_VESSEL, "fill"},
        {"drink", WORD_CONSUME_LIQUID, "drink"},    {"eat", WORD_EAT, "eat"},
        {"unlock", WORD_UNLOCK, "unlock"},
        // The words that join and split commands, and the except word.
        {"and", WORD_LIST_SEPARATOR, "and"},      {"then", WORD_COMMAND_SEPARATOR, "then"},
        {"except", WORD_EXCEPT, "except"},        {"but", WORD_EXCEPT, nullptr},
        {"all", OBJ_ALL, "all"},                      {"it", OBJ_PRONOUN, "it"},
    };
    check(*this, cases, std::size(cases));
}

// The forms that the game's logic compares with the word as typed: each must
// reach the word whose procedure does the comparing.
TEST_F(Vocabulary, LiteralsTheLogicTests) {
    const Case cases[] = {
        {"r", WORD_AGAIN, "again"},              {"q", WORD_QUIT, nullptr},
        {"qu", WORD_QUIT, nullptr},              {"qui", WORD_QUIT, nullptr},
        {"quit", WORD_QUIT, nullptr},            {"sing", WORD_UTTER, nullptr},
        {"chant", WORD_UTTER, nullptr},          {"teleport", WORD_FLY, nullptr},
        {"reflecti", WORD_REFLECT, nullptr},     {"reflectio", WORD_REFLECT, nullptr},
        {"reflection", WORD_REFLECT, nullptr},   {"reflections", WORD_REFLECT, nullptr},
        {"reflect", WORD_REFLECT, "reflect"},    {"dumpdata", WORD_DUMPDATA, "dumpdata"},
    };
    check(*this, cases, std::size(cases));
}

// The verbs players of such games type, each read as the game's verb that
// does what it means. Those the game did not know before are matched only
// when typed in full, so that no abbreviation or correction of an older
// word reads otherwise: "attach" is not a misspelt attack, "doff" not
// "off", "tame" not "take", and "att" still begins attack. A word that would
// mislead as the verb it looks like is read as the verb the player means:
// tearing and ripping are cutting, attaching and binding are putting.
TEST_F(Vocabulary, VerbsPlayersType) {
    const Case cases[] = {
        // Fighting.
        {"hit", WORD_STRIKE, "hit"},        {"strike", WORD_STRIKE, "strike"}, {"whack", WORD_STRIKE, "whack"},
        {"punch", WORD_STRIKE, nullptr},    {"kill", WORD_ATTACK, nullptr},    {"fight", WORD_ATTACK, nullptr},
        {"wrestle", WORD_ATTACK, "wrestle"}, {"smash", WORD_BREAK, nullptr},   {"crush", WORD_BREAK, "crush"},
        {"tear", WORD_CUT, "tear"},         {"rip", WORD_CUT, "rip"},          {"dismantle", WORD_BREAK, nullptr},
        {"slice", WORD_CUT, "slice"},       {"carve", WORD_CUT, "carve"},
        // Giving.
        {"pay", WORD_GIVE, "pay"},          {"offer", WORD_GIVE, "offer"},     {"donate", WORD_GIVE, "donate"},
        {"bribe", WORD_GIVE, "bribe"},      {"hand", WORD_GIVE, nullptr},
        // Taking, holding, putting down.
        {"fetch", WORD_TAKE, "fetch"},      {"bring", WORD_TAKE, "bring"},     {"remove", WORD_TAKE, "remove"},
        {"grab", WORD_GRAB, nullptr},
        {"don", WORD_HOLD, "don"},          {"wield", WORD_HOLD, "wield"},     {"wear", WORD_HOLD, "wear"},
        {"doff", WORD_DROP, "doff"},
        // Looking.
        {"watch", WORD_LOOK, "watch"},      {"stare", WORD_LOOK, "stare"},     {"glance", WORD_LOOK, "glance"},
        {"peek", WORD_LOOK, "peek"},        {"regard", WORD_LOOK, "regard"},   {"scan", WORD_LOOK, "scan"},
        {"describe", WORD_LOOK, "describe"}, {"inspect", WORD_LOOK, nullptr},
        // Touching, and the creatures.
        {"hug", WORD_PET, "hug"},           {"kiss", WORD_PET, "kiss"},        {"embrace", WORD_PET, nullptr},
        {"cuddle", WORD_PET, nullptr},      {"caress", WORD_PET, nullptr},     {"fondle", WORD_PET, nullptr},
        {"tickle", WORD_PET, nullptr},      {"tame", WORD_PET, "tame"},        {"lick", WORD_TASTE, "lick"},
        {"wipe", WORD_POLISH, "wipe"},      {"jiggle", WORD_SHAKE, "jiggle"},  {"wiggle", WORD_SHAKE, nullptr},
        // Turning, opening, tying.
        {"rotate", WORD_TWIST, "rotate"},   {"spin", WORD_TWIST, "spin"},      {"unscrew", WORD_OPEN, "unscrew"},
        {"unfasten", WORD_OPEN, nullptr},   {"untie", WORD_UNWRAP, "untie"},   {"attach", WORD_PUT, "attach"},
        {"bind", WORD_PUT, nullptr},        {"unlight", WORD_EXTINGUISH, "unlight"},
        // Going, calling, knocking.
        {"chase", WORD_CROSS, "chase"},     {"flee", WORD_BACK, "flee"},       {"escape", WORD_BACK, "escape"},
        {"scream", WORD_CALL, "scream"},    {"bang", WORD_KNOCK, "bang"},
        // The older words keep their abbreviations and corrections.
        {"att", WORD_ATTACK, "attack"},     {"attac", WORD_ATTACK, "attack"},  {"hac", WORD_CUT, "hack"},
    };
    check(*this, cases, std::size(cases));
}

// The words of power are matched only when typed in full: no abbreviation,
// no correction.
TEST_F(Vocabulary, WordsOfPowerAreExactOnly) {
    const char *litany[] = {"alvoth", "beruth", "corrim", "dathel", "ephrun", "fennoch",
                            "gorvash", "hesk",   "ismaru", "jevra",  "kelbrin", "lomas",
                            "mevet",  "nuvik",  "ostel",  "pazhan", "rhunel"};
    for (int i = 0; i < 17; i++) {
        EXPECT_EQ(lookup(litany[i]), WORD_LITANY_FIRST + i) << litany[i];
        EXPECT_STREQ(arg1_word, litany[i]);  // shown without its '!'
    }
    const Case cases[] = {
        {"wirreth", PLACE_FAR_END_OF_SQUEEZE, "wirreth"}, {"zendry", WORD_ZENDRY, "zendry"},
        {"kelnish", WORD_DWARVISH_ON, "kelnish"},         {"plainly", WORD_DWARVISH_OFF, "plainly"},
        {"gadrun", WORD_GADRUN, "gadrun"},                {"dubrel", WORD_DUBREL, "dubrel"},
        {"alvot", PARSE_UNKNOWN, "alvot"},                {"alvothh", PARSE_UNKNOWN, nullptr},
        {"alovth", PARSE_UNKNOWN, nullptr},               {"wirret", PARSE_UNKNOWN, nullptr},
        {"gadrn", PARSE_UNKNOWN, nullptr},                {"dumpdat", PARSE_UNKNOWN, "dumpdat"},
        {"dumpdatta", PARSE_UNKNOWN, nullptr},
    };
    check(*this, cases, std::size(cases));
}

TEST_F(Vocabulary, ObjectsByVisibility) {
    const Case cases[] = {
        {"lamp", OBJ_LIGHT_SOURCE, "lamp"},     {"lantern", OBJ_LIGHT_SOURCE, "lantern"},
        {"lam", OBJ_LIGHT_SOURCE, "lamp"},      {"lan", OBJ_LIGHT_SOURCE, "lantern"},
             // the carried lamp outranks lane and landing
        {"ke", OBJ_OPENER, "key"},         // the key at hand outranks keep, keg and keyhole
        {"loa", WORD_LOAD, "load"},       // a word outranks an object seen elsewhere (the loaf)
        {"loaf", OBJ_BREAD, "loaf"},    {"bread", OBJ_BREAD, "bread"},
        {"sword", 125, "sword"},    // never seen, but typed in full
        {"swor", PARSE_UNKNOWN, "swor"}, {"sowrd", PARSE_UNKNOWN, nullptr},
    };
    check(*this, cases, std::size(cases));
    location[OBJ_BREAD] = PLACE_START;
    EXPECT_EQ(lookup("loa"), OBJ_BREAD);  // once here, the loaf outranks the word
}

// One wrong, missing, extra or swapped letter in a long word is corrected;
// two abbreviations or corrections of different words are reported as such;
// anything else is unknown.
TEST_F(Vocabulary, TyposAmbiguityAndUnknownWords) {
    const Case cases[] = {
        {"inventroy", WORD_INVENTORY, "inventory"},  // swapped
        {"examne", WORD_LOOK, "examine"},  // missing
        {"extinguissh", WORD_EXTINGUISH, "extinguish"},  // extra
        {"teleporr", WORD_FLY, "teleport"},  // wrong
        {"lantren", OBJ_LIGHT_SOURCE, "lantern"},   // an object in hand
        {"ex", PARSE_AMBIGUOUS, "ex"},  // examine, exit, explore ...
        {"pu", PARSE_AMBIGUOUS, "pu"},  // pull, push, put ...
        {"op", PARSE_AMBIGUOUS, "op"},  // open, operate
        {"wugglepox", PARSE_UNKNOWN, "wugglepox"},
        {"qqqq", PARSE_UNKNOWN, nullptr},
    };
    check(*this, cases, std::size(cases));

    // The correction is reported when asked for.
    EXPECT_EQ(lookup("inventroy", 1), WORD_INVENTORY);

    // With typo matching off, corrections are not made, abbreviations are.
    amatch = 0;
    EXPECT_EQ(lookup("inventroy"), PARSE_UNKNOWN);
    EXPECT_EQ(lookup("inve"), WORD_INVENTORY);
}

// A word the game prints is spelt right and read only as itself from four
// letters on, but a player still shortens a longer word to it: it reads as
// the word it begins when that word's thing is at hand (an object carried
// or lying here, a place or a thing the look here names), and as nothing
// else where it is not.
TEST_F(Vocabulary, PrintedWordsAbbreviateWhatIsAtHand) {
    struct {
        const char *typed;
        int here;            // the place the player stands in
        int obj, obj_place;  // an object seen and where it is, or 0
        int expect;
        const char *why;
    } cases[] = {
        {"neck", PLACE_START, OBJ_NECKLACE, K_CARRIED, OBJ_NECKLACE, "the necklace carried"},
        {"neck", PLACE_START, OBJ_NECKLACE, PLACE_START, OBJ_NECKLACE, "the necklace lying here"},
        {"neck", PLACE_START, OBJ_NECKLACE, PLACE_LAKESIDE_CHAMBER, PARSE_UNKNOWN, "the necklace elsewhere"},
        {"hour", PLACE_START, OBJ_HOURGLASS, PLACE_START, OBJ_HOURGLASS, "the hourglass here"},
        {"hour", PLACE_START, 0, 0, PARSE_UNKNOWN, "no hourglass"},
        {"pass", PLACE_WATCHERS_PASSAGE, 0, 0, WORD_PASSAGE, "the look names a passage"},
        {"pass", PLACE_START, 0, 0, PARSE_UNKNOWN, "the lane names none"},
        {"necklace", PLACE_START, 0, 0, OBJ_NECKLACE, "a word typed in full is itself anywhere"},
        {"rain", PLACE_START, 0, 0, WORD_WATERS, "a printed word the vocabulary has is itself, not the rainbow"},
    };
    for (auto &c : cases) {
        value[VAR_HERE] = c.here;
        location[OBJ_NECKLACE] = location[OBJ_HOURGLASS] = PLACE_OFFSTAGE;
        if (c.obj) {
            location[c.obj] = c.obj_place;
            bitmod('s', c.obj, OFLAG_SEEN);
        }
        EXPECT_EQ(lookup(c.typed), c.expect) << c.typed << ": " << c.why;
    }
}

// The page's own words (its welcome, its buttons) are words the game prints
// too: "prose" is not read as probe, "send" not asked to be spelt again.
TEST_F(Vocabulary, ThePagesWordsAreSpeltRight) {
    for (const char *w : {"send", "prose", "welcome", "arrow"}) EXPECT_TRUE(printed_word(w)) << w;
    EXPECT_EQ(lookup("prose"), PARSE_UNKNOWN);
}

TEST_F(Vocabulary, NoiseWords) {
    for (const char *noise : {"the", "a", "at", "to"}) {
        int type = -7;
        lookup(noise, 0, &type);
        EXPECT_EQ(type, NOISE) << noise;
    }
}

// Every entry that can be matched is reached when typed in full: no word
// shadows another with the same text and a different meaning.
TEST_F(Vocabulary, EveryWordTypedInFullReachesItsEntry) {
    int matched = 0, by_type[22] = {};
    for (int e = 0; e < NVOCAB; e++) {
        int p = voc_addr[e];
        if (voc_type[e] >= 0 && voc_type[e] <= 21) by_type[voc_type[e]]++;
        if (voc_type[e] == 21 || get_char(p) == '|') continue;
        if (get_char(p) == '!') p++;
        std::string text;
        for (int c; (c = get_char(p)) != 0; p++) text += char(c);
        ASSERT_FALSE(text.empty()) << "entry " << e;
        EXPECT_LE(text.size(), size_t(WORD_SIZE - 1)) << text;
        for (char c : text) EXPECT_FALSE(c >= 'A' && c <= 'Z') << text;
        int type = -7;
        int refno = lookup(text.c_str(), 0, &type);
        if (voc_type[e] == NOISE) {
            EXPECT_EQ(type, NOISE) << text;
        } else {
            EXPECT_EQ(refno, voc_refno[e]) << '"' << text << "\" (entry " << e << ")";
            EXPECT_EQ(type, voc_type[e]) << text;
        }
        matched++;
    }
    EXPECT_EQ(matched, NVOCAB - by_type[21]);  // all but the never-matched room left
    // Object, place and other words, noise words, never-matched entries.
    EXPECT_EQ(by_type[0], 381);
    EXPECT_EQ(by_type[1], 136);
    EXPECT_EQ(by_type[2], 1068);
    // the, a, at, to; through, into, onto, along, of, from, with, upon, towards, toward
    EXPECT_EQ(by_type[NOISE], 14);
    EXPECT_GE(by_type[21], 1);  // the room left in the table
}

// Whole lines through the command reader.
struct Line {
    int arg1, arg2, status;
    std::string word1, word2;
};

void PrintTo(const Line &c, std::ostream *os) {
    *os << "(" << c.arg1 << ", " << c.arg2 << ", " << c.status << ", \"" << c.word1 << "\", \"" << c.word2 << "\")";
}
bool operator==(const Line &a, const Line &b) {
    return a.arg1 == b.arg1 && a.arg2 == b.arg2 && a.status == b.status && a.word1 == b.word1 &&
           (a.status != 2 || a.word2 == b.word2);
}

TEST_F(Vocabulary, LinesThroughTheCommandReader) {
    line_source = scripted;
    struct {
        const char *line;
        std::vector<Line> commands;
    } cases[] = {
        {"take lamp; n", {{WORD_TAKE, OBJ_LIGHT_SOURCE, 2, "take", "lamp"}, {WORD_NORTH, -1, 1, "north", ""}}},
        {"n e u", {{WORD_NORTH, -1, 1, "north", ""}, {WORD_EAST, -1, 1, "east", ""}, {WORD_UP, -1, 1, "up", ""}}},
        {"Get the lamp then drop it",
         {{WORD_TAKE, OBJ_LIGHT_SOURCE, 2, "get", "lamp"}, {WORD_DROP, OBJ_PRONOUN, 2, "drop", "it"}}},
        {"get lamp and key", {{WORD_TAKE, OBJ_LIGHT_SOURCE, 2, "get", "lamp"}, {WORD_TAKE, OBJ_OPENER, 2, "get",
            "key"}}},
        {"x lantern", {{WORD_LOOK, OBJ_LIGHT_SOURCE, 2, "look", "lantern"}}},
        {"lamp drop", {{WORD_DROP, OBJ_LIGHT_SOURCE, 2, "drop", "lamp"}}},
        {"look at the key", {{WORD_LOOK, OBJ_OPENER, 2, "look", "key"}}},
        {"restore q", {{WORD_RESTORE, PARSE_UNKNOWN, 2, "restore", "q"}}},  // a saved game's name, as typed
        {"go to the wugglepox", {{WORD_GO, PARSE_UNKNOWN, 2, "go", "wugglepox"}}},
    };
    for (auto &c : cases) {
        script.assign({c.line});
        for (size_t i = 0; i < c.commands.size(); i++) {
            get_command(0);
            Line got{value[VAR_ARG1], value[VAR_ARG2], value[VAR_COMMAND_STATUS], arg1_word, arg2_word};
            EXPECT_EQ(got, c.commands[i]) << c.line << " command " << i;
        }
        EXPECT_TRUE(script.empty()) << c.line;
        command_preset(nullptr);
    }

    // The logic compares the words as typed.
    for (const char *literal : {"q", "qui", "sing", "chant", "teleport", "reflecti", "reflectio", "dumpdata"}) {
        script.assign({literal});
        get_command(0);
        EXPECT_EQ(typed(literal), 1) << literal;
        EXPECT_STREQ(orig1, literal);
        command_preset(nullptr);
    }
}

}  // namespace
