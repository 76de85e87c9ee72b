/*
 * Silences both gameplay channels at the start, then counts calls to CheckPaintings until the last
 * one needed disables the UI and schedules the completion.
 */
#include "levels/rotate/PaintingRotate/PaintingRotateManager.h"

#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::PaintingRotate {

namespace {
constexpr int kPaintings = 3;
constexpr float kCompleteDelay = 1.5f;  // seconds after the last painting is level
}  // namespace

void PaintingRotateManager::Start() {
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2);
}

void PaintingRotateManager::CheckPaintings() {
    engine::Haptics::Play(engine::HapticType::Heavy);
    // Tested before the increment, so the third call finds the counter at 2. Equality keeps a
    // later call from scheduling again. Callers must report each painting once, as PaintingSlide
    // does through isDisplaced.
    if (paintingCounter == kPaintings - 1) {
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
    }
    ++paintingCounter;
}

void PaintingRotateManager::Describe(engine::Schema<PaintingRotateManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("paintingCounter", &PaintingRotateManager::paintingCounter);
}

}  // namespace Velmora::Trickset::PaintingRotate
