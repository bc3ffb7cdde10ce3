#include "content/prefabs/Sounds.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/storage/Files.h"

namespace bindery::content {
namespace {

engine::AudioClip Load(const std::string& name) {
    const auto bytes = engine::ReadFile(std::filesystem::path(BINDERY_BAKED_SOUNDS_DIR) / (name + ".wav"));
    if (bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (engine::AudioClip clip = engine::AudioClip::FromWav(name, std::span(data, bytes->size()))) return clip;
    }
    return engine::Synth::Make(name);
}

}  // namespace

const SoundBank& Sounds() {
    static const SoundBank bank{
        Load("click"), Load("whoosh"), Load("coin"), Load("success"),
        Load("spray"), Load("plop"),   Load("snip"), Load("music"),
    };
    return bank;
}

}  // namespace bindery::content
