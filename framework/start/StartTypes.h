#pragma once

namespace Velmora::Core {

/// Registers the start-screen components (Velmora.Core.MainMenuHandler, Velmora.Core.LoadingEvents)
/// for scene data. Safe to call more than once.
void RegisterStartTypes();

}  // namespace Velmora::Core
