/*
 * Runs the arrow-stopping game and its winning scene. A looping tween slides the arrow; a press in
 * Update pauses it and raises issetYValue, and the verdict then comes in as a zone number through
 * SetUpCap or RestartTheTween. A miss resumes that same tween, while a hit starts DisplaceHead, a
 * timed chain of cap tweens, sounds and waits that ends in onLevelComplete. Input is closed for
 * the whole judgement, and after a hit this code does not open it again.
 */
#include "levels/tap/GraduatedKid/HatApplyHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/GraduatedKid/ShakeBehaviour.h"

namespace Velmora::Trickset::GraduatedKid {

namespace {

using Velmora::Core::AudioSources;

constexpr float kArrowTopY = 4.5f;       // local y the arrow slides to and back from
constexpr float kArrowLegSeconds = 0.75f;
constexpr float kMissWait = 1.0f;
const engine::Vector3 kCapOnHead{3.75f, 0.0f, 0.0f};  // the cap's local position on the head
constexpr float kCapOnHeadTurn = -90.0f;               // degrees
constexpr float kCapSeconds = 0.5f;
constexpr float kNodDepth = 0.2f;  // local units down and back
constexpr float kNodSeconds = 0.25f;
constexpr float kHatwearWait = 0.25f;
constexpr float kClapWait = 1.75f;
constexpr float kTossTurn = 45.0f;  // degrees
constexpr float kTossRise = 7.0f;   // local x
constexpr float kTossWait = 0.55f;
constexpr float kAwayDrop = 30.0f;  // local x, back the other way
constexpr float kAwaySeconds = 8.0f;
constexpr float kCompleteWait = 2.0f;

}  // namespace

void HatApplyHandler::Describe(engine::Schema<HatApplyHandler>& s) {
    using C = HatApplyHandler;
    s.Base<engine::Behaviour>();
    s.Field("arrowObj", &C::arrowObj);
    s.Field("kidHeadBone", &C::kidHeadBone);
    s.Field("kidHat", &C::kidHat);
    s.Field("issetYValue", &C::issetYValue);
    s.Field("shakeBehaviour", &C::shakeBehaviour);
}

void HatApplyHandler::Start() {
    if (!kidHeadBone || !kidHat)
        engine::LogError("HatApplyHandler on '{}': kidHeadBone or kidHat is not set; the cap stays where it is",
                         gameObject()->name);
    if (!arrowObj) {
        engine::LogError("HatApplyHandler on '{}': arrowObj is not set; the level cannot complete", gameObject()->name);
        return;
    }
    // One leg takes 0.75 s and Yoyo runs it backwards, so a full round trip lasts 1.5 s; -1
    // repeats it without end.
    arrowTween = engine::tweens::LocalMoveY(arrowObj->transform(), kArrowTopY, kArrowLegSeconds, false)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::Linear)
                     .SetLink(arrowObj.get());
}

void HatApplyHandler::Update() {
    if (Common::InputHeldOrOverUI() || !engine::Input::PrimaryPointer().down) return;
    if (!arrowTween.IsActive()) return;
    issetYValue = true;
    arrowTween.Pause();
}

void HatApplyHandler::SetUpCap(int ArrowType) { StartCoroutine(RestartTheTween(ArrowType)); }

engine::Routine HatApplyHandler::RestartTheTween(int ArrowType) {
    GameBase::isInputDisabled = true;
    co_await engine::NextFrame();
    // Middle is 2; 0, 1 and also any number outside the enum are treated as a miss.
    if (ArrowType != static_cast<int>(arrowPos::Middle)) {
        if (shakeBehaviour) shakeBehaviour->TriggerShake();
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "missClick");
        co_await engine::WaitForSeconds(kMissWait);
        GameBase::isInputDisabled = false;
        // Play carries on from the paused spot, so the slide neither restarts nor jumps.
        arrowTween.Play();
        co_return;
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "correctClick");
    StartCoroutine(DisplaceHead());
}

engine::Routine HatApplyHandler::DisplaceHead() {
    co_await engine::NextFrame();
    // Without a cap the waits and sounds below still run, so the level completes all the same.
    engine::Transform* cap = kidHat ? kidHat->transform() : nullptr;
    if (cap) {
        engine::tweens::LocalMove(cap, kCapOnHead, kCapSeconds).SetEase(engine::Ease::Linear).SetLink(kidHat.get());
        // Move and turn both last 0.5 s, so the end of the turn also marks the landing. The nod
        // starts from the bone's height at that moment: a y of 1.0 goes to 0.8 and back in two
        // legs of 0.25 s, over well before the toss.
        engine::tweens::LocalRotate(cap, {0.0f, 0.0f, kCapOnHeadTurn}, kCapSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(kidHat.get())
            .OnComplete([head = kidHeadBone] {
                if (!head) return;
                engine::Transform* bone = head->transform();
                engine::tweens::LocalMoveY(bone, bone->localPosition().y - kNodDepth, kNodSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetLink(head.get());
            });
    }
    EventsManager::onDisableUI();
    // The four waits add up to the length of the scene: 0.25 + 1.75 + 0.55 + 2.0 = 4.55 s.
    // Solution.cpp checks that sum, so a changed wait needs a changed kTapToComplete.
    co_await engine::WaitForSeconds(kHatwearWait);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "hatwear");
    co_await engine::WaitForSeconds(kClapWait);
    if (cap) {
        if (auto* r = kidHat->GetComponent<engine::SpriteRenderer>()) r->sortingLayerName = "Picked";
        engine::tweens::LocalRotate(cap, {0.0f, 0.0f, kTossTurn}, kCapSeconds).SetEase(engine::Ease::Linear).SetLink(kidHat.get());
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "clapping");
    if (cap)
        engine::tweens::LocalMove(cap, cap->localPosition() + engine::Vector3(kTossRise, 0.0f, 0.0f), kCapSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(kidHat.get());
    // Must outlast the 0.5 s toss, because the next move counts from where the cap is then. From
    // the landing at x 3.75 the toss ends at 10.75, and 30 back from there is -19.25.
    co_await engine::WaitForSeconds(kTossWait);
    if (cap) {
        engine::tweens::LocalRotate(cap, engine::Vector3(0.0f), kCapSeconds).SetEase(engine::Ease::Linear).SetLink(kidHat.get());
        engine::tweens::LocalMove(cap, cap->localPosition() - engine::Vector3(kAwayDrop, 0.0f, 0.0f), kAwaySeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(kidHat.get());
    }
    co_await engine::WaitForSeconds(kCompleteWait);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::GraduatedKid
