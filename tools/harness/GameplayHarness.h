#pragma once
#include "tools/harness/LoopbackHttpServer.h"
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsManager.h"
#include "analytics/Analytics.h"
#include "tools/harness/Harness.h"

namespace Velmora::Core { class ServiceManager; }
namespace Velmora::Trickset {
class GameManager;
class UIManager;
}  // namespace Velmora::Trickset

namespace harness {

/// A stand-in ad facade: counts every call, grants rewards at once (or never) and shows or
/// refuses interstitials. A shown interstitial stays open until CloseInterstitial().
class TestAds : public AdsManager {
public:
    /// ShowRewardedVideo calls its reward at once (false: never).
    bool grantRewards = true;
    /// ShowRewardedVideo keeps the video open until FinishRewardedVideo() (over grantRewards).
    bool holdRewardedVideos = false;
    /// ShowInterstitial shows one (true) or refuses (false).
    bool showInterstitials = false;

    int bannerShows = 0, bannerHides = 0, mrecShows = 0, mrecHides = 0;
    int rewardedRequests = 0, interstitialRequests = 0;

    /// True while a shown interstitial waits to be closed.
    bool interstitialOpen() const { return open_; }
    /// Closes the open interstitial and runs its close callback; false when none is open.
    bool CloseInterstitial();
    /// True while a held rewarded video waits to be finished.
    bool rewardedVideoOpen() const { return rewardedOpen_; }
    /// Closes the held rewarded video, running its reward when `earned`; false when none is open.
    bool FinishRewardedVideo(bool earned);

    void ShowBanner(BannerPosition position, bool isAdaptive) override;
    void HideBanner() override;
    void ShowMrecBanner() override;
    void HideMrecBanner() override;
    bool ShowRewardedVideo(std::function<void()> rewardCallback) override;
    using AdsManager::ShowInterstitial;
    bool ShowInterstitial(int level, std::function<void()> onClosed) override;

private:
    bool open_ = false;
    std::function<void()> onClosed_;
    bool rewardedOpen_ = false;
    std::function<void()> reward_;
};

/// How the gameplay world is set up.
struct GameplayConfig {
    /// Screen, clock and camera of the underlying harness. Its `assetsRoot` is the project's
    /// assets folder (empty: the project's own).
    HarnessConfig harness;
    /// Test assets laid over the project's assets (a file here wins over one of the same path
    /// there); empty for none.
    std::filesystem::path overlayRoot;
    /// Project asset files left out, as if deleted (paths below the assets folder with their
    /// extension, "Sounds/Gameplay/shoeDrop.wav"); for tests of a missing file.
    std::vector<std::string> removedAssets;
    /// Resource path of a level catalog that replaces the service object's ("Data/TestCatalog");
    /// empty keeps the service object's own.
    std::string catalogPath;
    /// The stored player has rated the game already, so the rate-us popup (due after levels 6,
    /// 16, 26, ... by default) never covers a level under test; false to see it.
    bool playerHasRated = true;
    /// An existing store folder to play with, kept afterwards (a restart after a crash); empty
    /// for a fresh private one.
    std::filesystem::path dataFolder;
};

namespace detail {
/// What must exist before the engine does: a private store folder, the merged assets folder and
/// the environment pointing at them. Restores everything when destroyed.
class GameplayEnvironment {
protected:
    explicit GameplayEnvironment(GameplayConfig& config);
    ~GameplayEnvironment();

    /// The page the connectivity watchdog probes (answers 200 until a test switches it).
    harness::LoopbackHttpServer& probeServer() { return probe_; }

private:
    std::filesystem::path root_;  // temporary: the store folder and the merged assets
    std::optional<std::string> oldDataDir_, oldAssetsDir_, oldProbeUrl_;
    harness::LoopbackHttpServer probe_;
};
}  // namespace detail

/// Points a harness's level waits at the gameplay controller's level: its placed object, ready
/// once the interface has faded in and no input gate is held.
void ProbeGameplayLevel(Harness& h);

/// The real gameplay scene around a level: the game brought up by the game's own start-up
/// (BootGame: every type, the project settings and their build list, the service object from its
/// prefab) on a fixed screen, with a private store, silent audio and the service object's
/// two-second start-up already run. PlayLevel(n) enters level n as the selection screen would.
/// Every facade analytics call is recorded from construction on.
class GameplayHarness : protected detail::GameplayEnvironment, public Harness {
public:
    explicit GameplayHarness(GameplayConfig config = {});
    ~GameplayHarness();

    // ---- set-up ----
    /// The service object (kept across scene loads).
    Velmora::Core::ServiceManager* service() const;
    /// Replaces the level table with levels 1..N, level k at `levelPaths[k - 1]` (a blank path
    /// is a level without an object).
    void SetLevels(const std::vector<std::string>& levelPaths);
    /// Installs a TestAds kept across scene loads as AdsManager::instance (the same one when
    /// called again).
    TestAds* InstallAds();

    // ---- playing ----
    /// Stores level n, loads the gameplay scene and steps until its level set-up has ended (the
    /// level object placed, or its failure reported) or, with `dontPlay`, until the scene has
    /// started; at most `timeout` seconds. True when a level object was placed.
    bool PlayLevel(int n, float timeout = 5.0f);
    /// PlayLevel of the catalog number the project's manifest gives that level name (false, with
    /// one logged error, for a name it lacks).
    bool PlayLevel(const std::string& name, float timeout = 5.0f);

    // ---- queries ----
    /// The gameplay controller of the loaded scene (null when none).
    Velmora::Trickset::GameManager* gameManager() const;
    /// Its interface (null when none).
    Velmora::Trickset::UIManager* uiManager() const;
    /// The level object the controller placed (null when none).
    engine::GameObject* levelObject() const;
    /// True while the end card is active.
    bool endCardShown() const;
    /// True while the hand animation is active.
    bool handShown() const;
    /// The stored current level.
    int storedLevel() const;
    /// Name of the active scene.
    std::string activeScene() const;

    /// Every analytics facade call since construction (or the last ClearAnalytics), in order.
    const std::vector<AnalyticsRecord>& analytics() const { return analytics_; }
    /// Calls of any kind with that event name.
    int analyticsCount(std::string_view name) const;
    /// Calls of that kind ("Start", "Complete", "Extra", "Firebase", "LevelFinished", ...) and name.
    int analyticsCount(std::string_view kind, std::string_view name) const;
    /// Forgets the recorded analytics calls.
    void ClearAnalytics() { analytics_.clear(); }

private:
    GameplayConfig gameplay_;
    std::vector<AnalyticsRecord> analytics_;
    engine::Ref<TestAds> ads_;
};

}  // namespace harness
