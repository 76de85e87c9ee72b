/*
 * Drives a make-up table where eyes are dropped onto their places and a lipstick paints the lips
 * by touch. An eye uses the drag base's release and ends in Snapped. The lipstick has its own move
 * home, and touching the mouth trigger hands it to Sweep, a tween sequence between two waypoints
 * that widens the lip colour. Both paths end in CheckCompletion, which swaps the faces and
 * completes the level when no item is left unplaced. Items reach the manager through the link that
 * OnEnable sets.
 */
#include "levels/selfdrag/MonsterMakeUp/MonsterMakeUpManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::MonsterMakeUp {

namespace {
// Used both by the trigger test and by NextMove to find the mouth, so the mouth object must carry
// this tag.
constexpr const char* kMouthTag = "CollisionObject";

/// A world point in `t`'s parent space (its local position's frame).
engine::Vector3 InParentSpace(const engine::Transform* t, engine::Vector3 world) {
    const engine::Transform* parent = t->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}
}  // namespace

// ---- item ----

void MakeUpItem::Start() {
    // An x scale of 0 hides the lip colour until Sweep widens it.
    if (!IsLipstick() || !monsterManager) return;
    if (engine::SpriteRenderer* lips = monsterManager->lipstickRenderer.get()) lips->transform()->SetLocalScale({0, 1, 1});
}

bool MakeUpItem::TargetPosition(engine::Vector3& out) const {
    // The lipstick reports no target, since it is placed by the sweep and not by a drop.
    if (IsLipstick() || !targetPlace) return false;
    out = targetPlace->position();
    return true;
}

void MakeUpItem::Pressed() {
    if (IsLipstick()) Own(engine::tweens::Rotate(transform(), {0, 0, -90}, 0.2f));
}

void MakeUpItem::Released() {
    if (!IsLipstick()) {
        SelfDragItem::Released();
        return;
    }
    // A running sweep owns the lipstick's motion, and a move home started now would pull against
    // it.
    if (_isLipstickApplied) return;
    SetOrder(startSortingOrder);
    engine::Ref<MakeUpItem> self(this);
    // Kept in _tween because the lipstick can still touch the mouth on its way home, and Sweep
    // must then stop this move.
    _tween = Own(engine::tweens::Move(transform(), startPosition, 0.5f))
                 .SetEase(engine::Ease::OutBounce)
                 .OnComplete([self] {
                     if (MakeUpItem* item = self.get()) {
                         item->Own(engine::tweens::Rotate(item->transform(), {0, 0, 0}, 0.1f));
                         item->placed = false;
                     }
                 });
}

void MakeUpItem::Snapped() {
    if (monsterManager) monsterManager->CheckCompletion();
}

void MakeUpItem::OnTriggerEnter2D(engine::Collider2D* other) {
    // Sweep indexes both waypoints without a test of its own, so HasSweep has to hold here. The
    // applied flag turns away a second touch during the sweep.
    if (!IsLipstick() || _isLipstickApplied || !other || !monsterManager || !monsterManager->HasSweep()) return;
    if (!other->gameObject()->CompareTag(kMouthTag)) return;
    Sweep(other->gameObject());
}

void MakeUpItem::Sweep(engine::GameObject* mouth) {
    // Set before any tween starts: the flag blocks further triggers and the move home in Released,
    // and clearing pressed and clickable takes the lipstick out of the player's hand.
    _isLipstickApplied = true;
    pressed = false;
    clickable = false;
    _tween.Kill();
    // The applied flag is cleared when the sweep ends, so from then on it is the disabled box that
    // keeps the mouth from starting another.
    if (auto* box = mouth->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);

    // The waypoints' and the start's world points in the lipstick's own parent space.
    engine::Transform* t = transform();
    // LocalMove and the progress measure below both work with local positions, so the three points
    // must share this frame.
    const engine::Vector3 startPos = InParentSpace(t, monsterManager->wayPoints[0]->position());
    const engine::Vector3 endPos = InParentSpace(t, monsterManager->wayPoints[1]->position());
    const engine::Vector3 home = InParentSpace(t, startPosition);
    const float total = glm::distance(startPos, endPos);
    engine::Ref<MakeUpItem> self(this);
    engine::Ref<engine::SpriteRenderer> lips = monsterManager->lipstickRenderer;

    engine::TweenHandle along = engine::tweens::LocalMove(t, endPos, 0.7f).SetEase(engine::Ease::Linear);
    along.OnUpdate([self, lips, startPos, total] {
        MakeUpItem* item = self.get();
        engine::SpriteRenderer* colour = lips.get();
        // With both waypoints at the same spot total is 0, and the division below must not run.
        if (!item || !colour || total <= 0.0f) return;
        // The lip width is the share of the path covered: at distance 1 of a total of 4 the x
        // scale goes to 0.25. The clamp keeps it from passing full width.
        const float f = std::clamp(glm::distance(startPos, item->transform()->localPosition()) / total, 0.0f, 1.0f);
        engine::tweens::ScaleX(colour->transform(), f, 0.03f).SetEase(engine::Ease::Linear).SetLink(item->gameObject());
    });
    // Each Join runs alongside the Append before it: 0.3 seconds to the first waypoint, 0.7 along
    // the lips and 0.3 home, about 1.3 seconds in all.
    Own(engine::tweens::Sequence()
            .Append(engine::tweens::LocalMove(t, startPos, 0.3f).SetEase(engine::Ease::OutQuad))
            .Join(engine::tweens::Rotate(t, {0, 0, -90}, 0.3f).SetEase(engine::Ease::OutQuad))
            .AppendCallback([self] {
                if (MakeUpItem* item = self.get()) item->SetOrder(item->startSortingOrder + 15);
            })
            .Append(along)
            .Append(engine::tweens::LocalMove(t, home, 0.3f).SetEase(engine::Ease::OutBounce))
            .Join(engine::tweens::Rotate(t, {0, 0, 0}, 0.3f).SetEase(engine::Ease::OutBounce))
            .AppendCallback([self] {
                MakeUpItem* item = self.get();
                if (!item) return;
                item->SetOrder(item->startSortingOrder);
                item->Own(engine::tweens::Rotate(item->transform(), {0, 0, 0}, 0.1f));
                // Must be set before CheckCompletion, or the lipstick itself would count as
                // unplaced and the level would not complete.
                item->placed = true;
                item->clickable = false;
                item->_isLipstickApplied = false;
                if (item->monsterManager) item->monsterManager->CheckCompletion();
            }));
}

void MakeUpItem::Describe(engine::Schema<MakeUpItem>& s) {
    Fields<MakeUpItem>()
        .Field("monsterMakeUpItem", &MakeUpItem::monsterMakeUpItem)
        .Field("monsterManager", &MakeUpItem::monsterManager)
        .Field("targetPlace", &MakeUpItem::targetPlace)
        .Field("isLipstickApplied", &MakeUpItem::_isLipstickApplied)
        .Declare(s, "monsterMakeUpItem monsterManager targetPlace isPlaced _mainCamera _initialPosition _offset "
                    "_spriteRenderer _initialSortingOrder _isPressed _isClickable _isLipstickApplied");
}

// ---- manager ----

void MonsterMakeUpManager::OnEnable() {
    // The link has to exist before MakeUpItem::Start runs, which returns early without it and
    // would leave the lip colour at its scene scale.
    for (const auto& item : makeUpItems)
        if (item) item->monsterManager = this;
}

void MonsterMakeUpManager::Start() {
    if (!HasSweep())
        engine::LogError("{}: MonsterMakeUpManager.wayPoints needs two waypoints, has {}; the lips cannot be painted",
                         gameObject()->name, wayPoints.size());
    if (!lipstickRenderer) engine::LogError("{}: MonsterMakeUpManager.lipstickRenderer is missing", gameObject()->name);
}

void MonsterMakeUpManager::CheckCompletion() {
    for (const auto& item : makeUpItems)
        if (item && !item->placed) return;
    if (monsterSerious) monsterSerious->SetActive(false);
    // The painted colour is an object of its own, so it is hidden along with the serious face and
    // doesn't lie over the smile.
    if (lipstickRenderer) lipstickRenderer->gameObject()->SetActive(false);
    if (monsterSmile) monsterSmile->SetActive(true);
    SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds, "MosterSmile");
    SelfDrag::Complete(this, 0.5f);
}

std::optional<SelfDragMove> MonsterMakeUpManager::NextMove() {
    for (const auto& item : makeUpItems) {
        if (!item || !item->clickable || item->placed) continue;
        if (item->monsterMakeUpItem == MonsterMakeUpItem::LipStick) {
            // The lipstick is led to the tagged child instead of a targetPlace, because touching
            // that object starts the sweep. If no child has the tag, the search goes on with the
            // next item.
            for (engine::Transform* t : GetComponentsInChildren<engine::Transform>())
                if (t->gameObject()->CompareTag(kMouthTag)) return SelfDragMove::Drag(item->gameObject(), t->gameObject(), 0.5f);
            continue;
        }
        if (item->targetPlace) return SelfDragMove::Drag(item->gameObject(), item->targetPlace->gameObject());
    }
    return std::nullopt;
}

bool MonsterMakeUpManager::GoalReached() const {
    // An empty list would pass the loop below and count as reached.
    if (makeUpItems.empty()) return false;
    for (const auto& item : makeUpItems)
        if (item && !item->placed) return false;
    return true;
}

void MonsterMakeUpManager::Describe(engine::Schema<MonsterMakeUpManager>& s) {
    s.Field("lipstickRenderer", &MonsterMakeUpManager::lipstickRenderer);
    s.Field("monsterSmile", &MonsterMakeUpManager::monsterSmile);
    s.Field("monsterSerious", &MonsterMakeUpManager::monsterSerious);
    s.Field("wayPoints", &MonsterMakeUpManager::wayPoints);
    s.Field("makeUpItems", &MonsterMakeUpManager::makeUpItems);
}

}  // namespace Velmora::Trickset::MonsterMakeUp
