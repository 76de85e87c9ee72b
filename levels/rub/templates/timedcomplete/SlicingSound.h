#pragma once
// The rasping loop of the two slicing levels (potato and carrot): on while the vegetable moves,
// off once it has stood still for a while. The fields stay the managers' own; this keeps the rule.
#include <string>

namespace Velmora::Trickset {

/// The managers' sound fields, by reference.
struct SlicingSoundState {
    /// Seconds without movement.
    float& idleTime;
    /// Seconds without movement after which the loop stops.
    float idleThreshold;
    bool& isSoundPlaying;
};

/// One frame of the rule, for a move of `diff` world units along the stroke: more than 0.005 units
/// starts `clip` looping on gameplaySounds (once) and zeroes the idle time; less adds the frame time,
/// and the loop stops when the idle time reaches the threshold.
void UpdateSlicingSound(SlicingSoundState state, float diff, const std::string& clip);

}  // namespace Velmora::Trickset
