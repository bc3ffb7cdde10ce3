/*
 * Collects a graphic's polygons as indexed triangles, grouped into parts by consecutive use of a
 * texture.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

UIMesh::Part& UIMesh::PartFor(const std::shared_ptr<Texture>& texture) {
    // Compares only with the last part, so polygons keep the order in which they were added.
    if (parts.empty() || parts.back().texture != texture) parts.push_back({texture, {}, {}});
    return parts.back();
}

void UIMesh::AddQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, const Color& color) {
    // The corners run around the outline, as the fan in AddPolygon needs.
    AddPolygon(texture, {{{rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, color},
                         {{rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color},
                         {{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color},
                         {{rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color}});
}

void UIMesh::AddPolygon(const std::shared_ptr<Texture>& texture, const std::vector<UIVertex>& corners) {
    if (corners.size() < 3) return;
    Part& part = PartFor(texture);
    auto base = static_cast<std::uint32_t>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, right for convex outlines: four corners at base 8 give 8 9 10
    // and 8 10 11.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        part.indices.push_back(base);
        part.indices.push_back(base + i);
        part.indices.push_back(base + i + 1);
    }
}

}  // namespace engine
