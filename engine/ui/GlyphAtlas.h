#pragma once
// One texture that collects glyph pictures as they are first needed, packed in
// shelves. When it is full it doubles (up to kMaxSize); what is already in keeps its
// texel position, so only texture coordinates made before the growth go stale.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kMaxSize = 4096;

    explicit GlyphAtlas(std::string name, int initialSize = 256);

    // Copies a w x h coverage block (rows top first, `pitch` bytes apart) in as white
    // with that alpha. Returns its texel rect, or nothing when the atlas cannot grow.
    std::optional<Rect> Insert(int w, int h, const std::uint8_t* coverage, int pitch);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    bool Grow();

    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
};

}  // namespace engine
