#pragma once
// What scene data can name of the scratch surface; the build registers the list (see
// levels/CMakeLists.txt). The components keep their plain data names.
#include "engine/data/TypeList.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/scratch/ScratchCardSetupHelper.h"

namespace Rubwick::Core {
using Types = engine::TypeList<ScratchMode, Quality, ScratchCardRenderType, ::ScratchCard, ::ScratchCardManager,
                               ::EraseProgress, ::ScratchCardSetupHelper>;
}  // namespace Rubwick::Core
