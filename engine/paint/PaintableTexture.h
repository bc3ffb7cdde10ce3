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
// fetched when first needed and again when the mesh is replaced or changes; textures
// of the same geometry and size share one (SurfaceMapCache), which starts building in
// the background as soon as the layers are made.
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
    // What the GPU shows: base with this frame's previews. Like BasePixels, valid until
    // the texture is next painted or cleared.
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

    // Both layers. A copy of the component shares them with the original until either
    // paints (Own): instantiating a stencil design copies every sheet, and most are
    // started over or never painted.
    struct Layers {
        std::vector<Color32> base;
        // Empty until the first preview: only stickers preview, and a 1024² layer is
        // 4 MB more to fill on every level load.
        std::vector<Color32> shown;
    };

    // Makes the layers when the size asks for new ones; false when there are none.
    bool EnsureLayers();
    // Layers of this texture alone, to write to.
    Layers& Own();
    // Previews of an earlier frame leave the shown layer.
    void DropOldPreviews();
    void ShowBase(const TexelRect& rect);
    // surface is the map of the current mesh at the current size.
    bool SurfaceCurrent() const;

    int layerWidth = 0, layerHeight = 0;
    std::shared_ptr<Layers> layers = std::make_shared<Layers>();
    TexelRect dirty;
    std::vector<Preview> previews;
    int previewFrame = 0;
    TexelRect previewTouched;

    std::shared_ptr<const SurfaceMap> surface;
    std::shared_ptr<const Mesh> surfaceMesh;  // held, so a new mesh at the same address is noticed
    std::uint64_t surfaceVersion = 0;
};

}  // namespace engine
