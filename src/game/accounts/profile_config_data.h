#pragma once

#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

class Sprite;

/// When the game reports that its player is online, beyond once at login.
enum class OnlineStatusBehavior { LOOP_UPDATE, WHEN_SPECIFIC_CALLS, CUSTOM };
enum class AvatarDisplayOptions { ONLY_DEFAULT, LOAD_AVATAR_URL, LOAD_AVATAR_SPRITE };

struct ProfileConfigData : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/Core/ProfileConfigData";

    bool EnableOnlineStatus = false;
    OnlineStatusBehavior OnlineUpdateBehavior{};
    int ConsiderInactiveAfter = 60;           ///< Seconds without a report.
    int UpdateInterval = 10;                  ///< Seconds, for `LOOP_UPDATE`.
    std::vector<std::string> TriggerMethods;  ///< Server functions, for `WHEN_SPECIFIC_CALLS`.
    AvatarDisplayOptions AvatarDisplay{};
    bool UseCacheForAvatars = false;
    std::shared_ptr<Sprite> DefaultAvatar;
    RECORD(ProfileConfigData, EnableOnlineStatus, OnlineUpdateBehavior, ConsiderInactiveAfter, UpdateInterval,
           TriggerMethods, AvatarDisplay, UseCacheForAvatars, DefaultAvatar);

    bool UseImageCache() const { return UseCacheForAvatars; }
};

}  // namespace vq
