/*
 * Fits an orthographic camera to a wanted extent and publishes the resulting view for other
 * components. Awake takes the camera and sets the shared Instance; Start then lets the device
 * checker write UnitsSize, and ComputeResolution turns that into the camera size, the view size
 * and the nine points. That order matters, because the checker may find this handler only through
 * Instance, and the fit uses whatever UnitsSize holds at that moment.
 */
#include "framework/camera/CameraViewportHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "framework/camera/DeviceChecker.h"

namespace {
// Start before the anchors and fitted backgrounds of the same scene read the points.
constexpr int kExecutionOrder = -100;
}  // namespace

void CameraViewportHandler::Awake() {
    camera = GetComponent<engine::Camera>();
    Instance = this;
}

void CameraViewportHandler::Start() {
    // Has to come before ComputeResolution: the checker only writes UnitsSize and does not refit
    // the camera.
    if (deviceChecker) deviceChecker->CheckDeviceType();
    ComputeResolution();
}

void CameraViewportHandler::ComputeResolution() {
    engine::Camera* cam = camera.get();
    if (!cam) {
        engine::LogError("CameraViewportHandler on '{}': no camera on the object; the view is not fitted", name());
        return;
    }
    const float aspect = cam->aspect();
    // The orthographic size is half the view height, so a fixed width is first divided by the
    // aspect. With UnitsSize 12 and aspect 0.5, Landscape gives size 12 and a view 12 wide and 24
    // high, while Portrait gives size 6 and a view 6 wide and 12 high.
    cam->orthographicSize =
        constraint == Constraint::Landscape ? UnitsSize * (1.0f / aspect) * 0.5f : UnitsSize * 0.5f;
    _height = 2.0f * cam->orthographicSize;
    _width = _height * aspect;

    const engine::Vector3 p = cam->transform()->position();
    const float hw = _width / 2.0f, hh = _height / 2.0f;
    _bl = {p.x - hw, p.y - hh, 0.0f};
    _bc = {p.x, p.y - hh, 0.0f};
    _br = {p.x + hw, p.y - hh, 0.0f};
    _ml = {p.x - hw, p.y, 0.0f};
    _mc = {p.x, p.y, 0.0f};
    _mr = {p.x + hw, p.y, 0.0f};
    _tl = {p.x - hw, p.y + hh, 0.0f};
    _tc = {p.x, p.y + hh, 0.0f};
    _tr = {p.x + hw, p.y + hh, 0.0f};
}

void CameraViewportHandler::Describe(engine::Schema<CameraViewportHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("wireColor", &CameraViewportHandler::wireColor);
    s.Field("UnitsSize", &CameraViewportHandler::UnitsSize);
    s.Field("constraint", &CameraViewportHandler::constraint);
    s.Field("camera", &CameraViewportHandler::camera);
    s.Field("executeInUpdate", &CameraViewportHandler::executeInUpdate);
    s.Field("_width", &CameraViewportHandler::_width);
    s.Field("_height", &CameraViewportHandler::_height);
    s.Field("_bl", &CameraViewportHandler::_bl);
    s.Field("_bc", &CameraViewportHandler::_bc);
    s.Field("_br", &CameraViewportHandler::_br);
    s.Field("_ml", &CameraViewportHandler::_ml);
    s.Field("_mc", &CameraViewportHandler::_mc);
    s.Field("_mr", &CameraViewportHandler::_mr);
    s.Field("_tl", &CameraViewportHandler::_tl);
    s.Field("_tc", &CameraViewportHandler::_tc);
    s.Field("_tr", &CameraViewportHandler::_tr);
    s.Field("deviceChecker", &CameraViewportHandler::deviceChecker);
    s.Method("ComputeResolution", &CameraViewportHandler::ComputeResolution);
    s.ExecutionOrder(kExecutionOrder);
}
