#pragma once

namespace Velmora::Trickset {

/// Registers the hint bulbs (HintBulbHandler, RewardedLvlHintBulbHandler) under their data names.
/// Safe to call more than once.
void RegisterHintsTypes();

}  // namespace Velmora::Trickset
