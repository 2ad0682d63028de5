#pragma once

#include <functional>
#include <random>
#include <string>

#include "protocol/wire.h"

namespace vq {

/// What a crowd of clients got from the service.
struct Load {
    double perSecond;
    double p99Ms;
};

/// Which request a client sends on its next turn; `luck` is the client's own.
using PickRequest = std::function<const CloudRequest&(int client, std::mt19937& luck)>;

/// `clients` keep-alive clients over HTTP, each calling again as soon as it is answered: a second to warm up, then
/// four measured. Every answer must be a success of the transport.
Load MeasureLoad(const std::string& url, int clients, const PickRequest& pick);

}  // namespace vq
