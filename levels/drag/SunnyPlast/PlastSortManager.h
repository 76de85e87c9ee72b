#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::SunnyPlast {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, SunnyPlast_bandageOn = 0)

class PlastSortManager;

/// On each plaster, beside its trigger: the sore spot it touched last.
class PlastInfo : public TriggerSortItem {
public:
    engine::Ref<engine::Transform> platePosition;
    engine::Ref<PlastSortManager> PlastSort;
    bool isPlaced = false;

    PlastInfo() : TriggerSortItem({.setOn = TriggerSetOn::Stay}) {}

    /// Every collider is heard: staying on a spot marks it, leaving anything clears the flag.
    bool Accepts(const engine::Collider2D&) const override { return true; }
    /// The first sore spot not yet plastered.
    engine::GameObject* Home() const override;

    static void Describe(engine::Schema<PlastInfo>& s);

protected:
    void Accepted(engine::Collider2D& other) override;
};

/// Three plasters onto sore spots; a stuck plaster shows only inside its spot's mask.
class PlastSortManager : public TriggerSortManager {
public:
    /// True from a release to the next press on a plaster: no contact makes a drop placeable.
    bool isMovingBack = false;

    PlastSortManager();

    /// Sticks the held plaster onto the spot it touched last (nothing unless placeable).
    void PlaceItemOnRequiredPlace();
    /// Kept for the scene data; it does nothing.
    void CheckDistance() {}

    static void Describe(engine::Schema<PlastSortManager>& s);

protected:
    void PickStarted(TriggerSortItem* item) override;
    engine::GameObject* DropTarget(TriggerSortItem* item) override;
    void MissStarted(TriggerSortItem* item) override;
    void StartPlacementTweens(TriggerSortItem* item, engine::GameObject* holder) override;
    bool GoalReached() const override { return counter >= kPlasters; }

private:
    static constexpr int kPlasters = 3;
};

}  // namespace Velmora::Trickset::SunnyPlast
