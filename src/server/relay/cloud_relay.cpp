/*
 * Ties a relay to the service: tokens are redeemed against the service's passes, and the port
 * really taken is stored back for it.
 */
#include "server/relay/cloud_relay.h"

#include "server/cloud/accounts/realtime_tokens.h"

namespace vq::server {

std::unique_ptr<Relay> StartRelay(CloudService& service, std::string host, uint16_t port) {
    // Holds the service by reference, so the service must outlive the relay.
    auto verify = [&service](const std::string& user, const std::string& appId, const std::string& token) {
        return service.GetFeatures().Get<RealtimePasses>().Redeem(user, appId, token, service.GetClock().Now());
    };
    auto relay = std::make_unique<Relay>(Relay::Settings{.host = std::move(host), .port = port, .verify = verify});
    service.GetFeatures().Get<RelayPort>().port = relay->Port();
    return relay;
}

}  // namespace vq::server
