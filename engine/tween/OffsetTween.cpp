/*
 * Builds offset lists for punches and shakes, then plays one on a transform's local position,
 * rotation or scale. Init stores the starting value, and Apply adds the interpolated offset to
 * that stored value rather than to the current one, so frames never accumulate drift. The lists
 * begin and end with zero, which makes the motion leave from and return to the start.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

std::vector<Vector3> OffsetTween::PunchOffsets(Vector3 punch, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(swings) + 2);
    out.push_back(Vector3(0));
    for (int i = 0; i < swings; ++i) {
        const float amplitude = static_cast<float>(swings - i) / static_cast<float>(swings);
        // Amplitude falls linearly and odd swings go to the other side. With 4 swings and
        // elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125; elasticity 0 removes the far
        // side.
        const float side = (i % 2 == 0) ? 1.0f : -elasticity;
        out.push_back(punch * (amplitude * side));
    }
    out.push_back(Vector3(0));
    return out;
}

std::vector<Vector3> OffsetTween::ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                               bool fadeOut) {
    // Vibrato is a rate, so 10 over 0.5 seconds gives 5 shakes; a zero or negative duration still
    // gives one.
    const int shakes = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(shakes) + 2);
    out.push_back(Vector3(0));
    float angle = Random::Range(0.0f, 360.0f);  // degrees in the x-y plane
    for (int i = 0; i < shakes; ++i) {
        const float amplitude = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        const float rad = angle * math::Deg2Rad;
        // z follows the x swing so a z-only strength (a 2D rotation) still shakes back and forth.
        out.push_back(strength * Vector3(std::cos(rad), std::sin(rad), std::cos(rad)) * amplitude);
        // Half a turn plus a random deviation; randomness 0 keeps the shake on one line.
        angle += 180.0f + Random::Range(-randomness, randomness);
    }
    out.push_back(Vector3(0));
    return out;
}

void OffsetTween::Init() {
    switch (property) {
        case OffsetProperty::Position: startVector_ = transform->localPosition(); break;
        case OffsetProperty::Rotation: startRotation_ = transform->localRotation(); break;
        case OffsetProperty::Scale: startVector_ = transform->localScale(); break;
    }
}

void OffsetTween::Apply(float eased, float) {
    const float e = math::Clamp01(eased);
    Vector3 off(0);
    if (e < 1 && offsets.size() >= 2) {
        const float x = e * static_cast<float>(offsets.size() - 1);
        // Six offsets at e = 0.5 give x = 2.5, halfway between offsets 2 and 3. The cap keeps i +
        // 1 inside the list should rounding lift x to the last index.
        const size_t i = std::min(static_cast<size_t>(x), offsets.size() - 2);
        float f = x - static_cast<float>(i);
        if (smooth) f = (1 - std::cos(f * 3.14159265f)) / 2;
        off = offsets[i] + (offsets[i + 1] - offsets[i]) * f;
    }
    // At the end the start value is written back as it was read, bit for bit.
    if (e >= 1) {
        if (property == OffsetProperty::Rotation) transform->SetLocalRotation(startRotation_);
        else if (property == OffsetProperty::Position) transform->SetLocalPosition(startVector_);
        else transform->SetLocalScale(startVector_);
        return;
    }
    switch (property) {
        case OffsetProperty::Position:
            transform->SetLocalPosition(snapping ? glm::round(startVector_ + off) : startVector_ + off);
            break;
        case OffsetProperty::Rotation:
            // The offset is multiplied on the right, so it turns about the object's own starting
            // axes.
            transform->SetLocalRotation(startRotation_ * math::Euler(snapping ? glm::round(off) : off));
            break;
        case OffsetProperty::Scale:
            transform->SetLocalScale(snapping ? glm::round(startVector_ + off) : startVector_ + off);
            break;
    }
}

}  // namespace engine
