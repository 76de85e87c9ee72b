#pragma once
// The static state the game keeps between scenes, put back to its values at process start. The
// boot path calls it, so every run (the window, the harness, the level checker) starts clean.

namespace Velmora::Trickset {

/// Every static flag of the framework (gates, the selection screen's automatic entry and load
/// flags, the last-level flag, the rub levels' shared gates and positions) back to its value at
/// process start, the time scale to 1, then every reset a level family added.
void ResetSessionState();

/// Adds a level family's own reset of its statics; registering the same function again does
/// nothing. Families add theirs when their types are registered.
void AddSessionReset(void (*reset)());

}  // namespace Velmora::Trickset
