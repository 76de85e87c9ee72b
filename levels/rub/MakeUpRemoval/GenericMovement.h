#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Camera;
class Component;
template <typename T> class Schema;
}  // namespace engine

/// A tool that is dragged by its mover hears the pick-up and the release.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual void OnPickedUp() = 0;
    virtual void OnReleased() = 0;
};

/// Drags its object by presses on the object's own 2D collider: while pressed the object follows
/// the pointer at its own screen depth on the allowed axes; a release sends it home.
class GenericMovement : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// Camera for all pointer conversions (the main camera when unset).
    engine::Ref<engine::Camera> _mainCamera;
    /// Object position minus pointer world point, taken at the press (world units).
    engine::Vector3 _offset{0.0f};
    bool _isPressed = false;
    bool allowXMovement = true;
    bool allowYMovement = true;
    bool allowZMovement = false;
    /// A press is accepted.
    bool isClickable = true;
    /// A release sends the object back to its start.
    bool returnToStart = true;
    /// Seconds of the move back on release.
    float returnSpeed = 0.2f;
    /// World position at start.
    engine::Vector3 _initialPosition{0.0f};
    /// The IDraggable on the same object, found at start (null without one).
    engine::Ref<engine::Component> _draggableScript;
    /// A press was taken and its release not yet handled.
    bool _isClicked = false;

    /// Sends a tool that is no longer clickable home in 0.25 s, then gives it OnReleased() and
    /// runs `onComplete`; nothing (and no call) while it is still clickable.
    void ReturnToStartAndThen(std::function<void()> onComplete);
    /// Stops the drag: no more presses, no more following.
    void StopDrag();
    /// Makes the tool usable (and the mover enabled).
    void MakeUsable();

    static void Describe(engine::Schema<GenericMovement>& s);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    IDraggable* draggable() const;
    engine::Vector3 PointerWorldPoint() const;
};
