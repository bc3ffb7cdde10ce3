#pragma once
// Scroll: a two-sided roll that travels along X. Two bends on the same object curl the
// sheet on either side of pos, gap apart, and the object follows pos from wpos, so
// moving pos from outside rolls one side up while the other unrolls.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/geometry/Bend.h"
#include "engine/math/Vector3.h"

namespace bindery {

class Scroll : public engine::Behaviour<Scroll> {
public:
    float pos = 0.0f;  // set from outside
    float gap = 0.5f;
    engine::Vector3 wpos;  // only X is used: where pos 0 puts the object
    std::vector<engine::Ref<engine::Bend>> bends;  // the object's bends, found on first use; at least two

protected:
    void Update() override;
};

}  // namespace bindery
