/*
 * Brings up the gameplay scene for a test and plays it level by level. The environment base is
 * built first: it points the store and probe variables at private places, may merge asset folders,
 * and writes the result into the config that the Harness base then takes over. The constructor
 * boots the game on that footing, and PlayLevel stores a level number, loads the scene and watches
 * the recorded analytics for the end of set-up. Destruction runs the other way, so the environment
 * is restored only after the engine has gone.
 */
#include "tools/harness/GameplayHarness.h"

#include "tools/harness/Manifest.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include <unistd.h>

#include <fmt/format.h>

#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "framework/catalog/LevelCatalog.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"
#include "framework/network/OfflineChecker.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"

namespace harness {

namespace fs = std::filesystem;
using Velmora::Core::ServiceManager;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::PlayerPrefsManager;
using Velmora::Trickset::UIManager;

// ---- TestAds ----

void TestAds::ShowBanner(BannerPosition, bool) { ++bannerShows; }
void TestAds::HideBanner() { ++bannerHides; }
void TestAds::ShowMrecBanner() { ++mrecShows; }
void TestAds::HideMrecBanner() { ++mrecHides; }

bool TestAds::ShowRewardedVideo(std::function<void()> rewardCallback) {
    ++rewardedRequests;
    if (holdRewardedVideos) {
        rewardedOpen_ = true;
        // A held request made while another video is open takes its place, so just the newest
        // callback can still run.
        reward_ = std::move(rewardCallback);
        return true;
    }
    // The reward runs before this call returns; the caller must be ready for it inside its own
    // request. The video counts as shown even when no reward is given.
    if (grantRewards && rewardCallback) rewardCallback();
    return true;
}

bool TestAds::FinishRewardedVideo(bool earned) {
    if (!rewardedOpen_) return false;
    rewardedOpen_ = false;
    // The open flag and the callback are cleared before the callback runs, so a reward that asks
    // for another held video opens a new one that stays open.
    auto fn = std::exchange(reward_, nullptr);
    if (earned && fn) fn();
    return true;
}

bool TestAds::ShowInterstitial(int, std::function<void()> onClosed) {
    ++interstitialRequests;
    // A refused interstitial is still counted, but its close callback is dropped without running.
    if (!showInterstitials) return false;
    open_ = true;
    onClosed_ = std::move(onClosed);
    return true;
}

bool TestAds::CloseInterstitial() {
    if (!open_) return false;
    open_ = false;
    auto fn = std::move(onClosed_);
    // A moved-from std::function has an unspecified state, so it is emptied by hand, and before
    // the call, because the callback may itself open the next interstitial.
    onClosed_ = nullptr;
    if (fn) fn();
    return true;
}

// ---- the environment ----

namespace detail {

namespace {

constexpr const char* kDataDirVariable = "TRICKSET_DATA_DIR";
constexpr const char* kAssetsDirVariable = "TRICKSET_ASSETS_DIR";

// Copies the value, since a later setenv may invalidate the pointer getenv returned. An unset
// variable gives nullopt and an empty one gives "", and RestoreEnv keeps the two apart.
std::optional<std::string> GetEnv(const char* name) {
    if (const char* v = std::getenv(name)) return std::string(v);
    return std::nullopt;
}

void RestoreEnv(const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
}

/// Lays `layers` over each other at `dst` (later layers win): a name that is a folder in more
/// than one layer, or holds a removed file, becomes a real folder merged the same way; anything
/// else links to the entry of the last layer that has it. `rel` is `dst` below the merged root;
/// `removed` the files (below that root) left out.
void Merge(const fs::path& dst, const std::vector<fs::path>& layers, const fs::path& rel,
           const std::vector<std::string>& removed) {
    std::error_code ec;
    fs::create_directories(dst, ec);
    std::map<std::string, std::vector<fs::path>> entries;  // name -> its paths, layer order
    for (const fs::path& layer : layers)
        for (const auto& entry : fs::directory_iterator(layer, ec))
            entries[entry.path().filename().string()].push_back(entry.path());
    for (const auto& [name, paths] : entries) {
        // A nested Merge reports through its own error code, so without this clear an earlier
        // failure would be logged again under the next merged folder's name.
        ec.clear();
        const std::string path = (rel / name).generic_string();
        // The name is dropped from all layers at once, so a removed file does not show through
        // from a lower layer.
        if (std::find(removed.begin(), removed.end(), path) != removed.end()) continue;
        // The added slash limits this to real parents: removing "Sounds/a.wav" opens up "Sounds"
        // but not a folder named "Sound".
        const bool holdsRemoved =
            std::any_of(removed.begin(), removed.end(), [&](const std::string& r) { return r.starts_with(path + "/"); });
        int folders = 0;
        for (const fs::path& p : paths) folders += fs::is_directory(p) ? 1 : 0;
        // A folder found in one layer with nothing removed below it is linked whole, without
        // walking it. Where one layer has a file and another a folder of the same name, nothing
        // can be merged and the last layer wins.
        if ((paths.size() > 1 || holdsRemoved) && folders == static_cast<int>(paths.size())) {
            Merge(dst / name, paths, rel / name, removed);
        } else if (fs::is_directory(paths.back())) {
            fs::create_directory_symlink(paths.back(), dst / name, ec);
        } else {
            fs::create_symlink(paths.back(), dst / name, ec);
        }
        if (ec)
            engine::LogError("GameplayHarness: cannot lay out assets at '{}': {}", (dst / name).string(), ec.message());
    }
}

}  // namespace

GameplayEnvironment::GameplayEnvironment(GameplayConfig& config)
    : oldDataDir_(GetEnv(kDataDirVariable)), oldAssetsDir_(GetEnv(kAssetsDirVariable)) {
    std::string pattern = (fs::temp_directory_path() / "trickset-gameplay-XXXXXX").string();
    // mkdtemp fills in the X's in place, giving each run its own folder. root_ stays empty on
    // failure, which the destructor checks before it deletes.
    if (::mkdtemp(pattern.data())) root_ = pattern;
    // A folder given by the caller lies outside root_, so the clean-up in the destructor leaves it
    // alone.
    const fs::path data = config.dataFolder.empty() ? root_ / "data" : config.dataFolder;
    std::error_code ec;
    fs::create_directories(data, ec);
    ::setenv(kDataDirVariable, data.c_str(), 1);
    ::unsetenv(kAssetsDirVariable);  // it would win over the harness's assets folder
    engine::Prefs::Reset();
    // The watchdog probes a page on this machine, never the outside network.
    const std::string probeVariable = engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting);
    oldProbeUrl_ = GetEnv(probeVariable.c_str());
    ::setenv(probeVariable.c_str(), probe_.url().c_str(), 1);

    fs::path assets = config.harness.assetsRoot.empty() ? fs::path(TRICKSET_ASSETS_DIR) : config.harness.assetsRoot;
    // With no overlay and no removed files the assets folder is used as it is, without links.
    if (!config.overlayRoot.empty() || !config.removedAssets.empty()) {
        const fs::path merged = root_ / "assets";
        std::vector<fs::path> layers{assets};
        if (!config.overlayRoot.empty()) layers.push_back(config.overlayRoot);
        Merge(merged, layers, {}, config.removedAssets);
        // The merged folder is links into the layers; loads may follow them there.
        for (const fs::path& layer : layers) engine::Resources::TrustFolder(layer);
        assets = merged;
    }
    // Harness is the next base to be built and reads this same config, so its resource root
    // becomes the merged folder.
    config.harness.assetsRoot = assets;
}

GameplayEnvironment::~GameplayEnvironment() {
    engine::Resources::ClearTrustedFolders();
    engine::Prefs::Reset();
    RestoreEnv(kDataDirVariable, oldDataDir_);
    RestoreEnv(kAssetsDirVariable, oldAssetsDir_);
    RestoreEnv(engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting).c_str(), oldProbeUrl_);
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);  // links only: the linked files stay
}

}  // namespace detail

// ---- the level probe ----

void ProbeGameplayLevel(Harness& h) {
    // The level is the controller's placed object; it takes input once the interface has faded in
    // and no gate holds it.
    h.SetLevelProbe(
        [] {
            // The controller is looked up afresh on every poll, so the probe holds no pointer to
            // it across scene loads.
            GameManager* gm = GameManager::instance.get();
            return gm ? gm->levelObject() : nullptr;
        },
        [] {
            GameManager* gm = GameManager::instance.get();
            UIManager* ui = gm ? gm->_uiManager.get() : nullptr;
            // A missing interface or fade image counts as faded in. A missing level is caught by
            // the root probe above.
            const engine::Image* fade = ui ? ui->fadeImage.get() : nullptr;
            return !Velmora::Trickset::GameBase::isInputDisabled && !Velmora::Trickset::GameBase::isInternetPanel &&
                   !(fade && fade->gameObject()->activeInHierarchy());
        });
}

// ---- the harness ----

namespace {

constexpr float kStartUpSeconds = 2.1f;  // the service object's timed start-up ends at 2 s
constexpr const char* kGameplayScene = "GamePlayScene";

}  // namespace

// The order of these steps matters: the environment writes assetsRoot into config, Harness copies
// config.harness, and only then is config moved into gameplay_.
GameplayHarness::GameplayHarness(GameplayConfig config)
    : detail::GameplayEnvironment(config), Harness(config.harness), gameplay_(std::move(config)) {
    engine().GetSystem<engine::ApplicationSystem>().recordUrlsOnly = true;

    // Subscribed before the boot so that calls made during start-up are recorded as well. The
    // listener captures this harness, so the destructor must remove it under the same key.
    Analytics::sent().Add(this, [this](const AnalyticsRecord& r) { analytics_.push_back(r); });

    if (gameplay_.playerHasRated) Velmora::Core::SettingsState::SetIsRated(true);
    // The game's own start-up, from the service object on (the harness's screen stays fixed).
    trickset::BootGame(engine(), {.start = trickset::BootStart::ServiceObject, .densityFromSettings = false});
    ServiceManager* service = ServiceManager::instance();
    ProbeGameplayLevel(*this);
    // The catalog is replaced after the boot, which makes the service object, and before the
    // start-up time is run.
    if (!gameplay_.catalogPath.empty()) {
        service->levelCatalog = engine::Resources::Load<::LevelCatalog>(gameplay_.catalogPath);
        service->EnsureLevelDataInitialized(true);
    }
    Advance(kStartUpSeconds);
    engine::Log::SetEnabled(true);  // the start-up silenced the log output
}

GameplayHarness::~GameplayHarness() {
    Analytics::sent().Remove(this);
    engine::Log::SetEnabled(true);
}

ServiceManager* GameplayHarness::service() const { return ServiceManager::instance(); }

void GameplayHarness::SetLevels(const std::vector<std::string>& levelPaths) {
    ServiceManager* s = service();
    // The catalog goes together with the old records, leaving just the records added below when
    // the level data is initialised again.
    s->levelCatalog.reset();
    s->levelsData.clear();
    for (size_t i = 0; i < levelPaths.size(); ++i) {
        auto record = std::make_shared<::LevelsData>();
        // Levels count from 1 and the vector from 0: levelPaths[2] becomes level 3.
        record->LevelNumber = static_cast<int>(i) + 1;
        record->LevelNamePath = levelPaths[i];
        s->levelsData.push_back(std::move(record));
    }
    s->EnsureLevelDataInitialized(true);
}

TestAds* GameplayHarness::InstallAds() {
    // A later call returns the same component with its counters and switches as they stand;
    // nothing is reset.
    if (TestAds* ads = ads_.get()) return ads;
    engine::GameObject* go = engine::GameObject::Create("TestAds");
    engine::DontDestroyOnLoad(go);
    ads_ = go->AddComponent<TestAds>();
    return ads_.get();
}

bool GameplayHarness::PlayLevel(const std::string& name, float timeout) {
    const auto entry = ProjectLevel(name);
    return entry && PlayLevel(entry->number, timeout);
}

bool GameplayHarness::PlayLevel(int n, float timeout) {
    // The stored number is how n reaches the game, so it must be written before the scene loads.
    PlayerPrefsManager::SetLevelPrefs(n);
    engine::SceneManager::LoadScene(kGameplayScene);
    Step();  // the load takes effect at the end of this frame
    // Calls recorded up to here belong to earlier play. Skipping them keeps the start event of a
    // previous visit to the same level from ending this wait early.
    const size_t from = analytics_.size();
    const int loadedFrame = frame();
    const std::string started = fmt::format("L{0}_Start", n);
    AdvanceUntil(
        [&] {
            GameManager* gm = gameManager();
            if (!gm) return false;
            // With dontPlay the wait does not look for a start event; one frame beyond the load is
            // enough.
            if (gm->dontPlay) return frame() > loadedFrame;
            // Level 7 is taken as set up once a call of kind "Start" named "L7_Start" has been
            // recorded.
            for (size_t i = from; i < analytics_.size(); ++i)
                if (analytics_[i].kind == "Start" && analytics_[i].name == started) return true;
            return false;
        },
        timeout);
    // The outcome of the wait is ignored on purpose: a start event without a placed object still
    // gives false, and so does a timeout with no object.
    return levelObject() != nullptr;
}

GameManager* GameplayHarness::gameManager() const { return GameManager::instance.get(); }

UIManager* GameplayHarness::uiManager() const {
    GameManager* gm = gameManager();
    return gm ? gm->_uiManager.get() : nullptr;
}

engine::GameObject* GameplayHarness::levelObject() const {
    GameManager* gm = gameManager();
    return gm ? gm->levelObject() : nullptr;
}

bool GameplayHarness::endCardShown() const {
    UIManager* ui = uiManager();
    // The card must be active along with its parents, so one under a hidden parent counts as not
    // shown.
    return ui && ui->completeUi && ui->completeUi->activeInHierarchy();
}

bool GameplayHarness::handShown() const {
    UIManager* ui = uiManager();
    return ui && ui->handAnimation && ui->handAnimation->activeInHierarchy();
}

// Reads the player's store, so it can differ from the number passed to PlayLevel once the game has
// moved on.
int GameplayHarness::storedLevel() const { return PlayerPrefsManager::levelPrefs(); }

std::string GameplayHarness::activeScene() const { return engine::SceneManager::GetActiveScene().name(); }

int GameplayHarness::analyticsCount(std::string_view name) const {
    int n = 0;
    for (const auto& r : analytics_) n += r.name == name ? 1 : 0;
    return n;
}

// Both must match in one record: with "L3_Start" recorded under "Start" and under "Firebase", the
// count by name is 2 and this one is 1.
int GameplayHarness::analyticsCount(std::string_view kind, std::string_view name) const {
    int n = 0;
    for (const auto& r : analytics_) n += (r.kind == kind && r.name == name) ? 1 : 0;
    return n;
}

}  // namespace harness
