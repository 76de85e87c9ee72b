// Takes up the scanner and carries its window onto each suspect's scan point at a finger's pace,
// resting there until the gun shows; the completion comes once the last gun has flown out.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/HidingGun/HidingGunLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/FingerPace.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool HidingGun(harness::Harness& h) {
    using Velmora::Trickset::HidingGun::HidingGunLevelController;
    using Velmora::Trickset::HidingGun::HidingGunSuspect;
    constexpr float kFingerStep = 0.35f;  // world units a frame, 21 per second
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<HidingGunLevelController>() : nullptr;
    if (!level || !level->scanner || !level->scanWindow) {
        engine::LogError("scanner solution: the level has no controller, scanner or window");
        return false;
    }
    engine::Transform* scanner = level->scanner.get();
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, scanner->gameObject())) return false;
    h.Step();
    // The finger keeps its distance to the scanner: move it by what the window still lacks.
    engine::Vector3 finger = scanner->position() - level->dragOffset;
    const int frames = static_cast<int>(30.0f / h.config().frameSeconds);
    for (int i = 0; i < frames && level->scannedCount < static_cast<int>(level->suspects.size()); ++i) {
        const HidingGunSuspect* next = nullptr;
        for (const HidingGunSuspect& s : level->suspects)
            if (!s.IsScanned() && s.scanPoint) {
                next = &s;
                break;
            }
        if (!next) break;
        const engine::Vector3 lack = next->scanPoint->position() - level->scanWindow->bounds().center;
        if (std::hypot(lack.x, lack.y) > 0.02f) {
            finger = harness::StepAtPace(finger, finger + lack, kFingerStep);
            if (!h.touchMove(0, finger)) return false;
        }
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (level->scannedCount < static_cast<int>(level->suspects.size())) {
        engine::LogError("scanner solution: {} of {} suspects scanned after 30 s", level->scannedCount,
                         level->suspects.size());
        return false;
    }
    return watch.Await(4.0f);
}

}  // namespace levels::solutions
