// A player's first minute, in the game's own window: slide to start, accept the privacy notice,
// open level 1 from the grid and solve it by dragging, up to the end card. Everything goes
// through the window's real frame loop and pointer input.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "framework/network/OfflineChecker.h"
#include "framework/selection/WidgetInfo.h"
#include "tests/common/temp_env.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/LoopbackHttpServer.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameManager;

// The window options and the harness configuration both take these values. They have to agree,
// because taps are given in screen pixels.
constexpr int kWidth = 540, kHeight = 960;
// One step for the window, the harness and the injected finger, so gestures and game time advance
// together.
constexpr float kFrame = 1.0f / 60.0f;

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the pivot is:
// (100, 40) and (140, 80) give (120, 60). The object must have a RectTransform.
engine::Vector2 Centre(const engine::GameObject& go) {
    engine::Vector3 c[4];
    go.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// A path that finds nothing counts as inactive, and so does an object under an inactive parent.
// That lets the waits below poll it while a scene is still loading.
bool Active(const harness::Harness& h, const char* path) {
    const engine::GameObject* go = h.Find(path);
    return go && go->activeInHierarchy();
}

// Considers only widgets that have a parent and returns null when none carries the number, so
// callers check before tapping.
engine::GameObject* LevelWidget(int level) {
    for (auto* w : engine::FindObjectsOfType<Velmora::Trickset::WidgetInfo>())
        if (w->widgetID == level && w->gameObject()->transform()->parent()) return w->gameObject();
    return nullptr;
}

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

TEST(WindowPlay, FromTheStartScreenIntoLevelOneAndThroughItsSolution) {
    // The folder, the environment variables and the probe server are all set up before the window
    // opens, so the game reads them at start. Being declared earlier, they are also destroyed
    // after the window.
    testutil::TempDir temp;
    testutil::ScopedEnv data("TRICKSET_DATA_DIR", (temp.path() / "data").string());
    testutil::ScopedEnv assets("TRICKSET_ASSETS_DIR", std::string(TRICKSET_ASSETS_DIR));
    // The connectivity watchdog probes a page on this machine.
    harness::LoopbackHttpServer probe;
    testutil::ScopedEnv probeUrl(engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting).c_str(),
                                 probe.url());

    trickset::GameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.fixedDeltaTime = kFrame;
    auto window = trickset::GameWindow::Open(options);
    ASSERT_TRUE(window);
    harness::HarnessConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    config.frameSeconds = kFrame;
    // Attached to the window's own engine, so the steps and lookups below act on the running game
    // and not on a separate one.
    harness::Harness h(window->engine(), config);
    harness::ProbeGameplayLevel(h);
    // Interface taps in screen pixels, on a finger of their own.
    engine::InputInjector finger(window->engine(), engine::InputInjector::Device::Touch, 3, kFrame);

    // Slide to start.
    constexpr const char* kHandle = "Canvas/StretchSlider/HandleArea/Handle";
    // Waiting for the handle as well as the scene guarantees that Find returns an object for
    // Centre to read.
    ASSERT_TRUE(h.AdvanceUntil([&] { return ActiveScene() == "StartScreen" && Active(h, kHandle); }, 3.0f));
    h.Advance(0.5f);
    const engine::Vector2 from = Centre(*h.Find(kHandle));
    finger.Press(from);
    // Ten moves of 0.08 * 540 = 43.2 pixels carry the finger 432 pixels to the right, 80% of the
    // width, at constant height.
    for (int i = 1; i <= 10; ++i) finger.MoveTo({from.x + 0.08f * kWidth * i, from.y});
    finger.Release();
    ASSERT_TRUE(h.AdvanceUntil([] { return ActiveScene() == "LevelSelection"; }, 5.0f)) << ActiveScene();

    // The privacy notice comes first; accepting it may enter the current level by itself.
    constexpr const char* kAccept = "Canvas/PrivacyPopup/Card/Accept";
    ASSERT_TRUE(h.AdvanceUntil([&] { return Active(h, kAccept); }, 5.0f));
    h.Advance(1.0f);  // its scale-in
    finger.Tap(Centre(*h.Find(kAccept)));
    // Running out of time is not a failure here. It means that the game stayed on the grid, and
    // then the widget of level 1 is tapped.
    if (!h.AdvanceUntil([] { return ActiveScene() == "GamePlayScene"; }, 2.0f)) {
        engine::GameObject* widget = LevelWidget(1);
        ASSERT_NE(widget, nullptr);
        finger.Tap(Centre(*widget));
    }
    // The scene name alone is not enough: the solution needs the level object, which may appear
    // later than the scene.
    ASSERT_TRUE(h.AdvanceUntil(
        [] { return ActiveScene() == "GamePlayScene" && GameManager::instance && GameManager::instance->levelObject(); },
        10.0f));
    const auto entry = harness::ProjectLevel(1);
    ASSERT_TRUE(entry.has_value());
    const std::string name = entry->name;
    const levels::Solution* solution = levels::Find(name, entry->family);
    ASSERT_NE(solution, nullptr) << name;

    ASSERT_TRUE(solution->solve(h));
    ASSERT_TRUE(h.AdvanceUntil(
        [] {
            // Each link is tested before the next is followed, because this runs on every polled
            // frame and the interface or its end card may not exist yet.
            GameManager* g = GameManager::instance.get();
            return g && g->_uiManager && g->_uiManager->completeUi && g->_uiManager->completeUi->activeInHierarchy();
        },
        10.0f))
        << "no end card after the solution of " << name;
    // An error logged on the way fails the test even if the end card appeared. ADD_FAILURE does
    // not stop, so every error is listed.
    for (const std::string& error : h.errors()) ADD_FAILURE() << error;
}

}  // namespace
