/*
 * Shows another player's card and carries out its buttons: friend actions, clan invite, clan card
 * and private message. `Show` reads the profile and passes it to `Display`, which stores it, fills
 * the texts and then starts the friendship check. Each friend action that succeeds runs that check
 * again, so the buttons follow the server's answer. The window for a private chat opens from here
 * too, with a new chat instance each time.
 */
#include "game/community/chat/user_info_form.h"

#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile/signed_in.h"
#include "game/accounts/profile_config_data.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/texts/txt_handlers.h"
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
    QuobGetProfileRequest request;
    request.ProfileID = profileID;
    request.Constraints = QuobProfileConstraints::Default();
    // Captures nothing, since no card need exist while the profile is being read.
    const auto open = [](const QuobGetProfileResult& result) {
        if (!result.IsSuccess) return PopupViewer::ShowFabError(result.Error);
        UIView::Show<UserInfoForm>(QuobScriptable::Get<PopupPrefabs>().UserInfoForm).Display(result);
    };
    QuobModule::Get<QuobProfileModule>().GetProfileDetail(request, open);
}

void UserInfoForm::Display(const QuobGetProfileResult& result) {
    currentInfo_ = result;
    // Set before the checks at the end, which read the player's id from this member.
    profileID_ = result.ProfileID;
    DisplayName->SetLiteral(result.DisplayName);
    const EntityLevelInfo level = result.Level.value_or(EntityLevelInfo{});
    // An absent number becomes an empty text: 12 gives "12 Level", while no value gives " Level".
    const auto decimal = [](const std::optional<int>& value) { return value ? std::to_string(*value) : ""; };
    Level->SetLiteral(decimal(level.Level) + " Level");
    Exp->SetLiteral(decimal(level.Expirience));

    const bool inClan = !result.ClanID.empty();
    if (ViewClanBtn) ViewClanBtn->SetActive(inClan);
    // Three cases: no clan id gives "Not Exist", an id with its entity gives the clan's name, and
    // an id without the entity leaves the text blank.
    Clan->SetLiteral(!inClan ? "Not Exist" : result.ClanEntity ? result.ClanEntity->DisplayName : "");
    // Must follow the new text, because the preferred width depends on it.
    RectTransform::Of(*Clan).SetWidth(Clan->PreferredWidth());

    AvatarDrawer->LoadProfileAvatar(profileID_, result.Avatar);
    AvatarDrawer->DrawOnlineStatus(result.OnlineStatus);
    const std::optional<OnlineStatusData>& status = result.OnlineStatus;
    // The text stays blank both when the title has online status switched off and when the answer
    // carries none.
    if (!QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus || !status) {
        Notification->SetLiteral("");
    } else {
        Notification->SetLiteral(
            status->IsOnline ? "Online" : ProfileTXTHandler::GetLastOnlineNotification(status->LastSeenOnline()));
    }

    if (FriendsLoader) FriendsLoader->LoadFriends(profileID_);
    CheckFriendsExist();
    CheckClanInvite();
}

void UserInfoForm::CheckFriendsExist() {
    // The card is reused: what was asked about an earlier player is never drawn on this one.
    friendAnswers_.EndLifetime();
    // Hidden before the question is sent, so a failed or missing answer leaves no button that
    // might belong to the previous player.
    for (SceneObject* button : {AddToFriendBtn.Get(), RemoveFriendBtn.Get(), DeclineFriendBtn.Get()}) {
        if (button) button->SetActive(false);
    }
    Friends().CheckFriendship(profileID_,
                              {&friendAnswers_, [this, asked = profileID_](const QuobCheckFriendshipResult& result) {
                                   // `asked` is a copy of the id from when the check was sent. If
                                   // the card has moved from player A to player B meanwhile, A's
                                   // answer does not match and is dropped.
                                   if (asked == profileID_) OnFriendship(result);
                               }});
}

void UserInfoForm::OnFriendship(const QuobCheckFriendshipResult& result) {
    if (!result.IsSuccess) return;
    // A request that still waits for the other player counts as a tie. With only
    // `WaitForProfileAccept` set, `strangers` is false and so are the other two conditions, so
    // none of the three buttons shows.
    const bool strangers =
        !result.ExistAsAcceptedFriend && !result.ExistAsRequestedFriend && !result.WaitForProfileAccept;
    if (AddToFriendBtn) AddToFriendBtn->SetActive(strangers);
    if (RemoveFriendBtn) RemoveFriendBtn->SetActive(result.ExistAsAcceptedFriend);
    if (DeclineFriendBtn) DeclineFriendBtn->SetActive(result.ExistAsRequestedFriend);
}

// A friend action that fails says nothing: the buttons stay as they were.
void UserInfoForm::SendFriendsRequest() {
    Friends().SendFriendsRequest(profileID_, {&friendAnswers_, [this](const QuobSendFriendsRequestResult& result) {
                                                  // Asks the server again instead of switching buttons
                                                  // by hand, so the outcome is drawn in one place,
                                                  // `OnFriendship`. Removing and declining do the
                                                  // same.
                                                  if (result.IsSuccess) CheckFriendsExist();
                                              }});
}

void UserInfoForm::RemoveFriend() {
    // Tied to `friendAnswers_`, whose lifetime ends when the card is disabled or a new check
    // starts; the callback uses `this` and must not outlast that.
    Friends().RemoveFriend(profileID_, {&friendAnswers_, [this](const QuobActionWithFriendResult& result) {
                                            if (result.IsSuccess) CheckFriendsExist();
                                        }});
}

void UserInfoForm::DeclineFriendRequest() {
    Friends().DeclineFriendRequest(profileID_, {&friendAnswers_, [this](const QuobActionWithFriendResult& result) {
                                                    if (result.IsSuccess) CheckFriendsExist();
                                                }});
}

void UserInfoForm::CheckClanInvite() {
    if (InviteToClanBtn) InviteToClanBtn->SetActive(QuobModule::Get<QuobProfileModule>().ExistInClan());
}

void UserInfoForm::InviteToClan() {
    const auto invited = [] { PopupViewer::ShowSimplePopup({"Success", "Invite sent. Waiting for accept"}); };
    // Only the success text is given here; `invited` takes no result because it needs nothing from
    // it.
    QuobModule::Get<IClan>().InviteToClan(profileID_, Ask(this, invited));
}

void UserInfoForm::ShowClanInfo() {
    // Empty until the first `Display`, so a click before that does nothing.
    if (currentInfo_) ClanInfoForm::ShowClanInfo(currentInfo_->ClanID);
}

void UserInfoForm::SendDirectMessage() {
    // A copy, so that the id passed on does not depend on the card's state once it is closed.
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
    // The window is reused and its view may still hold the last partner's chat, so that one is let
    // go before the new one is bound.
    view.Dispose();
    // The new instance belongs to its caller, and the `unique_ptr` hands that ownership on to the
    // view.
    view.Init(QuobModule::Get<QuobChatModule>().GetOrCreatePrivateChatWithProfile(withProfileID));
}

}  // namespace vq
