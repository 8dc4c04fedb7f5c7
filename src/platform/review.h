#pragma once

#include <functional>
#include <memory>

namespace platform {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// A granted review flow, handed from `RequestReviewFlow` to `LaunchReviewFlow`; opaque to the game.
class ReviewInfo {
public:
    virtual ~ReviewInfo() = default;
};

/// One in-app review conversation with the store. Whether a dialog is shown, and what the player
/// answers, is the store's business: the game only learns that each step ended. Destroying the client
/// drops the callbacks it has not run yet.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    /// Asks the store for a review flow; `done` runs later on the main loop with NoError and a non-null
    /// info, or with an error and null.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) = 0;
    /// Starts the flow `info` got from this client; `done` runs on the main loop once it has ended
    /// (NoError also when no dialog was shown).
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) = 0;
};

/// The store's in-app review flow.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    /// A new client; never null; the caller owns it.
    virtual std::unique_ptr<ReviewClient> CreateReviewClient() = 0;
};

ReviewService& GetReview();

} // namespace platform
