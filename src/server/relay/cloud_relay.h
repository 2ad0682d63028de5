#pragma once

#include "server/cloud/cloud_service.h"
#include "server/relay/relay.h"

namespace vq::server {

/// A relay beside `service`, which admits the holders of the tokens that the service issues, and which the service
/// names in them.
std::unique_ptr<Relay> StartRelay(CloudService& service, std::string host, uint16_t port = 0);

}  // namespace vq::server
