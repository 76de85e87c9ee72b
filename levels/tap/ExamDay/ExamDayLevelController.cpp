/*
 * Runs a sleepy character that wakes after enough taps. Start finds the character and its neck
 * bone, stores their rest poses and gives each closed eye an endless droop loop; Update turns taps
 * on the character into head reactions and counts them. The last hit stops the loops, switches the
 * eyes, plays the wake punches and schedules the completion. Because the rest poses are stored, a
 * neck reaction can be cut short by the next tap and start again from rest.
 */
#include "levels/tap/ExamDay/ExamDayLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::ExamDay {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kTwitchShare1 = 0.65f;  // of the droop duration
constexpr float kTwitchShare2 = 0.55f;
constexpr float kRestShare = 0.35f;     // of the rest duration, before the eye opens back
constexpr float kWakeNeckPunch = 8.0f;  // degrees
constexpr float kWakeScalePunch = 0.12f;
constexpr float kNoNeckPunch = 0.05f;

}  // namespace

void ExamDayLevelController::EyeSlot::Describe(engine::Schema<EyeSlot>& s) {
    s.Field("eyeTarget", &EyeSlot::eyeTarget);
    s.Field("eyeClosedRenderer", &EyeSlot::eyeClosedRenderer);
    s.Field("eyeOpenRenderer", &EyeSlot::eyeOpenRenderer);
}

void ExamDayLevelController::Describe(engine::Schema<ExamDayLevelController>& s) {
    using C = ExamDayLevelController;
    s.Base<engine::Behaviour>();
    s.Field("characterRoot", &C::characterRoot);
    s.Field("characterRenderer", &C::characterRenderer);
    s.Field("hitsRequired", &C::hitsRequired);
    s.Field("neckBone", &C::neckBone);
    s.Field("reactionDuration", &C::reactionDuration);
    s.Field("headWobbleAngle", &C::headWobbleAngle);
    s.Field("headPushDistance", &C::headPushDistance);
    s.Field("eyeSlots", &C::eyeSlots);
    s.Field("sleepyEyeLoopDelay", &C::sleepyEyeLoopDelay);
    s.Field("sleepyEyeDroopDuration", &C::sleepyEyeDroopDuration);
    s.Field("sleepyEyeRestDuration", &C::sleepyEyeRestDuration);
    s.Field("sleepyEyeScale", &C::sleepyEyeScale);
    s.Field("sleepyEyeTwitchScale", &C::sleepyEyeTwitchScale);
    s.Field("wakeReactionDuration", &C::wakeReactionDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("hideEyelashesOnComplete", &C::hideEyelashesOnComplete);
    s.Field("hitSfxName", &C::hitSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

// ---- start ----

void ExamDayLevelController::Start() {
    cam = engine::Camera::main();
    ResolveCharacterReferences();
    if (characterRoot) {
        characterStartLocalPosition = characterRoot->localPosition();
        characterStartLocalScale = characterRoot->localScale();
        characterStartLocalRotation = characterRoot->localRotation();
        hasCharacterStartPose = true;
    }
    // This has to follow the resolving step, which may be what supplies the bone, and come before
    // a tap can move the neck.
    CacheNeckPose();
    for (size_t i = 0; i < eyeSlots.size(); ++i) {
        EyeSlot& slot = eyeSlots[i];
        if (slot.eyeClosedRenderer) {
            slot.eyeClosedRenderer->SetEnabled(true);
            StartSleepyEyeLoop(slot, static_cast<int>(i));
        }
        if (slot.eyeOpenRenderer) slot.eyeOpenRenderer->SetEnabled(false);
    }
}

// Fills in only what the scene data left empty. Without a Character child the controller's own
// transform becomes the root, so the lookups below have one to search from.
void ExamDayLevelController::ResolveCharacterReferences() {
    if (!characterRoot) {
        engine::Transform* child = transform()->Find("Character");
        characterRoot = child ? child : transform();
    }
    if (!characterRenderer) characterRenderer = characterRoot->GetComponent<engine::SpriteRenderer>();
    if (neckBone) return;
    // The rig names its bones: the neck, else the head on the torso, else the head.
    engine::Transform* rig = characterRoot->Find("Rig");
    if (!rig) return;
    engine::Transform* bone = rig->Find("NeckBone");
    if (!bone)
        if (engine::Transform* torso = rig->Find("TorsoBone")) bone = torso->Find("HeadBone");
    if (!bone) bone = rig->Find("HeadBone");
    // This may still be null; no neck pose is stored then, and hits punch the root's scale
    // instead.
    neckBone = bone;
}

void ExamDayLevelController::CacheNeckPose() {
    engine::Transform* bone = neckBone.get();
    if (!bone) return;
    neckStartPose = {bone->localPosition(), bone->localScale(), bone->localRotation()};
    hasNeckStartPose = true;
}

// ---- the sleepy eyes ----

Vector3 ExamDayLevelController::GetTopAnchoredPosition(const engine::SpriteRenderer* renderer, Vector3 startPosition,
                                                      float startScaleY, float targetScaleY) {
    const engine::Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
    // Without a sprite the height is unknown, so the position stays and the eye shrinks about its
    // pivot.
    if (!sprite) return startPosition;
    const float height = sprite->size().y;
    // Shrinking a sprite about its centre lowers the top edge by half of the lost height, so the
    // position rises by that much. A sprite 2 units high going from scale 1 to 0.6 moves up 0.4.
    return startPosition + Vector3(0.0f, (startScaleY - targetScaleY) * height * 0.5f, 0.0f);
}

// Position and scale share one duration and linear easing, so the top edge holds still during the
// move as well as at its ends. The slot must have a closed-eye renderer.
void ExamDayLevelController::AppendSleepyEyePose(EyeSlot& slot, engine::SequenceHandle& seq, Vector3 position,
                                                 Vector3 scale, float duration) {
    engine::Transform* eye = slot.eyeClosedRenderer->transform();
    seq.Append(engine::tweens::LocalMove(eye, position, duration).SetEase(Ease::Linear));
    seq.Join(engine::tweens::Scale(eye, scale, duration).SetEase(Ease::Linear));
}

void ExamDayLevelController::StartSleepyEyeLoop(EyeSlot& slot, int index) {
    // An eye caught in mid-droop returns to its stored pose before p and s are read; otherwise a
    // restart would take the drooped pose for the resting one.
    StopSleepyEyeLoop(slot);
    engine::SpriteRenderer* closed = slot.eyeClosedRenderer.get();
    engine::Transform* eye = closed->transform();
    const Vector3 p = eye->localPosition();
    const Vector3 s = eye->localScale();
    slot.closedEyeStartPosition = p;
    slot.closedEyeStartScale = s;
    SetAlpha(closed, 1.0f);
    // The droop and twitch scales multiply the eye's own scale, so eyes of different sizes droop
    // in proportion.
    const Vector3 droop(s.x * sleepyEyeScale.x, s.y * sleepyEyeScale.y, s.z);
    const Vector3 twitch(s.x * sleepyEyeTwitchScale.x, s.y * sleepyEyeTwitchScale.y, s.z);
    const Vector3 droopAt = GetTopAnchoredPosition(closed, p, s.y, droop.y);
    const Vector3 twitchAt = GetTopAnchoredPosition(closed, p, s.y, twitch.y);
    const float d = sleepyEyeDroopDuration, r = sleepyEyeRestDuration;
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendInterval(sleepyEyeLoopDelay * static_cast<float>(index));
    // With d and r both 1 s, the cycle is 1 s of droop, 2.4 s of twitches, 0.35 s of rest, 1 s of
    // opening and 1 s open: 5.75 s, plus the delay for the index.
    AppendSleepyEyePose(slot, seq, droopAt, droop, d);
    AppendSleepyEyePose(slot, seq, twitchAt, twitch, kTwitchShare1 * d);
    AppendSleepyEyePose(slot, seq, droopAt, droop, kTwitchShare1 * d);
    AppendSleepyEyePose(slot, seq, twitchAt, twitch, kTwitchShare2 * d);
    AppendSleepyEyePose(slot, seq, droopAt, droop, kTwitchShare2 * d);
    seq.AppendInterval(kRestShare * r);
    // Ending in the pose the cycle began with lets the restart pass without a jump.
    AppendSleepyEyePose(slot, seq, p, s, d);
    seq.AppendInterval(r);
    // Restart mode: the index delay comes back every cycle, so the eyes stay out of step.
    seq.SetLoops(-1, engine::LoopType::Restart);
    seq.SetLink(gameObject());
    slot.sleepySequence = seq;
}

// The tweens are killed before the pose is restored, or a running one could move the eye away
// again. Calling this on a slot whose loop is not running is expected: StartSleepyEyeLoop does so
// each time.
void ExamDayLevelController::StopSleepyEyeLoop(EyeSlot& slot) {
    slot.sleepySequence.Kill();
    slot.sleepySequence = engine::SequenceHandle();
    engine::SpriteRenderer* closed = slot.eyeClosedRenderer.get();
    if (!closed) return;
    engine::tweens::Kill(closed->transform());
    engine::tweens::Kill(closed);
    // A zero start scale is taken to mean that no pose has been stored, and the eye then stays as
    // it is.
    if (slot.closedEyeStartScale != Vector3(0.0f)) {
        closed->transform()->SetLocalPosition(slot.closedEyeStartPosition);
        closed->transform()->SetLocalScale(slot.closedEyeStartScale);
    }
    SetAlpha(closed, 1.0f);
}

void ExamDayLevelController::StopAllSleepyEyeLoops() {
    for (EyeSlot& slot : eyeSlots) StopSleepyEyeLoop(slot);
}

// ---- taps ----

void ExamDayLevelController::Update() {
    if (isComplete) return;
    if (Common::InputHeld()) return;
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    if (!IsCharacterHit(GetMouseWorld())) return;
    // The last hit gets its reaction too, but WakeUpAndComplete resets the neck at once and plays
    // the wake punch in its place.
    ReactToHit();
    ++hitCount;
    // With hitsRequired at 3 the third hit wakes the character. The count is checked only after a
    // hit, so a value of 0 still takes one tap.
    if (hitCount >= hitsRequired) WakeUpAndComplete();
}

Vector3 ExamDayLevelController::GetMouseWorld() const {
    const engine::Camera* c = cam.get();
    if (!c) return Vector3(0.0f);
    // The depth is the camera's distance from the z = 0 plane, for example 10 for a camera at z
    // -10.
    const float depth = std::abs(c->transform()->position().z);
    Vector3 p = c->ScreenToWorldPoint(Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = 0.0f;
    return p;
}

bool ExamDayLevelController::IsCharacterHit(Vector3 hitPoint) const {
    // The test uses the renderer's bounds, so a tap on a transparent corner of the picture counts
    // as a hit.
    return characterRenderer && characterRenderer->bounds().Contains(hitPoint);
}

void ExamDayLevelController::ReactToHit() {
    if (!characterRoot || !characterRenderer) return;
    PlayGameplaySfx(hitSfxName);
    ResetNeckReaction();
    AnimateHeadWobble();
}

// The shake turns the bone while the punch shifts it, so the two can run together without writing
// the same value. Without a bone the whole character pulses in scale.
void ExamDayLevelController::AnimateHeadWobble() {
    if (engine::Transform* bone = neckBone.get()) {
        engine::tweens::ShakeRotation(bone, reactionDuration, Vector3(0.0f, 0.0f, headWobbleAngle), 12, 65.0f, false, true);
        engine::tweens::PunchPosition(bone, Vector3(headPushDistance, 0.0f, 0.0f), reactionDuration, 6, 0.65f);
        return;
    }
    if (characterRoot) engine::tweens::PunchScale(characterRoot.get(), Vector3(kNoNeckPunch), reactionDuration, 6, 0.6f);
}

void ExamDayLevelController::ResetNeckReaction() {
    engine::Transform* bone = neckBone.get();
    // Without a stored pose there is nothing to go back to, so the bone is left alone.
    if (!bone || !hasNeckStartPose) return;
    engine::tweens::Kill(bone);
    bone->SetLocalPosition(neckStartPose.localPosition);
    bone->SetLocalScale(neckStartPose.localScale);
    bone->SetLocalRotation(neckStartPose.localRotation);
}

void ExamDayLevelController::ResetCharacterReaction() {
    engine::Transform* root = characterRoot.get();
    if (!root || !hasCharacterStartPose) return;
    engine::tweens::Kill(root);
    root->SetLocalPosition(characterStartLocalPosition);
    root->SetLocalScale(characterStartLocalScale);
    root->SetLocalRotation(characterStartLocalRotation);
}

void ExamDayLevelController::WakeUpAndComplete() {
    if (isComplete) return;
    // Set before the rest, so that Update ignores further taps and a second call returns at once.
    isComplete = true;
    StopAllSleepyEyeLoops();
    for (EyeSlot& slot : eyeSlots) {
        // Hiding the lashes switches off both eye pictures and the eye target; otherwise the open
        // eye simply takes the place of the closed one.
        if (hideEyelashesOnComplete) {
            if (slot.eyeTarget) slot.eyeTarget->gameObject()->SetActive(false);
            if (slot.eyeClosedRenderer) slot.eyeClosedRenderer->SetEnabled(false);
            if (slot.eyeOpenRenderer) slot.eyeOpenRenderer->SetEnabled(false);
        } else {
            if (slot.eyeClosedRenderer) slot.eyeClosedRenderer->SetEnabled(false);
            if (slot.eyeOpenRenderer) slot.eyeOpenRenderer->SetEnabled(true);
        }
    }
    ResetNeckReaction();
    if (neckBone)
        engine::tweens::PunchRotation(neckBone.get(), Vector3(0.0f, 0.0f, kWakeNeckPunch), wakeReactionDuration, 7, 0.65f);
    if (characterRoot)
        engine::tweens::PunchScale(characterRoot.get(), Vector3(kWakeScalePunch), wakeReactionDuration, 8, 0.65f)
            .SetEase(Ease::OutQuad);
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // The longer of the two times wins, so the wake punches can finish: a reaction of 0.5 s with a
    // delay of 0.3 s waits 0.5 s.
    EventsManager::ScheduleLevelComplete(this, std::max(wakeReactionDuration, completeDelay));
}

// Puts the eyes, neck and root back to their stored poses, so disabling in the middle of a
// reaction leaves nothing bent or scaled.
void ExamDayLevelController::OnDisable() {
    StopAllSleepyEyeLoops();
    ResetNeckReaction();
    ResetCharacterReaction();
}

void ExamDayLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

void ExamDayLevelController::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

}  // namespace Velmora::Trickset::ExamDay
