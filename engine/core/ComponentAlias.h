#pragma once
// A second data name for a component type: scene data written under either name loads the same
// type, which keeps (and is written with) its own name.
#include <string>

#include "engine/core/ComponentType.h"

namespace engine {

/// Makes `type` loadable under `alias` too. A name another type holds stays with that type, with
/// one logged error. ComponentRegistry::All() still lists the type once.
void AddComponentAlias(ComponentType& type, const std::string& alias);

}  // namespace engine
