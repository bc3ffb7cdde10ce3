#include "content/prefabs/Sounds.h"

#include "engine/audio/Synth.h"

namespace bindery::content {

const SoundBank& Sounds() {
    using engine::Synth;
    static const SoundBank bank{
        Synth::Make("click"), Synth::Make("whoosh"), Synth::Make("coin"), Synth::Make("success"),
        Synth::Make("spray"), Synth::Make("plop"),   Synth::Make("snip"), Synth::Make("music"),
        Synth::Make("punch"), Synth::Make("stitch"),
    };
    return bank;
}

}  // namespace bindery::content
