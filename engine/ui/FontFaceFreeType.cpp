// Font faces read with FreeType (the native build).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/Log.h"
#include "engine/ui/FontFace.h"

namespace engine::fontface {
namespace {

// One FreeType library for the process, kept alive by every face made from it.
std::shared_ptr<FT_LibraryRec_> Library() {
    // Weak, so this static does not keep the library running: it closes with the last face that
    // holds it, and a later Open starts a new one.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto lib = shared.lock()) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> lib(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

}  // namespace

struct Face {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    int pixelSize = 0;  // the size FreeType is set to
    // The destructor body runs before the members are destroyed, so the face is closed while its
    // library is still alive.
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    // Font units per em, the divisor that turns design units into ems: at 1000 units, an advance
    // of 600 is 0.6.
    float Em() const { return static_cast<float>(face->units_per_EM); }
};

void Deleter::operator()(Face* face) const { delete face; }

FacePtr Open(const std::string& path) {
    auto library = Library();
    if (!library) {
        LogError("FreeType could not start; no text can be drawn");
        return nullptr;
    }
    FacePtr face(new Face);
    face->library = library;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face->face) != 0 || !face->face) {
        LogError("Font '" + path + "' could not be read");
        return nullptr;
    }
    // Em() divides by units_per_EM, and bitmap-only fonts have no outline to draw at an arbitrary
    // size.
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        LogError("Font '" + path + "' is not a scalable font");
        return nullptr;
    }
    return face;
}

FaceMetrics Metrics(const Face& face) {
    const FT_Face f = face.face;
    return {static_cast<float>(f->ascender) / face.Em(), static_cast<float>(f->descender) / face.Em(),
            static_cast<float>(f->height) / face.Em()};
}

unsigned GlyphIndex(Face& face, char32_t c) { return FT_Get_Char_Index(face.face, static_cast<FT_ULong>(c)); }

float Advance(Face& face, unsigned glyph) {
    FT_Fixed units = 0;
    // Unscaled font units, so the result does not depend on the size Draw last set. Kerning asks
    // for unscaled values for the same reason.
    if (FT_Get_Advance(face.face, glyph, FT_LOAD_NO_SCALE, &units) != 0) return 0.0f;
    return static_cast<float>(units) / face.Em();
}

float Kerning(Face& face, unsigned left, unsigned right) {
    if (!FT_HAS_KERNING(face.face)) return 0.0f;
    FT_Vector delta{};
    if (FT_Get_Kerning(face.face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
    return static_cast<float>(delta.x) / face.Em();
}

std::optional<GlyphPicture> Draw(Face& face, unsigned glyph, int pixelSize) {
    FT_Face f = face.face;
    if (face.pixelSize != pixelSize) {
        // A width of 0 tells FreeType to use the height for both. The size is remembered only
        // after success, so a refused one is tried again next time.
        if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
        face.pixelSize = pixelSize;
    }
    if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return std::nullopt;
    // This bitmap belongs to the face's glyph slot and is overwritten by the next load, hence the
    // copy below.
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w <= 0 || h <= 0 || bitmap.pitch <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;
    GlyphPicture picture{w, h, f->glyph->bitmap_left, f->glyph->bitmap_top, {}};
    picture.coverage.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows in the bitmap may be padded, while the copy is packed: with width 5 and pitch 8, row 2
    // is read at 16 and written at 10.
    for (int y = 0; y < h; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, w, picture.coverage.begin() + y * w);
    return picture;
}

}  // namespace engine::fontface
