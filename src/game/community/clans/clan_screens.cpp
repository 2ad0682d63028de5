/*
 * Drives the clan screens, from the clan card, creation and search to members, settings, chat and
 * tasks. A screen that lists something asks the clan module when it is shown, and the answer,
 * routed through `Ask`, spawns the rows; a row keeps the id or the record that its own requests
 * need. Member rows look up to `ClanMembers` for the roles and open `ChangeRolePopup`, which hands
 * the chosen role's id back through a callback. The settings screen keeps the clan in `info_`, and
 * its text and avatar editors do nothing until that is filled.
 */
#include "game/community/clans/clan_screens.h"

#include "engine/device/device.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_view.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/community_prefabs.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"

namespace vq {
namespace {

IClan& Clan() {
    return QuobModule::Get<IClan>();
}

const ClanPrefabs& Prefabs() {
    return QuobScriptable::Get<ClanPrefabs>();
}

const std::string& PlayerClan() {
    return QuobModule::Get<QuobProfileModule>().ClanID();
}

void Tell(std::string title, std::string body, Callback<> onOk = {}) {
    PopupViewer::ShowSimplePopup({std::move(title), std::move(body), std::move(onOk)});
}

// An error without details still gives the player a message.
void TellError(const std::optional<QuobError>& error) {
    Tell("Error", error ? error->Message : "Something went wrong");
}

/// "03/07/2025 9:05", on the device's clock.
std::string LocalExpiry(Date expires) {
    using namespace std::chrono;
    // The offset is added before the cut into days, so the date turns at local midnight: 23:30 on
    // the 6th with an offset of two hours becomes the 7th, "1:30". Seconds are cut off, not
    // rounded.
    const auto local = floor<minutes>(expires + Device::ZoneOffset());
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    return fmt::format("{:02}/{:02}/{:04} {}:{:02}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       time.hours().count(), time.minutes().count());
}

// An object that is not set is skipped, so a layout may leave out a button or a panel.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Draws the clan and keeps a copy, whose id the two join handlers send. At most one of the buttons
// shows: joining for an open clan, asking for one by request, and neither for the player's own.
// Only `DisplayName` has to be set; the other widgets may be missing.
void ClanInfoForm::Display(const ClanEntity& clanEntity) {
    clanEntity_ = clanEntity;
    DisplayName->SetLiteral(clanEntity.DisplayName);
    if (Description) Description->SetLiteral(clanEntity.Description);
    if (Members) Members->SetLiteral(std::to_string(clanEntity.MembersCount));
    // A clan without level info, or whose info has no level, shows 0.
    if (Level) Level->SetLiteral(std::to_string(clanEntity.LevelInfo ? clanEntity.LevelInfo->Level.value_or(0) : 0));
    const bool own = clanEntity.ClanID == PlayerClan();
    SetActive(RequestButton, !own && clanEntity.Visibility == ClanVisibility::BY_REQUEST);
    SetActive(JoinButton, !own && clanEntity.Visibility == ClanVisibility::OPEN);
    if (Avatar) Avatar->Load(clanEntity.Avatar);
}

void ClanInfoForm::ShowClanInfo(const std::string& clanID) {
    if (clanID.empty()) return;
    // The card opens only once the clan has come; a clan that cannot be read opens nothing.
    const auto show = [](const QuobGetClanEntityResult& result) {
        if (!result.IsSuccess) return;
        SceneObject& popup = UIView::ShowWindow(QuobScriptable::Get<PopupPrefabs>().ClanInfoForm);
        ClanInfoForm& form = *popup.GetInChildren<ClanInfoForm>();
        form.ShowAnew();
        form.Display(result.ClanEntity);
    };
    // The callback goes in without `Ask`: it captures nothing, so no component has to be there
    // still when the answer comes.
    Clan().GetClanEntity(clanID, QuobClanConstraints::Full(), show);
}

// On success the button goes, and `OnJoin` tells whoever holds the card; the search form uses it
// to go back. A failure leaves the button for another try.
void ClanInfoForm::JoinHandler() {
    const auto joined = [this](const QuobJoinToClanResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        SetActive(JoinButton, false);
        Tell("Success", "You have successfully join the clan");
        OnJoin.Raise();
    };
    // `OnFailure::Handle` brings failures to the callback too, so it has to test `IsSuccess`
    // before anything else.
    Clan().JoinToClan(clanEntity_.ClanID, Ask(this, joined, LateAnswer::Take, OnFailure::Handle));
}

// A success hides the button until the next `Display`; a failure leaves it, so the player can ask
// again.
void ClanInfoForm::SendJoinRequest() {
    const auto sent = [this](const QuobBaseResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        SetActive(RequestButton, false);
        Tell("Success", "Request sent to clan. Waiting for accept");
    };
    Clan().SendJoinRequest(clanEntity_.ClanID, Ask(this, sent, LateAnswer::Take, OnFailure::Handle));
}

// Opens with the button live, whatever state the last visit left it in, and with the avatar editor
// on a blank avatar.
void CreateClanForm::Show() {
    ClanScreenBase::Show();
    CreateButton->SetInteractable(true);
    if (AvatarSelector) AvatarSelector->Load({});
}

void CreateClanForm::CreateClan() {
    // The button goes dead when a request leaves, and a call while it is dead sends nothing, so a
    // double tap does not ask for two clans.
    if (!CreateButton->IsInteractable()) return;
    if (NameInput->GetText().empty() || DescriptionInput->GetText().empty()) return Tell("Error", "Invalid inputs");
    // Without a `VisibilityToggle` the clan takes members by request.
    QuobCreateClanRequest request{
        .DisplayName = NameInput->GetText(),
        .Description = DescriptionInput->GetText(),
        .Visibility = VisibilityToggle && VisibilityToggle->IsOn() ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST};
    if (AvatarSelector) request.AvatarInfo = AvatarSelector->GetAvatarInfo();
    CreateButton->SetInteractable(false);
    const auto created = [this](const QuobCreateClanResult& result) {
        // Comes before the check, so that the player can correct the inputs and try again after a
        // failure.
        CreateButton->SetInteractable(true);
        if (!result.IsSuccess) return TellError(result.Error);
        // The form stays behind the message; going back is the action of the popup's OK.
        Tell("Success", "Congratulations! You have successfully created a clan", {this, &CreateClanForm::BackHandler});
    };
    Clan().CreateClan(request, Ask(this, created, LateAnswer::Take, OnFailure::Handle));
}

void ClanSearchForm::OnCreate() {
    // Joining from the form's own card also leaves the search.
    if (ClanInfo) ClanInfo->OnJoin.Add(this, [this] { BackHandler(); });
}

void ClanSearchForm::OnDisable() {
    // Cleared on the way out, so that the next visit starts with an empty field.
    if (SearchInput) SearchInput->SetText("");
}

// An empty name sends nothing. The clan found is drawn in the form's own card, not in a new window
// as `ShowClanInfo` does.
void ClanSearchForm::OnSearch() {
    const std::string name = SearchInput->GetText();
    if (name.empty()) return;
    const auto found = [this](const QuobGetClanEntityResult& result) {
        if (!ClanInfo) return;
        ClanInfo->Object().SetActive(true);
        ClanInfo->Display(result.ClanEntity);
    };
    Clan().SearchClanByName(name, Ask(this, found));
}

// Keeps the clan's id, which both accepting and declining send.
void ClanInvationResult::Display(const ClanInvitationInfo& invitation) {
    clanID_ = invitation.ClanID;
    Name->SetLiteral(invitation.ClanEntity.DisplayName);
    Expires->SetLiteral(LocalExpiry(invitation.Expires));
    if (Avatar) Avatar->Load(invitation.ClanID, invitation.ClanEntity.Avatar);
}

void ClanInvationResult::OnAccept() {
    const auto accepted = [this](const QuobJoinToClanResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        Object().SetActive(false);
        // The way back is through the screen that the row sits in. A row with no such screen above
        // it still tells of the success, and OK then has nothing more to do.
        ClanScreenBase* screen = Object().GetInParents<ClanScreenBase>();
        Tell("Success", "You have successfully join the clan",
             screen ? Callback<>{screen, &ClanScreenBase::BackHandler} : Callback<>{});
    };
    Clan().AcceptInvite(clanID_, Ask(this, accepted, LateAnswer::Take, OnFailure::Handle));
}

// The row hides once the answer has come, without a message.
void ClanInvationResult::OnDecline() {
    Clan().DeclineInvite(clanID_, Ask(
                                      this, [this] { Object().SetActive(false); }, LateAnswer::Take));
}

void ProfileInvitations::Show() {
    ClanScreenBase::Show();
    // The old rows go before the request, so that invitations from the last visit cannot be tapped
    // while the answer is on its way.
    Scroller->HideAll();
    ShowAnew();
    const auto show = [this](const QuobGetProfileInvationsResult& result) {
        Scroller->Spawn(Prefabs().ClanInviteResult, result.Invites);
    };
    Clan().GetProfileInvitations(QuobClanConstraints::Default(), Ask(this, show));
}

// Keeps the profile's id, which names the request when the player accepts or declines it.
void ClanRequestedUser::Display(const ClanRequestInfo& request) {
    profileID_ = request.ProfileID;
    DisplayName->SetLiteral(request.ProfileEntity.DisplayName);
    Expires->SetLiteral(LocalExpiry(request.Expires));
    if (Avatar) {
        Avatar->LoadProfileAvatar(request.ProfileID, request.ProfileEntity.Avatar);
        Avatar->SetClickable(request.ProfileID);
        Avatar->DrawOnlineStatus(request.ProfileEntity.OnlineStatus);
    }
}

// Accepting and declining both end by hiding this row alone; the list is read again only at the
// screen's next `Show`.
void ClanRequestedUser::OnAccept() {
    Clan().AcceptProfileJoinRequest(profileID_, Ask(
                                                    this, [this] { Object().SetActive(false); }, LateAnswer::Take));
}

void ClanRequestedUser::OnDecline() {
    Clan().DeclineProfileJoinRequest(profileID_, Ask(
                                                     this, [this] { Object().SetActive(false); }, LateAnswer::Take));
}

void ClanRequests::Show() {
    ClanScreenBase::Show();
    // Hidden before asking, so that requests already dealt with do not show until the new list
    // comes.
    Scroller->HideAll();
    ShowAnew();
    const auto show = [this](const QuobGetClanJoinRequestListResult& result) {
        Scroller->Spawn(Prefabs().ClanRequestedUser, result.RequestList);
    };
    Clan().GetClanJoinRequestsList(QuobProfileConstraints::Default(), Ask(this, show));
}

// Keeps a copy of the member for the later requests. The player's own row offers neither kicking
// nor a change of role.
void ClanMemberUI::Display(const ClanMember& member) {
    member_ = member;
    const bool own = member.ProfileID == QuobModule::Get<QuobProfileModule>().ProfileID();
    SetActive(KickBtn, !own);
    SetActive(ChangeRoleBtn, !own);
    DisplayName->SetLiteral(member.ProfileEntity.DisplayName);
    ClanRole->SetLiteral(member.RoleName);
    // A profile without a level counts as 0.
    const int level = member.ProfileEntity.Level ? member.ProfileEntity.Level->Level.value_or(0) : 0;
    if (Level) Level->SetLiteral(LevelTitle + std::to_string(level));
    if (Avatar) {
        Avatar->LoadProfileAvatar(member.ProfileID, member.ProfileEntity.Avatar);
        Avatar->SetClickable(member.ProfileID);
        Avatar->DrawOnlineStatus(member.ProfileEntity.OnlineStatus);
    }
}

// The roles to choose from belong to the screen, which gets them along with the members, so a row
// outside `ClanMembers` does nothing. The popup calls `change` with the id that was picked; the
// row then takes the role that the answer names, not the one that was asked for.
void ClanMemberUI::ChangeRole() {
    const ClanMembers* screen = Object().GetInParents<ClanMembers>();
    if (!screen) return;
    const auto change = [this](const std::string& roleID) {
        const auto changed = [this](const QuobChangeRoleResult& result) {
            // The kept copy changes too, so that the popup opens on the new role the next time.
            member_.RoleID = result.NewRole.RoleID;
            member_.RoleName = result.NewRole.DisplayName;
            ClanRole->SetLiteral(member_.RoleName);
        };
        Clan().ChangeMemberRole(member_.ProfileID, roleID, Ask(this, changed, LateAnswer::Take));
    };
    ChangeRolePopup::Show({member_.RoleID, screen->Roles(), {this, change}});
}

// Nothing is sent before the player's yes. The row then hides when the answer comes, and the rest
// of the list stays as it is.
void ClanMemberUI::Kick() {
    PopupViewer::ShowYesNoPopup({"Warning",
                                 "Are you sure you want to remove this member?",
                                 {this, [this] {
                                      Clan().KickClanMember(
                                          member_.ProfileID,
                                          Ask(
                                              this, [this] { Object().SetActive(false); }, LateAnswer::Take));
                                  }}});
}

void ClanMembers::Show() {
    ClanScreenBase::Show();
    Scroller->HideAll();
    ShowAnew();
    // A list that cannot be read stays empty, with no popup.
    const auto show = [this](const QuobGetClanMembersResult& result) {
        if (!result.IsSuccess) return;
        // Kept for the rows, whose `ChangeRole` asks this screen for them.
        roles_ = result.AvailableRoles;
        Scroller->Spawn(Prefabs().ClanMember, result.Members);
    };
    Clan().GetClanMemberships(PlayerClan(), QuobProfileConstraints::Default(),
                              Ask(this, show, LateAnswer::Ignore, OnFailure::Handle));
}

void ChangeRolePopup::Show(const ChangeRolePopupRequest& request) {
    UIView::Show<ChangeRolePopup>(QuobScriptable::Get<PopupPrefabs>().ChangeRolePopup).Setup(request);
}

// Drops the last request's actions and takes over the new one. The options stand in the order of
// `roles_`, so an option's position is its role's index; `SaveHandler` relies on this.
void ChangeRolePopup::Setup(const ChangeRolePopupRequest& request) {
    Clear();
    roles_ = request.Roles;
    selectAction_ = request.SelectAction;
    cancelAction_ = request.CancelAction;
    std::vector<std::string> names;
    for (const ClanRoleInfo& role : roles_) names.push_back(role.DisplayName);
    RoleDropdown->SetOptions(std::move(names));
    // With roles A, B and C, a current id of B selects 1, while an id that is not in the list
    // selects 0. The value is set silently, since the player has picked nothing yet.
    const auto current = std::ranges::find(roles_, request.CurrentRoleID, &ClanRoleInfo::RoleID);
    RoleDropdown->SetValueSilently(current == roles_.end() ? 0 : int(current - roles_.begin()));
}

void ChangeRolePopup::SaveHandler() {
    // A copy, since the action may set this very popup up again.
    const Callback<const std::string&> select = selectAction_;
    const int index = RoleDropdown->Value();
    // With no roles, index 0 is already past the end: the id stays empty, no action is called, and
    // the popup just closes.
    const std::string roleID = index < std::ssize(roles_) ? roles_[index].RoleID : "";
    if (!roleID.empty()) select(roleID);
    Object().SetActive(false);
}

void ChangeRolePopup::NoHandler() {
    // Copied for the same reason as in `SaveHandler`.
    const Callback<> cancel = cancelAction_;
    cancel();
    Object().SetActive(false);
}

// Without this, a request that leaves out its cancel action would inherit the one from the request
// before.
void ChangeRolePopup::Clear() {
    selectAction_ = {};
    cancelAction_ = {};
}

void ClanMetaScreen::OnCreate() {
    // A flip of the toggle is sent at once, with no save button. Code that only shows a state has
    // to set the toggle silently, or it would send a request.
    if (IsOpen) IsOpen->onChanged.Add(this, &ClanMetaScreen::OnVisibilityChange);
}

void ClanMetaScreen::Show() {
    ClanScreenBase::Show();
    // Both panels stay hidden until the clan has come, which also drops an avatar edit left open
    // on the last visit.
    SetActive(InfoPanel, false);
    SetActive(EditAvatarPanel, false);
    ShowAnew();
    const auto shown = [this](const QuobGetClanFullInfoResult& result) {
        SetActive(InfoPanel, true);
        Display(result.Info);
    };
    Clan().GetClanFullInformation(PlayerClan(), Ask(this, shown));
}

// Keeps the info as the last state known from the server: the editors start from it and change it
// only after a request has succeeded.
void ClanMetaScreen::Display(const ClanFullInfo& info) {
    info_ = info;
    DisplayName->SetLiteral(info.DisplayName);
    Description->SetLiteral(info.Description);
    Members->SetLiteral(std::to_string(info.MembersCount));
    // Showing the clan is no change of the player's: nothing is sent for it.
    if (IsOpen) IsOpen->SetOnSilently(info.Visibility == ClanVisibility::OPEN);
    const LevelInfo& level = info.LevelInfo;
    if (Level) Level->SetLiteral(std::to_string(level.CurrentLevel));
    if (Expirience) Expirience->SetLiteral(fmt::format("{}/{}", level.CurrentExp, level.NextLevelExp));
    // An empty or reversed range counts as full: bounds of 500 and 500 give 1, while 500 and 800
    // leave the value to `Progress()`.
    if (ExpSlider) ExpSlider->SetValueSilently(level.NextLevelExp <= level.PrevLevelExp ? 1 : level.Progress());
    if (Avatar) Avatar->Load(info.AvatarInfo);
}

// Edits one of the clan's texts, with `field` naming the member of the info. The label takes the
// new text as soon as the player saves, but `info_` only when the server has accepted it; a
// refusal puts the old text back on the label. Before the info has come there is nothing to edit.
void ClanMetaScreen::EditText(std::string title, std::string ClanFullInfo::*field, const Ref<Text>& label) {
    if (!info_) return;
    const auto save = [this, field, label](const std::string& edited) {
        // Read when the player saves, not when the popup opens, so a refusal goes back to what the
        // info held at that moment.
        const std::string before = (*info_).*field;
        if (label) label->SetLiteral(edited);
        const auto saved = [this, field, label, edited, before](const QuobBaseResult& result) {
            if (!result.IsSuccess) {
                if (label) label->SetLiteral(before);
                return PopupViewer::ShowFabError(result.Error);
            }
            if (info_) (*info_).*field = edited;
        };
        const auto answer = Ask(this, saved, LateAnswer::Take, OnFailure::Handle);
        // A field other than the name is sent as the description, so a third text would need a
        // branch of its own.
        if (field == &ClanFullInfo::DisplayName) {
            Clan().UpdateClanDisplayName(edited, answer);
        } else {
            Clan().UpdateClanDescription(edited, answer);
        }
    };
    PopupViewer::ShowEditTextPopup({std::move(title), (*info_).*field, {this, save}});
}

void ClanMetaScreen::EditDisplayNameHandler() {
    EditText("Edit Name", &ClanFullInfo::DisplayName, DisplayName);
}

void ClanMetaScreen::EditDescriptionHandler() {
    EditText("Edit Description", &ClanFullInfo::Description, Description);
}

// Sends the toggle's new state; `info_` follows only on success.
void ClanMetaScreen::OnVisibilityChange(bool isOn) {
    const ClanVisibility visibility = isOn ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST;
    const auto changed = [this, isOn, visibility](const QuobBaseResult& result) {
        if (!result.IsSuccess) {
            // The toggle has already moved, so a refusal has to move it back: a failed switch to
            // on returns it to off. Done silently, since the event would otherwise send another
            // request.
            if (IsOpen) IsOpen->SetOnSilently(!isOn);
            return PopupViewer::ShowFabError(result.Error);
        }
        if (info_) info_->Visibility = visibility;
    };
    Clan().UpdateClanVisibility(visibility, Ask(this, changed, LateAnswer::Take, OnFailure::Handle));
}

// Swaps the info panel for the editor, which starts from the kept avatar, so nothing opens before
// the info has come.
void ClanMetaScreen::EditAvatarHandler() {
    if (!info_) return;
    SetActive(InfoPanel, false);
    SetActive(EditAvatarPanel, true);
    if (AvatarSelector) AvatarSelector->Load(info_->AvatarInfo);
}

// Only swaps the panels. What was changed in the editor needs no undoing, since the next
// `EditAvatarHandler` loads the kept avatar over it.
void ClanMetaScreen::CancelAvatarHandler() {
    SetActive(EditAvatarPanel, false);
    SetActive(InfoPanel, true);
}

void ClanMetaScreen::SaveAvatarHandler() {
    // The info panel returns at once, without waiting for the server, and shows the old avatar
    // until the new one is accepted.
    CancelAvatarHandler();
    if (!AvatarSelector) return;
    // The editor works on a copy: the kept info and the drawer take it only once the server has.
    const ClanAvatarInfo edited = AvatarSelector->GetAvatarInfo();
    const auto saved = [this, edited](const QuobBaseResult& result) {
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        if (info_) info_->AvatarInfo = edited;
        if (Avatar) Avatar->Load(edited);
    };
    // Unlike the text edits, this ignores a late answer; the next `Show` reads the avatar again
    // with the rest of the clan.
    Clan().UpdateClanAvatar(edited, Ask(this, saved, LateAnswer::Ignore, OnFailure::Handle));
}

void ClanChat::Show() {
    ClanScreenBase::Show();
    // A view that is still inited keeps its chat, so a second `Show` does not set it up twice.
    // `Hide` disposes of the view, and the chat is looked up by the player's clan at the time of
    // the `Init`.
    if (View && !View->IsInited()) View->Init(QuobModule::Get<QuobChatModule>().GetOrCreateGroupChatByID(PlayerClan()));
}

void ClanChat::Hide() {
    if (View) View->Dispose();
    ClanScreenBase::Hide();
}

void ClanTaskSlotUI::Display(const QuobClanTask& task) {
    // Kept here for `ShowProfileReward`, which opens later on the player's tap.
    profileReward_ = task.ProfileReward;
    // The base draws first, so that the button states set below are the ones that last.
    BaseTaskUI::Display(task);
    // With no reward to collect, a completed task shows that it is done.
    if (CompleteBtn) CompleteBtn->SetActive(task.IsComplete() && task.IsAvailable());
    if (RewardBt) RewardBt->SetActive(false);
}

// The answer carries the changed task, so this row redraws itself without the whole list being
// read again.
void ClanTaskSlotUI::OnAddPoint() {
    const auto added = [this](const QuobModifyClanTaskPointsResult& result) { Display(result.Task); };
    Clan().AddTaskPoint(Task().ID, Ask(this, added, LateAnswer::Take));
}

void ClanTaskSlotUI::ShowProfileReward() {
    PopupViewer::ShowRewardPopup(profileReward_);
}

void ClanTasksScreen::Show() {
    ClanScreenBase::Show();
    ShowAnew();
    // `OnFrame` writes nothing without a date, so the title stays blank until the new list
    // arrives, with no countdown left from the last visit.
    resetDate_.reset();
    ResetDateTitle->SetLiteral("");
    Clan().GetTasksForClan(Ask(this, &ClanTasksScreen::OnTasks));
}

// A reset answers with the same kind of result as a read, so the new list and date take the same
// path.
void ClanTasksScreen::ResetTasksHandler() {
    Clan().ResetTasksForClan(Ask(this, &ClanTasksScreen::OnTasks));
}

void ClanTasksScreen::OnTasks(const QuobGetTasksForClanResult& result) {
    // Hidden here and not only on `Show`, because a reset replaces the list while the screen stays
    // open.
    Scroller->HideAll();
    resetDate_ = result.ResetDate;
    Scroller->Spawn(Prefabs().ClanTask, result.Tasks);
}

// Writes the countdown anew each frame once a date is known. With a reset at 10:00 and the clock
// at 10:05, the later of the two, 10:05, is passed on.
void ClanTasksScreen::OnFrame() {
    if (!resetDate_ || !ResetDateTitle) return;
    // Past its time it stays at nought until the list is read again.
    ResetDateTitle->SetLiteral(TasksTXTHandler::GetNextResetUTCDateNotification(std::max(*resetDate_, Device::Now())));
}

}  // namespace vq
