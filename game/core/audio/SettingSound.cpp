/*
 * Maps a toggle's state to a mute flag and back. Start subscribes first, then sets the toggle from
 * the stored flag; later flips come in through OnChangeValue. IsMuted and SetMuted choose the
 * manager by type: VibrateManager for Vibrate, SoundManager for the other two.
 */
#include "game/core/audio/SettingSound.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/ToggleEvent.h"
#include "game/core/audio/VibrateManager.h"

namespace bindery {

std::string_view SettingTypeName(SettingSound::Type type) {
    switch (type) {
        case SettingSound::Type::Sfx: return "Sfx";
        case SettingSound::Type::Music: return "Music";
        case SettingSound::Type::Vibrate: return "Vibrate";
    }
    return "Unknown";
}

void SettingSound::Start() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The listener is not removed here, so it checks a Ref instead of capturing a bare this that
    // could dangle.
    engine::Ref<SettingSound> self(this);
    toggle->onValueChanged.AddListener([self](bool change) {
        if (self) self->OnChangeValue(change);
    });
    // A change here runs OnChangeValue, which stores the value just read: harmless.
    toggle->SetIsOn(reverse ? IsMuted() : !IsMuted());
    // Read back from the toggle, so the custom look and the events follow the state it really
    // holds.
    bool isOn = toggle->IsOn();
    if (customToggle) customToggle->SetDefault(isOn);
    // Called directly so that the starting state's events run even if SetIsOn changed nothing.
    if (auto* events = GetComponent<ToggleEvent>()) events->InvokeEvent(isOn);
}

void SettingSound::OnChangeValue(bool change) {
    // Inverse of the mapping in Start: without reverse, on (true) stores muted = false; with
    // reverse, on stores muted = true. Change both together.
    SetMuted(reverse ? change : !change);
    bool state = toggle ? toggle->IsOn() : change;
    engine::Log("toggle " + std::string(SettingTypeName(type)) + ": " + (state ? "True" : "False"));
}

bool SettingSound::IsMuted() const {
    if (type == Type::Vibrate) {
        VibrateManager* vibrate = VibrateManager::Instance();
        // With no manager the setting reads as not muted, as it does for sound below.
        return vibrate && vibrate->IsMute();
    }
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return false;
    return type == Type::Sfx ? sound->IsMuteSound() : sound->IsMuteMusic();
}

void SettingSound::SetMuted(bool muted) const {
    if (type == Type::Vibrate) {
        if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->SetIsMute(muted);
        return;
    }
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (type == Type::Sfx)
        sound->SetIsMuteSound(muted);
    else
        sound->SetIsMuteMusic(muted);
}

}  // namespace bindery
