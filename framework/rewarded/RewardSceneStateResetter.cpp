/*
 * Describes the resetter to the schema with its base's fields alone, adding none.
 */
#include "framework/rewarded/RewardSceneStateResetter.h"

#include "engine/data/Schema.h"

namespace Velmora::Trickset {

void RewardSceneStateResetter::Describe(engine::Schema<RewardSceneStateResetter>& s) {
    s.Base<ScratchStateResetter>();
}

}  // namespace Velmora::Trickset
