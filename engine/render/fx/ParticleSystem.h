#pragma once
// A CPU particle system: emission (rate and bursts over cycles), particle start values, motion
// under gravity, colour and size over lifetime. A ParticleSystemRenderer on the same object draws
// the particles (added by the system when missing). Particle systems on descendant objects are
// its children: Play, Stop, Pause and Clear reach them with `withChildren`.
//
// The simulation steps once a frame in LateUpdate, after the game's own LateUpdates (the fx
// execution order), on scaled time or, with main.useUnscaledTime, real time. Randomness comes
// from a generator of the system's own, seeded from engine::Random at each Play from a stop (or
// from `randomSeed` when useAutoRandomSeed is off), so seeded runs repeat exactly.
//
// Data: {"type": "ParticleSystem", "main": {"duration": 1, "loop": false, "startLifetime": [0.2, 0.4]},
//        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "minCount": 12, "maxCount": 16}]},
//        "shape": {"shapeType": "Cone", "angle": 38, "radius": 0.18, "rotation": [-90, 0, 0]}}
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/fx/ParticleModules.h"
#include "engine/render/fx/ParticleSimulation.h"

namespace engine {

template <typename T> class Schema;

/// Simulates particles; see the file comment.
class ParticleSystem : public Behaviour {
public:
    /// Update order of effects: after game behaviours.
    static constexpr int kExecutionOrder = 10000;

    /// Cycle, start values and limits.
    ParticleMainModule main;
    /// Rate and bursts.
    ParticleEmissionModule emission;
    /// Where particles start and which way they go.
    ParticleShapeModule shape;
    /// Tint across each particle's life.
    ParticleColorOverLifetimeModule colorOverLifetime;
    /// Size across each particle's life.
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    /// Seeds each Play from engine::Random (true) or from `randomSeed` (false).
    bool useAutoRandomSeed = true;
    /// Seed of every Play when useAutoRandomSeed is off.
    std::uint32_t randomSeed = 0;

    /// Starts emitting from the start of the first cycle (resumes when paused; nothing when
    /// already playing). Ignored while the object is inactive.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish (StopEmitting) or vanish (StopEmittingAndClear).
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes emission and particles where they are; Play resumes.
    void Pause(bool withChildren = true);
    /// Removes every live particle (the play state stays).
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once, playing or not.
    void Emit(int count);

    /// Playing: emitting, or letting a finished cycle's particles die (not after Stop).
    bool isPlaying() const { return state_ == State::Playing; }
    /// New particles are being made (playing and the cycle not over).
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    /// Pause was called and Play has not resumed it.
    bool isPaused() const { return state_ == State::Paused; }
    /// Neither playing nor paused (live particles may still be finishing).
    bool isStopped() const { return state_ == State::Stopped; }
    /// Emitting or still holding live particles (with children: any of them).
    bool IsAlive(bool withChildren = true) const;
    /// Live particles of this system (not its children).
    int particleCount() const { return simulation_.particleCount(); }
    /// Seconds into the current cycle.
    float time() const { return simulation_.time(); }
    /// Live particles of this system, oldest first (positions in its simulation space).
    const std::vector<Particle>& particles() const { return simulation_.particles(); }

    /// Steps the simulation by `dt` seconds now (the engine does this every frame).
    void Simulate(float dt);

    /// Data fields: main, emission, shape, colorOverLifetime, sizeOverLifetime,
    /// useAutoRandomSeed, randomSeed (and enabled).
    static void Describe(Schema<ParticleSystem>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren);
    ParticleSettings Settings() const;
    void PlaySelf();

    ParticleSimulation simulation_;
    State state_ = State::Stopped;
    bool emitting_ = false;
};

}  // namespace engine
