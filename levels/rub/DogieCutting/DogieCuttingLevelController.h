#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace engine {
class Camera;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DogieCutting {

class HairChunk;

/// A shaggy dog's haircut: scissors follow the finger, tilting with the swipe and snipping in a
/// loop while it is down; every tuft they pass over is cut with a snip and a burst of hair. The
/// last tuft completes the level.
class DogieCuttingLevelController : public engine::Behaviour, public SingleController::StrokePlan {
public:
    /// The scissors with the upper blade; its transform moves and tilts.
    engine::Ref<engine::SpriteRenderer> scissorsRenderer;
    engine::Ref<engine::SpriteRenderer> scissorsLowerBladeRenderer;
    /// Picture of the upper blade.
    engine::AssetRef<engine::Sprite> scissorsOpen;
    /// Picture of the lower blade.
    engine::AssetRef<engine::Sprite> scissorsClosed;
    /// Seconds of the closing half of a snip.
    float scissorSnapDuration = 0.08f;
    /// Seconds of the opening half of a snip.
    float scissorPunchDuration = 0.16f;
    /// Degrees each blade turns when closing.
    float scissorCloseAngle = 24.0f;
    /// Seconds of pause between snips.
    float scissorSnipInterval = 0.04f;
    /// Follow rate of the scissors, per second.
    float scissorMoveLerp = 35.0f;
    /// Rate at which the tilt follows the swipe, per second.
    float scissorTiltLerp = 18.0f;
    /// Largest tilt, degrees.
    float scissorMaxSwipeTilt = 18.0f;
    /// World units between cut tests along a swipe.
    float swipeSampleSpacing = 0.25f;
    /// Every tuft; its count is the goal.
    std::vector<engine::Ref<HairChunk>> hairChunks;
    /// Layers of the tufts' colliders.
    engine::LayerMask hairLayer;
    /// Hair burst at each cut.
    engine::Ref<engine::ParticleSystem> hairParticles;
    /// Seconds from the completion to its request.
    float completeDelay = 0.8f;
    std::string snipSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    bool isComplete = false;
    bool hasSwipePoint = false;
    int removedChunks = 0;
    engine::SequenceHandle scissorSnipSequence;
    engine::Vector3 scissorsOpenScale{1.0f};
    engine::Vector3 upperBladeOpenEuler{0.0f};
    engine::Vector3 lowerBladeOpenEuler{0.0f};
    engine::Vector3 lastSwipeWorldPosition{0.0f};
    engine::Ref<engine::Transform> lowerBladePivot;
    /// Current tilt, degrees.
    float scissorTravelAngle = 0.0f;
    /// Tilt the swipe asks for, degrees.
    float targetScissorTravelAngle = 0.0f;
    /// Current closing angles of the blades, degrees.
    float upperBladeSnipOffset = 0.0f;
    float lowerBladeSnipOffset = 0.0f;

    static void Describe(engine::Schema<DogieCuttingLevelController>& s);

    // The family solver's plan: one swipe over every tuft still on the dog.
    std::optional<SingleController::Stroke> NextStroke() const override;
    bool Completed() const override { return isComplete; }

    void MoveScissors(engine::Vector3 p, bool instant);
    void ApplyScissorPose();
    void StartScissorSnipLoop();
    void SetScissorSnipAmount(float a);
    void StopScissorSnipLoop();
    bool TryCutAt(engine::Vector3 p);
    bool TryCutAlongSwipe(engine::Vector3 a, engine::Vector3 b);
    void TriggerComplete();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector3 GetMouseWorld();
    void PlayGameplaySfx(const std::string& name);
};

}  // namespace Velmora::Trickset::DogieCutting
