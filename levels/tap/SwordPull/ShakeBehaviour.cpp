/*
 * Turns a press into a haptic pulse and a timed random offset of one transform around a stored
 * rest point. LateUpdate refills the timer on a press, then ShakeEffect spends it and writes the
 * position, even after the time has run out. Start settles the target and rest point that both
 * later steps rely on.
 */
#include "levels/tap/SwordPull/ShakeBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "levels/common/InputGate.h"
#include "levels/common/RestingShake.h"

namespace Velmora::Trickset::SwordPull {

namespace {
constexpr float kShakeSeconds = 2.0f;
constexpr float kCameraZ = -10.0f;  // world units: where the gameplay camera sits
}  // namespace

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) {
    using C = ShakeBehaviour;
    s.Base<engine::Behaviour>();
    s.Field("shakeObjectTransform", &C::shakeObjectTransform);
    s.Field("shakeDuration", &C::shakeDuration);
    s.Field("shakeMagnitude", &C::shakeMagnitude);
    s.Field("dampingSpeed", &C::dampingSpeed);
    s.Field("initialPosition", &C::initialPosition);
}

void ShakeBehaviour::Start() { Common::ShakeCameraUnlessNamed(shakeObjectTransform, initialPosition); }

void ShakeBehaviour::LateUpdate() {
    // The gate stops the whole shake, not just new presses: neither timer nor position changes
    // while it holds.
    if (Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().down) TriggerShake();
    ShakeEffect();
}

void ShakeBehaviour::TriggerShake() {
    engine::Haptics::Play(engine::HapticType::Medium);
    // Set rather than added, so a press during a shake restarts the 2 s. With dampingSpeed 2 the
    // shake lasts 1 s.
    shakeDuration = kShakeSeconds;
}

void ShakeBehaviour::ShakeEffect() {
    engine::Transform* target = shakeObjectTransform.get();
    if (!target) return;
    // Built from the rest point, not the current position, so random offsets never add up into
    // drift.
    engine::Vector3 at(initialPosition.x, initialPosition.y, kCameraZ);
    if (shakeDuration > 0.0f) {
        const engine::Vector3 r = engine::Random::insideUnitSphere();
        at += engine::Vector3(r.x, r.y, 0.0f) * shakeMagnitude;
        shakeDuration -= engine::Time::deltaTime() * dampingSpeed;
    } else {
        shakeDuration = 0.0f;
    }
    target->SetLocalPosition(at);
}

void ShakeBehaviour::OnDestroy() {
    // The gameplay camera outlives the level: leave it at rest (input held at the end froze it).
    if (shakeObjectTransform) shakeObjectTransform->SetLocalPosition(initialPosition);
}

}  // namespace Velmora::Trickset::SwordPull
