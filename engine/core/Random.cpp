#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
// PCG32 (XSH-RR) constants; one fixed stream so a seed alone picks the sequence.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

std::uint32_t Random::Step() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    Step();
    state_ += seed;
    Step();
    seeded_ = true;
}

void Random::EnsureSeeded() {
    if (seeded_) return;
    std::random_device entropy;
    Seed((std::uint64_t{entropy()} << 32) | entropy());
}

void Random::InitState(int seed) {
    // Through uint32 so negative seeds are distinct from positive ones and well defined.
    Seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::NextUInt() {
    EnsureSeeded();
    return Step();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Span fits in 32 bits even for the full int range.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-and-shift with rejection of the biased low part (Lemire's method).
    std::uint64_t m = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 are reachable.
    constexpr double kMax = double((1u << 24) - 1);
    return static_cast<float>(double(NextUInt() >> 8) / kMax);
}

float Random::Range(float min, float max) {
    // An explicit fused multiply-add is rounded once on every platform, whatever the compiler
    // would contract on its own.
    double v = std::fma(double(max) - double(min), double(value()), double(min));
    // Rounding to float may step just past an end; keep both ends inclusive and never beyond.
    auto lo = std::min(min, max), hi = std::max(min, max);
    return std::clamp(static_cast<float>(v), lo, hi);
}

double Random::SignedUnit() {
    constexpr std::int32_t kHalf = 1 << 23;
    auto k = static_cast<std::int32_t>(NextUInt() >> 8);  // [0, 2^24)
    return double(k - kHalf) / double(kHalf);              // [-1, 1)
}

// Rejection sampling keeps the points uniform and uses no trigonometry (whose last bits
// differ between math libraries). Squares of grid values are exact in double, so the
// accept test is the same with or without fused multiply-add.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        double x = SignedUnit(), y = SignedUnit();
        if (x * x + y * y <= 1.0) return {float(x), float(y)};
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        double x = SignedUnit(), y = SignedUnit(), z = SignedUnit();
        if (x * x + y * y + z * z <= 1.0) return {float(x), float(y), float(z)};
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        double x = SignedUnit(), y = SignedUnit(), z = SignedUnit();
        double len2 = x * x + y * y + z * z;
        // Points near the centre are dropped: their direction is too coarse on the grid.
        if (len2 > 1.0 || len2 < 1e-4) continue;
        double inv = 1.0 / std::sqrt(len2);
        return {float(x * inv), float(y * inv), float(z * inv)};
    }
}

Quaternion Random::rotation() {
    // A uniform direction in 4D is a uniform rotation.
    for (;;) {
        double w = SignedUnit(), x = SignedUnit(), y = SignedUnit(), z = SignedUnit();
        double len2 = w * w + x * x + y * y + z * z;
        if (len2 > 1.0 || len2 < 1e-4) continue;
        double inv = 1.0 / std::sqrt(len2);
        return Quaternion(float(w * inv), float(x * inv), float(y * inv), float(z * inv));
    }
}

}  // namespace engine
