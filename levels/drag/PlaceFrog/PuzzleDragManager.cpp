/*
 * Adds this level's own effects to the shared outline puzzle: a pop for a landed piece, then a
 * wiggle of the bones and a sound at the goal. GoalExtras walks nailInfos and has each record
 * tween its own bone. Presses travel the other way, from the piece to PieceClicked on its manager.
 */
#include "levels/drag/PlaceFrog/PuzzleDragManager.h"

#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::PlaceFrog {

void PuzzleInfo::RotateBone() {
    engine::Transform* bone = boneTransform.get();
    if (!bone || !bone->gameObject()->activeInHierarchy()) return;
    const engine::Vector3 a = bone->localEulerAngles();
    engine::tweens::Kill(bone);
    const engine::Ref<engine::Transform> target(bone);
    // With the default 12, a bone at z = 30 turns to 42 in 0.2 s, and the second yoyo loop brings
    // it back in another 0.2 s.
    engine::tweens::LocalRotate(bone, engine::Vector3(a.x, a.y, a.z + boneRotateAngle), boneRotateDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([target, a] {
            // Writing the saved angles makes the end exact whatever the last tween step left; the
            // ref covers a bone destroyed in the meantime.
            if (target) target->SetLocalEulerAngles(a);
        });
}

void PuzzleInfo::OnMouseDown() {
    if (puzzleDragManager) puzzleDragManager->PieceClicked();
}

void PuzzleInfo::Describe(engine::Schema<PuzzleInfo>& s) {
    DescribeWith(s, engine::FieldTable<PuzzleInfo>()
                        .Field("puzzleDragManager", &PuzzleInfo::puzzleDragManager)
                        .Field("disableNailObj", &PuzzleInfo::disableNailObj)
                        .Field("boneTransform", &PuzzleInfo::boneTransform)
                        .Field("boneRotateAngle", &PuzzleInfo::boneRotateAngle)
                        .Field("boneRotateDuration", &PuzzleInfo::boneRotateDuration)
                        .Method("RotateBone", &PuzzleInfo::RotateBone));
}

void PuzzleDragManager::Landed(engine::GameObject* item, engine::GameObject* slot) {
    DrawingPuzzleCopy::Landed(item, slot);
    // Tested after the base landing, so a piece that is inactive by then gets no pop.
    if (item && item->activeInHierarchy()) PopObject(item);
}

void PuzzleDragManager::GoalExtras() {
    for (const engine::Ref<PuzzleInfo>& info : nailInfos)
        if (info) info->RotateBone();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "RatSound");
}

void PuzzleDragManager::Describe(engine::Schema<PuzzleDragManager>& s) {
    Fields<PuzzleDragManager>()
        .Field("gameType", &PuzzleDragManager::gameType)
        .Declare(s, "renderObj gameType _activeRenderer _isDragging selectedItem _lastPosition _counter "
                    "_lastSortingOrder _lastLayerName bg requiredDistance componentsLayer nailInfos isPlacable "
                    "isRotateOnTouch endEase endDelay popDuration popScale GetInfo() assignObjects() PopObject()");
}

}  // namespace Velmora::Trickset::PlaceFrog
