#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/InsectSort/InsectInfo.h"
#include "levels/drag/templates/slotdrag/KeptParentSlotDrag.h"

namespace Velmora::Trickset::InsectSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Insects lying in a box dragged onto their plates. A held insect moves under a holding parent,
/// unlifted and unscaled; placed, the plate's picture goes and the insect settles on it (easeType,
/// the endEase of the kit); a miss glides back into the box, unpickable on the way. The
/// endValue-th landing completes the level. The box, the holding parent and the plates' parents
/// share one frame.
class InsectSortManager : public KeptParentSlotDrag {
public:
    /// Parent of a held insect and of every placed one.
    engine::Ref<engine::Transform> clickedParent;
    /// Parent of an insect that has glided back.
    engine::Ref<engine::Transform> boxParent;
    /// Landings that complete the level.
    int endValue = 9;

    InsectSortManager();

    static void Describe(engine::Schema<InsectSortManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return endValue; }
    void Held(engine::GameObject* item) override;
    void GlidedBack(engine::GameObject* item) override;
    /// The plate's picture off, the insect on "Default".
    void PlacementStarted(engine::GameObject* item, engine::GameObject* plate) override;
};

}  // namespace Velmora::Trickset::InsectSort
