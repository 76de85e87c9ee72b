#pragma once

namespace Velmora::Core {

/// Registers the service object for scene data; safe to call repeatedly.
void RegisterServiceTypes();

}  // namespace Velmora::Core
