/*
 * Turns the primary pointer into vertical drags of a list of handles and completes the level once
 * they all rest on their targets. Update picks on press, moves while held and releases on up, with
 * draggedHandle (-1 for none) carrying the pick from step to step. A release near enough starts a
 * glide, and the end of that glide, not the release, locks the handle and tests for completion.
 * Cancelling drops the pick and the loop sound but leaves the handle where it is.
 */
#include "levels/drag/BagHandles/BagHandlesDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/service/ServiceManager.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::BagHandles {

namespace {
// Far tighter than snapDistance: with the default 0.5, a handle 0.3 away is close enough to snap,
// yet counts as placed only once the glide has brought it in.
constexpr float kPlacedDistance = 0.01f;  // world units from its target at which a handle counts as on it
bool Blank(const std::string& name) { return name.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void BagHandlesDrag::Describe(engine::Schema<BagHandlesDrag>& s) {
    using H = BagHandlesDrag;
    s.Base<engine::Behaviour>();
    s.Field("handles", &H::handles);
    s.Field("snapDistance", &H::snapDistance);
    s.Field("snapDuration", &H::snapDuration);
    s.Field("dragStartThreshold", &H::dragStartThreshold);
    s.Field("lockAtTarget", &H::lockAtTarget);
    s.Field("dragSfxName", &H::dragSfxName);
    s.Field("placedSfxName", &H::placedSfxName);
    s.Field("completeDelay", &H::completeDelay);
    s.Field("completeSfxName", &H::completeSfxName);
    s.Field("onLevelCompleteStarted", &H::onLevelCompleteStarted);
    s.Field("dragStartPointerY", &H::dragStartPointerY);
    s.Field("hasDragStarted", &H::hasDragStarted);
    s.Field("isDragSfxPlaying", &H::isDragSfxPlaying);
    s.Field("isComplete", &H::isComplete);
}

// A slot lacking either reference never satisfies Placed, so CheckLevelComplete cannot pass while
// one is in the list; the two tests tell by index which reference is set.
void BagHandlesDrag::Awake() {
    Rail::CheckPieces(
        *gameObject(), "BagHandlesDrag.handles", handles.size(), [this](size_t i) { return bool(handles[i].handleTransform); },
        [this](size_t i) { return bool(handles[i].targetTransform); }, "handleTransform", "targetTransform");
}

void BagHandlesDrag::Update() {
    if (isComplete || Common::InputHeld()) {
        CancelDrag();
        return;
    }
    if (!Common::StepCamera()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (EventsManager::IsPointerOverUI()) return;
        TryPickHandle(GetWorldPoint());
    }
    if (pointer.held && draggedHandle >= 0) DragHandle(GetWorldPoint());
    if (pointer.up && draggedHandle >= 0) ReleaseHandle();
}

void BagHandlesDrag::OnDisable() { CancelDrag(); }

engine::Vector3 BagHandlesDrag::GetWorldPoint() const {
    engine::Camera* camera = Common::StepCamera();
    const float levelZ = transform()->position().z;
    if (!camera) return engine::Vector3(0.0f, 0.0f, levelZ);
    // x and y are measured on the level's plane, camera z -10 and level z 0 giving depth 10; only
    // the returned z comes from the held handle.
    const float depth = std::fabs(camera->transform()->position().z - levelZ);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    const BagHandleSlot* held = draggedHandle >= 0 ? &handles[static_cast<size_t>(draggedHandle)] : nullptr;
    p.z = held && held->handleTransform ? held->handleTransform->position().z : levelZ;
    return p;
}

void BagHandlesDrag::TryPickHandle(engine::Vector3 world) {
    // The earlier handle in the list wins an overlap.
    for (size_t i = 0; i < handles.size(); ++i) {
        BagHandleSlot& slot = handles[i];
        if (!slot.handleTransform || slot.isLocked || !slot.Contains(engine::Vector2(world))) continue;
        draggedHandle = static_cast<int>(i);
        // A handle can be caught again mid-glide, before it locks; unless the glide is killed,
        // tween and pointer would both move it.
        engine::tweens::Kill(slot.handleTransform.get());
        dragStartPointerY = world.y;
        hasDragStarted = false;
        return;
    }
}

void BagHandlesDrag::DragHandle(engine::Vector3 world) {
    BagHandleSlot& slot = handles[static_cast<size_t>(draggedHandle)];
    if (!slot.handleTransform) return;
    if (!hasDragStarted) {
        // The threshold counts only until it is first passed. Pressed at y 1.00 with threshold
        // 0.02, a pointer at 1.01 moves nothing; at 1.03 the drag starts, and from then on the
        // handle follows even small movements.
        if (std::fabs(world.y - dragStartPointerY) < dragStartThreshold) return;
        hasDragStarted = true;
        StartDragSfx();
    }
    // The handle takes the pointer's height, on its rail; no offset from the press.
    const float startY = slot.GetStartY();
    // With startY 1 and the target at 4, a pointer at 5.2 puts the handle at 4. Without a target
    // the height is not limited.
    const float y = slot.targetTransform ? Rail::ClampBetween(world.y, startY, slot.targetTransform->position().y) : world.y;
    const engine::Vector3 at = slot.handleTransform->position();
    slot.handleTransform->SetPosition(engine::Vector3(at.x, y, at.z));
}

// The pick is cleared before the distance test, so the glide starts with no handle held. The
// distance is 3D while dragging changes only y: a handle level with its target but 0.6 to the side
// does not snap at the default 0.5.
void BagHandlesDrag::ReleaseHandle() {
    StopDragSfx();
    hasDragStarted = false;
    const int picked = draggedHandle;
    draggedHandle = -1;
    const BagHandleSlot& slot = handles[static_cast<size_t>(picked)];
    if (slot.handleTransform && slot.targetTransform &&
        glm::distance(slot.handleTransform->position(), slot.targetTransform->position()) <= snapDistance)
        SnapHandleToTarget(picked);
}

void BagHandlesDrag::SnapHandleToTarget(int index) {
    BagHandleSlot& slot = handles[static_cast<size_t>(index)];
    engine::tweens::Kill(slot.handleTransform.get());
    // The callback outlives this call, so it holds a checked Ref to the component and an index
    // rather than the local slot reference. The slot's two transforms must be set on entry, which
    // ReleaseHandle ensures.
    Rail::Glide(slot.handleTransform.get(), slot.targetTransform->position(), snapDuration, engine::Ease::OutQuad,
                [self = engine::Ref<BagHandlesDrag>(this), index] {
                    if (!self) return;
                    if (self->lockAtTarget) self->handles[static_cast<size_t>(index)].isLocked = true;
                    self->PlayGameplaySfx(self->placedSfxName, false);
                    self->CheckLevelComplete();
                });
}

bool BagHandlesDrag::Placed(const BagHandleSlot& slot) const {
    return slot.handleTransform && slot.targetTransform &&
           glm::distance(slot.handleTransform->position(), slot.targetTransform->position()) <= kPlacedDistance;
}

bool BagHandlesDrag::Finished(const BagHandleSlot& slot, size_t index) const {
    // A handle held on its place is not finished until it is let go and has snapped.
    if (lockAtTarget) return slot.isLocked;
    return Placed(slot) && static_cast<int>(index) != draggedHandle && !engine::tweens::IsTweening(slot.handleTransform.get());
}

void BagHandlesDrag::CheckLevelComplete() {
    // An empty list never wins.
    if (handles.empty()) return;
    if (std::all_of(handles.begin(), handles.end(), [this](const BagHandleSlot& slot) { return Placed(slot); }))
        TriggerComplete();
}

void BagHandlesDrag::TriggerComplete() {
    if (isComplete) return;
    // Set before the request, so a glide that ends later cannot ask for completion again.
    isComplete = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, true, completeSfxName);
}

void BagHandlesDrag::CancelDrag() {
    StopDragSfx();
    draggedHandle = -1;
    hasDragStarted = false;
}

void BagHandlesDrag::StartDragSfx() {
    if (isDragSfxPlaying || Blank(dragSfxName)) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (!service || !service->soundManager) return;
    PlayGameplaySfx(dragSfxName, true);
    // Set only once playback was requested; a blank name or absent sound service leaves it false,
    // and StopDragSfx then does nothing.
    isDragSfxPlaying = true;
}

void BagHandlesDrag::StopDragSfx() {
    // Update reaches this every frame after completion through CancelDrag; without the flag it
    // would keep stopping the gameplay channel, cutting off sounds other than the drag loop.
    if (!isDragSfxPlaying) return;
    Controller::StopGameplayChannel();
    isDragSfxPlaying = false;
}

void BagHandlesDrag::PlayGameplaySfx(const std::string& sfxName, bool loop) {
    if (loop)
        Controller::PlayGameplayLoop(sfxName);
    else
        Controller::PlayGameplaySfx(sfxName);
}

std::vector<RailSlide> BagHandlesDrag::RemainingSlides() const {
    std::vector<RailSlide> slides;
    for (size_t i = 0; i < handles.size(); ++i) {
        const BagHandleSlot& slot = handles[i];
        // A slot that passes gives the signed vertical travel still to go: handle at y 1 and
        // target at y 3 yield (0, 2).
        if (!slot.handleTransform || !slot.targetTransform || Finished(slot, i)) continue;
        // The handle takes the pointer's height, wherever on it the finger went down: the finger
        // goes on past the target, where the rail stops the handle.
        slides.push_back({engine::Ref<engine::GameObject>(slot.handleTransform->gameObject()),
                          engine::Vector2(0.0f, slot.targetTransform->position().y - slot.handleTransform->position().y),
                          1.5f, 0.3f});
    }
    return slides;
}

}  // namespace Velmora::Trickset::BagHandles
