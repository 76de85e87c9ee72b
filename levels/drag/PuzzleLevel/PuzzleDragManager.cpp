/*
 * Passes presses on the pieces to the level's manager, swaps the bag pictures at the goal and
 * registers the members of both classes. A press runs from PuzzleInfo through its manager
 * reference to PieceClicked; BagPackClose is reached from the GoalExtras hook and is also
 * registered by name.
 */
#include "levels/drag/PuzzleLevel/PuzzleDragManager.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::PuzzleLevel {

void PuzzleInfo::OnMouseDown() {
    // Until the manager reference is set, a press does nothing.
    if (puzzleDragManager) puzzleDragManager->PieceClicked();
}

void PuzzleInfo::Describe(engine::Schema<PuzzleInfo>& s) {
    DescribeWith(s, engine::FieldTable<PuzzleInfo>()
                        .Field("puzzleDragManager", &PuzzleInfo::puzzleDragManager)
                        .Field("disableNailObj", &PuzzleInfo::disableNailObj));
}

void PuzzleDragManager::BagPackClose() {
    // Each object is optional: an unset one is skipped and the other changes still happen.
    if (openCase) openCase->SetActive(false);
    if (closeCase) closeCase->SetActive(true);
    if (suitCase)
        engine::tweens::Scale(suitCase->transform(), 1.2f, 0.5f).SetEase(endEase).SetLoops(2, engine::LoopType::Yoyo);
}

void PuzzleDragManager::Describe(engine::Schema<PuzzleDragManager>& s) {
    // The Declare string also names members that this chain does not bind, such as bg and
    // requiredDistance.
    Fields<PuzzleDragManager>()
        .Field("gameType", &PuzzleDragManager::gameType)
        .Field("openCase", &PuzzleDragManager::openCase)
        .Field("closeCase", &PuzzleDragManager::closeCase)
        .Field("suitCase", &PuzzleDragManager::suitCase)
        .Method("BagPackClose", &PuzzleDragManager::BagPackClose)
        .Declare(s, "renderObj gameType _activeRenderer _isDragging selectedItem _lastPosition _counter "
                    "_lastSortingOrder _lastLayerName bg requiredDistance componentsLayer nailInfos isPlacable "
                    "isRotateOnTouch endEase endDelay openCase closeCase suitCase GetInfo() assignObjects() "
                    "BagPackClose()");
}

}  // namespace Velmora::Trickset::PuzzleLevel
