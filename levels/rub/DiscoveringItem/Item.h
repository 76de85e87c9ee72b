#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::DiscoveringItem {

/// A hidden thing: found once its dirt card is 90 % swept, when it pops out with a sound and its
/// dirt goes.
class Item : public engine::Behaviour {
public:
    ItemType itemType = ItemType::Bird;
    /// Given by the manager at start.
    engine::Ref<DiscoveringItemManager> manager;
    /// The dirt card over it.
    engine::Ref<ScratchCardManager> scratchCardManager;
    bool isCleaned = false;

    /// Its card's progress report: found at 0.9 or more (once).
    void OnProgressChange(float progress);

    static void Describe(engine::Schema<Item>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDirtRemoved();
    EraseProgress* Meter() const;
};

}  // namespace Velmora::Trickset::DiscoveringItem
