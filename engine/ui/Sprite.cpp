/*
 * Builds sprites over shared textures, with the whole-texture form going through the general one,
 * and converts a sprite's texel rect to texture coordinates on request.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot,
                                       Vector4 border) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // Taken before the next line moves the pointer out of the parameter.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(texture->Width());
    float h = static_cast<float>(texture->Height());
    // A rect 32 texels wide at x 64 in a texture 256 wide gives x 0.25 and width 0.125.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
