#pragma once

#include <map>

#include "base/callback.h"
#include "base/event.h"
#include "protocol/function_utils.h"
#include "services/cloud/cloud_transport.h"

namespace vq {

/// The game's one line to the cloud service, which holds the player's ticket. Main thread only.
class CloudClient : public Tracked {
public:
    static constexpr std::string_view kTitleId = "vosqueth";
    /// Skipped once its owner has gone.
    using Completion = Callback<const CloudAnswer&>;

    /// Raised for every call when it is sent, and again when it has succeeded.
    static inline Event<Endpoint> called;

    /// `address` only names the service in the log.
    CloudClient(std::unique_ptr<CloudTransport> transport, std::string address);
    ~CloudClient();

    static CloudClient& Current();

    /// Makes each frame wait for the calls of the one before, so that a run is the same however fast the machine is.
    bool lockstep = false;

    /// A call whose answer was lost on the way is sent this many times more, on the same request id, so that the
    /// service carries a write out once however often it arrives.
    static constexpr int kMostResends = 2;

    /// `done` runs exactly once, at the start of a later frame. What it throws is logged.
    void Send(Endpoint endpoint, const Json& body, Completion done) {
        SendAs(ticket_, endpoint, body, std::move(done));
    }
    /// The same with a ticket that has not been adopted.
    void SendAs(std::string ticket, Endpoint endpoint, const Json& body, Completion done);

    /// Blocks until every call is answered, those that the answers lead to included.
    void Settle();
    bool IsIdle() const { return pending_.empty(); }

    bool IsLoggedIn() const { return !ticket_.empty(); }
    void Adopt(std::string ticket) { ticket_ = std::move(ticket); }
    /// Returns the ticket that it held.
    std::string ForgetTicket() { return std::exchange(ticket_, {}); }

    const std::string& Address() const { return address_; }

    /// Hands the transport to `wrap`, which puts another in front of it: for a test that makes the line worse.
    void Interpose(const std::function<std::unique_ptr<CloudTransport>(std::unique_ptr<CloudTransport>)>& wrap) {
        transport_ = wrap(std::move(transport_));
    }

private:
    struct Pending {
        std::string name;
        bool isFunction;
        Completion done;
        CloudRequest request;  ///< Kept to be sent again.
        int resends = 0;
    };

    void Deliver(bool all);

    std::unique_ptr<CloudTransport> transport_;
    const std::string address_;
    std::string ticket_;
    std::map<int, Pending> pending_;
    int nextId_ = 0;
};

}  // namespace vq
