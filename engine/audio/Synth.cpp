/*
 * Looks sounds up by name in a fixed table that pairs each name with its loop flag and the
 * function that renders it. Make calls that function afresh each time and keeps no copy, so a
 * caller that needs the sound again should hold on to the clip. Beyond its recipe function, a new
 * sound needs only a row in the table: the lookups and the name list both follow from it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/SynthRecipes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Recipe {
    std::string_view name;
    bool loop;
    AudioClip (*render)();
};

constexpr std::array kRecipes{
    Recipe{"click", false, synth::Click},     Recipe{"whoosh", false, synth::Whoosh},
    Recipe{"coin", false, synth::Coin},       Recipe{"success", false, synth::Success},
    Recipe{"spray", true, synth::Spray},      Recipe{"plop", false, synth::Plop},
    Recipe{"snip", false, synth::Snip},       Recipe{"music", true, synth::Music},
    Recipe{"punch", false, synth::Punch},     Recipe{"stitch", false, synth::Stitch},
};

// Built at compile time with static storage, so the span Names returns never dangles.
constexpr auto kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

const Recipe* Find(std::string_view name) {
    auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [&](const Recipe& r) { return r.name == name; });
    return it == kRecipes.end() ? nullptr : &*it;
}

}  // namespace

AudioClip Synth::Make(std::string_view name) {
    if (const Recipe* recipe = Find(name)) return recipe->render();
    LogError("Synth: no sound named '" + std::string(name) + "'");
    return {};
}

std::span<const std::string_view> Synth::Names() { return kNames; }

bool Synth::IsLoop(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe && recipe->loop;
}

}  // namespace engine
