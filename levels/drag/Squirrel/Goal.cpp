// Fed: hearts over the squirrel holding all three acorns.
#include "levels/drag/Squirrel/AcornDragManager.h"
#include "levels/drag/templates/slotdrag/MouthSlotGoal.h"

namespace levels::goals {

bool Squirrel(harness::Harness& h) {
    return MouthSlotGoal<Velmora::Trickset::Squirrel::AcornDragManager>(h, "Hearts", "Squirrel",
                                                                       {"Acorn1", "Acorn2", "Acorn3"});
}

}  // namespace levels::goals
