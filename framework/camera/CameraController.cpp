/*
 * Changes a camera's orthographic size frame by frame, depending on whether a watched object
 * reports itself visible. Start takes the camera's present size and launches the Zoom routine,
 * which updates `_zoomValue` and passes it on through ApplyOrtho. OnDisable stops that routine.
 */
#include "framework/camera/CameraController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraZooming.h"

void CameraController::Awake() {
    if (!cameras) cameras = engine::Camera::main();
    if (!cameraZoomingReference) SetEnabled(false);
}

void CameraController::Start() {
    // The camera's own size replaces a `_zoomValue` loaded from scene data; without a camera the
    // loaded value stays.
    if (engine::Camera* cam = cameras.get()) _zoomValue = cam->orthographicSize;
    if (_zoomRoutine) StopCoroutine(_zoomRoutine);
    _zoomRoutine = StartCoroutine(Zoom());
}

void CameraController::OnDisable() {
    if (_zoomRoutine) StopCoroutine(_zoomRoutine);
    _zoomRoutine = {};
}

void CameraController::ApplyOrtho() {
    if (engine::Camera* cam = cameras.get()) cam->orthographicSize = _zoomValue;
}

engine::Routine CameraController::Zoom() {
    // Tells an object that has just been lost from one not yet seen: the first ends the search,
    // the second keeps the view widening.
    bool wasZooming = false;
    for (;;) {
        const float step = engine::Time::deltaTime() * _speed;
        const CameraZooming* watched = cameraZoomingReference.get();
        // A missing watched object counts as not visible, so losing it while narrowing also ends
        // the search.
        const bool visible = watched && watched->isZooming();
        if (visible) {
            if (!_isStopped) {
                // At speed 20 and a 0.02 s frame the step is 0.4: 8 becomes 7.6, while 2.2 is held
                // at the minimum of 2.
                _zoomValue = std::max(_zoomValue - step, _minOrthoSize);
                ApplyOrtho();
                wasZooming = true;
            }
        } else if (wasZooming) {
            // From here on no branch changes the size again; the routine merely idles from frame
            // to frame.
            _isStopped = true;
            ApplyOrtho();
            wasZooming = false;
            engine::LogInfo("Stopped at size: {0}", _zoomValue);
        } else if (!_isStopped) {
            _zoomValue = std::min(_zoomValue + step, _maxOrthoSize);
            ApplyOrtho();
        }
        // Gives control back once per pass; without it the endless loop would never let the frame
        // finish.
        co_await engine::NextFrame();
    }
}

void CameraController::Describe(engine::Schema<CameraController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("cameraZoomingReference", &CameraController::cameraZoomingReference);
    s.Field("cameras", &CameraController::cameras);
    s.Field("_speed", &CameraController::_speed);
    s.Field("_zoomValue", &CameraController::_zoomValue);
    s.Field("_maxOrthoSize", &CameraController::_maxOrthoSize);
    s.Field("_minOrthoSize", &CameraController::_minOrthoSize);
    s.Field("_isStopped", &CameraController::_isStopped);
    s.Method("ApplyOrtho", &CameraController::ApplyOrtho);
}
