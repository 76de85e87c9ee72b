/*
 * Offers one reward level per showing and turns a press into either a rewarded video or a skip.
 * OnEnable picks the entry from the stored rotation index and rearms the card; isClicked then lets
 * a single press through, whichever button it comes from. The picture press leads to the reward
 * scene only through the video's reward callback. The cross hands control back to the gameplay
 * controller.
 */
#include "framework/rewarded/RewardedLevelCardManager.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Schema.h"
#include "engine/ui/Image.h"
#include "framework/gameplay/GameManager.h"
#include "framework/rewarded/RewardedAnalytics.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

namespace {

constexpr const char* kRewardScene = "RewardLevelGamePlay";
constexpr const char* kMissingSet = "Reward level data missing or empty!";

}  // namespace

bool RewardedLevelCardManager::HasOffer() const {
    const RewardedLevelSet* set = rewardedLevelData.get();
    // Both bounds are tested because `level` is -1 without an offer and 0 before the card is first
    // enabled.
    return set && level >= 0 && level < static_cast<int>(set->rewardedLevels.size());
}

void RewardedLevelCardManager::OnEnable() {
    // The card object is hidden and shown again rather than rebuilt, so the latch must be cleared
    // on each showing.
    isClicked = false;
    // Kept for the whole showing, so the click, grant and skip reports carry the same level
    // number.
    currentLevel = PlayerPrefsManager::levelPrefs();
    const RewardedLevelSet* set = rewardedLevelData.get();
    const int count = set ? static_cast<int>(set->rewardedLevels.size()) : 0;
    level = ClampedRewardIndex(count);
    if (level < 0) {
        engine::Log::Error(kMissingSet);
        return;
    }
    // `set` needs no null check here: a null set gives a count of 0, hence level -1 and the return
    // above.
    if (engine::Image* image = cardImage.get()) image->sprite = set->rewardedLevels[level].cardImg.ref();
}

void RewardedLevelCardManager::OnClickCard() {
    if (isClicked || !HasOffer()) return;
    isClicked = true;
    PlayTap();
    RewardedAnalytics::CardEvent(currentLevel, "_Click");
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    // The reward can arrive long after this call, when the card may already be destroyed; the
    // callback therefore holds a checked reference instead of a bare `this`.
    engine::Ref<RewardedLevelCardManager> self(this);
    const bool showing = ads->ShowRewardedVideo([self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        RewardedAnalytics::CardEvent(self->currentLevel, "_Grant");
        engine::SceneManager::LoadScene(kRewardScene);
    });
    // The end card's automatic advance would reload the scene under the video and drop the reward.
    if (GameManager* gm = Controller(); showing && gm) gm->HoldAutoAdvance();
}

void RewardedLevelCardManager::OnClickCross() {
    // HasOffer() is deliberately not asked here, so the player can still continue when the set is
    // empty.
    if (isClicked) return;
    isClicked = true;
    PlayTap();
    RewardedAnalytics::CardEvent(currentLevel, "_Skip");
    gameObject()->SetActive(false);
    if (GameManager* gm = Controller()) gm->ProceedToNextLevel();
}

void RewardedLevelCardManager::PlayTap() { PlayTapSound(); }

GameManager* RewardedLevelCardManager::Controller() const {
    return gameManager ? gameManager.get() : GameManager::instance.get();
}

void RewardedLevelCardManager::Describe(engine::Schema<RewardedLevelCardManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("gameManager", &RewardedLevelCardManager::gameManager);
    s.Field("rewardedLevelData", &RewardedLevelCardManager::rewardedLevelData);
    s.Field("cardImage", &RewardedLevelCardManager::cardImage);
    s.Field("level", &RewardedLevelCardManager::level);
    s.Field("currentLevel", &RewardedLevelCardManager::currentLevel);
    s.Field("isClicked", &RewardedLevelCardManager::isClicked);
    s.Method("OnClickCard", &RewardedLevelCardManager::OnClickCard);
    s.Method("OnClickCross", &RewardedLevelCardManager::OnClickCross);
}

}  // namespace Velmora::Trickset
