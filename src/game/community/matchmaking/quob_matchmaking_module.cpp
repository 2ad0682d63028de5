/*
 * Runs one matchmaking search at a time, from the request to a match the game can show. FindMatch
 * cancels the older ticket, reads the queue's rules and hands over to CreateTicket; once the new
 * ticket has been read back, a timed loop polls it until it is matched or canceled, and StartMatch
 * then reads the match and raises OnMatchStart. The steps are callbacks that share the active
 * queue, the ticket ID and the status. Each step of a search carries the number it began with and
 * stops when Clear has moved search_ on.
 */
#include "game/community/matchmaking/quob_matchmaking_module.h"

#include "base/log.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/coroutine_runner.h"
#include "game/community/matchmaking/fab_matchmaking.h"

namespace vq {
namespace {

QuobProfileModule& Profile() {
    return QuobModule::Get<QuobProfileModule>();
}

// Fills in only the values that the queue's rules compare, beside the profile ID that is always
// sent. At level 12, a level equality rule gets the text "12" and a level difference rule the
// number 12.
QuobPlayerAttributes AttributesFor(const QuobMatchmakingQueue& queue, const QuobFindMatchRequest& request) {
    const int level = Profile().CachedLevelInfo().CurrentLevel;
    QuobPlayerAttributes attributes{.ProfileID = Profile().ProfileID()};
    if (queue.IsLevelEquality) attributes.LevelEquality = std::to_string(level);
    if (queue.IsStringEquality) attributes.MatchmakingStringEquality = request.StringEqualityValue;
    if (queue.IsLevelDifference) attributes.LevelDifference = level;
    if (queue.IsValueDifference) attributes.ValueDifference = request.DifferenceValue;
    return attributes;
}

std::vector<QuobMatchmakingPlayer> PlayersOf(const GetMatchResult& match) {
    std::vector<QuobMatchmakingPlayer> players;
    for (const auto& member : match.Members) players.push_back(QuobMatchmakingPlayer::FromMatchMember(member));
    return players;
}

// Shapes the service's match into the game's result for GetMatch; StartMatch builds its own result
// and shares only PlayersOf.
const auto kTakeMatch = [](GetMatchResult& body, QuobGetMatchResult& result) {
    result.ArrangementString = body.ArrangementString;
    result.MatchId = body.MatchId;
    result.Members = PlayersOf(body);
    result.RegionPreferences = body.RegionPreferences;
    result.ServerDetails = body.ServerDetails;
};

}  // namespace

// Turns the service's queue settings into the few facts the game needs. A rule counts as present
// when its name matches exactly, whatever its other settings. A queue without teams and with a
// MaxMatchSize of 2 becomes Single, and IsDuel is then true.
QuobMatchmakingQueue QuobMatchmakingQueue::From(const MatchmakingQueueConfig& config) {
    const auto hasEquality = [&](std::string_view name) {
        return std::ranges::any_of(config.StringEqualityRules, [&](const auto& rule) { return rule.Name == name; });
    };
    const auto hasDifference = [&](std::string_view name) {
        return std::ranges::any_of(config.DifferenceRules, [&](const auto& rule) { return rule.Name == name; });
    };
    // The values are matched to the struct's fields by position, and the last four are all bools,
    // so reordering the fields would mix up the rules without a compile error.
    return {config.Name,
            config.Teams.empty() ? MatchmakingMode::Single : MatchmakingMode::Team,
            config.MaxMatchSize,
            hasEquality(LevelEqualityRule),
            hasEquality(StringEqualityRule),
            hasDifference(LevelDifferenceRule),
            hasDifference(ValueDifferenceRule)};
}

// Reads back the attributes that CreateTicket sent as JSON, which is where the ProfileID comes
// from. A member without attributes keeps an empty ProfileID but still has an entity ID and a
// team.
QuobMatchmakingPlayer QuobMatchmakingPlayer::FromMatchMember(const MatchmakingPlayerWithTeamAssignment& member) {
    QuobMatchmakingPlayer player{{}, member.Entity.Id, member.TeamId};
    if (!member.Attributes.EscapedDataObject.empty())
        player.ProfileID = JsonPlugin::FromJson<QuobPlayerAttributes>(member.Attributes.EscapedDataObject).ProfileID;
    return player;
}

// The other calls use fab_ without checking it, so this has to run before any of them.
void QuobMatchmakingModule::Init() {
    fab_ = &FabExecuter::Get<FabMatchmaking>();
}

// Stores the status before raising the event, so a listener that asks Status() gets the new value.
// A repeated status raises nothing, which keeps a ticket that waits through many polls from
// announcing itself each time.
void QuobMatchmakingModule::SetStatus(MatchmakingStatus status) {
    const bool changed = status != status_;
    status_ = status;
    if (changed) OnStatusChanged.Raise(status);
}

// Ends the current search locally without telling the service; callers that still have a ticket
// there cancel it themselves. Raising search_ makes the answers still under way stale. The status
// goes last, so listeners to None find the queue and ticket already empty.
void QuobMatchmakingModule::Clear() {
    ++search_;
    activeQueue_.clear();
    activeTicketID_.clear();
    compareIsRunning_ = false;
    watch_.Stop();
    watch_ = {};
    SetStatus(MatchmakingStatus::None);
}

void QuobMatchmakingModule::GetMatchmakingQueuesList(Done<QuobGetMatchmakingListResult> done) {
    const auto take = [](FunctionGetMatchmakingListResult& body, QuobGetMatchmakingListResult& result) {
        for (const auto& queue : body.MatchMakingQueues) result.Queues.push_back(QuobMatchmakingQueue::From(queue));
    };
    fab_->GetMatchmakingList(Answer(done, take));
}

void QuobMatchmakingModule::GetMatchmakingQueue(const std::string& queueName, Done<QuobGetQueueResult> done) {
    const auto take = [](FunctionGetMatchmakingQueueResult& body, QuobGetQueueResult& result) {
        result.Queue = QuobMatchmakingQueue::From(body.MatchmakingQueue);
    };
    fab_->GetQueue(queueName, Answer(done, take));
}

// Reads a match for a caller without touching the running search.
void QuobMatchmakingModule::GetMatch(const std::string& queueName, const std::string& matchID,
                                     Done<QuobGetMatchResult> done) {
    fab_->GetMatch(queueName, matchID, Answer(done, kTakeMatch));
}

void QuobMatchmakingModule::CancelMatch(const std::string& queueName, Done<> done) {
    const auto after = [this](const QuobBaseResult&) {
        // Listeners hear Canceled and then None from Clear. With no search on, neither is raised.
        if (status_ != MatchmakingStatus::None) SetStatus(MatchmakingStatus::Canceled);
        Clear();
    };
    fab_->CancelMatchForPlayer(queueName, Profile().EntityID(),
                               Answer(
                                   done, [](auto&, auto&) {}, after));
}

void QuobMatchmakingModule::FindMatch(const QuobFindMatchRequest& request, Done<QuobFindMatchResult> done) {
    // The search is for whoever asked: once they have gone (a closed window) nobody would see it wait or call it off.
    const bool asked = bool(done);
    // The cancel's effects come first here, so that the search starts after its clearing.
    const auto cancelled = [this, request, done, asked](FunctionEmptyResult&) {
        if (status_ != MatchmakingStatus::None) SetStatus(MatchmakingStatus::Canceled);
        Clear();
        // Taken after Clear, which has just raised the number. If search_ was 4, this search is 5,
        // and any later Clear makes it 6 and stops the steps below.
        const int search = search_;
        const auto read = [this, search, request, done, asked](const QuobGetQueueResult& queue) {
            // An empty done means a vanished asker only if there was one at the start; a search
            // begun without a callback goes on.
            if (!IsCurrent(search) || (asked && !done)) return;
            if (!queue.IsSuccess) return done(Failed<QuobFindMatchResult>(*queue.Error));
            CreateTicket(search, request, queue.Queue, done, asked);
        };
        GetMatchmakingQueue(request.QueueName, Done<QuobGetQueueResult>(LoginGeneration(), read));
    };
    // The module watches one ticket: one still waiting in another queue would be matched with nobody watching it.
    if (!activeQueue_.empty() && activeQueue_ != request.QueueName)
        fab_->CancelMatchForPlayer(activeQueue_, Profile().EntityID(), {});
    fab_->CancelMatchForPlayer(request.QueueName, Profile().EntityID(), Then(done, cancelled));
}

void QuobMatchmakingModule::CreateTicket(int search, QuobFindMatchRequest request, QuobMatchmakingQueue queue,
                                         Done<QuobFindMatchResult> done, bool asked) {
    const std::string queueName = request.QueueName;
    // The rules' values and the profile ID travel as one JSON text, which FromMatchMember parses
    // as the same type, so both ends change together.
    const auto attributes = MatchmakingPlayerAttributes{JsonPlugin::ToJson(AttributesFor(queue, request))};
    const auto created = [this, search, queue, queueName, done, asked](CreateMatchmakingTicketResult& ticket) {
        if (!IsCurrent(search)) {
            // Called off while it was being made: it must not wait on, unwatched, unless a newer search owns it.
            if (activeQueue_.empty()) fab_->CancelMatchForPlayer(queueName, Profile().EntityID(), {});
            return;
        }
        if (asked && !done) return CallOff(queueName);
        // Set before the ticket is read back, so that a FindMatch for another queue in the
        // meantime knows which ticket to cancel.
        activeQueue_ = queueName;
        activeTicketID_ = ticket.TicketId;
        const auto read = [this, search, queue, queueName, done, asked](GetMatchmakingTicketResult& body) {
            if (!IsCurrent(search)) return;
            if (asked && !done) return CallOff(queueName);
            QuobFindMatchResult result = Succeeded<QuobFindMatchResult>();
            result.TicketID = body.TicketId;
            result.Queue = queue;
            result.CreatedDate = body.Created;
            // The asker gets the ticket first, then listeners hear CreateTicket, and only then
            // does polling begin.
            done(result);
            SetStatus(MatchmakingStatus::CreateTicket);
            StartWatch();
        };
        const auto unread = [this, search, queueName, done](const QuobError& error) {
            if (!IsCurrent(search)) return;
            // A ticket that nobody watches could still be matched: it goes before the failure is told.
            fab_->CancelMatchForPlayer(queueName, Profile().EntityID(), {});
            // Clearing comes before the failure is told, so an asker that searches again from its
            // callback does not have the new search wiped.
            Clear();
            done(Failed<QuobFindMatchResult>(error));
        };
        fab_->GetMatchmakingTicket(queueName, ticket.TicketId,
                                   Reply<GetMatchmakingTicketResult>(LoginGeneration(), read, unread));
    };
    fab_->CreateTicket(queueName, request.WaitTime.value_or(QuobConstants::MatchmakingDefaultWaitTime),
                       Profile().EntityID(), request.MembersToMatchWith, attributes, Then(done, created));
}

// Does not wait for the service's answer and does not call done, since nobody is left to hear it.
void QuobMatchmakingModule::CallOff(const std::string& queueName) {
    fab_->CancelMatchForPlayer(queueName, Profile().EntityID(), {});
    Clear();
}

void QuobMatchmakingModule::StartWatch() {
    compareIsRunning_ = true;
    NextStep(search_);
}

// Stops the previous wait before starting another, so that one handle is enough to end the watch
// from Clear.
void QuobMatchmakingModule::NextStep(int search) {
    watch_.Stop();
    watch_ = CoroutineRunner().StartCoroutine(WaitThenPoll(search));
}

Routine QuobMatchmakingModule::WaitThenPoll(int search) {
    // Real seconds: the lobby, where one waits, stands still in game time.
    co_await RealSeconds(QuobConstants::MatchmakingRefreshTime);
    Poll(search);
}

void QuobMatchmakingModule::Poll(int search) {
    // A step that finds the watch off or its number replaced returns without scheduling another,
    // and that ends the loop.
    if (!compareIsRunning_ || !IsCurrent(search)) return;
    const auto read = [this, search](GetMatchmakingTicketResult& ticket) {
        if (IsCurrent(search)) OnTicket(search, ticket);
    };
    // A failed read is tried again at the next step, for as long as the watch is on.
    const auto unread = [this, search](const QuobError&) {
        if (IsCurrent(search)) NextStep(search);
    };
    fab_->GetMatchmakingTicket(activeQueue_, activeTicketID_,
                               Reply<GetMatchmakingTicketResult>(LoginGeneration(), read, unread));
}

// Decides whether the watch goes on. Canceled and Matched end it; the two waiting states are
// announced and polled again, and any other status is polled again without an announcement.
void QuobMatchmakingModule::OnTicket(int search, const GetMatchmakingTicketResult& ticket) {
    if (ticket.Status == TicketStatus::Canceled) {
        SetStatus(MatchmakingStatus::Canceled);
        return Clear();
    }
    if (ticket.Status == TicketStatus::Matched) {
        // Switched off before the match is read, as no further poll is needed; the search number
        // stays, so StartMatch's answer still counts.
        compareIsRunning_ = false;
        return StartMatch(search, ticket.MatchId);
    }
    if (ticket.Status == TicketStatus::WaitingForMatch) SetStatus(MatchmakingStatus::WaitingForMatch);
    if (ticket.Status == TicketStatus::WaitingForPlayers) SetStatus(MatchmakingStatus::WaitingForPlayers);
    NextStep(search);
}

// Success does not call Clear: the queue, the ticket ID and the Matched status stay until a later
// cancel, search or logout clears them.
void QuobMatchmakingModule::StartMatch(int search, const std::string& matchID) {
    const std::string queueName = activeQueue_;
    const auto read = [this, search, queueName](GetMatchResult& match) {
        if (!IsCurrent(search)) return;
        QuobStartMatchResult started = Succeeded<QuobStartMatchResult>();
        started.MatchID = match.MatchId;
        started.TicketID = activeTicketID_;
        started.QueueName = queueName;
        started.Players = PlayersOf(match);
        // The status changes before the event, so a listener to OnMatchStart already sees Matched.
        SetStatus(MatchmakingStatus::Matched);
        OnMatchStart.Raise(started);
    };
    // A match that cannot be read is given up: the ticket is canceled and Clear brings the status
    // back to None, without OnMatchStart being raised.
    const auto unread = [this, search, queueName](const QuobError& error) {
        if (!IsCurrent(search)) return;
        Log::Warning("The match could not be read: {}", error.Message);
        fab_->CancelMatchForPlayer(queueName, Profile().EntityID(), {});
        Clear();
    };
    fab_->GetServiceMatch(queueName, matchID, Reply<GetMatchResult>(LoginGeneration(), read, unread));
}

}  // namespace vq
