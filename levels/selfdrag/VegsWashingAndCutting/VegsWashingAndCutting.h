#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace engine { class Canvas; }

namespace Velmora::Trickset::VegsWashingAndCutting {

/// Clip names of the level.
TRICKSET_ENUM(SFX, VClick, VDone, VCutting, VWaterTapClick, VWaterFill, VWaterDrain)

TRICKSET_ENUM(FoodType, Broccoli = 0, Carrot, Chicken, Garlic, Tomato)
/// Cleaning is the chicken's drying stage.
TRICKSET_ENUM(ProcessingStage, Washing = 0, Cleaning, Cutting, Complete)
/// None: at its own spot.
TRICKSET_ENUM(PlacementState, None = 0, InSink, OnCuttingBoard)

/// One food of the level: its type and its pictures (clean, dirt overlay, wet overlay, served).
struct VeggiesRecord {
    FoodType foodType = FoodType::Broccoli;
    engine::AssetRef<engine::Sprite> food;
    engine::AssetRef<engine::Sprite> dirt;
    engine::AssetRef<engine::Sprite> water;
    engine::AssetRef<engine::Sprite> plating;

    static void Describe(engine::Schema<VeggiesRecord>& s);
};

class Eatable;
class KnifeForVegsWashingAndCutting;
class SinkTap;
class TissueBox;
class Tissue;

/// The kitchen: dirty vegetables and a raw chicken leg are washed in the sink (tap on), each
/// vegetable is cut on the board and the wet chicken dried with tissues on it; every served
/// food moves onto its plate, and the level completes 0.5 s after the last is served. Runs in
/// the gameplay scene and in the reward-level scene.
class VegsWashingAndCutting : public engine::Behaviour, public SelfDragLevel {
public:
    /// The interface canvas (found at start) and the level's camera, lent to it.
    engine::Ref<engine::Canvas> uICanvas;
    engine::Ref<engine::Camera> makeUpRemovalCamera;
    engine::Ref<KnifeForVegsWashingAndCutting> knife;
    engine::Ref<SinkTap> sink;
    engine::Ref<TissueBox> tissueBox;
    /// The food template.
    engine::Ref<Eatable> eatableTemplate;
    /// One entry per record: the food's spot, its place in the sink, its plate.
    std::vector<engine::Ref<engine::Transform>> spawnPos;
    std::vector<engine::Ref<engine::Transform>> sinkPos;
    std::vector<engine::Ref<engine::Transform>> platePos;
    /// The single board place.
    engine::Ref<engine::Transform> cuttingBoardPoint;
    std::vector<VeggiesRecord> foodData;
    std::vector<engine::Ref<Eatable>> _spawnedItems;
    engine::Ref<Eatable> _currentBoardItem;
    std::vector<engine::Ref<Tissue>> spawnedTissues;

    /// Raised when the tap's water has filled the basin.
    static inline engine::Event<> OnWaterEnabled;
    static void EnableWater() { OnWaterEnabled.Raise(); }

    /// The food holding the board (null when none).
    Eatable* CurrentEatableOnBoard() const { return _currentBoardItem.get(); }
    /// Stores `food` when it is none or lies on the board; otherwise ignored.
    void SetCurrentEatableOnBoard(Eatable* food);
    /// Clears the board record when `food` holds it (another food's record stays).
    void ReleaseBoard(const Eatable* food);

    /// Completes, once, 0.5 s (scaled) after every food is served.
    void CheckCompletion();
    void SetItemsInteractive(bool interactive);
    void AddSpawnedTissueInList(Tissue* tissue);

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return kEndDelay; }

    static void Describe(engine::Schema<VegsWashingAndCutting>& s);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kEndDelay = 0.5f;  // seconds, scaled
    bool completionRequested_ = false;
    SelfDrag::CanvasCameraLease lease_;
};

}  // namespace Velmora::Trickset::VegsWashingAndCutting
