#pragma once
// The whole UI of a frame as one list of triangles in screen pixels, cut into
// batches that each draw with one texture, in draw order (canvases by sortOrder,
// then the hierarchy). Graphics under a RectMask are cut to its rect here, on the
// CPU, so clipping never splits a batch; and what lies under a later graphic's
// opaque rect is cut away, so no pixel is blended only to be painted over.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

struct UIDrawList {
    struct Batch {
        std::shared_ptr<Texture> texture;  // none: plain colour
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    // Whole screen pixels that opaque graphics hide (Graphic::OpaqueRect): the world
    // behind them need not be drawn.
    std::vector<Rect> covered;

    void Clear();
};

// Lays out every active canvas and fills out with what they show and what they hide.
void BuildUIDrawList(UIDrawList& out);

}  // namespace engine
