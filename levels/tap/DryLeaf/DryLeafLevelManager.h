#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DryLeaf {

class DryLeaf;
class WalkingLegs;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, dryLeafCrunch = 1)

/// Dry leaves on the ground: a tap on a leaf sends a free pair of legs from beyond an edge, at
/// the tap's height, to step on it; every leaf torn completes the level. Taps on the ground, on
/// a torn leaf, on one legs are already walking to, or with every pair busy do nothing.
class DryLeafLevelManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<WalkingLegs>> legsOptions;
    /// Filled from the level's children when the data leaves it empty.
    std::vector<engine::Ref<DryLeaf>> leaves;
    engine::LayerMask leafLayerMask = engine::LayerMask::Everything;
    /// Seconds from the last tear to the completion.
    float completeDelay = 0.6f;
    std::string leafTearSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> gameplayCamera;
    int tornLeaves = 0;
    bool isComplete = false;
    /// Leaves a pair of legs is walking to and has not yet stepped on.
    std::set<const DryLeaf*> assignedLeaves;

    static void Describe(engine::Schema<DryLeafLevelManager>& s);

    /// A leaf has torn.
    void OnLeafTorn(DryLeaf* leaf);

protected:
    void Start() override;
    void Update() override;

private:
    void HandleTap(engine::Vector3 worldPosition);
    engine::Vector3 GetPointerWorldPosition() const;
    void PlaceLegsOffScreen(WalkingLegs* legs, float y, bool travelingRight) const;
    void PlayGameplaySfx(const std::string& sfxName) const;
};

}  // namespace Velmora::Trickset::DryLeaf
