/*
 * Tracks the enabled cameras and converts points between world, view, viewport and screen space.
 * Screen points pass through viewport space using the target's pixel size; from there ViewPoint
 * leads into view space and CameraToWorld out to the world. The opposite way uses the view and
 * projection matrices. Both directions ignore the transform's scale, so depths stay in world
 * units.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {
// The cameras that are on, in the order they came on: found without a walk of the world.
ActiveList<Camera>& OnCameras() {
    static ActiveList<Camera> list;
    return list;
}
}  // namespace

void Camera::OnEnable() { OnCameras().Add(this); }
void Camera::OnDisable() { OnCameras().Remove(this); }

// With several tagged cameras, the one that came on first wins.
Camera* Camera::main() {
    for (Camera* camera : OnCameras().Items())
        if (camera->gameObject().tag == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorting works on a copy, so the shared list keeps its order; the stable sort leaves cameras
    // of equal depth in the order they came on.
    std::vector<Camera*> cameras = OnCameras().Items();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Every camera that is on belongs to the current world, the only one there is.
std::vector<Camera*> Camera::allCameras(const World&) { return allCameras(); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Device::Current().ScreenWidth(); }

int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Device::Current().ScreenHeight(); }

float Camera::Aspect() const {
    const int h = PixelHeight();
    // A target without height gets a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::CameraToWorld() const {
    const Transform& t = transform();
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    // Inverts CameraToWorld: the rightmost factor acts first, so the position is removed before
    // the rotation is undone.
    return Matrix4x4::Rotate(Quaternion::Inverse(t.Rotation())) * Matrix4x4::Translate(-t.Position());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        // A size of 5 at aspect 1.6 shows 16 by 10 world units.
        const float h = orthographicSize, w = orthographicSize * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector2 Camera::ToViewport(const Vector3& screen) const {
    return {screen.x / static_cast<float>(std::max(PixelWidth(), 1)),
            screen.y / static_cast<float>(std::max(PixelHeight(), 1))};
}

Vector3 Camera::ViewPoint(const Vector2& viewport, float z) const {
    // Maps 0..1 to -1..1, so 0.75 becomes 0.5. With a 60 degree field of view at z = 10 the half
    // height is about 5.77, putting viewport y = 0.75 at about 2.89.
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // Half the view's height at distance z.
    const float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {nx * halfHeight * Aspect(), ny * halfHeight, z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector2 v{viewport.x, viewport.y};
    const Vector3 nearPoint = ViewPoint(v, nearClipPlane);
    // In perspective the eye is the view-space origin, so the near point doubles as the direction;
    // orthographic rays all run parallel to forward.
    const Vector3 direction = orthographic ? Vector3::forward : nearPoint;
    const Matrix4x4 toWorld = CameraToWorld();
    return Ray(toWorld.MultiplyPoint3x4(nearPoint), toWorld.MultiplyVector(direction));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ToViewport(screen)); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view, 1.0f);
    // In perspective w is the view depth, so a point level with the camera would divide by zero.
    // Points behind keep a negative w and come out mirrored in x and y, so callers need to check
    // the sign of the returned z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // screen.z is depth along the forward axis, not length along the ray; in perspective a z of 0
    // gives the camera's position whatever the pixel.
    return CameraToWorld().MultiplyPoint3x4(ViewPoint(ToViewport(screen), screen.z));
}

void Camera::Render() {
    if (!World::Exists()) return;
    RenderScene(World::Current(), *this, targetTexture.get());
}

}  // namespace engine
