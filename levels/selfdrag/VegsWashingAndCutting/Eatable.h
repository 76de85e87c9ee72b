#pragma once
#include <functional>

#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/selfdrag/VegsWashingAndCutting/VegsWashingAndCutting.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"

namespace Velmora::Trickset::VegsWashingAndCutting {

class WaterFading;

/// One food: dragged between its spot, its place in the sink and the board; washed by the
/// water, cut by the knife (vegetables) or dried with tissues (the chicken), then served onto
/// its plate. A drop is decided by where it lands (within 2.5 units of a station) and its stage.
class Eatable : public SelfDragItem {
public:
    Eatable()
        : SelfDragItem({.releaseNeedsClickable = false, .raiseOrder = false, .pickClip = "VClick",
                        .camera = SelfDragCamera::Given}) {}

    FoodType foodType = FoodType::Broccoli;
    ProcessingStage currentStage = ProcessingStage::Washing;
    engine::Ref<VegsWashingAndCutting> manager;
    /// Its drying area.
    engine::Ref<WaterFading> waterFading;
    engine::Ref<engine::SpriteRenderer> foodRenderer;
    engine::Ref<engine::SpriteRenderer> dirtRenderer;
    engine::Ref<engine::SpriteRenderer> water;
    engine::Ref<engine::Transform> placedInSink;
    engine::Ref<engine::Transform> placedCuttingBoard;
    engine::Ref<engine::Transform> finalPlatePosition;
    engine::AssetRef<engine::Sprite> finalPlateSprite;
    /// Orders all of the food's pictures together.
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::ParticleSystem> shineParticles;
    PlacementState _placement = PlacementState::None;

    /// Takes the record's pictures and type and its three places.
    void Initialize(VegsWashingAndCutting* owner, const VeggiesRecord& record, engine::Transform* sinkPlace,
                    engine::Transform* plate, engine::Transform* board);
    /// After Initialize, once active: the level camera, its home, and the chicken onto the board.
    void Created();
    /// Served: unclickable, stage Complete, 0.5 s onto its plate; then the board is let go and
    /// the manager checks completion.
    void MoveIntoPlate();
    /// The water event's listener: a dirty food lying in the sink is washed.
    void WashedVeggies();
    bool IsPlacedOnBoard() const { return _placement == PlacementState::OnCuttingBoard; }
    void UpdateStageIfNeeded();

    static void Describe(engine::Schema<Eatable>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Pressed() override;
    void Released() override;

private:
    bool Near(engine::Transform* place) const;
    bool Near(engine::Vector3 point) const;
    bool IsChicken() const { return foodType == FoodType::Chicken; }
    void ClearBoard();
    void EnableDryingArea(bool on);
    /// Moves to `target` in 0.3 s (Linear), then takes `placement` (and the board when free).
    void ExecutePlacement(engine::Vector3 target, PlacementState placement, std::function<void()> then);
    void IntoSink();
    void Home();
    void TryBoard();
    void BoardTaken();
    void StrayDrop();
    void BackToBoard();
    void BackToSink();
};

}  // namespace Velmora::Trickset::VegsWashingAndCutting
