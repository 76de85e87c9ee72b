/*
 * Lets a dragged stick collect berries. The stick follows the pointer inside its box; a berry that
 * meets the tip loses its physics, becomes a child of the stick and slides to a place on it. The
 * newest berry takes place 0 and the earlier ones move along by one. The list of collected berries
 * is shared by the pick, the solver's next move and the goal check. When it fills, the stick is
 * let go and the level completes.
 */
#include "levels/selfdrag/BerryPicking/BerryManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::BerryPicking {

using SelfDrag::Channel;

namespace {
constexpr float kHomeSeconds = 0.5f;
// Same figure as CompletionSeconds() in the header; change both together.
constexpr float kEndDelay = 1.3f;
}  // namespace

// ---- berry ----

void Berry::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    StickCollision* tip = other->GetComponent<StickCollision>();
    if (!tip) return;
    SelfDrag::PlayClip(Channel::gameplaySounds, "BerryPicking_PickBerry");
    tip->OnBerryPicked(this);
    // Off the physics whether or not the stick took it, so it never counts twice.
    if (berryRigidbody) engine::Destroy(berryRigidbody.get());
    // NextMove reads this reference and the collider's enabled flag to tell loose berries from
    // taken ones, so both are cleared at the moment of the touch.
    berryRigidbody.reset();
    if (berryCollider) berryCollider->SetEnabled(false);
}

void Berry::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->GetComponent<PlateCollider>())
        SelfDrag::PlayClip(Channel::gameplaySounds2, "BerryPicking_Berry");
}

void Berry::Describe(engine::Schema<Berry>& s) {
    s.Field("berryCollider", &Berry::berryCollider);
    s.Field("berryRigidbody", &Berry::berryRigidbody);
}

// ---- stick ----

void Stick::Update() {
    if (Common::InputHeldOrOverUI() || !pressed) return;
    const engine::Vector3 p = PointerWorldPosition() + offset;
    // Each axis is clamped by itself, so with the pointer outside the box the stick still slides
    // along its edge: with the default limits a wanted (5, 2) becomes (3.5, 3.4).
    transform()->SetPosition({std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY), p.z});
}

void Stick::Released() {
    // Held as the move home, so a press during it takes the stick where it is.
    returnTween_ = Own(engine::tweens::Move(transform(), startPosition, kHomeSeconds)).SetEase(engine::Ease::OutBack);
}

void Stick::OnMouseUp() {
    if (pressed) SelfDragItem::OnMouseUp();
    else Released();
}

void Stick::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider && collision.collider->GetComponent<Berry>())
        SelfDrag::PlayClip(Channel::gameplaySounds2, "BerryPicking_Berry");
}

void Stick::Describe(engine::Schema<Stick>& s) {
    Fields<Stick>().Declare(s, "_offset _isPressed _initialPosition _mainCamera");
}

// ---- tip ----

void StickCollision::Start() { _maxBerries = static_cast<int>(stickBerriesTransform.size()); }

// List index k and place k go together. After A and then B are picked the list is [B, A], so B
// moves to place 0 and A is sent on to place 1.
void StickCollision::OnBerryPicked(Berry* berry) {
    if (!berry || Full()) return;
    engine::tweens::Scale(berry->transform(), 1.1f, 0.2f)
        .SetEase(engine::Ease::OutBounce)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(berry->gameObject());
    collectedBerries.insert(collectedBerries.begin(), engine::Ref<Berry>(berry));
    Stick* owner = stick.get();
    // The places' local positions are used below as the berry's own, so the berry has to be a
    // child of the stick before it slides, and the places have to sit directly under the stick.
    if (owner) berry->transform()->SetParent(owner->transform(), true);
    for (size_t k = 0; k < collectedBerries.size() && k < stickBerriesTransform.size(); ++k) {
        Berry* b = collectedBerries[k].get();
        engine::Transform* place = stickBerriesTransform[k].get();
        if (!b || !place) continue;
        engine::tweens::LocalMove(b->transform(), place->localPosition(), 0.3f)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(b->gameObject());
    }
    // The pick that fills the last place goes on; later ones stop at the check at the top, so the
    // win is reported once.
    if (!Full()) return;
    engine::LogInfo("You Win!");
    // Update stops following the pointer from here, and the coming OnMouseUp takes its Released
    // branch.
    if (owner) owner->pressed = false;
    SelfDrag::Complete(owner ? static_cast<engine::Component*>(owner) : this, kEndDelay);
}

void StickCollision::Describe(engine::Schema<StickCollision>& s) {
    s.Field("stick", &StickCollision::stick);
    s.Field("stickBerriesTransform", &StickCollision::stickBerriesTransform);
    s.Field("collectedBerries", &StickCollision::collectedBerries);
    s.Field("maxBerries", &StickCollision::_maxBerries);
}

// ---- the solver's questions ----

std::optional<SelfDragMove> BerryManager::NextMove() {
    const StickCollision* tip = GetComponentInChildren<StickCollision>();
    Stick* stick = tip ? tip->stick.get() : nullptr;
    // The drag starts from the stick's present position, which would be out of date if the stick
    // were still held or sliding home.
    if (!tip || !stick || tip->Full() || stick->pressed || stick->Returning()) return std::nullopt;
    for (const Berry* berry : GetComponentsInChildren<Berry>()) {
        if (!berry->berryCollider || !berry->berryCollider->enabled() || !berry->berryRigidbody) continue;
        const engine::Vector3 from = stick->transform()->position();
        // Shifts the stick by the vector from tip to berry, so that the tip and not the stick's
        // pivot lands on it. With the stick at (0, 5), the tip at (0, 4) and the berry at (1,
        // 3.5), the drag ends at (1, 4.5).
        const engine::Vector3 to = from + (berry->transform()->position() - tip->transform()->position());
        SelfDragMove move = SelfDragMove::DragPoints(from, to, 0.6f);
        move.hold = 0.2f;
        return move;
    }
    return std::nullopt;
}

bool BerryManager::GoalReached() const {
    const StickCollision* tip = GetComponentInChildren<StickCollision>();
    return tip && tip->Full();
}

}  // namespace Velmora::Trickset::BerryPicking
