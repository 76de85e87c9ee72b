/*
 * Decides when a slice counts as eaten, from its scratch card's progress, and whether there is a
 * progress meter to listen to at all.
 */
#include "levels/rub/MelonBites/CookiesInfo.h"

#include "engine/data/Schema.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::MelonBites {

bool CookiesInfo::Listens() const { return scratchCardManager && scratchCardManager->Progress; }

// MeetsFraction needs the card's Mode, so without a card the slice is not eaten, whatever its
// progress.
bool CookiesInfo::Eaten(float progress) const {
    const ScratchCard* card = scratchCardManager ? scratchCardManager->Card.get() : nullptr;
    return card && Rub::MeetsFraction(progress, requiredProgress, card->Mode);
}

void CookiesInfo::Describe(engine::Schema<CookiesInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scratchCardManager", &CookiesInfo::scratchCardManager);
    s.Field("requiredProgress", &CookiesInfo::requiredProgress);
}

}  // namespace Velmora::Trickset::MelonBites
