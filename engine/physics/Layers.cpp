/*
 * Maps layer names to indices and masks through one table of strings, in which an empty string
 * marks an unnamed slot. Register fills free slots from FirstUserLayer upward, NameToLayer
 * searches the table, and GetMask turns the indices found into bits.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::array<std::string, Layers::Count> BuiltInNames() {
    std::array<std::string, Layers::Count> names;
    names[Layers::Default] = "Default";
    names[Layers::TransparentFX] = "TransparentFX";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    names[Layers::UI] = "UI";
    return names;
}

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = BuiltInNames();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

int Layers::Register(std::string_view name) {
    if (name.empty()) {
        LogError("Layers: a layer needs a name");
        return -1;
    }
    // Looked up first so that registering a name twice yields the same layer. Built-in names count
    // too: "UI" returns 5.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = FirstUserLayer; i < Count; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    LogError("Layers: no free layer for '" + std::string(name) + "'");
    return -1;
}

void Layers::ResetUserLayers() {
    auto& names = Names();
    // Starting at FirstUserLayer keeps the built-in names. Masks made earlier keep their bits,
    // whatever those layers are named next.
    for (int i = FirstUserLayer; i < Count; ++i) names[i].clear();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            LogWarning("LayerMask: unknown layer '" + std::string(name) + "'");
            continue;
        }
        mask = mask | Layer(layer);
    }
    return mask;
}

}  // namespace engine
