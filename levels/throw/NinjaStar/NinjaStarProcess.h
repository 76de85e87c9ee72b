#pragma once
#include "levels/throw/templates/knifethrow/KnifeThrowKit.h"

namespace Velmora::Trickset::NinjaStar {

/// Ninja stars thrown at a turning trunk; the icon row is horizontal, a new star takes the spawn
/// point's rotation and comes 0.1 s (unscaled) after a stick.
class NinjaStarProcess : public ThrowProcess {
public:
    NinjaStarProcess() : ThrowProcess({.spawnTakesRotation = true, .spawnDelay = 0.1f}) {}
    static void Describe(engine::Schema<NinjaStarProcess>& s) { DescribeFields(s); }
};

/// A star; sticks in the trunk.
class Star : public ThrowProjectile {
public:
    static void Describe(engine::Schema<Star>& s) { DescribeFields(s); }
};

/// A star's tip.
class StarHit : public ThrowTip {
public:
    static void Describe(engine::Schema<StarHit>& s) { DescribeFields(s, "_star"); }
};

/// The trunk's motor steps.
class StarBlock : public ThrowTrunk {
public:
    static void Describe(engine::Schema<StarBlock>& s) { DescribeFields(s, "ninjaStarProcess"); }
};

}  // namespace Velmora::Trickset::NinjaStar
