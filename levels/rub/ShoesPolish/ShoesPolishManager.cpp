/*
 * Keeps the level's current stage and its ending. The tools read polishState to decide whether
 * they may act, and ChangeCurrentStatus moves it one step forward: Cloth, BrushInPolish,
 * BrushOnShoes. The brush calls CompleteLevel when its work is done.
 */
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/rub/ShoesPolish/Brush.h"
#include "levels/rub/ShoesPolish/Cloth.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::ShoesPolish {

namespace {
constexpr float kCompleteAfter = 1.0f;  // s after the polish is in
}  // namespace

void ShoesPolishManager::Start() {
    if (!cloth) engine::LogError("{}: cloth is missing; the shoe cannot be wiped", name());
    if (!brush) engine::LogError("{}: brush is missing; the shoe cannot be polished", name());
    if (!shineParticle) engine::LogError("{}: shineParticle is missing", name());
}

void ShoesPolishManager::ChangeCurrentStatus() {
    switch (polishState) {
        case ShoesPolishState::Cloth: polishState = ShoesPolishState::BrushInPolish; break;
        case ShoesPolishState::BrushInPolish:
            polishState = ShoesPolishState::BrushOnShoes;
            // The stage advances even when the brush is missing. The card is activated before its
            // fill is requested.
            if (::Brush* b = brush.get()) {
                if (DiscoveringItem::ScratchCardManager* card = b->brushScratchCardManager.get())
                    card->gameObject()->SetActive(true);
                b->SetUpScratchCard();
            }
            break;
        // The last stage has no successor; it ends through CompleteLevel.
        case ShoesPolishState::BrushOnShoes: break;
    }
}

void ShoesPolishManager::CompleteLevel() {
    // A second call would schedule another completion.
    if (completing_) return;
    completing_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // Brush calls this after its 0.5 second fade, so the level completes about 1.5 seconds after
    // the polish is in.
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

void ShoesPolishManager::Describe(engine::Schema<ShoesPolishManager>& s) {
    using C = ShoesPolishManager;
    s.Base<engine::Behaviour>();
    s.Field("polishState", &C::polishState);
    s.Field("cloth", &C::cloth);
    s.Field("brush", &C::brush);
    s.Field("shineParticle", &C::shineParticle);
    // Registered by name so that scene data can refer to it, besides the direct call from Cloth.
    s.Method("ChangeCurrentStatus", &C::ChangeCurrentStatus);
}

}  // namespace Velmora::Trickset::ShoesPolish
