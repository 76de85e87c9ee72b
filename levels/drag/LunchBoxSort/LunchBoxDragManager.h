#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "levels/drag/LunchBoxSort/LunchBoxInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::LunchBoxSort {

/// Drags food into its outlines in the lunch box: every pick plays "pick", tilts the piece to 10°
/// and enlarges it; a piece released near its outline hides the outline, sinks three sorting steps
/// and lands with an OutBack move and its own clip. The placement that makes the count equal to
/// the list's raises the completion event at once. A miss leaves the piece where it was, tilted.
class LunchBoxDragManager : public SlotDragManager {
public:
    /// The pieces; its count is the goal (reached by equality).
    std::vector<engine::Ref<LunchBoxInfo>> lunchBoxInfos;

    LunchBoxDragManager();

    /// Authoring: refills lunchBoxInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void getInfo();

    static void Describe(engine::Schema<LunchBoxDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(lunchBoxInfos.size()); }
    bool GoalReached() const override { return counter == ListCount(); }
    /// The pick clip.
    void PickStarted(engine::GameObject* item) override;
    /// Layer back, scale back to 1; the outline reference is dropped when that tween ends.
    void Miss(engine::GameObject* item) override;
    /// The record's own landing clip.
    std::string PlacementClip(engine::GameObject* item) const override;
    /// Layer back three steps lower, then the OutBack landing.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::LunchBoxSort
