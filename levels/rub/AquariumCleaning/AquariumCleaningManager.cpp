/*
 * Turns a count of caught dirt into the clearing of the water and the end of the level. RemoveDirt
 * is called once per catch and fades the water to the share of dirt left. When the count runs out,
 * OnDirtRemove stops the pump sound, sends the pipe back, shuts off input and schedules the
 * completion.
 */
#include "levels/rub/AquariumCleaning/AquariumCleaningManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/AquariumCleaning/PipeController.h"

namespace Velmora::Trickset::AquariumCleaning {

namespace {
constexpr float kClearSeconds = 0.3f;
// Shorter than the completion delay, so the pipe is home before the level ends.
constexpr float kHomeSeconds = 0.5f;
constexpr float kCompleteDelay = 0.8f;
}  // namespace

void AquariumCleaningManager::Describe(engine::Schema<AquariumCleaningManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dirtyWater", &AquariumCleaningManager::dirtyWater);
    s.Field("pipeController", &AquariumCleaningManager::pipeController);
    s.Field("initialDirtCount", &AquariumCleaningManager::initialDirtCount);
    s.Field("remainingDirt", &AquariumCleaningManager::remainingDirt);
}

// Replaces whatever the scene data holds for remainingDirt, so initialDirtCount alone sets the
// number of catches.
void AquariumCleaningManager::Start() { remainingDirt = initialDirtCount; }

void AquariumCleaningManager::RemoveDirt() {
    engine::LogInfo("Inside this method");
    --remainingDirt;
    // With 15 at the start, the first catch fades to 14/15, about 0.93, and the fifteenth to 0.
    // The cast matters: integer division would give 0 from the first catch on. A count of 0 skips
    // the fade and so the division by zero.
    if (dirtyWater && initialDirtCount > 0)
        engine::tweens::Fade(dirtyWater.get(), static_cast<float>(remainingDirt) / initialDirtCount, kClearSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(dirtyWater->gameObject());
    if (remainingDirt > 0) return;
    engine::LogInfo("Game Complete!");
    OnDirtRemove();
}

void AquariumCleaningManager::OnDirtRemove() {
    // Every catch past the count repeats these steps; the completion events keep one per owner.
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    // The goal is the position the pipe stored in its own Start.
    if (PipeController* pipe = pipeController.get())
        engine::tweens::Move(pipe->transform(), pipe->_initialPosition, kHomeSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(pipe->gameObject());
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::AquariumCleaning
