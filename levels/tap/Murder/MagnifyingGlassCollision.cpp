/*
 * Ends the search when the lens trigger first meets an object tagged "CollisionObject".
 * OnTriggerEnter2D latches hasTriggered, takes the glass away from the finger and slides it beside
 * the culprit. The end of that slide calls KnockOut, which throws the culprit off and schedules
 * the completion. Touch to completion is therefore 0.25 + 1 = 1.25 s.
 */
#include "levels/tap/Murder/MagnifyingGlassCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/Murder/MagnifyingGlass.h"

namespace Velmora::Trickset::Murder {

namespace {
constexpr float kBesideX = 0.69f;        // world units left of the culprit
constexpr float kSlideSeconds = 0.25f;
constexpr int kCulpritOrder = 100;       // in front of everything as it flies
constexpr float kCulpritMass = 10.0f;    // kilograms
const engine::Vector2 kKnock{4.0f, 10.0f};  // impulse, newton seconds
constexpr float kCompleteDelay = 1.0f;   // seconds after the slide
}  // namespace

void MagnifyingGlassCollision::Describe(engine::Schema<MagnifyingGlassCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("magnifyingGlass", &MagnifyingGlassCollision::magnifyingGlass);
    s.Field("hasTriggered", &MagnifyingGlassCollision::hasTriggered);
}

void MagnifyingGlassCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (hasTriggered || !other || other->gameObject()->tag != "CollisionObject") return;
    MagnifyingGlass* glass = magnifyingGlass.get();
    // Tested before the latch is set: with no glass the touch changes nothing and hasTriggered
    // stays false.
    if (!glass) return;
    hasTriggered = true;
    // MagnifyingGlass::Update sets the position in each held frame, so it has to stop here or it
    // would fight the slide over the glass.
    glass->isClickable = false;
    engine::GameObject* culprit = other->gameObject();
    const engine::Vector3 at = culprit->transform()->position();
    // A culprit at x 2 draws the glass to x 1.31. The callback holds the culprit through a Ref and
    // tests it, as the object may be gone when the slide ends.
    engine::tweens::Move(glass->transform(), engine::Vector3(at.x - kBesideX, at.y, at.z), kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, ref = engine::Ref<engine::GameObject>(culprit)] {
            if (engine::GameObject* c = ref.get()) KnockOut(c);
        })
        .SetLink(gameObject());
}

void MagnifyingGlassCollision::KnockOut(engine::GameObject* culprit) {
    if (auto* mask = gameObject()->GetComponent<engine::SpriteMask>()) mask->SetEnabled(false);
    if (auto* look = culprit->GetComponent<engine::SpriteRenderer>()) look->sortingOrder = kCulpritOrder;
    if (auto* collider = culprit->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    auto* body = culprit->AddComponent<engine::Rigidbody2D>();
    // Mass goes in before the push, as an impulse changes velocity by impulse over mass: (4, 10)
    // over 10 kg gives 0.4 units a second right and 1 up.
    body->SetMass(kCulpritMass);
    body->AddForce(kKnock, engine::ForceMode2D::Impulse);
    engine::LogInfo("You find the Murderer");
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "Murderbeep");
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::Murder
