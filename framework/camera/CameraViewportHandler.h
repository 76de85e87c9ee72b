#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {
class DeviceChecker;
}

/// Sits on the gameplay camera: fits its orthographic size so that `UnitsSize` world units fill
/// the view's height (or width), then publishes the view's size and nine anchor points through
/// `Instance`. The values are computed once, when the handler starts, and never refreshed.
class CameraViewportHandler : public engine::Behaviour {
public:
    /// Which extent `UnitsSize` fixes.
    enum class Constraint { Landscape = 0, Portrait = 1 };

    /// Colour of the view outline an authoring tool may draw; no game code reads it.
    engine::Color wireColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The extent the view must show (world units); chosen by `deviceChecker` before fitting.
    float UnitsSize = 1.0f;
    /// Landscape: `UnitsSize` is the view width; Portrait: the view height.
    Constraint constraint = Constraint::Portrait;
    /// The handler most recently created; reads null once that handler is destroyed.
    static inline engine::Ref<CameraViewportHandler> Instance;
    /// The camera on the same object (taken when the handler is created).
    engine::Ref<engine::Camera> camera;
    /// Scene setting; nothing reads it.
    bool executeInUpdate = false;
    /// The fitted view size (world units).
    float _width = 0.0f;
    float _height = 0.0f;
    /// Bottom-left, bottom-centre, bottom-right, middle-left, centre, middle-right, top-left,
    /// top-centre and top-right points of the view (world units, z = 0).
    engine::Vector3 _bl{0.0f}, _bc{0.0f}, _br{0.0f}, _ml{0.0f}, _mc{0.0f}, _mr{0.0f}, _tl{0.0f}, _tc{0.0f}, _tr{0.0f};
    /// Chooses `UnitsSize` from the screen and the current level; without one the scene's value
    /// stands.
    engine::Ref<Velmora::Trickset::DeviceChecker> deviceChecker;

    /// The fitted view width and height (world units).
    float Width() const { return _width; }
    float Height() const { return _height; }
    /// The nine points (world units, z = 0).
    engine::Vector3 BottomLeft() const { return _bl; }
    engine::Vector3 BottomCenter() const { return _bc; }
    engine::Vector3 BottomRight() const { return _br; }
    engine::Vector3 MiddleLeft() const { return _ml; }
    engine::Vector3 MiddleCenter() const { return _mc; }
    engine::Vector3 MiddleRight() const { return _mr; }
    engine::Vector3 TopLeft() const { return _tl; }
    engine::Vector3 TopCenter() const { return _tc; }
    engine::Vector3 TopRight() const { return _tr; }

    /// Sets the camera's orthographic size from `UnitsSize` and `constraint`, then recomputes the
    /// view size and the nine points around the camera's position. Called once at start.
    void ComputeResolution();

    /// Data fields in the order above; starts before other components so that anchors placed
    /// in the same scene find the points computed.
    static void Describe(engine::Schema<CameraViewportHandler>& s);

protected:
    void Awake() override;
    void Start() override;
};
