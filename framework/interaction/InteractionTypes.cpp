/*
 * Registers the engine types and enum names first, then the four interaction components that build
 * on them.
 */
#include "framework/interaction/InteractionTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "framework/interaction/DraggableObject.h"
#include "framework/interaction/InputManager.h"
#include "framework/interaction/RotatableObject.h"
#include "framework/interaction/TappableObject.h"
#include "framework/tweening/TweeningTypes.h"

void RegisterInteractionTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    RegisterTweenEnumNames();  // dropEase, tapEase
    // These names repeat those in RotationZoneName; a new zone has to be added in both places.
    // RotatableObject publishes a field of this type, lastCountedZone.
    engine::RegisterEnum<RotationZone>(
        {{"None", RotationZone::None}, {"Negative", RotationZone::Negative}, {"Positive", RotationZone::Positive}});
    engine::RegisterComponent<InputManager>("InputManager");
    engine::RegisterComponent<DraggableObject>("DraggableObject");
    engine::RegisterComponent<RotatableObject>("RotatableObject");
    engine::RegisterComponent<TappableObject>("TappableObject");
}
