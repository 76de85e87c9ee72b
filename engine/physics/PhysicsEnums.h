#pragma once

namespace engine {

/// How a rigid body moves: by forces, by the code only, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// How a force is applied: over the physics step (mass x acceleration) or at once (an impulse).
enum class ForceMode2D { Force = 0, Impulse = 1 };

/// Axes a rigid body may not move or turn on; combine with |.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Discrete steps, or continuous (swept) detection so fast bodies do not tunnel.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

/// Visual smoothing between physics steps; stored for the renderer, not used by the simulation.
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

/// The long axis of a capsule.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

}  // namespace engine
