#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/EqualTies/TieData.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::EqualTies {

/// Clip names of the level.
TRICKSET_ENUM(SFX, squirrelMove, EqualTiesDone)

/// The linked pair: two ties on their own vertical rails, joined like the ends of a rope over a
/// pulley. Dragging one moves it by the pointer's vertical movement and the other as far the
/// other way, within both rails. Either tie near its target wins: both glide onto their targets
/// and the level completes.
class EqualTiesHandler : public RailSliderCopy {
public:
    using TieData = EqualTies::TieData;

    TieData firstTie;
    TieData secondTie;
    /// Parent-space units from a target's height that win (at least 0.001).
    float targetReachThreshold = 0.05f;
    /// Seconds of the final glide (at least 0).
    float snapDuration = 0.18f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    /// Clips of "Sounds/Gameplay/"; blank: silent.
    std::string dragLoopSfxName = "squirrelMove";
    std::string completeSfxName;
    /// Seconds from the glide's end to the completion request (at least 0).
    float levelCompleteDelay = 0.35f;
    engine::SceneEvent onLevelCompleteStarted;
    /// The dragged tie and its partner; null when idle.
    TieData* activeTie = nullptr;
    TieData* otherTie = nullptr;
    /// The pointer's and both ties' heights at the start of the drag.
    float dragStartMouseY = 0.0f;
    float activeStartY = 0.0f;
    float otherStartY = 0.0f;
    bool isDragging = false;
    bool isComplete = false;
    bool isDragSfxPlaying = false;
    /// -2: nothing drags; -1: the mouse; else the dragging touch.
    int activeFingerId = -2;
    /// The final glide of both ties, while it runs.
    engine::TweenHandle pairTween;
    /// True once the final glide has landed both ties.
    bool pairLanded = false;

    /// The gameplay controller's camera (null without one; no fallback).
    engine::Camera* stepCamera() const;
    engine::Camera* StepCamera() const { return stepCamera(); }

    bool IsSetupValid() const { return firstTie.IsReady() && secondTie.IsReady(); }
    void TryStartDrag(engine::Vector2 screenPos, int fingerId);
    void DragPair(engine::Vector2 screenPos);
    /// The drag's offset held so both ties stay on their rails; the lower bound wins a clash.
    float ClampDelta(float delta) const;
    void EndDrag();
    bool HasReachedTarget() const;
    void CompletePair();
    engine::Vector3 GetWorldPoint(engine::Vector2 screenPos) const;

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isComplete; }
    float CompletionSeconds() const override { return snapDuration + levelCompleteDelay; }

    static void Describe(engine::Schema<EqualTiesHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SyncPairClamp();
    void CompleteLevelFlow();
    void StartDragLoopSfx();
    void StopDragLoopSfx();
    void PlayCompleteSfx();
};

}  // namespace Velmora::Trickset::EqualTies
