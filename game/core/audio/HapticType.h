#pragma once
// The haptic pulses the game plays: a light tap (punch), a medium knock (cutting, the
// spring winding) and a soft brush (stencil paper dragged).
#include <string_view>

namespace bindery {

enum class HapticType { LightImpact, MediumImpact, SoftImpact };

constexpr std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::MediumImpact: return "MediumImpact";
        case HapticType::SoftImpact: return "SoftImpact";
    }
    return "Unknown";
}

}  // namespace bindery
