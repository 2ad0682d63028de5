#include "game/community/clans/clan_screens.h"

#include "engine/device/device.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_instance.h"
#include "game/community/chat/chat_view.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/community_prefabs.h"
#include "game/community/profile_tasks/profile_tasks_tables.h"
#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/item_sprites.h"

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

void TellError(const std::optional<QuobError>& error) {
    Tell("Error", error ? error->Message : "Something went wrong");
}

/// "03/07/2025 9:05", on the device's clock.
std::string LocalExpiry(Date expires) {
    using namespace std::chrono;
    const auto local = floor<minutes>(expires + Device::ZoneOffset());
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    return fmt::format("{:02}/{:02}/{:04} {}:{:02}", unsigned(date.month()), unsigned(date.day()), int(date.year()),
                       time.hours().count(), time.minutes().count());
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ClanInfoForm::Display(const ClanEntity& clanEntity) {
    clanEntity_ = clanEntity;
    DisplayName->SetLiteral(clanEntity.DisplayName);
    if (Description) Description->SetLiteral(clanEntity.Description);
    if (Members) Members->SetLiteral(fmt::format("{} members", clanEntity.MembersCount));
    if (Level)
        Level->SetLiteral(fmt::format("Level {}", clanEntity.LevelInfo ? clanEntity.LevelInfo->Level.value_or(0) : 0));
    const bool own = clanEntity.ClanID == PlayerClan();
    SetActive(RequestButton, !own && clanEntity.Visibility == ClanVisibility::BY_REQUEST);
    SetActive(JoinButton, !own && clanEntity.Visibility == ClanVisibility::OPEN);
    if (Avatar) Avatar->Load(clanEntity.Avatar);
}

void ClanInfoForm::ShowClanInfo(const std::string& clanID) {
    SceneObject& popup = UIView::ShowWindow(QuobScriptable::Get<PopupPrefabs>().ClanInfoForm);
    ClanInfoForm& form = *popup.GetInChildren<ClanInfoForm>();
    form.ShowAnew();
    const auto show = [&form](const QuobGetClanEntityResult& result) { form.Display(result.ClanEntity); };
    Clan().GetClanEntity(clanID, QuobClanConstraints::Full(), Ask(&form, show));
}

void ClanInfoForm::JoinHandler() {
    const auto joined = [this](const QuobJoinToClanResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        SetActive(JoinButton, false);
        Tell("Success", "You have successfully join the clan");
        OnJoin.Raise();
    };
    Clan().JoinToClan(clanEntity_.ClanID, Ask(this, joined, LateAnswer::Take, OnFailure::Handle));
}

void ClanInfoForm::SendJoinRequest() {
    const auto sent = [this](const QuobBaseResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        SetActive(RequestButton, false);
        Tell("Success", "Request sent to clan. Waiting for accept");
    };
    Clan().SendJoinRequest(clanEntity_.ClanID, Ask(this, sent, LateAnswer::Take, OnFailure::Handle));
}

void CreateClanForm::Show() {
    ClanScreenBase::Show();
    sending_ = false;
    if (AvatarSelector) AvatarSelector->Load({});
}

void CreateClanForm::CreateClan() {
    if (sending_) return;
    if (NameInput->GetText().empty() || DescriptionInput->GetText().empty()) return Tell("Error", "Invalid inputs");
    QuobCreateClanRequest request{
        .DisplayName = NameInput->GetText(),
        .Description = DescriptionInput->GetText(),
        .Visibility = VisibilityToggle && VisibilityToggle->IsOn() ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST};
    if (AvatarSelector) request.AvatarInfo = AvatarSelector->GetAvatarInfo();
    sending_ = true;
    const auto created = [this](const QuobCreateClanResult& result) {
        sending_ = false;
        if (!result.IsSuccess) return TellError(result.Error);
        Tell("Success", "Congratulations! You have successfully created a clan", {this, &CreateClanForm::BackHandler});
    };
    Clan().CreateClan(request, Ask(this, created, LateAnswer::Take, OnFailure::Handle));
}

void ClanSearchForm::OnCreate() {
    if (ClanInfo) ClanInfo->OnJoin.Add(this, [this] { BackHandler(); });
}

void ClanSearchForm::OnDisable() {
    if (SearchInput) SearchInput->SetText("");
}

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

void ClanInvationResult::Display(const ClanInvitationInfo& invitation) {
    clanID_ = invitation.ClanID;
    Name->SetLiteral(invitation.ClanEntity.DisplayName);
    Expires->SetLiteral("Until " + LocalExpiry(invitation.Expires));
    if (Avatar) Avatar->Load(invitation.ClanID, invitation.ClanEntity.Avatar);
}

void ClanInvationResult::OnAccept() {
    const auto accepted = [this](const QuobJoinToClanResult& result) {
        if (!result.IsSuccess) return TellError(result.Error);
        Object().SetActive(false);
        ClanScreenBase* screen = Object().GetInParents<ClanScreenBase>();
        Tell("Success", "You have successfully join the clan",
             screen ? Callback<>{screen, &ClanScreenBase::BackHandler} : Callback<>{});
    };
    Clan().AcceptInvite(clanID_, Ask(this, accepted, LateAnswer::Take, OnFailure::Handle));
}

void ClanInvationResult::OnDecline() {
    Clan().DeclineInvite(clanID_, Ask(
                                      this, [this] { Object().SetActive(false); }, LateAnswer::Take));
}

void ProfileInvitations::Show() {
    ClanScreenBase::Show();
    Scroller->HideAll();
    ShowAnew();
    const auto show = [this](const QuobGetProfileInvationsResult& result) {
        Scroller->Spawn(Prefabs().ClanInviteResult, result.Invites);
    };
    Clan().GetProfileInvitations(QuobClanConstraints::Default(), Ask(this, show));
}

void ClanRequestedUser::Display(const ClanRequestInfo& request) {
    profileID_ = request.ProfileID;
    DisplayName->SetLiteral(request.ProfileEntity.DisplayName);
    Expires->SetLiteral("Until " + LocalExpiry(request.Expires));
    if (Avatar) {
        Avatar->LoadProfileAvatar(request.ProfileID, request.ProfileEntity.Avatar);
        Avatar->DrawOnlineStatus(request.ProfileEntity.OnlineStatus);
    }
}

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
    Scroller->HideAll();
    ShowAnew();
    const auto show = [this](const QuobGetClanJoinRequestListResult& result) {
        Scroller->Spawn(Prefabs().ClanRequestedUser, result.RequestList);
    };
    Clan().GetClanJoinRequestsList(QuobProfileConstraints::Default(), Ask(this, show));
}

void ClanMemberUI::Display(const ClanMember& member) {
    member_ = member;
    DisplayName->SetLiteral(member.ProfileEntity.DisplayName);
    Role->SetLiteral(member.RoleName);
    const int level = member.ProfileEntity.Level ? member.ProfileEntity.Level->Level.value_or(1) : 1;
    if (Level) Level->SetLiteral(fmt::format("Level {}", level));
    if (Avatar) {
        Avatar->LoadProfileAvatar(member.ProfileID, member.ProfileEntity.Avatar);
        Avatar->DrawOnlineStatus(member.ProfileEntity.OnlineStatus);
    }
}

void ClanMemberUI::ChangeRole() {
    const ClanMembers* screen = Object().GetInParents<ClanMembers>();
    if (!screen) return;
    ChangeRolePopup::Show(member_, screen->Roles(),
                          {this, [this](const std::string& roleID) {
                               const auto changed = [this](const QuobChangeRoleResult& result) {
                                   member_.RoleID = result.NewRole.RoleID;
                                   member_.RoleName = result.NewRole.DisplayName;
                                   Role->SetLiteral(member_.RoleName);
                               };
                               Clan().ChangeMemberRole(member_.ProfileID, roleID, Ask(this, changed, LateAnswer::Take));
                           }});
}

void ClanMemberUI::Kick() {
    PopupViewer::ShowYesNoPopup({"Warning",
                                 fmt::format("Remove {} from the clan?", member_.ProfileEntity.DisplayName),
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
    const auto show = [this](const QuobGetClanMembersResult& result) {
        roles_ = result.AvailableRoles;
        Scroller->Spawn(Prefabs().ClanMember, result.Members);
    };
    Clan().GetClanMemberships(PlayerClan(), QuobProfileConstraints::Default(), Ask(this, show));
}

void ChangeRolePopup::Show(const ClanMember& member, const std::vector<ClanRoleInfo>& roles,
                           Callback<const std::string&> changed) {
    UIView::Show<ChangeRolePopup>(QuobScriptable::Get<PopupPrefabs>().ChangeRolePopup).Load(member, roles, changed);
}

void ChangeRolePopup::Load(const ClanMember& member, const std::vector<ClanRoleInfo>& roles,
                           Callback<const std::string&> changed) {
    changed_ = std::move(changed);
    if (Title) Title->SetLiteral(fmt::format("A new role for {}", member.ProfileEntity.DisplayName));
    if (!Buttons || Buttons->Children().empty()) return;
    SceneObject& first = *Buttons->Children().front();
    while (Buttons->Children().size() < roles.size()) Instantiate(first, Buttons.Get());
    for (size_t i = 0; i < Buttons->Children().size(); ++i) {
        SceneObject& button = *Buttons->Children()[i];
        button.SetActive(i < roles.size());
        if (i >= roles.size()) continue;
        if (auto* label = button.GetInChildren<Text>()) label->SetLiteral(roles[i].DisplayName);
        button.Require<ChangeRoleOption>().RoleID = roles[i].RoleID;
        button.Require<Button>().SetInteractable(roles[i].RoleID != member.RoleID);
    }
}

void ChangeRolePopup::Choose(const std::string& roleID) {
    Close();
    if (changed_) changed_(roleID);
}

void ChangeRoleOption::Pick() {
    if (auto* popup = GetInParents<ChangeRolePopup>()) popup->Choose(RoleID);
}

void ClanMetaScreen::Show() {
    ClanScreenBase::Show();
    SetActive(InfoPanel, false);
    SetActive(EditAvatarPanel, false);
    ShowAnew();
    Clan().GetClanFullInformation(PlayerClan(), Ask(this, &ClanMetaScreen::OnInfo));
}

void ClanMetaScreen::OnInfo(const QuobGetClanFullInfoResult& result) {
    info_ = result.Info;
    SetActive(InfoPanel, true);
    NameInput->SetText(info_->DisplayName);
    DescriptionInput->SetText(info_->Description);
    if (OpenToggle) OpenToggle->SetOnSilently(info_->Visibility == ClanVisibility::OPEN);
    if (Avatar) Avatar->Load(info_->AvatarInfo);
    const LevelInfo& level = info_->LevelInfo;
    if (Level) Level->SetLiteral(fmt::format("Level {}", level.CurrentLevel));
    if (Experience) Experience->SetLiteral(fmt::format("{}/{}", level.CurrentExp, level.NextLevelExp));
    if (ExperienceBar) ExperienceBar->SetValueSilently(level.NextLevelExp <= level.PrevLevelExp ? 1 : level.Progress());
}

void ClanMetaScreen::SaveName() {
    Clan().UpdateClanDisplayName(NameInput->GetText(), Ask(this, [] { Tell("Success", "The clan has a new name"); }));
}

void ClanMetaScreen::SaveDescription() {
    Clan().UpdateClanDescription(DescriptionInput->GetText(),
                                 Ask(this, [] { Tell("Success", "The description is saved"); }));
}

void ClanMetaScreen::SaveVisibility() {
    const ClanVisibility visibility = OpenToggle->IsOn() ? ClanVisibility::OPEN : ClanVisibility::BY_REQUEST;
    Clan().UpdateClanVisibility(visibility, Ask(this, [] {}));
}

void ClanMetaScreen::EditAvatarHandler() {
    if (!info_) return;
    SetActive(InfoPanel, false);
    SetActive(EditAvatarPanel, true);
    if (AvatarSelector) AvatarSelector->Load(info_->AvatarInfo);
}

void ClanMetaScreen::CancelAvatarHandler() {
    SetActive(EditAvatarPanel, false);
    SetActive(InfoPanel, true);
}

void ClanMetaScreen::SaveAvatarHandler() {
    CancelAvatarHandler();
    if (!AvatarSelector) return;
    // The editor works on a copy: the kept info and the drawer take it only once the server has.
    const ClanAvatarInfo edited = AvatarSelector->GetAvatarInfo();
    const auto saved = [this, edited](const QuobBaseResult& result) {
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        if (info_) info_->AvatarInfo = edited;
        if (Avatar) Avatar->Load(edited);
    };
    Clan().UpdateClanAvatar(edited, Ask(this, saved, LateAnswer::Ignore, OnFailure::Handle));
}

void ClanChat::Show() {
    ClanScreenBase::Show();
    if (View && !View->IsInited()) View->Init(QuobModule::Get<QuobChatModule>().GetOrCreateGroupChatByID(PlayerClan()));
}

void ClanChat::Hide() {
    if (View) View->Dispose();
    ClanScreenBase::Hide();
}

void ClanItemUI::Display(const std::shared_ptr<QuobInventoryItem>& item) {
    instanceID_ = item->InstanceID;
    Name->SetLiteral(item->DisplayName);
    if (Icon) Icon->SetSprite(AvatarUtils::GetSprite(*item));
}

void ClanItemUI::Move() {
    const auto moved = [this](const QuobClanTransferItemResult&) {
        if (auto* screen = Object().GetInParents<ClanInventoryScreen>()) screen->Show();
    };
    if (InClan) {
        Clan().TransferItemFromClanToProfile(instanceID_, Ask(this, moved, LateAnswer::Take));
    } else {
        Clan().TransferItemFromProfileToClan(instanceID_, Ask(this, moved, LateAnswer::Take));
    }
}

void ClanInventoryScreen::Show() {
    ClanScreenBase::Show();
    ShowAnew();
    ClanItems->HideAll();
    PlayerItems->HideAll();
    const auto clanItems = [this](const QuobGetInventoryResult& result) { Spawn(ClanItems, result.QuobInstances); };
    Clan().GetClanInventory(PlayerClan(), Ask(this, clanItems));
    const auto mine = [this](const QuobGetInventoryResult& result) {
        InventoryItems loose;
        for (const InventoryItemPtr& item : result.AllItems())
            if (!item->Equipped) loose.push_back(item);
        Spawn(PlayerItems, std::move(loose));
    };
    QuobModule::Get<QuobInventoryModule>().GetInventory(Ask(this, mine));
}

void ClanInventoryScreen::Spawn(const Ref<ClanItemsScroller>& list, InventoryItems items) {
    for (const Ref<SceneObject>& row : list->Spawn(Prefabs().ClanItem, std::move(items)))
        if (row) row->Require<ClanItemUI>().InClan = list == ClanItems;
}

void ClanTaskUI::Display(const QuobClanTask& task) {
    taskID_ = task.ID;
    Title->SetLiteral(task.Title);
    Description->SetLiteral(task.Description);
    if (IconImage) {
        const auto sprite = QuobScriptable::Get<TasksIcons>().GetSprite(task.PoolID + task.ID);
        IconImage->SetSprite(sprite);
        IconImage->Object().SetActive(sprite != nullptr);
    }
    const int goal = std::max(task.Type == TaskType::ONE_SHOT ? 1 : task.Steps, 1);
    const int step = task.IsComplete() ? goal : task.CurrentStep();
    Progress->SetLiteral(task.IsComplete() ? "Done!" : fmt::format("{}/{}", step, goal));
    if (Bar) Bar->SetValueSilently(float(step) / float(goal));
    SetActive(AddButton, !task.IsComplete());
}

void ClanTaskUI::AddPoint() {
    const auto added = [this](const QuobModifyClanTaskPointsResult& result) {
        Display(result.Task);
        if (result.ReceivedReward) PopupViewer::ShowRewardPopup(result.ReceivedReward->OriginReward);
    };
    Clan().AddTaskPoint(taskID_, Ask(this, added, LateAnswer::Take));
}

void ClanTasksScreen::Show() {
    ClanScreenBase::Show();
    ShowAnew();
    Scroller->HideAll();
    const auto show = [this](const QuobGetTasksForClanResult& result) {
        resetDate_ = result.ResetDate;
        Scroller->Spawn(Prefabs().ClanTask, result.Tasks);
    };
    Clan().GetTasksForClan(Ask(this, show));
}

void ClanTasksScreen::OnFrame() {
    if (!resetDate_ || !Countdown) return;
    // Past its time it stays at nought until the list is read again.
    Countdown->SetLiteral("End in " + TimeUtils::CountdownTo(std::max(*resetDate_, Device::Now())));
}

}  // namespace vq
