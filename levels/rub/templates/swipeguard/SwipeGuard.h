#pragma once
// What the swipe levels share (a hair plucked upwards, an item pulled off, a stuck piece wiggled
// out): the start-up guard that keeps a finger still down from the last screen from grabbing
// anything, and the swipe test of four conditions. Each level keeps the fields under its own
// names; these read and write them.
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::SwipeGuard {

/// Arms the guard at the level's creation: input opens no sooner than `startupInputDelay`
/// seconds from now.
void BeginStartupGuard(float& inputAllowedTime, float& lastStartupPointerHeldTime, float startupInputDelay);

/// The guard's step for this frame, until `startupPointerSettled`: a held pointer is remembered;
/// false while now is before `inputAllowedTime` or within `startupPointerQuietDuration` seconds
/// of the last hold; else it settles and input opens in the same frame (true).
bool StartupGuardOpen(bool& startupPointerSettled, float& lastStartupPointerHeldTime, float inputAllowedTime,
                      float startupPointerQuietDuration);

/// The swipe's thresholds (screen pixels, frames, seconds).
struct SwipeRule {
    float dragThreshold = 50.0f;
    int minDragSamples = 5;
    float minDragDisplacement = 80.0f;
    float minDragDuration = 0.25f;
};

/// All four hold: `measured` (the level's own swipe measure, pixels) above the threshold, enough
/// samples, `displacement` (pixels) at least the least displacement, and the swipe long enough.
bool SwipeComplete(const SwipeRule& rule, float measured, int dragSamples, float displacement, float elapsed);

/// The stretch of a pulled piece: its local height moves towards `restHeight` x (1 + `up` x
/// `perWorldUnit`, at most `maxMultiplier`) by the fraction `smoothSpeed` x frame time; width and
/// depth keep their values. `up`: world units the finger is above the piece's pivot (0 or more).
void StretchHeight(engine::Transform& piece, float restHeight, float up, float perWorldUnit, float maxMultiplier,
                   float smoothSpeed);

/// A screen point (pixels) in the world at the depth `reference` has in front of `camera`;
/// `reference` itself without a camera.
engine::Vector3 PointerWorldAt(const engine::Camera* camera, engine::Vector3 reference, engine::Vector3 screenPoint);

/// Level input is held this frame: the game disables input, the no-network notice is up, or
/// the pointer is over the interface.
bool FrameHeld();

}  // namespace Velmora::Trickset::SwipeGuard
