#pragma once

#include "protocol/community/notifications.h"
#include "protocol/level_rewards.h"
#include "server/cloud/call.h"

namespace vq::server {

/// Puts a copy of `notification` into the player's inbox, as new and unread, and returns it. A notification that says
/// it has a reward but carries none is not sent.
std::optional<QuobNotification> SendToInbox(Call& call, std::string_view profile, QuobNotification notification);

/// Sends the title's notification of that id. Refuses an unknown id.
QuobNotification SendTitleNotification(Call& call, std::string_view profile, std::string_view notificationID);

/// A reward that the server hands out by itself, as `delivery` says: granted at once, or sent to the inbox to be
/// claimed. Returns what was granted at once.
std::optional<GrantRewardResult> Deliver(Call& call, const std::string& profile, const RewardDelivery& delivery,
                                         const RewardObject& reward);

}  // namespace vq::server
