#pragma once
#include "engine/tween/Tween.h"

namespace engine {

/// A delayed call: a tween of `duration` seconds that tweens nothing and runs `call` at the end
/// of each loop it plays (before OnComplete).
class CallTween final : public Tween {
public:
    /// What to call.
    Callback call;

protected:
    void SeekLoop(int, double, double p1, bool) override {
        if (p1 >= LoopLength()) Fire(call);
    }
};

}  // namespace engine
