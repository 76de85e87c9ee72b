#pragma once
// Per-particle start values: a constant, or random between two constants (drawn per particle).
// In data a range is a number (constant), [min, max] or {"min": a, "max": b}; a colour range is a
// colour, [colourA, colourB] or {"min": colourA, "max": colourB}.
#include "engine/core/Math.h"
#include "engine/data/ValueOps.h"
#include "engine/render/fx/ColorMath.h"
#include "engine/render/fx/FxRandom.h"

namespace engine {

/// A float that is constant or random between `min` and `max`.
struct ParticleRange {
    /// Lower and upper value; equal for a constant.
    float min = 0.0f, max = 0.0f;

    /// A constant.
    ParticleRange(float value = 0.0f) : min(value), max(value) {}
    /// Random between two values (per particle).
    ParticleRange(float a, float b) : min(a), max(b) {}

    /// True when both ends are the same value.
    bool isConstant() const { return min == max; }
    /// The constant (the upper value of a random range).
    float constant() const { return max; }
    /// A value for one particle.
    float Evaluate(FxRandom& random) const { return isConstant() ? max : random.Range(min, max); }
    /// The largest value it can give.
    float Largest() const { return min > max ? min : max; }
    /// Same two ends.
    bool operator==(const ParticleRange&) const = default;
};

/// A colour that is constant or random between two colours (one random blend per particle).
struct ParticleColorRange {
    /// The two colours; equal for a constant.
    Color min = Color::white(), max = Color::white();

    /// A constant colour.
    ParticleColorRange(Color c = Color::white()) : min(c), max(c) {}
    /// Random between two colours.
    ParticleColorRange(Color a, Color b) : min(a), max(b) {}

    /// True when both colours are the same.
    bool isConstant() const { return min == max; }
    /// The constant (the second colour of a random pair).
    Color color() const { return max; }
    /// A colour for one particle.
    Color Evaluate(FxRandom& random) const;
    /// Same two colours.
    bool operator==(const ParticleColorRange&) const = default;
};

/// Ranges in data: a number, [min, max] or {"min", "max"}.
template <>
struct ValueOps<ParticleRange> : PlainValueOps {
    /// Reads one of the three forms; anything else is one error and keeps the value.
    static void Read(ParticleRange& v, const Json& j, ReadContext& ctx);
    /// Writes a number for a constant, else [min, max].
    static void Write(const ParticleRange& v, Json& out, WriteContext& ctx);
};

/// Colour ranges in data: a colour, [colourA, colourB] or {"min", "max"}.
template <>
struct ValueOps<ParticleColorRange> : PlainValueOps {
    /// Reads one of the three forms; anything else is one error and keeps the value.
    static void Read(ParticleColorRange& v, const Json& j, ReadContext& ctx);
    /// Writes a colour for a constant, else [colourA, colourB].
    static void Write(const ParticleColorRange& v, Json& out, WriteContext& ctx);
};

}  // namespace engine
