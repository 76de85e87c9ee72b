/*
 * Runs the hint bulb of a reward level, where a press toggles a granted paper or asks for a
 * rewarded video whose callback enters the base's grant path. State, picture and interface are
 * reached through GameManagerRewardedLevel::instance, with each link tested for null. Opening the
 * paper stops global time and closing it starts time again. holdsTimeScale_ remembers that this
 * bulb stopped it, so OnDisable restores only a hold of its own.
 */
#include "framework/hints/RewardedLvlHintBulbHandler.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameplay/UIManager.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardedLevelManager.h"

namespace Velmora::Trickset {

void RewardedLvlHintBulbHandler::OnBulbClicked() {
    PlayTap();
    if (isHintAppeared) {
        changeHintPosition();
        return;
    }
    AdsManager* ads = AdsManager::instance.get();
    // Without an ads manager the press ends after the tap sound and grants nothing.
    if (!ads) return;
    // The bulb may be gone by the time the video pays out, so the callback tests a Ref instead of
    // using `this`.
    engine::Ref<RewardedLvlHintBulbHandler> self(this);
    ads->ShowRewardedVideo([self] {
        if (self) self->GrantFreeHint();
    });
}

void RewardedLvlHintBulbHandler::OnDisable() {
    // The base version must still run, because it removes the levelComplete listener added in
    // OnEnable.
    HintBulbBase::OnDisable();
    // Leaving the scene or switching the bulb off with its paper open must not freeze the game.
    if (holdsTimeScale_) {
        holdsTimeScale_ = false;
        engine::Time::SetTimeScale(1.0f);
    }
}

bool RewardedLvlHintBulbHandler::ControllerAllowsDisplay() const {
    GameManagerRewardedLevel* gm = GameManagerRewardedLevel::instance.get();
    return gm && gm->gameState != GameState::GameCompleted;
}

engine::AssetRef<engine::Sprite> RewardedLvlHintBulbHandler::HintPicture() {
    GameManagerRewardedLevel* gm = GameManagerRewardedLevel::instance.get();
    // A null at any link of manager, spawner and entry falls through to the error below, which
    // prints index -1 when there is no spawner.
    const RewardedLevelManager* spawner = gm ? gm->rewardedlevelManager.get() : nullptr;
    const RewardedLevelData* entry = spawner ? spawner->currentRewardLevel() : nullptr;
    // An entry whose hint reference is empty counts as not found.
    if (entry && entry->hint.get()) return entry->hint.ref();
    engine::LogError("Hint sprite not found for reward level {0}.", spawner ? spawner->currentRewardLevelIndex : -1);
    return {};
}

void RewardedLvlHintBulbHandler::ShowInterfaceAfterGrant() {
    GameManagerRewardedLevel* gm = GameManagerRewardedLevel::instance.get();
    if (UIManager* ui = gm ? gm->_uiManager.get() : nullptr) ui->ShowUIAfterAd();
}

// Relies on the child order in the scene: only child 0 is hidden, and a bulb without children is
// left as it is.
void RewardedLvlHintBulbHandler::ShowGrantedMarks() {
    engine::GameObject* bulb = hangingObject.get();
    if (bulb && bulb->transform()->childCount() > 0) bulb->transform()->GetChild(0)->gameObject()->SetActive(false);
}

// Closing sets the scale to 1, not to the value it had before opening. Opening takes the hold only
// while the bulb is enabled: once OnDisable has run, it could not release a hold taken afterwards,
// and time would stand still until the paper was closed.
void RewardedLvlHintBulbHandler::OnPaperShown(bool open) {
    if (!open) {
        holdsTimeScale_ = false;
        engine::Time::SetTimeScale(1.0f);
    } else if (isActiveAndEnabled()) {  // a grant landing after the bulb was switched off holds nothing
        holdsTimeScale_ = true;
        // The paper's slide carries on because it runs on unscaled time, while the base's scaled
        // idle counter stops.
        engine::Time::SetTimeScale(0.0f);
    }
}

void RewardedLvlHintBulbHandler::Describe(engine::Schema<RewardedLvlHintBulbHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hangingObject", &RewardedLvlHintBulbHandler::hangingObject);
    s.Field("hintPanel", &RewardedLvlHintBulbHandler::hintPanel);
    s.Field("hintPaper", &RewardedLvlHintBulbHandler::hintPaper);
    s.Field("levelHint", &RewardedLvlHintBulbHandler::levelHint);
    s.Field("hintButton", &RewardedLvlHintBulbHandler::hintButton);
    s.Field("isChangePos", &RewardedLvlHintBulbHandler::isChangePos);
    s.Field("hintAppeared", &RewardedLvlHintBulbHandler::hintAppeared);
    s.Field("isChangingPos", &RewardedLvlHintBulbHandler::isChangingPos);
    s.Field("isHintAppeared", &RewardedLvlHintBulbHandler::isHintAppeared);
    s.Field("timeforHint", &RewardedLvlHintBulbHandler::timeforHint);
    s.Field("timeToAppear", &RewardedLvlHintBulbHandler::timeToAppear);
    // Constructed as 13 and open to scene data, but Start sets it to 5 before the countdown uses
    // it.
    s.Field("timeToShowHint", &RewardedLvlHintBulbHandler::timeToShowHint);
    s.Method("GrantFreeHint", &RewardedLvlHintBulbHandler::GrantFreeHint);
    s.Method("changeHintPosition", &RewardedLvlHintBulbHandler::changeHintPosition);
    s.Method("ToggleHint", &RewardedLvlHintBulbHandler::ToggleHint);
    s.Method("OnBulbClicked", &RewardedLvlHintBulbHandler::OnBulbClicked);
}

}  // namespace Velmora::Trickset
