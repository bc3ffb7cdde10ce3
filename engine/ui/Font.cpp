/*
 * Serves text layout and drawing from one font face, through caches that fill on first request.
 * Advance and Kerning share the per-character glyph index and advance kept by MetricsOf, while
 * Raster draws a glyph once per pixel size and places it in that size's atlas. Entries are not
 * evicted, so the caches grow for as long as the Font lives.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

const Font::RasterGlyph kNoGlyph{};

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto face = fontface::Open(path);
    if (!face) return nullptr;
    return std::shared_ptr<Font>(new Font(path, std::move(face)));
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    // A failed search is remembered too, so later calls return nullptr without trying the files or
    // logging again.
    if (!tried) {
        tried = true;
        for (const char* candidate : kDefaultPaths) {
            font = Load(candidate);
            if (font) break;
        }
        if (!font) LogError("No UI font is installed (fonts-comfortaa or fonts-dejavu); labels stay empty");
    }
    return font;
}

Font::Font(std::string fontPath, fontface::FacePtr fontFace) : path(std::move(fontPath)), face(std::move(fontFace)) {
    const fontface::FaceMetrics m = fontface::Metrics(*face);
    ascender = m.ascender;
    descender = m.descender;
    lineHeight = m.lineHeight;
}

Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(char32_t c) {
    auto it = metrics.find(c);
    if (it != metrics.end()) return it->second;
    Metrics m;
    m.index = fontface::GlyphIndex(*face, c);
    m.advance = fontface::Advance(*face, m.index);
    return metrics.emplace(c, m).first->second;
}

float Font::Advance(char32_t c) { return MetricsOf(c).advance; }

float Font::Kerning(char32_t left, char32_t right) {
    unsigned a = MetricsOf(left).index, b = MetricsOf(right).index;
    // The left glyph fills the high 32 bits and the right one the low 32, so glyphs 5 and 7 give
    // 0x0000000500000007 and the reverse pair gets its own entry.
    std::uint64_t key = (std::uint64_t(a) << 32) | b;
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    const float value = fontface::Kerning(*face, a, b);
    kerning.emplace(key, value);
    return value;
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    SizeCache& cache = sizes[pixelSize];
    if (!cache.atlas) cache.atlas = std::make_unique<GlyphAtlas>("Glyphs " + path + " " + std::to_string(pixelSize));
    return *cache.atlas;
}

const Font::RasterGlyph& Font::Raster(char32_t c, int pixelSize) {
    if (pixelSize <= 0) return kNoGlyph;
    SizeCache& cache = sizes[pixelSize];
    auto it = cache.glyphs.find(c);
    if (it != cache.glyphs.end()) return it->second;

    RasterGlyph glyph;
    if (auto picture = fontface::Draw(*face, MetricsOf(c).index, pixelSize)) {
        const int w = picture->width, h = picture->height;
        if (auto texels = Atlas(pixelSize).Insert(w, h, picture->coverage.data(), w)) {
            glyph.texels = *texels;
            // With y up, the box's lower edge is top minus height: top 20 and height 25 put it at
            // -5, below the baseline.
            glyph.bounds = Rect(static_cast<float>(picture->left), static_cast<float>(picture->top - h),
                                static_cast<float>(w), static_cast<float>(h));
        } else {
            LogWarning("The glyph atlas of '" + path + "' at " + std::to_string(pixelSize) + " px is full");
        }
    }
    // Empty results are stored as well, so a glyph that found the atlas full is not tried again at
    // this size and warns once.
    return cache.glyphs.emplace(c, glyph).first->second;
}

}  // namespace engine
