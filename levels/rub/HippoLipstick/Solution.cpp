// Picks the lipstick up by its tip, carries it onto the lips and rubs them in bands until the
// level completes.
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Returns false when the level does not get ready, an object is missing, the drag fails or
// completion does not come in time.
bool HippoLipstick(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* lipstick = h.Find("Lipstick");
    engine::GameObject* lips = h.Find("LipsArea");
    auto* area = lips ? lips->GetComponent<engine::Collider2D>() : nullptr;
    if (!lipstick || !area) {
        engine::LogError("lipstick solution: no Lipstick or LipsArea collider");
        return false;
    }
    const engine::Bounds b = area->bounds();
    // Starting at the lipstick's own position puts the press well inside the controller's pick-up
    // radius.
    std::vector<engine::Vector3> path{lipstick->transform()->position()};
    for (const engine::Vector3& p : levels::rub::ZigZag({b.min().x, b.min().y, b.size().x, b.size().y}, 0.4f))
        path.push_back(p);
    // The watch is the stop condition, so rubbing need not cover the whole path.
    if (!levels::rub::HeldPath(h, lipstick, path, [&] { return watch.completed(); })) return false;
    // With the controller's defaults, the 0.3 s fade and 0.8 s delay take about 1.1 s, well within
    // this wait.
    if (!watch.Await(3.0f)) {
        engine::LogError("lipstick solution: rubbing the whole of the lips did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
