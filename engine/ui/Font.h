#pragma once
// A font face (engine/ui/FontFace.h: FreeType natively, baked on the web). Layout reads unscaled metrics (in ems, so a label
// lays out the same at every screen size); glyph pictures are drawn on first use into
// one atlas per pixel size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Font {
public:
#ifdef __EMSCRIPTEN__
    // The web build's face, baked from fonts-comfortaa into the page's data.
    static constexpr const char* kDefaultPaths[] = {"/fonts/Comfortaa-Bold.glyphs"};
#else
    // Where the game's font and its fallback are installed (fonts-comfortaa, DejaVu).
    static constexpr const char* kDefaultPaths[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
#endif

    // nullptr, after one log line, when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The first of kDefaultPaths that loads; nullptr (logged once) when none does.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // In ems (multiply by the font size): ascender above the baseline, descender
    // below it (negative), and the distance between baselines.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    float LineHeight() const { return lineHeight; }
    float Advance(char32_t c);
    float Kerning(char32_t left, char32_t right);

    // A glyph drawn at a pixel size: its picture's box relative to the pen on the
    // baseline, in pixels, and where it sits in that size's atlas (texels). Empty
    // boxes (spaces) are valid and draw nothing.
    struct RasterGlyph {
        Rect bounds;
        Rect texels;
    };
    const RasterGlyph& Raster(char32_t c, int pixelSize);
    GlyphAtlas& Atlas(int pixelSize);

private:
    Font(std::string path, fontface::FacePtr face);

    struct SizeCache {
        std::unique_ptr<GlyphAtlas> atlas;
        std::unordered_map<char32_t, RasterGlyph> glyphs;
    };

    std::string path;
    fontface::FacePtr face;
    float ascender = 0.8f, descender = -0.2f, lineHeight = 1.2f;
    struct Metrics {
        unsigned index = 0;
        float advance = 0.0f;
    };
    const Metrics& MetricsOf(char32_t c);

    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<std::uint64_t, float> kerning;  // by the pair's glyph indices
    std::map<int, SizeCache> sizes;
};

}  // namespace engine
