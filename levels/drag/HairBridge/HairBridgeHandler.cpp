/*
 * Lets the player pull a strand along a fixed segment and reports its arrival through a scene
 * event. Update runs a small state machine: a press on the collider sets isPressed, enough travel
 * sets isDragging, and release clears both and starts the tween home. Reaching the target goes
 * through CompleteBridge instead, which sets isCompleted and so stops further input. Winning the
 * drag and finishing the level are separate steps: CompleteLevel waits to be called from outside,
 * after the event has been raised.
 */
#include "levels/drag/HairBridge/HairBridgeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/drag/HairBridge/SquirrelJumpHandler.h"

namespace Velmora::Trickset::HairBridge {

namespace {
constexpr float kCompleteDelay = 0.75f;  // seconds
}  // namespace

void HairBridgeHandler::Describe(engine::Schema<HairBridgeHandler>& s) {
    using H = HairBridgeHandler;
    s.Base<engine::Behaviour>();
    s.Field("interactionCollider", &H::interactionCollider);
    s.Field("hairTransform", &H::hairTransform);
    s.Field("startPoint", &H::startPoint);
    s.Field("targetPoint", &H::targetPoint);
    s.Field("dragSmoothing", &H::dragSmoothing);
    s.Field("dragStartThreshold", &H::dragStartThreshold);
    s.Field("returnDuration", &H::returnDuration);
    s.Field("completionDistance", &H::completionDistance);
    s.Field("returnEase", &H::returnEase);
    s.Field("stretchSoundSource", &H::stretchSoundSource);
    s.Field("stretchSoundName", &H::stretchSoundName);
    s.Field("onDestinationReached", &H::onDestinationReached);
    s.Field("isPressed", &H::isPressed);
    s.Field("isDragging", &H::isDragging);
    s.Field("isCompleted", &H::isCompleted);
    s.Field("dragOffset", &H::dragOffset);
    s.Field("hairStartPos", &H::hairStartPos);
    s.Field("pressWorldPos", &H::pressWorldPos);
    // Registered as methods so that scene events can call them by these names.
    s.Method("CompleteLevel", &H::CompleteLevel);
    s.Method("OnHairReachedDestination", &H::OnHairReachedDestination);
}

void HairBridgeHandler::Start() {
    Rail::CheckPieces(
        *gameObject(), "HairBridgeHandler", 1, [this](size_t) { return bool(hairTransform) && bool(startPoint); },
        [this](size_t) { return bool(targetPoint); }, "hairTransform or startPoint", "targetPoint");
    if (hairTransform && startPoint) hairTransform->SetPosition(startPoint->position());
    // The rail's fixed beginning is copied once here, while a released strand returns to wherever
    // startPoint is at that moment.
    hairStartPos = startPoint ? startPoint->position() : engine::Vector3(0.0f);
}

void HairBridgeHandler::Update() {
    // The no-network notice holds this level too, though it reads only the disable flag.
    if (isCompleted || Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // The three steps run in this order within one frame. If the drag step reaches the target, it
    // clears both flags, so a release in the same frame does not send the finished strand home.
    if (pointer.down) TryBeginPress();
    if ((isPressed || isDragging) && pointer.held) UpdateDragState();
    if ((isPressed || isDragging) && pointer.up) HandleDragReleased();
}

void HairBridgeHandler::OnDisable() {
    StopStretch();
    moveTween.Kill();
}

bool HairBridgeHandler::PointerWorld(engine::Vector3& world) const {
    return Rail::PointerWorld(engine::Input::PrimaryPointer().position, world);
}

void HairBridgeHandler::TryBeginPress() {
    if (EventsManager::IsPointerOverUI() || !interactionCollider) return;
    engine::Vector3 p;
    if (!PointerWorld(p)) {
        engine::LogWarning("HairBridgeHandler requires an input camera reference.");
        return;
    }
    // Another collider on top of the strand takes the press.
    if (engine::Physics2D::OverlapPoint(engine::Vector2(p)) != interactionCollider.get()) return;
    // A strand caught on its way back stops here, before the offset is measured; a tween still
    // running would pull against the drag.
    moveTween.Kill();
    pressWorldPos = engine::Vector3(p.x, p.y, interactionCollider->bounds().center.z);
    // Keeping the offset stops the strand from jumping to the pointer: with the strand at x 1 and
    // the press at x 1.5 the offset is -0.5, so a pointer at x 3 aims the strand at x 2.5.
    dragOffset = hairTransform ? hairTransform->position() - pressWorldPos : engine::Vector3(0.0f);
    isPressed = true;
    isDragging = false;
}

void HairBridgeHandler::UpdateDragState() {
    engine::Vector3 p;
    if (!hairTransform || !targetPoint || !PointerWorld(p)) return;
    if (!isDragging) {
        // Small jitters of a press leave the strand alone: with a threshold of 0.08, a travel of
        // 0.05 returns here. Once isDragging is set the test is skipped, so coming back near the
        // press point does not freeze the drag.
        if (glm::distance(engine::Vector2(pressWorldPos), engine::Vector2(p)) < dragStartThreshold) return;
        isDragging = true;
    }
    const engine::Vector3 at = hairTransform->position();
    const engine::Vector3 wanted(p.x + dragOffset.x, p.y + dragOffset.y, at.z + dragOffset.z);
    const engine::Vector3 rail = Rail::ProjectOntoSegment(hairStartPos, targetPoint->position(), wanted);
    // Only x and y come from the rail point; the strand keeps its own z, so dragging does not
    // change its depth.
    hairTransform->SetPosition(
        Rail::EaseToward(at, engine::Vector3(rail.x, rail.y, at.z), engine::Time::deltaTime(), dragSmoothing));
    Rail::PlayLoop(stretchSoundSource, stretchSoundName);
    // This distance includes z, which the drag leaves alone, so the strand and the target must lie
    // within completionDistance of each other in depth for the bridge to complete.
    if (glm::distance(hairTransform->position(), targetPoint->position()) <= completionDistance) CompleteBridge();
}

// Also runs for a press that stayed below the threshold. Such a press may have stopped a
// spring-back halfway, so the return is started again from where the strand is.
void HairBridgeHandler::HandleDragReleased() {
    isPressed = false;
    isDragging = false;
    StopStretch();
    if (isCompleted || !hairTransform || !startPoint) return;
    moveTween.Kill();
    moveTween = engine::tweens::Move(hairTransform.get(), startPoint->position(), returnDuration).SetEase(returnEase);
}

// UpdateDragState has already checked hairTransform and targetPoint, which are used here without a
// test. The snap closes the last gap of up to completionDistance, and the event comes last so that
// its listeners find the strand in place and isCompleted set.
void HairBridgeHandler::CompleteBridge() {
    isPressed = false;
    isDragging = false;
    isCompleted = true;
    moveTween.Kill();
    StopStretch();
    hairTransform->SetPosition(targetPoint->position());
    if (interactionCollider) interactionCollider->SetEnabled(false);
    onDestinationReached.Invoke();
}

void HairBridgeHandler::CompleteLevel() {
    if (completionRequested_) return;
    completionRequested_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void HairBridgeHandler::StopStretch() { Rail::StopLoop(stretchSoundSource); }

float HairBridgeHandler::CompletionSeconds() const {
    // The squirrel's hops come between the arrival and the completion request.
    const auto* squirrel = gameObject()->GetComponent<SquirrelJumpHandler>();
    // With a jump duration of 1.6 this gives 1.6 + 0.75 = 2.35 seconds; without a squirrel on the
    // same object, 0.75.
    return (squirrel ? squirrel->totalJumpDuration : 0.0f) + kCompleteDelay;
}

std::vector<RailSlide> HairBridgeHandler::RemainingSlides() const {
    if (isCompleted || !hairTransform || !targetPoint) return {};
    // Measured from the strand's present place, not from its start: at x 1 with the target at x 4,
    // the slide left is 3.
    const engine::Vector3 d = targetPoint->position() - hairTransform->position();
    // The strand eases after the finger: the finger goes on past the target so the strand arrives
    // while it is still down.
    return {RailSlide{engine::Ref<engine::GameObject>(hairTransform->gameObject()), engine::Vector2(d), 1.5f, 0.8f}};
}

}  // namespace Velmora::Trickset::HairBridge
