#pragma once
#include "engine/core/TransformObserver.h"

namespace engine {

class Collider2D;
class Physics2DSystem;
class Rigidbody2D;
class Transform;

/// Watches the transform of a registered collider or rigid body and puts that component on its
/// physics system's list of changed ones when the transform (or an ancestor) moves, so a sync
/// visits only what changed. Copies watch nothing.
class TransformWatch final : public TransformObserver {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) : TransformObserver() {}
    TransformWatch& operator=(const TransformWatch&) { return *this; }
    ~TransformWatch() { Stop(); }

    void Start(Transform& transform, Physics2DSystem& system, Collider2D& collider);
    void Start(Transform& transform, Physics2DSystem& system, Rigidbody2D& body);
    /// Stops watching; safe when the transform is already gone.
    void Stop();

    void OnTransformChanged() override;
    void OnTransformDestroyed() override { transform_ = nullptr; }

private:
    void Watch(Transform& transform, Physics2DSystem& system, Collider2D* collider, Rigidbody2D* body);

    Transform* transform_ = nullptr;
    Physics2DSystem* system_ = nullptr;
    Collider2D* collider_ = nullptr;
    Rigidbody2D* body_ = nullptr;
};

}  // namespace engine
