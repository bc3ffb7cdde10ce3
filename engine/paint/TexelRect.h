#pragma once
// A block of texels [x0, x1) x [y0, y1), counted from the bottom-left texel (as
// textures count them: row 0 is v = 0).
#include <algorithm>

namespace engine {

struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Width() const { return Empty() ? 0 : x1 - x0; }
    int Height() const { return Empty() ? 0 : y1 - y0; }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }

    // The smallest block holding both; an empty block adds nothing.
    TexelRect Union(const TexelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    TexelRect Intersect(const TexelRect& o) const {
        TexelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.Empty() ? TexelRect{} : r;
    }
    bool operator==(const TexelRect& o) const {
        return (Empty() && o.Empty()) || (x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1);
    }
};

}  // namespace engine
