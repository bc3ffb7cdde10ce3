#pragma once
// Every level in play order (the level list shows them two per row).
#include <memory>
#include <vector>

#include "game/levels/Level.h"

namespace bindery {

struct LevelTable {
    std::vector<std::shared_ptr<Level>> levels;
};

}  // namespace bindery
