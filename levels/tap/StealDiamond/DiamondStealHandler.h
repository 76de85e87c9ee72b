#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::StealDiamond {

/// The level has no clips.
TRICKSET_ENUM(SFX, None = 0)

/// A thief's hand beside a diamond in a flickering room: 2 s of light, then a 0.15 s blink with
/// a camera shake and input held. The grab (the scene's tap on the diamond) whips the hand away
/// with the diamond and the level completes 1.35 s later.
class DiamondStealHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> thiefHand;
    /// Shown in the light, hidden in the blink.
    std::vector<engine::Ref<engine::GameObject>> lightEnable;
    /// Hidden in the light, shown in the blink.
    std::vector<engine::Ref<engine::GameObject>> lightDisable;
    /// Seconds of light.
    float blinkInterval = 2.0f;
    /// Seconds of the blink.
    float blinkDuration = 0.15f;
    bool isBlinking = false;
    bool isGrabbed = false;

    static void Describe(engine::Schema<DiamondStealHandler>& s);

    /// The grab; a second one is ignored.
    void StealTheDiamond();

protected:
    void Start() override;

private:
    engine::Routine BlinkLoop();
    void ShowLight(bool lit);
};

}  // namespace Velmora::Trickset::StealDiamond
