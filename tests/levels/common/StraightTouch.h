#pragma once
// A finger-0 gesture straight at world points, without the harness's aiming through the held
// piece, for tests that need the pointer exactly where they say.
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/gameplay/GameManager.h"
#include "tools/harness/GameplayHarness.h"

namespace level_test {

/// Down on `from`, one move to `to` held for `frames`, then up there unless `hold`.
inline void StraightTouch(harness::GameplayHarness& h, engine::Vector3 from, engine::Vector3 to, int frames,
                          bool hold = false) {
    const engine::Camera& cam = *h.gameManager()->mainCamera;
    engine::Input::InjectTouchDown(0, from, cam);
    h.Step();
    engine::Input::InjectTouchMove(0, to, cam);
    h.Step(frames);
    if (hold) return;
    engine::Input::InjectTouchUp(0, to, cam);
    h.Step();
}

}  // namespace level_test
