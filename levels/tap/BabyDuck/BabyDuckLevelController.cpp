/*
 * Runs a level in which two pieces, a wig and a mustache, are tapped away to uncover a duck.
 * Update finds the piece under a press and RemovePiece punches it, flies it off and calls
 * TryReveal at the end. TryReveal lets the sequence go on when both removal flags are set, and
 * Reveal then shows the duck and schedules the completion. The steps are chained through tween
 * callbacks, so each one holds checked references to objects that may be gone by the time it runs.
 */
#include "levels/tap/BabyDuck/BabyDuckLevelController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::BabyDuck {

namespace {

using Velmora::Core::AudioSources;

constexpr float kPunch = 0.2f;           // of the piece's scale
constexpr float kPunchSeconds = 0.15f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 0.5f;
constexpr float kFlyUp = 2.0f;           // world units
constexpr float kRevealFadeSeconds = 0.3f;
constexpr float kRevealScaleSeconds = 0.4f;

}  // namespace

void BabyDuckLevelController::Describe(engine::Schema<BabyDuckLevelController>& s) {
    using C = BabyDuckLevelController;
    s.Base<engine::Behaviour>();
    s.Field("wigTransform", &C::wigTransform);
    s.Field("wigRenderer", &C::wigRenderer);
    s.Field("wigCollider", &C::wigCollider);
    s.Field("mustacheTransform", &C::mustacheTransform);
    s.Field("mustacheRenderer", &C::mustacheRenderer);
    s.Field("mustacheCollider", &C::mustacheCollider);
    s.Field("babyDuckRevealRenderer", &C::babyDuckRevealRenderer);
    s.Field("removeDuration", &C::removeDuration);
    s.Field("revealDelay", &C::revealDelay);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("wigRemoveSfxName", &C::wigRemoveSfxName);
    s.Field("mustacheRemoveSfxName", &C::mustacheRemoveSfxName);
    s.Field("revealSfxName", &C::revealSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("revealParticles", &C::revealParticles);
    s.Field("wigRemoved", &C::wigRemoved);
    s.Field("mustacheRemoved", &C::mustacheRemoved);
    s.Field("isComplete", &C::isComplete);
}

void BabyDuckLevelController::Start() {
    // Hidden by alpha alone, which Reveal fades back to 1.
    if (babyDuckRevealRenderer) babyDuckRevealRenderer->color.a = 0.0f;
}

void BabyDuckLevelController::Update() {
    if (isComplete || Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down || EventsManager::IsPointerOverUI()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float levelZ = transform()->position().z;
    // ScreenToWorldPoint takes the distance from the camera as z: with the camera at z -10 and the
    // level at 0, the depth is 10 and the point lands on the level's plane.
    const float depth = std::abs(camera->transform()->position().z - levelZ);
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(pointer.position, depth));
    world.z = levelZ;
    const engine::Vector2 at(world);
    // One piece per press, the wig first where they overlap.
    if (!wigRemoved && wigCollider && wigCollider->OverlapPoint(at))
        RemovePiece(wigRemoved, wigTransform.get(), wigRenderer.get(), wigCollider.get(), wigRemoveSfxName);
    else if (!mustacheRemoved && mustacheCollider && mustacheCollider->OverlapPoint(at))
        RemovePiece(mustacheRemoved, mustacheTransform.get(), mustacheRenderer.get(), mustacheCollider.get(),
                    mustacheRemoveSfxName);
}

void BabyDuckLevelController::RemovePiece(bool& removed, engine::Transform* piece, engine::SpriteRenderer* look,
                                          engine::Collider2D* hit, const std::string& clip) {
    // A reference to the caller's own flag, set at the tap rather than after the flight, so Update
    // stops testing this piece at once.
    removed = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, clip);
    hit->SetEnabled(false);
    // Without a transform there is nothing to animate, but the removal still counts and may be the
    // one that brings the reveal.
    if (!piece) {
        TryReveal();
        return;
    }
    // Ends tweens still running on the piece, which would otherwise move or scale it against the
    // punch and the flight.
    engine::tweens::Kill(piece);
    const engine::Ref<BabyDuckLevelController> self(this);
    const engine::Ref<engine::Transform> flying(piece);
    const engine::Ref<engine::SpriteRenderer> fading(look);
    engine::tweens::PunchScale(piece, engine::Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity)
        .SetLink(piece->gameObject())
        .OnComplete([self, flying, fading] {
            if (!self || !flying) return;
            // The target is taken when the punch ends: 2 units up and up to 1 unit to either side
            // of where the piece then stands.
            const engine::Vector3 to = flying->position() + engine::Vector3(engine::Random::Range(-1.0f, 1.0f), kFlyUp, 0.0f);
            engine::SequenceHandle off = engine::tweens::Sequence();
            off.Append(engine::tweens::Move(flying.get(), to, self->removeDuration).SetEase(engine::Ease::InBack));
            // The fade is joined to the move, so both last removeDuration; a piece without a
            // renderer flies off unfaded.
            if (fading) off.Join(engine::tweens::Fade(fading.get(), 0.0f, self->removeDuration));
            off.SetLink(flying->gameObject());
            off.OnComplete([self, flying] {
                if (flying) flying->gameObject()->SetActive(false);
                if (self) self->TryReveal();
            });
        });
}

void BabyDuckLevelController::TryReveal() {
    // Both flags are set at the taps, so two quick taps end two fly-offs that each see both
    // pieces gone: the reveal runs for the first of them only.
    if (!wigRemoved || !mustacheRemoved || isComplete) return;
    // With a removeDuration of 0.5, a wig tapped at 0 s lands here at 0.65 s. A mustache tapped at
    // 0.2 s is still flying then, but its flag is set, so the reveal starts now and the mustache's
    // own call at 0.85 s returns above.
    isComplete = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, revealSfxName);
    onLevelCompleteStarted.Invoke();
    const engine::Ref<BabyDuckLevelController> self(this);
    engine::tweens::DelayedCall(revealDelay, [self] {
        if (self) self->Reveal();
    }).SetLink(gameObject());
}

void BabyDuckLevelController::Reveal() {
    if (engine::SpriteRenderer* duck = babyDuckRevealRenderer.get()) {
        engine::Transform* t = duck->transform();
        duck->gameObject()->SetActive(true);
        engine::tweens::Fade(duck, 1.0f, kRevealFadeSeconds).SetLink(duck->gameObject());
        // Set to zero before the tween is made, so that the duck grows from nothing; OutBack
        // carries it a little past full size before it settles at 1.
        t->SetLocalScale(engine::Vector3(0.0f));
        engine::tweens::Scale(t, 1.0f, kRevealScaleSeconds).SetEase(engine::Ease::OutBack).SetLink(duck->gameObject());
    }
    if (revealParticles) revealParticles->Play();
    // Outside the renderer check, so the level still completes when no duck is assigned. The
    // completion comes completeDelay after this point, on top of the revealDelay already waited.
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

}  // namespace Velmora::Trickset::BabyDuck
