#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/Ease.h"
#include "levels/drag/InsectSort/InsectInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace Velmora::Trickset::InsectSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Insects lying in a box dragged onto their plates. A held insect moves under a holding parent,
/// unlifted and unscaled; placed, the plate's picture goes and the insect settles on it; a miss
/// glides back into the box, unpickable on the way. The endValue-th landing completes the level.
/// The box, the holding parent and the plates' parents share one frame (local positions are copied).
class InsectSortManager : public SlotDragManager {
public:
    /// Parent of a held insect and of every placed one.
    engine::Ref<engine::Transform> clickedParent;
    /// Parent of an insect that has glided back.
    engine::Ref<engine::Transform> boxParent;
    /// Landings that complete the level.
    int endValue = 9;
    /// Ease of the landing tweens.
    engine::Ease easeType = engine::Ease::InOutBack;

    InsectSortManager();

    void PlaceItemOnRequiredPlace() override;

    static void Describe(engine::Schema<InsectSortManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return endValue; }
    /// The pick: local pick point, under the holding parent, no lift.
    void PickItem(engine::GameObject* item) override;
    /// The glide back under the holding parent, then into the box.
    void Miss(engine::GameObject* item) override;
};

}  // namespace Velmora::Trickset::InsectSort
