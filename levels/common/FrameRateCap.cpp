/*
 * Saves the application's target frame rate at the first Set and writes it back at Release, which
 * the destructor also runs.
 */
#include "levels/common/FrameRateCap.h"

#include "engine/platform/Application.h"

namespace Velmora::Trickset::Common {

void FrameRateCap::Set(int fps) {
    // With 60 before, Set(30) followed by Set(45) still leaves 60 to restore.
    if (!active_) previous_ = engine::Application::targetFrameRate();
    active_ = true;
    engine::Application::SetTargetFrameRate(fps);
}

void FrameRateCap::Release() {
    if (!active_) return;
    active_ = false;
    engine::Application::SetTargetFrameRate(previous_);
}

}  // namespace Velmora::Trickset::Common
