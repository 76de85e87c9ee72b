#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"

namespace Velmora::Trickset::SwitchOff {

/// Clip names of the level.
TRICKSET_ENUM(SFX, swithDone = 0)

/// A wall of nine switches flipped off by sweeping a held finger over them; each flip is logged
/// with the count, and the ninth asks for completion 1 s later.
class SwitchClickHandler : public SweepPopCounter {
public:
    SwitchClickHandler() : SweepPopCounter({.target = 9, .clip = "swithDone", .logCount = true}) {}

    static void Describe(engine::Schema<SwitchClickHandler>& s) {
        Fields<SwitchClickHandler>().Declare(s, "componentsLayer counter");
    }
};

}  // namespace Velmora::Trickset::SwitchOff
