#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/community/profile_chat_data.h"

namespace vq {

/// The signed-in player's chats.
class QuobChatModule : public QuobModule {
public:
    /// As of the last login.
    std::optional<vq::ProfileChatData> ProfileChatData;

    bool IsModerator() const { return ProfileChatData && ProfileChatData->IsModerator; }
};

}  // namespace vq
