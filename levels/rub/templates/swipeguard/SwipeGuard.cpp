#include "levels/rub/templates/swipeguard/SwipeGuard.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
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
    if (engine::Input::PrimaryPointer().held) lastStartupPointerHeldTime = now;
    if (now < inputAllowedTime || now - lastStartupPointerHeldTime < startupPointerQuietDuration) return false;
    startupPointerSettled = true;
    return true;
}

bool SwipeComplete(const SwipeRule& rule, float measured, int dragSamples, float displacement, float elapsed) {
    return measured > rule.dragThreshold && dragSamples >= rule.minDragSamples &&
           displacement >= rule.minDragDisplacement && elapsed >= rule.minDragDuration;
}

bool FrameHeld() { return Common::InputHeldOrOverUI(); }

}  // namespace Velmora::Trickset::SwipeGuard
