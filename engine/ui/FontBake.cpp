// bindery_bake_font FONT OUT: bakes a font file for the web build, which has no
// FreeType: its metrics, the glyphs of the characters the game can show (Latin-1,
// general punctuation, arrows and symbols, as far as the font has them) with their
// pictures at kBakedPixelSize, and the kerning between them (FontFace.h).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/FontFace.h"

namespace {

using namespace engine::fontface;

// Appends the value's raw bytes in the machine's byte order, without padding. Reader in
// FontFaceBaked.cpp copies them back the same way, so the types and the order of the Put calls in
// main must match its Open exactly.
template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Both ends of a range are included.
constexpr std::pair<char32_t, char32_t> kRanges[] = {
    {0x20, 0x7E}, {0xA0, 0xFF}, {0x2010, 0x205E}, {0x20AC, 0x20AC}, {0x2190, 0x21FF}, {0x2600, 0x27BF},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bindery_bake_font FONT OUT\n");
        return 2;
    }
    FacePtr face = Open(argv[1]);
    if (!face) return 1;

    struct Baked {
        char32_t c;
        unsigned glyph;
    };
    std::vector<Baked> glyphs;
    // Glyph 0 means the font lacks the character, which is then left out. The space is kept even
    // so.
    for (auto [first, last] : kRanges)
        for (char32_t c = first; c <= last; ++c)
            if (unsigned glyph = GlyphIndex(*face, c); glyph != 0 || c == 0x20) glyphs.push_back({c, glyph});

    // The length is passed because the magic has no terminating zero.
    std::string out(kBakedMagic, sizeof(kBakedMagic));
    const FaceMetrics metrics = Metrics(*face);
    Put(out, metrics.ascender);
    Put(out, metrics.descender);
    Put(out, metrics.lineHeight);
    Put(out, static_cast<std::uint32_t>(glyphs.size()));
    for (const Baked& g : glyphs) {
        Put(out, static_cast<std::uint32_t>(g.c));
        Put(out, Advance(*face, g.glyph));
        // A glyph without a picture is written with width and height 0, so no coverage bytes
        // follow and the reader takes none.
        GlyphPicture picture = Draw(*face, g.glyph, kBakedPixelSize).value_or(GlyphPicture{});
        Put(out, static_cast<std::int16_t>(picture.left));
        Put(out, static_cast<std::int16_t>(picture.top));
        Put(out, static_cast<std::uint16_t>(picture.width));
        Put(out, static_cast<std::uint16_t>(picture.height));
        out.append(reinterpret_cast<const char*>(picture.coverage.data()), picture.coverage.size());
    }
    std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, float>> pairs;
    // Tries every ordered pair, so 300 glyphs mean 90,000 lookups, and stores only the non-zero
    // ones. Pairs are written as positions in the baked list plus one, not as the font's own glyph
    // numbers: the first two glyphs are 1 and 2, and 0 stays free for a missing glyph.
    for (std::uint32_t a = 0; a < glyphs.size(); ++a)
        for (std::uint32_t b = 0; b < glyphs.size(); ++b)
            if (float k = Kerning(*face, glyphs[a].glyph, glyphs[b].glyph); k != 0.0f) pairs.push_back({{a + 1, b + 1}, k});
    Put(out, static_cast<std::uint32_t>(pairs.size()));
    for (const auto& [pair, value] : pairs) {
        Put(out, pair.first);
        Put(out, pair.second);
        Put(out, value);
    }

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    // The flush is part of the test so that an error in writing buffered bytes is noticed before
    // success is reported.
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
        std::fprintf(stderr, "bindery_bake_font: could not write %s\n", argv[2]);
        return 1;
    }
    std::printf("bindery_bake_font: %zu glyphs, %zu kerning pairs, %zu bytes in %s\n", glyphs.size(), pairs.size(),
                out.size(), argv[2]);
    return 0;
}
