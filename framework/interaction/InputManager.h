#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Camera;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

class IInteractableObject;

/// Level-independent pick-and-drag: reads the primary pointer (the first touch, else the left
/// mouse button), picks the top-most interactive object under it, lifts its sorting while it is
/// held, moves it while it is dragged and forwards pick, drag, drop and cancel to it. One object
/// at a time. Levels may derive from it and override the virtual hooks.
class InputManager : public engine::Behaviour {
public:
    /// Layers the pointer ray may hit (nothing until scene data names some).
    engine::LayerMask layerMask;
    /// Obey the level input gates (GameBase::isInputDisabled, GameBase::isInternetPanel).
    bool ignoreWhenInputDisabled = true;
    /// Sorting layer of the held renderer before the pick.
    std::string cachedSortingLayer;
    /// Its sorting order before the pick.
    int cachedSortingOrder = 0;
    /// Picked object's position minus the pointer's world position at pick time (world units).
    engine::Vector3 dragOffset{0, 0, 0};
    /// The renderer whose sorting was lifted; null when nothing is lifted.
    engine::Ref<engine::SpriteRenderer> pickedSpriteRenderer;
    /// World z used for the pointer while an interactive object is held (its z at pick time), else 0.
    float pickedWorldDepth = 0.0f;

    // ---- properties ----
    /// Something is held.
    bool IsDragging() const { return isDragging_; }
    /// The object being moved (null when none).
    engine::GameObject* PickedObject() const { return pickedObject_.get(); }
    /// The collider that was hit (null when none).
    engine::Collider2D* PickedCollider() const { return pickedCollider_.get(); }
    /// The held interactive object, or null.
    IInteractableObject* PickedInteractable() const;
    /// The hit that started the hold.
    const engine::RaycastHit2D& PickedHit() const { return pickedHit_; }
    /// The picked object's world position at pick time.
    engine::Vector3 PickedStartPosition() const { return pickedStartPosition_; }
    /// The last pointer position in world space.
    engine::Vector3 CurrentPointerWorldPosition() const { return currentPointerWorldPosition_; }
    /// The last position the object was asked to take.
    engine::Vector3 CurrentDragPosition() const { return currentDragPosition_; }

    /// The gameplay camera when a gameplay controller exists, else the scene's main camera.
    engine::Camera* stepCamera() const;

    // ---- pointer and hits ----
    /// The pointer's screen position in world space at `pickedWorldDepth` while an interactive
    /// object is held, else at z = 0.
    engine::Vector3 GetPointerWorldPosition() const;
    /// The world point under `screenPoint` (pixels) on the plane z = `worldDepth`.
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screenPoint, float worldDepth) const;
    /// The top hit of a ray through the pointer on `layerMask`; empty when nothing is hit.
    engine::RaycastHit2D GetHitUnderPointer() const;
    /// The hit with the greatest sorting order, then the smallest z; ties keep the earlier hit.
    engine::RaycastHit2D GetTopHit(const std::vector<engine::RaycastHit2D>& hits) const;
    /// Sorting order of the renderer on the collider's object (0 without one; the smallest int
    /// without a collider).
    int GetSortingOrder(const engine::Collider2D* collider) const;
    /// The first interactive component on the hit collider's object or its nearest active ancestor.
    IInteractableObject* GetInteractable(const engine::RaycastHit2D& hit) const;
    /// The point's z while an interactive object is held, else 0.
    float GetObjectDepth(engine::Vector3 worldPosition) const;

    // ---- the hold ----
    /// Puts the picked object at `targetPosition` (z kept for interactive objects); through its
    /// 2D rigid body when it has one.
    void MovePickedObjectTo(engine::Vector3 targetPosition);
    /// Lifts the held renderer to the interactive object's picked layer and order.
    void CacheSorting();
    /// Gives the lifted renderer its old layer and order back.
    void RestoreSorting();
    /// Forgets the hold.
    void ResetDragState();
    /// Picks what lies under the pointer, if it may be picked.
    void TryBeginDrag();
    /// One drag step towards the pointer.
    void ContinueDrag();
    /// Drops the held object where the pointer was released.
    void EndDrag();
    /// Cancels the hold (only while holding).
    void CancelDrag();

    // ---- hooks for levels ----
    /// An interactive object exists for the hit and may interact now.
    virtual bool CanPickObject(const engine::RaycastHit2D& hit) const;
    /// An interactive object is held and is draggable (the hit is not consulted).
    virtual bool CanMovePickedObject(const engine::RaycastHit2D& hit) const;
    /// After a pick.
    virtual void ButtonDown(const engine::RaycastHit2D& /*hit*/) {}
    /// After each drag step.
    virtual void ButtonDrag(const engine::RaycastHit2D& /*hit*/) {}
    /// After a drop, with the hit under the release point.
    virtual void ButtonUp(const engine::RaycastHit2D& /*hit*/) {}
    /// After a cancel, with the hit that started the hold.
    virtual void ButtonCancel(const engine::RaycastHit2D& /*hit*/) {}

    static void Describe(engine::Schema<InputManager>& s);

protected:
    void Update() override;

    void SetIsDragging(bool value) { isDragging_ = value; }
    void SetPickedObject(engine::GameObject* value) { pickedObject_ = value; }
    void SetPickedCollider(engine::Collider2D* value) { pickedCollider_ = value; }
    void SetPickedInteractable(IInteractableObject* value);
    void SetPickedHit(const engine::RaycastHit2D& value) { pickedHit_ = value; }
    void SetPickedStartPosition(engine::Vector3 value) { pickedStartPosition_ = value; }
    void SetCurrentPointerWorldPosition(engine::Vector3 value) { currentPointerWorldPosition_ = value; }
    void SetCurrentDragPosition(engine::Vector3 value) { currentDragPosition_ = value; }

private:
    bool isDragging_ = false;
    engine::Ref<engine::GameObject> pickedObject_;
    engine::Ref<engine::Collider2D> pickedCollider_;
    // The held interactive object is a component; kept weakly and cast back when read.
    engine::Ref<engine::Component> pickedInteractable_;
    engine::RaycastHit2D pickedHit_;
    engine::Vector3 pickedStartPosition_{0, 0, 0};
    engine::Vector3 currentPointerWorldPosition_{0, 0, 0};
    engine::Vector3 currentDragPosition_{0, 0, 0};
};
