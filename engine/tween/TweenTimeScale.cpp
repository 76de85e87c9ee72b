/*
 * Sets and reads a tween's own speed factor, which the tween pass multiplies into the frame's time
 * step. Both calls first lock the handle, so a gone tween is ignored or reads as 1.
 */
#include "engine/tween/TweenTimeScale.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace engine::tweens {

void SetTimeScale(const TweenHandle& tween, float scale) {
    const std::shared_ptr<Tween> t = tween.get();
    if (!t || t->killed()) return;
    // The finiteness test is needed because NaN would pass the sign test.
    if (!std::isfinite(scale) || scale < 0.0f) {
        LogError("Tween time scale {} refused: a tween's speed is 0 or more", scale);
        return;
    }
    if (t->parent()) {
        LogError("Tween time scale: a tween inside a sequence keeps its sequence's pace");
        return;
    }
    t->timeScale = scale;
    t->Disarm();  // the pass's quick path steps at the clock's pace only
}

float TimeScaleOf(const TweenHandle& tween) {
    const std::shared_ptr<Tween> t = tween.get();
    return t ? t->timeScale : 1.0f;
}

}  // namespace engine::tweens
