#pragma once
// What a driver may build its own code for, per draw: the shader, how it blends, how
// its texture is sampled (including whether each side is a power of two),
// which vertex channels the mesh has, and what it draws into. A software driver
// (Mesa's llvmpipe) compiles each new combination the first time it is drawn, 25 to
// 100 ms on one core: a game draws each kind it will use once while a cover hides the
// screen (see Warmup.h), so that no frame in play pays for it.
#include <compare>

#include "engine/render/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

enum class DrawTarget { Screen, Texture, TextureWithDepth };

struct MeshChannels {
    bool normals = false, uv = false, uv2 = false, colors = false;
    auto operator<=>(const MeshChannels&) const = default;
};

struct DrawKind {
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool powerOfTwoWidth = true, powerOfTwoHeight = true;
    bool textured = true;  // a material without a main texture samples none (sampling is then left at its defaults)
    MeshChannels channels;
    DrawTarget target = DrawTarget::Screen;
    auto operator<=>(const DrawKind&) const = default;

    // The kind of call drawn into target (a mesh channel of the wrong length is left out,
    // as the GL device leaves it).
    static DrawKind Of(const DrawCall& call, DrawTarget target);
};

}  // namespace engine
