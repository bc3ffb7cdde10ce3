// The preference store of the web build: the whole store is one JSON document in the
// browser's local storage, under the store's path. Every set (and every batch) writes
// the document in one synchronous setItem, so a write that has returned is in the
// browser's own storage: it survives a reload, a killed tab and a crashed page, and a
// batch lands whole or not at all. A document that does not parse is moved aside to
// "<path>.corrupt-<YYYYMMDD-HHMMSS>", as the native store moves a damaged file.
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

// Local storage calls; a failure (storage turned off, quota full) reads as nothing/false.
EM_JS(char*, bindery_storage_get, (const char* key), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(key));
        return value === null ? 0 : allocateUTF8(value);
    } catch (e) {
        return 0;
    }
});
EM_JS(int, bindery_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

std::optional<std::string> StorageGet(const std::string& key) {
    char* raw = bindery_storage_get(key.c_str());
    if (!raw) return std::nullopt;
    std::string value(raw);
    std::free(raw);
    return value;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

using Value = std::variant<int, float, std::string>;

PrefType TypeOfValue(const Value& v) {
    switch (v.index()) {
        case 0: return PrefType::Int;
        case 1: return PrefType::Float;
        default: return PrefType::String;
    }
}

}  // namespace

struct PrefStore::Impl {
    std::string key;  // empty: in memory only
    std::string lastError;
    std::map<std::string, Value, std::less<>> values;

    const Value* Find(std::string_view k) const {
        auto it = values.find(k);
        return it == values.end() ? nullptr : &it->second;
    }

    std::string Document(const std::map<std::string, Value, std::less<>>& from) const {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [k, v] : from) {
            switch (v.index()) {
                case 0: doc[k] = {{"i", std::get<int>(v)}}; break;
                case 1: doc[k] = {{"f", std::get<float>(v)}}; break;
                default: doc[k] = {{"s", std::get<std::string>(v)}}; break;
            }
        }
        return doc.dump();
    }

    // Writes `next` and takes it as the store's contents only once it is stored.
    bool Commit(std::map<std::string, Value, std::less<>> next, const std::string& what) {
        if (!key.empty() && !bindery_storage_set(key.c_str(), Document(next).c_str())) {
            lastError = "the browser's storage refused " + what + " (full, or turned off)";
            return false;
        }
        values = std::move(next);
        return true;
    }

    // Reads the stored document; false when it is there but damaged.
    bool Load(const std::string& text) {
        auto doc = nlohmann::json::parse(text, nullptr, false);
        if (!doc.is_object()) return false;
        for (const auto& [k, v] : doc.items()) {
            if (!v.is_object() || v.size() != 1) return false;
            if (v.contains("i") && v["i"].is_number_integer()) values[k] = v["i"].get<int>();
            else if (v.contains("f") && v["f"].is_number()) values[k] = v["f"].get<float>();
            else if (v.contains("s") && v["s"].is_string()) values[k] = v["s"].get<std::string>();
            else return false;
        }
        return true;
    }
};

PrefStore::PrefStore(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

std::optional<PrefStore> PrefStore::Open(const std::filesystem::path& path, PrefDurability, std::string* problem) {
    auto impl = std::make_unique<Impl>();
    impl->key = path.string();
    if (auto text = StorageGet(impl->key)) {
        if (!impl->Load(*text)) {
            const std::string aside = impl->key + ".corrupt-" + Timestamp();
            const bool moved = bindery_storage_set(aside.c_str(), text->c_str());
            impl->values.clear();
            if (!moved) {
                LogError("Prefs: " + impl->key + " is damaged and could not be moved aside");
                if (problem) *problem = "The saved progress in this browser is damaged and could not be kept aside.";
                return std::nullopt;
            }
            LogError("Prefs: " + impl->key + " is damaged; moved it to " + aside + " and started a fresh store");
            if (!impl->Commit({}, "a fresh store")) return std::nullopt;
        }
    } else if (!impl->Commit({}, "a new store")) {
        // Storage is off (a private window, or turned off): the game goes on in memory.
        LogError("Prefs: cannot keep " + impl->key + ": " + impl->lastError);
        if (problem) *problem = "This browser does not let the game save progress here.";
        return std::nullopt;
    }
    return PrefStore(std::move(impl));
}

std::optional<PrefStore> PrefStore::OpenInMemory() { return PrefStore(std::make_unique<Impl>()); }

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = impl->Find(key);
    return v && v->index() == 0 ? std::get<int>(*v) : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = impl->Find(key);
    return v && v->index() == 1 ? std::get<float>(*v) : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = impl->Find(key);
    return v && v->index() == 2 ? std::get<std::string>(*v) : std::string(defaultValue);
}

PrefType PrefStore::TypeOf(std::string_view key) const {
    const Value* v = impl->Find(key);
    return v ? TypeOfValue(*v) : PrefType::None;
}

bool PrefStore::ReadOnly() const { return false; }

std::string PrefStore::LastError() const { return impl->lastError; }

bool PrefStore::HasKey(std::string_view key) const { return impl->Find(key) != nullptr; }

std::vector<std::string> PrefStore::AllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [k, _] : impl->values) keys.push_back(k);
    return keys;
}

bool PrefStore::SetInt(std::string_view key, int value) {
    auto next = impl->values;
    next.insert_or_assign(std::string(key), value);
    return impl->Commit(std::move(next), "'" + std::string(key) + "'");
}

bool PrefStore::SetFloat(std::string_view key, float value) {
    auto next = impl->values;
    next.insert_or_assign(std::string(key), value);
    return impl->Commit(std::move(next), "'" + std::string(key) + "'");
}

bool PrefStore::SetString(std::string_view key, std::string_view value) {
    auto next = impl->values;
    next.insert_or_assign(std::string(key), std::string(value));
    return impl->Commit(std::move(next), "'" + std::string(key) + "'");
}

bool PrefStore::DeleteKey(std::string_view key) {
    auto next = impl->values;
    if (auto it = next.find(key); it != next.end()) next.erase(it);
    else return true;
    return impl->Commit(std::move(next), "the deletion of '" + std::string(key) + "'");
}

bool PrefStore::Apply(const PrefBatch& batch) {
    if (batch.Empty()) return true;
    auto next = impl->values;
    for (const auto& write : batch.Writes())
        std::visit([&](const auto& v) { next.insert_or_assign(write.key, Value(v)); }, write.value);
    return impl->Commit(std::move(next), "a batch of " + std::to_string(batch.Writes().size()) + " writes");
}

}  // namespace engine
