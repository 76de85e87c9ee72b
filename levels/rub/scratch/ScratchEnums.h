#pragma once
#include "engine/data/NamedEnum.h"

namespace Rubwick::Core {

/// What a brush stamp does to a card's mask: add to it (hide the surface) or take from it (show it).
TRICKSET_ENUM(ScratchMode, Erase = 0, Restore = 1)
/// Divisor from surface-picture size to mask size, and the spacing in picture pixels between
/// brush stamps along a stroke.
TRICKSET_ENUM(Quality, Low = 4, Medium = 2, High = 1)
/// Which of a manager's three surface objects shows the surface.
TRICKSET_ENUM(ScratchCardRenderType, MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2)

}  // namespace Rubwick::Core
