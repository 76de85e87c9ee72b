#include "levels/tap/ExplosionEffect/ExplosionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace {

using Velmora::Core::AudioSources;
using Velmora::Trickset::GameBase;

constexpr float kFlapSeconds = 0.25f;
constexpr float kPickedAfter = 0.25f;  // s, unscaled
constexpr float kSideMin = 100.0f;     // newtons: the sideways push is drawn within ±[kSideMin, kSideMax]
constexpr float kSideMax = 250.0f;
constexpr float kNudge = 0.5f;         // units, either way
constexpr float kGoneAfter = 1.0f;     // s, unscaled
constexpr float kSlideSeconds = 1.0f;
constexpr engine::Vector3 kGonePosition{-20.0f, 0.0f, 0.0f};

}  // namespace

void ExplosionEffect::Describe(engine::Schema<ExplosionEffect>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rigidbodies", &ExplosionEffect::rigidbodies);
    s.Field("explosionForce", &ExplosionEffect::explosionForce);
    s.Field("rotationSpeedRange", &ExplosionEffect::rotationSpeedRange);
    s.Field("left", &ExplosionEffect::left);
    s.Field("right", &ExplosionEffect::right);
    s.Field("isCliked", &ExplosionEffect::isCliked);
}

void ExplosionEffect::OnMouseDown() {
    // The box is opened past the input gate it sets itself, but not under the no-network notice.
    if (GameBase::isInternetPanel || isCliked) return;
    isCliked = true;
    // The shared gate is held from the opening tap until the contents have flown: held from the
    // start, it would keep the whole level (the shell's buttons and hint too) looking closed
    // while the box waits for its tap, and before it the hidden contents take no tap anyway.
    GameBase::isInputDisabled = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (left) engine::tweens::LocalRotate(left.get(), engine::Vector3(0.0f, 0.0f, 180.0f), kFlapSeconds).SetLink(gameObject());
    if (right)
        engine::tweens::LocalRotate(right.get(), engine::Vector3(0.0f, 0.0f, -180.0f), kFlapSeconds).SetLink(gameObject());
    Velmora::Trickset::Common::PlayGameplaySfx(AudioSources::gameplaySounds, "boxPack");
    TriggerExplosion();
}

void ExplosionEffect::TriggerExplosion() {
    for (const auto& body : rigidbodies)
        if (body) body->gameObject()->SetActive(true);
    for (const auto& ref : rigidbodies) {
        engine::Rigidbody2D* body = ref.get();
        if (!body) continue;
        const float m = engine::Random::Range(kSideMin, kSideMax);
        body->AddForce(engine::Vector2(engine::Random::Range(-m, m), explosionForce));
        const engine::Ref<engine::Rigidbody2D> held(body);
        engine::tweens::DelayedCall(kPickedAfter, [held] {
            if (!held) return;
            if (auto* look = held->GetComponent<engine::SpriteRenderer>()) look->sortingLayerName = "Picked";
        }).SetLink(body->gameObject());
        body->SetAngularVelocity(engine::Random::Range(-rotationSpeedRange, rotationSpeedRange));
        engine::Transform* t = body->transform();
        engine::Vector3 p = t->position();
        p.x += engine::Random::Range(-kNudge, kNudge);
        t->SetPosition(p);
    }
    const engine::Ref<engine::Transform> box(transform());
    engine::tweens::DelayedCall(kGoneAfter, [box] {
        GameBase::isInputDisabled = false;
        if (box)
            engine::tweens::LocalMove(box.get(), kGonePosition, kSlideSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetLink(box->gameObject());
    }).SetLink(gameObject());
}
