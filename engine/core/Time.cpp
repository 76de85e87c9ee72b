/*
 * Puts the clock back to its start values, outside any fixed step.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    inFixed_ = false;
}

}  // namespace engine
