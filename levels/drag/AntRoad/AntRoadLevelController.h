#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/AntRoad/AntRoadWalker.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::AntRoad {

/// An ant dragged up across a road of walking legs: a foot that touches it knocks it dizzy and
/// sends it home; at the far side it runs off and the level completes.
class AntRoadLevelController : public ControllerCopy {
public:
    engine::Ref<engine::Transform> antRoot;
    engine::Ref<engine::SpriteRenderer> antBody;
    engine::AssetRef<engine::Sprite> antWalk1;
    engine::AssetRef<engine::Sprite> antWalk2;
    engine::AssetRef<engine::Sprite> antStop;
    engine::AssetRef<engine::Sprite> antDead;
    /// Dizzy stars, shown only while stunned.
    engine::Ref<engine::GameObject> dizzyRoot;
    /// Seconds per walking frame while dragged.
    float antStepPeriod = 0.18f;
    /// World units: a foot this close knocks the ant down; a press this close grabs it.
    float antHitRadius = 0.55f;
    float antGrabRadius = 1.45f;
    /// Heights (world y) of the win, the start and the run off at the win.
    float goalY = 4.5f;
    float startY = -4.5f;
    float minAntX = -2.5f;
    float maxAntX = 2.5f;
    float goalExitY = 5.15f;
    std::vector<AntRoadWalker> walkers;
    /// World x where walkers wrap round.
    float walkerLoopLeftX = -7.5f;
    float walkerLoopRightX = 7.5f;
    /// World units of a leg's lift per step.
    float walkerBobAmount = 0.06f;
    /// Seconds knocked down before the ant goes home, and of its way home.
    float stunDuration = 0.75f;
    float resetDuration = 0.32f;
    /// Shake amplitude (world units) in x and y.
    engine::Vector2 stunShakeStrength{0.14f, 0.08f};
    /// Seconds handed to the completion request.
    float completeDelay = 0.4f;
    std::string interactSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> gameplayCamera;
    bool isComplete = false;
    bool isDragging = false;
    bool isStunned = false;
    float antStepTimer = 0.0f;
    bool antStepFlag = false;
    engine::Vector3 antDragOffset{0.0f};
    engine::Vector3 antStartPosition{0.0f};
    engine::TweenHandle stunTween;
    engine::TweenHandle resetTween;

    void PlayGameplaySfx(const std::string& sfxName);

    /// One drag from the ant to past the goal line; the solution picks the moment.
    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return isComplete ? 1 : 0; }
    bool LevelDone() const override { return isComplete; }
    /// The walkers never stop.
    float SettleSeconds() const override { return resetDuration + 0.05f; }

    static void Describe(engine::Schema<AntRoadLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeAnt();
    void InitializeWalkers();
    void HandleInput();
    engine::Vector3 GetPointerWorldPoint(float z) const;
    void MoveAntTo(engine::Vector3 targetPosition);
    void UpdateAntAnimation();
    void UpdateWalkers();
    void CheckFootHits();
    void TriggerStun();
    void ResetAfterStun();
    void CheckGoal();
    void TriggerComplete();
    void ShowBody(const engine::AssetRef<engine::Sprite>& sprite);
    void KillStun();
};

}  // namespace Velmora::Trickset::AntRoad
