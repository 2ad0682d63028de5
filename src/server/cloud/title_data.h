#pragma once

#include "protocol/title_data.h"
#include "server/cloud/call.h"

namespace vq::server {

/// The title data that players may read: each key's `QuobTitleData`, in the envelope.
TextMap<std::string> PublicTitleData(Call& call);

}  // namespace vq::server
