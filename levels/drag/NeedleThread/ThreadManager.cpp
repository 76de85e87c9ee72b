/*
 * Drives the thread level. Update passes the pointer to the shared drag helper, while
 * ThreadCollision's trigger callbacks write the static isPlacable, which decides both the drawing
 * order during the drag and the outcome of the release. On the eye, input is disabled and
 * PourSprinkle carries the threading through to the completion event; elsewhere the thread is sent
 * back to the position kept at the pick.
 */
#include "levels/drag/NeedleThread/ThreadManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::NeedleThread {

namespace {
constexpr float kReturnSeconds = 0.5f;
constexpr float kMinX = -5.0f;  // world
constexpr float kMaxX = 3.25f;
constexpr int kBehindNeedle = 5;  // sorting orders either side of the needle's
constexpr int kInFront = 10;
const engine::Vector3 kThreaded{2.0f, 3.9f, 0.0f};  // local
constexpr float kThreadSeconds = 0.5f;
constexpr float kCompletionWait = 2.0f;

// Accepts a null object or one without a sprite renderer and then does nothing.
void SetOrder(engine::GameObject* object, int order) {
    if (auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sortingOrder = order;
}
}  // namespace

engine::Camera* ThreadManager::stepCamera() const { return Common::StepCamera(); }

void ThreadManager::Start() {
    // Static: a thread that touched the eye when the last run ended must not thread this one.
    ResetFlags();
}

void ThreadManager::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

void ThreadManager::MoveObject() {
    const bool released = Common::MoveSingleTool(
        stepCamera(), componentsLayer, isDragging, selectedGameObject,
        {.pick = Common::PickKeepingHome(originalPosition),
         .pointer = [this] { return MousePos(); },
         .release = [this](engine::GameObject&) {
             if (isPlacable) {
                 GameBase::isInputDisabled = true;
                 StartCoroutine(PourSprinkle());
             } else {
                 Common::SendHome(selectedGameObject, originalPosition, kReturnSeconds);
             }
         }});
    // Applies while an object is selected, except on the release frame, so the thread moves behind
    // or in front of the needle as soon as the flag changes.
    if (!released && selectedGameObject) SetOrder(selectedGameObject.get(), isPlacable ? kBehindNeedle : kInFront);
}

// Only x is limited: a pointer at (7, 1) gives (3.25, 1), and one at (-6, 1) gives (-5, 1).
engine::Vector3 ThreadManager::MousePos() const {
    engine::Vector3 p = Common::PrimaryPointerWorld(stepCamera());
    p.x = std::clamp(p.x, kMinX, kMaxX);
    return p;
}

// The slide takes 0.5 s of the 2 s wait, so the thread rests in the needle for about 1.5 s before
// the level completes.
engine::Routine ThreadManager::PourSprinkle() {
    EventsManager::onDisableUI();
    SetOrder(selectedGameObject.get(), kBehindNeedle);
    co_await engine::NextFrame();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "threadApply");
    if (engine::GameObject* thread = selectedGameObject.get())
        engine::tweens::LocalMove(thread->transform(), kThreaded, kThreadSeconds);
    ResetFlags();  // threaded: the flag must not carry over
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void ThreadManager::Describe(engine::Schema<ThreadManager>& s) {
    // The flag is static, so it outlives the manager and is not among the fields below; its reset
    // is handed to the session as well as being called in Start.
    AddSessionReset(&ResetFlags);
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &ThreadManager::originalPosition);
    s.Field("componentsLayer", &ThreadManager::componentsLayer);
    s.Field("isDragging", &ThreadManager::isDragging);
    s.Field("selectedGameObject", &ThreadManager::selectedGameObject);
}

}  // namespace Velmora::Trickset::NeedleThread
