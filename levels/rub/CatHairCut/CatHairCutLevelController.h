#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatHairCut {

/// A cat's fur trimmed along two dotted guide lines: while a finger is down anywhere the scissors
/// travel along the current line, snipping, and a mask shows the cut edge behind them. The end of
/// the first line takes them to the second; the end of the second sends them off and completes.
class CatHairCutLevelController : public engine::Behaviour, public SingleController::StrokePlan {
public:
    /// The guide lines; only the current one is shown.
    engine::Ref<engine::GameObject> helpingLine1;
    engine::Ref<engine::GameObject> helpingLine2;
    engine::Ref<engine::Transform> scissorRoot;
    /// The two blades, turned in opposite directions.
    engine::Ref<engine::Transform> scissorLeg1;
    engine::Ref<engine::Transform> scissorLeg2;
    engine::Ref<engine::Transform> scissorStartPoint1;
    engine::Ref<engine::Transform> scissorEndPoint1;
    engine::Ref<engine::Transform> scissorStartPoint2;
    engine::Ref<engine::Transform> scissorEndPoint2;
    /// Where the scissors fly at the end; 10 world units up without it.
    engine::Ref<engine::Transform> scissorExitPoint;
    /// The cutting line shown while a line is cut.
    engine::Ref<engine::SpriteRenderer> scissorLineRenderer;
    /// Reveal masks of the two cut edges; their x scale is the progress.
    engine::Ref<engine::Transform> mask1;
    engine::Ref<engine::Transform> mask2;
    /// Seconds of holding to cut one line.
    float scissorMoveDuration = 1.4f;
    /// Seconds between blade movements.
    float snipInterval = 0.12f;
    /// Degrees each blade opens.
    float scissorOpenAngle = 20.0f;
    /// Seconds of the jump to the second line.
    float snapDuration = 0.25f;
    /// Seconds of the exit flight.
    float exitDuration = 0.4f;
    /// Seconds from the completion to its request.
    float completeDelay = 0.8f;
    std::string snipSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// Hair chips at the scissors.
    engine::Ref<engine::ParticleSystem> hairChipsParticles;
    /// 0 on the first line, 1 on the second.
    int cutPhase = 0;
    /// Progress along the current line, 0..1.
    float progress = 0.0f;
    bool isHolding = false;
    /// A line is finished and the scissors are on their way.
    bool phaseFinishing = false;
    bool isComplete = false;
    /// Seconds since the last blade movement.
    float snipTimer = 0.0f;
    bool legsOpen = false;

    static void Describe(engine::Schema<CatHairCutLevelController>& s);

    // The family solver's plan: a held stroke along the line still to cut.
    std::optional<SingleController::Stroke> NextStroke() const override;
    bool Completed() const override { return isComplete; }

    void ApplyProgress(float t);
    void TickSnipAnimation();
    void AnimateLegsAngle(float a);
    void CloseLegs();
    void BeginFinishPhase();

protected:
    void Start() override;
    void Update() override;

private:
    void SnapScissorToPhase2();
    void ExitScissor();
    void FinishComplete();
    void SetMaskProgress(engine::Transform* mask, float t);
    void PlayGameplaySfx(const std::string& name);
};

}  // namespace Velmora::Trickset::CatHairCut
