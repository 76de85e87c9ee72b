/*
 * Carries the fish from the bowl to the aquarium by chained tweens and makes the splash on the
 * way. Initialize comes first: it stores the manager and starts the bobbing that LeaveBowl later
 * stops. LeaveBowl then runs one sequence of fall, dive and a swim to both sides, whose callbacks
 * turn the sprites, schedule PlayWaterSplash and finally start the idle swim and tell the manager.
 * Splash objects hang under the manager, or under the fish's parent if there is none, so they do
 * not move along with the fish.
 */
#include "levels/rotate/FishAquarium/AquariumFish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/fx/ParticleSystemRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"

namespace Velmora::Trickset::FishAquarium {

namespace {
constexpr float kTemplateLife = 2.0f;  // seconds a copied splash lives
constexpr float kRippleSink = 0.12f;   // world units
const engine::Color kRippleColor{0.72f, 0.96f, 1.0f, 0.9f};
const engine::Color kBubbleColor{0.7f, 0.95f, 1.0f, 0.95f};

// Loops without end between the fin's present angle and the given one; OnDestroy has to kill it
// through the fin's own transform. A missing fin is skipped.
void FlapFin(engine::SpriteRenderer* fin, float degrees, float seconds, float delay) {
    if (!fin) return;
    engine::tweens::LocalRotate(fin->transform(), engine::Vector3(0.0f, 0.0f, degrees), seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(delay);
}
}  // namespace

// The bob runs between the present local height and bowlSwimAmplitudeY above it, so the starting
// height is one end of the path, not its middle. Being local, it follows the bowl when that moves
// or tilts.
void AquariumFish::Initialize(FishAquariumLevelManager* owner) {
    manager = engine::Ref<FishAquariumLevelManager>(owner);
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    bob_ = engine::tweens::LocalMoveY(t, t->localPosition().y + bowlSwimAmplitudeY, bowlSwimDuration)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo);
    FlapFin(backFinRenderer.get(), finFlapAmplitude, finFlapDuration, 0.0f);
    // Opposite sign and a start half a stroke later keep the two fins from beating in step.
    FlapFin(frontFinRenderer.get(), -finFlapAmplitude, finFlapDuration, finFlapDuration * 0.5f);
}

// Flips body and fins together. The side is remembered because the idle swim turns the fish by
// negating it.
void AquariumFish::Face(bool left) {
    facingLeft_ = left;
    for (engine::SpriteRenderer* r : {fishRenderer.get(), backFinRenderer.get(), frontFinRenderer.get()})
        if (r) r->flipX = left;
}

// The water entry comes splashDelay + entryDuration seconds after the call, and the fish settles
// diveDuration + 3 * happySwimDuration after that. onWaterEntry may be empty. Callbacks hold a Ref
// and test it, since the fish may be gone when they run.
void AquariumFish::LeaveBowl(std::function<void()> onWaterEntry) {
    // The bob writes local y, so it must end before the parent changes and the fall takes over the
    // position.
    bob_.Kill();
    engine::Transform* t = transform();
    if (manager) t->SetParent(manager->transform(), true);
    const engine::Ref<AquariumFish> self(this);
    engine::tweens::Sequence()
        .AppendInterval(splashDelay)
        .Append(engine::tweens::Move(t, waterEntryPosition, entryDuration).SetEase(engine::Ease::InQuad))
        // The jar's tilt is left behind: the fish falls upright.
        .Join(engine::tweens::LocalRotate(t, engine::Vector3(0.0f), entryDuration))
        .AppendCallback([self, onWaterEntry] {
            if (!self) return;
            // The splash follows the entry by a second splashDelay, as a call of its own, so the
            // dive goes on meanwhile instead of waiting for it.
            engine::tweens::DelayedCall(self->splashDelay, [self] {
                if (self) self->PlayWaterSplash();
            }, false).SetTarget(self.get()).SetLink(self->gameObject());
            if (onWaterEntry) onWaterEntry();
            self->Face(true);
        })
        .Append(engine::tweens::Move(t, divePosition, diveDuration).SetEase(engine::Ease::InCubic))
        .Join(engine::tweens::PunchScale(t, engine::Vector3(happyScalePunch), diveDuration, 3, 0.35f))
        .AppendCallback([self] {
            if (self) self->Face(false);
        })
        .Append(engine::tweens::Move(t, happySwimRightPosition, happySwimDuration).SetEase(engine::Ease::InOutSine))
        .AppendCallback([self] {
            if (self) self->Face(true);
        })
        .Append(engine::tweens::Move(t, happySwimLeftPosition, happySwimDuration).SetEase(engine::Ease::InOutSine))
        .AppendCallback([self] {
            if (self) self->Face(false);
        })
        .Append(engine::tweens::Move(t, idlePosition, happySwimDuration).SetEase(engine::Ease::OutCubic))
        .OnComplete([self] {
            // Runs after the last move has ended, because StartIdleSwim takes the position it
            // finds as its starting point. The manager is told last, when the idle swim is already
            // set up.
            if (!self) return;
            self->StartIdleSwim();
            if (self->manager) self->manager->OnFishSettled();
        })
        .SetTarget(t)
        .SetLink(gameObject());
}

// Swims back and forth between the present position and a point offset by the two amplitudes. Both
// moves share one sequence, so the longer of swimDurationX and swimDurationY sets the length of a
// leg.
void AquariumFish::StartIdleSwim() {
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    const engine::Ref<AquariumFish> self(this);
    swimSequence = engine::tweens::Sequence();
    swimSequence.Append(engine::tweens::MoveY(t, at.y + swimAmplitudeY, swimDurationY).SetEase(engine::Ease::InOutSine))
        .Join(engine::tweens::MoveX(t, at.x + swimAmplitudeX, swimDurationX).SetEase(engine::Ease::InOutSine));
    swimSequence.SetLoops(-1, engine::LoopType::Yoyo)
        .OnStepComplete([self] {
            // A step is one leg, so the fish turns at each end of its path. The first leg keeps
            // the side set before the last move to idlePosition.
            if (self) self->Face(!self->facingLeft());
        })
        .SetTarget(t)
        .SetLink(gameObject());
}

// Plays either a copy of the template or the particle system built in code, then adds ripple and
// bubbles if there is a sprite for them. The splash takes x and z from the entry point but its
// height from splashPositionY.
void AquariumFish::PlayWaterSplash() {
    const engine::Vector3 at(waterEntryPosition.x, splashPositionY, waterEntryPosition.z);
    PlaySfx(splashSfxName);
    engine::Transform* parent = manager ? manager->transform() : transform()->parent();
    if (splashTemplate) {
        engine::GameObject* splash =
            engine::Instantiate(splashTemplate.get(), at, splashTemplate->transform()->rotation(), parent);
        // Multiplies the template's own scale, so its proportions stay.
        splash->transform()->SetLocalScale(splash->transform()->localScale() * splashScale);
        for (engine::ParticleSystem* ps : splash->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
        for (auto* r : splash->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
            r->sortingOrder = splashSortingOrder;
        // Each splash makes a new copy, which is removed after kTemplateLife; particles that live
        // longer are cut off.
        engine::Destroy(splash, kTemplateLife);
    } else {
        // Built at the first need and kept; a later splash moves the same system and plays it
        // again.
        if (!splashParticles) BuildSplashParticles();
        if (splashParticles) {
            splashParticles->transform()->SetPosition(at);
            splashParticles->Play();
        }
    }
    if (!splashBubbleSprite) return;
    SpawnRipple(at);
    for (int i = 0; i < splashBubbleCount; ++i) SpawnSplashBubble(i, at);
}

// Sets up a single burst of 12 to 16 droplets that plays only when asked. World space lets
// droplets already in the air keep their place if the system is moved.
void AquariumFish::BuildSplashParticles() {
    engine::Transform* parent = manager ? manager->transform() : transform()->parent();
    engine::GameObject* go = engine::GameObject::Create("FishWaterSplash", parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // Stopped and emptied before the settings are written, so nothing emitted with the defaults
    // remains.
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.duration = 0.45f;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = {0.25f, 0.5f};
    ps->main.startSpeed = {1.4f, 2.6f};
    ps->main.startSize = {0.05f, 0.14f};
    ps->main.startColor = {engine::Color(0.45f, 0.85f, 1.0f, 0.9f), engine::Color(0.75f, 0.95f, 1.0f, 0.75f)};
    ps->main.gravityModifier = 1.2f;
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.SetBursts({engine::ParticleBurst(0.0f, 12, 16)});
    ps->shape.shapeType = engine::ParticleShapeType::Cone;
    ps->shape.angle = 38.0f;
    ps->shape.radius = 0.18f;
    ps->shape.rotation = engine::Vector3(-90.0f, 0.0f, 0.0f);
    if (auto* r = go->GetComponent<engine::ParticleSystemRenderer>()) r->sortingOrder = splashSortingOrder;
    splashParticles = engine::Ref<engine::ParticleSystem>(ps);
}

// The ripple grows, sinks by kRippleSink and fades, all over splashBubbleDuration; the end of the
// fade destroys it, when the other two tweens are due to end as well.
void AquariumFish::SpawnRipple(engine::Vector3 at) {
    engine::Transform* parent = manager ? manager->transform() : transform()->parent();
    engine::GameObject* ripple = engine::GameObject::Create("FishSplashRipple", parent);
    engine::Transform* t = ripple->transform();
    t->SetPosition(at);
    t->SetLocalScale(splashRippleStartScale);
    auto* r = ripple->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(splashBubbleSprite.shared());
    r->sortingOrder = splashSortingOrder;
    r->color = kRippleColor;
    const engine::Ref<engine::GameObject> ref(ripple);
    engine::tweens::Scale(t, splashRippleEndScale, splashBubbleDuration).SetEase(engine::Ease::OutQuad);
    engine::tweens::MoveY(t, at.y - kRippleSink, splashBubbleDuration).SetEase(engine::Ease::OutQuad);
    engine::tweens::Fade(r, 0.0f, splashBubbleDuration).SetEase(engine::Ease::InQuad).OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
    });
}

// Spreads the bubbles evenly from left to right and varies size, time and height by index instead
// of at random, so each splash looks the same.
void AquariumFish::SpawnSplashBubble(int i, engine::Vector3 at) {
    const float half = static_cast<float>(splashBubbleCount - 1) * 0.5f;
    // Runs from -1 to 1: with five bubbles, half is 2 and b is -1, -0.5, 0, 0.5, 1. A single
    // bubble makes half 0 and gets b = 0, which avoids dividing by zero.
    const float b = half == 0.0f ? 0.0f : (static_cast<float>(i) - half) / half;
    engine::Transform* parent = manager ? manager->transform() : transform()->parent();
    engine::GameObject* bubble = engine::GameObject::Create("FishSplashBubble_" + std::to_string(i), parent);
    engine::Transform* t = bubble->transform();
    t->SetPosition(at);
    // Sizes repeat every three bubbles: smallest, middle, largest. A range of 0.1 to 0.3 gives
    // 0.1, 0.2, 0.3.
    const float s = splashBubbleMinScale +
                    std::clamp(static_cast<float>(i % 3) * 0.5f, 0.0f, 1.0f) * (splashBubbleMaxScale - splashBubbleMinScale);
    t->SetLocalScale(engine::Vector3(s, s, 1.0f));
    auto* r = bubble->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(splashBubbleSprite.shared());
    // One above the ripple's order, so the bubbles draw over it.
    r->sortingOrder = splashSortingOrder + 1;
    r->color = kBubbleColor;
    // Repeats every four bubbles: 0.85, 0.95, 1.05 and 1.15 times the base duration. Move, shrink
    // and fade share it, so the fade's end can destroy the bubble.
    const float d = splashBubbleDuration * (0.85f + 0.3f * static_cast<float>(i % 4) / 3.0f);
    const float x = at.x + b * splashBubbleSpread;
    // Outer bubbles rise higher, and odd ones 0.15 more. With rise 0.6 and spread 0.8, bubble 1 of
    // 5 (b = -0.5) ends 0.6 + 0.1 + 0.15 = 0.85 above the splash and 0.4 to its left.
    const float y = at.y + splashBubbleRise + std::fabs(b) * splashBubbleSpread * 0.25f + (i % 2 == 1 ? 0.15f : 0.0f);
    const engine::Ref<engine::GameObject> ref(bubble);
    engine::tweens::Move(t, engine::Vector3(x, y, at.z), d).SetEase(engine::Ease::OutQuad);
    engine::tweens::Scale(t, engine::Vector3(0.45f * s, 0.45f * s, 1.0f), d).SetEase(engine::Ease::InQuad);
    engine::tweens::Fade(r, 0.0f, d).SetEase(engine::Ease::InQuad).OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
    });
}

// The fins' endless tweens run on their own transforms, so killing those of the fish does not
// reach them. Ripples and bubbles are left to finish and destroy themselves.
void AquariumFish::OnDestroy() {
    engine::tweens::Kill(transform());
    for (engine::SpriteRenderer* fin : {backFinRenderer.get(), frontFinRenderer.get()})
        if (fin) engine::tweens::Kill(fin->transform());
}

void AquariumFish::Describe(engine::Schema<AquariumFish>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fishRenderer", &AquariumFish::fishRenderer);
    s.Field("backFinRenderer", &AquariumFish::backFinRenderer);
    s.Field("frontFinRenderer", &AquariumFish::frontFinRenderer);
    s.Field("bowlSwimAmplitudeY", &AquariumFish::bowlSwimAmplitudeY);
    s.Field("bowlSwimDuration", &AquariumFish::bowlSwimDuration);
    s.Field("idlePosition", &AquariumFish::idlePosition);
    s.Field("waterEntryPosition", &AquariumFish::waterEntryPosition);
    s.Field("splashPositionY", &AquariumFish::splashPositionY);
    s.Field("entryDuration", &AquariumFish::entryDuration);
    s.Field("splashDelay", &AquariumFish::splashDelay);
    s.Field("splashTemplate", &AquariumFish::splashTemplate);
    s.Field("splashScale", &AquariumFish::splashScale);
    s.Field("splashSfxName", &AquariumFish::splashSfxName);
    s.Field("splashSortingOrder", &AquariumFish::splashSortingOrder);
    s.Field("splashBubbleSprite", &AquariumFish::splashBubbleSprite);
    s.Field("splashBubbleCount", &AquariumFish::splashBubbleCount);
    s.Field("splashBubbleMinScale", &AquariumFish::splashBubbleMinScale);
    s.Field("splashBubbleMaxScale", &AquariumFish::splashBubbleMaxScale);
    s.Field("splashBubbleSpread", &AquariumFish::splashBubbleSpread);
    s.Field("splashBubbleRise", &AquariumFish::splashBubbleRise);
    s.Field("splashBubbleDuration", &AquariumFish::splashBubbleDuration);
    s.Field("splashRippleStartScale", &AquariumFish::splashRippleStartScale);
    s.Field("splashRippleEndScale", &AquariumFish::splashRippleEndScale);
    s.Field("divePosition", &AquariumFish::divePosition);
    s.Field("happySwimRightPosition", &AquariumFish::happySwimRightPosition);
    s.Field("happySwimLeftPosition", &AquariumFish::happySwimLeftPosition);
    s.Field("diveDuration", &AquariumFish::diveDuration);
    s.Field("happySwimDuration", &AquariumFish::happySwimDuration);
    s.Field("happyScalePunch", &AquariumFish::happyScalePunch);
    s.Field("swimAmplitudeY", &AquariumFish::swimAmplitudeY);
    s.Field("swimDurationY", &AquariumFish::swimDurationY);
    s.Field("swimAmplitudeX", &AquariumFish::swimAmplitudeX);
    s.Field("swimDurationX", &AquariumFish::swimDurationX);
    s.Field("finFlapAmplitude", &AquariumFish::finFlapAmplitude);
    s.Field("finFlapDuration", &AquariumFish::finFlapDuration);
    s.Field("manager", &AquariumFish::manager);
    // If this is already set, PlayWaterSplash uses it and BuildSplashParticles never runs.
    s.Field("splashParticles", &AquariumFish::splashParticles);
}

}  // namespace Velmora::Trickset::FishAquarium
