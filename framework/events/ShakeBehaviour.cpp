/*
 * Moves a transform randomly around its rest position for a short time after the shakeCamera
 * event. The event only sets a countdown; Update does the moving and, once the countdown is used
 * up, writes the rest position every frame.
 */
#include "framework/events/ShakeBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "framework/events/EventsManager.h"

namespace Velmora::Core {

namespace {
constexpr float kShakeSeconds = 2.0f;
constexpr float kPinnedZ = -10.0f;  // world units: where the gameplay camera sits
}  // namespace

void ShakeBehaviour::OnEnable() {
    Velmora::Trickset::EventsManager::shakeCamera.Add(this, [this] { TriggerShake(); });
}

void ShakeBehaviour::OnDisable() { Velmora::Trickset::EventsManager::shakeCamera.Remove(this); }

void ShakeBehaviour::Start() {
    // A transform given in scene data keeps the scene-data rest position.
    if (!shakeObjectTransform) {
        shakeObjectTransform = transform();
        // Read once, before Update moves the transform; a later reading could take a shaken
        // position for the rest position.
        initialPosition = transform()->localPosition();
    }
}

void ShakeBehaviour::TriggerShake() {
    engine::Log::Info("Shake Started");
    engine::Haptics::Play(engine::HapticType::Medium);
    // Set, not added: an event with 0.5 s left gives 2 s again, not 2.5 s.
    shakeDuration = kShakeSeconds;
}

void ShakeBehaviour::Update() {
    engine::Transform* target = shakeObjectTransform.get();
    if (!target) return;
    if (shakeDuration > 0) {
        // r.z is unused because z stays pinned; x and y stray by at most shakeMagnitude.
        const engine::Vector3 r = engine::Random::insideUnitSphere();
        target->SetLocalPosition({initialPosition.x + r.x * shakeMagnitude, initialPosition.y + r.y * shakeMagnitude,
                                  kPinnedZ});
        // With dampingSpeed 2 the 2 s run out in 1 s of scaled time.
        shakeDuration -= engine::Time::deltaTime() * dampingSpeed;
    } else {
        shakeDuration = 0;
        target->SetLocalPosition({initialPosition.x, initialPosition.y, kPinnedZ});
    }
}

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shakeObjectTransform", &ShakeBehaviour::shakeObjectTransform);
    s.Field("shakeDuration", &ShakeBehaviour::shakeDuration);
    s.Field("shakeMagnitude", &ShakeBehaviour::shakeMagnitude);
    s.Field("dampingSpeed", &ShakeBehaviour::dampingSpeed);
    s.Field("initialPosition", &ShakeBehaviour::initialPosition);
    s.Method("TriggerShake", &ShakeBehaviour::TriggerShake);
}

}  // namespace Velmora::Core
