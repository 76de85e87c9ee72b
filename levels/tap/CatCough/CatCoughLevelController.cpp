/*
 * Counts presses and, once enough have come, plays an ending in which a fish flies out and the cat
 * smiles. Update filters the pointer and hands each press to OnTap, which briefly swaps in the
 * cough picture and punches the cat's scale. The last press goes on to TriggerVomit, which closes
 * input, launches the fish and starts two separate timers, one for the smile and one for the
 * completion. coughSequence is kept so that a newer press can cancel the older picture swap.
 */
#include "levels/tap/CatCough/CatCoughLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::CatCough {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kNoLandingOffset = 1.5f;  // world units left and down
constexpr float kFishGrowSeconds = 0.18f;
constexpr float kFishSpin = -200.0f;      // degrees

void Show(engine::SpriteRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

/// Back to scale 1, then a punch of `punch` on every axis.
void PunchFromRest(engine::Transform* t, float punch, float seconds, int vibrato) {
    // A punch killed midway leaves the scale wherever it was, so it is put back to 1 before the
    // next one starts; otherwise fast taps would add up. The target must therefore rest at scale
    // 1.
    engine::tweens::Kill(t);
    t->SetLocalScale(Vector3(1.0f));
    engine::tweens::PunchScale(t, Vector3(punch), seconds, vibrato, 0.5f);
}

}  // namespace

void CatCoughLevelController::Describe(engine::Schema<CatCoughLevelController>& s) {
    using C = CatCoughLevelController;
    s.Base<engine::Behaviour>();
    s.Field("catSprite1", &C::catSprite1);
    s.Field("catSprite2", &C::catSprite2);
    s.Field("catSmileSprite", &C::catSmileSprite);
    s.Field("fishRoot", &C::fishRoot);
    s.Field("fishLandPoint", &C::fishLandPoint);
    s.Field("tapsRequired", &C::tapsRequired);
    s.Field("catPunchScale", &C::catPunchScale);
    s.Field("catPunchDuration", &C::catPunchDuration);
    s.Field("fishLaunchDuration", &C::fishLaunchDuration);
    s.Field("fishArcHeight", &C::fishArcHeight);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("coughFrameDuration", &C::coughFrameDuration);
    s.Field("interactSfxNames", &C::interactSfxNames);
    s.Field("vomitSfxName", &C::vomitSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("tapCount", &C::tapCount);
    s.Field("isComplete", &C::isComplete);
}

void CatCoughLevelController::Start() {
    // The parent is punched when there is one, so pictures placed under it pulse together. Without
    // catSprite1 catRoot stays unset, and the taps count without a punch.
    if (catSprite1) {
        engine::Transform* t = catSprite1->transform();
        catRoot = t->parent() ? t->parent() : t;
    }
    SetCatSprite(true);
    if (fishRoot) fishRoot->gameObject()->SetActive(false);
}

void CatCoughLevelController::SetCatSprite(bool sprite1Active) {
    Show(catSprite1.get(), sprite1Active);
    Show(catSprite2.get(), !sprite1Active);
    Show(catSmileSprite.get(), false);
}

void CatCoughLevelController::Update() {
    if (isComplete || Common::InputHeld()) return;
    // Acts on the press, not the release, and anywhere off the UI: the cat's own position is not
    // tested.
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    OnTap();
}

// The order matters on the last tap: the cough picture and punch start first, then TriggerVomit
// stops the picture's return and replaces the punch with its own.
void CatCoughLevelController::OnTap() {
    ++tapCount;
    PlayRandomInteractSfx();
    PlayCoughCycle();
    PunchCat();
    // Tested after the increment, so a tapsRequired of 0 or 1 finishes on the first tap.
    if (tapCount >= tapsRequired) TriggerVomit();
}

void CatCoughLevelController::PlayRandomInteractSfx() {
    if (interactSfxNames.empty()) return;
    PlayGameplaySfx(interactSfxNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(interactSfxNames.size())))]);
}

void CatCoughLevelController::PlayCoughCycle() {
    // With taps at 0 and 0.06 s and a 0.1 s frame, the first swap would bring the rest picture
    // back at 0.10 s, in the middle of the second cough, which runs until 0.16 s.
    coughSequence.Kill();
    SetCatSprite(false);
    const engine::Ref<CatCoughLevelController> self = this;
    coughSequence = engine::tweens::Sequence();
    coughSequence.AppendInterval(coughFrameDuration);
    coughSequence.AppendCallback([self] {
        if (self) self->SetCatSprite(true);
    });
    coughSequence.SetLink(gameObject());
}

void CatCoughLevelController::PunchCat() {
    if (catRoot) PunchFromRest(catRoot.get(), catPunchScale, catPunchDuration, 5);
}

void CatCoughLevelController::TriggerVomit() {
    isComplete = true;
    GameBase::isInputDisabled = true;
    coughSequence.Kill();  // the cough picture stays through the flight
    PlayGameplaySfx(vomitSfxName);
    if (catRoot) PunchFromRest(catRoot.get(), 0.2f, 0.35f, 8);
    LaunchFish();
    const engine::Ref<CatCoughLevelController> self = this;
    // Real time, tied to the level object: leaving first shows nothing.
    engine::tweens::DelayedCall(fishLaunchDuration, [self] {
        if (self) self->ShowSmile();
    }).SetLink(gameObject());
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // Counted from the last tap, like the smile's delay: with the defaults the smile comes at 0.55
    // s and shows for 0.65 s before the completion at 1.2 s.
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void CatCoughLevelController::LaunchFish() {
    engine::Transform* fish = fishRoot.get();
    if (!fish) return;
    fish->gameObject()->SetActive(true);
    fish->SetLocalScale(Vector3(0.0f));
    engine::tweens::Scale(fish, 1.0f, kFishGrowSeconds).SetEase(Ease::OutBack);
    const Vector3 start = fish->position();
    const Vector3 land = fishLandPoint ? Vector3(fishLandPoint->position().x, fishLandPoint->position().y, start.z)
                                       : Vector3(start.x - kNoLandingOffset, start.y - kNoLandingOffset, start.z);
    // The midpoint raised by the arc height. From (0, 0) without a landing point, land is (-1.5,
    // -1.5) and the default height of 1.2 puts the peak at (-0.75, 0.45).
    const Vector3 peak = start + (land - start) * 0.5f + Vector3(0.0f, fishArcHeight, 0.0f);
    engine::SequenceHandle flight = engine::tweens::Sequence();
    flight.Append(engine::tweens::Move(fish, peak, fishLaunchDuration * 0.5f).SetEase(Ease::OutQuad));
    flight.Append(engine::tweens::Move(fish, land, fishLaunchDuration * 0.5f).SetEase(Ease::InQuad));
    flight.Insert(0.0f, engine::tweens::Rotate(fish, Vector3(0.0f, 0.0f, kFishSpin), fishLaunchDuration,
                                               engine::RotateMode::FullDifference)
                            .SetEase(Ease::Linear));
    flight.SetLink(gameObject());
}

// SetCatSprite always hides the smile, so the three pictures are switched here one by one.
void CatCoughLevelController::ShowSmile() {
    Show(catSprite1.get(), false);
    Show(catSprite2.get(), false);
    Show(catSmileSprite.get(), true);
    PlayGameplaySfx(completeSfxName);
    if (catRoot) PunchFromRest(catRoot.get(), 0.1f, 0.3f, 4);
}

void CatCoughLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::CatCough
