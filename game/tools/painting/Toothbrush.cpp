/*
 * Runs a chain of tweens with canClick as its gate and currentStep as its place in the list of
 * shapes. Init starts a move whose end opens the gate; Update closes it and plays one flick;
 * FlickDone then either moves on, which opens the gate again, or leaves. The print runs beside
 * this chain: ShowSplatter starts partway through a flick, and its fade does not hold up
 * FlickDone.
 */
#include "game/tools/painting/Toothbrush.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/tools/painting/ToothbrushFlick.h"

namespace bindery {

namespace {

std::string Text(const engine::Vector3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return buffer;
}

}  // namespace

void Toothbrush::Init(std::vector<std::shared_ptr<engine::Sprite>> sr, Callback complete) {
    gameObject().SetActive(true);
    sprites = std::move(sr);
    onComplete = std::move(complete);
    MoveToPaintPos(engine::Vector3::zero, [this] { canClick = true; });
}

void Toothbrush::MoveToPaintPos(const engine::Vector3& pos, Callback complete) {
    engine::Log("move to pos: " + Text(pos));
    engine::Transform& t = transform();
    // A transform tween dies with the brush, so its callback may use `this`.
    engine::DOMove(t, engine::Vector3(pos.x, t.Position().y, pos.z), MoveSeconds).OnComplete([complete] {
        if (complete) complete();
    });
}

void Toothbrush::Update() {
    if (!canClick || engine::UI::IsUsedByTouch()) return;
    if (currentStep < 0 || currentStep >= static_cast<int>(sprites.size())) return;
    // Closed before the tween starts, or the next frame would begin a second flick on top of this
    // one.
    canClick = false;
    MakeColor(sprites[size_t(currentStep)], [this] { FlickDone(); });
}

void Toothbrush::MakeColor(std::shared_ptr<engine::Sprite> sprite, Callback complete) {
    if (!rot) return;
    struct Play {
        ToothbrushFlick flick;
        float position = 0.0f;  // eased fraction of the timeline
        bool splattered = false;
    };
    // Shared by the tween's getter and setter, which must see the same position. The rest pose is
    // read here, before the first step turns the pivot, so the flick returns to it.
    auto play = std::make_shared<Play>(Play{ToothbrushFlick(rot->LocalEulerAngles())});
    engine::Ref<Toothbrush> self(this);
    engine::Tweens::To([play] { return play->position; },
                       [self, play, sprite](float eased) {
                           play->position = eased;
                           if (!self || !self->rot) return;
                           // OutBack runs past 1 before settling, so seconds can exceed 1.25;
                           // EulerAt clamps that to the rest pose.
                           const float seconds = eased * ToothbrushFlick::Duration;
                           self->rot->SetLocalEulerAngles(play->flick.EulerAt(seconds));
                           // Reached at an eased value of 0.6 (0.6 * 1.25 = 0.75), which OutBack
                           // passes sooner than 0.75 s of real time. The later steps pass this
                           // test too, so the flag keeps it to one print per flick.
                           if (!play->splattered && seconds >= ToothbrushFlick::FlickEnd) {
                               play->splattered = true;
                               self->ShowSplatter(sprite);
                           }
                       },
                       1.0f, ToothbrushFlick::Duration)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(InstanceId().Key(), [self] { return self && self->rot; })
        .OnComplete([complete] {
            if (complete) complete();
        });
}

void Toothbrush::ShowSplatter(std::shared_ptr<engine::Sprite> sprite) {
    auto print = [self = engine::Ref<Toothbrush>(this), sprite] {
        if (!self) return;
        if (self->testPaint) self->testPaint->Paint(sprite ? sprite->texture : nullptr, false);
        if (self->spriteRenderer) self->spriteRenderer->gameObject().SetActive(false);
    };
    // Without a renderer, or below without a material, there is nothing to fade, so the shape
    // prints at once.
    if (!spriteRenderer) {
        print();
        return;
    }
    spriteRenderer->gameObject().SetActive(true);
    std::shared_ptr<engine::Material> material = spriteRenderer->material();
    if (!material) {
        print();
        return;
    }
    if (sprite) {
        material->mainTexture = sprite->texture;
        const engine::Rect uv = sprite->UvRect();
        material->mainTextureOffset = {uv.x, uv.y};
        material->mainTextureScale = {uv.width, uv.height};
    }
    material->color = engine::Color(1, 1, 1, 0);
    engine::Ref<engine::Renderer> shown = spriteRenderer;
    engine::Tweens::To([material] { return material->color.a; }, [material](float a) { material->color.a = a; }, 1.0f,
                       FadeSeconds)
        .SetTarget(shown.Id().Key(), [shown] { return bool(shown); })
        .OnComplete(print);
}

void Toothbrush::FlickDone() {
    // With three shapes, the first two flicks leave currentStep at 1 and 2 and lead to a new spot;
    // the third makes it 3 and the brush leaves.
    ++currentStep;
    if (currentStep < static_cast<int>(sprites.size())) {
        const float x = engine::Random::Range(-SpotRange, SpotRange);
        const float y = engine::Random::Range(-SpotRange, SpotRange);  // drawn, not used: the height stays
        const float z = engine::Random::Range(-SpotRange, SpotRange);
        MoveToPaintPos(engine::Vector3(x, y, z), [this] { canClick = true; });
        return;
    }
    MoveToPaintPos(engine::Vector3(LeaveX, 0.0f, 0.0f), [this] { gameObject().SetActive(false); });
    if (onComplete) onComplete();
}

}  // namespace bindery
