#pragma once

namespace Velmora::Trickset {

/// Registers the level-selection components (Velmora.Trickset.LevelSelectionHandler,
/// PageHandler, WidgetInfo, LockedHandler, ButtonsInfo; SwipeScrollSnap, WidgetUpwardMovement,
/// WidgetManager) and the Buttons and WidgetState enums for scene data. Safe to call more than once.
void RegisterSelectionTypes();

}  // namespace Velmora::Trickset
