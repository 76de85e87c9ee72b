#pragma once
// The reward-level check: every entry of the reward-level set played whole in the reward scene,
// as the offer card's video leaves the player there.
#include <ostream>

#include "tools/levelcheck/LevelCheck.h"

namespace levelcheck {

/// Plays each entry of the reward-level set ("Data/RewardedLevelSet") in a fresh gameplay world:
/// the reward scene entered with its rotation index on the entry and the input gate still held,
/// the entry's level spawned, played by the solution its name has in the manifest, completed
/// through the scene's controller, the next entry's index stored, and the player taken on to the
/// next numbered level. With `level` set, only the entry of that manifest number; with a shots
/// folder, each entry's first and solved frames as "Reward{index}_first.png" and "_solved.png". Writes one JSON
/// line per entry (its "level" the manifest number, 0 when the
/// name is none of the manifest's), then "N passed, M failed"; returns 0 when none failed and any
/// was played, 1 otherwise.
int RunRewards(const Options& options, std::ostream& out);

}  // namespace levelcheck
