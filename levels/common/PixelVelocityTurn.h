#pragma once
// The drag turners that go by the pointer's speed: each frame the pointer moves, the part turns
// by its speed in pixels per second × a rate × the frame time, so the same swipe turns it the same
// at any frame rate.

namespace Velmora::Trickset::Common {

/// One step of a pixel-speed drag: the travel since the last sample (pixels) and its speed
/// (pixels per second).
struct PixelVelocityStep {
    float dx = 0.0f;
    float velocity = 0.0f;
};

/// Reads the pointer at `x` (screen pixels) at `now` (seconds) against the last sample in
/// `lastX`/`lastTime`, which it renews. False, leaving the sample as it was, when no time has
/// passed since it (a second read in one frame).
bool SamplePixelVelocity(float x, float now, float& lastX, float& lastTime, PixelVelocityStep& step);

/// Degrees to turn for a step: `velocity` (pixels per second) × `rate` (degrees per pixel at
/// one frame a second) × `frameSeconds`.
float PixelVelocityTurn(float velocity, float rate, float frameSeconds);

}  // namespace Velmora::Trickset::Common
