#pragma once
#include <string>

namespace Velmora::Trickset {

/// The reward levels' reports. Each goes to the event analytics (no parameters), the mobile
/// analytics' GameData event and the game analytics; `level` is the numbered level n.
struct RewardedAnalytics {
    /// Offer-card moments: "L{n}_Rew" + `suffix` ("_Click", "_Grant", "_Skip"); a design event.
    static void CardEvent(int level, const std::string& suffix);
    /// "L{n}_Rew_{name}_Start"; a progression start.
    static void LevelStarted(int level, const std::string& name);
    /// "L{n}_Rew_{name}_Completed"; a progression complete.
    static void LevelCompleted(int level, const std::string& name);
};

}  // namespace Velmora::Trickset
