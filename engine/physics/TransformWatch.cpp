/*
 * Links one transform to one collider or rigid body: Watch registers as the transform's observer,
 * and each change notice queues that component on the physics system.
 */
#include "engine/physics/TransformWatch.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

void TransformWatch::Start(Transform& transform, Physics2DSystem& system, Collider2D& collider) {
    Watch(transform, system, &collider, nullptr);
}

void TransformWatch::Start(Transform& transform, Physics2DSystem& system, Rigidbody2D& body) {
    Watch(transform, system, nullptr, &body);
}

void TransformWatch::Watch(Transform& transform, Physics2DSystem& system, Collider2D* collider, Rigidbody2D* body) {
    // Drops any earlier registration, so a restarted watch never observes two transforms.
    Stop();
    transform_ = &transform;
    system_ = &system;
    collider_ = collider;
    body_ = body;
    transform.AddObserver(this);
}

void TransformWatch::Stop() {
    // transform_ is already null if the transform was destroyed first, which skips the call on a
    // dead object.
    if (transform_) transform_->RemoveObserver(this);
    transform_ = nullptr;
    system_ = nullptr;
    collider_ = nullptr;
    body_ = nullptr;
}

void TransformWatch::OnTransformChanged() {
    if (!system_) return;
    if (collider_) system_->QueueChanged(*collider_);
    if (body_) system_->QueueChanged(*body_);
}

}  // namespace engine
