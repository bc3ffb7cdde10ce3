#pragma once
// How a surface is drawn: which shader, its colour and main texture, and how it blends.
// Materials are shared objects (std::shared_ptr<Material>): every renderer holding one
// sees its changes. A renderer's own copy comes from reading its materials (see
// Renderer.h).
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
    Lit,               // one directional light, ambient and a soft rim
    Unlit,             // colour x texture x vertex colour
    UnlitTransparent,  // the same, alpha-blended
    UI,                // screen-space quads: texture x vertex colour, no depth, no culling
    Particles,         // camera-facing billboards (corner offsets in uv2), blended
};

enum class BlendMode { Opaque, Alpha, Additive };

// Draw order: lower queues first. Opaque queues draw front to back, queues from
// Transparent on back to front.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    // Blend and queue start from the shader's defaults: Opaque / Geometry for Lit and
    // Unlit, Alpha / Transparent for the others.
    explicit Material(ShaderKind shader = ShaderKind::Lit, const Color& color = Color::white);

    std::string name;
    ShaderKind shader;
    Color color = Color::white;
    std::shared_ptr<Texture> mainTexture;  // none: plain colour
    Vector2 mainTextureOffset = Vector2::zero;
    Vector2 mainTextureScale = Vector2::one;
    BlendMode blend;
    int renderQueue;
    bool doubleSided = false;  // draw back faces too

    bool IsTransparent() const { return renderQueue >= RenderQueue::Transparent; }

    // The same values by property name, as scene code names them: "_Color" and
    // "_MainTex". Other names log a line (once per name) and read as empty.
    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
};

}  // namespace engine
