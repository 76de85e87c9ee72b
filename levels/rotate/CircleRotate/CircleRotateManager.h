#pragma once
#include "levels/rotate/templates/rotate/PartCounter.h"

namespace engine {
template <typename T> class Schema;
}

/// Counts the parts of the circle-rotate level that have snapped (each rotator's `onCompleted`
/// calls `CompleteLevel`) and asks for the completion once, `levelCompleteDelay` seconds after
/// the last needed one.
class CircleRotateManager : public Velmora::Trickset::Rotate::PartCounter {
public:
    static void Describe(engine::Schema<CircleRotateManager>& s) { DescribeShared(s); }
};
