/*
 * Builds the row of boxes and passes them to the roller one at a time. Start spawns a box per set
 * spawn point and assigns the first; after each seal but the last, the roller calls
 * onTapeComplete, which advances the index, moves the next box to y = 0 and assigns it on arrival.
 * The roller closes the shared input gate at the seal, and this class opens it again once the next
 * box is ready. For the last box the roller calls GameComplete instead.
 */
#include "levels/rub/TapeOnCartonBoxes/TapeOnCartonBoxManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/rub/TapeOnCartonBoxes/Box.h"
#include "levels/rub/TapeOnCartonBoxes/TapeRoller.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"

namespace Velmora::Trickset::TapeOnCartonBoxes {

namespace {
constexpr float kArriveSeconds = 0.5f;  // the next box comes to the working spot
constexpr float kWorkingY = 0.0f;
}  // namespace

void TapeOnCartonBoxManager::Describe(engine::Schema<TapeOnCartonBoxManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("boxTemplate", &TapeOnCartonBoxManager::boxTemplate);
    s.Field("boxSpawnPoints", &TapeOnCartonBoxManager::boxSpawnPoints);
    s.Field("spawnboxes", &TapeOnCartonBoxManager::spawnboxes);
    s.Field("roller", &TapeOnCartonBoxManager::roller);
    s.Field("_currentBoxIndex", &TapeOnCartonBoxManager::_currentBoxIndex);
}

void TapeOnCartonBoxManager::Start() {
    if (!roller || !boxTemplate) {
        engine::LogError("{}: {} is not set, so no box can be sealed", gameObject()->name, roller ? "boxTemplate" : "roller");
        return;
    }
    // The roller needs this link to tell the last box from the others and to reach GameComplete.
    roller->manager = this;
    SpawnBoxes();
    AssignNextBox();
}

void TapeOnCartonBoxManager::SpawnBoxes() {
    for (const engine::Ref<engine::Transform>& point : boxSpawnPoints) {
        // An empty point is skipped, so a box's index can be lower than its point's.
        if (!point) continue;
        engine::GameObject* copy = engine::Instantiate(boxTemplate->gameObject(), point->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), transform());
        copy->SetActive(true);  // the template waits switched off in the level object
        spawnboxes.push_back(copy->GetComponent<Box>());
    }
}

void TapeOnCartonBoxManager::AssignNextBox() {
    if (_currentBoxIndex >= static_cast<int>(spawnboxes.size())) return;
    Box* box = spawnboxes[static_cast<size_t>(_currentBoxIndex)].get();
    roller->currentBox = box;
    roller->maskObject = box ? box->maskObject : engine::Ref<engine::GameObject>();
    roller->onTapeComplete = nullptr;
    // With three boxes, indexes 0 and 1 get the hand-over and index 2 does not, which keeps the
    // increment in BringNextBox within the list.
    if (_currentBoxIndex < static_cast<int>(spawnboxes.size()) - 1)
        roller->onTapeComplete = [self = engine::Ref<TapeOnCartonBoxManager>(this)] {
            if (self) self->BringNextBox();
        };
}

void TapeOnCartonBoxManager::BringNextBox() {
    ++_currentBoxIndex;
    Box* next = spawnboxes[static_cast<size_t>(_currentBoxIndex)].get();
    if (!next) return;
    const engine::Ref<TapeOnCartonBoxManager> self(this);
    // Only y is tweened, so the spawn point must already have the working x and z.
    engine::tweens::MoveY(next->transform(), kWorkingY, kArriveSeconds)
        .SetLink(next->gameObject())
        .OnComplete([self] {
            if (!self) return;
            // The new box is assigned before the gate opens, or a press could start on the sealed
            // one.
            self->AssignNextBox();
            // The shared gate doubles as the level's lock during the hand-over.
            GameBase::isInputDisabled = false;
        });
}

void TapeOnCartonBoxManager::GameComplete() { StartCoroutine(CompleteGameSequence(CompletionVariant::Tape)); }

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
