/*
 * Plays the store's two review steps: each fails if `failure` names it, and a launched prompt
 * answers once its card closes.
 */
#include "services/device/desktop/desktop_review.h"

#include "services/device/desktop/device_card.h"
#include "services/device/desktop/later.h"

namespace vq {

void DesktopReview::RequestReviewFlow(Callback<ReviewError> done) {
    Later([=, this] { done(failure == ReviewError::RequestFailed ? failure : ReviewError::NoError); });
}

void DesktopReview::LaunchReviewFlow(Callback<ReviewError> done) {
    Later([=, this] {
        // A second launch fails while a prompt is still open, and shows no second card.
        if (showing_ || failure == ReviewError::LaunchFailed) return done(ReviewError::LaunchFailed);
        DeviceCard::Show("device/review_prompt", [=, this](bool) {
            showing_ = false;
            done(ReviewError::NoError);
        });
        showing_ = true;
    });
}

}  // namespace vq
