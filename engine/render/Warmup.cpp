/*
 * Keeps one first-in, first-out queue for the whole process: Request appends, Step hands the front
 * kind to Device::Warm and drops it until the queue or the time runs out.
 */
#include "engine/render/Warmup.h"

#include <chrono>
#include <deque>

#include "engine/render/Device.h"

namespace engine::Warmup {
namespace {

std::deque<DrawKind>& Queue() {
    static std::deque<DrawKind> queue;
    return queue;
}

}  // namespace

void Request(const std::vector<DrawKind>& kinds) { Queue().insert(Queue().end(), kinds.begin(), kinds.end()); }

bool Pending() { return !Queue().empty(); }

void Step(Device& device) {
    auto& queue = Queue();
    if (queue.empty()) return;
    if (device.IsNull()) {
        queue.clear();
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Time is checked only between kinds: one begun at 29 ms still finishes.
    while (!queue.empty() && std::chrono::duration<double, std::milli>(Clock::now() - start).count() < kBudgetMs) {
        device.Warm(queue.front());
        queue.pop_front();
    }
}

void Reset() { Queue().clear(); }

}  // namespace engine::Warmup
