#pragma once
#include "levels/throw/templates/knifethrow/KnifeThrowKit.h"

namespace Velmora::Trickset::KnifeThrow {

/// Knives thrown at a turning trunk; the icon row is vertical, a new knife comes upright and at
/// once after a stick.
class Process : public ThrowProcess {
public:
    Process() : ThrowProcess({.spawnTakesRotation = false, .spawnDelay = 0.0f}) {}
    static void Describe(engine::Schema<Process>& s) { DescribeFields(s); }
};

/// A knife; sticks in the trunk.
class Knife : public ThrowProjectile {
public:
    static void Describe(engine::Schema<Knife>& s) { DescribeFields(s); }
};

/// A knife's tip.
class KnifeHit : public ThrowTip {
public:
    static void Describe(engine::Schema<KnifeHit>& s) { DescribeFields(s, "_kod2"); }
};

/// The trunk's motor steps.
class Block : public ThrowTrunk {
public:
    static void Describe(engine::Schema<Block>& s) { DescribeFields(s, "_process"); }
};

}  // namespace Velmora::Trickset::KnifeThrow
