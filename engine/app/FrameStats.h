#pragma once
// CPU time spent on each frame, for the run report and the benchmarks.
#include <vector>

namespace engine {

class FrameStats {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    int Count() const { return static_cast<int>(samples.size()); }
    // p in [0, 100]; nearest-rank percentile, 0 when there are no samples.
    double Percentile(double p) const;
    double Max() const;

private:
    std::vector<double> samples;
};

}  // namespace engine
