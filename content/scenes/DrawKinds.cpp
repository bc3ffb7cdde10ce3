#include "content/scenes/DrawKinds.h"

namespace bindery::content {

using engine::BlendMode;
using engine::DrawKind;
using engine::DrawTarget;
using engine::MeshChannels;
using engine::ShaderKind;
using engine::TextureWrapMode;

namespace {

constexpr MeshChannels kSurface{.normals = true, .uv = true};                   // the mesh kit's meshes
constexpr MeshChannels kAllChannels{.normals = true, .uv = true, .uv2 = true, .colors = true};
constexpr MeshChannels kQuads{.uv = true, .colors = true};                      // the UI's batches
constexpr MeshChannels kBillboards{.uv = true, .uv2 = true, .colors = true};  // particles

DrawKind Kind(ShaderKind shader, MeshChannels channels, bool potWidth, bool potHeight,
              TextureWrapMode wrap = TextureWrapMode::Clamp, DrawTarget target = DrawTarget::Screen) {
    DrawKind kind;
    kind.shader = shader;
    kind.blend = shader == ShaderKind::Lit || shader == ShaderKind::Unlit ? BlendMode::Opaque : BlendMode::Alpha;
    kind.wrap = wrap;
    kind.powerOfTwoWidth = potWidth;
    kind.powerOfTwoHeight = potHeight;
    kind.channels = channels;
    kind.target = target;
    return kind;
}

// A lit film whose picture has clear parts: the clip sheet and the sticker transfer sheet.
DrawKind SeeThrough(DrawKind kind) {
    kind.blend = BlendMode::Alpha;
    return kind;
}

// A surface without a picture: its material has no main texture.
DrawKind Plain(DrawKind kind) {
    kind.textured = false;
    return kind;
}

}  // namespace

const std::vector<DrawKind>& GameDrawKinds() {
    static const std::vector<DrawKind> kinds = [] {
        constexpr auto Repeat = TextureWrapMode::Repeat;
        constexpr auto Capture = DrawTarget::TextureWithDepth;
        return std::vector<DrawKind>{
            // The UI first: the fader itself is one of them. Its pictures come in every shape.
            Kind(ShaderKind::UI, kQuads, false, false),
            Kind(ShaderKind::UI, kQuads, true, true),
            Kind(ShaderKind::UI, kQuads, false, true),
            Kind(ShaderKind::UI, kQuads, true, false),
            // Lit surfaces: plain or with a square picture, the ruled sheets, the win ribbon.
            Plain(Kind(ShaderKind::Lit, kSurface, true, true)),
            Kind(ShaderKind::Lit, kSurface, true, true),
            Kind(ShaderKind::Lit, kAllChannels, true, true),
            Kind(ShaderKind::Lit, kSurface, false, false),
            Kind(ShaderKind::Lit, kSurface, false, true, Repeat),
            // Lit films over the cover, with pictures of any shape.
            SeeThrough(Kind(ShaderKind::Lit, kSurface, true, true)),
            SeeThrough(Kind(ShaderKind::Lit, kSurface, false, false)),
            SeeThrough(Kind(ShaderKind::Lit, kSurface, false, true)),
            SeeThrough(Kind(ShaderKind::Lit, kSurface, true, false)),
            // See-through surfaces: the stroke guide, the hub's pictures, plain ones.
            Kind(ShaderKind::UnlitTransparent, kSurface, true, true, Repeat),
            Kind(ShaderKind::UnlitTransparent, kSurface, false, false),
            Kind(ShaderKind::UnlitTransparent, kSurface, true, true),
            Plain(Kind(ShaderKind::UnlitTransparent, kSurface, true, true)),
            Kind(ShaderKind::Particles, kBillboards, true, true),
            // Captures of the notebook (the win picture, the step icons).
            Plain(Kind(ShaderKind::Lit, kSurface, true, true, TextureWrapMode::Clamp, Capture)),
            Kind(ShaderKind::Lit, kSurface, true, true, TextureWrapMode::Clamp, Capture),
            Kind(ShaderKind::Particles, kBillboards, true, true, TextureWrapMode::Clamp, Capture),
        };
    }();
    return kinds;
}

}  // namespace bindery::content
