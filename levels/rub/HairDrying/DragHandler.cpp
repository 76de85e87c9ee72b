/*
 * Lets the pointer pick up a dryer, carry it and send it home. Update passes each press to Pick,
 * each held frame to Drag and each release to Drop; _currentDryer links them and is empty while
 * nothing is carried. Pick stores the grip offset and the home position that Drag and Drop rely
 * on, so it has to run first. Switching the dryer's destroyer object on and off here is also what
 * starts and ends its air stream.
 */
#include "levels/rub/HairDrying/DragHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/rub/HairDrying/Dryer.h"

namespace Velmora::Trickset::HairDrying {

namespace {
// The carried dryer's bounds, world units.
constexpr float kMinX = -5.0f, kMaxX = 5.0f;
constexpr float kMinY = -4.0f, kMaxY = 3.0f;
constexpr float kHomeSeconds = 0.3f;
}  // namespace

void DragHandler::Describe(engine::Schema<DragHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_dragOffset", &DragHandler::_dragOffset);
    s.Field("_currentDryer", &DragHandler::_currentDryer);
    s.Field("_initialPosition", &DragHandler::_initialPosition);
    s.Field("layerMask", &DragHandler::layerMask);
    s.Field("_flipThreshold", &DragHandler::_flipThreshold);
}

void DragHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Pick is tested first, so a dryer caught in this frame can already be dragged in it.
    if (pointer.down) Pick(pointer.position);
    if (pointer.held && _currentDryer) Drag(pointer.position);
    if (pointer.up && _currentDryer) Drop();
}

void DragHandler::Pick(engine::Vector2 screen) {
    engine::Collider2D* hit = Common::CameraPick(engine::Camera::main(), screen, layerMask);
    Dryer* dryer = hit ? hit->gameObject()->GetComponent<Dryer>() : nullptr;
    // A press on something without a Dryer leaves the stored offset and home position untouched.
    if (!dryer) return;
    _currentDryer = dryer;
    // Caught on its way back, it returns to where it was caught.
    engine::tweens::Kill(dryer->transform());
    _initialPosition = dryer->transform()->position();
    dryer->OnPick();
    if (dryer->destroyer) dryer->destroyer->SetActive(true);
    if (dryer->airParticle) dryer->airParticle->SetActive(true);
    const engine::Vector3 at = Common::PointerWorld(engine::Camera::main(), screen);
    // x and y are the gap from pointer to dryer, while z holds the dryer's own depth. A dryer at
    // (2, 1) gripped at (2.5, 0) gives (-0.5, 1), so it does not jump under the finger.
    _dragOffset = engine::Vector3(_initialPosition.x - at.x, _initialPosition.y - at.y, _initialPosition.z);
}

void DragHandler::Drag(engine::Vector2 screen) {
    const engine::Vector3 p = Common::PointerWorld(engine::Camera::main(), screen);
    // The dryer is clamped, not the pointer: a pointer at x 6 with offset -0.5 asks for 5.5 and
    // gets 5.
    const float x = std::clamp(p.x + _dragOffset.x, kMinX, kMaxX);
    const float y = std::clamp(p.y + _dragOffset.y, kMinY, kMaxY);
    _currentDryer->transform()->SetPosition(engine::Vector3(x, y, _dragOffset.z));
    Face(x < _flipThreshold);
}

void DragHandler::Face(bool mirrored) {
    engine::Transform* t = _currentDryer->transform();
    engine::Vector3 scale = t->localScale();
    // The sign is put on the absolute value, so calling this every frame does not flip the dryer
    // back and forth.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    t->SetLocalScale(scale);
    if (_currentDryer->airParticle) _currentDryer->airParticle->transform()->SetLocalScale(-scale);
}

void DragHandler::Drop() {
    Dryer* dryer = _currentDryer.get();
    dryer->OnDrop();
    if (dryer->destroyer) dryer->destroyer->SetActive(false);
    if (dryer->airParticle) dryer->airParticle->SetActive(false);
    Face(false);
    engine::tweens::Move(dryer->transform(), _initialPosition, kHomeSeconds).SetLink(dryer->gameObject());
    // Cleared last because Face above still works on _currentDryer.
    _currentDryer.reset();
}

}  // namespace Velmora::Trickset::HairDrying
