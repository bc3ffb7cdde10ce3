#pragma once
// The haptics device. A desktop has no motor, so each pulse is one log line
// ("Haptic LightImpact") and a notification that the content turns into a visible
// cue. Nothing here consults the settings: VibrateManager does.
#include "engine/core/Event.h"
#include "game/core/audio/HapticType.h"

namespace bindery::Haptics {

// Plays one pulse of the type.
void Play(HapticType type);
// Raised once per pulse played, after its log line.
engine::Event<HapticType>& OnPulse();

}  // namespace bindery::Haptics
