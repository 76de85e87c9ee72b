// Tween components: what each plays on enable, pop-ins replayed from the start, leftover tweens,
// delays and loops, the anchored position of interface elements, the behaviour registry and the
// reverse play in the parent's space.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/tweening/RectTweener.h"
#include "framework/tweening/TransformTweener.h"
#include "framework/tweening/TransformTweenerLocal.h"
#include "framework/tweening/TweeningTypes.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Velmora::TransformTweenerLocal;

// Compares by straight-line distance, so one tolerance covers the whole vector. The default suits
// values at rest. Checks in mid-play pass 0.05, because the value there depends on where the last
// frame fell: at 2 units per second that allows 0.025 s.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

/// Counts the raises of scene events; shared with the listeners, which outlive the test body
/// (objects still raise onDisable while the engine is torn down).
struct Counter {
    std::shared_ptr<int> raised = std::make_shared<int>(0);
    void Listen(engine::SceneEvent& e) {
        // Captures the pointer by value, so the number stays alive as long as any listener holds
        // it, even after the Counter is gone. One Counter may listen to several events and then
        // gives their sum.
        e.AddListener([n = raised] { ++*n; });
    }
    int count() const { return *raised; }
};

class TweeningTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterTweeningTypes();
    }
    /// A component on a new inactive object, so its fields can be set before it is enabled.
    template <typename T> T* Make(const char* name, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Must come before AddComponent: a component added to an active object would be enabled at
        // once and play with its default fields. Tests set the fields and then call
        // SetActive(true), which starts the play.
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

// ---- TransformTweener ----

struct PlayCase {
    const char* what;
    TweenType type;
    Vector3 initial, target;
    // Reads the value in the space the tween type works in: world for the position, the parent's
    // space for rotation and scale.
    std::function<Vector3(engine::Transform*)> read;
};

class TransformTweenerPlays : public TweeningTest, public ::testing::WithParamInterface<PlayCase> {};

// Runs one enable through its stages: the event, the initial value, still playing at half time,
// then the target and a single completion.
TEST_P(TransformTweenerPlays, EachEnableSetsTheInitialValueAndTweensToTheTarget) {
    const PlayCase& c = GetParam();
    GameObject* parent = GameObject::Create("Parent");
    // A moved and scaled parent keeps world and local positions apart. World (1, 2, 0) is local
    // (-2, 1, 0) here, so a tween that wrote the local position instead would be read as (7, 4, 0)
    // and fail.
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* tweener = Make<TransformTweener>("Thing", parent->transform());
    engine::Transform* t = tweener->transform();
    // Differs from the initial scale of 0 in the LocalScale case, so the listener below can tell
    // whether onEnable came before or after the initial value was written.
    t->SetLocalScale({3, 3, 3});
    tweener->tweenType = c.type;
    tweener->initialVector = c.initial;
    tweener->targetVector = c.target;
    tweener->duration = 0.5f;
    Counter enabled, completed;
    // Held by a shared pointer for the same reason as the number in Counter: the listener may
    // outlive this test body.
    auto scaleSeenOnEnable = std::make_shared<Vector3>(0.0f);
    enabled.Listen(tweener->onEnable);
    tweener->onEnable.AddListener([seen = scaleSeenOnEnable, t] { *seen = t->localScale(); });
    completed.Listen(tweener->onComplete);

    tweener->gameObject()->SetActive(true);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(*scaleSeenOnEnable, Vector3(3, 3, 3));  // raised before anything is set
    // The test leaves this field alone, so it is the tweener that has filled it in with its own
    // transform by the end of enabling.
    EXPECT_EQ(tweener->worldObjectTransform.get(), t);
    // No frame has run since SetActive, so the initial value has to be written during enabling
    // itself, not by the first update of the tween.
    ExpectNear(c.read(t), c.initial, "at enable");
    Run(0.25f);
    EXPECT_EQ(completed.count(), 0);
    // Brings the total to 0.55 s for a play of 0.5 s; the spare 0.05 s absorbs the rounding of
    // time to whole frames.
    Run(0.3f);
    ExpectNear(c.read(t), c.target, "at the end");
    EXPECT_EQ(completed.count(), 1);
}

// The rotation turns about z alone, from 10 to 80 degrees, which keeps the Euler angles read back
// directly comparable with the ones set.
INSTANTIATE_TEST_SUITE_P(
    Tweening, TransformTweenerPlays,
    ::testing::Values(
        PlayCase{"WorldPosition", TweenType::Position, {1, 2, 0}, {7, -3, 1},
                 [](engine::Transform* t) { return t->position(); }},
        PlayCase{"LocalRotation", TweenType::Rotation, {0, 0, 10}, {0, 0, 80},
                 [](engine::Transform* t) { return t->localEulerAngles(); }},
        PlayCase{"LocalScale", TweenType::Scale, {0, 0, 0}, {1, 2, 1},
                 [](engine::Transform* t) { return t->localScale(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TweeningTest, APopInReplaysFromTheStartWhenReenabledHalfway) {
    auto* tweener = Make<TransformTweener>("Pop");
    tweener->tweenType = TweenType::Scale;
    tweener->initialVector = Vector3(0.0f);
    tweener->targetVector = Vector3(1.0f);
    tweener->duration = 0.5f;
    tweener->easeType = engine::Ease::OutBack;
    Counter enabled, completed, disabled;
    enabled.Listen(tweener->onEnable);
    completed.Listen(tweener->onComplete);
    disabled.Listen(tweener->onDisable);
    engine::Transform* t = tweener->transform();

    tweener->gameObject()->SetActive(true);
    Run(0.25f);
    // OutBack covers most of the way early and overshoots before settling, so half the time
    // already gives more than half the scale.
    EXPECT_GT(t->localScale().x, 0.5f);
    tweener->gameObject()->SetActive(false);
    const Vector3 frozen = t->localScale();
    Run(0.5f);
    // Exact equality is meant: after the kill not even a small write may reach the scale.
    EXPECT_EQ(t->localScale(), frozen);  // the disable killed it
    tweener->gameObject()->SetActive(true);
    // The replay starts from initialVector, not from the frozen scale, and again before any frame
    // has run.
    EXPECT_EQ(t->localScale(), Vector3(0.0f));
    Run(0.55f);
    ExpectNear(t->localScale(), Vector3(1.0f), "popped in");
    EXPECT_EQ(enabled.count(), 2);
    // Read while the object is still on. Teardown raises onDisable once more, but after this
    // check.
    EXPECT_EQ(disabled.count(), 1);
    EXPECT_EQ(completed.count(), 1);  // the killed first play never completes
}

TEST_F(TweeningTest, EnablingKillsLeftoverTweensOnTheTransformOnlyForTheWorldTweeners) {
    auto* world = Make<TransformTweener>("World");
    auto* local = Make<TransformTweenerLocal>("Local");
    int leftoversCompleted = 0;
    for (engine::Component* c : {static_cast<engine::Component*>(world), static_cast<engine::Component*>(local)}) {
        // Started while the object is still off, so the tween is already on the transform when the
        // tweener is enabled. At 0.5 s it has ample time to complete within the 1.2 s run if it is
        // not killed.
        engine::tweens::LocalMoveY(c->transform(), 4.0f, 0.5f).OnComplete([&] { ++leftoversCompleted; });
        c->gameObject()->SetActive(true);  // both play Position (1, 1, 1) -> (1, 1, 1)
    }
    Run(1.2f);
    EXPECT_EQ(leftoversCompleted, 1);  // only the local tweener's leftover survived
}

TEST_F(TweeningTest, DelayHoldsTheInitialValueAndEndlessLoopsNeverComplete) {
    auto* tweener = Make<TransformTweener>("Bob");
    tweener->initialVector = Vector3(0.0f);
    tweener->targetVector = Vector3(0, 2, 0);
    tweener->delay = 0.5f;
    tweener->loop = true;
    tweener->loopType = engine::LoopType::Yoyo;
    // Linear easing makes the halfway value predictable: half the time of a leg is half the
    // distance.
    tweener->easeType = engine::Ease::Linear;
    Counter completed;
    completed.Listen(tweener->onComplete);
    tweener->gameObject()->SetActive(true);
    // Still inside the 0.5 s delay, so the position must equal the initial value exactly.
    Run(0.4f);
    EXPECT_EQ(tweener->transform()->position(), Vector3(0.0f));
    // 2.0 s have passed in all, 0.5 s of them delay. The first leg takes 1 s from y = 0 to 2, and
    // half of the second brings it back to y = 1.
    Run(1.6f);  // 1.5 s into the loops: half way back
    ExpectNear(tweener->transform()->position(), Vector3(0, 1, 0), "half way back", 0.05f);
    Run(5.0f);
    EXPECT_EQ(completed.count(), 0);
}

// ---- RectTweener ----

TEST_F(TweeningTest, RectPositionPlaysTheAnchoredPositionAndIgnoresZ) {
    GameObject* go = GameObject::Create("Card");
    go->SetActive(false);
    // Built by hand instead of with Make, so that the RectTransform is already in place when the
    // tweener is added and enabled.
    auto* rect = go->AddComponent<engine::RectTransform>();
    // This depth differs from the z of both vectors, 99 and -5, so a tween that passed either of
    // them on would show in the last check.
    go->transform()->SetLocalPosition({0, 0, 3});
    auto* tweener = go->AddComponent<RectTweener>();
    tweener->initialVector = Vector3(10, 20, 99);
    tweener->targetVector = Vector3(30, 40, -5);
    tweener->duration = 0.5f;
    go->SetActive(true);
    EXPECT_EQ(tweener->rectTransform.get(), rect);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    Run(0.6f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(go->transform()->localPosition().z, 3.0f);
}

TEST_F(TweeningTest, RectScaleAndAMissingRectTransform) {
    GameObject* go = GameObject::Create("Badge");
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* tweener = go->AddComponent<RectTweener>();
    tweener->tweenType = TweenType::Scale;
    tweener->initialVector = Vector3(0.0f);
    tweener->targetVector = Vector3(2.0f);
    tweener->duration = 0.25f;
    go->SetActive(true);
    Run(0.3f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f));

    // Opened after the scale play, so that the error count below covers the object without a
    // RectTransform alone.
    engine::LogCapture log;
    auto* bare = Make<RectTweener>("Bare");
    Counter enabled;
    enabled.Listen(bare->onEnable);
    bare->gameObject()->SetActive(true);
    // Lets frames pass before counting: the missing RectTransform is to be reported once, not
    // again on each update. The enable event is raised all the same.
    Run(0.1f);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no RectTransform", engine::LogLevel::Error));
}

// ---- values outside the enumeration ----

TEST_F(TweeningTest, AnUnknownTweenTypeTweensNothing) {
    engine::LogCapture log;
    const auto unknown = static_cast<TweenType>(7);
    auto* world = Make<TransformTweener>("World");
    world->tweenType = unknown;
    // Neither the untouched position (0) nor the untouched scale (1) equals 5, so writing the
    // initial value to either would be noticed.
    world->initialVector = Vector3(5.0f);
    GameObject* rectObject = GameObject::Create("Rect");
    rectObject->SetActive(false);
    rectObject->AddComponent<engine::RectTransform>();
    auto* rect = rectObject->AddComponent<RectTweener>();
    rect->tweenType = unknown;
    rect->initialVector = Vector3(5.0f);
    auto* local = Make<TransformTweenerLocal>("Local");
    local->tweenType = unknown;
    local->initialVector = Vector3(5.0f);
    // One counter serves all three tweeners, hence the expected sum of 3: an unknown type does not
    // hold back onEnable.
    Counter enabled;
    enabled.Listen(world->onEnable);
    enabled.Listen(rect->onEnable);
    enabled.Listen(local->onEnable);

    for (engine::Component* c : {static_cast<engine::Component*>(world), static_cast<engine::Component*>(rect),
                                 static_cast<engine::Component*>(local)})
        c->gameObject()->SetActive(true);
    Run(1.5f);
    EXPECT_EQ(enabled.count(), 3);
    for (engine::Component* c : {static_cast<engine::Component*>(world), static_cast<engine::Component*>(rect),
                                 static_cast<engine::Component*>(local)}) {
        EXPECT_EQ(c->transform()->localPosition(), Vector3(0.0f)) << c->name();
        EXPECT_EQ(c->transform()->localScale(), Vector3(1.0f)) << c->name();
    }
    // Three tweeners meet the unknown type but a single error is logged, the one about a missing
    // registration; the others skip it silently.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("No tween behavior registered for 7.", engine::LogLevel::Error));
}

// ---- TransformTweenerLocal ----

struct LoopCase {
    const char* what;
    bool loop;
    // With loop set, -1 repeats without end and a positive number is the count of legs. Without
    // loop it has no effect.
    int loopCount;
    float seconds;
    // How often onComplete is raised within `seconds`; a finished series of loops counts once, not
    // once per leg.
    int completes;
};

class LocalLoops : public TweeningTest, public ::testing::WithParamInterface<LoopCase> {};

// The duration stays at its default, and the times in the cases rest on a leg of 1 s.
TEST_P(LocalLoops, TheLoopCountCountsOnlyWithLoopSet) {
    const LoopCase& c = GetParam();
    auto* tweener = Make<TransformTweenerLocal>("Pulse");
    tweener->tweenType = TweenType::Scale;
    tweener->initialVector = Vector3(1.0f);
    tweener->targetVector = Vector3(1.5f);
    tweener->loop = c.loop;
    tweener->loopCount = c.loopCount;
    tweener->loopType = engine::LoopType::Yoyo;
    Counter completed;
    completed.Listen(tweener->onComplete);
    tweener->gameObject()->SetActive(true);
    Run(c.seconds);
    EXPECT_EQ(completed.count(), c.completes);
}

// The last two cases close in on the end of two legs at 2.0 s: nothing is raised by 1.9 s, and one
// completion by 2.1 s.
INSTANTIATE_TEST_SUITE_P(Tweening, LocalLoops,
                         ::testing::Values(LoopCase{"OnceWithoutLoop", false, -1, 1.1f, 1},
                                           LoopCase{"OnceWhateverTheCount", false, 3, 3.5f, 1},
                                           LoopCase{"EndlessNeverCompletes", true, -1, 6.0f, 0},
                                           LoopCase{"TwoLoopsNotYet", true, 2, 1.9f, 0},
                                           LoopCase{"TwoLoopsDone", true, 2, 2.1f, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TweeningTest, LocalPlaysBothWaysInTheParentsSpace) {
    GameObject* parent = GameObject::Create("Parent");
    // Offset, scale and turn together make local and world coordinates disagree in every respect,
    // so a play in world space could not end at local (1, 2, 0).
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* tweener = Make<TransformTweenerLocal>("Child", parent->transform());
    tweener->initialVector = Vector3(0, 0, 0);
    tweener->targetVector = Vector3(1, 2, 0);
    tweener->duration = 0.5f;
    tweener->easeType = engine::Ease::Linear;
    engine::Transform* t = tweener->transform();
    tweener->gameObject()->SetActive(true);
    EXPECT_EQ(t->localPosition(), Vector3(0.0f));
    Run(0.55f);
    ExpectNear(t->localPosition(), Vector3(1, 2, 0), "played to the target");

    // Plays back over the duration rather than jumping: the position is unchanged right after the
    // call, and 0.25 s of 0.5 s later it is at half of (1, 2, 0).
    tweener->ResetToInitial();
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
    Run(0.25f);
    ExpectNear(t->localPosition(), Vector3(0.5f, 1, 0), "half way back", 0.05f);
    ExpectNear(t->position(), parent->transform()->TransformPoint(t->localPosition()), "in the parent's space");
    Run(0.3f);
    ExpectNear(t->localPosition(), Vector3(0.0f), "back at the initial value");
    ExpectNear(t->position(), Vector3(10, 0, 0), "the parent's origin");

    tweener->gameObject()->SetActive(false);
    // No frame runs after this call, so the check covers its immediate effect: the child stays
    // where the reverse play left it.
    tweener->ResetToTarget();  // callable from scene events even while the object is off
    EXPECT_EQ(t->localPosition(), Vector3(0.0f));
}

TEST_F(TweeningTest, LocalRotationAndScaleBehavioursAndTheDisableKill) {
    auto* turn = Make<TransformTweenerLocal>("Turn");
    turn->tweenType = TweenType::Rotation;
    turn->initialVector = Vector3(0, 0, 0);
    turn->targetVector = Vector3(0, 0, 90);
    turn->duration = 0.5f;
    Counter disabled, completed;
    disabled.Listen(turn->onDisable);
    completed.Listen(turn->onComplete);
    turn->gameObject()->SetActive(true);
    Run(0.55f);
    // Compared with a tolerance, as the angle is read back from a rotation and may carry rounding.
    EXPECT_NEAR(turn->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(completed.count(), 1);

    turn->ResetToInitial();
    EXPECT_NEAR(turn->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // Stops 0.2 s into a reverse play of 0.5 s, so the disable catches the turn between 90 and 0
    // degrees.
    Run(0.2f);
    turn->gameObject()->SetActive(false);
    const float frozen = turn->transform()->localEulerAngles().z;
    Run(0.5f);
    EXPECT_EQ(turn->transform()->localEulerAngles().z, frozen);
    EXPECT_EQ(disabled.count(), 1);
    // The 1 is from the forward play; the reverse play killed on the way adds no completion.
    EXPECT_EQ(completed.count(), 1);
}

}  // namespace
