/*
 * Rolls a pin over dough and counts the time it spends moving. MoveObject picks up the pin on a
 * press, moves it to the height MousePosToSpoon gives and calls ChangeDoughShape on frames where
 * that height changed. ChangeDoughShape adds up frame time, turns it into steps and pictures, and
 * on the last step calls levelCompleted. The counter then stays past the last step, so the ending
 * cannot run twice.
 */
#include "levels/rub/RollingBread/CrustShapingManager.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::RollingBread {

namespace {

using Velmora::Core::AudioSources;

constexpr int kDoughPictures = 8;     // pictures 0..7
constexpr int kLastStep = 8;
constexpr float kStepSeconds = 0.35f;  // of frames in which the held pin moves
constexpr float kPinStartY = 2.0f;     // local
constexpr float kPinMoveSeconds = 0.5f;
constexpr float kCompleteDelay = 0.6f;

// Gives null when there is no game manager or it has no main camera.
engine::Camera* GameplayCamera() {
    GameManager* gm = GameManager::instance.get();
    return gm && gm->mainCamera ? gm->mainCamera.get() : nullptr;
}

}  // namespace

void CrustShapingManager::Describe(engine::Schema<CrustShapingManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("rollingPin", &CrustShapingManager::rollingPin);
    s.Field("doughRenderer", &CrustShapingManager::doughRenderer);
    s.Field("rollingPinMovementArea", &CrustShapingManager::rollingPinMovementArea);
    s.Field("rollingPinLayer", &CrustShapingManager::rollingPinLayer);
    s.Field("assetCamera", &CrustShapingManager::assetCamera);
    s.Field("selectedObject", &CrustShapingManager::selectedObject);
    s.Field("rollingPinLastPosition", &CrustShapingManager::rollingPinLastPosition);
    s.Field("requiredSprites", &CrustShapingManager::requiredSprites);
    s.Field("counter", &CrustShapingManager::counter);
    s.Field("time", &CrustShapingManager::time);
    s.Field("isDragging", &CrustShapingManager::isDragging);
    s.Field("initialPos", &CrustShapingManager::initialPos);
}

void CrustShapingManager::Start() {
    // ChangeDoughShape compares this value with 0.35 s, so in a game that has already run for 12 s
    // the first moving frame makes a step at once.
    time = static_cast<float>(engine::Time::time());
    counter = 0;
    assetCamera = GameplayCamera();
    if (requiredSprites.size() < static_cast<size_t>(kDoughPictures))
        engine::LogError("{}: CrustShapingManager.requiredSprites holds {} pictures, fewer than the {} the dough shows",
                         gameObject()->name, requiredSprites.size(), kDoughPictures);
    if (!rollingPin) {
        engine::LogError("{}: CrustShapingManager.rollingPin is not assigned", gameObject()->name);
        return;
    }
    engine::Transform* pin = rollingPin->transform();
    // Must be read before the slide below starts, since levelCompleted sends the pin back to this
    // place.
    initialPos = pin->localPosition();
    engine::tweens::LocalMoveY(pin, kPinStartY, kPinMoveSeconds).SetEase(engine::Ease::OutQuad).SetLink(rollingPin.get());
}

void CrustShapingManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void CrustShapingManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // The hit object itself becomes the one that moves, so the collider has to sit on the
        // object to be dragged.
        if (engine::Collider2D* hit = Common::CameraPick(assetCamera.get(), pointer.position, rollingPinLayer)) {
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "rollerpick");
            selectedObject = hit->gameObject();
            isDragging = true;
            rollingPinLastPosition = selectedObject->transform()->position();
        }
    }
    if (isDragging && selectedObject) {
        engine::Transform* pin = selectedObject->transform();
        // Taken just before the move, so the comparison below sees this frame's movement alone.
        rollingPinLastPosition = pin->position();
        pin->SetPosition(MousePosToSpoon());
        // An exact comparison: a still finger, or one beyond the edge of the area, leaves y the
        // same, and the dough gets no rolling time for that frame.
        if (pin->position().y != rollingPinLastPosition.y) {
            Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
            Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
            // The pick-up clip uses the same channel, so the rolling clip waits until it has ended
            // and then starts again each time the channel falls idle during a move.
            if (sound && !sound->isAudioPlaying(AudioSources::gameplaySounds))
                sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                                 "Rollingpin", false);
            ChangeDoughShape();
        }
        rollingPinLastPosition = pin->position();
    }
    if (pointer.up && selectedObject) {
        isDragging = false;
        rollingPinLastPosition = selectedObject->transform()->position();
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        selectedObject.reset();
    }
}

// Needs selectedObject to be set; MoveObject calls it inside that check. Over an area from y -1 to
// 3, a pointer at 4 gives 3. Without an area the height is not limited.
engine::Vector3 CrustShapingManager::MousePosToSpoon() const {
    const engine::Vector3 pin = selectedObject->transform()->position();
    float y = Common::PointerWorld(GameplayCamera(), engine::Input::PrimaryPointer().position).y;
    if (rollingPinMovementArea) {
        const engine::Bounds area = rollingPinMovementArea->bounds();
        y = std::clamp(y, area.min().y, area.max().y);
    }
    return engine::Vector3(pin.x, y, pin.z);
}

bool CrustShapingManager::CheckMovingRollingPin(engine::Vector3 position) {
    const bool moved = position.y != rollingPinLastPosition.y;
    rollingPinLastPosition = position;
    return moved;
}

void CrustShapingManager::ChangeDoughShape() {
    // The counter is 9 once the ending has run, so later calls do nothing.
    if (counter > kLastStep) return;
    time += engine::Time::deltaTime();
    if (time > kStepSeconds) {
        engine::Haptics::Play(engine::HapticType::Heavy);
        ++counter;
        // Time beyond the limit is dropped, not carried over: a step reached at 0.36 s starts the
        // next one from 0, not from 0.01.
        time = 0.0f;
    }
    // Counts 0 to 7 pick a picture and return; the eighth step makes the counter 8, which has no
    // picture and falls through to the ending.
    if (counter < kLastStep) {
        // A short picture list was reported at start; the steps past it keep the last picture.
        if (doughRenderer && counter < static_cast<int>(requiredSprites.size()))
            doughRenderer->sprite = requiredSprites[static_cast<size_t>(counter)];
        return;
    }
    // Ends the drag without waiting for the finger to lift, so the pin stops following it and is
    // free for the tween home.
    isDragging = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    // Goes from 8 to 9, the value the check at the top stops on.
    ++counter;
    levelCompleted();
    // Set so that a press during the wait for completion does not pick up the pin again.
    GameBase::isInputDisabled = true;
}

void CrustShapingManager::levelCompleted() {
    // A missing pin skips the trip home but not the completion.
    if (rollingPin)
        engine::tweens::LocalMove(rollingPin->transform(), initialPos, kPinMoveSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(rollingPin.get());
    EventsManager::onDisableUI();
    // The pin takes 0.5 s to get home, so it has rested for 0.1 s when the level completes.
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::RollingBread
