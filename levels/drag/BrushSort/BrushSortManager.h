#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BrushSort {

/// Clip names of the level (under "Sounds/Gameplay/").
TRICKSET_ENUM(SFX, None, brushClick, brushPlace, brushSlide)

class brushMover;

/// Brushes sorted into their holders on the level's canvas: a brush dropped on a holder slides into
/// its slot, one dropped elsewhere slides home; every brush in its own holder wins 2 s later.
class BrushSortManager : public CanvasDragLevel {
public:
    engine::Ref<engine::Canvas> brushCanvas;
    /// Brush i belongs to holder i.
    std::vector<engine::Ref<brushMover>> brushes;
    std::vector<engine::Ref<engine::GameObject>> brushHolder;
    /// The holder most recently entered by a brush; shared by the class, cleared at level start.
    static inline engine::Ref<engine::GameObject> currentHolder;
    /// Slot x of each holder (anchored-position units of the canvas).
    std::vector<float> xPositions;
    engine::Ref<engine::GameObject> placedParent;
    engine::Ref<engine::GameObject> brushesParent;
    /// One slot marker per holder.
    std::vector<engine::Ref<engine::GameObject>> placedPositionDummy;
    /// Shown at the win to block further touches.
    engine::Ref<engine::GameObject> disableTouch;

    /// Authoring: every brush below the manager into `brushes`, with its id, name and manager;
    /// each holder its id.
    void getData();
    /// Authoring: the slot x of each holder and each brush's slot height from the slot markers.
    void getPositions();
    /// Slides the brush into the slot of `holder` (its index in brushHolder), then counts.
    void MoveBrush_TowardsRect(brushMover& brush, int holder);
    /// The win: input off, touches blocked, 2 s of game time later the canvas in world space and
    /// the completion.
    engine::Routine LevelComplete(engine::Ref<brushMover> brush);
    /// Counts the brushes lying in their own holders; all of them starts the win, once.
    void CountPlaced(brushMover& last);
    /// Index of the holder in brushHolder (-1: not one of them).
    int HolderIndex(const engine::GameObject* holder) const;
    /// The slot a brush placed into holder `holder` slides to (anchored position); false when
    /// the level data has no slot for it.
    bool SlotOf(const brushMover& brush, int holder, engine::Vector2& slot) const;

    std::vector<CanvasMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return kWinSeconds; }
    bool LevelWon() const override { return won_; }

    /// Seconds of game time from the last brush counted to the completion.
    static constexpr float kWinSeconds = 2.0f;

    static void ResetShared();
    static void Describe(engine::Schema<BrushSortManager>& s);

protected:
    void Start() override;

private:
    /// One clear error per list too short for the holders; false when any is.
    bool CheckData();
    bool won_ = false;
};

}  // namespace Velmora::Trickset::BrushSort
