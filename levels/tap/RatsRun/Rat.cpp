/*
 * Runs one rat across the camera's view over and over, then plays its end once it is caught. A run
 * is a single tween sequence: from just off a random edge, through a point near the middle and
 * straight on out of view, where its completion moves the rat to a new edge and starts the next
 * run. Kill breaks that loop by setting isDead and stopping the sequence, and the stun and fade
 * that follow end by taking the rat off the manager's list. The tween callbacks that use the rat
 * run later than the code that queues them, so they hold a Ref and test it first.
 */
#include "levels/tap/RatsRun/Rat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/RatsRun/RatsRunManager.h"

namespace Velmora::Trickset::RatsRun {

namespace {

using engine::Vector3;
namespace tweens = engine::tweens;

constexpr float kPunch = 0.35f;
constexpr float kPunchSeconds = 0.25f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 0.5f;
constexpr int kDizzySteps = 6;
constexpr float kDizzyStepSeconds = 0.15f;
constexpr float kFadeSeconds = 0.7f;

/// The view of the scene's main camera: centre, half-width and half-height (world units).
struct View {
    Vector3 centre{0.0f};
    float w = 0.0f;
    float h = 0.0f;
};

// Without a main camera the result is all zeros, and WhollyInView reads a zero half-height as "no
// view to test against". With an orthographic size of 5 and an aspect of 0.5 the half-height is 5
// and the half-width 2.5.
View MainView() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    return {cam->transform()->position(), cam->orthographicSize * cam->aspect(), cam->orthographicSize};
}

Vector3 Direction(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float len = glm::length(d);
    // Points that all but coincide give a zero vector instead of a division by almost nothing.
    // Callers detect it by dot(d, d) < 0.01, since a real direction has length 1.
    return len > 1e-5f ? d / len : Vector3(0.0f);
}

}  // namespace

// The manager link, startDelay and ratCollider are not listed because they are filled in at run
// time: the first two by the manager, the last by Start.
void Rat::Describe(engine::Schema<Rat>& s) {
    using C = Rat;
    s.Base<engine::Behaviour>();
    s.Field("ratRenderer", &C::ratRenderer);
    s.Field("dizzyRenderer", &C::dizzyRenderer);
    s.Field("aliveSprite", &C::aliveSprite);
    s.Field("deadSprite", &C::deadSprite);
    s.Field("dizzyFrames", &C::dizzyFrames);
    s.Field("moveSpeed", &C::moveSpeed);
    s.Field("screenMargin", &C::screenMargin);
    s.Field("centerRadiusFraction", &C::centerRadiusFraction);
    s.Field("isDead", &C::isDead);
}

void Rat::Start() {
    ratCollider = GetComponent<engine::Collider2D>();
    if (ratRenderer && aliveSprite) ratRenderer->sprite = aliveSprite;
    TeleportToRandomEdge();
    // Tested after the teleport, so the collider's first state belongs to the starting edge and
    // not to the place the rat had in the scene.
    if (ratCollider) ratCollider->SetEnabled(WhollyInView());
    const engine::Ref<Rat> self(this);
    // The manager writes startDelay in its Awake, which has to come before this Start reads it.
    if (startDelay > 0.0f) {
        tweens::DelayedCall(startDelay, [self] {
            if (self) self->MoveToNextPosition();
        }).SetLink(gameObject());
    } else {
        MoveToNextPosition();
    }
}

void Rat::Update() {
    // A rat is caught only where it is seen whole; beyond the edges it cannot be tapped anyway.
    if (!isDead && ratCollider) ratCollider->SetEnabled(WhollyInView());
}

bool Rat::WhollyInView() const {
    const View v = MainView();
    // With no picture or no camera there is nothing to measure, so the rat counts as visible and
    // can still be caught.
    if (!ratRenderer || v.h <= 0.0f) return true;
    const engine::Bounds b = ratRenderer->bounds();
    return b.min().x >= v.centre.x - v.w && b.max().x <= v.centre.x + v.w && b.min().y >= v.centre.y - v.h &&
           b.max().y <= v.centre.y + v.h;
}

// Picks one of the four sides and a random spot along it. With the view centred on 0, a
// half-height of 5 and a margin of 1.5, the top edge gives y = 6.5. The margin is measured from
// the rat's position, so it has to exceed the reach of the picture for the rat to be hidden there.
// The depth is kept.
void Rat::TeleportToRandomEdge() {
    const View v = MainView();
    const float left = v.centre.x - v.w, right = v.centre.x + v.w;
    const float bottom = v.centre.y - v.h, top = v.centre.y + v.h;
    Vector3 p = transform()->position();
    switch (engine::Random::Range(0, 4)) {
        case 0:
            p.x = engine::Random::Range(left, right);
            p.y = top + screenMargin;
            break;
        case 1:
            p.x = engine::Random::Range(left, right);
            p.y = bottom - screenMargin;
            break;
        case 2:
            p.x = left - screenMargin;
            p.y = engine::Random::Range(bottom, top);
            break;
        default:
            p.x = right + screenMargin;
            p.y = engine::Random::Range(bottom, top);
            break;
    }
    transform()->SetPosition(p);
}

Vector3 Rat::DrawCrossingPoint() const {
    const View v = MainView();
    // The smaller half-extent keeps the point near the middle in both portrait and landscape:
    // half-sizes 2.5 and 5 with a fraction of 0.3 give r = 0.75. x and y are drawn separately, so
    // the area is a square.
    const float r = std::min(v.w, v.h) * centerRadiusFraction;
    const float x = v.centre.x + engine::Random::Range(-r, r);
    const float y = v.centre.y + engine::Random::Range(-r, r);
    return Vector3(x, y, transform()->position().z);
}

void Rat::MoveToNextPosition() {
    // The delayed first run is not part of moveSequence, so Kill does not cancel it; this test
    // stops it from moving a caught rat.
    if (isDead) return;
    const View v = MainView();
    const Vector3 here = transform()->position();
    const Vector3 t = DrawCrossingPoint();
    Vector3 d = Direction(here, t);
    // A rat already standing on its crossing point has no heading, so it runs to the right;
    // otherwise the exit point would equal the crossing point.
    if (glm::dot(d, d) < 0.01f) d = Vector3(1.0f, 0.0f, 0.0f);
    // Twice the sum of the half-sizes is at least the view's diagonal, so the exit lies outside
    // whatever the heading, as long as the crossing point is in view. Half-sizes 2.5 and 5 with a
    // margin of 1.5 put it 16.5 units past the crossing.
    Vector3 e = t + d * ((v.h + v.w) * 2.0f + screenMargin);
    e.z = here.z;
    ApplyDirectionRotation(t);
    const engine::Ref<Rat> self(this);
    engine::SequenceHandle seq = tweens::Sequence();
    // Time is distance over speed on both legs and the ease is linear, so the rat passes the
    // middle without a change of pace. moveSpeed must be above zero.
    seq.Append(tweens::Move(transform(), t, glm::length(t - here) / moveSpeed).SetEase(engine::Ease::Linear));
    seq.AppendCallback([self, e] {
        // The second leg usually continues the same line and the turn changes nothing. On the
        // fallback heading the earlier call found no direction and returned, so this one sets the
        // rotation.
        if (self && !self->isDead) self->ApplyDirectionRotation(e);
    });
    seq.Append(tweens::Move(transform(), e, glm::length(e - t) / moveSpeed).SetEase(engine::Ease::Linear));
    seq.SetLink(gameObject()).OnComplete([self] {
        if (!self || self->isDead) return;
        // The teleport comes first because the next run is planned from the rat's current
        // position.
        self->TeleportToRandomEdge();
        self->MoveToNextPosition();
    });
    moveSequence = seq;
}

void Rat::ApplyDirectionRotation(Vector3 target) {
    const Vector3 d = Direction(transform()->position(), target);
    if (glm::dot(d, d) < 0.01f) return;
    if (ratRenderer) ratRenderer->flipX = d.x < 0.0f;
    float angle = std::atan2(d.y, d.x) * engine::math::Rad2Deg;
    // Turns a leftward heading into a tilt of the mirrored picture, so the rat does not run upside
    // down. A heading up and to the left is 135 degrees, which becomes -45 with flipX set.
    if (d.x < 0.0f) angle -= 180.0f;
    transform()->SetRotation(engine::math::AngleZ(angle));
}

void Rat::Kill() {
    if (isDead) return;
    // Set before anything else, so that a second tap, Update and the run's callbacks all leave the
    // rat alone from here on.
    isDead = true;
    moveSequence.Kill();
    if (ratCollider) engine::Destroy(ratCollider.get());
    ratCollider.reset();
    if (ratRenderer) ratRenderer->flipX = false;
    // Back upright before the wobble, whose angles are measured from zero.
    transform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    PlayDizzyThenFade();
}

// The punch, the dizzy frames and the wobble start together; only the wobble carries the chain on
// to the dead picture, the fade and the report to the manager.
void Rat::PlayDizzyThenFade() {
    engine::Transform* t = transform();
    tweens::PunchScale(t, Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    const engine::Ref<Rat> self(this);
    if (dizzyRenderer && !dizzyFrames.empty()) {
        dizzyRenderer->gameObject()->SetActive(true);
        dizzyRenderer->color = engine::Color::white();
        engine::SequenceHandle dizzy = tweens::Sequence();
        for (int i = 0; i < kDizzySteps; ++i) {
            dizzy.AppendCallback([self, i] {
                // Frames repeat when there are fewer than six: four frames show as 0, 1, 2, 3, 0,
                // 1. The check for an empty list above keeps the modulo from dividing by zero.
                if (self && self->dizzyRenderer)
                    self->dizzyRenderer->sprite = self->dizzyFrames[static_cast<size_t>(i) % self->dizzyFrames.size()];
            });
            dizzy.AppendInterval(kDizzyStepSeconds);
        }
        dizzy.SetLink(gameObject()).OnComplete([self] {
            if (self && self->dizzyRenderer) self->dizzyRenderer->gameObject()->SetActive(false);
        });
    }
    engine::SequenceHandle wobble = tweens::Sequence();
    const auto turn = [t](float z, float seconds, engine::Ease ease) {
        return tweens::Rotate(t, Vector3(0.0f, 0.0f, z), seconds).SetEase(ease);
    };
    wobble.Append(turn(22.0f, 0.15f, engine::Ease::InOutSine));
    wobble.Append(turn(-22.0f, 0.3f, engine::Ease::InOutSine));
    wobble.Append(turn(14.0f, 0.15f, engine::Ease::InOutSine));
    wobble.Append(turn(-14.0f, 0.225f, engine::Ease::InOutSine));
    wobble.Append(turn(0.0f, 0.075f, engine::Ease::OutSine));
    wobble.SetLink(gameObject()).OnComplete([self] {
        if (!self) return;
        if (self->ratRenderer && self->deadSprite) self->ratRenderer->sprite = self->deadSprite;
        if (!self->ratRenderer) return;
        tweens::Fade(self->ratRenderer.get(), 0.0f, kFadeSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetLink(self->gameObject())
            .OnComplete([self] {
                if (!self || !self->ratsRunManager) return;
                RatsRunManager* manager = self->ratsRunManager.get();
                // The rat must leave the list before the call, because OnRatKilled completes the
                // level only when it finds the list empty.
                std::erase(manager->aliveRatsList, self);
                manager->OnRatKilled();
            });
    });
}

}  // namespace Velmora::Trickset::RatsRun
