#pragma once
// The settings of a particle system, grouped as games expect to find them:
//   auto* ps = go->AddComponent<engine::ParticleSystem>();
//   ps->main.duration = 0.45f;  ps->main.loop = false;
//   ps->main.startLifetime = {0.25f, 0.5f};            // random between two
//   ps->emission.rateOverTime = 0;
//   ps->emission.SetBursts({{0.0f, 12, 16}});
//   ps->shape.shapeType = engine::ParticleShapeType::Cone;
// In data each module is an object under its field name ("main": {"duration": 0.45, ...}).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/fx/ParticleValues.h"

namespace engine {

template <typename T> class Schema;

/// Where live particles are kept: moving with the emitter (Local) or left behind (World).
enum class ParticleSimulationSpace { Local, World };

/// Volume new particles start in, and the direction they start moving.
enum class ParticleShapeType {
    /// A disc of `radius` in the local x-y plane; directions spread from +z by up to `angle`
    /// degrees at the rim.
    Cone,
    /// A disc of `radius` in the local x-y plane; directions point outward from its centre.
    Circle,
    /// A unit box scaled by the shape's `scale`; directions along +z.
    Box,
    /// A ball of `radius`; directions point outward from its centre.
    Sphere,
};

/// What Stop does with particles already alive.
enum class ParticleSystemStopBehavior {
    /// Removes every live particle at once.
    StopEmittingAndClear,
    /// Stops making new particles; live ones finish their lifetime.
    StopEmitting,
};

/// Settings of the whole system and the start values of each particle.
struct ParticleMainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    /// Starts a new cycle when one ends (bursts fire again); otherwise emission stops.
    bool loop = true;
    /// Seconds a particle lives.
    ParticleRange startLifetime = 5.0f;
    /// World units per second along the shape's direction.
    ParticleRange startSpeed = 5.0f;
    /// Diameter in world units.
    ParticleRange startSize = 1.0f;
    /// Degrees counter-clockwise about the view axis.
    ParticleRange startRotation = 0.0f;
    /// Tint of a new particle.
    ParticleColorRange startColor = Color::white();
    /// Multiplier of the world gravity (9.81 units/s^2 downward) on every particle.
    ParticleRange gravityModifier = 0.0f;
    /// Whether live particles follow the emitter (Local) or stay where they were made (World).
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    /// Plays when the component is enabled (created active, or its object activated).
    bool playOnAwake = true;
    /// Live particles never exceed this; emission beyond it is dropped.
    int maxParticles = 1000;
    /// Steps with unscaled frame time (keeps running while the game is paused by time scale 0).
    bool useUnscaledTime = false;

    /// Data fields: every field above, by its name.
    static void Describe(Schema<ParticleMainModule>& s);
};

/// A number of particles emitted at once at a time into each cycle.
struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0.0f;
    /// Particles emitted: random between the two counts (both included).
    int minCount = 30, maxCount = 30;

    /// 30 particles at time 0.
    ParticleBurst() = default;
    /// `count` particles at `t` seconds.
    ParticleBurst(float t, int count) : time(t), minCount(count), maxCount(count) {}
    /// Between `min` and `max` particles at `t` seconds.
    ParticleBurst(float t, int min, int max) : time(t), minCount(min), maxCount(max) {}
    /// Data fields: time, minCount, maxCount.
    static void Describe(Schema<ParticleBurst>& s);
};

/// When new particles are made.
struct ParticleEmissionModule {
    /// Off: neither the rate nor the bursts emit (Emit(n) still does).
    bool enabled = true;
    /// Particles per second.
    ParticleRange rateOverTime = 10.0f;
    /// Bursts of the cycle, in any order.
    std::vector<ParticleBurst> bursts;

    /// Number of bursts.
    int burstCount() const { return static_cast<int>(bursts.size()); }
    /// Replaces every burst.
    void SetBursts(std::vector<ParticleBurst> list) { bursts = std::move(list); }
    /// Sets one burst (the list grows to reach the index; a negative index is ignored).
    void SetBurst(int index, ParticleBurst burst);
    /// The burst at an index (a default burst when out of range).
    ParticleBurst GetBurst(int index) const;
    /// Data fields: enabled, rateOverTime, bursts.
    static void Describe(Schema<ParticleEmissionModule>& s);
};

/// Where new particles start and which way they go, relative to the emitter.
struct ParticleShapeModule {
    /// Off: every particle starts at the shape's position moving along +z.
    bool enabled = true;
    /// The volume particles start in.
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    /// Cone spread in degrees at the rim (0..90).
    float angle = 25.0f;
    /// Cone, circle and sphere radius in world units.
    float radius = 1.0f;
    /// Offset, rotation (Euler degrees) and scale of the shape inside the emitter.
    Vector3 position{0.0f}, rotation{0.0f}, scale{1.0f};

    /// Data fields: every field above, by its name.
    static void Describe(Schema<ParticleShapeModule>& s);
};

/// Tint across each particle's life, multiplied with its start colour.
struct ParticleColorOverLifetimeModule {
    /// Off: no tint over lifetime.
    bool enabled = false;
    /// Tint at birth and at death; blended linearly between.
    Color startColor = Color::white(), endColor = Color::white();

    /// The tint at a fraction 0..1 of the lifetime.
    Color Evaluate(float t) const;
    /// Data fields: enabled, startColor, endColor.
    static void Describe(Schema<ParticleColorOverLifetimeModule>& s);
};

/// Size across each particle's life, as a multiplier of its start size.
struct ParticleSizeOverLifetimeModule {
    /// Off: particles keep their start size.
    bool enabled = false;
    /// Multiplier at birth and at death; linear between.
    float startScale = 1.0f, endScale = 1.0f;

    /// The multiplier at a fraction 0..1 of the lifetime.
    float Evaluate(float t) const;
    /// Data fields: enabled, startScale, endScale.
    static void Describe(Schema<ParticleSizeOverLifetimeModule>& s);
};

}  // namespace engine
