/*
 * Runs the roach level from wiping off the poison to the bugs carrying the roach away. Update
 * circles the bugs while the erase meter reports to OnProgress; at eraseThreshold, EndWiping
 * starts a chain of fade, Gather, CarryOff and FinishCompletion, linked by tween callbacks and
 * delayed calls. poisonWiped and isComplete go one way and keep late progress events from
 * restarting the chain. The callbacks hold a Ref to the controller and test it, because the
 * controller may be gone when they run.
 */
#include "levels/common/InputGate.h"
#include "levels/rub/DeadBug/DeadBugLevelController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::DeadBug {

namespace {
constexpr float kGatherRadius = 0.45f;  // world units around the roach
constexpr float kLiftSeconds = 0.3f;
// With an exitDuration of 2 s, completion starts 0.65 * 2 + 0.3 = 1.6 s after the lift begins,
// while the roach is still sliding until 2.3 s.
constexpr float kCompleteShare = 0.65f;  // of the carry-off, plus the lift, before completion
constexpr float kProgressStep = 0.0001f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

// Start overwrites orbitAngle for each bug that has a transform, so a value from scene data does
// not last.
void CirclingBug::Describe(engine::Schema<CirclingBug>& s) {
    s.Field("bugTransform", &CirclingBug::bugTransform);
    s.Field("orbitAngle", &CirclingBug::orbitAngle);
}

void DeadBugLevelController::Start() {
    Rub::SetSwipeSource(true);
    if (EraseProgress* meter = eraseProgress.get()) meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
    const size_t n = circlingBugs.size();
    for (size_t i = 0; i < n; ++i) {
        CirclingBug& bug = circlingBugs[i];
        if (!bug.bugTransform) continue;
        // Spreads the bugs evenly by index: four stand at 0, 90, 180 and 270 degrees. An entry
        // without a transform still counts in n and leaves a gap.
        bug.orbitAngle = 360.0f / static_cast<float>(n) * static_cast<float>(i);
        PlaceBug(bug);
    }
}

// The angle sets both place and heading: at 90 degrees with radius 2 the bug sits 2 units above
// the centre, turned 90 degrees about z. Without a roach the centre is the world origin.
void DeadBugLevelController::PlaceBug(CirclingBug& bug) {
    engine::Transform* t = bug.bugTransform.get();
    if (!t) return;
    const engine::Vector3 c = roachRoot ? roachRoot->position() : engine::Vector3(0.0f);
    const float a = bug.orbitAngle * kDegrees;
    t->SetPosition(c + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * circleRadius);
    t->SetEulerAngles({0.0f, 0.0f, bug.orbitAngle});
}

void DeadBugLevelController::Update() {
    // An early return here also freezes the orbit and the idle check of the scratch loop.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!poisonWiped)
        if (GameManager* gm = GameManager::instance.get()) gm->scratchPos = engine::Vector3(pointer.position, 0.0f);
    if (isCircling && roachRoot)
        for (CirclingBug& bug : circlingBugs) {
            if (!bug.bugTransform) continue;
            // The wrap keeps the angle small however long the level runs: 350 plus a step of 20
            // becomes 10.
            bug.orbitAngle = std::fmod(bug.orbitAngle + circleSpeed * engine::Time::deltaTime(), 360.0f);
            PlaceBug(bug);
        }
    // The loop pauses on release, and also when the pointer is held but has uncovered nothing new
    // for longer than the timeout, as when rubbing a spot already wiped.
    if (scratchLoopActive &&
        (!pointer.held || engine::Time::time() - scratchLoopLastProgressTime > scratchLoopIdleTimeout))
        Rub::PauseLoop(scratchLoopSource.get(), scratchLoopActive);
}

void DeadBugLevelController::OnProgress(float progress) {
    if (poisonWiped || isComplete) return;
    // Compared with the last accepted value, so slow wiping adds up: after 0.2, a reading of
    // 0.20005 is ignored but 0.20015 counts and keeps the loop sounding.
    if (progress > lastScratchProgressValue + kProgressStep) {
        lastScratchProgressValue = progress;
        scratchLoopLastProgressTime = engine::Time::time();
        Rub::StartLoop(scratchLoopSource.get(), scratchLoopActive);
    }
    // Tested even when the step was too small to count as new progress.
    if (progress >= eraseThreshold) EndWiping();
}

// Prefers the sprite on the card's surface and falls back to the manager's SpriteCard. Null is a
// valid result: EndWiping then skips the fade.
engine::SpriteRenderer* DeadBugLevelController::PoisonSprite() const {
    ScratchCardManager* manager = scratchCardManager.get();
    ScratchCard* card = manager ? manager->Card.get() : nullptr;
    if (card && card->Surface)
        if (auto* s = card->Surface->gameObject()->GetComponent<engine::SpriteRenderer>()) return s;
    return manager && manager->SpriteCard ? manager->SpriteCard->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void DeadBugLevelController::EndWiping() {
    if (poisonWiped) return;
    poisonWiped = true;
    // Must be off before Gather, or Update would keep putting the bugs back on their orbit against
    // the move tweens.
    isCircling = false;
    Rub::StopLoop(scratchLoopSource.get(), scratchLoopActive);
    Rub::PlayClip(Velmora::Core::AudioSources::gameplaySounds2, interactSfxName);
    ScratchCardManager* manager = scratchCardManager.get();
    if (ScratchCard* card = manager ? manager->Card.get() : nullptr) {
        card->InputEnabled = false;
        card->SetEnabled(false);
    }
    if (eraseProgress) eraseProgress->SetEnabled(false);
    Rub::SetSwipeSource(false);
    GameBase::isInputDisabled = true;
    // Runs when the fade ends, or at once without a poison sprite. The card manager's object stays
    // active until then so that the fade can be seen.
    const auto next = [self = engine::Ref<DeadBugLevelController>(this)] {
        if (!self) return;
        if (self->scratchCardManager) self->scratchCardManager->gameObject()->SetActive(false);
        self->Gather();
    };
    engine::SpriteRenderer* poison = PoisonSprite();
    if (!poison) {
        next();
        return;
    }
    // An older tween on the sprite would compete with the fade.
    engine::tweens::Kill(poison);
    engine::tweens::Fade(poison, 0.0f, poisonFadeDuration).SetEase(engine::Ease::OutQuad).SetLink(gameObject()).OnComplete(next);
}

// Needs roachRoot: without it the chain ends here and FinishCompletion is not reached.
void DeadBugLevelController::Gather() {
    engine::Transform* roach = roachRoot.get();
    if (!roach) return;
    bool walking = false;  // the walking loop plays from its start
    Rub::StartLoop(antsWalkLoopSource.get(), walking);
    const size_t n = circlingBugs.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Transform* t = circlingBugs[i].bugTransform.get();
        if (!t) continue;
        // Uses the slot angles from Start, not the current orbit angles, so the bugs end evenly
        // spaced: the second of four goes to 90 degrees, 0.45 above the roach.
        const float b = 360.0f / static_cast<float>(n) * static_cast<float>(i) * kDegrees;
        engine::tweens::Move(t, roach->position() + engine::Vector3(std::cos(b), std::sin(b), 0.0f) * kGatherRadius,
                             gatherDuration)
            .SetEase(engine::Ease::OutQuad);
        // Half the move time, so each bug has straightened before it arrives.
        engine::tweens::Rotate(t, {0.0f, 0.0f, 0.0f}, gatherDuration * 0.5f);
    }
    // The same duration as the moves, so the lift begins as the bugs reach the roach.
    engine::tweens::DelayedCall(gatherDuration, [self = engine::Ref<DeadBugLevelController>(this)] {
        if (self) self->CarryOff();
    }).SetLink(gameObject());
}

void DeadBugLevelController::CarryOff() {
    engine::Transform* roach = roachRoot.get();
    if (!roach) return;
    const engine::Ref<DeadBugLevelController> self(this);
    // The bugs stay where they are during the lift. Parented to the roach afterwards, they ride
    // along on its one MoveX. exitX is an offset from the roach's position, not a target.
    engine::tweens::MoveY(roach, roach->position().y + liftHeight, kLiftSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (!self || !self->roachRoot) return;
            engine::Transform* r = self->roachRoot.get();
            for (CirclingBug& bug : self->circlingBugs)
                if (bug.bugTransform) bug.bugTransform->SetParent(r, true);
            engine::tweens::MoveX(r, r->position().x + self->exitX, self->exitDuration).SetEase(engine::Ease::InBack);
        });
    // Timed from the start of the lift, not chained to the slide, so the ending can overlap the
    // exit.
    engine::tweens::DelayedCall(exitDuration * kCompleteShare + kLiftSeconds, [self] {
        if (self) self->FinishCompletion();
    }).SetLink(gameObject());
}

void DeadBugLevelController::FinishCompletion() {
    if (isComplete) return;
    isComplete = true;
    // No member tracks the walking loop, so a local flag stands for its playing state here and in
    // OnDestroy.
    bool walking = true;
    Rub::StopLoop(antsWalkLoopSource.get(), walking);
    Rub::PlayClip(Velmora::Core::AudioSources::gameplaySounds2, completeSfxName);
    // Listeners hear that completion has begun before the UI goes off and the level's end is
    // scheduled, completeDelay later.
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

// Undoes what Start and the chain set up, at whatever stage the level is left. The progress
// handler captures this, so it must be removed.
void DeadBugLevelController::OnDestroy() {
    bool walking = true;
    Rub::StopLoop(scratchLoopSource.get(), scratchLoopActive);
    Rub::StopLoop(antsWalkLoopSource.get(), walking);
    if (EraseProgress* meter = eraseProgress.get()) meter->OnProgress.Remove(this);
    Rub::SetSwipeSource(false);
    // The roach and bug tweens have no SetLink to the controller's object, unlike the fade and the
    // delayed calls, so they are killed by hand.
    if (roachRoot) engine::tweens::Kill(roachRoot.get());
    for (CirclingBug& bug : circlingBugs)
        if (bug.bugTransform) engine::tweens::Kill(bug.bugTransform.get());
}

// Progress flags such as poisonWiped and isComplete are not registered; they are run-time state.
void DeadBugLevelController::Describe(engine::Schema<DeadBugLevelController>& s) {
    using C = DeadBugLevelController;
    s.Base<engine::Behaviour>();
    s.Field("roachRoot", &C::roachRoot);
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("eraseProgress", &C::eraseProgress);
    s.Field("eraseThreshold", &C::eraseThreshold);
    s.Field("poisonFadeDuration", &C::poisonFadeDuration);
    s.Field("circlingBugs", &C::circlingBugs);
    s.Field("circleRadius", &C::circleRadius);
    s.Field("circleSpeed", &C::circleSpeed);
    s.Field("gatherDuration", &C::gatherDuration);
    s.Field("liftHeight", &C::liftHeight);
    s.Field("exitDuration", &C::exitDuration);
    s.Field("exitX", &C::exitX);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxName", &C::interactSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("scratchLoopSource", &C::scratchLoopSource);
    s.Field("antsWalkLoopSource", &C::antsWalkLoopSource);
    s.Field("scratchLoopIdleTimeout", &C::scratchLoopIdleTimeout);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

}  // namespace Velmora::Trickset::DeadBug
