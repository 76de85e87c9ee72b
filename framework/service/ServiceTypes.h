#pragma once

namespace Velmora::Core {

/// Registers the service object and the boot loader for scene data; safe to call repeatedly.
void RegisterServiceTypes();

}  // namespace Velmora::Core
