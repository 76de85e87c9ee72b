#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"
#include "levels/tap/SootCandies/CandyInfo.h"

namespace Velmora::Trickset::SootCandies {

/// Names the character an animation belongs to; it has no operations of its own.
class AnimationEvent : public engine::Behaviour {
public:
    engine::Ref<CandyInfo> candyInfo;

    static void Describe(engine::Schema<AnimationEvent>& s) {
        s.Base<engine::Behaviour>();
        s.Field("candyInfo", &AnimationEvent::candyInfo);
    }
};

}  // namespace Velmora::Trickset::SootCandies
