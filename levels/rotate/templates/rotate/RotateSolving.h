#pragma once
// How the rotate family's solver (and its tests) turn a part: a finger circling its pivot on a
// circle that starts where the part is seen and its collider takes the press.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/rotate/templates/rotate/SwipePart.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"

namespace levels::rotate {

/// Where a finger goes down to turn a part: a radius (world units) and an angle (degrees).
struct Grip {
    float radius;
    float degrees;
};

/// A start on the part's collider, clear of its dead centre, where the player sees the part;
/// tried from mid-radius above the pivot outwards and round. Nothing when no point fits.
inline std::optional<Grip> GripOn(const harness::Harness& h, const engine::Component& c,
                                  const Velmora::Trickset::Rotate::SwipePart& part) {
    const auto* collider = c.GetComponent<engine::Collider2D>();
    // The camera the harness places the pointer with.
    engine::Camera* camera = engine::Camera::main() ? engine::Camera::main() : h.camera();
    if (!collider || !camera) return std::nullopt;
    const harness::PlayerView view(*camera);
    const engine::Vector3 size = collider->bounds().size();
    const float half = 0.5f * std::min(size.x, size.y);
    const engine::Vector3 pivot = c.transform()->position();
    for (const float share : {0.6f, 0.45f, 0.75f, 0.3f}) {
        const float radius = share * half;
        if (radius < part.DeadRadius() * 1.5f) continue;
        for (int k = 0; k < 12; ++k) {
            const float degrees = 90.0f + 30.0f * static_cast<float>(k);
            const float a = degrees * engine::math::Deg2Rad;
            const engine::Vector3 at = pivot + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
            if (collider->OverlapPoint(engine::Vector2(at)) && view.Shows(*c.gameObject(), view.ToScreen(at)))
                return Grip{radius, degrees};
        }
    }
    return std::nullopt;
}

/// One swipe of `turn` degrees about the part's pivot from its grip, at `secondsPer90` a
/// quarter turn (at least 0.2 s); without a grip the swipe goes from above the pivot, where the
/// harness names what stops it.
inline bool TurnPart(harness::Harness& h, engine::Component& c, const Velmora::Trickset::Rotate::SwipePart& part,
                     float turn, float secondsPer90 = 0.5f) {
    const std::optional<Grip> grip = GripOn(h, c, part);
    const Grip g = grip ? *grip : Grip{std::max(part.DeadRadius() * 2.0f, 0.5f), 90.0f};
    const float seconds = std::max(0.2f, std::abs(turn) / 90.0f * secondsPer90);
    return h.arc(c.gameObject(), g.radius, g.degrees, g.degrees + turn, seconds);
}

}  // namespace levels::rotate
