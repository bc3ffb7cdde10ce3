#pragma once
// The game's data assets, by resource path under content/assets ("Levels/Level 1" is
// content/assets/Levels/Level 1.json). Each is read once, on first use, and shared for
// the rest of the run. A bad asset logs one error line per problem, naming its file
// and field ("Levels/Level 3.json: field 'states[1].color': missing"), and reads as
// nullptr; a table leaves out the entries that are bad and keeps the others.
//
// Formats (every field not listed is a mistake and is reported):
//   Level:       {"id": plain name, "states": [step, ...] (at least one),
//                 "levelPreview", "levelMask", "material": resource paths,
//                 "priceType": "Free" | "Coin" | "Ads", "inner": int,
//                 "haveCut", "showRate", "isSpecial", "isLegend": bool}
//   step:        {"type": "Paint" | "Dry" | "Decal" | "Punch" | "Stencil" | "Needle" | "End" | "Clip",
//                 "colorTable": palette path, "color": "#RRGGBB[AA]" or {"r","g","b"[,"a"]} (Paint),
//                 "sprite": [sticker paths] (Decal), "stencilPath": "Stencil/<name>",
//                 "replacePaint": bool (Stencil), "texturePath": [picture paths] (Clip)}
//   ColorTable:  {"allColor": [colour, ...]}
//   DecalTable:  {"allDecal": [sprite path, ...]}
//   InnerTable:  {"inners": [{"id": plain name, "texture": picture path, "type": price}, ...]}
//   LevelTable:  {"levels": [level path, ...]}
//   ThreadMaterial: {"color": colour}   ("Materials/<name>")
// Enumeration names are read ignoring letter case. Main thread only.
#include <memory>
#include <string_view>

#include "game/levels/ColorTable.h"
#include "game/levels/DecalTable.h"
#include "game/levels/InnerTable.h"
#include "game/levels/Level.h"
#include "game/levels/LevelTable.h"
#include "game/levels/ThreadMaterial.h"

namespace bindery::Assets {

inline constexpr std::string_view LevelTablePath = "Level Table";
inline constexpr std::string_view ColorTablePath = "Color Table";
inline constexpr std::string_view DecalTablePath = "Decal Table";
inline constexpr std::string_view InnerTablePath = "Inner Table";
inline constexpr std::string_view LevelsFolder = "Levels";
inline constexpr std::string_view PalettesFolder = "Color Tables";

std::shared_ptr<Level> LoadLevel(std::string_view path);
std::shared_ptr<const ColorTable> LoadColorTable(std::string_view path);
std::shared_ptr<const DecalTable> LoadDecalTable(std::string_view path);
std::shared_ptr<InnerTable> LoadInnerTable(std::string_view path);
std::shared_ptr<const LevelTable> LoadLevelTable(std::string_view path = LevelTablePath);
std::shared_ptr<const ThreadMaterial> LoadThreadMaterial(std::string_view path);

// Forgets every asset read so far (tests, the validator); the next load reads again.
void Clear();

}  // namespace bindery::Assets
