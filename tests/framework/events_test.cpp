// Level events and shared gates: the event hub, scheduled completions, the pointer-over-UI test,
// the shuffles, the gate resetter and the camera shake.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"
#include "framework/events/SessionState.h"
#include "framework/gameplay/GameManager.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"
#include "framework/events/ScratchStateResetter.h"
#include "framework/events/ShakeBehaviour.h"
#include "framework/events/Shuffler.h"

namespace {

using Velmora::Core::ShakeBehaviour;
using Velmora::Trickset::EventsManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::ScratchStateResetter;
using Velmora::Trickset::Shuffler;
namespace Gates = Velmora::Trickset::ScratchGates;

/// An owner for scheduled completions.
class Owner : public engine::Behaviour {};

// Puts the static gates back to their closed state. They outlive any engine, so a test that sets
// one has to clear it again. The published positions and the time scale are not touched here.
void ClearGates() {
    GameBase::isInputDisabled = GameBase::isInternetPanel = GameBase::isTab = false;
    Gates::JamManager_IsJamSlicer = Gates::JamManager_isJamApplicable = false;
    Gates::JamManager_collidedObject.reset();
    Gates::WindowClean_WindowCleanHandler_IsCleanable = Gates::MirrorClean_WindowCleanHandler_IsCleanable = false;
    Gates::HairDyeHandler_IsCleanable = false;
    Gates::PaintonWallHandler_IsRollerMove = Gates::PaintonWallHandler_isPaintApplicable = false;
    Gates::ButterController_IsScratching = false;
}

// The events are static while the listeners capture a fixture or locals by reference. A listener
// left behind would be called after the object it captured is gone.
void ClearEvents() {
    EventsManager::levelComplete.Clear();
    EventsManager::disableUI.Clear();
    EventsManager::shakeCamera.Clear();
}

/// A fresh engine, clean gates and no listeners; counts levelComplete raises.
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGates();
        ClearEvents();
        // The fixture's address is the key of this listener. Tests that raise levelComplete
        // through a schedule read the count from completions.
        EventsManager::levelComplete.Add(this, [this] { ++completions; });
    }
    void TearDown() override {
        ClearEvents();
        ClearGates();
    }

    // The default step of 0.25 s is exact in binary, so steps add up to a delay without rounding:
    // four steps make exactly 1 s, and three leave a delay of 1 s pending.
    void Step(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }
    Owner* MakeOwner(const std::string& name = "Level") { return engine::GameObject::Create(name)->AddComponent<Owner>(); }

    // A member, so it is still alive while TearDown clears the events and gates, and is destroyed
    // afterwards.
    engine::Engine engine;
    int completions = 0;
};

// ---- raising ----

TEST_F(EventsTest, RaisingWithoutListenersDoesNothingAtAll) {
    // Removes the fixture's own levelComplete listener too, so that the event is really empty.
    ClearEvents();
    // Both starting values are tried because a raise that set the gate would go unseen when it
    // starts true, and one that cleared it would go unseen when it starts false.
    for (bool gate : {false, true}) {
        GameBase::isInputDisabled = gate;
        engine::LogCapture log;
        EventsManager::onLevelComplete();
        EventsManager::onDisableUI();
        EventsManager::onShakeCamera();
        EXPECT_EQ(GameBase::isInputDisabled, gate);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(EventsTest, ListenersRunInSubscriptionOrderAndLeaveByKey) {
    std::vector<std::string> calls;
    int first = 0, second = 0;
    EventsManager::disableUI.Add(&first, [&] { calls.push_back("first"); });
    EventsManager::disableUI.Add(&second, [&] { calls.push_back("second"); });
    EventsManager::onDisableUI();
    EventsManager::disableUI.Remove(&first);
    int stranger = 0;
    EventsManager::disableUI.Remove(&stranger);  // never subscribed: nothing happens
    EventsManager::onDisableUI();
    // The first raise adds "first" and "second"; after the removal the next raise adds only
    // "second".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(EventsTest, ListenerAddedDuringARaiseTakesEffectNextRaise) {
    int late = 0;
    int key = 0;
    bool added = false;
    EventsManager::shakeCamera.Add(this, [&] {
        // Without this flag the listener would add another one on the second raise as well; with
        // it late counts the calls of a single added listener.
        if (added) return;
        added = true;
        EventsManager::shakeCamera.Add(&key, [&] { ++late; });
    });
    EventsManager::onShakeCamera();
    // Still 0 after the raise in which the listener was added, so a raise must not run over
    // entries appended while it is under way.
    EXPECT_EQ(late, 0);
    EventsManager::onShakeCamera();
    EXPECT_EQ(late, 1);
}

// ---- scheduled completion ----

TEST_F(EventsTest, RepeatedRequestForOneOwnerReturnsThePendingCall) {
    Owner* owner = MakeOwner();
    engine::TweenHandle first = EventsManager::ScheduleLevelComplete(owner, 1.0f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    // Opened by hand so that the next check can show that the repeated request closes it again,
    // even though it schedules nothing new.
    GameBase::isInputDisabled = false;
    engine::TweenHandle second = EventsManager::ScheduleLevelComplete(owner, 0.25f);  // delay ignored
    EXPECT_TRUE(GameBase::isInputDisabled) << "every call holds input";
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(EventsManager::pendingLevelCompleteTweens().size(), 1u);

    // 0.75 s have passed, three times the second delay. The next step reaches the 1 s of the first
    // request, and the eight after it would reveal a second firing.
    Step(3);
    EXPECT_EQ(completions, 0) << "the second, shorter delay must not apply";
    Step(1);
    EXPECT_EQ(completions, 1);
    Step(8);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(EventsManager::pendingLevelCompleteTweens().empty());
}

TEST_F(EventsTest, RequestAfterFiringSchedulesAgain) {
    Owner* owner = MakeOwner();
    engine::TweenHandle first = EventsManager::ScheduleLevelComplete(owner, 0.5f);
    Step(2);
    ASSERT_EQ(completions, 1);
    // Once fired, the call no longer counts as pending for this owner, so the same owner gets a
    // new call instead of the spent handle.
    EXPECT_FALSE(first.IsActive());
    engine::TweenHandle again = EventsManager::ScheduleLevelComplete(owner, 0.5f);
    EXPECT_TRUE(again.IsActive());
    EXPECT_NE(again.get(), first.get());
    Step(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(EventsTest, KillingThePendingCallCancelsAndFreesTheSlot) {
    Owner* owner = MakeOwner();
    // The call is killed through the returned handle and the slot is free at once, without a step.
    // The new request then runs its full 0.5 s; a total of 1 shows that the killed call did not
    // fire as well.
    EventsManager::ScheduleLevelComplete(owner, 0.5f).Kill();
    EXPECT_TRUE(EventsManager::pendingLevelCompleteTweens().empty());
    EventsManager::ScheduleLevelComplete(owner, 0.5f);
    Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(EventsTest, OwnerDestroyedBeforeTheDelayCancels) {
    Owner* owner = MakeOwner();
    engine::TweenHandle handle = EventsManager::ScheduleLevelComplete(owner, 1.0f);
    Step(1);
    // Destroyed after 0.25 s of the 1 s delay. One more step lets the destruction take effect and
    // the call go inactive; the eight steps after that run well past the original delay to show
    // that nothing fires late.
    engine::Destroy(owner->gameObject());
    Step(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(EventsManager::pendingLevelCompleteTweens().empty());
    Step(8);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(GameBase::isInputDisabled) << "the gate stays held until the next scene start";
}

TEST_F(EventsTest, TwoOwnersEachFireAfterTheirOwnDelay) {
    Owner* a = MakeOwner("A");
    Owner* b = MakeOwner("B");
    EventsManager::ScheduleLevelComplete(a, 0.5f);
    EventsManager::ScheduleLevelComplete(b, 1.0f);
    // Pending calls are kept per owner, so two owners hold two entries. At 0.5 s only A has fired,
    // and at 1 s B follows.
    EXPECT_EQ(EventsManager::pendingLevelCompleteTweens().size(), 2u);
    Step(2);
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(EventsTest, CompletionRunsOnUnscaledTime) {
    // With a time scale of 0 scaled time stands still, yet the call fires after four steps of 0.25
    // s. A level can therefore complete while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    EventsManager::ScheduleLevelComplete(MakeOwner(), 1.0f);
    Step(3);
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(EventsTest, NullOwnerGetsUntiedCallsThatAreNotDeduplicated) {
    // Without an owner there is nothing to look a pending call up by, so both requests run on
    // their own, stay out of the pending list and raise the event twice. The input gate is still
    // held.
    engine::TweenHandle a = EventsManager::ScheduleLevelComplete(nullptr, 0.5f);
    engine::TweenHandle b = EventsManager::ScheduleLevelComplete(nullptr, 0.5f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(EventsManager::pendingLevelCompleteTweens().empty());
    Step(2);
    EXPECT_EQ(completions, 2);
}

TEST_F(EventsTest, CompletionIsRaisedFromTheFrameNotFromTheCall) {
    // Even with a delay of 0 the event waits for the next step, so a caller can finish its own
    // work before the listeners run.
    EventsManager::ScheduleLevelComplete(MakeOwner(), 0.0f);
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST(EventsEngineLifetime, CallsOfADestroyedEngineReadInactive) {
    ClearGates();
    // Declared outside the block so that it outlives the engine that ran the call; reading it
    // afterwards must report inactive and not reach into freed state.
    engine::TweenHandle handle;
    {
        engine::Engine first;
        handle = EventsManager::ScheduleLevelComplete(engine::GameObject::Create("L")->AddComponent<Owner>(), 5.0f);
        ASSERT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    // A second engine must start with an empty pending list, although the list is reached through
    // static functions.
    engine::Engine second;
    EXPECT_TRUE(EventsManager::pendingLevelCompleteTweens().empty());
    // This test has no fixture, and scheduling closed the input gate, so it is opened by hand for
    // the tests that follow.
    ClearGates();
}

// ---- pointer over UI ----

class PointerOverUiTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        engine::Screen::Reset();
        // At this resolution the screen centre is (540, 960), where the image's centred anchors
        // place it.
        engine::Screen::SetResolution(1080, 1920);
        engine::RegisterUiTypes();
    }
    void TearDown() override {
        engine::Screen::Reset();
        EventsTest::TearDown();
    }
    /// An overlay canvas with one 200 x 200 pixel button-sized image centred at (540, 960).
    void MakeCanvasWithImage() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* go = engine::GameObject::Create("Button", canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
        rt->SetSizeDelta({200, 200});
        go->AddComponent<engine::Image>();
    }
    // The image covers x 440 to 640 and y 860 to 1060, so this point is its middle, and (100, 100)
    // lies clear of it.
    const engine::Vector2 over{540, 960};
    const engine::Vector2 away{100, 100};
};

TEST_F(PointerOverUiTest, FalseWithoutAnEventSystem) {
    MakeCanvasWithImage();
    engine::Input::InjectTouchDown(0, over);
    Step(1);
    // Makes sure the touch has arrived, so that the false result comes from the absent event
    // system and not from absent input.
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_FALSE(EventsManager::IsPointerOverUI());
}

TEST_F(PointerOverUiTest, FirstTouchDecidesElseTheMouse) {
    MakeCanvasWithImage();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Injected input is read after a step. The mouse then stays over the image for the rest of the
    // test, so a false result can come only from the touch taking precedence.
    engine::Input::InjectMouseMove(over);
    Step(1);
    EXPECT_TRUE(EventsManager::IsPointerOverUI()) << "no touch: the mouse counts";
    engine::Input::InjectTouchDown(0, away);
    Step(1);
    EXPECT_FALSE(EventsManager::IsPointerOverUI()) << "a touch wins over the mouse";
    engine::Input::InjectTouchMove(0, over);
    Step(1);
    EXPECT_TRUE(EventsManager::IsPointerOverUI());
}

// ---- shuffles ----

/// The permutation the specified walk gives for `n` elements after seeding with `seed`.
std::vector<int> ExpectedPermutation(int seed, int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    engine::Random::InitState(seed);
    // Swaps the last open slot with a random one at or below it, then moves down. Range must leave
    // out its upper end, since v[n] would lie outside the vector. For n = 3 it draws from 0 to 2,
    // then from 0 to 1: two draws, and k = 1 needs none.
    for (int k = n; k >= 2; --k) std::swap(v[k - 1], v[engine::Random::Range(0, k)]);
    return v;
}

TEST(ShufflerTest, ZeroOrOneElementsDrawNothing) {
    for (int n : {0, 1}) {
        engine::Random::InitState(11);
        // The first number after seeding. If the shuffle drew anything, the same read after it
        // would give a later number of the sequence.
        const std::uint32_t expectedNext = engine::Random::NextUInt();
        std::vector<int> list(n, 7);
        engine::Random::InitState(11);
        Shuffler::ShuffleList(list);
        EXPECT_EQ(list, std::vector<int>(n, 7));
        EXPECT_EQ(engine::Random::NextUInt(), expectedNext) << n << " elements consumed a draw";
    }
}

TEST(ShufflerTest, SeededWalkFromTheLastIndexDownWithNMinusOneDraws) {
    constexpr int n = 6;
    const std::vector<int> expected = ExpectedPermutation(2024, n);
    // Read right after the reference walk, so it is the number that follows its 5 draws. The
    // shuffle must leave the generator at the same point, which catches an extra or a missing draw
    // even when the order matches.
    const std::uint32_t expectedNext = engine::Random::NextUInt();
    // If the seed happened to give the identity order, a shuffle that did nothing would pass the
    // checks below.
    ASSERT_NE(expected, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "pick a seed that moves something";

    std::vector<int> list{0, 1, 2, 3, 4, 5};
    engine::Random::InitState(2024);
    Shuffler::ShuffleList(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::NextUInt(), expectedNext) << "exactly n - 1 draws";

    // The same seed is used for each container type, so std::array, a plain array and a vector of
    // strings must all end in the order found for the list.
    std::array<int, n> fixed{0, 1, 2, 3, 4, 5};
    engine::Random::InitState(2024);
    Shuffler::ShuffleArray(fixed);
    EXPECT_EQ(std::vector<int>(fixed.begin(), fixed.end()), expected);

    int plain[n] = {0, 1, 2, 3, 4, 5};
    engine::Random::InitState(2024);
    Shuffler::ShuffleArray(plain);
    EXPECT_EQ(std::vector<int>(plain, plain + n), expected);

    std::vector<std::string> words{"a", "b", "c", "d", "e", "f"};
    engine::Random::InitState(2024);
    Shuffler::ShuffleArray(words);
    // Strings started in index order, so slot i must hold the letter numbered expected[i]: for 2
    // that is "c".
    for (int i = 0; i < n; ++i) EXPECT_EQ(words[i], std::string(1, static_cast<char>('a' + expected[i])));
}

// ---- gate resetter ----

struct StuckGate {
    // Becomes the suffix of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    // Runs inside the test body, when the fixture's engine already exists; the collided object
    // case needs that to create its object.
    std::function<void()> set;
    const char* warning;  // nullptr: reset silently
};

class ScratchStateResetterTest : public ::testing::TestWithParam<StuckGate> {
protected:
    void SetUp() override { ClearGates(); }
    void TearDown() override { ClearGates(); }

    /// Creates the resetter the way scene data does: fields first, then Awake on activation.
    void Create(bool logStuckFlags) {
        engine::GameObject* go = engine::GameObject::Create("Resetter");
        // On an active object the component would wake inside AddComponent, before logStuckFlags
        // is written, and would use its default instead.
        go->SetActive(false);
        go->AddComponent<ScratchStateResetter>()->logStuckFlags = logStuckFlags;
        go->SetActive(true);
    }
    // Checks the whole set, not just the gate a case has set, so a reset that opens one gate while
    // clearing another is caught.
    static void ExpectAllCleared() {
        EXPECT_FALSE(GameBase::isInputDisabled);
        // Compared exactly: a scale of nearly 1 that is too close to be worth a warning must still
        // end at 1.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Gates::JamManager_IsJamSlicer);
        EXPECT_FALSE(Gates::JamManager_isJamApplicable);
        EXPECT_FALSE(Gates::JamManager_collidedObject);
        EXPECT_FALSE(Gates::WindowClean_WindowCleanHandler_IsCleanable);
        EXPECT_FALSE(Gates::MirrorClean_WindowCleanHandler_IsCleanable);
        EXPECT_FALSE(Gates::HairDyeHandler_IsCleanable);
        EXPECT_FALSE(Gates::PaintonWallHandler_IsRollerMove);
        EXPECT_FALSE(Gates::PaintonWallHandler_isPaintApplicable);
        EXPECT_FALSE(Gates::ButterController_IsScratching);
    }

    engine::Engine engine;
};

TEST_P(ScratchStateResetterTest, WarnsOnceForTheStuckGateThenClearsIt) {
    const StuckGate& gate = GetParam();
    gate.set();
    // Capturing starts after the gate is set and before the resetter wakes, so the lines seen
    // belong to the reset.
    engine::LogCapture log;
    Create(true);
    if (gate.warning) {
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        // The whole line is compared: prefix, the text for this gate, then a dash and the closing
        // words. Changing the wording in the resetter means changing it here.
        EXPECT_EQ(log.lines()[0].text, std::string("[ScratchStateResetter] ") + gate.warning + " \u2014 resetting.");
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
    ExpectAllCleared();
}

TEST_P(ScratchStateResetterTest, ResetsSilentlyWithoutLogging) {
    GetParam().set();
    engine::LogCapture log;
    Create(false);
    EXPECT_TRUE(log.lines().empty());
    ExpectAllCleared();
}

// A nullptr marks gates that are cleared without a word: the applicable flags of jam and paint,
// the collided object, and a time scale within rounding distance of 1. Scales of 0 and 0.5 both
// warn and print the value.
INSTANTIATE_TEST_SUITE_P(
    Gates, ScratchStateResetterTest,
    ::testing::Values(
        StuckGate{"InputDisabled", [] { GameBase::isInputDisabled = true; },
                  "GameBase.isInputDisabled was TRUE at scene start"},
        StuckGate{"TimeScaleZero", [] { engine::Time::SetTimeScale(0.0f); }, "Time.timeScale was 0 at scene start"},
        StuckGate{"TimeScaleHalf", [] { engine::Time::SetTimeScale(0.5f); }, "Time.timeScale was 0.5 at scene start"},
        StuckGate{"TimeScaleNearlyOne", [] { engine::Time::SetTimeScale(1.0000005f); }, nullptr},
        StuckGate{"JamSlicer", [] { Gates::JamManager_IsJamSlicer = true; },
                  "JamManager.IsJamSlicer leaked TRUE (blocks all shared scratch cards)"},
        StuckGate{"JamApplicableOnly", [] { Gates::JamManager_isJamApplicable = true; }, nullptr},
        StuckGate{"JamCollided",
                  [] { Gates::JamManager_collidedObject = engine::GameObject::Create("Jam"); }, nullptr},
        StuckGate{"WindowClean", [] { Gates::WindowClean_WindowCleanHandler_IsCleanable = true; },
                  "WindowClean.WindowCleanHandler.IsCleanable leaked TRUE"},
        StuckGate{"MirrorClean", [] { Gates::MirrorClean_WindowCleanHandler_IsCleanable = true; },
                  "MirrorClean.WindowCleanHandler.IsCleanable leaked TRUE"},
        StuckGate{"HairDye", [] { Gates::HairDyeHandler_IsCleanable = true; },
                  "HairDye.HairDyeHandler.IsCleanable leaked TRUE"},
        StuckGate{"RollerMove", [] { Gates::PaintonWallHandler_IsRollerMove = true; },
                  "PaintonWallHandler.IsRollerMove leaked TRUE"},
        StuckGate{"PaintApplicableOnly", [] { Gates::PaintonWallHandler_isPaintApplicable = true; }, nullptr},
        StuckGate{"Butter", [] { Gates::ButterController_IsScratching = true; },
                  "ButterController.IsScratching leaked TRUE (hijacks v2 scratch position)"}),
    [](const ::testing::TestParamInfo<StuckGate>& info) { return std::string(info.param.name); });

TEST(ScratchStateResetterOrder, WarnsInOrderAndLeavesPublishedPositions) {
    engine::Engine engine;
    GameBase::isInputDisabled = true;
    engine::Time::SetTimeScale(2.0f);
    Gates::JamManager_IsJamSlicer = Gates::WindowClean_WindowCleanHandler_IsCleanable = true;
    Gates::MirrorClean_WindowCleanHandler_IsCleanable = Gates::HairDyeHandler_IsCleanable = true;
    Gates::PaintonWallHandler_IsRollerMove = Gates::ButterController_IsScratching = true;
    Gates::JamManager_jamSlicePos = {1, 2, 3};
    Gates::PaintonWallHandler_rollerAreaPos = {4, 5, 6};
    Gates::ButterController_butterPosition = {7, 8, 9};
    engine::LogCapture log;
    // The object is active, so the resetter wakes inside AddComponent with logStuckFlags at its
    // default, which must be on for the eight warnings to appear.
    engine::GameObject::Create("Resetter")->AddComponent<ScratchStateResetter>();
    const std::vector<std::string> starts{"GameBase.", "Time.timeScale was 2 ", "JamManager.", "WindowClean.",
                                          "MirrorClean.", "HairDye.", "PaintonWallHandler.", "ButterController."};
    ASSERT_EQ(log.lines().size(), starts.size());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. It
    // ties each line to its place, which fixes the order of the checks in the resetter.
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(log.lines()[i].text.rfind("[ScratchStateResetter] " + starts[i], 0), 0u) << log.lines()[i].text;
    // The resetter clears flags but leaves the positions as published; a full session reset,
    // tested further down, does clear them.
    EXPECT_EQ(Gates::JamManager_jamSlicePos, engine::Vector3(1, 2, 3));
    EXPECT_EQ(Gates::PaintonWallHandler_rollerAreaPos, engine::Vector3(4, 5, 6));
    EXPECT_EQ(Gates::ButterController_butterPosition, engine::Vector3(7, 8, 9));
    ClearGates();
}

// ---- camera shake ----

class ShakeTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        camera = engine::GameObject::Create("Camera");
        // A rest point away from the origin with z = 0 makes both effects visible: x and y are
        // kept, while z is forced to -10.
        camera->transform()->SetLocalPosition({1, 2, 0});
        shake = camera->AddComponent<ShakeBehaviour>();
        Step(1);  // Start: rests at its own position
    }
    engine::Vector3 Position() const { return camera->transform()->localPosition(); }
    /// True when the object is off its rest point by at most the magnitude, pinned at z = -10.
    bool WithinShake() const {
        const engine::Vector3 p = Position();
        const engine::Vector2 offset{p.x - 1, p.y - 2};
        // The offset is measured from the rest point (1, 2) in the plane only. The small allowance
        // covers float rounding when the offset is added to the position and taken off again.
        return p.z == -10.0f && glm::length(offset) <= shake->shakeMagnitude + 1e-5f;
    }

    engine::GameObject* camera = nullptr;
    ShakeBehaviour* shake = nullptr;
};

TEST_F(ShakeTest, RestsPinnedAtZMinusTen) {
    // The stored rest position keeps its z of 0; the -10 is applied when the position is written
    // to the transform.
    EXPECT_EQ(shake->initialPosition, engine::Vector3(1, 2, 0));
    EXPECT_EQ(Position(), engine::Vector3(1, 2, -10));
}

TEST_F(ShakeTest, ShakeEventShakesForTwoSecondsOfScaledTime) {
    // The history is static, so earlier pulses are dropped before counting the single one this
    // shake should cause.
    engine::Haptics::ClearHistory();
    engine::LogCapture log;
    EventsManager::onShakeCamera();
    EXPECT_TRUE(log.Contains("Shake Started", engine::LogLevel::Info));
    ASSERT_EQ(engine::Haptics::history().size(), 1u);
    EXPECT_EQ(engine::Haptics::history()[0].type, engine::HapticType::Medium);
    EXPECT_EQ(shake->shakeDuration, 2.0f);

    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.5f);
        EXPECT_TRUE(WithinShake()) << i;
        // Collected over all four frames, because a random offset in any one frame may be close to
        // zero.
        moved = moved || Position() != engine::Vector3(1, 2, -10);
    }
    EXPECT_TRUE(moved);
    // Four steps of 0.5 s use up the 2 s, but the last of them may still leave the object
    // displaced. It takes one more step to put it back on its rest point.
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.0f);
    Step(1, 0.5f);
    EXPECT_EQ(Position(), engine::Vector3(1, 2, -10));
    EXPECT_EQ(shake->shakeDuration, 0.0f);
}

TEST_F(ShakeTest, FreezesWhileTheTimeScaleIsZero) {
    EventsManager::onShakeCamera();
    engine::Time::SetTimeScale(0.0f);
    Step(10, 0.5f);
    // 5 s of frames pass, yet scaled time does not move, so the remaining duration stays at 2 s
    // and the object keeps within the allowed radius.
    EXPECT_EQ(shake->shakeDuration, 2.0f);
    EXPECT_TRUE(WithinShake());
}

TEST_F(ShakeTest, NewShakeRestartsAtTwoSeconds) {
    EventsManager::onShakeCamera();
    Step(3, 0.5f);
    EventsManager::onShakeCamera();
    // 1.5 s of the first shake are used up, leaving 0.5 s. The new event sets the duration to 2 s
    // and does not add to it, which would give 2.5 s.
    EXPECT_EQ(shake->shakeDuration, 2.0f);
}

TEST_F(ShakeTest, DisabledShakeDoesNotListen) {
    // Disabling takes the listener off the event and enabling puts it back. The raise in between
    // is lost, not saved up for later.
    shake->SetEnabled(false);
    EventsManager::onShakeCamera();
    EXPECT_EQ(shake->shakeDuration, 0.0f);
    shake->SetEnabled(true);
    EventsManager::onShakeCamera();
    EXPECT_EQ(shake->shakeDuration, 2.0f);
}

TEST_F(ShakeTest, SceneDataTransformKeepsTheSceneDataRestPosition) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetLocalPosition({9, 9, 9});
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* other = holder->AddComponent<ShakeBehaviour>();
    // Both fields are written before the first step, so Start finds a transform already assigned.
    // It then keeps the given rest position and does not read (9, 9, 9) from the target. The
    // holder itself must not move.
    other->shakeObjectTransform = target->transform();
    other->initialPosition = {3, 4, 0};
    Step(1);
    EXPECT_EQ(other->initialPosition, engine::Vector3(3, 4, 0));
    EXPECT_EQ(target->transform()->localPosition(), engine::Vector3(3, 4, -10));
    EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

// ---- the session reset ----

int familyResets = 0;
// A plain function, so both additions pass the same address and can be recognised as the same
// reset.
void CountFamilyReset() { ++familyResets; }

// Every static the game keeps between scenes goes back to its first value, and a family's own
// reset runs once per session reset however often it was added.
TEST(SessionState, ResetPutsEveryStaticBackAndRunsEachFamilyResetOnce) {
    namespace T = Velmora::Trickset;
    engine::Engine engine;
    T::GameBase::isInputDisabled = T::GameBase::isInternetPanel = T::GameBase::isTab = true;
    T::GameManager::lastLevelPlayed = true;
    T::LevelSelectionHandler::loadScene = true;
    // This one starts out true, so false is the changed value here; a reset that simply wrote
    // false everywhere would fail the check below.
    T::LevelSelectionHandler::AutoLoadLevel = false;
    T::ScratchGates::JamManager_IsJamSlicer = true;
    T::ScratchGates::ButterController_butterPosition = {1, 2, 3};
    engine::Time::SetTimeScale(0.0f);
    T::AddSessionReset(&CountFamilyReset);
    T::AddSessionReset(&CountFamilyReset);
    // Set to zero after the two additions, so the final count covers the session reset alone: 1,
    // although the function was added twice.
    familyResets = 0;

    T::ResetSessionState();
    EXPECT_FALSE(T::GameBase::isInputDisabled || T::GameBase::isInternetPanel || T::GameBase::isTab);
    EXPECT_FALSE(T::GameManager::lastLevelPlayed);
    EXPECT_FALSE(T::LevelSelectionHandler::loadScene);
    EXPECT_TRUE(T::LevelSelectionHandler::AutoLoadLevel);
    EXPECT_FALSE(T::ScratchGates::JamManager_IsJamSlicer);
    EXPECT_EQ(T::ScratchGates::ButterController_butterPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(familyResets, 1);
}

}  // namespace
