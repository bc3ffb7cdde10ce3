#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/World.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Warmup.h"

namespace engine {
namespace {

struct Item {
    DrawCall call;
    int queue;
    float depth;  // along the camera's view
    size_t order;
};

// The six planes of what a camera sees (clip space's -w <= x, y, z <= w, taken back to
// the world), each as a normal and offset with inside >= 0.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip) {
        const auto row = [&](int r) { return Vector4{worldToClip(r, 0), worldToClip(r, 1), worldToClip(r, 2), worldToClip(r, 3)}; };
        const Vector4 x = row(0), y = row(1), z = row(2), w = row(3);
        planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    }
    // Conservative: a box that only touches a plane counts as in.
    bool Sees(const Bounds& box) const {
        const Vector3 c = box.center, e = box.extents;
        for (const Vector4& p : planes) {
            const float reach = e.x * std::fabs(p.x) + e.y * std::fabs(p.y) + e.z * std::fabs(p.z);
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -reach) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes;
};

bool DrawsFirst(const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.depth != b.depth) return a.queue >= RenderQueue::Transparent ? a.depth > b.depth : a.depth < b.depth;
    return a.order < b.order;
}

}  // namespace

ViewState ViewFor(const World&, const Camera& camera, float aspect) {
    ViewState view;
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix(aspect);
    view.cameraPosition = camera.transform().Position();
    view.ambientColor = RenderSettings::ambientLight;
    for (const Light* light : Light::OnLights()) {
        view.lightDirection = light->transform().Forward();
        view.lightColor = light->color * light->intensity;
        break;
    }
    return view;
}

namespace {

void Draw(const World& world, const Camera& camera, const RenderTexture* target, std::span<const Rect> covered) {
    Device& device = Device::Current();
    device.SetTarget(target);
    const int width = target ? target->Width() : device.ScreenWidth();
    const int height = target ? target->Height() : device.ScreenHeight();
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        device.Clear(camera.clearFlags == CameraClearFlags::SolidColor, true, camera.backgroundColor);
        for (const Rect& pixels : covered) device.FillDepthNearest(pixels);
    }
    const ViewState view =
        ViewFor(world, camera, height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    device.SetView(view);

    const Vector3 eye = camera.transform().Position();
    const Vector3 forward = camera.transform().Forward();
    // What lies wholly outside the view costs a software rasteriser its vertex work and
    // every renderer its upload and draw call, for nothing.
    const Frustum frustum(view.projection * view.view);
    // Kept from frame to frame: the lists grow once and are refilled in place.
    static std::vector<Item> items;
    static std::vector<DrawCall> calls;
    items.clear();
    for (const Renderer* renderer : Renderer::OnRenderers()) {
        const int layer = renderer->gameObject().layer;
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        const Bounds bounds = renderer->GetBounds();
        if (!frustum.Sees(bounds)) continue;
        calls.clear();
        renderer->CollectDraws(calls);
        const float depth = Vector3::Dot(bounds.center - eye, forward);
        for (const DrawCall& call : calls) items.push_back({call, call.material->renderQueue, depth, items.size()});
    }
    std::sort(items.begin(), items.end(), DrawsFirst);
    for (const Item& item : items) device.Draw(item.call);
}

}  // namespace

void RenderScene(const World& world, const Camera& camera, const RenderTexture* target) {
    Draw(world, camera, target, {});
}

void RenderCameras(const World& world, const std::vector<Rect>& covered) {
    Device& device = Device::Current();
    Warmup::Step(device);  // first: the clear below wipes what it drew on the screen
    const std::vector<Camera*> cameras = Camera::allCameras(world);
    // The first camera to draw on the screen clears it anyway when it clears to a colour:
    // a full-screen fill fewer per frame for a software rasteriser.
    const auto onScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    if (onScreen == cameras.end() || (*onScreen)->clearFlags != CameraClearFlags::SolidColor) {
        device.SetTarget(nullptr);
        device.Clear(true, true, Color::black);
        for (const Rect& pixels : covered) device.FillDepthNearest(pixels);
    }
    for (Camera* camera : cameras) {
        const RenderTexture* target = camera->targetTexture.get();
        Draw(world, *camera, target, target ? std::span<const Rect>() : std::span<const Rect>(covered));
    }
    device.SetTarget(nullptr);
}

}  // namespace engine
