#pragma once
// The render device: the one place that talks to the GPU. The scene renderer, the UI
// and captures draw through it; it has a GL implementation (a window's context or an
// off-screen EGL one) and a null one on which logic runs and every picture is blank.
//
// The newest open device is the current one; with none open, Current() is a silent
// null device the size of a portrait phone screen.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/core/Bitmap.h"

namespace engine {

struct DrawKind;
class Material;
class Mesh;
class RenderTexture;
class Texture;
class Window;

// What a camera hands the device before drawing with it.
struct ViewState {
    Matrix4x4 view = Matrix4x4::identity;        // world to (left-handed) view space
    Matrix4x4 projection = Matrix4x4::identity;  // view space to GL clip space
    Vector3 cameraPosition;
    Vector3 lightDirection = Vector3::down;      // the way the light travels, world space
    Color lightColor = Color::black;             // colour x intensity; black: no light
    Color ambientColor = Color::black;
};

struct DrawCall {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model = Matrix4x4::identity;  // object to world
};

enum class DeviceKind { OpenGL, Null };

class Device {
public:
    Device();
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Current();

    virtual DeviceKind Kind() const = 0;
    bool IsNull() const { return Kind() == DeviceKind::Null; }
    // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe (...) (EGL surfaceless)", "null".
    virtual std::string Description() const = 0;

    // The screen: the window's drawable (pixels, follows resizes) or the off-screen
    // back buffer.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // Where drawing goes from now on (nullptr: the screen); the viewport is all of it.
    virtual void SetTarget(const RenderTexture* target) = 0;
    virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
    // Sets the depth in a rectangle of the target (pixels, origin bottom-left) to the
    // nearest there is: until the next depth clear, nothing drawn with a depth test
    // lands there, so nothing is shaded under what will be drawn over it anyway.
    virtual void FillDepthNearest(const Rect& pixels) = 0;
    virtual void SetView(const ViewState& view) = 0;
    // Limits drawing to a rectangle of the target (pixels, origin bottom-left); nothing: all.
    virtual void SetScissor(const std::optional<Rect>& pixels) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    // The target's pixels (nullptr: the screen), top row first; blank on the null device.
    // Read the screen before the window swaps.
    virtual Bitmap ReadPixels(const RenderTexture* target) = 0;
    // Brings the texture's GPU copy up to date now (Texture::Apply).
    virtual void Upload(const Texture& texture) = 0;
    // Writes a block straight into the GPU copy of a texture that keeps no pixels.
    virtual void UploadRect(const Texture& texture, int x, int y, int w, int h, const Color32* pixels) = 0;
    // Draws one kind of draw (see DrawKind.h) where nothing shows: a pixel of the screen
    // that the frame clears next, or a small target of the kind's sort. Each kind once
    // per device; the device's scissor, target and view are left unset.
    virtual void Warm(const DrawKind& kind) = 0;
    // Copies the target's colour into the GPU copy of a texture that keeps no pixels,
    // on the GPU: nothing waits for the drawing, as a read-back would. The part both
    // cover, from the bottom-left corner.
    virtual void CopyToTexture(const RenderTexture& source, const Texture& destination) = 0;
    // Waits until the GPU has finished everything sent so far (timing, benchmarks).
    virtual void Finish() = 0;
    // Closes the frame's drawing: sends it on, then waits until no more than
    // kFramesInFlight frames are still being drawn, so no later frame pays for a
    // backlog and the driver's queue stays small. Hosts call it once per frame.
    virtual void EndFrame() = 0;
    static constexpr int kFramesInFlight = 1;
};

// The ways to open a device; the app host tries them in this order. Each returns
// nothing after one log line saying why when it cannot open. The device draws for as
// long as it lives; it frees every GPU object it made when it goes.
std::unique_ptr<Device> CreateWindowDevice(Window& window);  // the window outlives the device
std::unique_ptr<Device> CreateHeadlessDevice(int width, int height);
// The web build: a WebGL 2 context on the page's canvas (a CSS selector, "#canvas").
std::unique_ptr<Device> CreateCanvasDevice(const std::string& selector);
// Never fails; logs the one line that says pictures will be blank.
std::unique_ptr<Device> CreateNullDevice(int width, int height);

}  // namespace engine
