/*
 * Registers the visual components under the names scene data uses for them. Components in a
 * namespace carry it in their name, while the global ones use the bare class name.
 */
#include "framework/visual/VisualTypes.h"

#include "engine/data/Schema.h"
#include "engine/render/fx/FxTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/visual/AssetViewHelper.h"
#include "framework/visual/ChainFollow.h"
#include "framework/visual/Hammer.h"
#include "framework/visual/LineRendererHandler.h"
#include "framework/visual/OpenCloseEyes.h"

void RegisterVisualTypes() {
    // The engine's effect and interface types go first, since the components below hold references
    // to a line renderer and an image.
    engine::RegisterFxTypes();
    engine::RegisterUiTypes();
    engine::RegisterComponent<ChainFollow>("ChainFollow");
    engine::RegisterComponent<Velmora::Core::LineRendererHandler>("Velmora.Core.LineRendererHandler");
    engine::RegisterComponent<OpenCloseEyes>("OpenCloseEyes");
    engine::RegisterComponent<Hammer>("Hammer");
    engine::RegisterComponent<Velmora::Trickset::AssetViewHelper>("Velmora.Trickset.AssetViewHelper");
}
