/*
 * Alternates light and blink in a coroutine started by Start, until a grab ends the cycle.
 * StealTheDiamond and BlinkLoop meet only through isGrabbed and isBlinking: the grab sets both at
 * once, and the loop sees them when its current wait ends. The end of the hand's tween, not the
 * grab itself, hides the UI and schedules the completion.
 */
#include "levels/tap/StealDiamond/DiamondStealHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::StealDiamond {

namespace {
constexpr engine::Vector3 kAway{-10.0f, 10.0f, 0.0f};  // local, up and to the left
constexpr float kAwaySeconds = 0.35f;
constexpr float kCompleteDelay = 1.0f;
}  // namespace

void DiamondStealHandler::Describe(engine::Schema<DiamondStealHandler>& s) {
    using C = DiamondStealHandler;
    s.Base<engine::Behaviour>();
    s.Field("thiefHand", &C::thiefHand);
    s.Field("lightEnable", &C::lightEnable);
    s.Field("lightDisable", &C::lightDisable);
    s.Field("blinkInterval", &C::blinkInterval);
    s.Field("blinkDuration", &C::blinkDuration);
    s.Field("isBlinking", &C::isBlinking);
    s.Field("isGrabbed", &C::isGrabbed);
    s.Method("StealTheDiamond", &C::StealTheDiamond);
}

void DiamondStealHandler::Start() {
    // Set before the loop starts, because BlinkLoop tests it first and would end without a single
    // light phase.
    isBlinking = true;
    StartCoroutine(BlinkLoop());
}

void DiamondStealHandler::ShowLight(bool lit) {
    for (const auto& go : lightEnable)
        if (go) go->SetActive(lit);
    for (const auto& go : lightDisable)
        if (go) go->SetActive(!lit);
}

engine::Routine DiamondStealHandler::BlinkLoop() {
    while (isBlinking) {
        // Each light phase opens the shared input gate again, whatever else closed it.
        GameBase::isInputDisabled = false;
        ShowLight(true);
        co_await engine::WaitForSeconds(blinkInterval);
        // A grab made during the light is found here, before the gate closes and the camera
        // shakes, so no blink follows it.
        if (isGrabbed) {
            isBlinking = false;
            co_return;
        }
        GameBase::isInputDisabled = true;
        EventsManager::onShakeCamera();
        co_await engine::NextFrame();
        ShowLight(false);
        co_await engine::WaitForSeconds(blinkDuration);
    }
}

void DiamondStealHandler::StealTheDiamond() {
    if (isGrabbed) return;
    isBlinking = false;
    isGrabbed = true;
    if (!thiefHand) return;
    // The handler may be gone when the tween ends, so the callback holds a checked reference
    // instead of a bare this.
    const engine::Ref<DiamondStealHandler> self(this);
    engine::tweens::LocalMove(thiefHand->transform(), kAway, kAwaySeconds).SetLink(gameObject()).OnComplete([self] {
        if (!self) return;
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(self.get(), kCompleteDelay);
    });
}

}  // namespace Velmora::Trickset::StealDiamond
