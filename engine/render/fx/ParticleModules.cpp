/*
 * Ties the particle settings to their names in data and holds the little logic they carry: burst
 * access by index and the two blends over a particle's life. The blends return a neutral
 * multiplier when their module is off, so a caller can multiply by the result without checking the
 * flag first.
 */
#include "engine/render/fx/ParticleModules.h"

#include "engine/data/Schema.h"

namespace engine {

void ParticleMainModule::Describe(Schema<ParticleMainModule>& s) {
    s.Field("duration", &ParticleMainModule::duration);
    s.Field("loop", &ParticleMainModule::loop);
    s.Field("startLifetime", &ParticleMainModule::startLifetime);
    s.Field("startSpeed", &ParticleMainModule::startSpeed);
    s.Field("startSize", &ParticleMainModule::startSize);
    s.Field("startRotation", &ParticleMainModule::startRotation);
    s.Field("startColor", &ParticleMainModule::startColor);
    s.Field("gravityModifier", &ParticleMainModule::gravityModifier);
    s.Field("simulationSpace", &ParticleMainModule::simulationSpace);
    s.Field("playOnAwake", &ParticleMainModule::playOnAwake);
    s.Field("maxParticles", &ParticleMainModule::maxParticles);
    s.Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime);
}

void ParticleBurst::Describe(Schema<ParticleBurst>& s) {
    s.Field("time", &ParticleBurst::time);
    s.Field("minCount", &ParticleBurst::minCount);
    s.Field("maxCount", &ParticleBurst::maxCount);
}

// Growing the list fills the gap with default bursts, and those emit too. On an empty list,
// setting index 2 leaves entries 0 and 1 at 30 particles each at time 0.
void ParticleEmissionModule::SetBurst(int index, ParticleBurst burst) {
    if (index < 0) return;
    if (index >= burstCount()) bursts.resize(static_cast<size_t>(index) + 1);
    bursts[static_cast<size_t>(index)] = burst;
}

// Hands back a copy, so a changed burst has to be stored again through SetBurst.
ParticleBurst ParticleEmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) return {};
    return bursts[static_cast<size_t>(index)];
}

void ParticleEmissionModule::Describe(Schema<ParticleEmissionModule>& s) {
    s.Field("enabled", &ParticleEmissionModule::enabled);
    s.Field("rateOverTime", &ParticleEmissionModule::rateOverTime);
    s.Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(Schema<ParticleShapeModule>& s) {
    s.Field("enabled", &ParticleShapeModule::enabled);
    s.Field("shapeType", &ParticleShapeModule::shapeType);
    s.Field("angle", &ParticleShapeModule::angle);
    s.Field("radius", &ParticleShapeModule::radius);
    s.Field("position", &ParticleShapeModule::position);
    s.Field("rotation", &ParticleShapeModule::rotation);
    s.Field("scale", &ParticleShapeModule::scale);
}

Color ParticleColorOverLifetimeModule::Evaluate(float t) const {
    // White leaves the start colour unchanged when multiplied.
    if (!enabled) return Color::white();
    return Lerp(startColor, endColor, math::Clamp01(t));
}

void ParticleColorOverLifetimeModule::Describe(Schema<ParticleColorOverLifetimeModule>& s) {
    s.Field("enabled", &ParticleColorOverLifetimeModule::enabled);
    s.Field("startColor", &ParticleColorOverLifetimeModule::startColor);
    s.Field("endColor", &ParticleColorOverLifetimeModule::endColor);
}

// The fraction is clamped before blending, so the unclamped blend stays between the two scales.
// From 1 to 0, a fraction of 0.25 gives 0.75, and 1.5 counts as 1 and gives 0.
float ParticleSizeOverLifetimeModule::Evaluate(float t) const {
    if (!enabled) return 1.0f;
    return math::LerpUnclamped(startScale, endScale, math::Clamp01(t));
}

void ParticleSizeOverLifetimeModule::Describe(Schema<ParticleSizeOverLifetimeModule>& s) {
    s.Field("enabled", &ParticleSizeOverLifetimeModule::enabled);
    s.Field("startScale", &ParticleSizeOverLifetimeModule::startScale);
    s.Field("endScale", &ParticleSizeOverLifetimeModule::endScale);
}

}  // namespace engine
