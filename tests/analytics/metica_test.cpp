/*
 * Checks the level, session and install reports that go to the live-ops service. The tests call
 * the static reporting functions, then read the recorded events back as JSON and compare their
 * parameters, while the harness supplies the game clock and the captured log. MeticaTest runs on
 * the game's own service object and saved preferences, prepared as level 4 with sequence 2.
 * MeticaHostTest leaves that object out, so its reports depend on whether a StandInHost is
 * installed. Identifiers and preferences are global state, which is why the first fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsHost.h"
#include "analytics/HGMeticaAnalytics.h"
#include "analytics/MeticaAnalytics.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tests/analytics/EventLines.h"
#include "tools/harness/Harness.h"

namespace {

using Harbourgate::MeticaAnalytics::BrellomixAnalytics;
using Harbourgate::MeticaAnalytics::HGMeticaAnalytics;
using sdk::analytics::AnalyticsSimulation;
using Velmora::Trickset::PlayerPrefsManager;

class MeticaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Velmora::Core::ServiceManager::instance();  // its start counts a session and resets the sequence
        auto& a = BrellomixAnalytics::Instance();
        // These fields live on a shared instance and survive a test. Without the reset, the
        // "Variant1" group or the "device-7" id set further down would turn up in the payloads of
        // the next test.
        a.adId = a.appToken = a.AbTest = a.AbGroup = a.AbTestStartDate = "";
        HGMeticaAnalytics::Initialize("player-1");
        PlayerPrefsManager::SetLevelPrefs(4);
        // Has to come after the service manager call, whose start would otherwise reset the value;
        // the counter test expects sequence 2 in its report.
        PlayerPrefsManager::SetSequenceID(2);
    }
    // Running the set-up again clears what the test left in the global objects. The members are
    // still alive here, because the fixture is destroyed only after TearDown returns.
    void TearDown() override { SetUp(); }
    std::vector<nlohmann::json> Sent(const std::string& name) { return files.Lines(AnalyticsSimulation::kLiveOps, name); }

    // Declared before the harness, so it is built first and destroyed last, and the event files
    // outlast the engine that writes them.
    testutil::FreshAnalytics files;
    harness::Harness h;
};

// The second start counts as one retry but keeps the first start time: 3 + 9.5 = 12.5 seconds,
// reported as about 12. Had the second start replaced the stored time, the result would be near
// 9.5 and fall outside the tolerance of 1.
TEST_F(MeticaTest, CountersOverStartQuitStartAndFinishAreReportedThenDeleted) {
    MeticaAnalytics::LogLevelStarted();
    h.Advance(3.0f);
    MeticaAnalytics::RegisterLevelQuit();
    MeticaAnalytics::LogLevelStarted();
    MeticaAnalytics::RegisterLevelSkip();
    MeticaAnalytics::RegisterLevelSkip();
    h.Advance(9.5f);
    MeticaAnalytics::LogLevelFinished("success", "win");

    ASSERT_EQ(Sent("levelStarted").size(), 2u);
    EXPECT_EQ(Sent("levelStarted")[0]["parameters"]["level"], 4);
    EXPECT_EQ(Sent("levelStarted")[0]["parameters"]["sequenceId"], 2);
    const auto finished = Sent("levelFinished");
    // Stops the test here if the report is absent, since the next line indexes the first element.
    ASSERT_EQ(finished.size(), 1u);
    const auto& p = finished[0]["parameters"];
    EXPECT_EQ(p["retryCount"], 1);
    EXPECT_EQ(p["quitcount"], 1);
    EXPECT_EQ(p["skipcount"], 2);
    EXPECT_EQ(p["levelStatus"], "success");
    EXPECT_EQ(p["reason"], "win");
    EXPECT_NEAR(p["playTime"].get<int>(), 12, 1);
    // The counters are stored under keys made from the level number. Finishing has to remove all
    // four, or the next series on level 4 would begin with old retries, quits and skips.
    for (const auto& key : {MeticaAnalytics::AttemptKey(4), MeticaAnalytics::QuitKey(4), MeticaAnalytics::SkipKey(4),
                            MeticaAnalytics::StartTimeKey(4)})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

// The two halves tell the rounding modes apart: rounding away from zero would give 13 for 12.5,
// and truncation would give 13 for 13.5. Only ties to even give 12 and 14.
TEST_F(MeticaTest, PlayTimeRoundsHalvesToEvenAndAMissingStartGivesZero) {
    for (auto [stored, expected] : {std::pair{12.5f, 12}, {13.5f, 14}}) {
        engine::Prefs::SetFloat(MeticaAnalytics::StartTimeKey(4), engine::Time::unscaledTime() - stored);
        MeticaAnalytics::LogLevelFinished("success", "win");
        EXPECT_EQ(Sent("levelFinished").back()["parameters"]["playTime"], expected) << stored;
    }
    // The finish in the last pass of the loop deleted the start time and nothing has stored a new
    // one, so this call covers the missing key.
    MeticaAnalytics::LogLevelFinished("success", "win");
    EXPECT_EQ(Sent("levelFinished").back()["parameters"]["playTime"], 0);
    EXPECT_EQ(Sent("levelFinished").back()["parameters"]["retryCount"], 0);
    // A series begun in an earlier launch compares two clocks: a later stored start floors at 0.
    engine::Prefs::SetFloat(MeticaAnalytics::StartTimeKey(4), engine::Time::unscaledTime() + 500.0f);
    MeticaAnalytics::LogLevelFinished("success", "win");
    EXPECT_EQ(Sent("levelFinished").back()["parameters"]["playTime"], 0);
}

TEST_F(MeticaTest, PayloadsCarryBaseAndAbFieldsInOrderAndCallersOverrideThem) {
    auto& a = BrellomixAnalytics::Instance();
    a.AbGroup = "Variant1";
    HGMeticaAnalytics::LogInstallEvent();
    auto p = Sent("install").back()["parameters"];
    EXPECT_EQ(p["adid"], "");
    EXPECT_EQ(p["appToken"], "");
    EXPECT_EQ(p["abGroup"], "Variant1");
    // An empty AbTest is left out of the payload altogether, whereas the empty ad id and app token
    // above are sent as empty strings.
    EXPECT_FALSE(p.contains("abTest"));

    HGMeticaAnalytics::UpdateAdjustInfo("device-7", "token-9");
    HGMeticaAnalytics::LogSessionStartEvent({{"adid", "override"}});
    p = Sent("sessionStart").back()["parameters"];
    // The caller's value replaces "device-7" under the same key, while the token, which the caller
    // did not pass, keeps its base value.
    EXPECT_EQ(p["adid"], "override");
    EXPECT_EQ(p["appToken"], "token-9");

    Harbourgate::MeticaAnalytics::BrellomixLevelFinished record;
    record.Level = 4;
    // Custom fields are applied over the record's own, so 99 is reported although Level is 4.
    record.CustomFields = HGMeticaAnalytics::Payload{{"level", 99}};
    BrellomixAnalytics::LevelFinished(record);
    const std::string raw = Sent("levelFinished").back()["parameters"].dump();
    EXPECT_EQ(Sent("levelFinished").back()["parameters"]["level"], 99);
    EXPECT_LT(raw.find("\"adid\""), raw.find("\"level\""));
}

// The ids do travel in the payload, as the preceding test shows for "token-9"; it is the log text
// that must not contain them.
TEST_F(MeticaTest, PayloadLogLinesMaskTheInstallIds) {
    HGMeticaAnalytics::UpdateAdjustInfo("device-7", "token-9");
    HGMeticaAnalytics::LogSessionStartEvent();
    for (const auto& line : h.logs()) {
        EXPECT_EQ(line.text.find("device-7"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("token-9"), std::string::npos) << line.text;
    }
}

TEST_F(MeticaTest, AFailingServiceNeverReachesTheLevelFlow) {
    h.engine().GetSystem<AnalyticsSimulation>().failingServices = {AnalyticsSimulation::kLiveOps};
    EXPECT_NO_THROW(MeticaAnalytics::LogLevelStarted());
    EXPECT_NO_THROW(MeticaAnalytics::LogLevelFinished("success", "win"));
    int failures = 0;
    // Counts by message text, so an unrelated error does not disturb the total. Two matches show
    // that both calls reached the service and that each failure was logged instead of thrown.
    for (const auto& e : h.errors()) failures += e.find("live-ops failed") != std::string::npos ? 1 : 0;
    EXPECT_EQ(failures, 2);
}

/// Gives the level reports a level, a sequence and an art path in place of the game's service
/// object; installed while it lives.
struct StandInHost final : AnalyticsHost {
    StandInHost() { Install(this); }
    // Withdraws the pointer before the object dies. A later test asserts that no host is installed
    // and would otherwise find one that no longer exists.
    ~StandInHost() { Uninstall(this); }
    int CurrentLevel() const override { return 6; }
    int SequenceId() const override { return 3; }
    std::string LevelArtPath(int level) override { return level == 6 ? "Levels/L6_Kettle" : ""; }
};

// Unlike MeticaTest, this set-up does not ask for the service manager, so level and sequence come
// from whatever host the test itself installs.
class MeticaHostTest : public ::testing::Test {
protected:
    void SetUp() override { HGMeticaAnalytics::Initialize("player-1"); }
    std::vector<nlohmann::json> Sent(const std::string& name) { return files.Lines(AnalyticsSimulation::kLiveOps, name); }

    testutil::FreshAnalytics files;
    harness::Harness h;
};

TEST_F(MeticaHostTest, AStandInHostGivesTheLevelTheSequenceAndTheArtName) {
    StandInHost host;
    MeticaAnalytics::LogLevelStarted();
    const auto started = Sent("levelStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["parameters"]["level"], 6);
    EXPECT_EQ(started[0]["parameters"]["sequenceId"], 3);
    // The art name is what remains of "Levels/L6_Kettle" after the folder and the level prefix
    // "L6"; the underscore stays. Level 7 has an empty path and so gives an empty name.
    EXPECT_EQ(started[0]["parameters"]["levelName"], "_Kettle");
    EXPECT_EQ(MeticaAnalytics::GetLevelArtName(7), "");
    MeticaAnalytics::LogLevelFinished("success", "win");
    EXPECT_EQ(Sent("levelFinished").size(), 1u);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(MeticaHostTest, WithoutAHostEachCallLogsAnErrorAndReportsNothing) {
    // The rest of the test means something only if no earlier test left a host behind.
    ASSERT_EQ(AnalyticsHost::installed(), nullptr);
    MeticaAnalytics::LogLevelStarted();
    MeticaAnalytics::RegisterLevelQuit();
    MeticaAnalytics::RegisterLevelSkip();
    MeticaAnalytics::LogLevelFinished("success", "win");
    EXPECT_EQ(MeticaAnalytics::GetLevelArtName(6), "");
    EXPECT_TRUE(Sent("levelStarted").empty());
    EXPECT_TRUE(Sent("levelFinished").empty());
    // One error for each of the five calls above, the art name lookup included.
    EXPECT_EQ(h.errors().size(), 5u);
    for (const auto& line : h.errors()) EXPECT_NE(line.find("no game host installed"), std::string::npos) << line;
}

}  // namespace
