/*
 * Holds the level's list of hidden items and decides when the level ends. Start gives each item
 * its link back here; the broom then switches the cards' input through SetScManagerInputStatus,
 * and each find calls OnGameComplete, which goes on only when no item is left.
 */
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/DiscoveringItem/Item.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
constexpr float kInputOffAfter = 1.0f;    // s after the last find: the broom may still move
constexpr float kCompleteAfter = 0.5f;    // s after input stops
}  // namespace

void DiscoveringItemManager::Start() {
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i].get();
        if (!item) {
            engine::LogError("{}: items[{}] is missing", name(), i);
            continue;
        }
        // The link is not among the item's scene fields, so without this line a find would never
        // be reported back.
        item->manager = this;
        if (!item->scratchCardManager)
            engine::LogError("{}: the item '{}' has no scratchCardManager; it can never be found", name(), item->name());
    }
}

void DiscoveringItemManager::SetScManagerInputStatus(bool status) {
    for (const auto& m : scratchCardManager)
        if (ScratchCardManager* manager = m.get()) manager->SetInputEnabled(status);
}

bool DiscoveringItemManager::IsAllItemsCleaned() const {
    // Missing entries are passed over, so a list of one found item and one empty slot counts as
    // finished.
    for (const auto& item : items)
        if (item && !item->isCleaned) return false;
    return true;
}

void DiscoveringItemManager::OnGameComplete() {
    if (IsAllItemsCleaned()) GameComplete();
}

void DiscoveringItemManager::GameComplete() {
    if (completing_) return;
    // Nothing here clears this again, so later calls cannot schedule a second completion.
    completing_ = true;
    EventsManager::onDisableUI();
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2);
    // Input stays on for 1 s, then goes off, and the level completes 0.5 s later, 1.5 s after the
    // last find. The callback holds a Ref and tests it, since the manager may be gone by then.
    engine::tweens::DelayedCall(kInputOffAfter, [self = engine::Ref<DiscoveringItemManager>(this)] {
        if (!self) return;
        GameBase::isInputDisabled = true;
        EventsManager::ScheduleLevelComplete(self.get(), kCompleteAfter);
    }, false).SetLink(gameObject());
}

void DiscoveringItemManager::Describe(engine::Schema<DiscoveringItemManager>& s) {
    using C = DiscoveringItemManager;
    s.Base<engine::Behaviour>();
    s.Field("items", &C::items);
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("scratchCard", &C::scratchCard);
    s.Field("eraseProgress", &C::eraseProgress);
    s.Field("camera", &C::camera);
}

}  // namespace Velmora::Trickset::DiscoveringItem
