#pragma once
// Frame times for the run report and the benchmarks. A frame has two costs: its wall
// time (from the start of the frame until the host may begin the next one, waits for
// the GPU included) and the game's CPU time (what the main thread itself spent).
#include <chrono>
#include <vector>

namespace engine {

class FrameStats {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    int Count() const { return static_cast<int>(samples.size()); }
    // p in [0, 100]; nearest-rank percentile, 0 when there are no samples.
    double Percentile(double p) const;
    double Max() const;
    const std::vector<double>& Samples() const { return samples; }

private:
    std::vector<double> samples;
};

// Both costs of each frame, side by side.
struct FrameTimes {
    FrameStats wall;
    FrameStats cpu;
    int Count() const { return wall.Count(); }
};

// Times one frame: started when made, recorded by Stop.
class FrameClock {
public:
    FrameClock();
    void Stop(FrameTimes& into) const;

private:
    std::chrono::steady_clock::time_point wallBegin;
    double cpuBegin;  // milliseconds of this thread's CPU time
};

// This thread's CPU time so far, in milliseconds.
double ThreadCpuMilliseconds();

}  // namespace engine
