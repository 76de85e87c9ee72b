// Taps the frog of each step of the tune in turn, each once the frog before has finished its
// song; the completion comes 0.7 s after the 20th song ends.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FrogSinging/FrogSingingManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FrogSinging(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::FrogSinging::Frog;
    using Velmora::Trickset::FrogSinging::FrogSingingManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<FrogSingingManager>() : nullptr;
    const std::vector<Frog*> frogs = root ? root->GetComponentsInChildren<Frog>() : std::vector<Frog*>{};
    if (!level || frogs.empty()) {
        engine::LogError("frog singing solution: no frogs on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    for (const int number : level->numberSequence) {
        Frog* singer = nullptr;
        for (Frog* frog : frogs)
            if (frog->frogNumber == number) singer = frog;
        if (!singer) {
            engine::LogError("frog singing solution: no frog stands for {}", number);
            return false;
        }
        if (!h.tapWhen(singer->gameObject(), [] { return !GameBase::isInputDisabled; }, 3.0f)) return false;
    }
    // The win puts the tune back to its first step once the last song has ended.
    if (!h.AdvanceUntil([level] { return level->currentIndex == 0; }, 3.0f)) return false;
    const int sung = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - sung) * h.config().frameSeconds;
    if (std::abs(seconds - 0.7f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("frog singing solution: the completion came {:.3f} s after the last song, not 0.7 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
