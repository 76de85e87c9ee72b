#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairDrying {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, HairDryer = 1, WaterPop = 2)

class WaterDrop;

/// Wet hair holding water drops: the face follows the dryer (hair blown to its side, eyes shut)
/// and, once every drop is gone, shows dry and happy and completes the level through the timed
/// routine (interface off, channel stopped, 1 s, input off, 1 s).
class HairDryingManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> eyesOpen;
    engine::Ref<engine::GameObject> eyesClosed;
    engine::Ref<engine::SpriteRenderer> mouth;
    /// 0 resting, 1 while drying, 2 happy.
    std::vector<engine::AssetRef<engine::Sprite>> mouthSprites;
    engine::Ref<engine::SpriteRenderer> hairBack;
    /// 0 wet, 1 blown (dryer left of x = 0), 2 blown (right of it), 3 dry.
    std::vector<engine::AssetRef<engine::Sprite>> backHairSprites;
    std::vector<engine::Ref<engine::Transform>> waterDropSpawnPoints;
    engine::Ref<WaterDrop> waterDropTemplate;
    engine::Ref<engine::Transform> dryerTransform;
    engine::Ref<engine::Transform> hairCenter;
    /// World units (x and y) from hairCenter within which the dryer counts as near.
    float dryingAway = 8.0f;
    std::vector<engine::Ref<WaterDrop>> waterDrops;
    bool isHairDry = false;

    /// Every drop still there is removed.
    bool CheckIfAllWaterDropsGone() const;
    void GameComplete();

    static void Describe(engine::Schema<HairDryingManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnWaterDrop();
    void ResetToWetHair();
    void Show(int hair, bool eyesShut, int mouthIndex);

    bool spritesChecked_ = false;  // the picture lists were found long enough
};

}  // namespace Velmora::Trickset::HairDrying
