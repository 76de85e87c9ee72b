#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SwordPull {

/// Clip names of the level (the clicks are "swordClick0" and "swordClick1").
TRICKSET_ENUM(SFX, None = 0, swordClick0 = 1, swordClick1 = 2, swordOut = 3)

/// A sword stuck in a rock: each tap jerks it a step up, and it slides back down whenever the
/// finger is off; a tap that finds it at local height 3.6 or more pulls it out, and the level
/// completes 2 s later.
class TapTapController : public engine::Behaviour {
public:
    /// Local height at or above which a tap pulls the sword out.
    static constexpr float kPullOutHeight = 3.6f;

    /// How far one tap lifts the sword (local units).
    float moveUpAmount = 1.0f;
    /// Share of the way back per second of the slide (the slide slows as it nears the start).
    float returnSpeed = 2.0f;
    /// The sword's world position at the start.
    engine::Vector3 originalPosition{0.0f};
    /// The spark burst copied at the rock's mouth on each tap.
    engine::Ref<engine::GameObject> swordParticle;
    /// From a press on the sword until the finger lifts.
    bool isTapped = false;
    engine::LayerMask componentsLayer;
    /// The next click clip's digit (0 or 1).
    int cardCheck = 0;

    void HandleTaps();
    void ReturnToOriginalPosition();
    void PlayCardSound();

    static void Describe(engine::Schema<TapTapController>& s);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Trickset::SwordPull
