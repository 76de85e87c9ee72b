/*
 * Makes the effects types known to the engine by name: enumerations first, then components, then
 * the loaders for clips and controllers. The strings are the names that data refers to, so they
 * are kept apart from the C++ identifiers and must stay stable when a type is renamed.
 */
#include "engine/render/fx/FxTypes.h"

#include "engine/data/Schema.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/fx/AnimationClip.h"
#include "engine/render/fx/Animator.h"
#include "engine/render/fx/AnimatorController.h"
#include "engine/render/fx/LineRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/render/fx/ParticleSystemRenderer.h"
#include "engine/render/fx/TextMesh.h"
#include "engine/render/fx/TrailRenderer.h"

namespace engine {

// Keeps no flag for work already done: a second call runs every registration again, so anything
// added here has to tolerate being repeated.
void RegisterFxTypes() {
    RegisterRenderTypes();
    RegisterEnum<ParticleSimulationSpace>({{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    RegisterEnum<ParticleShapeType>({{"Cone", ParticleShapeType::Cone},
                                     {"Circle", ParticleShapeType::Circle},
                                     {"Box", ParticleShapeType::Box},
                                     {"Sphere", ParticleShapeType::Sphere}});
    RegisterEnum<ParticleSystemStopBehavior>({{"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear},
                                              {"StopEmitting", ParticleSystemStopBehavior::StopEmitting}});
    RegisterEnum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    // Covers three rows by three columns; an enumerator left out of the list would get no name
    // from this call.
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});
    RegisterEnum<TextAlignment>({{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});

    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<TextMesh>("TextMesh");
    RegisterComponent<Animator>("Animator");
    // Both loaders are needed for a controller whose states give their clips as paths, because
    // such a controller refers to clips that are assets of their own.
    AnimationClip::RegisterLoader();
    AnimatorController::RegisterLoader();
}

}  // namespace engine
