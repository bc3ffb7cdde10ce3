#pragma once
// Writes that belong together, committed to the preference store as one transaction:
// after a kill or a crash the store holds all of them or none.
//
//   PrefBatch batch;
//   batch.SetInt("level_index", won + 1).SetInt(level.id, 1);
//   Prefs::Apply(batch);
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace engine {

class PrefBatch {
public:
    struct Write {
        std::string key;
        std::variant<int, float, std::string> value;
        PrefType Type() const;
    };

    // A later write of the same key wins, as it would one set after another.
    PrefBatch& SetInt(std::string_view key, int value);
    PrefBatch& SetFloat(std::string_view key, float value);
    PrefBatch& SetString(std::string_view key, std::string_view value);

    const std::vector<Write>& Writes() const { return writes; }
    bool Empty() const { return writes.empty(); }

private:
    std::vector<Write> writes;
};

}  // namespace engine
