// Drags sideways across the jar until it tips past its pour angle, then waits for the fish to
// splash down, swim and settle.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"
#include "levels/rotate/FishAquarium/FishBowl.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FishAquarium(harness::Harness& h) {
    using Velmora::Trickset::FishAquarium::FishAquariumLevelManager;
    using Velmora::Trickset::FishAquarium::FishBowl;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<FishAquariumLevelManager>() : nullptr;
    FishBowl* bowl = level ? level->fishBowl.get() : nullptr;
    if (!bowl || !bowl->bowlRoot) {
        engine::LogError("fish bowl solution: no jar on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The tilt a drag asks for, per world unit, is rotationSensitivity times 40 degrees; twice
    // the pour angle's worth, so the jar (which follows with a lag) gets there while held.
    const float reach = 2.0f * bowl->pourThreshold / (bowl->rotationSensitivity * 40.0f);
    engine::GameObject* jar = bowl->bowlRoot->gameObject();
    if (!h.swipe(jar, engine::Vector2(-1.0f, 0.0f), reach, 0.4f)) return false;
    if (!bowl->hasPoured) {
        engine::LogError("fish bowl solution: the jar did not pour after a drag of {} world units", reach);
        return false;
    }
    return watch.Await(8.0f);
}

}  // namespace levels::solutions
