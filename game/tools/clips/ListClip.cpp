/*
 * Builds the thumbnails from level data at start, then sends each click through ChangeTexture,
 * which gives the picture to the sheet as a chain of roll callbacks. canChange is the gate: it
 * closes when a choice is accepted and opens again in Shown, once the new picture is down. The
 * callbacks look their objects up again when they run, because a roll takes time and either object
 * may be gone by then.
 */
#include "game/tools/clips/ListClip.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/play/GameState.h"

namespace bindery {

void ListClip::Start() {
    GameState* play = GameState::Instance();
    if (!play || !play->level) return;
    auto& steps = play->level->states;
    auto clip = std::find_if(steps.begin(), steps.end(), [](const Level::State& s) { return s.IsClip(); });
    if (clip == steps.end()) return;
    Init(clip->textures);
    if (ClipImageController* sheet = controller.Get()) sheet->gameObject().SetActive(true);
}

void ListClip::Init(const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    const engine::GameObject* templateItem = item.Get();
    if (!templateItem) return;
    const engine::Ref<ListClip> self(this);
    for (const std::shared_ptr<engine::Texture>& texture : textures) {
        engine::GameObject& copy = engine::Instantiate(*templateItem, content);
        if (ItemClip* thumbnail = copy.GetComponent<ItemClip>())
            thumbnail->Init(texture, [self, texture](ItemClip& clicked) {
                if (ListClip* list = self.Get()) list->ChangeTexture(texture, clicked);
            });
    }
}

void ListClip::ChangeTexture(std::shared_ptr<engine::Texture> texture, ItemClip& clip) {
    ClipImageController* sheet = controller.Get();
    // A repeated picture is turned away before the gate closes, so it starts no roll and fires no
    // event.
    if (!sheet || sheet->IsSameOld(texture) || !canChange) return;
    canChange = false;
    onChoose.Invoke();
    const engine::Ref<ListClip> self(this);
    const engine::Ref<ClipImageController> shown(sheet);
    auto rollIn = [self, shown, texture] {
        if (ClipImageController* s = shown.Get())
            s->Init(texture).RollDown([self] {
                if (ListClip* list = self.Get()) list->Shown();
            });
    };
    // With no old picture there is nothing to roll up, so the roll-in starts directly; otherwise
    // it waits as RollUp's callback.
    if (sheet->haveOld)
        sheet->RollUp(rollIn);
    else
        rollIn();
    clip.Choose();
}

void ListClip::Shown() {
    canChange = true;
    onShown.Invoke();
}

}  // namespace bindery
