// Holds the pencil until it is all the way in; the level completes 1.7 s after that frame.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/PencilSharpening/PencilSharpenController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PencilSharpening(harness::Harness& h) {
    using Velmora::Trickset::PencilSharpening::PencilSharpenController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<PencilSharpenController>() : nullptr;
    if (!level || !level->pencil) {
        engine::LogError("pencil solution: no pencil on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    constexpr float kIn = -1.21f;  // the pencil's local x all the way in
    const auto in = [level] { return level->ZPos >= kIn; };
    if (!h.holdUntil(level->pencil.get(), in, 10.0f)) return false;
    const int finished = h.frame() - 1;
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - finished) * h.config().frameSeconds;
    if (std::abs(seconds - 1.7f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("pencil solution: the completion came {:.3f} s after the pencil went in, not 1.7 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
