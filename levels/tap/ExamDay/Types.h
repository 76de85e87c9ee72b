#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ExamDay/ExamDayLevelController.h"

namespace Velmora::Trickset::ExamDay {
using Types = engine::TypeList<ExamDayLevelController>;
}  // namespace Velmora::Trickset::ExamDay
