#include "levels/rub/Shaving/Hair.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/Shaving/Trimmer.h"

namespace Velmora::Trickset::Shaving {

namespace {
constexpr int kFallingOrder = 6;  // in front of the face while it falls
}  // namespace

void Hair::Describe(engine::Schema<Hair>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hair", &Hair::hair);
    s.Field("circleCollider2D", &Hair::circleCollider2D);
}

void Hair::OnTriggerEnter2D(engine::Collider2D* other) {
    TrimmerCollision* head = other ? other->gameObject()->GetComponent<TrimmerCollision>() : nullptr;
    if (!head) return;
    if (hair) hair->sortingOrder = kFallingOrder;
    // Off at once, so the hair reacts only to its first touch.
    if (circleCollider2D) circleCollider2D->SetEnabled(false);
    head->OnCollidedWithHair(this);
}

}  // namespace Velmora::Trickset::Shaving
