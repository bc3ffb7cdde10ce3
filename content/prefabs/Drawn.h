#pragma once
// Pictures drawn from code depend on nothing but what they are asked with, so each is
// drawn the first time it is asked for and shared for the rest of the run: loading a
// scene again draws nothing. The keys come from the game's code and assets, never from
// the player, so the set stays as small as the game's own art.
//
// A shared picture is never changed once drawn: whoever means to paint into one takes
// a copy of its pixels first.
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/math/Color.h"

namespace bindery::content {

// The colour's exact channels, as a key: two fills that differ at all are drawn apart.
inline std::tuple<float, float, float, float> ColourKey(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// What draw() makes for key: drawn on the first call with that key, the same shared
// object on every later one. One store per call site (each draw is a type of its own).
// Main thread only.
template <class Key, class Draw>
std::invoke_result_t<Draw&> Drawn(const Key& key, Draw draw) {
    static std::map<Key, std::invoke_result_t<Draw&>> drawn;
    auto it = drawn.find(key);
    if (it == drawn.end()) it = drawn.emplace(key, draw()).first;
    return it->second;
}

}  // namespace bindery::content
