#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// The answers of writes, kept for a day by the request id that the client chose, so that a call sent again after
/// its answer was lost is answered alike and not carried out twice. An answer is kept only for the caller who got it.
class KeptAnswers {
public:
    /// What `call`'s caller was answered for `requestId` of that function, if it was.
    static std::optional<Json> Find(Call& call, std::string_view path, std::string_view requestId);
    /// In the call's own transaction, so that the answer is kept exactly when what it says happened.
    static void Keep(Call& call, std::string_view path, std::string_view requestId, const Json& answer);
};

}  // namespace vq::server
