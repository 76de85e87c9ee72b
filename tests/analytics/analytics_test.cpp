/*
 * Calls the analytics facade and its senders and checks the JSON lines that the simulated services
 * write to the events file. One facade call can reach several services, each writing the event in
 * its own form, and FreshAnalytics reads the lines back by service and name. Event analytics sends
 * nothing until its dependency check has succeeded. Start waits for that answer, so a test that
 * needs those events calls it first.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "analytics/Analytics.h"
#include "analytics/AppmetricaAnalytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/GameAnalyticsManager.h"
#include "analytics/HGMeticaAnalytics.h"
#include "tests/analytics/EventLines.h"
#include "tools/harness/Harness.h"

namespace {

using sdk::analytics::AnalyticsSimulation;

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsSimulation& sim() { return h.engine().GetSystem<AnalyticsSimulation>(); }
    /// Starts the senders and lets the dependency check answer.
    void Start() {
        // With no delay the answer is due at once, but it is only delivered during a frame, so the
        // step has to follow Initialize.
        sim().dependencyCheckSeconds = 0;
        Analytics::Initialize();
        h.Step();
        sim().WaitIdle();
    }
    // Declared before the harness, so the private data folder is set up before the engine starts
    // and is removed after it has stopped.
    testutil::FreshAnalytics files;
    harness::Harness h;
};

TEST_F(AnalyticsTest, EachFacadeCallReachesTheServicesAsLines) {
    Start();
    Analytics::LogStartEvent("L5_", State::Start);
    Analytics::LogExtraEvent("Gameplay_L5_Next");
    // This call goes to event analytics alone, which is why that service has three lines and the
    // mobile one only two.
    Analytics::LogFirebase("Level 5.start", {AnalyticsParameter::Number("value", 0.5), {"currency", "USD"}});

    const auto events = files.Lines(AnalyticsSimulation::kEventAnalytics);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "L5_Start");
    EXPECT_EQ(events[1]["name"], "Gameplay_L5_Next");
    EXPECT_EQ(events[2]["name"], "Level_5_start");
    EXPECT_EQ(events[2]["parameters"]["value"], 0.5);
    EXPECT_EQ(events[2]["parameters"]["currency"], "USD");

    const auto custom = files.Lines(AnalyticsSimulation::kMobileAnalytics);
    ASSERT_EQ(custom.size(), 2u);
    EXPECT_EQ(custom[0]["name"], "GameData");
    EXPECT_EQ(custom[0]["parameters"], nlohmann::json({{"L5", "Start"}}));
    EXPECT_EQ(custom[1]["name"], "Extras");
    // The name is split at its underscores, each part nests in the one before, and the last part
    // becomes the value: Gameplay_L5_Next gives Gameplay, then L5, then Next.
    EXPECT_EQ(custom[1]["parameters"], nlohmann::json({{"Gameplay", {{"L5", "Next"}}}}));

    const auto game = files.Lines(AnalyticsSimulation::kGameAnalytics);
    ASSERT_GE(game.size(), 3u);  // initialisation, progression, design
    // Index 0 is the line that the service writes on initialisation, so the events start at 1.
    EXPECT_EQ(game[1]["name"], "progression");
    EXPECT_EQ(game[1]["parameters"]["status"], "Start");
    EXPECT_EQ(game[2]["name"], "design");
    EXPECT_EQ(game[2]["parameters"]["eventId"], "Gameplay_L5_Next");
    for (const auto& line : files.Lines()) EXPECT_TRUE(line.contains("time"));
}

TEST_F(AnalyticsTest, EventsBeforeTheGateOpensAreDroppedAndEmptyNamesSendNothing) {
    // The long check keeps the gate shut while the calls below are made.
    sim().dependencyCheckSeconds = 10;
    Analytics::Initialize();
    Analytics::LogFirebase("early");
    EXPECT_TRUE(files.Lines(AnalyticsSimulation::kEventAnalytics).empty());

    Analytics::LogStartEvent("", State::Start);
    Analytics::LogCompleteEvent("", State::Complete);
    Analytics::LogGAStart("");
    Analytics::LogGAComplete("");
    Analytics::LogGAEvent("");
    Analytics::LogAppMetrica("");
    Analytics::LogAppMetricaExtra("");
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kMobileAnalytics).size(), 0u);
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kGameAnalytics).size(), 1u);  // its start only

    bool called = false;
    // Just past the 10 seconds, so the check has answered.
    h.Advance(10.1f);
    sim().WaitIdle();
    FirebaseAnalyticsManager::Initialize([&](sdk::analytics::DependencyStatus s) {
        called = s == sdk::analytics::DependencyStatus::Available;
    });
    EXPECT_TRUE(called);  // after the gate opened: at once, with the stored status
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesTheServiceOutForTheRun) {
    sim().dependencyCheckSeconds = 0;
    sim().dependencyCheckError = "play services missing";
    Analytics::Initialize();
    h.Step();
    sim().WaitIdle();
    EXPECT_FALSE(FirebaseAnalyticsManager::initialized());
    Analytics::LogExtraEvent("Gameplay_L1_Next");
    EXPECT_TRUE(files.Lines(AnalyticsSimulation::kEventAnalytics).empty());
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kMobileAnalytics).size(), 1u);  // the others still get it
    bool logged = false;
    for (const auto& e : h.errors()) logged = logged || e.find("play services missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AnalyticsTest, AFailingServiceIsLoggedAndDroppedWhileTheOthersGoOn) {
    Start();
    // Live ops is initialised before it is made to fail, so its start adds no error to the count
    // below.
    Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Initialize("player-1");
    sim().failingServices = {AnalyticsSimulation::kMobileAnalytics, AnalyticsSimulation::kLiveOps};
    Analytics::LogExtraEvent("Gameplay_L2_Next");
    Harbourgate::MeticaAnalytics::HGMeticaAnalytics::LogSessionStartEvent();
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kEventAnalytics).size(), 1u);
    EXPECT_TRUE(files.Lines(AnalyticsSimulation::kMobileAnalytics).empty());
    // Each of the two calls meets one failing service, the first the mobile one and the second
    // live ops, so there is one error apiece.
    EXPECT_EQ(h.errors().size(), 2u);
}

// The events file is rotated at its bound: two generations, never more, every line whole.
TEST_F(AnalyticsTest, TheEventsFileIsRotatedAtItsBoundKeepingTwoGenerations) {
    const std::string padding(1000, 'p');  // about a kilobyte a line
    // Each line is a little over 1000 bytes, so this many write more than two and a half times the
    // bound and force at least two rotations.
    const int lines = static_cast<int>(AnalyticsSimulation::kMaxFileBytes / 1000) * 5 / 2;
    for (int n = 0; n < lines; ++n) sim().Append(AnalyticsSimulation::kEventAnalytics, fmt::format("e{}", n), {{"pad", padding}});
    const std::filesystem::path path = AnalyticsSimulation::eventsPath();
    std::filesystem::path older = path, oldest = path;
    // The += operator appends to the file name without a separator, giving the events file's name
    // followed by .1.
    older += ".1";
    oldest += ".2";
    EXPECT_LE(std::filesystem::file_size(path), AnalyticsSimulation::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(older), AnalyticsSimulation::kMaxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(oldest));
    // Reading parses each line and throws on a broken one, so this also proves that rotation cut
    // no line in the newest file.
    const auto newest = files.Lines();
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["name"], fmt::format("e{}", lines - 1));
    EXPECT_TRUE(h.errors().empty());
}

TEST(AnalyticsNames, SegmentsAreCleaned) {
    struct Case {
        std::string value;
        int max;
        std::string expected;
    };
    // Replacement comes before the length limit: in 1+1 the plus sign becomes letters, and the
    // result is then cut to three characters. Letters beyond ASCII are kept, underscores and
    // punctuation go, and a text with nothing left becomes Empty.
    for (const Case& c : std::vector<Case>{{"", 20, "Empty"},
                                           {"-0.5", 14, "to0.5"},
                                           {"1+1", 3, "1Pl"},
                                           {"a b", 14, "ab"},
                                           {"abcdefghijklmnopqrstuvwxyzabcd", 20, "abcdefghijklmnopqrst"},
                                           {"Größe_ü!", 14, "Größeü"},
                                           {"#$%", 14, "Empty"}})
        EXPECT_EQ(Analytics::SanitizeAnalyticsSegment(c.value, c.max), c.expected) << c.value;
}

TEST(AnalyticsNames, CustomEventBodiesNestAndEscapeTheirParts) {
    // No parts give an empty text, not an empty JSON object, and a single part gives a plain JSON
    // string.
    EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams({}), "");
    EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams({"X"}), "\"X\"");
    // An empty part in the middle is kept as an empty key, so the depth still matches the number
    // of parts.
    EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams({"A", "", "B"}), R"({"A":{"":"B"}})");
    // Quotes, a backslash and a line break would each end or break a JSON string if they were not
    // escaped, and parsing would then throw.
    const std::string hostile = AppmetricaAnalytics::GetJsonFromParams({"say \"hi\"\\", "line\nbreak"});
    const auto parsed = nlohmann::json::parse(hostile);  // stays valid JSON
    EXPECT_EQ(parsed["say \"hi\"\\"], "line\nbreak");
}

TEST_F(AnalyticsTest, RemoteValuesAreReportedOncePerNameAndValue) {
    Start();
    Analytics::LogRemoteConfig("AdDelay", {"20"});
    Analytics::LogRemoteConfig("AdDelay", {"20"});
    // The same name with a new value counts as new, so only the second call is held back.
    Analytics::LogRemoteConfig("AdDelay", {"25"});
    const auto events = files.Lines(AnalyticsSimulation::kEventAnalytics);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "RemoteConfig_AdDelay_20");
    EXPECT_EQ(events[1]["name"], "RemoteConfig_AdDelay_25");
}

TEST_F(AnalyticsTest, CustomEventsWithoutPartsSendNothingAndOnePartIsAPlainString) {
    // Start is not called here, since the mobile service takes events without waiting for the
    // dependency check.
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {});
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {"X"});
    const auto lines = files.Lines(AnalyticsSimulation::kMobileAnalytics);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "GameData");
    EXPECT_EQ(lines[0]["parameters"], "X");
}

TEST_F(AnalyticsTest, OverLongNamesAreStillSentWithAnErrorLine) {
    Start();
    // The name has six parts. The error line is only a notice, and the event still goes out.
    Analytics::LogAppMetrica("A_B_C_D_E_F");
    EXPECT_EQ(files.Lines(AnalyticsSimulation::kMobileAnalytics).size(), 1u);
    EXPECT_EQ(h.errors(), std::vector<std::string>{"[PROGRESSION]: A_B_C_D_E_F"});
}

TEST(AnalyticsNames, BasicDimensionsNormalise) {
    EXPECT_EQ(GameAnalyticsManager::NormalizeBasicDimension("variant3"), "Variant3");
    // The result is None both for this word and for blank text, while variant3 only gains its
    // capital.
    EXPECT_EQ(GameAnalyticsManager::NormalizeBasicDimension("Baseline "), "None");
    EXPECT_EQ(GameAnalyticsManager::NormalizeBasicDimension(""), "None");
    EXPECT_EQ(GameAnalyticsManager::NormalizeBasicDimension("  "), "None");
}

TEST_F(AnalyticsTest, RevenueRecordsConvertMillionthsAndKeepPlacementsForFullScreenFormats) {
    // The amount is given in millionths of the currency unit, so 1234567 becomes 1.234567.
    AppmetricaAnalytics::ReportRevenue_Admob(1234567, AppmetricaAnalytics::AdFormat::Banner, "unit", "Menu");
    // Without an amount no record is written, which is why four calls leave three lines.
    AppmetricaAnalytics::ReportRevenue_Admob(std::nullopt, AppmetricaAnalytics::AdFormat::Banner, "unit", "");
    AppmetricaAnalytics::ReportRevenue_Applovin(0.5, "NetX", "unit2", AppmetricaAnalytics::AdFormat::AppOpen, "Start");
    AppmetricaAnalytics::ReportRevenue_Applovin(0.5, "NetX", "unit3", AppmetricaAnalytics::AdFormat::Rewarded, "Hint");
    const auto lines = files.Lines(AnalyticsSimulation::kMobileAnalytics, "adRevenue");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0]["parameters"]["amount"].get<double>(), 1.234567, 1e-6);
    EXPECT_EQ(lines[0]["parameters"]["adNetwork"], "Admob_Native");
    EXPECT_FALSE(lines[0]["parameters"].contains("placement"));
    // The app-open format is recorded as other and loses its placement, although "Start" was
    // passed in.
    EXPECT_EQ(lines[1]["parameters"]["adType"], "other");
    EXPECT_FALSE(lines[1]["parameters"].contains("placement"));
    // The rewarded format keeps its placement, written in lower case.
    EXPECT_EQ(lines[2]["parameters"]["placement"], "hint");
    EXPECT_EQ(lines[2]["parameters"]["currency"], "USD");
}

}  // namespace
