// Work handed to a worker comes back whole: its result, or the exception it threw, and a
// work that holds what cannot be copied still runs (the shared copy kept for doing it
// in place must not need one).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/Background.h"

using namespace engine;

TEST(Background, WorkOnAWorkerGivesItsResultOrItsException) {
    ASSERT_TRUE(CanStartThreads()) << "this machine starts threads";
    auto owned = std::make_unique<int>(41);
    const auto caller = std::this_thread::get_id();
    auto result = RunOnWorker([value = std::move(owned), caller] {
        EXPECT_NE(std::this_thread::get_id(), caller) << "on a thread of its own";
        return *value + 1;
    });
    EXPECT_EQ(result.get(), 42);

    auto failing = RunOnWorker([]() -> int { throw std::runtime_error("no picture"); });
    EXPECT_THROW(failing.get(), std::runtime_error);

    auto ahead = RunAheadOfNeed([] { return 7; });
    ASSERT_TRUE(ahead.valid()) << "with threads, work ahead of need is started";
    EXPECT_EQ(ahead.get(), 7);
}
