/*
 * Reads typed values out of a parsed JSON tree by path, and collects mistakes in a list instead of
 * stopping at the first. The scalar, colour and vector getters go through Read, which finds the
 * value, runs one of the converters below and falls back when either step fails. At gives a reader
 * on a child object that shares the parent's list and extends its prefix, so messages carry the
 * full path. Readers point into the tree, which must outlive them.
 */
#include "engine/storage/JsonReader.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::json;

// Unsigned values are tested first: is_number_integer accepts them as well, and a huge one read as
// signed 64-bit would wrap to a negative number and pass the range check. 3000000000 is refused,
// and so is 2.0, which is stored as a floating-point number.
bool ToInt(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ToFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Tested after narrowing: 1e39 is finite as a double but infinite as a float. Whole numbers
    // are accepted too.
    if (!std::isfinite(static_cast<float>(v))) return false;
    out = static_cast<float>(v);
    return true;
}

// Strict: 0, 1 and "true" are refused.
bool ToBool(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool ToString(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

// Requires the key and a value from 0 to 1 inclusive, so a channel given as 255 fails. out may be
// written even on failure; Read discards its value then.
bool ToUnit(const Json& object, const char* key, float& out) {
    auto it = object.find(key);
    return it != object.end() && ToFloat(*it, out) && out >= 0.0f && out <= 1.0f;
}

// Only the listed keys: a misspelt "alpha" is a mistake, not something to ignore.
bool HasOnlyKeys(const Json& object, std::initializer_list<const char*> keys) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* key : keys) known = known || item.key() == key;
        if (!known) return false;
    }
    return true;
}

// Takes an HTML colour string or an object. In an object r, g and b are required, while a may be
// left out and is then 1; an a that is present but invalid fails the whole colour.
bool ToColor(const Json& j, Color& out) {
    if (j.is_string()) {
        auto parsed = Color::ParseHtml(j.get_ref<const std::string&>());
        if (parsed) out = *parsed;
        return parsed.has_value();
    }
    if (!j.is_object() || !HasOnlyKeys(j, {"r", "g", "b", "a"})) return false;
    out.a = 1.0f;
    return ToUnit(j, "r", out.r) && ToUnit(j, "g", out.g) && ToUnit(j, "b", out.b) &&
           (!j.contains("a") || ToUnit(j, "a", out.a));
}

bool ToVector3(const Json& j, Vector3& out) {
    if (j.is_array()) return j.size() == 3 && ToFloat(j[0], out.x) && ToFloat(j[1], out.y) && ToFloat(j[2], out.z);
    // Exactly three members, with x, y and z each found below, leaves no room for an extra key.
    if (!j.is_object() || j.size() != 3) return false;
    auto get = [&](const char* key, float& v) { return j.contains(key) && ToFloat(j[key], v); };
    return get("x", out.x) && get("y", out.y) && get("z", out.z);
}

}  // namespace

// Keeps the address of root, not a copy, and starts the problem list that readers made by At will
// share.
JsonReader::JsonReader(const Json& root, std::string file)
    : JsonReader(&root, std::move(file), "", std::make_shared<std::vector<std::string>>()) {}

JsonReader::JsonReader(const Json* node, std::string file, std::string prefix,
                       std::shared_ptr<std::vector<std::string>> problems)
    : node(node), file(std::move(file)), prefix(std::move(prefix)), problems(std::move(problems)) {}

// A missing or wrong child is reported once, here. The reader returned then has a null node, so
// reads through it add no further problems and yield their fallbacks or empty values.
JsonReader JsonReader::At(std::string_view field) const {
    const Json* child = Lookup(field, true);
    if (child && !child->is_object()) {
        Problem(field, "expected an object");
        child = nullptr;
    }
    return JsonReader(child, file, FullName(field), problems);
}

// Walks the path one step at a time. For "levels[2].name" it takes the member "levels", then
// element 2, skips the dot and takes "name". An empty path is the node itself. A malformed path or
// a step into the wrong kind gives null, just like an absent field.
const Json* JsonReader::Find(std::string_view field) const {
    const Json* at = node;
    std::size_t i = 0;
    while (at && i < field.size()) {
        if (field[i] == '[') {
            std::size_t close = field.find(']', i);
            std::size_t index = 0;
            if (close == std::string_view::npos) return nullptr;
            auto [end, error] = std::from_chars(field.data() + i + 1, field.data() + close, index);
            // The number must fill the brackets: "[]", "[1x]" and "[-1]" all fail.
            if (error != std::errc() || end != field.data() + close) return nullptr;
            if (!at->is_array() || index >= at->size()) return nullptr;
            at = &(*at)[index];
            i = close + 1;
        } else {
            if (field[i] == '.') ++i;
            // With no further dot or bracket the search gives npos, which min turns into the end
            // of the path.
            std::size_t end = std::min(field.find_first_of(".[", i), field.size());
            if (!at->is_object()) return nullptr;
            auto it = at->find(std::string(field.substr(i, end - i)));
            if (it == at->end()) return nullptr;
            at = &*it;
            i = end;
        }
    }
    // A JSON null counts as absent, so an optional field set to null quietly takes its fallback.
    return at && !at->is_null() ? at : nullptr;
}

// An index joins without a dot: under the prefix "levels", "[0]" becomes "levels[0]" and "name"
// becomes "levels.name".
std::string JsonReader::FullName(std::string_view field) const {
    if (prefix.empty()) return std::string(field);
    if (field.empty() || field.front() == '[') return prefix + std::string(field);
    return prefix + "." + std::string(field);
}

const Json* JsonReader::Lookup(std::string_view field, bool required) const {
    // A reader on an object that was missing or of the wrong kind has said so once.
    if (!node) return nullptr;
    const Json* found = Find(field);
    if (!found && required) Problem(field, "missing");
    return found;
}

// Can be const because the list sits behind a shared pointer; the reader itself does not change.
void JsonReader::Problem(std::string_view field, std::string_view what) const {
    problems->push_back(file + ": field '" + FullName(field) + "': " + std::string(what));
}

// No fallback means the field is required. With a fallback of 5, a missing field gives 5 silently,
// and text in place of a number gives 5 plus a problem. Without one, both give T{} and a problem.
// The fallback itself is not checked by convert.
template <class T, class Convert>
T JsonReader::Read(std::string_view field, std::optional<T> fallback, const char* expected, Convert convert) const {
    T value{};
    const Json* found = Lookup(field, !fallback);
    if (!found) return fallback.value_or(T{});
    if (convert(*found, value)) return value;
    Problem(field, expected);
    return fallback.value_or(T{});
}

// Tests presence only, whatever the value's kind, and reports nothing.
bool JsonReader::Has(std::string_view field) const { return node && Find(field); }

// A missing field or one that is no list is reported and counts as 0, so a loop over the size
// simply does not run.
int JsonReader::Size(std::string_view field) const {
    const Json* found = Lookup(field, true);
    if (!found) return 0;
    if (found->is_array()) return static_cast<int>(found->size());
    Problem(field, "expected a list");
    return 0;
}

int JsonReader::Int(std::string_view field) const { return Read<int>(field, std::nullopt, "expected a whole number", ToInt); }
int JsonReader::Int(std::string_view field, int fallback) const {
    return Read<int>(field, fallback, "expected a whole number", ToInt);
}

float JsonReader::Float(std::string_view field) const { return Read<float>(field, std::nullopt, "expected a number", ToFloat); }
float JsonReader::Float(std::string_view field, float fallback) const {
    return Read<float>(field, fallback, "expected a number", ToFloat);
}

bool JsonReader::Bool(std::string_view field) const { return Read<bool>(field, std::nullopt, "expected true or false", ToBool); }
bool JsonReader::Bool(std::string_view field, bool fallback) const {
    return Read<bool>(field, fallback, "expected true or false", ToBool);
}

std::string JsonReader::String(std::string_view field) const {
    return Read<std::string>(field, std::nullopt, "expected text", ToString);
}
std::string JsonReader::String(std::string_view field, std::string_view fallback) const {
    // Copied into a string, because Read works with an optional of the same type it returns.
    return Read<std::string>(field, std::string(fallback), "expected text", ToString);
}

Color JsonReader::Color(std::string_view field) const {
    // Inside the class, Color names this method, so the type needs its namespace; the same goes
    // for Vector3 below.
    return Read<engine::Color>(field, std::nullopt, "expected a colour", ToColor);
}
Color JsonReader::Color(std::string_view field, const engine::Color& fallback) const {
    return Read<engine::Color>(field, fallback, "expected a colour", ToColor);
}

Vector3 JsonReader::Vector3(std::string_view field) const {
    return Read<engine::Vector3>(field, std::nullopt, "expected a 3-vector", ToVector3);
}
Vector3 JsonReader::Vector3(std::string_view field, const engine::Vector3& fallback) const {
    return Read<engine::Vector3>(field, fallback, "expected a 3-vector", ToVector3);
}

}  // namespace engine
