#pragma once
#include <memory>
#include <optional>

namespace sdk::review {

/// Why a call to the store's review service failed.
enum class ReviewErrorCode { NoError = 0, ServiceUnavailable = 1, NetworkError = 2, InvalidRequest = 3, InternalError = 4 };

/// The member's name ("NetworkError").
const char* ToString(ReviewErrorCode code);

/// A prepared review flow: the right to show one review dialog.
struct ReviewInfo {
    /// Which request prepared it (1, 2, ... per client).
    int flowId = 0;
};

/// One call to the review service, answered later; poll isDone() from the main thread.
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    /// True once the service has answered.
    virtual bool isDone() const = 0;
    /// NoError unless the call failed (meaningful once done).
    virtual ReviewErrorCode error() const = 0;
    /// The prepared flow of a successful request; nothing for launches and failures.
    virtual std::optional<ReviewInfo> info() const = 0;
};

/// The store's in-app review service: request a flow, then launch it. A launch never tells
/// whether the player saw or rated anything, as the real service does not.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    /// Asks the service to prepare a review flow.
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    /// Shows the review dialog of a prepared flow; the operation is done when the dialog closed.
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// A client of the current engine's review service (the simulation, see ReviewSimulation.h).
std::shared_ptr<ReviewClient> CreateReviewClient();

}  // namespace sdk::review
