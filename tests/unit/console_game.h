// A game run as a real process for the process-level tests: the fixture
// program in the console, fed through a pipe that stays open, its output
// into a file; the text of a file as a string, and a wait for a text in it.
#pragma once

#include "persist_support.h"
#include "running_game.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace persist_test {

// The fixture program in the console; the echo chain counts turns in the
// state and says them back.
struct Game : RunningGame {
    Game(const std::string &home, const std::string &out, bool fresh = false)
        : RunningGame(FIXTURE_BIN, fresh ? std::vector<std::string>{"-n", "-C"} : std::vector<std::string>{"-C"},
                      home, out, {{"FIXTURE_CHAIN", "echo"}}) {}
};

inline std::string text_of(const std::string &path) {
    std::vector<unsigned char> b = read_file(path);
    return std::string(b.begin(), b.end());
}

// Waits (up to ten seconds) until the file holds the text.
inline bool wait_for(const std::string &path, const std::string &what) {
    for (int i = 0; i < 500; i++) {
        if (text_of(path).find(what) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace persist_test
