// Orders the stack from the bottom up: for each slot, the animal of its rank is held and carried
// down the stack (one exchange a frame) until it stands in that slot, then let go.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/AnimalSizes/AnimalSizesLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool AnimalSizes(harness::Harness& h) {
    using Velmora::Trickset::AnimalSizes::AnimalEntry;
    using Velmora::Trickset::AnimalSizes::AnimalSizesLevelController;
    constexpr float kStep = 0.12f;  // world units the finger moves a frame
    if (!h.WaitForLevelReady()) return false;
    auto* stack = h.levelRoot() ? h.levelRoot()->GetComponent<AnimalSizesLevelController>() : nullptr;
    if (!stack) {
        engine::LogError("animal sizes solution: no controller on the level");
        return false;
    }
    harness::CompletionWatch completion(h);
    const int n = static_cast<int>(stack->animals.size());
    for (int slot = 0; slot < n; ++slot) {
        const AnimalEntry* wanted = nullptr;
        for (const AnimalEntry& a : stack->animals)
            if (a.root && a.sizeRank == n - slot) wanted = &a;
        if (!wanted) return false;
        if (wanted->currentSlot == slot) continue;
        if (!h.WaitUntilIdle()) return false;
        engine::Vector3 finger = wanted->root->position();
        if (!h.touchDown(0, harness::Target::On(wanted->root->gameObject(), finger))) return false;
        h.Step();
        for (int frames = 0; wanted->currentSlot != slot; ++frames) {
            if (frames == 600) {
                engine::LogError("animal sizes solution: the rank {} animal never reached slot {}", n - slot, slot);
                return false;
            }
            // A little below the slot's centre: the animal trades places once it passes it.
            const float goal = stack->GetSlotY(slot) - stack->dragLift - 0.3f;
            finger.y += std::copysign(std::fmin(kStep, std::fabs(goal - finger.y)), goal - finger.y);
            if (!h.touchMove(0, finger)) return false;
            h.Step();
        }
        if (!h.touchUp(0)) return false;
        h.Step();
    }
    return completion.Await(stack->completeDelay + 1.0f);
}

}  // namespace levels::solutions
