/*
 * Fills the list once in Start and empties the static Decals in Bind, reading the level's required
 * stickers afresh each time through Required. Offer decides what is shown; Bind decides what
 * counts, by the path each sticker reports when it prints. Without a running GameState nothing is
 * required and nothing is scored, but stickers still print.
 */
#include "game/tools/stickers/ListDecal.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/play/GameState.h"
#include "game/tools/stickers/Decal.h"
#include "game/tools/stickers/ItemDecal.h"

namespace bindery {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& sprite) {
    return std::find(list.begin(), list.end(), sprite) != list.end();
}

}  // namespace

void ListDecal::OnEnable() {
    if (engine::GameObject* panel = panelUnSelect.Get()) panel->SetActive(true);
}

void ListDecal::Start() {
    // Decals is static and outlives a list, so entries from an earlier one are dropped here.
    Decals = {};
    Init(decalTable ? decalTable->allDecal : std::vector<std::string>{});
}

void ListDecal::OnDisable() {
    if (engine::GameObject* panel = panelUnSelect.Get()) panel->SetActive(false);
}

std::vector<std::string> ListDecal::Offer(const std::vector<std::string>& required,
                                          const std::vector<std::string>& sprites) {
    std::vector<std::string> others;
    for (const std::string& sprite : sprites)
        if (!Holds(required, sprite)) others.push_back(sprite);
    const int wanted = MaxItems - static_cast<int>(required.size());
    const int belowWhole = static_cast<int>(sprites.size()) - 1;
    // With 2 required out of a set of 12, wanted is 6 and belowWhole 11, so 6 others join them.
    // Out of a set of 5, the 3 others cap it. With 9 required, wanted is -1 and clamps to 0.
    const int extra = std::clamp(std::min(wanted, belowWhole), 0, static_cast<int>(others.size()));

    std::vector<std::string> offered = required;
    offered.insert(offered.end(), others.begin(), others.begin() + extra);
    return offered;
}

void ListDecal::Init(const std::vector<std::string>& sprites) {
    const engine::GameObject* templateItem = item.Get();
    if (!templateItem) return;
    for (const std::string& sprite : Offer(Required(), sprites)) {
        engine::GameObject& copy = engine::Instantiate(*templateItem, content);
        if (ItemDecal* entry = copy.GetComponent<ItemDecal>()) entry->Init(sprite);
    }
}

void ListDecal::UnSelect() { Decal::TurnOff(); }

void ListDecal::Bind() {
    const std::vector<std::string> required = Required();
    GameState* play = GameState::Instance();
    for (const engine::Ref<Decal>& placed : Decals) {
        Decal* sticker = placed.Get();
        if (!sticker) continue;
        std::string sprite;
        // Paint comes first in the condition: it must run for stickers that are not required too,
        // and it fills the path that Holds looks up.
        if (sticker->Paint(sprite) && Holds(required, sprite) && play) play->SetScore(StateType::Decal, 1.0f);
        engine::Destroy(sticker->gameObject());
    }
    Decals = {};
}

std::vector<std::string> ListDecal::Required() {
    GameState* play = GameState::Instance();
    return play ? play->GetStickerRequire() : std::vector<std::string>{};
}

}  // namespace bindery
