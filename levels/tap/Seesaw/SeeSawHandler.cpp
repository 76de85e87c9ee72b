/*
 * Lets taps on two children tip a plank from side to side, faster each time, until it rocks by
 * itself. Update finds the tapped child and starts SeeSawPlay, which ignores a repeat of the same
 * child, swings the plank and shortens swingValue. Once that value is low enough, the same routine
 * shuts input off, waits for the swing, starts the endless rocking and raises the completion
 * events. seesawTween holds whichever motion is current, so it is killed before another one
 * starts.
 */
#include "levels/tap/Seesaw/SeeSawHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Seesaw {

namespace {

constexpr float kTilt = 20.0f;         // degrees
constexpr float kSwingStep = 0.5f;     // seconds off each swing
constexpr float kShrinkFrom = 0.34f;   // seconds: the swing time falls only from here up
constexpr float kLastSwing = 0.25f;    // seconds: at or below, the swing is the last
constexpr float kRockSeconds = 0.75f;  // each way
constexpr float kCompleteWait = 1.5f;
constexpr float kSwingWaitMargin = 0.5f;  // seconds past its length a finished swing is waited for

}  // namespace

bool SwingSequenceEnds(float swingValue) {
    while (swingValue >= kShrinkFrom) swingValue -= kSwingStep;
    return swingValue <= kLastSwing;
}

void SeeSawHandler::Describe(engine::Schema<SeeSawHandler>& s) {
    using C = SeeSawHandler;
    s.Base<engine::Behaviour>();
    s.Field("seesawswing", &C::seesawswing);
    s.Field("boy1", &C::boy1);
    s.Field("boy2", &C::boy2);
    s.Field("isBoy1", &C::isBoy1);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("swingValue", &C::swingValue);
}

engine::Camera* SeeSawHandler::stepCamera() const { return Common::StepCamera(); }

void SeeSawHandler::Start() {
    const char* level = gameObject()->name.c_str();
    if (!seesawswing) engine::LogError("SeeSawHandler on '{}': seesawswing is not set; the plank cannot swing", level);
    if (!SwingSequenceEnds(swingValue))
        engine::LogError("SeeSawHandler on '{}': swingValue {} settles between {} and {} s and never reaches the last "
                         "swing; the swing that lands there is taken as the last",
                         level, swingValue, kLastSwing, kShrinkFrom);
}

void SeeSawHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    engine::GameObject* child = hit ? hit->gameObject() : nullptr;
    // The null test comes first because an unset boy1 or boy2 would otherwise equal a tap that hit
    // nothing.
    if (!child || (child != boy1.get() && child != boy2.get())) return;
    engine::LogInfo("{}", child->name);
    // SeeSawPlay compares the new tilt with the previous child, so isBoy1 may change only after
    // the routine has made that test; written earlier, every tap would look like a repeat.
    StartCoroutine(SeeSawPlay(child == boy1.get() ? kTilt : -kTilt));
    isBoy1 = child == boy1.get();
}

engine::Routine SeeSawHandler::SeeSawPlay(float value) {
    if ((value > 0.0f) == isBoy1) co_return;  // the same child again
    seesawTween.Kill();
    engine::Haptics::Play(engine::HapticType::Medium);
    // Kept before swingValue falls, because this swing still runs at the old time: from 1.5 the
    // swings last 1.5, 1.0 and 0.5 s, and the third tap is the last.
    const float seconds = swingValue;
    if (seesawswing)
        seesawTween = engine::tweens::Rotate(seesawswing->transform(), {0.0f, 0.0f, value}, seconds)
                          .SetEase(engine::Ease::OutQuad)
                          .SetLink(seesawswing.get());
    if (swingValue >= kShrinkFrom) swingValue -= kSwingStep;
    // Below kShrinkFrom the time no longer falls: a start value the load check reported would
    // stop there for good, so that swing is taken as the last too.
    if (swingValue > kLastSwing && swingValue >= kShrinkFrom) co_return;
    engine::LogInfo("LevelCompleted");
    // Closed before the wait, so that no further tap cuts the last swing short.
    GameBase::isInputDisabled = true;
    // The deadline keeps the ending from hanging if the tween stays active; with no plank set
    // there is no tween, and the wait ends at once.
    const float until = engine::Time::time() + seconds + kSwingWaitMargin;
    co_await engine::WaitUntil([this, until] { return !seesawTween.IsActive() || engine::Time::time() > until; });
    seesawTween.Kill();
    // Starts from the tilt just reached and heads for the opposite one, so the plank does not
    // jump; the loop has no end of its own.
    if (seesawswing)
        seesawTween = engine::tweens::Rotate(seesawswing->transform(), {0.0f, 0.0f, -value}, kRockSeconds)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetLink(seesawswing.get());
    EventsManager::onDisableUI();
    // The completion therefore comes one swing plus 1.5 s after the last tap, such as 0.5 + 1.5 =
    // 2.0 s.
    co_await engine::WaitForSeconds(kCompleteWait);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::Seesaw
