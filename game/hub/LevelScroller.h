#pragma once
// The data behind the hub's level list: every level, two to a row, each row 500
// units tall. It opens on the row of the level chosen last ("pos_index").
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/RecyclingList.h"
#include "game/levels/LevelTable.h"

namespace bindery {

class ItemLevel;

class LevelScroller : public engine::Behaviour<LevelScroller>, public engine::IRecyclingListSource {
public:
    static constexpr float RowSize = 500.0f;

    std::shared_ptr<const LevelTable> levelTable;
    engine::Ref<engine::RecyclingList> scroller;
    engine::Ref<ItemLevel> cellViewPrefab;  // the row template

    int GetNumberOfRows(engine::RecyclingList& list) override;
    float GetRowSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RowView& GetRowView(engine::RecyclingList& list, int dataIndex) override;

    // Stores the level's row under "pos_index" (0 for a level not in the table).
    void SavePos(const Level& level) const;
    static int StoredRow();

    void Refs(engine::RefVisitor& visit) override { visit(scroller, cellViewPrefab); }

protected:
    void Start() override;

private:
    int LevelCount() const;
};

}  // namespace bindery
