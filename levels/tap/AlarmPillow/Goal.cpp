// Hushed: every pillow lies stacked on the clock, the ringing has stopped and the sleeper sleeps.
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/tap/AlarmPillow/AlarmPillowLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Judges the end state alone and stops at the first failed check. An empty pillow list would pass
// the count as 0 == 0, but then no landing calls CompleteLevel, so the sleeper hidden in Start
// fails the second check.
bool AlarmPillow(harness::Harness& h) {
    using Velmora::Trickset::AlarmPillow::AlarmPillowLevelController;
    engine::GameObject* root = h.levelRoot();
    const auto* level = root ? root->GetComponent<AlarmPillowLevelController>() : nullptr;
    if (!Expect(level != nullptr, "the level has its alarm controller")) return false;
    // placedCount rises on landing, so a pillow still in the air does not count.
    return Expect(level->placedCount == static_cast<int>(level->pillows.size()), "every pillow is stacked on the clock") &&
           Expect(level->sleepingRenderer && level->sleepingRenderer->gameObject()->activeSelf(), "the sleeper sleeps again") &&
           Expect(h.soundsPlayed("AlarmPillowStop") == 1, "the alarm stopped with its click");
}

}  // namespace levels::goals
