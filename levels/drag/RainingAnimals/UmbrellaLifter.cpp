/*
 * Polls the pointer each frame to slide a grabbed object up and down, and plays the win when it is
 * released near the goal. A press raycasts for the object, each held frame moves it and refreshes
 * isMoveBack through CheckDistance, and the release reads that flag to choose between Win and
 * letting go. selectedObject links these steps: it stays set after a winning release because Win
 * still has to move it. Rain plays on gameplaySounds2 and the drag sounds on gameplaySounds, so
 * stopping the drag sounds leaves the rain running.
 */
#include "levels/drag/RainingAnimals/UmbrellaLifter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/InputGate.h"
#include "levels/drag/templates/pulltopop/PullToPop.h"

namespace Velmora::Trickset::RainingAnimals {

using Velmora::Core::AudioSources;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kGoalRadius = 1.5f;     // world units, strictly below
// Depth handed to ScreenToWorldPoint; only the y of the result is used.
constexpr float kPointerDepth = 10.0f;  // world units in front of the camera
constexpr float kPopSeconds = 0.25f;
constexpr float kHideUiAfter = 1.0f;    // seconds after the win starts
constexpr float kCompleteAfter = 1.0f;  // seconds after that

// Null without a game manager or main camera; Update then skips the frame.
engine::Camera* GameplayCamera() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->mainCamera.get() : nullptr;
}
const char* CsBool(bool v) { return v ? "True" : "False"; }
}  // namespace

void UmbrellaLifter::Start() {
    if (auto* sound = Velmora::Core::ServiceManager::instance() ? Velmora::Core::ServiceManager::instance()->soundManager.get() : nullptr)
        sound->PlaySound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, "Raining167", true);
}

void UmbrellaLifter::Update() {
    // Returning here skips the release branch too, so no drag state changes in such a frame.
    if (Common::InputHeldOrOverUI()) return;
    engine::Camera* camera = GameplayCamera();
    if (!camera) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    const Vector3 screen(pointer.position, 0.0f);
    if (pointer.down) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer.position);
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction),
                                                                    engine::Physics2D::kInfinity, componentsLayer);
        // A press that hits nothing leaves the drag state as it was. A hit restarts the rest timer
        // and takes the grab point as the reference for the first haptic pulse.
        if (hit.collider) {
            selectedObject = engine::Ref<engine::GameObject>(hit.collider->gameObject());
            lastMousePosition = screen;
            stationaryTime = 0.0f;
            previousMovePosition = selectedObject->transform()->position();
            PullToPop::PlayClip(AudioSources::gameplaySounds, "Click");
            isDragging = true;
        }
    }
    if (pointer.held && isDragging && selectedObject) {
        // Both points have z 0, so this is plain screen distance since the last frame. In the
        // frame of the press it is 0, which counts as resting.
        if (glm::distance(screen, lastMousePosition) > stationaryThreshold) {
            stationaryTime = 0.0f;
            // Started only on a silent channel: the grab click plays out first, and the stretch
            // clip is not restarted on every moving frame.
            if (!PullToPop::ChannelPlaying(AudioSources::gameplaySounds))
                PullToPop::PlayClip(AudioSources::gameplaySounds, "StretchUmbrella");
        } else {
            stationaryTime += engine::Time::deltaTime();
            // With the default of 1 second, a finger at rest silences the stretch once its summed
            // frame times reach 1.0. The timer then starts again from 0, and any movement above
            // the threshold also clears it.
            if (stationaryTime >= stationaryDuration) {
                engine::LogInfo("Stationary phase detected");
                PullToPop::StopChannel(AudioSources::gameplaySounds);
                stationaryTime = 0.0f;
            }
        }
        lastMousePosition = screen;
        engine::Transform* t = selectedObject->transform();
        const float y = camera->ScreenToWorldPoint(Vector3(pointer.position, kPointerDepth)).y;
        // The object keeps its own x and takes its z from this component's transform; only the
        // height follows the pointer. With the default limits a pointer at y 5.2 gives 4.5, and
        // one at -2 gives -1.5.
        const Vector3 next(t->position().x, std::clamp(y, minX, maxX), transform()->position().z);
        // Measures the position reached in earlier frames, as SetPosition comes after it. With the
        // default 0.25 the step is 1.25 units: grabbed at y 0, the first pulse comes once the
        // object stands at 1.25 or higher, and that height becomes the new reference.
        if (glm::distance(t->position(), previousMovePosition) >= movementThreshold + 1.0f) {
            engine::Haptics::Play(engine::HapticType::Soft);
            previousMovePosition = t->position();
        }
        t->SetPosition(next);
        // Must follow SetPosition, so that a release in this same frame is judged by the new
        // height.
        CheckDistance();
    }
    if (pointer.up && selectedObject) {
        isDragging = false;
        if (isMoveBack) {
            // Win reads selectedObject a frame later and clears it itself, so only the other
            // branch resets it here.
            StartCoroutine(Win());
            GameBase::isInputDisabled = true;
        } else {
            PullToPop::StopChannel(AudioSources::gameplaySounds);
            selectedObject.reset();
        }
    }
}

void UmbrellaLifter::CheckDistance() {
    if (!selectedObject || !activeRenderer) return;
    // Measured in x and y only; a difference in depth does not count. With the goal at (0, 3), an
    // umbrella at (0, 1.6) is 1.4 away and placed, while one at (0, 1.5) is exactly 1.5 away and
    // is not.
    const float d = glm::distance(Vector2(selectedObject->transform()->position()),
                                  Vector2(activeRenderer->transform()->position()));
    engine::LogInfo("isMovingBack: {}{}", CsBool(isMoveBack), d);
    isMoveBack = d < kGoalRadius;
}

// After one frame the sounds and object swaps happen together; the interface goes 1 second later
// and completion follows 1 second after that. The rain stops last, after completion is announced.
engine::Routine UmbrellaLifter::Win() {
    co_await engine::NextFrame();
    PullToPop::StopChannel(AudioSources::gameplaySounds);
    PullToPop::PlayClip(AudioSources::gameplaySounds, "shoeDrop");
    for (const auto& o : ObjectsToDisable)
        if (o) o->SetActive(false);
    for (const auto& o : ObjectsToEnable)
        if (o) o->SetActive(true);
    // The tween is given the transform before the reference is cleared, and raises the umbrella to
    // the top limit from wherever it was released.
    if (engine::GameObject* umbrella = selectedObject.get())
        engine::tweens::MoveY(umbrella->transform(), maxX, kPopSeconds);
    selectedObject.reset();
    co_await engine::WaitForSeconds(kHideUiAfter);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteAfter);
    EventsManager::onLevelComplete();
    PullToPop::StopChannel(AudioSources::gameplaySounds2);
}

void UmbrellaLifter::Describe(engine::Schema<UmbrellaLifter>& s) {
    using C = UmbrellaLifter;
    // The strings are the names the schema knows, separate from the C++ identifiers: renaming a
    // member should leave its string alone.
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &C::activeRenderer);
    s.Field("isDragging", &C::isDragging);
    s.Field("selectedObject", &C::selectedObject);
    s.Field("isMoveBack", &C::isMoveBack);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("ObjectsToDisable", &C::ObjectsToDisable);
    s.Field("ObjectsToEnable", &C::ObjectsToEnable);
    s.Field("stationaryThreshold", &C::stationaryThreshold);
    s.Field("stationaryTime", &C::stationaryTime);
    s.Field("stationaryDuration", &C::stationaryDuration);
    s.Field("lastMousePosition", &C::lastMousePosition);
    s.Field("minX", &C::minX);
    s.Field("maxX", &C::maxX);
    s.Field("previousMovePosition", &C::previousMovePosition);
    s.Field("movementThreshold", &C::movementThreshold);
}

}  // namespace Velmora::Trickset::RainingAnimals
