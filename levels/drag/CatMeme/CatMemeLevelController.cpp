/*
 * Runs a level in which foods are dragged onto the free places of plates that accept them. Start()
 * gathers both lists and adds up the places; Update() then turns the pointer into pick, drag and
 * drop, with draggedFood carrying the held piece between frames. A drop either fills the nearest
 * fitting place and raises placedCount, or sends the food home. When placedCount reaches
 * totalRequired, completion is requested once and isComplete shuts off further input.
 */
#include "levels/drag/CatMeme/CatMemeLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::CatMeme {

namespace {
constexpr int kPickSortOffset = 20;
}

void CatMemeLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void CatMemeLevelController::Start() {
    gameplayCamera = Controller::ChooseCamera(Controller::CameraChoice::GameplayElseMain);
    // A list filled from data is kept as it is; the search through the children, inactive ones
    // included, only replaces an empty one.
    if (foodItems.empty())
        for (FoodItem* food : gameObject()->GetComponentsInChildren<FoodItem>(true)) foodItems.emplace_back(food);
    if (plateSlots.empty())
        for (PlateSlot* plate : gameObject()->GetComponentsInChildren<PlateSlot>(true)) plateSlots.emplace_back(plate);
    for (const auto& food : foodItems)
        if (food) food->Initialize();
    for (const auto& plate : plateSlots) {
        if (!plate) continue;
        plate->Initialize();
        totalRequired += plate->TotalTargets();
    }
    CheckWinnable();
}

// Counts each food once if at least one plate takes it, however many do. Three places and two such
// foods log the error; play goes on regardless. It compares totals only and does not pair foods
// with places.
void CatMemeLevelController::CheckWinnable() const {
    int servable = 0;
    for (const auto& food : foodItems)
        servable += food && std::any_of(plateSlots.begin(), plateSlots.end(),
                                        [&](const auto& plate) { return plate && plate->AcceptsFood(food.get()); });
    if (servable < totalRequired)
        engine::LogError("{}: CatMemeLevelController has {} place(s) and {} food(s) a plate takes: the level cannot complete",
                         gameObject()->name, totalRequired, servable);
}

void CatMemeLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Press, hold and release are handled in this order, so a press and release reported in the
    // same frame still pick and drop.
    if (pointer.down) TryPickFood(GetWorldPoint());
    if (pointer.held && draggedFood) draggedFood->transform()->SetPosition(GetWorldPoint() + dragOffset);
    if (pointer.up && draggedFood) {
        TryDropFood();
        draggedFood.reset();
    }
}

engine::Vector3 CatMemeLevelController::GetWorldPoint() const {
    return Controller::PointerWorld(gameplayCamera.get(), Controller::PointerPlane::ControllerPlane, transform());
}

void CatMemeLevelController::TryPickFood(engine::Vector3 p) {
    FoodItem* food = Controller::PieceAt<FoodItem>(engine::Vector2(p), foodLayerMask);
    if (!food || food->IsPlaced()) return;
    draggedFood = food;
    // Keeps the grabbed spot under the pointer. A food at x 2.0 pressed at x 1.5 gives an offset
    // of 0.5, so moving the pointer to 3.0 puts the food at 3.5 instead of centring it.
    dragOffset = food->transform()->position() - p;
    food->SetPickedScale(pickScaleMultiplier, pickScaleDuration);
    food->SetSortingOrder(kPickSortOffset);
}

void CatMemeLevelController::TryDropFood() {
    FoodItem* food = draggedFood.get();
    if (!food) return;
    // Scale and sorting order are restored before the outcome is known, so both outcomes share
    // this step.
    food->ResetScale(pickScaleDuration);
    food->SetSortingOrder(0);
    const engine::Vector3 at = food->transform()->position();
    PlateSlot* bestPlate = nullptr;
    int bestIndex = -1;
    float bestDistance = 0.0f;
    engine::Vector3 bestPosition{0.0f};
    for (const auto& plate : plateSlots) {
        // Each plate offers its own nearest free place within snapDistance, and the closest offer
        // wins. Offers at 1.2 and 0.8 give the second plate; a plate without an offer is passed
        // over.
        if (!plate || plate->IsFull()) continue;
        int index = -1;
        engine::Vector3 position{0.0f};
        float distance = 0.0f;
        if (!plate->TryGetNearestAvailableTarget(food, at, snapDistance, index, position, distance)) continue;
        // The earlier plate wins a tie.
        if (!bestPlate || distance < bestDistance) {
            bestPlate = plate.get();
            bestIndex = index;
            bestDistance = distance;
            bestPosition = position;
        }
    }
    // The null test comes first and guards the call. A plate that refuses the food at this point
    // is treated like a miss, and placedCount stays unchanged.
    if (!bestPlate || !bestPlate->PlaceFoodAt(food, bestIndex, correctSnapDuration)) {
        PlayGameplaySfx(wrongSfxName);
        food->ReturnToStart(wrongReturnDuration);
        food->FlashWrong();
        return;
    }
    PlayGameplaySfx(correctSfxName);
    if (successParticles) {
        // The delayed call outlives this method, so it captures its own copies of the reference
        // and the position, and tests the reference again when it fires.
        const engine::Ref<engine::ParticleSystem> particles = successParticles;
        engine::tweens::DelayedCall(correctSnapDuration, [particles, bestPosition] {
            if (!particles) return;
            particles->transform()->SetPosition(bestPosition);
            particles->Play();
        }).SetTarget(this).SetLink(gameObject());
    }
    ++placedCount;
    // The count rises at the drop, not at the end of the settling, so completion may be requested
    // while the last food is still moving.
    if (placedCount == totalRequired) CompleteLevel();
}

void CatMemeLevelController::CompleteLevel() {
    if (isComplete) return;
    // Set before the request, so a repeated call stops at the test above.
    isComplete = true;
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

std::vector<ControllerMove> CatMemeLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    std::vector<const FoodItem*> served;
    for (const auto& plate : plateSlots) {
        if (!plate) continue;
        for (size_t i = 0; i < plate->foodAnchors.size(); ++i) {
            const engine::Transform* place = plate->foodAnchors[i].get();
            // A place with no entry in targetOccupied counts as free. Each free place takes the
            // first accepted food in list order that is neither placed nor in served, so no food
            // is suggested twice; a place without such a food yields no move.
            if (!place || (i < plate->targetOccupied.size() && plate->targetOccupied[i])) continue;
            for (const auto& food : foodItems) {
                if (!food || food->IsPlaced() || !plate->AcceptsFood(food.get()) ||
                    std::find(served.begin(), served.end(), food.get()) != served.end())
                    continue;
                served.push_back(food.get());
                moves.push_back({engine::Ref<engine::GameObject>(food->gameObject()),
                                 engine::Ref<engine::GameObject>(place->gameObject()), place->position()});
                break;
            }
        }
    }
    return moves;
}

void CatMemeLevelController::Describe(engine::Schema<CatMemeLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("foodItems", &CatMemeLevelController::foodItems);
    s.Field("plateSlots", &CatMemeLevelController::plateSlots);
    s.Field("foodLayerMask", &CatMemeLevelController::foodLayerMask);
    s.Field("snapDistance", &CatMemeLevelController::snapDistance);
    s.Field("wrongReturnDuration", &CatMemeLevelController::wrongReturnDuration);
    s.Field("correctSnapDuration", &CatMemeLevelController::correctSnapDuration);
    s.Field("pickScaleMultiplier", &CatMemeLevelController::pickScaleMultiplier);
    s.Field("pickScaleDuration", &CatMemeLevelController::pickScaleDuration);
    s.Field("completeDelay", &CatMemeLevelController::completeDelay);
    s.Field("wrongSfxName", &CatMemeLevelController::wrongSfxName);
    s.Field("correctSfxName", &CatMemeLevelController::correctSfxName);
    s.Field("completeSfxName", &CatMemeLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &CatMemeLevelController::onLevelCompleteStarted);
    s.Field("successParticles", &CatMemeLevelController::successParticles);
    // A value from data does not last: Start() replaces it with the camera it chooses.
    s.Field("gameplayCamera", &CatMemeLevelController::gameplayCamera);
    s.Field("draggedFood", &CatMemeLevelController::draggedFood);
    s.Field("dragOffset", &CatMemeLevelController::dragOffset);
    s.Field("totalRequired", &CatMemeLevelController::totalRequired);
    s.Field("placedCount", &CatMemeLevelController::placedCount);
    s.Field("isComplete", &CatMemeLevelController::isComplete);
}

}  // namespace Velmora::Trickset::CatMeme
