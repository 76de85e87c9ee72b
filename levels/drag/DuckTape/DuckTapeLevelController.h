#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::DuckTape {

/// A duck on a chair: strips pulled from the roll are taped onto its places in order; after the
/// last one the chair drops away and the duck hangs by its tape.
class DuckTapeLevelController : public ControllerCopy {
public:
    engine::Ref<engine::Transform> duckRoot;
    /// Not read by the level.
    engine::Ref<engine::SpriteRenderer> duckBodyRenderer;
    engine::Ref<engine::Transform> leg1Pivot;
    engine::Ref<engine::Transform> leg2Pivot;
    /// Centre of the roll, where a press pulls a strip.
    engine::Ref<engine::Transform> tapeRollAnchor;
    /// Not read by the level.
    engine::Ref<engine::SpriteRenderer> tapeRollRenderer;
    /// World units around the roll that a press reaches (2D).
    float pickRadius = 1.2f;
    /// The strip places in taping order; hidden at start.
    std::vector<engine::Ref<engine::SpriteRenderer>> tapeFrameRenderers;
    engine::AssetRef<engine::Sprite> tapeSegmentSprite;
    int draggedTapeSortingOrder = 30;
    float draggedTapeScale = 1.0f;
    engine::Ref<engine::SpriteRenderer> chairRenderer;
    /// Tape on the floor after the chair leaves; hidden at start.
    engine::Ref<engine::SpriteRenderer> tapeOnGroundRenderer;
    engine::Ref<engine::Transform> hangAnchor;
    int tapesRequired = 7;
    /// Farthest distance (world units, 3D) from the next place that still applies a strip.
    float snapDistance = 1.2f;
    /// Seconds of the chair's fall and of the duck's jump to its hanging place.
    float chairExitDuration = 0.5f;
    float duckRiseDuration = 0.6f;
    /// Degrees and seconds of one leg swing.
    float legSwingAngle = 35.0f;
    float legSwingDuration = 0.7f;
    /// Seconds handed to the completion request.
    float completeDelay = 1.5f;
    engine::Ref<engine::ParticleSystem> tapeParticles;
    std::string pickSfxName;
    std::string applySfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    int currentTapeIndex = 0;
    /// The ending has begun (input stops).
    bool chairRemoved = false;
    bool isComplete = false;
    engine::Ref<engine::GameObject> draggedTape;
    engine::TweenHandle leg1Tween;
    engine::TweenHandle leg2Tween;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override {
        return chairExitDuration * kDuckAfterChairShare + duckRiseDuration + completeDelay;
    }
    engine::GameObject* HeldPiece() const override { return draggedTape.get(); }
    int CountedPieces() const override { return currentTapeIndex; }
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<DuckTapeLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The duck leaves this share of the chair's fall after it starts.
    static constexpr float kDuckAfterChairShare = 0.5f;
    engine::Vector3 PointerWorld() const;
    void SpawnTape(engine::Vector3 p);
    void TryDropTape();
    void TriggerChairRemoval();
    void AnimateDuckHanging();
    void StartLegDangle();
};

}  // namespace Velmora::Trickset::DuckTape
