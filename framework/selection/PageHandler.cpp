/*
 * Builds the selection grid and scrolls it to the page the player should see. Start launches
 * BuildPages, which stores the level count, sizes the pagination toggles, adds pages through
 * AddPage, fills them with widgets and then glides from the last level page to the one
 * GetInitialPage picks. The order matters, since later steps read the stored count, toggleWidth
 * and Panel_Widgets left by earlier ones. Once the grid is placed, LateUpdate keeps the
 * GridPictures member supplied with the scroller's target page.
 */
#include "framework/selection/PageHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/selection/WidgetInfo.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

using Velmora::Core::ServiceManager;

namespace {

constexpr int kWidgetsPerPage = 16;
constexpr int kDefaultLastPage = 9;             // a "pageCount" of 0 is replaced by this
constexpr float kToggleReferenceWidth = 2048.0f;  // screen pixels the toggle width is given for
constexpr float kRevealSeconds = 0.5f;
constexpr const char* kWidgetInfoKey = "WidgetInfo";
constexpr const char* kUnlockedLevelKey = "UnlockedLevel";

}  // namespace

void PageHandler::Start() { StartCoroutine(BuildPages()); }

// Held back until gridPlaced_, because while the grid is being placed the target is the last level
// page for a moment, and pictures would be made there only to be given back.
void PageHandler::LateUpdate() {
    // The page the scroller stands on or is moving to: a swipe from there reaches its neighbours.
    if (gridPlaced_ && scrollSnap) pictures_.Update(scrollSnap->targetPage());
}

void PageHandler::OnDestroy() { pictures_.Clear(); }

engine::Routine PageHandler::BuildPages() {
    co_await engine::WaitForEndOfFrame();
    const int count = GameBase::levelsCount();
    // Must come before SetUpWidgets: the number of widgets and the adding of the extra page depend
    // on this value, as does the new-levels notice of LevelSelectionHandler.
    engine::Prefs::SetInt(kWidgetInfoKey, count);
    if (PlayerPrefsManager::pageCount() == 0) PlayerPrefsManager::SetPageCount(kDefaultLastPage);
    engine::LogInfo("Widgets are {0} and pages are {1}", count, PlayerPrefsManager::pageCount());

    const engine::RectTransform* toggleRect = toggleTemplate ? toggleTemplate->GetComponent<engine::RectTransform>() : nullptr;
    const float templateWidth = toggleRect ? toggleRect->sizeDelta().x : 0.0f;
    // Scales the template's width with the screen: 200 on a screen 1024 pixels wide gives 100.
    toggleWidth = templateWidth * (static_cast<float>(engine::Screen::width()) / kToggleReferenceWidth);
    // Comes before any page is added, as AddPage places and scales each toggle with the values
    // settled here.
    FitTogglesOnScreen(PlayerPrefsManager::pageCount() + 2);  // the level pages and the extra page

    SetUpWidgets();
    const int initialPage = GetInitialPage();
    PlayerPrefsManager::SetCurrentPage(initialPage);
    co_await AnimateFromLastPage(initialPage);
    gridPlaced_ = true;

    // The page moved to, not the store: the screen's 0.2 s look at the centred page may have
    // stored the page the scroller stood on before the grid was placed (a slow first frame).
    engine::LogInfo("Current Page: {0}", initialPage);
    // Cleared only after GetInitialPage has read it, so it steers one build of the grid and not
    // the next.
    GameManager::lastLevelPlayed = false;
    if (initialPage == 0 && scrollSnap) {
        const auto toggles = scrollSnap->paginationToggles();
        if (!toggles.empty()) toggles.front()->SetIsOn(!toggles.front()->isOn());
    }
}

// ---- pages and widgets ----

void PageHandler::FitTogglesOnScreen(int toggles) {
    // Back to full size first, so a screen with enough room does not keep an earlier scale.
    toggleScale_ = 1.0f;
    const engine::PageScroller* scroller = scrollSnap.get();
    const engine::RectTransform* strip = scroller ? scroller->pagination.get() : nullptr;
    if (!strip || toggles <= 0 || toggleWidth <= 0.0f) return;
    // Toggle n sits toggleWidth * (n + 1) right of the strip, so the first leaves half a width before
    // it; the last leaves as much after it, or its edge meets the screen's and looks cut.
    const float room = static_cast<float>(engine::Screen::width()) - strip->transform()->position().x;
    // A room of 960 for 11 toggles gives 960 / 12 = 80. A toggleWidth of 100 then shrinks to 80
    // with a scale of 0.8; the last toggle is centred at 880 and ends at 920, leaving 40 free on
    // both sides.
    const float fit = room / (static_cast<float>(toggles) + 1.0f);
    // Toggles are only ever shrunk, never widened to fill the room. A strip that starts at or
    // beyond the right edge gives no usable width and changes nothing.
    if (fit <= 0.0f || fit >= toggleWidth) return;
    toggleScale_ = fit / toggleWidth;
    toggleWidth = fit;
}

void PageHandler::SetUpWidgets() {
    Panel_Widgets.clear();
    // The tiles refer to the widgets of the earlier grid, so their pictures go back before new
    // widgets are added.
    pictures_.Clear();
    const int lastPage = PlayerPrefsManager::pageCount();
    // Inclusive: the stored number is the index of the last level page, so 9 makes ten pages.
    for (int i = 0; i <= lastPage; ++i) {
        engine::LogInfo("Pages that are available to instantiate{0}", lastPage);
        AddToBack();
    }
    InstantiateWidgets();
    // Added after the level pages, so that their indexes still match Panel_Widgets and the last
    // one stays at pageCount().
    if (engine::Prefs::GetInt(kWidgetInfoKey, 0) == GameBase::levelsCount())
        AddAtEnd(scrollSnap ? scrollSnap->pageCount() : static_cast<int>(Panel_Widgets.size()));
}

void PageHandler::InstantiateWidgets() {
    if (!widgetInfoTemplate) {
        engine::LogError("PageHandler on '{}': no widget template set; the grid stays empty", gameObject()->name);
        return;
    }
    const int revealed = engine::Prefs::GetInt(kWidgetInfoKey, 0);
    const int count = GameBase::levelsCount();
    // Runs through the stored number itself but stops at the level count: with 40 stored and 40
    // levels it makes widgets 0 to 39 and none for a level that does not exist.
    for (int i = 0; i <= revealed && i != count; ++i) {
        engine::GameObject* widget = engine::Instantiate(widgetInfoTemplate.get());
        if (!widget) continue;
        if (WidgetInfo* info = widget->GetComponent<WidgetInfo>()) {
            info->pageHandler = this;
            // Ids count from 1 while the loop counts from 0.
            info->widgetID = i + 1;
            // Has to come before pictures_.Add, which reads the widget's art id once and does not
            // ask again.
            info->SetUpSpriteRender();
        }
        // Widgets 0 to 15 go to page 0 and widget 16 starts page 1. Ten pages thus hold 160
        // widgets; one beyond that gets the warning and no page as its parent.
        const size_t page = static_cast<size_t>(i / kWidgetsPerPage);
        if (page < Panel_Widgets.size() && Panel_Widgets[page]) {
            widget->transform()->SetParent(Panel_Widgets[page]->transform(), false);
        } else {
            engine::Log::Warning("Panel index out of bounds. Check your PanelWidgets list.");
        }
        // Pictures are registered only for widgets before the newly revealed one, so nothing
        // replaces the hidden picture that one pops in with.
        if (i != revealed) {
            if (WidgetInfo* info = widget->GetComponent<WidgetInfo>()) pictures_.Add(info, i / kWidgetsPerPage);
        } else {
            // The newly revealed widget pops in with the hidden picture.
            if (WidgetInfo* info = widget->GetComponent<WidgetInfo>(); info && info->spriteRenderer)
                info->spriteRenderer->sprite = hiddenSprite;
            widget->SetActive(true);
            // Starts from nothing, so the tween has the whole way to grow; OutBack overshoots
            // slightly before it settles at 1.
            widget->transform()->SetLocalScale(engine::Vector3(0.0f));
            engine::tweens::Scale(widget->transform(), 1.0f, kRevealSeconds).SetEase(engine::Ease::OutBack);
        }
    }
}

void PageHandler::AddToBack() { Add(scrollSnap ? scrollSnap->pageCount() : static_cast<int>(Panel_Widgets.size())); }

void PageHandler::Add(int index) { AddPage(panelTemplate.get(), index); }

void PageHandler::AddAtEnd(int index) { AddPage(moreGameTemplate.get(), index); }

// Adds one page with its pagination toggle. The toggle is optional and is left out without a
// template or strip, but a missing scroller adds nothing at all.
void PageHandler::AddPage(const engine::GameObject* pageTemplate, int index) {
    engine::PageScroller* scroller = scrollSnap.get();
    if (!scroller) {
        engine::LogError("PageHandler on '{}': no page scroller set; no page added", gameObject()->name);
        return;
    }
    // Read before the page is added, so it is the new page's place in the row: with two pages
    // present and a toggleWidth of 80, the toggle stands 240 right of the strip.
    const int n = scroller->pageCount();
    engine::RectTransform* strip = scroller->pagination.get();
    if (toggleTemplate && strip) {
        const engine::Vector3 at = strip->transform()->position() + engine::Vector3(toggleWidth * static_cast<float>(n + 1), 0.0f, 0.0f);
        engine::GameObject* toggleObject =
            engine::Instantiate(toggleTemplate.get(), at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), strip->transform());
        // Multiplied into the template's own scale, so a template that is not at scale 1 keeps its
        // proportions.
        if (toggleObject && toggleScale_ < 1.0f)
            toggleObject->transform()->SetLocalScale(toggleObject->transform()->localScale() * toggleScale_);
        if (engine::Toggle* toggle = toggleObject ? toggleObject->GetComponent<engine::Toggle>() : nullptr) {
            toggle->SetGroup(toggleGroup.get());
            // Labels count from 1. A toggle whose graphic is not a Text keeps its look.
            if (auto* label = dynamic_cast<engine::Text*>(toggle->graphic.get())) label->text = std::to_string(index + 1);
        }
    }
    engine::GameObject* page = scroller->AddPage(pageTemplate, index);
    // Stored even when null, so that position i in the list still means page i; InstantiateWidgets
    // checks the entry before using it.
    Panel_Widgets.emplace_back(page);
}

// ---- the initial page ----

int PageHandler::GetInitialPage() {
    const int lastPage = std::max(PlayerPrefsManager::pageCount(), 0);
    const int count = GameBase::levelsCount();
    // Without levels no page can be worked out from one, so the stored page is used, held between
    // 0 and the last level page.
    if (count <= 0) {
        const int current = PlayerPrefsManager::CurrentPage();
        return current < 0 ? 0 : std::min(current, lastPage);
    }
    if (!landOnLastPlayedPage) return GetInitialPageLegacy(lastPage);
    // After the last level the grid opens on the last level page, whatever level is stored.
    if (GameManager::lastLevelPlayed) return lastPage;
    const int level = PlayerPrefsManager::levelPrefs();
    if (level < 1) return 0;
    // Levels count from 1, hence the - 1: level 16 gives 15 / 16 = page 0 and level 17 gives page
    // 1. A stored level above the count is taken as the last level.
    return std::min((std::min(level, count) - 1) / kWidgetsPerPage, lastPage);
}

// Uses the unlocked count in place of the last level played, and only in the Locked state; other
// states open the last level page.
int PageHandler::GetInitialPageLegacy(int lastPage) {
    if (ServiceManager::instance()->currentGameState != Velmora::Core::GameState::Locked) return lastPage;
    const int count = GameBase::levelsCount();
    const int unlocked = std::clamp(engine::Prefs::GetInt(kUnlockedLevelKey, 1), 0, std::max(count, 0));
    if (unlocked >= count) return lastPage;
    // No - 1 here: 16 unlocked gives page 1, the page of the widget that follows the sixteenth.
    return std::min(unlocked / kWidgetsPerPage, lastPage);
}

// Returns the content position that puts the page's anchor point in the middle of the viewport. In
// a horizontal scroller with a view 1000 wide, a page at x = 1500 needs 500 - 1500 = -1000. The
// half size is added only on an axis that scrolls; free movement uses both.
engine::Vector2 PageHandler::GetPanelContentPosition(int panelIndex) {
    engine::PageScroller* scroller = scrollSnap.get();
    if (!scroller) return engine::Vector2(0.0f);
    engine::RectTransform* page = scroller->GetPage(panelIndex);
    engine::RectTransform* view = scroller->viewportRect();
    // Falls back to the present position, so setting the result leaves the content where it is.
    if (!page || !view) return scroller->contentPosition();
    const engine::Rect r = view->rect();
    const bool free = scroller->movementType == engine::PageScroller::MovementType::Free;
    const bool horizontal = scroller->movementAxis == engine::PageScroller::MovementAxis::Horizontal;
    const float x = free || horizontal ? r.width * 0.5f : 0.0f;
    const float y = free || !horizontal ? r.height * 0.5f : 0.0f;
    const engine::Vector2 at = page->anchoredPosition();
    return {x - at.x, y - at.y};
}

engine::Routine PageHandler::AnimateFromLastPage(int targetPage) {
    // The pages were added in the frame before; their positions are read only after this wait.
    co_await engine::NextFrame();
    engine::PageScroller* scroller = scrollSnap.get();
    if (!scroller) co_return;
    const int pages = scroller->pageCount();
    if (pages == 0) co_return;
    // The target comes from the stored page count, while the scroller may hold fewer pages, so
    // both indexes are brought into its real range.
    targetPage = std::clamp(targetPage, 0, pages - 1);
    const int last = std::clamp(PlayerPrefsManager::pageCount(), 0, pages - 1);
    // Jumps to the last level page and makes it the target too, so the scroller does not pull back
    // elsewhere before the move to the real target begins.
    scroller->SetContentPosition(GetPanelContentPosition(last));
    scroller->GoToPage(last);
    co_await engine::NextFrame();
    // Fetched again because the scroller may have been destroyed during the wait.
    if (engine::PageScroller* s = scrollSnap.get()) s->GoToPage(targetPage);
}

void PageHandler::OnValidating() { ServiceManager::instance()->EnsureLevelDataInitialized(true); }

void PageHandler::playClickSound() { PlayTapSound(); }

// toggleWidth and gridPlaced_ are not registered, as BuildPages works them out on each start.
void PageHandler::Describe(engine::Schema<PageHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("Panel_Widgets", &PageHandler::Panel_Widgets);
    s.Field("hiddenSprite", &PageHandler::hiddenSprite);
    s.Field("landOnLastPlayedPage", &PageHandler::landOnLastPlayedPage);
    s.Field("panelTemplate", &PageHandler::panelTemplate);
    s.Field("moreGameTemplate", &PageHandler::moreGameTemplate);
    s.Field("widgetInfoTemplate", &PageHandler::widgetInfoTemplate);
    s.Field("toggleTemplate", &PageHandler::toggleTemplate);
    s.Field("toggleGroup", &PageHandler::toggleGroup);
    s.Field("scrollSnap", &PageHandler::scrollSnap);
    s.Field("pageID", &PageHandler::pageID);
    s.Method("OnValidating", &PageHandler::OnValidating);
    s.Method("playClickSound", &PageHandler::playClickSound);
}

}  // namespace Velmora::Trickset
