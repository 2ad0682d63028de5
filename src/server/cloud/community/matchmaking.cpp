// Matchmaking: the title's queues, the players' tickets, and the matches that tickets form when they are created or
// read.

#include "protocol/community/matchmaking.h"

#include <set>

#include "protocol/constants.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

using namespace std::chrono;

constexpr std::string_view kQueuesKey = "QuobMatchmaking";
// The longest GiveUpAfterSeconds that Create accepts, inclusive: 3600 passes, 3601 is refused.
constexpr int kLongestWaitSeconds = 3600;
// Limits the text as the game sent it. AttributesOf adds the id and the level afterwards, so the
// stored text can be longer.
constexpr size_t kLongestAttributes = 4096;
// Must stay longer than kLongestWaitSeconds, because Forget deletes by creation time alone,
// whatever the status. With 24 hours against one hour, no ticket is deleted while it can still be
// matched.
constexpr Duration kKeptFor = hours(24);
/// The oldest waiting tickets that one matching looks at.
constexpr int kMostLookedAt = 200;

// Create, Read, Cancel, GetQueue and MatchNamed all start here, so an unknown queue is refused
// before anything is read from or written to the tables. MatchNamed calls it for the refusal
// alone.
const MatchmakingQueueConfig& RequireQueue(const Call& call, std::string_view name) {
    const MatchmakingQueueConfig* queue = call.Get<MatchmakingData>().Find(name);
    if (!queue)
        Refuse(ServiceCode::QueueNotFound, ErrorCode::INVALID_INPUT, fmt::format("There is no queue '{}'", name));
    return *queue;
}

// Both the id and the entity type must be the caller's. Create and Cancel name an entity and so
// need this check; Read takes none and filters its query by the caller's profile instead.
void RequireCaller(const Call& call, const EntityKey& entity) {
    if (entity.Id != call.profile || entity.Type != QuobConstants::EntityPlayerType)
        Refuse(ServiceCode::NotAuthorized, ErrorCode::INVALID_INPUT, "A player can only queue as themselves");
}

// A row of match_tickets as one matching pass sees it. The attributes are parsed once here, since
// GroupFrom may compare the same ticket with many others.
struct Waiting {
    std::string ticket;
    std::string profile;
    Json attributes;
    Date created;
};

/// Whether two players may meet under the queue's rules. A rule's attribute that one lacks, the other must lack too.
bool Agree(const MatchmakingQueueConfig& queue, const Json& one, const Json& other) {
    // A missing attribute and one that isn't text both count as the empty text. So a player
    // without the attribute agrees with one who wrote "" or a number there, but not with one who
    // wrote "ranked".
    for (const auto& rule : queue.StringEqualityRules) {
        const Json* a = one.Find(rule.Attribute);
        const Json* b = other.Find(rule.Attribute);
        const std::string left = a && a->IsText() ? a->AsText() : "";
        const std::string right = b && b->IsText() ? b->AsText() : "";
        if (left != right) return false;
    }
    for (const auto& rule : queue.DifferenceRules) {
        const Json* a = one.Find(rule.Attribute);
        const Json* b = other.Find(rule.Attribute);
        // Without a number on either side the rule passes, and with one on a single side it fails.
        // With a Difference of 5, the values 10 and 15 agree, while 10 and 16 don't.
        const bool hasA = a && a->IsNumber(), hasB = b && b->IsNumber();
        if (hasA != hasB) return false;
        if (hasA && std::abs(a->AsNumber() - b->AsNumber()) > rule.Difference) return false;
    }
    return true;
}

// Rows are numbered as they are inserted, so ordering by row puts the oldest ticket first, and
// GroupFrom and Match rely on that order. The test on give_up matters because a timed-out ticket
// keeps the status 'WaitingForMatch' in the table: Read reports the timeout without storing it.
// Tickets beyond the limit are looked at once older ones have left.
std::vector<Waiting> WaitingIn(Call& call, const MatchmakingQueueConfig& queue) {
    std::vector<Waiting> waiting;
    for (auto& [ticket, profile, attributes, created] : call.db.All<std::string, std::string, std::string, Date>(
             "SELECT id, profile, attributes, created FROM match_tickets "
             "WHERE queue = ? AND status = 'WaitingForMatch' AND give_up > ? ORDER BY row LIMIT ?",
             queue.Name, call.now, kMostLookedAt))
        waiting.push_back({std::move(ticket), std::move(profile), Json::Parse(attributes), created});
    return waiting;
}

/// The oldest tickets that agree with `anchor` and each other, the anchor first; as many as a match holds at most.
std::vector<const Waiting*> GroupFrom(const MatchmakingQueueConfig& queue, const std::vector<Waiting>& waiting,
                                      size_t anchor, const std::set<std::string>& taken) {
    // The result points into `waiting`, so that vector must stay unchanged for as long as the
    // group is used.
    std::vector<const Waiting*> group{&waiting[anchor]};
    // The search starts behind the anchor, because Match has already tried the earlier tickets as
    // anchors themselves. Candidates are taken greedily in order of age; a choice is not undone to
    // reach a larger group.
    for (size_t i = anchor + 1; i < waiting.size() && int(group.size()) < queue.MaxMatchSize; ++i) {
        const Waiting& candidate = waiting[i];
        if (taken.contains(candidate.ticket)) continue;
        // One player, one place: an older ticket of the same player has been replaced already.
        if (std::ranges::any_of(group, [&](const Waiting* member) { return member->profile == candidate.profile; }))
            continue;
        // Agreeing with the anchor is not enough, since a difference rule doesn't carry over from
        // one pair to the next. With a Difference of 5 and levels 10, 14 and 18, the group from 10
        // takes 14 but leaves out 18, which is 8 away from the anchor.
        if (std::ranges::all_of(
                group, [&](const Waiting* member) { return Agree(queue, member->attributes, candidate.attributes); }))
            group.push_back(&candidate);
    }
    return group;
}

// Needs the writer's connection, which Match asks for beforehand. The match is inserted before its
// members because they reference it. The members copy the profile and attributes from the tickets,
// so MatchNamed can answer without the tickets.
void FormMatch(Call& call, const MatchmakingQueueConfig& queue, const std::vector<const Waiting*>& group) {
    const std::string match = NewId();
    call.db.Execute("INSERT INTO matches (id, queue, created) VALUES (?, ?, ?)", match, queue.Name, call.now);
    // Teams fill in turn.
    std::vector<int> filled(queue.Teams.size());
    for (size_t i = 0; i < group.size(); ++i) {
        std::string team;
        for (size_t step = 0; step < queue.Teams.size(); ++step) {
            // Each member starts looking at the team after the previous member's starting point
            // and moves on when that team is full. With teams A of 1 and B of 3, member 0 goes to
            // A, member 1 to B, member 2 finds A full and goes to B, and member 3 goes to B. Check
            // has made the seats add up to MaxMatchSize, so a group finds room. A queue without
            // teams skips the loop and stores an empty team name.
            const size_t candidate = (i + step) % queue.Teams.size();
            if (filled[candidate] < queue.Teams[candidate].TeamSize) {
                ++filled[candidate];
                team = queue.Teams[candidate].Name;
                break;
            }
        }
        call.db.Execute(
            "INSERT INTO match_members (match, place, ticket, profile, team, attributes) VALUES (?, ?, ?, ?, ?, ?)",
            match, int(i), group[i]->ticket, group[i]->profile, team, group[i]->attributes.Text());
        // The new status takes the ticket out of WaitingIn and CancelWaiting, so it can neither
        // join a second match nor be cancelled. Read finds the match through match_id.
        call.db.Execute("UPDATE match_tickets SET status = 'Matched', match_id = ? WHERE id = ?", match,
                        group[i]->ticket);
    }
}

/// Forms every match that the queue's waiting tickets allow. On a reader's connection it asks for the writer first.
void Match(Call& call, const MatchmakingQueueConfig& queue) {
    // The list is read once and not refreshed as matches form. `taken` stands in for the changed
    // statuses and keeps a ticket out of a second group within this pass.
    const std::vector<Waiting> waiting = WaitingIn(call, queue);
    std::set<std::string> taken;
    for (size_t anchor = 0; anchor < waiting.size(); ++anchor) {
        if (taken.contains(waiting[anchor].ticket)) continue;
        const auto group = GroupFrom(queue, waiting, anchor, taken);
        // A group of the largest size plays at once. A smaller one of at least MinMatchSize plays
        // when its anchor, the oldest member, has waited for the queue's patience. With sizes 2 to
        // 4 and a patience of 30 seconds, two agreeing players are matched once the older ticket
        // is 30 seconds old.
        const bool full = int(group.size()) >= queue.MaxMatchSize;
        const bool patient = int(group.size()) >= queue.MinMatchSize &&
                             call.now - group.front()->created >= seconds(queue.PatienceSeconds);
        if (!full && !patient) continue;
        // Asked for only when a group is ready, so the frequent reads that form no match can stay
        // on a reader's connection. It has to come before FormMatch, which makes the first write.
        call.RequireWriter();
        FormMatch(call, queue, group);
        for (const Waiting* member : group) taken.insert(member->ticket);
    }
}

// Runs whenever a ticket is created, which keeps the tables small without a timer. The
// match_members rows go with their match through the cascade in their table's definition.
void Forget(Call& call) {
    call.db.Execute("DELETE FROM match_tickets WHERE created < ?", call.now - kKeptFor);
    call.db.Execute("DELETE FROM matches WHERE created < ?", call.now - kKeptFor);
}

// Touches the caller's own tickets in one queue. A ticket past its give_up is left as it is, so
// that Read goes on reporting it as timed out and not with this reason. Matched tickets stay
// matched.
int CancelWaiting(Call& call, std::string_view queue, std::string_view reason) {
    return call.db.Execute(
        "UPDATE match_tickets SET status = 'Canceled', reason = ? "
        "WHERE profile = ? AND queue = ? AND status = 'WaitingForMatch' AND give_up > ?",
        reason, call.profile, queue, call.now);
}

/// The caller's own id and level stand in the attributes, whatever the game wrote there.
Json AttributesOf(Call& call, const MatchmakingPlayerAttributes& given) {
    RequireAtMost(kLongestAttributes, given.EscapedDataObject, "The attributes");
    Json attributes = Json::Map();
    if (!given.EscapedDataObject.empty()) {
        // A parse error is turned into a refusal here, so the game gets InvalidParams and not a
        // general input error.
        try {
            attributes = Json::Parse(given.EscapedDataObject);
        } catch (const InputError&) {
            Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The attributes are no JSON");
        }
        // Valid JSON such as a list or a number is refused too, because the keys below can be set
        // on an object alone. An empty text is accepted and counts as an empty object.
        if (!attributes.IsMap())
            Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "The attributes are no JSON object");
    }
    const int level = LevelOf(call, call.profile);
    attributes["ProfileID"] = call.profile;
    // The level is written twice because Agree reads each kind of rule differently: equality rules
    // look at texts, difference rules at numbers. Level 12 becomes "12" under one key and 12.0
    // under the other. These writes come after the parsing, so they replace what the game put
    // under the same keys.
    attributes[QuobConstants::MatchmakingLevelEqualityAttribute] = std::to_string(level);
    attributes[QuobConstants::MatchmakingLevelDifferenceAttribute] = double(level);
    return attributes;
}

// The request is checked in full before the first write. The game gets just the ticket's id back,
// and learns from Read whether and how it was matched.
CreateMatchmakingTicketResult Create(Call& call, const CreateMatchmakingTicketRequest& request) {
    const MatchmakingQueueConfig& queue = RequireQueue(call, request.QueueName);
    RequireCaller(call, request.Creator.Entity);
    // A list that is present but empty is accepted, the same as an absent one.
    if (request.MembersToMatchWith && !request.MembersToMatchWith->empty())
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "Nobody may queue another player");
    if (request.GiveUpAfterSeconds < 1 || request.GiveUpAfterSeconds > kLongestWaitSeconds)
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("A ticket waits 1 to {} seconds", kLongestWaitSeconds));
    const Json attributes = AttributesOf(call, request.Creator.Attributes);
    Forget(call);
    // Comes before the insert, for otherwise it would cancel the new ticket as well. Together the
    // two steps leave a player with one waiting ticket per queue.
    CancelWaiting(call, queue.Name, "Requested");
    const std::string ticket = NewId();
    call.db.Execute(
        "INSERT INTO match_tickets (id, queue, profile, attributes, created, give_up, give_up_seconds, status) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'WaitingForMatch')",
        ticket, queue.Name, call.profile, attributes.Text(), call.now, call.now + seconds(request.GiveUpAfterSeconds),
        request.GiveUpAfterSeconds);
    // Comes after the insert so that the new ticket takes part. It may already be matched when its
    // id is returned.
    Match(call, queue);
    return {ticket};
}

GetMatchmakingTicketResult Read(Call& call, const GetMatchmakingTicketRequest& request) {
    const MatchmakingQueueConfig& queue = RequireQueue(call, request.QueueName);
    // Matching runs before the ticket is read, so the answer already shows a match formed by this
    // very call. It is also how a small group gets its match once its patience is reached: its
    // players' reads bring the matching about.
    Match(call, queue);
    // The profile is part of the condition, so another player's ticket is refused just like an
    // unknown one. match_id and reason may be null, which coalesce turns into empty texts for the
    // result.
    const auto row = call.db.One<std::string, std::string, std::string, Date, Date, int, std::string>(
        "SELECT attributes, status, coalesce(match_id, ''), created, give_up, give_up_seconds, coalesce(reason, '') "
        "FROM match_tickets WHERE id = ? AND queue = ? AND profile = ?",
        request.TicketId, queue.Name, call.profile);
    if (!row) Refuse(ServiceCode::TicketNotFound, ErrorCode::TICKET_NOT_FOUND, "There is no such ticket of yours");
    auto [attributes, status, match, created, giveUp, seconds, reason] = *row;
    // The timeout is worked out for the answer and not stored. The comparison is the exact
    // opposite of `give_up > now` in WaitingIn and CancelWaiting, so at the very second of give_up
    // a ticket is timed out for all three.
    if (status == TicketStatus::WaitingForMatch && call.now >= giveUp) {
        status = TicketStatus::Canceled;
        reason = "Timeout";
    }
    return {request.TicketId,
            queue.Name,
            status,
            match,
            created,
            seconds,
            {{{call.profile, std::string(QuobConstants::EntityPlayerType)}, {attributes}}},
            reason};
}

// Having no waiting ticket is no error: the update then changes nothing and the call succeeds.
void Cancel(Call& call, const CancelAllMatchmakingTicketsForPlayerRequest& request) {
    const MatchmakingQueueConfig& queue = RequireQueue(call, request.QueueName);
    RequireCaller(call, request.Entity);
    CancelWaiting(call, queue.Name, "Requested");
}

// Serves both ways of asking for a match. The match must belong to the named queue; the right id
// under another queue's name is refused. Members come back in the order of their places, with the
// group's anchor first.
GetMatchResult MatchNamed(Call& call, std::string_view queue, std::string_view match, bool withAttributes) {
    RequireQueue(call, queue);
    if (!call.db.Any("SELECT 1 FROM matches WHERE id = ? AND queue = ?", match, queue))
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT, "There is no such match");
    GetMatchResult result{.MatchId = std::string(match)};
    for (auto& [profile, team, attributes] : call.db.All<std::string, std::string, std::string>(
             "SELECT profile, team, attributes FROM match_members WHERE match = ? ORDER BY place", match)) {
        MatchmakingPlayerWithTeamAssignment member;
        member.Entity = {std::move(profile), std::string(QuobConstants::EntityPlayerType)};
        if (withAttributes) member.Attributes.EscapedDataObject = std::move(attributes);
        member.TeamId = std::move(team);
        result.Members.push_back(std::move(member));
    }
    return result;
}

// Here the caller chooses whether the members' attributes are included, whereas GetMatchFunction
// includes them without asking.
GetMatchResult GetMatchOfService(Call& call, const GetMatchRequest& request) {
    return MatchNamed(call, request.QueueName, request.MatchId, request.ReturnMemberAttributes);
}

GetMatchResult GetMatchFunction(Call& call, const FunctionMatchRequest& request) {
    return MatchNamed(call, request.Queue, request.MatchID, true);
}

FunctionGetMatchmakingListResult List(Call& call, const FunctionMatchmakingQueueRequest&) {
    return {call.Get<MatchmakingData>().Queues};
}

FunctionGetMatchmakingQueueResult GetQueue(Call& call, const FunctionMatchmakingQueueRequest& request) {
    return {RequireQueue(call, request.Queue)};
}

// Runs once at startup. FormMatch depends on the seats matching MaxMatchSize: with a MaxMatchSize
// of 4, teams of 2 and 2 pass and teams of 2 and 1 fail. A queue without teams is exempt from that
// part.
void Check(const Features& features, const MatchmakingData& data) {
    for (const MatchmakingQueueConfig& queue : data.Queues) {
        int seats = 0;
        for (const MatchmakingQueueTeam& team : queue.Teams) seats += team.TeamSize;
        if (queue.MinMatchSize < 1 || queue.MaxMatchSize < queue.MinMatchSize ||
            (!queue.Teams.empty() && seats != queue.MaxMatchSize))
            features.RawDocument(kQueuesKey)
                .Fail(fmt::format(
                    "the queue '{}' needs 1 <= MinMatchSize <= MaxMatchSize, which its teams' sizes add up to",
                    queue.Name));
    }
}

}  // namespace

void AddMatchmaking(Features& features) {
    features.Migrate("matchmaking", {R"(
        CREATE TABLE match_tickets (
            row INTEGER PRIMARY KEY,
            id TEXT NOT NULL UNIQUE,
            queue TEXT NOT NULL,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            attributes TEXT NOT NULL,
            created INTEGER NOT NULL,
            give_up INTEGER NOT NULL,
            give_up_seconds INTEGER NOT NULL,
            status TEXT NOT NULL,
            match_id TEXT,
            reason TEXT
        );
        CREATE INDEX match_tickets_waiting ON match_tickets (queue, status, row);
        CREATE INDEX match_tickets_of ON match_tickets (profile, queue);
        CREATE INDEX match_tickets_by_age ON match_tickets (created);
        CREATE TABLE matches (
            id TEXT PRIMARY KEY,
            queue TEXT NOT NULL,
            created INTEGER NOT NULL
        );
        CREATE INDEX matches_by_age ON matches (created);
        CREATE TABLE match_members (
            match TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
            place INTEGER NOT NULL,
            ticket TEXT NOT NULL,
            profile TEXT NOT NULL,
            team TEXT NOT NULL,
            attributes TEXT NOT NULL,
            PRIMARY KEY (match, place)
        ))"});
    Check(features, features.Load<MatchmakingData>(kQueuesKey));
    features.Read(ServerFunctions::GetMatchmakingListMethod, Right::Player, List);
    features.Read(ServerFunctions::GetMatchmakingQueueMethod, Right::Player, GetQueue);
    features.Read(ServerFunctions::GetMatchMethod, Right::Player, GetMatchFunction);
    features.Write(ServiceCalls::CreateMatchmakingTicket, Right::Owner, Create);
    // Read may form a match, so it can't be registered as a plain read like the calls around it.
    // It starts as a reader and writes when Match asks for the writer.
    features.ReadUnlessWriting(ServiceCalls::GetMatchmakingTicket, Right::Owner, Read);
    features.Write(ServiceCalls::CancelAllMatchmakingTicketsForPlayer, Right::Owner, Cancel);
    features.Read(ServiceCalls::GetMatch, Right::Owner, GetMatchOfService);
}

}  // namespace vq::server
