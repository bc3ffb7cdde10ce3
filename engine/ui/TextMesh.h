#pragma once
// The rich label: reads <sprite=N> (sprite N of spriteSet, drawn inline; the coin is
// sprite 0 of the game's set) and <color=#RRGGBB>...</color> (see RichText.h).
#include <memory>

#include "engine/ui/SpriteSet.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

class TextMesh : public Behaviour<TextMesh, TextGraphic> {
public:
    std::shared_ptr<SpriteSet> spriteSet;

protected:
    bool Markup() const override { return true; }
    const SpriteSet* Sprites() const override { return spriteSet.get(); }
};

}  // namespace engine
