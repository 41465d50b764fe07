// An ending told is final: once the game has said its end and waits at the
// closing pause, its autosave is gone already, so that a hang-up or a kill
// at the pause (the terminal closed, the window killed) does not bring the
// ended game back at the next start.
#include "console_game.h"
#include "persist_support.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

using namespace persist_test;

namespace {

class EndingProcess : public InTempDir {};

TEST_F(EndingProcess, AnEndingToldIsNotUndoneByAHangUpOrAKillAtThePause) {
    const std::string work = dir + "/fablet/zendry/";
    for (int sig : {SIGHUP, SIGKILL, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        std::filesystem::remove_all(dir + "/fablet");
        {
            Game g(dir, dir + "/played.out");
            ASSERT_GT(g.pid, 0);
            g.type("lamp\nquit\n");
            // The last turn is shown when the game waits at its pause.
            ASSERT_TRUE(wait_for(dir + "/played.out", "Turn 2: quit")) << text_of(dir + "/played.out");
            for (const char *ext : {"orv", "orl", "orh"}) EXPECT_FALSE(exists(work + "_zendry." + ext)) << ext;
            kill(g.pid, sig);
            waitpid(g.pid, nullptr, 0);
            close(g.input);
        }
        Game again(dir, dir + "/again.out");
        ASSERT_GT(again.pid, 0);
        EXPECT_EQ(again.finish(), 0);
        const std::string out = text_of(dir + "/again.out");
        EXPECT_EQ(out.find("(Resumed.)"), std::string::npos) << out;
        EXPECT_EQ(out.find("Turn"), std::string::npos) << out;
    }
}

}  // namespace
