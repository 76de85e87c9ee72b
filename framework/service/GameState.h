#pragma once

namespace Velmora::Core {

/// Progression mode of the run; only Locked changes behaviour (unlock counter, widget locks).
enum class GameState { Testing = 0, Locked = 1, NormalGameState = 2 };

}  // namespace Velmora::Core
