#pragma once
// The asset check behind `bindery --validate`.
#include <string>
#include <vector>

namespace bindery {

// Reads every level and table under the content folder as the game would, then checks
// what ties them together: every level listed in the level table, one owner per
// preference key, every sticker of a Decal step in the "Decal Table". Returns every
// problem line (each is also logged); empty when all is well.
std::vector<std::string> ValidateAssets();

}  // namespace bindery
