// Gone: the fly took its drawn number of swats, each with its swat sound, and has left the view.
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/tap/FlyOnBread/FlyOnBreadLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool FlyOnBread(harness::Harness& h) {
    using Velmora::Trickset::FlyOnBread::FlyOnBreadLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponentInChildren<FlyOnBreadLevelController>() : nullptr;
    if (!Expect(level != nullptr && level->flyRoot, "the level has its fly")) return false;
    // The controller plays the sound at the press but counts the swat when the arm is back, so the
    // two numbers agree only if no swing is unfinished.
    const int swats = h.soundsPlayed(level->interactSfxName);
    if (!Expect(level->taps == level->requiredExitTaps && swats == level->taps,
                "the fly took its " + std::to_string(level->requiredExitTaps) + " swats, each with its sound (" +
                    std::to_string(level->taps) + " swats, " + std::to_string(swats) + " heard)"))
        return false;
    const engine::Camera* cam = engine::Camera::main();
    // View coordinates run from 0 to 1 with y upwards, so x below 0 and y above 1 is past the
    // top-left corner; (-0.2, 1.3) passes. Without a camera the fallback point fails the y test,
    // so the goal is not met.
    const engine::Vector3 v = cam ? cam->WorldToViewportPoint(level->flyRoot->position()) : engine::Vector3(-1.0f);
    return Expect(v.x < 0.0f && v.y > 1.0f, "the fly left past the view's top-left corner");
}

}  // namespace levels::goals
