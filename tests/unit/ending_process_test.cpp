// An ending told is final: once the game has said its end and waits at the
// closing pause, its autosave is gone already, so that a hang-up or a kill
// at the pause (the terminal closed, the window killed) does not bring the
// ended game back at the next start; nor does a kill at any moment while
// its files are removed.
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

// The ending's first step makes it final: after a kill at any step of
// removing the autosave's files, whatever is left of them, the next start
// begins a new game (and leaves no file of the ended one). Only a kill
// before the first step, before the end is told, finds the game.
TEST_F(EndingProcess, AKillAtAnyStepOfTheEndingBringsNothingBack) {
    for (int steps = 0;; steps++) {
        SCOPED_TRACE(std::to_string(steps) + " steps of the ending done");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        forget_autosave_files();
        fill_image(3);
        value[KV_ARG1] = value[KV_ARG2] = -1;
        save_changes();
        for (int t = 0; t < 2; t++) {
            value[1300] += 1;
            save_changes();
            set_transcript("Turn.", 5);
            ASSERT_EQ(autosave(), 0);
        }
        ASSERT_TRUE(exists("_zendry.orv") && exists("_zendry.orl") && exists("_zendry.orh"));
        limit_removals(steps);
        retire_autosave();
        limit_removals(-1);
        const bool ended = std::filesystem::is_empty(dir);  // the ending went through

        // The next start.
        forget_autosave_files();
        end_ending();
        fill_image(4);
        int32_t r = -9;
        special(SPECIAL_AUTORESTORE, &r);
        if (steps == 0) {
            EXPECT_EQ(r, SPECIAL_AUTORESTORE);  // nothing of the ending was done
            continue;
        }
        EXPECT_EQ(r, -9) << "the ended game came back";
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file of the ended game was left";
        if (ended) break;
    }
}

// The same through the program: a start that finds the ending's first step
// done (the rest of the game's files still there) begins a new game.
TEST_F(EndingProcess, AStartFindsAnEndingBegunAndBeginsANewGame) {
    const std::string work = dir + "/fablet/zendry/";
    {
        Game g(dir, dir + "/played.out");
        ASSERT_GT(g.pid, 0);
        g.type("lamp\nhall\n");
        EXPECT_EQ(g.finish(), 0);  // the input ends: the autosave is kept
    }
    ASSERT_EQ(rename((work + "_zendry.orv").c_str(), (work + "_zendry-ended.orv").c_str()), 0);
    ASSERT_TRUE(exists(work + "_zendry.orl"));
    Game again(dir, dir + "/again.out");
    ASSERT_GT(again.pid, 0);
    EXPECT_EQ(again.finish(), 0);
    const std::string out = text_of(dir + "/again.out");
    EXPECT_EQ(out.find("(Resumed.)"), std::string::npos) << out;
    EXPECT_EQ(out.find("Turn"), std::string::npos) << out;
    for (const char *name : {"_zendry.orl", "_zendry.orh", "_zendry-ended.orv"}) EXPECT_FALSE(exists(work + name)) << name;
}

}  // namespace
