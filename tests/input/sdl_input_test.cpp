// SDL events: coordinates, finger ids, and the synthetic duplicates of touch/mouse emulation.
#include <SDL.h>

#include <vector>

#include "InputFixture.h"

using namespace engine;

namespace {

// Builds a finger event. SDL gives finger positions as fractions of the window, 0 to 1 with y
// growing downwards, unlike the mouse events below, which use whole window coordinates.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Button(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    // SDL stores the press both in the type and in the state, so the two are kept in agreement
    // here.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// These stand for a real touch screen and a real mouse. They must differ from SDL_MOUSE_TOUCHID
// and SDL_TOUCH_MOUSEID, the ids SDL puts on events it makes up from the other device.
constexpr SDL_TouchID kScreen = 7;
constexpr Uint32 kMouse = 0;

// Totals over a whole run. The bool flags of each frame are added as 0 or 1, so a press reported
// on two frames would count as 2.
struct Counts {
    int pointerDowns = 0, pointerUps = 0, touchBegins = 0, mouseDowns = 0, mouseUps = 0;
};

class SdlInputTest : public InputTest {
protected:
    /// Feeds each frame's events, steps, and counts what game code would see.
    Counts Run(const std::vector<std::vector<SDL_Event>>& frames) {
        Counts c;
        for (const auto& events : frames) {
            // All events of a frame go in before the single step, as when an event queue is
            // drained once per frame.
            for (const auto& e : events) Input::HandleSdlEvent(e);
            Frame();
            const PointerState p = Input::PrimaryPointer();
            c.pointerDowns += p.down;
            c.pointerUps += p.up;
            for (int i = 0; i < Input::touchCount(); ++i) c.touchBegins += Input::GetTouch(i).phase == TouchPhase::Began;
            c.mouseDowns += Input::GetMouseButtonDown(0);
            c.mouseUps += Input::GetMouseButtonUp(0);
        }
        return c;
    }
};

// Each case is one press on one device, sent twice: once as itself and once as SDL's emulated
// copy. The primary pointer must see one press and one release, and only the real device may
// report them.
TEST_F(SdlInputTest, EmulatedDuplicatesAreDropped) {
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_Event>> frames;
        // The expected mouseDowns also serves for the releases, as each press here is lifted.
        int touchBegins, mouseDowns;
    };
    // The empty frames at the end let spread-out phases play out and would show a release that was
    // reported twice. The last case needs them, since its tap arrives whole in the first frame.
    const Case cases[] = {
        {"finger also seen as a mouse",
         {{Finger(SDL_FINGERDOWN, kScreen, 11, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 540, 960)},
          {Finger(SDL_FINGERMOTION, kScreen, 11, 0.6f, 0.5f), Motion(SDL_TOUCH_MOUSEID, 648, 960)},
          {Finger(SDL_FINGERUP, kScreen, 11, 0.6f, 0.5f), Button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 648, 960)},
          {}},
         1, 0},
        {"mouse also seen as a finger",
         {{Button(SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_LEFT, 540, 960), Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)},
          {Motion(kMouse, 600, 960), Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.55f, 0.5f)},
          {Button(SDL_MOUSEBUTTONUP, kMouse, SDL_BUTTON_LEFT, 600, 960), Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.55f, 0.5f)},
          {}},
         0, 1},
        {"tap inside one frame, both kinds of duplicate",
         {{Finger(SDL_FINGERDOWN, kScreen, 12, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 540, 960),
           Finger(SDL_FINGERUP, kScreen, 12, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 540, 960)},
          {}, {}},
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Counts n = Run(c.frames);
        EXPECT_EQ(n.pointerDowns, 1);
        EXPECT_EQ(n.pointerUps, 1);
        EXPECT_EQ(n.touchBegins, c.touchBegins);
        EXPECT_EQ(n.mouseDowns, c.mouseDowns);
        EXPECT_EQ(n.mouseUps, c.mouseDowns);
    }
}

// SDL measures y from the top and the engine from the bottom. On 1536 x 2048 the finger at (0.25,
// 0.25) lands at x = 0.25 * 1536 = 384 and y = 0.75 * 2048 = 1536, and the mouse at y = 2048 - 200
// = 1848.
TEST_F(SdlInputTest, CoordinatesBecomeScreenPixelsFromTheBottomLeft) {
    Screen::SetResolution(1536, 2048);
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, kScreen, 1, 0.25f, 0.25f));
    Input::HandleSdlEvent(Motion(kMouse, 100, 200));  // no window: window coordinates are pixels
    Frame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(384, 1536));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 1848, 0));
    EXPECT_TRUE(Input::mousePresent());
}

TEST_F(SdlInputTest, LargeSdlFingerIdsBecomeSmallReusedIds) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, kScreen, 90001, 0.1f, 0.1f));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, kScreen, 90002, 0.9f, 0.9f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // Lifting the first finger frees id 0 once its Ended frame has passed. The next new finger,
    // 90003, takes it, while 90002 keeps id 1.
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, kScreen, 90001, 0.1f, 0.1f));
    Frame();
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, kScreen, 90003, 0.5f, 0.5f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, kScreen, 90002, 0.8f, 0.9f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list stays in press order, so the older finger with id 1 now comes before the new one
    // with id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, FocusLossCancelsAndLaterEventsOfOldFingersAreStale) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, kScreen, 5, 0.5f, 0.5f));
    Input::HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_RIGHT, 10, 10));
    Frame();
    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // ignored
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // SDL's right button is engine button 1; SDL itself numbers it 3.
    EXPECT_TRUE(Input::GetMouseButtonUp(1));

    // The system may still send events for a finger that was cancelled. They must not bring the
    // touch back or give the pointer a second release.
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, kScreen, 5, 0.6f, 0.5f));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, kScreen, 5, 0.6f, 0.5f));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::PrimaryPointer().up);
}

TEST_F(SdlInputTest, OtherButtonsAndEventsAreIgnored) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    Input::HandleSdlEvent(key);
    Input::HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_X1, 10, 10));
    Frame();
    // The extra side button must not be taken for one of the three that are tracked.
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(Input::GetMouseButton(b));
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
