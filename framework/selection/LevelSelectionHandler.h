#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/selection/Buttons.h"

namespace engine {
class PageScroller;
class RectTransform;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// The level-selection screen's controller: its panels, the background load of the gameplay
/// scene and the automatic entry of the current level. On the first visit after the start
/// screen it loads "GamePlayScene" in the background and, once privacy is accepted, enters the
/// stored level after 5 s of armed time (opening a panel disarms, closing re-arms, the time adds
/// up; a service's modal dialog over the grid holds the count while it shows); a visit from the
/// gameplay Home button never enters by itself.
class LevelSelectionHandler : public engine::Behaviour {
public:
    /// Lets the background load activate "GamePlayScene"; false at process start.
    static inline bool loadScene = false;
    /// While true the next selection screen starts the background load; true at process start,
    /// set again by the start screen, cleared by the screen when it starts.
    static inline bool AutoLoadLevel = true;
    /// The screen now alive (null once destroyed).
    static inline engine::Ref<LevelSelectionHandler> Instance;

    /// The object holding the pages (the phone or tablet layout scales it).
    engine::Ref<engine::Transform> widgetsParent;
    /// The snapping page scroller.
    engine::Ref<engine::PageScroller> scrollSnap;
    /// The screen's own buttons; hidden while a settings panel is open.
    engine::Ref<engine::GameObject> InGameUI;
    /// Full-screen touch blocker, hidden two frames after the scene opens.
    engine::Ref<engine::GameObject> disableTouch;
    engine::Ref<engine::GameObject> settingsPanel;
    /// The privacy panel opened from the settings.
    engine::Ref<engine::GameObject> privacyPanel;
    /// The notice shown when a locked widget is tapped.
    engine::Ref<engine::GameObject> lockWidgetPanel;
    /// Scene reference; nothing reads it.
    engine::Ref<engine::GameObject> rateBtn;
    /// The pagination strip (placed by AdjustScreenUIs).
    engine::Ref<engine::RectTransform> pagination;
    /// The notice of new levels to come, shown on the last level page.
    engine::Ref<engine::RectTransform> NewLevelsPanel;
    /// Template of a blank padding widget.
    engine::Ref<engine::GameObject> emptyWidget;
    /// The automatic-entry timer is armed.
    bool autoLevel = false;
    /// The padding container made by AddComingSoonPaddingWidgets.
    engine::Ref<engine::GameObject> currentEmptyWidget;
    /// Padding was added (once per screen).
    bool hasAddedComingSoonPadding = false;
    /// The automatic entry has fired (once per screen).
    bool levelShifted = false;
    /// This visit came from the gameplay Home button.
    bool suppressAutoLoad = false;
    /// Armed time summed so far (seconds, scaled).
    float timerAuto = 0.0f;
    /// A background load of the gameplay scene was started.
    bool loadingSceneInBackground = false;

    /// Arms the automatic entry one frame later, unless this visit came from Home or privacy is
    /// not accepted yet.
    void DelayedCallForAutoScene();
    /// Hides InGameUI, then OpenCorrespondingPanel.
    void OpenSettingsPanel(Buttons buttons);
    /// Disarms the automatic entry, plays the click and opens what `buttons` names.
    void OpenCorrespondingPanel(Buttons buttons);
    /// Re-arms the automatic entry (only once privacy is accepted, and never on a visit from
    /// Home), plays the click, shows InGameUI and hides the settings and lock panels.
    void closeAllPanels();
    /// Shows InGameUI when it is set.
    void ShowInGameUI();
    /// Stores the centred page as "CurrentPage"; on the last level page shows the new-levels
    /// notice (adding the padding widgets), elsewhere hides it.
    void SetUpComingSoon();
    /// Once per screen: blank widgets that complete the last row of four on the centred page.
    void AddComingSoonPaddingWidgets();
    /// Places the pagination strip and the notice for a phone or tablet; 0.2 s later (unscaled)
    /// SetUpComingSoon().
    void AdjustScreenUIs(bool isMobile);
    /// Lets the gameplay scene activate and makes sure it is loading.
    void LoadGameplay();
    /// Loads `scenename` in the background (once per screen), activating it once loaded while
    /// `loadScene` is true.
    engine::Routine LoadSceneInBackground(std::string scenename);
    /// "Tap" when the sound service exists.
    void playClickSound();

    static void Describe(engine::Schema<LevelSelectionHandler>& s);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine BannerRoutine();
    engine::Routine ArmNextFrame();
    engine::Routine PrefetchStoredLevelArt();
};

}  // namespace Velmora::Trickset
