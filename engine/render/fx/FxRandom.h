#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A small PCG32 generator owned by one effect, so particle randomness neither disturbs nor
/// depends on game code drawing from engine::Random between frames. Seed it from engine::Random
/// (or a fixed seed) for runs that repeat exactly.
class FxRandom {
public:
    /// Starts from a seed (0 is a valid seed).
    explicit FxRandom(std::uint32_t seed = 0) { Seed(seed); }
    /// Restarts the sequence.
    void Seed(std::uint32_t seed);

    /// Next raw 32-bit value.
    std::uint32_t Next();
    /// Float in [0, 1].
    float Value();
    /// Float between a and b (either order), both included.
    float Range(float a, float b) { return a + (b - a) * Value(); }
    /// Integer in [min, max] (both included); min when max <= min.
    int RangeInclusive(int min, int max);
    /// Uniform point inside the unit disc.
    Vector2 InsideUnitCircle();
    /// Uniform point inside the unit ball.
    Vector3 InsideUnitSphere();
    /// Uniform direction (length 1).
    Vector3 OnUnitSphere();

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
