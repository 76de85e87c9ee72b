#pragma once
#include "engine/data/NamedEnum.h"
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/drag/SheepsMeat/MeatInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SheepsMeat {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Slot drag with a pool of places: an item goes to its own place or, without one, to the free
/// pool place nearest to where it is held. A landing shows the place's finished picture and hides
/// the item and its plain sheep; when every item is in, the background grows and the level asks
/// for completion. A miss glides the item back to where it was picked up.
class SheepMeatManager : public SlotDragCopy<MeatInfo> {
public:
    /// The pool of free places; a place leaves it when a pool item lands on it.
    std::vector<engine::Ref<engine::Transform>> activeRenderers;
    /// Plain sheep pictures, index-aligned with activeRenderers.
    std::vector<engine::Ref<engine::GameObject>> normalSheeps;

    SheepMeatManager();

    /// The record's own place, else the nearest free pool place to `position`; none without a
    /// record or a free place.
    engine::GameObject* GetActiveRenderer(const MeatInfo* record, engine::Vector3 position) const;
    /// The entry with the smallest x-y distance to `position` (missing entries skipped, the
    /// earlier of equal ones); none for an empty list.
    static engine::Transform* GetClosestActiveRenderer(const std::vector<engine::Ref<engine::Transform>>& list,
                                                       engine::Vector3 position);

    /// Re-aims at the current target, then tests the distance to it.
    void CheckDistance() override;
    /// Takes a pool place out of the pool before the landing starts.
    void PlaceItemOnRequiredPlace() override;

    static void Describe(engine::Schema<SheepMeatManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    /// The landing tweens; when they end the pictures are swapped.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;

private:
    void Swap(engine::GameObject* item, engine::GameObject* slot, int poolIndex);
    int placingIndex_ = -1;  // pool index of the place being landed on (-1: not in the pool)
};

}  // namespace Velmora::Trickset::SheepsMeat
