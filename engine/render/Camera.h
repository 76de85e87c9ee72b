#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;
template <typename T> class Schema;

/// What a camera clears its view to before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// A view into the world: projection settings, where on the screen (or target) it draws, and the
/// conversions between world, viewport and screen points.
///
/// Conventions: the camera looks along its transform's forward (+z); its right and up are the
/// transform's right and up, so rotation is honoured and scale is ignored. Viewport points are
/// 0..1 over the camera's pixel rect, origin bottom-left. Screen points are pixels of the screen
/// (or of the target texture while one is set), origin bottom-left. In both, z is the distance in
/// world units in front of the camera along its forward.
class Camera : public Behaviour {
public:
    /// Tag that marks the main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// Orthographic (true) or perspective projection.
    bool orthographic = true;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// Near and far clip planes, world units in front of the camera.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Draw order: cameras with lower depth draw first.
    float depth = 0.0f;
    /// Colour the view is cleared to with CameraClearFlags::SolidColor.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Layers drawn, one bit per layer; -1 draws every layer.
    int cullingMask = -1;
    /// Viewport rect as fractions 0..1 of the screen or target (clipped to it).
    Rect rect{0, 0, 1, 1};
    /// Render texture the camera draws into instead of the screen; while set, its size stands
    /// in for the screen size in every conversion.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Width / height of the pixel rect, unless set explicitly with SetAspect (1 for an empty rect).
    float aspect() const;
    /// Fixes the aspect; a value <= 0 follows the pixel rect again.
    void SetAspect(float value) { aspect_ = value > 0.0f ? value : 0.0f; }
    /// Returns aspect to following the pixel rect.
    void ResetAspect() { aspect_ = 0.0f; }

    /// The viewport rect in pixels of the screen or target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to view space (right-handed, looking down -z, as GL expects).
    Matrix4 worldToCameraMatrix() const;
    /// View to clip space (GL conventions, depth -1..1).
    Matrix4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Ray through a screen point, starting on the near plane. Orthographic: along forward;
    /// perspective: away from the camera through the point. The z of a Vector3 is ignored.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen)); }

    /// The first enabled camera tagged "MainCamera" in the loaded scenes (hierarchy order, the
    /// scene kept across loads last), or null.
    static Camera* main();
    /// Every enabled camera, sorted by depth (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();

    /// Data fields: orthographic, orthographicSize, fieldOfView, clip planes, depth,
    /// backgroundColor, clearFlags, cullingMask, rect (targetTexture is set in code).
    static void Describe(Schema<Camera>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Pixel size of the screen or target.
    Vector2 targetSize() const;
    /// Half extents of the view at `distance` in front of the camera, world units.
    Vector2 HalfExtentsAt(float distance) const;

    float aspect_ = 0.0f;  // 0 = follow the pixel rect
};

}  // namespace engine
