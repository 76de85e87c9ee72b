/*
 * Takes a piece from pick to placement. OnReleased measures the drop against ReferencePoint() and
 * ends in the copy's Miss() or in Accept(), which locks the piece and flies it to GoalPosition().
 * From there tween callbacks carry on: the end of the move calls the copy's Settle(), which must
 * reach Placed() so that isPlaced is set and the manager tests for completion. Between acceptance
 * and Placed() the piece is neither clickable nor placed.
 */
#include "levels/drag/templates/toolpick/ToolPickPiece.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace Velmora::Trickset {

using engine::Vector3;

namespace {
constexpr float kPickSeconds = 0.1f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kBounceSeconds = 0.3f;
}  // namespace

void ToolPickPiece::Scaling(float endValue, float duration) {
    engine::tweens::Scale(transform(), endValue, duration).SetEase(engine::Ease::Linear);
}

bool ToolPickPiece::DropZone(Vector3&, float&) const { return false; }

void ToolPickPiece::PlayClip(Velmora::Core::AudioSources channel, const std::string& clip) {
    if (clip.empty()) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (sound) sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, false);
}

void SpawnedPiece::Start() {
    startEuler = T()->eulerAngles();
    startPosition = T()->position();
}

void SpawnedPiece::SetOrder(int order) {
    if (engine::SpriteRenderer* r = pieceRenderer.get()) r->sortingOrder = order;
}

Vector3 SpawnedPiece::GoalPosition() const {
    switch (options.goal) {
    // Falling back to the piece's own position would make the measured distance zero, which is why
    // OnReleased and DropZone test for a missing finalPosition themselves.
    case ToolPickGoal::Transform: return finalPosition ? finalPosition->position() : T()->position();
    case ToolPickGoal::Point: return finalPoint;
    case ToolPickGoal::Origin: break;
    }
    return Vector3(0.0f);
}

engine::GameObject* SpawnedPiece::Place() const {
    const engine::Transform* goal = nullptr;
    if (options.goal == ToolPickGoal::Transform) goal = finalPosition.get();
    else if (options.goal == ToolPickGoal::Point) goal = finalPointPlace.get();
    return goal ? goal->gameObject() : nullptr;
}

bool SpawnedPiece::DropZone(Vector3& centre, float& radius) const {
    // A piece still flying to its goal is refused too, since Accept() clears isClickable well
    // before isPlaced is set.
    if (!isClickable || isPlaced) return false;
    if (options.goal == ToolPickGoal::Transform && !finalPosition) return false;
    centre = ReferencePoint();
    radius = options.radius;
    return true;
}

void SpawnedPiece::OnPicked() {
    if (ToolPickSpawnManager* m = manager.get()) m->BringToFront(*this);
    SetOrder(options.pickOrder);
    Scaling(options.pickScale, kPickSeconds);
    if (options.pickUpright)
        engine::tweens::Rotate(T(), Vector3(0.0f), kPickSeconds).SetEase(engine::Ease::Linear);
    PlayClip(Velmora::Core::AudioSources::gameplaySounds2, options.pickClip);
}

void SpawnedPiece::OnReleased() {
    const Vector3 p = T()->position(), r = ReferencePoint();
    if (options.goal == ToolPickGoal::Transform && !finalPosition) {
        Miss();  // a piece without a goal can only miss
        return;
    }
    // Strict, and z does not count: with a radius of 1, a drop 0.5 right and 0.5 up of the point
    // (0.71 away) is accepted, while one exactly 1 to the right misses.
    if (std::hypot(p.x - r.x, p.y - r.y) < options.radius)
        Accept();
    else
        Miss();
}

void SpawnedPiece::Accept() {
    if (options.logPlaced) engine::LogInfo("$$ {} Placed", gameObject()->name);
    isClickable = false;
    // With its collider off, the pick ray cannot hit the piece again while it flies.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (options.removeBody)
        if (engine::Rigidbody2D* body = rb.get()) {
            body->SetVelocity(engine::Vector2(0.0f));
            engine::Destroy(body);
        }
    if (!options.placeClipAfterMove) PlayClip(options.placeChannel, options.placeClip);
    engine::Ref<SpawnedPiece> self(this);
    // Must come before the new move: it ends pick tweens still running on this transform and would
    // end the move as well if it came later.
    engine::tweens::Kill(T());
    engine::tweens::Move(T(), GoalPosition(), kMoveSeconds).OnComplete([self] {
        // The tween can outlive the piece, so the reference is tested before use.
        if (!self) return;
        if (self->options.placeClipAfterMove) PlayClip(self->options.placeChannel, self->options.placeClip);
        self->Settle();
    });
}

void SpawnedPiece::BounceIntoPlace(int order) {
    engine::tweens::Scale(T(), 1.0f, kBounceSeconds).SetEase(engine::Ease::OutBounce);
    SetOrder(order);
    // Runs as the bounce starts, not when it ends: if Settle() goes straight to SwellIntoPlace(),
    // the piece counts as placed 0.3 + 0.15 = 0.45 s after acceptance, with the 0.3 s bounce still
    // to play.
    Placed();
}

void SpawnedPiece::SwellIntoPlace(float scale, int order) {
    engine::Ref<SpawnedPiece> self(this);
    engine::tweens::Scale(T(), scale, kSwellSeconds).OnComplete([self, order] {
        if (self) self->BounceIntoPlace(order);
    });
}

void SpawnedPiece::Placed() {
    // Set before GameComplete() so that the completion test already sees this piece as placed.
    isPlaced = true;
    if (ToolPickSpawnManager* m = manager.get()) m->GameComplete();
}

}  // namespace Velmora::Trickset
