#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"

namespace engine {

class Tween;

/// The tween pass's compact copy of one top-level tween, kept in the system's array in the order
/// the tweens advance. While `armed`, the tween sits inside a loop with nothing but this copy
/// needed for its next step short of the loop's end: no callback on the way, one life to watch,
/// a transform vector to write. Any change to the tween disarms it (Tween::Disarm); the pass arms
/// it again after advancing it the long way.
struct TweenRecord {
    Tween* tween = nullptr;  // owned by the system's list at the same index
    // Meaningful while armed.
    const detail::LifeToken* guard = nullptr;  // life of the written transform (and of the target)
    Transform* transform = nullptr;
    double pos = 0;     // seconds into the loop; the tween's own copy is kept equal
    double length = 0;  // seconds per loop (> 0)
    Vector3 from{0}, to{0};
    float overshoot = 0, period = 0;
    uint32_t epoch = 0;  // the tween's epoch when armed (an epoch change always disarms)
    Ease ease = Ease::Unset;
    TransformVector vector = TransformVector::Position;
    bool flip = false;  // a yoyo loop running backwards
    bool snapping = false;
    bool unscaled = false;
    bool armed = false;
    bool armable = true;  // false for kinds that never describe a write
};

}  // namespace engine
