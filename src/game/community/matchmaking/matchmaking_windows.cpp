/*
 * Takes the player from the list of queues to a preview of the match found. `MatchmakingWindow`
 * lists the queues, and a pressed `MatchmakingQueue` asks for a match and swaps the list for
 * `WaitOpponent`. That window follows the module's events: a cancelled status brings the list
 * back, while a started match opens the preview that suits the queue. The previews then draw a
 * card for each player, and each card loads its own profile.
 */
#include "game/community/matchmaking/matchmaking_windows.h"

#include <random>

#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/transform_utils.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/community/community_prefabs.h"

namespace vq {
namespace {

IMatchmaking& Matchmaking() {
    return QuobModule::Get<IMatchmaking>();
}

const MatchmakingPrefabs& Prefabs() {
    return QuobScriptable::Get<MatchmakingPrefabs>();
}

void DrawCards(SceneObject& parent, const std::vector<QuobMatchmakingPlayer>& players) {
    for (const QuobMatchmakingPlayer& player : players)
        Instantiate(*Prefabs().SinglePlayer, &parent).Require<MatchmakingPreviewPlayer>().DrawUser(player);
}

}  // namespace

void MatchmakingWindow::OnEnable() {
    // Clears the rows of an earlier visit at once, since the new list arrives only with the
    // answer.
    Scroller->HideAll();
    const auto show = [this](const QuobGetMatchmakingListResult& result) {
        Scroller->Spawn(Prefabs().MatchmakingQueue, result.Queues);
    };
    Matchmaking().GetMatchmakingQueuesList(Ask(this, show));
}

void MatchmakingQueue::Display(const QuobMatchmakingQueue& queue) {
    // Kept because `StartMatchmaking` needs the queue's name when the row is pressed later.
    queue_ = queue;
    CountLabel->SetText(std::to_string(queue.PlayersCount));
    TeamLabel->SetText(queue.Mode == MatchmakingMode::Team ? "Team" : "Single");
    NameLabel->SetLiteral(queue.QueueName);
}

void MatchmakingQueue::StartMatchmaking() {
    // One generator for all the rows, seeded once at the first press.
    static std::mt19937 dice(std::random_device{}());
    // Both ends are included, so the value is one of 0, 1, 2, 3 and 4, sent as a double.
    const QuobFindMatchRequest request{.QueueName = queue_.QueueName,
                                       .StringEqualityValue = "val",
                                       .DifferenceValue = double(std::uniform_int_distribution(0, 4)(dice))};
    const auto found = [](const QuobFindMatchResult& result) {
        UIView::HideWindow(Prefabs().MatchmakingWindow);
        UIView::Show<WaitOpponent>(Prefabs().WaitOpponentWindow).SetQueue(result.Queue);
    };
    Matchmaking().FindMatch(request, Ask(this, found));
}

void WaitOpponent::OnCreate() {
    Matchmaking().OnStatusChanged.Add(this, &WaitOpponent::OnStatus);
    Matchmaking().OnMatchStart.Add(this, &WaitOpponent::OnMatch);
}

// A window that goes away during the search, for example with its scene, must not leave a ticket
// waiting. In any other status there is nothing to cancel, so a match that has already started is
// left alone.
void WaitOpponent::OnDestroy() {
    const MatchmakingStatus status = Matchmaking().Status();
    const bool waiting = status == MatchmakingStatus::CreateTicket || status == MatchmakingStatus::WaitingForMatch ||
                         status == MatchmakingStatus::WaitingForPlayers;
    if (waiting) Matchmaking().CancelMatch(Matchmaking().ActiveQueue(), Done<>(nullptr));
}

void WaitOpponent::SetQueue(const QuobMatchmakingQueue& queue) {
    // Has to be set before the window can do its work: `OnCancel` cancels by this queue's name,
    // and `OnMatch` picks the preview from its mode.
    queue_ = queue;
    if (QueueLabel) QueueLabel->SetLiteral(queue.QueueName);
}

void WaitOpponent::OnStatus(MatchmakingStatus status) {
    // Only a cancellation matters here; the start of a match comes through `OnMatch`.
    if (status != MatchmakingStatus::Canceled) return;
    UIView::ShowWindow(Prefabs().MatchmakingWindow);
    Object().SetActive(false);
}

void WaitOpponent::OnMatch(const QuobStartMatchResult& match) {
    // The window closes below even when no preview was opened or the preview has no drawer.
    if (SceneObject* preview = MatchmakingFactory().SpawnMatchmakingResult(queue_)) {
        if (auto* drawer = preview->GetComponent<IMatchmakingPreview>()) drawer->Draw(match);
    }
    Object().SetActive(false);
}

void WaitOpponent::OnCancel() {
    // No queue has been set yet, so there is no name to cancel by, and the window stays open.
    if (queue_.QueueName.empty()) return;
    // The module's cancelled status brings the queues back when a ticket was waiting.
    Matchmaking().CancelMatch(queue_.QueueName, Done<>(nullptr));
    Object().SetActive(false);
}

// `IsDuel` counts only in `Single` mode; a `Team` queue gets the team preview whatever its size.
SceneObject* MatchmakingFactory::SpawnMatchmakingResult(const QuobMatchmakingQueue& queue) const {
    const MatchmakingPrefabs& prefabs = Prefabs();
    switch (queue.Mode) {
        case MatchmakingMode::Team: return &UIView::ShowWindow(prefabs.TeamPreview);
        case MatchmakingMode::Single:
            return &UIView::ShowWindow(queue.IsDuel() ? prefabs.DuelPreview : prefabs.SinglePreview);
    }
    // Reached only by a mode that has no case above; `OnMatch` checks for the null.
    return nullptr;
}

void MatchmakingPreviewPlayer::DrawUser(const QuobMatchmakingPlayer& player) {
    // Blanks the name first, so that the card does not show an old or sample text until the
    // profile arrives.
    DisplayName->SetText("");
    QuobGetProfileRequest request{{player.ProfileID}, {.LoadAvatar = true}};
    const auto show = [this](const QuobGetProfileResult& profile) {
        if (Avatar) Avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
        DisplayName->SetLiteral(profile.DisplayName);
    };
    // A card whose profile cannot be read stays blank.
    QuobModule::Get<QuobProfileModule>().GetProfileDetail(request, Ask(
                                                                       this,
                                                                       [show](const QuobGetProfileResult& profile) {
                                                                           if (profile.IsSuccess) show(profile);
                                                                       },
                                                                       LateAnswer::Ignore, OnFailure::Handle));
}

void DuelPreview::Draw(const QuobStartMatchResult& match) {
    // Stops at the shorter of the two lists: with two slots and three players, the third player is
    // not drawn.
    for (size_t i = 0; i < PlayersPreview.size() && i < match.Players.size(); ++i) {
        if (PlayersPreview[i]) PlayersPreview[i]->DrawUser(match.Players[i]);
    }
}

void SinglePreview::Draw(const QuobStartMatchResult& match) {
    DrawCards(TransformUtils::Clear(*Root), match.Players);
}

void TeamPreview::Draw(const QuobStartMatchResult& match) {
    // Teams in the order of their first player.
    std::vector<std::pair<std::string, std::vector<QuobMatchmakingPlayer>>> teams;
    for (const QuobMatchmakingPlayer& player : match.Players) {
        // A linear search keeps the order of arrival, which a map sorted by key would lose.
        // Players A of red, B of blue and C of red give red with A and C, then blue with B.
        auto team =
            std::ranges::find(teams, player.Team, &std::pair<std::string, std::vector<QuobMatchmakingPlayer>>::first);
        // Adding to a vector can move its elements, so the iterator is taken anew from `insert`
        // before it is used.
        if (team == teams.end()) team = teams.insert(teams.end(), {player.Team, {}});
        team->second.push_back(player);
    }
    TransformUtils::Clear(*Root);
    for (const auto& [id, players] : teams)
        Instantiate(*Prefabs().TeamLayer, Root.Get()).Require<MatchmakingTeamLayer>().DrawTeam(players, id);
}

void MatchmakingTeamLayer::DrawTeam(const std::vector<QuobMatchmakingPlayer>& players, const std::string& teamID) {
    TeamLabel->SetLiteral(teamID);
    // Without a `Cards` object, the cards go directly under the layer itself.
    SceneObject& cards = Cards ? *Cards : Object();
    DrawCards(TransformUtils::Clear(cards), players);
}

}  // namespace vq
