// HorizontalLayoutGroup and VerticalLayoutGroup: where each child goes and what size it gets.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace uitest {
namespace {

struct LinearCase {
    const char* name;
    bool vertical;
    bool control;                 // childControlWidth and childControlHeight
    UiAnchor alignment;
    std::vector<Rect> expected;   // each child: x, y from the group's top-left (y downwards), w, h
};

void PrintTo(const LinearCase& c, std::ostream* os) { *os << c.name; }

class LinearCaseTest : public UiTest, public ::testing::WithParamInterface<LinearCase> {};

// A 640 x 100 row (or 100 x 640 column), padding 20 all round, spacing 10, three 50 x 40 children.
TEST_P(LinearCaseTest, ChildrenGoWhereTheSettingsSay) {
    const LinearCase& lc = GetParam();
    Canvas* canvas = MakeCanvas();
    const Vector2 size = lc.vertical ? Vector2(100, 640) : Vector2(640, 100);
    RectTransform* group = MakeRect(canvas->transform(), "Group", {0, 1}, {0, 1}, {0, 0}, size, {0, 1});
    LinearLayoutGroup* layout = lc.vertical ? static_cast<LinearLayoutGroup*>(group->gameObject()->AddComponent<VerticalLayoutGroup>())
                                            : group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {20, 20, 20, 20};
    layout->spacing = 10;
    layout->childAlignment = lc.alignment;
    layout->childControlWidth = layout->childControlHeight = lc.control;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(MakeRect(group->transform(), "Kid" + std::to_string(i), Vector2(0.5f), Vector2(0.5f), {0, 0},
                                {50, 40}));
    Frame();
    const Rect g = ScreenRect(*group);
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect r = ScreenRect(*kids[i]);
        const Rect& e = lc.expected[i];
        EXPECT_NEAR(r.x - g.x, e.x, 1e-3f);
        EXPECT_NEAR((g.y + g.height) - (r.y + r.height), e.y, 1e-3f);
        EXPECT_NEAR(r.width, e.width, 1e-3f);
        EXPECT_NEAR(r.height, e.height, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearCaseTest,
    ::testing::Values(
        // Controlled: the 600 - 2 x 10 inner length shared three ways, the 60 cross length filled.
        LinearCase{"RowShares", false, true, UiAnchor::UpperLeft,
                   {{20, 20, 193.333f, 60}, {223.333f, 20, 193.333f, 60}, {426.667f, 20, 193.333f, 60}}},
        LinearCase{"ColumnShares", true, true, UiAnchor::UpperLeft,
                   {{20, 20, 60, 193.333f}, {20, 223.333f, 60, 193.333f}, {20, 426.667f, 60, 193.333f}}},
        // Not controlled: own sizes, the 170 units of the row centred in the 600.
        LinearCase{"RowCentredOwnSizes", false, false, UiAnchor::MiddleCenter,
                   {{235, 30, 50, 40}, {295, 30, 50, 40}, {355, 30, 50, 40}}},
        LinearCase{"ColumnFromTheTop", true, false, UiAnchor::UpperLeft,
                   {{20, 20, 50, 40}, {20, 70, 50, 40}, {20, 120, 50, 40}}}),
    [](const ::testing::TestParamInfo<LinearCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
