#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenedValue.h"

namespace engine {

/// Tween of any value reached through a getter and a setter: read once when the tween starts,
/// written every frame it advances.
template <typename T>
class ValueTween final : public Tween {
public:
    /// Reads the start value (once, when the tween starts).
    std::function<T()> getter;
    /// Writes the value each frame.
    std::function<void(T)> setter;
    /// The end value, or the offset from the start value when `relative`.
    T endValue{};

protected:
    void Init() override { value_.Start(getter(), endValue, relative); }
    void Apply(float eased, float) override { setter(value_.At(eased, snapping)); }
    void BeginLoop(int) override { value_.BeginLoop(loopType); }
    void ResetLoops() override { value_.Reset(); }

private:
    TweenedValue<T> value_;
};

}  // namespace engine
