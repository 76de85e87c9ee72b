#pragma once
// The start and level-selection screens played through their real scene files: the service
// object (from its prefab, with the rate-us popup), a build list of
// "StartScreen", "LevelSelection" and a stand-in "GamePlayScene", a level table set in code, and
// taps and drags on interface elements in screen pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/camera/CameraTypes.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/popups/PopupsTypes.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/selection/PageHandler.h"
#include "framework/selection/SelectionTypes.h"
#include "framework/service/ServiceManager.h"
#include "framework/start/StartTypes.h"
#include "tools/harness/GameplayHarness.h"

namespace screens {

inline constexpr const char* kGameplayStandIn = "GameplayStandIn";

/// A screen of `width` x `height` pixels at `dpi` (the default measures 6 inches: a phone).
inline harness::GameplayConfig Config(int width = 1080, int height = 1920,
                                      float dpi = 2.0f * engine::Screen::kDefaultDpi) {
    harness::GameplayConfig c;
    c.harness.screenWidth = width;
    c.harness.screenHeight = height;
    c.harness.dpi = dpi;
    c.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/screens";
    return c;
}

/// The screens' types, registered before the service object's prefab is read.
struct ScreenTypes {
    ScreenTypes() {
        RegisterFrameworkTypes();
        RegisterCameraTypes();
        Velmora::Core::RegisterStartTypes();
        Velmora::Trickset::RegisterSelectionTypes();
        Velmora::Core::RegisterPopupsTypes();
        // The process-start values of the screens' statics.
        Velmora::Trickset::LevelSelectionHandler::AutoLoadLevel = true;
        Velmora::Trickset::LevelSelectionHandler::loadScene = false;
        Velmora::Trickset::GameManager::lastLevelPlayed = false;
        Velmora::Trickset::GameBase::isInputDisabled = false;
    }
};

class ScreensTest : public ::testing::Test {
protected:
    explicit ScreensTest(harness::GameplayConfig config = Config()) : h(std::move(config)) {
        engine::SceneManager::SetBuildList({{"StartScreen", "Scenes/StartScreen", nullptr},
                                            {"LevelSelection", "Scenes/LevelSelection", nullptr},
                                            {"GamePlayScene", "", [](engine::Scene&) {
                                                 engine::GameObject::Create(kGameplayStandIn);
                                             }}});
    }
    ~ScreensTest() override { engine::Time::SetTimeScale(1.0f); }

    // ---- set-up ----
    /// Levels 1..n; `widgets` gives some of them a selection picture.
    void SetLevels(int n, const std::map<int, std::string>& widgets = {}) {
        Velmora::Core::ServiceManager* s = h.service();
        s->levelCatalog.reset();
        s->levelsData.clear();
        for (int i = 1; i <= n; ++i) {
            auto record = std::make_shared<::LevelsData>();
            record->LevelNumber = i;
            record->LevelNamePath = "Prefabs/Level" + std::to_string(i);
            if (auto it = widgets.find(i); it != widgets.end()) record->WidgetsPath = it->second;
            s->levelsData.push_back(std::move(record));
        }
        s->EnsureLevelDataInitialized(true);
    }
    /// Loads a scene by name; it is in place after this frame.
    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        h.Step();
    }
    /// Opens the selection screen and steps until its grid stands on its initial page.
    void OpenSelection() {
        Open("LevelSelection");
        h.Advance(0.6f);  // the grid is built at the end of the first frame; the move takes 0.35 s
    }

    // ---- the selection screen ----
    Velmora::Trickset::LevelSelectionHandler* screen() const { return Velmora::Trickset::LevelSelectionHandler::Instance.get(); }
    Velmora::Trickset::PageHandler* pages() const {
        return engine::FindObjectOfType<Velmora::Trickset::PageHandler>();
    }
    engine::PageScroller* scroller() const { return screen() ? screen()->scrollSnap.get() : nullptr; }
    bool InGameplay() const { return h.activeScene() == "GamePlayScene"; }
    engine::GameObject* Find(const std::string& path) const { return h.Find(path); }

    // ---- the pointer, in screen pixels ----
    /// The centre of an interface element on the screen.
    static engine::Vector2 ScreenPoint(const engine::GameObject* go) {
        engine::Vector3 c[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    /// A tap on an element (two frames).
    void TapUi(const engine::GameObject* go) { pointer.Tap(ScreenPoint(go)); }
    void TapUi(const std::string& path) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        TapUi(go);
    }

    ScreenTypes types_;
    harness::GameplayHarness h;
    engine::InputInjector pointer{h.engine(), engine::InputInjector::Device::Touch, 3};
};

/// The GL device comes before the harness and goes after it.
struct HeadlessDevice {
    explicit HeadlessDevice(int w, int h) : device(engine::gl::Device::CreateHeadless(w, h)) {}
    std::unique_ptr<engine::gl::Device> device;
};

/// A screens test drawn on the offscreen GL driver, with pictures saved for a person to look at.
template <typename Base>
class Pictured : public HeadlessDevice, public Base {
protected:
    Pictured(int w, int h, float dpi) : HeadlessDevice(w, h), Base(Config(w, h, dpi)) {}
    void SetUp() override {
        if (!device) GTEST_SKIP() << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
    }
    /// Saves the current frame as <temp>/trickset-screens/<name>.png.
    bool Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "trickset-screens";
        std::filesystem::create_directories(dir);
        return this->h.Screenshot(dir / (name + ".png"));
    }
    /// The drawn colour at a screen pixel (origin bottom-left).
    engine::Color Pixel(int x, int y) { return device->screen().ReadPixels().GetPixel(x, y); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
    }
};

}  // namespace screens
