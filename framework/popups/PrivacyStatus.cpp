/*
 * Decides on each enabling whether the privacy popup is needed, using the acceptance kept by
 * ServiceManager. An accepted policy leads straight to the ad consent and hides the object;
 * otherwise the card is animated in and waits for a button. AcceptPolicy records the acceptance,
 * starts the same consent flow and hands over to the selection screen, so the next enabling takes
 * the short path.
 */
#include "framework/popups/PrivacyStatus.h"

#include "ads/AdsManager.h"
#include "ads/GoogleAdMobController.h"
#include "analytics/AdEvents.h"
#include "analytics/Analytics.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/sound/ServiceSounds.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Core {

namespace {

constexpr float kCardSeconds = 1.0f;  // scale-in of the card

/// The fallback network's consent flow, when the ad facade and its controller exist.
void StartAdConsent() {
    AdsManager* ads = AdsManager::instance;
    if (GoogleAdMobController* controller = ads ? ads->AdMobController.get() : nullptr)
        controller->InitializeGoogleMobileAdsConsent();
}

}  // namespace

void PrivacyStatus::OnEnable() {
    // Returns before the event below, so Privacy_popup_shown is reported only for showings where
    // the policy is still to be accepted.
    if (ServiceManager::PrivacyPolicyStatus()) {
        StartAdConsent();
        gameObject()->SetActive(false);
        return;
    }
    Analytics::LogFirebase(ToString(AdEvents::Privacy_popup_shown));
    if (engine::GameObject* card = privacyPanel.get()) {
        engine::Transform* t = card->transform();
        // A scale tween left from an earlier showing would keep writing the scale and spoil the
        // start from zero.
        engine::tweens::Kill(t);
        t->SetLocalScale(engine::Vector3(0.0f));
        // Grows from 0 to 1 within a second; OutBack goes a little past full size before it
        // settles.
        engine::tweens::Scale(t, 1.0f, kCardSeconds).SetEase(engine::Ease::OutBack);
    }
}

void PrivacyStatus::AcceptPolicy() {
    // Stored before the consent flow starts and before the object is hidden, so whatever enables
    // the popup afterwards finds the policy accepted.
    ServiceManager::SetPrivacyPolicyStatus(true);
    playClickSound();
    Analytics::LogFirebase(ToString(AdEvents::Privacy_popup_closed));
    StartAdConsent();
    SettingsState::SetIsFormAppeared(true);
    Velmora::Trickset::PlayerPrefsManager::SetLevelPrefs(1);
    // Requested after the setters above, so that it does not run ahead of the values they change.
    engine::Prefs::RequestSave();
    using Velmora::Trickset::LevelSelectionHandler;
    // The popup may be accepted where no selection screen exists; the automatic entry is then left
    // out.
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) screen->DelayedCallForAutoScene();
    // Hiding comes last, after the screen has been told to go on.
    gameObject()->SetActive(false);
}

void PrivacyStatus::Feedback() {
    playClickSound();
    ServiceManager::instance()->Feedback();
}

void PrivacyStatus::ClickPrivacyBtn() {
    playClickSound();
    ServiceManager::instance()->OpenPrivacyLink();
}

void PrivacyStatus::playClickSound() { Velmora::Trickset::PlayTapSound(); }

void PrivacyStatus::Describe(engine::Schema<PrivacyStatus>& s) {
    s.Base<engine::Behaviour>();
    s.Field("privacyPanel", &PrivacyStatus::privacyPanel);
    s.Method("AcceptPolicy", &PrivacyStatus::AcceptPolicy);
    s.Method("Feedback", &PrivacyStatus::Feedback);
    s.Method("ClickPrivacyBtn", &PrivacyStatus::ClickPrivacyBtn);
    s.Method("playClickSound", &PrivacyStatus::playClickSound);
}

}  // namespace Velmora::Core
