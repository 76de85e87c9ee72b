#pragma once
// What the layout groups share: putting one child along one axis.

#include <vector>

namespace engine {

class RectTransform;
class Transform;

namespace layout {
/// Sets one axis of a child (0: x, 1: y): anchored to the top-left corner of its parent, `pos`
/// canvas units from that corner inwards, `size` long.
void SetChildAlongAxis(RectTransform& rt, int axis, float pos, float size);
/// The children a layout group places: active, not ignoring layout, with a rect transform; in order.
std::vector<RectTransform*> LaidOutChildren(const Transform& parent);
}  // namespace layout

}  // namespace engine
