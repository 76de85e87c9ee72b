#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine { template <typename T> class Schema; }

/// Result of the last connectivity probe.
enum class NetworkStatus { NotChecked = 0, Available = 1, NotAvailable = 2 };

/// The connectivity watchdog on the service object: once the start screen has been left it
/// probes the page named by the "probeUrl" setting every few seconds; while the probe fails the
/// no-network notice shows and level input is held through `GameBase::isInternetPanel`, and both
/// are released (with the loading panel hidden) when a later probe succeeds.
class OfflineChecker : public engine::Behaviour {
public:
    /// Setting that holds the probe page's address.
    static constexpr const char* kProbeUrlSetting = "probeUrl";
    /// Time-out of one probe (seconds).
    static constexpr float kProbeTimeoutSeconds = 4.0f;

    /// The running probe loop.
    engine::Coroutine _routine;
    /// Panel shown by the retry button, hidden when the connection returns.
    engine::Ref<engine::GameObject> loadingPanel;
    /// Result of the last probe.
    NetworkStatus networkStatus = NetworkStatus::NotChecked;
    /// The no-network notice.
    engine::Ref<engine::GameObject> noNetWork;
    /// The last result acted on.
    NetworkStatus previousStatus = NetworkStatus::NotChecked;

    /// Shows `loadingPanel` when it is set (the notice's retry button).
    void ClickOnRetry();

    static void Describe(engine::Schema<OfflineChecker>& s);

protected:
    void OnEnable() override;

private:
    /// Waits for a scene past the start screen, then probes for the rest of the run.
    engine::Routine CheckInternetConnection();
    /// Acts on one probe result when it differs from the previous one.
    void ApplyStatus(NetworkStatus status);

    bool loopStarted_ = false;
};
