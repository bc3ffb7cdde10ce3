// Labels: markup, line breaking, alignment, inline sprites, auto-size and the glyph atlas.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace engine::test {
namespace {

// Follows a label's text through its stages: ParseText splits the string into elements, GetLayout
// places those as items on lines in the rect's local space, and PopulateMesh turns the items into
// textured quads. Tests of whole labels share a fixture that builds one on a canvas and is skipped
// without a font. Expected positions are worked out from the font's own metrics, so they hold for
// whichever font is installed. Labels are changed through plain fields, and the next GetLayout has
// to reflect the change.
TEST(RichTextTest, MarkupBecomesSpritesAndColoursAndTheRestStaysText) {
    auto e = ParseText("<sprite=0>20 <color=#FF0000>x</color><b>", true);
    ASSERT_EQ(e.size(), 8u);  // sprite, '2', '0', ' ', 'x', and "<b>" as written
    EXPECT_EQ(e[0].sprite, 0);
    EXPECT_EQ(e[1].character, U'2');
    EXPECT_FALSE(e[3].color.has_value());
    ASSERT_TRUE(e[4].color.has_value());
    EXPECT_EQ(*e[4].color, Color::red);
    EXPECT_EQ(e[5].character, U'<');
    EXPECT_FALSE(e[5].color.has_value());

    EXPECT_EQ(ParseText("<sprite index=3>", true)[0].sprite, 3);
    EXPECT_EQ(ParseText("<sprite=0>", false).size(), 10u);  // a plain label shows the tag
    EXPECT_EQ(ParseText("<sprite=x>", true).size(), 10u);   // a broken tag is shown too
    // The literal is split before the last letter because a hex escape takes every hex digit that
    // follows, and 'a' is one: unsplit, it would read as \xFFa.
    auto utf8 = ParseText("\xC3\xA9\xFF" "a", false);      // é, a stray byte, a
    ASSERT_EQ(utf8.size(), 3u);
    EXPECT_EQ(utf8[0].character, U'\u00E9');
    // A byte that cannot be decoded costs one replacement character, and decoding resumes at the
    // very next byte.
    EXPECT_EQ(utf8[1].character, U'\uFFFD');
    EXPECT_EQ(utf8[2].character, U'a');
}

TEST(FontTest, AMissingOrBrokenFontIsOneLogLineAndNoFont) {
    logging::SetStderr(false);
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("Font '/nonexistent/font.ttf' could not be read"));
    // A file that exists but holds no font, to get past the reading step. Without the environment
    // variable the path is relative to the working directory.
    std::string notAFont = std::string(std::getenv("BINDERY_SOURCE_DIR") ? std::getenv("BINDERY_SOURCE_DIR") : ".") +
                           "/CMakeLists.txt";
    EXPECT_EQ(Font::Load(notAFont), nullptr);
    // The capture still receives lines while stderr is off: one for each of the two failed loads.
    EXPECT_EQ(log.Lines().size(), 2u);
    logging::SetStderr(true);
}

TEST(GlyphAtlasTest, GrowsWhenFullAndKeepsWhatItHolds) {
    GlyphAtlas atlas("test", 16);
    std::vector<std::uint8_t> block(10 * 10, 200);
    block[0] = 7;  // the block's top-left texel
    auto first = atlas.Insert(10, 10, block.data(), 10);
    ASSERT_TRUE(first);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(atlas.Insert(10, 10, block.data(), 10));
    // Each of the 21 blocks is counted as 11 x 11, its 10 texels and one of spacing, so the atlas
    // must have reached at least 2541 texels.
    EXPECT_GT(atlas.Width() * atlas.Height(), 21 * 11 * 11 - 1);
    const Texture& t = *atlas.GetTexture();
    // Glyph rows are handed over top first while the texture is read from the bottom up, so the
    // marked texel ends up in the highest row of the rect, at YMax - 1.
    EXPECT_EQ(t.GetPixel32(static_cast<int>(first->x), static_cast<int>(first->YMax()) - 1).a, 7);
    EXPECT_EQ(t.GetPixel32(static_cast<int>(first->x) + 5, static_cast<int>(first->y)).a, 200);
}

class TextTest : public UiFixture {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests can dereference
        // ResolvedFont() without a check.
        if (!Font::Default()) GTEST_SKIP() << "no UI font installed";
    }
    // Puts a size 50 label of type T in a box on a new canvas. Local space has its origin at the
    // box's centre, so the default size gives edges at x -500 and 500, y -200 and 200.
    template <class T>
    T& Label(const char* text, Vector2 size = {1000, 400}) {
        RectTransform& canvas = MakeCanvas();
        RectTransform& rect = Box("Label", canvas, {540, 960}, size);
        T& label = rect.gameObject().template AddComponent<T>();
        label.text = text;
        label.fontSize = 50;
        return label;
    }
    // The right end of a line, from its first item's pen and its width; the line must hold at
    // least one item.
    static float LineEnd(const TextLayout& l, size_t line) {
        const auto& ln = l.lines[line];
        return l.items[ln.firstItem].pen.x + ln.width;
    }
};

TEST_F(TextTest, AlignmentPlacesTheLineAndTheBlockInTheRect) {
    Text& label = Label<Text>("Good Job!");
    Font& font = *label.ResolvedFont();
    const float size = 50;
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
    } cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top},
                 {HorizontalAlignment::Center, VerticalAlignment::Middle},
                 {HorizontalAlignment::Right, VerticalAlignment::Bottom}};
    // Three cases use each horizontal and each vertical setting once; the two axes are checked
    // apart, so the other pairings are not needed.
    for (const auto& c : cases) {
        label.horizontalAlignment = c.h;
        label.verticalAlignment = c.v;
        const TextLayout& l = label.GetLayout();
        ASSERT_EQ(l.lines.size(), 1u);
        float start = l.items.front().pen.x, end = LineEnd(l, 0);
        float baseline = l.lines[0].baseline;
        // The rect is -500..500 x -200..200 in local space.
        switch (c.h) {
            case HorizontalAlignment::Left: EXPECT_NEAR(start, -500, 1e-3f); break;
            case HorizontalAlignment::Center: EXPECT_NEAR((start + end) / 2, 0, 1e-3f); break;
            case HorizontalAlignment::Right: EXPECT_NEAR(end, 500, 1e-3f); break;
        }
        switch (c.v) {
            // The descender is negative. With an ascender of 0.8 and a descender of -0.2 at size
            // 50, the baselines are 160 at the top, -15 in the middle and -190 at the bottom.
            case VerticalAlignment::Top: EXPECT_NEAR(baseline, 200 - font.Ascender() * size, 1e-3f); break;
            case VerticalAlignment::Middle:
                EXPECT_NEAR(baseline, (font.Ascender() + font.Descender()) * size * -0.5f, 1e-3f);
                break;
            case VerticalAlignment::Bottom: EXPECT_NEAR(baseline, -200 - font.Descender() * size, 1e-3f); break;
        }
    }
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndSplitsOnlyWordsTooLongForALine) {
    // The width starts at 0 because the real one depends on the font, which is known only once the
    // label exists.
    Text& label = Label<Text>("aaa bbb ccc", {0, 400});
    Font& font = *label.ResolvedFont();
    // Both widths come from advances, with 'a' standing in for the other letters; the 5 spare
    // units take up small differences.
    float word = 3 * font.Advance(U'a') * 50, space = font.Advance(U' ') * 50;
    // Room for two words and a bit: "aaa bbb" / "ccc".
    label.rectTransform()->SetSizeDelta({2 * word + space + 5, 400});
    const TextLayout& l = label.GetLayout();
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].itemCount, 8u);  // the space after "bbb" ends the first line
    EXPECT_NEAR(l.items[l.lines[1].firstItem].pen.x, -label.rectTransform()->Size().x / 2, 1e-3f);
    EXPECT_EQ(label.Elements()[l.items[l.lines[1].firstItem].element].character, U'c');
    EXPECT_NEAR(l.lines[0].baseline - l.lines[1].baseline, font.LineHeight() * 50, 1e-3f);
    EXPECT_FALSE(l.brokeWord);

    label.wrap = false;
    EXPECT_EQ(label.GetLayout().lines.size(), 1u);
    label.wrap = true;
    label.text = "first\nsecond";
    EXPECT_EQ(label.GetLayout().lines.size(), 2u);

    // The line is six letters, a space and 5 units wide, so with seven letters on the first line
    // five are left for the second.
    label.text = "aaaaaaaaaaaa";  // twelve letters in a line that holds about seven
    const TextLayout& broken = label.GetLayout();
    EXPECT_TRUE(broken.brokeWord);
    EXPECT_EQ(broken.lines.size(), 2u);
    for (const auto& line : broken.lines) EXPECT_LE(line.width, label.rectTransform()->Size().x);
}

TEST_F(TextTest, TheCoinSpriteSitsInlineBeforeTheAmount) {
    TextMesh& label = Label<TextMesh>("<sprite=0>40");
    auto coinTexture = std::make_shared<Texture>(64, 64);
    label.spriteSet = std::make_shared<SpriteSet>();
    label.spriteSet->sprites.push_back(Sprite::Create(coinTexture));
    Font& font = *label.ResolvedFont();
    const TextLayout& l = label.GetLayout();
    ASSERT_EQ(l.items.size(), 3u);
    const Rect coin = l.items[0].spriteRect;
    EXPECT_NEAR(coin.x, -500, 1e-3f);
    EXPECT_NEAR(coin.width, 50, 1e-3f);  // one em, square like the icon
    EXPECT_NEAR(coin.height, 50, 1e-3f);
    // The icon is centred between ascender and descender, not on the baseline; 25 is half the font
    // size.
    float middle = l.lines[0].baseline + (font.Ascender() + font.Descender()) * 25;
    EXPECT_NEAR(coin.Center().y, middle, 1e-3f);
    EXPECT_NEAR(l.items[1].pen.x, -450, 1e-3f);  // the digits follow the icon

    label.PrepareForDraw();
    UIMesh mesh;
    label.PopulateMesh(mesh);
    // A change of texture starts a new part, so the icon and the digits cannot share one.
    ASSERT_GE(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[0].texture, coinTexture);
    ASSERT_EQ(mesh.parts[0].vertices.size(), 4u);
    EXPECT_NEAR(mesh.parts[0].vertices[0].position.x, -500, 1e-3f);
    EXPECT_EQ(mesh.parts[1].texture, font.Atlas(50).GetTexture());
    EXPECT_EQ(mesh.parts[1].vertices.size(), 8u);  // "4" and "0"

    // A sprite the set does not have is left out, with one warning.
    logging::SetStderr(false);
    LogCapture log;
    label.text = "<sprite=5>1";
    for (int i = 0; i < 3; ++i) {
        mesh.Clear();
        label.PopulateMesh(mesh);
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    logging::SetStderr(true);
}

TEST_F(TextTest, ColourTagsTintTheirGlyphsAndKeepTheLabelsAlpha) {
    TextMesh& label = Label<TextMesh>("a<color=#00FF00>b</color>");
    label.color = {1, 1, 1, 0.5f};
    label.PrepareForDraw();
    UIMesh mesh;
    label.PopulateMesh(mesh);
    // Colour is stored per vertex, so two colours from one atlas still make a single part.
    ASSERT_EQ(mesh.parts.size(), 1u);
    ASSERT_EQ(mesh.parts[0].vertices.size(), 8u);
    EXPECT_EQ(mesh.parts[0].vertices[0].color, (Color{1, 1, 1, 0.5f}));
    // Vertex 4 opens the second glyph's quad: red, green and blue come from the tag, the alpha of
    // 0.5 from the label.
    EXPECT_EQ(mesh.parts[0].vertices[4].color, (Color{0, 1, 0, 0.5f}));
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    Text& label = Label<Text>("Amazing notebook", {300, 100});
    label.autoSize = true;
    label.fontSizeMin = 10;
    label.fontSizeMax = 80;
    const TextLayout& l = label.GetLayout();
    EXPECT_LT(l.fontSize, 80);
    EXPECT_GE(l.fontSize, 10);
    EXPECT_LE(l.size.y, 100 + 1e-3f);
    // A size at which a word has to be split counts as not fitting, even if the height would do.
    EXPECT_FALSE(l.brokeWord);
    // Copied out because l is a reference to the label's layout, which is asked for again below.
    float fitted = l.fontSize;
    label.fontSize = fitted + 1;  // one size up no longer fits
    label.autoSize = false;
    const TextLayout& bigger = label.GetLayout();
    EXPECT_TRUE(bigger.size.y > 100 || bigger.brokeWord);
}

}  // namespace
}  // namespace engine::test
