#include "levels/selfdrag/VegsWashingAndCutting/Eatable.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/selfdrag/VegsWashingAndCutting/KitchenTools.h"

namespace Velmora::Trickset::VegsWashingAndCutting {

namespace {
constexpr float kNear = 2.5f;          // world units, 3D
constexpr float kPlaceSeconds = 0.3f;  // every station move
constexpr float kServeSeconds = 0.5f;
constexpr float kWashDelay = 0.4f;     // unscaled, after landing in a filled sink
constexpr int kHeldOrder = 10, kDroppedOrder = 4, kChickenDroppedOrder = 6;
}  // namespace

void Eatable::Initialize(VegsWashingAndCutting* owner, const VeggiesRecord& record, engine::Transform* sinkPlace,
                         engine::Transform* plate, engine::Transform* board) {
    manager = owner;
    if (foodRenderer) foodRenderer->sprite = record.food;
    if (dirtRenderer) dirtRenderer->sprite = record.dirt;
    if (water) water->sprite = record.water;
    placedInSink = sinkPlace;
    finalPlatePosition = plate;
    placedCuttingBoard = board;
    foodType = record.foodType;
    if (record.plating && foodType != FoodType::Chicken) finalPlateSprite = record.plating;
}

void Eatable::Created() {
    if (manager) camera = manager->makeUpRemovalCamera;
    startPosition = transform()->position();
    if (IsChicken() && placedCuttingBoard && manager) {
        _placement = PlacementState::OnCuttingBoard;
        transform()->SetPosition(placedCuttingBoard->position());
        manager->SetCurrentEatableOnBoard(this);
    }
}

void Eatable::OnEnable() {
    engine::Ref<Eatable> self(this);
    VegsWashingAndCutting::OnWaterEnabled.Add(this, [self] {
        if (Eatable* food = self.get()) food->WashedVeggies();
    });
}

void Eatable::OnDisable() { VegsWashingAndCutting::OnWaterEnabled.Remove(this); }

void Eatable::Pressed() {
    if (sortingGroup) sortingGroup->sortingOrder = kHeldOrder;
}

void Eatable::Released() {
    if (IsChicken()) {
        if (foodRenderer) foodRenderer->sortingOrder = kChickenDroppedOrder;
        if (sortingGroup) sortingGroup->sortingOrder = kChickenDroppedOrder;
    } else if (sortingGroup) {
        sortingGroup->sortingOrder = kDroppedOrder;
    }
    if (!clickable) return;
    if (currentStage == ProcessingStage::Washing) {
        if (Near(placedInSink.get())) IntoSink();
        else Home();
        return;
    }
    if (Near(placedCuttingBoard.get())) TryBoard();
    else if (Near(startPosition)) Home();
    else StrayDrop();
}

bool Eatable::Near(engine::Transform* place) const { return place && Near(place->position()); }
bool Eatable::Near(engine::Vector3 point) const { return glm::distance(transform()->position(), point) < kNear; }

void Eatable::ClearBoard() {
    if (manager) manager->ReleaseBoard(this);
}

void Eatable::EnableDryingArea(bool on) {
    if (WaterFading* area = waterFading.get())
        if (area->boxCollider2D) area->boxCollider2D->SetEnabled(on);
}

void Eatable::ExecutePlacement(engine::Vector3 target, PlacementState placement, std::function<void()> then) {
    if (_placement == PlacementState::OnCuttingBoard) ClearBoard();
    engine::Ref<Eatable> self(this);
    Own(engine::tweens::Move(transform(), target, kPlaceSeconds))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, placement, then = std::move(then)] {
            Eatable* food = self.get();
            if (!food) return;
            food->_placement = placement;
            if (placement == PlacementState::OnCuttingBoard && food->manager && !food->manager->CurrentEatableOnBoard())
                food->manager->SetCurrentEatableOnBoard(food);
            if (then) then();
        });
}

void Eatable::IntoSink() {
    if (IsChicken()) ClearBoard();
    if (!placedInSink) return;
    engine::Ref<Eatable> self(this);
    ExecutePlacement(placedInSink->position(), PlacementState::InSink, [self] {
        Eatable* food = self.get();
        if (!food || !food->manager || !food->manager->sink || !food->manager->sink->isWaterOn) return;
        SelfDrag::After(food, kWashDelay, [self] {
            if (Eatable* f = self.get()) {
                f->ClearBoard();
                f->WashedVeggies();
            }
        });
    });
}

void Eatable::Home() {
    engine::Ref<Eatable> self(this);
    ExecutePlacement(startPosition, PlacementState::None, [self] {
        if (Eatable* food = self.get()) food->ClearBoard();
    });
}

void Eatable::TryBoard() {
    Eatable* holder = manager ? manager->CurrentEatableOnBoard() : nullptr;
    // The board held by another food turns this one away; the food that holds it may lie down
    // on it again.
    if (holder && holder != this) {
        BoardTaken();
        return;
    }
    if (!placedCuttingBoard) return;
    engine::Ref<Eatable> self(this);
    ExecutePlacement(placedCuttingBoard->position(), PlacementState::OnCuttingBoard, [self] {
        if (Eatable* food = self.get()) {
            if (food->manager) food->manager->SetCurrentEatableOnBoard(food);
            food->EnableDryingArea(true);
        }
    });
}

void Eatable::BoardTaken() {
    if (IsChicken() && currentStage == ProcessingStage::Cleaning) BackToSink();
    else Home();
}

void Eatable::StrayDrop() {
    if (!IsChicken()) {
        Home();
        return;
    }
    Eatable* holder = manager ? manager->CurrentEatableOnBoard() : nullptr;
    if (!holder || holder == this) BackToBoard();
    else BackToSink();
}

void Eatable::BackToBoard() {
    Eatable* holder = manager ? manager->CurrentEatableOnBoard() : nullptr;
    if ((holder && holder != this) || !placedCuttingBoard) {
        BackToSink();
        return;
    }
    engine::Ref<Eatable> self(this);
    ExecutePlacement(placedCuttingBoard->position(), PlacementState::OnCuttingBoard, [self] {
        if (Eatable* food = self.get()) {
            if (food->manager) food->manager->SetCurrentEatableOnBoard(food);
            food->EnableDryingArea(true);
        }
    });
}

void Eatable::BackToSink() {
    if (!placedInSink) return;
    engine::Ref<Eatable> self(this);
    ExecutePlacement(placedInSink->position(), PlacementState::InSink, [self] {
        if (Eatable* food = self.get()) {
            food->ClearBoard();
            food->EnableDryingArea(false);
        }
    });
}

void Eatable::WashedVeggies() {
    if (_placement != PlacementState::InSink || currentStage != ProcessingStage::Washing) return;
    currentStage = IsChicken() ? ProcessingStage::Cleaning : ProcessingStage::Cutting;
    SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds, "VDone");
    if (shineParticles) shineParticles->Play();
    if (dirtRenderer) dirtRenderer->gameObject()->SetActive(false);
    if (water) water->gameObject()->SetActive(IsChicken());
}

void Eatable::UpdateStageIfNeeded() {
    if (_placement == PlacementState::InSink) currentStage = IsChicken() ? ProcessingStage::Cleaning : ProcessingStage::Cutting;
}

void Eatable::MoveIntoPlate() {
    clickable = false;
    currentStage = ProcessingStage::Complete;
    if (!finalPlatePosition) return;
    engine::Ref<Eatable> self(this);
    Own(engine::tweens::Move(transform(), finalPlatePosition->position(), kServeSeconds))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            Eatable* food = self.get();
            if (!food) return;
            if (food->shineParticles) food->shineParticles->Play();
            SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds, "VDone");
            food->ClearBoard();
            if (food->manager) food->manager->CheckCompletion();
        });
}

void Eatable::Describe(engine::Schema<Eatable>& s) {
    Fields<Eatable>()
        .Field("foodType", &Eatable::foodType)
        .Field("currentStage", &Eatable::currentStage)
        .Field("manager", &Eatable::manager)
        .Field("waterFading", &Eatable::waterFading)
        .Field("foodRenderer", &Eatable::foodRenderer)
        .Field("dirtRenderer", &Eatable::dirtRenderer)
        .Field("water", &Eatable::water)
        .Field("placedInSink", &Eatable::placedInSink)
        .Field("placedCuttingBoard", &Eatable::placedCuttingBoard)
        .Field("finalPlatePosition", &Eatable::finalPlatePosition)
        .Field("finalPlateSprite", &Eatable::finalPlateSprite)
        .Field("sortingGroup", &Eatable::sortingGroup)
        .Field("shineParticles", &Eatable::shineParticles)
        .Field("placement", &Eatable::_placement)
        .Declare(s, "foodType currentStage manager waterFading foodRenderer dirtRenderer water placedInSink "
                    "placedCuttingBoard finalPlatePosition finalPlateSprite isClickable sortingGroup shineParticles "
                    "_offset _isPressed _mainCamera _initialPosition _placement");
}

}  // namespace Velmora::Trickset::VegsWashingAndCutting
