// The connectivity watchdog against a loopback server: when probing starts, up and down and up
// again, the failures that count as offline, the input gate and the notice, and the loading panel.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "framework/events/GameBase.h"
#include "framework/network/LoadingForNetwork.h"
#include "framework/network/NetworkTypes.h"
#include "framework/network/OfflineChecker.h"
#include "framework/service/ServiceManager.h"
#include "tools/harness/LoopbackHttpServer.h"
#include "tests/framework/FrameworkFixture.h"

using Velmora::Trickset::GameBase;
using Mode = harness::LoopbackHttpServer::Mode;
using Clock = std::chrono::steady_clock;

namespace {

/// A service object with the watchdog, its notice and loading panel (both hidden), kept across
/// loads; the start screen (build index 0) is loaded and the probe address points at the
/// loopback server.
class NetworkTest : public fwtest::FrameworkTest {
protected:
    // The probe address override is already in the environment when this runs, because fixture
    // members are constructed before SetUp. Reloading the settings here is what lets the watchdog
    // pick up the loopback address instead of a value read earlier.
    void SetUp() override {
        FrameworkTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use the null `checker`, `notice` and `loading` pointers.
        ASSERT_NE(server.port(), 0) << "the loopback server did not start";
        engine::Settings::Reload();
        RegisterNetworkTypes();
        GameBase::isInternetPanel = false;
        engine::SceneManager::SetBuildList({{"Start", "", [](engine::Scene&) {}},
                                            {"LevelSelection", "", [](engine::Scene&) {}}});
        engine::SceneManager::LoadScene(0);
        engine.Step(kFrame);

        auto* service = engine::GameObject::Create("Service");
        notice = engine::GameObject::Create("NoNetwork", service->transform());
        // Both panels start hidden, so a panel found active later was shown by the watchdog.
        notice->SetActive(false);
        loading = engine::GameObject::Create("Loading", service->transform());
        loading->SetActive(false);
        checker = service->AddComponent<OfflineChecker>();
        checker->noNetWork = notice;
        checker->loadingPanel = loading;
        // EnterLevelSelection replaces the scene. Without this the service object would go with
        // the start screen, and the raw pointers the tests hold would dangle.
        engine::DontDestroyOnLoad(service);
    }
    // The input gate is a static flag and outlives the fixture. A test that ends offline leaves it
    // set, so it is cleared here as well as in SetUp.
    void TearDown() override {
        GameBase::isInternetPanel = false;
        FrameworkTest::TearDown();
    }

    // The assertion sits in a void helper, so a failure returns from the helper alone and the
    // calling test carries on.
    void EnterLevelSelection() {
        engine::SceneManager::LoadScene(1);
        engine.Step(kFrame);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    }
    /// Probes started whose reply has not been handled yet.
    int pendingProbes() {
        // An engine without an HTTP system counts as having nothing pending.
        auto* http = engine.FindSystem<engine::HttpSystem>();
        return http ? http->pendingCount() : 0;
    }
    /// Steps 50 ms frames, with short real pauses so replies can arrive, until `done` holds or
    /// `wallSeconds` of real time have passed.
    template <typename P>
    bool StepUntil(P done, double wallSeconds = 10.0) {
        // The deadline uses real time because replies travel over a real socket. Each turn adds
        // 0.05 s of game time for at least 2 ms of real time, so a five-second game delay takes
        // 100 turns and can pass in about 0.2 s.
        const auto deadline = Clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine.Step(0.05f);
        }
        return true;
    }
    // Returns at once, without a step, when the status already has the wanted value, so callers
    // wait for a status different from the current one.
    bool StatusBecomes(NetworkStatus status) {
        return StepUntil([&] { return checker->networkStatus == status; });
    }
    /// The watchdog's own log lines, in order.
    static std::vector<std::string> WatchdogLines(const engine::LogCapture& capture) {
        std::vector<std::string> out;
        // Dropping unrelated lines lets the tests compare the whole list, so a missing, repeated
        // or reordered watchdog line fails.
        for (const auto& l : capture.lines())
            if (l.text.starts_with("Network status") || l.text.starts_with("Inside")) out.push_back(l.text);
        return out;
    }

    // The server has to be declared before `probeUrl`: members are initialised in declaration
    // order, and the override asks the server for its address.
    harness::LoopbackHttpServer server;
    testutil::ScopedEnv probeUrl{engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting).c_str(),
                                 server.url("/probe")};
    OfflineChecker* checker = nullptr;
    engine::GameObject* notice = nullptr;
    engine::GameObject* loading = nullptr;
};

const std::vector<std::string> kUpLines{"Network status: 1", "Inside if: 1", "Inside if: 2", "Inside if: 3",
                                        "Inside if: 4",      "Network status: 2"};
const std::vector<std::string> kDownLines{"Network status: 1", "Inside else: 1", "Inside else: 2",
                                          "Network status: 2"};

TEST_F(NetworkTest, TheStartScreenIsNeverProbed) {
    // Twelve seconds is more than twice the five-second wait measured in the next test, so a
    // watchdog that ignored the start screen would have probed by now.
    Run(12.0f);
    EXPECT_EQ(pendingProbes(), 0);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(checker->networkStatus, NetworkStatus::NotChecked);
    EXPECT_FALSE(GameBase::isInternetPanel);
}

TEST_F(NetworkTest, FirstProbeGoesOutFiveSecondsAfterLeavingTheStartScreen) {
    EnterLevelSelection();
    Run(4.9f);
    EXPECT_EQ(pendingProbes(), 0);
    // This takes the clock from 4.9 s to 5.1 s, across the five-second mark.
    Run(0.2f);
    // The loopback reply may be handled within the same run. The probe then no longer counts as
    // pending, and the changed status shows that it went out.
    EXPECT_TRUE(pendingProbes() == 1 || checker->networkStatus != NetworkStatus::NotChecked);

    engine::LogCapture capture;
    ASSERT_TRUE(StatusBecomes(NetworkStatus::Available));
    EXPECT_EQ(checker->previousStatus, NetworkStatus::Available);
    EXPECT_EQ(WatchdogLines(capture), kUpLines);
    EXPECT_FALSE(GameBase::isInternetPanel);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(NetworkTest, DownHoldsInputAndShowsTheNoticeUntilUpAgain) {
    EnterLevelSelection();
    ASSERT_TRUE(StatusBecomes(NetworkStatus::Available));

    engine::LogCapture capture;
    server.SetMode(Mode::ServerError);
    ASSERT_TRUE(StatusBecomes(NetworkStatus::NotAvailable));
    EXPECT_TRUE(GameBase::isInternetPanel);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(WatchdogLines(capture), kDownLines);

    // Staying down: more probes, but nothing is shown again and nothing more is written.
    capture.Clear();
    // Hidden by hand while still offline: if a repeated failure showed the notice again, it would
    // be active at the check below.
    notice->SetActive(false);
    const int probes = server.requests();
    // A request is counted when it reaches the server, before its verdict. Waiting for two gives
    // the first one's failure time to be handled before the checks.
    ASSERT_TRUE(StepUntil([&] { return server.requests() >= probes + 2; }));
    engine.Step(0.05f);
    EXPECT_TRUE(WatchdogLines(capture).empty());
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(GameBase::isInternetPanel);
    // Put back so that the later check for a hidden notice depends on the watchdog hiding it when
    // the connection returns.
    notice->SetActive(true);

    // Retry shows the loading panel while the status is still offline; the next good verdict is
    // what takes it away, together with the notice and the input gate.
    checker->ClickOnRetry();
    EXPECT_TRUE(loading->activeSelf());
    server.SetMode(Mode::Ok);
    ASSERT_TRUE(StatusBecomes(NetworkStatus::Available));
    EXPECT_FALSE(GameBase::isInternetPanel);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(WatchdogLines(capture), kUpLines);
}

TEST_F(NetworkTest, TheLoopStartsOncePerComponent) {
    server.SetMode(Mode::NoAnswer);  // keeps every probe in flight
    // Switching the component off and on would start a second loop if enabling it were enough to
    // start one.
    checker->SetEnabled(false);
    checker->SetEnabled(true);
    EnterLevelSelection();
    // Six seconds covers the five-second wait. With no answers coming, a second loop's probe would
    // still be in flight and the count would be 2.
    Run(6.0f);
    EXPECT_EQ(pendingProbes(), 1);
}

struct FailureCase {
    const char* name;
    Mode mode;
    double minWallSeconds;  // least real time from the request to the verdict
};

// Found by the test framework through argument-dependent lookup, so a failing case is reported by
// its name and not as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class NetworkFailureTest : public NetworkTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NetworkFailureTest, CountsAsOffline) {
    const FailureCase& c = GetParam();
    server.SetMode(c.mode);
    EnterLevelSelection();
    // The clock starts once the request has reached the server, which keeps the five-second wait
    // before the first probe out of the measured time.
    ASSERT_TRUE(StepUntil([&] { return server.requests() > 0; }));
    const auto sent = Clock::now();
    // The default limit of 10 s is longer than the upper bound checked below (4 + 3 = 7 s), so a
    // verdict that is somewhat late fails on the measured time.
    ASSERT_TRUE(StatusBecomes(NetworkStatus::NotAvailable));
    const double waited = std::chrono::duration<double>(Clock::now() - sent).count();
    // For the unanswered request the least time is 3.5 s, half a second under the timeout, which
    // proves the verdict waited for it. The other two cases may fail at once.
    EXPECT_GE(waited, c.minWallSeconds);
    EXPECT_LT(waited, OfflineChecker::kProbeTimeoutSeconds + 3.0);
    EXPECT_TRUE(GameBase::isInternetPanel);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Failures, NetworkFailureTest,
                         ::testing::Values(FailureCase{"HttpError", Mode::ServerError, 0.0},
                                           FailureCase{"ConnectionClosed", Mode::Close, 0.0},
                                           // The request times out after 4 s.
                                           FailureCase{"NoAnswer", Mode::NoAnswer, 3.5}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             // Becomes the last part of the test's name, where the framework
                             // accepts only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(NetworkTest, LoadingPanelButtonHidesTheServiceWatchdogsPanel) {
    using Velmora::Tintwhirl::LoadingForNetwork;
    auto* button = engine::GameObject::Create("Close")->AddComponent<LoadingForNetwork>();
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    ASSERT_NE(service, nullptr);
    {
        // The test has not yet given the service a watchdog, so closing reports one error and does
        // nothing else. The block ends the capture before the working case.
        engine::LogCapture capture;
        button->CloseLoadingPanel();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    }
    // A second watchdog, separate from the fixture's `checker`: the button finds its panel through
    // the service manager's `offlineChecker`, so that field has to be set.
    auto* watchdog = service->gameObject()->AddComponent<OfflineChecker>();
    service->offlineChecker = watchdog;
    auto* panel = engine::GameObject::Create("ServiceLoading", service->transform());
    watchdog->loadingPanel = panel;
    // Hidden first, so that the panel being active afterwards is the work of ClickOnRetry.
    panel->SetActive(false);
    watchdog->ClickOnRetry();
    EXPECT_TRUE(panel->activeSelf());
    button->CloseLoadingPanel();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
