#pragma once
// The asset check behind `bindery --validate`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bindery {

// Reads every level and table under the content folder as the game would, then checks
// what ties them together: every level listed in the level table, one owner per
// preference key, every sticker of a Decal step in the "Decal Table", and every
// resource a level or table names: stencil templates (templateExists answers for the
// content that registers them), pictures (present, decoding, no larger than the game
// needs) and thread materials. Returns every problem line (each is also logged), each
// naming its file and field; empty when all is well.
std::vector<std::string> ValidateAssets(const std::function<bool(std::string_view)>& templateExists);

}  // namespace bindery
