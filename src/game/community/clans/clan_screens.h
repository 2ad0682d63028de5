#pragma once

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/chat/chat_view.h"
#include "game/community/clans/clan_avatar.h"
#include "game/community/clans/clan_avatar_selector.h"
#include "game/community/clans/clan_window.h"
#include "game/community/tasks/base_task_ui.h"

namespace vq {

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
    Ref<Button> CreateButton;      ///< Not interactable while the clan is being made.
    COMPONENT(CreateClanForm, NameInput, DescriptionInput, AvatarSelector, VisibilityToggle, CreateButton);

    void Show() override;
    void CreateClan();
    OPERATIONS(CreateClan);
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

/// A member: role, name, level and online mark, with Role and Kick on every row but the player's own.
class ClanMemberUI : public Component, public IScrollableItem<ClanMember> {
public:
    Ref<Text> DisplayName, ClanRole, Level;
    Ref<SceneObject> KickBtn, ChangeRoleBtn;
    Ref<AvatarDrawer> Avatar;
    std::string LevelTitle = "Level ";  ///< Before the member's level.
    COMPONENT(ClanMemberUI, DisplayName, ClanRole, Level, KickBtn, ChangeRoleBtn, Avatar, LevelTitle);

    void Display(const ClanMember& member) override;
    void ChangeRole();
    void Kick();
    OPERATIONS(ChangeRole, Kick);

private:
    void OnDisable() override { member_.ProfileID.clear(); }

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

/// What the role popup opens with. Either action may be empty.
struct ChangeRolePopupRequest {
    std::string CurrentRoleID;
    std::vector<ClanRoleInfo> Roles;
    Callback<const std::string&> SelectAction;  ///< Takes the chosen role's id.
    Callback<> CancelAction;
};

/// Picks a member's role from a dropdown of the clan's roles, starting at the member's own. Saving sends the role
/// shown, changed or not.
class ChangeRolePopup : public Component {
public:
    Ref<Dropdown> RoleDropdown;
    COMPONENT(ChangeRolePopup, RoleDropdown);
    OPERATIONS(SaveHandler, NoHandler);

    static void Show(const ChangeRolePopupRequest& request);
    void Setup(const ChangeRolePopupRequest& request);
    void SaveHandler();
    void NoHandler();
    /// Forgets both actions.
    void Clear();

private:
    std::vector<ClanRoleInfo> roles_;
    Callback<const std::string&> selectAction_;
    Callback<> cancelAction_;
};

/// The clan's profile: name, members, description, open or not, avatar, and experience on its bar. The name and the
/// description are edited in a popup; the avatar on a panel of its own, which takes the place of the profile's until it
/// is saved or given up.
class ClanMetaScreen : public ClanScreenBase {
public:
    Ref<SceneObject> InfoPanel, EditAvatarPanel;
    Ref<Text> DisplayName, Members, Description, Level;
    Ref<Text> Expirience;  ///< "350/500": the clan's experience and where the next level begins.
    Ref<Slider> ExpSlider;
    Ref<ClanAvatarDrawer> Avatar;
    Ref<Toggle> IsOpen;  ///< On for an open clan.
    Ref<ClanAvatarSelector> AvatarSelector;
    COMPONENT(ClanMetaScreen, InfoPanel, EditAvatarPanel, DisplayName, Members, Description, Level, Expirience,
              ExpSlider, Avatar, IsOpen, AvatarSelector);

    void Show() override;
    void EditDisplayNameHandler();
    void EditDescriptionHandler();
    void EditAvatarHandler();
    void SaveAvatarHandler();
    void CancelAvatarHandler();
    /// The player switched `IsOpen`.
    void OnVisibilityChange(bool isOn);
    OPERATIONS(EditDisplayNameHandler, EditDescriptionHandler, EditAvatarHandler, SaveAvatarHandler,
               CancelAvatarHandler);

    /// The clan as last shown, with what has been saved since.
    const std::optional<ClanFullInfo>& ClanInfo() const { return info_; }

private:
    void OnCreate() override;
    void Display(const ClanFullInfo& info);
    /// The edit-text popup for the clan's name or description. What is saved shows at once, and the kept info takes it
    /// once the server has; a refusal puts back what was shown before.
    void EditText(std::string title, std::string ClanFullInfo::*field, const Ref<Text>& label);

    std::optional<ClanFullInfo> info_;
};

class ClanChat : public ClanScreenBase {
public:
    Ref<ChatView> View;
    COMPONENT(ClanChat, View);

    void Show() override;
    void Hide() override;
};

class ClanTasksScroller : public PreloadScroller<QuobClanTask> {
public:
    COMPONENT(ClanTasksScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

/// One of the clan's tasks. Its reward is not collected here: each member who added to it is paid when it completes.
class ClanTaskSlotUI : public BaseTaskUI, public IScrollableItem<QuobClanTask> {
public:
    COMPONENT(ClanTaskSlotUI);

    void Display(const QuobClanTask& task) override;
    void OnAddPoint() override;
    /// The reward popup with what each member gets.
    void ShowProfileReward();
    OPERATIONS(OnAddPoint, ShowProfileReward);

protected:
    std::string LockText() const override { return TaskTexts::TaskLock(Task().LockLevel, Task().LevelFilter); }
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }

private:
    RewardObject profileReward_;
};

class ClanTasksScreen : public ClanScreenBase {
public:
    Ref<ClanTasksScroller> Scroller;
    Ref<Text> ResetDateTitle;
    COMPONENT(ClanTasksScreen, Scroller, ResetDateTitle);

    void Show() override;
    /// Starts the clan's tasks anew, if the player's role allows it.
    void ResetTasksHandler();
    OPERATIONS(ResetTasksHandler);

private:
    void OnFrame() override;
    void OnTasks(const struct QuobGetTasksForClanResult& result);

    std::optional<Date> resetDate_;
};

}  // namespace vq
