#pragma once
// One stamp as a paintable texture applies it. PaintSphere and PaintDecal make these
// for the texture they paint (with its placement at that moment), and previews keep
// them to paint again.
#include <algorithm>
#include <climits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/paint/TexelRect.h"

namespace engine {

class Stamp {
public:
    virtual ~Stamp() = default;

    // Paints the texels of the map it reaches inside clip into image (width x height of
    // the map), copying each painted texel to mirror too when given. Returns the block
    // of texels it painted.
    virtual TexelRect Run(const SurfaceMap& map, Color32* image, Color32* mirror, const TexelRect& clip) const = 0;

protected:
    // Object-space box around everything the stamp can reach.
    Vector3 objectMin, objectMax;

    // The loop every stamp runs. Each nearby triangle bounds where on its plane the
    // stamp can reach; texels in those blocks (merged where they overlap, so none is
    // visited twice) are tested one by one with the stamp's exact shape:
    //   TexelRect S::Reach(const SurfaceMap&, const SurfaceMap::Triangle&) const;
    //   bool S::Paint(const SurfaceMap&, const SurfaceMap::Texel&, int x, int y, Color32&) const;
    // Paint returns false when it left the texel as it was.
    template <class S>
    static TexelRect RunOver(const S& stamp, const SurfaceMap& map, Color32* image, Color32* mirror,
                             const TexelRect& clip) {
        std::vector<TexelRect> blocks;
        for (int t : map.TrianglesNear(stamp.objectMin, stamp.objectMax)) {
            const SurfaceMap::Triangle& triangle = map.Triangles()[size_t(t)];
            TexelRect reach = stamp.Reach(map, triangle).Intersect(triangle.texels).Intersect(clip);
            if (!reach.Empty()) blocks.push_back(reach);
        }
        MergeOverlapping(blocks);

        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        const size_t width = size_t(map.Width());
        for (const TexelRect& block : blocks) {
            for (int y = block.y0; y < block.y1; ++y) {
                const SurfaceMap::Texel* row = &map.At(0, y);
                for (int x = block.x0; x < block.x1; ++x) {
                    if (row[x].Empty()) continue;
                    const size_t i = size_t(y) * width + size_t(x);
                    if (!stamp.Paint(map, row[x], x, y, image[i])) continue;
                    if (mirror) mirror[i] = image[i];
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
                }
            }
        }
        return x0 == INT_MAX ? TexelRect{} : TexelRect{x0, y0, x1, y1};
    }

private:
    // Replaces overlapping blocks by the block around them until none overlap.
    static void MergeOverlapping(std::vector<TexelRect>& blocks);
};

}  // namespace engine
