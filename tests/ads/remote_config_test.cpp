// Remote configuration over the simulated service: defaults, a fetch from a file or a loopback
// server, failures with retries, untrusted values (each bad one a single error, the setting
// kept), reports once per value, the A/B fields, and the rate-us schedule in the game.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ads/config/FirebaseRemoteConfig.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteConfigurationManager.h"
#include "analytics/AdRevenueReports.h"
#include "analytics/Analytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/HGMeticaAnalytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "framework/service/ServiceManager.h"
#include "sdk/remoteconfig/RemoteConfigSimulation.h"
#include "tests/ads/AdsFixture.h"
#include "tools/harness/LoopbackServer.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using testutil::Settle;

using sdk::remoteconfig::RemoteConfigSimulation;
using Scripted = RemoteConfigSimulation::Scripted;
using Harbourgate::MeticaAnalytics::BrellomixAnalytics;

// The tests drive the component through three helpers: Serve supplies a body, Start adds the
// component and runs frames, and Reported and ErrorsAbout count what came out. The manager pointer
// is null until a test adds the component, and it is dangling once a test destroys it, so such a
// test calls Start again before it reads the pointer.
class RemoteConfigTest : public testutil::AdsFixture {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the state below is set and undone
        // while the base fixture is up.
        AdsFixture::SetUp();
        // The rate-us schedule is static and outlives the component. It is reset before and after
        // each test, so levels set by one test are never read by the next.
        RemoteConfigurationManager::ResetSchedule();
        ads = Make(false);
        policy = ads->gameObject()->AddComponent<GameConfigurationManager>();
        host.policy = policy;
        rc().sourceOverride = "";
        // The A/B start date is taken from this clock. Pinning the day lets the tests compare it
        // with the literal 2026-05-17.
        engine::WallClock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 5 / 17});
    }
    void TearDown() override {
        // Both thresholds are static and are written when a configuration is applied. The
        // bad-value cases expect to find exactly 0.1 and 30 when a value is refused, so an earlier
        // test must not leave its own numbers here.
        AdEvents::remoteValue = 0.1;
        AdEvents::remoteValueForTaichi2 = 30;
        // The A/B fields belong to one shared instance, which also survives the test.
        auto& live = BrellomixAnalytics::Instance();
        live.AbTest.clear();
        live.AbGroup.clear();
        live.AbTestStartDate.clear();
        RemoteConfigurationManager::ResetSchedule();
        AdsFixture::TearDown();
    }
    RemoteConfigSimulation& rc() { return h.engine().GetSystem<RemoteConfigSimulation>(); }
    /// Writes a body to a file and makes it the source.
    void Serve(const nlohmann::json& body) {
        const auto path = dir.path() / "remote.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a fetch can read it. A second call overwrites the same file, which is how a test changes
        // the configuration between two runs.
        std::ofstream(path) << body.dump();
        rc().sourceOverride = path.string();
    }
    /// Starts the component (analytics first, as the game does) and runs until it applied.
    RemoteConfigurationManager* Start(float seconds = 2) {
        // Event analytics drops what it receives before its gate opens, so the senders start ahead
        // of the component whose reports are counted.
        Analytics::Initialize();
        manager = ads->gameObject()->AddComponent<RemoteConfigurationManager>();
        Run(seconds);
        return manager;
    }
    // Counts event-analytics lines with this exact name once cleaned. A caller writes
    // RemoteConfig_Version_1.4 and the lookup uses RemoteConfig_Version_1_4. The tests expect 1,
    // so both a missing report and a repeated one fail.
    int Reported(const std::string& name) {
        // The event-analytics sender writes full stops as underscores.
        return static_cast<int>(
            analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics, FirebaseAnalyticsManager::CleanName(name)).size());
    }
    // Counts the logged errors that contain the text. An error counts once, however often the text
    // occurs in it.
    int ErrorsAbout(const std::string& text) {
        int n = 0;
        for (const auto& e : h.errors()) n += e.find(text) != std::string::npos;
        return n;
    }

    testutil::TempDir dir;
    AdsManager* ads = nullptr;
    GameConfigurationManager* policy = nullptr;
    RemoteConfigurationManager* manager = nullptr;
};

TEST_F(RemoteConfigTest, DefaultsAreRegisteredAndAppliedWhenTheServiceHoldsNoValues) {
    // The version has to be set before Start, because the default for androidVersion is taken from
    // it. The same 1.4 then shows up in the defaults, the version check and the report.
    engine::Application::SetVersion("1.4");
    Start();
    ASSERT_TRUE(manager->applied());
    const auto& d = rc().defaults();
    EXPECT_EQ(d.at("rateUsLevels"), "[6,16,26]");  // 35 levels
    EXPECT_EQ(d.at("AdDelay"), "20");
    EXPECT_EQ(d.at("taichiThreshold2"), "27");
    EXPECT_EQ(d.at("androidVersion"), "1.4");
    EXPECT_EQ(RemoteConfigurationManager::RateUsLevels(), (std::set<int>{6, 16, 26}));
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 20);
    EXPECT_EQ(AdEvents::remoteValueForTaichi2, 27);  // the registered default, not the reporter's 30
    EXPECT_EQ(host.versionChecks, std::vector<std::string>{"1.4"});
    // A report name ends in the value as text: an empty list gives None, the session limit of -1
    // gives to1 because a minus sign is written as "to", and the schedule gives one line per
    // level.
    for (const char* name : {"RemoteConfig_Version_1.4", "RemoteConfig_AdDelay_20", "RemoteConfig_InterstitialStart_1",
                             "RemoteConfig_FirstAdSessions_to1", "RemoteConfig_LevelAdDelay_None",
                             "RemoteConfig_GABasicDimension_None", "RemoteConfig_RateUs_L6", "RemoteConfig_RateUs_L26",
                             "RemoteConfig_AppOpen_0", "RemoteConfig_Taichi1_0.1", "RemoteConfig_Taichi2_27",
                             "RemoteConfig_MRecEnabled_false"})
        EXPECT_EQ(Reported(name), 1) << name;
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(RemoteConfigTest, FetchedValuesReachThePolicyTheScheduleTheVersionCheckAndTheAbFields) {
    // The body mixes JSON strings, numbers and booleans on purpose. The service hands values on as
    // text, so 3, "35" and true must all be read correctly from their text form. MRecEnabled also
    // shows that the case of a boolean word does not matter.
    Serve({{"AdDelay", "35"},
           {"interstitialStartLevel", 3},
           {"levelBasedAdDelays", R"([{"levelNumber":50,"adDelay":20},{"levelNumber":10,"adDelay":30.5},null])"},
           {"rateUsLevels", "[3, 0, -2, 7]"},
           {"MRecEnabled", "TRUE"},
           {"ShowAppOpenOnStartUp", "1"},
           {"androidVersion", "1.10.2"},
           {"abtestingDimensionAndroid", "variant2"},
           {"ab_test_active", true},
           {"ab_test_name", "B"}});
    Start();
    ASSERT_TRUE(manager->applied());
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 35);
    EXPECT_EQ(ads->firstAdLevel, 3);
    // The list holds three entries, and the null one is left out. It costs one Invalid report but
    // no logged error, and the two good entries are kept.
    ASSERT_EQ(policy->levelBasedAdDelays.size(), 2u);
    // Level 12 is past the entry for level 10 and short of the one for 50, so it gets 30.5, even
    // though the entry for 50 comes first in the list.
    EXPECT_FLOAT_EQ(policy->AdDelayForLevel(12), 30.5f);
    // Levels below 1 do not enter the schedule, yet they are still reported as received: 0 as L0
    // and -2 as Lto2.
    EXPECT_EQ(RemoteConfigurationManager::RateUsLevels(), (std::set<int>{3, 7}));
    EXPECT_TRUE(ads->showMrec);
    EXPECT_TRUE(ads->IsAppOpenEnabled);
    EXPECT_EQ(host.versionChecks, std::vector<std::string>{"1.10.2"});  // the dotted text, not a float
    for (const char* name : {"RemoteConfig_RateUs_L3", "RemoteConfig_RateUs_L0", "RemoteConfig_RateUs_Lto2",
                             "RemoteConfig_RateUs_L7", "RemoteConfig_LevelAdDelay_L50_D20",
                             "RemoteConfig_LevelAdDelay_L10_D30.5", "RemoteConfig_LevelAdDelay_Invalid",
                             "RemoteConfig_GABasicDimension_variant2"})
        EXPECT_EQ(Reported(name), 1) << name;

    auto& live = BrellomixAnalytics::Instance();
    EXPECT_EQ(live.AbTest, "ab_test_name");  // the key's own name, as the flow has it
    EXPECT_EQ(live.AbGroup, "B");
    // The date comes from the pinned clock, and the next line checks that the same text is stored
    // in the preferences.
    EXPECT_EQ(live.AbTestStartDate, "2026-05-17");
    EXPECT_EQ(engine::Prefs::GetString("Metica_AbTest_StartDate"), "2026-05-17");
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(RemoteConfigTest, AFetchFromALoopbackServer) {
    harness::LoopbackServer server([](const std::string&) {
        harness::LoopbackServer::Reply r;
        r.body = R"({"rateUsLevels":"[4]","AdDelay":12})";
        return r;
    });
    rc().sourceOverride = server.url("/remote-config.json");
    // The frames run here go by as fast as they can, so the reply may not have arrived when Start
    // returns. Nothing may be checked before the paced wait below.
    Start();
    // The answer comes on the transfer thread in real time: frames are paced like the game's
    // (1/60 s each), not run as fast as they go, so 5 s of game time is 5 s for the fetch too.
    ASSERT_TRUE(h.AdvanceUntilPaced([&] { return manager->applied(); }, 5.0f));
    EXPECT_EQ(RemoteConfigurationManager::RateUsLevels(), std::set<int>{4});
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 12);
}

TEST_F(RemoteConfigTest, FailedFetchesRetryOnRealTimeUntilOneSucceeds) {
    // Each fetch uses up one scripted outcome. These four all count as failures, including the one
    // left pending, and the fifth fetch finds the script empty and succeeds.
    rc().scriptedFetches = {Scripted::Error, Scripted::Faulted, Scripted::Cancelled, Scripted::Pending};
    // With the scale at 0 a timer on scaled time would stand still, so a retry can only happen if
    // it counts unscaled time.
    engine::Time::SetTimeScale(0);  // the retries wait in real time
    // This is long enough for the first fetch and well short of the first retry after 2 seconds,
    // so the count is exactly 1.
    Start(0.05f);
    ASSERT_EQ(rc().fetches(), 1);
    std::vector<double> waits;
    double last = engine::Time::unscaledTimeAsDouble();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // The limit of 40 seconds leaves room for the longest wait measured here, which is 16.
        ASSERT_TRUE(h.AdvanceUntil([&] { return rc().fetches() == attempt + 1; }, 40));
        // A retry is only noticed at a frame boundary, so the measured wait runs slightly over.
        // Rounding turns a wait such as 2.02 into 2.
        waits.push_back(std::round(engine::Time::unscaledTimeAsDouble() - last));
        last = engine::Time::unscaledTimeAsDouble();
    }
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16}));
    Run(0.5f);
    EXPECT_TRUE(manager->applied());
    EXPECT_EQ(manager->fetchRetryAttempt, 0);
    // A minute is longer than the longest retry delay of 35 seconds, so a retry still scheduled
    // after the success would raise the fetch count above 5.
    Run(60);
    EXPECT_EQ(rc().fetches(), 5);  // one success per run
    engine::Time::SetTimeScale(1);
    // The delay doubles with each attempt: 2 to the power 5 is 32. Attempt 6 would give 64 and is
    // held at 35, and a large attempt number such as 60 stays at that cap too.
    EXPECT_FLOAT_EQ(RemoteConfigurationManager::RetryDelay(5), 32);
    EXPECT_FLOAT_EQ(RemoteConfigurationManager::RetryDelay(6), 35);
    EXPECT_FLOAT_EQ(RemoteConfigurationManager::RetryDelay(60), 35);
}

TEST_F(RemoteConfigTest, AThrottledOrInvalidFetchEndsFetchingAndTheDefaultsStayUnapplied) {
    for (Scripted end : {Scripted::Throttled, Scripted::Invalid}) {
        rc().scriptedFetches = {end};
        // The counter belongs to the service and runs on through both rounds, so each round
        // compares with its own starting count.
        const int before = rc().fetches();
        RemoteConfigurationManager* m = Start(1);
        // The minute outlasts the longest retry delay, so a fetch count that is still one higher
        // proves that no retry was scheduled.
        Run(60);
        EXPECT_EQ(rc().fetches(), before + 1);
        EXPECT_FALSE(m->applied());
        // The component is removed and a frame is run before the next round adds another, so the
        // two do not fetch side by side.
        engine::Destroy(m);
        h.Step();
    }
    // Only the throttled round logs this line. The invalid one ends fetching without it, so the
    // count over both rounds is 1.
    EXPECT_EQ(Logged("Firebase Remote Config fetch throttled until "), 1);
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 20);
}

TEST_F(RemoteConfigTest, SourcesThatAreNoFileOrUrlFailTheFetchSayingWhy) {
    struct Case { const char* name; std::string source; const char* why; };
    // The folder is named like a JSON file, so it can only be told apart by looking at what is on
    // disk, not by its extension.
    std::filesystem::create_directories(dir.path() / "folder.json");
    const Case cases[] = {
        {"another scheme", "ftp://example.com/config.json", "scheme 'ftp'"},
        {"a directory", (dir.path() / "folder.json").string(), "is a directory"},
        {"a device", "/dev/zero", "is a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        rc().sourceOverride = c.source;
        // The capture is created anew for each case, so a matching warning must come from this
        // fetch and not from an earlier one.
        engine::LogCapture log;
        bool done = false;
        // The service is called directly, without the component, so no retry takes part. The
        // outcome value is ignored: the callback must have come by the next frame, and the warning
        // must give the reason.
        rc().Fetch([&](sdk::remoteconfig::TaskOutcome) { done = true; });
        h.Step();
        EXPECT_TRUE(done);
        EXPECT_TRUE(log.Contains(c.why, engine::LogLevel::Warning)) << c.source;
    }
}

TEST_F(RemoteConfigTest, AnUnreadableSourceIsAFailedFetchThatIsRetried) {
    rc().sourceOverride = (dir.path() / "missing.json").string();
    // Half a second covers the first failed fetch but not the retry 2 seconds later, so the
    // attempt counter is at 1.
    Start(0.5f);
    EXPECT_EQ(manager->fetchRetryAttempt, 1);
    // The source is switched to a good file while the retry is waiting. The source is therefore
    // read anew at each attempt, and the 2.5 seconds below are enough to reach the retry.
    Serve({{"AdDelay", "8"}});
    Run(2.5f);
    EXPECT_TRUE(manager->applied());
    EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 8);
}

// One row of the table below: a body with a single key. The key is also the text that the logged
// error has to contain.
struct BadValue {
    const char* key;
    nlohmann::json value;
    const char* reported;  // the report it gives instead of its value, or nullptr
};

class RemoteConfigBadValues : public RemoteConfigTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(RemoteConfigBadValues, LogOneErrorAndKeepTheCurrentSetting) {
    const BadValue& c = GetParam();
    // The entry gives 9 from level 5 on. It is set beforehand so that a refused list can be told
    // from one that emptied the policy.
    policy->ApplyLevelBasedAdDelays({{5, 9}});
    RemoteConfigurationManager::RateUsLevels() = {11};
    RemoteConfigurationManager::isRateUsScheduleInitialized() = true;
    Serve({{c.key, c.value}});
    // The steps of Start are written out here because the schedule has to be set again between the
    // two runs.
    Analytics::Initialize();
    manager = ads->gameObject()->AddComponent<RemoteConfigurationManager>();
    // The defaults rebuild the schedule; the state under test is what a bad value leaves.
    Run(0.05f);
    RemoteConfigurationManager::RateUsLevels() = {11};
    Run(2);
    ASSERT_TRUE(manager->applied());
    // Together with the total of 1 on the next line, this proves that the one error names the key
    // and that nothing else was logged.
    EXPECT_EQ(ErrorsAbout(c.key), 1) << c.key << " = " << c.value.dump();
    EXPECT_EQ(h.errors().size(), 1u);
    const std::string key = c.key;
    if (key == "AdDelay") EXPECT_FLOAT_EQ(policy->fallbackAdDelay, 20);
    if (key == "interstitialStartLevel") EXPECT_EQ(ads->firstAdLevel, 1);
    if (key == "firstAdSessions") EXPECT_EQ(ads->firstAdMaxSessionCount, -1);
    // Level 6 falls under the entry for level 5 set above, so 9 means that the old list is still
    // in force.
    if (key == "levelBasedAdDelays") EXPECT_FLOAT_EQ(policy->AdDelayForLevel(6), 9);
    if (key == "rateUsLevels") EXPECT_EQ(RemoteConfigurationManager::RateUsLevels(), std::set<int>{11});
    if (key == "MRecEnabled") EXPECT_FALSE(ads->showMrec);
    if (key == "ShowAppOpenOnStartUp") EXPECT_FALSE(ads->IsAppOpenEnabled);
    if (key == "taichiThreshold1") EXPECT_DOUBLE_EQ(AdEvents::remoteValue, 0.1);
    // The value kept is the reporter's own 30 and not the registered default of 27: a bad fetched
    // value leaves the setting alone and does not fall back to the default.
    if (key == "taichiThreshold2") EXPECT_EQ(AdEvents::remoteValueForTaichi2, 30);
    if (c.reported) EXPECT_EQ(Reported(c.reported), 1);
}

// The rows cover text that is no number, numbers of the wrong kind and numbers out of range.
// 2147483648 is one above the largest 32-bit int, 1e999 is beyond a double, and 1e300 fits a
// double but not a float. An object where a list is expected is valid JSON and still refused.
// Several rows share a key because each fails for a different reason.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteConfigBadValues,
    ::testing::Values(BadValue{"AdDelay", "abc", nullptr}, BadValue{"AdDelay", "99999999999", nullptr},
                      BadValue{"AdDelay", "1,5", nullptr},  // a decimal comma reads in no locale here
                      BadValue{"AdDelay", "", nullptr}, BadValue{"interstitialStartLevel", "2.5", nullptr},
                      BadValue{"firstAdSessions", "-", nullptr},
                      BadValue{"levelBasedAdDelays", "not json", "RemoteConfig_LevelAdDelay_Invalid"},
                      BadValue{"levelBasedAdDelays", R"({"levelNumber":3})", "RemoteConfig_LevelAdDelay_Invalid"},
                      BadValue{"levelBasedAdDelays", R"([{"levelNumber":1e20}])", "RemoteConfig_LevelAdDelay_Invalid"},
                      BadValue{"levelBasedAdDelays", R"([{"levelNumber":"ten"}])", "RemoteConfig_LevelAdDelay_Invalid"},
                      BadValue{"levelBasedAdDelays", R"([{"adDelay":1e300}])", "RemoteConfig_LevelAdDelay_Invalid"},
                      BadValue{"rateUsLevels", "[1,", "RemoteConfig_RateUs_Invalid"},
                      BadValue{"rateUsLevels", "[99999999999]", "RemoteConfig_RateUs_Invalid"},
                      BadValue{"rateUsLevels", "[1.5]", "RemoteConfig_RateUs_Invalid"},
                      BadValue{"MRecEnabled", "yes", nullptr}, BadValue{"ShowAppOpenOnStartUp", "maybe", nullptr},
                      BadValue{"taichiThreshold1", "nan", nullptr}, BadValue{"taichiThreshold1", "1e999", nullptr},
                      BadValue{"taichiThreshold2", "2147483648", nullptr}));

// Two outcomes are kept apart: a body that breaks a bound is refused as a whole with an error
// text, while an oversized key or value only loses its own entry and the body is still accepted.
TEST(RemoteConfigBody, TheServiceRefusesBodiesThatBreakItsBoundsAndDropsOversizedEntries) {
    struct Case { const char* what; std::string body; bool accepted; size_t entries; };
    // The brackets balance, so the text is valid JSON and only its depth of 40 can get it refused.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // In the last two rows the body itself is accepted. The 80-character key is dropped and "b"
    // remains, giving 1 entry, and a value one character over its limit leaves 0.
    const Case cases[] = {
        {"an object", R"({"a":"1","b":2,"c":true,"d":[1,2]})", true, 4},
        {"not an object", "[1,2]", false, 0},
        {"not JSON", "{\"a\":", false, 0},
        {"nested too deep", "{\"a\":" + deep + "}", false, 0},
        {"too large", "{\"a\":\"" + std::string(RemoteConfigSimulation::kMaxBodyBytes, 'x') + "\"}", false, 0},
        {"a key too long", "{\"" + std::string(80, 'k') + "\":\"1\",\"b\":\"2\"}", true, 1},
        {"a value too long", "{\"a\":\"" + std::string(RemoteConfigSimulation::kMaxValueLength + 1, 'v') + "\"}", true, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto values = RemoteConfigSimulation::ParseBody(c.body, error);
        EXPECT_EQ(values.has_value(), c.accepted) << c.what;
        if (values) EXPECT_EQ(values->size(), c.entries) << c.what;
        else EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // Values that are not strings come back as compact JSON text, so the array reads [1,2] without
    // spaces.
    EXPECT_EQ(RemoteConfigSimulation::ParseBody(R"({"d":[1,2],"n":2.5})", error)->at("d"), "[1,2]");
    // A number no double holds loses only its own key's value, as in saves and settings.
    const auto far = RemoteConfigSimulation::ParseBody(R"({"AdDelay":1e400,"b":"2"})", error);
    ASSERT_TRUE(far.has_value()) << error;
    // The largest double is about 1.8e308, so 1e400 cannot be held. The key stays in the result
    // with the text null, and its neighbour is untouched.
    EXPECT_EQ(far->at("AdDelay"), "null");
    EXPECT_EQ(far->at("b"), "2");
}

TEST_F(RemoteConfigTest, TheOlderComponentReadsOneVersionKeyAndReplacesNoDefault) {
    engine::Application::SetVersion("2.0");
    Start();
    ASSERT_TRUE(manager->applied());
    auto* older = ads->gameObject()->AddComponent<FirebaseRemoteConfig>();
    Run(2);
    EXPECT_TRUE(older->isInitialized);
    // Keys are case-sensitive: the older component reads AndroidVersion, the newer one registers
    // androidVersion. The older one must add no default under its own spelling.
    EXPECT_EQ(rc().defaults().count("AndroidVersion"), 0u);
    EXPECT_EQ(rc().defaults().at("androidVersion"), "2.0");
    EXPECT_EQ(rc().defaults().at("ShowAppOpenOnStartUp"), "0");
    EXPECT_EQ(rc().defaults().at("ABTEST_ANDROID"), "0");
    // One check comes from each component.
    EXPECT_EQ(host.versionChecks.size(), 2u);
}

TEST_F(RemoteConfigTest, TheAbStartDateIsStampedOnceAndASwitchOffClearsIt) {
    Serve({{"ab_test_active", "true"}, {"ab_test_name", "B"}});
    Start();
    auto& live = BrellomixAnalytics::Instance();
    EXPECT_EQ(live.AbTestStartDate, "2026-05-17");
    // Destroying the component and starting a new one stands for the next run of the game. The
    // preferences and the live fields carry over.
    engine::Destroy(manager);
    // The clock moves on to 2026-05-20, so a fresh stamp would show up as a different date.
    engine::WallClock::Advance(std::chrono::hours(24 * 3));
    Serve({{"ab_test_active", "true"}, {"ab_test_name", "C"}});
    Start();
    EXPECT_EQ(live.AbGroup, "C");
    EXPECT_EQ(live.AbTestStartDate, "2026-05-17");  // a new group alone does not restamp
    engine::Destroy(manager);
    // Switching the test off has to clear the live fields and the stored keys alike, since a
    // stored date left behind could be taken for that of a later test.
    Serve({{"ab_test_active", "false"}});
    Start();
    EXPECT_TRUE(live.AbTest.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("Metica_AbTest_Name"));
    EXPECT_FALSE(engine::Prefs::HasKey("Metica_AbTest_StartDate"));
}

TEST_F(RemoteConfigTest, TheRateUsPopupIsOfferedOncePerLevelAndNeverAfterRating) {
    RemoteConfigurationManager::RateUsLevels() = {16};
    EXPECT_TRUE(RemoteConfigurationManager::TryShowRateUsPanel(16));
    host.mayOffer = false;  // offered there already (or rated)
    EXPECT_FALSE(RemoteConfigurationManager::TryShowRateUsPanel(16));
    // The second call was refused before it reached the host, so only one offer is recorded.
    EXPECT_EQ(host.offers, std::vector<int>{16});
    EXPECT_FALSE(RemoteConfigurationManager::TryShowRateUsPanel(15));
}

// ---- in the game ----

TEST(RemoteConfigInTheGame, AFileSettingThatMovesTheRateUsLevelsShowsThePopupAfterThatLevel) {
    // Locals are destroyed in reverse order, so the data folder, the file and the environment
    // variable are in place before the harness starts the game and stay until it has gone.
    testutil::FreshAnalytics analytics;
    testutil::TempDir dir;
    const auto path = dir.path() / "remote-config.json";
    std::ofstream(path) << R"({"rateUsLevels": "[2]"})";
    testutil::ScopedEnv source(engine::Settings::EnvironmentName("remoteConfigSource").c_str(), path.string());
    harness::GameplayConfig config;
    // The popup is not offered to a player who has rated, so this must be false for level 2 to
    // show it.
    config.playerHasRated = false;
    harness::GameplayHarness h(config);
    // Play waits for the fetched schedule. A level finished earlier would be judged by the default
    // one.
    ASSERT_TRUE(h.AdvanceUntil([] { return RemoteConfigurationManager::RateUsLevels() == std::set<int>{2}; }, 5));
    ASSERT_TRUE(h.PlayLevel(1));
    h.Step(3);
    // Level 1 is not in the schedule, so the panel staying hidden here shows that it is level 2
    // that opens it.
    EXPECT_FALSE(h.service()->rateUsPanel->activeSelf());
    ASSERT_TRUE(h.PlayLevel(2));
    h.Step(3);
    EXPECT_TRUE(h.service()->rateUsPanel->activeSelf());
    EXPECT_EQ(analytics.Lines(sdk::analytics::AnalyticsSimulation::kEventAnalytics, "RemoteConfig_RateUs_L2").size(), 1u);
}

}  // namespace
