/*
 * Lifts the sword by steps on presses that pick it, and lets it sink toward its start while
 * isTapped is false. Update sends the pointer to HandleTaps or the slide, and the two work against
 * each other, so only quick tapping gains height. HandleTaps tests the height before it lifts, and
 * its pull-out branch ends the level.
 */
#include "levels/tap/SwordPull/TapTapController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::SwordPull {

namespace {

using Velmora::Core::AudioSources;

constexpr float kOutHeight = 5.0f;  // local units
constexpr float kOutSeconds = 0.25f;
constexpr float kCompleteDelay = 2.0f;
constexpr float kSparkSeconds = 1.0f;

}  // namespace

void TapTapController::Describe(engine::Schema<TapTapController>& s) {
    using C = TapTapController;
    s.Base<engine::Behaviour>();
    s.Field("moveUpAmount", &C::moveUpAmount);
    s.Field("returnSpeed", &C::returnSpeed);
    s.Field("originalPosition", &C::originalPosition);
    s.Field("swordParticle", &C::swordParticle);
    s.Field("isTapped", &C::isTapped);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("cardCheck", &C::cardCheck);
}

void TapTapController::Start() { originalPosition = transform()->position(); }

void TapTapController::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (Common::CameraPick(Common::StepCamera(), pointer.position, componentsLayer.value)) {
            HandleTaps();
            // Keeps the slide off from this frame until the release, so a held press does not lose
            // height.
            isTapped = true;
        }
    } else if (pointer.up) {
        isTapped = false;
    }
    if (!isTapped) ReturnToOriginalPosition();
}

void TapTapController::HandleTaps() {
    PlayCardSound();
    EventsManager::onShakeCamera();
    engine::Transform* sword = transform();
    // Tested before the step: a tap at 3.0 lifts to 4.0 without pulling, and the next tap pulls
    // only if the slide has not gone below 3.6.
    if (sword->localPosition().y >= kPullOutHeight) {
        engine::Log::Info("Tapped");
        Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "swordOut");
        // OutBack passes the target a little and settles back on it, well within the completion
        // delay.
        engine::tweens::LocalMoveY(sword, kOutHeight, kOutSeconds).SetEase(engine::Ease::OutBack);
        GameBase::isInputDisabled = true;
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
        return;
    }
    if (swordParticle) {
        // Parented beside the sword, not under it, so the sparks stay at the parent's origin while
        // the sword rises.
        engine::GameObject* sparks = engine::Instantiate(swordParticle.get(), sword->parent(), false);
        sparks->transform()->SetLocalPosition(engine::Vector3(0.0f));
        sparks->SetActive(true);
        engine::Destroy(sparks, kSparkSeconds);
    }
    sword->SetLocalPosition(sword->localPosition() + engine::Vector3(0.0f, moveUpAmount, 0.0f));
}

void TapTapController::ReturnToOriginalPosition() {
    // A share of the remaining gap: at speed 2 and a 0.02 s frame it is 0.04. The clamp keeps a
    // 0.6 s frame, which gives 1.2, from overshooting the start.
    const float t = std::clamp(returnSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (originalPosition - at) * t);
}

void TapTapController::PlayCardSound() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "swordClick" + std::to_string(cardCheck));
    cardCheck = (cardCheck + 1) % 2;
}

}  // namespace Velmora::Trickset::SwordPull
