#pragma once
// What scene data can name of the scratch surface; the build registers the list (see
// levels/CMakeLists.txt). The three components keep their plain data names.
#include "engine/data/TypeList.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"

namespace Rubwick::Core {
using Types = engine::TypeList<ScratchMode, Quality, ScratchCardRenderType, ::ScratchCard, ::ScratchCardManager,
                               ::EraseProgress>;
}  // namespace Rubwick::Core
