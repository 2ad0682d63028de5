/*
 * Runs the service behind HTTP, on a clock that can be switched while it runs.
 */
#include "support/shared_server.h"

#include "support/game.h"

namespace vq {

SharedServer::SharedServer(std::function<void(server::Features&)> extend)
    : service_({.dataFolder = folder_.Get(), .clock = this, .seed = 1, .extend = std::move(extend)}) {
    ComeBack();
    // The first start asks for port 0, meaning any free one; keeping the result lets `ComeBack`
    // reuse it.
    port_ = http_->Port();
    url_ = http_->Url();
}

Date SharedServer::Now() const {
    // One load serves both the test and the call, so a `Follow` in between cannot swap in a null.
    const Clock* clock = followed_;
    return clock ? clock->Now() : Game::kStartDate;
}

}  // namespace vq
