// Memory the kernel cannot have ends the run with a word on the standard
// error, the size asked for given in characters, and a failing status.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "startup.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// The address space held small, so that a large allocation fails.
void cramped() {
    const rlimit small = {size_t(256) << 20, size_t(256) << 20};
    setrlimit(RLIMIT_AS, &small);
}

TEST(Allocation, WhatCannotBeHadIsToldInCharacters) {
    if (SANITIZED) GTEST_SKIP() << "the sanitizer's allocator needs the address space";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int big = 1 << 30;
    EXPECT_EXIT((cramped(), orvalloc(big)), testing::ExitedWithCode(1),
                "Failed to allocate a 1073741824 character memory chunk!\n");
    EXPECT_EXIT((cramped(), orvrealloc(nullptr, big)), testing::ExitedWithCode(1),
                "Failed to extend a memory chunk to 1073741824 characters!\n");
}

}  // namespace
