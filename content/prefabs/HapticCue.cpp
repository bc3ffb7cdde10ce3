/*
 * Shows haptic pulses as light at the screen's edge. A builder stretches one image over its canvas
 * parent at zero alpha, and a component on that image listens for pulses while it is enabled. Each
 * pulse sets the alpha by its strength and a tween brings it back to zero.
 */
#include "content/prefabs/HapticCue.h"

#include "content/prefabs/Props.h"
#include "content/prefabs/UiSprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/Haptics.h"

namespace bindery::content {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.28f;

// Pulse types not listed here get 0.5, between a light and a medium impact.
float Strength(HapticType type) {
    switch (type) {
        case HapticType::LightImpact: return 0.45f;
        case HapticType::MediumImpact: return 0.8f;
        case HapticType::SoftImpact: return 0.3f;
    }
    return 0.5f;
}

// Flashes the image on its object for every pulse while it is on.
class PulseGlow : public Behaviour<PulseGlow> {
protected:
    void OnEnable() override {
        Ref<Image> image(GetComponent<Image>());
        listener = Haptics::OnPulse().AddListener([image](HapticType type) {
            if (!image) return;
            // Ends the fade still running from an earlier pulse; otherwise both tweens would write
            // the alpha and the new flash would flicker.
            Tweens::Kill(image->InstanceId().Key());
            image->color.a = Strength(type);
            Tweens::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f, kFadeSeconds)
                .SetEase(Ease::InQuad)
                .SetTarget(image->InstanceId().Key(), [image] { return static_cast<bool>(image); });
        });
    }
    void OnDisable() override { Haptics::OnPulse().RemoveListener(listener); }

private:
    ListenerId listener = 0;
};

}  // namespace

Image& BuildHapticCue(Scene& scene, Ref<Transform> canvasParent) {
    GameObject& go = scene.CreateGameObject<RectTransform>("Haptic Cue", canvasParent);
    auto& rect = static_cast<RectTransform&>(go.transform());
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    Image& image = go.AddComponent<Image>();
    image.sprite = UiSprites::EdgeGlow(56);
    image.type = Image::Type::Sliced;
    // Only the sliced border is drawn, leaving the middle of the screen open.
    image.fillCenter = false;
    image.raycastTarget = false;
    image.color = Hex("#FFB3C7");
    image.color.a = 0.0f;
    go.AddComponent<PulseGlow>();
    return image;
}

}  // namespace bindery::content
