#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/VegsWashingAndCutting/Eatable.h"
#include "levels/selfdrag/VegsWashingAndCutting/KitchenTools.h"
#include "levels/selfdrag/VegsWashingAndCutting/VegsWashingAndCutting.h"
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"

namespace Velmora::Trickset::VegsWashingAndCutting {
using Types = engine::TypeList<SFX, FoodType, ProcessingStage, PlacementState, VegsWashingAndCutting, Eatable,
                               KnifeForVegsWashingAndCutting, SinkTap, TissueBox, TissueDragManager, Tissue,
                               WaterFading, PlasticSheet, LevelViewCamera>;
}  // namespace Velmora::Trickset::VegsWashingAndCutting
