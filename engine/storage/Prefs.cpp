#include "engine/storage/Prefs.h"

#include <optional>

#include "engine/storage/BackgroundWriter.h"

namespace engine {
namespace {

struct Current {
    std::optional<PrefStore> store;
    bool onFile = false;
};

Current& State() {
    static Current current;
    return current;
}

// Nothing only when SQLite cannot even make a store in memory; reads then give
// their defaults and writes are dropped.
PrefStore* Store() {
    auto& s = State();
    if (!s.store) s.store = PrefStore::OpenInMemory();
    return s.store ? &*s.store : nullptr;
}

void Written(bool committed, std::string_view key) {
    if (committed) Prefs::onWrite.Invoke(std::string(key));
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& path) {
    auto& s = State();
    s.store.reset();  // the old connection closes before the new file opens
    s.store = PrefStore::Open(path);
    s.onFile = s.store.has_value();
    return s.onFile;
}

void Prefs::Close() {
    BackgroundWriter::Shared().Flush();  // the game's saves end here: its pictures with them
    auto& s = State();
    s.store.reset();
    s.onFile = false;
}

bool Prefs::IsOpen() { return State().onFile; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

Prefs::Type Prefs::TypeOf(std::string_view key) {
    auto* store = Store();
    return store ? store->TypeOf(key) : Type::None;
}

bool Prefs::HasKey(std::string_view key) { return TypeOf(key) != Type::None; }

std::vector<std::string> Prefs::AllKeys() {
    auto* store = Store();
    return store ? store->AllKeys() : std::vector<std::string>{};
}

void Prefs::SetInt(std::string_view key, int value) {
    auto* store = Store();
    Written(store && store->SetInt(key, value), key);
}

void Prefs::SetFloat(std::string_view key, float value) {
    auto* store = Store();
    Written(store && store->SetFloat(key, value), key);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    auto* store = Store();
    Written(store && store->SetString(key, value), key);
}

void Prefs::DeleteKey(std::string_view key) {
    auto* store = Store();
    Written(store && store->DeleteKey(key), key);
}

bool Prefs::Apply(const PrefBatch& batch) {
    auto* store = Store();
    if (!store || !store->Apply(batch)) return false;
    for (const PrefBatch::Write& write : batch.Writes()) onWrite.Invoke(write.key);
    return true;
}

}  // namespace engine
