// Painted: each nail's own numbered clip played once, a pulse per nail, the counter back to 0,
// and the camera the manager took from the gameplay controller at start.
#include <string>

#include "engine/core/GameObject.h"
#include "levels/drag/NailPaint/NailsDragManager.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

bool NailPaint(harness::Harness& h) {
    using Velmora::Trickset::NailPaint::NailsDragManager;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<NailsDragManager>() : nullptr;
    if (!Expect(manager != nullptr, "the level root has its nail drag manager")) return false;
    bool ok = Expect(manager->counter == 0, "the counter is back to 0 at the goal");
    ok &= Expect(h.haptics().size() == 5, "a pulse per landing");
    ok &= Expect(manager->stepCameraField.get() != nullptr, "the camera was taken from the gameplay controller");
    for (int i = 0; i < 5; ++i) {
        const std::string clip = "nailDrop" + std::to_string(i);
        ok &= Expect(h.soundsPlayed(clip) == 1, clip + " played once");
    }
    return ok;
}

}  // namespace levels::goals
