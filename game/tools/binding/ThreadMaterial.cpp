/*
 * Builds a lit material for a thread from a resource path. Load first takes a colour from the
 * path's last word through ByName, then lets a valid "color" string in the JSON replace it, so a
 * failure at any step of reading still leaves a usable colour.
 */
#include "game/tools/binding/ThreadMaterial.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/storage/Resources.h"

namespace bindery::ThreadMaterial {

namespace {

engine::Color ByName(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> pastel{{
        {"Pink", "#F4A7B9"}, {"Blue", "#A9C8F0"}, {"Aqua", "#9EDFD9"}, {"Coral", "#F7A58F"},
        {"Cream", "#F6E7C8"}, {"Green", "#A8D8A8"}, {"Lavender", "#C9B8EA"}, {"Lilac", "#D8B4E2"},
        {"Peach", "#FFCBA4"}, {"Yellow", "#FFE08A"},
    }};
    // "Materials/Thread Pink" gives "Pink". Without a space or slash find_last_of returns npos,
    // and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.find_last_of(" /") + 1);
    // The match is exact, case included; other names get the default below.
    for (const auto& [word, hex] : pastel)
        if (word == name) return *engine::Color::ParseHtml(hex);
    return *engine::Color::ParseHtml("#F4A7B9");
}

}  // namespace

std::shared_ptr<engine::Material> Load(std::string_view path) {
    if (path.empty()) return nullptr;
    engine::Color color = ByName(path);
    std::error_code error;
    const auto file = engine::Resources::Root() / (std::string(path) + ".json");
    // With the error code exists does not throw, and a failed check counts as no file.
    if (!std::filesystem::exists(file, error)) return std::make_shared<engine::Material>(engine::ShaderKind::Lit, color);
    if (auto json = engine::Resources::LoadJson(path); json && json->is_object() && json->contains("color")) {
        const auto& field = (*json)["color"];
        if (field.is_string())
            if (auto parsed = engine::Color::ParseHtml(field.get<std::string>())) color = *parsed;
    }
    return std::make_shared<engine::Material>(engine::ShaderKind::Lit, color);
}

}  // namespace bindery::ThreadMaterial
