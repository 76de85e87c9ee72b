// The level-selection screen through its real scene file: the pages, widgets and pagination it
// builds, the page it opens on, the last page's notice and padding, swipe paging, widget taps and
// locks, the panels, the background load of the gameplay scene and the automatic level entry
// with its privacy gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/selection/LockedHandler.h"
#include "framework/selection/NoticeFit.h"
#include "framework/selection/SwipeScrollSnap.h"
#include "framework/selection/WidgetInfo.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"
#include "sdk/consent/ConsentSimulation.h"
#include "tests/framework/ScreensFixture.h"

namespace {

using engine::GameObject;
using Velmora::Core::ServiceManager;
using Velmora::Core::SettingsState;
using Velmora::Trickset::Buttons;
using Velmora::Trickset::GameManager;
using Velmora::Trickset::LevelSelectionHandler;
using Velmora::Trickset::PlayerPrefsManager;
using Velmora::Trickset::WidgetInfo;

class SelectionTest : public screens::ScreensTest {
protected:
    explicit SelectionTest(harness::GameplayConfig config = screens::Config()) : ScreensTest(std::move(config)) {}

    /// The widgets placed on each page the page builder made, in order.
    std::vector<int> WidgetsPerPage() const {
        std::vector<int> counts;
        for (const auto& page : pages()->Panel_Widgets) counts.push_back(page ? WidgetsOn(page.get()) : -1);
        return counts;
    }
    static int WidgetsOn(const GameObject* page) {
        int n = 0;
        for (engine::Transform* t : page->transform()->children()) n += t->gameObject()->GetComponent<WidgetInfo>() ? 1 : 0;
        return n;
    }
    static int Named(const GameObject* page, const std::string& name) {
        int n = 0;
        for (engine::Transform* t : page->transform()->children()) n += t->gameObject()->name == name ? 1 : 0;
        return n;
    }
    /// The widget of level `id`.
    GameObject* Widget(int id) const {
        for (WidgetInfo* w : engine::FindObjectsOfType<WidgetInfo>())
            if (w->widgetID == id && w->gameObject()->transform()->parent()) return w->gameObject();
        return nullptr;
    }
    int Lines(std::string_view text) const {
        int n = 0;
        for (const auto& l : h.logs()) n += l.text == text ? 1 : 0;
        return n;
    }
    /// Steps until the gameplay scene is active; the seconds that took, or -1.
    float SecondsUntilGameplay(float timeout) {
        const float from = engine::Time::time();
        if (!h.AdvanceUntil([&] { return InGameplay(); }, timeout)) return -1.0f;
        return engine::Time::time() - from;
    }
};

// ---- pages, widgets and pagination ----

struct PagingCase {
    int levels;
    int storedPageCount;
    int lastPage;                    // the stored "pageCount" once the grid is built
    std::vector<int> widgetsPerPage;  // level pages, then the extra page
    int unplaced;                    // widgets left without a page
};

class SelectionPagingTest : public SelectionTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(SelectionPagingTest, OnePagePerSixteenLevelsUpToTheStoredLastPagePlusTheExtraPage) {
    const PagingCase c = GetParam();
    SetLevels(c.levels);
    PlayerPrefsManager::SetPageCount(c.storedPageCount);
    OpenSelection();

    EXPECT_EQ(PlayerPrefsManager::pageCount(), c.lastPage);
    EXPECT_EQ(engine::Prefs::GetInt("WidgetInfo", -1), c.levels);
    EXPECT_EQ(WidgetsPerPage(), c.widgetsPerPage);
    EXPECT_EQ(scroller()->pageCount(), static_cast<int>(c.widgetsPerPage.size()));
    EXPECT_EQ(Lines("Panel index out of bounds. Check your PanelWidgets list."), c.unplaced);
    EXPECT_EQ(Lines(fmt::format("Widgets are {} and pages are {}", c.levels, c.lastPage)), 1);
    EXPECT_EQ(Lines(fmt::format("Pages that are available to instantiate{}", c.lastPage)), c.lastPage + 1);
    // The extra page comes last, from its own template.
    const GameObject* extra = pages()->Panel_Widgets.back().get();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(Named(extra, "Card"), 1);

    // One numbered toggle per page, each toggleWidth further right: their own width, or closer where
    // the row with half a width of margin at each end would not fit the screen.
    const auto toggles = scroller()->paginationToggles();
    ASSERT_EQ(toggles.size(), c.widgetsPerPage.size());
    const float width = std::min(171.0f * 1080.0f / 2048.0f, 1080.0f / (static_cast<float>(toggles.size()) + 1.0f));
    EXPECT_FLOAT_EQ(pages()->toggleWidth, width);
    for (size_t i = 0; i < toggles.size(); ++i) {
        auto* number = dynamic_cast<engine::Text*>(toggles[i]->graphic.get());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, std::to_string(i + 1));
        EXPECT_EQ(toggles[i]->group(), pages()->toggleGroup.get());
        if (i > 0) {
            EXPECT_NEAR(toggles[i]->transform()->position().x - toggles[i - 1]->transform()->position().x, width, 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SelectionPagingTest,
    ::testing::Values(PagingCase{33, 2, 2, {16, 16, 1, 0}, 0},
                      PagingCase{16, 0, 9, {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
                      PagingCase{0, 0, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
                      PagingCase{40, 1, 1, {16, 16, 0}, 8}));

// ---- the last level page ----

struct PaddingCase {
    int levels;
    int blanks;
    bool noticeShown = true;  // a full last page leaves no room for it
};

// The notice's box on screen, and whether it covers any level widget of `page`.
bool CoversAWidget(const engine::RectTransform& notice, const GameObject* page) {
    engine::Vector3 n[4], w[4];
    notice.GetWorldCorners(n);
    for (engine::Transform* t : page->transform()->children()) {
        if (!t->gameObject()->GetComponent<WidgetInfo>()) continue;
        t->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(w);
        if (w[2].x > n[0].x && w[0].x < n[2].x && w[2].y > n[0].y && w[0].y < n[2].y) return true;
    }
    return false;
}

class SelectionPaddingTest : public SelectionTest, public ::testing::WithParamInterface<PaddingCase> {};

TEST_P(SelectionPaddingTest, LastLevelPageGetsBlanksToFillItsRowAndTheNotice) {
    const PaddingCase c = GetParam();
    SetLevels(c.levels);
    const int last = (c.levels - 1) / 16;
    PlayerPrefsManager::SetPageCount(last);
    PlayerPrefsManager::SetLevelPrefs(c.levels);
    OpenSelection();
    h.Advance(0.5f);

    GameObject* page = pages()->Panel_Widgets[static_cast<size_t>(last)].get();
    ASSERT_EQ(scroller()->centeredPage(), last);
    EXPECT_EQ(Named(page, "EmptyWidget"), c.blanks);
    EXPECT_EQ(Named(page, "ComingSoonPaddingWidgets"), c.blanks > 0 ? 1 : 0);
    EXPECT_TRUE(screen()->hasAddedComingSoonPadding);
    engine::RectTransform* notice = screen()->NewLevelsPanel.get();
    EXPECT_GE(Lines("This is Last Panel"), 1);
    EXPECT_EQ(notice->gameObject()->activeSelf(), c.noticeShown);
    EXPECT_EQ(notice->transform()->parent(), page->transform());
    if (!c.noticeShown) {
        EXPECT_GE(Lines("No room for the new levels notice on the last page"), 1);
        return;
    }
    EXPECT_EQ(notice->sizeDelta(), engine::Vector2(660.0f, 600.0f));  // the page's grid leaves it alone
    // It covers no level, and stays clear of the page dots; where it covered none it keeps its size.
    EXPECT_FALSE(CoversAWidget(*notice, page));
    engine::Vector3 n[4], dots[4];
    notice->GetWorldCorners(n);
    screen()->pagination->GetWorldCorners(dots);
    EXPECT_GT(n[0].y, dots[2].y);
    const float scale = notice->transform()->localScale().x;
    if ((c.levels - 1) % 16 < 8) EXPECT_EQ(scale, 1.0f);
    else EXPECT_GE(scale, Velmora::Trickset::kMinNoticeScale);

    // Elsewhere the notice goes; coming back adds no second padding.
    scroller()->GoToPage(0);
    h.Advance(0.5f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    EXPECT_EQ(Lines("This is Not the Last Panel"), 1);
    scroller()->GoToPage(last);
    h.Advance(0.6f);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(Named(page, "EmptyWidget"), c.blanks);
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectionPaddingTest,
                         ::testing::Values(PaddingCase{33, 3}, PaddingCase{32, 0, false}, PaddingCase{34, 2},
                                           PaddingCase{35, 1}, PaddingCase{40, 0}, PaddingCase{44, 0},
                                           PaddingCase{45, 3, false}));

// ---- the page dots ----

/// Frames of a quarter second, as on a slow device: the screen's look at the centred page 0.2 s
/// after its layout comes before the grid stands on its first page.
harness::GameplayConfig SlowFrames() {
    harness::GameplayConfig c = screens::Config();
    c.harness.frameSeconds = 0.25f;
    return c;
}

class SelectionDotsTest : public SelectionTest, public ::testing::WithParamInterface<int> {
protected:
    SelectionDotsTest() : SelectionTest(SlowFrames()) {}
    /// The dots that are marked, by page.
    std::vector<int> Marked() const {
        std::vector<int> on;
        const auto toggles = scroller()->paginationToggles();
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->isOn()) on.push_back(static_cast<int>(i));
        return on;
    }
};

TEST_P(SelectionDotsTest, EachPageMarksItsOwnDotAndEveryDotIsOnTheScreen) {
    const int levels = GetParam();
    SetLevels(levels);  // the table stores its last page, as the game's does
    const int last = (levels - 1) / 16;
    ASSERT_EQ(PlayerPrefsManager::pageCount(), last);
    GameManager::lastLevelPlayed = true;  // opens on the last level page
    OpenSelection();
    h.Advance(0.5f);
    ASSERT_EQ(scroller()->centeredPage(), last);
    const auto toggles = scroller()->paginationToggles();
    ASSERT_EQ(toggles.size(), static_cast<size_t>(last + 2));  // the level pages and the extra page
    EXPECT_EQ(Marked(), std::vector<int>{last});
    // Every dot on the screen with its share of the strip, the dots no closer for fitting than
    // the screen needs.
    const float spacing = pages()->toggleWidth;
    EXPECT_GE(spacing, std::min(171.0f * 1080.0f / 2048.0f, 1080.0f / (static_cast<float>(toggles.size()) + 1.0f)));
    for (size_t i = 0; i < toggles.size(); ++i) {
        const float x = ScreenPoint(toggles[i]->gameObject()).x;
        EXPECT_GE(x - spacing / 2.0f, -0.5f) << "dot " << i;
        EXPECT_LE(x + spacing / 2.0f, static_cast<float>(engine::Screen::width()) + 0.5f) << "dot " << i;
    }
    // A row brought closer to fit keeps the same margin at both ends: none at the right looks cut off.
    const float first = ScreenPoint(toggles.front()->gameObject()).x - spacing / 2.0f;
    const float afterLast = static_cast<float>(engine::Screen::width()) - (ScreenPoint(toggles.back()->gameObject()).x + spacing / 2.0f);
    if (spacing < 171.0f * 1080.0f / 2048.0f - 0.01f) EXPECT_NEAR(afterLast, first, 1.0f);
    scroller()->GoToPage(last + 1);
    h.Advance(0.5f);
    EXPECT_EQ(Marked(), std::vector<int>{last + 1});
    scroller()->GoToPage(0);
    h.Advance(0.5f);
    EXPECT_EQ(Marked(), std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectionDotsTest, ::testing::Values(125, 197, 256));

// ---- the page it opens on ----

struct LandingCase {
    int levels;
    int storedPageCount;
    int level;  // stored "levelNumber"
    bool lastLevelPlayed;
    int currentPage;  // stored "CurrentPage"
    int page;
};

class SelectionLandingTest : public SelectionTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(SelectionLandingTest, OpensOnTheCurrentLevelsPageAfterStandingOnTheLastLevelPage) {
    const LandingCase c = GetParam();
    SetLevels(c.levels);
    PlayerPrefsManager::SetPageCount(c.storedPageCount);
    PlayerPrefsManager::SetLevelPrefs(c.level);
    PlayerPrefsManager::SetCurrentPage(c.currentPage);
    GameManager::lastLevelPlayed = c.lastLevelPlayed;
    Open("LevelSelection");

    std::vector<int> seen;  // the page the scroller stands nearest, frame by frame
    for (int i = 0; i < 40; ++i) {
        h.Step();
        if (scroller()->pageCount() > 0 && (seen.empty() || seen.back() != scroller()->centeredPage()))
            seen.push_back(scroller()->centeredPage());
    }
    // Before the grid is placed the scroller rests on page 0; then it stands on the last level
    // page and moves on to the initial page.
    ASSERT_GE(seen.size(), 1u);
    const auto last = std::find(seen.begin(), seen.end(), c.storedPageCount);
    EXPECT_NE(last, seen.end());
    EXPECT_TRUE(std::all_of(seen.begin(), last, [](int p) { return p == 0; }));
    EXPECT_EQ(seen.back(), c.page);
    EXPECT_EQ(PlayerPrefsManager::CurrentPage(), c.page);
    EXPECT_EQ(Lines(fmt::format("Current Page: {}", c.page)), 1);
    EXPECT_FALSE(GameManager::lastLevelPlayed);
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectionLandingTest,
                         ::testing::Values(LandingCase{40, 2, 17, false, 0, 1},   // level 17 is on page 1
                                           LandingCase{40, 2, 33, false, 0, 2},
                                           LandingCase{40, 2, 0, false, 0, 0},    // no level yet
                                           LandingCase{40, 2, 17, true, 0, 2},    // the last level was finished
                                           LandingCase{40, 1, 40, false, 0, 1},   // capped at the last level page
                                           LandingCase{40, 2, 99, false, 0, 2},   // beyond the table
                                           LandingCase{0, 2, 5, false, 5, 2},     // no levels: the stored page, capped
                                           LandingCase{0, 2, 5, false, -3, 0}));

TEST_F(SelectionTest, LegacyRuleUsesTheUnlockedLevelOnlyInLockedMode) {
    SetLevels(40);
    PlayerPrefsManager::SetPageCount(2);
    OpenSelection();
    struct Case {
        Velmora::Core::GameState mode;
        int unlocked;
        int page;
    };
    for (const Case c : {Case{Velmora::Core::GameState::NormalGameState, 17, 2},
                         Case{Velmora::Core::GameState::Locked, 17, 1},  // 17 / 16, no minus one
                         Case{Velmora::Core::GameState::Locked, 15, 0},
                         Case{Velmora::Core::GameState::Locked, 40, 2},
                         Case{Velmora::Core::GameState::Locked, 99, 2}}) {
        h.service()->currentGameState = c.mode;
        engine::Prefs::SetInt("UnlockedLevel", c.unlocked);
        EXPECT_EQ(pages()->GetInitialPageLegacy(2), c.page) << "unlocked " << c.unlocked;
    }
    pages()->landOnLastPlayedPage = false;
    h.service()->currentGameState = Velmora::Core::GameState::NormalGameState;
    EXPECT_EQ(pages()->GetInitialPage(), 2);
}

// Without page or toggle templates the grid stays empty: the steps that assume pages or toggles
// skip, and the screen still works.
TEST_F(SelectionTest, MissingTemplatesLeaveAnEmptyGridWithoutFailing) {
    SetLevels(5);
    ServiceManager::SetPrivacyPolicyStatus(true);
    Open("LevelSelection");
    pages()->panelTemplate = nullptr;
    pages()->moreGameTemplate = nullptr;
    pages()->toggleTemplate = nullptr;
    h.Advance(1.0f);
    EXPECT_EQ(scroller()->pageCount(), 0);
    EXPECT_TRUE(scroller()->paginationToggles().empty());
    EXPECT_EQ(Lines("Panel index out of bounds. Check your PanelWidgets list."), 5);
    EXPECT_EQ(PlayerPrefsManager::CurrentPage(), 0);
    EXPECT_EQ(Lines("Current Page: 0"), 1);
    screen()->SetUpComingSoon();
    screen()->AddComingSoonPaddingWidgets();
    EXPECT_FALSE(screen()->NewLevelsPanel->gameObject()->activeSelf());
    EXPECT_GE(SecondsUntilGameplay(5.0f), 0.0f);  // the automatic entry still works
}

// ---- swipe paging ----

TEST_F(SelectionTest, SwipesLongerThanTheThresholdTurnPages) {
    SetLevels(16);
    ServiceManager::SetPrivacyPolicyStatus(true);
    OpenSelection();
    scroller()->swipeGestures = false;  // only the swipe component moves the pages here
    auto* swipe = engine::FindObjectOfType<SwipeScrollSnap>(true);
    ASSERT_NE(swipe, nullptr);
    swipe->SetEnabled(true);
    scroller()->GoToPage(5, false);

    struct Case {
        float dx;  // pixels, right positive
        bool counterMatches;
        int page;
        const char* line;
    };
    const Case cases[] = {{50, true, 5, nullptr},         {51, true, 4, "Swipe Right"},
                          {-51, false, 4, "Swipe Left"},  {-51, true, 5, "Swipe Left"},
                          {-50, true, 5, nullptr},        {-300, true, 6, "Swipe Left"}};
    const engine::Vector2 at{540.0f, 960.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        swipe->pageCounter = c.counterMatches ? PlayerPrefsManager::pageCount() : -1;
        engine::LogCapture log;
        pointer.Drag(at, at + engine::Vector2(c.dx, 0.0f), 4);
        h.Advance(0.5f);
        EXPECT_EQ(scroller()->centeredPage(), c.page);
        EXPECT_EQ(log.Contains("Swipe Right") || log.Contains("Swipe Left"), c.line != nullptr);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

// ---- widgets ----

TEST_F(SelectionTest, WidgetsShowTheirLevelsPictureOrTheHiddenOne) {
    SetLevels(3, {{1, "Sprites/Widgets/TestWidget1"}, {3, "Sprites/Widgets/NoSuchWidget"}});
    OpenSelection();
    auto picture = [&](int id) { return Widget(id)->GetComponent<WidgetInfo>()->spriteRenderer->sprite.path(); };
    EXPECT_EQ(picture(1), "Sprites/Widgets/TestWidget1");
    EXPECT_EQ(picture(2), "Sprites/Widgets/HiddenWidget");
    EXPECT_EQ(picture(3), "Sprites/Widgets/HiddenWidget");
    const auto errors = h.errors();
    auto logged = [&](int id) {
        return std::count(errors.begin(), errors.end(), fmt::format("Widget sprite not found for level {}.", id));
    };
    EXPECT_EQ(logged(1), 0);
    EXPECT_EQ(logged(2), 1);
    EXPECT_EQ(logged(3), 1);
}

// Only the pages a swipe reaches hold pictures, each made at the size its tile is shown; a move
// on gives the far page's pictures back and its widgets show the hidden picture again.
TEST_F(SelectionTest, OnlyThePagesASwipeReachesHoldPicturesMadeAtTheTilesSize) {
    std::map<int, std::string> all;
    for (int i = 1; i <= 80; ++i) all[i] = "Sprites/Widgets/TestWidget" + std::to_string((i - 1) % 6 + 1);
    SetLevels(80, all);
    PlayerPrefsManager::SetPageCount(4);  // five level pages of sixteen
    PlayerPrefsManager::SetLevelPrefs(1);
    OpenSelection();
    struct Step {
        int page;
        std::vector<int> pictured;
    };
    const Step steps[] = {{0, {0, 1}}, {1, {0, 1, 2}}, {3, {2, 3, 4}}, {4, {3, 4}}, {2, {1, 2, 3}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        scroller()->GoToPage(step.page);
        h.Advance(0.8f);
        EXPECT_EQ(pages()->pictures().PagesWithPictures(), step.pictured);
        EXPECT_EQ(pages()->pictures().pendingCount(), 0);
        for (int id = 1; id <= 80; ++id) {
            const bool reached = std::find(step.pictured.begin(), step.pictured.end(), (id - 1) / 16) != step.pictured.end();
            const auto* image = Widget(id)->GetComponent<WidgetInfo>()->spriteRenderer.get();
            ASSERT_TRUE(image && image->sprite) << id;
            EXPECT_EQ(image->sprite.path(), reached ? all[id] : "Sprites/Widgets/HiddenWidget") << id;
            if (!reached) continue;
            // Covers the tile on the screen, far below the art's 432 x 472.
            engine::Vector3 c[4];
            Widget(id)->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
            const int w = image->sprite->rect().width, ht = image->sprite->rect().height;
            EXPECT_GE(w + 1, static_cast<int>(c[2].x - c[0].x)) << id;
            EXPECT_GE(ht + 1, static_cast<int>(c[2].y - c[0].y)) << id;
            EXPECT_LE(w, static_cast<int>(c[2].x - c[0].x) + 12) << id;
            EXPECT_LT(w, 432) << id;
        }
    }
}

TEST_F(SelectionTest, TappingAWidgetStoresItsLevelAndEntersTheGameplayScene) {
    struct Case {
        bool firstVisit;  // after the start screen: the scene is already loading in the background
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.firstVisit ? "first visit" : "later visit");
        SetLevels(20);
        ServiceManager::SetPrivacyPolicyStatus(true);
        LevelSelectionHandler::AutoLoadLevel = c.firstVisit;
        OpenSelection();
        EXPECT_EQ(screen()->loadingSceneInBackground, c.firstVisit);
        const int taps = h.soundsPlayed("Tap");
        TapUi(Widget(3));
        EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 3);
        EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
        EXPECT_TRUE(LevelSelectionHandler::loadScene);
        EXPECT_GE(SecondsUntilGameplay(0.5f), 0.0f);
        EXPECT_NE(Find(screens::kGameplayStandIn), nullptr);
    }
}

TEST_F(SelectionTest, LockedWidgetsShowTheLockNoticeInsteadOfPlaying) {
    SetLevels(8);
    ServiceManager::SetPrivacyPolicyStatus(true);
    PlayerPrefsManager::SetLevelPrefs(1);
    h.service()->currentGameState = Velmora::Core::GameState::Locked;
    engine::Prefs::SetInt("UnlockedLevel", 2);
    LevelSelectionHandler::AutoLoadLevel = false;
    OpenSelection();
    for (int id = 1; id <= 8; ++id) {
        auto* info = Widget(id)->GetComponent<WidgetInfo>();
        EXPECT_EQ(info->_state, id <= 2 ? Velmora::Trickset::WidgetState::Unlocked : Velmora::Trickset::WidgetState::Locked) << id;
        EXPECT_EQ(info->lockObject->gameObject()->activeSelf(), id > 2) << id;
    }
    TapUi(Widget(3));
    h.Advance(0.2f);
    EXPECT_TRUE(screen()->lockWidgetPanel->activeSelf());
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 1);
    EXPECT_FALSE(InGameplay());
    TapUi("Canvas/LockWidgetPanel/Card/Ok");
    EXPECT_FALSE(screen()->lockWidgetPanel->activeSelf());
    TapUi(Widget(2));
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 2);
    EXPECT_GE(SecondsUntilGameplay(0.5f), 0.0f);
}

// ---- opening ----

TEST_F(SelectionTest, OpeningShowsTheBannerAndDropsTheTouchBlockerTwoFramesLater) {
    harness::TestAds* ads = h.InstallAds();
    SetLevels(4);
    Open("LevelSelection");
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->disableTouch->activeSelf());
    h.Step();  // the screen starts
    EXPECT_EQ(ads->mrecHides, 1);
    EXPECT_TRUE(screen()->disableTouch->activeSelf());
    h.Step();
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_FALSE(screen()->disableTouch->activeSelf());
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_FALSE(LevelSelectionHandler::AutoLoadLevel);
    for (const auto& line : h.warnings()) ADD_FAILURE() << "warning: " << line;
}

TEST_F(SelectionTest, SettingsAreaButtonsOpenTheirPanelsAndDisarmTheEntry) {
    SetLevels(4);
    ServiceManager::SetPrivacyPolicyStatus(true);
    OpenSelection();
    ASSERT_TRUE(screen()->autoLevel);
    struct Case {
        Buttons button;
        const char* opens;  // object path, or nullptr
    };
    const Case cases[] = {{Buttons::settingsPanel, "Canvas/SettingsPanel"},
                          {Buttons::privacy, "Canvas/PrivacyPanel"},
                          {Buttons::feedback, nullptr},
                          {Buttons::crossPromotion, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        screen()->closeAllPanels();
        Find("Canvas/PrivacyPanel")->SetActive(false);
        ASSERT_TRUE(screen()->autoLevel);
        const int taps = h.soundsPlayed("Tap");
        screen()->OpenSettingsPanel(c.button);
        EXPECT_FALSE(screen()->autoLevel);
        EXPECT_FALSE(screen()->InGameUI->activeSelf());
        EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
        if (c.opens) {
            EXPECT_TRUE(Find(c.opens)->activeSelf());
        }
    }
    auto& urls = h.engine().GetSystem<engine::ApplicationSystem>().openedUrls;
    urls.clear();
    screen()->OpenCorrespondingPanel(Buttons::termsofuse);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "https://velmora.example/trickset/terms");
    screen()->OpenCorrespondingPanel(Buttons::rateus);
    EXPECT_TRUE(h.service()->rateUsPanel->activeSelf());

    // The real buttons: the gear opens the settings, the cross closes them.
    h.service()->ShowRateUsPanel(false);  // closes the screen's panels too
    EXPECT_TRUE(screen()->autoLevel);
    TapUi("Canvas/InGameUI/SettingsButton");
    EXPECT_TRUE(screen()->settingsPanel->activeSelf());
    TapUi("Canvas/SettingsPanel/Card/Close");
    EXPECT_FALSE(screen()->settingsPanel->activeSelf());
    EXPECT_TRUE(screen()->InGameUI->activeSelf());
}

// ---- the automatic entry ----

struct EntryCase {
    const char* name;
    bool privacyAccepted;
    bool fromHome;
    bool firstVisit;
    bool enters;  // within 5.2 s, never before 4.9 s
};

class SelectionEntryTest : public SelectionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SelectionEntryTest, EntersTheStoredLevelAfterFiveArmedSeconds) {
    const EntryCase c = GetParam();
    SetLevels(10);
    PlayerPrefsManager::SetLevelPrefs(4);
    ServiceManager::SetPrivacyPolicyStatus(c.privacyAccepted);
    PlayerPrefsManager::SetLevelSelectionOpenedFromGameplayHome(c.fromHome);
    LevelSelectionHandler::AutoLoadLevel = c.firstVisit;
    Open("LevelSelection");
    EXPECT_EQ(screen()->suppressAutoLoad, c.fromHome);
    EXPECT_FALSE(PlayerPrefsManager::LevelSelectionOpenedFromGameplayHome());  // read once, cleared

    h.Advance(4.9f);
    EXPECT_FALSE(InGameplay());
    h.Advance(0.3f);
    EXPECT_EQ(InGameplay(), c.enters);
    if (!c.enters) {
        h.Advance(5.0f);
        EXPECT_FALSE(InGameplay());
    }
    // The timer fires whenever it is armed, even where nothing loads.
    EXPECT_EQ(SettingsState::IsAutoLevel(), c.privacyAccepted && !c.fromHome);
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 4);
}

INSTANTIATE_TEST_SUITE_P(Visits, SelectionEntryTest,
                         ::testing::Values(EntryCase{"FirstVisit", true, false, true, true},
                                           EntryCase{"LaterVisit", true, false, false, false},
                                           EntryCase{"FromHome", true, true, true, false},
                                           EntryCase{"PrivacyNotAccepted", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, TimeWithAPanelOpenDoesNotCount) {
    SetLevels(10);
    ServiceManager::SetPrivacyPolicyStatus(true);
    OpenSelection();  // 0.6 s armed
    h.Advance(2.4f);
    TapUi("Canvas/InGameUI/SettingsButton");
    const float armed = screen()->timerAuto;
    EXPECT_NEAR(armed, 3.0f, 0.1f);
    h.Advance(3.0f);
    EXPECT_FLOAT_EQ(screen()->timerAuto, armed);
    TapUi("Canvas/SettingsPanel/Card/Close");
    const float left = 5.0f - armed;
    h.Advance(left - 0.1f);
    EXPECT_FALSE(InGameplay());
    EXPECT_GE(SecondsUntilGameplay(0.3f), 0.0f);
}

// The consent form opens over the grid right after the privacy notice is accepted: its time is
// panel time, though no panel of the screen's own disarmed the entry.
TEST_F(SelectionTest, TheConsentDialogOverTheGridHoldsTheEntryUntilItIsAnswered) {
    SetLevels(10);
    ServiceManager::SetPrivacyPolicyStatus(true);
    auto& consent = h.engine().GetSystem<sdk::consent::ConsentSimulation>();
    consent.answerSeconds = 0.0f;
    consent.regionRequiresConsent = true;
    OpenSelection();  // 0.6 s armed
    consent.RequestUpdate({}, [](std::optional<std::string>) {});
    h.Step();
    consent.ShowForm([](std::optional<std::string>) {});
    ASSERT_TRUE(consent.formShowing());
    const float armed = screen()->timerAuto;

    h.Advance(10.0f);
    EXPECT_FALSE(InGameplay());
    EXPECT_FLOAT_EQ(screen()->timerAuto, armed);
    EXPECT_TRUE(screen()->autoLevel);  // held, not disarmed

    TapUi("SimulatedConsent/Dialog/Card/Consent");
    EXPECT_FALSE(consent.formShowing());
    h.Advance(5.0f - armed - 0.2f);
    EXPECT_FALSE(InGameplay());
    EXPECT_GE(SecondsUntilGameplay(0.4f), 0.0f);
    EXPECT_TRUE(SettingsState::IsAutoLevel());
    consent.WaitIdle();
}

TEST_F(SelectionTest, AVisitFromHomeNeverEntersEvenAfterClosingPanels) {
    SetLevels(10);
    ServiceManager::SetPrivacyPolicyStatus(true);
    PlayerPrefsManager::SetLevelSelectionOpenedFromGameplayHome(true);
    OpenSelection();
    screen()->OpenSettingsPanel(Buttons::settingsPanel);
    screen()->closeAllPanels();
    EXPECT_FALSE(screen()->autoLevel);
    h.Advance(8.0f);
    EXPECT_FALSE(InGameplay());
    EXPECT_FLOAT_EQ(screen()->timerAuto, 0.0f);
}

// A fresh install: closing a panel must not arm the entry before privacy is accepted (the entry
// would otherwise play a level that was never stored); accepting stores level 1 and arms it.
TEST_F(SelectionTest, NothingIsArmedBeforePrivacyIsAcceptedThenAcceptingEntersLevelOne) {
    SetLevels(10);
    OpenSelection();
    EXPECT_TRUE(Find("Canvas/PrivacyPopup")->activeSelf());
    screen()->OpenSettingsPanel(Buttons::settingsPanel);
    screen()->closeAllPanels();
    EXPECT_FALSE(screen()->autoLevel);
    h.Advance(8.0f);
    EXPECT_FALSE(InGameplay());
    EXPECT_FLOAT_EQ(screen()->timerAuto, 0.0f);
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 0);

    h.Advance(0.5f);  // the popup's card has scaled in
    TapUi("Canvas/PrivacyPopup/Card/Accept");
    EXPECT_FALSE(Find("Canvas/PrivacyPopup")->activeSelf());
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 1);
    const float seconds = SecondsUntilGameplay(6.0f);
    EXPECT_NEAR(seconds, 5.0f, 0.1f);
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 1);
}

// ---- the tablet layout ----

class TabletSelectionTest : public SelectionTest {
protected:
    TabletSelectionTest() : SelectionTest(screens::Config(1536, 2048, 264.0f)) {}
};

TEST_F(TabletSelectionTest, TabletLayoutShrinksTheGridAndMovesThePagination) {
    SetLevels(20);
    OpenSelection();
    EXPECT_GE(Lines("Tablet Detected"), 1);
    EXPECT_EQ(Lines("Mobile Detected"), 0);
    EXPECT_FLOAT_EQ(screen()->widgetsParent->localScale().x, 0.8f);
    auto* grid = pages()->Panel_Widgets[0]->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->padding.left, 45);
    EXPECT_EQ(grid->spacing, engine::Vector2(40.0f, 30.0f));
    EXPECT_EQ(screen()->pagination->anchoredPosition(), engine::Vector2(0.0f, 180.0f));
    EXPECT_EQ(screen()->NewLevelsPanel->anchoredPosition(), engine::Vector2(300.0f, 370.0f));
}

TEST_F(SelectionTest, PhoneLayoutKeepsTheFullSizeGrid) {
    SetLevels(20);
    OpenSelection();
    EXPECT_GE(Lines("Mobile Detected"), 1);
    EXPECT_FLOAT_EQ(screen()->widgetsParent->localScale().x, 1.0f);
    auto* grid = pages()->Panel_Widgets[0]->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->padding.left, 63);
    EXPECT_EQ(grid->spacing, engine::Vector2(30.0f, 75.0f));
    EXPECT_EQ(screen()->pagination->anchoredPosition(), engine::Vector2(0.0f, 230.0f));
}

// ---- the pictures ----

/// The selection screen drawn on a phone (1080 x 1920, 6 inches) and a tablet (1536 x 2048, 9.7 inches).
class PhonePictureTest : public screens::Pictured<SelectionTest> {
protected:
    PhonePictureTest() : Pictured(1080, 1920, 2.0f * engine::Screen::kDefaultDpi) {}
};
class TabletPictureTest : public screens::Pictured<SelectionTest> {
protected:
    TabletPictureTest() : Pictured(1536, 2048, 264.0f) {}
};

std::map<int, std::string> SomePictures() {
    std::map<int, std::string> m;
    for (int i = 1; i <= 6; ++i) m[i] = "Sprites/Widgets/TestWidget" + std::to_string(i);
    return m;
}

TEST_F(PhonePictureTest, PrivacyPopupThenTheGridThenThePanels) {
    SetLevels(35, SomePictures());
    PlayerPrefsManager::SetPageCount(2);
    OpenSelection();
    h.Advance(1.0f);
    ASSERT_TRUE(Shot("phone_privacy_popup"));
    const engine::Color card{1.0f, 250.0f / 255.0f, 242.0f / 255.0f, 1.0f};
    EXPECT_TRUE(Near(Pixel(110, 960), card));  // inside the popup's card

    TapUi("Canvas/PrivacyPopup/Card/Accept");
    h.Advance(0.5f);
    ASSERT_TRUE(Shot("phone_grid"));
    // The first widget's card, 30 px in from its left edge near its foot.
    EXPECT_TRUE(Near(Pixel(93, 1459), card));
    EXPECT_FALSE(Near(Pixel(110, 960), card));

    TapUi("Canvas/InGameUI/SettingsButton");
    h.Advance(0.2f);
    ASSERT_TRUE(Shot("phone_settings"));
    TapUi("Canvas/SettingsPanel/Card/Privacy");
    h.Advance(0.2f);
    ASSERT_TRUE(Shot("phone_privacy_panel"));
    TapUi("Canvas/PrivacyPanel/Card/Close");
    TapUi("Canvas/SettingsPanel/Card/Close");

    scroller()->GoToPage(2);
    h.Advance(0.8f);
    ASSERT_TRUE(Shot("phone_last_page"));
    scroller()->GoToPage(3);
    h.Advance(0.8f);
    ASSERT_TRUE(Shot("phone_extra_page"));
    screen()->lockWidgetPanel->SetActive(true);
    h.Step();
    ASSERT_TRUE(Shot("phone_lock_notice"));
    screen()->closeAllPanels();
    h.service()->ShowRateUsPanel(true);
    h.Step(2);
    ASSERT_TRUE(Shot("phone_rate_us"));
}

// The tiles' pictures live on the GPU only: a new GL context has them made again, not left blank.
TEST_F(PhonePictureTest, TilesAreMadeAgainInANewGlContext) {
    SetLevels(20, SomePictures());
    OpenSelection();
    TapUi("Canvas/PrivacyPopup/Card/Accept");
    h.Advance(0.5f);
    // A point on the first tile's pink panel, beside its emoji.
    engine::Vector3 c[4];
    Widget(1)->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    const int x = static_cast<int>(c[0].x + (c[2].x - c[0].x) * 370.0f / 432.0f);
    const int y = static_cast<int>(c[0].y + (c[2].y - c[0].y) * 290.0f / 472.0f);
    const engine::Color pink{1.0f, 214.0f / 255.0f, 224.0f / 255.0f, 1.0f};
    ASSERT_TRUE(Near(Pixel(x, y), pink));
    device.reset();  // every GL name is gone
    device = engine::gl::Device::CreateHeadless(1080, 1920);
    ASSERT_NE(device, nullptr);
    h.Advance(0.5f);
    EXPECT_TRUE(Near(Pixel(x, y), pink));
    EXPECT_EQ(pages()->pictures().pendingCount(), 0);
}

TEST_F(TabletPictureTest, PrivacyPopupGridAndSettingsOnATablet) {
    SetLevels(35, SomePictures());
    PlayerPrefsManager::SetPageCount(2);
    OpenSelection();
    h.Advance(1.0f);
    ASSERT_TRUE(Shot("tablet_privacy_popup"));
    TapUi("Canvas/PrivacyPopup/Card/Accept");
    h.Advance(0.5f);
    ASSERT_TRUE(Shot("tablet_grid"));
    scroller()->GoToPage(2);
    h.Advance(0.8f);
    ASSERT_TRUE(Shot("tablet_last_page"));
    TapUi("Canvas/InGameUI/SettingsButton");
    h.Advance(0.2f);
    ASSERT_TRUE(Shot("tablet_settings"));
}

}  // namespace
