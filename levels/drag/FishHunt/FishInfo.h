#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/NamedEnum.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::FishHunt {

/// Whether a fish counts toward the bar.
TRICKSET_ENUM(fishType, correct = 0, notCorrect = 1)

/// On each fish.
class FishInfo : public engine::Behaviour {
public:
    fishType fishInfoType = fishType::correct;

    static void Describe(engine::Schema<FishInfo>& s);
};

}  // namespace Velmora::Trickset::FishHunt
