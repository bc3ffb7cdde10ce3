/*
 * Subscribes to the button's click on Start and looks SoundManager up at each click.
 */
#include "game/core/audio/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/SoundManager.h"

namespace bindery {

void SoundButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // Checked on each click, since the button may still hold the listener after this component is
    // gone.
    engine::Ref<SoundButton> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(self->buttonSound);
    });
}

}  // namespace bindery
