#pragma once
// ItemSpray: one button of the palette row, showing the spray can in its colour.
// Pressing it selects it (one button is selected at a time, ItemSelected) and gives
// its colour to the spray can.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery {

class ItemSpray : public engine::Behaviour<ItemSpray> {
public:
    engine::Color color = engine::Color::white;
    engine::Ref<engine::Button> button;
    engine::Ref<Spray> spray;  // set on the template
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::GameObject> mask;  // the selection highlight

    // The selected button; empty when none is, or when it was destroyed.
    static inline engine::Ref<ItemSpray> ItemSelected;

    // Shows the button with its colour and picture; a press then chooses it and
    // colours the spray.
    ItemSpray& Init(const engine::Color& value, std::shared_ptr<engine::Texture> texture);
    // Selects this button, hiding the previous one's highlight first; nothing when it
    // is already the selected one.
    void Choose();
    void Select();
    void UnSelect();
    // Chooses it and colours the spray at once.
    void SetDefault();
    std::shared_ptr<engine::Texture> GetTexture() const;

    void Refs(engine::RefVisitor& visit) override { visit(button, spray, rawImage, mask); }

private:
    void ApplyColor() const;
};

}  // namespace bindery
