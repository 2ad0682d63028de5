/*
 * Bounds the stored friend limits on request, leaving the record itself unchanged.
 */
#include "protocol/community/friends.h"

namespace vq {

FriendsMetaData FriendsMetaData::Effective() const {
    // For MaxFriend, -1 gives 80 and 1000 gives 800.
    const auto bound = [](int value, int fallback, int most) { return value <= 0 ? fallback : std::min(value, most); };
    return {bound(MaxFriend, MAX_FRIEND_DEFAULT, MAX_FRIEND_VALUE),
            bound(MaxRequested, MAX_REQUESTED_DEFAULT, MAX_REQUESTED_VALUE)};
}

}  // namespace vq
