/*
 * Polls a web address and turns changes of the outcome into panel visibility and an input flag.
 * OnEnable starts one coroutine, which waits for the first real scene and then repeats request,
 * reply, ApplyStatus and pause. ApplyStatus compares each outcome with previousStatus, so a run of
 * equal results touches nothing. ClickOnRetry only shows a panel; the loop is what hides it again.
 */
#include "framework/network/OfflineChecker.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Schema.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "framework/events/GameBase.h"

namespace {
// Pauses of the probe loop (scaled seconds).
constexpr float kFirstWaitSeconds = 3.0f;
constexpr float kSecondWaitSeconds = 2.0f;
constexpr float kProbeIntervalSeconds = 2.0f;
}  // namespace

void OfflineChecker::OnEnable() {
    // The flag is not cleared anywhere in this class, so enabling the component again does not
    // start a second loop.
    if (loopStarted_) return;
    loopStarted_ = true;
    _routine = StartCoroutine(CheckInternetConnection());
}

void OfflineChecker::ClickOnRetry() {
    // No probe is sent from here. The panel is hidden when the loop next sees a change to
    // Available.
    if (engine::GameObject* panel = loadingPanel.get()) panel->SetActive(true);
}

engine::Routine OfflineChecker::CheckInternetConnection() {
    co_await engine::WaitUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() > 0; });
    // The two pauses add up, so the first probe goes out 5 seconds after a scene with an index
    // above 0 is active.
    co_await engine::WaitForSeconds(kFirstWaitSeconds);
    co_await engine::WaitForSeconds(kSecondWaitSeconds);
    for (;;) {
        // The request shares the slot, so a reply that lands after the component is gone is harmless.
        auto reply = std::make_shared<std::optional<bool>>();
        // The address is read anew for each probe, so a changed setting takes effect on the next
        // round.
        engine::Http::Get(engine::Settings::GetString(kProbeUrlSetting), kProbeTimeoutSeconds,
                          [reply](const engine::HttpResponse& r) { *reply = r.ok; });
        // A plain pointer: g++ 12 mishandles the lifetime of non-trivial captures in an awaited
        // temporary; `reply` keeps the slot alive while this frame waits.
        const std::optional<bool>* slot = reply.get();
        // This wait has no limit of its own; it relies on the request calling back for failures as
        // well as successes.
        co_await engine::WaitUntil([slot] { return slot->has_value(); });
        ApplyStatus(**slot ? NetworkStatus::Available : NetworkStatus::NotAvailable);
        // Counted from the handled reply, so probes do not overlap.
        co_await engine::WaitForSeconds(kProbeIntervalSeconds);
    }
}

void OfflineChecker::ApplyStatus(NetworkStatus status) {
    using Velmora::Trickset::GameBase;
    // previousStatus starts as NotChecked, so the first result is acted on whichever way it turns
    // out.
    if (status == previousStatus) return;
    previousStatus = status;
    networkStatus = status;
    // The digits in these messages are fixed text that marks the step reached, not the status
    // value.
    engine::Log::Info("Network status: 1");
    if (status == NetworkStatus::NotAvailable) {
        GameBase::isInternetPanel = true;
        engine::Log::Info("Inside else: 1");
        if (engine::GameObject* notice = noNetWork.get()) notice->SetActive(true);
        engine::Log::Info("Inside else: 2");
    } else {
        engine::Log::Info("Inside if: 1");
        GameBase::isInternetPanel = false;
        engine::Log::Info("Inside if: 2");
        if (engine::GameObject* notice = noNetWork.get()) notice->SetActive(false);
        engine::Log::Info("Inside if: 3");
        // Closes what ClickOnRetry opened, so the player is not left behind the panel once the
        // connection is back.
        if (engine::GameObject* panel = loadingPanel.get()) panel->SetActive(false);
        engine::Log::Info("Inside if: 4");
    }
    engine::Log::Info("Network status: 2");
}

void OfflineChecker::Describe(engine::Schema<OfflineChecker>& s) {
    s.Base<engine::Behaviour>();
    s.Field("loadingPanel", &OfflineChecker::loadingPanel);
    s.Field("networkStatus", &OfflineChecker::networkStatus);
    s.Field("noNetWork", &OfflineChecker::noNetWork);
    s.Field("previousStatus", &OfflineChecker::previousStatus);
    s.Method("ClickOnRetry", &OfflineChecker::ClickOnRetry);
}
