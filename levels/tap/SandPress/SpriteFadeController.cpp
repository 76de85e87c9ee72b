/*
 * Runs a tray where taps make a stick press sand at listed positions in turn. Update passes each
 * tap that hits to the stickMove routine, which tweens the stick down and back; the landing
 * callback calls FadeSprites, and the end of that fade clears GameBase::isInputDisabled. One
 * method sets that shared flag and another clears it, so the two must change together. posCounter
 * moves on at the tap, spriteCounter only at the landing. The last press's routine also raises the
 * completion events.
 */
#include "levels/tap/SandPress/SpriteFadeController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::SandPress {

namespace {

using Velmora::Core::AudioSources;

constexpr float kPressSeconds = 0.3f;  // down, and as long back up
// Counted from the tap, this wait and the next add up to 0.5 + 1.0 = 1.5 s, which the level's
// solution checks to within 3.5 frames.
constexpr float kAfterPress = 0.5f;
constexpr float kCompleteDelay = 1.0f;

}  // namespace

void SpriteFadeController::Describe(engine::Schema<SpriteFadeController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("spriteRenderer1", &SpriteFadeController::spriteRenderer1);
    s.Field("spriteRenderer2", &SpriteFadeController::spriteRenderer2);
    s.Field("fadeDuration", &SpriteFadeController::fadeDuration);
    s.Field("spriteCounter", &SpriteFadeController::spriteCounter);
    s.Field("posCounter", &SpriteFadeController::posCounter);
    s.Field("stick", &SpriteFadeController::stick);
    s.Field("componentsLayer", &SpriteFadeController::componentsLayer);
    s.Field("stickPos", &SpriteFadeController::stickPos);
    s.Field("sandSprites", &SpriteFadeController::sandSprites);
}

engine::Camera* SpriteFadeController::stepCamera() const { return Common::StepCamera(); }

void SpriteFadeController::Start() {
    // Every press needs a next stage, or the last position is never reached.
    if (sandSprites.size() < stickPos.size() + 1)
        engine::LogError("{}: SpriteFadeController.sandSprites: {} stages for {} press positions (needs one more)",
                         gameObject()->name, sandSprites.size(), stickPos.size());
    if (!stick || !spriteRenderer1 || !spriteRenderer2)
        engine::LogError("{}: SpriteFadeController: the stick or a sand renderer is missing", gameObject()->name);
}

void SpriteFadeController::Update() {
    // No interface test, as designed; the no-network notice holds the taps all the same.
    if (Common::InputHeld()) return;
    MoveObject();
}

// The pointer position only decides whether the tap counts; the spot comes from posCounter, so a
// hit anywhere on the layer presses the next one.
void SpriteFadeController::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value))
        StartCoroutine(stickMove());
}

engine::Routine SpriteFadeController::stickMove() {
    const int stages = static_cast<int>(sandSprites.size());
    const int positions = static_cast<int>(stickPos.size());
    // Every stage shown, or every position pressed: the tap does nothing.
    if (spriteCounter >= stages || posCounter >= positions || finished_ || !stick || !spriteRenderer1 ||
        !spriteRenderer2)
        co_return;
    // The last stage has no successor: with 4 sprites and spriteCounter at 3, index 4 would be out
    // of range, so both renderers keep their sprites.
    if (spriteCounter < stages - 1) {
        spriteRenderer1->sprite = sandSprites[static_cast<size_t>(spriteCounter)];
        spriteRenderer2->sprite = sandSprites[static_cast<size_t>(spriteCounter + 1)];
    }
    GameBase::isInputDisabled = true;
    engine::Transform* target = stickPos[static_cast<size_t>(posCounter)].get();
    if (target) {
        const engine::Ref<SpriteFadeController> self(this);
        // The yoyo's two loops each end a step, 0.3 s down and 0.3 s back. The flag lets only the
        // first start the sound and the fade; it is shared through a pointer because the lambda's
        // own captures are const.
        auto pressed = std::make_shared<bool>(false);
        engine::tweens::LocalMove(stick->transform(), target->localPosition(), kPressSeconds)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(easeType)
            .OnStepComplete([self, pressed] {
                // The stick has reached the sand; its way back is the second step.
                if (*pressed || !self) return;
                *pressed = true;
                Common::PlayGameplaySfx(AudioSources::gameplaySounds, "sandbeat");
                self->FadeSprites(self->spriteRenderer1.get(), self->spriteRenderer2.get());
            });
    }
    ++posCounter;
    // Set before the routine first waits, so the end of the last fade finds it true and leaves
    // input off.
    if (posCounter == positions) finished_ = true;
    co_await engine::WaitForSeconds(kAfterPress);
    if (posCounter != positions) co_return;
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

void SpriteFadeController::FadeSprites(engine::SpriteRenderer* renderer1, engine::SpriteRenderer* renderer2) {
    ++spriteCounter;
    if (!renderer1 || !renderer2) return;
    // The two eases overlap: halfway through, the old stage is still at 1 - 0.25 = 0.75 alpha and
    // the new one already at 0.75, so little behind them shows through.
    engine::tweens::Fade(renderer1, 0.0f, fadeDuration).SetEase(engine::Ease::InQuad);
    const engine::Ref<SpriteFadeController> self(this);
    const engine::Ref<engine::SpriteRenderer> r1(renderer1), r2(renderer2);
    engine::tweens::Fade(renderer2, 1.0f, fadeDuration).SetEase(engine::Ease::OutQuad).OnComplete([self, r1, r2] {
        if (!r1 || !r2) return;
        // All three changes happen in one callback, so the picture stays the same while the
        // renderers return to their resting roles for the next press.
        r1->sprite = r2->sprite;
        r1->SetAlpha(1.0f);
        r2->SetAlpha(0.0f);
        // After the last press the gate stays closed until the completion.
        if (self && !self->finished_) GameBase::isInputDisabled = false;
    });
}

}  // namespace Velmora::Trickset::SandPress
