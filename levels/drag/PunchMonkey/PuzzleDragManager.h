#pragma once
#include "engine/data/NamedEnum.h"
#include <vector>

#include "engine/core/Object.h"
#include "levels/drag/PunchMonkey/PuzzleInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PunchMonkey {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Drags the boxing gloves onto the monkey's hands: a glove released near its place glides in
/// (and may swap to the place picture); the scene wires pops to the landings and to the goal.
/// When every glove of the list is in, the counter goes back to 0 and the level raises onComplete
/// and asks for completion. A miss leaves the glove where it was dropped.
class PuzzleDragManager : public SlotDragManager {
public:
    /// Places in glove order, for the authoring operation assignObjects.
    std::vector<engine::Ref<engine::GameObject>> renderObj;
    /// The gloves; its count is the goal.
    std::vector<engine::Ref<PuzzleInfo>> nailInfos;

    PuzzleDragManager();

    /// Authoring: refills nailInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void GetInfo();
    /// Authoring: record i's place = renderObj[i]'s transform.
    void assignObjects();

    static void Describe(engine::Schema<PuzzleDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    /// Optional swap to the place picture, then the record's ChangeLayer().
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::PunchMonkey
