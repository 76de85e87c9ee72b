/*
 * Keeps the level's stage and decides when it is won. Stickers call in after setting their own
 * flags, and each call checks the whole list again, so only the last sticker's call has an effect.
 */
#include "levels/drag/StickerOnShirt/StickerOnShirtManager.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"

namespace Velmora::Trickset::StickerOnShirt {

namespace {
constexpr float kCompleteDelay = 1.0f;  // seconds
}  // namespace

bool StickerOnShirtManager::IsAllStickerPlacedOnShirt() const {
    // Null entries count as placed, so an empty slot in the list does not hold the level back.
    return std::all_of(stickers.begin(), stickers.end(), [](const auto& s) { return !s || s->isPlacedOnShirt; });
}

bool StickerOnShirtManager::IsAllStickerPastedOnShirt() const {
    return std::all_of(stickers.begin(), stickers.end(), [](const auto& s) { return !s || s->isStickerPasted; });
}

void StickerOnShirtManager::ChangeGameStage() {
    if (stage == GameStage::PlaceSticker && IsAllStickerPlacedOnShirt()) stage = GameStage::IronSticker;
}

void StickerOnShirtManager::GameComplete() {
    // Called after each paste: with three stickers the first two calls return here and the third
    // goes on.
    if (completionRequested_ || !IsAllStickerPastedOnShirt()) return;
    completionRequested_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void StickerOnShirtManager::Describe(engine::Schema<StickerOnShirtManager>& s) {
    using C = StickerOnShirtManager;
    s.Base<engine::Behaviour>();
    s.Field("stage", &C::stage);
    s.Field("stickers", &C::stickers);
    s.Field("shirt", &C::shirt);
    s.Method("ChangeGameStage", &C::ChangeGameStage);
}

}  // namespace Velmora::Trickset::StickerOnShirt
