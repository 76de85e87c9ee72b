#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BagZipOpen {

/// One zip's flaps: they bend apart as its puller travels.
struct BoneValues {
    /// The puller rests on the end marker of its track.
    bool boneDone = false;
    engine::Ref<engine::Transform> bone1;
    engine::Ref<engine::Transform> bone2;
    /// Degrees about the view axis: closed (x), fully open (y).
    engine::Vector2 bon1Rotations{0.0f};
    engine::Vector2 bon2Rotations{0.0f};

    static void Describe(engine::Schema<BoneValues>& s);
};

}  // namespace Velmora::Trickset::BagZipOpen
