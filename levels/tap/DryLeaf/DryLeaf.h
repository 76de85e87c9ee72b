#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DryLeaf {

class DryLeafLevelManager;

/// A dry leaf on the ground: stepped on, the whole picture fades and its torn pieces burst away
/// from the step with a little spin; it tears once.
class DryLeaf : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> wholeLeafRenderer;
    /// Hidden until the tear.
    std::vector<engine::Ref<engine::SpriteRenderer>> tornPieceRenderers;
    /// World units each piece flies.
    float burstDistance = 0.45f;
    /// Seconds the pieces fly and spin.
    float burstDuration = 0.35f;
    engine::Ref<engine::Collider2D> leafCollider;
    engine::Ref<DryLeafLevelManager> manager;
    bool isTorn = false;

    static void Describe(engine::Schema<DryLeaf>& s);

    /// Tears the leaf, bursting the pieces away from `stepPosition` (world).
    void Tear(engine::Vector3 stepPosition);
    /// The unit x-y direction piece `index` flies in from `stepPosition`, given the random
    /// offset drawn for it (inside the unit sphere).
    static engine::Vector3 BurstDirection(engine::Vector3 stepPosition, engine::Vector3 piece, engine::Vector3 jitter,
                                          int index);

protected:
    void Awake() override;

private:
    void ShowWholeLeaf();
};

}  // namespace Velmora::Trickset::DryLeaf
