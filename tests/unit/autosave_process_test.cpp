// The autosave across processes: a game killed in the middle of play
// resumes from its autosave with the resume notice and the last turn shown
// again, and a game that ends normally leaves no autosave behind; a game
// killed at random moments, again and again, always resumes whole with its
// undo journal; temporary files left by a killed program go at the next
// start; in the browser, the page has its answer before the autosave is
// written.
#include "console_game.h"
#include "persist_support.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using namespace persist_test;

namespace {

class AutosaveProcess : public InTempDir {};

TEST_F(AutosaveProcess, KilledGameResumesAndNormalEndCleansUp) {
    const std::string home = dir, work = dir + "/fablet/zendry/";
    {
        Game g(home, dir + "/first.out");
        ASSERT_GT(g.pid, 0);
        g.type("lamp\nhall\n");  // words of the vocabulary, so that the journal records them
        // The transcript is written with the autosave when the game waits
        // for the third command.
        ASSERT_TRUE(wait_for(work + "_zendry.orl", "Turn 2: ")) << text_of(dir + "/first.out");
        g.kill_hard();
    }
    std::string last = text_of(work + "_zendry.orl");
    last = last.substr(last.find("Turn 2: "));
    last = last.substr(0, last.find('\n'));
    ASSERT_TRUE(exists(work + "_zendry.orv"));
    EXPECT_TRUE(exists(work + "_zendry.orh"));  // the undo journal goes with it

    Game g(home, dir + "/second.out");
    ASSERT_GT(g.pid, 0);
    g.type("lamp\nquit\n\n");
    EXPECT_EQ(g.finish(), 255);
    const std::string out = text_of(dir + "/second.out");
    size_t replay = out.find(last);
    size_t next = out.find("Turn 3: ");
    ASSERT_NE(replay, std::string::npos) << out;
    ASSERT_NE(next, std::string::npos) << out;
    EXPECT_LT(replay, next);
    EXPECT_EQ(out.find("Turn 1:"), std::string::npos) << out;

    // The resume notice comes first, as the game's texts word it.
    set_title();
    zap_text();
    say(0, 3495, 0);
    std::string notice = pending();
    while (!notice.empty() && (notice.back() == '\n' || notice.back() == ' ')) notice.pop_back();
    size_t from = notice.find_first_not_of("\n ");
    if (from != std::string::npos) {
        notice = notice.substr(from, notice.find('\n', from) - from);
        size_t at = out.find(notice);
        EXPECT_NE(at, std::string::npos) << notice << "\n" << out;
        EXPECT_LT(at, replay);
    }

    for (const char *ext : {"orv", "orh", "orl"}) EXPECT_FALSE(exists(work + "_zendry." + ext)) << ext;
}

// The names in a directory.
std::vector<std::string> names_in(const std::string &path) {
    std::vector<std::string> out;
    if (DIR *d = opendir(path.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.') out.push_back(e->d_name);
        closedir(d);
    }
    return out;
}

// The highest turn the game showed ("Turn N: "), 0 for none.
int last_turn_shown(const std::string &out) {
    int last = 0;
    for (size_t at = out.find("Turn "); at != std::string::npos; at = out.find("Turn ", at + 1)) {
        int n = atoi(out.c_str() + at + 5);
        size_t colon = out.find(':', at);
        if (colon != std::string::npos && colon < at + 12 && n > last) last = n;
    }
    return last;
}

// Killed at random moments while it plays as fast as it can (in the middle
// of a turn, of an autosave, of start-up), the game resumes every time from
// a whole autosave no older than the last turn it showed, with the
// transcript of that turn and an undo journal that takes the game back to
// its first turn. The next start leaves no temporary file.
TEST_F(AutosaveProcess, KilledAtRandomMomentsResumesWholeWithItsJournal) {
    const std::string home = dir, work = dir + "/fablet/zendry/";
    std::string lines;
    for (int i = 0; i < 200; i++) lines += i % 2 ? "hall\n" : "lamp\n";
    // Kills fall anywhere from start-up (however long it takes in this
    // build) to some twelve milliseconds of play.
    auto started = std::chrono::steady_clock::now();
    Game(home, dir + "/idle.out", true).finish();
    const int startup = int(std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - started).count());
    std::mt19937 rng(20310609);
    std::uniform_int_distribution<int> micros(0, startup + 12000);
    int resumed_turns = 0;
    for (int round = 0; round < 120; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string out = dir + "/round.out";
        Game g(home, out);
        ASSERT_GT(g.pid, 0);
        g.type(lines);
        std::this_thread::sleep_for(std::chrono::microseconds(micros(rng)));
        g.kill_hard();
        const int shown = last_turn_shown(text_of(out));

        ASSERT_EQ(chdir(work.c_str()), 0);
        memset(&IMAGE, 0, sizeof IMAGE);
        forget_journal();
        set_transcript("", 0);
        value[0] = 0;
        special(SPECIAL_AUTORESTORE, &value[0]);
        const bool resumed = value[0] == SPECIAL_AUTORESTORE;
        const int turn = resumed ? value[1200] : 0;
        EXPECT_GE(turn, shown);
        EXPECT_GE(turn, resumed_turns) << "an older game came back";
        if (resumed) {
            EXPECT_NE(autosave_transcript().find("Turn " + std::to_string(turn) + ": "), std::string::npos)
                << autosave_transcript();
            if (turn >= 2) {
                ASSERT_NE(diffs, nullptr) << "the journal was dropped at turn " << turn;
                value[KV_ARG2] = 3;  // undo all
                undo();
                EXPECT_EQ(value[1200], 0) << "the journal does not lead back to the first turn";
            }
        }
        resumed_turns = turn;
        ASSERT_EQ(chdir(start.c_str()), 0);

        // A start that plays nothing (a new game, no input) leaves no
        // temporary file of the kill behind, and the autosave as it was.
        Game idle(home, dir + "/idle.out", true);
        EXPECT_EQ(idle.finish(), 0);
        for (const std::string &n : names_in(work))
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".tmp") == 0) ADD_FAILURE() << "left: " << n;
    }
    EXPECT_GT(resumed_turns, 0);

    Game g(home, dir + "/last.out");
    g.type("lamp\nquit\n\n");
    EXPECT_EQ(g.finish(), 255);
    EXPECT_TRUE(names_in(work).empty()) << names_in(work).front();
}

// Killed between making the first copy of a new game and writing it (the
// second write of the game's files, after the journal's log is begun), the
// game leaves an empty copy: the next start is a new game, with not a word
// of an unreadable one, and nothing kept aside.
TEST_F(AutosaveProcess, KilledBeforeTheFirstCopyIsWrittenStartsAfresh) {
    if (system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace here";
    const std::string work = dir + "/fablet/zendry/";
    const std::string killed = "printf 'lamp\\nhall\\n' | HOME=" + dir +
                               " FIXTURE_CHAIN=echo strace -o /dev/null -e inject=pwrite64:signal=SIGKILL:when=2 "
                               FIXTURE_BIN " -n -C >" + dir + "/killed.out 2>&1";
    ASSERT_NE(system(killed.c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat((work + "_zendry.orv").c_str(), &st), 0);
    ASSERT_EQ(st.st_size, 0);

    Game g(dir, dir + "/next.out");
    ASSERT_GT(g.pid, 0);
    g.type("lamp\n");
    EXPECT_EQ(g.finish(), 0);
    const std::string out = text_of(dir + "/next.out");
    EXPECT_EQ(out.find("Unreadable"), std::string::npos) << out;
    EXPECT_NE(out.find("Turn 1: lamp"), std::string::npos) << out;
    for (const std::string &n : names_in(work)) EXPECT_EQ(n.find("unread"), std::string::npos) << n;
}

// Temporary files of the game's own kinds go at start; other files stay.
TEST_F(AutosaveProcess, StaleTemporariesGoAtStart) {
    const std::string work = dir + "/fablet/zendry/";
    std::filesystem::create_directories(work);
    const std::vector<std::string> stale = {"_zendry.orv.tmp", "_zendry.orh.tmp", "_zendry.orl.tmp",
                                            "_zendry.orp.tmp", "castle.orv.tmp",  "castle.orh.tmp"};
    const std::vector<std::string> kept = {"castle.orv", "notes.tmp", "castle.orx.tmp", "orv.tmp"};
    for (const auto &n : stale) write_file(work + n, {'x'});
    for (const auto &n : kept) write_file(work + n, {'x'});
    Game g(dir, dir + "/out", true);
    g.type("quit\n\n");
    EXPECT_EQ(g.finish(), 255);
    for (const auto &n : stale) EXPECT_FALSE(exists(work + n)) << n;
    for (const auto &n : kept) EXPECT_TRUE(exists(work + n)) << n;
}

// What the console said, its lines as the console wrapped them joined
// into one, its margins dropped.
std::string one_line(const std::string &said) {
    std::string out;
    for (char ch : said) {
        if (ch == '\n' || ch == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

// A start to its end, given `input`, within `seconds`: its exit status (-1
// when it had to be killed) and all it said in `out`.
int start_within(const std::string &home, const std::string &input, int seconds, std::string &out) {
    const std::string path = home + "/start.out";
    Game g(home, path);
    g.type(input);
    close(g.input);
    int status = 0;
    for (int waited = 0; waited < seconds * 50; waited++) {
        if (waitpid(g.pid, &status, WNOHANG) == g.pid) {
            out = text_of(path);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(g.pid, SIGKILL);
    waitpid(g.pid, nullptr, 0);
    out = text_of(path);
    return -1;
}

// A start reads only plain files of a bounded size: a pipe put at any of
// the autosave's names never holds it up, a journal far larger than any
// the game writes is not read (its size is looked at, not its bytes), and
// what could not be read is set aside with the real reason told, once: the
// next start plays on as if it had never been there.
TEST_F(AutosaveProcess, AStartIsNeverHeldUpByFilesOfTheWrongKindOrSize) {
    const std::string work = dir + "/fablet/zendry/";
    const struct {
        const char *what, *name;
        void (*plant)(const std::string &);
        const char *told;
        const char *played = "lamp\nhall\n";
    } cases[] = {
        {"a pipe for the game", "_zendry.orv", [](const std::string &p) { mkfifo(p.c_str(), 0600); },
         "(Unreadable foreign: kept as \"_zendry-unread\".)", "lamp\n"},
        {"a pipe for its copy", "_zendry.orl", [](const std::string &p) { mkfifo(p.c_str(), 0600); },
         "there is something it did not write: it is not a plain file."},
        {"a pipe for the journal", "_zendry.orh", [](const std::string &p) { mkfifo(p.c_str(), 0600); },
         "(The record of your moves for undo could not be read: it is not a plain file. It is kept in the "
         "game's folder as \"_zendry-unread.orh\""},
        {"a journal of 255 MiB", "_zendry.orh",
         [](const std::string &p) {
             unlink(p.c_str());
             int fd = open(p.c_str(), O_WRONLY | O_CREAT, 0600);
             (void)!ftruncate(fd, off_t(255) << 20);
             close(fd);
         },
         "could not be read: it is larger than any file the game writes."},
        {"a journal of 3 GiB", "_zendry.orh",
         [](const std::string &p) {
             unlink(p.c_str());
             (void)!truncate(std::string(p).c_str(), 0);
             int fd = open(p.c_str(), O_WRONLY | O_CREAT, 0600);
             (void)!ftruncate(fd, off_t(3) << 30);
             close(fd);
         },
         "could not be read: it is larger than any file the game writes."},
        {"a journal that is a link to an endless device", "_zendry.orh",
         [](const std::string &p) { (void)!symlink("/dev/zero", p.c_str()); },
         "could not be read: it is a link."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir + "/fablet");
        std::string out;
        ASSERT_EQ(start_within(dir, c.played, 20, out), 0) << out;
        unlink((work + c.name).c_str());
        c.plant(work + c.name);

        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(start_within(dir, "lamp\n", 10, out), 0) << out;
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        EXPECT_NE(one_line(out).find(c.told), std::string::npos) << out;
        EXPECT_EQ(out.find("No such file"), std::string::npos) << out;

        ASSERT_EQ(start_within(dir, "lamp\n", 10, out), 0) << out;
        EXPECT_EQ(out.find("could not be read"), std::string::npos) << out;
        EXPECT_EQ(out.find("can't be kept"), std::string::npos) << out;
        EXPECT_EQ(out.find("Unreadable"), std::string::npos) << out;
    }
    std::filesystem::remove_all(dir + "/fablet");
}

// One request to the game's listener, as the page sends it; the answer, or
// what came before ms passed without more.
std::string ask_page(int port, const std::string &target, int ms) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    if (connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        close(s);
        return "<no connection>";
    }
    std::string req = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    (void)!send(s, req.data(), req.size(), MSG_NOSIGNAL);
    std::string out;
    char buf[4096];
    for (;;) {
        pollfd p = {s, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) {
            out += "<no answer yet>";
            break;
        }
        ssize_t n = read(s, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, size_t(n));
    }
    close(s);
    return out;
}

// In the browser, as in the console, the autosave is written before the
// turn's answer is sent: here the autosave's first copy is a named pipe,
// which is no file the game writes, and the player is told so in the answer
// to the very turn that could not be kept.
TEST_F(AutosaveProcess, BrowserAnswerTellsOfItsOwnAutosave) {
    const std::string work = dir + "/fablet/zendry/", url_file = dir + "/url";
    std::filesystem::create_directories(work);
    ASSERT_EQ(mkfifo((work + "_zendry.orv").c_str(), 0644), 0);  // the copy written first
    const std::string browser = std::string("-B") + SOURCE_DIR + "/tests/browser/hand-over.sh";
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open((dir + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("HOME", dir.c_str(), 1);
        setenv("E2E_URL_FILE", url_file.c_str(), 1);
        setenv("FIXTURE_CHAIN", "echo", 1);
        execl(FIXTURE_BIN, FIXTURE_BIN, "-n", browser.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    ASSERT_TRUE(wait_for(url_file, "http://"));
    const std::string url = text_of(url_file);
    const int port = atoi(url.c_str() + url.find(':', 7) + 1);
    std::string page = url.substr(url.find('/', 7));
    page = page.substr(0, page.find('\n'));  // the page's address, with the run's secret
    ask_page(port, page, 3000);
    ask_page(port, page + "?status=0xS", 3000);

    const std::string first = ask_page(port, page + "?status=1xlamp", 3000);
    EXPECT_NE(first.find("Turn 1: "), std::string::npos) << first;
    EXPECT_NE(first.find("progress can't be kept"), std::string::npos) << first;
    ask_page(port, page + "?status=3xquit", 3000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace
