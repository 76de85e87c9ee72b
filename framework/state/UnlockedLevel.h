#pragma once

namespace Velmora::Trickset {

/// Locked progression: while the service object's mode is Locked and the table has levels, raises
/// the stored "UnlockedLevel" (default 1) to the level after the current one (2 for a current level
/// of 0 or less), both clamped to 1..level count. Never lowers it; nothing in the other modes.
void AdvanceUnlockedLevel();

}  // namespace Velmora::Trickset
