#pragma once
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

/// The value side of a tween: start and end values, the ends of the loop playing, and the value
/// at an eased point of that loop.
template <typename T>
class TweenedValue {
public:
    using Traits = TweenTraits<T>;

    /// The value at eased progress `eased` from `from` to `to`. The ends are exact
    /// (a + (b − a)·1 need not equal b in float).
    static T Blend(const T& from, const T& to, float eased, bool snapping) {
        T v = eased == 1 ? to : eased == 0 ? from : Traits::Lerp(from, to, eased);
        if (snapping) v = Traits::Snap(v);
        return v;
    }

    /// Takes the start value; `endValue` is an offset from it when `relative`.
    void Start(const T& start, const T& endValue, bool relative) {
        start_ = start;
        end_ = relative ? Traits::Add(start_, endValue) : endValue;
        Reset();
    }
    /// Loop ≥ 1 is about to play: incremental loops go on by the whole difference again.
    void BeginLoop(LoopType type) {
        if (type != LoopType::Incremental) return;
        const T step = Traits::Diff(start_, end_);
        from_ = to_;
        to_ = Traits::Add(to_, step);
    }
    /// Back to the ends of the first loop.
    void Reset() {
        from_ = start_;
        to_ = end_;
    }
    T At(float eased, bool snapping) const { return Blend(from_, to_, eased, snapping); }
    /// Ends of the loop playing.
    const T& from() const { return from_; }
    const T& to() const { return to_; }

private:
    T start_{}, end_{}, from_{}, to_{};
};

}  // namespace engine
