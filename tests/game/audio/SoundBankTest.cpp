// The game's clips are read from the WAV files the build renders; they must be exactly
// what the synthesiser makes, so a stale or lossy file is caught here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "content/prefabs/Sounds.h"
#include "engine/audio/Synth.h"

namespace {

TEST(SoundBank, BakedClipsAreTheSynthesisedOnesSampleForSample) {
    const bindery::content::SoundBank& bank = bindery::content::Sounds();
    const std::vector<std::pair<std::string_view, const engine::AudioClip*>> clips{
        {"click", &bank.click}, {"whoosh", &bank.whoosh}, {"coin", &bank.coin}, {"success", &bank.success},
        {"spray", &bank.spray}, {"plop", &bank.plop},     {"snip", &bank.snip}, {"music", &bank.music},
        {"punch", &bank.punch}, {"stitch", &bank.stitch}};
    ASSERT_EQ(clips.size(), engine::Synth::Names().size());
    for (const auto& [name, clip] : clips) {
        const engine::AudioClip made = engine::Synth::Make(name);
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ(clip->Name(), name);
        const auto baked = clip->Samples(), fresh = made.Samples();
        ASSERT_EQ(baked.size(), fresh.size()) << name;
        EXPECT_TRUE(std::equal(baked.begin(), baked.end(), fresh.begin())) << name;
    }
}

}  // namespace
