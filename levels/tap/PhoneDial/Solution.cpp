// Closes the hint panel, then presses the keys of the number to call; the completion comes 1 s
// of real time after the fifth key.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/PhoneDial/PhoneDialManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through its own UI, reading the number from the component so that a scene with
// another finalText is still solved.
bool PhoneDial(harness::Harness& h) {
    using Velmora::Trickset::PhoneDial::PhoneDialManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* phone = root ? root->GetComponent<PhoneDialManager>() : nullptr;
    if (!phone || !phone->hintPanel) {
        engine::LogError("phone solution: no phone or hint panel on the level");
        return false;
    }
    const engine::Ref<engine::GameObject> panel = phone->hintPanel;
    // The panel opens a frame after the controller starts, so it is awaited for up to 1 s rather
    // than expected at once.
    if (!h.AdvanceUntil([panel] { return panel && panel->activeInHierarchy(); }, 1.0f)) {
        engine::LogError("phone solution: the hint panel did not open");
        return false;
    }
    // A tap that lands isn't enough: the panel must also be inactive afterwards, since it covers
    // the keypad.
    if (!h.tap("Canvas/HintPanel/Card/OK") || panel->activeInHierarchy()) {
        engine::LogError("phone solution: the hint panel's OK did not close it");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastKey = -1;
    for (char digit : phone->finalText) {
        // Maps a character to its key object: '4' becomes "Key4", while '*' and '#' have names of
        // their own.
        const std::string key = digit == '*' ? "KeyStar" : digit == '#' ? "KeyHash" : std::string("Key") + digit;
        if (!h.tap("Canvas/Phone/Keypad/" + key)) return false;
        // Taken before the extra step, which separates the presses, so that the step isn't left
        // out of the measured delay.
        lastKey = h.frame();
        h.Step();
    }
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastKey) * h.config().frameSeconds;
    // Allows three frames either way; with frames of 1/60 s, roughly 0.95 to 1.05 s passes.
    if (std::abs(seconds - 1.0f) > 3.0f * h.config().frameSeconds) {
        engine::LogError("phone solution: the completion came {:.3f} s after the last key, not 1 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
