/*
 * Moves one flea, first along its route and then through its exit. The handler calls Initialize
 * and StartMoving at each spawn, and its CanHeadsMove decides from then on whether the flea walks
 * and whether it can be caught. A contact goes to HandleHeadCaught, which answers by calling
 * EscapeAndDisable on the same flea. Route and exit share movementTween, so the route is stopped
 * before the exit begins, and isEscaping marks the change from one to the other.
 */
#include "levels/drag/FleaHide/HeadInfo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/FleaHide/HideAndSeekHandler.h"

namespace Velmora::Trickset::FleaHide {

void HeadInfo::Describe(engine::Schema<HeadInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("headID", &HeadInfo::headID);
    s.Field("headState", &HeadInfo::headState);
}

void HeadInfo::Awake() {
    boxCollider2D = engine::Ref<engine::BoxCollider2D>(gameObject()->GetComponent<engine::BoxCollider2D>());
    cachedTransform = engine::Ref<engine::Transform>(transform());
    CacheSizeData();
}

void HeadInfo::CacheSizeData() {
    const engine::Vector3 scale = glm::abs(transform()->lossyScale());
    if (const engine::BoxCollider2D* box = boxCollider2D.get()) {
        cachedHalfExtents = engine::Vector2(scale.x * box->size().x, scale.y * box->size().y) * 0.5f;
    } else if (const auto* r = gameObject()->GetComponent<engine::SpriteRenderer>(); r && r->sprite) {
        const engine::Vector3 e = r->sprite->bounds().extents;
        cachedHalfExtents = engine::Vector2(scale.x * e.x, scale.y * e.y);
    } else {
        cachedHalfExtents = engine::Vector2(0.0f);
    }
}

// Puts back what an earlier catch changed, the disabled collider included. The points are copied,
// so the caller may reuse its buffer.
void HeadInfo::Initialize(HideAndSeekHandler* handler, int id, const std::vector<engine::Vector3>& points) {
    hiderHandler = engine::Ref<HideAndSeekHandler>(handler);
    headID = id;
    headState = headStatus::vacent;
    isEscaping = false;
    isMovementPaused = false;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    movementPoints = points;
}

void HeadInfo::StartMoving() {
    // Drops an earlier route first, so two routes never pull at the same flea.
    StopCoroutine(routeRoutine);
    routeRoutine = StartCoroutine(MoveInsideScreen());
}

engine::Routine HeadInfo::MoveInsideScreen() {
    if (movementPoints.empty()) co_return;
    // The handler puts the spawn position first, so the first target is where the flea already
    // stands.
    size_t index = 0;
    while (!isEscaping && hiderHandler) {
        // Waits a frame per check while the hunt is held; without the wait this loop would never
        // give control back.
        if (!hiderHandler->CanHeadsMove()) {
            co_await engine::NextFrame();
            continue;
        }
        const HideAndSeekHandler& h = *hiderHandler;
        const float seconds = engine::Random::Range(h.minMoveDuration, h.maxMoveDuration);
        movementTween = engine::tweens::Move(transform(), movementPoints[index], seconds).SetEase(engine::Ease::InOutSine);
        movementTween.SetLink(gameObject());
        co_await movementTween;
        // Wraps round: three points are visited as 0, 1, 2, 0 and so on.
        index = (index + 1) % movementPoints.size();
    }
}

// The route is waiting on its tween and cannot notice a hold in the middle of a leg, so the pause
// is made here. isMovementPaused limits it to one Pause or Play per change.
void HeadInfo::Update() {
    if (isEscaping || !hiderHandler || !movementTween.IsActive()) return;
    const bool canMove = hiderHandler->CanHeadsMove();
    if (!canMove && !isMovementPaused) {
        movementTween.Pause();
        isMovementPaused = true;
    } else if (canMove && isMovementPaused) {
        movementTween.Play();
        isMovementPaused = false;
    }
}

void HeadInfo::OnDisable() {
    StopCoroutine(routeRoutine);
    movementTween.Kill();
    isMovementPaused = false;
}

void HeadInfo::OnTriggerEnter2D(engine::Collider2D* other) { TryCatch(other); }

// A flea the lens already lay on while the hunt was held (a catch's block, the glass let go) is
// caught once the glass is held again, without leaving and entering anew.
void HeadInfo::OnTriggerStay2D(engine::Collider2D* other) { TryCatch(other); }

void HeadInfo::TryCatch(engine::Collider2D* other) {
    HideAndSeekHandler* handler = hiderHandler.get();
    // The stay callback repeats while the lens lies on the flea; isEscaping turns the repeats away
    // once the exit has begun.
    if (!other || other->gameObject()->tag != "CollisionObject" || isEscaping || !handler) return;
    if (!handler->CanHeadsMove()) return;
    headState = headStatus::occupied;
    handler->HandleHeadCaught(this);
}

void HeadInfo::EscapeAndDisable(engine::Vector3 caughtTargetPosition, float catchMoveDuration,
                                float caughtPopDownDistance, float caughtPopDownDuration, engine::Vector3 exitPosition,
                                float exitDelay, float exitDuration) {
    if (isEscaping) return;
    // Raised first, because it also keeps Update from pausing the exit: a catch can block
    // CanHeadsMove, and the flight must go on regardless.
    isEscaping = true;
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    StopCoroutine(routeRoutine);
    routeRoutine = {};
    movementTween.Kill();
    movementTween = {};
    StartCoroutine(CaughtSequence(caughtTargetPosition, catchMoveDuration, caughtPopDownDistance,
                                  caughtPopDownDuration, exitPosition, exitDelay, exitDuration));
}

engine::Routine HeadInfo::CaughtSequence(engine::Vector3 caughtTargetPosition, float catchMoveDuration,
                                         float caughtPopDownDistance, float caughtPopDownDuration,
                                         engine::Vector3 exitPosition, float exitDelay, float exitDuration) {
    movementTween = engine::tweens::Move(transform(), caughtTargetPosition, catchMoveDuration).SetEase(engine::Ease::OutQuad);
    movementTween.SetLink(gameObject());
    co_await movementTween;
    // A zero distance or duration skips the dip. Otherwise it starts from the height the flight
    // reached, so 0.5 from y 3 ends at 2.5.
    if (caughtPopDownDistance > 0.0f && caughtPopDownDuration > 0.0f) {
        movementTween = engine::tweens::MoveY(transform(), transform()->position().y - caughtPopDownDistance,
                                              caughtPopDownDuration)
                            .SetEase(engine::Ease::InOutQuad);
        movementTween.SetLink(gameObject());
        co_await movementTween;
    }
    if (exitDelay > 0.0f) co_await engine::WaitForSeconds(exitDelay);
    // The callback holds a reference to the object and checks it, since it runs after this routine
    // has ended.
    const engine::Ref<engine::GameObject> self(gameObject());
    movementTween = engine::tweens::Move(transform(), exitPosition, exitDuration)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([self] {
                            if (self) self->SetActive(false);
                        });
    movementTween.SetLink(gameObject());
}

}  // namespace Velmora::Trickset::FleaHide
