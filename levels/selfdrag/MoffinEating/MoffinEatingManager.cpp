/*
 * Spawns copies of one template at the spawn points, binds each to an entry of a shuffled list of
 * places, and completes the level once they are all placed. Start writes the manager into each
 * piece, and a piece calls back through that link from Snapped. The completion check, the
 * suggested move and the goal test all walk the same list of spawned pieces.
 */
#include "levels/selfdrag/MoffinEating/MoffinEatingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "framework/events/Shuffler.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset::MoffinEating {

void Broccoli::Snapped() {
    if (MoffinEatingManager* manager = moffinEatingManager.get()) manager->CheckGameCompletion();
}

void Broccoli::Describe(engine::Schema<Broccoli>& s) {
    Fields<Broccoli>()
        .Field("moffinEatingManager", &Broccoli::moffinEatingManager)
        .Field("targetPlace", &Broccoli::targetPlace)
        .Declare(s, "moffinEatingManager targetPlace isPlaced _mainCamera _initialPosition _offset _spriteRenderer "
                    "_initialSortingOrder _isPressed _isClickable");
}

void MoffinEatingManager::Start() {
    // Only the places are shuffled; pairing by index afterwards gives each spawn point a random
    // place and uses no entry twice.
    Shuffler::ShuffleArray(broccoliPlacedPoints);
    size_t count = broccoliSpawnPoints.size();
    if (broccoliPlacedPoints.size() < count) {
        engine::LogError("{}: MoffinEatingManager.broccoliPlacedPoints has {} places for {} spawn points; the extra "
                         "pieces are left out", gameObject()->name, broccoliPlacedPoints.size(), count);
        // Five spawn points with four places give four pieces, which keeps the index below within
        // both lists.
        count = broccoliPlacedPoints.size();
    }
    if (!broccoliTemplate) {
        engine::LogError("{}: MoffinEatingManager.broccoliTemplate is missing", gameObject()->name);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* at = broccoliSpawnPoints[i].get();
        if (!at || !broccoliPlacedPoints[i]) {
            engine::LogError("{}: MoffinEatingManager: spawn point or place {} is missing", gameObject()->name, i);
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(broccoliTemplate->gameObject(), at->position(),
                                                       engine::Quaternion(1, 0, 0, 0), transform());
        if (!copy) continue;
        // Switched on explicitly, so the template itself can stay inactive in the scene.
        copy->SetActive(true);
        auto* piece = copy->GetComponent<Broccoli>();
        if (!piece) continue;
        piece->moffinEatingManager = this;
        piece->targetPlace = broccoliPlacedPoints[i];
        // Only pieces that are fully bound get here, so a skipped spawn point can't hold up
        // completion.
        spawnedBroccoliList.emplace_back(piece);
    }
}

void MoffinEatingManager::CheckGameCompletion() {
    // One piece off its place is enough to stop; an entry whose piece is gone doesn't count
    // against completion.
    for (const auto& piece : spawnedBroccoliList)
        if (piece && !piece->placed) return;
    SelfDrag::Complete(this, kEndDelay);
}

std::optional<SelfDragMove> MoffinEatingManager::NextMove() {
    for (const auto& piece : spawnedBroccoliList)
        if (piece && piece->clickable && piece->targetPlace)
            return SelfDragMove::Drag(piece->gameObject(), piece->targetPlace->gameObject());
    return std::nullopt;
}

bool MoffinEatingManager::GoalReached() const {
    // The loop below would pass an empty list, so this test keeps the goal from being reported
    // before Start has spawned anything.
    if (spawnedBroccoliList.empty()) return false;
    for (const auto& piece : spawnedBroccoliList)
        if (piece && !piece->placed) return false;
    return true;
}

void MoffinEatingManager::Describe(engine::Schema<MoffinEatingManager>& s) {
    s.Field("broccoliTemplate", &MoffinEatingManager::broccoliTemplate);
    s.Field("broccoliSpawnPoints", &MoffinEatingManager::broccoliSpawnPoints);
    s.Field("broccoliPlacedPoints", &MoffinEatingManager::broccoliPlacedPoints);
    s.Field("spawnedBroccoliList", &MoffinEatingManager::spawnedBroccoliList);
}

}  // namespace Velmora::Trickset::MoffinEating
