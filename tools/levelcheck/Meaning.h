#pragma once
// Whether a level's pictures say what its logic does. The solvers ask a level's own code for the
// next move, so a level whose places show the wrong pieces is solved anyway; this lint reads the
// pairs the family's kit knows (a piece and the place it must go, a key and the letter it types,
// a bubble and its popped look) and looks for the pattern a level's pairs follow:
// - a place shows its piece's picture, or its colour (a tint, a shape's fill or outline, the
//   main colour of a picture file; hues within a step are one colour);
// - among pieces that look alike but for their size, the bigger one goes to the bigger place;
// - a key's label is the letter it types;
// - a popped bubble is drawn otherwise than an unpopped one.
// Only a level that uses a pattern can break it: a pair that disagrees is a fault when most pairs
// of the level agree, or when its place shows the mark of another pair's piece instead (a swap).
#include <string>
#include <vector>

namespace engine { class GameObject; }

namespace levelcheck {

/// What contradicts the pairing of a placed level object, by the kits its root carries: one text
/// per fault ("place 'Places/SpoonPlace' shows the picture of 'Fork' but takes 'Spoon'"); empty
/// when the pictures agree, or for a level whose kit names no pairs.
std::vector<std::string> MeaningFaults(const engine::GameObject& level);

}  // namespace levelcheck
