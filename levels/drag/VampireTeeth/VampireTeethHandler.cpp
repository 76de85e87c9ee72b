/*
 * Turns finger movement into the downward slide of one tooth at a time, and ends the level when
 * the whole list is completed. Update reads the fingers, TryBeginDrag stores the grabbed tooth in
 * activeTooth, and UpdateDrag or EndDrag hands it to CompleteActiveTooth. That starts the glide,
 * whose end runs FinishTooth and the win test. isCompletingTooth blocks input between the two. The
 * drag loop is steered separately by a playing flag, a pending-stop flag and the time of the last
 * downward move.
 */
#include "levels/drag/VampireTeeth/VampireTeethHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/common/TouchFirstInput.h"

namespace Velmora::Trickset::VampireTeeth {

namespace {
// With a snap distance of zero, a dragged tooth would have to match the target's Y exactly to
// count as arrived.
constexpr float kLeastSnapDistance = 0.001f;  // world units
constexpr float kLeastDownwardMove = 0.001f;  // world units in one drag frame that count as moving
}  // namespace

void VampireTeethHandler::Describe(engine::Schema<VampireTeethHandler>& s) {
    using H = VampireTeethHandler;
    s.Base<engine::Behaviour>();
    s.Field("teeth", &H::teeth);
    s.Field("snapDuration", &H::snapDuration);
    s.Field("snapEase", &H::snapEase);
    s.Field("dragAudioSource", &H::dragAudioSource);
    s.Field("dragSoundName", &H::dragSoundName);
    s.Field("loopDragSound", &H::loopDragSound);
    s.Field("dragSoundStopDelay", &H::dragSoundStopDelay);
    s.Field("completionAudioSource", &H::completionAudioSource);
    s.Field("completionSoundName", &H::completionSoundName);
    s.Field("completionVolume", &H::completionVolume);
    s.Field("completeLevelWhenAllPlaced", &H::completeLevelWhenAllPlaced);
    s.Field("levelCompleteDelay", &H::levelCompleteDelay);
    s.Field("onAllTeethPlaced", &H::onAllTeethPlaced);
    s.Field("activeFingerId", &H::activeFingerId);
    s.Field("activePointerStartY", &H::activePointerStartY);
    s.Field("activeToothStartY", &H::activeToothStartY);
    s.Field("isCompletingTooth", &H::isCompletingTooth);
    s.Field("allTeethCompleted", &H::allTeethCompleted);
    s.Field("isDragSoundPlaying", &H::isDragSoundPlaying);
    s.Field("isDragSoundStopPending", &H::isDragSoundStopPending);
    s.Field("lastDragSoundMoveTime", &H::lastDragSoundMoveTime);
}

void VampireTeethHandler::Awake() {
    // The settings' lower bounds hold whatever the scene data wrote.
    snapDuration = std::max(snapDuration, 0.0f);
    dragSoundStopDelay = std::max(dragSoundStopDelay, 0.0f);
    completionVolume = std::max(completionVolume, 0.0f);
    levelCompleteDelay = std::max(levelCompleteDelay, 0.0f);
    for (ToothItem& tooth : teeth) {
        tooth.snapDistance = std::max(tooth.snapDistance, kLeastSnapDistance);
        // The start position has to be taken before any drag, since it bounds the later moves.
        tooth.Cache();
    }
    Rail::CheckPieces(
        *gameObject(), "VampireTeethHandler.teeth", teeth.size(), [this](size_t i) { return bool(teeth[i].movableTransform); },
        [this](size_t i) { return bool(teeth[i].targetPoint); }, "movableTransform", "targetPoint");
}

void VampireTeethHandler::Update() {
    // The loop is cut without its delay here, and no finger is read in such a frame.
    if (Common::InputHeld() || allTeethCompleted) {
        StopDragSound(true);
        return;
    }
    // No new tooth can be grabbed while one glides, so there is a single glide at a time.
    if (!isCompletingTooth) HandleInput();
    // The loop outlives short pauses of the finger: with the last move at 10.00 and a delay of
    // 0.12, it stops in the first frame at or after 10.12.
    if (isDragSoundPlaying && isDragSoundStopPending &&
        engine::Time::time() - lastDragSoundMoveTime >= dragSoundStopDelay)
        StopDragSound(false);
}

// Killing the glides means FinishTooth may not come, so isCompletingTooth is reset by hand; left
// set, it would keep Update from reading input after the handler is enabled again.
void VampireTeethHandler::OnDisable() {
    StopDragSound(true);
    ClearActiveTooth();
    for (ToothItem& tooth : teeth) tooth.KillTweens();
    isCompletingTooth = false;
}

engine::Camera* VampireTeethHandler::InputCamera() const { return Common::StepCamera(); }

bool VampireTeethHandler::TryGetWorldPoint(engine::Vector2 screenPosition, engine::Vector3& worldPoint) const {
    return Rail::PointerWorld(screenPosition, worldPoint);
}

void VampireTeethHandler::HandleInput() { Rail::ReadFingers(*this); }

void VampireTeethHandler::TryBeginDrag(engine::Vector2 screenPosition, int fingerId) {
    // The tooth already held keeps its finger; a second press changes nothing.
    if (activeTooth >= 0) return;
    engine::Vector3 world;
    if (!TryGetWorldPoint(screenPosition, world)) return;
    const int picked = FindTooth(world);
    if (picked < 0) return;
    ToothItem& tooth = teeth[static_cast<size_t>(picked)];
    activeTooth = picked;
    activeFingerId = fingerId;
    // Both heights at the grab are kept so that the drag is relative: the tooth does not jump to
    // the pointer when it is picked off centre.
    activePointerStartY = world.y;
    activeToothStartY = tooth.CurrentY();
    tooth.KillTweens();
}

int VampireTeethHandler::FindTooth(engine::Vector3 worldPosition) const {
    // The later tooth in the list lies on top.
    for (int i = static_cast<int>(teeth.size()) - 1; i >= 0; --i)
        if (teeth[static_cast<size_t>(i)].CanBePicked(worldPosition)) return i;
    return -1;
}

// The tooth follows the pointer's change since the grab. Grabbed with the pointer at 3.0 and the
// tooth at 2.0, a pointer at 2.4 asks for 1.4, while one at 3.5 asks for 2.0. Moving the finger
// back up raises the tooth again, as far as its grab height.
void VampireTeethHandler::UpdateDrag(engine::Vector2 screenPosition) {
    if (activeTooth < 0) return;
    engine::Vector3 world;
    if (!TryGetWorldPoint(screenPosition, world)) return;
    ToothItem& tooth = teeth[static_cast<size_t>(activeTooth)];
    const float before = tooth.CurrentY();
    // Only down from the grab: a finger above the grab point keeps the tooth at its grab height.
    tooth.MoveToY(activeToothStartY + std::min(world.y - activePointerStartY, 0.0f));
    // A still or rising tooth only asks for the loop to stop; the next downward move withdraws
    // that request.
    if (before - tooth.CurrentY() > kLeastDownwardMove) PlayDragSoundIfNeeded();
    else if (isDragSoundPlaying) isDragSoundStopPending = true;
    // Arrival is tested in the same frame as the move, so the glide starts while the finger is
    // still down.
    if (tooth.HasReachedTarget()) CompleteActiveTooth(true);
}

void VampireTeethHandler::EndDrag() {
    StopDragSound(true);
    // A tooth let go anywhere glides onto its target.
    if (activeTooth >= 0) CompleteActiveTooth(false);
    else ClearActiveTooth();
}

// Called with true when a drag reaches the target and with false on release. The first lets a
// running loop fade out by its delay and adds a one-shot; the second starts the loop afresh for
// the glide, and FinishTooth stops it.
void VampireTeethHandler::CompleteActiveTooth(bool delayDragSoundStop) {
    if (activeTooth < 0 || isCompletingTooth) return;
    ToothItem& tooth = teeth[static_cast<size_t>(activeTooth)];
    // Set before the glide starts, so a second call returns at the guard above.
    isCompletingTooth = true;
    if (delayDragSoundStop) {
        if (isDragSoundPlaying) isDragSoundStopPending = true;
        Rail::PlayOneShot(dragAudioSource, dragSoundName);
    } else {
        // The loop sounds through the glide after a release.
        StopDragSound(true);
        PlayDragSoundIfNeeded();
    }
    // The grab is forgotten now, but the tooth reference taken above still serves the glide.
    ClearActiveTooth();
    const bool released = !delayDragSoundStop;
    // CanBePicked admits only ready teeth, so this covers a transform or target lost during the
    // drag: the tooth is finished at once, without a glide.
    if (!tooth.IsReady()) {
        tooth.Complete();
        FinishTooth(released);
        return;
    }
    // ToothItem::Complete runs ahead of this callback, so the win test in FinishTooth already
    // counts this tooth.
    tooth.SnapToTarget(snapDuration, snapEase, [self = engine::Ref<VampireTeethHandler>(this), released] {
        if (self) self->FinishTooth(released);
    });
}

void VampireTeethHandler::FinishTooth(bool stopDragSound) {
    if (stopDragSound) StopDragSound(true);
    isCompletingTooth = false;
    TryFinishLevel();
}

void VampireTeethHandler::ClearActiveTooth() {
    activeTooth = -1;
    activeFingerId = Common::kMouseFinger;
    activePointerStartY = 0.0f;
    activeToothStartY = 0.0f;
}

// An empty list does not win.
void VampireTeethHandler::TryFinishLevel() {
    if (allTeethCompleted || teeth.empty()) return;
    if (std::any_of(teeth.begin(), teeth.end(), [](const ToothItem& tooth) { return !tooth.isCompleted; })) return;
    // Set before the event is raised, so a listener that leads back here cannot complete the level
    // twice.
    allTeethCompleted = true;
    PlayCompletionSound();
    onAllTeethPlaced.Invoke();
    // The sound and the event have already gone out; the setting withholds only the completion
    // request.
    if (!completeLevelWhenAllPlaced) return;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, levelCompleteDelay);
}

void VampireTeethHandler::PlayCompletionSound() {
    Rail::PlayOneShot(completionAudioSource, completionSoundName, completionVolume);
}

// While the loop plays, a call just cancels a pending stop and renews the move time. When nothing
// could be started, the time stays as it was and the next downward move tries again.
void VampireTeethHandler::PlayDragSoundIfNeeded() {
    if (isDragSoundPlaying || dragSoundName.find_first_not_of(" \t") == std::string::npos) {
        isDragSoundStopPending = false;
    } else {
        // Without the sound service, or with the channel busy, nothing starts.
        if (!Rail::PlayLoop(dragAudioSource, dragSoundName, loopDragSound)) return;
        isDragSoundPlaying = true;
        isDragSoundStopPending = false;
    }
    lastDragSoundMoveTime = engine::Time::time();
}

// Unforced, a stop that comes before the delay has run out is only marked as pending, and Update
// carries it out later. Forced, it takes effect at once.
void VampireTeethHandler::StopDragSound(bool force) {
    if (!isDragSoundPlaying) {
        isDragSoundStopPending = false;
        return;
    }
    if (!force && engine::Time::time() - lastDragSoundMoveTime < dragSoundStopDelay) {
        isDragSoundStopPending = true;
        return;
    }
    Common::StopGameplaySfx(dragAudioSource);
    isDragSoundPlaying = false;
    isDragSoundStopPending = false;
}

// The offset is signed: a tooth at 2.0 with its target at 0.5 yields -1.5. Finished teeth are left
// out, so the list shrinks as the level goes on.
std::vector<RailSlide> VampireTeethHandler::RemainingSlides() const {
    std::vector<RailSlide> slides;
    for (const ToothItem& tooth : teeth) {
        if (tooth.isCompleted || !tooth.IsReady()) continue;
        slides.push_back({engine::Ref<engine::GameObject>(tooth.movableTransform->gameObject()),
                          engine::Vector2(0.0f, tooth.TargetY() - tooth.CurrentY())});
    }
    return slides;
}

}  // namespace Velmora::Trickset::VampireTeeth
