#pragma once
#include <vector>

/// Remote configuration: the values that tune the ad policy and prompts.
class RemoteConfigurationManager {
public:
    /// Levels at which the rate-us popup is offered (remote value; none by default).
    static std::vector<int>& rateUsLevels();
    /// Opens the rate-us popup at `level` when it is a rate-us level, the player has not rated and
    /// it was not offered at that level before; true when it opened.
    static bool TryShowRateUsPanel(int level);
};
