#pragma once
// The OpenGL render device (3.3 core, or ES 3.00 where that is what the context is).
// It makes each resource's GPU copy the first time the resource is drawn, refreshes it
// when the resource's version moves on, and frees them all when it goes.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/DrawKind.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/GlPrograms.h"

namespace engine::gl {

// Where a GL device draws when no render texture is set: a window's back buffer or an
// off-screen framebuffer. It owns (or borrows) the GL context.
class GlScreen {
public:
    virtual ~GlScreen() = default;
    virtual GLuint Framebuffer() const = 0;
    virtual GLenum ColorBuffer() const = 0;  // what to read: GL_BACK or GL_COLOR_ATTACHMENT0
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class GlDevice final : public Device {
public:
    // The screen's context must be current; where says what it is ("window", "EGL
    // surfaceless", ...) for the description. Nothing, after a log line, when the
    // context is older than GL 3.3 (GL ES 3.0) or the programs do not build.
    static std::unique_ptr<GlDevice> Create(std::unique_ptr<GlScreen> screen, const std::string& where);
    ~GlDevice() override;

    DeviceKind Kind() const override { return DeviceKind::OpenGL; }
    std::string Description() const override { return description; }
    int ScreenWidth() const override { return screen->Width(); }
    int ScreenHeight() const override { return screen->Height(); }

    void SetTarget(const RenderTexture* target) override;
    void Clear(bool color, bool depth, const Color& clearColor) override;
    void FillDepthNearest(const Rect& pixels) override;
    void SetView(const ViewState& view) override;
    void SetScissor(const std::optional<Rect>& pixels) override;
    void Draw(const DrawCall& call) override;
    Bitmap ReadPixels(const RenderTexture* target) override;
    void Upload(const Texture& texture) override;
    void UploadRect(const Texture& texture, int x, int y, int w, int h, const Color32* pixels) override;
    void Warm(const DrawKind& kind) override;
    void CopyToTexture(const RenderTexture& source, const Texture& destination) override;
    void Finish() override;
    void EndFrame() override;

private:
    struct RasterState {
        bool depthTest = false, depthWrite = false, cull = false;
        BlendMode blend = BlendMode::Opaque;
        bool operator==(const RasterState&) const = default;
    };

    GlDevice(std::unique_ptr<GlScreen> screen, bool es, const std::string& where);
    // The cache's GPU object, made by this device (a fresh one when missing or made by
    // an earlier device).
    template <class T>
    T& Resident(GpuCache& cache);
    void BindTexture(const Texture& texture);
    void Use(LinkedProgram& program);
    void Apply(const RasterState& state);

    std::unique_ptr<GlScreen> screen;  // first member: goes last, after every GL name
    std::uint64_t serial;
    bool es;  // OpenGL ES (or WebGL) rather than desktop GL
    std::string description;
    std::array<std::unique_ptr<LinkedProgram>, kProgramKinds> programs;
    Texture white{1, 1};  // stands in for a missing main texture
    std::vector<std::weak_ptr<GpuObject>> made;
    size_t pruneAt = 64;

    bool targetBroken = false;
    ViewState view;
    std::uint64_t viewSerial = 1;
    GLuint currentProgram = 0;
    std::optional<RasterState> raster;
    // What Warm draws with: a triangle per set of channels, a texture per way of
    // sampling, a small target of each sort, and the kinds drawn so far.
    Mesh& WarmMesh(const MeshChannels& channels);
    std::shared_ptr<Texture> WarmTexture(const DrawKind& kind);
    std::map<MeshChannels, std::unique_ptr<Mesh>> warmMeshes;
    std::map<std::tuple<FilterMode, TextureWrapMode, bool, bool>, std::shared_ptr<Texture>> warmTextures;
    std::unique_ptr<RenderTexture> warmTarget, warmDepthTarget;
    std::vector<DrawKind> warmed;

    std::deque<Fence> inFlight;  // one per frame sent and not yet known to be drawn
    std::uint64_t frame = 1;     // frames ended so far, plus one
};

}  // namespace engine::gl
