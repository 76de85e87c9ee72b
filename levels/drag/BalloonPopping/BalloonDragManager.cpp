/*
 * Drags a pin and completes the level after three pops. Each ungated Update runs the shared
 * single-tool drag, whose pick callback records the pin's place and rotation and whose release
 * callback restores them. Balloons report separately through CheckPoppedBallons, so a pop counts
 * without waiting for the pin's release; the last one starts the delayed completion.
 */
#include "levels/drag/BalloonPopping/BalloonDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BalloonPopping {

namespace {
const engine::Vector3 kPickTilt{0.0f, 0.0f, 20.0f};  // degrees, world
constexpr float kTiltSeconds = 0.25f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kCompletionWait = 1.0f;
}  // namespace

void BalloonDragManager::Start() {
    if (!stepCamera) stepCamera = Common::StepCamera();
}

void BalloonDragManager::Update() {
    // While gated, MoveObject is not called at all, so the drag neither moves nor releases the pin
    // in those frames.
    if (Common::InputHeldOrOverUI()) return;
    MoveObject();
}

void BalloonDragManager::MoveObject() {
    Common::MoveSingleTool(stepCamera.get(), componentsLayer, isDragging, selectedGameObject,
                           {.pick =
                                [this](engine::GameObject& hit) {
                                    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds,
                                                            SoundFxName(SoundFx::pick));
                                    engine::Transform* t = hit.transform();
                                    // Place and angles are read before the tilt starts, so
                                    // originalRotation does not include the tilt this pick is
                                    // about to add.
                                    lastPosition = engine::Vector2(t->localPosition());
                                    originalRotation = t->eulerAngles();
                                    engine::tweens::Rotate(t, kPickTilt, kTiltSeconds);
                                    return true;
                                },
                            .pointer = [this] { return MousePos(); },
                            .release = [this](engine::GameObject& pin) {
                                if (auto* renderer = pin.GetComponent<engine::SpriteRenderer>())
                                    renderer->sortingLayerName = lastLayerName;
                                engine::tweens::Rotate(pin.transform(), originalRotation, kReturnSeconds);
                                // Only x and y were stored, so the pin returns to local z 0:
                                // picked at local (1, 2), it ends at (1, 2, 0).
                                engine::tweens::LocalMove(pin.transform(), engine::Vector3(lastPosition, 0.0f),
                                                          kReturnSeconds);
                                selectedGameObject.reset();
                            }});
}

engine::Vector3 BalloonDragManager::MousePos() const { return Common::PrimaryPointerWorld(stepCamera.get()); }

void BalloonDragManager::CheckPoppedBallons() {
    ++counter;
    engine::Haptics::Play(engine::HapticType::Medium);
    // Equality rather than >= lets the routine start just once: pops 1 and 2 only count, 3
    // completes, and a later call would pass it by.
    if (counter == kBalloons) {
        GameBase::isInputDisabled = true;
        StartCoroutine(LevelCompleteRoutine());
    }
}

engine::Routine BalloonDragManager::LevelCompleteRoutine() {
    EventsManager::onDisableUI();
    // The UI is disabled before the wait and completion raised after it, leaving 1 s in which the
    // last balloon's 0.3 s effect can run out.
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void BalloonDragManager::Describe(engine::Schema<BalloonDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isDragging", &BalloonDragManager::isDragging);
    s.Field("selectedGameObject", &BalloonDragManager::selectedGameObject);
    s.Field("lastPosition", &BalloonDragManager::lastPosition);
    s.Field("originalRotation", &BalloonDragManager::originalRotation);
    s.Field("counter", &BalloonDragManager::counter);
    s.Field("lastLayerName", &BalloonDragManager::lastLayerName);
    s.Field("componentsLayer", &BalloonDragManager::componentsLayer);
    s.Field("stepCamera", &BalloonDragManager::stepCamera);
}

}  // namespace Velmora::Trickset::BalloonPopping
