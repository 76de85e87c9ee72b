/*
 * Opens the configured scene after a wait or on request. Both routes end in Open, so the level
 * check precedes either load.
 */
#include "framework/service/BootLoader.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Schema.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

namespace {

engine::Routine OpenAfter(BootLoader* self, float delay) {
    co_await engine::WaitForSeconds(delay);
    self->Open();
}

}  // namespace

void BootLoader::Start() {
    // A delay of 0 still goes through the coroutine; just a negative one leaves the opening to an
    // outside call.
    if (delay >= 0) StartCoroutine(OpenAfter(this, delay));
}

void BootLoader::Open() {
    // Stored before the load, so the opened scene finds a level of at least 1.
    if (PlayerPrefsManager::levelPrefs() <= 0) PlayerPrefsManager::SetLevelPrefs(1);
    engine::SceneManager::LoadScene(sceneName);
}

void BootLoader::Describe(engine::Schema<BootLoader>& s) {
    s.Base<engine::Behaviour>();
    s.Field("sceneName", &BootLoader::sceneName);
    s.Field("delay", &BootLoader::delay);
    s.Method("Open", &BootLoader::Open);
}

}  // namespace Velmora::Trickset
