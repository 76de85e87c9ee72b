#pragma once
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Sindoor {

/// Clip names of the level.
TRICKSET_ENUM(SFX, SindoorStroke, SindoorDone)

/// The one-way rail: after its intro glide the hand follows only the upward part of the pointer's
/// movement along its own vertical line, never down nor sideways, up to the top point. There it
/// wins: the hand snaps back to where it first stood and the level completes.
class SindoorHandler : public RailSliderCopy {
public:
    engine::Ref<engine::Transform> handTf;
    /// The lower end of the rail, where the intro takes the hand.
    engine::Ref<engine::Transform> introTargetTf;
    /// The upper end of the rail and the goal.
    engine::Ref<engine::Transform> topTargetTf;
    /// What a press must hit first on componentsLayer to start a drag.
    engine::Ref<engine::Collider2D> inputCol;
    engine::LayerMask componentsLayer;
    /// Seconds of the intro glide (at least 0).
    float introMoveDuration = 0.45f;
    engine::Ease introMoveEase = engine::Ease::OutQuad;
    /// Parent-space units from the top point's height that win (at least 0.001).
    float reachThreshold = 0.02f;
    /// Seconds of the hand's return at the win (at least 0).
    float completeSnapDuration = 0.12f;
    engine::Ease completeSnapEase = engine::Ease::OutQuad;
    engine::HapticType dragStartHaptic = engine::HapticType::Soft;
    engine::HapticType completeHaptic = engine::HapticType::Medium;
    /// Clips of "Sounds/Gameplay/"; blank: silent.
    std::string dragLoopSfxName;
    std::string completeSfxName;
    /// Seconds from the hand's return to the completion request (at least 0).
    float levelCompleteDelay = 0.2f;
    engine::SceneEvent onIntroCompleted;
    engine::SceneEvent onLevelCompleteStarted;
    bool isIntroPlaying = true;
    bool isDragging = false;
    bool isComplete = false;
    bool isDragSfxPlaying = false;
    /// -2: nothing drags; -1: the mouse; else the dragging touch.
    int activeFingerId = -2;
    /// Heights in the hand's parent space at the start of the drag.
    float dragStartLocalMouseY = 0.0f;
    float dragStartLocalHandY = 0.0f;
    /// The rail's ends in the hand's parent space.
    float minLocalY = 0.0f;
    float maxLocalY = 0.0f;
    float lockedLocalX = 0.0f;
    float lockedLocalZ = 0.0f;
    engine::Vector3 handStartLocalPos{0.0f};
    engine::Ref<engine::Transform> handParent;
    engine::TweenHandle introTween;
    engine::TweenHandle completeTween;

    /// The gameplay controller's camera (null without one; no fallback).
    engine::Camera* StepCamera() const;

    void TryStartDrag(engine::Vector2 screenPos, int fingerId);
    void DragHand(engine::Vector2 screenPos);
    void EndDrag();
    /// World point (z = 0) under the screen point.
    engine::Vector3 GetWorldPoint(engine::Vector2 screenPos) const;
    /// The world point's height in the hand's parent space (its world y without a parent).
    float GetLocalY(engine::Vector3 worldPoint) const;
    engine::Vector3 GetLocalPoint(engine::Vector3 worldPoint) const;
    bool HasReachedTop() const;
    void CompleteLevel();

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isComplete; }
    float CompletionSeconds() const override { return completeSnapDuration + levelCompleteDelay; }
    bool TakesInput() const override { return !isIntroPlaying; }
    bool ReturnsHomeWhenWon() const override { return true; }

    static void Describe(engine::Schema<SindoorHandler>& s);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void CacheHandState();
    void PlayIntro();
    void EndIntro();
    void LockHandToCurrentAxis();
    void CompleteLevelFlow();
    void StartDragLoopSfx();
    void StopDragLoopSfx();
    void PlayCompleteSfx();
};

}  // namespace Velmora::Trickset::Sindoor
