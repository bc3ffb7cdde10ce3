#pragma once
// A palette: the colours a Paint step offers ("Color Tables/Pastel"), or the whole
// set of the game ("Color Table").
#include <vector>

#include "engine/math/Color.h"

namespace bindery {

struct ColorTable {
    std::vector<engine::Color> allColor;
};

}  // namespace bindery
