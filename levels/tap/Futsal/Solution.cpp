// Takes up the kicker and keeps it under the falling ball, the finger moving at most a step a
// frame; the eighth bounce wins and the level completes one second after the net.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/Futsal/BallBounce.h"
#include "levels/tap/Futsal/FutsalManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/FingerPace.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Futsal(harness::Harness& h) {
    using Velmora::Trickset::Futsal::BallBounce;
    using Velmora::Trickset::Futsal::FutsalManager;
    constexpr float kFingerStep = 0.25f;  // world units a frame, 15 per second
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<FutsalManager>() : nullptr;
    auto* ball = root ? root->GetComponentInChildren<BallBounce>() : nullptr;
    engine::GameObject* kicker = h.ObjectOf("Kicker");
    if (!manager || !ball || !kicker) {
        engine::LogError("juggling solution: the level has no manager, ball or kicker");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, kicker)) return false;
    h.Step();
    engine::Vector3 finger = kicker->transform()->position();
    const int frames = static_cast<int>(30.0f / h.config().frameSeconds);
    for (int i = 0; i < frames && !manager->hasWon; ++i) {
        const engine::Vector3 under(ball->transform()->position().x, finger.y, 0.0f);
        finger = harness::StepAtPace(finger, under, kFingerStep);
        if (!h.touchMove(0, finger)) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!manager->hasWon) {
        engine::LogError("juggling solution: {} bounces after 30 s", manager->ballCounter);
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
