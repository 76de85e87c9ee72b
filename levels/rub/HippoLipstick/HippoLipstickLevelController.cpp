/*
 * Lets the player drag the lipstick, rubs a scratch card wherever it passes over the lips, and
 * ends the level once enough is rubbed. Update moves the held lipstick, switches the card's input
 * by whether it is over the lips, and publishes its screen position as the scratch position. The
 * result comes back through OnProgress, which keeps the loop sound going and calls Complete at the
 * threshold. Complete latches isComplete and reaches FinishCompletion directly or after a fade.
 * The swipe source taken in Start is given back in both Complete and OnDestroy.
 */
#include "levels/common/InputGate.h"
#include "levels/rub/HippoLipstick/HippoLipstickLevelController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::HippoLipstick {

namespace {
constexpr float kPickRadiusSquared = 4.0f;  // world units squared: within 2 units of the lipstick
constexpr float kReturnSeconds = 0.25f;
// A report must beat the last counted one by more than this, so repeated equal values do not keep
// the loop sounding.
constexpr float kProgressStep = 0.0001f;
}  // namespace

void HippoLipstickLevelController::Start() {
    cam = engine::Camera::main();
    Rub::SetSwipeSource(true);
    // The handler captures this and is registered under it; OnDestroy removes it by the same key.
    if (EraseProgress* meter = eraseProgress.get()) meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
    SetCardInput(false);
}

void HippoLipstickLevelController::OnDestroy() {
    if (EraseProgress* meter = eraseProgress.get()) meter->OnProgress.Remove(this);
    Rub::SetSwipeSource(false);
    StopLoop();
    // The return and exit moves are not linked to an object, so they are ended here by their
    // target.
    if (lipstickRoot) engine::tweens::Kill(lipstickRoot.get());
}

void HippoLipstickLevelController::SetCardInput(bool enabled) {
    if (ScratchCard* card = scratchCardManager ? scratchCardManager->Card.get() : nullptr) card->InputEnabled = enabled;
}

engine::Vector3 HippoLipstickLevelController::PointerWorld(engine::Vector2 screen) const {
    engine::Camera* c = cam.get();
    if (!c) return {0.0f, 0.0f, 0.0f};
    // The depth is the camera's distance from the z = 0 plane: a camera at z = -10 asks for the
    // point 10 units ahead.
    engine::Vector3 p = c->ScreenToWorldPoint({screen.x, screen.y, std::fabs(c->transform()->position().z)});
    p.z = 0.0f;
    return p;
}

bool HippoLipstickLevelController::OverLips(engine::Vector3 point) const {
    const engine::Vector2 p(point.x, point.y);
    if (const engine::Collider2D* trigger = lipsTrigger.get()) return trigger->OverlapPoint(p);
    return engine::Physics2D::OverlapPoint(p, lipsLayer) != nullptr;
}

void HippoLipstickLevelController::Update() {
    // After completion the drag must no longer set the position, or it would work against the exit
    // move.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Lifting the pointer pauses the loop at once, a stalled rub only after the timeout: with 0.2
    // s and the last progress at 5.0 s, it pauses on the first frame past 5.2 s. New progress
    // starts it again.
    if (lipstickLoopActive &&
        (!pointer.held || engine::Time::time() - lipstickLoopLastProgressTime > lipstickLoopIdleTimeout))
        PauseLoop();
    engine::Transform* lipstick = lipstickRoot.get();
    if (!lipstick) return;
    const engine::Vector3 world = PointerWorld(pointer.position);
    if (pointer.down) {
        const engine::Vector3 at = lipstick->position();
        const float dx = world.x - at.x, dy = world.y - at.y;
        if (dx * dx + dy * dy <= kPickRadiusSquared) {
            isDragging = true;
            // Keeping the grip offset stops the lipstick from jumping to the pointer: picked up at
            // x = 3 with the pointer at 2.5, it stores 0.5, and a pointer at 4 then puts it at
            // 4.5.
            dragOffset = {at.x - world.x, at.y - world.y, at.z};
        }
    } else if (pointer.held && isDragging) {
        lipstick->SetPosition({world.x + dragOffset.x, world.y + dragOffset.y, lipstick->position().z});
        // The lipstick's own position is tested and published, not the pointer's, so an off-centre
        // grip still rubs where the lipstick is.
        if (OverLips(lipstick->position())) {
            SetCardInput(true);
            if (GameManager* gm = GameManager::instance.get(); gm && cam)
                gm->scratchPos = cam->WorldToScreenPoint(lipstick->position());
            // Without a meter no progress is reported, so time over the lips stands in for it. The
            // sum is not reset on leaving the lips: visits of 1 s and 0.5 s together reach the
            // default 1.5 s.
            if (!eraseProgress) {
                lipsHoldTime += engine::Time::deltaTime();
                if (lipsHoldTime >= fallbackHoldOverLipsSeconds) Complete();
            }
        } else {
            SetCardInput(false);
        }
    } else if (pointer.up && isDragging) {
        isDragging = false;
        SetCardInput(false);
        if (engine::Transform* rest = lipstickRestPoint.get())
            engine::tweens::Move(lipstick, rest->position(), kReturnSeconds).SetEase(engine::Ease::OutQuad);
    }
}

void HippoLipstickLevelController::OnProgress(float progress) {
    if (isComplete) return;
    // The last value starts at -1, so even a first report of 0 counts as progress and starts the
    // loop.
    if (progress > lastScratchProgressValue + kProgressStep) {
        lastScratchProgressValue = progress;
        lipstickLoopLastProgressTime = engine::Time::time();
        StartLoop();
    }
    // Tested outside the step check, so an increase too small to count as progress can still
    // complete.
    if (progress >= completeThreshold) Complete();
}

void HippoLipstickLevelController::StartLoop() { Rub::StartLoop(lipstickLoopSource.get(), lipstickLoopActive); }

void HippoLipstickLevelController::PauseLoop() { Rub::PauseLoop(lipstickLoopSource.get(), lipstickLoopActive); }

void HippoLipstickLevelController::StopLoop() { Rub::StopLoop(lipstickLoopSource.get(), lipstickLoopActive); }

void HippoLipstickLevelController::Complete() {
    if (isComplete) return;
    // Set before anything else, so Update, OnProgress and a repeated call all return early from
    // here on.
    isComplete = true;
    SetCardInput(false);
    Rub::SetSwipeSource(false);
    StopLoop();
    if (engine::Transform* lipstick = lipstickRoot.get()) {
        // A return glide may still be running; it has to end before the exit move takes over the
        // same transform.
        engine::tweens::Kill(lipstick);
        // Leaves by the side it is already on: with an offset of 6, x = -1 goes to -7, while x = 0
        // counts as right and goes to 6.
        const float dx = lipstick->position().x >= 0.0f ? lipstickExitOffsetX : -lipstickExitOffsetX;
        engine::tweens::MoveX(lipstick, lipstick->position().x + dx, lipstickExitDuration).SetEase(engine::Ease::InQuad);
    }
    ScratchCardManager* manager = scratchCardManager.get();
    ScratchCard* card = manager ? manager->Card.get() : nullptr;
    engine::SpriteRenderer* surface = nullptr;
    // The card's live surface is preferred and the manager's SpriteCard is the fallback; with
    // neither there is nothing to fade, and completion goes on at once.
    if (card && card->Surface) surface = card->Surface->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!surface && manager && manager->SpriteCard) surface = manager->SpriteCard->GetComponent<engine::SpriteRenderer>();
    if (!surface) {
        FinishCompletion();
        return;
    }
    engine::tweens::Kill(surface);
    engine::tweens::Fade(surface, 0.0f, scratchFadeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([self = engine::Ref<HippoLipstickLevelController>(this)] {
            if (self) self->FinishCompletion();
        });
}

// Runs once, since isComplete lets Complete through a single time. The sound, the event and the UI
// change happen now; completeDelay holds back only the level's completion.
void HippoLipstickLevelController::FinishCompletion() {
    Rub::PlayClip(Velmora::Core::AudioSources::gameplaySounds2, completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

// Binds data names to members. Runtime state such as the drag, hold time and loop flags is left
// out, so it starts from the header's defaults.
void HippoLipstickLevelController::Describe(engine::Schema<HippoLipstickLevelController>& s) {
    using C = HippoLipstickLevelController;
    s.Base<engine::Behaviour>();
    s.Field("lipstickRoot", &C::lipstickRoot);
    s.Field("lipstickRestPoint", &C::lipstickRestPoint);
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("eraseProgress", &C::eraseProgress);
    s.Field("completeThreshold", &C::completeThreshold);
    s.Field("scratchFadeDuration", &C::scratchFadeDuration);
    s.Field("lipsTrigger", &C::lipsTrigger);
    s.Field("lipsLayer", &C::lipsLayer);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("fallbackHoldOverLipsSeconds", &C::fallbackHoldOverLipsSeconds);
    s.Field("lipstickExitDuration", &C::lipstickExitDuration);
    s.Field("lipstickExitOffsetX", &C::lipstickExitOffsetX);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("lipstickLoopSource", &C::lipstickLoopSource);
    s.Field("lipstickLoopIdleTimeout", &C::lipstickLoopIdleTimeout);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

}  // namespace Velmora::Trickset::HippoLipstick
