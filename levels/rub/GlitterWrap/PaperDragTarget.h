#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GlitterWrap {

/// One paper piece of the wrap that can be rubbed, and its own sparkle effect.
struct PaperDragTarget {
    engine::Ref<engine::Transform> paperTransform;
    /// Optional; the controller's fallback sparkles a paper without one.
    engine::Ref<engine::ParticleSystem> dragParticle;
    /// Looked up on the paper at the first hit test.
    engine::Ref<engine::Collider2D> cachedCollider;
    /// Looked up on the paper when it has no collider.
    engine::Ref<engine::SpriteRenderer> cachedRenderer;
    /// Local position of the sparkle effect at rest.
    engine::Vector3 particleStartLocalPosition{0.0f};

    engine::Vector3 ParticleStartLocalPosition() const { return particleStartLocalPosition; }
    /// Whether the world point lies on the paper (its 2D collider, else its sprite's bounds).
    bool Contains(engine::Vector3 worldPos);
    /// Remembers where the paper's own effect rests.
    void CacheParticleStartLocalPosition();
    /// Moves the paper's own effect by `offset` from its rest, at most max(dragRadius, 0.0001) units.
    void UpdateParticlePosition(engine::Vector3 offset, float dragRadius);

    static void Describe(engine::Schema<PaperDragTarget>& s);

private:
    bool looked_ = false;
};

}  // namespace Velmora::Trickset::GlitterWrap
