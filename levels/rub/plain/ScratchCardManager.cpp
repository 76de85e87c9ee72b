/*
 * Adds no fields of its own to what the global manager's schema describes.
 */
#include "levels/rub/plain/ScratchCardManager.h"

#include "engine/data/Schema.h"

namespace Velmora::Omnibay::Puzzle::DishWashing {

void ScratchCardManager::Describe(engine::Schema<ScratchCardManager>& s) { s.Base<::ScratchCardManager>(); }

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
