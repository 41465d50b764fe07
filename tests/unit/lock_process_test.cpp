// One game at a time in a game directory, across real processes: while a
// game runs, a second start on the same home says that the game is already
// running there and ends with a non-zero status without touching a file;
// a game killed outright leaves no lock behind.
#include "console_game.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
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

// Starts `n` games at once on the home; each either refuses at once or
// plays and waits for its first command. How many play (each is killed
// after), and what the first that did neither said.
int race(const std::string &dir, int n, std::string &stuck) {
    std::vector<std::unique_ptr<Game>> games;
    for (int k = 0; k < n; k++) {
        unlink((dir + "/race" + std::to_string(k) + ".out").c_str());
        games.push_back(std::make_unique<Game>(dir, dir + "/race" + std::to_string(k) + ".out", true));
    }
    int playing = 0;
    for (int k = 0; k < n; k++) {
        const std::string out = dir + "/race" + std::to_string(k) + ".out";
        bool refused = false, plays = false;
        for (int i = 0; i < 500 && !refused && !plays; i++) {
            const std::string said = text_of(out);
            refused = said.find("already running") != std::string::npos;
            plays = said.find("? ") != std::string::npos;
            if (!refused && !plays) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!refused && !plays && stuck.empty()) stuck = text_of(out) + "<";
        playing += plays;
    }
    for (auto &g : games) g->kill_hard();
    return playing;
}

// Whatever stands at the lock's name that is not the player's own lock
// file is passed over, left as it is, and the lock taken under the next
// name, the same for every start, however many race: a lax lock file (open
// to others, as an earlier version left it), a link (to a file of the
// player's, which is left as it was, or to nothing), a folder, a pipe.
// Four starts at once, round after round: one game runs, never two, never
// none.
TEST_F(LockProcess, StartsPastWhatStandsAtTheLocksNameLetOneGameRun) {
    const std::string work = dir + "/fablet/zendry", lock = work + "/" + LOCK_NAME, mine = dir + "/mine";
    std::filesystem::create_directories(work);
    chmod((dir + "/fablet").c_str(), 0700);
    chmod(work.c_str(), 0700);
    write_file(mine, {'x'});
    const char *kinds[] = {"lax file", "link", "dangling link", "folder", "pipe"};
    for (const char *kind : kinds) {
        std::filesystem::remove_all(lock);
        const std::string k = kind;
        if (k == "lax file") {
            write_file(lock, {});
            chmod(lock.c_str(), 0644);
        } else if (k == "link") {
            ASSERT_EQ(symlink(mine.c_str(), lock.c_str()), 0);
        } else if (k == "dangling link") {
            ASSERT_EQ(symlink((dir + "/nowhere").c_str(), lock.c_str()), 0);
        } else if (k == "folder") {
            ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
            write_file(lock + "/kept", {'x'});
        } else {
            ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
        }
        struct stat was;
        ASSERT_EQ(lstat(lock.c_str(), &was), 0);
        for (int round = 0; round < 12; round++) {
            SCOPED_TRACE(k + ", round " + std::to_string(round));
            unlink((lock + "-2").c_str());
            std::string stuck;
            const int playing = race(dir, 4, stuck);
            EXPECT_EQ(playing, 1) << stuck;
            EXPECT_EQ(read_file(mine), std::vector<unsigned char>{'x'});
            EXPECT_FALSE(exists(dir + "/nowhere"));
            struct stat st;
            ASSERT_EQ(lstat(lock.c_str(), &st), 0);
            EXPECT_TRUE(st.st_ino == was.st_ino && st.st_mode == was.st_mode) << "left as it was";
            ASSERT_EQ(lstat((lock + "-2").c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & 077) == 0);
            if (playing != 1) return;
        }
    }
}

// Another account that opened the game's folder while others could can
// keep it open, and lock it, for as long as it likes: the start neither
// waits for that lock nor lets two games run.
TEST_F(LockProcess, ALockOnTheGamesFolderHoldsNoStartUp) {
    const std::string work = dir + "/fablet/zendry";
    std::filesystem::create_directories(work);
    const int held = open(work.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    for (int round = 0; round < 10; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto begun = std::chrono::steady_clock::now();
        std::string stuck;
        const int playing = race(dir, 2, stuck);
        EXPECT_EQ(playing, 1) << stuck;
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(1500));
        if (playing != 1) break;
    }
    close(held);
}

}  // namespace
