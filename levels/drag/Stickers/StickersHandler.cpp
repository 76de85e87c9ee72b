/*
 * Watches the canvas stickers and ends the level when they all sit on spots. At the start it lends
 * the gameplay camera to the canvas and reports gaps in the scene data. Each successful drop then
 * leads to CheckForStickers, which locks the win, turns input off and schedules the completion.
 */
#include "levels/drag/Stickers/StickersHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/PlayerPrefsManager.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/drag/Stickers/StickerInfo.h"

namespace Velmora::Trickset::Stickers {

void StickersHandler::Start() {
    Common::LendGameplayCamera(stickerCanvas.get());
    CheckData();
}

void StickersHandler::CheckData() const {
    // Reports only and repairs nothing. A missing entry matters because the win test counts a null
    // sticker as not placed.
    for (size_t i = 0; i < stickerInfos.size(); ++i) {
        const StickerInfo* sticker = stickerInfos[i].get();
        if (!sticker) {
            engine::LogError("{}: StickersHandler.stickerInfos entry {} is missing; the level cannot be finished",
                             gameObject()->name, i);
            continue;
        }
        const bool anySpot = std::any_of(sticker->collidedObjects.begin(), sticker->collidedObjects.end(),
                                         [](const engine::Ref<engine::GameObject>& spot) {
                                             return spot && spot->GetComponent<StickerState>();
                                         });
        // One usable spot is enough; null entries beside it raise no error.
        if (!anySpot)
            engine::LogError("{}: StickerInfo.collidedObjects of '{}' names no spot; the sticker sticks nowhere",
                             gameObject()->name, sticker->gameObject()->name);
    }
}

void StickersHandler::getData() {
    // Cleared first, so running it again rebuilds the list instead of adding the same stickers
    // twice.
    stickerInfos.clear();
    for (StickerInfo* sticker : GetComponentsInChildren<StickerInfo>(true)) {
        sticker->stickerManager = this;
        stickerInfos.emplace_back(sticker);
    }
}

void StickersHandler::CheckForStickers() {
    if (won_) return;
    const bool all = std::all_of(stickerInfos.begin(), stickerInfos.end(), [](const engine::Ref<StickerInfo>& s) {
        return s && s->stickerState == stickerStatus::occupied;
    });
    if (!all) return;
    // Set before the delay starts, so a further call during the wait cannot schedule a second
    // completion.
    won_ = true;
    engine::LogInfo("Level Completed{}", PlayerPrefsManager::levelPrefs());
    EventsManager::onDisableUI();
    const engine::Ref<StickersHandler> self(this);
    // Unscaled, so a paused game still completes; tied to the level object, so leaving first
    // completes nothing.
    engine::tweens::DelayedCall(kWinSeconds, [self] {
        if (!self) return;
        // The canvas is switched before the completion event goes out, so listeners find it
        // already changed.
        Common::SwitchCanvasToWorld(self->stickerCanvas.get(), true);
        EventsManager::onLevelComplete();
    }, true).SetLink(gameObject());
    GameBase::isInputDisabled = true;
}

std::vector<CanvasMove> StickersHandler::RemainingMoves() const {
    std::vector<CanvasMove> moves;
    for (const auto& sticker : stickerInfos) {
        if (!sticker || sticker->stickerState == stickerStatus::occupied) continue;
        // Each sticker is judged alone against the present state and nothing is reserved, so two
        // stickers may name the same vacant spot. A sticker with no free spot stays in the list
        // with a null target.
        StickerState* spot = sticker->FreeSpot();
        moves.push_back({engine::Ref<engine::GameObject>(sticker->gameObject()),
                         engine::Ref<engine::GameObject>(spot ? spot->gameObject() : nullptr)});
    }
    return moves;
}

void StickersHandler::Describe(engine::Schema<StickersHandler>& s) {
    using C = StickersHandler;
    s.Base<engine::Behaviour>();
    s.Field("stickerCanvas", &C::stickerCanvas);
    s.Field("stickerInfos", &C::stickerInfos);
    s.Method("getData", &C::getData);
}

}  // namespace Velmora::Trickset::Stickers
