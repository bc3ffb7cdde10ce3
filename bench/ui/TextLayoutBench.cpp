// Laying out a 200-character label: markup parse, line breaking and alignment, and
// the glyph quads it hands the batcher.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMesh.h"

namespace engine {
namespace {

// Built on the first call and shared afterwards. The length is exactly 200, which the
// changing-label benchmark relies on when it writes to index 199.
const std::string& Label200() {
    static const std::string text = [] {
        std::string t = "<sprite=0>120 <color=#FFAA00>Amazing!</color> ";
        const char* words[] = {"paint", "the", "cover", "then", "stick", "a", "sticker", "and", "bind", "it"};
        // The opening is 46 characters, 33 of them tags. Three rounds of the ten words add 49 each
        // and reach 193, "paint " makes 199 and "the " makes 203, so the cut below leaves a lone
        // "t" at the end.
        for (int i = 0; t.size() < 200; ++i) t += std::string(words[i % 10]) + " ";
        return t.substr(0, 200);
    }();
    return text;
}

void BM_LayOut200Characters(benchmark::State& state) {
    auto font = Font::Default();
    if (!font) {
        state.SkipWithError("no UI font installed");
        return;
    }
    TextSettings settings;
    settings.fontSize = 48;
    settings.rect = Rect(-450, -300, 900, 600);
    settings.horizontal = HorizontalAlignment::Center;
    settings.vertical = VerticalAlignment::Middle;
    for (auto _ : state) {
        // Parsing is repeated in every iteration because its cost is part of what is measured.
        auto elements = ParseText(Label200(), true);
        TextLayout layout = LayOutText(elements, *font, nullptr, settings);
        benchmark::DoNotOptimize(layout.items.data());
    }
}
BENCHMARK(BM_LayOut200Characters);

// A label whose text changes every frame (a counting wallet): layout and mesh.
void BM_Label200CharactersChangingEveryFrame(benchmark::State& state) {
    if (!Font::Default()) {
        state.SkipWithError("no UI font installed");
        return;
    }
    World world;
    RectTransform& canvas = CreateUIObject("Canvas");
    canvas.gameObject().AddComponent<Canvas>();
    RectTransform& rect = CreateUIObject("Label", Ref<Transform>(&canvas));
    rect.SetSizeDelta({900, 600});
    TextMesh& label = rect.gameObject().AddComponent<TextMesh>();
    label.fontSize = 48;
    label.spriteSet = std::make_shared<SpriteSet>();
    // The set's only sprite has index 0, the one the label's sprite=0 tag names.
    label.spriteSet->sprites.push_back(Sprite::Create(std::make_shared<Texture>(64, 64)));
    UIMesh mesh;
    int frame = 0;
    for (auto _ : state) {
        // The whole text is assigned again before the last character is replaced, so each frame
        // pays for a full string copy too.
        label.text = Label200();
        // Replaces the final "t" with a digit that cycles 0 to 9, so frame 12 ends in "2".
        // Consecutive frames never have equal text, so a layout kept from the previous frame would
        // not match.
        label.text[199] = static_cast<char>('0' + frame++ % 10);
        // Preparation comes after the text change and before the mesh is filled, so the mesh is
        // made from this frame's text.
        label.PrepareForDraw();
        mesh.Clear();
        label.PopulateMesh(mesh);
        benchmark::DoNotOptimize(mesh.parts.data());
    }
}
BENCHMARK(BM_Label200CharactersChangingEveryFrame);

}  // namespace
}  // namespace engine
