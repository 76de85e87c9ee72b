/*
 * Simulates two ad networks inside the engine: requests set timers in per-network, per-format
 * slots, EarlyUpdate turns due timers into answers, and Post delivers every report through a
 * worker thread. Full-screen ads and the pages behind banner taps share one card, held in
 * `shown_`, so only one can be up at a time across both networks. The client classes at the end
 * forward each call to the current engine's simulation with their own id, which decides whose sink
 * hears the answer. A network must be initialised before a load can succeed, and a load must have
 * filled before a show can.
 */
#include "sdk/ads/AdNetworkSimulation.h"

#include <algorithm>
#include <atomic>
#include <random>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/AdaptiveBanner.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdOverlayCard.h"

namespace sdk::ads {

// The switch has no default case, so a compiler can warn when a new format is not handled; the
// last return serves values outside the enum.
const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::MRec: return "MRec";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
    }
    return "Banner";
}

namespace {

using Network = AdNetworkSimulation::Network;

constexpr float kBannerHeightPx = 60.0f;                 // what the gameplay inset keeps free
constexpr engine::Vector2 kMrecSizePx{300.0f, 250.0f};  // the standard medium rectangle
constexpr int kOverlaySortingOrder = 1000;               // above every game canvas

// `errorCode` stays 0 here, so whoever reports a failure sets it afterwards: 204 for no fill, -1
// for other errors.
AdEvent Ev(AdEventKind kind, AdFormat format = AdFormat::Banner, std::string adUnitId = {}, std::string error = {}) {
    AdEvent e;
    e.kind = kind;
    e.format = format;
    e.adUnitId = std::move(adUnitId);
    e.error = std::move(error);
    return e;
}

// This forms the start of the settings keys, so changing a word here changes which settings are
// read.
const char* Prefix(Network n) { return n == Network::Primary ? "primary" : "fallback"; }
const char* Label(Network n) { return n == Network::Primary ? "primary network" : "fallback network"; }

// Each value falls back to the config's own default and is then forced into range, so the timers
// never run backwards. For the primary network the fill rate is read from "primaryAdFillRate", and
// a setting of 1.5 becomes 1.
SimulatedNetworkConfig FromSettings(Network n) {
    SimulatedNetworkConfig c;
    const std::string p = Prefix(n);
    c.initSeconds = std::max(0.0f, engine::Settings::GetFloat(p + "AdInitSeconds", c.initSeconds));
    c.loadSeconds = std::max(0.0f, engine::Settings::GetFloat(p + "AdLoadSeconds", c.loadSeconds));
    c.fillRate = std::clamp(engine::Settings::GetFloat(p + "AdFillRate", c.fillRate), 0.0f, 1.0f);
    c.watchSeconds = std::max(0.0f, engine::Settings::GetFloat(p + "AdWatchSeconds", c.watchSeconds));
    c.revenue = std::max(0.0f, engine::Settings::GetFloat(p + "AdRevenue", static_cast<float>(c.revenue)));
    // At least a second: a zero period would reload a failing view every frame.
    c.refreshSeconds = std::max(1.0f, engine::Settings::GetFloat(p + "AdRefreshSeconds", c.refreshSeconds));
    return c;
}

// The fixed seed makes the sequence of fills and failures repeat from run to run. The generator
// belongs to the thread and not to a simulation, so a second engine on the same thread continues
// the sequence instead of restarting it.
std::mt19937& Dice() {
    static thread_local std::mt19937 dice(20240917u);
    return dice;
}

// Reuses a RectTransform the object already has and adds one otherwise. Where the anchors are
// apart on an axis, the size is added to the stretch between them, so 0 fills the parent on that
// axis.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                      engine::Vector2 position, engine::Vector2 box) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = engine::UiAnchor::MiddleCenter;
    t->color = engine::Color(0.15f, 0.12f, 0.2f, 1.0f);
    // The text takes no touches itself, so a tap on a label reaches the button or view behind it.
    t->raycastTarget = false;
    return t;
}

}  // namespace

AdNetworkSimulation::AdNetworkSimulation() {
    for (Network n : {Network::Primary, Network::Fallback}) nets_[Index(n)].config = FromSettings(n);
}

AdNetworkSimulation::~AdNetworkSimulation() {
    // Jobs still queued reach their sinks; the sinks only enqueue work for a main thread.
    worker_.WaitIdle();
}

// Ids start at 1 and are shared by both networks. The counter is atomic, so clients created on
// different threads still get different ids, and it outlives any one engine.
int AdNetworkSimulation::NextClientId() {
    static std::atomic<int> next{0};
    return ++next;
}

// An empty sink removes the entry, after which Post drops that client's reports. Replacing a sink
// does not affect reports already queued, which hold the earlier one.
void AdNetworkSimulation::SetSink(Network n, int client, AdEventSink sink) {
    auto& sinks = nets_[Index(n)].sinks;
    if (sink) sinks[client] = std::make_shared<AdEventSink>(std::move(sink));
    else sinks.erase(client);
}

void AdNetworkSimulation::Post(Network n, int client, AdEvent event) {
    const auto& sinks = nets_[Index(n)].sinks;
    auto found = sinks.find(client);
    if (found == sinks.end()) return;
    // The job gets its own share of the sink, so SetSink can replace or erase the entry on the
    // calling thread while the worker is still using it. The map itself is never touched by the
    // worker.
    std::shared_ptr<AdEventSink> sink = found->second;
    // Only an empty name is filled in, so an event that already carries a serving network keeps
    // it.
    if (event.networkName.empty()) event.networkName = n == Network::Primary ? "SimulatedMediation" : "SimulatedFallback";
    worker_.Post([sink, event = std::move(event)] { (*sink)(event); });
}

// Three cases: a ready network answers at once, a starting one adds the client to the waiting
// list, and an idle one also starts its timer. Repeated calls neither restart the timer nor list a
// client twice, so each waiting client gets one report.
void AdNetworkSimulation::Initialize(Network n, int client) {
    NetState& net = nets_[Index(n)];
    if (net.initialized) {
        Post(n, client, Ev(AdEventKind::Initialized));  // a later client still hears that it is ready
        return;
    }
    if (std::find(net.waitingForStart.begin(), net.waitingForStart.end(), client) == net.waitingForStart.end())
        net.waitingForStart.push_back(client);
    if (net.initializing) return;
    net.initializing = true;
    // Unscaled time keeps the start-up running while the game is paused. Even with a delay of 0
    // the network becomes ready only in EarlyUpdate, not inside this call.
    net.readyAt = engine::Time::unscaledTimeAsDouble() + net.config.initSeconds;
}

// Only starts the timer; EarlyUpdate decides the outcome. An ad already loaded in the slot stays
// ready meanwhile, since `loaded` is not cleared here.
void AdNetworkSimulation::Load(Network n, int client, AdFormat format, const std::string& adUnitId) {
    NetState& net = nets_[Index(n)];
    Slot& slot = net.slots[Index(format)];
    if (!net.initialized) {
        // Kept, so the view's automatic refresh can load it once the network is ready.
        slot.client = client;
        slot.adUnitId = adUnitId;
        AdEvent failed = Ev(AdEventKind::LoadFailed, format, adUnitId, "network not initialised");
        failed.errorCode = -1;
        Post(n, client, std::move(failed));
        return;
    }
    // Set before the check for a running load, so the pending answer goes to the client that asked
    // last. The unit id stays that of the load in flight.
    slot.client = client;
    if (slot.loading) return;
    ++net.loads;
    slot.loading = true;
    slot.adUnitId = adUnitId;
    slot.dueAt = engine::Time::unscaledTimeAsDouble() + net.config.loadSeconds;
}

bool AdNetworkSimulation::IsReady(Network n, AdFormat format) const { return nets_[Index(n)].slots[Index(format)].loaded; }

// Start-up is handled before the slots, so a view whose refresh was waiting for the network can
// begin loading in the same pass. Within a slot a refresh is started before due loads are
// answered, so a load time of 0 is answered at once.
void AdNetworkSimulation::EarlyUpdate() {
    const double now = engine::Time::unscaledTimeAsDouble();
    for (Network n : {Network::Primary, Network::Fallback}) {
        NetState& net = nets_[Index(n)];
        if (net.initializing && net.readyAt <= now) {
            net.initializing = false;
            net.initialized = true;
            for (int client : net.waitingForStart) Post(n, client, Ev(AdEventKind::Initialized));
            net.waitingForStart.clear();
        }
        for (size_t f = 0; f < net.slots.size(); ++f) {
            Slot& slot = net.slots[f];
            // The refresh skips a slot that is already loading, so a manual load and a refresh
            // never overlap. With a period of 30 s and a load time of 1 s, a view switched on at 0
            // reloads at about 30, is answered at 31 and reloads again at 61.
            if (slot.autoRefresh && net.initialized && !slot.loading && slot.refreshAt <= now) {
                ++net.loads;
                slot.loading = true;
                slot.dueAt = now + net.config.loadSeconds;
            }
            if (!slot.loading || slot.dueAt > now) continue;
            slot.loading = false;
            // The next period counts from this answer, whether it filled or not.
            if (slot.autoRefresh) slot.refreshAt = now + net.config.refreshSeconds;
            const auto format = static_cast<AdFormat>(f);
            std::string error;
            // Scripted failures go first, one per answer, and use no random draw. Otherwise the
            // draw is compared with the fill rate: at 0.25, a draw of 0.6 fails and one of 0.1
            // fills, while a rate of 0 always fails.
            if (!net.config.scriptedLoadFailures.empty()) {
                error = net.config.scriptedLoadFailures.front();
                net.config.scriptedLoadFailures.pop_front();
            } else if (std::uniform_real_distribution<float>(0.0f, 1.0f)(Dice()) >= net.config.fillRate) {
                error = "No fill";
            }
            if (!error.empty()) {
                AdEvent failed = Ev(AdEventKind::LoadFailed, format, slot.adUnitId, error);
                // The code follows the text, so a scripted "No fill" also reports 204, and any
                // other text reports -1.
                failed.errorCode = error == "No fill" ? 204 : -1;
                Post(n, slot.client, std::move(failed));
                // `loaded` keeps its value on a failure, so a view filled earlier remains usable
                // when a refresh brings nothing.
                continue;
            }
            slot.loaded = true;
            Post(n, slot.client, Ev(AdEventKind::Loaded, format, slot.adUnitId));
        }
    }
}

AdEvent AdNetworkSimulation::PaidImpression(Network n, AdFormat format, const std::string& adUnitId) const {
    AdEvent e = Ev(AdEventKind::PaidImpression, format, adUnitId);
    const double revenue = nets_[Index(n)].config.revenue;
    // Each network fills only its own revenue field. Adding 0.5 before the cast rounds to the
    // nearest millionth, as the cast alone would cut the fraction off: 0.0125 becomes 12500.
    if (n == Network::Primary) e.revenue = revenue;
    else e.valueMicros = static_cast<long long>(revenue * 1000000.0 + 0.5);
    return e;
}

// True means the request was accepted, not that an ad appeared: a scripted show failure also
// returns true and arrives as a report.
bool AdNetworkSimulation::Show(Network n, AdFormat format) {
    NetState& net = nets_[Index(n)];
    Slot& slot = net.slots[Index(format)];
    if (!slot.loaded) return false;
    if (format == AdFormat::Banner || format == AdFormat::MRec) {
        // Showing a view that is already up succeeds without a second impression. After a Hide,
        // the next Show builds a new view and is paid again.
        if (!slot.placeholder) {
            ++net.shows;
            ShowPlaceholder(n, format);
            Post(n, slot.client, PaidImpression(n, format, slot.adUnitId));
        }
        return true;
    }
    // Checked before `loaded` is cleared, so an ad refused because another is up stays ready for a
    // later try.
    if (shown_) return false;
    slot.loaded = false;  // a full-screen ad is shown once
    if (!net.config.scriptedShowFailures.empty()) {
        AdEvent failed = Ev(AdEventKind::ShowFailed, format, slot.adUnitId, net.config.scriptedShowFailures.front());
        failed.errorCode = -1;
        net.config.scriptedShowFailures.pop_front();
        Post(n, slot.client, std::move(failed));
        return true;  // the network took the request; the failure comes as a report
    }
    ++net.shows;
    OpenCard(n, format, slot);
    Post(n, slot.client, PaidImpression(n, format, slot.adUnitId));
    return true;
}

// Used both for full-screen ads and for the page behind a view. It copies the unit id and client
// out of the slot, so a later Load or Destroy on that slot does not change who hears of the close.
void AdNetworkSimulation::OpenCard(Network n, AdFormat format, const Slot& slot) {
    shown_ = std::make_unique<FullScreen>();
    shown_->network = n;
    shown_->format = format;
    shown_->adUnitId = slot.adUnitId;
    shown_->client = slot.client;
    BuildCard(*shown_);
    const bool view = format == AdFormat::Banner || format == AdFormat::MRec;
    engine::LogInfo("Simulated {} ad {} by the {}", ToString(format), view ? "content opened" : "shown", Label(n));
    Post(n, slot.client, Ev(AdEventKind::Shown, format, slot.adUnitId));
}

// Clearing the reference is what lets the next Show build a view again. `loaded` and the refresh
// are untouched, so a hidden view keeps reloading.
void AdNetworkSimulation::Hide(Network n, AdFormat format) {
    Slot& slot = nets_[Index(n)].slots[Index(format)];
    if (engine::GameObject* go = slot.placeholder.get()) engine::Destroy(go);
    slot.placeholder = nullptr;
}

void AdNetworkSimulation::Destroy(Network n, AdFormat format) {
    Hide(n, format);
    Slot& slot = nets_[Index(n)].slots[Index(format)];
    slot.loaded = false;
    // EarlyUpdate answers only slots marked as loading, so clearing this abandons the load without
    // a report. A full-screen card already open stays up, because it lives in `shown_` and not in
    // the slot.
    slot.loading = false;
    slot.autoRefresh = false;
}

void AdNetworkSimulation::SetAutoRefresh(Network n, AdFormat format, bool on) {
    if (format != AdFormat::Banner && format != AdFormat::MRec) return;  // full-screen ads have no view
    NetState& net = nets_[Index(n)];
    Slot& slot = net.slots[Index(format)];
    // The period starts only on the change from off to on; switching on again does not push the
    // next reload back.
    if (on && !slot.autoRefresh) slot.refreshAt = engine::Time::unscaledTimeAsDouble() + net.config.refreshSeconds;
    slot.autoRefresh = on;
}

bool AdNetworkSimulation::placeholderVisible(Network n, AdFormat format) const {
    return static_cast<bool>(nets_[Index(n)].slots[Index(format)].placeholder);
}

bool AdNetworkSimulation::fullScreenShowing() const { return shown_ != nullptr; }

// Gives 0 when nothing is up and also for a view's page, which has no AdOverlayCard.
float AdNetworkSimulation::secondsLeft() const {
    if (!shown_) return 0;
    auto* go = shown_->card.get();
    auto* card = go ? go->GetComponent<AdOverlayCard>() : nullptr;
    return card ? card->secondsLeft : 0;
}

void AdNetworkSimulation::OnWatched() {
    if (!shown_) return;
    // Has to be set before the close below, since CloseFullScreen reads it to decide on the
    // reward.
    shown_->watched = true;
    if (nets_[Index(shown_->network)].config.autoClose) CloseFullScreen();
}

bool AdNetworkSimulation::CloseFullScreen() {
    if (!shown_) return false;
    // Taking the card out of `shown_` first means a second close returns false and cannot report
    // or reward twice.
    std::unique_ptr<FullScreen> shown = std::move(shown_);
    if (engine::GameObject* go = shown->card.get()) engine::Destroy(go);
    // Only a rewarded ad that was watched to the end earns anything; closing it earlier reports
    // Closed alone. `rewardAfterClose` swaps the order of the two reports, so that a listener can
    // be tried with the reward arriving last.
    const bool rewards = shown->format == AdFormat::Rewarded && shown->watched;
    const bool late = nets_[Index(shown->network)].config.rewardAfterClose;
    if (rewards && !late) Post(shown->network, shown->client, Ev(AdEventKind::RewardEarned, shown->format, shown->adUnitId));
    Post(shown->network, shown->client, Ev(AdEventKind::Closed, shown->format, shown->adUnitId));
    if (rewards && late) Post(shown->network, shown->client, Ev(AdEventKind::RewardEarned, shown->format, shown->adUnitId));
    return true;
}

// Opens the page of a visible view. It needs the view on screen and no other card up, and it posts
// no PaidImpression, since that was reported when the view was shown.
bool AdNetworkSimulation::OpenViewContent(Network n, AdFormat format) {
    if (format != AdFormat::Banner && format != AdFormat::MRec) return false;
    const Slot& slot = nets_[Index(n)].slots[Index(format)];
    if (!slot.placeholder || shown_) return false;
    OpenCard(n, format, slot);
    return true;
}

// ---- what the player sees ----

engine::GameObject* AdNetworkSimulation::OverlayRoot() {
    // The root is built on first use and then shared by the views and cards of both networks. It
    // is kept across scene loads, so an ad stays up when the level reloads.
    if (engine::GameObject* root = overlayRoot_.get()) return root;
    engine::GameObject* root = engine::GameObject::Create("SimulatedAds");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlaySortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;  // one unit per pixel
    root->AddComponent<engine::GraphicRaycaster>();
    overlayRoot_ = root;
    return root;
}

void AdNetworkSimulation::ShowPlaceholder(Network n, AdFormat format) {
    const bool banner = format == AdFormat::Banner;
    engine::GameObject* go = engine::GameObject::Create(banner ? "Banner" : "MRec", OverlayRoot()->transform());
    // The banner spans the width along the bottom edge. The rectangle starts at 60 + 20 = 80
    // pixels and reaches 330, so it can be up together with the banner without covering it.
    if (banner)
        Rect(go, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBannerHeightPx});
    else
        Rect(go, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kBannerHeightPx + 20.0f}, kMrecSizePx);
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color(0.86f, 0.86f, 0.9f, 0.95f);
    // Takes the touches on it, as a real view does: a tap opens its full-screen content.
    go->AddComponent<engine::Button>()->onClick.AddListener([n, format] {
        // The listener captures only the network and format and looks the simulation up at the
        // tap, so it holds no pointer to a simulation that may be gone.
        if (engine::Engine* e = engine::Engine::current()) e->GetSystem<AdNetworkSimulation>().OpenViewContent(n, format);
    });
    AddText(go, "Label", fmt::format("{} ({})", banner ? "Banner ad" : "Medium rectangle ad", Label(n)), 22,
            {0.0f, 0.0f}, banner ? engine::Vector2{600.0f, kBannerHeightPx} : kMrecSizePx);
    // This reference marks the view as visible: Show, Hide, OpenViewContent and placeholderVisible
    // all go by it.
    nets_[Index(n)].slots[Index(format)].placeholder = go;
}

// Builds a cover over the whole screen with the card as its child. Destroying the cover therefore
// removes everything.
void AdNetworkSimulation::BuildCard(FullScreen& shown) {
    const bool rewarded = shown.format == AdFormat::Rewarded;
    const bool view = shown.format == AdFormat::Banner || shown.format == AdFormat::MRec;
    engine::GameObject* cover = engine::GameObject::Create("Advertisement", OverlayRoot()->transform());
    Rect(cover, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* dim = cover->AddComponent<engine::Image>();
    dim->color = engine::Color(0.0f, 0.0f, 0.0f, 0.85f);  // takes every touch while the ad is up
    cover->AddComponent<engine::ModalDialog>();  // the game's idle timers wait while it is up

    engine::GameObject* card = engine::GameObject::Create("Card", cover->transform());
    Rect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 360.0f});
    card->AddComponent<engine::Image>()->color = engine::Color(1.0f, 0.97f, 0.92f, 1.0f);
    AddText(card, "Title", "Advertisement", 34, {0.0f, 120.0f}, {400.0f, 60.0f});
    const char* kind = rewarded                               ? "Rewarded video"
                       : shown.format == AdFormat::AppOpen    ? "App-open ad"
                       : shown.format == AdFormat::Banner     ? "Banner ad's page"
                       : shown.format == AdFormat::MRec       ? "Medium rectangle ad's page"
                                                              : "Interstitial video";
    AddText(card, "Kind", fmt::format("{} ({})", kind, Label(shown.network)),
            20, {0.0f, 60.0f}, {420.0f, 40.0f});
    auto* countdown = AddText(card, "Countdown", "", 26, {0.0f, 0.0f}, {400.0f, 50.0f});

    engine::GameObject* close = engine::GameObject::Create("Close", card->transform());
    Rect(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {260.0f, 70.0f});
    close->AddComponent<engine::Image>()->color = engine::Color(0.36f, 0.3f, 0.55f, 1.0f);
    close->AddComponent<engine::Button>()->onClick.AddListener([] {
        // The close itself does not check the countdown; whether a reward follows depends only on
        // `watched`.
        if (engine::Engine* e = engine::Engine::current()) e->GetSystem<AdNetworkSimulation>().CloseFullScreen();
    });
    auto* closeLabel = AddText(close, "Label", "Close", 24, {0.0f, 0.0f}, {260.0f, 70.0f});
    closeLabel->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    // Stored before the early return, so that a view's page can be closed too. The reference is to
    // the cover, which also carries the timer that secondsLeft looks for.
    shown.card = cover;
    if (view) return;  // a page has nothing to watch: it stays until closed
    auto* timer = cover->AddComponent<AdOverlayCard>();
    timer->secondsLeft = nets_[Index(shown.network)].config.watchSeconds;
    timer->rewarded = rewarded;
    timer->countdown = countdown;
    timer->closeLabel = closeLabel;
}

// ---- the clients ----

namespace {

// Null while no engine is current; the clients then ignore commands and answer false to Show and
// IsReady.
AdNetworkSimulation* Current() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<AdNetworkSimulation>() : nullptr;
}

/// Talks to the simulation of whatever engine is current at each call, so a client kept across
/// engines never reaches a destroyed one.
template <typename Interface, Network N> class SimulatedNetwork final : public Interface {
public:
    // The sink is kept by the simulation, not by the client. After a change of engine the client
    // must set it again, or the new simulation drops its reports.
    void SetEventSink(AdEventSink sink) override {
        if (auto* s = Current()) s->SetSink(N, id_, std::move(sink));
    }
    void Initialize() override {
        if (auto* s = Current()) s->Initialize(N, id_);
    }
    void Load(AdFormat format, const std::string& adUnitId) override {
        if (auto* s = Current()) s->Load(N, id_, format, adUnitId);
    }
    // No client id is passed: the clients of one network share a slot per format, so this drops
    // the ad whichever of them loaded it. Hide, Show and SetAutoRefresh work the same way.
    void Destroy(AdFormat format) override {
        if (auto* s = Current()) s->Destroy(N, format);
    }
    void SetAutoRefresh(AdFormat format, bool on) override {
        if (auto* s = Current()) s->SetAutoRefresh(N, format, on);
    }
    float AdaptiveBannerHeight(float widthPx) const override {
        return engine::AdaptiveBanner::HeightPixels(widthPx, static_cast<float>(engine::Screen::height()),
                                                    engine::Screen::dpi());
    }
    bool IsReady(AdFormat format) const override {
        auto* s = Current();
        return s && s->IsReady(N, format);
    }
    bool Show(AdFormat format) override {
        auto* s = Current();
        return s && s->Show(N, format);
    }
    void Hide(AdFormat format) override {
        if (auto* s = Current()) s->Hide(N, format);
    }

private:
    // Taken once per object and kept for its lifetime, so the client has the same id in every
    // engine it talks to.
    int id_ = AdNetworkSimulation::NextClientId();
};

}  // namespace

// Each call makes a separate client with its own id and sink, though all of them act on the same
// network state.
std::shared_ptr<PrimaryAdNetwork> CreatePrimaryNetwork() {
    return std::make_shared<SimulatedNetwork<PrimaryAdNetwork, Network::Primary>>();
}

std::shared_ptr<FallbackAdNetwork> CreateFallbackNetwork() {
    return std::make_shared<SimulatedNetwork<FallbackAdNetwork, Network::Fallback>>();
}

}  // namespace sdk::ads
