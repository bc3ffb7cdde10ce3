#pragma once
// Paper: the holder of the sheets on the cutting machine. It turns through an ordered
// list of poses so that each edge in turn lies under the blade; after the last one it
// turns back to the first and remembers that it went all the way round.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace bindery {

class Paper : public engine::Behaviour<Paper> {
public:
    struct Direction {
        float angle = 0.0f;  // degrees about the world vertical
        engine::Vector3 pos;  // the holder's local position in this pose
    };

    std::vector<Direction> directions;  // at least one
    int currentDir = 0;
    float durationRot = 0.4f;
    float durationPos = 0.3f;
    bool isOutOfIndex = false;  // passed the last direction; stays set

    // Turns (shortest way, linear) to the next direction, then moves to its position,
    // then calls onComplete (may be empty).
    void Next(std::function<void()> onComplete = {});
};

}  // namespace bindery
