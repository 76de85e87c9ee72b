#pragma once
#include <array>
#include <deque>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/common/WorkerThread.h"

namespace sdk::ads {

class AdOverlayCard;

/// How one simulated network behaves. Defaults come from the settings ("<network>AdInitSeconds",
/// "<network>AdLoadSeconds", "<network>AdFillRate", "<network>AdWatchSeconds",
/// "<network>AdRevenue", "<network>AdRefreshSeconds" with <network> "primary" or "fallback"); tests set zero delays and
/// scripted outcomes.
struct SimulatedNetworkConfig {
    /// Seconds of unscaled time until the network is ready, and until a load answers.
    float initSeconds = 0.5f;
    float loadSeconds = 1.0f;
    /// Chance (0..1) that a load fills.
    float fillRate = 1.0f;
    /// Seconds a full-screen ad runs before it may reward and offers "Close".
    float watchSeconds = 5.0f;
    /// Revenue of one paid impression, in US dollars.
    double revenue = 0.01;
    /// Seconds of unscaled time between the automatic reloads of a view that has them on.
    float refreshSeconds = 30.0f;
    /// Full-screen ads close by themselves once watched (tests; the player closes them otherwise).
    bool autoClose = false;
    /// The next loads fail with these errors, oldest first, before the fill rate applies
    /// ("No fill" is reported with code 204, anything else with code -1).
    std::deque<std::string> scriptedLoadFailures;
    /// The next full-screen shows fail to display with these errors, oldest first.
    std::deque<std::string> scriptedShowFailures;
    /// A watched rewarded ad reports its reward after its close instead of before (as some
    /// networks do).
    bool rewardAfterClose = false;
};

/// Per-engine state of the two simulated ad networks. Loads and the start-up answer after their
/// delays; reports go out on one worker thread. Full-screen ads are a card over the game window
/// with a countdown and a close control; banners and medium rectangles are labelled placeholder
/// rectangles where real ones would sit. Reach it with
/// `engine::Engine::current()->GetSystem<AdNetworkSimulation>()`.
class AdNetworkSimulation : public engine::EngineSystem {
public:
    enum class Network { Primary = 0, Fallback = 1 };

    AdNetworkSimulation();
    ~AdNetworkSimulation() override;

    /// The configuration of a network; change it before the calls it should affect.
    SimulatedNetworkConfig& config(Network network) { return nets_[Index(network)].config; }

    /// True while a full-screen ad is up.
    bool fullScreenShowing() const;
    /// Seconds left on the shown full-screen ad's countdown (0 when none).
    float secondsLeft() const;
    /// Closes the shown full-screen ad as the close control does; false when none is up.
    bool CloseFullScreen();
    /// Opens the full-screen content of a visible banner or medium rectangle, as a tap on it does:
    /// a card like a full-screen ad's, reported as Shown and, once closed, Closed. False when the
    /// view is not visible or a full-screen card is already up.
    bool OpenViewContent(Network network, AdFormat format);
    /// True while the banner / medium-rectangle placeholder of a network is visible.
    bool placeholderVisible(Network network, AdFormat format) const;
    /// Loads and shows made so far, per network (tests).
    int loads(Network network) const { return nets_[Index(network)].loads; }
    int shows(Network network) const { return nets_[Index(network)].shows; }

    /// Blocks until every report posted so far has been delivered to the sinks.
    void WaitIdle() { worker_.WaitIdle(); }

    /// Answers due start-ups and loads; ends a watched ad that closes by itself.
    void EarlyUpdate() override;

    // ---- used by the network clients (each has its own id and sink) ----
    static int NextClientId();
    void SetSink(Network n, int client, AdEventSink sink);
    void Initialize(Network n, int client);
    void Load(Network n, int client, AdFormat format, const std::string& adUnitId);
    bool IsReady(Network n, AdFormat format) const;
    bool Show(Network n, AdFormat format);
    void Hide(Network n, AdFormat format);
    void Destroy(Network n, AdFormat format);
    void SetAutoRefresh(Network n, AdFormat format, bool on);
    /// The card's countdown reached zero / its close control was pressed.
    void OnWatched();

private:
    struct Slot {
        bool loaded = false;
        bool loading = false;
        double dueAt = 0;
        bool autoRefresh = false;
        double refreshAt = 0;  // the next automatic reload, while autoRefresh
        std::string adUnitId;
        int client = 0;  // the client that loaded it hears of it
        engine::Ref<engine::GameObject> placeholder;
    };
    struct NetState {
        SimulatedNetworkConfig config;
        bool initialized = false;
        bool initializing = false;
        double readyAt = 0;
        std::array<Slot, 5> slots;
        int loads = 0, shows = 0;
        std::vector<int> waitingForStart;                    // clients that asked for the start-up
        std::map<int, std::shared_ptr<AdEventSink>> sinks;  // shared with the worker's jobs
    };
    struct FullScreen {
        Network network = Network::Primary;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        int client = 0;
        bool watched = false;
        engine::Ref<engine::GameObject> card;
    };

    static size_t Index(Network n) { return static_cast<size_t>(n); }
    static size_t Index(AdFormat f) { return static_cast<size_t>(f); }
    void Post(Network n, int client, AdEvent event);
    AdEvent PaidImpression(Network n, AdFormat format, const std::string& adUnitId) const;
    engine::GameObject* OverlayRoot();
    void ShowPlaceholder(Network n, AdFormat format);
    /// Puts the card of a full-screen ad (or of a view's content) up and reports it Shown.
    void OpenCard(Network n, AdFormat format, const Slot& slot);
    void BuildCard(FullScreen& shown);

    std::array<NetState, 2> nets_;
    std::unique_ptr<FullScreen> shown_;
    engine::Ref<engine::GameObject> overlayRoot_;
    WorkerThread worker_;
};

}  // namespace sdk::ads
