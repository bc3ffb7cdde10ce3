#pragma once
// A camera: what part of the world is drawn, and where to (the screen, or its target
// texture). It looks along its transform's forward axis (+Z), +Y up.
//
// Screen points are in pixels of the camera's target with the origin at the bottom
// left; a point's z is its distance in front of the camera, in world units. Viewport
// points are the same with x and y in 0..1.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class World;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, world units
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.93f, 0.90f, 0.96f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draws objects on layer n
    float depth = 0.0f;                       // cameras draw in increasing depth
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera on an active object tagged "MainCamera"; nothing when none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (of the current world, or of world).
    static std::vector<Camera*> allCameras();
    static std::vector<Camera*> allCameras(const World& world);

    // The target's size: targetTexture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to view space, left-handed like the world (the camera looks along +Z).
    Matrix4x4 WorldToCameraMatrix() const;
    // View space to GL clip space. Our projections map the left-handed view straight
    // into GL's clip space (w = +z), so this is the one place where GL's conventions
    // meet ours; the world and view matrices never flip an axis.
    Matrix4x4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Matrix4x4 ProjectionMatrix(float aspect) const;

    // From the near plane through the point, away from the camera.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The world point at distance screen.z in front of the camera, under the pixel.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    // Draws the world now into targetTexture (or the screen), whether or not the camera
    // is enabled: for captures.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 ToViewport(const Vector3& screen) const;
    // The point of the view volume at viewport (x, y) and view depth z, in view space.
    Vector3 ViewPoint(const Vector2& viewport, float z) const;
    Matrix4x4 CameraToWorld() const;
};

}  // namespace engine
