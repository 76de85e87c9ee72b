/*
 * Runs two things side by side: a coroutine that activates hidden heads at random, and a torch
 * drag handled every frame. They meet through physics: the carried beam touches a head, whose
 * HeadInfo calls RemoveCurrentElement, which stops the pop-up cycle and starts a rest. After the
 * rest the cycle starts afresh or, with headInfos empty, the level completes. headInfos is thus
 * both the pool for picks and the record of what is left to find.
 */
#include "levels/drag/HideAndSeek/HideAndSeekHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/BannerSafe.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"
#include "levels/drag/HideAndSeek/HeadInfo.h"

namespace Velmora::Trickset::HideAndSeek {

namespace {
using Velmora::Core::AudioSources;
constexpr float kMaxPopGap = 3.5f;         // seconds between picks, at most
constexpr float kFoundPause = 0.5f;        // seconds the cycle rests after a find
constexpr float kCompleteDelay = 0.25f;    // seconds from the buttons hiding to the completion
}  // namespace

void HideAndSeekHandler::Describe(engine::Schema<HideAndSeekHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &HideAndSeekHandler::isDragging);
    s.Field("stationaryThreshold", &HideAndSeekHandler::stationaryThreshold);
    s.Field("stationaryTime", &HideAndSeekHandler::stationaryTime);
    s.Field("stationaryDuration", &HideAndSeekHandler::stationaryDuration);
    s.Field("componentsLayer", &HideAndSeekHandler::componentsLayer);
    s.Field("lightObject", &HideAndSeekHandler::lightObject);
    s.Field("headInfos", &HideAndSeekHandler::headInfos);
}

engine::Camera* HideAndSeekHandler::stepCamera() const { return Common::StepCamera(); }

void HideAndSeekHandler::Start() {
    const engine::Camera* camera = stepCamera();
    engine::LogInfo("Hide And Seek Level and camera is {}", camera ? camera->gameObject()->name : std::string("null"));
    for (size_t i = 0; i < headInfos.size(); ++i)
        if (!headInfos[i])
            engine::LogError("{}: HideAndSeekHandler.headInfos[{}] names no head; the level goes on without it",
                             gameObject()->name, i);
    StartCoroutine(highlightLight());
}

engine::Routine HideAndSeekHandler::highlightLight() {
    while (!isCompleting) {
        co_await engine::NextFrame();
        PickOneRandomVacantHeadInfo();
        // The pick itself sets isCompleting when it finds the list empty, so the flag is tested
        // again before the wait.
        if (isCompleting) co_return;
        // The gap can be shorter than a head's second up: after 0.4 s the next head rises while
        // the earlier one has about 0.6 s left.
        co_await engine::WaitForSeconds(engine::Random::Range(0.0f, kMaxPopGap));
    }
}

void HideAndSeekHandler::PickOneRandomVacantHeadInfo() {
    std::erase_if(headInfos, [](const engine::Ref<HeadInfo>& h) { return !h; });
    if (headInfos.empty()) {
        engine::LogInfo("No vacant elements available to pick.");
        StopAllCoroutines();
        isCompleting = true;
        GameBase::isInputDisabled = true;
        return;
    }
    engine::Ref<HeadInfo> pick = headInfos.front();
    // Drawing again until the pick differs from lastPicked keeps a head from being picked twice in
    // a row. A single remaining head skips the loop, which would never end if that head was also
    // the last pick.
    if (headInfos.size() > 1) {
        do {
            pick = headInfos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(headInfos.size())))];
        } while (pick == lastPicked);
    }
    lastPicked = pick;
    pick->gameObject()->SetActive(true);
}

void HideAndSeekHandler::RemoveCurrentElement(HeadInfo* current) {
    std::erase(headInfos, engine::Ref<HeadInfo>(current));
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "foundTamso");
    // Ends the pop-up cycle and also a rest still running from an earlier find. With finds 0.2 s
    // apart the first rest is dropped, and one cycle resumes 0.5 s after the second find. This
    // must come before StartCoroutine, or the new rest would be stopped too.
    StopAllCoroutines();
    if (engine::GameObject* beam = lightObject.get())
        if (auto* animator = beam->GetComponent<engine::Animator>()) animator->Play("LightFliker");
    engine::Haptics::Play(engine::HapticType::Medium);
    StartCoroutine(LightDisbaling());
}

engine::Routine HideAndSeekHandler::LightDisbaling() {
    co_await engine::WaitForSeconds(kFoundPause);
    if (!headInfos.empty()) {
        StartCoroutine(highlightLight());
        co_return;
    }
    isCompleting = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

void HideAndSeekHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    // Update returns early while input is held back or over the UI, so the pointer may have gone
    // up unnoticed. Such a drag is ended here, before MoveObject runs.
    if (isDragging && !engine::Input::PrimaryPointer().held) CancelDrag();
    MoveObject();
}

void HideAndSeekHandler::MoveObject() {
    Common::MoveSingleTool(
        stepCamera(), componentsLayer, isDragging, selectedGameObject,
        {.pick =
             [this](engine::GameObject&) {
                 Common::PlayGameplaySfx(AudioSources::gameplaySounds, "pickTourch");
                 if (lightObject) lightObject->SetActive(true);
                 // Starts the stillness test from the press point, not from where the previous
                 // drag ended.
                 lastMousePosition = engine::Vector3(engine::Input::PrimaryPointer().position, 0.0f);
                 return true;
             },
         .pointer =
             [this] {
                 const engine::Vector3 now(engine::Input::PrimaryPointer().position, 0.0f);
                 if (glm::distance(now, lastMousePosition) <= stationaryThreshold) {
                     stationaryTime += engine::Time::deltaTime();
                     // With the default values, one second of frames that each move at most 0.07
                     // pixels stops the sound. Moving again does not bring it back, since the clip
                     // is played only on a pick.
                     if (stationaryTime >= stationaryDuration) {
                         engine::LogInfo("Stationary phase detected");
                         Common::StopGameplaySfx(AudioSources::gameplaySounds);
                         stationaryTime = 0.0f;
                     }
                 } else {
                     stationaryTime = 0.0f;
                 }
                 lastMousePosition = now;
                 return MousePos();
             },
         .moved = {},
         .release =
             [this](engine::GameObject&) {
                 if (lightObject) lightObject->SetActive(false);
                 Common::StopGameplaySfx(AudioSources::gameplaySounds);
                 selectedGameObject.reset();
             }});
}

engine::Vector3 HideAndSeekHandler::MousePos() const {
    const engine::Camera* camera = stepCamera();
    engine::Vector3 p = Common::PrimaryPointerWorld(camera);
    // Takes the torch's own depth, so dragging moves it in x and y only.
    if (const engine::GameObject* torch = selectedGameObject.get()) p.z = torch->transform()->position().z;
    // Raises a low pointer to the banner floor: with a floor of -3, a pointer at y -4 gives -3.
    // Without a camera there is no limit.
    if (camera) p.y = std::max(p.y, Common::BannerFloor(*camera, GetSelectedObjectHalfHeight()));
    return p;
}

float HideAndSeekHandler::GetSelectedObjectHalfHeight() const {
    return Common::TallestRendererHalfHeight(selectedGameObject.get());
}

// Ends a drag from outside MoveSingleTool, so beyond the steps of the release callback it clears
// isDragging and the stillness timer itself.
void HideAndSeekHandler::CancelDrag() {
    if (lightObject) lightObject->SetActive(false);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    selectedGameObject.reset();
    isDragging = false;
    stationaryTime = 0.0f;
}

void HideAndSeekHandler::OnApplicationPause(bool paused) {
    if (paused && isDragging) CancelDrag();
}

void HideAndSeekHandler::OnApplicationFocus(bool focused) {
    if (!focused && isDragging) CancelDrag();
}

}  // namespace Velmora::Trickset::HideAndSeek
