// Consent: privacy accepted -> consent gathered -> ads start, with the 10 s safety net; every
// answer of the consent service is handled on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/UmpManager.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "sdk/consent/ConsentSimulation.h"
#include "framework/service/ServiceManager.h"
#include "tests/ads/AdsFixture.h"
#include "tools/harness/GameplayHarness.h"

namespace {

using testutil::Settle;

using sdk::consent::ConsentSimulation;

class ConsentTest : public testutil::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        consent().answerSeconds = 0.2f;
        consent().regionRequiresConsent = true;
        host.privacy = true;
    }
    ConsentSimulation& consent() { return h.engine().GetSystem<ConsentSimulation>(); }
    /// A facade that is not started, with a consent controller wired in.
    AdsManager* WithConsent() {
        AdsManager* ads = Make(false);
        ads->AdMobController->_consentController =
            ads->gameObject()->AddComponent<GoogleMobileAdsConsentController>();
        return ads;
    }
    /// A bare facade (no network controllers, so no other consent path) with the second flow.
    AdsManager* FacadeWithUmp() {
        engine::GameObject* go = engine::GameObject::Create("Ads");
        go->AddComponent<ThreadDispatcher>();
        AdsManager* ads = go->AddComponent<AdsManager>();
        go->AddComponent<UmpManager>();
        return ads;
    }
    void Answer() {
        for (int i = 0; i < 30; ++i) {
            h.Step();
            consent().WaitIdle();
        }
    }
};

TEST_F(ConsentTest, AcceptingStartsConsentAndTheFormsAnswerStartsTheAds) {
    host.privacy = false;
    AdsManager* ads = WithConsent();
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    Run(11);
    EXPECT_GE(Logged("Google Mobile Ads consent skipped until privacy policy is accepted."), 1);
    EXPECT_FALSE(ads->isInitialized);  // no consent, no safety net
    EXPECT_EQ(consent().updates(), 0);

    host.privacy = true;
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    ads->AdMobController->InitializeGoogleMobileAdsConsent();  // a second acceptance while it runs
    EXPECT_EQ(consent().updates(), 1);
    Answer();
    ASSERT_TRUE(consent().formShowing());  // the player's region requires consent: the dialog
    EXPECT_NE(h.Find("SimulatedConsent/Dialog/Card/Consent"), nullptr);
    EXPECT_FALSE(ads->isInitialized);
    h.Find("SimulatedConsent/Dialog/Card/Consent")->GetComponent<engine::Button>()->Press();
    Answer();
    EXPECT_TRUE(ads->isInitialized);
    EXPECT_EQ(Logged("Google Mobile Ads consent updated: Obtained"), 1);
    EXPECT_FALSE(consent().formShowing());

    // The stored answer holds: a later start asks again but shows no form.
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    Answer();
    EXPECT_EQ(consent().updates(), 2);
    EXPECT_FALSE(consent().formShowing());
    Run(11);
    EXPECT_EQ(Logged("did not initialize ads within 10 seconds"), 0);  // the net found them running
}

TEST_F(ConsentTest, AConsentServiceThatNeverAnswersIsCaughtByTheSafetyNetAfterTenSeconds) {
    consent().neverAnswers = true;
    AdsManager* ads = WithConsent();
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    Run(9.8f);
    EXPECT_FALSE(ads->isInitialized);
    Run(0.4f);
    EXPECT_TRUE(ads->isInitialized);
    EXPECT_EQ(Logged("Google Mobile Ads consent did not initialize ads within 10 seconds after privacy acceptance. "
                     "Initializing ads fallback."),
              1);
}

TEST_F(ConsentTest, FailuresAndAMissingControllerNeverHoldTheAdsBack) {
    consent().updateError = "network unreachable";
    AdsManager* ads = WithConsent();
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    Answer();
    EXPECT_TRUE(ads->isInitialized);
    EXPECT_EQ(Logged("Failed to gather consent with error: network unreachable"), 1);
    EXPECT_EQ(Logged("Google Mobile Ads consent refresh failed, keeping ads initialization alive."), 1);
    Run(11);
    EXPECT_EQ(Logged("did not initialize ads within 10 seconds"), 0);
    engine::Destroy(ads->gameObject());
    h.Step();

    AdsManager* bare = Make(false);
    bare->AdMobController->InitializeGoogleMobileAdsConsent();
    EXPECT_TRUE(bare->isInitialized);
    EXPECT_EQ(Logged("Google Mobile Ads consent controller missing, keeping ads initialization alive."), 1);
}

TEST_F(ConsentTest, TheServicesAnswersArriveOffTheMainThreadAndAreHandledOnIt) {
    AdsManager* ads = WithConsent();
    consent().regionRequiresConsent = false;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id handledOn;
    bool done = false;
    ads->AdMobController->_consentController->GatherConsent([&](std::optional<std::string> error) {
        handledOn = std::this_thread::get_id();
        done = !error;
    });
    Answer();
    EXPECT_TRUE(done);
    EXPECT_EQ(handledOn, mainThread);
}

TEST_F(ConsentTest, TheSecondConsentFlowResetsOnceForcesTheRegionAndWaitsForPrivacy) {
    consent().regionRequiresConsent = false;  // the forced debug region requires it all the same
    engine::Prefs::SetInt(ConsentSimulation::kStoreKey, 1);
    AdsManager* ads = FacadeWithUmp();
    Run(1.5f);
    EXPECT_EQ(engine::Prefs::GetInt(UmpManager::kResetKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(ConsentSimulation::kStoreKey, 0), 0);  // stored consent reset
    Answer();
    ASSERT_TRUE(consent().formShowing());
    EXPECT_TRUE(consent().AnswerForm(true));
    Answer();
    EXPECT_TRUE(ads->isInitialized);

    // On a later launch the reset is not repeated; without privacy acceptance nothing starts.
    engine::Destroy(ads->gameObject());
    h.Step();
    host.privacy = false;
    AdsManager* later = FacadeWithUmp();
    Run(1.5f);
    Answer();
    EXPECT_EQ(engine::Prefs::GetInt(ConsentSimulation::kStoreKey, 0), 1);
    EXPECT_FALSE(consent().formShowing());
    EXPECT_FALSE(later->isInitialized);
}

}  // namespace

namespace {

// ---- in the game ----

TEST(ConsentInTheGame, AcceptedPrivacyBringsTheConsentDialogAndItsAnswerStartsTheAds) {
    testutil::FreshAnalytics analytics;
    harness::GameplayHarness h;
    auto& consent = h.engine().GetSystem<sdk::consent::ConsentSimulation>();
    consent.regionRequiresConsent = true;
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->AdMobController->_consentController.get(), nullptr);  // wired in the service prefab
    Velmora::Core::ServiceManager::SetPrivacyPolicyStatus(true);
    ads->AdMobController->InitializeGoogleMobileAdsConsent();
    // The answers come through the service's worker thread: each frame waits for what it has
    // posted, so a loaded machine cannot make the frames outrun it.
    ASSERT_TRUE(h.AdvanceUntil([&] { consent.WaitIdle(); return consent.formShowing(); }, 3));
    EXPECT_FALSE(ads->isInitialized);
    h.Find("SimulatedConsent/Dialog/Card/Consent")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(h.AdvanceUntil([&] { consent.WaitIdle(); return ads->isInitialized; }, 3));
    EXPECT_FALSE(consent.formShowing());
}

}  // namespace
