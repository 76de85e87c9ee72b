#pragma once
#include "framework/events/ScratchStateResetter.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// Sits in the reward-level scene and clears the shared gates when that scene's objects are
/// created, exactly as the gameplay scene's resetter does. The reward scene is entered from a
/// completed level with the input gate still set, and its controller does not clear it.
class RewardSceneStateResetter : public ScratchStateResetter {
public:
    static void Describe(engine::Schema<RewardSceneStateResetter>& s);
};

}  // namespace Velmora::Trickset
