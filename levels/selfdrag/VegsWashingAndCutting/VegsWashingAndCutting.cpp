/*
 * Lays out the foods at start, records which one holds the board, decides when the level is
 * finished and works out the next useful move. Foods come from parallel lists matched by index and
 * are then tracked in _spawnedItems, which completion and move search both walk. Progress is read
 * from each food's stage and placement, which other objects change, so nothing here is told about
 * single steps. Whoever serves a food must set its stage to Complete before calling
 * CheckCompletion.
 */
#include "levels/selfdrag/VegsWashingAndCutting/VegsWashingAndCutting.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/FitBoxCollider.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/selfdrag/VegsWashingAndCutting/Eatable.h"
#include "levels/selfdrag/VegsWashingAndCutting/KitchenTools.h"

namespace Velmora::Trickset::VegsWashingAndCutting {

namespace {
// Gives the name used for the spawned object and in log messages; a value outside the enum yields
// "Food".
const char* FoodName(FoodType type) {
    switch (type) {
        case FoodType::Broccoli: return "Broccoli";
        case FoodType::Carrot: return "Carrot";
        case FoodType::Chicken: return "Chicken";
        case FoodType::Garlic: return "Garlic";
        case FoodType::Tomato: return "Tomato";
    }
    return "Food";
}
}  // namespace

void VeggiesRecord::Describe(engine::Schema<VeggiesRecord>& s) {
    s.Field("foodType", &VeggiesRecord::foodType);
    s.Field("food", &VeggiesRecord::food);
    s.Field("dirt", &VeggiesRecord::dirt);
    s.Field("water", &VeggiesRecord::water);
    s.Field("plating", &VeggiesRecord::plating);
}

// Lends the camera first, then makes one food per usable record. If the template is missing no
// food exists, and an empty list never counts as completed.
void VegsWashingAndCutting::Start() {
    uICanvas = lease_.Lend(makeUpRemovalCamera.get());
    const std::string& level = gameObject()->name;
    if (!eatableTemplate) {
        engine::LogError("{}: VegsWashingAndCutting.eatableTemplate is missing; no food is laid out", level);
        return;
    }
    if (!cuttingBoardPoint) engine::LogError("{}: VegsWashingAndCutting.cuttingBoardPoint is missing", level);
    for (size_t i = 0; i < foodData.size(); ++i) {
        // An index past the end and an empty entry are treated alike. With five records but four
        // plates, the record at index 4 is left out and the level can be finished with the other
        // four.
        const auto missing = [&](const std::vector<engine::Ref<engine::Transform>>& list) {
            return i >= list.size() || !list[i];
        };
        const char* field = missing(spawnPos) ? "spawnPos" : missing(sinkPos) ? "sinkPos" : missing(platePos) ? "platePos" : nullptr;
        // A missing board point rules out all foods, but it was already logged once above, so only
        // a missing list entry is reported here.
        if (field || !cuttingBoardPoint) {
            if (field)
                engine::LogError("{}: VegsWashingAndCutting.{} has no entry {} for food {}; that food is left out", level,
                                 field, i, FoodName(foodData[i].foodType));
            continue;
        }
        engine::Transform* at = spawnPos[i].get();
        engine::GameObject* copy = engine::Instantiate(eatableTemplate->gameObject(), at->position(), at->rotation(), transform());
        auto* food = copy ? copy->GetComponent<Eatable>() : nullptr;
        if (!food) continue;
        copy->name = FoodName(foodData[i].foodType);
        // The food receives its record and places before it is activated, and the collider is
        // fitted last, to the children as the earlier calls leave them.
        food->Initialize(this, foodData[i], sinkPos[i].get(), platePos[i].get(), cuttingBoardPoint.get());
        copy->SetActive(true);
        food->Created();
        engine::AddBoxColliderFittedToChildren(copy);
        _spawnedItems.emplace_back(food);
    }
}

void VegsWashingAndCutting::OnDestroy() { lease_.Release(); }

// The food's placement must already be OnCuttingBoard when this is called, or the call has no
// effect. Passing null clears the record whichever food holds it.
void VegsWashingAndCutting::SetCurrentEatableOnBoard(Eatable* food) {
    if (!food || food->_placement == PlacementState::OnCuttingBoard) _currentBoardItem = food;
}

// If the carrot has taken the board, a late release from the garlic changes nothing, so the
// carrot's claim is not lost.
void VegsWashingAndCutting::ReleaseBoard(const Eatable* food) {
    if (food && _currentBoardItem.get() == food) _currentBoardItem.reset();
}

// Can be called at any time and as often as needed. A food whose object is gone does not hold the
// level back.
void VegsWashingAndCutting::CheckCompletion() {
    if (completionRequested_ || _spawnedItems.empty()) return;
    for (const auto& food : _spawnedItems)
        if (food && food->currentStage != ProcessingStage::Complete) return;
    // Requested once: the last food's cut and its landing on the plate both check.
    completionRequested_ = true;
    // Input and interface are shut off before the delay, so the player cannot act between the last
    // serving and the completion event.
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    SelfDrag::After(this, kEndDelay, [] { EventsManager::onLevelComplete(); }, false);
}

void VegsWashingAndCutting::SetItemsInteractive(bool interactive) {
    for (const auto& food : _spawnedItems)
        if (food) food->clickable = interactive;
}

void VegsWashingAndCutting::AddSpawnedTissueInList(Tissue* tissue) { spawnedTissues.emplace_back(tissue); }

// Applies the same test as CheckCompletion but without side effects, so the two must change
// together. It turns true as soon as the last food is served, before the completion event is
// raised.
bool VegsWashingAndCutting::GoalReached() const {
    if (_spawnedItems.empty()) return false;
    for (const auto& food : _spawnedItems)
        if (food && food->currentStage != ProcessingStage::Complete) return false;
    return true;
}

// Returns the first move that applies, so the order of the blocks is the priority. It changes no
// state, and gives nothing when there is only waiting left, for instance while the last vegetable
// is being cut.
std::optional<SelfDragMove> VegsWashingAndCutting::NextMove() {
    // The sheet over the board goes first: it covers what lies there.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeInHierarchy() && child->GetComponent<PlasticSheet>())
            return SelfDragMove::Tap(child->gameObject());
    Eatable* onBoard = CurrentEatableOnBoard();
    // The wet chicken on the board: a tissue, then wipe it dry.
    if (onBoard && onBoard->foodType == FoodType::Chicken && onBoard->currentStage == ProcessingStage::Cleaning) {
        // Tissues are found among the level's children because the box spawns them there. An
        // unused one is wiped with before another is asked for.
        for (engine::Transform* child : transform()->children())
            if (Tissue* t = child->GetComponent<Tissue>(); t && !t->isUsed && child->gameObject()->activeInHierarchy()) {
                SelfDragMove wipe = SelfDragMove::Drag(child->gameObject(), onBoard->gameObject(), 0.3f);
                // A full overlay needs 1 / 0.6, about 1.7 s, so a 2 s hold leaves some margin; a
                // slower fade would need a longer hold.
                wipe.hold = 2.0f;  // the overlay fades at 0.6 a second
                return wipe;
            }
        if (tissueBox) return SelfDragMove::Tap(tissueBox->gameObject());
    }
    // A washed vegetable on the board: the knife.
    if (onBoard && onBoard->currentStage == ProcessingStage::Cutting && onBoard->foodType != FoodType::Chicken && knife &&
        knife->clickable && !knife->isCutting && cuttingBoardPoint)
        return SelfDragMove::Drag(knife->gameObject(), cuttingBoardPoint->gameObject());
    bool dirtyInSink = false, anyDirty = false;
    for (const auto& food : _spawnedItems) {
        if (!food || food->currentStage != ProcessingStage::Washing) continue;
        anyDirty = true;
        dirtyInSink |= food->_placement == PlacementState::InSink;
    }
    // Every dirty food into the sink, then the water on.
    for (const auto& food : _spawnedItems)
        if (food && food->clickable && food->currentStage == ProcessingStage::Washing &&
            food->_placement != PlacementState::InSink && food->placedInSink)
            return SelfDragMove::Drag(food->gameObject(), food->placedInSink->gameObject());
    if (anyDirty && dirtyInSink && sink && !sink->isWaterOn) return SelfDragMove::Tap(sink->gameObject());
    // A washed food onto the free board.
    if (!onBoard && cuttingBoardPoint)
        for (const auto& food : _spawnedItems)
            if (food && food->clickable && (food->currentStage == ProcessingStage::Cutting ||
                                            food->currentStage == ProcessingStage::Cleaning))
                return SelfDragMove::Drag(food->gameObject(), cuttingBoardPoint->gameObject());
    return std::nullopt;
}

void VegsWashingAndCutting::Describe(engine::Schema<VegsWashingAndCutting>& s) {
    s.Field("uICanvas", &VegsWashingAndCutting::uICanvas);
    s.Field("makeUpRemovalCamera", &VegsWashingAndCutting::makeUpRemovalCamera);
    s.Field("knife", &VegsWashingAndCutting::knife);
    s.Field("sink", &VegsWashingAndCutting::sink);
    s.Field("tissueBox", &VegsWashingAndCutting::tissueBox);
    s.Field("eatableTemplate", &VegsWashingAndCutting::eatableTemplate);
    s.Field("spawnPos", &VegsWashingAndCutting::spawnPos);
    s.Field("sinkPos", &VegsWashingAndCutting::sinkPos);
    s.Field("platePos", &VegsWashingAndCutting::platePos);
    s.Field("cuttingBoardPoint", &VegsWashingAndCutting::cuttingBoardPoint);
    s.Field("foodData", &VegsWashingAndCutting::foodData);
    s.Field("_spawnedItems", &VegsWashingAndCutting::_spawnedItems);
    s.Field("_currentBoardItem", &VegsWashingAndCutting::_currentBoardItem);
    s.Field("spawnedTissues", &VegsWashingAndCutting::spawnedTissues);
    // Registered by name as a method, next to the fields.
    s.Method("CheckCompletion", &VegsWashingAndCutting::CheckCompletion);
}

}  // namespace Velmora::Trickset::VegsWashingAndCutting
