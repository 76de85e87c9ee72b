#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenedValue.h"

namespace engine {

/// Which vector of a transform a TransformTween writes.
enum class TransformVector : uint8_t {
    Position,       ///< world position
    LocalPosition,  ///< position relative to the parent
    LocalScale,
};

/// Tween of a transform's world position, local position or local scale: read once when the
/// tween starts, written every frame it advances. The tween pass can advance it from its record
/// alone while it plays through a loop.
class TransformTween final : public Tween {
public:
    /// What is written (also the target and guard: never touched once destroyed).
    Transform* transform = nullptr;
    TransformVector vector = TransformVector::Position;
    /// The end value, or the offset from the start value when `relative`.
    Vector3 endValue{0};

    /// Writes `v` as the `vector` of `t`.
    static void Write(Transform* t, TransformVector vector, Vector3 v);

protected:
    void Init() override;
    void Apply(float eased, float) override { Write(transform, vector, value_.At(eased, snapping)); }
    void BeginLoop(int) override { value_.BeginLoop(loopType); }
    void ResetLoops() override { value_.Reset(); }
    bool DescribeWrite(TweenRecord& record) const override;

private:
    TweenedValue<Vector3> value_;
};

}  // namespace engine
