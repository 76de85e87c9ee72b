// Holds the antenna's rod and moves the finger sideways a few pixels a frame toward the sweet spot
// (leftward tilts it up, rightward down) until the music plays, then lets go; the completion
// follows 1.2 s later.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/rotate/AntinaSettle/AntennaRotation.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/SeenCamera.h"

namespace levels::solutions {

// Plays the level through simulated touches and returns whether it completed, giving up with false
// as soon as a piece is missing or a touch fails. The finger is tracked in screen space and
// converted to a world point for each move, because the antenna answers to pixels travelled. The
// loop ends on musicOnce, which the component sets while it handles those moves.
bool AntinaSettle(harness::Harness& h) {
    using Velmora::Trickset::AntinaSettle::AntennaRotation;
    constexpr float kPixelsPerFrame = 6.0f;
    constexpr float kSweetSpot = 21.0f;  // degrees
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* antenna = root ? root->GetComponentInChildren<AntennaRotation>() : nullptr;
    const auto* rod = antenna ? antenna->GetComponent<engine::Collider2D>() : nullptr;
    const engine::Camera* camera = harness::SeenCamera();
    if (!rod || !camera) {
        engine::LogError("antenna solution: no antenna with a collider on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Angles above 180 are read as negative tilts: 350 becomes -10, which is rightly below the
    // sweet spot.
    const auto tilt = [antenna] {
        const float z = antenna->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    engine::Vector3 finger = antenna->transform()->TransformPoint(engine::Vector3(rod->offset(), 0.0f));
    if (!h.touchDown(0, harness::Target::On(antenna->gameObject(), finger))) return false;
    h.Step();
    engine::Vector3 screen = camera->WorldToScreenPoint(finger);
    // The limit of 600 moves, 3600 pixels in total, turns a stuck antenna into a logged failure
    // instead of an endless loop.
    for (int frames = 0; !antenna->musicOnce; ++frames) {
        if (frames == 600) {
            engine::LogError("antenna solution: the antenna never reached the sweet spot (tilt {})", tilt());
            return false;
        }
        screen.x += tilt() < kSweetSpot ? -kPixelsPerFrame : kPixelsPerFrame;
        engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        // Keeps the touch in the plane of the point first gripped, whatever depth the conversion
        // returns.
        world.z = finger.z;
        if (!h.touchMove(0, world)) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
