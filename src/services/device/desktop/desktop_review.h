#pragma once

#include "services/device/review.h"

namespace vq {

/// A small prompt at the top of the screen, which leaves the game running.
class DesktopReview : public Review {
public:
    ReviewError failure = ReviewError::NoError;  ///< Makes the step that it names fail.

    void RequestReviewFlow(Callback<ReviewError> done) override;
    void LaunchReviewFlow(Callback<ReviewError> done) override;

private:
    bool showing_ = false;
};

}  // namespace vq
