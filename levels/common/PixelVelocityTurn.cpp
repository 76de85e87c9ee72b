/*
 * Measures the pointer's speed between two samples and turns it into an angle; the first step of a
 * drag is measured from whatever sample the caller left.
 */
#include "levels/common/PixelVelocityTurn.h"

namespace Velmora::Trickset::Common {

bool SamplePixelVelocity(float x, float now, float& lastX, float& lastTime, PixelVelocityStep& step) {
    const float dt = now - lastTime;
    // Keeps the division below from a zero dt; the negated form also rejects NaN.
    if (!(dt > 0.0f)) return false;
    step.dx = x - lastX;
    step.velocity = step.dx / dt;
    lastX = x;
    lastTime = now;
    return true;
}

// For example, 600 pixels per second at rate 0.2 over 0.02 s turns 2.4 degrees.
float PixelVelocityTurn(float velocity, float rate, float frameSeconds) { return velocity * rate * frameSeconds; }

}  // namespace Velmora::Trickset::Common
