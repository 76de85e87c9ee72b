#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::DogSizes {

/// A dog: the seat of its own stool and where it started.
class DogPieceProxy : public engine::Behaviour {
public:
    /// The `target` point of the dog's own stool.
    engine::Ref<engine::Transform> targetStoolTarget;
    /// Set by MarkPlaced; nothing of the level reads it.
    bool IsPlaced = false;
    /// Local scale at start.
    engine::Vector3 OriginalScale{1.0f};
    /// World position at start.
    engine::Vector3 startPosition{0.0f};

    const engine::Transform* TargetStoolTarget() const { return targetStoolTarget.get(); }
    void MarkPlaced() { IsPlaced = true; }
    void Initialize();
    /// Kills the dog's tweens, then moves it to `position` in `duration` (OutBack) while it
    /// scales back to OriginalScale in the same time; `done` (when set) at the end.
    void MoveToPosition(engine::Vector3 position, float duration, std::function<void()> done = {});
    void ReturnToStart(float duration, std::function<void()> done = {});

    static void Describe(engine::Schema<DogPieceProxy>& s);
};

}  // namespace Velmora::Trickset::DogSizes
