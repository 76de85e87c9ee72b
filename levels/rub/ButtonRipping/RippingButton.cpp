/*
 * Turns the first collision into a rip: the button sounds, stops colliding, is drawn above the
 * rest and is thrown by a random impulse, then reports to its manager after kReportDelay. Start
 * fetches the components, and a missing one only skips its own step.
 */
#include "levels/rub/ButtonRipping/RippingButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/ButtonRipping/ButtonsRippingManager.h"

namespace Velmora::Trickset::ButtonRipping {

namespace {
constexpr float kLeastLift = 4.5f, kMostLift = 7.0f;  // impulse up, newton seconds
constexpr int kLeastSide = -2, kMostSide = 1;         // impulse to the right, whole newton seconds
}  // namespace

void RippingButton::Describe(engine::Schema<RippingButton>& s) {
    s.Base<engine::Behaviour>();
    s.Field("buttonsRippingManager", &RippingButton::buttonsRippingManager);
    s.Field("isRipped", &RippingButton::isRipped);
}

void RippingButton::Start() {
    collider_ = GetComponent<engine::Collider2D>();
    renderer_ = GetComponent<engine::SpriteRenderer>();
    body_ = GetComponent<engine::Rigidbody2D>();
    // Overrides whatever value the scene data gave the flag.
    isRipped = false;
}

void RippingButton::OnCollisionEnter2D(const engine::Collision2D&) {
    if (isRipped) return;
    // Set before ripping, so further contacts neither replay the sound nor report again. RipButton
    // does not test the flag itself.
    isRipped = true;
    RipButton();
}

void RippingButton::RipButton() {
    if (buttonsRippingManager) buttonsRippingManager->PlayRipping();
    if (collider_) collider_->SetEnabled(false);
    if (renderer_) renderer_->sortingOrder = kFlyingOrder;
    if (body_) {
        // The body must be dynamic before the impulse, since a kinematic one does not respond to
        // forces.
        body_->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body_->SetConstraints(engine::RigidbodyConstraints2D::None);
        const float up = engine::Random::Range(kLeastLift, kMostLift);
        // The + 1 lets kMostSide itself be drawn, so side is -2, -1, 0 or 1.
        const int side = engine::Random::Range(kLeastSide, kMostSide + 1);
        const engine::Transform* t = transform();
        // The impulse follows the button's own axes, so a tilted button flies off along its tilt.
        body_->AddForce(engine::Vector2(t->up() * up + t->right() * static_cast<float>(side)),
                        engine::ForceMode2D::Impulse);
    }
    const engine::Ref<RippingButton> self(this);
    // The Ref is tested when the delay ends, as the button or its manager may be gone by then.
    engine::tweens::DelayedCall(kReportDelay, [self] {
        if (self && self->buttonsRippingManager) self->buttonsRippingManager->OnButtonRipped(self.get());
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::ButtonRipping
