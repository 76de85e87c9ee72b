/*
 * Lets the player drag a scanner over suspects and reveals a gun once a suspect's scan point has
 * stayed in the scan window long enough. Update drives the drag: BeginDrag stores the offset to
 * the finger, MoveScanner applies it, UpdateScanning gathers dwell time, and EndDrag drops
 * unfinished scans. RevealGun counts the suspect, plays the effects and sends the gun off screen.
 * The last reveal leads to FinalizeLevelComplete, after the gun's exit if there is one to show,
 * and isComplete then stops further input.
 */
#include "levels/tap/HidingGun/HidingGunLevelController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::HidingGun {

namespace {
using Velmora::Core::AudioSources;
constexpr float kPickupPunch = 0.06f;
constexpr float kPickupSeconds = 0.22f;
const engine::Color kFlashRed{1.0f, 0.2f, 0.2f, 1.0f};
constexpr float kIndicatorPunch = 0.28f;
constexpr float kIndicatorPunchSeconds = 0.35f;
constexpr float kIndicatorFadeSeconds = 0.45f;
constexpr float kIndicatorFadeDelay = 0.1f;
constexpr int kRevealedOrder = 40;  // in front of every suspect
constexpr float kGunPunch = 0.16f;
}  // namespace

// Puts the suspect back to unscanned, with the masked gun showing and the revealed one hidden.
// Either sprite may be absent. The controller's scannedCount is not touched here.
void HidingGunSuspect::ResetRuntimeState() {
    scanned_ = false;
    dwell_ = 0.0f;
    if (maskedGun) maskedGun->gameObject()->SetActive(true);
    if (revealedGun) revealedGun->gameObject()->SetActive(false);
}

void HidingGunSuspect::Describe(engine::Schema<HidingGunSuspect>& s) {
    s.Field("scanPoint", &HidingGunSuspect::scanPoint);
    s.Field("maskedGun", &HidingGunSuspect::maskedGun);
    s.Field("revealedGun", &HidingGunSuspect::revealedGun);
}

void HidingGunLevelController::Describe(engine::Schema<HidingGunLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scanner", &HidingGunLevelController::scanner);
    s.Field("scanWindow", &HidingGunLevelController::scanWindow);
    s.Field("scannerIndicator", &HidingGunLevelController::scannerIndicator);
    s.Field("clampX", &HidingGunLevelController::clampX);
    s.Field("clampY", &HidingGunLevelController::clampY);
    s.Field("suspects", &HidingGunLevelController::suspects);
    s.Field("scanDwellDuration", &HidingGunLevelController::scanDwellDuration);
    s.Field("foundGunsCenterViewportPosition", &HidingGunLevelController::foundGunsCenterViewportPosition);
    s.Field("foundGunsExitViewportPosition", &HidingGunLevelController::foundGunsExitViewportPosition);
    s.Field("foundGunsCenterDuration", &HidingGunLevelController::foundGunsCenterDuration);
    s.Field("foundGunsExitDuration", &HidingGunLevelController::foundGunsExitDuration);
    s.Field("completeDelay", &HidingGunLevelController::completeDelay);
    s.Field("scannerPickupSfx", &HidingGunLevelController::scannerPickupSfx);
    s.Field("scanConfirmedSfx", &HidingGunLevelController::scanConfirmedSfx);
    s.Field("scanConfirmedRepeatCount", &HidingGunLevelController::scanConfirmedRepeatCount);
    s.Field("scanConfirmedRepeatInterval", &HidingGunLevelController::scanConfirmedRepeatInterval);
    s.Field("itemFoundSfx", &HidingGunLevelController::itemFoundSfx);
    s.Field("gunImpactSfx", &HidingGunLevelController::gunImpactSfx);
    s.Field("onLevelCompleteStarted", &HidingGunLevelController::onLevelCompleteStarted);
}

void HidingGunLevelController::Start() {
    const GameManager* game = GameManager::instance.get();
    // The game manager's camera comes first; the engine's main camera stands in when there is no
    // manager or it has none set.
    gameplayCamera = game && game->mainCamera ? game->mainCamera : engine::Ref<engine::Camera>(engine::Camera::main());
    for (HidingGunSuspect& suspect : suspects) suspect.ResetRuntimeState();
}

void HidingGunLevelController::Update() {
    // isComplete is set only when the last gun has left, so the scanner can still be dragged while
    // that gun is moving.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) BeginDrag();
    if (pointer.held && isDragging) {
        MoveScanner();
        UpdateScanning();
    }
    if (pointer.up) EndDrag();
}

// Projects the pointer onto the plane at this object's z. With the camera at z -10 and the object
// at 0, the depth passed is 10. Without a camera the result is the world origin.
engine::Vector3 HidingGunLevelController::GetWorldPoint() const {
    const engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f);
    const float z = transform()->position().z;
    const float depth = std::abs(camera->transform()->position().z - z);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = z;
    return p;
}

void HidingGunLevelController::BeginDrag() {
    engine::Transform* s = scanner.get();
    if (!s) return;
    // Keeping the offset stops the scanner from jumping to the finger: with the scanner at (1, 2)
    // and the press at (0.5, 1), the offset is (0.5, 1), and a finger at (2, 1) puts it at (2.5,
    // 2). A press anywhere starts the drag.
    dragOffset = s->position() - GetWorldPoint();
    isDragging = true;
    PlayGameplaySfx(scannerPickupSfx);
    // A punch cut short leaves the scale wherever it was, so the scale is set back to 1 before the
    // next punch builds on it.
    engine::tweens::Kill(s);
    s->SetLocalScale(engine::Vector3(1.0f));
    engine::tweens::PunchScale(s, engine::Vector3(kPickupPunch), kPickupSeconds, 5, 0.65f).SetLink(s->gameObject());
}

void HidingGunLevelController::MoveScanner() {
    engine::Transform* s = scanner.get();
    if (!s) return;
    const engine::Vector3 to = GetWorldPoint() + dragOffset;
    // In each clamp vector x is the lower limit and y the upper; std::clamp requires them in that
    // order. The scanner keeps its own z.
    s->SetPosition(engine::Vector3(std::clamp(to.x, clampX.x, clampX.y), std::clamp(to.y, clampY.x, clampY.y),
                                   s->position().z));
}

// Each suspect has its own timer, so several points inside the window gain time in the same frame.
void HidingGunLevelController::UpdateScanning() {
    const engine::Collider2D* window = scanWindow.get();
    if (!window) return;
    for (HidingGunSuspect& suspect : suspects) {
        if (suspect.IsScanned() || !suspect.scanPoint) continue;
        if (window->OverlapPoint(engine::Vector2(suspect.scanPoint->position()))) {
            suspect.AddDwell(engine::Time::deltaTime());
            if (suspect.DwellTime() >= scanDwellDuration) RevealGun(suspect);
        } else {
            // Dwell must be unbroken: with a duration of 0.5 s, 0.3 s inside followed by one frame
            // outside starts again from zero.
            suspect.ClearDwell();
        }
    }
}

void HidingGunLevelController::EndDrag() {
    isDragging = false;
    for (HidingGunSuspect& suspect : suspects)
        if (!suspect.IsScanned()) suspect.ClearDwell();
}

void HidingGunLevelController::PlayGameplaySfx(const std::string& sfxName) {
    // all_of is true for an empty range, so an empty name is skipped as well as a blank one. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    if (std::all_of(sfxName.begin(), sfxName.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlayOneShotSound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, sfxName,
                                1.0f);
}

// Called from inside UpdateScanning's loop with a reference into suspects, so nothing here may add
// or remove entries.
void HidingGunLevelController::RevealGun(HidingGunSuspect& suspect) {
    suspect.MarkScanned();
    ++scannedCount;
    PlayConfirmedScanBurst();
    PlayGameplaySfx(itemFoundSfx);
    PulseIndicator();
    if (suspect.maskedGun) suspect.maskedGun->gameObject()->SetActive(false);
    // Counted after the increment: with three suspects, the third reveal gives 3 >= 3. Only that
    // gun carries the completion callback.
    const bool last = scannedCount >= static_cast<int>(suspects.size());
    if (engine::SpriteRenderer* gun = suspect.revealedGun.get()) {
        gun->gameObject()->SetActive(true);
        gun->sortingOrder = kRevealedOrder;
        MoveGunToTopAndOut(gun, last ? std::function<void()>([this] { BeginCompleteAfterGunExit(); }) : nullptr);
    } else if (last && !isComplete) {
        // With no gun to show there is no exit to wait for, so the level finishes at once.
        isDragging = false;
        isComplete = true;
        FinalizeLevelComplete();
    }
}

void HidingGunLevelController::PlayConfirmedScanBurst() {
    // At least one beep plays and the gap is never negative: a count of 3 with an interval of 0.1
    // sounds at 0, 0.1 and 0.2 s.
    const int beeps = std::max(scanConfirmedRepeatCount, 1);
    const float gap = std::max(scanConfirmedRepeatInterval, 0.0f);
    PlayGameplaySfx(scanConfirmedSfx);
    for (int i = 1; i < beeps; ++i)
        engine::tweens::DelayedCall(static_cast<float>(i) * gap, [clip = scanConfirmedSfx] { PlayGameplaySfx(clip); })
            .SetLink(gameObject());
}

void HidingGunLevelController::PulseIndicator() {
    engine::SpriteRenderer* light = scannerIndicator.get();
    if (!light) return;
    engine::Transform* t = light->transform();
    // The colour tween targets the sprite and the punch its transform, so both are killed before a
    // second reveal restarts the flash.
    engine::tweens::Kill(light);
    engine::tweens::Kill(t);
    light->color = kFlashRed;
    t->SetLocalScale(engine::Vector3(1.0f));
    engine::tweens::PunchScale(t, engine::Vector3(kIndicatorPunch), kIndicatorPunchSeconds, 7, 0.7f).SetLink(gameObject());
    // The fade overlaps the punch: it starts at 0.1 s and ends at 0.55 s, while the punch is over
    // at 0.35 s.
    engine::tweens::ColorTo(light, engine::Color::white(), kIndicatorFadeSeconds)
        .SetDelay(kIndicatorFadeDelay)
        .SetLink(gameObject());
}

engine::Vector3 HidingGunLevelController::GetViewportWorldPosition(engine::Vector2 viewportPosition, float z) const {
    const engine::Camera* camera = gameplayCamera ? gameplayCamera.get() : engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f, 0.0f, z);
    const float depth = std::abs(camera->transform()->position().z - z);
    engine::Vector3 p = camera->ViewportToWorldPoint(engine::Vector3(viewportPosition, depth));
    p.z = z;
    return p;
}

void HidingGunLevelController::MoveGunToTopAndOut(engine::SpriteRenderer* gun, std::function<void()> onComplete) {
    if (!gun) {
        // The callback still runs without a gun, so a completion that waits on it is not lost.
        if (onComplete) onComplete();
        return;
    }
    engine::Transform* t = gun->transform();
    engine::tweens::Kill(t);
    // Read before the gun is moved, so both viewport points are placed at the gun's own depth.
    const float z = t->position().z;
    t->SetPosition(GetViewportWorldPosition(foundGunsCenterViewportPosition, z));
    t->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    const std::string impact = gunImpactSfx;
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::PunchScale(t, engine::Vector3(kGunPunch), foundGunsCenterDuration, 5, 0.55f));
    seq.AppendCallback([impact] { PlayGameplaySfx(impact); });
    // The exit point is worked out now, while the sequence is being built, so later camera
    // movement does not change it.
    seq.Append(engine::tweens::Move(t, GetViewportWorldPosition(foundGunsExitViewportPosition, z), foundGunsExitDuration)
                   .SetEase(engine::Ease::InQuad));
    // Appended last, so completion begins only after the punch and the exit move have both
    // finished.
    if (onComplete) seq.AppendCallback(std::move(onComplete));
    seq.SetLink(gameObject());
}

void HidingGunLevelController::BeginCompleteAfterGunExit() {
    if (isComplete) return;
    // Once isComplete is set Update returns early and cannot reach EndDrag, so the drag is closed
    // here.
    isDragging = false;
    isComplete = true;
    FinalizeLevelComplete();
}

// Both callers set isComplete first, which keeps this to one run. Listeners are told before the UI
// is disabled and the delayed completion is scheduled.
void HidingGunLevelController::FinalizeLevelComplete() {
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

}  // namespace Velmora::Trickset::HidingGun
