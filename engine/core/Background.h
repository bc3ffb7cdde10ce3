#pragma once
// Work handed to a thread of its own, for platforms that may have none: the web build
// runs on the page's one thread (threads would need a cross-origin isolated page, which
// a phone on plain http cannot have), and a native run can be refused a new thread.
// Callers say what the work is for, and each function keeps that promise without threads.
#include <future>
#include <memory>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {

// Whether this run can start threads at all; asked once (one thread started and joined).
// std::async alone cannot be trusted to say so: where no thread starts, libc++'s async
// state waits in its destructor for the thread that never ran, and the page hangs.
bool CanStartThreads();

// Work whose result is wanted: on a new thread, or, where none can be started, done here
// and now, so that the future comes back ready. Either way the future holds the result
// (or the exception the work threw).
template <class Work>
std::future<std::invoke_result_t<Work&>> RunOnWorker(Work work) {
    // Shared, so that a thread that fails to start has not taken the work with it.
    auto shared = std::make_shared<Work>(std::move(work));
    if (CanStartThreads()) {
        try {
            return std::async(std::launch::async, [shared] { return (*shared)(); });
        } catch (const std::system_error&) {
            // out of threads just now: done in place, below
        }
    }
    std::packaged_task<std::invoke_result_t<Work&>()> inPlace([shared] { return (*shared)(); });
    auto result = inPlace.get_future();
    inPlace();
    return result;
}

// Work done ahead of need, which the caller can also do itself when the time comes (art
// for a level not yet played): on a new thread, or, where none can be started, not at
// all; the future is then empty (not valid()), and nothing has run.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunAheadOfNeed(Work work) {
    if (!CanStartThreads()) return {};
    try {
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace engine
