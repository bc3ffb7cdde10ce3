/*
 * Turns a label's text into a cached layout and the layout into textured quads. GetLayout compares
 * a key of the current inputs with the stored one, and parses and lays out again only when they
 * differ. Drawing has two passes: PrepareForDraw rasters the glyphs, then PopulateMesh looks them
 * up at the same pixel size and builds quads in the label's units. Both go through GetLayout, so
 * item indices match the elements they were made from.
 */
#include "engine/ui/TextGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSet.h"

namespace engine {

Font* TextGraphic::ResolvedFont() const { return font ? font.get() : Font::Default().get(); }

TextGraphic::Key TextGraphic::CurrentKey() const {
    const SpriteSet* sprites = Sprites();
    RectTransform* rt = rectTransform();
    return {.text = text,
            .font = ResolvedFont(),
            .sprites = sprites,
            .spriteCount = sprites ? sprites->sprites.size() : 0,
            .markup = Markup(),
            .fontSize = fontSize,
            .fontSizeMin = fontSizeMin,
            .fontSizeMax = fontSizeMax,
            .lineSpacing = lineSpacing,
            .autoSize = autoSize,
            .wrap = wrap,
            .horizontal = horizontalAlignment,
            .vertical = verticalAlignment,
            .rect = rt ? rt->GetRect() : Rect{}};
}

const std::vector<TextElement>& TextGraphic::Elements() const {
    // Called for its side effect: it brings elements up to date with the text before they are
    // handed out.
    GetLayout();
    return elements;
}

const TextLayout& TextGraphic::GetLayout() const {
    Key key = CurrentKey();
    // The flag covers the first call, when the stored key is only a default and could equal a real
    // one.
    if (cached && key == cacheKey) return layout;
    cached = true;
    // Stored before the font check, so a label without a font also caches its empty layout.
    cacheKey = key;
    elements = ParseText(text, key.markup);
    layout = {};
    Font* f = key.font;
    if (!f) return layout;
    TextSettings settings{fontSize, key.rect, horizontalAlignment, verticalAlignment, wrap, lineSpacing};
    if (!autoSize) {
        layout = LayOutText(elements, *f, key.sprites, settings);
        return layout;
    }
    // With wrapping on, the line breaks already limit the width, so only height and split words
    // decide. The small tolerance absorbs float rounding.
    auto fits = [&](const TextLayout& l) {
        return l.size.y <= key.rect.height + 1e-3f && !l.brokeWord && (wrap || l.size.x <= key.rect.width + 1e-3f);
    };
    // Rounding inwards keeps the whole sizes within the range: 10.5 to 20.7 searches 11 to 20. The
    // size is at least 1, and hi is never below lo.
    int lo = static_cast<int>(std::ceil(std::max(1.0f, fontSizeMin)));
    int hi = std::max(lo, static_cast<int>(std::floor(fontSizeMax)));
    // The smallest size is laid out without a test, so it remains the result when nothing fits.
    settings.fontSize = static_cast<float>(lo);
    layout = LayOutText(elements, *f, key.sprites, settings);
    // Fitting only gets harder as the size grows, so halve towards the largest fit.
    while (lo < hi) {
        // Rounds up so that the range shrinks each time: with lo 10 and hi 11, a mid of 10 that
        // fits would loop forever.
        int mid = (lo + hi + 1) / 2;
        settings.fontSize = static_cast<float>(mid);
        TextLayout trial = LayOutText(elements, *f, key.sprites, settings);
        if (fits(trial)) {
            lo = mid;
            layout = std::move(trial);
        } else {
            hi = mid - 1;
        }
    }
    return layout;
}

int TextGraphic::PixelSize(float size) const {
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Size 36 on a canvas scaled by 1.5 is rastered at 54 pixels. PopulateMesh divides by the
    // clamped value, so the limits change sharpness and not the size on the canvas.
    return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512);
}

void TextGraphic::PrepareForDraw() {
    Font* f = ResolvedFont();
    if (!f) return;
    const TextLayout& l = GetLayout();
    int px = PixelSize(l.fontSize);
    for (const TextLayout::Item& item : l.items)
        if (!elements[item.element].IsSprite()) f->Raster(elements[item.element].character, px);
}

void TextGraphic::PopulateMesh(UIMesh& mesh) const {
    Font* f = ResolvedFont();
    if (!f) return;
    const TextLayout& l = GetLayout();
    int px = PixelSize(l.fontSize);
    // Canvas units per raster pixel: 36 / 54 makes a glyph 27 pixels wide cover 18 units.
    float k = l.fontSize / static_cast<float>(px);
    GlyphAtlas& atlas = f->Atlas(px);
    float atlasW = static_cast<float>(atlas.Width()), atlasH = static_cast<float>(atlas.Height());
    Color base = DrawColor();
    for (const TextLayout::Item& item : l.items) {
        const TextElement& e = elements[item.element];
        if (e.IsSprite()) {
            const SpriteSet* set = Sprites();
            const Sprite* sprite = set ? set->Get(e.sprite) : nullptr;
            if (!sprite) {
                if (!warnedMissingSprite)
                    LogWarning("Label '" + gameObject().Name() + "' shows sprite " + std::to_string(e.sprite) +
                               ", which its sprite set does not have");
                // Set once and not reset here, so a label drawn every frame logs a single warning.
                warnedMissingSprite = true;
                continue;
            }
            mesh.AddQuad(sprite->texture, item.spriteRect, sprite->UvRect(), {1.0f, 1.0f, 1.0f, base.a});
            continue;
        }
        const Font::RasterGlyph& g = f->Raster(e.character, px);
        // A glyph without area adds no quad; its advance is already part of the layout.
        if (g.texels.width <= 0.0f || g.texels.height <= 0.0f) continue;
        // A colour from the markup replaces the label's colour but still fades with it: alpha 0.5
        // under a label at 0.8 draws at 0.4.
        Color c = e.color ? Color{e.color->r, e.color->g, e.color->b, e.color->a * base.a} : base;
        Rect quad(item.pen.x + g.bounds.x * k, item.pen.y + g.bounds.y * k, g.bounds.width * k,
                          g.bounds.height * k);
        Rect uv(g.texels.x / atlasW, g.texels.y / atlasH, g.texels.width / atlasW, g.texels.height / atlasH);
        mesh.AddQuad(atlas.GetTexture(), quad, uv, c);
    }
}

}  // namespace engine
