#pragma once

namespace Velmora::Trickset {

/// The stored current level as a level the table holds. A stored number that is no level (0 or
/// less, past the table and not a catalog number, or the default of a dropped value) is replaced
/// by one: 1 when below, the unlocked level (Locked mode) or the last level when above; the
/// replacement is stored, with one logged error. With an empty table the number is returned as
/// it stands (the table reports that itself).
int PlayableLevel();

}  // namespace Velmora::Trickset
