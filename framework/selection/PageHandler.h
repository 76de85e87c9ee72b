#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "framework/selection/GridPictures.h"

namespace engine {
class PageScroller;
class ToggleGroup;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// Builds the selection grid when the screen opens: "pageCount" + 1 level pages of sixteen
/// widgets (page k holds levels 16k+1 to 16k+16), one numbered pagination toggle per page, and
/// one extra page; then shows the last level page and moves to the initial page.
class PageHandler : public engine::Behaviour {
public:
    /// The pages made, in order (emptied when the grid is built).
    std::vector<engine::Ref<engine::GameObject>> Panel_Widgets;
    /// Picture for a widget without one.
    engine::AssetRef<engine::Sprite> hiddenSprite;
    /// Open on the page of the current level (false: the older unlock-based rule).
    bool landOnLastPlayedPage = true;
    /// Templates of a level page, the extra page, a level widget and a pagination toggle.
    engine::Ref<engine::GameObject> panelTemplate;
    engine::Ref<engine::GameObject> moreGameTemplate;
    engine::Ref<engine::GameObject> widgetInfoTemplate;
    engine::Ref<engine::GameObject> toggleTemplate;
    /// The pagination toggles' group.
    engine::Ref<engine::ToggleGroup> toggleGroup;
    /// The page scroller the pages go to.
    engine::Ref<engine::PageScroller> scrollSnap;
    /// Scene value; nothing reads it.
    int pageID = 0;
    /// Spacing of the pagination toggles in screen pixels (computed when the grid is built): the
    /// template's width, narrowed (and the toggles shrunk with it) when the page count would put
    /// toggles off the screen's right edge.
    float toggleWidth = 0.0f;

    /// The page to open on (see the selection screen's rules: last level page, current level's
    /// page, or the legacy unlock rule).
    int GetInitialPage();
    /// The unlock-based rule: the last level page unless the progression mode is Locked, else
    /// the page of "UnlockedLevel" / 16.
    int GetInitialPageLegacy(int lastPage);
    /// The content position that centres page `panelIndex` (the current position when there is
    /// no such page).
    engine::Vector2 GetPanelContentPosition(int panelIndex);
    /// Makes the level pages, the widgets and the extra page.
    void SetUpWidgets();
    /// One widget per level, each under its page.
    void InstantiateWidgets();
    /// Add(number of pages).
    void AddToBack();
    /// A level page at `index`, with its pagination toggle.
    void Add(int index);
    /// The extra page at `index`, with its pagination toggle.
    void AddAtEnd(int index);
    /// Stands the scroller on the last level page, then (a frame later) moves it to `targetPage`.
    engine::Routine AnimateFromLastPage(int targetPage);
    /// Makes the service object rebuild the level table.
    void OnValidating();
    /// "Tap" when the sound service exists.
    void playClickSound();

    /// The widgets' pictures (made for the pages within a swipe of the one shown).
    const GridPictures& pictures() const { return pictures_; }

    static void Describe(engine::Schema<PageHandler>& s);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine BuildPages();
    void FitTogglesOnScreen(int toggles);
    void AddPage(const engine::GameObject* pageTemplate, int index);

    float toggleScale_ = 1.0f;  // of each toggle, below 1 when they were narrowed to fit
    GridPictures pictures_;
    bool gridPlaced_ = false;  // the scroller stands on the initial page: pictures may be made
};

}  // namespace Velmora::Trickset
