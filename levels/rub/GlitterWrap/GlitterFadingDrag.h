#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/GlitterWrap/PaperDragTarget.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Velmora::Trickset::GlitterWrap {

/// Glittery wrapping paper: pressing a paper piece and wiggling the finger jiggles it within a
/// tiny radius with sparkles, fades the glitter out and the message under it in; at nine tenths
/// the level finishes the reveal by itself and completes.
class GlitterFadingDrag : public engine::Behaviour, public SingleController::StrokePlan {
public:
    std::vector<PaperDragTarget> papers;
    /// Fades out as the reveal grows.
    engine::Ref<engine::SpriteRenderer> glitterRenderer;
    /// Fades in as the reveal grows.
    engine::Ref<engine::SpriteRenderer> glitterTextRenderer;
    /// True: the reveal grows with pointer travel; false: with time held.
    bool fadeOnDrag = false;
    /// Seconds of holding for a full reveal; times dragRadius, the travel (world units) for one.
    float dragTimeToFullyReveal = 25.0f;
    /// Seconds of each alpha fade.
    float fadeTweenDuration = 0.08f;
    /// Reveal (0..1) at which the level finishes by itself.
    float autoCompleteThreshold = 0.9f;
    /// World units the paper may move from its rest spot.
    float dragRadius = 0.02f;
    /// Seconds of the return moves.
    float returnDuration = 0.35f;
    /// Pointer travel per frame (world units) above which the rub sound plays.
    float dragSoundMoveThreshold = 0.002f;
    /// Sparkles for a paper that has none of its own.
    engine::Ref<engine::ParticleSystem> fallbackParticle;
    /// Seconds of the closing reveal and of the completion delay.
    float completeDelay = 0.6f;
    std::string dragSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    /// Index into `papers` of the paper being rubbed, or -1.
    int activePaper = -1;
    engine::Vector3 activeStartPosition{0.0f};
    engine::Vector3 dragOffset{0.0f};
    engine::Vector3 previousDragWorldPosition{0.0f};
    /// 0..1: how much of the glitter is gone.
    float revealProgress = 0.0f;
    /// Tenths of the reveal already answered by a pulse (0..10).
    int lastHapticStep = 0;
    bool isCompleting = false;
    bool isComplete = false;

    static void Describe(engine::Schema<GlitterFadingDrag>& s);

    // The family solver's plan: rub the first paper until the reveal finishes itself.
    std::optional<SingleController::Stroke> NextStroke() const override;
    bool Completed() const override { return isComplete; }

    void TryBeginDrag(engine::Vector3 worldPos);
    void UpdateDrag(engine::Vector3 worldPos);
    void EndDrag();
    float GetRevealStep(float dragDelta) const;
    void TriggerFadeHaptics(float previous, float current);
    void UpdateFadeState();
    void StartAutoComplete();
    void TriggerComplete();

protected:
    void Start() override;
    void Update() override;

private:
    void FadeTo(engine::SpriteRenderer* renderer, float alpha);
    static void ApplyAlpha(engine::SpriteRenderer* renderer, float alpha);
    void PlayDragSfx();
    void StopDragSfx();
    void PlayGameplaySfx(const std::string& name);
    engine::Vector3 GetMouseWorld();
    PaperDragTarget* Active();
    /// The paper's own effect, else the fallback.
    engine::ParticleSystem* EffectOf(const PaperDragTarget* paper) const;
    /// Slides the active paper and its effect home and clears it.
    void ReturnActivePaper();
};

}  // namespace Velmora::Trickset::GlitterWrap
