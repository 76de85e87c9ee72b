#pragma once

namespace Velmora::Trickset {

/// Registers the gameplay scene's components (GameManager, UIManager) under their data names.
/// Safe to call more than once.
void RegisterGameplayTypes();

}  // namespace Velmora::Trickset
