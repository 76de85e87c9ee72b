/*
 * Keeps the play state around a ParticleSimulation. Play, Stop, Pause and Clear can act on a whole
 * family of systems, while LateUpdate steps this one alone through Simulate. Each step hands the
 * simulation fresh settings and the emitter's matrix, then updates state_ and emitting_ from the
 * result. Those two are separate because a system whose cycle has finished stays Playing, with
 * emitting_ false, until its last particle dies.
 */
#include "engine/render/fx/ParticleSystem.h"

#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/fx/ParticleSystemRenderer.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// The pointers refer to this component's own modules, so the result must not outlive the
// component. Building it anew for each step lets a changed particle budget apply from the next
// one.
ParticleSettings ParticleSystem::Settings() const {
    ParticleSettings s;
    s.main = &main;
    s.emission = &emission;
    s.shape = &shape;
    s.emissionScale = QualitySettings::particleBudget();
    return s;
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    simulation_.Clear();
    state_ = State::Stopped;
    emitting_ = false;
}

void ParticleSystem::PlaySelf() {
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    // Resuming returns before the restart below, so the clock, the random sequence and emitting_
    // carry on as they were when paused.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing) return;
    simulation_.Restart(useAutoRandomSeed ? Random::NextUInt() : randomSeed);
    state_ = State::Playing;
    emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->simulation_.Clear();
        ps->state_ = State::Stopped;
        ps->emitting_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->state_ == State::Playing || ps->particleCount() > 0) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->simulation_.Clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    simulation_.Emit(count, Settings(), transform()->localToWorldMatrix());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Family is non-const because it hands out mutable pointers; here they are only queried.
    for (ParticleSystem* ps : const_cast<ParticleSystem*>(this)->Family(withChildren))
        if (ps->isEmitting() || ps->particleCount() > 0) return true;
    return false;
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) return;
    // A stopped system still steps while it holds particles, whether left over from Stop or made
    // by Emit. With none it returns before the frame is marked as changed.
    if (state_ == State::Stopped && particleCount() == 0) return;
    FrameChanges::MarkCurrent();  // live particles move, age and fade every step
    const bool emit = state_ == State::Playing && emitting_;
    const bool cycleGoesOn = simulation_.Step(dt, emit, Settings(), transform()->localToWorldMatrix());
    // Outside Playing the result of Step is ignored, so particles emitted by hand into a stopped
    // system age out without changing its state.
    if (state_ != State::Playing) return;
    if (!cycleGoesOn) emitting_ = false;
    // A finished, non-looping system stops once its last particle has died.
    if (!emitting_ && particleCount() == 0) state_ = State::Stopped;
}

void ParticleSystem::LateUpdate() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
    s.Base<Behaviour>();
    s.Field("main", &ParticleSystem::main);
    s.Field("emission", &ParticleSystem::emission);
    s.Field("shape", &ParticleSystem::shape);
    s.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    s.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    s.Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed);
    s.Field("randomSeed", &ParticleSystem::randomSeed);
    s.ExecutionOrder(kExecutionOrder);
}

}  // namespace engine
