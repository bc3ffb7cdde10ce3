#pragma once
// The row of step icons at the top of the screen: one item per step of the level,
// each marked done as the player moves on. Items are copies of the template `item`,
// placed after it under its parent (the bar's layout); nothing removes an item or a
// mark once given.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/play/ProgressItem.h"

namespace bindery {

class Progress : public engine::Behaviour<Progress> {
public:
    engine::Ref<engine::GameObject> item;  // the template item, carrying a ProgressItem
    std::vector<engine::Ref<ProgressItem>> items;  // in the order added

    // A new item showing sprite, active, at the end of the bar. Nothing without a
    // template item that carries a ProgressItem.
    void Add(std::shared_ptr<engine::Sprite> sprite);
    // Marks items 0 .. index - 1 done, in order (as many as there are).
    void Next(int index);
    // The icon of item index; nothing for an index outside the bar.
    void SetItemImage(int index, std::shared_ptr<engine::Sprite> sprite);

    void Refs(engine::RefVisitor& visit) override { visit(item, items); }
};

}  // namespace bindery
