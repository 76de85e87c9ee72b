#pragma once
#include "levels/common/RestingShakeBehaviour.h"

namespace Velmora::Trickset::GraduatedKid {

/// The graduation level's shake: a missed stop buzzes the phone and shakes `shakeObjectTransform`
/// (the gameplay camera when none is named) for 2 s.
class ShakeBehaviour : public Common::RestingShakeBehaviour {
public:
    static void Describe(engine::Schema<ShakeBehaviour>& s) { Common::DescribeRestingShake(s); }
};

}  // namespace Velmora::Trickset::GraduatedKid
