#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider2D;
class GameObject;

/// Pointer callbacks on 2D colliders. A behaviour that also derives from this interface receives
/// them while it is enabled and its object active, for a collider on its own object.
class IPointerCallbacks {
public:
    virtual ~IPointerCallbacks() = default;
    /// The primary pointer went down over this object's collider (the one nearest the camera).
    virtual void OnMouseDown() {}
    /// Every later frame while that pointer stays down (not on the press frame itself).
    virtual void OnMouseDrag() {}
    /// The pointer that pressed this object was released or cancelled, wherever it is now.
    virtual void OnMouseUp() {}
    /// After OnMouseUp, when the release happened over the same collider.
    virtual void OnMouseUpAsButton() {}
};

/// Delivers the pointer callbacks. Each frame, right after the input system has taken the
/// frame's events, it reads the primary pointer (the first touch, else mouse button 0). On a press
/// it casts through the camera set here (or Camera::main()) at the pointer: the collider nearest
/// the camera among those under it (triggers too while Physics2D::queriesHitTriggers is on;
/// colliders on the ignore-ray-cast layer or outside the camera's culling mask never) is pressed
/// and its object gets OnMouseDown. While held the pressed object gets OnMouseDrag each frame; on
/// release it gets OnMouseUp, then OnMouseUpAsButton if the pointer is still over that collider.
/// A pressed object that is destroyed meanwhile gets nothing more. While the press gate holds, a
/// press picks nothing (a held press goes on to its release).
class ColliderPointer : public EngineSystem {
public:
    /// Adds the system to `engine` (once), behind the input system so it sees this frame's
    /// pointer. The app and the test harness call this; nothing is delivered without it.
    static ColliderPointer& Install(Engine& engine);

    void EarlyUpdate() override;

    /// Camera used for picks; null falls back to Camera::main().
    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* camera() const;
    /// The collider pressed now, or null.
    Collider2D* pressed() const { return pressed_.get(); }
    /// While `held` returns true a press reaches no collider: a dialog over the whole game (an ad,
    /// a consent form) takes every touch, as the system's own do. Null: presses always pick.
    void SetPressGate(bool (*held)()) { pressGate_ = held; }

private:
    Collider2D* Pick(const Camera& camera, Vector2 screen) const;
    void Send(GameObject* target, void (IPointerCallbacks::*callback)(), const char* name);

    Ref<Camera> camera_;
    Ref<Collider2D> pressed_;
    Ref<GameObject> pressedObject_;
    bool holding_ = false;
    bool (*pressGate_)() = nullptr;
};

}  // namespace engine
