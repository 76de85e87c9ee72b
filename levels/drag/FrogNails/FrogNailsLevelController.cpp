/*
 * Lets the player drag nails onto their fingers and completes the level once all are placed.
 * Update turns the pointer into BeginDrag, a move and EndDrag, with the index in dragging linking
 * the three; a negative index means nothing is held. A hit in EndDrag marks and counts the nail at
 * once, while the snap tween is still to run. The last hit schedules TriggerComplete, which
 * announces the end in two stages.
 */
#include "levels/drag/FrogNails/FrogNailsLevelController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::FrogNails {

namespace {
constexpr float kPickRadiusSquared = 0.1225f;  // a radius of 0.35 world units
constexpr float kPickScaleSeconds = 0.12f;
constexpr float kDropScaleSeconds = 0.15f;
constexpr float kWinAfterSnap = 0.1f;  // seconds
}  // namespace

void FrogNailsLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void FrogNailsLevelController::Start() { cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly); }

void FrogNailsLevelController::Update() {
    if (Controller::Gated(isComplete)) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // A press over the interface starts no drag, and since dragging then stays negative, the hold
    // and release that follow are ignored too.
    if (pointer.down) {
        if (!Controller::OverInterface()) BeginDrag(GetWorld());
    } else if (pointer.held && dragging >= 0) {
        engine::Transform* t = nails[static_cast<size_t>(dragging)].transform.get();
        if (t) {
            const engine::Vector3 p = GetWorld() + dragOffset;
            // Only x and y follow the pointer; the nail keeps its own depth.
            t->SetPosition(engine::Vector3(p.x, p.y, t->position().z));
        }
    } else if (pointer.up && dragging >= 0) {
        EndDrag();
    }
}

engine::Vector3 FrogNailsLevelController::GetWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

// Takes the nearest unplaced nail within the pick radius, comparing squared distances to avoid the
// root. A nail 0.3 units away gives 0.09 and is picked; one 0.4 away gives 0.16, above 0.1225, and
// is not.
void FrogNailsLevelController::BeginDrag(engine::Vector3 p) {
    int best = -1;
    float bestSquared = kPickRadiusSquared;
    for (size_t i = 0; i < nails.size(); ++i) {
        const FrogNail& nail = nails[i];
        if (!nail.transform || nail.IsPlaced) continue;
        const engine::Vector2 d = engine::Vector2(nail.transform->position()) - engine::Vector2(p);
        const float squared = glm::dot(d, d);
        // The later nail wins a tie.
        if (squared <= bestSquared) {
            best = static_cast<int>(i);
            bestSquared = squared;
        }
    }
    if (best < 0) return;
    dragging = best;
    FrogNail& nail = nails[static_cast<size_t>(best)];
    // Keeping the offset from the press point stops the nail from jumping its centre to the
    // pointer on the first held frame.
    dragOffset = nail.transform->position() - p;
    PlayGameplaySfx(pickupSfxName);
    engine::tweens::Scale(nail.transform.get(), pickupScale, kPickScaleSeconds);
    nail.SetSortingOnTop();
}

void FrogNailsLevelController::EndDrag() {
    FrogNail& nail = nails[static_cast<size_t>(dragging)];
    // Cleared before any return below, so no outcome of the drop leaves a nail held.
    dragging = -1;
    engine::Transform* t = nail.transform.get();
    if (!t) return;
    // A nail without a finger gets the largest float as its distance and so counts as a miss; the
    // code after the check relies on targetSlot being set.
    const float distance = nail.targetSlot ? glm::distance(engine::Vector2(t->position()),
                                                           engine::Vector2(nail.targetSlot->position()))
                                           : std::numeric_limits<float>::max();
    // A drop at exactly snapDistance still snaps. A miss leaves the nail where it was released, at
    // scale 1 and in its former sorting order, ready to be picked again.
    if (distance > snapDistance) {
        PlayGameplaySfx(dropAnywhereSfxName);
        engine::tweens::Scale(t, 1.0f, kDropScaleSeconds);
        nail.RestoreSorting();
        return;
    }
    PlayGameplaySfx(dropOnTargetSfxName);
    // On its finger from the drop: a pick during the snap finds nothing to count again.
    nail.MarkPlaced();
    // Must come before the move tween starts, or it would end that one as well. It stops a pick-up
    // scale still running after a quick drop.
    engine::tweens::Kill(t);
    const engine::Ref<engine::Transform> piece(t), finger(nail.targetSlot);
    engine::tweens::Move(t, finger->position(), snapDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([piece, finger] {
            if (!piece || !finger) return;
            // Under the finger with zeroed local values, the nail sits exactly on it and follows
            // it from then on. Setting the scale to 1 here also undoes the pick-up scale, which
            // the snap does not tween.
            piece->SetParent(finger.get(), true);
            piece->SetLocalPosition(engine::Vector3(0.0f));
            piece->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            piece->SetLocalScale(engine::Vector3(1.0f));
        })
        .SetLink(t->gameObject());
    ++placedCount;
    // Compared with the whole list, so every entry needs a transform and a finger for the level to
    // complete.
    if (placedCount == static_cast<int>(nails.size())) {
        const engine::Ref<FrogNailsLevelController> self(this);
        // Waits out the last snap plus 0.1 s, so the nail is seated before the completion sound
        // plays.
        engine::tweens::DelayedCall(snapDuration + kWinAfterSnap, [self] {
            if (self) self->TriggerComplete();
        }).SetTarget(this).SetLink(gameObject());
    }
}

// The flag is set before anything is announced, so a repeated call does nothing and Update stops
// taking input. The sound, onLevelCompleteStarted and onDisableUI come at once; onLevelComplete
// follows after completeDelay.
void FrogNailsLevelController::TriggerComplete() {
    if (isComplete) return;
    isComplete = true;
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // The level's own wait, not the scheduled completion: the input gate stays as it is.
    engine::tweens::DelayedCall(completeDelay, [] { EventsManager::onLevelComplete(); })
        .SetTarget(this)
        .SetLink(gameObject());
}

// Time from the last drop to onLevelComplete, the sum of the two delayed calls above; it must
// change with them. A snapDuration of 0.3 and a completeDelay of 1 would give 1.4 s.
float FrogNailsLevelController::CompletionSeconds() const { return snapDuration + kWinAfterSnap + completeDelay; }

engine::GameObject* FrogNailsLevelController::HeldPiece() const {
    if (dragging < 0 || dragging >= static_cast<int>(nails.size())) return nullptr;
    const engine::Transform* t = nails[static_cast<size_t>(dragging)].transform.get();
    return t ? t->gameObject() : nullptr;
}

// Lists a move for each nail still to be placed, with its finger's position at the time of the
// call. A nail leaves the list at its drop, before its snap has finished.
std::vector<ControllerMove> FrogNailsLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    for (const FrogNail& nail : nails) {
        if (!nail.transform || !nail.targetSlot || nail.IsPlaced) continue;
        moves.push_back({engine::Ref<engine::GameObject>(nail.transform->gameObject()),
                         engine::Ref<engine::GameObject>(nail.targetSlot->gameObject()), nail.targetSlot->position()});
    }
    return moves;
}

// The index in dragging is not declared here, though dragOffset and placedCount are.
void FrogNailsLevelController::Describe(engine::Schema<FrogNailsLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("nails", &FrogNailsLevelController::nails);
    s.Field("pickupScale", &FrogNailsLevelController::pickupScale);
    s.Field("snapDuration", &FrogNailsLevelController::snapDuration);
    s.Field("completeDelay", &FrogNailsLevelController::completeDelay);
    s.Field("snapDistance", &FrogNailsLevelController::snapDistance);
    s.Field("pickupSfxName", &FrogNailsLevelController::pickupSfxName);
    s.Field("dropOnTargetSfxName", &FrogNailsLevelController::dropOnTargetSfxName);
    s.Field("dropAnywhereSfxName", &FrogNailsLevelController::dropAnywhereSfxName);
    s.Field("completeSfxName", &FrogNailsLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &FrogNailsLevelController::onLevelCompleteStarted);
    s.Field("cam", &FrogNailsLevelController::cam);
    s.Field("dragOffset", &FrogNailsLevelController::dragOffset);
    s.Field("placedCount", &FrogNailsLevelController::placedCount);
    s.Field("isComplete", &FrogNailsLevelController::isComplete);
}

}  // namespace Velmora::Trickset::FrogNails
