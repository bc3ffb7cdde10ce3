/*
 * Builds UI objects in layers: one function creates a bare RectTransform object, the centred and
 * stretched ones size and place it, and the last two add a picture or a line of text.
 */
#include "content/prefabs/UiParts.h"

namespace bindery::content {

using namespace engine;

RectTransform& Ui(Scene& scene, std::string name, Ref<Transform> parent) {
    // Asking CreateGameObject for a RectTransform is what makes this downcast valid.
    return static_cast<RectTransform&>(scene.CreateGameObject<RectTransform>(std::move(name), parent).transform());
}

RectTransform& Centred(Scene& scene, std::string name, Ref<Transform> parent, Vector2 at, Vector2 size) {
    RectTransform& rect = Ui(scene, std::move(name), parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

RectTransform& Stretched(Scene& scene, std::string name, Ref<Transform> parent, float inset) {
    RectTransform& rect = Ui(scene, std::move(name), parent);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    // The anchors sit on the parent's corners, so this is a difference from the parent's size: an
    // inset of 10 makes the rect 20 narrower and 20 lower, 10 on each side.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rect;
}

Image& Picture(RectTransform& rect, std::shared_ptr<Sprite> sprite, const Color& color, Image::Type type) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.type = type;
    image.color = color;
    return image;
}

Text& Caption(Scene& scene, std::string name, Ref<Transform> parent, Vector2 at, Vector2 size, std::string text,
              float fontSize, const Color& color, HorizontalAlignment align) {
    Text& label = Centred(scene, std::move(name), parent, at, size).gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.horizontalAlignment = align;
    label.verticalAlignment = VerticalAlignment::Middle;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

}  // namespace bindery::content
