#pragma once
#include <cmath>

namespace engine::math {

/// A double as a float when it is finite and within a float's range (values up to the midpoint
/// past FLT_MAX still round to FLT_MAX); false for NaN, infinities and 1e39 and beyond, which
/// would turn into infinity.
inline bool ToFiniteFloat(double d, float& out) {
    if (!(std::fabs(d) < 0x1.ffffffp127)) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace engine::math
