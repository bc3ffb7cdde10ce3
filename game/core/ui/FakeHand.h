#pragma once
// A hand cursor that follows the finger, for tutorial captures: it fades in and shows
// the pressing hand when the pointer goes down, follows the pointer while it is held,
// and shows the resting hand and fades out when it is released.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace bindery {

class FakeHand : public engine::Behaviour<FakeHand> {
public:
    static constexpr float ShowSeconds = 0.1f;
    static constexpr float HideSeconds = 0.5f;

    engine::Ref<engine::Image> image;            // the hand
    std::shared_ptr<engine::Sprite> nonClick;    // hand at rest
    std::shared_ptr<engine::Sprite> click;       // hand pressing

    void Refs(engine::RefVisitor& visit) override { visit(image); }

protected:
    // Clear again whenever it comes back: a fade cut short when its tutorial went stays cut.
    void OnEnable() override;
    void Update() override;
};

}  // namespace bindery
