#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/FishFossil/FossilInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::FishFossil {

/// Clip names of the level.
TRICKSET_ENUM(SFX, fosilPlace = 0)

/// Fish bones dragged into their places in the skeleton, never below the bottom banner; a bone
/// released elsewhere stays, turned to its place's angle. The last bone grows the background and
/// completes 1 s later.
class FossilDragManager : public SlotDragCopy<FossilInfo> {
public:
    /// True while a bone tweens into its place: no pointer step meanwhile.
    bool isPlacing = false;

    FossilDragManager()
        : SlotDragCopy({.pickTurn = SlotPickTurn::Always, .pickScale = 1.1f, .miss = SlotMiss::Stay,
                        .useEndEase = false, .placementClip = "fosilPlace", .useEndDelay = false,
                        .fixedEndDelay = 1.0f, .scaleBackground = true}) {
        isRotateOnTouch = true;  // a miss turns the bone to its place's angle
    }

    /// Half the picked bone's height: its sprite's bounds, else its collider's, else 0.
    float GetSelectedObjectBottomOffset() const;
    /// The pointer's world point, kept at least half the bone's height above the banner area.
    engine::Vector3 MousePos() const override;
    void MoveObject() override;
    void PlaceItemOnRequiredPlace() override;

    static void Describe(engine::Schema<FossilDragManager>& s) {
        Fields<FossilDragManager>()
            .Field("selectedGameObject", &SlotDragManager::selectedItem)
            .Field("isPlacing", &FossilDragManager::isPlacing)
            .Declare(s, "activeRenderer isDragging isPlacing selectedGameObject counter lastLayerName bg "
                        "requiredDistance componentsLayer nailInfos isPlacable getInfo()");
    }

protected:
    void Start() override;
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::FishFossil
