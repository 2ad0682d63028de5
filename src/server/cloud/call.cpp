/*
 * Stops a call that lacks the rights or the writable connection it needs, and makes ids from
 * random bytes.
 */
#include "server/cloud/call.h"

#include "base/crypto.h"

namespace vq::server {

void Call::RequireSelf(std::string_view owner) const {
    if (!ActsFor(owner)) Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, "That is another player's");
}

void Call::RequireWriter() const {
    if (!writable) throw WriterNeeded{};
}

std::string NewId() {
    return ToHex(RandomBytes(8));
}

}  // namespace vq::server
