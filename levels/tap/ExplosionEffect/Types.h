#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The box has no namespace of its own; the activity counter is registered with the common helpers.
#include "engine/data/TypeList.h"
#include "levels/tap/ExplosionEffect/ExplosionEffect.h"

namespace Velmora::Trickset::ExplosionEffect {
using Types = engine::TypeList<::ExplosionEffect>;
}  // namespace Velmora::Trickset::ExplosionEffect
