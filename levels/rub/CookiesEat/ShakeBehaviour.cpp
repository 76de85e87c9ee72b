/*
 * Decides when the cookie level is done and ends it. AllEaten reads the erase meters of the first
 * kCookies managers, and Complete blocks input before it announces the end. Start reports a list
 * too short for that test to pass.
 */
#include "levels/rub/CookiesEat/ShakeBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/ParticleSystem.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCardManager.h"

namespace Velmora::Trickset::CookiesEat {

void ShakeBehaviour::Start() {
    BiteController::Start();
    if (static_cast<int>(scratchCardManagers.size()) < kCookies)
        engine::LogError("{}: ShakeBehaviour.scratchCardManagers holds {} managers; the level needs {} and cannot complete",
                         gameObject()->name, scratchCardManagers.size(), kCookies);
}

// Cookies past the third are ignored, and a missing manager or meter counts as uneaten. Progress
// of 0.9, 0.7 and 0.69 gives false, since each cookie must reach 0.7 by itself.
bool ShakeBehaviour::AllEaten() const {
    if (static_cast<int>(scratchCardManagers.size()) < kCookies) return false;
    for (int i = 0; i < kCookies; ++i) {
        const ScratchCardManager* m = scratchCardManagers[static_cast<size_t>(i)].get();
        const EraseProgress* meter = m ? m->Progress.get() : nullptr;
        if (!meter || meter->currentProgress < 0.7f) return false;
    }
    return true;
}

void ShakeBehaviour::Complete() {
    eraseCounter = true;
    // Input is already off when the completion listeners run.
    GameBase::isInputDisabled = true;
    EventsManager::onLevelComplete();
}

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) { Rub::DescribeBiteController(s); }

}  // namespace Velmora::Trickset::CookiesEat
