/*
 * Picks a random start point and heading for one particle. Each shape is sampled in its own plain
 * frame first, then the shared tail applies scale, rotation and offset in that order, so a new
 * shape only has to fill in an unscaled position and direction.
 */
#include "engine/render/fx/ParticleShape.h"

#include <cmath>

namespace engine {
namespace {

// A vector too short to have a usable direction yields the fallback instead of a division by
// nearly zero.
Vector3 SafeNormalize(Vector3 v, Vector3 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

ParticleSpawnPoint SampleParticleShape(const ParticleShapeModule& shape, FxRandom& random) {
    ParticleSpawnPoint p;
    if (!shape.enabled) return p;
    const float radius = std::fmax(0.0f, shape.radius);
    switch (shape.shapeType) {
        case ParticleShapeType::Cone: {
            // The spread grows from the axis at the centre to `angle` at the rim.
            const Vector2 disc = random.InsideUnitCircle();
            p.position = Vector3(disc * radius, 0.0f);
            const float t = glm::length(disc);
            // With an angle of 30, a sample halfway to the rim has t = 0.5 and tilts 15 degrees
            // off +z.
            const float tilt = math::Clamp(shape.angle, 0.0f, 90.0f) * math::Deg2Rad * t;
            const Vector2 out = t > 1e-6f ? disc / t : Vector2(0.0f);
            p.direction = Vector3(out * std::sin(tilt), std::cos(tilt));
            break;
        }
        case ParticleShapeType::Circle: {
            const Vector2 disc = random.InsideUnitCircle();
            p.position = Vector3(disc * radius, 0.0f);
            // The centre itself has no outward direction: pick one at random.
            Vector2 dir = disc;
            if (glm::length(dir) < 1e-6f) {
                const float a = random.Value() * 6.28318530718f;
                dir = {std::cos(a), std::sin(a)};
            }
            p.direction = Vector3(glm::normalize(dir), 0.0f);
            break;
        }
        case ParticleShapeType::Box:
            // The box ignores the radius; its edge lengths come only from the scale applied below.
            p.position = Vector3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
            p.direction = {0.0f, 0.0f, 1.0f};
            break;
        case ParticleShapeType::Sphere: {
            const Vector3 ball = random.InsideUnitSphere();
            p.position = ball * radius;
            // The fallback is an argument, so its random draw happens for every sphere sample,
            // used or not.
            p.direction = SafeNormalize(ball, random.OnUnitSphere());
            break;
        }
    }
    const Quaternion rot = math::Euler(shape.rotation);
    p.position = shape.position + rot * (p.position * shape.scale);
    // Scale bends the heading, and normalising keeps it from changing the speed. If scale flattens
    // the direction to zero, the rotated +z axis is used.
    p.direction = SafeNormalize(rot * (p.direction * shape.scale), rot * Vector3(0, 0, 1));
    return p;
}

}  // namespace engine
