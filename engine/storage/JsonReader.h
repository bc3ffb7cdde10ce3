#pragma once
// Reads the fields of one data asset and collects every problem in the form
//   Levels/Level 1.json: field 'states[0].color': expected a colour
// so that a loader reads on past a bad field and the validator reports them all.
// Fields are paths into the document: "id", "color.r", "states[0].color".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class JsonReader {
public:
    // `root` must outlive the reader and the readers made from it by At.
    JsonReader(const nlohmann::json& root, std::string file);

    // A reader of a nested object, whose problems carry the full field path and go to
    // this reader's list: At("states[2]").Float("speed") reports 'states[2].speed'.
    JsonReader At(std::string_view field) const;

    bool Has(std::string_view field) const;
    // The length of a list; 0, with a problem, when the field is missing or not a list.
    int Size(std::string_view field) const;

    // Each read comes in two forms. Without a fallback the field is required: when it
    // is missing that is a problem and the read gives a zero value. With one, a missing
    // field gives the fallback. Either way a field of the wrong kind is a problem.
    int Int(std::string_view field) const;
    int Int(std::string_view field, int fallback) const;
    float Float(std::string_view field) const;
    float Float(std::string_view field, float fallback) const;
    bool Bool(std::string_view field) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field) const;
    std::string String(std::string_view field, std::string_view fallback) const;
    // "#RRGGBB", "#RRGGBBAA", or {"r", "g", "b", "a"} with channels in 0..1 (a may be left out: 1).
    engine::Color Color(std::string_view field) const;
    engine::Color Color(std::string_view field, const engine::Color& fallback) const;
    // [x, y, z] or {"x", "y", "z"}.
    engine::Vector3 Vector3(std::string_view field) const;
    engine::Vector3 Vector3(std::string_view field, const engine::Vector3& fallback) const;

    // A problem the loader found itself ("expected a plain name"), in the same form.
    void Problem(std::string_view field, std::string_view what) const;

    const std::vector<std::string>& Problems() const { return *problems; }
    bool Ok() const { return problems->empty(); }
    const std::string& File() const { return file; }

private:
    JsonReader(const nlohmann::json* node, std::string file, std::string prefix,
               std::shared_ptr<std::vector<std::string>> problems);

    const nlohmann::json* Find(std::string_view field) const;
    std::string FullName(std::string_view field) const;
    // The node of a field, or nothing after recording why (missing when required).
    const nlohmann::json* Lookup(std::string_view field, bool required) const;

    template <class T, class Convert>
    T Read(std::string_view field, std::optional<T> fallback, const char* expected, Convert convert) const;

    const nlohmann::json* node;  // nullptr: a missing object, every field of which is missing
    std::string file;
    std::string prefix;          // "states[2]" for a reader made by At
    std::shared_ptr<std::vector<std::string>> problems;
};

}  // namespace engine
