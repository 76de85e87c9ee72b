#pragma once
// The balloon level's clip names, on their own: another level plays balloonPop by this name.
#include <string>

#include "engine/data/NamedEnum.h"

namespace Velmora::Trickset::BalloonPopping {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SoundFx, None = 0, pick = 1, balloonPop = 2)

/// The clip name of a member ("balloonPop"); empty for None or before the level's types are
/// registered.
std::string SoundFxName(SoundFx clip);

}  // namespace Velmora::Trickset::BalloonPopping
