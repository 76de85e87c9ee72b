/*
 * Keeps the level's lists, which are matched by index, and decides when the brushes are sorted. A
 * released brush asks HolderIndex and SlotOf whether it has a slot, and MoveBrush_TowardsRect then
 * slides it there. When the slide ends the brush lands and CountPlaced runs; once every brush is
 * right, LevelComplete plays out the win. The authoring methods getData and getPositions fill the
 * lists, and getData has to run first because getPositions writes into the brushes it collected.
 */
#include "levels/drag/BrushSort/BrushSortManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/drag/BrushSort/brushCollision.h"
#include "levels/drag/BrushSort/brushMover.h"

namespace Velmora::Trickset::BrushSort {

using Velmora::Core::AudioSources;

void BrushSortManager::ResetShared() { currentHolder = nullptr; }

void BrushSortManager::Start() {
    currentHolder = nullptr;
    Common::LendGameplayCamera(brushCanvas.get());
    CheckData();
}

// Reports every problem instead of stopping at the first. Start does not use the result, so the
// level runs on with whatever data it has.
bool BrushSortManager::CheckData() {
    bool ok = true;
    // With 4 holders and 3 xPositions, holder 3 has no slot: SlotOf returns false for it and the
    // brush goes home.
    const auto tooShort = [&](const char* field, size_t has) {
        if (has >= brushHolder.size()) return;
        engine::LogError("{}: BrushSortManager.{} has {} entries for {} holders; a brush dropped on a holder "
                         "without one goes home",
                         gameObject()->name, field, has, brushHolder.size());
        ok = false;
    };
    tooShort("xPositions", xPositions.size());
    tooShort("brushes", brushes.size());
    // A brush's id must equal its index, because a holder recognises its own brush by comparing
    // BrushID with holderID.
    for (size_t i = 0; i < brushes.size(); ++i)
        if (!brushes[i] || brushes[i]->BrushID != static_cast<int>(i)) {
            engine::LogError("{}: BrushSortManager.brushes entry {} is missing or not brush {}",
                             gameObject()->name, i, i);
            ok = false;
        }
    // The holder's brushCollision is what tells a brush that it lies there; without one, no drop
    // on that holder can be found.
    for (size_t i = 0; i < brushHolder.size(); ++i)
        if (!brushHolder[i] || !brushHolder[i]->GetComponent<brushCollision>()) {
            engine::LogError("{}: BrushSortManager.brushHolder entry {} is missing or has no holder trigger",
                             gameObject()->name, i);
            ok = false;
        }
    return ok;
}

void BrushSortManager::getData() {
    brushes.clear();
    for (brushMover* brush : GetComponentsInChildren<brushMover>(true)) brushes.emplace_back(brush);
    for (size_t i = 0; i < brushes.size(); ++i) {
        // Ids count from 0 and names from 1, so the brush with id 0 is called "Brush 1".
        brushes[i]->BrushID = static_cast<int>(i);
        brushes[i]->gameObject()->name = fmt::format("Brush {}", i + 1);
        brushes[i]->sortManager = this;
    }
    for (size_t i = 0; i < brushHolder.size(); ++i)
        if (brushCollision* holder = brushHolder[i] ? brushHolder[i]->GetComponent<brushCollision>() : nullptr)
            holder->holderID = static_cast<int>(i);
}

void BrushSortManager::getPositions() {
    xPositions.clear();
    for (size_t i = 0; i < placedPositionDummy.size(); ++i) {
        const engine::GameObject* dummy = placedPositionDummy[i].get();
        // A missing marker still adds an entry, with x 0, so the entries after it keep the index
        // of their holder.
        const engine::Vector3 local = dummy ? dummy->transform()->localPosition() : engine::Vector3(0.0f);
        xPositions.push_back(local.x);
        if (i < brushes.size() && brushes[i]) brushes[i]->yPosition = local.y;
    }
}

int BrushSortManager::HolderIndex(const engine::GameObject* holder) const {
    // The null test keeps a null holder from matching an empty entry of the list.
    for (size_t i = 0; i < brushHolder.size(); ++i)
        if (holder && brushHolder[i].get() == holder) return static_cast<int>(i);
    return -1;
}

// The x comes from the holder and the height from the brush, so a brush keeps its own height in
// any holder. With xPositions[2] at 300, offsetValue -10 and yPosition 40, holder 2 gives (290,
// 40). On false, slot is left untouched.
bool BrushSortManager::SlotOf(const brushMover& brush, int holder, engine::Vector2& slot) const {
    if (holder < 0 || static_cast<size_t>(holder) >= xPositions.size()) return false;
    slot = {xPositions[static_cast<size_t>(holder)] + brush.offsetValue, brush.yPosition};
    return true;
}

// Does nothing without a slot, which is why OnPointerUp tests SlotOf first. When the slide ends,
// Land has to come before CountPlaced, because the count asks Placed() and would otherwise miss
// the brush that just arrived.
void BrushSortManager::MoveBrush_TowardsRect(brushMover& brush, int holder) {
    engine::Vector2 slot;
    if (!SlotOf(brush, holder, slot)) return;
    const engine::Ref<BrushSortManager> self(this);
    const engine::Ref<brushMover> moved(&brush);
    brush.SlideTo(slot, [self, moved] {
        if (!self || !moved) return;
        moved->Land();
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "brushPlace");
        self->CountPlaced(*moved);
    });
}

// isPlacedCorrectly is already set when a dragged brush touches its holder, so Placed() is needed
// to wait until it has been dropped and has landed. A missing brush is never counted as correct
// but still adds to the size, which blocks the win.
void BrushSortManager::CountPlaced(brushMover& last) {
    if (won_) return;
    const auto correct = std::count_if(brushes.begin(), brushes.end(), [](const engine::Ref<brushMover>& b) {
        return b && b->isPlacedCorrectly && b->Placed();
    });
    if (correct != static_cast<std::ptrdiff_t>(brushes.size())) return;
    // Set at once, so LevelWon() is true during the 2 s before the completion event and no later
    // landing starts a second win.
    won_ = true;
    StartCoroutine(LevelComplete(engine::Ref<brushMover>(&last)));
}

// Input stays off when the routine ends; nothing here turns it on again.
engine::Routine BrushSortManager::LevelComplete(engine::Ref<brushMover>) {
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;
    if (disableTouch) disableTouch->SetActive(true);
    co_await engine::WaitForSeconds(kWinSeconds);
    if (brushCanvas) brushCanvas->renderMode = engine::RenderMode::WorldSpace;
    EventsManager::onLevelComplete();
}

// Pairs brush i with holder i and leaves out those already done. If brushes 0 and 2 of 4 have
// landed in their own holders, the moves are for 1 and 3. A brush lying in a wrong holder is still
// listed.
std::vector<CanvasMove> BrushSortManager::RemainingMoves() const {
    std::vector<CanvasMove> moves;
    for (size_t i = 0; i < brushes.size() && i < brushHolder.size(); ++i) {
        const brushMover* brush = brushes[i].get();
        if (brush && !(brush->isPlacedCorrectly && brush->Placed()))
            moves.push_back({engine::Ref<engine::GameObject>(brush->gameObject()), brushHolder[i]});
    }
    return moves;
}

void BrushSortManager::Describe(engine::Schema<BrushSortManager>& s) {
    AddSessionReset(&ResetShared);
    using C = BrushSortManager;
    s.Base<engine::Behaviour>();
    s.Field("brushCanvas", &C::brushCanvas);
    s.Field("brushes", &C::brushes);
    s.Field("brushHolder", &C::brushHolder);
    s.Field("xPositions", &C::xPositions);
    s.Field("placedParent", &C::placedParent);
    s.Field("brushesParent", &C::brushesParent);
    s.Field("placedPositionDummy", &C::placedPositionDummy);
    s.Field("disableTouch", &C::disableTouch);
    s.Method("getData", &C::getData);
    s.Method("getPositions", &C::getPositions);
}

}  // namespace Velmora::Trickset::BrushSort
