/*
 * Folds a bobbing paper boat one stage per accepted tap. Update filters the taps and HandleClick
 * counts them, plays the page sound, starts the fold through AnimateBoat and bounces the whole
 * boat. isAnimating closes the input from the start of a fold until its sequence ends. The tap
 * that reaches the last stage also calls OnGameComplete, without waiting for its fold to finish.
 */
#include "levels/tap/PaperBoat/PaperBoatController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::PaperBoat {

namespace {

using Velmora::Core::AudioSources;

constexpr int kLastStage = 5;
constexpr float kBobHeight = 0.2f;  // world units
constexpr float kBobSeconds = 1.0f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kCompleteDelay = 0.7f;

}  // namespace

void PaperBoatController::Describe(engine::Schema<PaperBoatController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("leftFlap", &PaperBoatController::leftFlap);
    s.Field("rightFlap", &PaperBoatController::rightFlap);
    s.Field("flapRotateDuration", &PaperBoatController::flapRotateDuration);
    s.Field("scaleEffect", &PaperBoatController::scaleEffect);
    s.Field("currentClickCount", &PaperBoatController::currentClickCount);
    s.Field("isAnimating", &PaperBoatController::isAnimating);
    s.Field("isGameComplete", &PaperBoatController::isGameComplete);
}

void PaperBoatController::Start() {
    if (leftFlap) leftFlap->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, flapAngles[0]));
    // The right flap takes the negated angle, here and in AnimateBoat, so the two stay mirrored:
    // 50 and -50 degrees at the start.
    if (rightFlap) rightFlap->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -flapAngles[0]));
    engine::Transform* boat = transform();
    // Moves the boat between its start height and 0.2 above it, one second each way, so a full bob
    // takes two.
    engine::tweens::MoveY(boat, boat->position().y + kBobHeight, kBobSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void PaperBoatController::Update() {
    if (Common::InputHeldOrOverUI()) return;
    if (!engine::Input::PrimaryPointer().down || isGameComplete || isAnimating) return;
    HandleClick();
}

void PaperBoatController::HandleClick() {
    ++currentClickCount;
    const int r = engine::Random::Range(0, 3);
    // The PaperBoat goal counts clips whose names start with "newspaper", so each accepted tap has
    // to play one. It goes to gameplaySounds2, while OnGameComplete stops gameplaySounds.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "newspaper" + std::to_string(r));
    // The clamp keeps the index inside the six flapAngles: the first tap gives stage 1 at 40
    // degrees, the fifth gives stage 5 at 0, and a higher count stays at 5.
    const int stage = std::min(currentClickCount, kLastStage);
    AnimateBoat(stage);
    engine::Transform* boat = transform();
    // Both halves of the bounce carry this id, so a tap that comes before the last bounce has
    // ended replaces it. The bounce takes 0.2 s and the default fold 0.3 s, so this matters when
    // flapRotateDuration is set shorter.
    engine::tweens::Kill(boat, "bounce");
    engine::tweens::Scale(boat, scaleEffect, kBounceSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetId("bounce")
        .OnComplete([boat = engine::Ref<engine::Transform>(boat)] {
            if (boat) engine::tweens::Scale(boat.get(), 1.0f, kBounceSeconds).SetEase(engine::Ease::InQuad).SetId("bounce");
        });
    // The completion delay runs from the tap: with the default 0.3 s fold, the flat boat is seen
    // for about 0.4 s before the level completes.
    if (stage >= kLastStage) {
        isGameComplete = true;
        OnGameComplete();
    }
}

void PaperBoatController::AnimateBoat(int stage) {
    // Set before the sequence is built and cleared only in its OnComplete, so taps are refused for
    // the whole turn.
    isAnimating = true;
    const float angle = flapAngles[static_cast<size_t>(stage)];
    engine::SequenceHandle fold = engine::tweens::Sequence();
    if (leftFlap)
        fold.Join(engine::tweens::LocalRotate(leftFlap.get(), engine::Vector3(0.0f, 0.0f, angle), flapRotateDuration)
                      .SetEase(engine::Ease::OutQuad));
    if (rightFlap)
        fold.Join(engine::tweens::LocalRotate(rightFlap.get(), engine::Vector3(0.0f, 0.0f, -angle), flapRotateDuration)
                      .SetEase(engine::Ease::OutQuad));
    // With no flap the sequence is empty and ends at once, which gives input back.
    const engine::Ref<PaperBoatController> self(this);
    fold.SetLink(gameObject());
    fold.OnComplete([self] {
        if (self) self->isAnimating = false;
    });
}

void PaperBoatController::OnGameComplete() {
    GameBase::isInputDisabled = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::PaperBoat
