#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SootCandies {

class CandyInfo;
class FoodInfo;

/// The level has no clips.
TRICKSET_ENUM(SFX, None = 0)

/// Soot characters come in one at a time; a tap on the basket while one is ready sends it two
/// sweets of every kind left, one to each hand, along arcs; once they land it leaves and the
/// next comes. Every character served completes the level 1.5 s later.
class FoodSupplyHandler : public engine::Behaviour {
public:
    /// Every sweet still in the basket.
    std::vector<engine::Ref<FoodInfo>> allFoodInfos;
    /// The characters, in the order they come in.
    std::vector<engine::Ref<CandyInfo>> allCandyInfos;
    engine::Ref<engine::GameObject> foodBasket;
    engine::Ref<CandyInfo> currentCandy;
    engine::LayerMask componentsLayer;
    int candyCounter = 0;

    static void Describe(engine::Schema<FoodSupplyHandler>& s);

    engine::Camera* stepCamera() const;
    /// Sends one serve to the current character.
    void FoodSupply();
    /// Takes a random item out of `list`.
    static engine::Ref<FoodInfo> GetAndRemoveRandomItem(std::vector<engine::Ref<FoodInfo>>& list);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine changeCurrentCandy();
    void MoveFoodAlongPath(const std::vector<engine::Ref<FoodInfo>>& pieces,
                           const std::vector<engine::Ref<engine::Transform>>& slots, engine::Ease ease);
    void CheckAllCompleted(int completedCount, int totalCount);
    void getFoodInfos();
    /// A serve that could not be sent gives the character back its turn.
    void DropServe();
    /// Logs data that would leave a character short of sweets or slots.
    void CheckLevelData() const;

    int servedPieces_ = 0;
    int servePieces_ = 0;
    bool serveEnded_ = false;
};

}  // namespace Velmora::Trickset::SootCandies
