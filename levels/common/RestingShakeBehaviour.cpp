/*
 * Runs a shake over a level's life: Start settles the target and its rest, TriggerShake fills the
 * timer, LateUpdate steps it, and OnDestroy restores the rest position.
 */
#include "levels/common/RestingShakeBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "levels/common/RestingShake.h"

namespace Velmora::Trickset::Common {

namespace {
constexpr float kShakeSeconds = 2.0f;
}  // namespace

void RestingShakeBehaviour::Start() { ShakeCameraUnlessNamed(shakeObjectTransform, initialPosition); }

void RestingShakeBehaviour::TriggerShake() {
    engine::Haptics::Play(engine::HapticType::Medium);
    // Assigned rather than added, so a trigger during a shake restarts the 2 s instead of
    // lengthening it.
    shakeDuration = kShakeSeconds;
}

// With no time left this still writes the rest position each frame, so other changes to the
// target's local position do not last.
void RestingShakeBehaviour::ShakeEffect() {
    StepShake(shakeObjectTransform.get(), initialPosition, shakeDuration, shakeMagnitude, dampingSpeed);
}

void RestingShakeBehaviour::OnDestroy() {
    // The gameplay camera outlives the level: leave it at rest.
    if (shakeObjectTransform) shakeObjectTransform->SetLocalPosition(initialPosition);
}

}  // namespace Velmora::Trickset::Common
