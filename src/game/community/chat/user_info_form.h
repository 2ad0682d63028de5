#pragma once

#include "engine/ui/text.h"
#include "game/accounts/profile/profile_models.h"

namespace vq {

class AvatarDrawer;
class SharedFriendsLoader;
struct QuobCheckFriendshipResult;

/// Another player's card: name, level and experience, clan, avatar with the online mark and when they were last
/// seen, the friends that both have, the friend button that fits, and Message, which opens the private chat with them.
class UserInfoForm : public Component {
public:
    Ref<Text> DisplayName, Notification, Level, Exp, Clan;  ///< `Notification` says when they were last seen.
    Ref<SceneObject> AddToFriendBtn, RemoveFriendBtn, DeclineFriendBtn;
    Ref<SceneObject> InviteToClanBtn, ViewClanBtn;
    Ref<vq::AvatarDrawer> AvatarDrawer;
    Ref<SharedFriendsLoader> FriendsLoader;
    COMPONENT(UserInfoForm, DisplayName, Notification, Level, Exp, Clan, AddToFriendBtn, RemoveFriendBtn,
              DeclineFriendBtn, InviteToClanBtn, ViewClanBtn, AvatarDrawer, FriendsLoader);

    /// Reads the profile, then opens the card with it; a failed read shows the error instead. Nothing is asked for
    /// the signed-in player's own profile or an empty id. An answer that comes late still opens the card.
    static void Show(const std::string& profileID);
    /// Overwrites everything that the card showed before.
    void Display(const QuobGetProfileResult& result);
    const std::string& ProfileID() const { return profileID_; }
    const std::optional<QuobGetProfileResult>& CurrentInfo() const { return currentInfo_; }

    /// Hides the friend buttons until the server says which one fits.
    void CheckFriendsExist();
    void SendFriendsRequest();
    void RemoveFriend();
    void DeclineFriendRequest();
    /// Invite shows whenever the signed-in player is in a clan; the server decides whether the other may join.
    void CheckClanInvite();
    void InviteToClan();
    void ShowClanInfo();
    void SendDirectMessage();
    void Close() { Object().SetActive(false); }
    OPERATIONS(SendFriendsRequest, RemoveFriend, DeclineFriendRequest, InviteToClan, ShowClanInfo, SendDirectMessage,
               Close);

private:
    void OnDisable() override { friendAnswers_.EndLifetime(); }
    void OnFriendship(const QuobCheckFriendshipResult& result);

    std::optional<QuobGetProfileResult> currentInfo_;
    std::string profileID_;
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
