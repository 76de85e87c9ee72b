// The page curl: its progress for pulls of a corner (a table), turning by a dragged pointer,
// falling back when let go early, one paper per turn, and bad paper lists.
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/UiClipMask.h"

namespace uitest {
namespace {

// Checks the curl's progress as plain arithmetic, then its turning with injected pointer input.
// The table calls the static ProgressOf without any scene. The fixture builds a 400-unit book of
// two papers, and its PeelLeft helpers press near the bottom-right corner and drag left. Frames
// run after the release let the paper finish its turn or fall back, and the tests then read the
// turn count, the current paper and the clip masks on the fronts.
struct ProgressCase {
    const char* name;
    PageCurl::Corner corner;
    Vector2 pulled;
    float progress;
};

class CurlProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(CurlProgress, IsHowFarTheFoldCrossedThePaper) {
    const ProgressCase& c = GetParam();
    const Rect paper{-200, -200, 400, 400};
    // Indexed by the Corner value, so the order here, anticlockwise from the bottom left, must
    // match the enum's.
    const Vector2 corners[4] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    EXPECT_NEAR(PageCurl::ProgressOf(paper, corners[static_cast<int>(c.corner)], c.pulled), c.progress, 1e-4f);
}

using C = PageCurl::Corner;
// The fold lies halfway between the corner and where it was pulled. From x = 200 to 0 it is at
// 100, so 100 of 400 units are crossed: 0.25. A pull to -600 puts it on the far edge, which is 1,
// and anything further stays 1. The diagonal pull folds along the other diagonal and so covers
// half.
INSTANTIATE_TEST_SUITE_P(Cases, CurlProgress,
                         ::testing::Values(ProgressCase{"at_rest", C::BottomRight, {200, -200}, 0.0f},
                                           ProgressCase{"quarter", C::BottomRight, {0, -200}, 0.25f},
                                           ProgressCase{"half", C::BottomRight, {-200, -200}, 0.5f},
                                           ProgressCase{"whole", C::BottomRight, {-600, -200}, 1.0f},
                                           ProgressCase{"past_the_end", C::BottomRight, {-1000, -200}, 1.0f},
                                           ProgressCase{"away_from_the_paper", C::BottomRight, {400, -300}, 0.0f},
                                           ProgressCase{"diagonal", C::BottomRight, {-200, 200}, 0.5f},
                                           ProgressCase{"top_left_down", C::TopLeft, {-200, 0}, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

class PageCurlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        MakeEventSystem();
        RectTransform* book = MakeRect(canvas->transform(), "Book", Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 400});
        curl = book->gameObject()->AddComponent<PageCurl>();
        // A front and a back with the same index are the two sides of one paper, so both lists
        // grow together.
        for (int i = 0; i < 2; ++i) {
            curl->fronts.emplace_back(MakeFullImage(book->transform(), "Front")->gameObject());
            curl->backs.emplace_back(MakeFullImage(book->transform(), "Back")->gameObject());
        }
        curl->onPageTurned.AddListener([this] { ++turned; });
        Frame();
    }
    // Presses near the bottom-right corner (screen = canvas units here) and drags left by `dx`.
    void PeelLeft(InputInjector& finger, float dx) {
        // The book covers 340 to 740 across and 760 to 1160 up the screen, so this point is 20
        // units inside the corner on both axes.
        finger.Press({540 + 180, 960 - 180});
        // Leaves the finger down, so a caller can look at the held corner and must release it
        // itself.
        finger.DragAlong({{540 + 180 - dx, 960 - 180}}, 10);
    }
    void PeelLeft(float dx) {
        InputInjector finger(engine);
        PeelLeft(finger, dx);
        finger.Release();
    }
    // Null when the front has no mask, as may be so for a paper not yet turned; check before use
    // where that is possible.
    UiClipMask* FrontMask(int i) { return curl->fronts[i]->GetComponent<UiClipMask>(); }

    PageCurl* curl = nullptr;
    int turned = 0;
};

TEST_F(PageCurlTest, TheCornerFollowsTheFingerAndAFarPullTurnsOnePaper) {
    InputInjector finger(engine);
    PeelLeft(finger, 500);
    // A pull of 500 puts the fold 250 into the 400-unit paper: 0.625. Measured from the corner to
    // the finger it would be 520 and 0.65, outside the tolerance, so the 20 units between press
    // and corner must not count.
    EXPECT_NEAR(curl->progress(), 500.0f / 2 / 400, 0.01f) << "the fold halfway between corner and finger";
    ASSERT_TRUE(FrontMask(0)->hasCut());
    Frame(30);
    EXPECT_EQ(turned, 0) << "nothing turns while the finger holds the corner";
    finger.Release();
    Frame(60);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(curl->currentPaper(), 1);
    EXPECT_FALSE(curl->turning());
    EXPECT_TRUE(std::isinf(FrontMask(0)->cut().offset)) << "the turned front is hidden";
    EXPECT_FALSE(FrontMask(1) && FrontMask(1)->hasCut()) << "the next paper lies flat";
    Transform* back = curl->backs[0]->transform();
    EXPECT_FLOAT_EQ(back->localScale().y, -1.0f) << "the turned back lies mirrored";
}

TEST_F(PageCurlTest, AShortPullFallsBackFlatWithoutATurn) {
    // The fold gets to 200 / 2 / 400 = 0.25, too little to turn the paper once the finger lets go.
    PeelLeft(200);
    Frame(60);
    EXPECT_EQ(turned, 0);
    EXPECT_EQ(curl->currentPaper(), 0);
    EXPECT_FLOAT_EQ(curl->progress(), 0.0f);
    EXPECT_FALSE(FrontMask(0)->hasCut());
    EXPECT_FLOAT_EQ(curl->backs[0]->transform()->localScale().y, 1.0f);
}

TEST_F(PageCurlTest, SwitchedOffTurningIgnoresThePointer) {
    curl->SetInteractable(false);
    // The same 700 pull turns a paper in the next test, so here only the switch can hold it back.
    PeelLeft(700);
    Frame(60);
    EXPECT_EQ(turned, 0);
    EXPECT_FLOAT_EQ(curl->progress(), 0.0f);
}

TEST_F(PageCurlTest, EveryPaperTurnsOnceThenTheBookIsDone) {
    // Three pulls for two papers: the last one finds nothing to turn and must not count. The
    // current paper ends at 2, one past the last index.
    for (int i = 0; i < 3; ++i) {
        PeelLeft(700);
        Frame(60);
    }
    EXPECT_EQ(turned, 2);
    EXPECT_EQ(curl->currentPaper(), 2);
}

TEST_F(UiTest, PageCurlListsThatDoNotPairAreLoggedAndTrimmed) {
    Canvas* canvas = MakeCanvas();
    RectTransform* book = MakeRect(canvas->transform(), "Book", Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 400});
    auto* curl = book->gameObject()->AddComponent<PageCurl>();
    curl->fronts.emplace_back(MakeFullImage(book->transform(), "Front")->gameObject());
    curl->fronts.emplace_back(MakeFullImage(book->transform(), "Front2")->gameObject());
    curl->backs.emplace_back(MakeFullImage(book->transform(), "Back")->gameObject());
    // Set up before the frame, because the lists are checked during it and the message would
    // otherwise be missed.
    LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("2 fronts but 1 backs"));
    EXPECT_EQ(curl->fronts.size(), 1u);
    // The paper left after trimming must still work. The pull is in the book's own units, with the
    // corner at (200, -200), and goes past the end, so progress stops at 1.
    curl->PullTo({-1000, -200});
    EXPECT_FLOAT_EQ(curl->progress(), 1.0f);
}

}  // namespace
}  // namespace uitest
