#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/fx/FxRandom.h"
#include "engine/render/fx/ParticleModules.h"

namespace engine {

/// One live particle. Position and velocity are in the simulation space (emitter-local or world).
struct Particle {
    /// Centre, world units.
    Vector3 position{0.0f};
    /// World units per second.
    Vector3 velocity{0.0f};
    /// Seconds lived so far and seconds it lives in all.
    float age = 0.0f, lifetime = 1.0f;
    /// Start diameter in world units (before size over lifetime).
    float size = 1.0f;
    /// Degrees counter-clockwise about the view axis.
    float rotation = 0.0f;
    /// Start tint (before colour over lifetime).
    Color color = Color::white();
    /// Gravity modifier drawn for this particle.
    float gravity = 0.0f;

    /// Fraction 0..1 of the lifetime already lived.
    float normalizedAge() const { return lifetime > 0.0f ? math::Clamp01(age / lifetime) : 1.0f; }
};

/// The settings a simulation step reads (owned by the particle system component).
struct ParticleSettings {
    /// Start values, cycle, limits (required).
    const ParticleMainModule* main = nullptr;
    /// Rate and bursts (required).
    const ParticleEmissionModule* emission = nullptr;
    /// Start volume (required).
    const ParticleShapeModule* shape = nullptr;
    /// Multiplier of rate and burst counts (the quality level's particle budget, 0..1).
    float emissionScale = 1.0f;
};

/// The CPU side of a particle system: the emission clock (cycles, rate, bursts) and the live
/// particles. Knows nothing of components, so it can be stepped on its own.
class ParticleSimulation {
public:
    /// World gravity in units per second squared, scaled by each particle's gravity modifier.
    static constexpr float kGravity = 9.81f;
    /// Live particles never exceed this, whatever maxParticles says (a guard against bad data).
    static constexpr int kParticleLimit = 100000;

    /// Back to the start of the first cycle with a freshly seeded random sequence; live
    /// particles stay.
    void Restart(std::uint32_t seed);
    /// Removes every live particle.
    void Clear() { particles_.clear(); }

    /// Advances `dt` seconds: ages and moves live particles (removing the dead), then, when
    /// `emitting`, runs the emission clock and emits by rate and bursts. `localToWorld` is the
    /// emitter's pose this step. Returns false once a non-looping system has finished its cycle
    /// (it emits no more until Restart).
    bool Step(float dt, bool emitting, const ParticleSettings& settings, const Matrix4& localToWorld);
    /// Emits `count` particles now (even while not emitting), within the particle limit.
    void Emit(int count, const ParticleSettings& settings, const Matrix4& localToWorld);

    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Cycles completed since Restart.
    long long cycles() const { return cycles_; }
    /// Live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Number of live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    /// Emits one particle that was born `age` seconds before the end of the step.
    void Spawn(float age, const ParticleSettings& settings, const Matrix4& localToWorld);
    /// Particles that still fit under the limit.
    int Room(const ParticleSettings& settings) const;
    /// Ages, accelerates and moves one particle by dt.
    static void Integrate(Particle& p, float dt, Vector3 gravity);
    Vector3 GravityIn(ParticleSimulationSpace space, const Matrix4& localToWorld) const;
    void RunEmissionClock(float dt, const ParticleSettings& settings, const Matrix4& localToWorld);

    std::vector<Particle> particles_;
    FxRandom random_;
    float time_ = 0.0f;
    double rateAccumulator_ = 0.0;
    long long cycles_ = 0;
    bool finished_ = false;
    std::vector<bool> burstFired_;
};

}  // namespace engine
