#include "content/prefabs/Sounds.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/MixFormat.h"
#include "engine/audio/Synth.h"
#include "engine/storage/Files.h"

namespace bindery::content {
namespace {

// The clip baked at build time, or synthesised now when there is none. The web build
// bakes none: its clips would add megabytes to the download, against a fraction of a
// second of synthesis.
engine::AudioClip Load(const std::string& name) {
#ifdef BINDERY_BAKED_SOUNDS_DIR
    const auto bytes = engine::ReadFile(std::filesystem::path(BINDERY_BAKED_SOUNDS_DIR) / (name + ".wav"));
    if (bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (engine::AudioClip clip = engine::AudioClip::FromWav(name, std::span(data, bytes->size()))) return clip;
    }
#endif
    return engine::Synth::Make(name);
}

// The clip played `factor` times as fast: higher and shorter.
engine::AudioClip Pitched(const engine::AudioClip& clip, float factor) {
    const int rate = static_cast<int>(static_cast<float>(engine::MixFormat::sampleRate) * factor);
    return engine::AudioClip::FromFloat(clip.Name() + " x" + std::to_string(factor), clip.Samples(), 2, rate);
}

}  // namespace

const SoundBank& Sounds() {
    static const SoundBank bank = [] {
        SoundBank made{
            Load("click"), Load("whoosh"), Load("coin"), Load("success"),
            Load("spray"), Load("plop"),   Load("snip"), Load("music"), {},
            Load("punch"), Load("stitch"),
        };
        made.plops = {Pitched(made.plop, 0.89f), made.plop, Pitched(made.plop, 1.12f)};
        return made;
    }();
    return bank;
}

}  // namespace bindery::content
