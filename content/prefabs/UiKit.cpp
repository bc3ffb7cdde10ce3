/*
 * Small builders that stack: Element places a rectangle, Panel gives one the shared rounded
 * sprite, and MakeButton turns a panel into a button with a Label filling it. A screen starts from
 * MakeCanvas, whose rectangle is then passed down as the parent.
 */
#include "content/prefabs/UiKit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace bindery::content {

using namespace engine;

RectTransform& MakeCanvas(Scene& scene) {
    RectTransform& rect = CreateUIObject("Canvas");
    rect.gameObject().AddComponent<Canvas>();
    (void)scene;  // UI objects go to the active scene, which is the one being built
    return rect;
}

std::shared_ptr<Sprite> RoundedSprite() {
    // Drawn on the first call and kept for the rest of the run; panels share this one sprite, so
    // altering it alters them all.
    static std::shared_ptr<Sprite> sprite = [] {
        constexpr int size = 64;
        constexpr float radius = 28.0f;
        Bitmap bitmap(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance outside the rounded square, for an anti-aliased edge.
                float cx = std::max(std::abs(x + 0.5f - size / 2.0f) - (size / 2.0f - radius), 0.0f);
                float cy = std::max(std::abs(y + 0.5f - size / 2.0f) - (size / 2.0f - radius), 0.0f);
                // The distance is from the inner 8 by 8 square, and the added half centres the
                // fade on the outline. Pixel (8, 8) has cx = cy = 19.5, a distance of 27.58 and so
                // alpha 0.92; pixel (0, 0) is 38.9 away and clamps to 0.
                float alpha = std::clamp(radius - std::sqrt(cx * cx + cy * cy) + 0.5f, 0.0f, 1.0f);
                std::uint8_t* p = &bitmap.pixels[(size_t(y) * size + size_t(x)) * 4];
                // White, so that the image's own colour decides the tint.
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
            }
        auto texture = std::make_shared<Texture>(bitmap);
        texture->name = "Rounded";
        // Borders of 30 hold the whole 28 pixel corner, so slicing stretches only the straight
        // edges and the middle 4 pixels.
        return Sprite::Create(texture, Rect(0, 0, size, size), Vector2(0.5f, 0.5f), Vector4(30, 30, 30, 30));
    }();
    return sprite;
}

RectTransform& Element(std::string name, RectTransform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = CreateUIObject(std::move(name), Ref<Transform>(parent));
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is the gap between matching points: anchor (1, 1)
    // with position (-20, -20) sets the top right corner 20 in from the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& Panel(std::string name, RectTransform& parent, Vector2 anchor, Vector2 position, Vector2 size,
             const Color& color) {
    RectTransform& rect = Element(std::move(name), parent, anchor, position, size);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = RoundedSprite();
    image.type = Image::Type::Sliced;
    image.color = color;
    return image;
}

Text& Label(RectTransform& parent, std::string text, float fontSize, const Color& color) {
    RectTransform& rect = CreateUIObject("Label", Ref<Transform>(parent));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    // The text covers its whole parent and would otherwise take the presses meant for a button's
    // image beneath.
    label.raycastTarget = false;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    return label;
}

Button& MakeButton(std::string name, RectTransform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& label, const Color& color, std::function<void()> onClick) {
    Image& image = Panel(std::move(name), parent, anchor, position, size, color);
    Button& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    // An empty function is skipped, as calling one would throw; listeners can still be added to
    // the returned button.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    Label(*image.rectTransform(), label, 48.0f, kInk);
    return button;
}

}  // namespace bindery::content
