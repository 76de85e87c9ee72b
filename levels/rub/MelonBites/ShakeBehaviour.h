#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/templates/rub/BiteCard.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MelonBites {

/// The melon level's controller: the cookie controller, with seeds that pop up and fall away
/// when a bite lands near them, and a completion (every slice eaten, any number of them) that
/// hides the interface, drops the last seeds and schedules the level's end.
class ShakeBehaviour : public Rub::BiteController {
public:
    std::vector<engine::Ref<engine::Transform>> seedTransforms;
    /// Eaten fraction each slice needs.
    float requiredProgress = 0.7f;
    /// Delay given to ScheduleLevelComplete (seconds).
    float completionFadeDelay = 0.5f;
    /// World distance from a bite within which seeds pop.
    float seedBounceRadius = 0.9f;
    /// How far a seed pops up (local units), and the pop's base duration (s; the rise is 0.45 of it).
    float seedBounceHeight = 0.2f;
    float seedBounceDuration = 0.22f;
    /// Largest random tilt of a popping seed (degrees).
    float seedBounceRotateAmount = 18.0f;
    /// How far a seed falls after popping (local units), and in how long (s).
    engine::Vector3 seedExitOffset{0.0f, -8.0f, 0.0f};
    float seedExitDuration = 0.35f;
    /// Added to a popping seed's sorting order.
    int poppedSeedSortingBoost = 100;

    /// Authoring: every sprite below the controller whose lower-cased name holds "seed".
    void GetSeedReferences();

    static void Describe(engine::Schema<ShakeBehaviour>& s);

protected:
    void Start() override;
    void OnBite(engine::Vector3 world) override;
    bool AllEaten() const override;
    void Complete() override;

private:
    struct RestPose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void CacheSeeds();
    void Pop(engine::Transform* seed);
    void Restore(engine::Transform* seed);
    bool Idle(const engine::Transform* seed) const;

    std::map<const engine::Transform*, RestPose> seedInitialPoses;
    std::map<const engine::Transform*, engine::Ref<engine::SpriteRenderer>> seedSpriteRenderers;
    std::map<const engine::Transform*, int> seedInitialSortingOrders;
    std::set<const engine::Transform*> bouncingSeeds, spentSeeds;
};

}  // namespace Velmora::Trickset::MelonBites
