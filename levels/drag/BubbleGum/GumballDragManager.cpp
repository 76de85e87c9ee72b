/*
 * Takes balls from a drag to a rest inside a box. A release is judged by DropTarget, which
 * measures the ball's distance to boxDropBounds, one world-space area merged from the parts of
 * Box. An accepted ball goes through StartPlacementTweens to PlaceInBox, which strips its physics
 * and plays the drop, and then LevelComplete compares counter with the goal and times the lid.
 * LevelComplete only reads counter, so the ball just released must already be counted in it.
 * DropShadow works apart from this path, scaling a shadow by a downward ray.
 */
#include "levels/drag/BubbleGum/GumballDragManager.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::BubbleGum {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Velmora::Core::AudioSources;

namespace {
// Serves both as the goal given to the base manager and as the threshold in LevelComplete, so the
// two cannot drift apart.
constexpr int kBalls = 7;
const Vector3 kShadowOffset(0.0f, -0.8f, 0.0f);

// Searches upward, so a part on a child of a ball counts as the ball's too. The bounds code needs
// this to keep balls lying under Box from widening the drop area.
bool BelongsToBall(const GameObject* object) { return object->GetComponentInParent<GumballInfo>(true) != nullptr; }
}  // namespace

// ---- gumball ----

void GumballInfo::Start() {
    // Replaces any body set beforehand. With no body on this object rb ends up empty, and the
    // checks below then skip both the body and the shadow's following.
    rb = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (shadow) shadow->gameObject()->SetActive(true);
}

void GumballInfo::Update() {
    // Set in world space each frame, so the shadow stays 0.8 below the ball however it is turned:
    // a ball at y 2.0 has its shadow at 1.2. PlaceInBox empties rb, which ends the following.
    if (rb && shadow) shadow->SetPosition(transform()->position() + kShadowOffset);
}

void GumballInfo::handleRbShadows(bool status) {
    if (rb) rb->SetFreezeRotation(status);
    if (shadow) shadow->gameObject()->SetActive(!status);
}

bool GumballInfo::Accepts(const engine::Collider2D& other) const {
    return other.gameObject()->CompareTag("CollisionObject");
}

GameObject* GumballInfo::Home() const {
    // The cast gives null for no manager or one of another type, and the ball then reports no
    // home.
    const auto* level = dynamic_cast<const GumballDragManager*>(manager());
    return level && level->Box ? level->Box->gameObject() : nullptr;
}

// Uses the box's own position as the opening. A null box does nothing here, whereas the longer
// overload accepts one.
void GumballInfo::PlaceInBox(engine::Transform* box, engine::Transform* parent, bool forcePlace) {
    if (box) PlaceInBox(box, parent, box->position(), forcePlace);
}

void GumballInfo::PlaceInBox(engine::Transform* box, engine::Transform* parent, Vector3 openingPosition,
                             bool forcePlace) {
    // inBox_ is never cleared again, so a repeated call cannot start a second drop, even when
    // forced.
    if (inBox_ || (!PlaceableInBox && !forcePlace)) return;
    PlaceableInBox = true;
    inBox_ = true;
    // The tweens below drive the ball from here on, so its body and collider are removed first. rb
    // is emptied as well because Update and handleRbShadows test it.
    if (rb) engine::Destroy(rb.get());
    if (auto* collider = GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    rb.reset();
    transform()->SetParent(parent, true);
    // This is a local position that the ball takes under its new parent, so it matches the box's
    // place when box is a direct child of parent. Without a box the ball's own local position is
    // read, which must happen after SetParent to be in the new frame.
    const Vector3 settle = box ? box->localPosition() : transform()->localPosition();
    engine::Ref<GameObject> ball(gameObject());
    // The layer changes between the two moves, so the ball is drawn in "Default" only on its way
    // down. The moves take 0.25 + 0.35 = 0.6 s, and the sound at their end comes before the lid,
    // which LevelComplete holds back for 0.75 s.
    engine::tweens::Sequence()
        .Append(engine::tweens::Move(transform(), openingPosition, 0.25f).SetEase(engine::Ease::OutQuad))
        .AppendCallback([ball] {
            if (auto* r = ball ? ball->GetComponent<engine::SpriteRenderer>() : nullptr) r->sortingLayerName = "Default";
        })
        .Append(engine::tweens::LocalMove(transform(), settle, 0.35f).SetEase(engine::Ease::InBack))
        .SetLink(gameObject())
        .OnComplete([] { Common::PlayGameplaySfx(AudioSources::gameplaySounds, "BubbleGum_dropInside"); });
}

void GumballInfo::Describe(engine::Schema<GumballInfo>& s) {
    using G = GumballInfo;
    Fields<G>()
        .Field("shadow", &G::shadow)
        .Field("rb", &G::rb)
        .Field("PlaceableInBox", &G::PlaceableInBox)
        .Declare(s, "shadow rb PlaceableInBox");
}

// ---- shadow ----

void DropShadow::Update() {
    if (!shadow) return;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(Vector2(transform()->position()), Vector2(0.0f, -1.0f), maxDistance, groundLayer);
    // Out of reach of the ground the flag is cleared, so the next time ground is found the sound
    // plays again.
    if (!hit) {
        isAppearSound = false;
        shadow->SetLocalScale(Vector3(minScale, minScale, 1.0f));
        return;
    }
    // With the default sizes, ground at 0.7 gives t = 0.7 / 1.75 = 0.4 and a scale of 1 - 0.9 *
    // 0.4 = 0.64. A hit at the full maxDistance gives t of about 0.57, so minScale itself is
    // reached only when the ray misses.
    const float t = std::clamp(hit.distance / maxDistance / 1.75f, 0.0f, 1.0f);
    const float scale = maxScale + (minScale - maxScale) * t;
    shadow->SetLocalScale(Vector3(scale, scale, 1.0f));
    // Plays on the first frame with ground in reach, then stays quiet until a miss clears the
    // flag.
    if (!isAppearSound) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "BubbleGum_dropOutside");
        isAppearSound = true;
    }
}

void DropShadow::Describe(engine::Schema<DropShadow>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shadow", &DropShadow::shadow);
    s.Field("groundLayer", &DropShadow::groundLayer);
    s.Field("maxDistance", &DropShadow::maxDistance);
    s.Field("minScale", &DropShadow::minScale);
    s.Field("maxScale", &DropShadow::maxScale);
    s.Field("isAppearSound", &DropShadow::isAppearSound);
}

// ---- manager ----

GumballDragManager::GumballDragManager()
    : TriggerSortManager({.cameraField = true,
                          .pickLayer = TriggerPickLayer::Keep,
                          .miss = TriggerMiss::Stay,
                          .fixedGoal = kBalls,
                          .endDelay = 1.5f}) {}

void GumballDragManager::Start() {
    counter = 0;
    TriggerSortManager::Start();
    // The area is a stored copy, so it does not follow a box that moves later.
    CacheBoxDropBounds();
}

void GumballDragManager::CacheBoxDropBounds() {
    if (!Box) return;
    for (engine::Collider2D* c : Box->gameObject()->GetComponentsInChildren<engine::Collider2D>(false))
        if (!BelongsToBall(c->gameObject())) AddBoxDropBounds(c->bounds());
    // Renderers are a fallback: a single usable collider is enough to leave them out.
    if (hasBoxDropBounds) return;
    for (engine::Renderer* r : Box->gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        if (!BelongsToBall(r->gameObject())) AddBoxDropBounds(r->bounds());
}

void GumballDragManager::AddBoxDropBounds(const engine::Bounds& b) {
    // The first area is copied, since merging it with the default-built bounds would draw their
    // region into the result.
    if (!hasBoxDropBounds) {
        boxDropBounds = b;
        hasBoxDropBounds = true;
        return;
    }
    // Smallest area around both: x ranges 0..2 and 1..5 become 0..5, stored as centre 2.5 and size
    // 5.
    const Vector3 lo = glm::min(boxDropBounds.min(), b.min()), hi = glm::max(boxDropBounds.max(), b.max());
    boxDropBounds = engine::Bounds((lo + hi) * 0.5f, hi - lo);
}

bool GumballDragManager::CanPlaceBall(const GumballInfo& gumBall, Vector3 worldPosition) {
    if (IsCloseEnoughToBox(worldPosition)) return true;
    // The contact flag decides only when there is neither an area nor a boxPos to measure against.
    return !hasBoxDropBounds && !boxPos && gumBall.PlaceableInBox;
}

bool GumballDragManager::IsCloseEnoughToBox(Vector3 p) {
    // Tries again while no area is known, for parts that were not there at Start.
    if (!hasBoxDropBounds && Box) CacheBoxDropBounds();
    if (!hasBoxDropBounds) return boxPos && glm::distance(Vector2(p), Vector2(boxPos->position())) <= requiredDistance;
    const Vector2 lo(boxDropBounds.min()), hi(boxDropBounds.max());
    // A point inside clamps to itself and has distance 0. For an area with x 0..4 and a limit of
    // 0.5, a point level with it at x 4.3 is accepted and one at 4.6 is not. Depth is ignored.
    const Vector2 closest = glm::clamp(Vector2(p), lo, hi);
    return glm::distance(Vector2(p), closest) <= requiredDistance;
}

// Top centre of the area: centre y 1 with extent 1.5 gives 2.5. Without an area it falls back to
// boxPos, then to the held ball's position, then to the origin.
Vector3 GumballDragManager::GetBoxOpeningPosition() const {
    if (hasBoxDropBounds)
        return Vector3(boxDropBounds.center.x, boxDropBounds.center.y + boxDropBounds.extents.y, boxDropBounds.center.z);
    if (boxPos) return boxPos->position();
    const GameObject* held = selectedItem.get();
    return held ? held->transform()->position() : Vector3(0.0f);
}

Vector3 GumballDragManager::MousePos() const {
    const Vector3 to = ScreenClampedPointer();
    const GameObject* held = selectedItem.get();
    // With nothing held there is no starting point for the floor test, so the pointer is returned
    // as it is.
    if (!held) return to;
    const Vector3 from = held->transform()->position();
    return CrossesFloor(from, to, floorLayer) ? from : to;
}

void GumballDragManager::PickStarted(TriggerSortItem* item) {
    if (auto* ball = dynamic_cast<GumballInfo*>(item)) ball->handleRbShadows(true);
}

GameObject* GumballDragManager::DropTarget(TriggerSortItem* item) {
    const auto* ball = dynamic_cast<GumballInfo*>(item);
    // Measured from the ball and not the pointer, because the floor may have kept the ball behind.
    if (!ball || !Box || !CanPlaceBall(*ball, ball->transform()->position())) return nullptr;
    return Box->gameObject();
}

void GumballDragManager::MissStarted(TriggerSortItem* item) {
    if (auto* ball = dynamic_cast<GumballInfo*>(item)) ball->handleRbShadows(false);
}

void GumballDragManager::StartPlacementTweens(TriggerSortItem* item, GameObject* /*holder*/) {
    auto* ball = dynamic_cast<GumballInfo*>(item);
    if (!ball) return;
    // The distance test can pass without any trigger contact, so a ball not marked PlaceableInBox
    // is forced in.
    ball->PlaceInBox(boxPos.get(), Box.get(), GetBoxOpeningPosition(), !ball->PlaceableInBox);
    // The ball counts at its release; its drop into the box is only shown.
    LevelComplete();
}

void GumballDragManager::LevelComplete() {
    if (counter < kBalls) return;
    engine::Ref<GumballDragManager> self(this);
    // Counted from the last release, the lid starts at 0.75 s, is shut at 1.25 s and the box has
    // grown by 1.75 s. The callback checks self because the manager may be gone by then.
    engine::tweens::DelayedCall(
        0.75f,
        [self] {
            if (!self) return;
            Common::StopGameplaySfx(AudioSources::gameplaySounds);
            Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "BubbleGum_lidClose");
            engine::Transform* cap = self->boxCap.get();
            if (!cap) return;
            engine::Ref<engine::Transform> box(cap->parent());
            engine::tweens::LocalRotate(cap, Vector3(0.0f), 0.5f)
                .SetEase(engine::Ease::InBack)
                .SetLink(cap->gameObject())
                .OnComplete([box] {
                    if (box) engine::tweens::Scale(box.get(), 1.5f, 0.5f).SetLink(box->gameObject());
                });
        },
        true)
        .SetLink(gameObject());
    // Requested at once, without waiting for the lid animation.
    CompleteLevel(this);
}

// Declare also lists inherited members such as counter and selectedItem, which have no Field line
// here.
void GumballDragManager::Describe(engine::Schema<GumballDragManager>& s) {
    using M = GumballDragManager;
    Fields<M>()
        .Field("isIngrediantPlaying", &M::isIngrediantPlaying)
        .Field("requiredDistance", &M::requiredDistance)
        .Field("floorLayer", &M::floorLayer)
        .Field("boxCap", &M::boxCap)
        .Field("boxPos", &M::boxPos)
        .Field("Box", &M::Box)
        .Field("hasBoxDropBounds", &M::hasBoxDropBounds)
        .Declare(s, "isIngrediantPlaying isDragging selectedItem counter requiredDistance componentsLayer floorLayer "
                    "stepCamera boxCap boxPos Box hasBoxDropBounds");
}

}  // namespace Velmora::Trickset::BubbleGum
