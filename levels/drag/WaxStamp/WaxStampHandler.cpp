/*
 * Drags a single stamp with the primary pointer and, when it is dropped near the target, plays a
 * timed stamping sequence that ends the level. Start records the pose and sorting that later steps
 * return to, so it has to run before a drag. Update leads from TryBeginDrag through the following
 * moves to EndDrag, which chooses between PlaceObject and ReturnToStart. PlaceObject sets
 * isPlaced, which shuts out further input, and its sequence later calls ReturnToStart too, then
 * CompleteLevel.
 */
#include "levels/drag/WaxStamp/WaxStampHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::WaxStamp {

namespace {
constexpr float kPickSeconds = 0.15f;
constexpr int kPickedOrderOffset = 100;
}  // namespace

engine::Camera* WaxStampHandler::stepCamera() const {
    return Controller::ChooseCamera(Controller::CameraChoice::GameplayOnly);
}

void WaxStampHandler::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void WaxStampHandler::Start() {
    if (!draggableObject) draggableObject = transform();
    // Position is kept in world space and scale in local space, matching the tweens that
    // ReturnToStart uses.
    startPosition = draggableObject->position();
    startScale = draggableObject->localScale();
    // Only a renderer on the stamp itself is taken; without one, the sorting changes are skipped.
    cachedSpriteRenderer = draggableObject->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (cachedSpriteRenderer) {
        originalSortingOrder = cachedSpriteRenderer->sortingOrder;
        originalSortingLayer = cachedSpriteRenderer->sortingLayerName;
    }
}

void WaxStampHandler::Update() {
    if (isPlaced || Controller::Gated(false) || !stepCamera() || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // The press frame only starts the drag; movement begins with the next held frame.
    if (pointer.down) {
        TryBeginDrag();
        return;
    }
    // A press that missed the stamp leaves isDragging false, so holding it moves nothing.
    if (pointer.held && isDragging) {
        draggableObject->SetPosition(GetMouseWorld() + dragOffset);
        return;
    }
    if (pointer.up && isDragging) EndDrag();
}

engine::Vector3 WaxStampHandler::GetMouseWorld() const {
    engine::Vector3 p = Controller::PointerWorld(stepCamera(), Controller::PointerPlane::ZeroPlane, transform());
    // The pointer is given the stamp's own depth, so a drag changes only x and y.
    p.z = draggableObject ? draggableObject->position().z : 0.0f;
    return p;
}

void WaxStampHandler::TryBeginDrag() {
    const engine::Vector3 p = GetMouseWorld();
    // A ray without direction or length tests just the point under the pointer.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2(p), engine::Vector2(0.0f), 0.0f, draggableLayer.OrDefault());
    if (!hit.collider) return;
    engine::Transform* t = hit.collider->transform();
    // A collider on a child of the stamp counts as a grab of the stamp; a hit on another object is
    // ignored.
    if (t != draggableObject.get() && !t->IsChildOf(draggableObject.get())) return;
    isDragging = true;
    // The offset keeps the grabbed spot under the pointer: a stamp at (1.0, 2.0) grabbed at (1.3,
    // 2.1) gives (-0.3, -0.1).
    dragOffset = draggableObject->position() - p;
    // A glide home may still be running and would pull against the drag. The kill comes before the
    // new scale tween, which it would otherwise end as well.
    engine::tweens::Kill(draggableObject.get());
    PlayClickSound();
    // The scale is derived from startScale, not the current one, so grabbing again in mid-glide
    // does not enlarge the stamp further: 1.0 times 1.1 stays 1.1.
    engine::tweens::Scale(draggableObject.get(), startScale * pickupScaleMultiplier, kPickSeconds)
        .SetEase(engine::Ease::OutQuad);
    if (cachedSpriteRenderer) {
        cachedSpriteRenderer->sortingLayerName = "Picked";
        // Counted from the recorded order, so repeated grabs do not add up: an order of 5 becomes
        // 105 each time.
        cachedSpriteRenderer->sortingOrder = originalSortingOrder + kPickedOrderOffset;
    }
}

// Depth is left out of the distance. With a limit of 0.75, a drop off by (0.3, 0.4) is 0.5 away
// and stamps; one off by (0.6, 0.8) is 1.0 away and goes home, as does a drop without a target.
void WaxStampHandler::EndDrag() {
    isDragging = false;
    if (targetTransform) {
        const engine::Vector2 d = engine::Vector2(draggableObject->position()) - engine::Vector2(targetTransform->position());
        if (std::sqrt(d.x * d.x + d.y * d.y) <= placeDistance) {
            PlaceObject();
            return;
        }
    }
    ReturnToStart();
}

// Serves both a missed drop and the way back after stamping. The kill ends a pick-up scale still
// running, which would compete with the scale back to startScale.
void WaxStampHandler::ReturnToStart() {
    engine::Transform* stamp = draggableObject.get();
    if (!stamp) return;
    engine::tweens::Kill(stamp);
    engine::tweens::Move(stamp, startPosition, returnDuration).SetEase(engine::Ease::OutQuad);
    engine::tweens::Scale(stamp, startScale, returnDuration).SetEase(engine::Ease::OutQuad);
    RestoreSorting();
}

void WaxStampHandler::RestoreSorting() {
    if (!cachedSpriteRenderer) return;
    cachedSpriteRenderer->sortingLayerName = originalSortingLayer;
    cachedSpriteRenderer->sortingOrder = originalSortingOrder;
}

void WaxStampHandler::PlaceObject() {
    if (isPlaced || !targetTransform) return;
    // Set at the drop, not at the end of the sequence, so LevelDone and CountedPieces already
    // report the stamp while it is still moving.
    isPlaced = true;
    GameBase::isInputDisabled = true;
    engine::Transform* stamp = draggableObject.get();
    if (auto* collider = stamp->gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // The pick-up scale may still be running and would work against the scale tween in the
    // sequence.
    engine::tweens::Kill(stamp);
    RestoreSorting();
    const engine::Vector3 target = targetTransform->position();
    const engine::Ref<WaxStampHandler> self(this);
    // The sequence belongs to the handler, not to the stamp: the kill of the stamp's tweens at
    // the way home spares it, so it runs on to the completion.
    engine::tweens::Sequence()
        .AppendCallback([self] {
            if (self) self->PlayPlacementSound();
        })
        .Append(engine::tweens::Move(stamp, target + engine::Vector3(0.0f, hoverHeight, 0.0f), moveAboveDuration)
                    .SetEase(engine::Ease::OutQuad))
        .Append(engine::tweens::Move(stamp, target, settleDuration).SetEase(engine::Ease::InQuad))
        .Join(engine::tweens::Scale(stamp, placedScale, moveAboveDuration + settleDuration).SetEase(engine::Ease::OutBack))
        .AppendCallback([self] {
            if (self) self->HandlePlacedAtTarget();
        })
        .AppendInterval(placedAtTargetSfxDuration)
        .AppendInterval(waitAtTargetBeforeReturn)
        .AppendCallback([self] {
            // This starts separate tweens that the sequence does not wait for; the interval after
            // it covers their duration, so the level completes once the stamp is home.
            if (self) self->ReturnToStart();
        })
        .AppendInterval(returnDuration)
        .OnComplete([self] {
            if (self) self->CompleteLevel();
        })
        .SetTarget(this)
        .SetLink(gameObject());
}

// Runs after the press and the scale joined to it have both ended.
void WaxStampHandler::HandlePlacedAtTarget() {
    PlayCompletionSound();
    onPlacedAtTarget.Invoke();
}

void WaxStampHandler::CompleteLevel() {
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completionFadeDelay);
}

// The scale joined to the press lasts moveAboveDuration plus settleDuration and so outlasts it,
// which is why the hop time counts twice. With the default values: 0.2 + 0.4 + 0.4 + 1.0 + 0.25 +
// 0.5 = 2.75 seconds.
float WaxStampHandler::CompletionSeconds() const {
    return moveAboveDuration + (moveAboveDuration + settleDuration) + placedAtTargetSfxDuration +
           waitAtTargetBeforeReturn + returnDuration + completionFadeDelay;
}

engine::GameObject* WaxStampHandler::HeldPiece() const {
    return isDragging && draggableObject ? draggableObject->gameObject() : nullptr;
}

// There is at most one move, the stamp to its target, and none from the moment of a successful
// drop, even while the sequence still runs.
std::vector<ControllerMove> WaxStampHandler::RemainingMoves() const {
    if (isPlaced || !targetTransform || !draggableObject) return {};
    return {{engine::Ref<engine::GameObject>(draggableObject->gameObject()),
             engine::Ref<engine::GameObject>(targetTransform->gameObject()), targetTransform->position(), false}};
}

void WaxStampHandler::Describe(engine::Schema<WaxStampHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("draggableObject", &WaxStampHandler::draggableObject);
    s.Field("targetTransform", &WaxStampHandler::targetTransform);
    s.Field("draggableLayer", &WaxStampHandler::draggableLayer);
    s.Field("placeDistance", &WaxStampHandler::placeDistance);
    s.Field("pickupScaleMultiplier", &WaxStampHandler::pickupScaleMultiplier);
    s.Field("returnDuration", &WaxStampHandler::returnDuration);
    s.Field("placedScale", &WaxStampHandler::placedScale);
    s.Field("hoverHeight", &WaxStampHandler::hoverHeight);
    s.Field("moveAboveDuration", &WaxStampHandler::moveAboveDuration);
    s.Field("settleDuration", &WaxStampHandler::settleDuration);
    s.Field("waitAtTargetBeforeReturn", &WaxStampHandler::waitAtTargetBeforeReturn);
    s.Field("completionFadeDelay", &WaxStampHandler::completionFadeDelay);
    s.Field("clickSfxName", &WaxStampHandler::clickSfxName);
    s.Field("placedAtTargetSfxName", &WaxStampHandler::placedAtTargetSfxName);
    s.Field("placedAtTargetSfxDuration", &WaxStampHandler::placedAtTargetSfxDuration);
    s.Field("completionSfxName", &WaxStampHandler::completionSfxName);
    s.Field("onPlacedAtTarget", &WaxStampHandler::onPlacedAtTarget);
    // Start writes startPosition, startScale and cachedSpriteRenderer afresh, whatever the data
    // gave for them.
    s.Field("startPosition", &WaxStampHandler::startPosition);
    s.Field("startScale", &WaxStampHandler::startScale);
    s.Field("dragOffset", &WaxStampHandler::dragOffset);
    s.Field("isDragging", &WaxStampHandler::isDragging);
    s.Field("isPlaced", &WaxStampHandler::isPlaced);
    s.Field("cachedSpriteRenderer", &WaxStampHandler::cachedSpriteRenderer);
    s.Field("originalSortingOrder", &WaxStampHandler::originalSortingOrder);
    s.Field("originalSortingLayer", &WaxStampHandler::originalSortingLayer);
}

}  // namespace Velmora::Trickset::WaxStamp
