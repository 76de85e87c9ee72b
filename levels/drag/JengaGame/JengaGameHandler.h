#pragma once
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "levels/drag/JengaGame/ToothItem.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::JengaGame {

/// Clip names of the level.
TRICKSET_ENUM(SFX, JengaRod)

/// A tower of rods, each pushed or pulled sideways along its own line between where it starts and
/// where it belongs. The rod drawn on top under the finger is grabbed (its picture opaque there);
/// it follows the pointer 1:1 and, within snapDistance of its target, glides onto it. A rod let go
/// short stays where it is. The last rod in place completes the level.
class JengaGameHandler : public RailSliderCopy {
public:
    static inline const std::string DragSoundName = "JengaRod";
    std::vector<ToothItem> jengaRods;
    /// Seconds of the glide onto the target (at least 0).
    float snapDuration = 0.15f;
    engine::Ease snapEase = engine::Ease::OutQuad;
    /// Seconds the drag loop keeps playing after the last frame a rod was held or gliding (at least 0).
    float dragSoundStopDelay = 0.08f;
    bool completeLevelWhenAllPlaced = true;
    /// Seconds passed to the completion request (at least 0).
    float levelCompleteDelay = 0.35f;
    engine::SceneEvent onAllTeethPlaced;
    /// Finger holding a rod; -1 for the mouse or none.
    int activeFingerId = -1;
    /// Index in jengaRods of the rod held (-1: none).
    int activeTooth = -1;
    /// World X of the pointer and of the rod at the grab.
    float activePointerStartX = 0.0f;
    float activeToothStartX = 0.0f;
    bool isCompletingTooth = false;
    bool allTeethCompleted = false;
    /// Game time (seconds) of the last frame a rod was held or gliding.
    float lastRodMovementTime = std::numeric_limits<float>::lowest();

    /// The gameplay controller's camera (null without one).
    engine::Camera* InputCamera() const;
    bool TryGetWorldPoint(engine::Vector2 screenPosition, engine::Vector3& worldPoint) const;
    void HandleInput();
    void TryBeginDrag(engine::Vector2 screenPosition, int fingerId);
    void UpdateDrag(engine::Vector2 screenPosition);
    void EndDrag();
    /// Index of the rod drawn on top whose picture covers the point (-1: none).
    int FindTopMostRod(engine::Vector3 worldPosition) const;
    bool IsHigherPriority(const ToothItem& candidate, const ToothItem& current) const;
    void CompleteActiveTooth();
    void ClearActiveTooth();
    void TryFinishLevel();
    void UpdateDragSoundState();
    void PlayDragSoundIfNeeded();
    void StopDragSound();

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return allTeethCompleted; }
    float CompletionSeconds() const override { return snapDuration + levelCompleteDelay; }

    static void Describe(engine::Schema<JengaGameHandler>& s);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The end of a rod's finish: the glide is over, the level test runs.
    void FinishRod();
};

}  // namespace Velmora::Trickset::JengaGame
