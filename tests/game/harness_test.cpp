// What a failing row of a table shows: the row's own line in the test, the
// command typed, and each text by its number, its name and its first words.
#include <gtest/gtest-spi.h>

#include "harness.h"

using namespace game_test;

namespace {

struct FailingRows : GameTest {
    // The failures the checks in `run` report, kept from the test's result.
    static std::vector<::testing::TestPartResult> failures(const std::function<void()> &run) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            run();
        }
        std::vector<::testing::TestPartResult> out;
        for (int i = 0; i < results.size(); i++) out.push_back(results.GetTestPartResult(i));
        return out;
    }
};

TEST_F(FailingRows, AreReportedAtTheRowWithTheTextsWords) {
    // A table braced in the call: the second row expects another reply.
    int table = 0;
    auto braced = failures([&] {
        table = __LINE__ + 1;
        check_place(PLACE_WOODSIDE, {
            {nullptr, "examine tree", PLACE_WOODSIDE, {{STOP, 2026, 0}}},
            // A comment between rows is no row.
            {nullptr, "examine tree", PLACE_WOODSIDE, {{STOP, REPLY_NOT_SEEN_HERE, 0}}},
        });
    });
    ASSERT_EQ(braced.size(), 1u);
    EXPECT_STREQ(braced[0].file_name(), __FILE__);
    EXPECT_EQ(braced[0].line_number(), table + 3);
    const std::string said = braced[0].message();
    for (const char *shown : {"\"examine tree\"", "1319 REPLY_NOT_SEEN_HERE \"", "{STOP, 2026 \""})
        EXPECT_NE(said.find(shown), std::string::npos) << shown << " in: " << said;

    // A table in a variable defined above the call.
    int defined = 0;
    auto named = failures([&] {
        defined = __LINE__ + 1;
        const std::vector<thing_case> cases = {
            {PLACE_WOODSIDE, "examine tree", {STOP, 2026, 0}},
            {PLACE_WOODSIDE, "examine tree", {STOP, 2026, 0}, -1, PLACE_START},
        };
        expect_things(cases);
    });
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].line_number(), defined + 2);

    // A table the source does not show as braces: the line of the call.
    int call = 0;
    auto built = failures([&] {
        std::vector<feature_reply> cases;
        cases.push_back({PLACE_WOODSIDE, "examine tree", {STOP, REPLY_NO_SENSE, 0}});
        call = __LINE__ + 1;
        expect_replies(cases);
    });
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built[0].line_number(), call);
}

}  // namespace
