/*
 * Reads and checks single JSON fields for the asset parsers, adding what is wrong to the reader's
 * list instead of stopping, so one pass can report several problems.
 */
#include "game/levels/AssetFields.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "game/core/PrefKeys.h"
#include "game/levels/Level.h"

namespace bindery::fields {

void RejectUnknown(const nlohmann::json& object, const engine::JsonReader& reader,
                   std::initializer_list<std::string_view> known) {
    // Looks at this object's own keys only, so a nested object needs its own call.
    for (const auto& item : object.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) reader.Problem(item.key(), "unknown field");
}

std::vector<std::string> Strings(const engine::JsonReader& reader, std::string_view field, bool required) {
    std::vector<std::string> values;
    if (!required && !reader.Has(field)) return values;
    int count = 0;
    // Clean tells a value that Size has already reported from a list that is merely empty, so a
    // required field gets one problem and not two.
    bool isList = Clean(reader, [&] { count = reader.Size(field); });
    for (int i = 0; i < count; ++i) values.push_back(reader.String(std::string(field) + "[" + std::to_string(i) + "]"));
    if (required && isList && count == 0) reader.Problem(field, "needs at least one entry");
    return values;
}

// Stops at the first rule the id breaks. It judges one id alone; clashes between assets are looked
// for by CheckKeySpace.
void CheckId(const engine::JsonReader& reader, std::string_view field, const std::string& id) {
    if (!engine::IsPlainName(id)) {
        reader.Problem(field, "'" + id + "' is not a plain name (letters, digits, '_' and '-' only)");
        return;
    }
    if (id.size() > MaxIdLength) {
        reader.Problem(field, "is " + std::to_string(id.size()) + " characters long; an id names picture files and may be at most " +
                                  std::to_string(MaxIdLength));
        return;
    }
    const auto& fixed = PrefKeys::FixedKeys;
    if (std::find(fixed.begin(), fixed.end(), id) != fixed.end())
        reader.Problem(field, "'" + id + "' is one of the game's own preference keys");
}

}  // namespace bindery::fields
