#pragma once
// SettingSound: ties one settings toggle to one stored setting. On start the toggle
// shows the stored value; each flip stores the new value and applies it at once.
// Without `reverse` the toggle is on while the setting is on (not muted).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/ToggleNew.h"

namespace bindery {

class SettingSound : public engine::Behaviour<SettingSound> {
public:
    enum class Type { Sfx = 0, Music = 1, Vibrate = 2 };

    Type type = Type::Sfx;
    engine::Ref<engine::Toggle> toggle;  // the toggle on the same object, found on Start
    bool reverse = false;                // the toggle is on while the setting is muted
    engine::Ref<ToggleNew> customToggle;  // optional animated look

    // The player flipped the toggle: stores and applies the setting, and logs
    // "toggle <type>: True|False" with the toggle's state.
    void OnChangeValue(bool change);

    void Refs(engine::RefVisitor& visit) override { visit(toggle, customToggle); }

protected:
    void Start() override;

private:
    bool IsMuted() const;  // the stored setting of `type`
    void SetMuted(bool muted) const;
};

std::string_view SettingTypeName(SettingSound::Type type);

}  // namespace bindery
