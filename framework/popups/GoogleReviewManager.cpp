/*
 * Splits the store review into an early preparation and a later showing. LoadReview runs
 * RequestReview, which leaves its result in _playReviewInfo; ShowRateUs uses that result if it is
 * there and opens the store page if not. Both coroutines poll their operation once a frame.
 */
#include "framework/popups/GoogleReviewManager.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "framework/service/LinkToast.h"

void GoogleReviewManager::LoadReview() {
    if (_playReviewInfo || reviewRoutineSet_) return;
    reviewRoutineSet_ = true;
    reviewRoutine = StartCoroutine(RequestReview());
}

engine::Routine GoogleReviewManager::RequestReview() {
    _reviewManager = sdk::review::CreateReviewClient();
    std::shared_ptr<sdk::review::ReviewOperation> request = _reviewManager->RequestReviewFlow();
    while (!request->isDone()) co_await engine::NextFrame();
    if (request->error() != sdk::review::ReviewErrorCode::NoError) {
        engine::Log::Error(std::string("review error ") + sdk::review::ToString(request->error()));
        co_return;  // the handle stays set: no new preparation
    }
    _playReviewInfo = request->info();
    // Releasing the handle and its flag lets LoadReview prepare again once ShowDialog has used up
    // this result.
    reviewRoutine = engine::Coroutine();
    reviewRoutineSet_ = false;
}

void GoogleReviewManager::ShowRateUs() {
    if (_playReviewInfo) {
        StartCoroutine(ShowDialog());
        return;
    }
    // The two parts are joined without a separator, so the setting must end exactly where the
    // identifier has to follow.
    Velmora::Core::OpenLink(engine::Settings::GetString("storeUrl") + engine::Application::identifier());
}

engine::Routine GoogleReviewManager::ShowDialog() {
    if (!_playReviewInfo || !_reviewManager) co_return;
    std::shared_ptr<sdk::review::ReviewOperation> launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->isDone()) co_await engine::NextFrame();
    // The outcome of the launch is not examined. From here on ShowRateUs opens the store page
    // until another preparation succeeds.
    _playReviewInfo.reset();
}

void GoogleReviewManager::Describe(engine::Schema<GoogleReviewManager>& s) {
    s.Base<engine::Behaviour>();
    s.Method("LoadReview", &GoogleReviewManager::LoadReview);
    s.Method("ShowRateUs", &GoogleReviewManager::ShowRateUs);
}
