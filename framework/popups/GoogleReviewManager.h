#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "sdk/review/ReviewClient.h"

namespace engine { template <typename T> class Schema; }

/// The store review of the service object: the store's in-app review flow when one was
/// prepared (LoadReview), otherwise this app's page in the store.
class GoogleReviewManager : public engine::Behaviour {
public:
    /// The store's review client (made by the preparation).
    std::shared_ptr<sdk::review::ReviewClient> _reviewManager;
    /// A prepared review flow; serves one dialog.
    std::optional<sdk::review::ReviewInfo> _playReviewInfo;
    /// The running preparation. It stays set after a failed one, so no other is started.
    engine::Coroutine reviewRoutine;

    /// Prepares a review, unless one is prepared or a preparation ran without success.
    void LoadReview();
    /// The prepared review's dialog, or else the store page (the "storeUrl" setting followed by
    /// the application identifier).
    void ShowRateUs();
    /// Launches the prepared review flow, waits for it, then drops it.
    engine::Routine ShowDialog();

    /// True while reviewRoutine counts as set (running, or ended with an error).
    bool reviewRoutineSet() const { return reviewRoutineSet_; }

    static void Describe(engine::Schema<GoogleReviewManager>& s);

private:
    engine::Routine RequestReview();
    bool reviewRoutineSet_ = false;
};
