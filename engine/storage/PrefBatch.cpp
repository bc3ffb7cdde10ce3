/*
 * Queues typed writes in call order, each setter returning the batch so that calls chain; nothing
 * reaches a store until PrefStore::Apply walks the list.
 */
#include "engine/storage/PrefBatch.h"

namespace engine {

PrefType PrefBatch::Write::Type() const {
    // The index follows the variant's order int, float, string; reordering it would mislabel
    // values.
    switch (value.index()) {
        case 0: return PrefType::Int;
        case 1: return PrefType::Float;
        default: return PrefType::String;
    }
}

PrefBatch& PrefBatch::SetInt(std::string_view key, int value) {
    writes.push_back({std::string(key), value});
    return *this;
}

PrefBatch& PrefBatch::SetFloat(std::string_view key, float value) {
    writes.push_back({std::string(key), value});
    return *this;
}

PrefBatch& PrefBatch::SetString(std::string_view key, std::string_view value) {
    writes.push_back({std::string(key), std::string(value)});
    return *this;
}

}  // namespace engine
