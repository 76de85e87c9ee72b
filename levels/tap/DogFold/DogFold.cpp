/*
 * Takes a paper dog through its folds. Showing a step shrinks its stage to nothing and pops it in
 * after a wait, which makes the step clickable; a click then swaps the stages, reports to the
 * counter and hides the step. The counter plays a sound for each fold, and on the fourth it also
 * grows the heart and schedules the completion.
 */
#include "levels/tap/DogFold/DogFold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::DogFold {

namespace {

using Velmora::Core::AudioSources;

constexpr int kFolds = 4;
constexpr float kPopDelay = 0.5f;  // real seconds
constexpr float kPopSeconds = 0.5f;
constexpr float kHeartSeconds = 0.5f;
// Counted from the fourth fold, as the heart's growth is, so the full heart stays in view for
// about a second.
constexpr float kCompleteDelay = 1.5f;

}  // namespace

// ---- the counter ----

void DogFoldManager::Describe(engine::Schema<DogFoldManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("DogCount", &DogFoldManager::DogCount);
    s.Field("dogHeart", &DogFoldManager::dogHeart);
    s.Field("stepCanvas", &DogFoldManager::stepCanvas);
    s.Method("LevelComplete", &DogFoldManager::LevelComplete);
}

engine::Camera* DogFoldManager::stepCamera() const { return Common::StepCamera(); }

void DogFoldManager::Start() {
    if (stepCanvas) stepCanvas->worldCamera = stepCamera();
}

void DogFoldManager::LevelComplete() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "paperFold");
    // The count ahead of this fold: 0, 1 and 2 return below and 3, the fourth fold, goes on. A
    // further call would find 4 and return too, so the ending runs once.
    const int before = DogCount++;
    if (before != kFolds - 1) return;
    // The bark cuts the fold sound short on the same channel.
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "dogBow");
    if (dogHeart) engine::tweens::Scale(dogHeart->transform(), 1.0f, kHeartSeconds).SetLink(gameObject());
    Common::SwitchCanvasToWorld(stepCanvas.get(), false);
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

// ---- a fold step ----

void DogPaperClick::Describe(engine::Schema<DogPaperClick>& s) {
    s.Base<engine::Behaviour>();
    s.Field("DogPaper", &DogPaperClick::DogPaper);
    s.Field("otherDogPaper", &DogPaperClick::otherDogPaper);
    s.Field("changeSprite", &DogPaperClick::changeSprite);
    s.Field("DogPaperImage", &DogPaperClick::DogPaperImage);
    s.Field("dogFoldManager", &DogPaperClick::dogFoldManager);
    s.Field("isclickable", &DogPaperClick::isclickable);
}

// Runs each time the step is shown and makes it wait again. Only the end of the pop sets
// isclickable, so a step without otherDogPaper takes no clicks.
void DogPaperClick::OnEnable() {
    isclickable = false;
    if (!otherDogPaper) return;
    engine::Transform* stage = otherDogPaper->transform();
    // Taken once: a step shown again while it pops keeps its stage's real size.
    if (!restScaleTaken_) {
        // Has to be read before the scale is zeroed below, or the pop would grow to zero.
        restScale_ = stage->localScale();
        restScaleTaken_ = true;
    }
    stage->SetLocalScale(engine::Vector3(0.0f));
    // The callback runs half a second later, so it holds Refs and tests them again instead of
    // keeping bare pointers.
    const engine::Ref<DogPaperClick> self = this;
    const engine::Ref<engine::Transform> grow = stage;
    const engine::Vector3 to = restScale_;
    // Real time, tied to the step: a step hidden first pops nothing.
    engine::tweens::DelayedCall(kPopDelay, [self, grow, to] {
        if (!self || !grow) return;
        // The step becomes clickable about 1 s after it is shown: 0.5 s of waiting and 0.5 s of
        // growth.
        engine::tweens::Scale(grow.get(), to, kPopSeconds).SetLink(self->gameObject()).OnComplete([self] {
            if (DogPaperClick* step = self.get()) step->isclickable = true;
        });
    }).SetTarget(this).SetLink(gameObject());
}

void DogPaperClick::OnPointerClick(engine::PointerEventData&) {
    // Only its readiness holds a step, and the no-network notice.
    if (!isclickable || GameBase::isInternetPanel) return;
    // Cleared before anything else, so a second click cannot count the same fold twice.
    isclickable = false;
    if (otherDogPaper) otherDogPaper->SetActive(false);
    if (DogPaper) DogPaper->SetActive(true);
    if (DogPaperImage && changeSprite.get()) DogPaperImage->sprite = changeSprite;
    if (DogFoldManager* manager = dogFoldManager.get()) manager->LevelComplete();
    gameObject()->SetActive(false);
}

}  // namespace Velmora::Trickset::DogFold
