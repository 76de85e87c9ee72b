// The privacy popup, the settings switches and links, the rate-us popup of the service object and
// the store review with its store-page fallback, played through the real scene and the service
// object's prefab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/GoogleAdMobController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/popups/GoogleReviewManager.h"
#include "framework/popups/RateUs.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/service/LinkToast.h"
#include "framework/state/SettingsState.h"
#include "sdk/review/ReviewSimulation.h"
#include "tests/common/temp_env.h"
#include "tests/framework/ScreensFixture.h"

namespace {

using engine::GameObject;
using Velmora::Core::AudioSources;
using Velmora::Core::RateUs;
using Velmora::Core::ServiceManager;
using Velmora::Core::SettingsState;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PlayerPrefsManager;

// The star tests match this address as a prefix, while the review test compares the whole string.
constexpr const char* kStoreUrl = "https://store.velmora.example/app?id=com.velmora.trickset";
constexpr const char* kPrivacyUrl = "https://velmora.example/trickset/privacy";
constexpr const char* kSoundSwitch = "Canvas/SettingsPanel/Card/Sound/Switch";
constexpr const char* kHapticsSwitch = "Canvas/SettingsPanel/Card/Haptics/Switch";

class PopupsTest : public screens::ScreensTest {
protected:
    // Returns the engine's own list by reference, so a test can clear it before a tap and then
    // count what that tap opened.
    std::vector<std::string>& urls() { return h.engine().GetSystem<engine::ApplicationSystem>().openedUrls; }
    bool Opened(std::string_view prefix) {
        // Searching backwards from position 0 can match only at the start, so an address that
        // merely contains the prefix further on does not count. The mail links need this because
        // their subject text follows the prefix.
        for (const auto& u : urls())
            if (u.rfind(prefix, 0) == 0) return true;
        return false;
    }
    /// The selection screen with privacy accepted, settled.
    void OpenAccepted() {
        SetLevels(8);
        // Stored before the screen opens, because the popup decides whether to stay visible at the
        // moment it is activated.
        ServiceManager::SetPrivacyPolicyStatus(true);
        LevelSelectionHandler::AutoLoadLevel = false;
        OpenSelection();
    }
    // Looked up by path on each call, so it also finds the new switch after a scene change, when a
    // pointer kept from before would be dangling.
    engine::Toggle* Switch(const char* path) { return Find(path)->GetComponent<engine::Toggle>(); }
    engine::AudioSource* Channel(AudioSources c) { return h.service()->soundManager->GetAudioSource(c); }
    using LevelSelectionHandler = Velmora::Trickset::LevelSelectionHandler;
};

// ---- the privacy popup ----

TEST_F(PopupsTest, PrivacyPopupIsReportedAndScalesIn) {
    SetLevels(8);
    Open("LevelSelection");
    GameObject* card = Find("Canvas/PrivacyPopup/Card");
    EXPECT_TRUE(Find("Canvas/PrivacyPopup")->activeSelf());
    EXPECT_EQ(h.analyticsCount("Firebase", "Privacy_popup_shown"), 1);
    // Read before the test advances any time, so the card is still at the start of its growth from
    // 0 to 1. The growth is over by 1.05 s.
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.0f);
    h.Advance(1.05f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
}

TEST_F(PopupsTest, AcceptingStoresReportsResetsTheLevelAndHides) {
    harness::TestAds* ads = h.InstallAds();
    // Acceptance hands over to the ad controller's consent flow, so the ads object is given a real
    // controller before the screen opens.
    ads->AdMobController = ads->gameObject()->AddComponent<GoogleAdMobController>();
    SetLevels(8);
    // A stored level other than 1 makes the reset visible: it goes from 7 to 1 on acceptance.
    PlayerPrefsManager::SetLevelPrefs(7);
    OpenSelection();
    h.Advance(0.6f);  // the card has scaled in
    // Both the capture and the tap count begin just before the tap, so what happened while the
    // screen opened does not enter the checks.
    engine::LogCapture log;
    const int taps = h.soundsPlayed("Tap");
    TapUi("Canvas/PrivacyPopup/Card/Accept");

    EXPECT_TRUE(ServiceManager::PrivacyPolicyStatus());
    EXPECT_TRUE(SettingsState::IsFormAppeared());
    EXPECT_EQ(PlayerPrefsManager::levelPrefs(), 1);
    EXPECT_EQ(h.analyticsCount("Firebase", "Privacy_popup_closed"), 1);
    EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
    EXPECT_FALSE(Find("Canvas/PrivacyPopup")->activeSelf());
    // The consent flow starts after the acceptance is stored, so it is not refused.
    EXPECT_FALSE(log.Contains("consent skipped"));
    // The screen's flag is read one frame later, whereas the stored values and the hidden popup
    // are checked straight after the tap.
    h.Step();
    EXPECT_TRUE(screen()->autoLevel);
}

TEST_F(PopupsTest, OnceAcceptedThePopupOnlyHidesItself) {
    OpenAccepted();
    EXPECT_FALSE(Find("Canvas/PrivacyPopup")->activeSelf());
    EXPECT_EQ(h.analyticsCount("Firebase", "Privacy_popup_shown"), 0);
    // No frame is stepped between this call and the check, so the popup has to hide itself inside
    // the activation, and without reporting that it was shown.
    Find("Canvas/PrivacyPopup")->SetActive(true);  // shown again
    EXPECT_FALSE(Find("Canvas/PrivacyPopup")->activeSelf());
    EXPECT_EQ(h.analyticsCount("Firebase", "Privacy_popup_shown"), 0);
}

TEST_F(PopupsTest, LinksOpenTheFeedbackMailAndThePrivacyPage) {
    struct Case {
        const char* button;
        const char* url;      // prefix
        const char* event;    // reported, or nullptr
    };
    // The two policy links report an event and the two mail links report none. A null event
    // therefore means an expected count of 0, not an unchecked one.
    const Case cases[] = {{"Canvas/PrivacyPopup/Card/ContactLink", "mailto:feedback@velmora.example?subject=", nullptr},
                          {"Canvas/PrivacyPopup/Card/PolicyLink", kPrivacyUrl, "Privacy_link_tapped"},
                          {"Canvas/PrivacyPanel/Card/Open", kPrivacyUrl, "Privacy_link_tapped"},
                          {"Canvas/SettingsPanel/Card/Feedback", "mailto:feedback@velmora.example?subject=", nullptr}};
    SetLevels(8);
    OpenSelection();
    h.Advance(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* button = Find(c.button);
        ASSERT_NE(button, nullptr);
        // All three panels are closed first, so that one left open by the previous case cannot
        // cover the next button.
        for (const char* panel : {"Canvas/PrivacyPopup", "Canvas/PrivacyPanel", "Canvas/SettingsPanel"})
            Find(panel)->SetActive(false);
        // Starts at the parent and climbs to the root, opening whatever holds the button but
        // leaving the button's own active state alone.
        for (engine::Transform* t = button->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
        h.Advance(1.1f);  // the privacy popup's card scales in again
        // Clearing both records for each case ties the single opened address and the event count
        // to this one tap.
        urls().clear();
        h.ClearAnalytics();
        TapUi(button);
        // Fatal on purpose: the next line's message reads the first entry, which does not exist in
        // an empty list.
        ASSERT_EQ(urls().size(), 1u);
        EXPECT_TRUE(Opened(c.url)) << urls()[0];
        EXPECT_EQ(h.analyticsCount("Firebase", "Privacy_link_tapped"), c.event ? 1 : 0);
    }
}

// Where the link opens nothing (here an address the system refuses; on a desktop without a
// browser launcher the same), the tap is answered by a toast that goes by itself; an opened link
// shows none.
TEST_F(PopupsTest, APrivacyLinkThatOpensNothingSaysSoInAToast) {
    constexpr const char* kOpen = "Canvas/PrivacyPanel/Card/Open";
    OpenAccepted();
    Find("Canvas/PrivacyPanel")->SetActive(true);
    h.Step();
    // The first tap uses the normal address, which opens, so there must be no toast yet.
    TapUi(kOpen);
    EXPECT_EQ(Find(Velmora::Core::kLinkToastName), nullptr);
    {
        // The override lasts until the closing brace, but settings change only on a reload. One
        // reload inside the block brings in the refused address, and the one after it restores the
        // normal address.
        testutil::ScopedEnv refused("TRICKSET_SETTING_PRIVACY_POLICY_URL", "ftp://velmora.example/privacy");
        engine::Settings::Reload();
        TapUi(kOpen);
    }
    engine::Settings::Reload();
    GameObject* toast = Find(Velmora::Core::kLinkToastName);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Find(std::string(Velmora::Core::kLinkToastName) + "/Pill/Label")->GetComponent<engine::Text>()->text,
              "Links can't be opened on this device");
    // Its dark pill is drawn (a blank white card hides the white words).
    EXPECT_TRUE(Find(std::string(Velmora::Core::kLinkToastName) + "/Pill")->GetComponent<engine::Image>()->sprite);
    TapUi(kOpen);  // the toast lets touches through to the button under it
    EXPECT_TRUE(Opened(kPrivacyUrl));
    // A tenth of a second past the toast's own duration, so the check does not depend on the exact
    // frame in which it goes.
    h.Advance(Velmora::Core::kLinkToastSeconds + 0.1f);
    EXPECT_EQ(Find(Velmora::Core::kLinkToastName), nullptr);
}

// ---- the settings switches ----

TEST_F(PopupsTest, SoundSwitchDrivesMusicAndEffectsWithOneClickEachWay) {
    OpenAccepted();
    TapUi("Canvas/InGameUI/SettingsButton");
    engine::Toggle* sound = Switch(kSoundSwitch);
    // The switch is inverted: `isOn` is true when sound is off. The comparisons below therefore
    // negate `soundAfter`.
    EXPECT_FALSE(sound->isOn());  // on means switched off

    struct Step {
        bool soundAfter;
    };
    // Sound is on at the start, so the first tap has to be the one that switches it off. That pass
    // expects `isOn` true, both stored states false and both channels muted; the second expects
    // the reverse.
    for (const Step s : {Step{false}, Step{true}}) {
        SCOPED_TRACE(s.soundAfter ? "switching on" : "switching off");
        const int taps = h.soundsPlayed("Tap");
        TapUi(Find(kSoundSwitch));
        EXPECT_EQ(sound->isOn(), !s.soundAfter);
        // The click is counted in both directions, so the tap that turns sound off is itself still
        // heard.
        EXPECT_EQ(h.soundsPlayed("Tap"), taps + 1);
        EXPECT_EQ(SettingsState::MusicState(), s.soundAfter);
        EXPECT_EQ(SettingsState::SoundState(), s.soundAfter);
        EXPECT_EQ(Channel(AudioSources::bgMusic)->mute, !s.soundAfter);
        EXPECT_EQ(Channel(AudioSources::gameplaySounds)->mute, !s.soundAfter);
    }
}

TEST_F(PopupsTest, HapticsSwitchSetsTheStoredValueAndTheGlobalSwitch) {
    OpenAccepted();
    TapUi("Canvas/InGameUI/SettingsButton");
    TapUi(Find(kHapticsSwitch));
    // Inverted like the sound switch: on means haptics are off, both in the stored setting and in
    // the engine-wide flag.
    EXPECT_TRUE(Switch(kHapticsSwitch)->isOn());
    EXPECT_FALSE(SettingsState::HapticState());
    EXPECT_FALSE(engine::Haptics::enabled());
    TapUi(Find(kHapticsSwitch));
    EXPECT_TRUE(SettingsState::HapticState());
    EXPECT_TRUE(engine::Haptics::enabled());
}

TEST_F(PopupsTest, SwitchesKeepTheirStateAcrossAScneChange) {
    OpenAccepted();
    TapUi("Canvas/InGameUI/SettingsButton");
    TapUi(Find(kSoundSwitch));
    TapUi(Find(kHapticsSwitch));
    // If the tap had not turned sound off, the checks after the scene change would say nothing
    // about kept state, so the test stops here.
    ASSERT_FALSE(SettingsState::SoundState());

    // Going to the game and back builds the selection screen again, and its new switches must take
    // their positions from the stored settings. Checking the settings as well catches a switch
    // that flips the stored value while it is being set up.
    Open("GamePlayScene");
    Open("LevelSelection");
    h.Advance(0.6f);
    const int taps = h.soundsPlayed("Tap");
    // Opened by a direct call with sound off, so the tap count taken just before must not move.
    screen()->OpenSettingsPanel(Velmora::Trickset::Buttons::settingsPanel);
    EXPECT_TRUE(Switch(kSoundSwitch)->isOn());
    EXPECT_TRUE(Switch(kHapticsSwitch)->isOn());
    EXPECT_FALSE(SettingsState::MusicState());
    EXPECT_FALSE(SettingsState::SoundState());
    EXPECT_FALSE(SettingsState::HapticState());
    EXPECT_TRUE(Channel(AudioSources::bgMusic)->mute);
    EXPECT_TRUE(Channel(AudioSources::gameplaySounds)->mute);
    EXPECT_EQ(h.soundsPlayed("Tap"), taps);  // silent while sound is off
}

// ---- the rate-us popup ----

class RateUsTest : public PopupsTest {
protected:
    // The constructor runs before the test body, so the player is unrated before any screen opens.
    // The low-star cases rely on this, as they expect the rating to stay false.
    RateUsTest() { SettingsState::SetIsRated(false); }  // the harness's player has rated
    RateUs* popup() { return h.service()->rateUsPanel->GetComponent<RateUs>(); }
    // One frame passes after showing, so the popup has had an update before a star is tapped or
    // its picture is read.
    void Show() {
        h.service()->ShowRateUsPanel(true);
        h.Step();
    }
    // Indices count from 0 and object names from 1, so index 4 taps `Star5`.
    void TapStar(int index) { TapUi("ServiceManager/Canvas/RateUsPanel/Card/Stars/Star" + std::to_string(index + 1)); }
    // Pictures are compared by asset path, which tells lit and unlit stars apart.
    std::string StarArt(int index) { return popup()->stars[static_cast<size_t>(index)]->sprite.path(); }
};

// One rating and its outcome: the zero-based star tapped, whether the player counts as rated
// afterwards, and the start of the address that must open.
struct StarCase {
    int star;
    bool rated;
    const char* opens;
};

class RateUsStarTest : public RateUsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateUsStarTest, OneToThreeStarsAskForFeedbackFourAndFiveRate) {
    const StarCase c = GetParam();
    OpenAccepted();
    Show();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(GameBase::isInputDisabled);
    urls().clear();
    TapStar(c.star);
    // Every star up to and including the tapped one is lit. With `star` 2, indices 0, 1 and 2 show
    // the lit picture and 3 and 4 the unlit one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StarArt(i), i <= c.star ? popup()->onStar.path() : popup()->offStar.path()) << i;
    // Input is released by the tap itself, before the delayed outcome, and not when the panel
    // closes.
    EXPECT_FALSE(GameBase::isInputDisabled);
    EXPECT_TRUE(urls().empty());  // the outcome waits 0.15 s
    TapStar(4);                   // ignored while this rating is handled
    h.Advance(0.5f);
    // The tapped star ends enlarged, which is why each new showing has to reset the scale.
    EXPECT_FLOAT_EQ(popup()->stars[static_cast<size_t>(c.star)]->transform()->localScale().x, 1.1f);
    // Exactly one address: had the second tap been accepted, a low rating would have opened the
    // store page as well as the mail.
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_TRUE(Opened(c.opens)) << urls()[0];
    EXPECT_EQ(SettingsState::IsRated(), c.rated);
    EXPECT_FALSE(h.service()->rateUsPanel->activeSelf());
    EXPECT_TRUE(screen()->autoLevel);  // the selection screen closed its panels
    EXPECT_TRUE(screen()->InGameUI->activeSelf());
}

// Indices 2 and 3 sit on either side of the boundary: three stars lead to the feedback mail, four
// to the store page. Indices 0 and 4 are the two ends.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsStarTest,
                         ::testing::Values(StarCase{0, false, "mailto:"}, StarCase{2, false, "mailto:"},
                                           StarCase{3, true, kStoreUrl}, StarCase{4, true, kStoreUrl}));

TEST_F(RateUsTest, EachShowingStartsWithUnlitStarsAndHidesTheAds) {
    harness::TestAds* ads = h.InstallAds();
    OpenAccepted();
    Show();
    // The fifth star lights all five and enlarges the last, leaving the most for the next showing
    // to undo.
    TapStar(4);
    h.Advance(0.5f);
    ASSERT_FALSE(h.service()->rateUsPanel->activeSelf());
    // Taken after the first showing, so the increases by one below belong to the second showing
    // alone.
    const int hides = ads->bannerHides, mrecHides = ads->mrecHides;
    Show();
    EXPECT_EQ(ads->bannerHides, hides + 1);
    EXPECT_EQ(ads->mrecHides, mrecHides + 1);
    // Left set from the first rating, this flag would make the popup ignore every tap in its
    // second showing.
    EXPECT_FALSE(popup()->_isSubmitting);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(StarArt(i), popup()->offStar.path()) << i;
        EXPECT_FLOAT_EQ(popup()->stars[static_cast<size_t>(i)]->transform()->localScale().x, 1.0f) << i;
    }
}

TEST_F(RateUsTest, AMissingStarIsSkipped) {
    OpenAccepted();
    // The list now has six entries: two stars, an empty one, then the other three. `Star5` moves
    // to entry 5 but its button still sends index 4, so entries 0 to 4 are handled, the empty one
    // is passed over, and entry 5 stays unlit.
    popup()->stars.insert(popup()->stars.begin() + 2, engine::Ref<engine::Image>());
    Show();
    TapStar(4);  // index 4 is now the fourth star
    h.Advance(0.5f);
    EXPECT_TRUE(SettingsState::IsRated());
    EXPECT_EQ(popup()->stars[5]->sprite.path(), popup()->offStar.path());
}

TEST_F(RateUsTest, ClosingShowsTheBannerOnlyOnceTheAdsAreInitialised) {
    harness::TestAds* ads = h.InstallAds();
    OpenAccepted();
    // The same service object goes through both passes, so the second also shows that the popup
    // can be opened again after being closed with Later.
    for (const bool initialised : {false, true}) {
        SCOPED_TRACE(initialised);
        ads->isInitialized = initialised;
        Show();
        // Read after the popup is shown, so a difference can come only from closing it.
        const int shows = ads->bannerShows;
        TapUi("ServiceManager/Canvas/RateUsPanel/Card/Later");
        EXPECT_FALSE(h.service()->rateUsPanel->activeSelf());
        EXPECT_FALSE(GameBase::isInputDisabled);
        EXPECT_EQ(ads->bannerShows, shows + (initialised ? 1 : 0));
    }
}

// ---- the store review ----

class ReviewTest : public RateUsTest {
protected:
    // With no simulated delay, a request or a dialog finishes within the two frames the tests
    // step. The preparation test sets its own request time.
    ReviewTest() {
        sim().requestSeconds = 0.0f;
        sim().launchSeconds = 0.0f;
    }
    sdk::review::ReviewSimulation& sim() { return h.engine().GetSystem<sdk::review::ReviewSimulation>(); }
    GoogleReviewManager* review() { return h.service()->googleReview.get(); }
};

TEST_F(ReviewTest, APreparedReviewServesOneDialogThenTheStorePageTakesOver) {
    ASSERT_NE(review(), nullptr);
    review()->LoadReview();
    h.Step(2);
    // Fatal because the rest of the test depends on a prepared review. The routine marker must be
    // clear as well, or the manager would still look busy.
    ASSERT_TRUE(review()->_playReviewInfo.has_value());
    EXPECT_FALSE(review()->reviewRoutineSet());

    // Showing the dialog uses up the prepared review, so the value is empty afterwards and no
    // address is opened.
    review()->ShowRateUs();
    h.Step(2);
    EXPECT_EQ(sim().shown.size(), 1u);
    EXPECT_FALSE(review()->_playReviewInfo.has_value());
    EXPECT_TRUE(urls().empty());

    // Nothing is prepared any more, so this call falls back to the store page and the number of
    // dialogs stays at 1.
    review()->ShowRateUs();
    h.Step(2);
    EXPECT_EQ(sim().shown.size(), 1u);
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0], kStoreUrl);
}

TEST_F(ReviewTest, OnePreparationAtATimeAndNoneAfterAFailure) {
    struct Case {
        sdk::review::ReviewErrorCode error;
        bool prepared;
    };
    // The failing case has to come last: after a failure further preparations are refused, so a
    // success case following it would never get its request.
    for (const Case c : {Case{sdk::review::ReviewErrorCode::NoError, true},
                         Case{sdk::review::ReviewErrorCode::NetworkError, false}}) {
        SCOPED_TRACE(sdk::review::ToString(c.error));
        review()->_playReviewInfo.reset();
        sim().requests = 0;
        sim().requestError = c.error;
        // One second leaves a window in which a preparation is running. At 0.5 s nothing may be
        // ready, and at 0.5 + 0.6 = 1.1 s the result must be in.
        sim().requestSeconds = 1.0f;
        engine::LogCapture log;
        review()->LoadReview();
        review()->LoadReview();  // a preparation is running
        h.Advance(0.5f);
        EXPECT_FALSE(review()->_playReviewInfo.has_value());
        h.Advance(0.6f);
        EXPECT_EQ(review()->_playReviewInfo.has_value(), c.prepared);
        EXPECT_EQ(log.Contains("review error NetworkError", engine::LogLevel::Error), !c.prepared);
        review()->LoadReview();  // prepared already, or failed: nothing new
        // Long enough for another one-second request to finish, so the count of 1 covers all three
        // LoadReview calls.
        h.Advance(1.1f);
        EXPECT_EQ(sim().requests, 1);
        urls().clear();
        review()->ShowRateUs();
        h.Step(2);
        // A prepared review shows the dialog and opens nothing; after a failure the same call
        // opens the store page once.
        EXPECT_EQ(urls().size(), c.prepared ? 0u : 1u);
    }
}

TEST_F(ReviewTest, FourStarsWithAPreparedReviewShowTheDialogInsteadOfTheStorePage) {
    OpenAccepted();
    // Prepared before the popup is shown, so the review is ready when the delayed outcome of the
    // rating asks for it.
    review()->LoadReview();
    h.Step(2);
    Show();
    urls().clear();
    // Index 3 is the fourth star, the lowest that counts as a rating.
    TapStar(3);
    h.Advance(0.5f);
    EXPECT_EQ(sim().shown.size(), 1u);
    EXPECT_TRUE(urls().empty());
    EXPECT_TRUE(SettingsState::IsRated());
}

}  // namespace
