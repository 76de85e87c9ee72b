#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/service/GameState.h"

namespace engine { template <typename T> class Schema; }
class GameConfigurationManager;
class OfflineChecker;
class GoogleReviewManager;

namespace Velmora::Core {

class SoundManager;
class ServiceHost;

/// The one persistent object of the run: owns the sound service, the level table, the loading,
/// rate-us and force-update panels, and the link to the ad policy. Found (or made) on first access
/// of instance() and kept across scene loads.
class ServiceManager : public engine::Behaviour {
public:
    ServiceManager();
    ~ServiceManager() override;

    /// The stored instance; on first access the first one in the loaded scenes, else a new object
    /// "ServiceManager" kept across scene loads. Null without an engine, and when none is left
    /// while the engine tears objects down (shutdown, a scene unloading): nothing is made then.
    static ServiceManager* instance();
    /// The stored instance without finding or creating one (null when none is stored).
    static ServiceManager* storedInstance();

    /// The privacy notice was accepted (stored key "AcceptPrivacy").
    static bool PrivacyPolicyStatus();
    static void SetPrivacyPolicyStatus(bool accepted);

    engine::Ref<SoundManager> soundManager;
    /// Opens the store's in-app review (or the store page).
    engine::Ref<::GoogleReviewManager> googleReview;
    engine::Ref<::GameConfigurationManager> gameConfigurationManager;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> rateUsPanel;
    engine::Ref<engine::GameObject> updatePanel;
    engine::Ref<::OfflineChecker> offlineChecker;
    GameState currentGameState = GameState::NormalGameState;

    // ---- level table ----
    /// The catalog asset named in scene data (e.g. "Data/LevelCatalog").
    engine::AssetRef<::LevelCatalog> levelCatalog;
    /// Level records; built from the catalog, or given in scene data when there is no catalog.
    std::vector<std::shared_ptr<::LevelsData>> levelsData;
    bool _isLevelDataInitialized = false;
    std::map<int, std::shared_ptr<::LevelsData>> _levelDataByNumber;

    /// Builds the level table once (again when forced).
    void EnsureLevelDataInitialized(bool forceReload = false);
    /// Number of level records (builds the table when needed).
    int LevelsCount();
    /// The record of a level number, or null with a logged reason.
    std::shared_ptr<::LevelsData> GetLevelData(int levelNumber);
    /// Drops the cached level templates and hint pictures (widget pictures stay).
    void ReleaseCachedLevelAssets();
    /// The sprites the gameplay scene makes when it loads (SceneSpriteIds), read once per run:
    /// every level's art made ahead asks for them.
    const std::vector<std::string>& GameplaySceneSpriteIds();

    // ---- start-up, panels, links ----
    /// Kills every tween, hides the loading panel, calls `callBack`, then after `waitTime`
    /// seconds (scaled) calls `callback2` and 0.5 s later hides the panel and asks for the banner.
    void StartLoading(std::function<void()> callBack, std::function<void()> callback2, float waitTime,
                      bool isGamePlay);
    /// Shows (true) or hides the rate-us popup and holds level input while it shows.
    void ShowRateUsPanel(bool status);
    /// Shows the force-update popup when the remote version is above the application's, both
    /// read as dotted numbers ("1.10" is above "1.9"; missing parts count as 0). A version that
    /// is not dotted numbers is a logged error and shows nothing.
    void ForcefullyUpdate(const std::string& version);
    /// The same for a version written as one number.
    void ForcefullyUpdate(float version);
    /// -1, 0 or 1 as `a` is below, equal to or above `b`; nothing when either is not dotted
    /// numbers (each part at most 9 digits).
    static std::optional<int> CompareVersions(std::string_view a, std::string_view b);
    /// Opens the mail composer with the feedback subject.
    void Feedback();
    /// URL-escapes and writes spaces as %20.
    static std::string MyEscapeURL(const std::string& url);
    /// Reports the tap and opens the privacy-policy page.
    void OpenPrivacyLink();
    /// Opens this app's store page.
    void OpenGameLink();
    /// Adds a sound service under this object when scene data gave none.
    void InitializeSoundManager();

    static void Describe(engine::Schema<ServiceManager>& s);

protected:
    void Awake() override;
    void Start() override;

private:
    void RebuildLevelLookup();

    std::optional<std::vector<std::string>> gameplaySceneSprites_;

    /// What ads and analytics read of the game; installed when the kept service object wakes.
    std::unique_ptr<ServiceHost> host_;
};

}  // namespace Velmora::Core
