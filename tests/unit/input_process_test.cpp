// Command input: replaying a command file inside the kernel (the "REPLY:"
// lines, the hand-back at "INTERACT", the echo, the browser replay's word
// feed, the autosave and transcript at a turn boundary), then whole runs of
// the fixture program: a logged session replayed with the same output, a
// command file of another version, and the end of input.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "input.h"
#include "persist.h"
#include "startup.h"
#include "state.h"
#include "text.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string, which
// the tests then compare against.
std::string slurp(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes in binary mode so that bytes such as "\r\n" and "\x17" reach the file exactly as written;
// any existing file is truncated.
void spit(const std::string &path, const std::string &text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// mkdtemp fills in the X's of the local array in place, and the string is built from it. A failure
// is recorded by EXPECT_NE, but the test keeps going.
std::string fresh_dir() {
    char dir[] = "/tmp/inputtestXXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    return dir;
}

// ---------------------------------------------------------------- in-kernel

const char *console_lines[6];
// Index of the next scripted console line. Each test resets it to 0 before its first read.
int console_next;
// Stands in as line_source and hands out console_lines in order, adding the newline a typed line
// carries. A nullptr ends the script, and reading past it aborts because the test could only hang
// or read garbage.
int from_list(char *buf, int size) {
    const char *l = console_lines[console_next];
    if (!l) {
        ADD_FAILURE() << "console read past the script";
        std::abort();
    }
    console_next++;
    std::snprintf(buf, size_t(size), "%s\n", l);
    return 1;
}

// Each test runs with a fresh temporary directory as its working directory, so files such as
// _fixture.orv land there. Console output goes to a temporary file, and console reads come from
// the script.
struct Input : ::testing::Test {
    std::string dir;
    char buf[COMLINE_SIZE];
    void SetUp() override {
        ASSERT_EQ(set_title(), 0);
        dir = fresh_dir();
        ASSERT_EQ(chdir(dir.c_str()), 0);
        kernel_reset();
        std::snprintf(truname, sizeof truname, "_fixture");
        autoname = truname;
        console_out = std::tmpfile();
        console_next = 0;
        line_source = from_list;
        tree_free();
        word_buf = btinit(nullptr);
    }
    void TearDown() override {
        line_source = nullptr;
        if (com_file) std::fclose(com_file);
        com_file = nullptr;
        std::fclose(console_out);
        console_out = stdout;
        zap_text();
    }
    // Writes the text as a command file and opens it as com_file, which get_input reads before it
    // turns to the console.
    void replay(const std::string &text) {
        spit("replay.cmd", text);
        com_file = std::fopen("replay.cmd", "rb");
        ASSERT_NE(com_file, nullptr);
    }
};

// Only REPLY: lines are taken; "You are here." and " ? " are passed over. In the second command,
// "\x17" becomes a blank and "\r\n" is dropped. INTERACT closes com_file, and the console line
// that follows keeps its newline, unlike the replayed ones.
TEST_F(Input, ReplayTakesReplyLinesAndHandsBackAtTheTrailer) {
    mode = MODE_PLAIN;
    replay("You are here.\nREPLY:\nREPLY: take\x17sword\r\n ? \nREPLY: wait\nINTERACT\nREPLY: never\n");
    console_lines[0] = "live";
    console_lines[1] = nullptr;
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_STREQ(buf, "");  // a bare REPLY: is an empty line
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_STREQ(buf, " take sword");  // the blank after the colon stays
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_STREQ(buf, " wait");
    get_input(buf, COMLINE_SIZE - 1);  // the trailer: the player types again
    EXPECT_STREQ(buf, "live\n");
    EXPECT_EQ(com_file, nullptr);
}

// The "Wiz: 3" line is passed over, and a last line with no newline is still taken. End of file
// then falls through to the console.
TEST_F(Input, ReplayWithoutTrailerEndsAtEndOfFile) {
    mode = MODE_PLAIN;
    replay("Wiz: 3\nREPLY: look");
    console_lines[0] = "live";
    console_lines[1] = nullptr;
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_STREQ(buf, " look");
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_STREQ(buf, "live\n");
}

// In console mode the replayed command is echoed as a query span into text_buf. The echo closes
// the current chunk div and opens the next one.
TEST_F(Input, ConsoleEchoOfAReplayedCommandIsMarkup) {
    mode = MODE_CONSOLE;
    replay("REPLY: take sword\n");
    get_input(buf, COMLINE_SIZE - 1);
    std::string expect = std::string("\x17" "br /\x16\x17" "span class=\"query\"\x16? take sword\x17/span\x16") +
                         "\x17/div\x16\n\x17" "div name=\"chunk\"\x16";
    EXPECT_EQ(std::string(text_buf), expect);
    mode = MODE_PLAIN;
}

TEST_F(Input, BrowserReplayFeedsTheWordTree) {
    mode = MODE_BROWSER;
    // With last_here equal to here, this counts as no move, so the tree keeps what it was fed.
    value[KV_HERE] = last_here = 195;
    replay("REPLY: look\nREPLY: look\n");
    outstr("A tapestry hangs here.");
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_NE(btfind(word_buf, "tapestry"), 0);
    // The player moves: the tree is emptied and only the new text fed.
    tree_reset();
    // The place changes after tree_reset, so only "A mirror." is fed at the next read.
    value[KV_HERE] = 196;
    outstr("A mirror.");
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_EQ(btfind(word_buf, "tapestry"), 0);
    EXPECT_NE(btfind(word_buf, "mirror"), 0);
    mode = MODE_PLAIN;
}

// The autosave at a turn boundary: after a turn with output, once the run
// has a game to keep (a command read, or a game resumed), and also while a
// question is pending, with the command the answer may bring back.
TEST_F(Input, AutosaveAndTranscriptOnlyAfterATurnWithOutput) {
    // Trace: "Enough." comes before any command is kept, so nothing is saved. Reading "a" gives
    // the run a game, but "abc" is too short. "Shall I?" then saves the pending question along
    // with the stored prompt and arguments, so the later changes are undone by the restore.
    mode = MODE_PLAIN;
    console_lines[0] = "a";
    console_lines[1] = "b";
    console_lines[2] = "c";
    console_lines[3] = "d";
    console_lines[4] = nullptr;
    game_to_keep = false;  // a new run: its opening is said again by the next start
    outstr("Enough.");
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_NE(access("_fixture.orv", F_OK), 0);
    outstr("abc");  // three characters: no autosave
    get_input(buf, COMLINE_SIZE - 1);
    EXPECT_NE(access("_fixture.orv", F_OK), 0);
    value[KV_HERE] = value[KV_THERE] = FIRST_PLACE;  // where every game starts: a state a resume takes
    value[KV_QUESTION] = 9;  // a question pending: kept with the game
    value[KV_COMMAND_STATUS] = 2;
    value[KV_ARG1] = 750;
    value[KV_ARG2] = -2;
    snprintf(arg2_word, WORD_SIZE, "camp");
    int32_t prompt = 1432;
    // Stores the prompt together with the command status, arguments and arg2 word, which the
    // autosave then carries; 'R' below reads them back.
    input_store('S', &prompt);
    outstr("Shall I?");
    get_input(buf, COMLINE_SIZE - 1);
    value[KV_QUESTION] = 0;
    snprintf(arg2_word, WORD_SIZE, "other");
    prompt = 0;
    input_store('S', &prompt);
    int32_t v = 0;
    // Restores the autosave in place: the question, the transcript of the saved turn and the
    // stored input all return.
    special(SPECIAL_AUTORESTORE, &v);
    EXPECT_EQ(v, SPECIAL_AUTORESTORE);
    EXPECT_EQ(value[KV_QUESTION], 9);
    EXPECT_EQ(autosave_transcript(), "Shall I?");
    input_store('R', &prompt);
    EXPECT_EQ(prompt, 1432);
    EXPECT_EQ(value[KV_COMMAND_STATUS], 2);
    EXPECT_STREQ(arg2_word, "camp");
}

TEST_F(Input, LineEndsInANewlineAndPromptIsRebuilt) {
    mode = MODE_PLAIN;
    // A static string so the pointer kept in console_lines stays valid beyond this statement.
    static std::string longer(5000, 'x');
    console_lines[0] = longer.c_str();
    console_lines[1] = nullptr;
    char small[12];
    Margin = 3;
    if (prompt_line) prompt_line[0] = 0;
    log_file = std::tmpfile();
    // A buffer of 12 keeps 10 typed bytes, the newline and the terminator; the rest of the
    // 5000-byte line is dropped.
    get_input(small, int(sizeof small));
    EXPECT_STREQ(small, "xxxxxxxxxx\n");
    std::rewind(log_file);
    char logged[64] = {};
    size_t n = std::fread(logged, 1, sizeof logged - 1, log_file);
    // The log holds the prompt rebuilt with Margin blanks before "? ", the REPLY line cut as the
    // caller saw it, and a blank line.
    EXPECT_EQ(std::string(logged, n), "   ? \nREPLY: xxxxxxxxxx\n\n");
    std::fclose(log_file);
    log_file = nullptr;
    Margin = 1;

    // A line cut inside a character ends before that character.
    struct {
        // Ten bytes fit. Nine x's plus the two-byte é make 11, so é is dropped whole. Eight x's
        // plus é make exactly 10 and are kept.
        const char *typed, *kept;
    } cuts[] = {
        {"xxxxxxxxx\xC3\xA9", "xxxxxxxxx\n"},
        {"xxxxxxxx\xC3\xA9x", "xxxxxxxx\xC3\xA9\n"},
        {"xxxxxxxx\xE2\x82\xAC", "xxxxxxxx\n"},
        {"xxxxxxx\xF0\x9F\x98\x80", "xxxxxxx\n"},
        {"xxxxxx\xF0\x9F\x98\x80x", "xxxxxx\xF0\x9F\x98\x80\n"},
    };
    for (const auto &c : cuts) {
        console_lines[0] = c.typed;
        console_lines[1] = nullptr;
        console_next = 0;
        get_input(small, int(sizeof small));
        EXPECT_STREQ(small, c.kept) << c.typed;
    }
}

// ---------------------------------------------------------------- whole runs

struct Outcome {
    int status;
    std::string out;
};

// Runs the fixture binary through the shell with HOME set to the directory, stdin taken from a
// file, and stdout and stderr together in stdout.txt. A run that does not exit normally gives
// status -1.
Outcome run(const std::string &home, const std::string &args, const std::string &input) {
    spit(home + "/stdin.txt", input);
    std::string cmd = "cd " + home + " && HOME=" + home + " FIXTURE_CHAIN=echo timeout 20 " FIXTURE_BIN " " + args +
                      " < " + home + "/stdin.txt > " + home + "/stdout.txt 2>&1";
    int st = std::system(cmd.c_str());
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(home + "/stdout.txt")};
}

// Keeps, for each line containing `what`, the part from its first occurrence onwards, so prompts
// or margins before it do not matter.
std::vector<std::string> lines_with(const std::string &text, const std::string &what) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l.find(what) != std::string::npos) found.push_back(l.substr(l.find(what)));
    return found;
}

TEST(Process, LoggedSessionReplaysWithTheSameOutput) {
    std::string home = fresh_dir();
    // "drop key; wait" is one input line and one REPLY line, but it plays as two turns.
    Outcome one = run(home, "-C -n -l " + home + "/one.log", "take sword\nwait\ndrop key; wait\n");
    EXPECT_EQ(one.status, 0);  // end of input
    std::string log = slurp(home + "/one.log");
    std::vector<std::string> turns = lines_with(one.out, "Turn ");
    EXPECT_EQ(turns, (std::vector<std::string>{"Turn 1: take sword", "Turn 2: wait", "Turn 3: drop key",
                                                "Turn 4: wait"}));
    EXPECT_EQ(lines_with(log, "REPLY:"),
              (std::vector<std::string>{"REPLY: take sword", "REPLY: wait", "REPLY: drop key; wait"}));
    // The log ends with INTERACT and a rule of 39 "*-" pairs closed by "*", so replaying it hands
    // back to the player.
    std::string trailer = "\nINTERACT\n";
    for (int i = 0; i < 39; i++) trailer += "*-";
    trailer += "*\n";
    ASSERT_GE(log.size(), trailer.size());
    EXPECT_EQ(log.substr(log.size() - trailer.size()), trailer);

    // Replaying the first log with empty stdin must give the same turns. The log's first line
    // carries the seed.
    Outcome two = run(home, "-C -c " + home + "/one.log -l " + home + "/two.log", "");
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(lines_with(two.out, "Turn "), turns);
    std::string log2 = slurp(home + "/two.log");
    EXPECT_EQ(log2.substr(0, log2.find('\n')), log.substr(0, log.find('\n')));  // the same seed
    EXPECT_EQ(lines_with(log2, "Turn "), turns);
}

TEST(Process, ReplayHandsBackToThePlayer) {
    std::string home = fresh_dir();
    // The "Wiz: 77" header supplies the seed shown on the new log's first line. Input from stdin
    // resumes after INTERACT.
    spit(home + "/cmds", "Wiz: 77\nREPLY:\nOutput to pass over\nREPLY: take\x17sword\nINTERACT\nREPLY: never\n");
    Outcome r = run(home, "-C -c cmds -l " + home + "/log", "wait\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines_with(r.out, "Turn "), (std::vector<std::string>{"Turn 1: take sword", "Turn 2: wait"}));
    std::string log = slurp(home + "/log");
    EXPECT_EQ(log.substr(0, log.find('\n')), "Zendry 4.17, 09 Jun 2031: 77");
    // The "\x17" read from the command file is not written to the new log.
    EXPECT_EQ(log.find('\x17'), std::string::npos);
}

TEST(Process, CommandFileOfAnotherVersionIsRefused) {
    std::string home = fresh_dir();
    // A header naming another version ends the run with status 1 before any turn is played.
    spit(home + "/old.log", "Zendry 4.16, 01 Jan 2030: 5\nREPLY: wait\n");
    Outcome r = run(home, "-C -c old.log", "wait\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("old.log: wrong questry version!\n"), std::string::npos) << r.out;
    EXPECT_TRUE(lines_with(r.out, "Turn ").empty());
    Outcome missing = run(home, "-C -c nothing.log", "wait\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Sorry, unable to open command file 'nothing.log'!"), std::string::npos);
}

TEST(Process, OneCommandRunGetsItsQuotesReplaced) {
    std::string home = fresh_dir();
    // With -y, the run plays the single command given on its command line. The logged line shows
    // the quotes replaced by blanks, and the turn shows the command with those blanks gone.
    Outcome r = run(home, "-l " + home + "/log -y take '\"sword\"'", "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines_with(slurp(home + "/log"), "REPLY:"), (std::vector<std::string>{"REPLY:  take  sword "}));
    EXPECT_EQ(lines_with(r.out, "Turn "), (std::vector<std::string>{"Turn 1: take sword"}));
}

}  // namespace
