/*
 * Checks that an event calls its listeners in the order they were added, counts the same function
 * twice if added twice, and tolerates changes to its list while it is being invoked.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace engine;

TEST(EventTest, ListenersRunInOrderAndEachAddCounts) {
    Event<int> e;
    std::vector<int> seen;
    auto f = [&](int v) { seen.push_back(v); };
    auto first = e.AddListener(f);
    e.AddListener(f);
    e.AddListener([&](int v) { seen.push_back(-v); });
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 3, -3}));
    e.RemoveListener(first);
    seen.clear();
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, -1}));
}

TEST(EventTest, ListenerMayRemoveItselfAndAddOthersWhileInvoked) {
    Event<> e;
    int runs = 0;
    ListenerId self = 0;
    // Captures self by reference, because the id is known only after AddListener has returned.
    self = e.AddListener([&] {
        ++runs;
        e.RemoveListener(self);
        e.AddListener([&] { runs += 10; });
    });
    e.Invoke();
    EXPECT_EQ(runs, 1);  // the one added during the walk waits for the next Invoke
    e.Invoke();
    EXPECT_EQ(runs, 11);
}
