/*
 * Ties the selection components to the type names that scene data uses for them.
 */
#include "framework/selection/SelectionTypes.h"

#include "engine/data/Schema.h"
#include "framework/selection/ButtonsInfo.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/selection/LockedHandler.h"
#include "framework/selection/PageHandler.h"
#include "framework/selection/SwipeScrollSnap.h"
#include "framework/selection/WidgetInfo.h"
#include "framework/selection/WidgetManager.h"
#include "framework/selection/WidgetUpwardMovement.h"

namespace Velmora::Trickset {

// The strings are the lookup names, so changing one cuts off scene data that still uses it. Five
// carry the "Velmora.Trickset." prefix and three stand bare; the spelling has to match the data,
// not the C++ namespace.
void RegisterSelectionTypes() {
    engine::RegisterComponent<LevelSelectionHandler>("Velmora.Trickset.LevelSelectionHandler");
    engine::RegisterComponent<PageHandler>("Velmora.Trickset.PageHandler");
    engine::RegisterComponent<WidgetInfo>("Velmora.Trickset.WidgetInfo");
    engine::RegisterComponent<LockedHandler>("Velmora.Trickset.LockedHandler");
    engine::RegisterComponent<ButtonsInfo>("Velmora.Trickset.ButtonsInfo");
    engine::RegisterComponent<SwipeScrollSnap>("SwipeScrollSnap");
    engine::RegisterComponent<WidgetUpwardMovement>("WidgetUpwardMovement");
    // WidgetManager has no Describe of its own, so its schema is given inline and holds just the
    // Behaviour base.
    engine::RegisterComponent<WidgetManager>("WidgetManager",
                                             [](engine::Schema<WidgetManager>& s) { s.Base<engine::Behaviour>(); });
}

}  // namespace Velmora::Trickset
