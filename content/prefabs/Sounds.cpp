#include "content/prefabs/Sounds.h"

#include <string>

#include "engine/audio/MixFormat.h"
#include "engine/audio/Synth.h"

namespace bindery::content {

namespace {

// The clip played `factor` times as fast: higher and shorter.
engine::AudioClip Pitched(const engine::AudioClip& clip, float factor) {
    const int rate = static_cast<int>(static_cast<float>(engine::MixFormat::sampleRate) * factor);
    return engine::AudioClip::FromFloat(clip.Name() + " x" + std::to_string(factor), clip.Samples(), 2, rate);
}

}  // namespace

const SoundBank& Sounds() {
    using engine::Synth;
    static const SoundBank bank = [] {
        SoundBank made{
            Synth::Make("click"), Synth::Make("whoosh"), Synth::Make("coin"), Synth::Make("success"),
            Synth::Make("spray"), Synth::Make("plop"),   Synth::Make("snip"), Synth::Make("music"), {},
        };
        made.plops = {Pitched(made.plop, 0.89f), made.plop, Pitched(made.plop, 1.12f)};
        return made;
    }();
    return bank;
}

}  // namespace bindery::content
