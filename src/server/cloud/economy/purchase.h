#pragma once

#include "protocol/economy/purchase.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Sells from one catalogue to `Call::profile`: checks that they may buy, takes the price and grants, in one step.
using Seller = PurchaseItemResult (*)(Call&, const PurchaseItemRequest&);

/// Has the service's catalogue purchase go to `seller` for one catalogue version.
void AddSeller(Features& features, std::string_view catalogVersion, Seller seller);

/// Takes the price that the request names, and refuses unless it is one of `prices`.
QuobPrice PayAgreedPrice(Call& call, const PurchaseItemRequest& request, const Amounts& prices);

}  // namespace vq::server
