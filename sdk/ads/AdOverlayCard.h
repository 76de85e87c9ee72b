#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine { class Text; }

namespace sdk::ads {

class AdNetworkSimulation;

/// The simulated full-screen ad's card: counts down in unscaled time (the game may be paused
/// under it) and then offers its close control as "Close".
class AdOverlayCard : public engine::Behaviour {
public:
    /// Seconds left to watch.
    float secondsLeft = 0;
    /// Rewarded ads name their reward in the countdown.
    bool rewarded = false;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> closeLabel;

protected:
    void Update() override;

private:
    void Refresh();
    bool done_ = false;
};

}  // namespace sdk::ads
