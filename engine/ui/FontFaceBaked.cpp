// Font faces baked at build time (the web build, which has no FreeType): the file
// FontBake.cpp writes. Pictures are scaled from the baked size to the size asked.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/FontFace.h"

namespace engine::fontface {
namespace {

// Reads the file front to back; any read past its end marks it damaged.
struct Reader {
    // A view only: the file's contents must outlive the Reader.
    std::string_view bytes;
    std::size_t at = 0;
    // Never goes back to true, so a caller may make many reads and check once at the end. Failed
    // reads return zero or an empty view.
    bool ok = true;
    template <class T>
    T Get() {
        T value{};
        if (at + sizeof(T) > bytes.size()) {
            ok = false;
            return value;
        }
        // Copied bytewise because coverage blocks of any length leave later values unaligned.
        std::memcpy(&value, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return value;
    }
    std::string_view Take(std::size_t n) {
        if (at + n > bytes.size()) {
            ok = false;
            return {};
        }
        at += n;
        return bytes.substr(at - n, n);
    }
};

// Area-weights a coverage block to w x h: every target texel averages the source it covers.
std::vector<std::uint8_t> Scale(const std::vector<std::uint8_t>& src, int sw, int sh, int w, int h) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Source texels per target texel. Going from 3 wide to 2 gives 1.5, so target 0 covers source
    // 0 fully and half of source 1: values 200 and 100 give (200 + 50) / 1.5, which rounds to 167.
    const float fx = static_cast<float>(sw) / static_cast<float>(w), fy = static_cast<float>(sh) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f, weight = 0.0f;
            const float x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
            // The upper bound is clamped to the source, since float rounding may carry the far
            // edge slightly past the last row or column.
            for (int sy = static_cast<int>(y0); sy < std::min(sh, static_cast<int>(std::ceil(y1))); ++sy) {
                const float wy = std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy));
                for (int sx = static_cast<int>(x0); sx < std::min(sw, static_cast<int>(std::ceil(x1))); ++sx) {
                    const float wx = std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx));
                    sum += wx * wy * src[static_cast<std::size_t>(sy * sw + sx)];
                    weight += wx * wy;
                }
            }
            // Adding 0.5 rounds to nearest, as the cast alone would cut the fraction off.
            out[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(weight > 0 ? sum / weight + 0.5f : 0);
        }
    }
    return out;
}

}  // namespace

struct Face {
    FaceMetrics metrics;
    struct Glyph {
        float advance = 0;
        GlyphPicture picture;  // at kBakedPixelSize
    };
    std::vector<Glyph> glyphs;  // glyph index i + 1
    std::unordered_map<char32_t, unsigned> indices;
    // Keyed by the pair's glyph indices, left in the high 32 bits and right in the low 32.
    std::unordered_map<std::uint64_t, float> kerning;
};

void Deleter::operator()(Face* face) const { delete face; }

FacePtr Open(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        LogError("Font '" + path + "' could not be read");
        return nullptr;
    }
    Reader in{*bytes};
    FacePtr face(new Face);
    // The result is only noted here. With a wrong magic both loops are skipped, and the check at
    // the end reports the file once, together with the cut-short case.
    const bool magic = in.Take(sizeof(kBakedMagic)) == std::string_view(kBakedMagic, sizeof(kBakedMagic));
    face->metrics.ascender = in.Get<float>();
    face->metrics.descender = in.Get<float>();
    face->metrics.lineHeight = in.Get<float>();
    const auto count = in.Get<std::uint32_t>();
    // Testing in.ok on each round ends the loop at the first short read, so a damaged count cannot
    // keep it running for billions of rounds.
    for (std::uint32_t i = 0; in.ok && magic && i < count; ++i) {
        const auto c = static_cast<char32_t>(in.Get<std::uint32_t>());
        Face::Glyph glyph;
        glyph.advance = in.Get<float>();
        glyph.picture.left = in.Get<std::int16_t>();
        glyph.picture.top = in.Get<std::int16_t>();
        glyph.picture.width = in.Get<std::uint16_t>();
        glyph.picture.height = in.Get<std::uint16_t>();
        // On a short file this is empty and the glyph's size no longer matches its coverage, but
        // in.ok is then false and the whole face is dropped below.
        auto coverage = in.Take(static_cast<std::size_t>(glyph.picture.width) * glyph.picture.height);
        glyph.picture.coverage.assign(coverage.begin(), coverage.end());
        face->glyphs.push_back(std::move(glyph));
        // Taken after the push, so the first glyph gets index 1 and 0 keeps meaning that the
        // character is missing.
        face->indices[c] = static_cast<unsigned>(face->glyphs.size());
    }
    const auto pairs = in.Get<std::uint32_t>();
    for (std::uint32_t i = 0; in.ok && magic && i < pairs; ++i) {
        const auto a = in.Get<std::uint32_t>(), b = in.Get<std::uint32_t>();
        face->kerning[(std::uint64_t(a) << 32) | b] = in.Get<float>();
    }
    if (!magic || !in.ok) {
        LogError("Font '" + path + "' is not a baked font (or is cut short)");
        return nullptr;
    }
    return face;
}

FaceMetrics Metrics(const Face& face) { return face.metrics; }

unsigned GlyphIndex(Face& face, char32_t c) {
    auto it = face.indices.find(c);
    return it == face.indices.end() ? 0 : it->second;
}

float Advance(Face& face, unsigned glyph) {
    // Index 0 and indices past the end give no advance; the others are shifted down by one to
    // reach the vector.
    return glyph >= 1 && glyph <= face.glyphs.size() ? face.glyphs[glyph - 1].advance : 0.0f;
}

float Kerning(Face& face, unsigned left, unsigned right) {
    auto it = face.kerning.find((std::uint64_t(left) << 32) | right);
    return it == face.kerning.end() ? 0.0f : it->second;
}

std::optional<GlyphPicture> Draw(Face& face, unsigned glyph, int pixelSize) {
    if (glyph < 1 || glyph > face.glyphs.size() || pixelSize <= 0) return std::nullopt;
    const GlyphPicture& baked = face.glyphs[glyph - 1].picture;
    // Spaces and other glyphs baked without a picture end here, which also keeps zero sizes out of
    // Scale.
    if (baked.width <= 0 || baked.height <= 0) return std::nullopt;
    if (pixelSize == kBakedPixelSize) return baked;
    // At 24 pixels the scale is 0.25, so a baked width of 50 becomes 12.5 and rounds to 13, and a
    // left edge of -3 becomes -0.75 and rounds to -1.
    const float s = static_cast<float>(pixelSize) / kBakedPixelSize;
    GlyphPicture picture;
    // At least one texel, so a thin stroke does not vanish at small sizes and Scale does not
    // divide by zero.
    picture.width = std::max(1, static_cast<int>(std::lround(baked.width * s)));
    picture.height = std::max(1, static_cast<int>(std::lround(baked.height * s)));
    picture.left = static_cast<int>(std::lround(baked.left * s));
    picture.top = static_cast<int>(std::lround(baked.top * s));
    picture.coverage = Scale(baked.coverage, baked.width, baked.height, picture.width, picture.height);
    return picture;
}

}  // namespace engine::fontface
