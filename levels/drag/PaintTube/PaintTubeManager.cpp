/*
 * Turns a downward drag of a holder into squeeze steps and ends the level after the last one. Each
 * frame, Update passes the input gate and hands the drag to Common::MoveSingleTool, whose
 * callbacks work out the holder's next position and lower its ceiling to where it stands. MousePos
 * both aims the holder and counts steps, measuring from previousMovePosition, which Start sets
 * first. When counter reaches the number of paintSprites, input is disabled and a coroutine
 * silences the squeeze and reports completion.
 */
#include "levels/drag/PaintTube/PaintTubeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::PaintTube {

namespace {
constexpr float kFollowRate = 1.7f;  // of the way per second
constexpr float kCompletionWait = 1.5f;
constexpr auto kSqueezeChannel = Velmora::Core::AudioSources::gameplaySounds;
}  // namespace

void PaintTubeManager::Start() {
    counter = 0;
    // Local, as the level was made: the holder sits directly under the level object at the
    // origin, where local and world positions agree.
    if (tubeHolder) previousMovePosition = tubeHolder->transform()->localPosition();
    if (!stepCamera) stepCamera = Common::StepCamera();
    CheckReach();
}

// Only reports bad data and changes nothing. With no sprites, counter is already 1 at its first
// comparison with a size of 0, so the two never match.
void PaintTubeManager::CheckReach() const {
    if (paintSprites.empty()) {
        engine::LogError("{}: PaintTubeManager.paintSprites is empty, so the squeeze never completes", gameObject()->name);
        return;
    }
    if (!tubeHolder || movementThreshold <= 0.0f) return;
    const float top = std::min(tubeHolder->transform()->position().y, maxX);
    // With the holder at 4, minX 1 and a step of 0.16, 3 / 0.16 = 18.75, so 18 whole steps fit. A
    // holder that starts below minX gives a negative number, which the message shows as 0.
    const int reachable = static_cast<int>(std::floor((top - minX) / movementThreshold));
    if (reachable < static_cast<int>(paintSprites.size()))
        engine::LogError("{}: PaintTubeManager.minX lets the holder take {} steps of {}, fewer than the {} paintSprites; "
                         "the squeeze never completes",
                         gameObject()->name, std::max(reachable, 0), movementThreshold, paintSprites.size());
}

void PaintTubeManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void PaintTubeManager::MoveObject() {
    const engine::Camera* camera = stepCamera.get();
    Common::MoveSingleTool(
        camera, componentsLayer, isDragging, selectedGameObject,
        {.pointer =
             [this]() {
                 engine::Transform* held = selectedGameObject->transform();
                 // Stillness silences the squeeze.
                 const engine::Vector3 screen(engine::Input::PrimaryPointer().position, 0.0f);
                 if (glm::distance(screen, lastMousePosition) <= stationaryThreshold) {
                     stationaryTime += engine::Time::deltaTime();
                     if (stationaryTime >= stationaryDuration) {
                         engine::LogInfo("Stationary phase detected");
                         Common::StopGameplaySfx(kSqueezeChannel);
                         stationaryTime = 0.0f;
                     }
                 } else {
                     stationaryTime = 0.0f;
                 }
                 lastMousePosition = screen;
                 // At 60 frames a second t is about 0.028, so a holder at 3 aiming for 1 drops
                 // about 0.057 in that frame. The upper clamp keeps a frame longer than about 0.59
                 // s from overshooting the target.
                 const float t = std::clamp(engine::Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
                 const engine::Vector3 current = held->position();
                 return current + (MousePos() - current) * t;
             },
         .moved = [this](engine::GameObject& held) { maxX = held.transform()->position().y; },
         .release = [this](engine::GameObject&) {
             Common::StopGameplaySfx(kSqueezeChannel);
             selectedGameObject.reset();
         }});
}

// Has side effects: each call can take a squeeze step, so call it once per frame. It runs before
// the holder is moved, so the travel it measures is that of earlier frames.
engine::Vector3 PaintTubeManager::MousePos() {
    const engine::Vector3 p = Common::PrimaryPointerWorld(stepCamera.get());
    engine::GameObject* held = selectedGameObject.get();
    if (!held) return p;
    const engine::Vector3 current = held->transform()->position();
    const float d = glm::distance(previousMovePosition, current);
    if (d > movementThreshold + 1.0f) engine::Haptics::Play(engine::HapticType::Soft);
    if (d >= movementThreshold) {
        if (!Common::GameplayChannelPlaying(kSqueezeChannel)) Common::PlayGameplaySfx(kSqueezeChannel, "paintsqueez");
        // The next step is measured from where the holder is now, so travel beyond the threshold
        // is not carried over.
        previousMovePosition = current;
        if (counter < static_cast<int>(paintSprites.size()))
            if (engine::SpriteRenderer* picture = painInTube.get()) picture->sprite = paintSprites[counter];
        ++counter;
        // Equality makes this fire once, since counter keeps growing on later steps. With three
        // sprites, the third step shows index 2 and raises counter to 3.
        if (counter == static_cast<int>(paintSprites.size())) {
            GameBase::isInputDisabled = true;
            engine::LogInfo("Level Completed{}", counter);
            StartCoroutine(onActivityCompleted());
        }
    }
    // The lower bound is tested first, so a maxX below minX wins.
    const float y = std::min(std::max(p.y, minX), maxX);
    // Only y follows the pointer. With minX 1 and maxX 3.2, a pointer at 3.9 gives 3.2 and one at
    // 0.4 gives 1.
    return {current.x, y, transform()->position().z};
}

// The last step may have just started the squeeze clip; the stop one frame later silences it
// before the closing wait.
engine::Routine PaintTubeManager::onActivityCompleted() {
    co_await engine::NextFrame();
    Common::StopGameplaySfx(kSqueezeChannel);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void PaintTubeManager::Describe(engine::Schema<PaintTubeManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &PaintTubeManager::isDragging);
    s.Field("selectedGameObject", &PaintTubeManager::selectedGameObject);
    s.Field("counter", &PaintTubeManager::counter);
    s.Field("componentsLayer", &PaintTubeManager::componentsLayer);
    s.Field("painInTube", &PaintTubeManager::painInTube);
    s.Field("paintSprites", &PaintTubeManager::paintSprites);
    s.Field("stepCamera", &PaintTubeManager::stepCamera);
    s.Field("stationaryThreshold", &PaintTubeManager::stationaryThreshold);
    s.Field("stationaryTime", &PaintTubeManager::stationaryTime);
    s.Field("stationaryDuration", &PaintTubeManager::stationaryDuration);
    s.Field("lastMousePosition", &PaintTubeManager::lastMousePosition);
    s.Field("minX", &PaintTubeManager::minX);
    s.Field("maxX", &PaintTubeManager::maxX);
    s.Field("tubeHolder", &PaintTubeManager::tubeHolder);
    s.Field("previousMovePosition", &PaintTubeManager::previousMovePosition);
    s.Field("movementThreshold", &PaintTubeManager::movementThreshold);
}

}  // namespace Velmora::Trickset::PaintTube
