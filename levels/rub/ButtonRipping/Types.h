#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/ButtonRipping/ButtonsRippingManager.h"
#include "levels/rub/ButtonRipping/RippingButton.h"
#include "levels/rub/ButtonRipping/ScissorsManager.h"

namespace Velmora::Trickset::ButtonRipping {
using Types = engine::TypeList<SFX, ButtonsRippingManager, RippingButton, ScissorsManager>;
}  // namespace Velmora::Trickset::ButtonRipping
