#pragma once
// What the layout groups share: putting one child along one axis.

namespace engine {

class RectTransform;

namespace layout {
/// Sets one axis of a child (0: x, 1: y): anchored to the top-left corner of its parent, `pos`
/// canvas units from that corner inwards, `size` long.
void SetChildAlongAxis(RectTransform& rt, int axis, float pos, float size);
}  // namespace layout

}  // namespace engine
