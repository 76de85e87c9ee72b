#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SliceJam {

/// The knife's jam end: dipped into the jar (a collider tagged "CollisionObject"), it carries jam
/// and shows it; the jar's collider is spent.
class JamCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The jam shown on the knife.
    std::vector<engine::Ref<engine::SpriteRenderer>> childObj;

    /// Fades the jam on the knife in (1 s).
    void activateChild();
    /// Fades every child to `targetAlpha` (0..1) over `duration` s; `onComplete` after (at once
    /// without children).
    void FadeChildren(float targetAlpha, float duration, std::function<void()> onComplete = {});

    static void Describe(engine::Schema<JamCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::SliceJam
