/*
 * Decides when a swipe level may listen to the finger and when a drag counts as a swipe, and does
 * the shared stretch and pointer maths. The functions keep no state of their own: the caller owns
 * the guard's times and flag. BeginStartupGuard has to run before the first StartupGuardOpen,
 * which reads the times it sets.
 */
#include "levels/rub/templates/swipeguard/SwipeGuard.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::SwipeGuard {

void BeginStartupGuard(float& inputAllowedTime, float& lastStartupPointerHeldTime, float startupInputDelay) {
    const float now = engine::Time::time();
    inputAllowedTime = now + startupInputDelay;
    lastStartupPointerHeldTime = now;
}

bool StartupGuardOpen(bool& startupPointerSettled, float& lastStartupPointerHeldTime, float inputAllowedTime,
                      float startupPointerQuietDuration) {
    if (startupPointerSettled) return true;
    const float now = engine::Time::time();
    // With a 0.5 s delay and 0.25 s of quiet, a finger lifted 0.6 s after creation keeps input
    // shut until about 0.85 s.
    if (engine::Input::PrimaryPointer().held) lastStartupPointerHeldTime = now;
    if (now < inputAllowedTime || now - lastStartupPointerHeldTime < startupPointerQuietDuration) return false;
    startupPointerSettled = true;
    return true;
}

bool SwipeComplete(const SwipeRule& rule, float measured, int dragSamples, float displacement, float elapsed) {
    return measured > rule.dragThreshold && dragSamples >= rule.minDragSamples &&
           displacement >= rule.minDragDisplacement && elapsed >= rule.minDragDuration;
}

void StretchHeight(engine::Transform& piece, float restHeight, float up, float perWorldUnit, float maxMultiplier,
                   float smoothSpeed) {
    // With 0.35 per unit and a cap of 1.75, up = 2 gives 1.7, while up = 3 is cut from 2.05 to
    // 1.75. maxMultiplier must be at least 1, since std::clamp needs ordered bounds.
    const float stretch = std::clamp(1.0f + std::max(0.0f, up) * perWorldUnit, 1.0f, maxMultiplier);
    engine::Vector3 scale = piece.localScale();
    // The limit of 1 keeps a long frame from overshooting the target height.
    const float follow = std::clamp(engine::Time::deltaTime() * smoothSpeed, 0.0f, 1.0f);
    scale.y += (stretch * restHeight - scale.y) * follow;
    piece.SetLocalScale(scale);
}

engine::Vector3 PointerWorldAt(const engine::Camera* camera, engine::Vector3 reference, engine::Vector3 screenPoint) {
    if (!camera) return reference;
    const float depth = camera->WorldToScreenPoint(reference).z;
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

bool FrameHeld() { return Common::InputHeldOrOverUI(); }

}  // namespace Velmora::Trickset::SwipeGuard
