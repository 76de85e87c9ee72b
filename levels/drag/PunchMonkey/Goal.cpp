// Gloved: both gloves on the monkey's hands, the monkey and the bag back at their own size after
// their pops, the counter back to 0 and the completion event once from the manager.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/PunchMonkey/PuzzleDragManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Results are gathered with &=, which still evaluates each Expect after a failure, so one run
// reports them all. Only a missing manager ends the check early, since the counter and events are
// read from it.
bool PunchMonkey(harness::Harness& h) {
    using Velmora::Trickset::PunchMonkey::PuzzleDragManager;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<PuzzleDragManager>() : nullptr;
    if (!Expect(manager != nullptr, "the level root has its drag manager")) return false;
    const auto scaleOf = [&h](const std::string& name) {
        engine::GameObject* o = h.Find(name);
        // An object that is not found gives -1, which is 2 away from the expected 1 and so fails
        // the size checks.
        return o ? o->transform()->localScale().x : -1.0f;
    };
    bool ok = Expect(manager->counter == 0, "the counter is back to 0 at the goal");
    ok &= Expect(h.raisedBy(manager, "onComplete") == 1, "the manager raised its completion event once");
    // Less the manager's single event checked above, two are left for the two gloves.
    ok &= Expect(h.raised("onComplete") == 3, "one completion event per glove, then the manager's");
    ok &= Expect(h.soundsPlayed("shoeDrop") == 2 && h.haptics().size() == 2, "a clip and a pulse per landing");
    // The tolerance of 1e-4 allows for rounding at the end of a scale tween; only x is compared.
    for (const std::string name : {"Monkey", "Bag"})
        ok &= Expect(std::abs(scaleOf(name) - 1.0f) < 1e-4f, name + " is back at its own size after its pop");
    for (const std::string hand : {"Left", "Right"}) {
        engine::GameObject* glove = h.Find(hand + "Glove");
        auto* r = glove ? glove->GetComponent<engine::SpriteRenderer>() : nullptr;
        ok &= Expect(std::abs(scaleOf(hand + "Glove") - 1.0f) < 1e-4f, hand + "Glove lands at its own size");
        // A glove without a sprite renderer fails here instead of dereferencing null.
        ok &= Expect(r && r->sortingLayerName == "Default", hand + "Glove is back on the Default layer");
    }
    return ok;
}

}  // namespace levels::goals
