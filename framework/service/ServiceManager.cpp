/*
 * Keeps one service object alive across scenes and runs start-up, loading, the update check and
 * outside links from it. Awake installs the host, counts the session and builds the level table;
 * Start then runs a timed routine that sets up analytics, sound, frame rate and haptics.
 * instance() fills a shared slot that Awake only reads, to remove a second object. StartLoading
 * leaves its delayed half to a coroutine.
 */
#include "framework/service/ServiceManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/config/GameConfigurationManager.h"
#include "analytics/AdEvents.h"
#include "analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerModel.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"
#include "framework/events/GameBase.h"
#include "framework/network/OfflineChecker.h"
#include "framework/popups/GoogleReviewManager.h"
#include "framework/service/ServiceHost.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/service/LinkToast.h"

namespace Velmora::Core {

namespace {

// The stored instance; set only by the first access of instance().
engine::Ref<ServiceManager>& Stored() {
    static engine::Ref<ServiceManager> stored;
    return stored;
}

constexpr const char* kFirstOpenKey = "FirstOpenEvent";

// The largest part is 999999999, below the 2147483647 an int holds, so from_chars cannot overflow.
constexpr size_t kMaxVersionPartDigits = 9;  // fits an int
constexpr size_t kMaxVersionParts = 8;

// "1.4.2" -> {1, 4, 2}; nothing for text that is not dotted numbers.
std::optional<std::vector<int>> VersionParts(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::vector<int> parts;
    if (text.empty()) return std::nullopt;
    // Takes one part per turn: "1.4.2" gives 1, then 4, and at 2 finds no further dot and returns.
    // Text such as "1..2" or "1." reaches an empty part and is refused.
    for (;;) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // The count is tested before the push, so eight parts pass and a ninth is refused.
        if (part.empty() || part.size() > kMaxVersionPartDigits || parts.size() >= kMaxVersionParts) return std::nullopt;
        int value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops quietly at the first character it cannot use, so "4b" reads as 4;
        // comparing the end pointer is what refuses it.
        if (ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

}  // namespace

// Defined here, where ServiceHost is a complete type: the header only declares it, and host_ is a
// unique_ptr that must be able to delete it.
ServiceManager::ServiceManager() = default;
ServiceManager::~ServiceManager() = default;

ServiceManager* ServiceManager::storedInstance() { return Stored().get(); }

ServiceManager* ServiceManager::instance() {
    auto& stored = Stored();
    if (stored) return stored.get();
    // An object already in a scene is preferred, because it carries the panels and the level table
    // set in scene data; a created one starts without them.
    if (auto* found = engine::FindObjectOfType<ServiceManager>()) {
        stored = found;
        return found;
    }
    // Made only while the game runs: one made by a callback of the shutdown or of a scene
    // unloading would outlive its engine and shadow the next run's service object.
    const engine::Engine* running = engine::Engine::current();
    if (!running || running->tearingDown()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("ServiceManager");
    auto* created = go->AddComponent<ServiceManager>();
    stored = created;
    engine::DontDestroyOnLoad(go);
    return created;
}

void ServiceManager::Awake() {
    // An empty slot lets this object pass, and so does a slot that already holds it. The spare one
    // leaves before it can install a second host or count the session again.
    if (ServiceManager* stored = Stored().get(); stored && stored != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    host_ = std::make_unique<ServiceHost>();
    host_->Install();
    using Velmora::Trickset::PlayerPrefsManager;
    PlayerPrefsManager::SetSessionCount(PlayerPrefsManager::SessionCount() + 1);
    PlayerPrefsManager::SetSequenceID(1);
    engine::Prefs::Save();
    // This also stores the page count when there are level records, which the start-up routine
    // reads one second later.
    EnsureLevelDataInitialized(false);
}

namespace {

engine::Routine StartUpSteps(ServiceManager* self) {
    co_await engine::WaitForSeconds(1.0f);
    Analytics::Initialize();
    self->InitializeSoundManager();
    engine::Application::SetTargetFrameRate(120);
    using Velmora::Trickset::PlayerPrefsManager;
    // Opens on the last page: 40 levels at 16 per page give (40 + 15) / 16 - 1 = 2, counted from
    // 0.
    PlayerPrefsManager::SetCurrentPage(PlayerPrefsManager::pageCount());
    engine::Log::SetEnabled(false);

    co_await engine::WaitForSeconds(1.0f);
    // A missing key reads as 0, so the event is sent on the first run; the 1 stored after it keeps
    // later runs from sending it.
    if (engine::Prefs::GetInt(kFirstOpenKey, 0) == 0) {
        Analytics::LogFirebase(ToString(AdEvents::Launch_first_time));
        engine::Prefs::SetInt(kFirstOpenKey, 1);
    }
    engine::Haptics::SetEnabled(SettingsState::HapticState());
    engine::Application::SetAutomaticExceptionReporting(false);
}

}  // namespace

void ServiceManager::Start() { StartCoroutine(StartUpSteps(this)); }

// A missing key counts as not accepted.
bool ServiceManager::PrivacyPolicyStatus() { return engine::Prefs::GetInt("AcceptPrivacy", 0) == 1; }

void ServiceManager::SetPrivacyPolicyStatus(bool accepted) { engine::Prefs::SetInt("AcceptPrivacy", accepted ? 1 : 0); }

namespace {

// The callback is taken by value so that it lives in the coroutine's own frame; a reference would
// dangle once StartLoading returns at the first wait.
engine::Routine LoadingTail(ServiceManager* self, std::function<void()> callback2, float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    if (callback2) callback2();
    co_await engine::WaitForSeconds(0.25f);
    co_await engine::WaitForSeconds(0.25f);
    // Looked up again after the waits, since the panel may have been shown or destroyed meanwhile.
    // With a waitTime of 2, callback2 runs at 2 s and this at 2.5 s.
    if (self->loadingScreen) self->loadingScreen->SetActive(false);
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner(BannerPosition::Bottom, true);
}

}  // namespace

void ServiceManager::StartLoading(std::function<void()> callBack, std::function<void()> callback2, float waitTime,
                                  bool /*isGamePlay*/) {
    // Tweens are killed before callBack runs, so those that callBack starts survive. callBack
    // finishes before the coroutine is started, and either callback may be empty.
    engine::tweens::KillAll(false);
    if (loadingScreen) loadingScreen->SetActive(false);
    if (callBack) callBack();
    StartCoroutine(LoadingTail(this, std::move(callback2), waitTime));
}

void ServiceManager::ShowRateUsPanel(bool status) {
    // Hiding also closes the level-selection screen's panels if that screen exists; showing leaves
    // them alone.
    if (!status)
        if (auto* screen = Velmora::Trickset::LevelSelectionHandler::Instance.get()) screen->closeAllPanels();
    Velmora::Trickset::GameBase::isInputDisabled = status;
    if (rateUsPanel) rateUsPanel->SetActive(status);
}

std::optional<int> ServiceManager::CompareVersions(std::string_view a, std::string_view b) {
    auto pa = VersionParts(a), pb = VersionParts(b);
    if (!pa || !pb) return std::nullopt;
    // The shorter list is padded with zeros, so "1.2" equals "1.2.0". Vectors then compare part by
    // part as numbers: {1, 10} is above {1, 9}, where plain text would say the opposite.
    const size_t n = std::max(pa->size(), pb->size());
    pa->resize(n, 0);
    pb->resize(n, 0);
    if (*pa < *pb) return -1;
    return *pa == *pb ? 0 : 1;
}

void ServiceManager::ForcefullyUpdate(const std::string& version) {
    const std::string appVersion = engine::Application::version();
    // The remote version goes first, so 1 means the application is behind. Remote "1.3" against
    // "1.2.9" compares {1, 3, 0} with {1, 2, 9} and shows the panel; an equal or lower remote
    // version does not.
    const auto order = CompareVersions(version, appVersion);
    if (!order) {
        // At most 32 characters of the remote text are logged, as it can be of any length.
        engine::LogError("Version check skipped: '{}' or the application's '{}' is not a dotted version",
                         version.substr(0, 32), appVersion);
        return;
    }
    engine::LogInfo("Remoteconfig version is {0} and appversion is {1}", version, appVersion);
    if (*order > 0) {
        engine::Log::Info("Version Mismatched");
        if (updatePanel) updatePanel->SetActive(true);
    }
}

// A number keeps no trailing zero: 1.10f becomes "1.1", which ranks below "1.9". Versions with a
// part of two digits need the string overload.
void ServiceManager::ForcefullyUpdate(float version) { ForcefullyUpdate(fmt::format("{}", version)); }

std::string ServiceManager::MyEscapeURL(const std::string& url) {
    std::string escaped = engine::Http::Escape(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // A '+' in the escaped text stands for a space in form encoding only; mail programs may
        // show it as a plus, while %20 is read as a space in any part of a URL.
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

void ServiceManager::Feedback() {
    const std::string subject = "User Feedback [" + engine::Application::version() + "] - " +
                                engine::Application::productName();
    // Same escaping as MyEscapeURL; the configured address is checked so it cannot bend the URL.
    Velmora::Core::OpenLink(engine::Application::MailtoUrl(engine::Settings::GetString("feedbackEmail"), subject));
}

void ServiceManager::OpenPrivacyLink() {
    // Reported before the link is opened, so the tap counts even when nothing opens.
    Analytics::LogFirebase(ToString(AdEvents::Privacy_link_tapped));
    Velmora::Core::OpenLink(engine::Settings::GetString("privacyPolicyUrl"));
}

void ServiceManager::OpenGameLink() {
    // The identifier is appended with no separator, so the storeUrl setting has to end exactly
    // where the identifier begins.
    Velmora::Core::OpenLink(engine::Settings::GetString("storeUrl") + engine::Application::identifier());
}

void ServiceManager::InitializeSoundManager() {
    // A sound service from scene data, or from an earlier call, is kept. A new one is made as a
    // child of this object and so stays with it across scene loads.
    if (soundManager) return;
    engine::GameObject* go = engine::GameObject::Create("Sound Manager", transform());
    // The model first, so the service finds its channels when it is enabled.
    go->AddComponent<SoundManagerModel>();
    soundManager = go->AddComponent<SoundManager>();
}

void ServiceManager::Describe(engine::Schema<ServiceManager>& s) {
    engine::RegisterEnum<GameState>({{"Testing", GameState::Testing},
                                     {"Locked", GameState::Locked},
                                     {"NormalGameState", GameState::NormalGameState}});
    s.Base<engine::Behaviour>();
    // The strings are the names scene data uses, so renaming a member must leave its string as it
    // is. The lookup map and its built flag are left out because they are derived at run time.
    s.Field("soundManager", &ServiceManager::soundManager);
    s.Field("googleReview", &ServiceManager::googleReview);
    s.Field("gameConfigurationManager", &ServiceManager::gameConfigurationManager);
    s.Field("loadingScreen", &ServiceManager::loadingScreen);
    s.Field("rateUsPanel", &ServiceManager::rateUsPanel);
    s.Field("updatePanel", &ServiceManager::updatePanel);
    s.Field("offlineChecker", &ServiceManager::offlineChecker);
    s.Field("currentGameState", &ServiceManager::currentGameState);
    s.Field("levelCatalog", &ServiceManager::levelCatalog);
    s.Field("levelsData", &ServiceManager::levelsData);
    s.Method("Feedback", &ServiceManager::Feedback);
    s.Method("OpenPrivacyLink", &ServiceManager::OpenPrivacyLink);
    s.Method("OpenGameLink", &ServiceManager::OpenGameLink);
    s.Method("ShowRateUsPanel", &ServiceManager::ShowRateUsPanel);
}

}  // namespace Velmora::Core
