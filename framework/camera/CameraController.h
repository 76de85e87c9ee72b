#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class CameraZooming;

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

/// Searches for the orthographic size at which a watched object leaves the view: the camera
/// widens until the object comes into view, narrows while it stays in view, and stops for good
/// at the size where it drops out again.
class CameraController : public engine::Behaviour {
public:
    /// The watched object's visibility; without one the component disables itself.
    engine::Ref<CameraZooming> cameraZoomingReference;
    /// The camera zoomed; the scene's main camera when unset.
    engine::Ref<engine::Camera> cameras;
    /// Zoom speed (orthographic units per second, scaled time).
    float _speed = 20.0f;
    /// The current orthographic size (world units).
    float _zoomValue = 8.0f;
    /// Limits of the size (world units).
    float _maxOrthoSize = 15.0f;
    float _minOrthoSize = 2.0f;
    /// Set once the search has ended; never cleared.
    bool _isStopped = false;
    /// The running zoom routine.
    engine::Coroutine _zoomRoutine;

    /// Writes `_zoomValue` to the camera's orthographic size.
    void ApplyOrtho();

    static void Describe(engine::Schema<CameraController>& s);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Zoom();
};
