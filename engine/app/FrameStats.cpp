#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

double FrameStats::Percentile(double p) const {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * sorted.size());
    size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double FrameStats::Max() const { return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end()); }

double ThreadCpuMilliseconds() {
    timespec now{};
    // A platform with no clock per thread (the browser) gets the wall clock: its one
    // thread is busy for the whole of a frame anyway.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

FrameClock::FrameClock() : wallBegin(std::chrono::steady_clock::now()), cpuBegin(ThreadCpuMilliseconds()) {}

void FrameClock::Stop(FrameTimes& into) const {
    into.cpu.Add(ThreadCpuMilliseconds() - cpuBegin);
    into.wall.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallBegin).count());
}

}  // namespace engine
