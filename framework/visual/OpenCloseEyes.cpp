/*
 * Runs a coroutine that shows one of two objects and hides the other in turn. Start launches it
 * and OnDisable ends it through the shared isBlinking flag.
 */
#include "framework/visual/OpenCloseEyes.h"

#include "engine/data/Schema.h"

namespace {
// An unassigned object is skipped, so the loop also runs with just one of the two.
void Show(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (engine::GameObject* g = go.get()) g->SetActive(visible);
}
}  // namespace

void OpenCloseEyes::Start() {
    // Set before the coroutine starts, because the loop tests the flag first and would end at once
    // on false.
    isBlinking = true;
    StartCoroutine(BlinkLoop());
}

void OpenCloseEyes::OnDisable() { isBlinking = false; }

engine::Routine OpenCloseEyes::BlinkLoop() {
    while (isBlinking) {
        Show(openEyes, true);
        Show(closeEyes, false);
        co_await engine::WaitForSeconds(blinkInterval);
        Show(openEyes, false);
        Show(closeEyes, true);
        co_await engine::WaitForSeconds(blinkDuration);
    }
}

void OpenCloseEyes::Describe(engine::Schema<OpenCloseEyes>& s) {
    s.Base<engine::Behaviour>();
    s.Field("openEyes", &OpenCloseEyes::openEyes);
    s.Field("closeEyes", &OpenCloseEyes::closeEyes);
    s.Field("blinkInterval", &OpenCloseEyes::blinkInterval);
    s.Field("blinkDuration", &OpenCloseEyes::blinkDuration);
    s.Field("isBlinking", &OpenCloseEyes::isBlinking);
}
