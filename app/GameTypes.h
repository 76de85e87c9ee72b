#pragma once

namespace trickset {

/// Registers every type the game's data can name: the engine's layers, the framework, ads,
/// analytics and every level. Safe to call again. Boot calls it; nothing else needs to.
void RegisterGameTypes();

}  // namespace trickset
