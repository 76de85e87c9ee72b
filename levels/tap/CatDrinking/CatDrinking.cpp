/*
 * Lets a tap on the cat lap up some milk until the bowl is empty, then completes the level.
 * OnMouseDown starts DrinkMilk, which sets isAnimating and runs one sequence: tongue to its end,
 * tongue back, milk smaller. When that ends, the cat is either free for the next tap or, with the
 * milk at zero, calls the bowl's GameComplete. PlaySounds and StopSounds drive a separate run of
 * clips on the same channel as the tap's sound.
 */
#include "levels/tap/CatDrinking/CatDrinking.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CatDrinking {

namespace {

using Velmora::Core::AudioSources;

constexpr float kCompleteDelay = 0.8f;
// Compared with the squared length of the scale: a uniform scale below about 0.0000058 counts as
// empty. Ten laps of 0.1 from 1 can leave a rounding remainder instead of an exact zero, and this
// accepts it.
constexpr float kEmptySquared = 1e-10f;
// A clip that reports no length (sound off, no clip) still takes this long.
constexpr float kNoClipSeconds = 0.3f;
const char* const kLapClips[] = {"cat1", "cat2", "cat3"};

// Asks by channel, not by clip name, so the clip has to be started first, as LapSounds does.
float ClipSeconds(AudioSources channel) {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    const float length = sound ? sound->AudioClipLength(channel) : 0.0f;
    return length > 0.0f ? length : kNoClipSeconds;
}

}  // namespace

// ---- the bowl ----

void CatDrinkingManager::Describe(engine::Schema<CatDrinkingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("milkTransform", &CatDrinkingManager::milkTransform);
}

void CatDrinkingManager::GameComplete() {
    // A second call does nothing, so the voice and the completion are issued once.
    if (completed_) return;
    completed_ = true;
    engine::LogInfo("You win");
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "CatVoice");
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

// ---- the cat ----

void CatController::Describe(engine::Schema<CatController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("catDrinkingManager", &CatController::catDrinkingManager);
    s.Field("catTongue", &CatController::catTongue);
    s.Field("tongueStartY", &CatController::tongueStartY);
    s.Field("tongueEndY", &CatController::tongueEndY);
    s.Field("tongueTweenDuration", &CatController::tongueTweenDuration);
    s.Field("milkShrinkAmount", &CatController::milkShrinkAmount);
    s.Field("milkShrinkDuration", &CatController::milkShrinkDuration);
    s.Field("isAnimating", &CatController::isAnimating);
    s.Method("DrinkMilk", &CatController::DrinkMilk);
    s.Method("PlaySounds", &CatController::PlaySounds);
    s.Method("StopSounds", &CatController::StopSounds);
}

void CatController::OnMouseDown() {
    // The lap reads no input gate, but the no-network notice holds it.
    if (isAnimating || GameBase::isInternetPanel) return;
    DrinkMilk();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "cat1");
}

// Does not test isAnimating; OnMouseDown does, and another caller has to do the same to keep laps
// from overlapping.
void CatController::DrinkMilk() {
    CatDrinkingManager* bowl = catDrinkingManager.get();
    engine::Transform* milk = bowl ? bowl->milkTransform.get() : nullptr;
    if (!milk || !catTongue) {
        engine::LogError("{}: CatController: no milk or no tongue to lap with", gameObject()->name);
        return;
    }
    isAnimating = true;
    engine::Vector3 target = milk->localScale() - engine::Vector3(milkShrinkAmount);
    // x stands for all three axes, which expects a uniform scale. From 1 with 0.3 per lap the milk
    // goes to 0.7, 0.4 and 0.1, then -0.2 is raised to 0, so the fourth lap empties the bowl.
    if (target.x < 0.0f) target = engine::Vector3(0.0f);
    engine::Transform* tongue = catTongue->transform();
    engine::SequenceHandle lap = engine::tweens::Sequence();
    lap.Append(engine::tweens::MoveY(tongue, tongueEndY, tongueTweenDuration).SetEase(engine::Ease::OutSine));
    lap.Append(engine::tweens::MoveY(tongue, tongueStartY, tongueTweenDuration).SetEase(engine::Ease::InSine));
    lap.Append(engine::tweens::Scale(milk, target, milkShrinkDuration).SetEase(engine::Ease::InOutSine));
    const engine::Ref<CatController> self(this);
    lap.OnComplete([self] {
        CatController* cat = self.get();
        CatDrinkingManager* owner = cat ? cat->catDrinkingManager.get() : nullptr;
        engine::Transform* m = owner ? owner->milkTransform.get() : nullptr;
        if (!m) return;
        const engine::Vector3 s = m->localScale();
        if (glm::dot(s, s) < kEmptySquared) {
            owner->GameComplete();  // the cat stays busy for good
            return;
        }
        cat->isAnimating = false;
    });
    lap.SetLink(gameObject());
}

void CatController::PlaySounds() {
    // StopSounds clears the handle, the end of LapSounds does not, so the clips run through once
    // and PlaySounds does nothing more until StopSounds is called.
    if (catSoundCoroutine) return;
    catSoundCoroutine = StartCoroutine(LapSounds());
}

void CatController::StopSounds() {
    // The routine is stopped before the channel: silencing the channel alone would let the next
    // clip start.
    if (catSoundCoroutine) StopCoroutine(*catSoundCoroutine);
    catSoundCoroutine.reset();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
}

engine::Routine CatController::LapSounds() {
    for (const char* clip : kLapClips) {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, clip);
        // Waits out each clip before the next takes the channel; with no length to go by, the
        // three take 0.9 s in all.
        co_await engine::WaitForSeconds(ClipSeconds(AudioSources::gameplaySounds));
    }
}

}  // namespace Velmora::Trickset::CatDrinking
