#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/chat/chat_view.h"
#include "game/community/clans/clan_avatar.h"
#include "game/community/clans/clan_avatar_selector.h"
#include "game/community/clans/clan_window.h"

namespace vq {

struct QuobInventoryItem;

/// A clan's card: name, members, level, description and avatar, with Join for an open clan and Request for one that
/// takes members by request, unless it is the player's own.
class ClanInfoForm : public Component {
public:
    Ref<Text> DisplayName, Members, Level, Description;
    Ref<SceneObject> RequestButton, JoinButton;
    Ref<ClanAvatarDrawer> Avatar;
    COMPONENT(ClanInfoForm, DisplayName, Members, Level, Description, RequestButton, JoinButton, Avatar);

    /// After a successful join.
    Event<> OnJoin;

    void Display(const ClanEntity& clanEntity);
    /// As a popup over whatever is open, loading the clan first.
    static void ShowClanInfo(const std::string& clanID);

    void JoinHandler();
    void SendJoinRequest();
    OPERATIONS(JoinHandler, SendJoinRequest);

private:
    ClanEntity clanEntity_;
};

class CreateClanForm : public ClanScreenBase {
public:
    Ref<InputField> NameInput, DescriptionInput;
    Ref<ClanAvatarSelector> AvatarSelector;
    Ref<Toggle> VisibilityToggle;  ///< On for an open clan.
    COMPONENT(CreateClanForm, NameInput, DescriptionInput, AvatarSelector, VisibilityToggle);

    void Show() override;
    void CreateClan();
    OPERATIONS(CreateClan);

private:
    bool sending_ = false;
};

class ClanSearchForm : public ClanScreenBase {
public:
    Ref<InputField> SearchInput;
    Ref<ClanInfoForm> ClanInfo;
    COMPONENT(ClanSearchForm, SearchInput, ClanInfo);

    void OnSearch();
    OPERATIONS(OnSearch);

private:
    void OnCreate() override;
    void OnDisable() override;
};

class ClanInvitationsScroller : public PreloadScroller<ClanInvitationInfo> {
public:
    COMPONENT(ClanInvitationsScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// An invitation that the player holds: the clan, when it runs out, Accept and Decline.
class ClanInvationResult : public Component, public IScrollableItem<ClanInvitationInfo> {
public:
    Ref<Text> Name, Expires;
    Ref<ClanAvatarDrawer> Avatar;
    COMPONENT(ClanInvationResult, Name, Expires, Avatar);

    void Display(const ClanInvitationInfo& invitation) override;
    void OnAccept();
    void OnDecline();
    OPERATIONS(OnAccept, OnDecline);

private:
    std::string clanID_;
};

class ProfileInvitations : public ClanScreenBase {
public:
    Ref<ClanInvitationsScroller> Scroller;
    COMPONENT(ProfileInvitations, Scroller);

    void Show() override;
};

class ClanRequestsScroller : public PreloadScroller<ClanRequestInfo> {
public:
    COMPONENT(ClanRequestsScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A player who asks to join: name, when the request runs out, Accept and Decline.
class ClanRequestedUser : public Component, public IScrollableItem<ClanRequestInfo> {
public:
    Ref<Text> DisplayName, Expires;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(ClanRequestedUser, DisplayName, Expires, Avatar);

    void Display(const ClanRequestInfo& request) override;
    void OnAccept();
    void OnDecline();
    OPERATIONS(OnAccept, OnDecline);

private:
    void OnDisable() override { profileID_.clear(); }

    std::string profileID_;
};

class ClanRequests : public ClanScreenBase {
public:
    Ref<ClanRequestsScroller> Scroller;
    COMPONENT(ClanRequests, Scroller);

    void Show() override;
};

class ClanMembersScroller : public PreloadScroller<ClanMember> {
public:
    COMPONENT(ClanMembersScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A member: role, name, level and online mark, with Role and Kick.
class ClanMemberUI : public Component, public IScrollableItem<ClanMember> {
public:
    Ref<Text> DisplayName, Role, Level;
    Ref<AvatarDrawer> Avatar;
    COMPONENT(ClanMemberUI, DisplayName, Role, Level, Avatar);

    void Display(const ClanMember& member) override;
    void ChangeRole();
    void Kick();
    OPERATIONS(ChangeRole, Kick);

private:
    ClanMember member_;
};

class ClanMembers : public ClanScreenBase {
public:
    Ref<ClanMembersScroller> Scroller;
    COMPONENT(ClanMembers, Scroller);

    void Show() override;
    const std::vector<ClanRoleInfo>& Roles() const { return roles_; }

private:
    std::vector<ClanRoleInfo> roles_;
};

/// Picks a member's new role: a button for each of the clan's roles. The row's role is where a second change starts.
class ChangeRolePopup : public Component {
public:
    Ref<Text> Title;
    Ref<SceneObject> Buttons;  ///< Holds a `ChangeRoleOption` for each role, made from its first child.
    COMPONENT(ChangeRolePopup, Title, Buttons);

    static void Show(const ClanMember& member, const std::vector<ClanRoleInfo>& roles,
                     Callback<const std::string&> changed);
    void Choose(const std::string& roleID);

    void Close() { Object().SetActive(false); }
    OPERATIONS(Close);

private:
    void Load(const ClanMember& member, const std::vector<ClanRoleInfo>& roles, Callback<const std::string&> changed);

    Callback<const std::string&> changed_;
};

/// One role's button in the popup.
class ChangeRoleOption : public Component {
public:
    std::string RoleID;
    COMPONENT(ChangeRoleOption, RoleID);

    void Pick();
    OPERATIONS(Pick);
};

/// The clan's profile: name, description, open or not, avatar, and experience on its bar. The avatar is changed on a
/// panel of its own, which takes the place of the profile's until it is saved or given up.
class ClanMetaScreen : public ClanScreenBase {
public:
    Ref<SceneObject> InfoPanel, EditAvatarPanel;
    Ref<InputField> NameInput, DescriptionInput;
    Ref<Toggle> OpenToggle;
    Ref<ClanAvatarDrawer> Avatar;
    Ref<ClanAvatarSelector> AvatarSelector;
    Ref<Text> Level, Experience;
    Ref<Slider> ExperienceBar;
    COMPONENT(ClanMetaScreen, InfoPanel, EditAvatarPanel, NameInput, DescriptionInput, OpenToggle, Avatar,
              AvatarSelector, Level, Experience, ExperienceBar);

    void Show() override;
    void SaveName();
    void SaveDescription();
    void SaveVisibility();
    void EditAvatarHandler();
    void SaveAvatarHandler();
    void CancelAvatarHandler();
    OPERATIONS(SaveName, SaveDescription, SaveVisibility, EditAvatarHandler, SaveAvatarHandler, CancelAvatarHandler);

private:
    void OnInfo(const struct QuobGetClanFullInfoResult& result);

    std::optional<ClanFullInfo> info_;
};

class ClanChat : public ClanScreenBase {
public:
    Ref<ChatView> View;
    COMPONENT(ClanChat, View);

    void Show() override;
    void Hide() override;
};

class ClanItemsScroller : public PreloadScroller<std::shared_ptr<QuobInventoryItem>> {
public:
    COMPONENT(ClanItemsScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// An item of the clan's or the player's, to move to the other.
class ClanItemUI : public Component, public IScrollableItem<std::shared_ptr<QuobInventoryItem>> {
public:
    Ref<Text> Name;
    Ref<Image> Icon;
    bool InClan = false;
    COMPONENT(ClanItemUI, Name, Icon, InClan);

    void Display(const std::shared_ptr<QuobInventoryItem>& item) override;
    void Move();
    OPERATIONS(Move);

private:
    std::string instanceID_;
};

class ClanInventoryScreen : public ClanScreenBase {
public:
    Ref<ClanItemsScroller> ClanItems, PlayerItems;
    COMPONENT(ClanInventoryScreen, ClanItems, PlayerItems);

    void Show() override;

private:
    void Spawn(const Ref<ClanItemsScroller>& list, std::vector<std::shared_ptr<QuobInventoryItem>> items);
};

class ClanTasksScroller : public PreloadScroller<QuobClanTask> {
public:
    COMPONENT(ClanTasksScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// A task of the clan's: its title, what it asks, how far the clan has come, and + for a point.
class ClanTaskUI : public Component, public IScrollableItem<QuobClanTask> {
public:
    Ref<Text> Title, Description, Progress;
    Ref<Slider> Bar;
    Ref<SceneObject> AddButton;
    Ref<vq::Image> IconImage;  ///< The task's picture from `TasksIcons`, by the clans' pool and the task.
    COMPONENT(ClanTaskUI, Title, Description, Progress, Bar, AddButton, IconImage);

    void Display(const QuobClanTask& task) override;
    void AddPoint();
    OPERATIONS(AddPoint);

private:
    std::string taskID_;
};

class ClanTasksScreen : public ClanScreenBase {
public:
    Ref<ClanTasksScroller> Scroller;
    Ref<Text> Countdown;
    COMPONENT(ClanTasksScreen, Scroller, Countdown);

    void Show() override;

private:
    void OnFrame() override;

    std::optional<Date> resetDate_;
};

}  // namespace vq
