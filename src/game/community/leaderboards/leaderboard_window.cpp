/*
 * Shows one leaderboard at a time, of players or of clans, with its version and reset countdown. A
 * tab's toggle raises an event, the listener passes it on, and LoadTab clears the old rows and
 * picks the module call from the tab's type and view. The answer gains the player's or clan's own
 * row if the list lacks it, then sets the header and spawns the rows. From then on OnAfterFrame
 * redraws the countdown from resetDate_, which LoadTab empties and ShowHeader fills.
 */
#include "game/community/leaderboards/leaderboard_window.h"

#include "engine/ui/markup.h"
#include "engine/ui/toggle.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/window_request.h"
#include "game/community/community_prefabs.h"
#include "game/community/leaderboards/leaderboard_texts.h"
#include "game/community/leaderboards/quob_leaderboard_module.h"

namespace vq {
namespace {

ILeaderboard& Leaderboard() {
    return QuobModule::Get<ILeaderboard>();
}

// The text is escaped before the bold tags go around it, so markup typed into a name is shown as
// text while the tags added here still work.
std::string Styled(std::string_view text, bool own) {
    return own ? fmt::format("<b>{}</b>", EscapeMarkup(text)) : EscapeMarkup(text);
}

}  // namespace

void PlaceDrawer::Clear() {
    for (SceneObject* place : Places) {
        if (place) place->SetActive(false);
    }
    if (PlaceText) PlaceText->SetText("");
}

void PlaceDrawer::Draw(int place) {
    // Clearing first keeps a row that is drawn again from showing its old place beside the new
    // one. A negative place then leaves both the objects and the text empty.
    Clear();
    if (place < 0) return;
    // Places count from 0. With three objects in Places, 0 to 2 switch one of them on, and place 3
    // is written as "4".
    if (place < static_cast<int>(Places.size())) {
        if (Places[place]) Places[place]->SetActive(true);
    } else if (PlaceText) {
        PlaceText->SetText(std::to_string(place + 1));
    }
}

void LeaderboardUser::Display(const ProfileLeaderboardEntry& entry) {
    const bool own = entry.ProfileID == QuobModule::Get<QuobProfileModule>().ProfileID();
    DisplayName->SetText(Styled(entry.DisplayName, own));
    Value->SetText(Styled(std::to_string(entry.StatisticValue), own));
    if (Background) Background->SetColor(own ? ActiveColor : DefaultColor);
    if (Place) Place->Draw(entry.StatisticPosition);
    if (Avatar) {
        Avatar->LoadProfileAvatar(entry.ProfileID, entry.Avatar);
        Avatar->DrawOnlineStatus(entry.OnlineStatus);
    }
}

void LeaderboardClan::Display(const ClanLeaderboardEntry& entry) {
    // The check for an empty id keeps an entry without a clan from matching a player who has none.
    const bool own = !entry.ClanID.empty() && entry.ClanID == QuobModule::Get<QuobProfileModule>().ClanID();
    DisplayName->SetText(Styled(entry.DisplayName, own));
    Value->SetText(Styled(std::to_string(entry.StatisticValue), own));
    if (Background) Background->SetColor(own ? ActiveColor : DefaultColor);
    if (Place) Place->Draw(entry.StatisticPosition);
    if (Avatar) Avatar->Load(entry.ClanID, entry.Avatar);
}

void LeaderboardTab::OnCreate() {
    // Inactive children are included, so the label is found even if it is hidden at this point.
    // DrawTab relies on it later.
    titleLabel_ = Object().GetInChildren<Text>(Inactive::Include);
}

void LeaderboardTab::OnSceneStart() {
    Require<Toggle>().onChanged.Add(this, [this](bool on) {
        // Changing tabs turns one toggle off and another on; only the one turned on is reported,
        // so one board is loaded.
        if (on) OnTabSelected.Raise(this);
    });
    DrawTab();
}

bool LeaderboardTab::IsActive() const {
    const Toggle* toggle = GetComponent<Toggle>();
    return toggle && toggle->IsOn();
}

void LeaderboardTab::DrawTab() {
    if (titleLabel_) titleLabel_->SetText(TitleText);
}

void LeaderboardTabListener::OnCreate() {
    // The tabs are gathered once, hidden ones included. A tab added after this is neither listened
    // to nor found by ActiveTab.
    for (LeaderboardTab* tab : Object().GetAllInChildren<LeaderboardTab>(Inactive::Include)) allTabs_.push_back(tab);
}

void LeaderboardTabListener::OnSceneStart() {
    for (LeaderboardTab* tab : allTabs_) {
        if (tab) tab->OnTabSelected.Add(this, [this](LeaderboardTab* selected) { OnTabSelected.Raise(selected); });
    }
}

LeaderboardTab* LeaderboardTabListener::ActiveTab() const {
    for (LeaderboardTab* tab : allTabs_) {
        if (tab && tab->IsActive()) return tab;
    }
    // With no toggle on, the first tab stands in. With no tabs the result is null, and the
    // window's OnEnable loads nothing.
    return allTabs_.empty() ? nullptr : allTabs_.front().Get();
}

void LeaderboardWindow::OnCreate() {
    TabListener->OnTabSelected.Add(this, [this](LeaderboardTab* tab) {
        // A tab chosen while the window is not running is not loaded here; OnEnable loads the
        // active tab when the window opens.
        if (IsRunning()) LoadTab(*tab);
    });
}

void LeaderboardWindow::OnEnable() {
    if (LeaderboardTab* tab = TabListener->ActiveTab()) LoadTab(*tab);
}

void LeaderboardWindow::LoadTab(const LeaderboardTab& tab) {
    // Emptied before the request, or OnAfterFrame would go on counting down for the former board
    // until the answer came.
    resetDate_.reset();
    if (TimerContainer) TimerContainer->SetActive(false);
    ProfileScroller->HideAll();
    ClanScroller->HideAll();
    const bool clans = tab.TabType == LeaderboardTabType::CLANS;
    ProfileScroller->Object().SetActive(!clans);
    ClanScroller->Object().SetActive(clans);

    QuobGetLeaderboardRequest request{.StatisticName = tab.StatisticName, .MaxCount = tab.MaxCount};
    // When two loads overlap, the answer that comes last is shown.
    const auto players = Ask(this, &LeaderboardWindow::OnPlayers, LateAnswer::Take);
    switch (tab.TabType) {
        // The friends board has one form, so the tab's view is not looked at.
        case LeaderboardTabType::FRIENDS: return Leaderboard().GetFriendsLeadearboard(request, players);
        case LeaderboardTabType::PLAYERS:
            if (tab.TabView == LeaderboardView::AROUND) return Leaderboard().GetLeadearboardAround(request, players);
            return Leaderboard().GetLeadearboard(request, players);
        // The one case that leaves the switch: the clan requests follow below, while the other
        // types have returned.
        case LeaderboardTabType::CLANS: break;
    }
    QuobGetClanLeaderboardRequest clanRequest{.StatisticName = tab.StatisticName, .MaxCount = tab.MaxCount};
    const auto clanRows = Ask(this, &LeaderboardWindow::OnClans, LateAnswer::Take);
    const QuobProfileModule& profile = QuobModule::Get<QuobProfileModule>();
    // The around view needs a clan to start from, so a player without one gets the plain clan
    // board instead.
    if (tab.TabView == LeaderboardView::AROUND && profile.ExistInClan())
        return Leaderboard().GetLeaderboardAroundClan(profile.ClanID(), clanRequest, clanRows);
    Leaderboard().GetClanLeaderboard(clanRequest, clanRows);
}

void LeaderboardWindow::OnPlayers(const QuobGetLeaderboardResult& result) {
    std::vector<ProfileLeaderboardEntry> rows = result.Leaderboard;
    // The own row is added only if the list lacks it, so it never appears twice. Ten rows and an
    // own entry at position 41 give eleven rows, the last one numbered 42 if Places has fewer than
    // 42 objects.
    if (result.ProfileEntry && std::ranges::none_of(rows, [&](const ProfileLeaderboardEntry& row) {
            return row.ProfileID == result.ProfileEntry->ProfileID;
        }))
        rows.push_back(*result.ProfileEntry);
    ShowHeader(result.Version, result.NextReset);
    ProfileScroller->Spawn(QuobScriptable::Get<LeaderboardPrefabs>().LeaderboardUser, std::move(rows));
}

void LeaderboardWindow::OnClans(const QuobGetClanLeaderboardResult& result) {
    std::vector<ClanLeaderboardEntry> rows = result.Leaderboard;
    // The same rule as for players, matched by clan id.
    if (result.ClanEntry && std::ranges::none_of(rows, [&](const ClanLeaderboardEntry& row) {
            return row.ClanID == result.ClanEntry->ClanID;
        }))
        rows.push_back(*result.ClanEntry);
    ShowHeader(result.Version, result.NextReset);
    ClanScroller->Spawn(QuobScriptable::Get<LeaderboardPrefabs>().LeaderboardClan, std::move(rows));
}

void LeaderboardWindow::ShowHeader(int version, const std::optional<Date>& nextReset) {
    VersionTitle->SetText(LeaderboardTXTHandler::GetVersionText(version));
    // A board without a next reset leaves this empty, which hides the timer and stops the updates
    // in OnAfterFrame.
    resetDate_ = nextReset;
    if (TimerContainer) TimerContainer->SetActive(nextReset.has_value());
}

void LeaderboardWindow::OnAfterFrame() {
    if (!resetDate_ || !TimerLabel) return;
    TimerLabel->SetText(LeaderboardTXTHandler::GetNextResetNotification(*resetDate_));
    // The countdown's text changes length as time runs down, so the label's width is fitted again
    // after each new text.
    RectTransform::Of(*TimerLabel).SetWidth(TimerLabel->PreferredWidth());
}

}  // namespace vq
