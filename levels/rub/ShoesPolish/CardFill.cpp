/*
 * Fills a scratch card once it is initialised, either directly or through a listener on its
 * OnInitialized event.
 */
#include "levels/rub/ShoesPolish/CardFill.h"

#include "engine/render/SpriteRenderer.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::ShoesPolish {

namespace {
void Fill(DiscoveringItem::ScratchCardManager& manager, const std::function<void()>& filled) {
    if (DiscoveringItem::ScratchCard* card = manager.Card.get()) card->FillInstantly();
    // Shown after the fill, so the surface does not appear on an unfilled card.
    if (engine::SpriteRenderer* surface = manager.SpriteRendererCard.get()) surface->SetEnabled(true);
    if (filled) filled();
}
}  // namespace

void FillWhenSetUp(DiscoveringItem::ScratchCardManager& manager, engine::Behaviour& owner, std::function<void()> filled) {
    DiscoveringItem::ScratchCard* card = manager.Card.get();
    // Without a card `filled` is never called, so a caller's cardFilled stays false.
    if (!card) return;
    if (card->Initialized()) {
        Fill(manager, filled);
        return;
    }
    card->OnInitialized.Add(&owner, [m = engine::Ref<DiscoveringItem::ScratchCardManager>(&manager),
                                     o = engine::Ref<engine::Behaviour>(&owner), filled, once = false](
                                        DiscoveringItem::ScratchCard*) mutable {
        // The event may fire again; `once` keeps a later one from refilling a card already in use.
        if (once || !m || !o) return;
        once = true;
        Fill(*m, filled);
    });
}

}  // namespace Velmora::Trickset::ShoesPolish
