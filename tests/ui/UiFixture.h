/*
 * Puts every interface test on the same 1080 x 1920 screen and turns layout results into pixel
 * values that can be compared. SetUp fixes the screen and registers the UI types before a test
 * builds anything. The Make helpers then add objects, and Frame moves the engine on in steps of
 * 1/60 s. ScreenRect and Centre read an element's world corners back as pixels, for RectNear to
 * check or for a pointer to aim at.
 */
#pragma once
// An engine per test on a portrait phone screen, with helpers that build canvases and elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

using namespace engine;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Screen::SetResolution(1080, 1920);
        RegisterUiTypes();
    }
    void TearDown() override {
        // Screen and project settings are static, so they outlive this test's engine; without the
        // resets, sorting layers applied by one test would reach the next.
        Screen::Reset();
        ProjectSettings::Reset();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }

    /// A screen overlay canvas scaled to the 1080 x 1920 reference, with a raycaster.
    Canvas* MakeCanvas(const std::string& name = "Canvas", float match = 0.0f) {
        GameObject* go = GameObject::Create(name);
        Canvas* c = go->AddComponent<Canvas>();
        // The screen equals the reference size, so the width and height ratios are both 1 and any
        // match value gives one pixel per canvas unit.
        go->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
        go->AddComponent<GraphicRaycaster>();
        return c;
    }

    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    /// An element under `parent` with the given layout (canvas units).
    static RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 anchored, Vector2 sizeDelta, Vector2 pivot = Vector2(0.5f)) {
        GameObject* go = GameObject::Create(name, parent);
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }
    /// A centre-anchored image at `anchored` of `size`.
    static Image* MakeImage(Transform* parent, const std::string& name, Vector2 anchored, Vector2 size) {
        RectTransform* rt = MakeRect(parent, name, Vector2(0.5f), Vector2(0.5f), anchored, size);
        return rt->gameObject()->AddComponent<Image>();
    }
    /// An image stretched over its parent.
    static Image* MakeFullImage(Transform* parent, const std::string& name) {
        RectTransform* rt = MakeRect(parent, name, Vector2(0.0f), Vector2(1.0f), Vector2(0.0f), Vector2(0.0f));
        return rt->gameObject()->AddComponent<Image>();
    }

    engine::Engine engine;
};

/// A rectangle's screen rectangle on an overlay canvas (world units are pixels there).
inline Rect ScreenRect(const RectTransform& rt) {
    // Corners 0 and 2 are opposite: bottom left and top right, with y growing upwards.
    Vector3 c[4];
    rt.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

inline Vector2 Centre(const RectTransform& rt) {
    const Rect r = ScreenRect(rt);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The component's object must have a RectTransform, since the result is dereferenced unchecked.
inline Vector2 Centre(const Component* c) { return Centre(*c->gameObject()->GetComponent<RectTransform>()); }

inline ::testing::AssertionResult RectNear(Rect got, Rect want, float tolerance = 0.01f) {
    // The tolerance is relative above 1 and absolute below it: at 0.01, a wanted 980 accepts 9.8
    // either way, a wanted 0 only 0.01.
    auto near = [&](float a, float b) { return std::fabs(a - b) <= tolerance * std::max(1.0f, std::fabs(b)); };
    if (near(got.x, want.x) && near(got.y, want.y) && near(got.width, want.width) && near(got.height, want.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.width << " x "
                                         << got.height << "), want (" << want.x << ", " << want.y << ", "
                                         << want.width << " x " << want.height << ")";
}

}  // namespace uitest
