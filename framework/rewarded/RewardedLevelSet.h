#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/AssetRef.h"
#include "engine/data/LazyAssetRef.h"
#include "engine/render/Sprite.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// One reward level: its name (used in event names), its offer-card picture, its level object
/// template and its hint picture.
struct RewardedLevelData {
    /// Used in the reward level's event names.
    std::string name;
    /// Picture of the offer card, loaded when the card shows it (the gameplay scene reads the
    /// whole set, and six pictures held through every level would be made for one).
    engine::LazyAssetRef<engine::Sprite> cardImg;
    /// The reward level's object template, loaded when the reward scene spawns it: the gameplay
    /// scene reads this set for its offer cards and must not make six levels' art.
    engine::LazyAssetRef<engine::GameObject> rewardLvlTemplate;
    /// Its hint picture, loaded when the reward level's hint shows it.
    engine::LazyAssetRef<engine::Sprite> hint;

    /// Data fields: name, cardImg, rewardLvlTemplate, hint (asset paths).
    static void Describe(engine::Schema<RewardedLevelData>& s);
};

/// The rotating set of reward levels, a data asset ("Data/RewardedLevelSet").
struct RewardedLevelSet {
    /// The reward levels in rotation order.
    std::vector<RewardedLevelData> rewardedLevels;

    /// Data fields: rewardedLevels.
    static void Describe(engine::Schema<RewardedLevelSet>& s);
};

/// The stored reward index clamped to 0 .. count - 1; -1 when `count` is 0 or less.
int ClampedRewardIndex(int count);

}  // namespace Velmora::Trickset
