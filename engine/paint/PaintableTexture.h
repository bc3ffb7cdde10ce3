#pragma once
// A texture painted on the CPU through the mesh it covers.
// It keeps two layers of width x height RGBA8 texels, bottom row first (v = 0), as
// textures store them:
//   - the base: everything painted for good;
//   - what the GPU shows: the base with this frame's preview stamps over it. Previews
//     last for the frame they were drawn in and are gone from the next one on.
// The render side uploads only TakeDirtyRect() of Pixels(). Nothing here touches GL.
//
// The layers start as baseTexture (stretched over the texture) tinted by baseColor, and
// are made when first used; Clear() starts them over. The surface map of `mesh` is
// built when first needed and again when the mesh is replaced or changes.
#include <memory>
#include <vector>

#include "engine/core/Bitmap.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/paint/Stamp.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/paint/TexelRect.h"
#include "engine/render/Mesh.h"

namespace engine {

class PaintableTexture : public Behaviour<PaintableTexture> {
public:
    PaintableTexture() = default;
    PaintableTexture(const PaintableTexture&) = default;
    ~PaintableTexture() override;

    // --- set-up ---------------------------------------------------------------
    int width = 1024;
    int height = 1024;
    Color baseColor = Color::white;
    std::shared_ptr<const Bitmap> baseTexture;
    std::shared_ptr<const Mesh> mesh;

    void SetBaseTexture(std::shared_ptr<const Bitmap> texture);  // and Clear()
    void SetBaseColor(const Color& color);                       // and Clear()
    // Both layers back to the base picture; the whole texture counts as changed.
    void Clear();

    // --- what was painted -------------------------------------------------------
    int Width() const { return layerWidth; }
    int Height() const { return layerHeight; }
    // What the GPU shows: base with this frame's previews.
    const std::vector<Color32>& Pixels();
    // What was painted for good.
    const std::vector<Color32>& BasePixels();
    // Texels of Pixels() changed since the last call; empty when nothing changed.
    TexelRect TakeDirtyRect();

    // --- painting ---------------------------------------------------------------
    // The map of the current mesh, or nullptr when there is none.
    const SurfaceMap* Surface();
    // Applies a stamp made for this texture (see PaintSphere, PaintDecal).
    void Apply(std::shared_ptr<const Stamp> stamp, bool preview);
    // Where the mesh is, in world space.
    Bounds WorldBounds() const;

    // Every paintable texture that is on, in the order they came on.
    static const std::vector<PaintableTexture*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Preview {
        std::shared_ptr<const Stamp> stamp;
        TexelRect touched;
    };

    // Makes the layers when the size asks for new ones; false when there are none.
    bool EnsureLayers();
    // Previews of an earlier frame leave the shown layer.
    void DropOldPreviews();
    void ShowBase(const TexelRect& rect);

    int layerWidth = 0, layerHeight = 0;
    std::vector<Color32> base;
    std::vector<Color32> shown;
    TexelRect dirty;
    std::vector<Preview> previews;
    int previewFrame = 0;
    TexelRect previewTouched;

    std::shared_ptr<const SurfaceMap> surface;
    std::shared_ptr<const Mesh> surfaceMesh;  // held, so a new mesh at the same address is noticed
    std::uint64_t surfaceVersion = 0;
};

}  // namespace engine
