#pragma once

/// Registers the small visual components (ChainFollow, Velmora.Core.LineRendererHandler,
/// OpenCloseEyes, Hammer, Velmora.Trickset.AssetViewHelper) under their data names. Safe to call
/// more than once.
void RegisterVisualTypes();
