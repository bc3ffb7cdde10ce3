#pragma once
// The validator's look at what the assets name (private to game/levels): every
// picture, material and stencil template a level or table names must exist, and every
// picture must decode and be no larger than the game needs of its kind.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/DecalTable.h"
#include "game/levels/InnerTable.h"
#include "game/levels/Level.h"

namespace bindery::checks {

// The largest side, in pixels, the game needs of each kind of picture.
inline constexpr int kMaxStickerSide = 512;
inline constexpr int kMaxPageSide = 1024;   // inner pages and clip pictures
inline constexpr int kMaxBadgeSide = 512;   // level previews and masks

// One problem: the asset's resource path, the field, what is wrong.
using Report = std::function<void(const std::string& path, const std::string& field, const std::string& what)>;
// Runs work with the log lines it causes left out of the problems (the check says why itself).
using Quietly = std::function<void(const std::function<void()>& work)>;
// Whether a stencil template is registered under the path.
using TemplateExists = std::function<bool(std::string_view path)>;

void CheckLevelResources(const std::map<std::string, std::shared_ptr<Level>>& levels,
                         const TemplateExists& templateExists, const Report& report, const Quietly& quietly);
void CheckTableResources(const std::shared_ptr<const DecalTable>& decals, const std::shared_ptr<InnerTable>& inners,
                         const Report& report, const Quietly& quietly);

}  // namespace bindery::checks
