/*
 * Watches the sweeping of one dirt card and turns enough progress into a find. While enabled, the
 * item listens to its card's meter; the first report at the threshold marks it cleaned, hides the
 * card, plays the pop and tells the manager.
 */
#include "levels/rub/DiscoveringItem/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace {
constexpr float kFoundAt = 0.9f;
constexpr float kPopScale = 1.1f;
constexpr float kPopSeconds = 0.2f;  // each way
}  // namespace

// Null when the card or its meter is missing; callers then skip the subscription.
EraseProgress* Item::Meter() const {
    const ScratchCardManager* m = scratchCardManager.get();
    return m ? m->Progress.get() : nullptr;
}

void Item::OnEnable() {
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = true;
    // The item itself is the key, and OnDisable removes the listener by the same key, so the
    // captured pointer is not called after that.
    if (EraseProgress* meter = Meter()) meter->OnProgress.Add(this, [this](float p) { OnProgressChange(p); });
}

// The swipe flag would otherwise steer the first scratch engine's cards of a later level.
void Item::OnDisable() {
    if (EraseProgress* meter = Meter()) meter->OnProgress.Remove(this);
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = false;
}

void Item::OnProgressChange(float progress) {
    if (!isCleaned && progress >= kFoundAt) OnDirtRemoved();
}

void Item::OnDirtRemoved() {
    // Set before the manager is told, because its check reads this flag and would otherwise count
    // this item as still hidden.
    isCleaned = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "ItemFound");
    if (ScratchCardManager* card = scratchCardManager.get()) card->gameObject()->SetActive(false);
    // Two yoyo loops make one trip to 1.1 and one back to the starting scale, 0.4 s in all.
    engine::tweens::Scale(transform(), kPopScale, kPopSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(gameObject());
    if (DiscoveringItemManager* m = manager.get()) m->OnGameComplete();
}

void Item::Describe(engine::Schema<Item>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemType", &Item::itemType);
    s.Field("scratchCardManager", &Item::scratchCardManager);
    s.Field("isCleaned", &Item::isCleaned);
}

}  // namespace Velmora::Trickset::DiscoveringItem
