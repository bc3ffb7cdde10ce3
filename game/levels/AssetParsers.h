#pragma once
// JSON to asset (private to game/levels; Assets.cpp caches and logs). Each parser
// reads `root`, an object, through `reader`, which collects the problems. A level
// with any problem is nullptr; a table keeps its good entries.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonReader.h"
#include "game/levels/ColorTable.h"
#include "game/levels/DecalTable.h"
#include "game/levels/InnerTable.h"
#include "game/levels/Level.h"
#include "game/levels/LevelTable.h"
#include "game/levels/ThreadMaterial.h"

namespace bindery::parsers {

std::shared_ptr<Level> ParseLevel(const nlohmann::json& root, const engine::JsonReader& reader);
std::shared_ptr<ColorTable> ParseColorTable(const nlohmann::json& root, const engine::JsonReader& reader);
std::shared_ptr<DecalTable> ParseDecalTable(const nlohmann::json& root, const engine::JsonReader& reader);
std::shared_ptr<InnerTable> ParseInnerTable(const nlohmann::json& root, const engine::JsonReader& reader);
std::shared_ptr<LevelTable> ParseLevelTable(const nlohmann::json& root, const engine::JsonReader& reader);
std::shared_ptr<ThreadMaterial> ParseThreadMaterial(const nlohmann::json& root, const engine::JsonReader& reader);

}  // namespace bindery::parsers
