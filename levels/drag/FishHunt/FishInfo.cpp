/*
 * Registers the fish's kind under the name by which scene data sets it.
 */
#include "levels/drag/FishHunt/FishInfo.h"

#include "engine/data/Schema.h"

namespace Velmora::Trickset::FishHunt {

void FishInfo::Describe(engine::Schema<FishInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fishInfoType", &FishInfo::fishInfoType);
}

}  // namespace Velmora::Trickset::FishHunt
