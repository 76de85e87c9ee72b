#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// The process-wide random source (one of the design's named globals). A PCG32 generator:
/// the same seed gives the same sequence on every run and platform, because every value is
/// built from the generator's integers with exact or correctly rounded arithmetic only.
/// Before the first InitState it is seeded from the system's entropy.
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(int seed);

    /// Integer in [min, max) (max excluded), without modulo bias; `min` when max <= min.
    static int Range(int min, int max);
    /// Float between min and max, both included; when max < min, a value between them.
    static float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    static float value();

    /// Uniform point inside (or on) the circle of radius 1.
    static Vector2 insideUnitCircle();
    /// Uniform point inside (or on) the sphere of radius 1.
    static Vector3 insideUnitSphere();
    /// Uniform point on the sphere of radius 1 (length 1).
    static Vector3 onUnitSphere();
    /// Uniformly distributed rotation (unit quaternion).
    static Quaternion rotation();

    /// Next raw 32-bit output of the generator.
    static std::uint32_t NextUInt();

private:
    static void EnsureSeeded();
    /// One generator step (PCG32 XSH-RR output of the old state).
    static std::uint32_t Step();
    static void Seed(std::uint64_t seed);
    /// Coordinate in [-1, 1] on a grid of 2^-23 steps (exact in float and double).
    static double SignedUnit();

    static inline std::uint64_t state_ = 0;
    static inline bool seeded_ = false;
};

}  // namespace engine
