#pragma once
// The pictures a text-mesh label can show inline with <sprite=N>. The game's labels
// share one set whose sprite 0 is the coin icon.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

struct SpriteSet {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;

    // nullptr when there is no sprite at the index.
    const Sprite* Get(int index) const {
        if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
        return sprites[static_cast<size_t>(index)].get();
    }
};

}  // namespace engine
