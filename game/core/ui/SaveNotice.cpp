#include "game/core/ui/SaveNotice.h"

#include "engine/core/GameObject.h"

namespace bindery {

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
    if (!first && message == shown) return;
    first = false;
    shown = message;
    if (label) label->text = message;
    if (panel) panel->SetActive(!message.empty());
}

}  // namespace bindery
