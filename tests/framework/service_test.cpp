// The service object: found or made on first access, the launch bookkeeping, the timed start-up
// steps, panels and links.
#include <gtest/gtest.h>

#include "ads/AdsHost.h"
#include "ads/config/RemoteConfigurationManager.h"
#include "analytics/Analytics.h"
#include "analytics/AnalyticsHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerModel.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"
#include "tests/framework/FrameworkFixture.h"

using namespace engine;
using Velmora::Core::ServiceManager;
using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PlayerPrefsManager;

namespace {

// Fixture that keeps the name of each analytics record sent during a test, in order, so a test can
// count an event with Count().
class ServiceTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The handler captures this fixture and is registered under its address. TearDown removes
        // it by the same key before the base fixture shuts down, so no record can reach a fixture
        // that is gone.
        Analytics::sent().Add(this, [this](const AnalyticsRecord& r) { events.push_back(r.name); });
    }
    void TearDown() override {
        Analytics::sent().Remove(this);
        FrameworkTest::TearDown();
    }
    // The service object as the first scene has it: a copy of its prefab, woken in a scene.
    ServiceManager* LaunchFromPrefab() {
        // The prefab is instantiated by the scene's builder, so the service wakes as part of a
        // scene load and not through instance(). The step gives the load a frame to finish before
        // the search. The result is null if no service came up, which callers check where it
        // matters.
        SceneLoader::Install();
        SceneManager::SetBuildList({{"Boot", "", [](Scene&) {
                                         auto prefab = Resources::Load<GameObject>("Prefabs/ServiceManager");
                                         Instantiate(prefab.get());
                                     }}});
        SceneManager::LoadScene(0);
        engine.Step(kFrame);
        return FindObjectOfType<ServiceManager>();
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    std::vector<std::string> events;
};

TEST_F(ServiceTest, PrefabLoadsWholeAndCountsTheLaunch) {
    // Capturing starts before the launch, so an error or warning logged while the prefab is read
    // and woken counts too.
    LogCapture capture;
    // The seeds tell the two counters apart: the session count goes up by one, 4 to 5, while the
    // sequence ID starts over at 1 instead of going on from 9 to 10.
    PlayerPrefsManager::SetSessionCount(4);
    PlayerPrefsManager::SetSequenceID(9);
    ServiceManager* service = LaunchFromPrefab();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(PlayerPrefsManager::SessionCount(), 5);
    EXPECT_EQ(PlayerPrefsManager::SequenceID(), 1);
    // Saved at creation: a fresh store read from disk sees the count.
    Prefs::Reset();
    EXPECT_EQ(PlayerPrefsManager::SessionCount(), 5);
    ASSERT_TRUE(service->soundManager);
    EXPECT_TRUE(service->gameConfigurationManager);
    EXPECT_TRUE(service->rateUsPanel && service->updatePanel && service->loadingScreen);
    EXPECT_FALSE(service->rateUsPanel->activeSelf());
    EXPECT_TRUE(service->_isLevelDataInitialized);
    // Kept across scene loads.
    EXPECT_TRUE(service->gameObject()->scene() != &SceneManager::GetActiveScene());
}

TEST_F(ServiceTest, InstanceFindsTheSceneCopyOrMakesOne) {
    // No scene has been loaded here, so the first call has to make the object and the second has
    // to return the stored one.
    ServiceManager* made = ServiceManager::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "ServiceManager");
    EXPECT_EQ(ServiceManager::instance(), made);

    // A copy created after the instance is stored removes itself.
    GameObject* second = GameObject::Create("Second");
    // The copy is given a frame to remove itself; only then does the search show which of the two
    // is left.
    second->AddComponent<ServiceManager>();
    engine.Step(kFrame);
    EXPECT_EQ(FindObjectOfType<ServiceManager>(), made);
    EXPECT_EQ(ServiceManager::instance(), made);
}

// A level piece that reaches the service from OnDisable, as levels restore their sound there;
// it counts what it was answered, since it is gone by the time the test looks.
class AsksForTheServiceOnDisable : public Behaviour {
public:
    // Static, because the component is destroyed before the test reads the counts. They outlast a
    // test for the same reason, so the test sets them to zero first.
    static inline int asked = 0, answeredNone = 0;

protected:
    void OnDisable() override {
        ++asked;
        // Counts the calls answered with null. A test compares it with asked: equal numbers mean
        // that no call got or made a service.
        answeredNone += ServiceManager::instance() ? 0 : 1;
    }
};

// A scene unloading and the shutdown (which ends the kept scene, and the service object in it,
// before the scenes loaded later) make no service object: one made then would outlive its scene
// or its engine and stand in for the next run's.
TEST_F(ServiceTest, TeardownCallbacksMakeNoServiceObject) {
    using Asker = AsksForTheServiceOnDisable;
    Asker::asked = Asker::answeredNone = 0;
    SceneManager::SetBuildList({{"Level", "", [](Scene&) { GameObject::Create("Piece")->AddComponent<Asker>(); }},
                                {"Next", "", [](Scene&) {}}});
    // Loading "Next" unloads "Level" and so disables its piece, which asks once. No service exists
    // yet, so the answer must be null and nothing may be made.
    SceneManager::LoadScene(0);
    engine.Step(kFrame);
    SceneManager::LoadScene(1);
    engine.Step(kFrame);
    EXPECT_EQ(Asker::asked, 1);
    EXPECT_EQ(Asker::answeredNone, 1);
    EXPECT_EQ(FindObjectOfType<ServiceManager>(true), nullptr);

    // In the second half a service exists while the level is live. DestroyAll ends it before the
    // piece is disabled, so that call is answered with null too. The counts run on from the first
    // half, hence 2 and 2.
    ServiceManager::instance();
    SceneManager::LoadScene(0);
    engine.Step(kFrame);
    engine.DestroyAll();
    EXPECT_EQ(Asker::asked, 2);
    EXPECT_EQ(Asker::answeredNone, 2);
    // storedInstance() only reports what is held; instance() could make an object and so can't be
    // used for this check.
    EXPECT_EQ(ServiceManager::storedInstance(), nullptr);
    EXPECT_EQ(FindObjectOfType<ServiceManager>(true), nullptr);
}

TEST_F(ServiceTest, SceneCopyIsFoundBeforeAnyIsMade) {
    ServiceManager* fromScene = LaunchFromPrefab();
    ASSERT_NE(fromScene, nullptr);
    EXPECT_EQ(ServiceManager::instance(), fromScene);
}

TEST_F(ServiceTest, StartUpStepsAtOneAndTwoSeconds) {
    // Stored as off before the service exists. Haptics still read as enabled after the one-second
    // step and as disabled after the two-second one, which shows that the second step applies the
    // setting.
    Prefs::SetInt("HapticsState", 0);
    ServiceManager* service = ServiceManager::instance();
    engine.Step(kFrame);
    // Without scene data there is no sound service until the one-second step.
    EXPECT_FALSE(service->soundManager);
    // Set before the one-second step, which takes the current page from it: CurrentPage() must
    // read 3 afterwards.
    PlayerPrefsManager::SetPageCount(3);
    Run(0.9f);
    EXPECT_FALSE(Analytics::isInitialized() && service->soundManager);
    // Brings the time to about 1.1 s, past the first step and well short of the second.
    Run(0.2f);
    ASSERT_TRUE(service->soundManager);
    // The fallback service gets its channel model too.
    EXPECT_NE(service->soundManager->gameObject()->GetComponent<Velmora::Core::SoundManagerModel>(), nullptr);
    EXPECT_EQ(service->soundManager->gameObject()->name, "Sound Manager");
    EXPECT_TRUE(Analytics::isInitialized());
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_EQ(PlayerPrefsManager::CurrentPage(), 3);
    EXPECT_FALSE(Log::IsEnabled());
    // The first-launch event belongs to the two-second step, so it must not have been sent yet.
    EXPECT_EQ(Count("Launch_first_time"), 0);
    EXPECT_TRUE(Haptics::enabled());

    Run(1.0f);
    EXPECT_EQ(Count("Launch_first_time"), 1);
    // This mark keeps the event from being sent on later launches; the next test starts with it
    // already set.
    EXPECT_EQ(Prefs::GetInt("FirstOpenEvent"), 1);
    EXPECT_FALSE(Haptics::enabled());
    EXPECT_FALSE(Application::automaticExceptionReporting());
}

TEST_F(ServiceTest, FirstLaunchEventOncePerDevice) {
    Prefs::SetInt("FirstOpenEvent", 1);
    ServiceManager::instance();
    // Long enough for both timed steps to have run, so a missing event is due to the mark and not
    // to the time.
    Run(2.5f);
    EXPECT_EQ(Count("Launch_first_time"), 0);
}

TEST_F(ServiceTest, ForceUpdateComparesVersions) {
    // Dotted numbers, part by part: "1.10" is above "1.9", missing parts count as 0, and text that
    // is not a version never opens the popup.
    struct Case { const char* app; const char* remote; bool shows; };
    // The first differing part decides: "1.4.2" is below "9" because 1 is below 9. "1..5" has an
    // empty part and "99999999999" is above 2147483647, the largest 32-bit int, so both count as
    // text that is not a version.
    const Case cases[] = {{"1.4", "1.5", true},      {"1.5", "1.5", false},   {"1.6", "1.5", false},
                          {"1.4.2", "9", true},      {"1.9", "1.10", true},   {"1.10", "1.9", false},
                          {"1.4", "1.4.0", false},   {"1.4", "1.4.1", true},  {"1.4", "beta", false},
                          {"1.4", "", false},        {"1.4", "1..5", false},  {"1.4", "99999999999", false}};
    ServiceManager* service = LaunchFromPrefab();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " against " + c.remote);
        Application::SetVersion(c.app);
        // A popup opened by one case would stay open and hide a wrong answer in the next. The log
        // capture is made anew in each pass for the same reason.
        service->updatePanel->SetActive(false);
        LogCapture capture;
        service->ForcefullyUpdate(c.remote);
        EXPECT_EQ(service->updatePanel->activeSelf(), c.shows);
        EXPECT_EQ(capture.Contains("Version Mismatched"), c.shows);
    }
}

TEST_F(ServiceTest, LinksUseTheConfiguredAddresses) {
    ServiceManager* service = ServiceManager::instance();
    service->Feedback();
    service->OpenPrivacyLink();
    service->OpenGameLink();
    const auto& urls = engine.GetSystem<ApplicationSystem>().openedUrls;
    // Fatal on a mismatch, because the lines below index the list. Addresses are recorded in the
    // order of the three calls.
    ASSERT_EQ(urls.size(), 3u);
    // The fixed part of the subject is already percent-encoded: %20 is a space, %5B and %5D are
    // square brackets. It reads "User Feedback [version] - product".
    EXPECT_EQ(urls[0], "mailto:" + Settings::GetString("feedbackEmail") + "?subject=User%20Feedback%20%5B" +
                           Application::version() + "%5D%20-%20" + Application::productName() + "&body=");
    EXPECT_EQ(urls[1], Settings::GetString("privacyPolicyUrl"));
    EXPECT_EQ(urls[2], Settings::GetString("storeUrl") + Application::identifier());
    EXPECT_EQ(Count("Privacy_link_tapped"), 1);
    // A space becomes %20 and not "+", and a real plus becomes %2B, so a reader that takes "+" for
    // a space can't confuse them.
    EXPECT_EQ(ServiceManager::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST_F(ServiceTest, RateUsPanelHoldsInputUntilClosed) {
    // The panel comes with the prefab, so this test needs the launched service and not a bare one
    // from instance().
    ServiceManager* service = LaunchFromPrefab();
    service->ShowRateUsPanel(true);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_TRUE(service->rateUsPanel->activeSelf());
    service->ShowRateUsPanel(false);
    // The input flag is static, so closing the panel has to clear it; otherwise input would stay
    // blocked after the panel is gone.
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_FALSE(service->rateUsPanel->activeSelf());
}

TEST_F(ServiceTest, RemoteRateUsScheduleOffersEachLevelOnce) {
    ServiceManager* service = LaunchFromPrefab();
    // RateUsLevels() hands out the list itself, so the schedule is set through it and emptied at
    // the end, to leave none behind for other tests.
    RemoteConfigurationManager::RateUsLevels() = {7, 17};
    struct Case { int level; bool rated; bool opens; };
    // The order matters. Level 5 is not scheduled; 7 opens once and is then used up. While the
    // player counts as rated, 17 is refused without being used up, so it still opens in the last
    // case.
    const Case cases[] = {{5, false, false}, {7, false, true}, {7, false, false}, {17, true, false}, {17, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SettingsState::SetIsRated(c.rated);
        // Closes what the previous case opened, so the panel's state below is the result of this
        // case alone.
        service->ShowRateUsPanel(false);
        EXPECT_EQ(RemoteConfigurationManager::TryShowRateUsPanel(c.level), c.opens);
        EXPECT_EQ(service->rateUsPanel->activeSelf(), c.opens);
    }
    RemoteConfigurationManager::RateUsLevels().clear();
}

TEST_F(ServiceTest, TheServiceObjectIsTheHostOfAdsAndAnalyticsWhileItLives) {
    ServiceManager* service = LaunchFromPrefab();
    AdsHost* ads = AdsHost::installed();
    AnalyticsHost* analytics = AnalyticsHost::installed();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(analytics, nullptr);
    // Set after the launch, which changes the session count and sequence ID itself. The hosts must
    // report these later values, so they can't work from a snapshot taken at start-up.
    PlayerPrefsManager::SetSessionCount(5);
    PlayerPrefsManager::SetLevelPrefs(2);
    PlayerPrefsManager::SetSequenceID(7);
    ServiceManager::SetPrivacyPolicyStatus(true);
    EXPECT_EQ(ads->SessionCount(), 5);
    EXPECT_TRUE(ads->PrivacyAccepted());
    EXPECT_EQ(analytics->CurrentLevel(), 2);
    EXPECT_EQ(analytics->SequenceId(), 7);
    EXPECT_FALSE(ads->IsSpareServiceObject(*service->gameObject()));

    Destroy(service->gameObject());
    // Destruction is completed by the frame. Afterwards both hosts must be uninstalled, or ads and
    // analytics would keep pointers to a dead object.
    engine.Step(kFrame);
    EXPECT_EQ(AdsHost::installed(), nullptr);
    EXPECT_EQ(AnalyticsHost::installed(), nullptr);
}

TEST_F(ServiceTest, LoadingTailHidesThePanelAfterItsWaits) {
    ServiceManager* service = LaunchFromPrefab();
    service->loadingScreen->SetActive(true);
    std::vector<std::string> calls;
    // The first callback runs, and the panel is hidden, before the call returns. The second
    // callback follows after the 1.0 s wait.
    service->StartLoading([&] { calls.push_back("first"); }, [&] { calls.push_back("second"); }, 1.0f, false);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(service->loadingScreen->activeSelf());
    // Shown again by hand, so that the later hide can be seen. At 1.05 s the second callback has
    // run but the panel is still up; it goes after a further wait that ends before 1.55 s.
    service->loadingScreen->SetActive(true);
    Run(1.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(service->loadingScreen->activeSelf());
    Run(0.5f);
    EXPECT_FALSE(service->loadingScreen->activeSelf());
}

}  // namespace
