// Build step: renders every synthesised sound into a WAV file (32-bit float at the mix
// rate, so loading gives back exactly the samples), so that a launch reads the clips
// instead of spending its first tenth of a second synthesising them.
//   bake_sounds OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (std::string_view name : engine::Synth::Names()) {
        const engine::AudioClip clip = engine::Synth::Make(name);
        const auto bytes = engine::EncodeWav(clip, engine::WavEncoding::Float32);
        const auto path = folder / (std::string(name) + ".wav");
        if (!clip || !engine::WriteFileAtomic(path, std::string(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "bake_sounds: could not write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
