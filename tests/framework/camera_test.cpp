// Camera fitting: the phone or tablet view size, the fitted camera and its nine points, anchors,
// background scaling with its camera fallbacks, camera colours and the zoom search.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/AnchorSceneObject.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraTypes.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/camera/CameraZooming.h"
#include "framework/camera/ChangeCameraColor.h"
#include "framework/camera/DeviceChecker.h"
#include "framework/camera/RewardSceneCameras.h"
#include "framework/camera/ScaleToFitScreen.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tests/framework/FrameworkFixture.h"

using engine::Vector3;
using Velmora::Trickset::DeviceChecker;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::PlayerPrefsManager;
using Velmora::Trickset::RewardSceneCameras;

namespace {

// The diagonal in inches is sqrt(width² + height²) / dpi; for kPhone that is about 2577 / 440 =
// 5.86. The window flag matters as well, because windows and devices are classed by different
// rules.
struct ScreenSpec {
    int width, height;
    float dpi;
    bool window = false;  // a desktop window at its configured density, not a device
};
constexpr ScreenSpec kPhone{1080, 2340, 440.0f};   // about 5.9 inches
constexpr ScreenSpec kTablet{1536, 2048, 264.0f};  // about 9.7 inches
// 7 inches exactly in float: (1 / 1000)^2 vanishes next to 7^2.
constexpr ScreenSpec kSevenInches{1, 7000, 1000.0f};
constexpr float kWindowDpi = engine::Screen::kDefaultDpi;
// Desktop windows: 9:16 (6 inches), 19.5:9 (7.02 inches), 3:4 (6.97 and 13.9 inches).
constexpr ScreenSpec kWindow916{540, 960, kWindowDpi, true};
constexpr ScreenSpec kWindowTall{540, 1170, kWindowDpi, true};
constexpr ScreenSpec kWindow34{768, 1024, kWindowDpi, true};
constexpr ScreenSpec kWindowLarge34{1536, 2048, kWindowDpi, true};
// Devices: the tall window's size at the same density (7.02 inches), a 7-inch 10:16 tablet.
constexpr ScreenSpec kDeviceTall{540, 1170, kWindowDpi};
constexpr ScreenSpec kSevenInchTablet{1200, 1920, 323.0f};

// The way the density is set decides the kind of screen: ApplyDpiSetting leaves it a desktop
// window, SetDpi makes it a device. The assertion guards that difference, on which the window
// cases rest. A failed ASSERT leaves only this helper, not the calling test.
void UseScreen(const ScreenSpec& s) {
    engine::Screen::SetResolution(s.width, s.height);
    if (s.window) engine::Screen::ApplyDpiSetting(s.dpi);
    else engine::Screen::SetDpi(s.dpi);
    ASSERT_EQ(engine::Screen::isDesktopWindow(), s.window);
}

// x and y come from float arithmetic and get a tolerance; z must match exactly.
void ExpectPoint(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}

/// A fresh engine, the framework's types, a private store; screen, gates and statics restored.
class CameraFitTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterCameraTypes();
        GameBase::isTab = false;
    }
    // These are statics that outlive the engine of one test. The camera and controller references
    // are reset before the engine goes, so the next test cannot pick up an object from this one.
    void TearDown() override {
        engine::Screen::Reset();
        engine::Time::SetTimeScale(1.0f);
        GameBase::isTab = false;
        GameManager::instance.reset();
        RewardSceneCameras::mainCamera.reset();
        RewardSceneCameras::renderTextureCamera.reset();
        FrameworkTest::TearDown();
    }

    // The camera carries no main-camera tag, whatever its name; a test that needs the scene's main
    // camera sets the tag itself.
    static engine::Camera* MakeCamera(const std::string& name, Vector3 position, float size = 5.0f) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    /// The gameplay camera with its fitting component (and optionally a device checker beside it).
    CameraViewportHandler* MakeFittedCamera(Vector3 position, bool withChecker) {
        engine::Camera* cam = MakeCamera("Main Camera", position);
        auto* handler = cam->gameObject()->AddComponent<CameraViewportHandler>();
        if (withChecker) {
            // Checker and handler refer to each other: the checker writes the view size into the
            // handler, and the handler reaches the checker when it fits the camera.
            auto* checker = cam->gameObject()->AddComponent<DeviceChecker>();
            checker->viewportHandler = handler;
            handler->deviceChecker = checker;
        }
        return handler;
    }
    /// Removes every object of the active scene and the published cameras.
    void ClearScene() {
        // The roots are held in a separate vector, because destroying objects changes the scene's
        // own list during the loop.
        const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
        for (engine::GameObject* go : roots) engine.DestroyImmediate(go);
        GameManager::instance.reset();
        RewardSceneCameras::mainCamera.reset();
        RewardSceneCameras::renderTextureCamera.reset();
    }
    /// A gameplay controller that never wakes: only its camera fields are read.
    GameManager* MakeController(engine::Camera* main, engine::Camera* renderTexture) {
        auto* go = engine::GameObject::Create("GameManager");
        // The object is made inactive before the component is added, so the controller's wake-up
        // code does not run. That is why instance is assigned by hand below.
        go->SetActive(false);
        auto* gm = go->AddComponent<GameManager>();
        gm->mainCamera = main;
        gm->renderTextureCamera = renderTexture;
        GameManager::instance = gm;
        return gm;
    }
};

// ---- device size ----

struct DeviceCase {
    const char* name;
    ScreenSpec screen;
    int level;
    float units;
    bool isTab;
    const char* logLine;  // the only info line expected, or null
};

// Calls the checker directly, without stepping a frame. Tablets get 18 units at each level tried;
// phones get 22, or more at some levels: 23 at 14 and 115, 28 at 122 and 127. Only the enlarged
// sizes are logged.
TEST_F(CameraFitTest, DeviceCheckerChoosesTheViewSizeFromScreenAndLevel) {
    const DeviceCase cases[] = {
        {"phone, ordinary level", kPhone, 1, 22.0f, false, nullptr},
        {"phone, level 116", kPhone, 116, 22.0f, false, nullptr},
        {"phone, level 115", kPhone, 115, 23.0f, false, "view Port Unit Size from if23"},
        {"phone, level 14", kPhone, 14, 23.0f, false, "view Port Unit Size from if23"},
        {"phone, level 127", kPhone, 127, 28.0f, false, "view Port Unit Size from else if28"},
        {"phone, level 122", kPhone, 122, 28.0f, false, "view Port Unit Size from else if28"},
        {"tablet, level 115", kTablet, 115, 18.0f, true, nullptr},
        {"tablet, level 127", kTablet, 127, 18.0f, true, nullptr},
        {"exactly 7 inches", kSevenInches, 1, 18.0f, true, nullptr},
        // A window narrower than 3:4 is a phone whatever its guessed inches; a device keeps the
        // diagonal rule, so a 7-inch tablet of any shape stays a tablet.
        {"9:16 window", kWindow916, 1, 22.0f, false, nullptr},
        {"19.5:9 window over 7 inches", kWindowTall, 1, 22.0f, false, nullptr},
        {"19.5:9 window, level 14", kWindowTall, 14, 23.0f, false, "view Port Unit Size from if23"},
        {"3:4 window under 7 inches", kWindow34, 1, 22.0f, false, nullptr},
        {"3:4 window over 7 inches", kWindowLarge34, 1, 18.0f, true, nullptr},
        {"19.5:9 device over 7 inches", kDeviceTall, 1, 18.0f, true, nullptr},
        {"7-inch 10:16 tablet", kSevenInchTablet, 1, 18.0f, true, nullptr},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.screen);
        // The width of 1 pixel marks the exact 7-inch row. The diagonal must be 7.0 with no
        // rounding error, or the row would not test that the limit itself counts as a tablet.
        if (c.screen.width == kSevenInches.width) {
            ASSERT_EQ(engine::Screen::diagonalInches(), 7.0f);
        }
        PlayerPrefsManager::SetLevelPrefs(c.level);
        // Starts the flag at the wrong value, so the checker has to write it in both directions; a
        // value left over from the last case cannot pass.
        GameBase::isTab = !c.isTab;

        auto* go = engine::GameObject::Create("Checker");
        auto* handler = go->AddComponent<CameraViewportHandler>();
        auto* checker = go->AddComponent<DeviceChecker>();
        checker->viewportHandler = handler;
        engine::LogCapture capture;
        checker->CheckDeviceType();

        EXPECT_EQ(handler->UnitsSize, c.units);
        EXPECT_EQ(GameBase::isTab, c.isTab);
        std::vector<std::string> lines;
        for (const auto& l : capture.lines()) lines.push_back(l.text);
        if (c.logLine) EXPECT_EQ(lines, std::vector<std::string>{c.logLine});
        else EXPECT_TRUE(lines.empty());
        // Removed at once, so that no handler or checker from this case is around in the next.
        engine.DestroyImmediate(go);
    }
}

// With viewportHandler unset, the checker falls back to CameraViewportHandler::Instance. No frame
// is stepped, so the handler must have published itself as soon as it was added.
TEST_F(CameraFitTest, DeviceCheckerWithoutHandlerSizesTheCurrentInstance) {
    UseScreen(kTablet);
    auto* handler = engine::GameObject::Create("Camera")->AddComponent<CameraViewportHandler>();
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<DeviceChecker>();
    checker->CheckDeviceType();
    EXPECT_EQ(handler->UnitsSize, 18.0f);

    // With no handler left there is nothing to size: the checker logs one error and the tablet
    // flag stays set.
    engine.DestroyImmediate(handler->gameObject());
    engine::LogCapture capture;
    checker->CheckDeviceType();
    EXPECT_TRUE(GameBase::isTab);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

// ---- fitting and the nine points ----

struct FitCase {
    // Expected values hang together: the orthographic size is half the height, and the width is
    // the height times the screen's aspect, for the phone 22 * 1080 / 2340 = 10.15.
    const char* name;
    ScreenSpec screen;
    float orthoSize, height, width;
};

TEST_F(CameraFitTest, StartFitsTheCameraPerDeviceClassAndComputesTheNinePoints) {
    const FitCase cases[] = {
        {"portrait phone", kPhone, 11.0f, 22.0f, 22.0f * 1080.0f / 2340.0f},
        {"portrait tablet", kTablet, 9.0f, 18.0f, 18.0f * 1536.0f / 2048.0f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.screen);
        PlayerPrefsManager::SetLevelPrefs(3);
        // An off-centre camera shows that the points follow its position. On the phone the top
        // edge is -3 + 11 = 8 and the bottom edge -3 - 11 = -14.
        const Vector3 at{2.0f, -3.0f, -10.0f};
        CameraViewportHandler* h = MakeFittedCamera(at, true);
        engine.Step(kFrame);

        EXPECT_EQ(CameraViewportHandler::Instance.get(), h);
        EXPECT_FLOAT_EQ(h->camera->orthographicSize, c.orthoSize);
        EXPECT_FLOAT_EQ(h->Height(), c.height);
        EXPECT_NEAR(h->Width(), c.width, 1e-4f);
        const float hw = c.width / 2, hh = c.height / 2;
        // All nine points lie at z = 0, although the camera stands at z = -10.
        const std::pair<Vector3, Vector3> points[] = {
            {h->BottomLeft(), {at.x - hw, at.y - hh, 0}}, {h->BottomCenter(), {at.x, at.y - hh, 0}},
            {h->BottomRight(), {at.x + hw, at.y - hh, 0}}, {h->MiddleLeft(), {at.x - hw, at.y, 0}},
            {h->MiddleCenter(), {at.x, at.y, 0}},          {h->MiddleRight(), {at.x + hw, at.y, 0}},
            {h->TopLeft(), {at.x - hw, at.y + hh, 0}},     {h->TopCenter(), {at.x, at.y + hh, 0}},
            {h->TopRight(), {at.x + hw, at.y + hh, 0}},
        };
        for (size_t i = 0; i < std::size(points); ++i)
            ExpectPoint(points[i].first, points[i].second, "point " + std::to_string(i));
        // The accessor and the stored field give the same point; other tests read the fields
        // directly.
        EXPECT_EQ(h->_bc, h->BottomCenter());
        engine.DestroyImmediate(h->gameObject());
    }
}

TEST_F(CameraFitTest, PhoneExampleAtTheOrigin) {
    UseScreen(kPhone);
    CameraViewportHandler* h = MakeFittedCamera({0, 0, -10}, true);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(h->camera->orthographicSize, 11.0f);
    EXPECT_NEAR(h->_width, 10.15f, 0.01f);
    ExpectPoint(h->_bc, {0, -11, 0}, "bottom centre");
}

TEST_F(CameraFitTest, LandscapeFixesTheWidthAndNoCheckerKeepsTheSceneSize) {
    engine::Screen::SetResolution(1600, 1200);  // 4:3
    CameraViewportHandler* h = MakeFittedCamera({0, 0, -10}, false);
    // Set after the component is added but before the first frame, which is early enough because
    // the fit happens when the component starts.
    h->constraint = CameraViewportHandler::Constraint::Landscape;
    h->UnitsSize = 18.0f;
    engine.Step(kFrame);
    // In landscape UnitsSize is the width, and the height follows from the aspect: 18 * 1200 /
    // 1600 = 13.5.
    EXPECT_FLOAT_EQ(h->Width(), 18.0f);
    EXPECT_FLOAT_EQ(h->Height(), 13.5f);

    // Portrait with a scene size and no checker: the scene's size stands on a phone too.
    UseScreen(kPhone);
    CameraViewportHandler* p = MakeFittedCamera({0, 0, -10}, false);
    // 30 is neither the phone's nor the tablet's size, so a height of 30 proves that no device
    // rule replaced it.
    p->UnitsSize = 30.0f;
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(p->Height(), 30.0f);
    // The first handler still exists; the newer one has taken over as the instance.
    EXPECT_EQ(CameraViewportHandler::Instance.get(), p);
}

TEST_F(CameraFitTest, PointsAreComputedOnceAndTheInstanceDiesWithItsHandler) {
    UseScreen(kPhone);
    CameraViewportHandler* h = MakeFittedCamera({0, 0, -10}, true);
    engine.Step(kFrame);
    const Vector3 bottom = h->_bc;
    // Moving the camera and changing the resolution after the fit must alter neither the stored
    // points nor the camera size: nothing is recomputed on later frames.
    h->transform()->SetPosition({5, 5, -10});
    engine::Screen::SetResolution(2000, 1000);
    engine.Step(kFrame);
    EXPECT_EQ(h->_bc, bottom);
    EXPECT_FLOAT_EQ(h->camera->orthographicSize, 11.0f);

    // The frame after Destroy carries out the removal, and the static instance must then read as
    // empty.
    engine::Destroy(h->gameObject());
    engine.Step(kFrame);
    EXPECT_FALSE(CameraViewportHandler::Instance);
}

TEST_F(CameraFitTest, HandlerWithoutCameraLogsAndLeavesPointsAlone) {
    auto* h = engine::GameObject::Create("NoCamera")->AddComponent<CameraViewportHandler>();
    engine::LogCapture capture;
    engine.Step(kFrame);
    // Without a camera the handler reports one error and stops before computing, so Height() stays
    // at its initial 0.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(h->Height(), 0.0f);
}

// ---- anchors ----

TEST_F(CameraFitTest, AnchorsPinToTheSelectedPointPlusOffset) {
    UseScreen(kPhone);
    CameraViewportHandler* h = MakeFittedCamera({1, 2, -10}, true);
    using A = AnchorSceneObject::AnchorType;
    const A types[] = {A::BottomLeft,   A::BottomCenter, A::BottomRight, A::MiddleLeft, A::MiddleCenter,
                       A::MiddleRight, A::TopLeft,      A::TopCenter,   A::TopRight};
    std::vector<AnchorSceneObject*> anchors;
    for (A type : types) {
        auto* go = engine::GameObject::Create("Anchored");
        // Starts well away from all nine points, so an anchor that failed to move would be
        // noticed. Its z of 5 is replaced as well.
        go->transform()->SetPosition({40, 40, 5});
        auto* a = go->AddComponent<AnchorSceneObject>();
        a->anchorType = type;
        a->anchorOffset = {0, 1, 0};
        anchors.push_back(a);
    }
    engine::LogCapture capture;
    engine.Step(kFrame);

    // Listed in the same order as types, since the loop below pairs them by index.
    const Vector3 expected[] = {h->_bl, h->_bc, h->_br, h->_ml, h->_mc, h->_mr, h->_tl, h->_tc, h->_tr};
    for (size_t i = 0; i < anchors.size(); ++i)
        ExpectPoint(anchors[i]->transform()->position(), expected[i] + Vector3(0, 1, 0), "anchor " + std::to_string(i));
    // BottomCenter: camera x, bottom edge + 1, and the offset's z.
    ExpectPoint(anchors[1]->transform()->position(), {1, 2 - 11 + 1, 0}, "bottom centre");
    // The handler was already there, so each anchor finishes within the first frame: no waiting
    // message, and the routine has ended.
    EXPECT_FALSE(capture.Contains("CameraAnchor found"));
    EXPECT_FALSE(anchors[1]->updateAnchorRoutine.running());
}

TEST_F(CameraFitTest, AnchorWaitsForALateHandlerAndReportsTheFrames) {
    UseScreen(kPhone);
    auto* go = engine::GameObject::Create("Anchored");
    auto* a = go->AddComponent<AnchorSceneObject>();
    a->anchorType = AnchorSceneObject::AnchorType::TopCenter;
    engine::LogCapture capture;
    // Without a handler the routine keeps polling once a frame and leaves the object where it is.
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    EXPECT_TRUE(a->updateAnchorRoutine.running());
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));

    MakeFittedCamera({0, 0, -10}, true);
    engine.Step(kFrame);
    ExpectPoint(go->transform()->position(), {0, 11, 0}, "top centre");
    // Three empty frames plus the one in which the handler appears make the reported 4.
    EXPECT_TRUE(capture.Contains("CameraAnchor found CameraFit instance after waiting 4 frame(s). You might want to "
                                 "check that CameraFit has an earlie execution order."));
    EXPECT_FALSE(a->updateAnchorRoutine.running());
}

// Only the component goes, not its object, and only with disableAfterUpdate set. The delay ends
// somewhere between 0.05 and 0.25 seconds of unscaled time: the component is present after the
// first step and gone after the fifth. On scaled time it would stay forever here.
TEST_F(CameraFitTest, AnchorRemovesItselfAfterTheDelayOnUnscaledTimeOnlyWhenAsked) {
    UseScreen(kPhone);
    MakeFittedCamera({0, 0, -10}, true);
    auto* removed = engine::GameObject::Create("Removed");
    removed->AddComponent<AnchorSceneObject>()->disableAfterUpdate = true;
    auto* kept = engine::GameObject::Create("Kept");
    kept->AddComponent<AnchorSceneObject>();
    engine::Time::SetTimeScale(0.0f);  // the delay ignores the time scale

    engine.Step(0.05f);
    EXPECT_NE(removed->GetComponent<AnchorSceneObject>(), nullptr);
    for (int i = 0; i < 4; ++i) engine.Step(0.05f);
    EXPECT_EQ(removed->GetComponent<AnchorSceneObject>(), nullptr);
    EXPECT_NE(kept->GetComponent<AnchorSceneObject>(), nullptr);
}

TEST_F(CameraFitTest, AnchorIsOneComponentUnderBothItsNames) {
    // SetUp has registered the types already, so this also shows that registering twice does no
    // harm.
    RegisterCameraTypes();
    engine::ComponentType* scene = engine::ComponentRegistry::Find("AnchorSceneObject");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(engine::ComponentRegistry::Find("AnchorGameObject"), scene);
    EXPECT_EQ(scene->name, "AnchorSceneObject");  // data is written with its first name
}

// ---- background scaling ----

std::shared_ptr<engine::Sprite> TwoByFourSprite() {
    engine::gl::SpriteFrame frame;
    // Only the rectangle is filled in; its size is all that the scaling reads from the sprite
    // here.
    frame.rect = {0, 0, 200, 400};  // pixels at 100 per unit: 2 x 4 world units
    return std::make_shared<engine::Sprite>(frame, "background");
}

// The flags say which sources exist in a case. The three cameras have different sizes, 11, 9 and
// 7, so the resulting scale tells which one was used.
struct FitFallbackCase {
    const char* name;
    bool controller, controllerCamera, rewardCamera, mainCamera;
    float expectedSize;  // orthographic size of the camera that should be used; 0: none
};

TEST_F(CameraFitTest, ScaleToFitUsesControllerThenRewardThenMainCamera) {
    const FitFallbackCase cases[] = {
        {"gameplay controller's camera", true, true, true, true, 11.0f},
        {"controller without a camera", true, false, true, true, 9.0f},
        {"reward scene's camera", false, false, true, true, 9.0f},
        {"scene's main camera", false, false, false, true, 7.0f},
        {"no camera at all", false, false, false, false, 0.0f},
    };
    engine::Screen::SetResolution(1080, 1920);
    for (const FitFallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera* gameplay = MakeCamera("Gameplay", {0, 0, -10}, 11.0f);
        engine::Camera* reward = MakeCamera("Reward", {0, 0, -10}, 9.0f);
        engine::Camera* main = MakeCamera("Main", {0, 0, -10}, 7.0f);
        // All three cameras exist in each case; an unpublished or untagged one must not be found.
        // In the last case none qualifies, which leaves the scale alone and logs one error.
        if (c.mainCamera) main->gameObject()->tag = engine::Camera::kMainCameraTag;
        if (c.controller) MakeController(c.controllerCamera ? gameplay : nullptr, nullptr);
        if (c.rewardCamera) RewardSceneCameras::mainCamera = reward;

        auto* bg = engine::GameObject::Create("Background");
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite(TwoByFourSprite());
        auto* fit = bg->AddComponent<ScaleToFitScreen>();
        fit->isScaleSet = true;
        engine::LogCapture capture;
        // The first frame must not change the scale; the fit comes in the second.
        engine.Step(kFrame);
        EXPECT_EQ(bg->transform()->localScale(), Vector3(1, 1, 1)) << "waits one frame";
        engine.Step(kFrame);

        EXPECT_EQ(fit->sr.get(), bg->GetComponent<engine::SpriteRenderer>());
        if (c.expectedSize > 0) {
            // For size 11 the view is 22 high and 22 / 1920 * 1080 = 12.375 wide. The 2 x 4 sprite
            // then needs scales of 6.1875 and 5.5. Each axis is fitted on its own, so the
            // picture's proportions may change, and z stays 1.
            const float h = 2 * c.expectedSize, w = h / 1920.0f * 1080.0f;
            const Vector3 s = bg->transform()->localScale();
            EXPECT_FLOAT_EQ(s.x, w / 2.0f);
            EXPECT_FLOAT_EQ(s.y, h / 4.0f);
            EXPECT_EQ(s.z, 1.0f);
        } else {
            EXPECT_EQ(bg->transform()->localScale(), Vector3(1, 1, 1));
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
        }
        // The published cameras are statics; left in place, they would win over the source the
        // next case wants to test.
        ClearScene();
    }
}

TEST_F(CameraFitTest, ScaleToFitWithoutScaleSetDoublesWhateverTheScreen) {
    for (const ScreenSpec& screen : {kPhone, kTablet}) {
        UseScreen(screen);
        auto* go = engine::GameObject::Create("Plain");  // no renderer, no camera needed
        // Three unequal factors show that the scale is set to 2 on each axis, not multiplied:
        // doubling them would give 6, 1 and 14.
        go->transform()->SetLocalScale({3, 0.5f, 7});
        go->AddComponent<ScaleToFitScreen>();
        engine::LogCapture capture;
        engine.Step(kFrame);
        engine.Step(kFrame);
        EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(CameraFitTest, ScaleToFitWithoutSpriteLogsAndKeepsTheScale) {
    // A usable camera is supplied, so the single error can come only from the missing sprite.
    MakeController(MakeCamera("Gameplay", {0, 0, -10}, 11.0f), nullptr);
    auto* go = engine::GameObject::Create("NoSprite");
    go->AddComponent<ScaleToFitScreen>()->isScaleSet = true;
    engine::LogCapture capture;
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

// ---- camera colour ----

TEST_F(CameraFitTest, ChangeCameraColorTakesControllerThenRewardCameras) {
    const engine::Color blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        // controller and reward say which pair of cameras is published; presetTarget fills
        // targetCamera before the component starts.
        bool controller, reward, presetTarget;
    } cases[] = {
        {"gameplay controller", true, true, false},
        {"reward scene", false, true, false},
        {"target set in the scene", true, false, true},
        {"nothing to colour", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera* gm = MakeCamera("GameplayMain", {0, 0, -10});
        engine::Camera* gmRt = MakeCamera("GameplayRT", {0, 0, -10});
        engine::Camera* rw = MakeCamera("RewardMain", {0, 0, -10});
        engine::Camera* rwRt = MakeCamera("RewardRT", {0, 0, -10});
        engine::Camera* preset = MakeCamera("Preset", {0, 0, -10});
        // Starts with another clear mode, because a background colour shows only when the camera
        // clears to a solid colour; the component has to switch the mode too.
        for (engine::Camera* cam : {gm, gmRt, rw, rwRt, preset}) cam->clearFlags = engine::CameraClearFlags::Depth;
        if (c.controller) MakeController(gm, gmRt);
        if (c.reward) {
            RewardSceneCameras::mainCamera = rw;
            RewardSceneCameras::renderTextureCamera = rwRt;
        }
        auto* change = engine::GameObject::Create("Colour")->AddComponent<ChangeCameraColor>();
        if (c.presetTarget) change->targetCamera = preset;
        // Blue is the component's default colour, so no case needs to set it.
        EXPECT_EQ(change->backgroundColor, blue);
        engine.Step(kFrame);

        auto coloured = [&](engine::Camera* cam) {
            return cam->clearFlags == engine::CameraClearFlags::SolidColor && cam->backgroundColor == blue;
        };
        EXPECT_EQ(coloured(gm), c.controller && !c.presetTarget);
        // A preset target replaces only the main camera: the controller's render-texture camera is
        // still coloured, while its main camera is left alone.
        EXPECT_EQ(coloured(gmRt), c.controller);
        EXPECT_EQ(coloured(rw), !c.controller && c.reward);
        EXPECT_EQ(coloured(rwRt), !c.controller && c.reward);
        EXPECT_EQ(coloured(preset), c.presetTarget);
        ClearScene();
    }
}

// ---- zoom search ----

/// A main camera at the origin on a square screen and a one-unit square at x = 10 (its near edge
/// at 9.5), watched by a CameraZooming.
class CameraZoomTest : public CameraFitTest {
protected:
    void SetUp() override {
        CameraFitTest::SetUp();
        // On a square screen half the view's width equals the orthographic size. The camera starts
        // at 8, short of the near edge at 9.5, so the search has to widen first.
        engine::Screen::SetResolution(1000, 1000);
        camera = MakeCamera("Main Camera", {0, 0, -10}, 8.0f);
        camera->gameObject()->tag = engine::Camera::kMainCameraTag;
        auto* target = engine::GameObject::Create("Watched");
        target->transform()->SetPosition({10, 0, 0});
        target->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::White());
        zooming = target->AddComponent<CameraZooming>();
    }
    /// The controller, configured before it wakes.
    CameraController* MakeController(bool withReference) {
        // Hides the two-argument MakeController of the base class. The object stays inactive until
        // the reference is set, because the controller checks it on waking and disables itself
        // without one.
        auto* go = engine::GameObject::Create("Zoom");
        go->SetActive(false);
        auto* c = go->AddComponent<CameraController>();
        if (withReference) c->cameraZoomingReference = zooming;
        go->SetActive(true);
        return c;
    }
    engine::Camera* camera = nullptr;
    CameraZooming* zooming = nullptr;
};

TEST_F(CameraZoomTest, WidensUntilSeenThenNarrowsAndStopsWhereTheObjectLeaves) {
    CameraController* c = MakeController(true);
    // The controller has found the tagged main camera on waking, before a frame has run.
    EXPECT_EQ(c->cameras.get(), camera);
    engine::LogCapture capture;
    bool sawVisible = false;
    float largest = 0;
    // The limit of 120 frames, two seconds, keeps a search that never stops from hanging the test;
    // the assertion after the loop reports it.
    for (int i = 0; i < 120 && !c->_isStopped; ++i) {
        engine.Step(kFrame);
        sawVisible |= zooming->isZooming();
        largest = std::max(largest, camera->orthographicSize);
    }
    ASSERT_TRUE(c->_isStopped);
    EXPECT_TRUE(sawVisible);
    EXPECT_GE(largest, 9.5f);
    EXPECT_LE(largest, 15.0f);
    // Stopped just inside the size at which the square's near edge leaves the view.
    const float step = kFrame * 20.0f;
    EXPECT_LT(c->_zoomValue, 9.5f);
    EXPECT_GT(c->_zoomValue, 9.5f - 2 * step);
    EXPECT_EQ(camera->orthographicSize, c->_zoomValue);
    EXPECT_TRUE(capture.Contains(fmt::format("Stopped at size: {}", c->_zoomValue)));

    // Stopped for good: nothing changes whatever the visibility does.
    const float stoppedAt = c->_zoomValue;
    // The object is now in the middle of the view, which would restart a search that was merely
    // paused.
    zooming->transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_EQ(camera->orthographicSize, stoppedAt);
    // The stop message must not be repeated on later frames.
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1);
}

TEST_F(CameraZoomTest, StartsFromTheCameraSizeAndHonoursTheLimits) {
    // Set before the controller wakes, since the zoom starts from the camera's current size.
    // Starting from 8, one step would reach only about 8.33, well short of 14.
    camera->orthographicSize = 14.0f;
    zooming->transform()->SetPosition({100, 0, 0});  // never in view
    CameraController* c = MakeController(true);
    engine.Step(kFrame);
    EXPECT_GT(c->_zoomValue, 14.0f);
    // Sixty more steps of a third would add 20 units, so the size has to be held at 15. The object
    // stays out of view, so the search rests at the limit without counting as stopped.
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    EXPECT_EQ(camera->orthographicSize, 15.0f);
    EXPECT_FALSE(c->_isStopped);
}

TEST_F(CameraZoomTest, WithoutWatchedObjectItDisablesItselfAndDisablingStopsTheZoom) {
    CameraController* idle = MakeController(false);
    // Disabled already on waking, before any frame, so the camera keeps its size of 8.
    EXPECT_FALSE(idle->enabled());
    engine.Step(kFrame);
    EXPECT_EQ(camera->orthographicSize, 8.0f);

    // Far out of view, so the zoom is still running when the component is disabled.
    zooming->transform()->SetPosition({100, 0, 0});
    CameraController* c = MakeController(true);
    engine.Step(kFrame);
    EXPECT_TRUE(c->_zoomRoutine.running());
    c->SetEnabled(false);
    // Disabling drops the routine's handle as well as stopping it, and the ten frames below
    // confirm that the camera is no longer touched.
    EXPECT_FALSE(c->_zoomRoutine);
    const float size = camera->orthographicSize;
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    EXPECT_EQ(camera->orthographicSize, size);
}

}  // namespace
