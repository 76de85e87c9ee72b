#pragma once
#include "engine/core/Math.h"
#include "engine/render/fx/FxRandom.h"
#include "engine/render/fx/ParticleModules.h"

namespace engine {

/// Where one new particle starts and which way it heads, in the emitter's local space.
struct ParticleSpawnPoint {
    /// Start position, emitter-local.
    Vector3 position{0.0f};
    /// Unit direction of the start speed.
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

/// Draws a start point from the shape (its offset, rotation and scale applied).
ParticleSpawnPoint SampleParticleShape(const ParticleShapeModule& shape, FxRandom& random);

}  // namespace engine
