/*
 * Collects one win's values and applies them in a single batch, returning what was recorded to the
 * caller.
 */
#include "game/levels/WinRecord.h"

#include "engine/storage/PrefBatch.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/levels/LevelManager.h"

namespace bindery {

WinRecord RecordWin(const Level& level, DoneType binding) {
    WinRecord record;
    record.levelIndex = LevelManager::CurrentLevel() + 1;
    record.slot = engine::Prefs::GetInt(PrefKeys::IndexBook, 0);
    // With "index_book" at 4 the level takes slot 4 and the counter becomes 5; a missing key reads
    // as 0.
    engine::PrefBatch batch;
    batch.SetInt(PrefKeys::LevelIndex, record.levelIndex)
        .SetInt(level.id, 1)
        .SetInt(level.id + std::string(PrefKeys::LevelSlotSuffix), record.slot)
        .SetInt(PrefKeys::IndexBook, record.slot + 1);
    if (binding != DoneType::None)
        batch.SetString(level.id + std::string(PrefKeys::LevelDoneTypeSuffix), EnumName(binding));
    record.saved = engine::Prefs::Apply(batch);
    return record;
}

}  // namespace bindery
