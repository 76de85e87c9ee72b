/*
 * Maps progress t to eased progress and converts between eases and their names. EvaluateEase pins
 * both ends, lets ResolveEase settle which curve to use, then computes it inline or through a
 * helper. Only the elastic, back and flash families read `a`, as amplitude, overshoot or number of
 * flashes; `p` is the elastic period or the flash decay. Elastic and back curves can leave 0..1 on
 * the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // Four parabolas that meet at 1. Since n is d squared, the first reaches 1 at t = 1/d; the
    // second dips to 0.75 at 1.5/d and is back at 1 at 2/d, because 7.5625 * (0.5 / 2.75)^2 =
    // 0.25.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of the elastic sine for an amplitude `a` and period `p` (a below 1 is raised to 1).
float ElasticShift(float& a, float p) {
    // Raising `a` keeps 1 / a within the domain of asin, and the reference lets the caller
    // multiply by the raised value too. The shift s makes a * sin(2 * pi * s / p) equal 1, for
    // example sin(pi / 2) when s = p / 4, so the elastic curves meet their resting end.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / (2 * kPi) * std::asin(1 / a);
}

float InElastic(float t, float a, float p) {
    if (p <= 0) p = 0.3f;
    const float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
    if (p <= 0) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (p <= 0) p = 0.45f;
    const float s = ElasticShift(a, p);
    // Now runs from -1 to 1; the growing and decaying halves meet at 0, where both give 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5f + 1;
}

// Rises to the end value `count` times, dipping back between rises: 2·count − 1 straight strokes.
// The j-th dip stops short of the start by decay·j/count, so the flashes settle into the end value.
float FlashCurve(float t, float overshoot, float period) {
    const int count = std::max(1, static_cast<int>(std::lround(overshoot)));
    const float decay = std::clamp(period, 0.0f, 1.0f);
    // Overshoot 2 with period 0.5 gives 3 strokes. At t = 0.5, stroke is 1 and f is 0.5; low is
    // 0.5 * 1 / 2 = 0.25, so the result is 1 - 0.75 * 0.5 = 0.625.
    const int strokes = 2 * count - 1;
    // For t just below 1 the product can round up to `strokes`; the limit keeps it on the last
    // stroke.
    const int stroke = std::min(static_cast<int>(t * strokes), strokes - 1);
    const float f = t * strokes - stroke;
    auto dip = [&](int j) { return decay * static_cast<float>(j) / static_cast<float>(count); };
    if (stroke % 2 == 0) {
        const float low = dip(stroke / 2);
        return low + (1 - low) * f;
    }
    // The next rising stroke starts from this same dip, so the curve does not jump.
    const float low = dip((stroke + 1) / 2);
    return 1 - (1 - low) * f;
}

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

// The order must match the enum, since both lookups use the index as its value. The assert below
// ties only the last ease to the table's size, so two swapped names would still compile.
constexpr std::array<std::string_view, 36> kNames = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",    "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack",   "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce", "Flash",    "InFlash",     "OutFlash",
    "InOutFlash",
};
static_assert(static_cast<size_t>(Ease::InOutFlash) + 1 == kNames.size(), "one name per ease");

}  // namespace

float EvaluateEase(Ease ease, float t, float a, float p) {
    // Exact ends for every curve, whatever the float error of the formulas.
    if (t <= 0) return 0;
    // Without the pinned ends InExpo would start at 2^-10, about 0.001, and OutExpo would stop at
    // about 0.999.
    if (t >= 1) return 1;
    switch (ResolveEase(ease)) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic: return InElastic(t, a, p);
        case Ease::OutElastic: return OutElastic(t, a, p);
        case Ease::InOutElastic: return InOutElastic(t, a, p);
        // Negative while t < a / (a + 1) for positive `a`: with a = 1, t = 0.25 gives 0.03125 -
        // 0.0625 = -0.03125.
        case Ease::InBack: return (a + 1) * t * t * t - a * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (a + 1) * u * u * u + a * u * u;
        }
        case Ease::InOutBack: {
            const float s = a * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        // The flash variants speed the flashes up (In), slow them down (Out) or both (InOut).
        case Ease::Flash: return FlashCurve(t, a, p);
        case Ease::InFlash: return FlashCurve(InQuad(t), a, p);
        case Ease::OutFlash: return FlashCurve(OutQuad(t), a, p);
        case Ease::InOutFlash: return FlashCurve(InOutQuad(t), a, p);
    }
    return t;
}

// The match is exact and case-sensitive. "Unset" is accepted like the other names, so a result
// does not imply a real curve.
std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    // A value outside the table is reported as "Unset" instead of being used as an index.
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

}  // namespace engine
