// Level assets: the level's own fields, then each step with what its type needs.
#include <string>

#include "game/levels/AssetFields.h"
#include "game/levels/AssetParsers.h"
#include "game/levels/Assets.h"

namespace bindery::parsers {
namespace {

using engine::JsonReader;
using nlohmann::json;

// Builds a Level from JSON, reading on after a mistake so that one run can report several.
// ParseLevel reads the level's own fields and calls ReadState for each step, where the step's type
// decides which fields are required. The verdict comes last: the level is handed out only if the
// reader is still without problems, so half-read values never reach the game.
constexpr std::string_view kStencilPrefix = "Stencil/";

void ReadPalette(const JsonReader& step, Level::State& state, bool required) {
    if (!required && !step.Has("colorTable")) return;
    std::string path;
    // The failed read has already reported the field, so stopping here avoids a second line about
    // an empty path.
    if (!fields::Clean(step, [&] { path = step.String("colorTable"); })) return;
    state.colorTable = Assets::LoadColorTable(path);
    // A palette that is named has to load, even on a step that could do without one.
    if (!state.colorTable) step.Problem("colorTable", "no usable palette '" + path + "'");
}

void ReadStencilPath(const JsonReader& step, Level::State& state, bool required) {
    if (!required && !step.Has("stencilPath")) return;
    if (!fields::Clean(step, [&] { state.stencilPath = step.String("stencilPath"); })) return;
    const std::string& path = state.stencilPath;
    // The <= also refuses the bare prefix: "Stencil/" has 8 characters, so a path needs at least
    // 9.
    if (path.size() <= kStencilPrefix.size() || path.compare(0, kStencilPrefix.size(), kStencilPrefix) != 0)
        step.Problem("stencilPath", "'" + path + "' is not \"Stencil/\" followed by a template name");
}

Level::State ReadState(const json& node, const JsonReader& step) {
    Level::State state;
    if (!node.is_object()) return state;  // At has reported it
    fields::RejectUnknown(node, step,
                          {"type", "colorTable", "color", "sprite", "stencilPath", "replacePaint", "texturePath"});
    auto type = fields::Enum<StateType>(step, "type", "step type");
    // Without a type nothing tells which fields are required, so the rest of the step is not read.
    if (!type) return state;
    state.type = *type;
    // Every field is read when present, so a wrong kind is reported on any step; the
    // ones the type needs are required.
    bool paint = state.IsPaint();
    ReadPalette(step, state, paint);
    // The call without a fallback makes the colour required; other steps fall back to a default
    // Color when they have none.
    state.color = paint ? step.Color("color") : step.Color("color", engine::Color{});
    state.sprite = fields::Strings(step, "sprite", state.IsSticker());
    ReadStencilPath(step, state, state.IsStencil());
    state.replacePaint = step.Bool("replacePaint", false);
    state.texturePath = fields::Strings(step, "texturePath", state.IsClip());
    return state;
}

}  // namespace

std::shared_ptr<Level> ParseLevel(const json& root, const JsonReader& reader) {
    fields::RejectUnknown(root, reader,
                          {"id", "states", "levelPreview", "material", "haveCut", "inner", "levelMask", "priceType",
                           "showRate", "isSpecial", "isLegend"});
    auto level = std::make_shared<Level>();
    // The id's form is checked only after a clean read, so one mistake does not give two lines.
    if (fields::Clean(reader, [&] { level->id = reader.String("id"); })) fields::CheckId(reader, "id", level->id);

    int count = 0;
    if (fields::Clean(reader, [&] { count = reader.Size("states"); }) && count == 0)
        reader.Problem("states", "a level needs at least one step");
    for (int i = 0; i < count; ++i) {
        std::string field = "states[" + std::to_string(i) + "]";
        // A bad step is added too, which lets the loop go on and check the steps after it. A count
        // above 0 means that Size found the list, and that matters because indexing a const json
        // object by a missing key is undefined.
        level->states.push_back(ReadState(root["states"][i], reader.At(field)));
    }

    level->levelPreview = reader.String("levelPreview", "");
    level->material = reader.String("material", "");
    level->haveCut = reader.Bool("haveCut", false);
    level->inner = reader.Int("inner", 0);
    level->levelMask = reader.String("levelMask", "");
    level->priceType = fields::Enum(reader, "priceType", "price type", PriceType::Free);
    level->showRate = reader.Bool("showRate", false);
    level->isSpecial = reader.Bool("isSpecial", false);
    level->isLegend = reader.Bool("isLegend", false);
    return reader.Ok() ? level : nullptr;
}

}  // namespace bindery::parsers
