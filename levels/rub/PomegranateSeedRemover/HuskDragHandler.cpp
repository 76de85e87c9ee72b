/*
 * Turns pointer input into husk rotation: a press picks a husk and records its angle, each held
 * frame adds the sideways movement, and reaching the threshold hands the husk over to its own
 * fall. The angle is kept here between frames, so the transform is read only at the press.
 */
#include "levels/rub/PomegranateSeedRemover/HuskDragHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/PomegranateSeedRemover/Husk.h"

namespace Velmora::Trickset::PomegranateSeedRemover {

void HuskDragHandler::Describe(engine::Schema<HuskDragHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_currentHusk", &HuskDragHandler::_currentHusk);
    s.Field("_isDragging", &HuskDragHandler::_isDragging);
    s.Field("_currentZRotation", &HuskDragHandler::_currentZRotation);
    s.Field("_rotationSpeed", &HuskDragHandler::_rotationSpeed);
    s.Field("_fallThreshold", &HuskDragHandler::_fallThreshold);
    s.Field("_fallRotateAmount", &HuskDragHandler::_fallRotateAmount);
    s.Field("_lastMousePos", &HuskDragHandler::_lastMousePos);
    s.Field("layerMask", &HuskDragHandler::layerMask);
}

void HuskDragHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) Pick(pointer.position);
    // A press that hits no husk leaves the previous one in _currentHusk, so _isDragging is what
    // keeps it from turning.
    if (pointer.held && _isDragging && _currentHusk && !_currentHusk->IsFalling) Turn(pointer.position);
    if (pointer.up) _isDragging = false;
}

void HuskDragHandler::Pick(engine::Vector2 screen) {
    engine::Collider2D* hit = Common::CameraPick(engine::Camera::main(), screen, layerMask);
    Husk* husk = hit ? hit->gameObject()->GetComponent<Husk>() : nullptr;
    if (!husk) return;
    _currentHusk = husk;
    _isDragging = true;
    // Starting from the press position keeps the first turn from jumping by the distance to the
    // last drag.
    _lastMousePos = engine::Vector3(screen, 0.0f);
    const float z = husk->transform()->eulerAngles().z;
    // Brings the angle into the signed range that the clamp and threshold expect: 350 becomes -10,
    // a slight clockwise tilt.
    _currentZRotation = z > 180.0f ? z - 360.0f : z;
}

void HuskDragHandler::Turn(engine::Vector2 screen) {
    const float dx = screen.x - _lastMousePos.x;
    _lastMousePos = engine::Vector3(screen, 0.0f);
    // With the default speed, 100 pixels to the right subtract 10 degrees, so an upright husk
    // needs 500 pixels to fall. The threshold must not exceed the clamp limit, or the husk could
    // never reach it.
    _currentZRotation = std::clamp(_currentZRotation - dx * _rotationSpeed, -_fallRotateAmount, _fallRotateAmount);
    _currentHusk->transform()->SetRotation(engine::math::Euler(engine::Vector3(0.0f, 0.0f, _currentZRotation)));
    if (std::abs(_currentZRotation) >= _fallThreshold) {
        _currentHusk->FallOff(_currentZRotation > 0.0f ? 1 : -1);
        _isDragging = false;
    }
}

}  // namespace Velmora::Trickset::PomegranateSeedRemover
