#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

namespace Velmora::Trickset::ThirstyCrow {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, ThirstyCrow_stoneDrop = 1)

/// On each stone: the clip it lands with and its number.
class StoneInfo : public TriggerSortItem {
public:
    SFX soundfx = SFX::ThirstyCrow_stoneDrop;
    int nailID = 0;

    StoneInfo() : TriggerSortItem({.setOn = TriggerSetOn::Enter}) {}

    /// The pitcher's trigger area.
    bool Accepts(const engine::Collider2D& other) const override;
    engine::GameObject* Home() const override;

    static void Describe(engine::Schema<StoneInfo>& s);

protected:
    void Accepted(engine::Collider2D&) override;
    void Left(engine::Collider2D&) override;
};

/// Stones dropped one by one into a pitcher raise the water until the crow can drink.
class CrowStoneManager : public TriggerSortManager {
public:
    /// Shared by every stone: the dragged stone's trigger touches the pitcher.
    static inline bool isPlacable = false;
    /// The picked stone's world angles at the press.
    engine::Vector3 originalRotation{0, 0, 0};
    /// The water surface's mask; it rises with each stone.
    engine::Ref<engine::Transform> waterMask;
    engine::Ref<engine::Transform> crow;
    /// Every stone; its count is the number to place.
    std::vector<engine::Ref<StoneInfo>> lunchBoxInfos;
    /// The places inside the pitcher, filled in drop order.
    std::vector<engine::Ref<engine::Transform>> placableItems;

    CrowStoneManager();

    /// Drops the picked stone into the next place of the pitcher.
    engine::Routine PlaceItemOnRequiredPlace();
    /// The crow drinks and the level completes.
    engine::Routine levelComplete();
    /// Authoring: every stone under the level object, numbered in hierarchy order.
    void getInfo();

    int GoalCount() const override { return static_cast<int>(lunchBoxInfos.size()); }
    /// 0.35 s to the landing clip, then 0.75 s and 2 s.
    float CompletionSeconds() const override { return 0.35f + 2.75f; }

    static void Describe(engine::Schema<CrowStoneManager>& s);
    static void ResetFlags() { isPlacable = false; }

protected:
    void Start() override;
    void PickStarted(TriggerSortItem* item) override;
    void Release(TriggerSortItem* item) override;
    bool GoalReached() const override { return false; }

private:
    void ReturnHome(engine::GameObject* stone);
    /// A stone is on its way into the pitcher (its 0.35 s wait included): no other may follow.
    bool placing_ = false;
    bool finishing_ = false;
};

}  // namespace Velmora::Trickset::ThirstyCrow
