/*
 * Adds up the hand's travel into a progress value and ends the level when it is full. The arm
 * calls UpdateFillBar while it is dragged; that raises fillAmount, lets the image follow and, at
 * 1, calls GameComplete, which blocks input and ends the arm's drag.
 */
#include "levels/rub/GlassMusic/GlassMusicManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/GlassMusic/ArmController.h"

namespace Velmora::Trickset::GlassMusic {

namespace {
constexpr float kMostStep = 0.1f;       // of the bar a frame
constexpr float kShowRate = 10.0f;      // per second: how fast the shown bar follows
constexpr float kCompleteDelay = 0.8f;  // seconds
}  // namespace

void GlassMusicManager::Describe(engine::Schema<GlassMusicManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &GlassMusicManager::canvas);
    s.Field("fillImage", &GlassMusicManager::fillImage);
    s.Field("fillAmount", &GlassMusicManager::fillAmount);
    s.Field("isComplete", &GlassMusicManager::isComplete);
    s.Field("armController", &GlassMusicManager::armController);
}

void GlassMusicManager::Start() {
    GameManager* gm = GameManager::instance.get();
    if (canvas && gm && gm->mainCamera) canvas->worldCamera = gm->mainCamera;
}

void GlassMusicManager::UpdateFillBar(float distance, float maxDistance) {
    // Travel of 1 against a maximum of 4 is a step of 0.25 and adds 0.025 to the bar; a maximum of
    // zero or less adds nothing.
    const float step = maxDistance > 0.0f ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 0.0f;
    fillAmount = std::clamp(fillAmount + step * kMostStep, 0.0f, 1.0f);
    if (fillImage) {
        // The image moves only during these calls and trails the real progress: a frame of 0.02 s
        // closes a fifth of the gap.
        const float k = std::clamp(engine::Time::deltaTime() * kShowRate, 0.0f, 1.0f);
        fillImage->fillAmount += (fillAmount - fillImage->fillAmount) * k;
    }
    if (fillAmount >= 1.0f) GameComplete();
}

void GlassMusicManager::GameComplete() {
    // fillAmount stays at 1, so a further call would arrive here again; the flag keeps the sound
    // and the completion to one.
    if (isComplete) return;
    isComplete = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    if (armController) armController->isDragging = false;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "glassending");
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::GlassMusic
