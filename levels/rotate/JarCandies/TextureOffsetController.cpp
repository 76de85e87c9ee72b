/*
 * Turns leftward pointer travel into a single progress value, currentOffsetX, from which both the
 * texture scroll and the cap's height are derived. Start puts the picture and the cap in their
 * opening state, and Update passes input on only while the cap exists, input is enabled and the
 * goal is not reached. HandleInput adds each frame's travel, and when the offset hits its limit
 * OnReachedTarget hands the cap to physics, shuts input off and schedules the completion.
 */
#include "levels/rotate/JarCandies/TextureOffsetController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MainTextureOffset.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::JarCandies {

namespace {
using Velmora::Core::AudioSources;
constexpr int kCreaks = 5;
constexpr float kCompleteDelay = 2.5f;  // seconds from the lid's drop to the completion

// Float tolerance: a millionth of the larger magnitude, at least eight of the smallest float.
bool Same(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // Near -4.0 the tolerance is 0.000004. The floor matters when both values are 0: the scaled
    // term is then 0 as well, and a strict comparison of 0 with 0 would call them different.
    return std::fabs(a - b) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}
}  // namespace

void TextureOffsetController::Start() {
    if (targetMaterial) {
        engine::CheckWrappingTexture(targetMaterial.get(), gameObject()->name);
        engine::SetMainTextureOffset(targetMaterial.get(), engine::Vector2(currentOffsetX, 0.0f));
    } else {
        engine::LogError("{}: TextureOffsetController has no targetMaterial; the lid does not turn", gameObject()->name);
    }
    if (!moveableCap) {
        engine::LogError("{}: TextureOffsetController has no moveableCap; the lid cannot come off", gameObject()->name);
        return;
    }
    engine::Vector3 p = moveableCap->localPosition();
    // Only y is replaced; x and z stay as the scene placed them.
    p.y = startPositionY;
    moveableCap->SetLocalPosition(p);
}

void TextureOffsetController::Update() {
    // This test lets HandleInput and OnReachedTarget use moveableCap unchecked. The material is
    // tested where it is used, because the cap can come off without it.
    if (!moveableCap || GameBase::isInputDisabled || hasReachedTarget) return;
    // Nothing turns under the no-network notice either.
    if (Common::InputHeld()) return;
    HandleInput();
}

// Only leftward travel unscrews; the lid never screws back.
void TextureOffsetController::HandleInput() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // A press that picks nothing does not start a drag, so moving onto the jar with the
        // pointer already down turns nothing.
        if (Common::CameraPick(Common::StepCamera(), pointer.position, Common::MaskOrEveryLayer(componentsLayer))) {
            initialTouchPosition = pointer.position;
            isDragging = true;
        }
    } else if (pointer.held && isDragging) {
        const engine::Vector2 p = pointer.position;
        const float dx = p.x - initialTouchPosition.x;
        if (dx < 0.0f) {
            // Travel is scaled by frame time: 15 pixels left at speed 0.1 in a frame of 1/60 s
            // adds 0.025. The clamp makes the last step land exactly on maxOffsetX.
            currentOffsetX = std::clamp(currentOffsetX + std::fabs(dx) * offsetSpeed * engine::Time::deltaTime(), 0.0f,
                                        maxOffsetX);
            // A limit of zero counts as full progress instead of dividing by zero.
            const float t = maxOffsetX > 0.0f ? std::clamp(currentOffsetX / maxOffsetX, 0.0f, 1.0f) : 1.0f;
            // The next creak waits until the channel is quiet, so a steady drag plays the clips
            // one after another and does not restart them every frame.
            if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds)) PlayCardSound();
            if (targetMaterial) engine::SetMainTextureOffset(targetMaterial.get(), engine::Vector2(currentOffsetX, 0.0f));
            engine::Vector3 at = moveableCap->localPosition();
            // With the defaults, half progress gives -3.2 + (-0.8 * 0.5) = -3.6.
            at.y = startPositionY + (endPositionY - startPositionY) * t;
            moveableCap->SetLocalPosition(at);
            // The offset can be compared exactly because it was clamped, but the height comes out
            // of float arithmetic and may miss endPositionY by a rounding error, hence Same.
            if (currentOffsetX >= maxOffsetX && Same(at.y, endPositionY)) {
                OnReachedTarget();
                // From the next frame Update returns early, so dragging no longer writes the cap's
                // position while the rigidbody moves it.
                hasReachedTarget = true;
            }
        }
        // Moved on after rightward motion too, so a change of direction counts at once: x going
        // 500, 520, 510 gains 10 pixels in the last step.
        initialTouchPosition = p;
    } else if (pointer.up) {
        isDragging = false;
    }
}

void TextureOffsetController::PlayCardSound() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "unscrew" + std::to_string(cardCheck));
    cardCheck = (cardCheck + 1) % kCreaks;
}

void TextureOffsetController::OnReachedTarget() {
    engine::LogInfo("Target values reached! Add your custom code here.");
    // A cap that already carries a rigidbody keeps it and gets no second one.
    if (!moveableCap->GetComponent<engine::Rigidbody2D>()) moveableCap->gameObject()->AddComponent<engine::Rigidbody2D>();
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void TextureOffsetController::Describe(engine::Schema<TextureOffsetController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("targetMaterial", &TextureOffsetController::targetMaterial);
    s.Field("offsetSpeed", &TextureOffsetController::offsetSpeed);
    s.Field("initialTouchPosition", &TextureOffsetController::initialTouchPosition);
    s.Field("isDragging", &TextureOffsetController::isDragging);
    s.Field("currentOffsetX", &TextureOffsetController::currentOffsetX);
    s.Field("maxOffsetX", &TextureOffsetController::maxOffsetX);
    s.Field("startPositionY", &TextureOffsetController::startPositionY);
    s.Field("endPositionY", &TextureOffsetController::endPositionY);
    s.Field("hasReachedTarget", &TextureOffsetController::hasReachedTarget);
    s.Field("moveableCap", &TextureOffsetController::moveableCap);
    s.Field("componentsLayer", &TextureOffsetController::componentsLayer);
    s.Field("cardCheck", &TextureOffsetController::cardCheck);
}

}  // namespace Velmora::Trickset::JarCandies
