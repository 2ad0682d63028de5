#include "game/community/chat/user_info_form.h"

#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile/signed_in.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/chat_prefabs.h"
#include "game/community/chat/chat_view.h"
#include "game/community/clans/clan_screens.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/friends/friends_window.h"
#include "game/community/friends/quob_friends_module.h"

namespace vq {

namespace {

IFriends& Friends() {
    return QuobModule::Get<IFriends>();
}

}  // namespace

void UserInfoForm::Show(const std::string& profileID) {
    if (profileID.empty() || profileID == SignedInID()) return;
    UIView::Show<UserInfoForm>(QuobScriptable::Get<PopupPrefabs>().UserInfoForm).Load(profileID);
}

void UserInfoForm::Load(const std::string& profileID) {
    profileID_ = profileID;
    for (Text* text : {Name.Get(), Level.Get(), Experience.Get(), LastSeen.Get()}) text->SetText("");
    Clan->SetText("Not Exist");
    clanID_.clear();
    if (ViewClanBtn) ViewClanBtn->SetActive(false);
    CheckClanInvite();
    QuobGetProfileRequest request;
    request.ProfileID = profileID;
    request.Constraints = QuobProfileConstraints::Default();
    QuobModule::Get<QuobProfileModule>().GetProfileDetail(request, Ask(this, &UserInfoForm::OnProfile));
    LoadFriendPart();
}

void UserInfoForm::LoadFriendPart() {
    if (FriendsLoader) FriendsLoader->LoadFriends(profileID_);
    CheckFriendsExist();
}

void UserInfoForm::CheckFriendsExist() {
    // The card is reused: what was asked about an earlier player is never drawn on this one.
    friendAnswers_.EndLifetime();
    for (SceneObject* button : {AddToFriendBtn.Get(), RemoveFriendBtn.Get(), DeclineFriendBtn.Get()}) {
        if (button) button->SetActive(false);
    }
    Friends().CheckFriendship(profileID_,
                              {&friendAnswers_, [this, asked = profileID_](const QuobCheckFriendshipResult& result) {
                                   if (asked == profileID_) OnFriendship(result);
                               }});
}

void UserInfoForm::OnFriendship(const QuobCheckFriendshipResult& result) {
    if (!result.IsSuccess) return;
    const bool strangers =
        !result.ExistAsAcceptedFriend && !result.ExistAsRequestedFriend && !result.WaitForProfileAccept;
    if (AddToFriendBtn) AddToFriendBtn->SetActive(strangers);
    if (RemoveFriendBtn) RemoveFriendBtn->SetActive(result.ExistAsAcceptedFriend);
    if (DeclineFriendBtn) DeclineFriendBtn->SetActive(result.ExistAsRequestedFriend);
}

// A friend action that fails says nothing: the buttons stay as they were.
void UserInfoForm::SendFriendsRequest() {
    Friends().SendFriendsRequest(profileID_, {&friendAnswers_, [this](const QuobSendFriendsRequestResult& result) {
                                                  if (result.IsSuccess) CheckFriendsExist();
                                              }});
}

void UserInfoForm::RemoveFriend() {
    Friends().RemoveFriend(profileID_, {&friendAnswers_, [this](const QuobActionWithFriendResult& result) {
                                            if (result.IsSuccess) CheckFriendsExist();
                                        }});
}

void UserInfoForm::DeclineFriendRequest() {
    Friends().DeclineFriendRequest(profileID_, {&friendAnswers_, [this](const QuobActionWithFriendResult& result) {
                                                    if (result.IsSuccess) CheckFriendsExist();
                                                }});
}

void UserInfoForm::OnProfile(const QuobGetProfileResult& result) {
    if (result.ProfileID != profileID_) return;
    Name->SetLiteral(result.DisplayName);
    const EntityLevelInfo level = result.Level.value_or(EntityLevelInfo{});
    Level->SetLiteral(fmt::format("Level {}", level.Level.value_or(1)));
    Experience->SetLiteral(fmt::format("{} experience", level.Expirience.value_or(0)));
    clanID_ = result.ClanID;
    Clan->SetLiteral(clanID_.empty() ? "Not Exist" : result.ClanEntity ? result.ClanEntity->DisplayName : "");
    if (ViewClanBtn) ViewClanBtn->SetActive(!clanID_.empty());
    LastSeen->SetLiteral(LastSeenText(result.OnlineStatus));
    Avatar->LoadProfileAvatar(result.ProfileID, result.Avatar);
    Avatar->DrawOnlineStatus(result.OnlineStatus);
}

std::string UserInfoForm::LastSeenText(const std::optional<OnlineStatusData>& status) {
    if (!status) return "";
    if (status->IsOnline) return "Online";
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(status->LastSeenOnline()).count();
    if (minutes < 60) return fmt::format("Last seen {}m ago", std::max<int64_t>(minutes, 1));
    if (minutes < 24 * 60) return fmt::format("Last seen {}h ago", minutes / 60);
    return fmt::format("Last seen {}d ago", minutes / (24 * 60));
}

void UserInfoForm::CheckClanInvite() {
    if (InviteToClanBtn) InviteToClanBtn->SetActive(QuobModule::Get<QuobProfileModule>().ExistInClan());
}

void UserInfoForm::InviteToClan() {
    const auto invited = [] { PopupViewer::ShowSimplePopup({"Success", "Invite sent. Waiting for accept"}); };
    QuobModule::Get<IClan>().InviteToClan(profileID_, Ask(this, invited));
}

void UserInfoForm::ShowClanInfo() {
    if (!clanID_.empty()) ClanInfoForm::ShowClanInfo(clanID_);
}

void UserInfoForm::Message() {
    const std::string profile = profileID_;
    Close();
    SimpleChatWindow::Open(profile);
}

void SimpleChatWindow::Open(const std::string& withProfileID) {
    const SceneObject* windowTemplate = QuobScriptable::Get<ChatPrefabs>().SimpleChatView;
    // A new chat each time: the window shows again, bound to this player.
    if (UIView::GetInstance(windowTemplate)) UIView::HideWindow(windowTemplate);
    SceneObject& window = UIView::ShowWindow(windowTemplate);
    ChatView& view = *window.GetInChildren<ChatView>();
    view.Dispose();
    view.Init(QuobModule::Get<QuobChatModule>().GetOrCreatePrivateChatWithProfile(withProfileID));
}

}  // namespace vq
