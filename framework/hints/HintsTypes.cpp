/*
 * Binds the hint bulb classes to the names that data uses for them; these strings do not follow a
 * rename of the class.
 */
#include "framework/hints/HintsTypes.h"

#include "engine/data/Schema.h"
#include "framework/hints/HintBulbHandler.h"
#include "framework/hints/RewardedLvlHintBulbHandler.h"

namespace Velmora::Trickset {

void RegisterHintsTypes() {
    engine::RegisterComponent<HintBulbHandler>("Velmora.Trickset.HintBulbHandler");
    engine::RegisterComponent<RewardedLvlHintBulbHandler>("Velmora.Trickset.RewardedLvlHintBulbHandler");
}

}  // namespace Velmora::Trickset
