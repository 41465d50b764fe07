// Commands a place's look invites, played through the whole dispatch from a
// fresh world at the place: where the player ends up, and the text that
// answered last (the way a look names, followed or climbed; the writing it
// shows, read; a climb up or down where the look says one can).
#pragma once

#include "harness.h"

namespace game_test {

struct look_case {
    int place;
    std::function<void()> setup;
    const char *typed;
    int to;    // where the player is after it (the place itself: no move)
    int text;  // the text said last (0: any)
};

class LookTest : public GameTest {
protected:
    void expect_turns(const std::vector<look_case> &cases) {
        for (const look_case &c : cases) {
            fresh_world(c.place);
            if (c.setup) c.setup();
            const outcome o = turn(c.typed);
            EXPECT_EQ(o.place, c.to) << c.place << " \"" << c.typed << "\"";
            if (!c.text) continue;
            ASSERT_FALSE(o.texts.empty()) << c.place << " \"" << c.typed << "\"";
            EXPECT_EQ(o.texts.back().text, c.text) << c.place << " \"" << c.typed << "\": " << o.texts;
        }
    }
};

}  // namespace game_test
