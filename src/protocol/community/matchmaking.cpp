/*
 * Finds a queue by exact name; the pointer aims into `Queues` and dies when that reallocates.
 */
#include "protocol/community/matchmaking.h"

#include <algorithm>

namespace vq {

const MatchmakingQueueConfig* MatchmakingData::Find(std::string_view name) const {
    const auto found = std::ranges::find(Queues, name, &MatchmakingQueueConfig::Name);
    return found == Queues.end() ? nullptr : &*found;
}

}  // namespace vq
