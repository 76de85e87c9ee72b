#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The drag mover is the global GenericMovement; the make-up layer is the plain-form scratch surface
// (levels/rub/plain), registered under its own namespace.
#include "engine/data/TypeList.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cotton.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/FaceMask.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"
#include "levels/rub/MakeUpRemoval/HandWash.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/PimpleCream.h"
#include "levels/rub/MakeUpRemoval/Towel.h"
#include "levels/rub/MakeUpRemoval/WaterShower.h"

namespace Velmora::Trickset::MakeUpRemoval {
using Types = engine::TypeList<::GenericMovement, MakeUpRemoverManager, Character, Pimple, SoapBubble, CreamDrop,
                               WaterDropRemover, Cotton, HandWash, SoapGenerater, WaterShower, SoapKiller, Towel,
                               PimpleCream, FaceMask, Cucumber>;
}  // namespace Velmora::Trickset::MakeUpRemoval
