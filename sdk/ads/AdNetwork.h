#pragma once
#include <functional>
#include <memory>
#include <string>

namespace sdk::ads {

/// The ad formats a network serves.
enum class AdFormat { Banner = 0, MRec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };

/// The format's name ("Banner", "MRec", ...).
const char* ToString(AdFormat format);

/// What a network reports, always on its own worker thread. For a banner or medium rectangle,
/// Shown and Closed report the full-screen content a tap on the view opens and closes.
enum class AdEventKind { Initialized, Loaded, LoadFailed, Shown, ShowFailed, Closed, RewardEarned, PaidImpression };

/// One report of a network.
struct AdEvent {
    AdEventKind kind = AdEventKind::Initialized;
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    /// Why a load or show failed, and the network's code for it (204: no fill; 0: none given).
    std::string error;
    int errorCode = 0;
    /// Paid impressions: the revenue in currency units (primary network) ...
    double revenue = 0;
    /// ... or in millionths of a currency unit (fallback network).
    long long valueMicros = 0;
    /// The reported currency, and the name of the network that served the impression.
    std::string currency = "USD";
    std::string networkName;
};

/// Receives a network's reports on the network's worker thread: it must only hand them to the
/// main thread.
using AdEventSink = std::function<void(const AdEvent&)>;

/// The operations both ad networks offer. Main thread, except for the sink.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    /// Where this client's reports go; replaces its previous sink (an empty one drops them).
    /// Each client hears only of its own start-up request and of the ads it loaded.
    virtual void SetEventSink(AdEventSink sink) = 0;
    /// Starts the network; reports Initialized when ready. Idempotent.
    virtual void Initialize() = 0;
    /// Loads one ad of `format` for `adUnitId`; reports Loaded or LoadFailed. Refused (LoadFailed)
    /// before the network is ready.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    /// True when an ad of `format` is loaded and not yet shown.
    virtual bool IsReady(AdFormat format) const = 0;
    /// Shows the loaded ad of `format`: banners and medium rectangles stay until hidden (a tap
    /// on one opens its full-screen content, reported as Shown and, once closed, Closed); a
    /// full-screen ad reports Shown, a PaidImpression, RewardEarned (rewarded, watched to the end)
    /// and Closed. False when none is loaded or a full-screen ad is already up.
    virtual bool Show(AdFormat format) = 0;
    /// Hides a banner or medium rectangle (it stays loaded).
    virtual void Hide(AdFormat format) = 0;
    /// Drops the loaded ad of `format` (a banner or medium rectangle disappears, its automatic
    /// refresh stops); a load in flight is abandoned without a report.
    virtual void Destroy(AdFormat format) = 0;
    /// Starts or stops the network's own reload of a banner or medium-rectangle view, once every
    /// refresh period: each reload reports Loaded or LoadFailed, so a failed view fills again at
    /// a later period. Off until started.
    virtual void SetAutoRefresh(AdFormat format, bool on) = 0;
    /// Height in pixels of this network's full-width adaptive banner `widthPx` wide on the
    /// current screen.
    virtual float AdaptiveBannerHeight(float widthPx) const = 0;
};

/// The mediation network: revenue in currency units with the serving network's name.
class PrimaryAdNetwork : public AdNetwork {};

/// The second network: revenue in millionths of a currency unit.
class FallbackAdNetwork : public AdNetwork {};

/// Clients of the current engine's networks (the simulation, see AdNetworkSimulation.h).
std::shared_ptr<PrimaryAdNetwork> CreatePrimaryNetwork();
std::shared_ptr<FallbackAdNetwork> CreateFallbackNetwork();

}  // namespace sdk::ads
