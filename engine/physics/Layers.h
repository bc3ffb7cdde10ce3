#pragma once
// The 32 named object layers and the masks that select them. Layers 0..7 are the
// engine's own ("Default", "TransparentFX", "Ignore Raycast", "UI"); the game names
// its layers ("Box", ...) at start-up through Layers::Register.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
// Register hands out layers from here on; below it are the built-in ones.
inline constexpr int FirstUserLayer = 8;

// The layer with this name, or -1.
int NameToLayer(std::string_view name);
// The name of a layer; empty for an unnamed or out-of-range layer.
std::string LayerToName(int layer);
// Names a free user layer and returns it; a name already in use returns its layer.
// -1 (with a log line) for an empty name or when every user layer is taken.
int Register(std::string_view name);
// Forgets every user layer name (tests that register their own).
void ResetUserLayers();

}  // namespace Layers

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::Count && ((value >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;

    static constexpr LayerMask Layer(int layer) {
        return layer >= 0 && layer < Layers::Count ? LayerMask(1u << layer) : LayerMask();
    }
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    // Every layer except "Ignore Raycast": what a ray cast uses when given no mask.
    static constexpr LayerMask DefaultRaycastLayers() { return ~Layer(Layers::IgnoreRaycast); }

    // The mask of the named layers; an unknown name adds nothing and logs one line.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
