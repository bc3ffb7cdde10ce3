/*
 * Polls the save state each frame, turns it into a sentence and touches the banner only when that
 * sentence changes. An empty sentence means nothing to report and hides the panel.
 */
#include "game/core/ui/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {
namespace {
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.35f;
}  // namespace

std::string SaveNotice::Message(engine::SaveState state, const std::string& problem) {
    switch (state) {
        case engine::SaveState::Saving: return "";
        case engine::SaveState::Retrying:
            return "Your progress is not being saved right now: " + problem +
                   ". It is kept, and saved as soon as there is room.";
        case engine::SaveState::ReadOnly:
        case engine::SaveState::NotSaved: return "Progress will not be saved: " + problem + ".";
    }
    return "";
}

void SaveNotice::Update() {
    const std::string message = Message(engine::Prefs::Saves(), engine::Prefs::SavesProblem());
    // shown starts out empty, so without first an empty opening message would count as unchanged
    // and leave the panel in whatever state the scene gave it.
    if (!first && message == shown) return;
    first = false;
    shown = message;
    if (label) label->text = message;
    if (!panel) return;
    const bool show = !message.empty();
    // Only a hidden panel pops in; a change of wording on a visible one just replaces the text.
    if (show && !panel->activeSelf()) {
        // It pops in softly rather than blinking on over the game.
        engine::Transform& card = panel->transform();
        // Shrunk before it is activated below, so it does not appear at full size first.
        card.SetLocalScale(engine::Vector3::one * kPopFrom);
        engine::DOScale(card, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
    }
    panel->SetActive(show);
}

}  // namespace bindery
