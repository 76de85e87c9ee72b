#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "levels/drag/BagHandles/BagHandleSlot.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::BagHandles {

/// Clip names of the level.
TRICKSET_ENUM(SFX, BagHandleDrag, BagHandleClick, BagHandlesDone)

/// The handles of a bag dragged straight up or down to where they belong: the handle takes the
/// pointer's height (on its rail, no grab offset); let go within snapDistance of its place it
/// glides on and locks, farther it stays. Every handle on its place wins.
class BagHandlesDrag : public RailSliderCopy {
public:
    std::vector<BagHandleSlot> handles;
    /// World units (3D) from the target within which a release snaps.
    float snapDistance = 0.5f;
    /// Seconds of the glide onto the target.
    float snapDuration = 0.2f;
    /// World units of vertical pointer travel before the handle moves.
    float dragStartThreshold = 0.02f;
    bool lockAtTarget = true;
    /// Blank: no drag loop.
    std::string dragSfxName;
    std::string placedSfxName;
    /// Seconds of the completion request's delay.
    float completeDelay = 0.6f;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// Index in handles of the picked handle (-1: none).
    int draggedHandle = -1;
    float dragStartPointerY = 0.0f;
    bool hasDragStarted = false;
    bool isDragSfxPlaying = false;
    bool isComplete = false;

    engine::Vector3 GetWorldPoint() const;
    void TryPickHandle(engine::Vector3 world);
    void DragHandle(engine::Vector3 world);
    void ReleaseHandle();
    void SnapHandleToTarget(int slot);
    void CheckLevelComplete();
    void TriggerComplete();
    void CancelDrag();
    void StartDragSfx();
    void StopDragSfx();
    /// The level-controller sound routine with a loop flag: a clip of "Sounds/Gameplay/" on
    /// channel 2; nothing for a blank name or without the sound service.
    void PlayGameplaySfx(const std::string& sfxName, bool loop);

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isComplete; }
    float CompletionSeconds() const override { return snapDuration + completeDelay; }

    static void Describe(engine::Schema<BagHandlesDrag>& s);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Placed(const BagHandleSlot& slot) const;
    bool Finished(const BagHandleSlot& slot, size_t index) const;
};

}  // namespace Velmora::Trickset::BagHandles
