// Turns the hour hand clockwise round the dial, gripped near its tip, from where it starts to a
// little past eight o'clock; the girl transforms on the way and the completion follows.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rotate/Cinderella/CinderellaLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Cinderella(harness::Harness& h) {
    using Velmora::Trickset::Cinderella::CinderellaLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CinderellaLevelController>() : nullptr;
    if (!level || !level->hourNeedlePivot) {
        engine::LogError("clock solution: no hour hand on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    constexpr float kGrip = 1.0f;  // world units from the dial's centre, on the hour hand
    constexpr float kPast = 10.0f;  // degrees past eight o'clock
    const float from = level->totalHourAngle;
    const float to = CinderellaLevelController::kWinHourAngle + kPast;
    if (from >= to) {
        engine::LogError("clock solution: the hour hand already stands past eight o'clock");
        return false;
    }
    // Clockwise from twelve on the dial is counter-clockwise from +x in the arc's terms.
    if (!h.arc(level->hourNeedlePivot->gameObject(), kGrip, 90.0f - from, 90.0f - to, 1.0f)) return false;
    if (!level->isComplete) {
        engine::LogError("clock solution: the hour hand turned past eight o'clock and the girl did not transform");
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
