// Touch phases, finger ids, mouse buttons, the primary pointer, and no press lost between frames.
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// "Began@0" style summary of this frame's touches, in order.
std::vector<std::string> Touches() {
    // The phase's integer value indexes this table, so the names must stand in the order in which
    // TouchPhase declares its values.
    static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        out.push_back(std::string(kNames[static_cast<int>(t.phase)]) + "@" + std::to_string(t.fingerId));
    }
    return out;
}
using Lines = std::vector<std::string>;

// Follows one finger from press to lift. Each injected event shows only after the next Frame(), so
// every check comes after a step.
TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    Input::InjectTouchDown(0, {100, 200});
    Frame();
    ASSERT_EQ(Touches(), Lines{"Began@0"});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Frame();
    EXPECT_EQ(Touches(), Lines{"Stationary@0"});

    Input::InjectTouchMove(0, {110, 230});
    Input::InjectTouchMove(0, {120, 250});
    Frame();
    EXPECT_EQ(Touches(), Lines{"Moved@0"});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 250));
    // The delta is measured from the position of the frame before, not from the last injected
    // move: (120, 250) less (100, 200) is (20, 50).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 50));  // both moves of the frame

    Input::InjectTouchMove(0, {120, 250});  // no movement
    Frame();
    EXPECT_EQ(Touches(), Lines{"Stationary@0"});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // The lift may carry a new position. The finger was at x = 120, so lifting at 125 gives the
    // Ended frame a delta of 5 rather than losing the last movement.
    Input::InjectTouchUp(0, {125, 250});
    Frame();
    EXPECT_EQ(Touches(), Lines{"Ended@0"});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));

    // An ended touch stays in the list for exactly one frame, which is when a level can see it.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Neither the finger's number nor the order of events within a frame decides the place in the
// list. Finger 5 went down first, so it stays ahead of finger 2, even though the press of 2 is
// injected before the move of 5.
TEST_F(InputTest, TwoFingersKeepTheirIdsInTheOrderTheyWentDown) {
    Input::InjectTouchDown(5, {100, 100});
    Frame();
    Input::InjectTouchDown(2, {500, 500});
    Input::InjectTouchMove(5, {150, 100});
    Frame();
    EXPECT_EQ(Touches(), (Lines{"Moved@5", "Began@2"}));

    Input::InjectTouchUp(5, {150, 100});
    Frame();
    EXPECT_EQ(Touches(), (Lines{"Ended@5", "Stationary@2"}));
    Frame();
    EXPECT_EQ(Touches(), Lines{"Stationary@2"});
    // Once finger 5 has left, index 0 is finger 2. An index can name another finger from frame to
    // frame, so code that follows one finger must go by fingerId.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 500));
    EXPECT_EQ(Input::PrimaryPointer().fingerId, 2);
}

// With multi-touch off, a second finger is ignored for its whole press, not just while the first
// is down. Otherwise finger 1 would turn into a touch halfway through its drag, with no Began.
TEST_F(InputTest, WithMultiTouchOffOtherFingersAreIgnoredUntilTheyLift) {
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    Input::InjectTouchDown(0, {100, 100});
    Input::InjectTouchDown(1, {300, 300});
    Frame();
    EXPECT_EQ(Touches(), Lines{"Began@0"});

    Input::InjectTouchUp(0, {100, 100});
    Input::InjectTouchMove(1, {320, 300});
    Frame();
    EXPECT_EQ(Touches(), Lines{"Ended@0"});
    Input::InjectTouchMove(1, {340, 300});  // still the ignored finger, though it is alone now
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // The lift ends the ignored press, and the press after it in the same frame starts afresh, so
    // one step is enough to show Began.
    Input::InjectTouchUp(1, {340, 300});
    Input::InjectTouchDown(1, {400, 400});  // a fresh press is tracked
    Frame();
    EXPECT_EQ(Touches(), Lines{"Began@1"});
}

// Events that arrive together are spread over frames so that each phase is seen. A double tap in
// one frame takes four frames to play out: Began, Ended, Began, Ended.
TEST_F(InputTest, NoPressIsLostWithinOneFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> expected;  // touches per frame
        bool doubleTap;
    };
    // One tap inside one frame: Began then Ended. Two taps inside one frame: each phase in turn.
    const Case cases[] = {
        {"tap", {{"Began@0"}, {"Ended@0"}, {}}, false},
        {"double tap", {{"Began@0"}, {"Ended@0"}, {"Began@0"}, {"Ended@0"}, {}}, true},
    };
    // Each case ends with a frame without touches, so the next one starts with nothing left over
    // from the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::InjectTouchDown(0, {10, 10});
        Input::InjectTouchUp(0, {10, 10});
        if (c.doubleTap) {
            Input::InjectTouchDown(0, {12, 10});
            Input::InjectTouchUp(0, {12, 10});
        }
        for (const auto& frame : c.expected) {
            Frame();
            EXPECT_EQ(Touches(), frame);
        }
    }
}

// A move in the same frame as the press is held back. The first frame reports the press at x = 100
// and the second reports Moved by 40, so a level can test what was under the press point.
TEST_F(InputTest, PressFramesKeepThePressPointAndLaterMovesFollow) {
    Input::InjectTouchDown(0, {100, 100});
    Input::InjectTouchMove(0, {140, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 0));

    Input::InjectMouseDown(0, {10, 10});
    Input::InjectMouseMove({60, 10});
    Input::InjectMouseUp(0, {60, 10});
    // Press, move and release were all injected before this step. The press frame reads as held at
    // (10, 10), and the release comes a frame later at (60, 10).
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(60, 10, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseButtonsAreSeparateAndOutOfRangeButtonsReadUp) {
    Input::InjectMouseDown(1, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(2));
    // Numbers outside the buttons, on either side, read as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_TRUE(Input::mousePresent());
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, PrimaryPointerIsTheFirstTouchElseTheLeftButton) {
    Input::InjectMouseDown(0, {50, 60});
    Frame();
    PointerState p = Input::PrimaryPointer();
    EXPECT_TRUE(p.down && p.held && !p.up && !p.isTouch);
    EXPECT_EQ(p.position, Vector2(50, 60));
    // The mouse has no finger, which the primary pointer shows as id -1.
    EXPECT_EQ(p.fingerId, -1);

    Input::InjectTouchDown(3, {700, 800});
    Frame();
    p = Input::PrimaryPointer();
    EXPECT_TRUE(p.down && p.held && p.isTouch);
    EXPECT_EQ(p.fingerId, 3);
    EXPECT_EQ(p.position, Vector2(700, 800));

    // The touch is still the primary pointer on the frame it lifts, so its release is seen. The
    // mouse takes over one frame later with held but not down, so a level doesn't see a second
    // press.
    Input::InjectTouchUp(3, {700, 800});
    Frame();
    p = Input::PrimaryPointer();
    EXPECT_TRUE(p.up && !p.held && p.isTouch);
    Frame();
    p = Input::PrimaryPointer();
    EXPECT_TRUE(p.held && !p.down && !p.isTouch);  // back to the mouse, still held
}

// Cancelling doesn't swallow a press made in the same frame. Finger 1 shows Began first and
// Canceled on the next frame, while finger 0, already seen, is cancelled at once.
TEST_F(InputTest, CancelAllEndsTouchesAsCanceledAndReleasesButtons) {
    Input::InjectTouchDown(0, {100, 100});
    Input::InjectMouseDown(0, {1, 1});
    Frame();
    Input::InjectTouchDown(1, {200, 200});  // pressed in the same frame as the cancel
    Input::CancelAll();
    Frame();
    EXPECT_EQ(Touches(), (Lines{"Canceled@0", "Began@1"}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_EQ(Touches(), Lines{"Canceled@1"});

    // Stale events of the cancelled fingers change nothing; a new press works.
    Input::InjectTouchUp(0, {100, 100});
    Input::InjectTouchMove(1, {220, 200});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Gaining focus must not disturb input: the press after it is tracked as usual, and only the
    // loss of focus cancels it.
    Input::OnFocusChanged(true);
    Input::InjectTouchDown(0, {100, 100});
    Frame();
    Input::OnFocusChanged(false);
    Frame();
    EXPECT_EQ(Touches(), Lines{"Canceled@0"});
}

TEST_F(InputTest, QuickSecondTapNearTheFirstCountsTwo) {
    // Taps over two frames and reads tapCount on the press frame, before the release is injected.
    auto tap = [&](Vector2 p) {
        Input::InjectTouchDown(0, p);
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        Input::InjectTouchUp(0, p);
        Frame();
        return count;
    };
    EXPECT_EQ(tap({500, 500}), 1);
    EXPECT_EQ(tap({510, 505}), 2);
    EXPECT_EQ(tap({900, 100}), 1);  // far away
    // The place is the same as for the tap before, so only the time that has passed can bring the
    // count back to 1.
    engine.Advance(1.0f);
    EXPECT_EQ(tap({900, 100}), 1);  // too late
}

// Each bad index logs one error and returns a touch with finger id -1. The log count runs on
// through the test: one before any touch, then two more for indices 1 and -1.
TEST_F(InputTest, BadQueriesLogAndReadAsNothing) {
    LogCapture log;
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Input::InjectTouchDown(0, {1, 1});
    Frame();
    EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// A plain TEST, because the InputTest fixture holds an engine and this case needs none. Queries
// quietly read as nothing, while an injection, which would be lost, logs an error.
TEST(InputWithoutEngine, QueriesReadNothingAndInjectionLogs) {
    LogCapture log;
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::PrimaryPointer().held);
    Input::InjectTouchDown(0, {1, 1});
    EXPECT_TRUE(log.Contains("without a running engine", LogLevel::Error));
}

// The first engine is destroyed at the end of the inner scope, before the second is made. Neither
// its touch nor its multi-touch setting may carry over.
TEST(InputEngines, StateBelongsToOneEngine) {
    {
        Engine first;
        Input::SetMultiTouchEnabled(false);
        Input::InjectTouchDown(0, {1, 1});
        first.Step(1.0f / 60.0f);
        ASSERT_EQ(Input::touchCount(), 1);
    }
    Engine second;
    second.Step(1.0f / 60.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
