/*
 * Arranges child rectangles in a grid of equal cells. ApplyLayout first works out how many columns
 * and rows are available, then how many are used, then where the block starts inside the padding,
 * and finally gives each child a cell by its index. Positions are computed as offsets from the
 * top-left corner, and layout::SetChildAlongAxis turns them into anchored positions. The Describe
 * functions expose the settings as data fields.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPlacement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using layout::SetChildAlongAxis;

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Child order decides cell order. Skipped children take no cell, so they leave no gap in the
    // grid.
    const std::vector<RectTransform*> children = layout::LaidOutChildren(*transform());
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Rect r = self->rect();
    const float width = r.width, height = r.height;

    int cellsX = 1, cellsY = 1;
    // A count of zero or less is treated as 1, which also keeps the divisions below from dividing
    // by zero.
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        // Division rounded up: 7 children in 3 columns give 7 / 3 = 2 full rows plus 1 for the
        // remainder, so 3 rows.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // As many as fit, counting one spacing fewer than cells (a small slack absorbs rounding).
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) +
                                                                spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        // Adding one spacing to the free length balances the gap missing after the last cell. With
        // height 320, no padding, cells of 100 and spacing 10, (320 + 10) / 110 gives 3 rows. At
        // least one row is kept even when none fits.
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding.vertical()) +
                                                                spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // The corner's enum value packs two flags: odd values are the right-hand corners, and values 2
    // and 3 are the lower ones. Reordering Corner would break this.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Trimmed to the number of children, so that alignment works on cells in use: 2 children
        // in a row with room for 5 are centred as 2 cells. The other axis is limited to the lines
        // needed, for example (7 + 3 - 1) / 3 = 3 for 7 children at 3 per line.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, (count + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, (count + perMainAxis - 1) / perMainAxis);
    }
    // A run of n cells has n - 1 gaps between them.
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const int a = static_cast<int>(childAlignment);
    // The alignment value is read as row * 3 + column, and each part becomes 0, 0.5 or 1. Value 5
    // gives column 2 and row 1, so alignX is 1 and alignY is 0.5.
    const float alignX = static_cast<float>(a % 3) * 0.5f, alignY = static_cast<float>(a / 3) * 0.5f;
    // The leftover space is shared out by the alignment factor. With width 400, padding 10 on both
    // sides and 320 required, 60 remain, and centring starts at 10 + 30 = 40. A negative remainder
    // is not clamped, so a centred grid that is too wide sticks out on both sides.
    const float startX = static_cast<float>(padding.left) +
                         (width - (required.x + static_cast<float>(padding.horizontal()))) * alignX;
    const float startY = static_cast<float>(padding.top) +
                         (height - (required.y + static_cast<float>(padding.vertical()))) * alignY;
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirroring the index makes filling begin at the opposite edge: with 3 columns, x = 0
        // becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        // Row 0 is the top one and y grows downwards here; SetChildAlongAxis does the sign change.
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void RectOffset::Describe(Schema<RectOffset>& s) {
    s.Field("left", &RectOffset::left);
    s.Field("right", &RectOffset::right);
    s.Field("top", &RectOffset::top);
    s.Field("bottom", &RectOffset::bottom);
}

void GridLayoutGroup::Describe(Schema<GridLayoutGroup>& s) {
    RegisterEnum<Corner>({{"UpperLeft", Corner::UpperLeft},
                          {"UpperRight", Corner::UpperRight},
                          {"LowerLeft", Corner::LowerLeft},
                          {"LowerRight", Corner::LowerRight}});
    RegisterEnum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    RegisterEnum<Constraint>({{"Flexible", Constraint::Flexible},
                              {"FixedColumnCount", Constraint::FixedColumnCount},
                              {"FixedRowCount", Constraint::FixedRowCount}});
    s.Base<Behaviour>();
    s.Field("padding", &GridLayoutGroup::padding);
    s.Field("cellSize", &GridLayoutGroup::cellSize);
    s.Field("spacing", &GridLayoutGroup::spacing);
    s.Field("startCorner", &GridLayoutGroup::startCorner);
    s.Field("startAxis", &GridLayoutGroup::startAxis);
    s.Field("childAlignment", &GridLayoutGroup::childAlignment);
    s.Field("constraint", &GridLayoutGroup::constraint);
    // Stored as entered; the minimum of 1 is applied only in ApplyLayout.
    s.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
