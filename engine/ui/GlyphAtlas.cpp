/*
 * Packs glyph pictures into one texture, row by row on shelves. Insert takes the first shelf with
 * enough height and room left, else opens a new one above the last, else has Grow double one side
 * and tries again until the texture is at its largest.
 */
#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps bilinear filtering from bleeding between glyphs
}

GlyphAtlas::GlyphAtlas(std::string name, int initialSize)
    : texture(std::make_shared<Texture>(initialSize, initialSize)) {
    texture->name = std::move(name);
}

std::optional<Rect> GlyphAtlas::Insert(int w, int h, const std::uint8_t* coverage, int pitch) {
    if (w <= 0 || h <= 0) return Rect{};
    // The padding lies to the right of and above the glyph; the returned rect leaves it out.
    int needW = w + kPadding, needH = h + kPadding;
    for (;;) {
        Shelf* shelf = nullptr;
        for (Shelf& s : shelves)
            if (s.height >= needH && s.x + needW <= Width()) {
                shelf = &s;
                break;
            }
        if (!shelf && nextShelfY + needH <= Height() && needW <= Width()) {
            shelves.push_back({nextShelfY, needH, 0});
            nextShelfY += needH;
            shelf = &shelves.back();
        }
        if (shelf) {
            int x = shelf->x, y = shelf->y;
            shelf->x += needW;
            // Texture rows go up; the coverage's top row lands on the block's top.
            std::vector<Color32> block(static_cast<size_t>(w) * static_cast<size_t>(h));
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col)
                    block[static_cast<size_t>((h - 1 - row) * w + col)] = {255, 255, 255, coverage[row * pitch + col]};
            texture->UpdateRect(x, y, w, h, block.data());
            return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        }
        if (!Grow()) return std::nullopt;
    }
}

bool GlyphAtlas::Grow() {
    int w = Width(), h = Height();
    if (w >= kMaxSize && h >= kMaxSize) return false;
    // Wider gives every shelf more room; taller makes room for new shelves.
    int newW = w <= h && w < kMaxSize ? w * 2 : w;
    int newH = newW == w ? h * 2 : h;
    // Read before Reinitialize and written back at the origin, so rects handed out earlier still
    // point at their glyphs.
    std::vector<Color32> old = texture->GetPixels32();
    texture->Reinitialize(newW, newH);
    texture->UpdateRect(0, 0, w, h, old.data());
    return true;
}

}  // namespace engine
