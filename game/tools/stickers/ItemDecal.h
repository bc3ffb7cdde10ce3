#pragma once
// ItemDecal: one entry of the sticker list. A tap on it (press and release less than
// TapDistance apart) places a new sticker in the middle of the screen; a press that
// turns into a scroll of the list places nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace bindery {

class ItemDecal : public engine::Behaviour<ItemDecal>, public engine::IPointerDownHandler {
public:
    static constexpr float TapDistance = 10.0f;  // pixels

    engine::Ref<engine::Image> image;          // shows the item's sticker
    bool canMove = false;                      // a press on this item is pending
    engine::Vector2 pos;                       // where the pointer went down on it
    engine::Ref<engine::GameObject> decal;     // the sticker template: an inactive Decal
    engine::Ref<engine::GameObject> currentDecal;  // the sticker placed last from this item
    engine::Event<> onPlace;                   // a tap placed a new sticker (its sound, in the scene)

    // Shows the item with its sticker (a resource path).
    void Init(const std::string& sprite);
    const std::string& SpriteName() const { return shown; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Refs(engine::RefVisitor& visit) override { visit(image, decal, currentDecal); }

protected:
    void Update() override;

private:
    // A copy of the template beside it, centred, selected and previewing; the level
    // play's next button shows.
    void Place();

    std::string shown;
};

}  // namespace bindery
