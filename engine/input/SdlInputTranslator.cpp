/*
 * Turns one SDL event at a time into at most one InputEvent, flipping SDL's top-left origin to the
 * bottom-left one. The only state is the table of fingers that are down: a finger-down event adds
 * an entry, motion looks it up, and finger-up removes it. Mouse and focus events leave the table
 * alone, so their translation depends only on the event, the window size and the screen size.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine {

namespace {

/// Screen pixels per window coordinate; the window may be smaller than its drawable (high dpi).
Vector2 WindowScale(std::uint32_t windowId) {
    // The sizes stay 0 when the id is 0 or names no window, which leads to the 1:1 scale below and
    // keeps the divisions from dividing by zero.
    int w = 0, h = 0;
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {1.0f, 1.0f};  // no window (headless): coordinates are pixels
    return {static_cast<float>(Screen::width()) / static_cast<float>(w),
            static_cast<float>(Screen::height()) / static_cast<float>(h)};
}

Vector2 FromWindow(std::uint32_t windowId, int x, int y) {
    const Vector2 s = WindowScale(windowId);
    // With a 600 high window on a 1200 pixel high screen the scale is 2, so y = 100 from the top
    // becomes 1200 - 200 = 1000 from the bottom.
    return {static_cast<float>(x) * s.x, static_cast<float>(Screen::height()) - static_cast<float>(y) * s.y};
}

Vector2 FromNormalised(float x, float y) {
    // SDL gives finger positions as fractions of the window with y down: y = 0.25 on a 1000 pixel
    // high screen becomes 750.
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

/// Our button number for an SDL button, or -1 for buttons we do not track.
int MouseButton(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

int SdlInputTranslator::Find(std::int64_t device, std::int64_t finger) const {
    for (const auto& f : fingers_)
        if (f.device == device && f.finger == finger) return f.id;
    return -1;
}

int SdlInputTranslator::Allocate(std::int64_t device, std::int64_t finger) {
    // Takes the smallest id not in the table: with 0 and 2 in use the new finger gets 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({device, finger, id});
    return id;
}

void SdlInputTranslator::Release(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event) {
    InputEvent out;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& t = event.tfinger;
            if (t.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // a mouse posing as a finger
            int id = Find(t.touchId, t.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A repeated down event for a known finger keeps its id, so a finger never has two
                // entries.
                if (id < 0) id = Allocate(t.touchId, t.fingerId);
                out.kind = InputEvent::Kind::TouchDown;
            } else {
                if (id < 0) return std::nullopt;  // never saw it go down, or cancelled since
                if (event.type == SDL_FINGERUP) {
                    // The local id still fills the event after the entry is gone. The next finger
                    // down may get the same id at once, even within the same frame.
                    Release(id);
                    out.kind = InputEvent::Kind::TouchUp;
                } else {
                    out.kind = InputEvent::Kind::TouchMove;
                }
            }
            out.id = id;
            out.position = FromNormalised(t.x, t.y);
            return out;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // a finger posing as the mouse
            const int button = MouseButton(b.button);
            if (button < 0) return std::nullopt;
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
            out.id = button;
            out.position = FromWindow(b.windowID, b.x, b.y);
            return out;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = InputEvent::Kind::MouseMove;
            out.position = FromWindow(m.windowID, m.x, m.y);
            return out;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.kind = InputEvent::Kind::CancelAll;
                // A focus loss carries no pointer coordinates. The finger table is not emptied
                // here; that is left to Reset.
                out.hasPosition = false;
                return out;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
