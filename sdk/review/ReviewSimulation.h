#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/review/ReviewClient.h"

namespace sdk::review {

/// One review dialog the simulated store put up.
struct ShownReviewDialog {
    /// The flow it was launched with.
    int flowId = 0;
    /// engine::Time::frameCount() when it was launched.
    int frame = 0;
};

/// Per-engine state of the simulated review service: how it answers and what it showed. Reach
/// it with `engine::Engine::current()->GetSystem<ReviewSimulation>()`; tests set the delays to
/// zero and choose a failure.
class ReviewSimulation : public engine::EngineSystem {
public:
    /// Seconds of unscaled time before a flow request is answered.
    float requestSeconds = 0.4f;
    /// Seconds the review dialog stays up before the launch is answered.
    float launchSeconds = 2.0f;
    /// The answer to flow requests: NoError prepares a flow, anything else fails with it.
    ReviewErrorCode requestError = ReviewErrorCode::NoError;

    /// Flow requests received.
    int requests = 0;
    /// Dialogs shown, oldest first. A flow shows at most one dialog; launching it again (or an
    /// unknown flow) completes without showing anything, as the store does.
    std::vector<ShownReviewDialog> shown;

    /// The client the game gets from CreateReviewClient().
    std::shared_ptr<ReviewClient> CreateClient();

private:
    friend class SimulatedReviewClient;
    int nextFlowId_ = 0;
    std::vector<int> preparedFlows_;  // prepared and not launched yet
};

}  // namespace sdk::review
