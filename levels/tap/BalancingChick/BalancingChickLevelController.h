#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BalancingChick {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, chickBalanced = 1)

/// One part of the stack and how it sways.
struct BalancingChickStackPiece {
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::SpriteRenderer> renderer;
    /// Its share of the sway, and the phase of its wobble.
    float wobbleWeight = 1.0f;
    /// Local units.
    float horizontalSway = 0.08f;
    /// Degrees.
    float rotationSway = 4.0f;
    engine::Vector3 startLocalPosition{0.0f};
    engine::Vector3 startLocalEuler{0.0f};
    engine::Vector3 startLocalScale{1.0f};

    /// Records the rest pose (nothing without a root).
    void CaptureStart();
    /// The sway of one frame: `wobbleTime` in radians, the tilt and counter-lean in -1..1.
    void ApplyWobble(float wobbleTime, float instability, float normalizedTilt, float counterTilt);
    /// Springs back to the rest pose after `delay` seconds over `duration`.
    void Settle(float duration, float delay);
    void KillTweens();

    static void Describe(engine::Schema<BalancingChickStackPiece>& s);
};

/// A chick on a wobbly stack: holding the pointer calms the stack and runs a timer, releasing
/// lets the wobble grow back and drains the timer at a quarter speed; 2 s of holding settle the
/// stack and complete the level.
class BalancingChickLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> stackRoot;
    engine::Ref<engine::Transform> chickRoot;
    /// Built from the sprite renderers under the stack when empty.
    std::vector<BalancingChickStackPiece> stackPieces;
    /// Seconds.
    float holdRequired = 2.0f;
    /// Seconds for the instability to go from 0 to 1 when released.
    float dismantleDuration = 3.5f;
    /// Degrees.
    float maxTilt = 28.0f;
    /// Per second.
    float tiltLerpHold = 6.0f;
    float tiltLerpRelease = 2.0f;
    float wobbleFrequency = 1.6f;
    float stackBaseTiltAmount = 0.16f;
    /// Per second.
    float counterBalanceLerp = 5.0f;
    float counterBalanceAmount = 0.82f;
    float correctionPulseAmount = 0.14f;
    /// Local units.
    float chickSwayAmount = 0.06f;
    /// Seconds.
    float completeDelay = 0.5f;
    float settleDuration = 0.35f;
    float holdChaosMultiplier = 1.6f;
    float releaseChaosMultiplier = 1.2f;
    float driftRandomness = 0.55f;
    float gustStrength = 0.4f;
    /// Per second.
    float gustDamping = 1.75f;
    /// Seconds between gusts.
    engine::Vector2 gustIntervalRange{0.18f, 0.55f};
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    bool isComplete = false;
    bool isHolding = false;
    /// Seconds held, 0..holdRequired.
    float holdTime = 0.0f;
    /// 0 calm .. 1 wild.
    float instability = 1.0f;
    /// Degrees.
    float currentTilt = 0.0f;
    /// -1..1.
    float currentCounterTilt = 0.0f;
    float randomDrift = 0.0f;
    /// -1..1.
    float gustOffset = 0.0f;
    /// Seconds to the next gust.
    float gustTimer = 0.0f;
    engine::Vector3 chickStartLocalPosition{0.0f};
    engine::Vector3 chickStartLocalEuler{0.0f};
    engine::Vector3 stackStartLocalEuler{0.0f};
    engine::TweenHandle completeTween;

    static void Describe(engine::Schema<BalancingChickLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildPiecesFromChildren();
    void HandleInput();
    void UpdateInstability(float dt);
    void UpdateChaosDrift(float dt);
    void ApplyVisuals(float dt);
    void ApplyChickSway(float wobbleTime, float normalizedTilt, float counterTilt);
    void TriggerComplete();
    void PlayGameplaySfx(const std::string& name) const;
};

}  // namespace Velmora::Trickset::BalancingChick
