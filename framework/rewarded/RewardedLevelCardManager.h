#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/rewarded/RewardedLevelSet.h"

namespace engine {
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

class GameManager;

/// The offer card of the gameplay interface: shows the next reward level of the rotation; its
/// press plays a rewarded video whose reward opens the reward-level scene, its cross continues
/// with the next numbered level. One press acts per showing. An empty or missing set logs its
/// error and offers nothing (the cross still continues).
class RewardedLevelCardManager : public engine::Behaviour {
public:
    /// The gameplay controller (GameManager::instance when unset).
    engine::Ref<GameManager> gameManager;
    /// The reward-level set.
    engine::AssetRef<RewardedLevelSet> rewardedLevelData;
    /// Shows the offered entry's card picture.
    engine::Ref<engine::Image> cardImage;
    /// The offered index in the set (-1 while the set offers nothing).
    int level = 0;
    /// The numbered level when the card was shown.
    int currentLevel = 0;
    /// A press has acted in this showing.
    bool isClicked = false;

    /// "Tap", the click report, then a rewarded video; its reward hides the card, reports the
    /// grant and loads "RewardLevelGamePlay". While the video shows, the end card's automatic
    /// advance is held.
    void OnClickCard();
    /// "Tap", the skip report, the card hidden, then the gameplay controller's ProceedToNextLevel().
    void OnClickCross();
    /// True when the set has an entry to offer.
    bool HasOffer() const;

    static void Describe(engine::Schema<RewardedLevelCardManager>& s);

protected:
    void OnEnable() override;

private:
    void PlayTap();
    /// `gameManager`, else the loaded gameplay controller (null without one).
    GameManager* Controller() const;
};

}  // namespace Velmora::Trickset
