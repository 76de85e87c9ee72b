// The animator: default state, trigger / bool / int / exit-time transitions, Play at a normalised
// time, speed, events (order, once per pass, huge steps, arguments, missing receivers), enabling,
// clocks, property and sprite keys, and controllers and clips loaded from data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "tests/render_fx/FxFixture.h"

using namespace engine;
using namespace fxtest;

namespace {

/// Receives animation events by name and records them.
class EventLog : public Behaviour {
public:
    // Tests compare the whole list, so order, repeats and extra calls all count.
    std::vector<std::string> calls;
    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    void Land() { calls.push_back("Land"); }
    // The argument goes into the recorded text, so an event with arg 3 shows up as "Hit3" and a
    // lost argument would be visible.
    void Hit(int n) { calls.push_back(fmt::format("Hit{}", n)); }
    // Changes the object from inside an event callback. It records nothing itself, so an empty
    // list after it means that no later event got through.
    void HideSelf() { gameObject()->SetActive(false); }
    static void Describe(Schema<EventLog>& s) {
        s.Base<Behaviour>();
        // These strings are what the "function" entries of the clips refer to. A method renamed
        // here needs the JSON below changed with it.
        s.Method("A", &EventLog::A);
        s.Method("B", &EventLog::B);
        s.Method("Land", &EventLog::Land);
        s.Method("Hit", &EventLog::Hit);
        s.Method("HideSelf", &EventLog::HideSelf);
    }
};

// Idle lists B (0.75) before A (0.25) on purpose for the order tests, so keep them unsorted. Event
// and key times are multiples of 1/64 s, which whole frames hit exactly. No transition leads to
// Orphan, so a test has to Play it, and Done has no clip at all.
constexpr const char* kController = R"({
  "parameters": [{"name": "playAnim", "type": "Trigger"}, {"name": "walk", "type": "Bool"},
                 {"name": "count", "type": "Int"}, {"name": "level", "type": "Float", "default": 0.5}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true,
                              "events": [{"time": 0.75, "function": "B"}, {"time": 0.25, "function": "A"}]}},
    {"name": "CoinJump", "clip": {"length": 1,
        "curves": [{"path": "Coin", "property": "localPosition.x", "keys": [[0, 0], [1, 4]]},
                   {"path": "Coin", "property": "SpriteRenderer.color.a", "keys": [[0, 1], [1, 0]]},
                   {"path": "Coin", "property": "active", "keys": [[0, 1], [0.75, 0]]}],
        "events": [{"time": 0.5, "function": "Hit", "arg": 3}, {"time": 1, "function": "Land"}]}},
    {"name": "Walk", "clip": {"length": 0.5, "loop": true,
        "curves": [{"path": "Coin", "property": "sprite", "keys": [[0, "white"], [0.25, "shape:circle;r=8"]]}]}},
    {"name": "Done"},
    {"name": "Orphan", "clip": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Nobody"}]}}
  ],
  "transitions": [
    {"from": "Idle", "to": "CoinJump", "conditions": [{"parameter": "playAnim"}]},
    {"from": "CoinJump", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "walk"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}]},
    {"from": "Any", "to": "Done", "conditions": [{"parameter": "count", "mode": "Greater", "threshold": 2}]}
  ]})";

// Builds Stairs, which carries the EventLog and the Animator, with a child whose name must stay
// "Coin" because the curve paths use it. Each test then sets parameters or calls Play, steps
// frames, and reads back the state info, the Coin and the recorded calls.
class AnimatorTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        RegisterComponent<EventLog>("Test.EventLog");
        GameObject* stairs = GameObject::Create("Stairs");
        coin = GameObject::Create("Coin", stairs->transform());
        coinRenderer = coin->AddComponent<SpriteRenderer>();
        events = stairs->AddComponent<EventLog>();
        animator = stairs->AddComponent<Animator>();
        controller = AnimatorController::FromJson(Json::parse(kController), "test.controller.json");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // controller without checking it.
        ASSERT_NE(controller, nullptr);
        animator->SetController(controller);
    }
    // Returns a snapshot by value; call it again after stepping, since an info kept from before
    // does not follow the animator.
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    EventLog* events = nullptr;
    GameObject* coin = nullptr;
    SpriteRenderer* coinRenderer = nullptr;
};

TEST_F(AnimatorTest, TheDefaultStatePlaysFromTheStart) {
    // 32 frames of 1/64 s are 0.5 s, half of Idle's 1 s clip. With the 64 frames further down the
    // total is 96 / 64 = 1.5, which is not wrapped back to 0.5.
    Frames(32);
    const AnimatorStateInfo info = Info();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    Frames(64);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 1.5f) << "a looping state keeps counting passes";
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndIsUsedUp) {
    animator->SetTrigger("playAnim");
    Frames(1);
    EXPECT_TRUE(Info().IsName("CoinJump"));
    // The transition is taken before the frame's time is spent, so the new state already has the
    // whole first frame behind it: 1/64, not 0.
    EXPECT_FLOAT_EQ(Info().normalizedTime, kDt);
    // CoinJump ends on the 64th frame after the trigger, and this run goes one frame further. A
    // trigger still set would send Idle straight back to CoinJump during the frames that follow.
    Frames(64);
    EXPECT_TRUE(Info().IsName("Idle"));
    Frames(32);
    EXPECT_TRUE(Info().IsName("Idle")) << "the trigger was reset when taken";
}

TEST_F(AnimatorTest, ExitTimeLeavesTheStateWhenItsPassEnds) {
    animator->SetTrigger("playAnim");
    Frames(63);
    EXPECT_TRUE(Info().IsName("CoinJump"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 63.0f / 64.0f);
    // The 64th frame lands exactly on exit time 1. Reaching it is enough to leave, and with no
    // time left over Idle starts at 0.
    Frames(1);
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeCarriesTheRestOfALargeStepIntoTheNextState) {
    animator->SetTrigger("playAnim");
    // The step splits at the exit time: 1 s finishes CoinJump (Hit3 at 0.5, Land at 1) and the
    // remaining 0.25 s runs in Idle. That ends exactly on A's time, so an event at the very end of
    // a step belongs to that step.
    engine.Step(1.25f);
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit3", "Land", "A"}));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    animator->SetTrigger("playAnim");
    // Both calls come before any frame, so the trigger is gone by the time transitions are looked
    // at.
    animator->ResetTrigger("playAnim");
    Frames(4);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, ABoolConditionGoesAndComesBack) {
    animator->SetBool("walk", true);
    EXPECT_TRUE(animator->GetBool("walk"));
    // The value reads back at once, but the state changes only with the next step. Unlike a
    // trigger, the bool stays set, so leaving Walk needs the IfNot transition and an explicit
    // false.
    Frames(1);
    EXPECT_TRUE(Info().IsName("Walk"));
    animator->SetBool("walk", false);
    Frames(1);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, ANumberConditionFromAnyStateFiresOnlyPastItsThreshold) {
    // Greater is strict: a count equal to the threshold 2 does not pass, 3 does.
    animator->SetInteger("count", 2);
    Frames(1);
    EXPECT_TRUE(Info().IsName("Idle"));
    animator->SetInteger("count", 3);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    Frames(1);
    EXPECT_TRUE(Info().IsName("Done"));
    // The count stays at 3, so the condition holds on each of these frames, and re-entering Done
    // would keep resetting its time. 1 + 31 frames give 32 / 64 = 0.5, which shows that a state
    // without a clip is timed as if it were 1 s long.
    Frames(31);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.5f) << "an any-state transition does not re-enter its own state";
    EXPECT_FLOAT_EQ(animator->GetFloat("level"), 0.5f) << "declared default";
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTime) {
    animator->Play("CoinJump", 0, 0.5f);
    EXPECT_TRUE(Info().IsName("CoinJump"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.5f);
    // A zero step writes the pose without moving time: at 0.5 the x curve from 0 to 4 gives 2 and
    // the alpha from 1 to 0 gives 0.5.
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(coin->transform()->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(coinRenderer->color.a, 0.5f);
    // 16 frames add 0.25 and stop at 0.75, short of Land at 1. Hit sits right on the jump point
    // and must come once, not again after the zero step.
    Frames(16);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.75f);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Hit3"}) << "events from the jump point on, that one included";
}

TEST_F(AnimatorTest, PlayingAnUnknownStateIsOneErrorAndChangesNothing) {
    LogCapture log;
    animator->Play("Nope");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedTwoHalvesTheTime) {
    animator->speed = 2.0f;
    animator->SetTrigger("playAnim");
    // Each frame now counts 2/64, so 31 frames give 62/64 and the 32nd reaches the exit time.
    Frames(31);
    EXPECT_TRUE(Info().IsName("CoinJump"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 62.0f / 64.0f);
    Frames(1);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePose) {
    animator->Play("CoinJump", 0, 0.25f);
    animator->speed = 0.0f;
    Frames(32);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
    // 4 x 0.25 = 1: zero speed stops the time, yet the Coin still has the pose of the jump point.
    EXPECT_FLOAT_EQ(coin->transform()->localPosition().x, 1.0f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrder) {
    Frames(128);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(AnimatorTest, AHugeStepFiresEveryEventItCrossesInOrder) {
    // Three full passes give A, B three times, then A at 3.25 s; the next B would be at 3.75 s.
    engine.Step(3.5f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"A", "B", "A", "B", "A", "B", "A"}));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 3.5f);
}

TEST_F(AnimatorTest, EventsPassTheirArgumentAndTheEndEventFiresOnce) {
    animator->SetTrigger("playAnim");
    // The 8 extra frames reach only 0.125 s into Idle, before its A at 0.25, so the list holds
    // CoinJump's events alone. Land falls on the same moment as the exit, so it has to fire before
    // the state is left.
    Frames(64 + 8);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Hit3", "Land"}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsReportedOnce) {
    LogCapture log;
    animator->Play("Orphan");
    // Three passes cross the event three times, but the error is logged only for the first.
    Frames(3 * 64);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Nobody", LogLevel::Error));
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectStopsTheAnimator) {
    auto c = AnimatorController::FromJson(Json::parse(R"({"states": [{"name": "S", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0.25, "function": "HideSelf"}, {"time": 0.5, "function": "A"}]}}]})"), "hide.json");
    animator->SetController(c);
    // One step spans two passes, so HideSelf at 0.25 runs while A at 0.5 is still due within the
    // same step. The animator has to notice the deactivation between events, not just at the next
    // frame.
    engine.Step(2.0f);
    EXPECT_FALSE(animator->gameObject()->activeSelf());
    EXPECT_TRUE(events->calls.empty());
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    Frames(16);
    animator->SetEnabled(false);
    // Had it kept running, these 48 frames would complete the pass and add B to the calls.
    Frames(48);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"A"}));
    // Set while disabled, to show that enabling discards it: otherwise Idle would move on to Walk.
    animator->SetBool("walk", true);
    animator->SetEnabled(true);
    EXPECT_TRUE(Info().IsName("Idle"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool("walk")) << "parameters start over too";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileGameTimeIsFrozen) {
    // The time scale is global; FxTest::TearDown puts it back to 1 for the tests that follow.
    Time::SetTimeScale(0.0f);
    Frames(16);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(16);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, PropertyKeysMoveTintAndHideTheChild) {
    animator->Play("CoinJump");
    Frames(32);
    EXPECT_FLOAT_EQ(coin->transform()->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(coinRenderer->color.a, 0.5f);
    EXPECT_TRUE(coin->activeSelf());
    // The Coin is still active at 0.5, between its keys at 0 and 0.75, and goes inactive on the
    // frame that reaches 0.75.
    Frames(16);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(AnimatorTest, SpriteKeysSwitchTheSprite) {
    const auto white = Sprite::Load("white");
    const auto circle = Sprite::Load("shape:circle;r=8");
    // Two failed loads would be null and could match an empty renderer below, so stop here. The
    // pointer comparisons also rely on loading the same name giving the same sprite object.
    ASSERT_TRUE(white && circle);
    animator->SetBool("walk", true);
    // Key times are seconds, not fractions of the clip: 8 frames are 0.125 s, before the circle's
    // key at 0.25 s, although that is already a quarter of the 0.5 s clip. 24 frames (0.375 s)
    // show the circle, and 32 frames wrap to the start.
    Frames(8);
    EXPECT_EQ(coinRenderer->sprite.get(), white.get());
    Frames(16);
    EXPECT_EQ(coinRenderer->sprite.get(), circle.get());
    Frames(8);
    EXPECT_EQ(coinRenderer->sprite.get(), white.get()) << "the loop starts over with the first key";
}

TEST_F(AnimatorTest, AnUnknownParameterIsOneWarningPerName) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) animator->SetTrigger("jump");
    animator->SetBool("playAnim", true);  // a trigger, not a bool
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // The mistyped SetBool must not arm the trigger either, or this frame would enter CoinJump.
    Frames(1);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    Frames(2);
    // Even the empty name does not match when no state is playing.
    EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo(0).IsName(""));
    EXPECT_FLOAT_EQ(bare->GetCurrentAnimatorStateInfo(0).length, 0.0f);
}

// ---- data ----

TEST(AnimatorControllerTest, BadPartsAreReportedAndSkipped) {
    LogCapture log;
    auto c = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [{"name": "go", "type": "Trigger"}, {"name": "x", "type": "Vector"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "Nowhere", "conditions": [{"parameter": "go"}]},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "missing"}]},
                        {"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
                        {"from": "B", "to": "A"}]})"),
                                          "bad.controller.json");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_EQ(c->parameters.size(), 1u);
    // What remains is A to B on "go", then B to A, in file order; the transitions naming an
    // unknown state or parameter are dropped whole.
    ASSERT_EQ(c->transitions.size(), 2u);
    EXPECT_TRUE(c->transitions[1].hasExitTime) << "a bare transition waits for the end of the pass";
    // A controller without states is refused outright with null, unlike one with single bad
    // entries.
    EXPECT_EQ(AnimatorController::FromJson(Json::parse(R"({"states": []})"), "empty.json"), nullptr);
}

TEST(AnimatorControllerTest, ADefaultBeyondItsTypesRangeIsOneErrorAndZero) {
    struct Case {
        const char* type;
        // Kept as text and pasted unquoted into the JSON, so the loader meets the number as
        // written, not one already converted by C++.
        const char* value;
        int errors;
        float asFloat;
        int asInt;
    };
    // The lowest int is accepted, and is spelled -2147483647 - 1 because 2147483648 does not fit
    // an int literal. 3e9 is fine as a Float but too large for an int, so its int side is 0
    // without an error.
    for (const Case& c : {Case{"Int", "1e12", 1, 0.0f, 0}, Case{"Int", "-2147483648", 0, -2147483648.0f, -2147483647 - 1},
                          Case{"Float", "3e9", 0, 3e9f, 0}, Case{"Float", "1e300", 1, 0.0f, 0}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        // A fresh capture per case keeps the error counts from adding up across the loop.
        LogCapture log;
        auto controller = AnimatorController::FromJson(
            Json::parse(fmt::format(R"({{"parameters": [{{"name": "p", "type": "{}", "default": {}}}], "states": [{{"name": "A"}}]}})",
                                    c.type, c.value)),
            "range.controller.json");
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        ASSERT_EQ(controller->parameters.size(), 1u);
        EXPECT_FLOAT_EQ(controller->parameters[0].defaultFloat, c.asFloat);
        EXPECT_EQ(controller->parameters[0].defaultInt, c.asInt);
    }
}

TEST(AnimationClipTest, CurvesHoldTheirEndsAndBlendBetweenKeys) {
    LogCapture log;
    // The first curve's keys are out of order on purpose: only once sorted do they give 5 halfway
    // between (0, 0) and (1, 10).
    auto clip = AnimationClip::FromJson(Json::parse(R"({"curves": [
        {"path": "", "property": "localScale.y", "keys": [[1, 10], [0, 0], [2, 10]]},
        {"path": "", "property": "localPosition.x", "interpolation": "constant", "keys": [[0, 1], [0.5, 2]]},
        {"path": "", "property": "tint", "keys": [[0, 1]]}]})"),
                                        "clip.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the unknown property";
    ASSERT_EQ(clip->curves.size(), 2u);
    EXPECT_FLOAT_EQ(clip->length, 2.0f) << "the last key";
    const ClipCurve& scale = clip->curves[0];
    // Before the first key and after the last the curve holds the end value; it neither
    // extrapolates nor wraps.
    EXPECT_FLOAT_EQ(scale.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(scale.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(scale.Evaluate(1.5f), 10.0f);
    EXPECT_FLOAT_EQ(scale.Evaluate(9.0f), 10.0f);
    // A constant curve keeps its key until the next one is due; blending would give about 1.98
    // here.
    EXPECT_FLOAT_EQ(clip->curves[1].Evaluate(0.49f), 1.0f);
}

class AnimatorAssetTest : public FxTest {
protected:
    void SetUp() override {
        // The value is copied into a string first, since the pointer from getenv may not survive
        // unsetenv. The environment and the resource root are process-wide, so TearDown has to
        // restore both.
        if (const char* env = std::getenv("TRICKSET_ASSETS_DIR")) saved_ = env;
        unsetenv("TRICKSET_ASSETS_DIR");
        savedRoot_ = Resources::root();
        Resources::SetRoot(TRICKSET_TEST_DATA_DIR "/data");
        FxTest::SetUp();
        // The prefab names this component by string, so the type has to be registered before it is
        // parsed.
        RegisterComponent<EventLog>("Test.EventLog");
    }
    void TearDown() override {
        Resources::SetRoot(savedRoot_);
        if (!saved_.empty()) setenv("TRICKSET_ASSETS_DIR", saved_.c_str(), 1);
        FxTest::TearDown();
    }
    std::string saved_;
    std::filesystem::path savedRoot_;
};

TEST_F(AnimatorAssetTest, ALevelObjectPlaysItsControllerFromFiles) {
    LogCapture log;
    GameObject* tmpl = ObjectReader::ParsePrefab(R"({"name": "Stairs",
        "components": [{"type": "Test.EventLog"}, {"type": "Animator", "controller": "Animations/Stairs"}],
        "children": [{"name": "Coin"}]})",
                                                 "stairs.json");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The test drives the instance, not the parsed template, so the controller reference must
    // survive instantiation.
    GameObject* stairs = Instantiate(tmpl);
    auto* animator = stairs->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController.get(), nullptr);
    EXPECT_EQ(animator->runtimeAnimatorController->animationClips().at(0)->name, "CoinJump");
    animator->SetTrigger("playAnim");
    // 16 frames are 0.25 s, half of this file's 0.5 s clip; the next 16 complete the pass, which
    // fires Land and returns to Idle.
    Frames(16);
    Transform* coin = stairs->transform()->Find("Coin");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CoinJump"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    EXPECT_FLOAT_EQ(coin->localPosition().y, 2.0f);
    EXPECT_NEAR(coin->localEulerAngles().z, 45.0f, 1e-3f);
    Frames(16);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(stairs->GetComponent<EventLog>()->calls, std::vector<std::string>{"Land"});
}

}  // namespace
