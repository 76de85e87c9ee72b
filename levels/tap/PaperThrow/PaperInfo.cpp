/*
 * Throws a paper ball by a swipe that starts on it. A press on the ball resets its motion and
 * records the start point; the release turns the swipe into an impulse and sets rayRemove. While
 * rayRemove is set, Update switches dustbinCollider on only when the ball is falling.
 * CastRayDownward clears it once ground lies close below, and a new press on the ball clears it
 * too.
 */
#include "levels/tap/PaperThrow/PaperInfo.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/TrailRenderer.h"
#include "levels/common/GameplaySfx.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::PaperThrow {

namespace {
using Velmora::Core::AudioSources;
// A shorter swipe counts as having no direction, which avoids dividing by a length near zero.
constexpr float kNoSwipe = 1e-5f;  // world units
}  // namespace

void PaperInfo::Describe(engine::Schema<PaperInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("forceAmount", &PaperInfo::forceAmount);
    s.Field("dustbinCollider", &PaperInfo::dustbinCollider);
    s.Field("rayRemove", &PaperInfo::rayRemove);
    s.Field("isMovingDownward", &PaperInfo::isMovingDownward);
    s.Field("rayDistance", &PaperInfo::rayDistance);
    s.Field("groundLayer", &PaperInfo::groundLayer);
}

void PaperInfo::Start() {
    // The body is required, and Update returns at once without it; the trail is optional and
    // tested at each use.
    rb = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    trailRender = engine::Ref<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    if (!rb) {
        engine::LogError("{}: PaperInfo needs a Rigidbody2D on its ball; it cannot be thrown", gameObject()->name);
        return;
    }
    initialVelocity = rb->velocity();
}

// OverlapPoint yields a single collider, so a press counts only if the one returned for that point
// belongs to this ball.
bool PaperInfo::PressedOnMe(engine::Vector2 world) const {
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(world);
    return hit && hit->gameObject() == gameObject();
}

void PaperInfo::Update() {
    if (!rb || GameBase::isInputDisabled) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const engine::Camera* camera = engine::Camera::main();
    // The no-network notice holds the presses too; a ball in flight is still watched.
    if (camera && (pointer.down || pointer.up) && !GameBase::isInternetPanel) {
        const engine::Vector2 w(camera->ScreenToWorldPoint(engine::Vector3(pointer.position, 0.0f)));
        if (pointer.down && PressedOnMe(w)) {
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "paperClick");
            // Gives the ball its velocity from Start again, so speed left from an earlier throw
            // does not add to the next one.
            rb->SetVelocity(initialVelocity);
            rb->SetGravityScale(1.0f);
            isSwipeStartedOnObject = true;
            rayRemove = false;
            swipeStart = w;
        } else if (pointer.up && isSwipeStartedOnObject) {
            swipeEnd = w;
            const engine::Vector2 travel = swipeEnd - swipeStart;
            const float length = glm::length(travel);
            // Only the direction of the swipe counts, not its length or speed: a travel of (3, 4)
            // has length 5 and gives (0.6, 0.8), so the impulse is forceAmount strong. A press and
            // release on one spot gives no impulse, yet the sound, the trail and the watch below
            // still start.
            const engine::Vector2 direction = length > kNoSwipe ? travel / length : engine::Vector2(0.0f);
            rb->AddForce(direction * forceAmount, engine::ForceMode2D::Impulse);
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "PaperThrow");
            isSwipeStartedOnObject = false;
            rayRemove = true;
            if (trailRender) trailRender->SetEnabled(true);
        }
    }
    if (rayRemove) {
        // A vertical speed of exactly 0 counts as not falling, so dustbinCollider is off during
        // the rise and at the top of the flight.
        isMovingDownward = rb->velocity().y < 0.0f;
        if (dustbinCollider) dustbinCollider->SetActive(isMovingDownward);
    }
}

// Looks straight down from the ball, at most rayDistance and only at groundLayer. On a hit the
// trail goes off and Update stops switching dustbinCollider, which keeps the state it had last.
void PaperInfo::CastRayDownward() {
    const engine::Vector2 from(transform()->position());
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, engine::Vector2(0.0f, -1.0f), rayDistance, groundLayer);
    if (!hit.collider) return;
    engine::LogInfo("Ground detected: {}", hit.collider->gameObject()->name);
    if (trailRender) trailRender->SetEnabled(false);
    rayRemove = false;
}

}  // namespace Velmora::Trickset::PaperThrow
