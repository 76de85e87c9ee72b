#pragma once
#include "engine/data/NamedEnum.h"

namespace Velmora::Trickset::DiscoveringItem {

/// Divisor from surface-picture size to mask size, and the stamp spacing (picture pixels) along a
/// stroke.
TRICKSET_ENUM(Quality, Low = 4, Medium = 2, High = 1)
/// What a stamp does to the mask: add to it (the surface goes) or take from it (it comes back).
TRICKSET_ENUM(ScratchMode, Erase = 0, Restore = 1)
/// Which of a manager's three surface objects shows the surface.
TRICKSET_ENUM(ScratchCardRenderType, MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2)
/// How the meter measures: the mask's running mean at once, or a read-back of the whole mask.
TRICKSET_ENUM(ProgressAccuracy, Default = 0, High = 1)

}  // namespace Velmora::Trickset::DiscoveringItem
