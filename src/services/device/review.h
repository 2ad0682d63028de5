#pragma once

#include "base/callback.h"

namespace vq {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

/// The store's prompt for a rating: first requested, then launched.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestReviewFlow(Callback<ReviewError> done) = 0;
    /// Calls back once the prompt has gone, and never tells what the player chose.
    virtual void LaunchReviewFlow(Callback<ReviewError> done) = 0;
};

}  // namespace vq
