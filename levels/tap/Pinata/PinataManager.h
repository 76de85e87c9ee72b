#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Pinata {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, pinataHit = 1, pinataBreak = 2)

/// A piñata on a springy rope: each tap on it shows the stick there, knocks it up and sideways
/// with a burst, a hit sound and a buzz; after `PiantaHealth` hits it breaks open, the candies
/// show and the level completes 0.5 s later.
class PinataManager : public engine::Behaviour {
public:
    /// The rope: point 0 at its own transform, point 1 at `hangingObject`.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> hangingObject;
    /// Shown at the first hit, where the tap fell.
    engine::Ref<engine::GameObject> stick;
    /// Force of a hit (newtons, one fixed step): up, and at most this much to a side.
    float upwardForce = 10.0f;
    float sideForce = 5.0f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::LayerMask componentLayer;
    /// The rope spring is running its cycle; shared with SpringJointController.
    static inline bool changeDistance = false;
    /// Hits so far.
    int destroyCounter = 0;
    /// Hits that break it.
    int PiantaHealth = 0;
    /// The two halves, swung open at the break.
    engine::Ref<engine::GameObject> PiantPart1;
    engine::Ref<engine::GameObject> PiantPart2;
    /// Inactive until the break.
    engine::Ref<engine::GameObject> rewardCandies;
    engine::Ref<engine::ParticleSystem> hitParticle;

    /// The knock: the stick shows and the body takes the hit's force.
    void ApplyForce();
    /// The break: the halves swing open, the candies show, the completion 0.5 s later.
    void LevelComplete();

    static void ResetShared() { changeDistance = false; }
    static void Describe(engine::Schema<PinataManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool broken_ = false;
};

}  // namespace Velmora::Trickset::Pinata
