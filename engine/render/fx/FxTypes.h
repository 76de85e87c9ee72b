#pragma once

namespace engine {

/// Registers the effects components under their data names ("LineRenderer", "TrailRenderer",
/// "ParticleSystem", "ParticleSystemRenderer", "TextMesh", "Animator") with their schemas, the
/// names of their enumerations, and the asset loaders of AnimationClip (.anim.json) and
/// AnimatorController (.controller.json). Registers the rendering types first. Safe to call
/// repeatedly.
void RegisterFxTypes();

}  // namespace engine
