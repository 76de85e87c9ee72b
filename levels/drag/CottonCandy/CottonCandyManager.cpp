/*
 * Runs a stick that moves only up and down and dips one candy after another into water.
 * Common::MoveSingleTool drives the drag through callbacks: the held stick follows MousePos,
 * CheckDistance notes whether it is deep enough, and the release either springs it back up or
 * starts onActivityCompleted. That coroutine dissolves the current candy, then brings the stick
 * back with the next one or ends the level. cottonCounter ties it together, as it indexes both the
 * candies and the water pictures.
 */
#include "levels/drag/CottonCandy/CottonCandyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CottonCandy {

namespace {
constexpr auto kChannel = Velmora::Core::AudioSources::gameplaySounds;
constexpr float kSpringSeconds = 0.25f;
constexpr engine::Vector3 kSunkCandy{0.7f, -4.5f, 0.0f};  // the candy's local point under the water
constexpr float kSinkSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCompletionWait = 1.0f;
constexpr float kStickOut = 15.0f;                         // world units to the left, off the screen
constexpr engine::Vector3 kStickEntry{12.0f, 5.0f, 0.0f};  // off the screen on the right
constexpr engine::Vector3 kStickHome{0.0f, 5.0f, 0.0f};
constexpr float kSlideSeconds = 0.25f;
constexpr float kOutWait = 0.5f;  // the stick is off the screen by then
}  // namespace

engine::Camera* CottonCandyManager::stepCamera() const { return Common::StepCamera(); }

void CottonCandyManager::Start() {
    // The counter is also a scene field, so a value stored there is discarded.
    cottonCounter = 0;
    CheckCandies();
}

// Only reports; the level still runs. With 2 candies and 3 water pictures, the third dip fades in
// its water with no candy to sink. Spare candies are not reported, since the water pictures set
// the number of dips.
void CottonCandyManager::CheckCandies() const {
    if (cottonCandy.size() < desolvedWater.size())
        engine::LogError("{}: CottonCandyManager.cottonCandy holds {} candies, fewer than the {} desolvedWater pictures",
                         gameObject()->name, cottonCandy.size(), desolvedWater.size());
}

// Gives null for an index past the end as well as for an empty reference, so callers test the
// result and need no range check.
engine::SpriteRenderer* CottonCandyManager::Candy(int index) const {
    return index >= 0 && index < static_cast<int>(cottonCandy.size()) ? cottonCandy[index].get() : nullptr;
}

void CottonCandyManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void CottonCandyManager::MoveObject() {
    const engine::Camera* camera = stepCamera();
    if (!camera) return;  // without the gameplay controller there is no pointer to convert
    Common::MoveSingleTool(camera, componentsLayer, isDragging, selectedGameObject,
                           {.pick =
                                [this](engine::GameObject& hit) {
                                    // Haptic travel is measured from where the stick is picked up,
                                    // not from where the last drag ended.
                                    previousMovePosition = hit.transform()->position();
                                    Common::PlayGameplaySfx(kChannel, "candyClick");
                                    return true;
                                },
                            .pointer =
                                [this] {
                                    StillnessCheck();
                                    return MousePos();
                                },
                            .moved = [this](engine::GameObject&) { CheckDistance(); },
                            .release = [this](engine::GameObject& released) {
                                if (isMoveBack) {
                                    // The selection is kept on this path, because the coroutine
                                    // slides that same object out and clears it at the end. The
                                    // coroutine also begins by waiting a frame.
                                    StartCoroutine(onActivityCompleted());
                                    GameBase::isInputDisabled = true;
                                    return;
                                }
                                Common::StopGameplaySfx(kChannel);
                                // Here maxX is a height, the top of the stick's range as in
                                // MousePos.
                                engine::tweens::MoveY(released.transform(), maxX, kSpringSeconds);
                                selectedGameObject.reset();
                            }});
}

// Silences the sound once the pointer has rested for stationaryDuration. With a duration of 0.5 s
// and frames of 0.125 s, the fourth still frame stops it. Any step above the threshold restarts
// the count.
void CottonCandyManager::StillnessCheck() {
    const engine::Vector3 screen(engine::Input::PrimaryPointer().position, 0.0f);
    if (glm::distance(screen, lastMousePosition) <= stationaryThreshold) {
        stationaryTime += engine::Time::deltaTime();
        if (stationaryTime >= stationaryDuration) {
            Common::StopGameplaySfx(kChannel);
            stationaryTime = 0.0f;
        }
    } else {
        stationaryTime = 0.0f;
    }
    // Stored on every call, so the threshold applies to a single step: a slow drift counts as
    // still however far it goes in total.
    lastMousePosition = screen;
}

// Needs a selected object. The pointer supplies only the height; x stays the stick's own and depth
// comes from this manager.
engine::Vector3 CottonCandyManager::MousePos() {
    const float y = Common::PrimaryPointerWorld(stepCamera()).y;
    const engine::Vector3 current = selectedGameObject->transform()->position();
    // Travel is that of the stick, not the pointer. With movementThreshold 0.5 there is a pulse
    // after at least 1.5 units, and the next one is measured from there.
    if (glm::distance(current, previousMovePosition) >= movementThreshold + 1.0f) {
        engine::Haptics::Play(engine::HapticType::Soft);
        previousMovePosition = current;
    }
    // minX and maxX limit the height. The inner max keeps the bounds in order, which std::clamp
    // requires: with minX 2 and maxX 1, y is held at 2.
    return {current.x, std::clamp(y, minX, std::max(minX, maxX)), transform()->position().z};
}

void CottonCandyManager::CheckDistance() {
    if (!selectedGameObject || !activeRenderer) return;
    const engine::Vector2 a(selectedGameObject->transform()->position());
    const engine::Vector2 b(activeRenderer->transform()->position());
    // Assigned both ways, so pulling the stick out of the water again before letting go cancels
    // the dip.
    isMoveBack = glm::distance(a, b) < kDipDistance;
}

// One dip from release to the next candy, about 1.5 s: 0.5 for the fade, 0.25 of pause, 0.5 for
// the way out and 0.25 for the way in.
engine::Routine CottonCandyManager::onActivityCompleted() {
    co_await engine::NextFrame();
    Common::StopGameplaySfx(kChannel);
    Common::PlayGameplaySfx(kChannel, "candyDip");
    if (engine::SpriteRenderer* candy = Candy(cottonCounter)) {
        engine::tweens::LocalMove(candy->transform(), kSunkCandy, kSinkSeconds);
        engine::tweens::Fade(candy, 0.0f, kFadeSeconds);
    }
    if (cottonCounter < static_cast<int>(desolvedWater.size()))
        if (engine::SpriteRenderer* water = desolvedWater[cottonCounter].get())
            engine::tweens::Fade(water, 1.0f, kFadeSeconds);
    // From here the counter means the next candy. With three water pictures, the first dip takes
    // it from 0 to 1 and play goes on; the third takes it from 2 to 3, which equals the size and
    // ends the level.
    ++cottonCounter;
    co_await engine::WaitForSeconds(kFadeSeconds);
    if (cottonCounter == static_cast<int>(desolvedWater.size())) {
        EventsManager::onDisableUI();
        co_await engine::WaitForSeconds(kCompletionWait);
        EventsManager::onLevelComplete();
        // Leaves input disabled, unlike the path below.
        co_return;
    }
    co_await engine::WaitForSeconds(kSlideSeconds);
    engine::GameObject* stick = selectedGameObject.get();
    if (stick) {
        Common::StopGameplaySfx(kChannel);
        engine::Transform* t = stick->transform();
        engine::tweens::LocalMoveX(t, t->localPosition().x - kStickOut, kSlideSeconds);
    }
    // Twice as long as the slide, so that tween is over before the position is set directly and
    // cannot pull the stick back.
    co_await engine::WaitForSeconds(kOutWait);
    if (stick) {
        stick->transform()->SetLocalPosition(kStickEntry);
        // Switched on while the stick is at its entry point, before it slides in.
        if (engine::SpriteRenderer* next = Candy(cottonCounter)) next->gameObject()->SetActive(true);
        engine::tweens::LocalMove(stick->transform(), kStickHome, kSlideSeconds);
    }
    // Input returns only after the stick has reached home, so a new drag cannot compete with the
    // slide.
    co_await engine::WaitForSeconds(kSlideSeconds);
    selectedGameObject.reset();
    GameBase::isInputDisabled = false;
}

void CottonCandyManager::Describe(engine::Schema<CottonCandyManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &CottonCandyManager::activeRenderer);
    s.Field("isDragging", &CottonCandyManager::isDragging);
    s.Field("selectedGameObject", &CottonCandyManager::selectedGameObject);
    s.Field("cottonCounter", &CottonCandyManager::cottonCounter);
    s.Field("isMoveBack", &CottonCandyManager::isMoveBack);
    s.Field("componentsLayer", &CottonCandyManager::componentsLayer);
    s.Field("cottonCandy", &CottonCandyManager::cottonCandy);
    s.Field("desolvedWater", &CottonCandyManager::desolvedWater);
    s.Field("stationaryThreshold", &CottonCandyManager::stationaryThreshold);
    s.Field("stationaryTime", &CottonCandyManager::stationaryTime);
    s.Field("stationaryDuration", &CottonCandyManager::stationaryDuration);
    s.Field("lastMousePosition", &CottonCandyManager::lastMousePosition);
    s.Field("minX", &CottonCandyManager::minX);
    s.Field("maxX", &CottonCandyManager::maxX);
    s.Field("previousMovePosition", &CottonCandyManager::previousMovePosition);
    s.Field("movementThreshold", &CottonCandyManager::movementThreshold);
}

}  // namespace Velmora::Trickset::CottonCandy
