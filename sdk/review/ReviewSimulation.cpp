/*
 * Simulates the store's review service by giving each request or launch an operation that already
 * holds its result and the unscaled clock time at which it counts as done. The client keeps no
 * state of its own: counters, prepared flow ids and shown dialogs belong to the current engine's
 * ReviewSimulation. A request has to come before its launch, because a launch shows a dialog only
 * for an id still in preparedFlows_, and it uses that id up.
 */
#include "sdk/review/ReviewSimulation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sdk::review {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. Without a default
    // label, compilers that check enum switches can report a new member that has no name here.
    return "InternalError";
}

namespace {

/// Answers once the engine's unscaled clock reaches `readyAt`.
class TimedOperation final : public ReviewOperation {
public:
    TimedOperation(double readyAt, ReviewErrorCode error, std::optional<ReviewInfo> info)
        : readyAt_(readyAt), error_(error), info_(info) {}
    // Nothing is scheduled; the clock is compared at each poll, so an operation made with readyAt
    // 0.0 is done at the first one.
    bool isDone() const override { return engine::Time::unscaledTimeAsDouble() >= readyAt_; }
    ReviewErrorCode error() const override { return error_; }
    // The flow stays hidden until the answer is due, while error() gives its final code from the
    // start.
    std::optional<ReviewInfo> info() const override {
        if (!isDone()) return std::nullopt;
        return info_;
    }

private:
    double readyAt_;
    ReviewErrorCode error_;
    std::optional<ReviewInfo> info_;
};

// A negative delay counts as zero: After(-1) is the current time, so the operation is done at
// once.
double After(float seconds) { return engine::Time::unscaledTimeAsDouble() + std::max(0.0f, seconds); }

/// The simulation of the engine current when the call is made (null without an engine).
ReviewSimulation* CurrentSimulation() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<ReviewSimulation>() : nullptr;
}

}  // namespace

/// Talks to the simulation of whatever engine is current at each call, so a client kept across
/// engines never reaches a destroyed one.
class SimulatedReviewClient final : public ReviewClient {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ReviewSimulation* sim = CurrentSimulation();
        if (!sim) return std::make_shared<TimedOperation>(0.0, ReviewErrorCode::ServiceUnavailable, std::nullopt);
        ++sim->requests;
        if (sim->requestError != ReviewErrorCode::NoError)
            return std::make_shared<TimedOperation>(After(sim->requestSeconds), sim->requestError, std::nullopt);
        // Ids count up from 1 within the simulation, so clients of one engine share the sequence.
        // A failed request returns before this line and takes no id.
        const int id = ++sim->nextFlowId_;
        sim->preparedFlows_.push_back(id);
        return std::make_shared<TimedOperation>(After(sim->requestSeconds), ReviewErrorCode::NoError, ReviewInfo{id});
    }

    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        ReviewSimulation* sim = CurrentSimulation();
        if (!sim) return std::make_shared<TimedOperation>(0.0, ReviewErrorCode::ServiceUnavailable, std::nullopt);
        auto& flows = sim->preparedFlows_;
        const auto it = std::find(flows.begin(), flows.end(), info.flowId);
        // A default ReviewInfo also ends here, since its flowId 0 is never prepared. The answer is
        // NoError, so the caller cannot tell it from a dialog that was shown.
        if (it == flows.end()) return std::make_shared<TimedOperation>(After(0.0f), ReviewErrorCode::NoError, std::nullopt);
        flows.erase(it);
        sim->shown.push_back({info.flowId, engine::Time::frameCount()});
        engine::LogInfo("Store review dialog shown (flow {})", info.flowId);
        return std::make_shared<TimedOperation>(After(sim->launchSeconds), ReviewErrorCode::NoError, std::nullopt);
    }
};

std::shared_ptr<ReviewClient> ReviewSimulation::CreateClient() { return std::make_shared<SimulatedReviewClient>(); }

std::shared_ptr<ReviewClient> CreateReviewClient() {
    if (ReviewSimulation* sim = CurrentSimulation()) return sim->CreateClient();
    // A client made without an engine answers ServiceUnavailable, but starts working once an
    // engine is current, as it looks for one at each call.
    return std::make_shared<SimulatedReviewClient>();
}

}  // namespace sdk::review
