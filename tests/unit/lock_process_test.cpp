// One game at a time in a game directory, across real processes: while a
// game runs, a second start on the same home says that the game is already
// running there and ends with a non-zero status without touching a file;
// a game killed outright leaves no lock behind.
#include "console_game.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <thread>

using namespace persist_test;

namespace {

// Waits up to ten seconds for `what` to appear in either of two files.
bool wait_for(const std::string &path, const std::string &other, const std::string &what) {
    for (int i = 0; i < 500; i++) {
        if (text_of(path).find(what) != std::string::npos ||
            text_of(other).find(what) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A second start to its end: its exit status and all it printed.
int second_start(const std::string &home, std::string &said) {
    std::string cmd = "HOME=" + home + " FIXTURE_CHAIN=echo " FIXTURE_BIN " -C </dev/null 2>&1";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) said.append(buf, n);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

class LockProcess : public InTempDir {};

TEST_F(LockProcess, SecondGameOnOneHomeIsRefusedUntilTheFirstEnds) {
    const std::string work = dir + "/fablet/zendry";
    Game first(dir, dir + "/first.out");
    ASSERT_GT(first.pid, 0);
    first.type("lamp\n");
    // The autosave of the first turn is written when the game waits again,
    // into whichever of its two copies comes next.
    ASSERT_TRUE(wait_for(work + "/_zendry.orv", work + "/_zendry.orl", "Turn 1: "))
        << text_of(dir + "/first.out");

    // What the second start must leave alone: the first game's files, and a
    // temporary file that any start would otherwise clear away.
    write_file(work + "/_zendry.orv.tmp", {1, 2, 3});
    const std::vector<unsigned char> orv = read_file(work + "/_zendry.orv");
    const auto listing = [&] {
        std::string names;
        for (const auto &e : std::filesystem::directory_iterator(work))
            names += e.path().filename().string() + " " + std::to_string(e.file_size()) + "\n";
        return names;
    };
    const std::string before = listing();

    std::string said;
    int status = second_start(dir, said);
    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("already running in " + work), std::string::npos) << said;
    EXPECT_EQ(said.find("Turn"), std::string::npos) << said;
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(read_file(work + "/_zendry.orv"), orv);

    // Killed outright, the first game leaves no lock: the next start plays,
    // resumes the first game's autosave and clears the temporary file.
    first.kill_hard();
    said.clear();
    EXPECT_EQ(second_start(dir, said), 0) << said;  // the end of its input
    EXPECT_EQ(said.find("already running"), std::string::npos) << said;
    EXPECT_NE(said.find("Turn 1: "), std::string::npos) << said;  // the last turn shown again
    EXPECT_FALSE(exists(work + "/_zendry.orv.tmp"));
}

// A lax lock file (open to others, as an earlier version left it) is
// replaced at the start; starts that race to replace it still let one game
// run, never two: four starts at once, round after round.
TEST_F(LockProcess, StartsThatRaceToReplaceALaxLockLetOneGameRun) {
    const std::string work = dir + "/fablet/zendry", lock = work + "/" + LOCK_NAME;
    std::filesystem::create_directories(work);
    chmod((dir + "/fablet").c_str(), 0700);
    chmod(work.c_str(), 0700);
    for (int round = 0; round < 40; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        unlink(lock.c_str());
        write_file(lock, {});
        chmod(lock.c_str(), 0644);
        for (int k = 0; k < 4; k++) unlink((dir + "/race" + std::to_string(k) + ".out").c_str());
        std::vector<std::unique_ptr<Game>> games;
        for (int k = 0; k < 4; k++)
            games.push_back(std::make_unique<Game>(dir, dir + "/race" + std::to_string(k) + ".out", true));
        // Each either refuses at once or plays and waits for its first command.
        int playing = 0;
        for (int k = 0; k < 4; k++) {
            const std::string out = dir + "/race" + std::to_string(k) + ".out";
            bool refused = false, plays = false;
            for (int i = 0; i < 500 && !refused && !plays; i++) {
                const std::string said = text_of(out);
                refused = said.find("already running") != std::string::npos;
                plays = said.find("? ") != std::string::npos;
                if (!refused && !plays) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_TRUE(refused || plays) << text_of(out);
            playing += plays;
        }
        EXPECT_EQ(playing, 1);
        for (auto &g : games) g->kill_hard();
        if (playing != 1) break;
    }
}

}  // namespace
