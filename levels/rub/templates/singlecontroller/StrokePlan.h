#pragma once
// What a single-controller level tells the family's solver: the next stroke a player would make
// on it, aimed at the objects meant, until the level needs none.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset::SingleController {

/// One held stroke of the finger.
struct Stroke {
    enum class Kind {
        /// A zig-zag over the first target's bounds, starting where it is seen.
        Rub,
        /// A press on the first target, then straight on over each next one, released on the last.
        Sweep,
    };
    Kind kind = Kind::Rub;
    std::vector<engine::Ref<engine::GameObject>> targets;
    /// Rub: strokes across the target.
    int passes = 4;
    /// Rub: seconds of the zig-zag; Sweep: frames per target.
    float seconds = 1.0f;
    int framesPerTarget = 4;
};

/// Implemented by the controller of each level of the family.
class StrokePlan {
public:
    virtual ~StrokePlan() = default;
    /// The stroke still to make, or none when the level has what it needs.
    virtual std::optional<Stroke> NextStroke() const = 0;
    /// The level reported its completion.
    virtual bool Completed() const = 0;
};

}  // namespace Velmora::Trickset::SingleController
