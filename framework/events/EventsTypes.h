#pragma once

namespace Velmora::Trickset {

/// Registers the level-event components (ScratchStateResetter, Shuffler, ShakeBehaviour) under
/// their data names. Safe to call more than once.
void RegisterEventsTypes();

}  // namespace Velmora::Trickset
