/*
 * Describes the meter through its base alone; the leading colons select the global class.
 */
#include "levels/rub/plain/EraseProgress.h"

#include "engine/data/Schema.h"

namespace Velmora::Omnibay::Puzzle::DishWashing {

void EraseProgress::Describe(engine::Schema<EraseProgress>& s) { s.Base<::EraseProgress>(); }

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
