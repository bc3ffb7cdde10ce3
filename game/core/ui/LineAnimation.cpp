#include "game/core/ui/LineAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Cooldown.h"

namespace bindery {

void LineAnimation::Start() {
    if (material) material->color.a = 1.0f;
    // Kept across scene changes, as authored; the handle keeps a gone line out of it.
    Cooldown::Create(
        FadeDelaySeconds,
        [self = engine::Ref<LineAnimation>(this)] {
            if (LineAnimation* line = self.Get()) line->Fade();
        },
        "", false);
}

void LineAnimation::Fade() {
    if (!material) return;
    material->color.a = 1.0f;
    // Materials are shared values, not scene objects: the tween holds it weakly.
    std::weak_ptr<engine::Material> weak = material;
    engine::Tweens::To([weak] {
                           auto m = weak.lock();
                           return m ? m->color.a : 0.0f;
                       },
                       [weak](float a) {
                           if (auto m = weak.lock()) m->color.a = a;
                       },
                       0.0f, FadeSeconds)
        .SetTarget(0, [weak] { return !weak.expired(); });
}

void LineAnimation::Update() {
    if (material) material->mainTextureOffset += engine::Vector2(1.0f, 0.0f) * engine::Time::deltaTime;
}

}  // namespace bindery
