/*
 * Runs down a simulated full-screen ad's seconds in unscaled time and keeps its two labels in
 * step. At zero the card latches itself finished, redraws once more and reports the watched ad to
 * the current engine's AdNetworkSimulation, after which updates do nothing.
 */
#include "sdk/ads/AdOverlayCard.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdNetworkSimulation.h"

namespace sdk::ads {

void AdOverlayCard::Update() {
    if (done_) return;
    secondsLeft -= engine::Time::unscaledDeltaTime();
    if (secondsLeft <= 0) {
        secondsLeft = 0;
        done_ = true;
        Refresh();
        if (engine::Engine* e = engine::Engine::current()) e->GetSystem<AdNetworkSimulation>().OnWatched();
        return;
    }
    Refresh();
}

void AdOverlayCard::Refresh() {
    // Rounding up means 4.2 s left reads as 5, and 0 is not shown while time remains.
    if (engine::Text* t = countdown.get()) {
        if (done_) t->text = rewarded ? "Reward earned" : "Ad finished";
        else
            t->text = fmt::format(fmt::runtime(rewarded ? "Reward in {} s" : "Ends in {} s"),
                                  static_cast<int>(std::ceil(secondsLeft)));
    }
    if (engine::Text* t = closeLabel.get()) t->text = done_ ? "Close" : (rewarded ? "Skip (no reward)" : "Close");
}

}  // namespace sdk::ads
