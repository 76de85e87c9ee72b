// Holds the glass and chases the nearest flea with its lens at a finger's pace; after each catch,
// once input is back, takes the glass up again, until the last flea is caught.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/drag/FleaHide/HeadInfo.h"
#include "levels/drag/FleaHide/HideAndSeekHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/FingerPace.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

using Velmora::Trickset::FleaHide::HeadInfo;
using Velmora::Trickset::FleaHide::HideAndSeekHandler;

constexpr float kFingerStep = 0.4f;  // world units a frame, 24 per second

// Compares distances in the x/y plane only, so a difference in depth never decides which flea is
// nearest. Fleas with isEscaping set are skipped, and the result is null when no other flea is
// out.
const HeadInfo* NearestFlea(const HideAndSeekHandler& handler, engine::Vector3 from) {
    const HeadInfo* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& flea : handler.activeHeads) {
        if (!flea || flea->isEscaping) continue;
        const float d = glm::distance(engine::Vector2(flea->transform()->position()), engine::Vector2(from));
        if (d < bestDistance) {
            bestDistance = d;
            best = flea.get();
        }
    }
    return best;
}

}  // namespace

bool FleaHide(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<HideAndSeekHandler>() : nullptr;
    engine::GameObject* glass = h.ObjectOf("Glass");
    engine::GameObject* lens = h.ObjectOf("Glass/Lens");
    if (!handler || !glass || !lens) {
        engine::LogError("flea solution: the level has no handler, glass or lens");
        return false;
    }
    harness::CompletionWatch watch(h);
    const engine::Vector3 grip(handler->dragFingerOffset, 0.0f);
    bool down = false;
    engine::Vector3 finger{0.0f};
    // The 90-second limit turned into frames: at 1/60 s a frame this comes to about 5400.
    const int frames = static_cast<int>(90.0f / h.config().frameSeconds);
    for (int i = 0; i < frames && !handler->isCompleting; ++i) {
        // While input is held the finger is lifted once and frames keep stepping, so the caught
        // sequence can run on. Clearing down makes the loop press the glass afresh afterwards.
        if (handler->isInputBlockedForCaughtSequence) {
            if (down && !h.touchUp(0)) return false;
            down = false;
            h.Step();
            continue;
        }
        // The press gets a frame of its own before any move. The finger is then worked back from
        // where the glass stands, by taking the grip offset off its position.
        if (!down) {
            if (!h.touchDown(0, glass)) return false;
            h.Step();
            down = true;
            finger = glass->transform()->position() - grip;
            continue;
        }
        // The lens from the finger, the glass's tilt included.
        const engine::Vector3 reach = lens->transform()->position() - (glass->transform()->position() - grip);
        // Aiming the finger at the flea minus reach brings the lens, not the finger, onto the
        // flea. With reach (0.5, 1.7) and a flea at (3, 2), the finger heads for (2.5, 0.3).
        // Without a flea it stays where it is and the frame still steps.
        if (const HeadInfo* flea = NearestFlea(*handler, lens->transform()->position())) {
            finger = harness::StepAtPace(finger, flea->transform()->position() - reach, kFingerStep);
            if (!h.touchMove(0, finger)) return false;
        }
        h.Step();
    }
    if (down && !h.touchUp(0)) return false;
    h.Step();
    // The loop ends on completion or on running out of frames; isCompleting tells the two apart.
    if (!handler->isCompleting) {
        engine::LogError("flea solution: {} of {} fleas caught after 90 s", handler->capturedHeadCount,
                         handler->totalHeadCount);
        return false;
    }
    return watch.Await(2.0f);
}

}  // namespace levels::solutions
