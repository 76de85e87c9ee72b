/*
 * Runs a level in which a swaying bottle lets a drop fall at each accepted press, and both dry
 * eyes must be hit. Start sets the sad face and the bottle's endless sway, then Update turns
 * presses into drops. The fall tween tests the eyes on its updates; a hit heals one eye, and the
 * second healed eye completes the level. The drop's active flag doubles as the "in flight" state,
 * while eyesHealed and isComplete hold the progress.
 */
#include "levels/tap/EyeDrops/EyeDropsLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::EyeDrops {

namespace {

using engine::Vector3;

constexpr float kNozzleDrop = 1.0f;          // world units below the bottle without a nozzle point
constexpr float kMissBelowView = 1.2f;       // world units
constexpr float kMissYWithoutCamera = -8.0f;
constexpr float kDropPunchSeconds = 0.16f;
constexpr int kDropPunchVibrato = 6;
constexpr float kEyePunch = 0.16f;
constexpr float kSpritePunchSeconds = 0.22f;
constexpr int kSpritePunchVibrato = 8;
constexpr float kGirlPunch = 0.08f;
constexpr float kGirlPunchSeconds = 0.3f;
constexpr int kGirlPunchVibrato = 6;
constexpr float kElasticity = 0.6f;

// An empty reference is skipped, so a scene may leave out any of these pictures. The whole game
// object is switched, not just the renderer.
void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->gameObject()->SetActive(shown);
}

// The handle is emptied after the kill, so a later kill through it can't refer to the old tween.
void KillAndForget(engine::TweenHandle& tween) {
    tween.Kill();
    tween = engine::TweenHandle();
}

}  // namespace

// The strings are the names the scene data uses, so renaming a member must not change its string.
// The healed flags and tween handles are runtime state and are left out; gameplayCamera is listed,
// but Start overwrites it.
void EyeDropsLevelController::Describe(engine::Schema<EyeDropsLevelController>& s) {
    using C = EyeDropsLevelController;
    s.Base<engine::Behaviour>();
    s.Field("girlRoot", &C::girlRoot);
    s.Field("dryEye1", &C::dryEye1);
    s.Field("dryEye2", &C::dryEye2);
    s.Field("cleanEye1", &C::cleanEye1);
    s.Field("cleanEye2", &C::cleanEye2);
    s.Field("sadEyebrows", &C::sadEyebrows);
    s.Field("happyEyebrows", &C::happyEyebrows);
    s.Field("sadMouth", &C::sadMouth);
    s.Field("happyMouth", &C::happyMouth);
    s.Field("leftEyeTarget", &C::leftEyeTarget);
    s.Field("rightEyeTarget", &C::rightEyeTarget);
    s.Field("eyeHitRadius", &C::eyeHitRadius);
    s.Field("bottleRoot", &C::bottleRoot);
    s.Field("bottleFrame1", &C::bottleFrame1);
    s.Field("bottleFrame2", &C::bottleFrame2);
    s.Field("bottleNozzlePoint", &C::bottleNozzlePoint);
    s.Field("dropRoot", &C::dropRoot);
    s.Field("bottleMoveRange", &C::bottleMoveRange);
    s.Field("bottleMoveDuration", &C::bottleMoveDuration);
    s.Field("bottleFrameSwapInterval", &C::bottleFrameSwapInterval);
    s.Field("dropFallDuration", &C::dropFallDuration);
    s.Field("dropStartPunch", &C::dropStartPunch);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxName", &C::interactSfxName);
    s.Field("dropInEyeSfxName", &C::dropInEyeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("isComplete", &C::isComplete);
    s.Field("gameplayCamera", &C::gameplayCamera);
}

void EyeDropsLevelController::Start() {
    gameplayCamera = Common::StepCamera(Common::CameraFallback::MainCamera);
    SetFace(false);
    SetEyeVisuals(false, false);
    // An active drop counts as one in flight, so it has to be hidden here or the first press would
    // be ignored.
    if (dropRoot) dropRoot->gameObject()->SetActive(false);
    StartBottleLoop();
}

// The sway repeats forever and, like the fall, isn't linked to a game object, so both are stopped
// here by hand.
void EyeDropsLevelController::OnDisable() { KillTweens(); }

void EyeDropsLevelController::Update() {
    if (isComplete || Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().down) TrySpawnDrop();
}

void EyeDropsLevelController::SetFace(bool isHappy) {
    Show(sadEyebrows, !isHappy);
    Show(sadMouth, !isHappy);
    Show(happyEyebrows, isHappy);
    Show(happyMouth, isHappy);
}

void EyeDropsLevelController::SetEyeVisuals(bool isLeftHealed, bool isRightHealed) {
    Show(dryEye1, !isLeftHealed);
    Show(cleanEye1, isLeftHealed);
    Show(dryEye2, !isRightHealed);
    Show(cleanEye2, isRightHealed);
}

// The authored x is the middle of the sway: with x 1 and a range of 4, the bottle jumps to -1 and
// then swings between -1 and 3. bottleMoveDuration is the time for one crossing, not for there and
// back.
void EyeDropsLevelController::StartBottleLoop() {
    if (!bottleRoot) return;
    engine::Transform* bottle = bottleRoot.get();
    const float x0 = bottle->localPosition().x;
    Vector3 start = bottle->localPosition();
    start.x = x0 - 0.5f * bottleMoveRange;
    bottle->SetLocalPosition(start);
    bottleMoveTween = engine::tweens::LocalMoveX(bottle, x0 + 0.5f * bottleMoveRange, bottleMoveDuration)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    if (bottleFrame1 && bottleFrame2) {
        Show(bottleFrame1, true);
        Show(bottleFrame2, false);
    }
}

void EyeDropsLevelController::KillTweens() {
    KillAndForget(bottleMoveTween);
    KillAndForget(bottleFrameTween);
    KillAndForget(dropTween);
}

void EyeDropsLevelController::TrySpawnDrop() {
    // One drop at a time: until the last one hits or misses, a press does nothing, not even play
    // the sound.
    if (!dropRoot || !bottleRoot || dropRoot->gameObject()->activeSelf()) return;
    PlayGameplaySfx(interactSfxName);
    PlayBottleSqueeze();
    engine::Transform* drop = dropRoot.get();
    drop->gameObject()->SetActive(true);
    // A hit can end the previous fall while its start punch is still running; that punch would go
    // on changing the scale reset below.
    engine::tweens::Kill(drop);
    const Vector3 from = bottleNozzlePoint ? bottleNozzlePoint->position()
                                           : bottleRoot->position() - Vector3(0.0f, kNozzleDrop, 0.0f);
    // The drop is put at z 0, and the hit test measures in three dimensions, so an eye target's z
    // uses up part of the hit radius.
    drop->SetPosition(Vector3(from.x, from.y, 0.0f));
    drop->SetLocalScale(Vector3(1.0f));
    engine::tweens::PunchScale(drop, Vector3(dropStartPunch), kDropPunchSeconds, kDropPunchVibrato, kElasticity);
    const engine::Ref<EyeDropsLevelController> self(this);
    // Just y is animated, so the drop keeps the x the bottle had at the press. Aiming is therefore
    // purely a matter of timing.
    dropTween = engine::tweens::MoveY(drop, GetDropMissY(), dropFallDuration)
                    .SetEase(engine::Ease::Linear)
                    .OnUpdate([self] {
                        if (self) self->CheckDropHit();
                    })
                    .OnComplete([drop = engine::Ref<engine::Transform>(drop)] {
                        // Reaching the bottom is a miss: hiding the drop lets the next press
                        // through.
                        if (drop) drop->gameObject()->SetActive(false);
                    });
}

void EyeDropsLevelController::PlayBottleSqueeze() {
    if (!bottleFrame1 || !bottleFrame2) return;
    // A swap still pending from an earlier press would end this squeeze too soon.
    bottleFrameTween.Kill();
    Show(bottleFrame1, false);
    Show(bottleFrame2, true);
    const engine::Ref<EyeDropsLevelController> self(this);
    bottleFrameTween = engine::tweens::DelayedCall(bottleFrameSwapInterval, [self] {
                           if (!self || self->isComplete) return;
                           Show(self->bottleFrame1, true);
                           Show(self->bottleFrame2, false);
                       }).SetLink(gameObject());
}

// The fall ends below the view's lower edge, so a miss leaves the screen before it is hidden. A
// camera at y 0 with orthographicSize 5 gives 0 - 5 - 1.2 = -6.2.
float EyeDropsLevelController::GetDropMissY() const {
    const engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    if (!camera) return kMissYWithoutCamera;
    return camera->transform()->position().y - camera->orthographicSize - kMissBelowView;
}

bool EyeDropsLevelController::IsEyeHit(Vector3 dropPosition, Vector3 eyePosition) const {
    return glm::distance(dropPosition, eyePosition) <= eyeHitRadius;
}

// Runs on updates of the fall. A healed eye is skipped, so a drop over it falls on, and the return
// after the left eye keeps one drop from healing both where the hit areas overlap.
void EyeDropsLevelController::CheckDropHit() {
    if (!dropRoot) return;
    const Vector3 drop = dropRoot->position();
    if (!eyesHealed[0] && leftEyeTarget && IsEyeHit(drop, leftEyeTarget->position())) {
        HealEye(0);
        return;
    }
    if (!eyesHealed[1] && rightEyeTarget && IsEyeHit(drop, rightEyeTarget->position())) HealEye(1);
}

// Index 0 is the left target with the eye 1 pictures, index 1 the right target with the eye 2
// pictures. The flag is set first, since the completion check at the end reads both.
void EyeDropsLevelController::HealEye(int index) {
    eyesHealed[static_cast<size_t>(index)] = true;
    PlayGameplaySfx(dropInEyeSfxName);
    const engine::Ref<engine::SpriteRenderer>& dry = index == 0 ? dryEye1 : dryEye2;
    const engine::Ref<engine::SpriteRenderer>& clean = index == 0 ? cleanEye1 : cleanEye2;
    Show(dry, false);
    Show(clean, true);
    if (clean) PunchSprite(clean->transform(), kEyePunch);
    // Ends the fall from inside its own update callback, so the same drop isn't tested against the
    // other eye. Hiding it then frees the bottle for the next press.
    KillAndForget(dropTween);
    if (dropRoot) dropRoot->gameObject()->SetActive(false);
    if (eyesHealed[0] && eyesHealed[1]) CompleteLevel();
}

void EyeDropsLevelController::PunchSprite(engine::Transform* target, float strength) {
    if (!target) return;
    // Stopping the old punch and returning to scale 1 keeps repeated punches from adding up. It
    // also means the picture's resting scale must be 1, as any other is overwritten.
    engine::tweens::Kill(target);
    target->SetLocalScale(Vector3(1.0f));
    engine::tweens::PunchScale(target, Vector3(strength), kSpritePunchSeconds, kSpritePunchVibrato, kElasticity);
}

void EyeDropsLevelController::CompleteLevel() {
    if (isComplete) return;
    // Set before the rest, so Update takes no more presses and a second call returns at once.
    isComplete = true;
    KillTweens();
    SetFace(true);
    if (girlRoot) {
        engine::Transform* girl = girlRoot.get();
        engine::tweens::Kill(girl);
        girl->SetLocalScale(Vector3(1.0f));
        engine::tweens::PunchScale(girl, Vector3(kGirlPunch), kGirlPunchSeconds, kGirlPunchVibrato, kElasticity);
    }
    // The scene's own listeners run at the start of the ending; the level's completion is
    // scheduled completeDelay later, which leaves time for the happy face and the girl's 0.3 s
    // punch.
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void EyeDropsLevelController::PlayGameplaySfx(const std::string& sfxName) const {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::EyeDrops
