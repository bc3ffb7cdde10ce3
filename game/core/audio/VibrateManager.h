#pragma once
// VibrateManager: haptic pulses, silenced by the stored "vibrate" setting. The setting
// is read from the store on every pulse.
#include "game/core/Singleton.h"
#include "game/core/audio/HapticType.h"

namespace bindery {

class VibrateManager : public Singleton<VibrateManager> {
public:
    static constexpr const char* TypeName = "VibrateManager";

    bool isMute = false;  // the last value written through SetIsMute

    // "vibrate": true only when stored as 1.
    bool IsMute() const;
    void SetIsMute(bool value);

    // One pulse of the type, unless haptics are muted.
    void Haptic(HapticType type) const;
};

}  // namespace bindery
