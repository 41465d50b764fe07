// The game-control words end to end through the real program in the plain
// console, over three runs in one home: a game saved under two names, one
// restored from the list and one deleted, moves undone and redone, the
// layout words, and the program left without quitting; then the game taken
// up again from the autosave and quit; then a new start that offers the
// saved game left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// How often `what` occurs in `text`.
int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// The longest line of the text.
size_t widest(const std::string &text) {
    size_t w = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) w = std::max(w, l.size());
    return w;
}

class WordsControlProcess : public ::testing::Test {
protected:
    std::string home;
    int run_number = 0;

    void SetUp() override {
        char tmpl[] = "/tmp/words_control_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        home = tmpl;
        fs::create_directories(home + "/fablet");
        std::ofstream(home + "/fablet/fablet.conf") << "BROWSER NONE\r\n";
    }
    void TearDown() override { fs::remove_all(home); }

    std::string dir() const { return home + "/fablet/zendry/"; }

    // Plays the typed lines (an empty one is a blank answer) through the
    // program; the end of the lines is the end of its input. A new game is
    // played from a command file with a fixed seed; a game taken up from
    // the autosave reads the lines as typed. Returns the exit status; the
    // output is in `out`.
    int play(const std::vector<std::string> &typed, std::string &out, bool resume = false) {
        const std::string run = home + "/run" + std::to_string(++run_number);
        {
            std::ofstream f(run + ".in");
            if (!resume) f << "Wiz: 1234\n";
            for (const std::string &t : typed) f << (resume ? "" : t.empty() ? "REPLY:" : "REPLY: ") << t << "\n";
        }
        const std::string how = resume ? "<'" + run + ".in'" : "-n -c '" + run + ".in' </dev/null";
        const std::string line = "HOME='" + home + "' '" + ZENDRY_BIN + "' -p0 " + how + " 2>&1";
        out.clear();
        FILE *p = popen(line.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        const int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(WordsControlProcess, SaveRestoreListDeleteUndoSettingsAndTheAutosave) {
    std::string out;
    const int status = play(
        {
            "begin", "no",                 // into play
            "undo on", "yes",              // undo switched on, nothing undone
            "w", "e",                      // woodside and back
            "save trip", "", "",           // saved, and play goes on
            "save camp", "yes", "yes",     // a second name
            "restore",                     // the list, and one of it taken up
            "trip", "yes", "yes",
            "restore camp", "yes", "no",   // taken up, and its file deleted
            "w", "e", "e",                 // three moves: the cottage
            "undo 3", "redo",              // back to the lane, then one move on
            "width 50", "margin 2", "justify", "depth 30",
            "listen",
        },
        out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Undo is now switched on."), std::string::npos) << out;
    EXPECT_EQ(count(out, "Your game is saved."), 2) << out;
    EXPECT_NE(out.find("You have 2 saved games: camp and trip."), std::string::npos) << out;
    EXPECT_EQ(count(out, "Your saved game is restored."), 2) << out;
    EXPECT_NE(out.find("The saved game has been deleted."), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir() + "trip.orv"));
    EXPECT_FALSE(fs::exists(dir() + "camp.orv"));
    EXPECT_FALSE(fs::exists(dir() + "camp.orh"));
    EXPECT_NE(out.find("3 commands are taken back."), std::string::npos) << out;
    EXPECT_NE(out.find("One command is played again."), std::string::npos) << out;
    EXPECT_NE(out.find("The width is now 50."), std::string::npos) << out;
    const std::string after_width = out.substr(out.find("The width is now 50."));
    EXPECT_LE(widest(after_width), 50u) << after_width;
    EXPECT_NE(after_width.find("The text is now justified"), std::string::npos) << after_width;
    EXPECT_TRUE(fs::exists(dir() + "_zendry.orv")) << "left without quitting: the autosave stays";

    // Taken up again from the autosave, at the kernel's own layout (the
    // layout words last for the session: the kernel keeps them nowhere).
    const int resumed = play({"look", "score", "quit", "yes"}, out, true);
    EXPECT_EQ(resumed, 255);
    EXPECT_EQ(out.find("You open your eyes"), std::string::npos) << "resumed, not started again:\n" << out;
    EXPECT_NE(out.find("woodside"), std::string::npos) << "the redone move is kept:\n" << out;
    EXPECT_GT(widest(out), 50u);
    EXPECT_NE(out.find("You scored"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir() + "_zendry.orv")) << "quitting leaves no autosave";

    // A new start offers the saved game left; later the restore word takes
    // the only saved game up without asking which.
    play({"trip", "yes", "yes", "restore", "yes", "yes"}, out);
    EXPECT_NE(out.find("You have one saved game: trip."), std::string::npos) << out;
    EXPECT_EQ(count(out, "Your saved game is restored."), 2) << out;
    EXPECT_NE(out.find("Restoring the saved game \"trip\"."), std::string::npos) << out;
}

// Undo after a resume takes back the commands as the uninterrupted game
// does: the resume itself (the restore's result left in the status word)
// is no step of its own, so the first undo takes back the last command.
TEST_F(WordsControlProcess, UndoAfterAResumeTakesBackTheLastCommands) {
    const std::vector<std::string> played = {"begin", "no", "e", "undo", "yes", "w", "nw", "n"};
    std::string straight, out;
    std::vector<std::string> through = played;
    through.insert(through.end(), {"undo 2", "undo"});
    play(through, straight);
    const size_t at = straight.rfind("undo 2");
    ASSERT_NE(at, std::string::npos) << straight;
    const std::string want = straight.substr(at);
    ASSERT_NE(want.find("You are at the woodside."), std::string::npos) << want;

    fs::remove_all(dir());
    play(played, out);
    play({"undo 2", "undo"}, out, true);
    EXPECT_NE(out.find("2 commands are taken back.\n You are back where you were.\n You are at the woodside."),
              std::string::npos)
        << "played straight through:\n" << want << "\nafter the resume:\n" << out;
    EXPECT_NE(out.find("One command is taken back.\n You are back where you were.\n You are in the lane"),
              std::string::npos)
        << out;
}

// A stop while a question is pending loses no turn and undoes none: the
// next start puts the question again (with the command it asked about),
// and a stop before any command leaves nothing to resume.
TEST_F(WordsControlProcess, AStopAtAQuestionLosesNoTurn) {
    std::string out;
    // Stopped before the first command: the next start is a new game, and
    // says so only once.
    play({}, out, true);
    play({}, out, true);
    EXPECT_EQ(out.find("back where you left it"), std::string::npos) << out;
    EXPECT_NE(out.find("So this will be a new game."), std::string::npos) << out;

    // "begin" ends on the advice question.
    play({"begin"}, out, true);
    play({"no", "undo on", "yes", "score"}, out, true);
    EXPECT_NE(out.find("back where you left it"), std::string::npos) << out;
    EXPECT_EQ(out.find("new game"), std::string::npos) << out;
    EXPECT_EQ(out.find("You open your eyes"), std::string::npos) << out;
    EXPECT_NE(out.find("Would you like a few words of advice"), std::string::npos) << out;
    EXPECT_NE(out.find("Very well. The lane lies before you"), std::string::npos) << out;

    // Death: the question after it comes again, and the death stands; undo
    // then takes back the fatal move and its answer as one command, as in
    // the game played straight through.
    play({"nw", "nw", "cross bridge", "nw", "jump"}, out, true);
    ASSERT_NE(out.find("Shall I try to bring you back?"), std::string::npos) << out;
    play({"yes", "score", "undo 2", "score"}, out, true);
    EXPECT_NE(out.find("Shall I try to bring you back?"), std::string::npos) << out;
    EXPECT_NE(out.find("A warm wind gathers up what is left of you"), std::string::npos) << out;
    EXPECT_NE(out.find("less 10 for deaths"), std::string::npos) << out;
    EXPECT_NE(out.find("You are on the river bluff."), std::string::npos) << out;
    EXPECT_NE(out.find("You have scored 3 out of a possible 770 points"), std::string::npos) << out;

    // A save asked to go ahead: the name typed with it is kept too.
    play({"save camp"}, out, true);
    play({"yes"}, out, true);
    EXPECT_NE(out.find("Your game is saved."), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir() + "camp.orv"));
}

// The same with one command a start (-y): the question the first command
// left pending is the one the second answers.
TEST_F(WordsControlProcess, AOneCommandStartAnswersThePendingQuestion) {
    const auto once = [&](const std::string &command) {
        const std::string line = "HOME='" + home + "' '" + ZENDRY_BIN + "' -p0 -C -y " + command + " </dev/null 2>&1";
        std::string got;
        FILE *p = popen(line.c_str(), "r");
        char buf[4096];
        for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) got.append(buf, n);
        if (p) pclose(p);
        return got;
    };
    once("begin");
    const std::string out = once("no");
    EXPECT_NE(out.find("Very well. The lane lies before you"), std::string::npos) << out;
    EXPECT_EQ(out.find("bare, quiet room"), std::string::npos) << out;
}

// A kept game (an unfinished game that could not be read, kept under a
// name of its own) that cannot be restored either is never deleted: no
// question is asked, and an Enter after it deletes nothing.
TEST_F(WordsControlProcess, AKeptGameIsNeverDeleted) {
    std::string out;
    play({"begin", "no", "w"}, out);
    for (const char *copy : {"_zendry.orv", "_zendry.orl"}) std::ofstream(dir() + copy) << "no game";
    play({"begin", "no", "restore _zendry-unread", "", "look"}, out, true);
    EXPECT_NE(out.find("Your unfinished game could not be read"), std::string::npos) << out;
    EXPECT_NE(out.find("That kept game cannot be read here. It stays in the game's folder as it is"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Delete it?"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir() + "_zendry-unread.orv"));
    EXPECT_TRUE(fs::exists(dir() + "_zendry-unread.orl"));
}

// The undo switch is the player's: a restore of a game saved with undo off
// leaves it on, so the next "undo" takes back a command and asks nothing.
TEST_F(WordsControlProcess, ARestoreKeepsTheUndoSwitch) {
    std::string out;
    play({"begin", "no", "save off1", "yes", "", "", "undo on", "yes", "w", "restore off1", "yes", "yes", "undo"},
         out);
    EXPECT_EQ(count(out, "Do you want to switch undo on?"), 1) << out;
    EXPECT_NE(out.find("One command is taken back.", out.rfind("restore off1")), std::string::npos) << out;
}

}  // namespace
