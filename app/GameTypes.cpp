#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "levels/LevelTypes.h"

namespace trickset {

void RegisterGameTypes() {
    RegisterFrameworkTypes();  // the engine's layers, ads and analytics too
    RegisterLevelTypes();
}

}  // namespace trickset
