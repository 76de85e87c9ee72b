#include "engine/tween/FloatValueTween.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine::tweens {

TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        LogError("Float: the value callback is empty; nothing was tweened");
        return {};
    }
    // The start is fixed, not read from anywhere: a restart or a loop begins at `from` again.
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

}  // namespace engine::tweens
