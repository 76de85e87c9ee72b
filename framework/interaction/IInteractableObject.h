#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Transform;
struct RaycastHit2D;
}  // namespace engine

/// Something the shared InputManager can pick, hold and release. A component that also derives
/// from this interface is found on the hit collider's object or its nearest active ancestor.
class IInteractableObject {
public:
    virtual ~IInteractableObject() = default;

    /// May be picked now.
    virtual bool CanInteract() const = 0;
    /// The input manager moves DragTarget() while this is held.
    virtual bool IsDraggable() const = 0;
    /// Sorting layer of SortingRenderer() while held.
    virtual std::string PickedSortingLayer() const = 0;
    /// Sorting order of SortingRenderer() while held.
    virtual int PickedSortingOrder() const = 0;
    /// The transform that is moved, turned or scaled.
    virtual engine::Transform* DragTarget() const = 0;
    /// The renderer whose sorting is lifted while held (null: none).
    virtual engine::SpriteRenderer* SortingRenderer() const = 0;

    /// Picked by a press over `hit`.
    virtual void OnPick(const engine::RaycastHit2D& hit) = 0;
    /// The pointer moved while held; `worldPosition` is where the manager asks the object to be.
    virtual void OnDrag(engine::Vector3 worldPosition) = 0;
    /// Released; `hit` is what lies under the pointer at release (may be empty).
    virtual void OnDrop(const engine::RaycastHit2D& hit) = 0;
    /// The hold was cancelled (an input gate closed).
    virtual void OnCancel() = 0;
};
