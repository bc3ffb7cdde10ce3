/*
 * Keeps each page's unlocked flag in the preference store and appends generated pages to a table.
 */
#include "game/levels/InnerTable.h"

#include "engine/storage/Prefs.h"

namespace bindery {

bool Inner::IsUnlock() const { return engine::Prefs::GetInt(id, 0) == 1; }

void Inner::SetIsUnlock(bool value) const { engine::Prefs::SetInt(id, value ? 1 : 0); }

void InnerTable::Init(const std::vector<std::string>& textures) {
    // Taken before the loop because inners grows: after 3 pages, two pictures become Inner_3 and
    // Inner_4.
    const size_t before = inners.size();
    for (size_t i = 0; i < textures.size(); ++i)
        inners.push_back({"Inner_" + std::to_string(before + i), textures[i], PriceType::Ads});
}

}  // namespace bindery
