/*
 * Turns sideways pointer travel into a lean of the tower pivot, one frame at a time, until a drag
 * ends in one of two tweens. The snap goes to the target lean and on to the flash and the
 * scheduled completion; the spring goes back to upright and opens input again. While a finger
 * drags, `currentAngle` leads and the pivot follows; during a tween the pivot moves alone and
 * `currentAngle` catches up in the completion callback. `isAnimating` and `isComplete` keep Update
 * out meanwhile.
 */
#include "levels/rotate/PisaTower/PisaTowerLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::PisaTower {

namespace {
constexpr float kClipVolume = 0.85f;
constexpr float kCreakVolume = 0.4f;
constexpr float kFlashAlpha = 0.85f;
constexpr float kLeastMove = 0.0001f;  // world units of pointer x that count as a move
}  // namespace

void PisaTowerLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) {
        audioSource->playOnAwake = false;
        audioSource->loop = false;
    }
    if (!towerPivot || !towerHitArea)
        engine::LogError("{}: PisaTowerLevelController needs towerPivot and towerHitArea; the tower stays upright",
                         gameObject()->name);
    if (towerPivot) {
        currentAngle = towerPivot->localEulerAngles().z;
        // Brings the angle into the signed range the limits use: 348 becomes -12. Left at 348, the
        // first drag step would be clamped to `minAngle` and the tower would jump.
        if (currentAngle > 180.0f) currentAngle -= 360.0f;
    }
    if (flashRenderer) {
        // A flash without a sprite of its own gets the plain white one; it stays inactive until
        // TakePhoto.
        if (!flashRenderer->sprite) flashRenderer->SetSprite(engine::Sprite::White());
        flashRenderer->SetAlpha(0.0f);
        flashRenderer->gameObject()->SetActive(false);
    }
    for (const auto& cloud : clouds) {
        if (!cloud) continue;
        engine::tweens::MoveX(cloud.get(), cloud->position().x + cloudDriftDistance, cloudDriftDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Projects onto the same plane as the press in Update, so the two x values that Drag subtracts are
// comparable.
float PisaTowerLevelController::MouseWorldX() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ControllerPlane, transform()).x;
}

void PisaTowerLevelController::Update() {
    if (!towerPivot || !towerHitArea) return;
    if (isComplete || isAnimating || Controller::Gated(false) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        const engine::Vector3 world =
            Controller::PointerWorld(cam.get(), Controller::PointerPlane::ControllerPlane, transform());
        if (!towerHitArea->OverlapPoint(engine::Vector2(world))) return;
        // Seeds the x that Drag measures from; otherwise the first step would span the distance
        // from the previous drag's last position.
        lastMouseX = world.x;
        correctSwipeDistance = 0.0f;
        isDragging = true;
        hasPlayedDragSfx = false;
    } else if (pointer.held && isDragging) {
        Drag(MouseWorldX());
    } else if (pointer.up && isDragging) {
        Release();
    }
}

// One frame of a drag. Travel toward the target adds up in pointer units, not degrees: with the
// default settings 0.15 units to the right lean the tower only 0.15 * 8 = 1.2 degrees, and the
// snap tween covers the rest of the way to -12.
void PisaTowerLevelController::Drag(float x) {
    const float dx = x - lastMouseX;
    // Moves on even when the step is then dropped as too small, so tiny steps do not add up to a
    // move.
    lastMouseX = x;
    if (std::fabs(dx) <= kLeastMove) return;
    const float before = currentAngle;
    // The clamp needs its lower bound first, and that is `maxAngle` (-22 by default), with
    // `minAngle` (4) as the upper one. The minus sign makes a move to the right lower the angle.
    currentAngle = std::clamp(currentAngle - dx * dragSensitivity, maxAngle, minAngle);
    SetPivotAngle(currentAngle);
    // The creak waits for a real change of lean, so pushing against a limit stays silent.
    if (currentAngle != before && dragClip && !hasPlayedDragSfx) {
        hasPlayedDragSfx = true;
        Common::PlayOnOwnSource(audioSource.get(), dragClip.shared(), kCreakVolume);
    }
    const float toTarget = targetAngle - currentAngle;
    const float dxSign = dx >= 0.0f ? 1.0f : -1.0f;
    // Moving right lowers the angle, so a negative `toTarget` asks for a positive `dx`: from 0 to
    // -12 the finger must go right. Within the tolerance either direction counts.
    const bool toward = std::fabs(toTarget) <= angleTolerance || dxSign == (toTarget < 0.0f ? 1.0f : -1.0f);
    if (!toward) {
        // A step the wrong way starts the count over, so the required travel has to come in one
        // run.
        correctSwipeDistance = 0.0f;
        return;
    }
    correctSwipeDistance += std::fabs(dx);
    if (correctSwipeDistance >= minCorrectSwipeDistance) {
        EndDrag();
        SnapToTarget();
    }
}

void PisaTowerLevelController::EndDrag() {
    isDragging = false;
    hasPlayedDragSfx = false;
}

void PisaTowerLevelController::Release() {
    EndDrag();
    correctSwipeDistance = 0.0f;
    // With the defaults, -10 is 2 degrees off the target and snaps, while -9 is 3 off and springs
    // back. A press released without moving the upright tower also takes the spring path, clip
    // included.
    if (std::fabs(currentAngle - targetAngle) <= angleTolerance) SnapToTarget();
    else SpringBack();
}

// Leaves `isAnimating` set when the tween ends, so no new drag can begin between the snap and the
// completion.
void PisaTowerLevelController::SnapToTarget() {
    isAnimating = true;
    PlayClip(snapClip);
    const engine::Ref<PisaTowerLevelController> self(this);
    engine::tweens::LocalRotate(towerPivot.get(), engine::Vector3(0.0f, 0.0f, targetAngle), snapDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            // The tween runs on the pivot, not on this controller, so the callback checks that the
            // controller still exists.
            if (!self) return;
            self->currentAngle = self->targetAngle;
            self->TakePhoto();
        });
}

// Returns to a lean of 0, whatever angle the pivot had at Start.
void PisaTowerLevelController::SpringBack() {
    isAnimating = true;
    PlayClip(springClip);
    const engine::Ref<PisaTowerLevelController> self(this);
    engine::tweens::LocalRotate(towerPivot.get(), engine::Vector3(0.0f), springBackDuration)
        .SetEase(engine::Ease::OutElastic)
        .OnComplete([self] {
            if (!self) return;
            // Matched to the pivot before input reopens, so the next drag continues from the angle
            // on screen.
            self->currentAngle = 0.0f;
            self->isAnimating = false;
        });
}

void PisaTowerLevelController::TakePhoto() {
    if (humanRoot) engine::tweens::PunchScale(humanRoot.get(), engine::Vector3(0.1f, 0.1f, 0.1f), 0.3f, 4, 0.6f);
    if (flashRenderer) {
        engine::SpriteRenderer* flash = flashRenderer.get();
        flash->SetAlpha(0.0f);
        flash->gameObject()->SetActive(true);
        const engine::Ref<engine::GameObject> flashObject(flash->gameObject());
        // The rise takes 40% of `flashDuration` and the fade 60%: 0.072 s and 0.108 s of the
        // default 0.18. The sequence is targeted at the renderer, the same object OnDestroy passes
        // to Kill.
        engine::tweens::Sequence()
            .Append(engine::tweens::Fade(flash, kFlashAlpha, flashDuration * 0.4f))
            .Append(engine::tweens::Fade(flash, 0.0f, flashDuration * 0.6f))
            .AppendCallback([flashObject] {
                if (flashObject) flashObject->SetActive(false);
            })
            .SetTarget(flash)
            .SetLink(flash->gameObject());
    }
    PlayClip(photoClip);
    isComplete = true;
    // This flag is shared beyond the level, and nothing in this class turns it off again.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void PisaTowerLevelController::PlayClip(const engine::AssetRef<engine::AudioClip>& clip) {
    Common::PlayOnOwnSource(audioSource.get(), clip.shared(), kClipVolume);
}

// Needs a pivot; Update's guard ensures one before Drag gets here. Local x and y rotation are set
// to zero.
void PisaTowerLevelController::SetPivotAngle(float angle) {
    towerPivot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
}

// The tweens act on other objects, which may outlive this controller, so each possible target is
// stopped here.
void PisaTowerLevelController::OnDestroy() {
    if (towerPivot) engine::tweens::Kill(towerPivot.get());
    if (humanRoot) engine::tweens::Kill(humanRoot.get());
    if (flashRenderer) engine::tweens::Kill(flashRenderer.get());
    for (const auto& cloud : clouds)
        if (cloud) engine::tweens::Kill(cloud.get());
}

// Run state is registered beside the settings. Start replaces `cam` and `audioSource`, and
// `currentAngle` too when there is a pivot, whatever the data held.
void PisaTowerLevelController::Describe(engine::Schema<PisaTowerLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("towerPivot", &PisaTowerLevelController::towerPivot);
    s.Field("towerHitArea", &PisaTowerLevelController::towerHitArea);
    s.Field("targetAngle", &PisaTowerLevelController::targetAngle);
    s.Field("angleTolerance", &PisaTowerLevelController::angleTolerance);
    s.Field("minAngle", &PisaTowerLevelController::minAngle);
    s.Field("maxAngle", &PisaTowerLevelController::maxAngle);
    s.Field("dragSensitivity", &PisaTowerLevelController::dragSensitivity);
    s.Field("minCorrectSwipeDistance", &PisaTowerLevelController::minCorrectSwipeDistance);
    s.Field("snapDuration", &PisaTowerLevelController::snapDuration);
    s.Field("springBackDuration", &PisaTowerLevelController::springBackDuration);
    s.Field("clouds", &PisaTowerLevelController::clouds);
    s.Field("cloudDriftDistance", &PisaTowerLevelController::cloudDriftDistance);
    s.Field("cloudDriftDuration", &PisaTowerLevelController::cloudDriftDuration);
    s.Field("humanRoot", &PisaTowerLevelController::humanRoot);
    s.Field("flashRenderer", &PisaTowerLevelController::flashRenderer);
    s.Field("flashDuration", &PisaTowerLevelController::flashDuration);
    s.Field("dragClip", &PisaTowerLevelController::dragClip);
    s.Field("snapClip", &PisaTowerLevelController::snapClip);
    s.Field("springClip", &PisaTowerLevelController::springClip);
    s.Field("photoClip", &PisaTowerLevelController::photoClip);
    s.Field("completeDelay", &PisaTowerLevelController::completeDelay);
    s.Field("cam", &PisaTowerLevelController::cam);
    s.Field("audioSource", &PisaTowerLevelController::audioSource);
    s.Field("isDragging", &PisaTowerLevelController::isDragging);
    s.Field("isAnimating", &PisaTowerLevelController::isAnimating);
    s.Field("isComplete", &PisaTowerLevelController::isComplete);
    s.Field("currentAngle", &PisaTowerLevelController::currentAngle);
    s.Field("lastMouseX", &PisaTowerLevelController::lastMouseX);
    s.Field("correctSwipeDistance", &PisaTowerLevelController::correctSwipeDistance);
    s.Field("hasPlayedDragSfx", &PisaTowerLevelController::hasPlayedDragSfx);
}

}  // namespace Velmora::Trickset::PisaTower
