#pragma once
// A sticker set: sprites by resource path ("Stickers/heart").
#include <string>
#include <vector>

namespace bindery {

struct DecalTable {
    std::vector<std::string> allDecal;
    int Count() const { return static_cast<int>(allDecal.size()); }
};

}  // namespace bindery
