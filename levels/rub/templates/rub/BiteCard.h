#pragma once
// The bite levels' two components: a bitten piece (its own tap-mode card, faded once eaten) and
// the controller (a tap on a piece bites, shakes the camera, sounds, pulses and bursts crumbs;
// the level completes once every piece is eaten). Each copy derives and names its own fields.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Schema.h"
#include "levels/rub/scratch/ScratchEnums.h"

class ScratchCardManager;
namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::Rub {

/// A bitten piece: sets its own card up on its sprite, then fades and drops its collider once
/// the piece is eaten.
class BitePiece : public engine::Behaviour {
public:
    /// This piece's scratch manager (inactive until set up).
    engine::Ref<ScratchCardManager> scratchCardManager;
    /// The piece's own sprite renderer, taken at set-up.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Whether a progress counts as eaten.
    virtual bool Eaten(float progress) const = 0;
    /// Whether the piece follows its meter at all.
    virtual bool Listens() const { return true; }

private:
    engine::Routine SetUp();
    void OnProgress(float progress);
};

/// The bite controller: taps bite, shake and sound; the completion test is the copy's.
class BiteController : public engine::Behaviour {
public:
    /// What is shaken: scene data, else the gameplay camera.
    engine::Ref<engine::Transform> shakeObjectTransform;
    /// Seconds of shake left.
    float shakeDuration = 0.0f;
    /// Shake radius (local units).
    float shakeMagnitude = 0.7f;
    /// Shake time consumed per second.
    float dampingSpeed = 1.0f;
    /// Local rest position of the shaken object.
    engine::Vector3 initialPosition{0.0f, 0.0f, 0.0f};
    /// The pieces' managers, in scene order.
    std::vector<engine::Ref<ScratchCardManager>> scratchCardManagers;
    /// The level has completed.
    bool eraseCounter = false;
    /// Crumbs.
    engine::Ref<engine::ParticleSystem> eraseParticles;

    /// Authoring: every scratch manager below the controller, inactive ones included.
    void getData();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// A tap hit a piece at `world` (z = -2).
    virtual void OnBite(engine::Vector3 world) { (void)world; }
    /// True once the level's pieces are eaten.
    virtual bool AllEaten() const = 0;
    /// Completes the level (once).
    virtual void Complete() = 0;
};

/// The bite controller's fields and its authoring operation, under the names every copy keeps.
template <typename T>
void DescribeBiteController(engine::Schema<T>& s) {
    s.template Base<engine::Behaviour>();
    s.Field("shakeObjectTransform", &T::shakeObjectTransform);
    s.Field("shakeDuration", &T::shakeDuration);
    s.Field("shakeMagnitude", &T::shakeMagnitude);
    s.Field("dampingSpeed", &T::dampingSpeed);
    s.Field("initialPosition", &T::initialPosition);
    s.Field("scratchCardManagers", &T::scratchCardManagers);
    s.Field("eraseCounter", &T::eraseCounter);
    s.Field("eraseParticles", &T::eraseParticles);
    s.Method("getData", &T::getData);
}

}  // namespace Velmora::Trickset::Rub
