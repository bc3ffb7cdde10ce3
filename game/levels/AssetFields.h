#pragma once
// Field readers shared by the asset parsers (private to game/levels). Problems go to
// the reader's list in its "file: field 'x': what" form.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonReader.h"
#include "game/levels/LevelEnums.h"

namespace bindery::fields {

// Runs `read` and tells whether it added no problem.
template <class F>
bool Clean(const engine::JsonReader& reader, F&& read) {
    size_t before = reader.Problems().size();
    read();
    return reader.Problems().size() == before;
}

// Every key of `object` that is not in `known` is a problem: a misspelt field would
// otherwise be dropped without a word.
void RejectUnknown(const nlohmann::json& object, const engine::JsonReader& reader,
                   std::initializer_list<std::string_view> known);

// A list of texts; missing reads as empty unless required. A required list must not
// be empty.
std::vector<std::string> Strings(const engine::JsonReader& reader, std::string_view field, bool required);

// An id in the game's preference key space: a plain name that is not a fixed key.
void CheckId(const engine::JsonReader& reader, std::string_view field, const std::string& id);

// An enumeration by name, ignoring case; nothing (reported) when unknown or missing.
template <class T>
std::optional<T> Enum(const engine::JsonReader& reader, std::string_view field, std::string_view what) {
    std::string text;
    if (!Clean(reader, [&] { text = reader.String(field); })) return std::nullopt;
    if (auto value = ParseEnum<T>(text)) return value;
    std::string expected;
    for (std::string_view name : EnumNames<T>::names) expected += (expected.empty() ? "" : ", ") + std::string(name);
    reader.Problem(field, "unknown " + std::string(what) + " '" + text + "' (expected one of " + expected + ")");
    return std::nullopt;
}

template <class T>
T Enum(const engine::JsonReader& reader, std::string_view field, std::string_view what, T fallback) {
    if (!reader.Has(field)) return fallback;
    return Enum<T>(reader, field, what).value_or(fallback);
}

}  // namespace bindery::fields
