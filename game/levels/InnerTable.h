#pragma once
// The inner-page designs. Each page's id is also its preference key (unlocked: 1).
#include <string>
#include <vector>

#include "game/levels/LevelEnums.h"

namespace bindery {

struct Inner {
    std::string id;
    std::string texture;  // resource path of the page picture
    PriceType type = PriceType::Free;

    bool IsUnlock() const;  // only a stored 1 reads as true
    void SetIsUnlock(bool value) const;
};

struct InnerTable {
    std::vector<Inner> inners;

    // Authoring: one Ads-priced inner per picture, numbered on from the pages already
    // there ("Inner_" + (count before + i)). Nothing for an empty list.
    void Init(const std::vector<std::string>& textures);
};

}  // namespace bindery
