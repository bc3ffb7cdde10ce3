/*
 * Builds the GLSL body of a program by joining constant pieces. A vertex body is the shared
 * declarations followed by one main; a fragment body is a definition of BASE_COLOR followed by a
 * main that uses it. The same IsLit test picks both halves, so a lit fragment shader finds vNormal
 * and vWorldPosition written by its vertex shader.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {

// Inputs and matrices every vertex shader declares; the attribute slots match
// gl::attribute.
constexpr const char* kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uMainTexST;
out vec2 vUv;
out vec4 vColor;
)";

// The normal goes out at whatever length it has. Interpolation would change it anyway, so the
// fragment shader divides by the length, and a zero normal must arrive as zero for the fallback
// there to apply.
constexpr const char* kLitVertex = R"(
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorldPosition;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = uProjection * (uView * world);
}
)";

// A material without a picture samples none: a white texel changes nothing, and on a
// software rasteriser the lookup is a quarter of a lit pixel's cost.
constexpr const char* kTexturedBase = R"(
uniform sampler2D uMainTex;
#define BASE_COLOR (texture(uMainTex, vUv) * uColor * vColor)
)";
// The macro may name uColor and vColor ahead of their declarations, because it is expanded only
// inside main.
constexpr const char* kPlainBase = R"(
#define BASE_COLOR (uColor * vColor)
)";

// uLightDirection points the way the light travels, hence the minus. Face on, diffuse is 1; side
// on, 0.2; it reaches 0 at a dot product of -0.25. With ambient 0.3 and a white light, side on
// gives 0.3 + 0.7 * 0.2 = 0.44.
constexpr const char* kLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorldPosition;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 base = BASE_COLOR;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float len = length(vNormal);
    // A mesh without normals is lit as if it faced the eye.
    vec3 n = len > 1e-6 ? vNormal / len : toEye;
    if (!gl_FrontFacing) n = -n;
    // Wrapped diffuse: the far side fades softly instead of going flat, which suits pastels.
    float diffuse = clamp(dot(n, -uLightDirection) * 0.8 + 0.2, 0.0, 1.0);
    // A faint rim of light on the silhouette lifts shapes off the background.
    // (Cubed by hand: a software rasteriser's pow is far dearer than two products.)
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * 0.2;
    // Facing a white light of intensity 1 shows the material's own colour; turned away,
    // the surface falls to the ambient level. Pastels stay pastel instead of burning out.
    vec3 light = uAmbient + (vec3(1.0) - uAmbient) * uLightColor * diffuse;
    fragColor = vec4(base.rgb * light + rim * uLightColor, base.a);
}
)";

// uMainTexST scales by xy, then shifts by zw: uv (0.5, 1) with (2, 2, 0.25, 0) becomes (1.25, 2).
constexpr const char* kUnlitVertex = R"(
void main() {
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = uProjection * (uView * (uModel * vec4(aPosition, 1.0)));
}
)";

// Each particle corner sits at its particle's centre; uv2 pushes it out in view space,
// so the quad always faces the camera.
constexpr const char* kParticleVertex = R"(
void main() {
    vec4 viewPosition = uView * (uModel * vec4(aPosition, 1.0));
    viewPosition.xy += aUv2;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = uProjection * viewPosition;
}
)";

// Serves the particle and the unlit vertex shaders alike, since both write just vUv and vColor.
constexpr const char* kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = BASE_COLOR;
}
)";

}  // namespace

std::string VertexBody(ProgramKind kind) {
    const char* body = IsLit(kind)                      ? kLitVertex
                       : kind == ProgramKind::Particles ? kParticleVertex
                                                        : kUnlitVertex;
    return std::string(kVertexCommon) + body;
}

std::string FragmentBody(ProgramKind kind) {
    return std::string(IsTextured(kind) ? kTexturedBase : kPlainBase) + (IsLit(kind) ? kLitFragment : kUnlitFragment);
}

}  // namespace engine::gl
