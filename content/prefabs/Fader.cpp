#include "content/prefabs/Fader.h"

#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace bindery::content {
namespace {

// A tall, thin vertical gradient, stretched over the screen by bilinear filtering:
// blush pink at the top into lavender at the bottom.
std::shared_ptr<engine::Sprite> PastelCover() {
    constexpr int width = 4, height = 64;
    const engine::Color top{1.00f, 0.90f, 0.93f, 1.0f};
    const engine::Color bottom{0.88f, 0.89f, 1.00f, 1.0f};
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const engine::Color32 c =
            engine::Color::Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(height - 1)).ToRGBA8();
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &bitmap.pixels[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto texture = std::make_shared<engine::Texture>(bitmap);
    texture->name = "Fader Cover";
    return engine::Sprite::Create(texture);
}

}  // namespace

FadeImage& BuildFader(engine::Scene& scene, engine::Ref<engine::Transform> canvasParent, bool autoFadeIn) {
    engine::GameObject& object = scene.CreateGameObject<engine::RectTransform>("Fader", canvasParent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    rect.SetSizeDelta(engine::Vector2::zero);
    rect.SetAnchoredPosition(engine::Vector2::zero);

    auto& image = object.AddComponent<engine::Image>();
    static const std::shared_ptr<engine::Sprite> cover = PastelCover();  // one for every scene's fader
    image.sprite = cover;
    // Covered from the very first frame when it is going to clear by itself.
    image.color = {1.0f, 1.0f, 1.0f, autoFadeIn ? 1.0f : 0.0f};
    image.raycastTarget = autoFadeIn;

    auto& fader = object.AddComponent<FadeImage>();
    fader.autoFadeIn = autoFadeIn;
    fader.image = &image;
    return fader;
}

}  // namespace bindery::content
