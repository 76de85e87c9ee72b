/*
 * Drags an object by its own collider and brings it home again. A press stores the gap between
 * object and pointer, Update() keeps that gap on the allowed axes while the press lasts, and a
 * release tweens back to the position read in Start() unless returnToStart is off. Code that ends
 * a step calls StopDrag() first and ReturnToStartAndThen() second, because the second does nothing
 * while isClickable is still true. An IDraggable found on the same object is told about the drag.
 */
#include "levels/rub/MakeUpRemoval/GenericMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace {
constexpr float kSendHomeSeconds = 0.25f;
}  // namespace

void GenericMovement::Start() {
    _initialPosition = transform()->position();
    _draggableScript = nullptr;
    // The search stops at the first IDraggable, so a second one on the same object hears nothing
    // from this mover.
    for (engine::Component* c : gameObject()->GetComponents<engine::Component>())
        if (dynamic_cast<IDraggable*>(c)) {
            _draggableScript = c;
            break;
        }
}

IDraggable* GenericMovement::draggable() const { return dynamic_cast<IDraggable*>(_draggableScript.get()); }

engine::Vector3 GenericMovement::PointerWorldPoint() const {
    const engine::Camera* camera = _mainCamera ? _mainCamera.get() : engine::Camera::main();
    return Velmora::Trickset::SelfDrag::PointerWorldAt(camera, transform()->position());
}

void GenericMovement::OnMouseDown() {
    if (Velmora::Trickset::GameBase::isInternetPanel || !isClickable || _isClicked) return;
    _isClicked = true;
    _isPressed = true;
    // Without the stored gap the object would jump to the pointer: object x 1.0 and pointer x 0.6
    // give 0.4, so a pointer later at 3.0 puts the object at 3.4.
    _offset = transform()->position() - PointerWorldPoint();
    if (IDraggable* d = draggable()) d->OnPickedUp();
}

void GenericMovement::Update() {
    if (!_isPressed) return;
    const engine::Vector3 to = PointerWorldPoint() + _offset;
    // Starts from the current position so that a locked axis keeps its value.
    engine::Vector3 p = transform()->position();
    if (allowXMovement) p.x = to.x;
    if (allowYMovement) p.y = to.y;
    if (allowZMovement) p.z = to.z;
    transform()->SetPosition(p);
}

void GenericMovement::OnMouseUp() {
    _isPressed = false;
    // Leaving here keeps _isClicked set, which makes OnMouseDown() refuse the next press.
    if (!returnToStart) return;  // one drag only: the tool stays where it was dropped
    if (IDraggable* d = draggable()) d->OnReleased();
    engine::tweens::Move(transform(), _initialPosition, returnSpeed).SetEase(engine::Ease::Linear).SetLink(gameObject());
    _isClicked = false;
}

void GenericMovement::ReturnToStartAndThen(std::function<void()> onComplete) {
    if (isClickable) return;
    engine::tweens::Move(transform(), _initialPosition, kSendHomeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (IDraggable* d = draggable()) d->OnReleased();
            if (onComplete) onComplete();
        });
}

void GenericMovement::StopDrag() {
    isClickable = false;
    _isPressed = false;
}

void GenericMovement::MakeUsable() {
    isClickable = true;
    SetEnabled(true);
}

void GenericMovement::Describe(engine::Schema<GenericMovement>& s) {
    using C = GenericMovement;
    s.Base<engine::Behaviour>();
    s.Field("_mainCamera", &C::_mainCamera);
    s.Field("allowXMovement", &C::allowXMovement);
    s.Field("allowYMovement", &C::allowYMovement);
    s.Field("allowZMovement", &C::allowZMovement);
    s.Field("isClickable", &C::isClickable);
    s.Field("returnToStart", &C::returnToStart);
    s.Field("returnSpeed", &C::returnSpeed);
}
