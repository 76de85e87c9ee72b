/*
 * Ages and moves live particles, then runs an emission clock that makes new ones. Step moves the
 * existing particles first; Spawn then advances each newborn by just the part of the step it has
 * lived, so results do not bunch up at frame boundaries. All births pass through Spawn, which
 * holds the particle limit through Room. Restart resets the clock and the random sequence.
 */
#include "engine/render/fx/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/fx/ParticleShape.h"

namespace engine {
namespace {

// Shortest cycle the clock runs, seconds: keeps a zero duration from looping forever.
constexpr float kMinDuration = 0.001f;
// Most emission cycles one step runs through.
constexpr float kMaxCycles = 10000.0f;

// Averages the lengths of the x and y axes and ignores z: scales of 2 and 4 give 3.
float UniformScale(const Matrix4& m) {
    return 0.5f * (glm::length(Vector3(m[0])) + glm::length(Vector3(m[1])));
}

}  // namespace

// Live particles stay as they are; only the clock, the generator and the burst flags are reset.
// The emptied flags get their size back when the emission clock next runs.
void ParticleSimulation::Restart(std::uint32_t seed) {
    random_.Seed(seed);
    time_ = 0.0f;
    rateAccumulator_ = 0.0;
    cycles_ = 0;
    finished_ = false;
    burstFired_.clear();
}

Vector3 ParticleSimulation::GravityIn(ParticleSimulationSpace space, const Matrix4& localToWorld) const {
    const Vector3 world(0.0f, -kGravity, 0.0f);
    if (space == ParticleSimulationSpace::World) return world;
    // Local particles still fall toward the world's down, whatever the emitter's pose.
    const glm::mat3 linear(localToWorld);
    // A flattened emitter, such as one with a zero scale on an axis, has no inverse.
    if (std::fabs(glm::determinant(linear)) < 1e-12f) return world;
    // The inverse cancels the emitter's matrix when local positions are later taken to world
    // space. An emitter scaled by 2 gets half the gravity in local units.
    return glm::inverse(linear) * world;
}

// Velocity changes before position, so the new velocity moves the particle over the whole
// interval. From rest with gravity -10 and dt 0.1, velocity becomes -1 and the position moves by
// -0.1.
void ParticleSimulation::Integrate(Particle& p, float dt, Vector3 gravity) {
    p.age += dt;
    p.velocity += gravity * (p.gravity * dt);
    p.position += p.velocity * dt;
}

bool ParticleSimulation::Step(float dt, bool emitting, const ParticleSettings& settings, const Matrix4& localToWorld) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(dt > 0.0f)) dt = 0.0f;
    const Vector3 gravity = GravityIn(settings.main->simulationSpace, localToWorld);
    if (dt > 0.0f) {
        std::erase_if(particles_, [&](Particle& p) {
            if (p.age + dt >= p.lifetime) return true;
            Integrate(p, dt, gravity);
            return false;
        });
    }
    if (emitting && !finished_ && dt > 0.0f) RunEmissionClock(dt, settings, localToWorld);
    // Reports whether the emission clock can still run, not whether particles are alive; a
    // finished system may still have some.
    return !finished_;
}

void ParticleSimulation::RunEmissionClock(float dt, const ParticleSettings& settings, const Matrix4& localToWorld) {
    const ParticleMainModule& main = *settings.main;
    const ParticleEmissionModule& emission = *settings.emission;
    const float duration = std::fmax(main.duration, kMinDuration);
    // Flags match bursts by index, so a change in the list's size marks them all as not yet fired.
    if (burstFired_.size() != emission.bursts.size()) burstFired_.assign(emission.bursts.size(), false);

    float remaining = dt;
    float consumed = 0.0f;  // seconds of this step already run, from its start
    // Whole cycles whose particles would all be dead by the end of the step are skipped, and so
    // are all but the last kMaxCycles (their particles would not fit under the limit anyway).
    if (main.loop) {
        const float longest = main.startLifetime.Largest();
        // For dt 10, longest lifetime 1 and duration 2, floor(9 / 2) = 4 cycles are skipped.
        // Everything born in those 8 seconds would be dead by second 9. An infinite lifetime rules
        // this shortcut out.
        float skip = std::isfinite(longest) && remaining > longest + duration ? std::floor((remaining - longest) / duration) : 0.0f;
        skip = std::fmax(skip, std::floor(remaining / duration) - kMaxCycles);
        if (skip > 0.0f) {
            cycles_ += static_cast<long long>(std::fmin(skip, 1e15f));
            remaining = std::fmax(0.0f, remaining - skip * duration);
            consumed += skip * duration;
        }
    }

    while (remaining > 0.0f) {
        const float toEnd = duration - time_;
        const bool reachesEnd = remaining >= toEnd;
        // Each pass stops at the cycle's end. With duration 1, time 0.8 and 0.5 seconds left, it
        // runs 0.2 and then 0.3 in the next cycle. The floor of 0 covers a duration lowered below
        // the current time.
        const float seg = reachesEnd ? std::fmax(toEnd, 0.0f) : remaining;

        if (emission.enabled) {
            float rate = emission.rateOverTime.Evaluate(random_) * settings.emissionScale;
            if (!std::isfinite(rate) || rate < 0.0f) rate = 0.0f;
            if (rate > 0.0f && seg > 0.0f) {
                const double before = rateAccumulator_;
                // The fraction carried over keeps the rate exact across short steps. At 10 per
                // second over 0.25 seconds with 0.6 carried, the total is 3.1: three births now
                // and 0.1 kept. The first falls (1 - 0.6) / 10 = 0.04 seconds into the segment.
                const double total = before + static_cast<double>(rate) * seg;
                const double whole = std::floor(total);
                rateAccumulator_ = total - whole;
                // Only the youngest births can fit under the particle limit.
                const long long births = static_cast<long long>(std::fmin(whole, 1e9));
                // With 100 births and room for 10, the loop starts at 91.
                const long long first = std::max(1LL, births - Room(settings) + 1);
                for (long long n = first; n <= births; ++n) {
                    const float sinceSegment = static_cast<float>((static_cast<double>(n) - before) / rate);
                    Spawn(dt - (consumed + std::fmin(sinceSegment, seg)), settings, localToWorld);
                }
            }
            for (size_t i = 0; i < emission.bursts.size(); ++i) {
                const ParticleBurst& b = emission.bursts[i];
                if (burstFired_[i] || b.time > time_ + seg) continue;
                burstFired_[i] = true;
                // A burst whose time has already passed without firing is born at the start of the
                // segment.
                const float bornAt = consumed + math::Clamp(b.time - time_, 0.0f, seg);
                int count = random_.RangeInclusive(std::min(b.minCount, b.maxCount), std::max(b.minCount, b.maxCount));
                // A reduced budget thins a burst but never removes it.
                if (count > 0 && settings.emissionScale < 1.0f)
                    count = std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * settings.emissionScale)));
                // Applied after the minimum of one, so a full system can still bring a burst to
                // nothing.
                count = std::min(count, Room(settings));
                for (int k = 0; k < count; ++k) Spawn(dt - bornAt, settings, localToWorld);
            }
        }

        remaining -= seg;
        consumed += seg;
        if (!reachesEnd) {
            time_ += seg;
            break;
        }
        if (!main.loop) {
            time_ = duration;
            // Stays set until Restart, and Step emits nothing more in the meantime.
            finished_ = true;
            return;
        }
        time_ = 0.0f;
        ++cycles_;
        // Lets the bursts fire again in the new cycle, which may begin within this same step.
        std::fill(burstFired_.begin(), burstFired_.end(), false);
    }
}

int ParticleSimulation::Room(const ParticleSettings& settings) const {
    const int limit = std::clamp(settings.main->maxParticles, 0, kParticleLimit);
    return std::max(0, limit - particleCount());
}

// Bypasses the clock, so it works with emission disabled or finished. A negative count emits
// nothing.
void ParticleSimulation::Emit(int count, const ParticleSettings& settings, const Matrix4& localToWorld) {
    count = std::min(count, Room(settings));
    for (int i = 0; i < count; ++i) Spawn(0.0f, settings, localToWorld);
}

void ParticleSimulation::Spawn(float age, const ParticleSettings& settings, const Matrix4& localToWorld) {
    const ParticleMainModule& main = *settings.main;
    if (Room(settings) <= 0) return;
    Particle p;
    p.lifetime = main.startLifetime.Evaluate(random_);
    // Rejects a NaN lifetime too, and a particle that would already have died before the step
    // ends.
    if (!(p.lifetime > 0.0f) || age >= p.lifetime) return;
    // The draws share one generator, so reordering them changes what a given seed produces.
    const ParticleSpawnPoint start = SampleParticleShape(*settings.shape, random_);
    const float speed = main.startSpeed.Evaluate(random_);
    p.size = main.startSize.Evaluate(random_);
    p.rotation = main.startRotation.Evaluate(random_);
    p.color = main.startColor.Evaluate(random_);
    p.gravity = main.gravityModifier.Evaluate(random_);
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = Vector3(localToWorld * Vector4(start.position, 1.0f));
        Vector3 dir = glm::mat3(localToWorld) * start.direction;
        const float len = glm::length(dir);
        // Dividing by the transformed length keeps the start speed in world units whatever the
        // emitter's scale.
        p.velocity = len > 1e-6f ? dir * (speed / len) : Vector3(0.0f);
        p.size *= UniformScale(localToWorld);
    } else {
        p.position = start.position;
        p.velocity = start.direction * speed;
    }
    // Catches the newborn up to the end of the step; an age of 0 leaves it at its start point.
    Integrate(p, std::fmax(age, 0.0f), GravityIn(main.simulationSpace, localToWorld));
    particles_.push_back(p);
}

}  // namespace engine
