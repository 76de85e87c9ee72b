// Caught: the poster is stamped on the suspect wearing the hat, the glasses and the scarf.
#include "levels/drag/FindCriminal/ItemDragManager.h"
#include "levels/drag/templates/slotdrag/MouthSlotGoal.h"

namespace levels::goals {

bool FindCriminal(harness::Harness& h) {
    return MouthSlotGoal<Velmora::Trickset::FindCriminal::ItemDragManager>(h, "Caught", "Suspect",
                                                                          {"Hat", "Glasses", "Scarf"});
}

}  // namespace levels::goals
