// Developer aids that live in scenes: the frame-rate readout (font size, placement in the safe
// area, the averaged text, one instance per run) and the two interface layout operations.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/RectTransform.h"
#include "framework/devaids/DevAidsTypes.h"
#include "framework/devaids/FPSDisplay.h"
#include "framework/devaids/GUITest.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiAnchor;
using engine::Vector2;

// Screen holds static state, so resolution and safe area are reset both before and after each
// test; a value left behind would change the boxes and font sizes the next test expects. The base
// class sets up first and tears down last.
class DevAidsTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterDevAidsTypes();
        engine::Screen::Reset();
    }
    void TearDown() override {
        engine::Screen::Reset();
        FrameworkTest::TearDown();
    }
    /// A readout configured by `setup` before it wakes.
    template <typename F> FPSDisplay* MakeReadout(F setup) {
        GameObject* go = GameObject::Create("FPS");
        // While the object is inactive the new component does not wake, so whatever setup writes
        // is in place when SetActive(true) wakes it. The tests read font and box right after this
        // without a step, so both must be worked out during that activation.
        go->SetActive(false);
        auto* fps = go->AddComponent<FPSDisplay>();
        setup(*fps);
        go->SetActive(true);
        return fps;
    }
    FPSDisplay* MakeReadout() {
        return MakeReadout([](FPSDisplay&) {});
    }
};

// ---- FPSDisplay ----

struct FontCase {
    int height;
    float textScale;
    int fontSize;
};

// Each case runs with its own resolution and text scale, set before the readout wakes, since the
// first layout is made from them.
class ReadoutFont : public DevAidsTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ReadoutFont, FontSizeFollowsTheScreenHeightWithinBounds) {
    const FontCase& c = GetParam();
    engine::Screen::SetResolution(1080, c.height);
    FPSDisplay* fps = MakeReadout([&](FPSDisplay& f) { f.textScale = c.textScale; });
    EXPECT_EQ(fps->style.fontSize, c.fontSize);
    EXPECT_EQ(fps->shadowStyle.fontSize, c.fontSize);
    // The box height follows the font: 18 gives 28, and the upper bound 28 gives 38.
    EXPECT_EQ(fps->displayRect.height, static_cast<float>(c.fontSize + 10));
}

INSTANTIATE_TEST_SUITE_P(DevAids, ReadoutFont,
                         ::testing::Values(FontCase{1080, 1.0f, 18}, FontCase{2400, 1.0f, 28},
                                           FontCase{600, 1.0f, 14}, FontCase{1110, 1.0f, 18},  // 18.5: to even
                                           FontCase{1170, 1.0f, 20},                           // 19.5: to even
                                           FontCase{1080, 1.5f, 27}));

struct AnchorCase {
    UiAnchor anchor;
    Vector2 topLeft;  // interface coordinates, y from the top
};

class ReadoutAnchor : public DevAidsTest, public ::testing::WithParamInterface<AnchorCase> {};

// 1080 x 2400 with 100 pixels cut at the top and at the bottom: a 230 x 38 box.
TEST_P(ReadoutAnchor, TheBoxSitsAtItsAnchorInsideTheSafeArea) {
    engine::Screen::SetResolution(1080, 2400);
    // The rectangle is x, y, width, height, so the safe rows run from 100 to 2300. Both cuts are
    // equal, which keeps the top edge at 100 whichever end y is counted from.
    engine::Screen::SetSafeArea(Rect{0, 100, 1080, 2200});
    FPSDisplay* fps = MakeReadout([&](FPSDisplay& f) { f.fpsAnchor = GetParam().anchor; });
    EXPECT_EQ(fps->displayRect, (Rect{GetParam().topLeft.x, GetParam().topLeft.y, 230, 38}));
}

// The padding is 12. Right edge: 1080 - 12 - 230 = 838. Centre: (1080 - 230) / 2 = 425 and 100 +
// (2200 - 38) / 2 = 1181. Bottom: 2300 - 12 - 38 = 2250.
INSTANTIATE_TEST_SUITE_P(DevAids, ReadoutAnchor,
                         ::testing::Values(AnchorCase{UiAnchor::UpperLeft, {12, 112}},
                                           AnchorCase{UiAnchor::UpperRight, {838, 112}},
                                           AnchorCase{UiAnchor::MiddleCenter, {425, 1181}},
                                           AnchorCase{UiAnchor::LowerLeft, {12, 2250}},
                                           AnchorCase{UiAnchor::LowerRight, {838, 2250}}));

TEST_F(DevAidsTest, NarrowSafeAreasShrinkTheBoxAndChangesAreFollowed) {
    engine::Screen::SetResolution(500, 1080);
    FPSDisplay* fps = MakeReadout();
    EXPECT_EQ(fps->displayRect.width, 150.0f);  // 0.24 x 500 = 120, raised to 150
    // The safe area changes after the readout woke, so the new width can come only from a check
    // made while frames run: 100 - 2 x 12 = 76, which may fall below the usual minimum of 150.
    engine::Screen::SetSafeArea(Rect{0, 0, 100, 1080});
    engine.Step(kFrame);
    EXPECT_EQ(fps->displayRect.width, 76.0f);  // the safe width less the two paddings
    engine::Screen::SetResolution(500, 2400);
    engine.Step(kFrame);
    // At height 1080 the font was 18; the new height would give 40 and stops at the bound of 28.
    EXPECT_EQ(fps->style.fontSize, 28);
}

TEST_F(DevAidsTest, TheReadoutAveragesFramesOverTheRefreshInterval) {
    FPSDisplay* fps = MakeReadout();
    EXPECT_EQ(fps->displayText, "-- FPS | -- ms");
    // 55 frames in 0.25 s; each a hair longer than 0.25 / 55 so that their float sum reaches 0.25.
    const float frame = 0.0045455f;
    // 54 frames sum to about 0.2455 s, still short of the interval, so the placeholder text must
    // stand while the frames are counted.
    for (int i = 0; i < 54; ++i) engine.Step(frame);
    EXPECT_EQ(fps->displayText, "-- FPS | -- ms");
    EXPECT_EQ(fps->elapsedFrames, 54);
    engine.Step(frame);
    // Frame 55 brings the sum just past 0.25 s: 55 / 0.25 = 220 frames per second, and 1000 / 220
    // = 4.5 ms. Count and time then start again from zero.
    EXPECT_EQ(fps->displayText, "220 FPS | 4.5 ms");
    EXPECT_EQ(fps->elapsedFrames, 0);
    EXPECT_EQ(fps->elapsedTime, 0.0f);

    for (int i = 0; i < 5; ++i) engine.Step(0.0f);  // frames without time are not counted
    EXPECT_EQ(fps->elapsedFrames, 0);
    fps->refreshInterval = 0.0f;  // never shorter than 0.1 s
    // Two frames make 0.08 s, below the floor; the third makes 0.12 s, and 3 / 0.12 = 25.
    for (int i = 0; i < 3; ++i) engine.Step(0.04f);
    EXPECT_EQ(fps->displayText, "25 FPS | 40.0 ms");
}

TEST_F(DevAidsTest, OneReadoutPerRunKeptAcrossScenes) {
    FPSDisplay* first = MakeReadout([](FPSDisplay& f) {
        f.setCustomFrames = true;
        // A frame rate of 0 is raised to 1 before it reaches the application.
        f.frameRate = 0;
    });
    EXPECT_EQ(FPSDisplay::Instance(), first);
    EXPECT_EQ(engine::Application::targetFrameRate(), 1);
    EXPECT_EQ(first->gameObject()->scene(), &engine.keptScene());
    // The second readout is held through a Ref, which reads as empty once the object is gone; a
    // raw pointer would dangle after the step that carries out the destruction.
    engine::Ref<GameObject> second = MakeReadout()->gameObject();
    engine.Step(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(FPSDisplay::Instance(), first);
    // Destroying the holder must also clear the static instance, otherwise Instance() would point
    // at a dead object.
    engine::Destroy(first->gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(FPSDisplay::Instance(), nullptr);
}

TEST_F(DevAidsTest, TheTextIsDrawnInsideItsBoxCountedFromTheTopOfTheScreen) {
    constexpr int kSize = 300;  // the box: 150 x 24 pixels, 12 from the left and from the top
    auto device = engine::gl::Device::CreateHeadless(kSize, kSize);
    ASSERT_NE(device, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    engine::Screen::SetResolution(kSize, kSize);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();
    FPSDisplay* fps = MakeReadout();
    // Here both minimums apply: 0.24 x 300 = 72 is raised to 150, and the font of 5 is raised to
    // 14, giving a height of 24. The pixel bounds below rely on this box.
    ASSERT_EQ(fps->displayRect, (Rect{12, 12, 150, 24}));
    engine.Step(kFrame);
    const engine::gl::Image frame = device->screen().ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color c = frame.GetStraightPixel(x, y);
            // The background is black, so a pixel with strong red and little green or blue belongs
            // to the text; the dark shadow and faint edge pixels are skipped.
            if (c.r < 0.5f || c.g > 0.3f || c.b > 0.3f) continue;  // red text only
            // Rows from the bottom: the box spans 300 - 36 .. 300 - 12 (the shadow one lower).
            if (x >= 12 && x <= 163 && y >= 263 && y <= 288) ++inside;
            else ++outside;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // The device is a local and ends with this test, before the fixture's engine does, so the
    // objects are destroyed while the graphics context still exists.
    engine.DestroyAll();
}

// ---- GUITest ----

TEST_F(DevAidsTest, SetAnchorsMovesTheAnchorsOntoTheCornersAndKeepsTheRectangle) {
    GameObject* parent = GameObject::Create("Panel");
    auto* panel = parent->AddComponent<engine::RectTransform>();
    panel->SetSizeDelta({200, 100});
    GameObject* child = GameObject::Create("Button", parent->transform());
    auto* rect = child->AddComponent<engine::RectTransform>();
    // Both anchors sit at the parent's centre, (100, 50) from its lower left corner. With the
    // offset of 10 the child covers x 85 to 135 and y 40 to 60.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({50, 20});
    rect->SetAnchoredPosition({10, 0});
    engine::Vector3 before[4], after[4];
    rect->GetWorldCorners(before);
    auto* aid = child->AddComponent<GUITest>();

    aid->SetAnchors();
    EXPECT_EQ(aid->pt.get(), panel);
    // The corners become fractions of the parent's size: 85 / 200 = 0.425, 135 / 200 = 0.675, 40 /
    // 100 = 0.4 and 60 / 100 = 0.6. With the anchors on the corners both offsets drop to zero, and
    // the world corners stay where they were.
    EXPECT_NEAR(rect->anchorMin().x, 0.425f, 1e-6f);
    EXPECT_NEAR(rect->anchorMin().y, 0.4f, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().x, 0.675f, 1e-6f);
    EXPECT_NEAR(rect->anchorMax().y, 0.6f, 1e-6f);
    EXPECT_EQ(rect->offsetMin(), Vector2(0.0f));
    EXPECT_EQ(rect->offsetMax(), Vector2(0.0f));
    rect->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(before[i], after[i]), 1e-3f) << i;

    aid->SetWidthHeightAbove();
    EXPECT_EQ(rect->sizeDelta(), Vector2(0.0f));  // anchored to its corners: doubling nothing
    // A size that is not zero makes the doubling visible: (4, 6) becomes (8, 12).
    rect->SetSizeDelta({4, 6});
    aid->SetWidthHeightAbove();
    EXPECT_EQ(rect->sizeDelta(), Vector2(8, 12));
}

TEST_F(DevAidsTest, SetAnchorsNeedsAParentRectangleWithASize) {
    engine::LogCapture log;
    GameObject* lone = GameObject::Create("Lone");
    auto* rect = lone->AddComponent<engine::RectTransform>();
    lone->AddComponent<GUITest>()->SetAnchors();
    EXPECT_EQ(rect->anchorMin(), Vector2(0.5f));
    // Having no parent is passed over silently. This zero also proves that the single error
    // counted at the end comes from the flat parent.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    GameObject* flat = GameObject::Create("Flat");
    // A parent of width 0 would mean dividing by zero when the corners are turned into fractions,
    // so the call logs one error and leaves the anchors alone.
    flat->AddComponent<engine::RectTransform>()->SetSizeDelta({0, 100});
    GameObject* child = GameObject::Create("Child", flat->transform());
    auto* childRect = child->AddComponent<engine::RectTransform>();
    child->AddComponent<GUITest>()->SetAnchors();
    EXPECT_EQ(childRect->anchorMin(), Vector2(0.5f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
