/*
 * Collects one star rating and sends it on by its height: low ones to the feedback e-mail, high
 * ones to the store review. OnEnable clears the stars and hides the ads, OnClick lights the stars
 * and locks out further taps, and a short delay later Submit acts on the rating and closes the
 * popup. _isSubmitting links these steps, and OnDisable releases it and brings the bottom banner
 * back.
 */
#include "framework/popups/RateUs.h"

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/popups/GoogleReviewManager.h"
#include "framework/selection/LevelSelectionHandler.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Core {

namespace {

constexpr float kLitScale = 1.1f;
constexpr float kLitSeconds = 0.35f;
constexpr float kSubmitDelay = 0.15f;  // unscaled seconds from the tap to its outcome
constexpr int kFirstGoodRating = 3;    // star index 3 is the fourth star

}  // namespace

void RateUs::OnEnable() {
    _isSubmitting = false;
    for (const auto& star : stars) {
        engine::Image* image = star.get();
        if (!image) continue;
        // Stops a star still growing from an earlier showing, which would otherwise overwrite the
        // reset scale.
        engine::tweens::Kill(image->transform());
        image->transform()->SetLocalScale(engine::Vector3(1.0f));
        image->sprite = offStar;
    }
    if (AdsManager* ads = AdsManager::instance) {
        ads->HideBanner();
        ads->HideMrecBanner();
    }
}

void RateUs::OnClick(int starID) {
    // The first tap decides; later ones are ignored until the popup is disabled or enabled again.
    if (_isSubmitting) return;
    _isSubmitting = true;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* image = stars[i].get();
        // Unset entries are skipped but keep their index, so the remaining stars still stand for
        // the same ratings.
        if (!image) continue;
        // With five stars and starID 2, indices 0 to 2 are lit and 3 and 4 are off.
        if (static_cast<int>(i) > starID) {
            image->sprite = offStar;
        } else {
            image->sprite = onStar;
            engine::tweens::Scale(image->transform(), engine::Vector3(kLitScale), kLitSeconds).SetEase(engine::Ease::OutBack);
        }
    }
    Velmora::Trickset::GameBase::isInputDisabled = false;
    engine::Ref<RateUs> self(this);
    // The delay leaves the lit stars visible for a moment before the popup closes. The Ref is
    // tested because the component may be gone by then.
    engine::tweens::DelayedCall(kSubmitDelay, [self, starID] {
        if (self) self->Submit(starID);
    }).SetTarget(this);
}

void RateUs::Submit(int starID) {
    ServiceManager* service = ServiceManager::instance();
    // A starID of 2, the third star, leads to feedback; 3 and above lead to the review.
    if (starID < kFirstGoodRating) {
        service->Feedback();
    } else {
        // Set for good ratings only, and even when no review manager is there to show anything.
        SettingsState::SetIsRated(true);
        if (::GoogleReviewManager* review = service->googleReview.get()) review->ShowRateUs();
    }
    // Disabling the object brings OnDisable into play, which frees input and restores the banner.
    gameObject()->SetActive(false);
    using Velmora::Trickset::LevelSelectionHandler;
    if (LevelSelectionHandler* screen = LevelSelectionHandler::Instance.get()) screen->closeAllPanels();
}

void RateUs::OnDisable() {
    _isSubmitting = false;
    Velmora::Trickset::GameBase::isInputDisabled = false;
    AdsManager* ads = AdsManager::instance;
    // Only the bottom banner is requested again, and only once the ads are initialized; the Mrec
    // banner hidden in OnEnable is not shown from here.
    if (ads && ads->isInitialized) ads->ShowBanner(BannerPosition::Bottom, true);
}

void RateUs::Describe(engine::Schema<RateUs>& s) {
    s.Base<engine::Behaviour>();
    s.Field("offStar", &RateUs::offStar);
    s.Field("onStar", &RateUs::onStar);
    s.Field("stars", &RateUs::stars);
    s.Method("OnClick", &RateUs::OnClick);
}

}  // namespace Velmora::Core
