/*
 * Picks a new material's blend and queue from its shader, and maps two property names onto the
 * plain fields, so setting by name or by field is the same change. Any other name goes through
 * ReportUnknown, after which getters return an empty value and setters change nothing.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";

bool Opaque(ShaderKind shader) { return shader == ShaderKind::Lit || shader == ShaderKind::Unlit; }

// A mistyped name in scene code would otherwise log every frame.
void ReportUnknown(const Material& material, std::string_view property) {
    static std::mutex mutex;
    // One set serves all materials, so a name is logged only with the first material that asked
    // for it.
    static std::set<std::string, std::less<>> reported;
    std::lock_guard lock(mutex);
    if (!reported.emplace(property).second) return;
    LogError("Material '" + material.name + "' has no property '" + std::string(property) + "'");
}

}  // namespace

// The shader decides only here: assigning shader later leaves blend and renderQueue as they were.
// UI, for example, starts with Alpha and 3000, which makes IsTransparent true.
Material::Material(ShaderKind shader_, const Color& color_)
    : shader(shader_),
      color(color_),
      blend(Opaque(shader_) ? BlendMode::Opaque : BlendMode::Alpha),
      renderQueue(Opaque(shader_) ? RenderQueue::Geometry : RenderQueue::Transparent) {}

bool Material::HasProperty(std::string_view property) const { return property == kColor || property == kMainTex; }

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    ReportUnknown(*this, property);
    return {};
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kColor) {
        color = value;
        return;
    }
    ReportUnknown(*this, property);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTexture;
    ReportUnknown(*this, property);
    return nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    if (property == kMainTex) {
        mainTexture = std::move(value);
        return;
    }
    ReportUnknown(*this, property);
}

}  // namespace engine
