/*
 * Turns a sprite, a rect and fill settings into quads or a polygon for the UI mesh. PopulateMesh
 * takes one path: nine-slice when the sprite has borders, one stretched quad, or a linear or
 * radial cut of it. OpaqueRect works out fitting and border shrinking on its own, so a change to
 * either in the mesh code needs one there as well.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The largest rect of the sprite's shape inside r, placed by the pivot as the rect is.
Rect Fit(const Rect& r, Vector2 spriteSize, Vector2 pivot) {
    // A flat sprite or rect has no usable aspect, so the rect comes back unchanged instead of
    // dividing by zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    float spriteAspect = spriteSize.x / spriteSize.y;
    Rect fitted = r;
    // A 200x100 rect with a square sprite is too wide: the width becomes 100, and a pivot of 0.5
    // moves x by half of the spare 100.
    if (r.width / r.height > spriteAspect) {
        fitted.width = r.height * spriteAspect;
        fitted.x += (r.width - fitted.width) * pivot.x;
    } else {
        fitted.height = r.width / spriteAspect;
        fitted.y += (r.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void AddSliced(UIMesh& mesh, const Sprite& sprite, const Rect& r, const Color& color, bool fillCenter) {
    // The border runs x left, y bottom, z right, w top.
    Vector4 b = sprite.border;
    // Borders wider than the rect shrink together, as the art would look squeezed.
    float sx = b.x + b.z > r.width && b.x + b.z > 0.0f ? r.width / (b.x + b.z) : 1.0f;
    float sy = b.y + b.w > r.height && b.y + b.w > 0.0f ? r.height / (b.y + b.w) : 1.0f;
    Rect uv = sprite.UvRect();
    float texW = sprite.texture ? static_cast<float>(sprite.texture->Width()) : 1.0f;
    float texH = sprite.texture ? static_cast<float>(sprite.texture->Height()) : 1.0f;
    std::array<float, 4> xs{r.XMin(), r.XMin() + b.x * sx, r.XMax() - b.z * sx, r.XMax()};
    std::array<float, 4> ys{r.YMin(), r.YMin() + b.y * sy, r.YMax() - b.w * sy, r.YMax()};
    // Texture coordinates use the unshrunk borders, so a squeezed corner still shows all of its
    // art.
    std::array<float, 4> us{uv.XMin(), uv.XMin() + b.x / texW, uv.XMax() - b.z / texW, uv.XMax()};
    std::array<float, 4> vs{uv.YMin(), uv.YMin() + b.y / texH, uv.YMax() - b.w / texH, uv.YMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Drops cells without area, such as those of a zero border or a middle squeezed away.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad(sprite.texture, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
        }
}

void AddLinearFill(UIMesh& mesh, const std::shared_ptr<Texture>& texture, Rect r, Rect uv, const Color& color,
                   int axis, bool fromMax, float amount) {
    // r and uv are copies, cut in place through these pointers; the same cut on both keeps the
    // picture from stretching.
    float* pos = axis == 0 ? &r.x : &r.y;
    float* size = axis == 0 ? &r.width : &r.height;
    float* uvPos = axis == 0 ? &uv.x : &uv.y;
    float* uvSize = axis == 0 ? &uv.width : &uv.height;
    // Filling 0.25 from the max side, a width of 200 starts 150 further on and is 50 wide.
    if (fromMax) {
        *pos += *size * (1.0f - amount);
        *uvPos += *uvSize * (1.0f - amount);
    }
    *size *= amount;
    *uvSize *= amount;
    mesh.AddQuad(texture, r, uv, color);
}

// The sweep is cut in the unit square [-1, 1]², so a quarter of the amount always
// reaches a corner, whatever the rect's shape; then mapped onto the rect.
void AddRadialFill(UIMesh& mesh, const std::shared_ptr<Texture>& texture, const Rect& r, const Rect& uv,
                   const Color& color, int origin, bool clockwise, float amount) {
    static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
    // Clamped so that an odd fillOrigin cannot index outside the table.
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 360.0f * amount;
    float turn = clockwise ? -1.0f : 1.0f;
    auto vertex = [&](Vector2 q) {
        return UIVertex{r.Center() + Vector2::Scale(q, r.Size() * 0.5f), uv.Center() + Vector2::Scale(q, uv.Size() * 0.5f),
                        color};
    };
    // Dividing by the larger component pushes the direction out to the square's border: 45 degrees
    // gives (1, 1), 0 gives (1, 0).
    auto edge = [](float degrees) {
        Vector2 d(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
        return d / std::max(std::fabs(d.x), std::fabs(d.y));
    };
    std::vector<UIVertex> fan{vertex(Vector2::zero), vertex(edge(start))};
    // Corners passed on the way, in sweep order.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
        float angle = std::atan2(c.y, c.x) * Mathf::Rad2Deg;
        // Degrees from the start to the corner in the turning direction. Clockwise from 90, the
        // corner at 45 gives 45, and the one at 135 gives -45, wrapped to 315.
        float along = Mathf::Repeat((angle - start) * turn, 360.0f);
        // Strict, because a corner exactly where the sweep ends is added by edge below.
        if (along > 0.0f && along < sweep) corners.push_back({along, c});
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [along, c] : corners) fan.push_back(vertex(c));
    // A quarter clockwise from the top ends at 0 degrees: the fan is centre, top middle, top right
    // corner, right middle.
    fan.push_back(vertex(edge(start + turn * sweep)));
    mesh.AddPolygon(texture, fan);
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    // Without a rect or a sprite the size stays as it is.
    if (!rect || !sprite) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->Size().x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->Size().y);
}

std::optional<Rect> Image::OpaqueRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt || DrawColor().a < 1.0f) return std::nullopt;
    // Negated so that a NaN amount also counts as partly filled.
    if (type == Type::Filled && !(fillAmount >= 1.0f)) return std::nullopt;
    Rect r = rt->GetRect();
    if (!sprite) return r;
    if (!sprite->opaqueInside) return std::nullopt;
    const Vector4 b = sprite->border;
    float left = b.x, bottom = b.y, right = b.z, top = b.w;
    if (type == Type::Sliced && b.SqrMagnitude() > 0.0f) {
        // Without the middle only a frame is drawn, which covers no full rect.
        if (!fillCenter) return std::nullopt;
        // As the mesh does: borders wider than the rect shrink together.
        const float sx = left + right > r.width ? r.width / (left + right) : 1.0f;
        const float sy = bottom + top > r.height ? r.height / (bottom + top) : 1.0f;
        left *= sx, right *= sx, bottom *= sy, top *= sy;
    } else {
        if (preserveAspect) r = Fit(r, sprite->Size(), rt->Pivot());
        const Vector2 size = sprite->Size();
        // Guards the divisions below, and rejects NaN sizes too.
        if (!(size.x > 0.0f && size.y > 0.0f)) return std::nullopt;
        // The whole sprite stretches over the rect, its borders with it.
        left *= r.width / size.x, right *= r.width / size.x;
        // A sprite 50 high with a bottom border of 5, on a rect 100 high, leaves out the lowest
        // 10.
        bottom *= r.height / size.y, top *= r.height / size.y;
    }
    const Rect inside = Rect::MinMaxRect(r.XMin() + left, r.YMin() + bottom, r.XMax() - right, r.YMax() - top);
    // Borders that meet or overlap leave nothing to report.
    if (!(inside.width > 0.0f && inside.height > 0.0f)) return std::nullopt;
    return inside;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color c = DrawColor();
    std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
    Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};

    // A sliced image whose sprite has no borders falls through to the plain quad.
    if (type == Type::Sliced && sprite && sprite->border.SqrMagnitude() > 0.0f) {
        AddSliced(mesh, *sprite, r, c, fillCenter);
        return;
    }
    // Fitting comes before filling, so a fill cuts the fitted rect and not the full one.
    if (preserveAspect && sprite && type != Type::Sliced) r = Fit(r, sprite->Size(), rt->Pivot());
    if (type != Type::Filled) {
        mesh.AddQuad(texture, r, uv, c);
        return;
    }
    float amount = Mathf::Clamp01(fillAmount);
    if (!(amount > 0.0f)) return;  // nothing, also for a NaN amount
    if (amount >= 1.0f) {
        mesh.AddQuad(texture, r, uv, c);
        return;
    }
    // Linear fills read fillOrigin 1 as right or top, and other values as left or bottom.
    switch (fillMethod) {
        case FillMethod::Horizontal: AddLinearFill(mesh, texture, r, uv, c, 0, fillOrigin == 1, amount); break;
        case FillMethod::Vertical: AddLinearFill(mesh, texture, r, uv, c, 1, fillOrigin == 1, amount); break;
        case FillMethod::Radial360: AddRadialFill(mesh, texture, r, uv, c, fillOrigin, fillClockwise, amount); break;
    }
}

}  // namespace engine
