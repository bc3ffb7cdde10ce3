/*
 * Keeps one map from path to builder and built object: Load builds on first request and returns
 * that object while its handle lives, and Unload empties the handles so that the next Load builds
 * afresh.
 */
#include "game/play/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bindery::Templates {
namespace {

struct Entry {
    Builder builder;
    engine::Ref<engine::GameObject> built;
};

// Made on first use, so a Register call during static initialisation finds the map ready.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

}  // namespace

// Replacing an entry also empties its handle, so the next Load runs the new builder.
void Register(std::string path, Builder builder) { Registry()[std::move(path)] = {std::move(builder), {}}; }

bool Has(std::string_view path) {
    auto it = Registry().find(path);
    return it != Registry().end() && it->second.builder;
}

engine::Ref<engine::GameObject> Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end() || !it->second.builder) {
        engine::LogError("Templates: nothing registered as '" + std::string(path) + "'");
        return {};
    }
    // A std::map reference survives inserts, so entry stays valid if the builder registers other
    // paths.
    Entry& entry = it->second;
    if (entry.built) return entry.built;
    std::string name(path.substr(path.rfind('/') + 1));
    engine::GameObject& root = engine::World::Current().PersistentScene().CreateGameObject(std::move(name));
    // Inactive before anything is added: a template's components never wake.
    root.SetActive(false);
    entry.builder(root);
    entry.built = &root;
    return entry.built;
}

void Unload() {
    for (auto& [path, entry] : Registry()) {
        if (engine::GameObject* built = entry.built.Get()) engine::World::Current().Destroy(*built);
        entry.built = {};
    }
}

void Clear() { Registry().clear(); }

}  // namespace bindery::Templates
