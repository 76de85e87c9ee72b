// Carried: every handle on its place on the bag, and the shopping bags out.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/drag/BagHandles/BagHandlesDrag.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Passes only if each handle with both references lies within 0.01 of its target and the object
// Done is active. A missing level root or drag component fails at once, since the later checks
// need it.
bool BagHandles(harness::Harness& h) {
    using Velmora::Trickset::BagHandles::BagHandlesDrag;
    engine::GameObject* root = h.levelRoot();
    const auto* drag = root ? root->GetComponent<BagHandlesDrag>() : nullptr;
    if (!Expect(drag != nullptr, "the level has its handle drag")) return false;
    bool ok = true;
    for (const auto& slot : drag->handles) {
        if (!slot.handleTransform || !slot.targetTransform) continue;
        const float off = glm::distance(slot.handleTransform->position(), slot.targetTransform->position());
        // Expect stands before ok so that each handle is still checked after one has failed.
        ok = Expect(off <= 0.01f, "'" + slot.handleTransform->gameObject()->name + "' is on its place on the bag") && ok;
    }
    const engine::GameObject* done = h.Find("Done");
    return Expect(done && done->activeInHierarchy(), "the shopping bags show over the finished bag") && ok;
}

}  // namespace levels::goals
