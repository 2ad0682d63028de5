#pragma once

#include "engine/ui/text.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/backend/ui/widgets/base_tab.h"
#include "protocol/accounts/profile_entity.h"

namespace vq {

class PrivateMessageView;
struct QuobGetFriendsResult;

enum class FriendsTabTitle { FRIENDS, REQUESTED, ONLINE };

/// A tab of the friends window, titled with its section's name.
class BaseFriendsTab : public BaseTab<std::string> {
public:
    FriendsTabTitle TabTitle = FriendsTabTitle::FRIENDS;
    COMPONENT(BaseFriendsTab, TabTitle);

    FriendsTabTitle GetTitle() const { return TabTitle; }

private:
    void OnSceneStart() override;
};

class FriendsListScroller : public PreloadScroller<ProfileEntity> {
public:
    COMPONENT(FriendsListScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A friend: name, avatar with its online mark, and when they were last seen. The row and its avatar open the
/// friend's card, and Message their private chat.
class FriendUI : public Component, public IScrollableItem<ProfileEntity> {
public:
    Ref<Text> DisplayName;
    Ref<Text> Notification;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(FriendUI, DisplayName, Notification, Avatar);

    void Display(const ProfileEntity& profile) override;
    const ProfileEntity& CurrentFriend() const { return currentFriend_; }

    void ShowInfo();
    /// Raises the chat action of the section that holds the row.
    void Message();
    OPERATIONS(ShowInfo, Message);

protected:
    ProfileEntity currentFriend_;
};

/// A player who asks to be a friend, to accept or decline.
class RequestedFriendUI : public FriendUI {
public:
    COMPONENT(RequestedFriendUI);

    void AcceptFriend();
    void DeclineFriend();
    OPERATIONS(AcceptFriend, DeclineFriend);
};

/// A friend shared with another player: name and avatar.
class SharedFriendUI : public Component, public IScrollableItem<ProfileEntity> {
public:
    Ref<Text> DisplayName;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(SharedFriendUI, DisplayName, Avatar);

    void Display(const ProfileEntity& profile) override;
};

/// One tab's list of the friends window.
class FriendsSection : public Component {
public:
    Ref<FriendsListScroller> Scroller;
    COMPONENT(FriendsSection, Scroller);

    virtual FriendsTabTitle TabTitle() const = 0;
    /// Loads and shows the list.
    virtual void Display() = 0;
    /// Hides every row.
    void Clean();
    void Hide() { Object().SetActive(false); }
    void SetChatAction(Callback<const std::string&> action) { selectChatAction_ = std::move(action); }
    void SelectChat(const std::string& profileID) const {
        if (selectChatAction_) selectChatAction_(profileID);
    }

protected:
    Callback<const std::string&> selectChatAction_;
};

/// The player's friends. It reloads when a request is declined anywhere.
class FriendsView : public FriendsSection {
public:
    COMPONENT(FriendsView);

    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::FRIENDS; }
    void Display() override;

protected:
    virtual void OnFriendsGet(const QuobGetFriendsResult& result);

private:
    void OnCreate() override;
};

/// The friends who are online now.
class OnlineFriendsView : public FriendsView {
public:
    COMPONENT(OnlineFriendsView);

    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::ONLINE; }

protected:
    void OnFriendsGet(const QuobGetFriendsResult& result) override;
};

/// The requests that wait for the player. It reloads when one is accepted or declined anywhere.
class RequestedView : public FriendsSection {
public:
    COMPONENT(RequestedView);

    FriendsTabTitle TabTitle() const override { return FriendsTabTitle::REQUESTED; }
    void Display() override;

private:
    void OnCreate() override;
};

/// The friends whom the player shares with another player, as the player card shows them.
class SharedFriendsLoader : public Component {
public:
    Ref<FriendsListScroller> Scroller;
    COMPONENT(SharedFriendsLoader, Scroller);

    void LoadFriends(const std::string& profileID);
};

/// The friends window: a tab a section, and the private chat with a friend in place of the sections. It opens on
/// the tab last chosen, and reloads what it shows each time.
class FriendsWindow : public Component {
public:
    std::vector<Ref<BaseFriendsTab>> AllTabes;  ///< Every tab.
    std::vector<Ref<FriendsSection>> AllView;   ///< Every section.
    FriendsTabTitle CurrentTab = FriendsTabTitle::FRIENDS;
    Ref<SceneObject> ChatPanel;           ///< Holds the private chat and its back button.
    Ref<PrivateMessageView> PrivateChat;  ///< Inside `ChatPanel`.
    Ref<Text> ChatTitle;                  ///< The friend's name over the chat.
    COMPONENT(FriendsWindow, AllTabes, AllView, CurrentTab, ChatPanel, PrivateChat, ChatTitle);

    void OnTabSelected(const std::string& title);
    void OnChatSelected(const std::string& userID);
    /// From the chat back to the tab that was shown.
    void CloseChat() { ShowSection(CurrentTab); }
    void CloseWindow() { Object().SetActive(false); }
    OPERATIONS(CloseChat, CloseWindow);

private:
    void OnCreate() override;
    void OnEnable() override { ShowSection(CurrentTab); }

    void ShowSection(FriendsTabTitle title);
};

}  // namespace vq
