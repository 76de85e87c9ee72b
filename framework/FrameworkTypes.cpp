/*
 * Registers the types of the engine, framework and ads modules by calling each module's own
 * function, with the engine layers first. It keeps no state and has no guard, so a second call
 * runs every registration again and relies on the called functions to tolerate that. A new module
 * needs its include and its call added here to be covered by this entry point.
 */
#include "framework/FrameworkTypes.h"

#include "ads/AdsTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/DataTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/fx/FxTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/camera/CameraTypes.h"
#include "framework/catalog/CatalogTypes.h"
#include "framework/devaids/DevAidsTypes.h"
#include "framework/events/EventsTypes.h"
#include "framework/gameplay/GameplayTypes.h"
#include "framework/hints/HintsTypes.h"
#include "framework/interaction/InteractionTypes.h"
#include "framework/network/NetworkTypes.h"
#include "framework/popups/PopupsTypes.h"
#include "framework/rewarded/RewardedTypes.h"
#include "framework/selection/SelectionTypes.h"
#include "framework/service/ServiceTypes.h"
#include "framework/sound/SoundTypes.h"
#include "framework/start/StartTypes.h"
#include "framework/tweening/TweeningTypes.h"
#include "framework/visual/VisualTypes.h"

void RegisterFrameworkTypes() {
    engine::RegisterDataTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    engine::RegisterFxTypes();
    // Calls RegisterRenderTypes itself, so the render types are registered twice in a single pass;
    // that function has to accept repeats even when this one runs once.
    engine::RegisterUiTypes();
    Velmora::Trickset::RegisterEventsTypes();
    RegisterCatalogTypes();
    Velmora::Core::RegisterSoundTypes();
    Velmora::Core::RegisterServiceTypes();
    Velmora::Trickset::RegisterGameplayTypes();
    Velmora::Trickset::RegisterHintsTypes();
    Velmora::Trickset::RegisterRewardedTypes();
    RegisterCameraTypes();
    RegisterNetworkTypes();
    Velmora::Core::RegisterStartTypes();
    Velmora::Trickset::RegisterSelectionTypes();
    Velmora::Core::RegisterPopupsTypes();
    RegisterInteractionTypes();
    RegisterTweeningTypes();
    RegisterVisualTypes();
    RegisterDevAidsTypes();
    RegisterAdsTypes();
}
