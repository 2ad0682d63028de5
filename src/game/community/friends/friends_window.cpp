/*
 * Draws the friends window: a tab chooses a section, the section asks the friends module for its
 * list, and the answer spawns the rows in its scroller. Opening the window, choosing a tab and
 * closing the chat all go through ShowSection, which hides every section before it shows one. A
 * row finds its section through its parents, and the section's chat action leads back to the
 * window, which puts the chat in place of the sections. Accepting or declining changes no list
 * directly: the module's events make the running sections load again.
 */
#include "game/community/friends/friends_window.h"

#include "base/text.h"
#include "engine/ui/toggle.h"
#include "game/accounts/profile_config_data.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"
#include "game/community/chat/private_message_view.h"
#include "game/community/chat/user_info_form.h"
#include "game/community/friends/friends_prefabs.h"
#include "game/community/friends/quob_friends_module.h"

namespace vq {
namespace {

IFriends& Friends() {
    return QuobModule::Get<IFriends>();
}

const FriendsPrefabs& Prefabs() {
    return QuobScriptable::Get<FriendsPrefabs>();
}

constexpr FriendsTabTitle kAllTabs[] = {FriendsTabTitle::FRIENDS, FriendsTabTitle::REQUESTED, FriendsTabTitle::ONLINE};

}  // namespace

void BaseFriendsTab::OnSceneStart() {
    // The tab carries the enum's name as text, and FriendsWindow::OnTabSelected matches titles
    // against those same names.
    SetTabObject(std::string(NameOf(TabTitle)));
}

void FriendUI::Display(const ProfileEntity& profile) {
    currentFriend_ = profile;
    DisplayName->SetLiteral(profile.DisplayName);
    if (Avatar && Avatar->Object().IsActive()) {
        Avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
        Avatar->DrawOnlineStatus(profile.OnlineStatus);
        Avatar->SetClickable(profile.ProfileID);
    }
    std::string status;
    if (QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus && profile.OnlineStatus) {
        status = profile.OnlineStatus->IsOnline
                     ? "Online"
                     : ProfileTXTHandler::GetLastOnlineNotification(profile.OnlineStatus->LastSeenOnline());
    }
    // Set even when empty, so that a row displayed again does not keep the former friend's status.
    Notification->SetText(status);
}

void FriendUI::ShowInfo() {
    UserInfoForm::Show(currentFriend_.ProfileID);
}

void FriendUI::Message() {
    // A row that sits outside any section has no chat to open, and the call does nothing.
    if (const FriendsSection* section = GetInParents<FriendsSection>()) section->SelectChat(currentFriend_.ProfileID);
}

void RequestedFriendUI::AcceptFriend() {
    // The requests reload through the module's event, so success needs nothing here.
    Friends().AcceptFriend(currentFriend_.ProfileID, Ask(this, [] {}));
}

void RequestedFriendUI::DeclineFriend() {
    Friends().DeclineFriendRequest(currentFriend_.ProfileID, Ask(this, [] {}));
}

void SharedFriendUI::Display(const ProfileEntity& profile) {
    DisplayName->SetLiteral(profile.DisplayName);
    if (Avatar && Avatar->Object().IsActive()) Avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
}

void FriendsSection::Clean() {
    if (Scroller) Scroller->HideAll();
}

void FriendsView::OnCreate() {
    // OnlineFriendsView inherits this subscription. A section that is not running skips the
    // reload, since ShowSection calls Display when it is shown next.
    Friends().OnFriendDeclined.Add(this, [this](const std::string&) {
        if (IsRunning()) Display();
    });
}

void FriendsView::Display() {
    // Works with LateAnswer::Ignore below: the answer to an earlier load is dropped and cannot
    // draw over this one. OnFriendsGet is virtual, so the online view shares this load and changes
    // only what it does with the answer.
    ShowAnew();
    // A failed load leaves the list empty, without a popup.
    Friends().GetFriends(std::nullopt, Ask(this, &FriendsView::OnFriendsGet, LateAnswer::Ignore, OnFailure::Handle));
}

void FriendsView::OnFriendsGet(const QuobGetFriendsResult& result) {
    if (!result.IsSuccess) return;
    Scroller->Spawn(Prefabs().FriendUI, result.Friends);
}

// Asks for the same full list as FriendsView and filters it here: of ten friends with three
// online, three rows are spawned.
void OnlineFriendsView::OnFriendsGet(const QuobGetFriendsResult& result) {
    if (!result.IsSuccess) return;
    std::vector<ProfileEntity> online;
    for (const ProfileEntity& profile : result.Friends) {
        if (profile.IsOnline()) online.push_back(profile);
    }
    Scroller->Spawn(Prefabs().FriendUI, std::move(online));
}

void RequestedView::OnCreate() {
    const auto reload = [this](const std::string&) {
        if (IsRunning()) Display();
    };
    Friends().OnFriendDeclined.Add(this, reload);
    Friends().OnFriendAccepted.Add(this, reload);
}

void RequestedView::Display() {
    ShowAnew();
    const auto show = [this](const QuobGetFriendsResult& result) {
        if (result.IsSuccess) Scroller->Spawn(Prefabs().RequestedFriendUI, result.Friends);
    };
    Friends().GetRequestedFriends(std::nullopt, Ask(this, show, LateAnswer::Ignore, OnFailure::Handle));
}

void SharedFriendsLoader::LoadFriends(const std::string& profileID) {
    // The old rows go before the request is sent, so a failed load does not leave another player's
    // shared friends on the card.
    Scroller->HideAll();
    // The card may be shown for another player by the time the answer comes: then it is not drawn.
    ShowAnew();
    const auto show = [this](const QuobGetFriendsResult& result) {
        if (result.IsSuccess) Scroller->Spawn(Prefabs().SharedFriendUI, result.Friends);
    };
    Friends().GetSharedFriendsWithProfile(profileID, std::nullopt,
                                          Ask(this, show, LateAnswer::Ignore, OnFailure::Handle));
}

void FriendsWindow::OnCreate() {
    const bool online = QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus;
    for (BaseFriendsTab* tab : AllTabes) {
        // The module's default constraints leave out online status under the same setting, so the
        // tab goes with the data it needs.
        if (tab->GetTitle() == FriendsTabTitle::ONLINE) tab->Object().SetActive(online);
        tab->SetSelectAction({this, &FriendsWindow::OnTabSelected});
    }
}

void FriendsWindow::ShowSection(FriendsTabTitle title) {
    if (ChatPanel) ChatPanel->SetActive(false);
    for (FriendsSection* section : AllView) {
        section->Clean();
        section->Hide();
    }
    for (BaseFriendsTab* tab : AllTabes) {
        // Set silently, as a change event would lead through OnTabSelected back into this method.
        if (tab->GetTitle() == title) tab->Require<Toggle>().SetOnSilently(true);
    }
    for (FriendsSection* section : AllView) {
        // The first section with the title is shown and ends the search; if none has it, all stay
        // hidden.
        if (section->TabTitle() != title) continue;
        section->SetChatAction({this, &FriendsWindow::OnChatSelected});
        section->Object().SetActive(true);
        section->Display();
        return;
    }
}

void FriendsWindow::OnTabSelected(const std::string& title) {
    for (const FriendsTabTitle tab : kAllTabs) {
        // Case does not matter: "online" selects ONLINE. A title that matches no tab leaves
        // CurrentTab as it was, and that section is loaded again.
        if (ToLower(title) == ToLower(NameOf(tab))) CurrentTab = tab;
    }
    ShowSection(CurrentTab);
}

void FriendsWindow::OnChatSelected(const std::string& userID) {
    if (ChatTitle) {
        ChatTitle->SetText("");
        // The name comes from the rows on screen, so this must run before the loop below hides
        // them. If no row has the id, the title stays empty.
        for (const FriendUI* row : Object().GetAllInChildren<FriendUI>()) {
            if (row->CurrentFriend().ProfileID == userID) ChatTitle->SetLiteral(row->CurrentFriend().DisplayName);
        }
    }
    for (FriendsSection* section : AllView) {
        section->Clean();
        section->Hide();
    }
    if (!ChatPanel || !PrivateChat) return;
    ChatPanel->SetActive(true);
    PrivateChat->Setup(userID);
}

}  // namespace vq
