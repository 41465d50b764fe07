// A game resumed from its autosave says what the uninterrupted game says:
// the texts whose wording follows an entity's state (the hoard's doors
// here) are tied to it again before the first command after the resume,
// and the words of the turn shown again are known as scenery, also to a
// start with one command (-y). A start with nothing to resume is a new
// game, set up as any other, whatever the mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The walkthrough's seed line and its first n commands, then `extra`.
std::string walkthrough_prefix(int n, const std::string &extra) {
    std::ifstream in(std::string(SOURCE_DIR) + "/tests/transcripts/walkthrough.cmd");
    std::string line, out;
    std::getline(in, line);
    out = line + "\n";
    for (int k = 0; k < n && std::getline(in, line);)
        if (line.rfind("REPLY:", 0) == 0) {
            out += line + "\n";
            k++;
        }
    return out + extra;
}

// The output of the program run with `args` in `home`, nothing typed.
std::string run(const std::string &home, const std::string &args) {
    const std::string cmd = "HOME='" + home + "' '" + ZENDRY_BIN + "' -p0 -C " + args + " </dev/null 2>&1";
    FILE *p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (p) pclose(p);
    return out;
}

// The reply to the last command of a transcript.
std::string last_reply(const std::string &out) {
    const size_t at = out.rfind("? look doors");
    return at == std::string::npos ? out : out.substr(at + 12);
}

// A new home of the test's own, for a new player's game.
std::string new_home() {
    char tmpl[] = "/tmp/frame_resume_XXXXXX";
    if (!mkdtemp(tmpl)) return "";
    const std::string home = tmpl;
    fs::create_directories(home + "/fablet");
    std::ofstream(home + "/fablet/fablet.conf") << "BROWSER NONE\r\n";
    return home;
}

// The walkthrough is played through the real program up to the hoard, whose
// doors now stand open; "look doors" is then typed once in the same run,
// and once in the next start, which resumes the game (one command, -y).
TEST(FrameResume, TiedTextsReadTheSameAfterAResume) {
    const int to_the_hoard = 1538;  // the walkthrough's commands up to the hoard, its doors open
    const std::string one = new_home(), two = new_home();
    ASSERT_FALSE(one.empty() || two.empty());

    std::ofstream(one + "/through.cmd") << walkthrough_prefix(to_the_hoard, "REPLY: look doors\n");
    const std::string through = last_reply(run(one, "-n -c" + one + "/through.cmd"));
    ASSERT_NE(through.find("stand open"), std::string::npos) << through;

    std::ofstream(two + "/stop.cmd") << walkthrough_prefix(to_the_hoard, "");
    run(two, "-n -c" + two + "/stop.cmd");
    const std::string resumed = run(two, "-y 'look doors'");
    EXPECT_NE(resumed.find(through.substr(0, through.find('\n', 2))), std::string::npos)
        << "played through:" << through << "\nresumed:\n" << resumed;
    fs::remove_all(one);
    fs::remove_all(two);
}

// The chamber of icicles, reached by the walkthrough's first 85 commands:
// its description names the icicles, which a command started with -y knows
// as scenery just as the console does after the same resume.
TEST(FrameResume, AOneCommandStartKnowsTheWordsOfTheTurnItResumes) {
    const std::string home = new_home();
    ASSERT_FALSE(home.empty());
    std::ofstream(home + "/stop.cmd") << walkthrough_prefix(85, "");
    const std::string played = run(home, "-n -c" + home + "/stop.cmd");
    ASSERT_NE(played.find("hang from the roof like\n icicles"), std::string::npos) << played;
    const std::string once = run(home, "-y 'examine icicles'");
    EXPECT_NE(once.find("cicles\""), std::string::npos) << once;  // the reply names the word, in any variant
    EXPECT_EQ(once.find("understand"), std::string::npos) << once;
    // The turn kept is the command's own: the next start shows it alone.
    const std::string next = run(home, "-y score");
    EXPECT_EQ(next.find("like\n icicles"), std::string::npos) << next;
    EXPECT_NE(next.find("cicles\""), std::string::npos) << next;
    fs::remove_all(home);
}

// With nothing to resume (a new home, or both copies of the autosave
// unreadable and set aside) a start with one command plays it in a new
// game, its world set up: the bare room is lit and the score counts to 770.
TEST(FrameResume, AOneCommandStartWithNothingToResumeIsANewGame) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "both copies unreadable" : "a new home");
        const std::string home = new_home();
        ASSERT_FALSE(home.empty());
        if (unreadable) {
            fs::create_directories(home + "/fablet/zendry");
            for (const char *copy : {"/fablet/zendry/_zendry.orv", "/fablet/zendry/_zendry.orl"})
                std::ofstream(home + copy) << "no game of this game's";
        }
        const std::string first = run(home, "-y look");
        EXPECT_NE(first.find("You are in a bare, quiet room outside time."), std::string::npos) << first;
        EXPECT_EQ(first.find("no light"), std::string::npos) << first;
        const std::string then = run(home, "-y score");
        EXPECT_NE(then.find("out of a possible 770 points"), std::string::npos) << then;
        fs::remove_all(home);
    }
}

}  // namespace
