/*
 * Keeps one process-wide preference store behind static calls and holds on to writes the file
 * refuses. A write goes straight to the store and is announced through onWrite once it lands; when
 * it is refused, it waits in a map by key. Reads look in that map before the store, so the game
 * sees its latest value even while the file lacks it. Later writes, an explicit retry and Close
 * try the waiting entries again. Without a usable file the same calls work on a store in memory,
 * and the save state reports that.
 */
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"

namespace engine {
namespace {

// A write the file refused, as it was asked for.
struct Kept {
    PrefType type = PrefType::None;  // None: a delete
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Everything the static calls share. An empty file name means no file was asked for, which differs
// from a file that was asked for and could not be used.
struct Current {
    std::optional<PrefStore> store;
    bool onFile = false;
    std::string file;
    std::string problem;  // why the file cannot be used, for the player
    // One entry per key, so a newer refused write replaces the older one and only the last value
    // is ever retried.
    std::map<std::string, Kept, std::less<>> kept;
    std::string keptError;  // the file's last refusal
};

Current& State() {
    static Current current;
    return current;
}

// Nothing only when SQLite cannot even make a store in memory; reads then give
// their defaults and writes are dropped.
PrefStore* Store() {
    // Before Open, after Close, or when Open returned nothing, the first use creates a store in
    // memory, so callers need no open file.
    auto& s = State();
    if (!s.store) s.store = PrefStore::OpenInMemory();
    return s.store ? &*s.store : nullptr;
}

bool Apply(PrefStore& store, std::string_view key, const Kept& value) {
    switch (value.type) {
        case PrefType::Int: return store.SetInt(key, value.intValue);
        case PrefType::Float: return store.SetFloat(key, value.floatValue);
        case PrefType::String: return store.SetString(key, value.stringValue);
        case PrefType::None: break;
    }
    return store.DeleteKey(key);
}

Kept FromBatch(const PrefBatch::Write& write) {
    Kept kept;
    kept.type = write.Type();
    if (const int* i = std::get_if<int>(&write.value)) kept.intValue = *i;
    if (const float* f = std::get_if<float>(&write.value)) kept.floatValue = *f;
    if (const std::string* text = std::get_if<std::string>(&write.value)) kept.stringValue = *text;
    return kept;
}

// Writes every kept value in one transaction, so that writes that belonged together (a
// win's record) land together now too; then the kept deletes. Announced once landed.
bool Drain() {
    // True means nothing is left waiting, including when nothing was waiting to begin with.
    auto& s = State();
    PrefStore* store = Store();
    if (!store || s.kept.empty()) return s.kept.empty();
    PrefBatch batch;
    for (const auto& [key, value] : s.kept) {
        // A delete matches none of these three tests, so it stays out of the batch and is handled
        // in the loop below.
        if (value.type == PrefType::Int) batch.SetInt(key, value.intValue);
        if (value.type == PrefType::Float) batch.SetFloat(key, value.floatValue);
        if (value.type == PrefType::String) batch.SetString(key, value.stringValue);
    }
    // A refused batch leaves nothing in the file, so every entry stays kept for the next try.
    if (!store->Apply(batch)) {
        s.keptError = store->LastError();
        return false;
    }
    const std::size_t before = s.kept.size();
    std::vector<std::string> landed;
    for (auto it = s.kept.begin(); it != s.kept.end();) {
        // Deletes run one by one and can fail singly. With two sets and one refused delete, the
        // sets leave the map, the delete stays, and the result is false.
        if (it->second.type == PrefType::None && !store->DeleteKey(it->first)) {
            s.keptError = store->LastError();
            ++it;
            continue;
        }
        landed.push_back(it->first);
        it = s.kept.erase(it);
    }
    if (s.kept.empty()) Log("Prefs: the " + std::to_string(before) + " saves that had failed are in " + s.file + " now");
    // Announced from a separate list after the loop, because a listener that writes a preference
    // can change the kept map and would upset an iteration over it.
    for (const auto& key : landed) Prefs::onWrite.Invoke(key);
    return s.kept.empty();
}

// Logs only the first refusal of a run, so it must be called after keptError is set and before the
// new entry is added to the map.
void StartKeeping(const std::string& what) {
    auto& s = State();
    if (s.kept.empty())
        LogError("Prefs: could not save " + what + " to " + s.file + ": " + s.keptError +
                 "; the saves are kept and tried again until they are written");
}

void Write(std::string_view key, Kept value) {
    auto& s = State();
    PrefStore* store = Store();
    if (!store) return;
    // Older kept writes go first, so that the file never holds a newer value under an older one.
    if (!s.kept.empty()) Drain();
    // Looked up after the drain, which may have erased the entry. A key still waiting is not
    // written directly; a key with no entry is tried at once even if others still wait.
    auto existing = s.kept.find(key);
    if (existing == s.kept.end() && Apply(*store, key, value)) {
        Prefs::onWrite.Invoke(std::string(key));
        return;
    }
    if (existing != s.kept.end()) {
        existing->second = std::move(value);  // its turn comes with the others
        return;
    }
    s.keptError = store->LastError();
    StartKeeping("'" + std::string(key) + "'");
    s.kept.emplace(std::string(key), std::move(value));
}

// A kept delete gives a non-null result of type None, which makes readers return their default
// instead of the old value still in the store. The pointer is good only until the entry is erased.
const Kept* KeptFor(std::string_view key) {
    auto& s = State();
    auto it = s.kept.find(key);
    return it == s.kept.end() ? nullptr : &it->second;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& path) {
    auto& s = State();
    // A store holds its file exclusively while open, so reopening the same path needs this one
    // gone first.
    s.store.reset();  // the old connection closes before the new file opens
    s.kept.clear();
    s.file = path.string();
    s.store = PrefStore::Open(path, PrefDurability::ProcessKill, &s.problem);
    // False for a read-only copy too: its values can be read, but nothing reaches the file.
    s.onFile = s.store && !s.store->ReadOnly();
    return s.onFile;
}

bool Prefs::Close() {
    BackgroundWriter::Shared().Flush();  // the game's saves end here: its pictures with them
    auto& s = State();
    bool saved = true;
    // Last try for the waiting writes; it has to come before the store is reset.
    if (!s.kept.empty() && !Drain()) {
        LogError("Prefs: " + std::to_string(s.kept.size()) + " saves could not be written to " + s.file + " (" +
                 s.keptError + ") and are lost");
        saved = false;
    }
    // With a file problem, writes went to memory at best, so the result is false even when no
    // write was refused.
    if (!s.problem.empty()) saved = false;
    s.store.reset();
    s.onFile = false;
    s.kept.clear();
    s.file.clear();
    s.problem.clear();
    return saved;
}

bool Prefs::IsOpen() { return State().onFile; }

SaveState Prefs::Saves() {
    auto& s = State();
    if (s.file.empty()) return SaveState::Saving;  // nothing was asked of a file
    // A store in memory standing in for an unusable file is neither on file nor read-only, so it
    // counts as not saved.
    if (!s.store || (!s.onFile && !s.store->ReadOnly())) return SaveState::NotSaved;
    if (s.store->ReadOnly()) return SaveState::ReadOnly;
    return s.kept.empty() ? SaveState::Saving : SaveState::Retrying;
}

std::string Prefs::SavesProblem() {
    auto& s = State();
    switch (Saves()) {
        case SaveState::Saving: return "";
        case SaveState::Retrying: return "saving to " + s.file + " failed (" + s.keptError + "); trying again";
        case SaveState::ReadOnly:
        case SaveState::NotSaved: return s.problem;
    }
    return "";
}

bool Prefs::RetryFailedWrites() { return Drain(); }
// Counts keys, not calls: three refused sets of one key count as one.
int Prefs::FailedWrites() { return static_cast<int>(State().kept.size()); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    if (const Kept* kept = KeptFor(key)) return kept->type == Type::Int ? kept->intValue : defaultValue;
    auto* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    if (const Kept* kept = KeptFor(key)) return kept->type == Type::Float ? kept->floatValue : defaultValue;
    auto* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (const Kept* kept = KeptFor(key))
        return kept->type == Type::String ? kept->stringValue : std::string(defaultValue);
    auto* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

Prefs::Type Prefs::TypeOf(std::string_view key) {
    if (const Kept* kept = KeptFor(key)) return kept->type;
    auto* store = Store();
    return store ? store->TypeOf(key) : Type::None;
}

bool Prefs::HasKey(std::string_view key) { return TypeOf(key) != Type::None; }

std::vector<std::string> Prefs::AllKeys() {
    auto* store = Store();
    std::vector<std::string> keys = store ? store->AllKeys() : std::vector<std::string>{};
    auto& kept = State().kept;
    if (kept.empty()) return keys;
    // Kept entries override the store. With a and b stored, b's delete and a new c kept, b is
    // removed here, c is added below, and the result is a, c.
    std::erase_if(keys, [&](const std::string& key) { return kept.count(key) != 0; });
    for (const auto& [key, value] : kept)
        if (value.type != Type::None) keys.push_back(key);
    // Restores the byte order that the store's own list has.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Prefs::SetInt(std::string_view key, int value) { Write(key, {Type::Int, value, 0, {}}); }
void Prefs::SetFloat(std::string_view key, float value) { Write(key, {Type::Float, 0, value, {}}); }
void Prefs::SetString(std::string_view key, std::string_view value) {
    Write(key, {Type::String, 0, 0, std::string(value)});
}
void Prefs::DeleteKey(std::string_view key) { Write(key, {Type::None, 0, 0, {}}); }

bool Prefs::Apply(const PrefBatch& batch) {
    auto& s = State();
    PrefStore* store = Store();
    if (!store) return false;
    if (!s.kept.empty()) Drain();
    // If older writes still wait, the batch is not tried on its own but joins them, and the result
    // is false although reads already see its values.
    if (s.kept.empty()) {
        if (store->Apply(batch)) {
            for (const PrefBatch::Write& write : batch.Writes()) onWrite.Invoke(write.key);
            return true;
        }
        s.keptError = store->LastError();
        StartKeeping("a batch of " + std::to_string(batch.Writes().size()) + " writes");
    }
    // Kept with the others, whole: the next try writes them all in one transaction.
    for (const PrefBatch::Write& write : batch.Writes()) s.kept[write.key] = FromBatch(write);
    return false;
}

}  // namespace engine
