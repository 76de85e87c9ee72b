#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/TapeOnCartonBoxes/Box.h"
#include "levels/rub/TapeOnCartonBoxes/TapeOnCartonBoxManager.h"
#include "levels/rub/TapeOnCartonBoxes/TapeRoller.h"

namespace Velmora::Trickset::TapeOnCartonBoxes {
using Types = engine::TypeList<SFX, TapeOnCartonBoxManager, Box, TapeRoller>;
}  // namespace Velmora::Trickset::TapeOnCartonBoxes
