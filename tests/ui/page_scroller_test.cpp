// The snapping page scroller: pages from a template, moves to pages, swipes, the centred page and
// the pagination toggles.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

/// A full-screen scroller (1080 x 1920 canvas units = pixels) with `pages` pages made from a
/// template, a pagination strip with one grouped toggle per page, and an event system.
class PageScrollerTest : public UiTest {
protected:
    // Gives the scroller its content and pagination strip before the first frame runs, and leaves
    // it without pages; each test adds its own through AddPages.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        Image* area = MakeFullImage(canvas->transform(), "Scroller");
        area->SetAlpha(0.0f);  // clear, but it catches drags between the widgets
        scroller = area->gameObject()->AddComponent<PageScroller>();
        // Anchored to the middle of the left edge with no size of its own: the scroller widens it
        // as pages come, to 4 x 1080 for four pages.
        scroller->content = MakeRect(area->transform(), "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0});
        scroller->onPageCentered.AddListener([this](int page) { centered.push_back(page); });

        pageTemplate = GameObject::Create("Page");
        pageTemplate->MoveToScene(engine.templateScene());
        pageTemplate->AddComponent<RectTransform>();
        pageTemplate->AddComponent<Image>()->SetAlpha(0.0f);

        pagination = MakeRect(canvas->transform(), "Pagination", {0.5f, 0}, {0.5f, 0}, {0, 230}, {600, 100});
        scroller->pagination = pagination;
        group = pagination->gameObject()->AddComponent<ToggleGroup>();
        MakeEventSystem();
        Frame();
    }

    void AddPages(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* page = scroller->AddPageToBack(pageTemplate);
            // The page is already counted here, so count - 1 is its index and the names run P0,
            // P1, P2.
            page->name = "P" + std::to_string(scroller->pageCount() - 1);
            // The dots stand 100 apart from -250, so three are at -250, -150 and -50. Being 80
            // wide they don't overlap, and a tap on one centre hits that toggle alone.
            Image* dot = MakeImage(pagination->transform(), "Dot" + std::to_string(i), {i * 100.0f - 250.0f, 0}, {80, 80});
            Toggle* t = dot->gameObject()->AddComponent<Toggle>();
            t->SetGroup(group);
            // Counts a notification from any toggle, whichever way it switched.
            t->onValueChanged.AddListener([this](bool) { ++toggleNotes; });
            toggles.push_back(t);
        }
        Frame();
    }
    // Follows the order of AddPages, so entry i belongs to page i unless a test inserts a page by
    // itself, which gets no toggle.
    std::vector<bool> ToggleStates() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }

    Canvas* canvas = nullptr;
    PageScroller* scroller = nullptr;
    GameObject* pageTemplate = nullptr;
    RectTransform* pagination = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> centered;
    int toggleNotes = 0;
};

TEST_F(PageScrollerTest, PagesComeFromTheTemplateAtTheirIndexSideBySide) {
    AddPages(3);
    // Inserting at 1 pushes P1 and P2 one place back, and their positions must follow.
    GameObject* inserted = scroller->AddPage(pageTemplate, 1);
    inserted->name = "X";
    Frame();
    std::vector<std::string> names;
    for (RectTransform* p : scroller->pages()) names.push_back(p->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "X", "P1", "P2"}));
    for (int i = 0; i < 4; ++i) {
        RectTransform* p = scroller->GetPage(i);
        // Page positions are centres measured from the content's left edge: page 1 is at 1080 +
        // 540 = 1620. To show page i the content moves left by i widths.
        EXPECT_FLOAT_EQ(p->anchoredPosition().x, i * 1080.0f + 540.0f);
        EXPECT_FLOAT_EQ(p->rect().width, 1080.0f);
        EXPECT_FLOAT_EQ(p->rect().height, 1920.0f);
        EXPECT_EQ(scroller->GetPageContentPosition(i), Vector2(-1080.0f * i, 0.0f));
    }
    EXPECT_FLOAT_EQ(scroller->contentRect()->rect().width, 4 * 1080.0f);
    EXPECT_FLOAT_EQ(scroller->viewportRect()->rect().width, 1080.0f);

    LogCapture capture;
    // A missing template yields null and exactly one logged error, without an exception.
    EXPECT_EQ(scroller->AddPage(nullptr, 0), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(PageScrollerTest, GoToPageAtOnceOrAnimated) {
    AddPages(3);
    // Drops notifications from the set-up, so the lists compared below hold just this test's
    // moves.
    centered.clear();
    // Without animation the move and its notification are both done before the call returns; no
    // frame is run in between.
    scroller->GoToPage(2, false);
    EXPECT_EQ(scroller->contentPosition(), Vector2(-2160, 0));
    EXPECT_EQ(centered, (std::vector<int>{2}));

    scroller->GoToPage(0);
    Frame();
    EXPECT_TRUE(scroller->isMoving());
    EXPECT_EQ(centered.size(), 1u) << "the notification waits for the end of the move";
    const float x = scroller->contentPosition().x;
    EXPECT_GT(x, -2160.0f);
    EXPECT_LT(x, 0.0f);
    // Goes a little past the end of the snap, so the final position and the late notification can
    // be checked exactly.
    engine.Advance(scroller->snapDuration + 0.1f);
    EXPECT_EQ(scroller->contentPosition(), Vector2(0, 0));
    EXPECT_EQ(centered, (std::vector<int>{2, 0}));
    EXPECT_FALSE(scroller->isMoving());

    // With three pages the last index is 2, so 9 ends there.
    scroller->GoToPage(9, false);  // clamped
    EXPECT_EQ(scroller->centeredPage(), 2);
}

TEST_F(PageScrollerTest, NextAndPreviousStopAtTheEnds) {
    AddPages(3);
    scroller->GoToPage(0, false);
    // Already on the first page, so this must neither wrap round to the last page nor leave the
    // scroller between pages.
    scroller->GoToPreviousPage();
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), 0);
    scroller->GoToNextPage();
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), 1);
    scroller->GoToNextPage();
    engine.Advance(1.0f);
    // The second step reached page 2, so this one has nowhere to go.
    scroller->GoToNextPage();
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), 2);
    EXPECT_EQ(scroller->contentPosition(), Vector2(-2160, 0));
}

TEST_F(PageScrollerTest, TheCentredPageIsTheNearest) {
    AddPages(3);
    // 1.4 widths is nearer to page 1 and 1.6 nearer to page 2. The 500 further below is about half
    // a width before the first page, where page 0 is still the nearest.
    scroller->SetContentPosition({-1080 * 1.4f, 0});
    EXPECT_EQ(scroller->centeredPage(), 1);
    scroller->SetContentPosition({-1080 * 1.6f, 0});
    EXPECT_EQ(scroller->centeredPage(), 2);
    scroller->SetContentPosition({500, 0});  // dragged past the first page
    EXPECT_EQ(scroller->centeredPage(), 0);
}

struct SwipeCase {
    const char* name;
    float dx;    // pixels the finger moves
    int frames;  // frames the move takes
    int expected;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeCaseTest : public PageScrollerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeCaseTest, ReleaseSnapsToAPage) {
    const SwipeCase& sc = GetParam();
    AddPages(3);
    // Starts on the middle page, so a swipe in either direction has a page to go to.
    scroller->GoToPage(1, false);
    InputInjector finger(engine);
    finger.Drag({540, 960}, {540 + sc.dx, 960}, sc.frames);
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), sc.expected);
    EXPECT_EQ(scroller->contentPosition(), scroller->GetPageContentPosition(sc.expected));
    EXPECT_EQ(centered.back(), sc.expected);
}

// A negative dx drags the content left, towards higher pages. 80 pixels over 30 frames fall back,
// but the same 80 in one frame turn the page, so speed counts as well as distance. 700 pixels are
// 0.65 of a page, which makes page 2 the nearest. 1700 from page 1 would end beyond the first or
// last page, and the snap brings it back to 0 or 2.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeCaseTest,
                         ::testing::Values(SwipeCase{"ShortSlowDragReturns", -80, 30, 1},
                                           SwipeCase{"SwipeLeftPastTheThreshold", -150, 30, 2},
                                           SwipeCase{"SwipeRightPastTheThreshold", 150, 30, 0},
                                           SwipeCase{"FastFlick", -80, 1, 2},
                                           SwipeCase{"PastHalfAPage", -700, 40, 2},
                                           SwipeCase{"TwoPagesAtOnce", 1700, 60, 0},
                                           SwipeCase{"NoPageBeyondTheLast", -1700, 60, 2}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(PageScrollerTest, SwipesCanBeSwitchedOff) {
    AddPages(3);
    scroller->swipeGestures = false;
    InputInjector finger(engine);
    finger.Drag({540, 960}, {100, 960}, 20);
    // Read straight after the drag with no time advanced: the content must not have followed the
    // finger at all, which a snap back would hide.
    EXPECT_EQ(scroller->contentPosition(), Vector2(0, 0));
}

TEST_F(PageScrollerTest, PaginationTogglesFollowTheCentredPageAndLeadToTheirPage) {
    AddPages(3);
    scroller->GoToPage(2, false);
    Frame();
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{false, false, true}));
    const int notesBefore = toggleNotes;
    // Dragging shows the nearest page's toggle while the finger is still down.
    InputInjector finger(engine);
    finger.Press({540, 960});
    // From page 2 the content goes from -2160 to -1460, about 1.35 widths, so page 1 is the
    // nearest while the finger is down.
    finger.DragAlong({{540 + 700, 960}}, 20);
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{false, true, false}));
    finger.Release();
    engine.Advance(1.0f);
    EXPECT_EQ(toggleNotes, notesBefore) << "following the pages notifies no toggle listener";

    // The other direction: a tap on a toggle is the user's choice, so it must move the scroller,
    // while toggles set by the scroller stay silent.
    finger.Tap(Centre(toggles[0]));
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), 0);
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{true, false, false}));
}

TEST_F(PageScrollerTest, ButtonsOnPagesClickUnlessADragTakesOver) {
    AddPages(2);
    Image* image = MakeImage(scroller->GetPage(0)->transform(), "Widget", {0, 0}, {300, 300});
    Button* widget = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    widget->onClick.AddListener([&] { ++clicks; });
    Frame();
    InputInjector finger(engine);
    finger.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The press starts on the button, but the drag goes to the scroller: no second click, and the
    // page turns.
    finger.Drag({540, 960}, {300, 960}, 20);
    EXPECT_EQ(clicks, 1);
    engine.Advance(1.0f);
    EXPECT_EQ(scroller->centeredPage(), 1);
}

TEST_F(PageScrollerTest, ContentPositionsForOtherMovements) {
    AddPages(2);
    scroller->movementAxis = PageScroller::MovementAxis::Vertical;
    Frame();
    // Vertical pages stack upwards, so the centre of page 1 is at 1920 + 960 = 2880, and showing
    // it takes the content to 960 - 2880 = -1920.
    EXPECT_FLOAT_EQ(scroller->GetPage(1)->anchoredPosition().y, 1920.0f + 960.0f);
    EXPECT_EQ(scroller->GetPageContentPosition(1), Vector2(0, 960.0f - 2880.0f));

    scroller->movementType = PageScroller::MovementType::Free;
    scroller->GetPage(1)->SetAnchoredPosition({300, 400});
    Frame();
    EXPECT_EQ(scroller->GetPage(1)->anchoredPosition(), Vector2(300, 400)) << "free pages stay put";
    // In free movement the content is placed so that the page's centre meets the view's, (540,
    // 960): here (240, 560).
    EXPECT_EQ(scroller->GetPageContentPosition(1), Vector2(540 - 300, 960 - 400));
}

}  // namespace
}  // namespace uitest
