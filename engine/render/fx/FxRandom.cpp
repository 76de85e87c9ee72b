/*
 * Generates repeatable random numbers from one 64-bit state, and shapes them into floats, integers
 * and points; every draw goes through Next, so the order of calls decides the results.
 */
#include "engine/render/fx/FxRandom.h"

#include <cmath>

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void FxRandom::Seed(std::uint32_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t FxRandom::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot. The mask keeps the left shift at 0 when rot is 0, since shifting 32
    // bits by 32 is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float FxRandom::Value() {
    // 24 bits give every float step of [0, 1] exactly; dividing by 2^24 - 1 includes 1.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

int FxRandom::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    // Computed in 64 bits because the full int range has 2^32 values. For 1 to 6, a draw of 2^31
    // gives 6 / 2 = 3, so 4.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>((std::uint64_t{Next()} * span) >> 32));
}

Vector2 FxRandom::InsideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float r = std::sqrt(Value());
    const float a = Value() * 6.28318530718f;
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 FxRandom::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float a = Value() * 6.28318530718f;
    const float s = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

Vector3 FxRandom::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace engine
