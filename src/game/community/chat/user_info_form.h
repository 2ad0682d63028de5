#pragma once

#include "engine/ui/text.h"
#include "protocol/accounts/profile_entity.h"

namespace vq {

class AvatarDrawer;
class SharedFriendsLoader;
struct QuobCheckFriendshipResult;
struct QuobGetProfileResult;

/// Another player's card: name, level and experience, clan, avatar with the online mark and when they were last
/// seen, the friends that both have, the friend button that fits, and Message, which opens the private chat with them.
class UserInfoForm : public Component {
public:
    Ref<Text> Name, Level, Experience, Clan, LastSeen;
    Ref<AvatarDrawer> Avatar;
    Ref<SceneObject> AddToFriendBtn, RemoveFriendBtn, DeclineFriendBtn;
    Ref<SceneObject> InviteToClanBtn, ViewClanBtn;
    Ref<SharedFriendsLoader> FriendsLoader;
    COMPONENT(UserInfoForm, Name, Level, Experience, Clan, LastSeen, Avatar, AddToFriendBtn, RemoveFriendBtn,
              DeclineFriendBtn, InviteToClanBtn, ViewClanBtn, FriendsLoader);

    /// Nothing opens for the signed-in player's own profile.
    static void Show(const std::string& profileID);
    const std::string& ProfileID() const { return profileID_; }

    /// Hides the friend buttons until the server says which one fits.
    void CheckFriendsExist();
    void SendFriendsRequest();
    void RemoveFriend();
    void DeclineFriendRequest();
    /// Invite shows whenever the signed-in player is in a clan; the server decides whether the other may join.
    void CheckClanInvite();
    void InviteToClan();
    void ShowClanInfo();
    void Message();
    void Close() { Object().SetActive(false); }
    OPERATIONS(SendFriendsRequest, RemoveFriend, DeclineFriendRequest, InviteToClan, ShowClanInfo, Message, Close);

    /// "Online", or how long ago: "Last seen 5h ago".
    static std::string LastSeenText(const std::optional<OnlineStatusData>& status);

private:
    void OnDisable() override { friendAnswers_.EndLifetime(); }

    void Load(const std::string& profileID);
    void OnProfile(const QuobGetProfileResult& result);
    void LoadFriendPart();
    void OnFriendship(const QuobCheckFriendshipResult& result);

    std::string profileID_;
    std::string clanID_;     ///< The other player's.
    Tracked friendAnswers_;  ///< Owns the friendship checks and actions for `profileID_`.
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
