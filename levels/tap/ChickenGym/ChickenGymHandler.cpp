/*
 * Walks through a list of arm pictures, one per accepted press. armCount is both the number of
 * pictures shown and the index of the next one. The press that shows the last picture also fires
 * onComplete, closes the shared input gate and schedules the end of the level.
 */
#include "levels/tap/ChickenGym/ChickenGymHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::ChickenGym {

namespace {
using Velmora::Core::AudioSources;

constexpr float kCompleteDelay = 1.0f;  // seconds
const char* const kCluck = "Male chicken";
}  // namespace

void ChickenGymHandler::Describe(engine::Schema<ChickenGymHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("chickenArm", &ChickenGymHandler::chickenArm);
    s.Field("armsSprites", &ChickenGymHandler::armsSprites);
    s.Field("onComplete", &ChickenGymHandler::onComplete);
    s.Field("armCount", &ChickenGymHandler::armCount);
    s.Method("ChangeArmSprite", &ChickenGymHandler::ChangeArmSprite);
}

void ChickenGymHandler::Start() {
    if (armsSprites.empty()) engine::LogError("{}: ChickenGymHandler.armsSprites: no pictures", gameObject()->name);
}

void ChickenGymHandler::ChangeArmSprite() {
    // The press path reads the input gate here, and a press past the last picture (the gate
    // closes with it) would read past the list.
    if (Common::InputHeld()) return;
    // With three pictures armCount goes 0, 1, 2 and stands at 3 after the last press, so a fourth
    // press returns here. An empty list returns on the first press.
    if (armCount < 0 || armCount >= static_cast<int>(armsSprites.size())) return;
    if (chickenArm) chickenArm->sprite = armsSprites[static_cast<size_t>(armCount)];
    ++armCount;
    // A cluck that is still sounding is left to finish, so quick presses do not restart it; the
    // completing press skips this check below.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, kCluck);
    if (armCount != static_cast<int>(armsSprites.size())) return;
    onComplete.Invoke();
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kCluck);
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::ChickenGym
