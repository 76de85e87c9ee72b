#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/Squirrel/AcornInfo.h"
#include "levels/drag/templates/slotdrag/MouthSlotDragManager.h"

namespace Velmora::Trickset::Squirrel {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Drags the acorns into the squirrel's stash: while an acorn is held the squirrel's open mouth
/// shows; an acorn released near its place glides in (and may swap to the place picture); when
/// every acorn of the list is in, the level raises onComplete and asks for completion. A miss
/// closes the mouth and leaves the acorn where it was dropped. The counter is never reset.
class AcornDragManager : public MouthSlotDragManager<AcornInfo> {
public:
    static void Describe(engine::Schema<AcornDragManager>& s) { Fields<AcornDragManager>().Declare(s, kMouthFields); }
};

}  // namespace Velmora::Trickset::Squirrel
