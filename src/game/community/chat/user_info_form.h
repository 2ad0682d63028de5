#pragma once

#include "engine/ui/text.h"
#include "protocol/accounts/profile_entity.h"

namespace vq {

class AvatarDrawer;
struct QuobGetProfileResult;

/// Another player's card: name, level and experience, clan, avatar with the online mark and when they were last
/// seen, and Message, which opens the private chat with them.
class UserInfoForm : public Component {
public:
    Ref<Text> Name, Level, Experience, Clan, LastSeen;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(UserInfoForm, Name, Level, Experience, Clan, LastSeen, Avatar);

    static void Show(const std::string& profileID);

    void Message();
    void Close() { Object().SetActive(false); }
    OPERATIONS(Message, Close);

    /// "Online", or how long ago: "Last seen 5h ago".
    static std::string LastSeenText(const std::optional<OnlineStatusData>& status);

private:
    void Load(const std::string& profileID);
    void OnProfile(const QuobGetProfileResult& result);

    std::string profileID_;
};

/// The window of one private chat, opened from a player's card.
class SimpleChatWindow : public Component {
public:
    COMPONENT(SimpleChatWindow);

    static void Open(const std::string& withProfileID);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);
};

}  // namespace vq
