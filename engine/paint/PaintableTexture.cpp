/*
 * Keeps a paint texture as two layers: base holds the lasting paint, and shown holds base with the
 * frame's previews on top. An empty shown means base itself is displayed. Apply readies the layers
 * and surface map, drops outdated previews, then runs the stamp, gathering changed texels in dirty
 * until TakeDirtyRect collects them. Layers can be shared, so Own makes a private copy before
 * painting, while Clear starts fresh ones.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/paint/SurfaceMapCache.h"

namespace engine {

namespace {

std::vector<PaintableTexture*>& Registry() {
    static std::vector<PaintableTexture*> list;
    return list;
}

// Does nothing when the texture is not listed, so the destructor can call it after OnDisable
// already has.
void Leave(PaintableTexture* texture) {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), texture), list.end());
}

// Byte product scaled back to 0..255: 200 tinted by 128 gives 100, and a tint of 255 leaves the
// value unchanged.
std::uint8_t Tint(std::uint8_t value, std::uint8_t tint) { return std::uint8_t((value * tint + 127) / 255); }

}  // namespace

PaintableTexture::~PaintableTexture() { Leave(this); }

// This is the live list, so enabling or disabling a texture while looping over it invalidates the
// loop.
const std::vector<PaintableTexture*>& PaintableTexture::Active() { return Registry(); }

void PaintableTexture::OnEnable() {
    // A second entry would make each stamp paint this texture twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void PaintableTexture::OnDisable() { Leave(this); }

void PaintableTexture::SetBaseTexture(std::shared_ptr<const Bitmap> texture) {
    baseTexture = std::move(texture);
    Clear();
}

void PaintableTexture::SetBaseColor(const Color& color) {
    baseColor = color;
    Clear();
}

void PaintableTexture::Clear() {
    // Previews go first: their rectangles belong to the old layers and might not fit a new size.
    previews.clear();
    previewTouched = {};
    if (width < 1 || height < 1) {
        LogError("PaintableTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not positive");
        // An empty base makes EnsureLayers return false, so Apply paints nothing; each later
        // access comes back here until the size is positive.
        layerWidth = layerHeight = 0;
        layers = std::make_shared<Layers>();
        return;
    }
    layerWidth = width;
    layerHeight = height;
    // Started over: nothing of a shared copy is needed, while our own buffers are reused.
    if (layers.use_count() > 1) layers = std::make_shared<Layers>();
    std::vector<Color32>& base = layers->base;
    const Color32 tint = baseColor.ToRGBA8();
    base.assign(size_t(width) * size_t(height), tint);
    const Bitmap* picture = baseTexture.get();
    if (picture && picture->IsValid()) {
        // Nearest texel, the picture's top row at the top of the texture.
        for (int y = 0; y < height; ++y) {
            // Texture rows count up and picture rows count down. With heights 4 and 2, y = 0 reads
            // row 1, the bottom, and y = 3 reads row 0.
            int row = picture->height - 1 - int((long(y) * picture->height) / height);
            for (int x = 0; x < width; ++x) {
                int column = int((long(x) * picture->width) / width);
                Color32 c = picture->At(column, row);
                base[size_t(y) * size_t(width) + size_t(x)] = {Tint(c.r, tint.r), Tint(c.g, tint.g), Tint(c.b, tint.b),
                                                               Tint(c.a, tint.a)};
            }
        }
    }
    layers->shown.clear();  // shows the base until a preview
    dirty = {0, 0, width, height};
    // Painting starts soon after the layers are made; the map need not hold up this frame.
    if (mesh && !SurfaceCurrent()) SurfaceMapCache::Prefetch(*mesh, width, height);
}

bool PaintableTexture::EnsureLayers() {
    // A changed width or height rebuilds the layers from the base texture and colour, which
    // discards all paint.
    if (layerWidth != width || layerHeight != height || layers->base.empty()) Clear();
    return !layers->base.empty();
}

// Copy on write: other holders of the layers keep theirs unchanged. References taken earlier may
// point into the old copy, so fetch them again afterwards.
PaintableTexture::Layers& PaintableTexture::Own() {
    if (layers.use_count() > 1) layers = std::make_shared<Layers>(*layers);
    return *layers;
}

const std::vector<Color32>& PaintableTexture::Pixels() {
    EnsureLayers();
    DropOldPreviews();
    return layers->shown.empty() ? layers->base : layers->shown;
}

const std::vector<Color32>& PaintableTexture::BasePixels() {
    EnsureLayers();
    return layers->base;
}

TexelRect PaintableTexture::TakeDirtyRect() {
    EnsureLayers();
    // Must run before dirty is taken, because it adds the area where ended previews have to be
    // erased.
    DropOldPreviews();
    TexelRect taken = dirty;
    dirty = {};
    return taken;
}

// Needs shown at full size; both callers get here only while previews exist, and the first preview
// fills it.
void PaintableTexture::ShowBase(const TexelRect& rect) {
    Layers& own = Own();
    const std::vector<Color32>& base = own.base;
    std::vector<Color32>& shown = own.shown;
    for (int y = rect.y0; y < rect.y1; ++y) {
        size_t row = size_t(y) * size_t(layerWidth);
        std::copy(base.begin() + long(row + size_t(rect.x0)), base.begin() + long(row + size_t(rect.x1)),
                  shown.begin() + long(row + size_t(rect.x0)));
    }
}

// Previews expire lazily, on the first access in a later frame. Afterwards shown equals base again
// but stays allocated.
void PaintableTexture::DropOldPreviews() {
    if (previews.empty() || previewFrame == Time::frameCount) return;
    ShowBase(previewTouched);
    dirty = dirty.Union(previewTouched);
    previews.clear();
    previewTouched = {};
}

bool PaintableTexture::SurfaceCurrent() const {
    // The version catches a mesh edited in place, which the pointer comparison alone would miss.
    return surface && surfaceMesh == mesh && surfaceVersion == mesh->Version() && surface->Width() == width &&
           surface->Height() == height;
}

const SurfaceMap* PaintableTexture::Surface() {
    if (!mesh) return nullptr;
    if (!SurfaceCurrent()) {
        surface = SurfaceMapCache::Get(*mesh, width, height);
        surfaceMesh = mesh;
        surfaceVersion = mesh->Version();
    }
    return surface.get();
}

Bounds PaintableTexture::WorldBounds() const {
    if (!mesh) return Bounds(transform().Position(), Vector3::zero);
    Bounds local = mesh->GetBounds();
    Matrix4x4 m = transform().LocalToWorldMatrix();
    Vector3 extents;
    // Absolute matrix entries give the tightest axis-aligned box around the transformed one: unit
    // extents turned 45 degrees in a plane reach 0.707 + 0.707 = 1.414.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::fabs(m(row, col)) * local.extents[col];
    return Bounds(m.MultiplyPoint3x4(local.center), extents * 2.0f);
}

void PaintableTexture::Apply(std::shared_ptr<const Stamp> stamp, bool preview) {
    if (!stamp || !EnsureLayers() || !Surface()) return;
    DropOldPreviews();
    // Taken only after the calls above, since they may replace the layers and leave earlier
    // references dangling.
    Layers& own = Own();
    std::vector<Color32>& base = own.base;
    std::vector<Color32>& shown = own.shown;
    const TexelRect all{0, 0, layerWidth, layerHeight};
    if (preview) {
        if (shown.empty()) shown = base;  // the first preview: from now on the layers differ
        TexelRect touched = stamp->Run(*surface, shown.data(), nullptr, all);
        previews.push_back({std::move(stamp), touched});
        previewFrame = Time::frameCount;
        previewTouched = previewTouched.Union(touched);
        dirty = dirty.Union(touched);
        return;
    }
    if (previews.empty()) {
        // With no previews showing, shown must keep matching base, so it goes along as the mirror
        // once it exists.
        dirty = dirty.Union(stamp->Run(*surface, base.data(), shown.empty() ? nullptr : shown.data(), all));
        return;
    }
    // Under this frame's previews: show the new base there, then lay the previews
    // over it again, in the order they were drawn.
    TexelRect touched = stamp->Run(*surface, base.data(), nullptr, all);
    ShowBase(touched);
    // Each preview is clipped to the area just reset. Outside it the preview is still in place,
    // and blending it again would make it stronger.
    for (const Preview& p : previews) p.stamp->Run(*surface, shown.data(), nullptr, touched.Intersect(p.touched));
    dirty = dirty.Union(touched);
}

}  // namespace engine
