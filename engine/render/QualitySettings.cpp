/*
 * Passes the quality level to and from the current engine's RenderSystem and derives the particle
 * budget from it.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void QualitySettings::SetQualityLevel(int level) {
    if (RenderSystem* rs = RenderSystem::current()) rs->SetQualityLevel(level);
    else LogError("QualitySettings.SetQualityLevel({}): no engine is running", level);
}

int QualitySettings::GetQualityLevel() {
    Engine* e = Engine::current();
    RenderSystem* rs = e ? e->FindSystem<RenderSystem>() : nullptr;
    return rs ? rs->qualityLevel() : 2;
}

float QualitySettings::particleBudget() {
    static constexpr float kBudget[3] = {0.35f, 0.65f, 1.0f};
    // The level indexes the table directly, so it must stay within 0..2; the fallback level 2
    // gives 1.0.
    return kBudget[GetQualityLevel()];
}

}  // namespace engine
