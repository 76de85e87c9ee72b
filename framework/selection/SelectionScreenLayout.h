#pragma once

namespace Velmora::Trickset {

class DeviceChecker;

/// DeviceChecker's role on the level-selection screen, run when it starts: only in the scene
/// named "LevelSelection", it takes the grid layout of its own object (when none is set) and the
/// screen's widgetsParent, then AdjustSelectionScreen_UI when it has a grid.
void StartSelectionScreenLayout(DeviceChecker& checker);

/// Phone (diagonal below 7 inches) or tablet layout of the selection grid: padding, spacing, the
/// scale of the widgets' parent, then the screen's AdjustScreenUIs.
void AdjustSelectionScreen_UI(DeviceChecker& checker);

}  // namespace Velmora::Trickset
