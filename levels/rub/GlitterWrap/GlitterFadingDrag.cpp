/*
 * Lets the finger rub papers about within a small circle and crossfades the glitter sprite into
 * the text sprite as the rubbing goes on. Update picks a paper on a press with TryBeginDrag, runs
 * UpdateDrag while the pointer is held and EndDrag on release; activePaper, an index into papers
 * or -1, ties the three together. The progress in revealProgress carries over from one drag to the
 * next. At autoCompleteThreshold StartAutoComplete takes over: it blocks input, sends the paper
 * back and tweens the remaining progress to 1 before TriggerComplete.
 */
#include "levels/rub/GlitterWrap/GlitterFadingDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/FloatValueTween.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"

namespace Velmora::Trickset::GlitterWrap {

namespace {

using Velmora::Core::AudioSources;
namespace SC = SingleController;

constexpr float kMinRevealSpan = 0.01f;  // travel (world units) or seconds: never divide by less
constexpr float kMinParticleReach = 0.0001f;  // world units
constexpr int kHapticSteps = 10;
constexpr int kRubPasses = 4;
constexpr float kRubSeconds = 1.0f;

// Shortens v to the given length and keeps its direction: (3, 4, 0) limited to 2.5 becomes (1.5,
// 2, 0). The second test keeps a zero vector from being divided by its own length.
engine::Vector3 Clamped(engine::Vector3 v, float length) {
    const float l = glm::length(v);
    return l > length && l > 0.0f ? v * (length / l) : v;
}

}  // namespace

void PaperDragTarget::Describe(engine::Schema<PaperDragTarget>& s) {
    s.Field("paperTransform", &PaperDragTarget::paperTransform);
    s.Field("dragParticle", &PaperDragTarget::dragParticle);
    s.Field("particleStartLocalPosition", &PaperDragTarget::particleStartLocalPosition);
}

bool PaperDragTarget::Contains(engine::Vector3 worldPos) {
    engine::Transform* paper = paperTransform.get();
    if (!paper) return false;
    // The components are looked up once, on the first test; the sprite is consulted only if the
    // paper has no collider, and a collider added later goes unnoticed.
    if (!looked_) {
        looked_ = true;
        cachedCollider = paper->gameObject()->GetComponent<engine::Collider2D>();
        if (!cachedCollider) cachedRenderer = paper->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    if (cachedCollider) return cachedCollider->OverlapPoint(engine::Vector2(worldPos));
    if (cachedRenderer) {
        engine::Bounds b = cachedRenderer->bounds();
        // The box's own centre depth stands in for the point's, so only x and y decide.
        return b.Contains(engine::Vector3(worldPos.x, worldPos.y, b.center.z));
    }
    return false;
}

void PaperDragTarget::CacheParticleStartLocalPosition() {
    if (dragParticle) particleStartLocalPosition = dragParticle->transform()->localPosition();
}

void PaperDragTarget::UpdateParticlePosition(engine::Vector3 offset, float dragRadius) {
    if (!dragParticle) return;
    dragParticle->transform()->SetLocalPosition(particleStartLocalPosition +
                                                Clamped(offset, std::max(dragRadius, kMinParticleReach)));
}

// revealProgress and the completion flags are registered along with the tunable fields; the
// running drag, such as activePaper and dragOffset, is not.
void GlitterFadingDrag::Describe(engine::Schema<GlitterFadingDrag>& s) {
    s.Base<engine::Behaviour>();
    s.Field("papers", &GlitterFadingDrag::papers);
    s.Field("glitterRenderer", &GlitterFadingDrag::glitterRenderer);
    s.Field("glitterTextRenderer", &GlitterFadingDrag::glitterTextRenderer);
    s.Field("fadeOnDrag", &GlitterFadingDrag::fadeOnDrag);
    s.Field("dragTimeToFullyReveal", &GlitterFadingDrag::dragTimeToFullyReveal);
    s.Field("fadeTweenDuration", &GlitterFadingDrag::fadeTweenDuration);
    s.Field("autoCompleteThreshold", &GlitterFadingDrag::autoCompleteThreshold);
    s.Field("dragRadius", &GlitterFadingDrag::dragRadius);
    s.Field("returnDuration", &GlitterFadingDrag::returnDuration);
    s.Field("dragSoundMoveThreshold", &GlitterFadingDrag::dragSoundMoveThreshold);
    s.Field("fallbackParticle", &GlitterFadingDrag::fallbackParticle);
    s.Field("completeDelay", &GlitterFadingDrag::completeDelay);
    s.Field("dragSfxName", &GlitterFadingDrag::dragSfxName);
    s.Field("completeSfxName", &GlitterFadingDrag::completeSfxName);
    s.Field("onLevelCompleteStarted", &GlitterFadingDrag::onLevelCompleteStarted);
    s.Field("revealProgress", &GlitterFadingDrag::revealProgress);
    s.Field("lastHapticStep", &GlitterFadingDrag::lastHapticStep);
    s.Field("isCompleting", &GlitterFadingDrag::isCompleting);
    s.Field("isComplete", &GlitterFadingDrag::isComplete);
}

void GlitterFadingDrag::Start() {
    cam = engine::Camera::main();
    lastHapticStep = 0;
    // The same picture UpdateFadeState aims for at progress 0, set at once instead of faded in.
    ApplyAlpha(glitterRenderer.get(), 1.0f);
    ApplyAlpha(glitterTextRenderer.get(), 0.0f);
}

engine::Vector3 GlitterFadingDrag::GetMouseWorld() {
    if (!cam) cam = engine::Camera::main();
    const engine::Camera* c = cam.get();
    return SC::PlanePoint(c, engine::Input::PrimaryPointer().position, SC::PlaneDepth(c));
}

// Null for -1 or an index outside the list; callers use it to ask whether a drag is running.
PaperDragTarget* GlitterFadingDrag::Active() {
    return activePaper >= 0 && activePaper < static_cast<int>(papers.size()) ? &papers[static_cast<size_t>(activePaper)]
                                                                              : nullptr;
}

// The paper's own effect comes first; without one, or without a paper, the shared fallback is
// used, which may be null.
engine::ParticleSystem* GlitterFadingDrag::EffectOf(const PaperDragTarget* paper) const {
    if (paper && paper->dragParticle) return paper->dragParticle.get();
    return fallbackParticle.get();
}

void GlitterFadingDrag::Update() {
    if (isComplete || isCompleting) return;
    if (SC::FrameGated()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (SC::PressOverUI()) return;
        // There is no return after this, so UpdateDrag can run in the frame of the press; the
        // pointer has not moved since, so the travel it measures is zero.
        TryBeginDrag(GetMouseWorld());
    }
    if (!Active()) return;
    if (pointer.held)
        UpdateDrag(GetMouseWorld());
    else if (pointer.up)
        EndDrag();
}

void GlitterFadingDrag::TryBeginDrag(engine::Vector3 p) {
    // The first paper in list order that contains the point wins, so where papers overlap the
    // lower index is taken.
    for (size_t i = 0; i < papers.size(); ++i) {
        PaperDragTarget& paper = papers[i];
        if (!paper.paperTransform || !paper.Contains(p)) continue;
        activePaper = static_cast<int>(i);
        engine::Transform* t = paper.paperTransform.get();
        activeStartPosition = t->position();
        // Keeps the paper from jumping to the finger: the start position cancels out in
        // UpdateDrag, leaving the finger's movement since the press.
        dragOffset = activeStartPosition - p;
        previousDragWorldPosition = p;
        // A return tween still running on this paper would pull against the finger.
        engine::tweens::Kill(t);
        paper.CacheParticleStartLocalPosition();
        if (engine::ParticleSystem* effect = EffectOf(&paper)) {
            engine::Transform* et = effect->transform();
            engine::tweens::Kill(et);
            // The effect becomes a child of the held paper and so travels with it; the shared
            // fallback changes parent as different papers are picked up.
            et->SetParent(t, true);
            et->SetLocalPosition(paper.ParticleStartLocalPosition());
            // Particles left from an earlier drag are cleared, so the effect begins afresh.
            effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            effect->Play();
        }
        return;
    }
}

void GlitterFadingDrag::UpdateDrag(engine::Vector3 p) {
    PaperDragTarget* paper = Active();
    if (!paper || !paper->paperTransform) return;
    const float delta = glm::distance(previousDragWorldPosition, p);
    previousDragWorldPosition = p;
    // Only the paper is held within dragRadius. The travel above is taken from the finger, so with
    // a radius of 1 a finger rubbing 3 units away still adds progress while the paper stays at the
    // edge of its circle.
    const engine::Vector3 offset = Clamped((p + dragOffset) - activeStartPosition, dragRadius);
    engine::Transform* t = paper->paperTransform.get();
    const engine::Vector3 at = t->position();
    t->SetPosition({activeStartPosition.x + offset.x, activeStartPosition.y + offset.y, at.z});
    paper->UpdateParticlePosition(offset, dragRadius);
    // The threshold is travel in one frame, so the sound stops as soon as the finger rests or
    // slows below it.
    if (delta > dragSoundMoveThreshold)
        PlayDragSfx();
    else
        StopDragSfx();
    const float old = revealProgress;
    revealProgress = std::clamp(revealProgress + GetRevealStep(delta), 0.0f, 1.0f);
    TriggerFadeHaptics(old, revealProgress);
    UpdateFadeState();
    if (revealProgress >= autoCompleteThreshold) StartAutoComplete();
}

// By travel, a dragRadius of 0.5 and a dragTimeToFullyReveal of 4 need 2 world units for a full
// reveal, so moving 0.1 adds 0.05. By time, holding the paper still counts as much as rubbing it.
float GlitterFadingDrag::GetRevealStep(float dragDelta) const {
    if (fadeOnDrag) return dragDelta / std::max(dragRadius * dragTimeToFullyReveal, kMinRevealSpan);
    return engine::Time::deltaTime() / std::max(dragTimeToFullyReveal, kMinRevealSpan);
}

// One soft pulse for each tenth of progress newly reached: with lastHapticStep at 1, a rise to
// 0.34 gives step 3 and so two pulses. The stored step only grows within this method, which keeps
// a tenth from being felt twice.
void GlitterFadingDrag::TriggerFadeHaptics(float previous, float current) {
    if (current <= previous) return;
    const int s = std::clamp(static_cast<int>(std::floor(current * kHapticSteps)), 0, kHapticSteps);
    for (int i = lastHapticStep; i < s; ++i) engine::Haptics::Play(engine::HapticType::Soft);
    lastHapticStep = std::max(lastHapticStep, s);
}

void GlitterFadingDrag::UpdateFadeState() {
    FadeTo(glitterRenderer.get(), 1.0f - revealProgress);
    FadeTo(glitterTextRenderer.get(), revealProgress);
}

void GlitterFadingDrag::FadeTo(engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    // A held drag asks for a new fade each frame; the previous one has to go first, or several
    // would set the same alpha.
    engine::tweens::Kill(renderer);
    engine::tweens::Fade(renderer, alpha, fadeTweenDuration).SetEase(engine::Ease::Linear);
}

void GlitterFadingDrag::ApplyAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

void GlitterFadingDrag::ReturnActivePaper() {
    PaperDragTarget* paper = Active();
    if (!paper) return;
    if (engine::Transform* t = paper->paperTransform.get()) {
        engine::tweens::Kill(t);
        engine::tweens::Move(t, activeStartPosition, returnDuration).SetEase(engine::Ease::OutQuad);
    }
    // The effect is a child of the paper, so it rides back with it while its local offset eases
    // out over the same time.
    if (engine::ParticleSystem* effect = EffectOf(paper))
        engine::tweens::LocalMove(effect->transform(), paper->ParticleStartLocalPosition(), returnDuration)
            .SetEase(engine::Ease::OutQuad);
    // Cleared last; from here Active() is null and moving a paper takes a new press.
    activePaper = -1;
}

void GlitterFadingDrag::EndDrag() {
    PaperDragTarget* paper = Active();
    if (!paper) return;
    // Stops only the emission, so particles already in the air live out their time.
    if (engine::ParticleSystem* effect = EffectOf(paper)) effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    StopDragSfx();
    ReturnActivePaper();
}

void GlitterFadingDrag::StartAutoComplete() {
    if (isCompleting || isComplete) return;
    // From now on Update returns early and will not see the release, so the drag is wound up here
    // instead of in EndDrag.
    isCompleting = true;
    GameBase::isInputDisabled = true;
    // Has to come before ReturnActivePaper, which clears activePaper; after that only the fallback
    // effect could be found.
    if (engine::ParticleSystem* effect = EffectOf(Active())) effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    StopDragSfx();
    ReturnActivePaper();
    const engine::Ref<GlitterFadingDrag> self(this);
    // Runs from the progress reached so far to 1 and passes through the same haptics and fades as
    // a drag, so the remaining pulses follow here. The callbacks test the reference first in case
    // the component is gone.
    engine::tweens::Float(revealProgress, 1.0f, completeDelay,
                          [self](float v) {
                              if (!self) return;
                              const float old = self->revealProgress;
                              self->revealProgress = v;
                              self->TriggerFadeHaptics(old, v);
                              self->UpdateFadeState();
                          })
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->TriggerComplete();
        });
}

void GlitterFadingDrag::TriggerComplete() {
    if (isComplete) return;
    // Sets the end value exactly, so the last fades aim at a hidden glitter and a fully shown
    // text.
    revealProgress = 1.0f;
    UpdateFadeState();
    // completeDelay serves twice: as the length of the closing tween and as the delay handed on
    // here.
    SC::TriggerCompleteOnce(this, {isComplete, completeSfxName, onLevelCompleteStarted, completeDelay});
}

void GlitterFadingDrag::PlayDragSfx() {
    if (dragSfxName.empty()) return;
    Velmora::Core::SoundManager* sound = ServiceSounds();
    // UpdateDrag calls this on each frame with enough movement; while the channel is busy nothing
    // new is started, so the clip is not restarted over and over.
    if (!sound || sound->isAudioPlaying(AudioSources::gameplaySounds2)) return;
    PlayGameplaySfx(dragSfxName);
}

void GlitterFadingDrag::StopDragSfx() {
    if (Velmora::Core::SoundManager* sound = ServiceSounds()) sound->StopSound(AudioSources::gameplaySounds2);
}

void GlitterFadingDrag::PlayGameplaySfx(const std::string& name) { SC::PlayControllerSfx(name); }

// The first paper with a transform is enough for the plan, since the papers share a single
// progress value; no stroke is offered once the closing tween has begun.
std::optional<SingleController::Stroke> GlitterFadingDrag::NextStroke() const {
    if (isComplete || isCompleting) return std::nullopt;
    for (const PaperDragTarget& paper : papers)
        if (paper.paperTransform)
            return SingleController::Stroke{.kind = SingleController::Stroke::Kind::Rub,
                                            .targets = {engine::Ref<engine::GameObject>(paper.paperTransform->gameObject())},
                                            .passes = kRubPasses,
                                            .seconds = kRubSeconds,
                                            .framesPerTarget = 0};
    return std::nullopt;
}

}  // namespace Velmora::Trickset::GlitterWrap
