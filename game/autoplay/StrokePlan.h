#pragma once
// The way the bot sprays a cover: strokes across it, row after row from the far edge to
// the near one, each row the other way round from the last (a zig-zag). Later passes
// lie between the rows of the earlier ones, for the spots a pass missed.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/autoplay/BotSight.h"

namespace bindery::autoplay {

class StrokePlan {
public:
    static constexpr float RowSpacing = 0.17f;  // world units between rows (a can sprays 0.24 wide)
    static constexpr float Margin = 0.07f;      // from the cover's edge to the stroke's ends

    StrokePlan() = default;
    // pass 0 lays the rows, pass n > 0 puts them between those of pass n - 1's.
    StrokePlan(const Sight::Cover& cover, int pass, std::mt19937& random);

    bool Done() const { return row >= strokes.size(); }
    int Pass() const { return pass; }
    // The current stroke: where it starts and where it ends, at the cover's top.
    const std::vector<engine::Vector3>& Stroke() const { return strokes[row]; }
    void NextStroke() { ++row; }

private:
    std::vector<std::vector<engine::Vector3>> strokes;
    size_t row = 0;
    int pass = 0;
};

}  // namespace bindery::autoplay
