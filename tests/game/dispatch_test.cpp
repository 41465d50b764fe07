// Dispatch, describing the place and the shared procedures, over the real
// game: typed commands parsed by the kernel's command reader and handed to
// dispatch, with probes in the procedure table standing in for the place
// and word procedures that record what they were given. Replies are
// compared as the texts said.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "turn/dispatch.h"

namespace {

using namespace game_test;

// What a probe in the procedure table saw when it was called.
struct seen {
    int calls = 0;
    int arg1 = 0, arg2 = 0, status = 0, all = 0;
    std::string word1, word2;
    int32_t vars[7] = {};
    int16_t marks[7] = {};
};
constexpr int per_command[7] = {VAR_DROP_PLACE,     VAR_LANDING_PLACE, VAR_DROP_TEXT,  VAR_LANDING_TEXT,
                                VAR_DROP_TEXT_MODE, VAR_VESSEL,        VAR_QUIET_EMPTY};
seen place_seen, word_seen, go_seen;

void record(seen &s) {
    s.calls++;
    s.arg1 = value[VAR_ARG1];
    s.arg2 = value[VAR_ARG2];
    s.status = value[VAR_COMMAND_STATUS];
    s.all = value_all;
    s.word1 = arg1_word;
    s.word2 = arg2_word;
    for (int i = 0; i < 7; i++) {
        s.vars[i] = value[per_command[i]];
        s.marks[i] = *bitword(per_command[i]);
    }
}
int probe_place() {
    record(place_seen);
    return 0;
}
int probe_word() {
    record(word_seen);
    return 0;
}
int probe_go() {
    record(go_seen);
    loop = 1;
    return 0;
}

using texts = std::vector<said>;

class Dispatch : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fresh();
    }

    // An empty world with the player at the cottage, in the light; the
    // place here and the go word answered by probes.
    void fresh() {
        fresh_world(PLACE_DEPOSIT);
        place_seen = word_seen = go_seen = seen{};
        procs[PLACE_DEPOSIT] = probe_place;
        procs[WORD_GO] = probe_go;
    }
};

// ---------------------------------------------------------------------------
// The table of steps: its order is the order of the rewrites and of the
// random draws, which replays depend on.

// The steps of dispatch in the order they run, as the game has run them
// since before the table: every step of the old sequence, in its place.
// reversed_directions stands twice on purpose (before the place, so that
// it reads the compass reversed in phase 8, and after it, turning the word
// back for the steps after). A step added, moved or taken out (into the
// procedure of its place or word) changes this list, and the table says
// why.
const std::vector<std::string> step_order = {
    // The command as read.
    "bad_syntax", "dump_word", "word_order",
    // Before the pronoun.
    "tap_a_thing", "under_or_behind", "twin_word", "smell_word", "save_or_restore_first", "lock_word", "chamber_word",
    "inscription_word", "dune_word",
    // The pronoun.
    "pronoun", "remember_object",
    // Verbs to their procedures first, and the abbreviations.
    "toggle_light", "here_word", "go_alone", "engraving_word", "somewhere_word", "abbreviations",
    // Words answered by what is about; reading and looking in the dark.
    "go_leaves", "again_with_object", "news_word", "read_in_dark", "look_checks", "oil_named", "liquid_word",
    "ale_named", "marks_and_nectar", "toy_word", "lookout_first",
    // A thing's word that stands for another thing here.
    "heading_at_318", "gleam_to_sunstone", "gleam_word", "sunstone_to_gleam", "rock_word", "light_branch",
    "moss_word", "ping_word", "bundle_to_pod", "bracket_to_beacon", "tapestry_to_cloth", "staircase_to_steps",
    "close_second", "rune_door_closes", "rod_in_phase_6", "letters_and_axe",
    // The iteration over all objects, the bookkeeping, the parser's failures.
    "missing_object_and_all", "late_fixed_replies", "magic_sequence", "novice_ends", "save_anywhere",
    "empty_command", "first_word_failed", "say_word", "all_with_other_word", "second_word_failed",
    // Just before the place.
    "per_command_variables", "words_of_their_own_sense", "plant_words", "token_word", "pinion_word", "finial_word",
    "doorway_word", "crevice_word", "jar_and_firefly", "go_west_count", "reversed_directions", "colour_words",
    "maze_word", "under_or_behind_a_thing",
    // The place.
    "place_procedure",
    // After the place.
    "stone_word", "jump_with_word", "reversed_directions", "place_as_verb", "end_game_calls",
    // What nobody at the place took.
    "trapdoor_and_staff", "carvings_named", "statue_word", "count_word", "riches_word", "smoke_and_scent",
    "winder_and_nectar", "murmur_word", "spray_at_hazard", "feather_in_vial",
    // The word procedure and the last replies.
    "thing_by_its_facts", "word_procedure", "mirror_flags", "drop_rest_of_line", "object_not_here", "fallback",
};

std::vector<std::string> table_names() {
    std::vector<std::string> names;
    for (const dispatch::step &s : dispatch::steps()) names.push_back(s.name);
    return names;
}

TEST(DispatchSteps, RunInTheOrderTheGameRunsThem) {
    EXPECT_EQ(step_order.size(), dispatch::steps().size());
    EXPECT_EQ(table_names(), step_order);
}

// Each step stands once, but reversed_directions, whose two rows hold the
// one function; no two names share a function.
TEST(DispatchSteps, EachStepOnceButTheReversedCompassTwice) {
    std::map<std::string, std::vector<game_proc>> by_name;
    std::map<game_proc, std::string> by_function;
    for (const dispatch::step &s : dispatch::steps()) {
        ASSERT_NE(s.run, nullptr) << s.name;
        by_name[s.name].push_back(s.run);
        const auto [at, fresh_function] = by_function.emplace(s.run, s.name);
        if (!fresh_function) {
            EXPECT_EQ(at->second, s.name) << "two names for one function";
        }
    }
    for (const auto &[name, runs] : by_name) {
        EXPECT_EQ(runs.size(), name == "reversed_directions" ? 2u : 1u) << name;
        for (game_proc r : runs) EXPECT_EQ(r, runs.front()) << name;
    }
}

// The name of every row is its function's, as the table is written: each
// row reads {"name", name}.
TEST(DispatchSteps, EachRowIsNamedAfterItsFunction) {
    std::ifstream in(std::string(SOURCE_DIR) + "/game/turn/dispatch.cpp");
    std::stringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    const size_t from = text.find("constexpr step STEPS[] = {");
    ASSERT_NE(from, std::string::npos);
    const size_t to = text.find("\n};", from);
    ASSERT_NE(to, std::string::npos);
    const std::string table = text.substr(from, to - from);
    const std::regex row(R"re(\{"(\w+)", (\w+)\})re");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1].str(), (*it)[2].str());
        names.push_back((*it)[1].str());
    }
    EXPECT_EQ(names, table_names());
}

// ---------------------------------------------------------------------------
// Typed commands that dispatch answers itself: before the place procedure,
// or after it and the word procedure (the last replies).

struct typed_case {
    const char *line;
    std::function<void()> setup;
    texts said;
    bool after_place = false;
};
constexpr bool AFTER_PLACE = true;

const typed_case typed_cases[] = {
    // Parser failures.
    {"take lamp now", nullptr, {{STOP, 1451, 0}}},
    {"flurbo", nullptr, {{SAY_ARG | SAY_ARGVAR, 1350, VAR_ARG1}}},
    {"flurbo",
     [] { bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT); },
     {{SAY_ARG | SAY_ARGVAR, 1350, VAR_ARG1}, {0, 1856, 0}}},
    {"take flurbo", nullptr, {{SAY_ARG | SAY_ARGVAR, 1351, VAR_ARG2}}},
    // Fixed words.
    {"smell", nullptr, {{STOP, 1377, 0}}},
    {"smell", [] { set_ref(VAR_HERE, PLACE_PLANT_HOLLOW); }, {{STOP, 2800, 0}}},
    {"lock up", nullptr, {{STOP, 3393, 0}}},
    {"news", nullptr, {{STOP, 1937, 0}}},
    {"ping", nullptr, {{STOP, 3473, 0}}},
    {"go around", nullptr, {{STOP, 2821, 0}}},
    {"swear", nullptr, {{STOP, 2576, 0}}},
    {"curse", nullptr, {{STOP, 2575, 0}}},
    {"somewhere", nullptr, {{STOP, 3432, 0}}},
    {"take somewhere", nullptr, {{STOP, 2007, 0}}},
    {"go here", nullptr, {{STOP, 2668, 0}}},
    {"light branch", nullptr, {{STOP, 2637, 0}}},
    // The chamber word alone: in the open (2), below ground (1), at a flag-14 place (0).
    {"chamber", [] { bitmod('s', PLACE_DEPOSIT, PFLAG_OPEN_AIR); }, {{STOP_ARG, 3226, 2}}},
    {"chamber", nullptr, {{STOP_ARG, 3226, 1}}},
    {"chamber", [] { bitmod('s', PLACE_DEPOSIT, PFLAG_CRAMPED); }, {{STOP_ARG, 3226, 0}}},
    // The engraving word with nothing engraved near; read on the sword.
    {"engraving", nullptr, {{STOP_ARG, 1902, 1101}}},
    {"take engraving", nullptr, {{STOP_ARG, 1319, 1101}}},
    {"read engraving", [] { set_location(OBJ_SWORD, PLACE_DEPOSIT); }, {{STOP, 3447, 0}}},
    // Looking and reading without light, and at the darkness.
    {"read sign", [] { light(false); }, {{STOP, 2388, 0}}},
    {"look dark", nullptr, {{STOP, 2007, 0}}},
    {"look dark", [] { bitmod('c', PLACE_DEPOSIT, PFLAG_LIT); }, {{STOP_ARG, 3000, 1}}},
    {"look echo", [] { set_ref(VAR_HERE, PLACE_HALL_OF_GLIMMERS); }, {{STOP, 1941, 0}}},
    // The words of a place: the one here, and one elsewhere.
    {"cottage", nullptr, {{STOP, 1425, 0}}, AFTER_PLACE},
    {"valley", nullptr, {{STOP, 1424, 0}}, AFTER_PLACE},
    {"go maze", [] { set_ref(VAR_HERE, PLACE_TURNING_GALLERY_340); }, {{STOP, 1425, 0}}},
    {"go maze", [] { set_ref(VAR_HERE, PLACE_STILL_POOL); }, {{STOP, 2449, 0}}},
    // An object named that is not here: seen before, and never seen.
    {"lamp", [] { bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_SEEN); }, {{TYPED, 1319, VAR_ARG1}}, AFTER_PLACE},
    {"lamp", nullptr, {{STOP, 2007, 0}}, AFTER_PLACE},
    // All objects.
    {"take all", nullptr, {{STOP_ARG, 2682, 0}}},
    {"drop all", nullptr, {{STOP_ARG, 2682, 1}}},
    {"take all", [] { light(false); }, {{STOP_ARG, 1690, 1}}},
    {"eat treasures", nullptr, {{STOP, 1302, 0}}},
    {"drop all except flurbo", nullptr, {{TYPED, 1351, VAR_ARG3}}},
    {"take all except lamp",
     [] {
         set_location(OBJ_LIGHT_SOURCE, PLACE_DEPOSIT);
         bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_PORTABLE);
     },
     {{STOP_ARG, 2681, 0}}},
    {"take all except lamp",
     [] {
         carry(OBJ_LIGHT_SOURCE);
         bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_PORTABLE);
     },
     {{STOP_ARG, 1314, OBJ_LIGHT_SOURCE}}},
    {"drop all",
     [] {
         carry(OBJ_CANDLE);  // a burning candle
         bitmod('s', OBJ_CANDLE, OFLAG_PORTABLE);
         bitmod('s', OBJ_CANDLE, OFLAG_LIGHTABLE);
         value[OBJ_CANDLE] = 2;
     },
     {{STOP, 3216, 0}}},
    {"drop treasures",
     [] {
         carry(OBJ_LIGHT_SOURCE);
         bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_PORTABLE);
     },
     {{STOP_ARG, 2679, 1}}},
};

TEST_F(Dispatch, TypedCommandsAnsweredByDispatch) {
    for (const typed_case &c : typed_cases) {
        fresh();
        if (c.setup) c.setup();
        procs[value[VAR_HERE]] = probe_place;
        const outcome o = turn(c.line);
        EXPECT_EQ(o.texts, c.said) << c.line;
        EXPECT_EQ(o.loop, 1) << c.line;
        EXPECT_EQ(place_seen.calls, c.after_place ? 1 : 0) << c.line;
        for (const said &t : c.said) EXPECT_FALSE(wording(t).empty()) << c.line << ": text " << t.text << " unwritten";
    }
}

// A second word that the game has just printed is spelt right: it is
// answered as a word of the scenery in every phase, never with a spelling
// check (early in the game by a reply of its own).
TEST_F(Dispatch, PrintedWordIsNeverAskedToBeSpelt) {
    for (int phase : {1, 2, 3, 6}) {
        fresh();
        value[VAR_PHASE] = phase;
        outstr("A whitewashed ledge.\n");  // a word of the game's texts, shown when the next line is read
        const outcome o = turn("examine whitewashed");
        const said reply = phase > 2 ? said{SAY_ARG | SAY_ARGVAR | SAY_STOP, 2535, VAR_ARG2}
                                     : said{SAY_ARG | SAY_ARGVAR, 1663, VAR_ARG2};
        ASSERT_FALSE(o.texts.empty()) << phase;
        EXPECT_EQ(o.texts[0], reply) << phase;
        for (const said &t : o.texts) EXPECT_NE(t.text, 2536) << phase;
    }
}

TEST_F(Dispatch, BadSyntaxNamingAgainOrSay) {
    // The again word and the speaking word take part of the line themselves;
    // the codes are set here as the reader would leave them.
    for (int word : {WORD_AGAIN, WORD_SAY}) {
        value[VAR_ARG1] = word;
        value[VAR_ARG2] = PARSE_BAD_SYNTAX;
        value[VAR_COMMAND_STATUS] = PARSE_BAD_SYNTAX;
        EXPECT_EQ(call(p7).texts, (texts{{STOP, word == WORD_AGAIN ? 1493 : 3493, 0}})) << word;
    }
}

TEST_F(Dispatch, FirstWordUnknownDrawsOnlyWithTwoWords) {
    // With two words a third of the replies are the short one: the first
    // draw decides, before the reply's own choice of variant. With one word
    // the short reply is said without a draw.
    const long one_word = turn("flurbo").draws;  // the reply's own, if any
    bool both[2] = {false, false};
    for (int32_t seed = 1; seed < 100; seed++) {
        rseed = seed;
        const outcome o = turn("flurbo lamp");
        rseed = seed;
        const bool short_reply = irand(100) < 33;
        both[short_reply] = true;
        EXPECT_EQ(o.texts, (texts{{SAY_ARG | SAY_ARGVAR, short_reply ? 1350 : 1349, VAR_ARG1}})) << seed;
        if (short_reply) {
            EXPECT_EQ(o.draws, one_word + 1) << seed;
        }
    }
    EXPECT_TRUE(both[0] && both[1]);
}

TEST_F(Dispatch, LookingInTheDarkDrawsOnce) {
    light(false);
    bitmod('c', PLACE_DEPOSIT, PFLAG_LIT);
    bool both[2] = {false, false};
    for (int32_t seed = 1; seed < 200; seed++) {
        rseed = seed;
        const outcome o = turn("look");
        EXPECT_EQ(o.draws, 1) << seed;
        rseed = seed;
        const bool rare = irand(100) < 5;
        both[rare] = true;
        EXPECT_EQ(o.texts, (texts{{STOP, rare ? 2388 : 1325, 0}})) << seed;
    }
    EXPECT_TRUE(both[0] && both[1]);
}

// ---------------------------------------------------------------------------
// Rewrites: what the place procedure is given.

struct rewrite_case {
    const char *line;
    std::function<void()> setup;
    int arg1, arg2;
    const char *word1, *word2;  // null: not checked
};

const rewrite_case rewrite_cases[] = {
    // Lock becomes close, keeping the typed word (a reply names "lock"),
    // also when a misspelling was read as lock.
    {"lock hatch", nullptr, WORD_CLOSE, OBJ_LOCKED_GATE, "lock", nullptr},
    {"lokc hatch", nullptr, WORD_CLOSE, OBJ_LOCKED_GATE, "lock", nullptr},
    // The inscription is the sign, silently.
    {"read inscription", nullptr, 798, 129, "read", "inscription"},
    // The engraving is the sword while the sword is near (said back as typed,
    // as every thing's word that stands for another here is).
    {"take engraving", [] { set_location(OBJ_SWORD, PLACE_DEPOSIT); }, WORD_TAKE, 125, "take", "engraving"},
    // Abbreviations: silver means the ingot before the figurine.
    {"take silver",
     [] {
         set_location(OBJ_INGOT, PLACE_DEPOSIT);
         set_location(OBJ_FIGURINE, PLACE_DEPOSIT);
     },
     WORD_TAKE, 47, "take", "ingot"},
    {"take silver", [] { carry(OBJ_FIGURINE); }, WORD_TAKE, 96, "take", "figurine"},
    // The bracket's word means the beacon while the beacon is near.
    {"take bracket", [] { set_location(OBJ_BEACON, PLACE_DEPOSIT); }, WORD_TAKE, 45, "take", "bracket"},
    {"take sconce", [] { carry(OBJ_BEACON); set_location(OBJ_BRACKET, PLACE_DEPOSIT); }, WORD_TAKE, OBJ_BEACON, "take",
     "sconce"},
    // Looked at, an object at hand is itself, never the other thing its word
    // stands for: the sconce with the beacon carried, the token with the
    // packet near, the bundle with the pod near. Away from it, as before.
    {"examine sconce", [] { carry(OBJ_BEACON); set_location(OBJ_BRACKET, PLACE_DEPOSIT); }, WORD_LOOK, OBJ_BRACKET,
     nullptr, "sconce"},
    {"examine sconce", [] { carry(OBJ_BEACON); }, WORD_LOOK, OBJ_BEACON, nullptr, "sconce"},
    {"examine token", [] { carry(OBJ_TOKEN); set_location(OBJ_PACKET, PLACE_DEPOSIT); }, WORD_LOOK, OBJ_TOKEN, nullptr,
     "token"},
    {"examine token", [] { set_location(OBJ_PACKET, PLACE_DEPOSIT); }, WORD_LOOK, OBJ_PACKET, nullptr, nullptr},
    {"examine bundle", [] { carry(OBJ_BUNDLE); set_location(OBJ_POD, PLACE_DEPOSIT); }, WORD_LOOK, OBJ_BUNDLE, nullptr,
     "bundle"},
    {"examine bundle", [] { set_location(OBJ_POD, PLACE_DEPOSIT); }, WORD_LOOK, OBJ_POD, nullptr, "bundle"},
    // The sunstone's word means the gleam in the honeycomb.
    {"take sunstone", [] { set_ref(VAR_HERE, PLACE_HONEYCOMB_655); }, WORD_TAKE, 978, "take", "sunstone"},
    // The staircase away from the stepwell is the steps.
    {"climb staircase", nullptr, 848, 7, "climb", "staircase"},
    // The liquid word names the liquid about: the fumes of the fume passages,
    // a source's water, the oil at the seep, the ale in the cask.
    {"take liquid", [] { set_ref(VAR_HERE, PLACE_FUME_PASSAGE); }, WORD_TAKE, 956, "take", "liquid"},
    {"take liquid", [] { bitmod('s', PLACE_DEPOSIT, PFLAG_LIQUID_SOURCE); }, WORD_TAKE, OBJ_LIQUID_1, "take", nullptr},
    {"take liquid", [] { set_ref(VAR_HERE, PLACE_OIL_SEEP); }, WORD_TAKE, OBJ_LIQUID_2, "take", nullptr},
    {"take liquid",
     [] {
         set_location(OBJ_VESSEL_LARGE, PLACE_DEPOSIT);
         value[OBJ_VESSEL_LARGE] = 5;
     },
     WORD_TAKE, OBJ_LIQUID_3, "take", nullptr},
};

TEST_F(Dispatch, RewritesSeenByThePlaceProcedure) {
    for (const rewrite_case &c : rewrite_cases) {
        fresh();
        if (c.setup) c.setup();
        procs[value[VAR_HERE]] = probe_place;
        turn(c.line);
        ASSERT_EQ(place_seen.calls, 1) << c.line;
        EXPECT_EQ(place_seen.arg1, c.arg1) << c.line;
        EXPECT_EQ(place_seen.arg2, c.arg2) << c.line;
        if (c.word1) {
            EXPECT_EQ(place_seen.word1, c.word1) << c.line;
        }
        if (c.word2) {
            EXPECT_EQ(place_seen.word2, c.word2) << c.line;
        }
    }
}

// The mat is the cloth, said back as typed. At the glint grotto dispatch
// leaves it to the grotto's own rows, which read it as the cloth only when
// the cloth is dropped or thrown while carried, or rolled, unrolled or
// taken where it lies (the rule moved there from dispatch's place step).
TEST_F(Dispatch, TheMatIsTheClothAndAtTheGlintGrottoItsRowsSayWhen) {
    turn(line({WORD_DROP, WORD_MAT}));
    ASSERT_EQ(place_seen.calls, 1);
    EXPECT_EQ(place_seen.arg2, OBJ_CLOTH);
    EXPECT_EQ(place_seen.word2, spelling(WORD_MAT));

    // Dispatch gives the grotto the mat as typed.
    fresh_world(PLACE_GLINT_GROTTO);
    place_seen = seen{};
    carry(OBJ_CLOTH);
    procs[PLACE_GLINT_GROTTO] = probe_place;
    turn(line({WORD_DROP, WORD_MAT}));
    ASSERT_EQ(place_seen.calls, 1);
    EXPECT_EQ(place_seen.arg2, WORD_MAT);

    // The grotto's rows: the command as their first row leaves it.
    const struct {
        std::initializer_list<int> command;
        int cloth_at;  // PLACE_CARRIED, the grotto, or nowhere
        int arg2;
    } cases[] = {
        {{WORD_DROP, WORD_MAT}, PLACE_CARRIED, OBJ_CLOTH},
        {{WORD_THROW, WORD_MAT}, PLACE_CARRIED, OBJ_CLOTH},
        {{WORD_DROP, WORD_MAT}, PLACE_GLINT_GROTTO, WORD_MAT},
        {{WORD_TAKE, WORD_MAT}, PLACE_GLINT_GROTTO, OBJ_CLOTH},
        {{WORD_ROLL, WORD_MAT}, PLACE_GLINT_GROTTO, OBJ_CLOTH},
        {{WORD_UNROLL, WORD_MAT}, PLACE_GLINT_GROTTO, OBJ_CLOTH},
        {{WORD_TAKE, WORD_MAT}, PLACE_CARRIED, WORD_MAT},
        {{WORD_TAKE, WORD_MAT}, PLACE_OFFSTAGE, WORD_MAT},
    };
    for (const auto &c : cases) {
        const std::string typed = line(c.command);
        fresh_world(PLACE_GLINT_GROTTO);
        set_location(OBJ_CLOTH, c.cloth_at);
        // No other row of the grotto takes these: they are left to the
        // words' procedures as the first row made them.
        const outcome o = call(p786, typed);
        EXPECT_EQ(o.place, PLACE_GLINT_GROTTO) << typed;
        EXPECT_EQ(o.loop, 0) << typed;
        EXPECT_EQ(value[VAR_ARG2], c.arg2) << typed << ", the cloth at " << c.cloth_at;
        EXPECT_EQ(arg2_word, spelling(WORD_MAT)) << typed;
    }
}

TEST_F(Dispatch, VerbTypedSecondIsPutFirst) {
    value[VAR_ARG1] = OBJ_LIGHT_SOURCE;
    value[VAR_ARG2] = WORD_TAKE;
    value[VAR_COMMAND_STATUS] = 2;
    strcpy(arg1_word, "lamp");
    strcpy(arg2_word, "take");
    call(p7);
    EXPECT_EQ(place_seen.arg1, WORD_TAKE);
    EXPECT_EQ(place_seen.arg2, OBJ_LIGHT_SOURCE);
    EXPECT_EQ(place_seen.word1, "take");
}

TEST_F(Dispatch, ChamberWithAnotherWordLeavesThatWordAlone) {
    turn("chamber north");
    ASSERT_EQ(place_seen.calls, 1);
    EXPECT_EQ(place_seen.arg1, 745);
    EXPECT_EQ(place_seen.arg2, 0);
    EXPECT_EQ(place_seen.status, 1);
}

// ---------------------------------------------------------------------------
// The pronoun.

TEST_F(Dispatch, PronounStandsForTheLastObject) {
    set_location(OBJ_LIGHT_SOURCE, PLACE_DEPOSIT);
    turn("take lamp");
    EXPECT_EQ(value[OBJ_PRONOUN], OBJ_LIGHT_SOURCE);
    turn("drop it");
    EXPECT_EQ(place_seen.arg2, OBJ_LIGHT_SOURCE);
    EXPECT_EQ(place_seen.word2, "lamp");
    EXPECT_EQ(value[VAR_PRONOUN_BEFORE], OBJ_LIGHT_SOURCE);  // the copy from before the command
}

TEST_F(Dispatch, PronounMapsPartsToTheirWholes) {
    struct {
        int stands_for, becomes;
    } maps[] = {{14, 13}, {24, 23}, {82, 81}, {140, 139}, {19, 8}, {161, 8}, {164, 8}, {169, 8}, {47, 47}};
    for (auto m : maps) {
        value[OBJ_PRONOUN] = m.stands_for;
        turn("take it");
        EXPECT_EQ(place_seen.arg2, m.becomes) << m.stands_for;
    }
}

TEST_F(Dispatch, PronounForTheRod) {
    // The rod stands for the wand when dropping with the wand carried, or
    // while the rod's state is 0.
    value[OBJ_ROD] = 1;
    value[OBJ_PRONOUN] = 112;
    turn("take it");
    EXPECT_EQ(place_seen.arg2, 112);
    value[OBJ_PRONOUN] = 112;
    carry(OBJ_WAND);
    turn("drop it");
    EXPECT_EQ(place_seen.arg2, 110);
    value[OBJ_ROD] = 0;
    value[OBJ_PRONOUN] = 112;
    turn("take it");
    EXPECT_EQ(place_seen.arg2, 110);
}

TEST_F(Dispatch, PronounNotMovedDuringAnIteration) {
    value[OBJ_PRONOUN] = 47;
    value_all = 5;
    value[VAR_ARG1] = WORD_TAKE;
    value[VAR_ARG2] = OBJ_NECKLACE;
    value[VAR_COMMAND_STATUS] = 2;
    call(p7);
    EXPECT_EQ(value[OBJ_PRONOUN], 47);
}

// ---------------------------------------------------------------------------
// All objects: the iteration starts only when there is something to do.

TEST_F(Dispatch, TakeAllStartsTheIterationWithTheFirstObject) {
    for (int obj : {OBJ_NECKLACE, OBJ_INGOT}) {
        set_location(obj, PLACE_DEPOSIT);
        bitmod('s', obj, OFLAG_PORTABLE);
    }
    turn("take all");
    ASSERT_EQ(place_seen.calls, 1);
    EXPECT_EQ(place_seen.arg1, WORD_TAKE);
    EXPECT_EQ(place_seen.arg2, 47);
    EXPECT_EQ(place_seen.all, 47);
}

TEST_F(Dispatch, TakeAllAtTheCairnFieldFetchesTheBait) {
    set_ref(VAR_HERE, PLACE_CAIRN_FIELD);
    procs[PLACE_CAIRN_FIELD] = probe_place;
    bitmod('s', OBJ_BAIT, OFLAG_PORTABLE);
    turn("take all");
    EXPECT_EQ(location[OBJ_BAIT], PLACE_CAIRN_FIELD);
    EXPECT_EQ(place_seen.arg2, 138);
}

TEST_F(Dispatch, DropAllExceptWhatIsNotCarried) {
    carry(OBJ_LIGHT_SOURCE);
    bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_PORTABLE);
    set_location(OBJ_SIGN, PLACE_DEPOSIT);  // the sign: not portable
    EXPECT_EQ(turn("drop all except sign").texts, (texts{{0, 3217, 0}, {STOP_ARG, 3337, 129}}));
}

TEST_F(Dispatch, DropTreasuresSkipsTheLitOnes) {
    // p234 returns at the first counted object that is not lit, so the
    // iteration starts.
    for (int obj : {OBJ_NECKLACE, OBJ_CANDLE}) {
        carry(obj);
        bitmod('s', obj, OFLAG_PORTABLE);
        bitmod('s', obj, OFLAG_SCORING);
    }
    bitmod('s', OBJ_CANDLE, OFLAG_LIGHTABLE);
    value[OBJ_CANDLE] = 2;
    turn("drop treasures");
    EXPECT_EQ(place_seen.arg2, 60);
}

// ---------------------------------------------------------------------------
// The per-command variables and the place procedure.

TEST_F(Dispatch, PerCommandVariablesResetBeforeThePlace) {
    for (int v : per_command) set_ref(v, PLACE_ANNEXE_LANDING);
    turn("north");
    ASSERT_EQ(place_seen.calls, 1);
    EXPECT_EQ(place_seen.vars[0], PLACE_DEPOSIT);
    EXPECT_EQ(place_seen.marks[0], ref_mark);
    EXPECT_EQ(place_seen.vars[1], PLACE_DEPOSIT);
    EXPECT_EQ(place_seen.marks[1], ref_mark);
    for (int i = 2; i < 7; i++) {
        EXPECT_EQ(place_seen.vars[i], 0) << per_command[i];
        EXPECT_NE(place_seen.marks[i], ref_mark) << per_command[i];
    }
}

TEST_F(Dispatch, SpeakingWordReachesThePlaceOnlyWithAMagicWord) {
    procs[WORD_SAY] = probe_word;  // the speaking word itself ends the turn
    for (int v : per_command) set_ref(v, PLACE_ANNEXE_LANDING);
    turn("say hello");
    EXPECT_EQ(place_seen.calls, 0);
    EXPECT_EQ(value[VAR_DROP_PLACE], PLACE_DEPOSIT);  // reset all the same
    EXPECT_EQ(value[VAR_VESSEL], 0);
    turn("say fennoch");
    EXPECT_EQ(place_seen.calls, 1);
}

TEST_F(Dispatch, GoAloneRunsTheGoWordFirst) {
    turn("go");
    EXPECT_EQ(go_seen.calls, 1);
    EXPECT_EQ(place_seen.calls, 0);
}

TEST_F(Dispatch, WordProcedureAfterThePlace) {
    procs[WORD_TAKE] = probe_word;
    set_location(OBJ_LIGHT_SOURCE, PLACE_DEPOSIT);
    const outcome o = turn("take lamp");
    EXPECT_EQ(place_seen.calls, 1);
    EXPECT_EQ(word_seen.calls, 1);
    EXPECT_EQ(o.loop, 1);  // the fallback's stop
}

TEST_F(Dispatch, DirectionWordSetForTheHeading) {
    bitmod('s', PLACE_DEPOSIT, PFLAG_OPEN_AIR);
    carry(OBJ_HEADING);
    set_ref(VAR_DIRECTION_WORD, WORD_LEDGE);
    turn("go north");
    EXPECT_EQ(value[VAR_DIRECTION_WORD], WORD_NORTH);
    turn("look");
    EXPECT_EQ(value[VAR_DIRECTION_WORD], 0);
    EXPECT_NE(*bitword(VAR_DIRECTION_WORD), ref_mark);
}

// ---------------------------------------------------------------------------
// Counters kept across commands.

TEST_F(Dispatch, MagicSequenceFallsBack) {
    procs[WORD_HUSH] = probe_word;  // the word itself breaks the sequence off
    value[VAR_MAGIC_STEP] = 3;
    turn("north");
    EXPECT_EQ(value[VAR_MAGIC_STEP], -1);
    value[VAR_MAGIC_STEP] = 3;
    turn("hush");
    EXPECT_EQ(value[VAR_MAGIC_STEP], 2);
    value[VAR_MAGIC_STEP] = -1;
    turn("hush");
    EXPECT_EQ(value[VAR_MAGIC_STEP], -1);
}

TEST_F(Dispatch, NoviceHintClearedAtTurnTwenty) {
    bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT);
    value[VAR_TURNS] = 20;
    turn("smell");  // ends before the step: the hint stays
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT));
    turn("north");
    EXPECT_FALSE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_NOVICE_HINT));
}

TEST_F(Dispatch, GoWestRemarkedOnTheFifthTimeOnly) {
    const said remark{SAY_ARG | SAY_ARGVAR, 2000, VAR_ARG1};
    for (int k = 1; k <= 6; k++) EXPECT_EQ(turn("go west").texts, k == 5 ? texts{remark} : texts{}) << k;
    EXPECT_FALSE(wording(remark).empty());
}

TEST_F(Dispatch, FinialAnsweredAloneTheFirstTime) {
    // Its text counts the mentions: the first ends the turn, the next two
    // are remarked on and go on as the sceptre, later ones go on silently.
    procs[WORD_TAKE] = probe_word;
    set_location(OBJ_SCEPTRE, PLACE_DEPOSIT);
    const said remark{0, 1384, 0};
    for (int k = 0; k < 4; k++) {
        // Then the word goes on to the last replies: the sceptre's line
        // names it here, so taking it gets the verb's reply to a thing there.
        const said last{STOP | SAY_ARG | SAY_ARGVAR, REPLY_TAKE_SCENERY, VAR_ARG2};
        const texts want = k == 0 ? texts{remark} : k < 3 ? texts{remark, last} : texts{last};
        EXPECT_EQ(turn("take finial").texts, want) << k;
        EXPECT_EQ(place_seen.calls, k) << k;
        if (k > 0) {
            EXPECT_EQ(word_seen.arg2, 147) << k;
        }
    }
}

TEST_F(Dispatch, StoneWordWithBothStonesNear) {
    // Decided after the place procedure: the word procedure sees the stone.
    procs[WORD_DROP] = procs[WORD_TAKE] = probe_word;
    carry(OBJ_HEADING);
    carry(OBJ_SUNSTONE);
    EXPECT_EQ(turn("drop stone").texts, (texts{{STOP, 2818, 0}}));
    set_location(OBJ_SUNSTONE, PLACE_DEPOSIT);
    turn("drop stone");
    EXPECT_EQ(word_seen.arg2, OBJ_HEADING);
    turn("take stone");
    EXPECT_EQ(word_seen.arg2, 100);
    EXPECT_EQ(word_seen.word2, "stone");  // said back as typed
}

// ---------------------------------------------------------------------------
// Describing the place and light.

class Describe : public Dispatch {};

TEST_F(Describe, LightRules) {
    struct {
        std::function<void()> setup;
        bool lit;
    } cases[] = {
        {[] {}, false},
        {[] { carry(OBJ_LIGHT_SOURCE); }, false},  // state 0: off
        {[] {
             set_location(OBJ_LIGHT_SOURCE, PLACE_DEPOSIT);
             value[OBJ_LIGHT_SOURCE] = 2;  // dimmed still lights
         },
         true},
        {[] { bitmod('s', PLACE_DEPOSIT, PFLAG_LIT); }, true},
        {[] {
             set_location(OBJ_SUNSTONE, PLACE_DEPOSIT);
             value[OBJ_SUNSTONE] = 3;
         },
         true},
        {[] {
             set_ref(VAR_HERE, PLACE_HOARD_GALLERY);
             value[OBJ_TRAP] = 1;
         },
         true},
    };
    for (auto &c : cases) {
        fresh();
        bitmod('c', PLACE_DEPOSIT, PFLAG_LIT);
        c.setup();
        p487();
        EXPECT_EQ(bool(::light()), c.lit);
    }
}

TEST_F(Describe, NothingAtTheBetweenPlace) {
    set_ref(VAR_HERE, PLACE_OPEN_SKY);
    EXPECT_EQ(call([] { return p188(num(1)); }).texts, texts{});
}

TEST_F(Describe, ClosedWaysCountedAndNamed) {
    // Counted only with 0; named by their bits otherwise, each as the first
    // (variant 0), a middle one (1) or the last (2) of the list. Bits above
    // 7 are ignored.
    static std::vector<int> variants;
    set_ref(VAR_HERE, PLACE_DUNES_600);
    value[PLACE_DUNES_600] = 0;
    EXPECT_EQ(call([] { return p534(num(2)); }).texts, texts{});
    EXPECT_EQ(value[VAR_RESULT], 0);
    const struct {
        int ways;
        texts named;
        std::vector<int> variants;
    } cases[] = {
        {1 | 8 | 512, {{ARG, 3207, 0}, {ARG, 3207, 3}}, {0, 2}},  // north and south-east
        {1 | 8 | 64, {{ARG, 3207, 0}, {ARG, 3207, 3}, {ARG, 3207, 6}}, {0, 1, 2}},
    };
    for (const auto &c : cases) {
        value[PLACE_DUNES_600] = c.ways;
        EXPECT_EQ(call([] { return p534(num(0)); }).texts, texts{});
        const int count = value[VAR_RESULT];
        EXPECT_EQ(count, int(c.named.size()));
        said_log.clear();
        variants.clear();
        say_hook = [](int q, int r, int a) {
            record_say(q, r, a);
            variants.push_back(value[r]);  // the variant it was said with
        };
        p534(num(count));
        say_hook = record_say;
        EXPECT_EQ(said_log, c.named);
        EXPECT_EQ(variants, c.variants);
    }
    EXPECT_FALSE(wording({ARG, 3207, 3}).empty());
}

TEST_F(Describe, ShiftingPlacesForgetTheyWereVisited) {
    set_ref(VAR_HERE, PLACE_DUNES_600);
    bitmod('s', PLACE_DUNES_600, PFLAG_SHIFTING_EXITS);
    bitmod('s', PLACE_DUNES_600, PFLAG_VISITED);
    p796();
    EXPECT_FALSE(bitest(PLACE_DUNES_600, PFLAG_VISITED));
}

TEST_F(Describe, ObjectsHereInOrder) {
    // A fixture, two loose objects (one a treasure) and the giant.
    set_location(OBJ_SIGN, PLACE_DEPOSIT);
    bitmod('s', OBJ_SIGN, OFLAG_FIXTURE);
    set_location(OBJ_NECKLACE, PLACE_DEPOSIT);
    bitmod('s', OBJ_NECKLACE, OFLAG_SCORING);
    set_location(OBJ_BREAD, PLACE_DEPOSIT);
    set_location(OBJ_GIANT, PLACE_DEPOSIT);
    value[OBJ_PRONOUN] = 5;
    EXPECT_EQ(call(p400).texts, (texts{{0, 1266, 0}, {0, 118, 0}, {0, 129, 0}, {0, 60, 0}, {0, 194, 0}}));
    EXPECT_EQ(value[VAR_RESULT], 2);   // the fixture and the loose one; not the treasure
    EXPECT_EQ(value[OBJ_PRONOUN], 5);  // two loose objects: unchanged
    EXPECT_TRUE(bitest(OBJ_NECKLACE, OFLAG_SEEN));
    location[OBJ_BREAD] = PLACE_OFFSTAGE;
    location[OBJ_GIANT] = PLACE_OFFSTAGE;
    p400();
    EXPECT_EQ(value[OBJ_PRONOUN], 60);  // one loose object, a treasure listed later
}

TEST_F(Describe, SeparatorBeforeTheFirstLooseObjectOnly) {
    // The separator comes when the treasure is met, before the fixture is said.
    set_location(OBJ_NECKLACE, PLACE_DEPOSIT);
    bitmod('s', OBJ_NECKLACE, OFLAG_SCORING);
    set_location(OBJ_SIGN, PLACE_DEPOSIT);
    bitmod('s', OBJ_SIGN, OFLAG_FIXTURE);
    EXPECT_EQ(call(p400).texts, (texts{{0, 1266, 0}, {0, 129, 0}, {0, 60, 0}}));
}

TEST_F(Describe, FollowerKillsOnTheSeventhCall) {
    set_location(OBJ_FOLLOWER, PLACE_DEPOSIT);
    for (int k = 0; k < 6; k++) p392();
    EXPECT_EQ(value[OBJ_FOLLOWER], 6);
    p392();
    EXPECT_EQ(value[OBJ_FOLLOWER], 6);  // the death is called instead
}

// ---------------------------------------------------------------------------
// Shared procedures.

// A word for an object near means the object, and is said back as typed:
// another word for the fuse stays "coil", the door's hinges stay "hinges".
TEST_F(Dispatch, AbbreviationMeansTheObjectNearAndKeepsTheWordTyped) {
    set_location(OBJ_FUSE, PLACE_DEPOSIT);
    parse("take coil");
    p222();
    EXPECT_EQ(value[VAR_ARG2], OBJ_FUSE);
    EXPECT_STREQ(arg2_word, "coil");
    set_location(OBJ_DOOR, PLACE_DEPOSIT);
    parse("push hinges");
    p222();
    EXPECT_EQ(value[VAR_ARG2], OBJ_DOOR);
    EXPECT_STREQ(arg2_word, "hinges");
}

TEST_F(Dispatch, SavedGameListing) {
    // One game and no question: its name is announced and the caller goes
    // on to restore it. Otherwise the names are listed, and without a
    // question pending the player is asked to pick one; with none the
    // turn ends unless a question is pending.
    const struct {
        std::vector<const char *> games;
        int question;
        texts said;         // for games, ahead of the names
        const char *names;  // the listing, null: none
        int loop, question_after;
    } cases[] = {
        {{}, 0, {{ARG, 3380, 0}, {STOP, 1266, 0}}, nullptr, 1, 0},
        {{}, Q_START, {{ARG, 3380, 0}, {0, 3568, 0}, {0, 1266, 0}}, nullptr, 0, Q_START},
        {{"alpha"}, 0, {{SAY_ARG | SAY_ARGVAR, 3205, VAR_ARG2}}, nullptr, 0, 0},
        {{"alpha"}, Q_START, {{ARG, 3380, 1}}, "alpha.", 0, Q_START},
        {{"alpha", "beta"}, 0, {{ARG, 3380, 2}}, "alpha and beta.", 1, Q_SAVED_GAMES},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.games.size() << " games, question " << c.question);
        fresh();
        for (const char *g : c.games) fclose(fopen((std::string(g) + ".orv").c_str(), "w"));
        value[VAR_QUESTION] = c.question;
        const outcome o = call(p928);
        if (c.names) {
            EXPECT_EQ(first(o.texts, c.said.size()), c.said);
            EXPECT_NE(support::Session::pending().find(c.names), std::string::npos) << support::Session::pending();
        } else {
            EXPECT_EQ(o.texts, c.said);
        }
        if (c.games.size() == 1 && !c.question) {
            EXPECT_STREQ(arg2_word, "alpha");
        }
        EXPECT_EQ(o.loop, c.loop);
        EXPECT_EQ(value[VAR_QUESTION], c.question_after);
        if (c.question_after == Q_SAVED_GAMES) {
            EXPECT_EQ(value[VAR_COMMAND_STATUS], 98);  // the answer is taken as typed
        }
        for (const said &t : c.said) EXPECT_FALSE(wording(t).empty()) << "text " << t.text << " is not written";
        for (const char *g : c.games) std::filesystem::remove(std::string(g) + ".orv");
    }
}

TEST_F(Dispatch, ReadWordGetsThePlacesObject) {
    value[VAR_ARG1] = WORD_READ;
    value[VAR_COMMAND_STATUS] = 1;
    p185(ref(OBJ_SIGN));
    EXPECT_EQ(value[VAR_ARG2], OBJ_SIGN);
    EXPECT_EQ(*bitword(VAR_ARG2), ref_mark);
    EXPECT_EQ(value[VAR_COMMAND_STATUS], 2);
    value[VAR_ARG2] = OBJ_NECKLACE;
    p185(ref(OBJ_SIGN));  // two words already: left alone
    EXPECT_EQ(value[VAR_ARG2], OBJ_NECKLACE);
}

TEST_F(Dispatch, PodLeavesForGoodTheSecondTime) {
    value[3304] = 1;
    bitmod('s', PLACE_DEPOSIT, PFLAG_OPEN_AIR);
    set_location(OBJ_POD, PLACE_WARREN_250);
    int32_t seed = 0;
    for (;; seed++) {  // a seed whose first draw lets the pod go
        rseed = seed;
        if (irand(100) >= 80) break;
    }
    rseed = seed;
    p536();
    EXPECT_EQ(location[OBJ_POD], PLACE_HOLDING);
    p536();
    EXPECT_EQ(location[OBJ_POD], PLACE_GONE);
    EXPECT_EQ(value[VAR_PENALTY_POINTS], 5);
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_POD_GONE));
}

}  // namespace
