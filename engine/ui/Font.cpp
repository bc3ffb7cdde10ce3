#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/Log.h"

namespace engine {
namespace {

// One FreeType library for the process, kept alive by every face made from it.
std::shared_ptr<FT_LibraryRec_> Library() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto lib = shared.lock()) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> lib(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

const Font::RasterGlyph kNoGlyph{};

}  // namespace

struct Font::Face {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto library = Library();
    if (!library) {
        LogError("FreeType could not start; no text can be drawn");
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->library = library;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face->face) != 0 || !face->face) {
        LogError("Font '" + path + "' could not be read");
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        LogError("Font '" + path + "' is not a scalable font");
        return nullptr;
    }
    return std::shared_ptr<Font>(new Font(path, std::move(face)));
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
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

Font::Font(std::string fontPath, std::unique_ptr<Face> fontFace) : path(std::move(fontPath)), face(std::move(fontFace)) {
    FT_Face f = face->face;
    float em = static_cast<float>(f->units_per_EM);
    ascender = static_cast<float>(f->ascender) / em;
    descender = static_cast<float>(f->descender) / em;
    lineHeight = static_cast<float>(f->height) / em;
}

Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(char32_t c) {
    auto it = metrics.find(c);
    if (it != metrics.end()) return it->second;
    Metrics m;
    m.index = FT_Get_Char_Index(face->face, static_cast<FT_ULong>(c));
    FT_Fixed units = 0;
    if (FT_Get_Advance(face->face, m.index, FT_LOAD_NO_SCALE, &units) == 0)
        m.advance = static_cast<float>(units) / static_cast<float>(face->face->units_per_EM);
    return metrics.emplace(c, m).first->second;
}

float Font::Advance(char32_t c) { return MetricsOf(c).advance; }

float Font::Kerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(face->face)) return 0.0f;
    unsigned a = MetricsOf(left).index, b = MetricsOf(right).index;
    std::uint64_t key = (std::uint64_t(a) << 32) | b;
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    FT_Vector delta{};
    float value = 0.0f;
    if (FT_Get_Kerning(face->face, a, b, FT_KERNING_UNSCALED, &delta) == 0)
        value = static_cast<float>(delta.x) / static_cast<float>(face->face->units_per_EM);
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
    FT_Face f = face->face;
    if (currentPixelSize != pixelSize && FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) == 0)
        currentPixelSize = pixelSize;
    if (currentPixelSize == pixelSize && FT_Load_Glyph(f, MetricsOf(c).index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        if (w > 0 && h > 0 && bitmap.pitch > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            if (auto texels = Atlas(pixelSize).Insert(w, h, bitmap.buffer, bitmap.pitch)) {
                glyph.texels = *texels;
                glyph.bounds = Rect(static_cast<float>(f->glyph->bitmap_left),
                                    static_cast<float>(f->glyph->bitmap_top - h), static_cast<float>(w),
                                    static_cast<float>(h));
            } else {
                LogWarning("The glyph atlas of '" + path + "' at " + std::to_string(pixelSize) + " px is full");
            }
        }
    }
    return cache.glyphs.emplace(c, glyph).first->second;
}

}  // namespace engine
