#pragma once
// What a Font reads from its face. Natively the face is a font file read with
// FreeType; the web build reads a face baked from the same file at build time
// (FontBake.cpp), whose glyph pictures are drawn once at kBakedPixelSize and scaled.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::fontface {

struct Face;  // opaque: FreeType's face or the baked tables

struct Deleter {
    void operator()(Face* face) const;
};
using FacePtr = std::unique_ptr<Face, Deleter>;

// In ems.
struct FaceMetrics {
    float ascender = 0.8f, descender = -0.2f, lineHeight = 1.2f;
};

// A glyph's coverage at a pixel size: rows top first, and its box's left edge and top
// relative to the pen on the baseline (pixels, y up).
struct GlyphPicture {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

// Nothing, after one log line naming the file, when it is missing or not a font.
FacePtr Open(const std::string& path);
FaceMetrics Metrics(const Face& face);
unsigned GlyphIndex(Face& face, char32_t c);  // 0: the face has no such glyph
float Advance(Face& face, unsigned glyph);   // ems
float Kerning(Face& face, unsigned left, unsigned right);  // ems; 0 without kerning
// Nothing when the glyph has no picture (spaces) or cannot be drawn at that size.
std::optional<GlyphPicture> Draw(Face& face, unsigned glyph, int pixelSize);

// The baked face's file: the font's metrics, every glyph of the baked character set
// with its advance and its picture at kBakedPixelSize, and the kerning pairs between them.
inline constexpr int kBakedPixelSize = 96;
inline constexpr char kBakedMagic[8] = {'B', 'G', 'L', 'Y', 'P', 'H', 'S', '1'};

}  // namespace engine::fontface
