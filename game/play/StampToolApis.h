#pragma once
// What the stencil step asks of the finishing tools: the toothbrush splatter, the
// texture stamp and the full-cover stamp (Toothbrush, TestPaint, Fill).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Texture;
}

namespace bindery {

class ToothbrushApi : public engine::Component {
public:
    // The splatter sequence for the sprites; onComplete once at its end.
    virtual void Init(std::vector<std::shared_ptr<engine::Sprite>> sprites, std::function<void()> onComplete) = 0;
};

class TestPaintApi : public engine::Component {
public:
    // Stamps the texture onto the notebook's cover.
    virtual void Paint(std::shared_ptr<engine::Texture> texture, bool preview) = 0;
};

class FillApi : public engine::Component {
public:
    // Stamps the whole cover.
    virtual void Paint() = 0;
};

}  // namespace bindery
