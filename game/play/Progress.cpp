/*
 * Clones the template for each step and keeps the handles in order, so an item's place in items is
 * the index the other calls take.
 */
#include "game/play/Progress.h"

#include <algorithm>

#include "engine/core/World.h"

namespace bindery {

void Progress::Add(std::shared_ptr<engine::Sprite> sprite) {
    if (!item || !item->GetComponent<ProgressItem>()) return;
    engine::GameObject& clone = engine::Instantiate(*item, item->transform().Parent());
    ProgressItem* added = clone.GetComponent<ProgressItem>();
    added->Init(std::move(sprite));
    clone.SetActive(true);
    items.emplace_back(added);
}

void Progress::Next(int index) {
    // The cast keeps the comparison signed, so a negative index gives no passes; with 3 items,
    // Next(5) marks all 3.
    int count = std::min(index, static_cast<int>(items.size()));
    for (int i = 0; i < count; ++i)
        if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->SetDone();
}

void Progress::SetItemImage(int index, std::shared_ptr<engine::Sprite> sprite) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (ProgressItem* target = items[static_cast<size_t>(index)].Get()) target->Init(std::move(sprite));
}

}  // namespace bindery
