/*
 * Rasterises a mesh's triangles in uv space into a texel map, then indexes the triangles by where
 * their texels lie in object space. Build runs in a fixed order: planes and covered texels first,
 * then the padding ring, then each triangle's texel block and bounds, and last the grid, which is
 * made from those bounds. TrianglesNear reads only the grid and the bounds, so it finds triangles
 * by the points their texels show, not by their corners. A triangle that shows no texel is never
 * returned.
 */
#include "engine/paint/SurfaceMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Clamping first keeps the result within -127 to 127, so it fits an int8; 0.5 becomes 64.
std::int8_t Encode(float component) { return std::int8_t(std::lround(std::clamp(component, -1.0f, 1.0f) * 127.0f)); }

void SetNormal(SurfaceMap::Texel& texel, const Vector3& n) {
    texel.normal[0] = Encode(n.x);
    texel.normal[1] = Encode(n.y);
    texel.normal[2] = Encode(n.z);
}

// Touching counts as overlapping, so boxes with no thickness, such as the bounds of a flat,
// axis-aligned triangle, can still be found.
bool Overlaps(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

}  // namespace

std::shared_ptr<const SurfaceMap> SurfaceMap::Build(const Mesh& mesh, int width, int height, int padding) {
    auto map = std::make_shared<SurfaceMap>();
    if (width < 1 || height < 1) {
        LogError("SurfaceMap: texture size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not positive");
        return map;
    }
    map->width = width;
    map->height = height;
    map->texels.assign(size_t(width) * size_t(height), Texel{});

    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    // The texels are already allocated here, so At works on the returned map, while its triangle
    // list and grid stay empty.
    if (uv.size() != vertices.size() || vertices.empty()) {
        LogWarning("SurfaceMap: mesh '" + mesh.name + "' has no uv, so it cannot be painted");
        return map;
    }
    const bool smooth = normals.size() == vertices.size();
    const std::vector<std::uint32_t> indices = mesh.Triangles();
    // Entries keep the mesh's triangle order, and skipped triangles keep their slot, so that
    // Texel::triangle indexes both lists alike.
    map->triangles.resize(indices.size() / 3);
    long overlapping = 0;

    for (size_t t = 0; t < map->triangles.size(); ++t) {
        const std::uint32_t ia = indices[3 * t], ib = indices[3 * t + 1], ic = indices[3 * t + 2];
        const Vector3 &A = vertices[ia], &B = vertices[ib], &C = vertices[ic];
        const Vector2 &ua = uv[ia], &ub = uv[ib], &uc = uv[ic];
        Triangle& tri = map->triangles[t];

        // The plane as a function of uv; a triangle with no uv area shows no texel.
        const double du1 = ub.x - ua.x, dv1 = ub.y - ua.y, du2 = uc.x - ua.x, dv2 = uc.y - ua.y;
        const double det = du1 * dv2 - du2 * dv1;
        if (std::fabs(det) < 1e-14) continue;
        const Vector3 e1 = B - A, e2 = C - A;
        // Solves e1 = dPdu·du1 + dPdv·dv1 and e2 = dPdu·du2 + dPdv·dv2. With uv (0, 0), (0.5, 0),
        // (0, 0.5) and e1 = (2, 0, 0), det is 0.25 and dPdu is (4, 0, 0): 2 units over half of u.
        tri.dPdu = (e1 * float(dv2) - e2 * float(dv1)) / float(det);
        tri.dPdv = (e2 * float(du1) - e1 * float(du2)) / float(det);
        tri.origin = A - tri.dPdu * ua.x - tri.dPdv * ua.y;

        // Corners in texel units, texel centres on whole numbers.
        const double ax = ua.x * width - 0.5, ay = ua.y * height - 0.5;
        const double bx = ub.x * width - 0.5, by = ub.y * height - 0.5;
        const double cx = uc.x * width - 0.5, cy = uc.y * height - 0.5;
        // Signed, so dividing by it gives positive weights inside the triangle whichever way its
        // uv winds.
        const double area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        // On 8 texels, u from 0.25 to 0.75 becomes 1.5 to 5.5, so columns 2 to 5 are tried. The
        // limits cut off uv outside 0 to 1 rather than wrapping it round.
        const int xMin = std::max(0, int(std::ceil(std::min({ax, bx, cx}))));
        const int xMax = std::min(width - 1, int(std::floor(std::max({ax, bx, cx}))));
        const int yMin = std::max(0, int(std::ceil(std::min({ay, by, cy}))));
        const int yMax = std::min(height - 1, int(std::floor(std::max({ay, by, cy}))));
        const Vector3 faceNormal = Vector3::Cross(e1, e2).Normalized();

        for (int y = yMin; y <= yMax; ++y) {
            for (int x = xMin; x <= xMax; ++x) {
                const double wb = ((x - ax) * (cy - ay) - (cx - ax) * (y - ay)) / area;
                const double wc = ((bx - ax) * (y - ay) - (x - ax) * (by - ay)) / area;
                const double wa = 1.0 - wb - wc;
                constexpr double edge = -1e-9;  // texels on an edge belong to the first triangle
                if (wa < edge || wb < edge || wc < edge) continue;
                Texel& texel = map->texels[size_t(y) * size_t(width) + size_t(x)];
                if (!texel.Empty()) {
                    // Only texels well inside this triangle are counted, so neighbours that merely
                    // share an edge don't set off the warning.
                    if (wa > 1e-3 && wb > 1e-3 && wc > 1e-3) ++overlapping;
                    continue;
                }
                texel.triangle = int(t);
                Vector3 n = smooth ? (normals[ia] * float(wa) + normals[ib] * float(wb) + normals[ic] * float(wc))
                                         .Normalized()
                                   : faceNormal;
                // Vertex normals that cancel out blend to zero, which gives no direction, so the
                // face normal takes over.
                SetNormal(texel, n == Vector3::zero ? faceNormal : n);
            }
        }
    }
    if (overlapping > 0)
        LogWarning("SurfaceMap: " + std::to_string(overlapping) + " texels of mesh '" + mesh.name +
                   "' are shown by more than one triangle; each keeps the first");

    // The ring around each island, one texel per pass, from the neighbour's plane.
    for (int pass = 0; pass < padding; ++pass) {
        // Fills are gathered before any is written. Writing at once would let later texels of the
        // same pass copy from fresh ring texels, and the ring would run across the texture instead
        // of growing by one.
        std::vector<std::pair<size_t, size_t>> fills;  // texel, the neighbour it copies
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                size_t i = size_t(y) * size_t(width) + size_t(x);
                if (!map->texels[i].Empty()) continue;
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || nx[k] >= width || ny[k] < 0 || ny[k] >= height) continue;
                    size_t j = size_t(ny[k]) * size_t(width) + size_t(nx[k]);
                    if (map->texels[j].Empty()) continue;
                    fills.push_back({i, j});
                    break;
                }
            }
        for (auto [i, j] : fills) {
            Texel& texel = map->texels[i];
            // Only the triangle and normal are copied. Position uses the ring texel's own x and y,
            // so its point continues the neighbour's plane past the edge instead of repeating the
            // neighbour's point.
            texel = map->texels[j];
            texel.padded = 1;
        }
    }

    // Marks triangles whose bounds hold a real point; without it the default vectors would be
    // merged in and stretch the bounds.
    std::vector<bool> seen(map->triangles.size(), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Texel& texel = map->At(x, y);
            if (texel.Empty()) continue;
            Triangle& tri = map->triangles[size_t(texel.triangle)];
            tri.texels = tri.texels.Union({x, y, x + 1, y + 1});
            bool first = !seen[size_t(texel.triangle)];
            const Vector3 position = map->Position(texel, x, y);
            tri.boundsMin = first ? position : Vector3::Min(tri.boundsMin, position);
            tri.boundsMax = first ? position : Vector3::Max(tri.boundsMax, position);
            seen[size_t(texel.triangle)] = true;
        }
    map->BuildGrid();
    return map;
}

// Packs the cells' lists into one array in two passes: the first counts the entries of each cell,
// the second writes them.
void SurfaceMap::BuildGrid() {
    std::vector<int> shown;
    for (size_t t = 0; t < triangles.size(); ++t)
        if (!triangles[t].texels.Empty()) shown.push_back(int(t));
    // Leaves cellStart empty, which TrianglesNear takes to mean there is nothing to find.
    if (shown.empty()) return;
    Vector3 min = triangles[size_t(shown[0])].boundsMin, max = triangles[size_t(shown[0])].boundsMax;
    for (int t : shown) {
        min = Vector3::Min(min, triangles[size_t(t)].boundsMin);
        max = Vector3::Max(max, triangles[size_t(t)].boundsMax);
    }
    // Surfaces spread triangles over an area, so about sqrt(n) cells along the longest
    // side keeps a handful of triangles per cell.
    Vector3 extent = max - min;
    // The small floor keeps cellSize above zero when all points coincide, as with a single texel;
    // CellRange divides by it.
    float longest = std::max({extent.x, extent.y, extent.z, 1e-6f});
    int along = std::clamp(int(std::lround(std::sqrt(double(shown.size())))), 1, 64);
    gridMin = min;
    cellSize = longest / float(along);
    // For 100 triangles over 10 x 5 x 0 units, along is 10 and cellSize 1, giving 10 x 5 x 1
    // cells; the lower limit keeps a flat axis at one cell.
    for (int i = 0; i < 3; ++i) cells[i] = std::clamp(int(std::ceil(extent[i] / cellSize)), 1, 64);

    const size_t cellCount = size_t(cells[0]) * size_t(cells[1]) * size_t(cells[2]);
    std::vector<int> counts(cellCount + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (int t : shown) {
            int from[3], to[3];
            CellRange(triangles[size_t(t)].boundsMin, triangles[size_t(t)].boundsMax, from, to);
            for (int z = from[2]; z <= to[2]; ++z)
                for (int y = from[1]; y <= to[1]; ++y)
                    for (int x = from[0]; x <= to[0]; ++x) {
                        size_t cell = (size_t(z) * size_t(cells[1]) + size_t(y)) * size_t(cells[0]) + size_t(x);
                        if (pass == 0) ++counts[cell + 1];
                        else cellTriangles[size_t(counts[cell]++)] = t;
                    }
        }
        if (pass == 0) {
            // Running totals turn counts into start offsets: cells holding 2, 0 and 3 entries go
            // from 0, 2, 0, 3 to 0, 2, 2, 5.
            for (size_t c = 0; c < cellCount; ++c) counts[c + 1] += counts[c];
            // Copied before the second pass, which moves the offsets in counts forward as it
            // writes.
            cellStart = counts;
            cellTriangles.resize(size_t(counts[cellCount]));
        }
    }
}

void SurfaceMap::CellRange(const Vector3& min, const Vector3& max, int from[3], int to[3]) const {
    for (int i = 0; i < 3; ++i) {
        // Clamping puts a point on the grid's far face into the last cell. It also pulls boxes
        // that lie wholly outside onto border cells, which is why TrianglesNear rejects those
        // beforehand.
        from[i] = std::clamp(int(std::floor((min[i] - gridMin[i]) / cellSize)), 0, cells[i] - 1);
        to[i] = std::clamp(int(std::floor((max[i] - gridMin[i]) / cellSize)), 0, cells[i] - 1);
    }
}

std::vector<int> SurfaceMap::TrianglesNear(const Vector3& min, const Vector3& max) const {
    std::vector<int> found;
    if (cellStart.empty()) return found;
    Vector3 gridMax = gridMin + Vector3(float(cells[0]), float(cells[1]), float(cells[2])) * cellSize;
    if (!Overlaps(min, max, gridMin, gridMax)) return found;
    int from[3], to[3];
    CellRange(min, max, from, to);
    for (int z = from[2]; z <= to[2]; ++z)
        for (int y = from[1]; y <= to[1]; ++y)
            for (int x = from[0]; x <= to[0]; ++x) {
                size_t cell = (size_t(z) * size_t(cells[1]) + size_t(y)) * size_t(cells[0]) + size_t(x);
                for (int k = cellStart[cell]; k < cellStart[cell + 1]; ++k) {
                    int t = cellTriangles[size_t(k)];
                    const Triangle& tri = triangles[size_t(t)];
                    // A shared cell only means the triangle is close, so its own bounds are tested
                    // as well.
                    if (Overlaps(tri.boundsMin, tri.boundsMax, min, max)) found.push_back(t);
                }
            }
    // A triangle is listed in every cell its bounds reach, so it can turn up several times;
    // sorting brings the repeats together for unique and returns the indices in ascending order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace engine
