#include "engine/core/SmoothDamp2D.h"

#include "engine/core/SmoothDamp.h"

namespace engine::math {

// Without a speed limit the spring is the same on each axis; each axis stops on its target
// rather than pass it, so the vector never passes it either.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float dt) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt)};
}

}  // namespace engine::math
