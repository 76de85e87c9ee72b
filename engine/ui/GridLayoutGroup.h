#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

template <typename T> class Schema;

/// Padding inside a layout group's rectangle (canvas units).
struct RectOffset {
    /// Space inside each edge.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// Left plus right, and top plus bottom.
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    /// Data fields: left, right, top, bottom.
    static void Describe(Schema<RectOffset>& s);
};

/// Places the active children of its object in a grid of equal cells: each child is anchored to
/// the top-left corner of this rectangle and given the cell size. Applied by the layout pass every
/// frame (and by ApplyLayout), so children added from code fall into place.
class GridLayoutGroup : public Behaviour {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    /// Space kept free inside the rectangle's edges.
    RectOffset padding;
    /// Size given to every child, and the gaps between cells (canvas units).
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    /// Corner the first child goes to.
    Corner startCorner = Corner::UpperLeft;
    /// Fill rows first (Horizontal) or columns first (Vertical).
    Axis startAxis = Axis::Horizontal;
    /// Where the grid sits when it is smaller than the rectangle.
    UiAnchor childAlignment = UiAnchor::UpperLeft;
    /// Flexible: as many columns (rows) as fit; otherwise `constraintCount` of them.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Positions and sizes the children now.
    void ApplyLayout();

    /// Data fields: every field above.
    static void Describe(Schema<GridLayoutGroup>& s);

protected:
    void OnEnable() override { ApplyLayout(); }
};

}  // namespace engine
