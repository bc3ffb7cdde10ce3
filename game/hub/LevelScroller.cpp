/*
 * Feeds the level list to a recycling list, with levels 2r and 2r + 1 on row r, and keeps the last
 * chosen row in the preferences. Start registers this object as the source before reloading, and
 * jumps to the stored row only once the list has its rows.
 */
#include "game/hub/LevelScroller.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/hub/ItemLevel.h"

namespace bindery {

void LevelScroller::Start() {
    engine::RecyclingList* list = scroller.Get();
    if (!list || !cellViewPrefab || !levelTable) return;  // nothing to list rows with
    list->SetDataSource(*this);
    list->ReloadData(0.0f);
    list->JumpToRow(StoredRow(), 0.0f, 0.0f, true);
}

int LevelScroller::LevelCount() const { return levelTable ? static_cast<int>(levelTable->levels.size()) : 0; }

int LevelScroller::GetNumberOfRows(engine::RecyclingList&) {
    const int n = LevelCount();
    // An odd level out gets a row of its own: 7 levels make 3 + 1 = 4 rows, 6 make 3.
    return n / 2 + n % 2;
}

float LevelScroller::GetRowSize(engine::RecyclingList&, int) { return RowSize; }

engine::RowView& LevelScroller::GetRowView(engine::RecyclingList& list, int dataIndex) {
    // The cast holds because the views are made from cellViewPrefab, which is an ItemLevel.
    ItemLevel& row = static_cast<ItemLevel&>(list.GetRowView(*cellViewPrefab));
    row.gameObject().SetName("Cell " + std::to_string(dataIndex));
    const auto& levels = levelTable->levels;
    const size_t left = static_cast<size_t>(dataIndex) * 2;
    // With 7 levels, row 3 has level 6 on the left and nothing on the right, as 7 is past the end.
    row.LoadData(levels[left], left + 1 < levels.size() ? levels[left + 1] : nullptr);
    return row;
}

void LevelScroller::SavePos(const Level& level) const {
    int row = 0;
    // Levels are matched by address. Halving and truncating gives the row: index 5 becomes 2.5,
    // then 2, the same row as index 4.
    if (levelTable)
        for (size_t i = 0; i < levelTable->levels.size(); ++i)
            if (levelTable->levels[i].get() == &level) row = static_cast<int>(static_cast<double>(i) * 0.5);
    engine::Prefs::SetInt(PrefKeys::PosIndex, row);
}

int LevelScroller::StoredRow() { return engine::Prefs::GetInt(PrefKeys::PosIndex, 0); }

}  // namespace bindery
