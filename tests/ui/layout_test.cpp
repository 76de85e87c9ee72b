// GridLayoutGroup: where each cell goes; ScrollRect: dragging content inside its view.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// Compares laid-out screen rectangles with expected numbers. GridCaseTest builds a grid from a
// table row, runs a frame so that the layout happens, and checks the children listed as Cells,
// turning y round because screen rectangles measure upwards and cells downwards. A separate case
// takes a child out and adds another between two frames. The scroll tests drag a finger over a
// 400-unit view of a 1200-unit list and read the content's anchored position, which runs from 0 to
// 800.
struct Cell {
    int child;
    float x, y;  // child's top-left corner from the grid's top-left corner (y downwards)
};

// `cells` may name just some of the children, and the others go unchecked. `constraintCount` is 0
// in the Flexible row, where the width decides the number of columns.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    UiAnchor alignment;
    int children;
    std::vector<Cell> cells;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridCaseTest : public UiTest, public ::testing::WithParamInterface<GridCase> {};

// A 1000 x 1000 grid with 200 x 150 cells, spacing (30, 75) and padding left 63, top 10.
TEST_P(GridCaseTest, CellsGoWhereTheSettingsSay) {
    const GridCase& gc = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* grid = MakeRect(canvas->transform(), "Grid", {0, 1}, {0, 1}, {0, 0}, {1000, 1000}, {0, 1});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {200, 150};
    layout->spacing = {30, 75};
    layout->padding.left = 63;
    layout->padding.top = 10;
    layout->constraint = gc.constraint;
    layout->constraintCount = gc.constraintCount;
    layout->startCorner = gc.corner;
    layout->startAxis = gc.axis;
    layout->childAlignment = gc.alignment;
    std::vector<RectTransform*> kids;
    // The children start centred and 10 x 10, so both the position and the 200 x 150 size checked
    // below must come from the layout.
    for (int i = 0; i < gc.children; ++i)
        kids.push_back(MakeRect(grid->transform(), "Cell" + std::to_string(i), Vector2(0.5f), Vector2(0.5f),
                                {0, 0}, {10, 10}));
    Frame();
    const Rect g = ScreenRect(*grid);
    for (const Cell& cell : gc.cells) {
        SCOPED_TRACE(cell.child);
        const Rect r = ScreenRect(*kids[static_cast<size_t>(cell.child)]);
        EXPECT_NEAR(r.x - g.x, cell.x, 1e-3f);
        // The top edges are y + height, and grid top minus cell top gives the distance downwards.
        // A cell in the second row has 10 + 150 + 75 = 235.
        EXPECT_NEAR((g.y + g.height) - (r.y + r.height), cell.y, 1e-3f);
        EXPECT_NEAR(r.width, 200.0f, 1e-3f);
        EXPECT_NEAR(r.height, 150.0f, 1e-3f);
    }
}

using C = GridLayoutGroup::Constraint;
using K = GridLayoutGroup::Corner;
using A = GridLayoutGroup::Axis;

// One column step is 200 + 30 = 230 and one row step 150 + 75 = 225. With four columns child 5 is
// in column 1 of row 1, at 63 + 230 and 10 + 225. Starting at the bottom puts child 0 in the lower
// of the two rows in use, not at the grid's bottom edge. The flexible grid stops at four across
// because a fifth cell would need 1120 of the 937 units inside the padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCaseTest,
    ::testing::Values(
        GridCase{"FourColumnsRowsFirst", C::FixedColumnCount, 4, K::UpperLeft, A::Horizontal, UiAnchor::UpperLeft, 6,
                 {{0, 63, 10}, {3, 63 + 3 * 230, 10}, {4, 63, 10 + 225}, {5, 63 + 230, 10 + 225}}},
        GridCase{"StartingTopRight", C::FixedColumnCount, 4, K::UpperRight, A::Horizontal, UiAnchor::UpperLeft, 6,
                 {{0, 63 + 3 * 230, 10}, {3, 63, 10}, {4, 63 + 3 * 230, 10 + 225}}},
        GridCase{"StartingBottomLeft", C::FixedColumnCount, 4, K::LowerLeft, A::Horizontal, UiAnchor::UpperLeft, 6,
                 {{0, 63, 10 + 225}, {4, 63, 10}}},
        GridCase{"TwoRowsColumnsFirst", C::FixedRowCount, 2, K::UpperLeft, A::Vertical, UiAnchor::UpperLeft, 5,
                 {{0, 63, 10}, {1, 63, 10 + 225}, {2, 63 + 230, 10}, {4, 63 + 460, 10}}},
        GridCase{"FlexibleFitsFourAcross", C::Flexible, 0, K::UpperLeft, A::Horizontal, UiAnchor::UpperLeft, 5,
                 {{3, 63 + 3 * 230, 10}, {4, 63, 10 + 225}}},
        // Four columns need 890 + 63 of the 1000 units: the 47 left over split evenly.
        GridCase{"CentredGrid", C::FixedColumnCount, 4, K::UpperLeft, A::Horizontal, UiAnchor::UpperCenter, 4,
                 {{0, 63 + 23.5f, 10}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, GridSkipsInactiveChildrenAndPlacesNewOnes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* grid = MakeRect(canvas->transform(), "Grid", {0, 1}, {0, 1}, {0, 0}, {1000, 1000}, {0, 1});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    RectTransform* a = MakeRect(grid->transform(), "A", Vector2(0.5f), Vector2(0.5f), {0, 0}, {1, 1});
    RectTransform* b = MakeRect(grid->transform(), "B", Vector2(0.5f), Vector2(0.5f), {0, 0}, {1, 1});
    // Places A and B first, so the second frame has to lay out again: B moves from the second
    // column to the first, and the new C takes the second. Size and spacing are left at their
    // defaults, which put that column at 100.
    Frame();
    a->gameObject()->SetActive(false);
    RectTransform* c = MakeRect(grid->transform(), "C", Vector2(0.5f), Vector2(0.5f), {0, 0}, {1, 1});
    Frame();
    EXPECT_NEAR(ScreenRect(*b).x, 0.0f, 1e-3f);
    EXPECT_NEAR(ScreenRect(*c).x, 100.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A 400 x 400 view over a 400 x 1200 list hanging from the view's top edge.
class ScrollRectTest : public UiTest {
protected:
    // The list hangs by its top edge, so its y grows as it scrolls up, to at most 1200 - 400 =
    // 800. Clamped movement without inertia leaves the content exactly where a drag ends;
    // otherwise it could move on in the frame before the check.
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage(canvas->transform(), "View", {0, 0}, {400, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = MakeRect(view->transform(), "List", {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1200}, {0.5f, 1});
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        MakeEventSystem();
        Frame();
    }
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 800.0f, 1e-3f);
    // The y position is (1 - 0.25) x 800 = 600. The 0.3 for x is ignored because horizontal
    // scrolling is off.
    scroll->SetNormalizedPosition({0.3f, 0.25f});
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, 0.0f, 1e-3f) << "not horizontal";
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    InputInjector finger(engine);
    finger.Drag({540, 960}, {540, 960 - 300}, 10);  // down: already at the top edge
    Frame();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.0f, 1e-3f);
    // The 300 units upwards arrive in full, while the 160 sideways must be dropped.
    finger.Drag({540, 960}, {700, 960 + 300}, 10);  // up and sideways
    Frame();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-4f);
    // Starts from the 300 already scrolled, so unclamped it would reach 1200; it stops at 800.
    finger.Drag({540, 960}, {540, 960 + 900}, 10);  // far past the bottom edge
    Frame();
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 800.0f, 1e-3f);
}

}  // namespace
}  // namespace uitest
