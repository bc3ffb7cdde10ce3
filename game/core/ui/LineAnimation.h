#pragma once
// A line that scrolls and fades: its texture runs one texture width per second along
// u; a second after the line first becomes active it is fully opaque and then fades
// out over half a second.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace bindery {

class LineAnimation : public engine::Behaviour<LineAnimation> {
public:
    static constexpr float FadeDelaySeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;

    std::shared_ptr<engine::Material> material;  // the line's; may be absent

    // Alpha 1, then the colour's alpha to 0 over FadeSeconds.
    void Fade();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace bindery
