#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::SootCandies {

/// A sweet in the basket; its kind is `candyID` (only kinds 0 to 3 are served).
class FoodInfo : public engine::Behaviour {
public:
    int candyID = 0;

    static void Describe(engine::Schema<FoodInfo>& s) {
        s.Base<engine::Behaviour>();
        s.Field("candyID", &FoodInfo::candyID);
    }
};

}  // namespace Velmora::Trickset::SootCandies
