#pragma once
// One zone under the force bar (its object also carries a 2D collider): which kind of
// punch a tap over it gives.
#include "engine/core/Component.h"

namespace bindery {

enum class AreaType { Perfect = 0, Good = 1, Fail = 2 };

constexpr const char* AreaTypeName(AreaType type) {
    switch (type) {
        case AreaType::Perfect: return "Perfect";
        case AreaType::Good: return "Good";
        case AreaType::Fail: return "Fail";
    }
    return "Fail";
}

class Area : public engine::Behaviour<Area> {
public:
    AreaType areaType = AreaType::Fail;
};

}  // namespace bindery
